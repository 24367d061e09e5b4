#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tablo/okuyucu_ic.h"
#include "tablo/tablo.h"
#include "tablo/xlsx_yazici_test.h"

namespace tablo {
namespace {

using deneme::Kitap;
using deneme::ZipGirdisi;

const std::string kHucreSiniri =
    "ekstre.xlsx: dosya bu araç için çok büyük (bir sayfada 4 milyondan fazla hücre); yalnız "
    "ilgili dönemi içeren bir dosya deneyin ya da sayfayı CSV olarak kaydedin";

// A one-sheet workbook whose sheet part is generated: `bas` after the part's opening,
// `govde` repeated, then `son` (which closes the part unless a test breaks it); with
// that many empty shared strings.
std::string uretilmisKitap(const std::string& bas, const std::string& govde, std::uint64_t tekrar,
                           const std::string& son, std::uint64_t ortakMetinSayisi = 0) {
  Kitap kitap;
  kitap.sayfalar = {{"Sayfa1", ""}};
  auto parcalar = deneme::Parcalar(kitap);
  ZipGirdisi& sayfa = parcalar.back();
  sayfa.bas = std::string(deneme::kSayfaBasi) + bas;
  sayfa.govde = govde;
  sayfa.tekrar = tekrar;
  sayfa.son = son;
  if (ortakMetinSayisi > 0)
    parcalar.push_back({.ad = "xl/sharedStrings.xml",
                        .bas = std::string(deneme::kOrtakBasi),
                        .govde = "<si/>",
                        .tekrar = ortakMetinSayisi,
                        .son = std::string(deneme::kOrtakSonu)});
  return deneme::ZipYaz(parcalar);
}

// A row of 1,000 grid cells: a cell in the 999th column fills the 998 before it with
// blank cells, which count too, and a cell without a reference follows it.
const std::string kBinHucre = "<row><c r=\"ALK1\"/><c/></row>";

TEST(XlsxSinir, DortMilyonHucreVeOrtakMetinOkunur) {
  const auto sonuc =
      xlsxOku(uretilmisKitap("", kBinHucre, 3'999,
                             "<row><c r=\"ALK1\"/><c t=\"s\"><v>3999999</v></c></row>" +
                                 std::string(deneme::kSayfaSonu),
                             4'000'000),
              "");
  ASSERT_TRUE(sonuc) << sonuc.error().Metin();
  std::size_t hucreler = 0;
  for (const izgaraSatiri& satir : sonuc->satirlar) hucreler += satir.size();
  EXPECT_EQ(hucreler, 4'000'000U);
}

TEST(XlsxSinir, DortMilyonBirinciHucreOkurkenReddedilir) {
  // Broken XML follows the cell too many: only a limit applied while reading gets to
  // report before the break.
  const auto sonuc =
      OkuSayfa("ekstre.xlsx", uretilmisKitap("", kBinHucre, 4'000, "<row><c/></row><bozuk"), "");
  ASSERT_FALSE(sonuc);
  EXPECT_EQ(sonuc.error().Metin(), kHucreSiniri);
}

TEST(XlsxSinir, DortMilyonBirinciOrtakMetinReddedilir) {
  const auto sonuc = OkuSayfa(
      "ekstre.xlsx", uretilmisKitap("", "", 0, std::string(deneme::kSayfaSonu), 4'000'001), "");
  ASSERT_FALSE(sonuc);
  EXPECT_EQ(sonuc.error().Metin(), kHucreSiniri);
}

TEST(XlsxSinir, NumarasizSatirVeSutunlar) {
  // Rows without a number reach the sheet's last row, 1,048,576, and no further.
  const std::string sonSatir = "<row><c><v>1</v></c></row>";
  const auto sonuc = xlsxOku(
      uretilmisKitap("", "<row/>", 1'048'575, sonSatir + std::string(deneme::kSayfaSonu)), "");
  ASSERT_TRUE(sonuc) << sonuc.error().Metin();
  EXPECT_EQ(sonuc->kaynak, std::vector<std::int64_t>{1'048'576});
  EXPECT_EQ("ekstre.xlsx: " + xlsxOku(uretilmisKitap("", "<row/>", 1'048'576,
                                                     sonSatir + std::string(deneme::kSayfaSonu)),
                                      "")
                                  .error()
                                  .Metin(),
            kHucreSiniri);

  // Cells without a reference reach column XFD, and no further; those right of the
  // 1,024th column are not stored.
  const auto genis = xlsxOku(
      uretilmisKitap("<row>", "<c/>", 16'384, "</row>" + std::string(deneme::kSayfaSonu)), "");
  ASSERT_TRUE(genis) << genis.error().Metin();
  ASSERT_EQ(genis->satirlar.size(), 1U);
  EXPECT_EQ(genis->satirlar[0].size(), 1'024U);
  EXPECT_EQ("ekstre.xlsx: " + xlsxOku(uretilmisKitap("<row>", "<c/>", 16'385,
                                                     "</row>" + std::string(deneme::kSayfaSonu)),
                                      "")
                                  .error()
                                  .Metin(),
            kHucreSiniri);
}

TEST(XlsxSinir, SayfaninMetni) {
  // 8,193 cells of 32,767 characters pass 256 MiB of text by one cell.
  const std::string hucre = "<row><c t=\"str\"><v>" + std::string(32'767, 'a') + "</v></c></row>";
  const auto sonuc = OkuSayfa(
      "ekstre.xlsx", uretilmisKitap("", hucre, 8'193, std::string(deneme::kSayfaSonu)), "");
  ASSERT_FALSE(sonuc);
  EXPECT_EQ(sonuc.error().Metin(),
            "ekstre.xlsx: dosya bu araç için çok büyük (bir sayfanın hücrelerindeki metin 256 "
            "MB'ı aşıyor); yalnız ilgili dönemi içeren bir dosya deneyin ya da sayfayı CSV "
            "olarak kaydedin");
}

const std::string kAcilmaSiniri =
    "dosya açılınca çok büyük (.xlsx içi 512 MB'ı aşıyor); yalnız ilgili dönemi içeren bir "
    "dosya deneyin ya da sayfayı CSV olarak kaydedin";

// The budget covers all parts together, and only the bytes actually inflated count:
// here the sheet's entry claims 1,000 bytes and holds 300 MiB.
TEST(XlsxSinir, AcilmaButcesiYalanSoyleyenGirdideDurur) {
  const std::string bosluk(1 << 20, ' ');
  Kitap kitap;
  kitap.sayfalar = {{"Sayfa1", ""}};
  auto parcalar = deneme::Parcalar(kitap);
  parcalar.push_back({.ad = "xl/sharedStrings.xml",
                      .bas = std::string(deneme::kOrtakBasi),
                      .govde = bosluk,
                      .tekrar = 300,
                      .son = std::string(deneme::kOrtakSonu)});
  ZipGirdisi& sayfa = parcalar[2];
  ASSERT_EQ(sayfa.ad, "xl/worksheets/sheet1.xml");
  sayfa.govde = bosluk;
  sayfa.tekrar = 300;
  std::string zip = deneme::ZipYaz(parcalar);
  deneme::ZipYamala(zip, "xl/worksheets/sheet1.xml", deneme::ZipAlani::Boyut, 1'000);
  const auto sonuc = OkuSayfa("ekstre.xlsx", zip, "");
  ASSERT_FALSE(sonuc);
  EXPECT_EQ(sonuc.error().Metin(), "ekstre.xlsx: sayfa: " + kAcilmaSiniri);
}

// A part that claims more than the budget is refused before it is inflated: the broken
// XML at its start is never reached.
TEST(XlsxSinir, ButcedenBuyukIddiaAcilmadanReddedilir) {
  Kitap kitap;
  kitap.sayfalar = {{"Sayfa1", ""}};
  auto parcalar = deneme::Parcalar(kitap);
  parcalar.push_back({.ad = "xl/sharedStrings.xml", .bas = "<sst><si><t>a</t></si><bozuk"});
  std::string zip = deneme::ZipYaz(parcalar);
  deneme::ZipYamala(zip, "xl/sharedStrings.xml", deneme::ZipAlani::Boyut, (512U << 20) + 1);
  const auto sonuc = OkuSayfa("ekstre.xlsx", zip, "");
  ASSERT_FALSE(sonuc);
  EXPECT_EQ(sonuc.error().Metin(), "ekstre.xlsx: sharedStrings: " + kAcilmaSiniri);

  // Within the budget the same part is read, and its break found.
  deneme::ZipYamala(zip, "xl/sharedStrings.xml", deneme::ZipAlani::Boyut, 512U << 20);
  const auto bozuk = OkuSayfa("ekstre.xlsx", zip, "");
  ASSERT_FALSE(bozuk);
  EXPECT_NE(bozuk.error().Metin(), "ekstre.xlsx: sharedStrings: " + kAcilmaSiniri);
  EXPECT_TRUE(bozuk.error().Metin().starts_with("ekstre.xlsx: sharedStrings: "));
}

// A budget spent inside the styles is dropped with them, and the next part fails on
// its first read.
TEST(XlsxSinir, StillerdeBitenButceSonrakiParcayiDurdurur) {
  Kitap kitap;
  kitap.sayfalar = {{"Sayfa1", ""}};
  auto parcalar = deneme::Parcalar(kitap);
  parcalar.push_back({.ad = "xl/styles.xml",
                      .bas = "<styleSheet>",
                      .govde = std::string(1 << 20, ' '),
                      .tekrar = 513,
                      .son = "</styleSheet>"});
  const auto sonuc = OkuSayfa("ekstre.xlsx", deneme::ZipYaz(parcalar), "");
  ASSERT_FALSE(sonuc);
  EXPECT_EQ(sonuc.error().Metin(), "ekstre.xlsx: xl/workbook.xml: " + kAcilmaSiniri);
}

}  // namespace
}  // namespace tablo
