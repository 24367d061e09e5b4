/*
 * Checks the exact message the xlsx reader gives for each kind of broken input, each prefixed with
 * the file name. The cases cover bad row numbers and cell addresses, filled cells too far right,
 * overlong text, missing or malformed workbook parts, damaged or unsupported ZIP entries, libzip
 * error codes and sheet choice. Helpers build each workbook as XML parts and zip them; a test then
 * damages either a part before zipping or the archive bytes afterwards. hataMetni reads every
 * result under the name ekstre.xlsx and returns the error text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tablo/tablo.h"
#include "tablo/xlsx_yazici_test.h"
#include "tablo/zip_arsivi_ic.h"

namespace tablo {
namespace {

using deneme::DegerHucresi;
using deneme::Kitap;
using deneme::MetinHucresi;
using deneme::Parca;
using deneme::Satir;
using deneme::ZipGirdisi;

// Every test sheet starts with this header row, so data rows begin at row 2.
const std::string kBaslik = Satir(1, MetinHucresi("A1", "Tarih") + MetinHucresi("B1", "Tutar"));
const std::string kSagdaDolu =
    " hücresi tablonun okunabileceğinden sağda ve dolu; hücreyi boşaltın ya da sayfayı CSV olarak "
    "kaydedin";
const std::string kUzunHucreHatasi =
    "bir hücredeki metin, Excel'in bir hücreye alabildiği en uzun metinden (32.767 karakter) daha "
    "uzun. Dosya bozuk olabilir, indirdiğiniz yerden yeniden indirin";

// veri is raw sheet XML appended after the header, so a case can also carry malformed XML.
Kitap tekSayfaliKitap(std::string veri) {
  Kitap kitap;
  kitap.sayfalar.push_back({"Sayfa1", kBaslik + std::move(veri)});
  return kitap;
}

// A successful read returns "(okundu)", which matches no expected error, so such a case fails with
// a readable value.
std::string hataMetni(const std::string& zip, std::string_view sayfa = "") {
  const auto tablo = OkuSayfa("ekstre.xlsx", zip, sayfa);
  return tablo ? "(okundu)" : tablo.error().Metin();
}

std::string hataMetni(const Kitap& kitap) { return hataMetni(deneme::KitapYaz(kitap)); }

TEST(XlsxHata, HucreVeSatirHatalari) {
  struct ornek {
    std::string veri;
    std::string hata;  // after "ekstre.xlsx: "
  };
  // One byte more than 4 × 32,767 = 131,068, the most UTF-8 bytes that 32,767 characters can take.
  const std::string uzun(131'069, 'a');
  // Row numbers must be plain digits from 1 to 1,048,576. Addresses need upper-case letters before
  // the digits and a column no further than XFD. AMK, one past AMJ, is too far right even for an
  // empty inline text or run. The inline case adds 131,068 characters of text to one more in a
  // run, so the two count together.
  const ornek ornekler[] = {
      {"<row r=\"0\"/>", "geçersiz satır numarası \"0\""},
      {"<row r=\"-3\"/>", "geçersiz satır numarası \"-3\""},
      {"<row r=\"1048577\"/>", "geçersiz satır numarası \"1048577\""},
      {"<row r=\"2x\"/>", "geçersiz satır numarası \"2x\""},
      {"<row r=\"\"/>", "geçersiz satır numarası \"\""},
      {Satir(2, DegerHucresi("a2", "1")), "geçersiz hücre adresi \"a2\""},
      {Satir(2, DegerHucresi("2A", "1")), "geçersiz hücre adresi \"2A\""},
      {Satir(2, DegerHucresi("XFE2", "")), "geçersiz hücre adresi \"XFE2\""},
      {Satir(2, DegerHucresi("XFD2", "1")), "XFD2" + kSagdaDolu},
      {Satir(2, DegerHucresi("AMK2", "1")), "AMK2" + kSagdaDolu},
      {Satir(2, "<c r=\"AMK2\" t=\"inlineStr\"><is><t/></is></c>"), "AMK2" + kSagdaDolu},
      {Satir(2, "<c r=\"AMK2\" t=\"inlineStr\"><is><r/></is></c>"), "AMK2" + kSagdaDolu},
      // A cell without a reference is named by its place.
      {Satir(2, "<c r=\"AMJ2\"/><c><v>1</v></c>"), "AMK2" + kSagdaDolu},
      {Satir(2, DegerHucresi("A2", "0", "t=\"s\"")), "XLSX bozuk: ortak metin \"0\" yok"},
      {Satir(2, DegerHucresi("A2", " -1", "t=\"s\"")), "XLSX bozuk: ortak metin \" -1\" yok"},
      {Satir(2, "<c t=\"inlineStr\"><is><t>" + uzun.substr(1) + "</t><r><t>b</t></r></is></c>"),
       kUzunHucreHatasi},
      // A text of 32,768 characters passes the byte bound but not the character count.
      {Satir(2, DegerHucresi("A2", std::string(32'768, 'a'), "t=\"str\"")), kUzunHucreHatasi},
      {Satir(2, DegerHucresi("A2", uzun, "t=\"str\"")), kUzunHucreHatasi},
      {"<row r=\"2\"></rows>",
       "sayfa: XML bozuk (satır 1, sütun 271): kapanış etiketi açılan öğeyle eşleşmiyor"},
  };
  // Each case gets its own one-sheet book. Failure output shows only the first 80 bytes of veri,
  // because some cases run past 131,000 bytes.
  for (const ornek& o : ornekler)
    EXPECT_EQ(hataMetni(tekSayfaliKitap(o.veri)), "ekstre.xlsx: " + o.hata) << o.veri.substr(0, 80);
}

// Cells right of the table that have no value raise no error here, even at XFD2: no value element,
// an empty v, or an is element with no children. Only the value in AMJ2 does.
TEST(XlsxHata, SagdakiBosHucrelerOkunmaz) {
  const auto tablo = OkuSayfa("ekstre.xlsx",
                              deneme::KitapYaz(tekSayfaliKitap(
                                  Satir(2, MetinHucresi("A2", "x") + DegerHucresi("AMJ2", "5") +
                                               "<c r=\"AMK2\"/><c r=\"XFD2\"><v></v></c>" +
                                               "<c r=\"ZZ2\" t=\"inlineStr\"><is/></c>"))),
                              "");
  ASSERT_FALSE(tablo);
  // The value in AMJ2, the 1,024th column, is read: it stands right of the header.
  EXPECT_EQ(tablo.error().Metin(),
            "ekstre.xlsx: satır 2: başlığı olmayan AMJ sütununda değer var (\"5\"); sütuna "
            "başlık yazın ya da hücreyi boşaltın");
}

TEST(XlsxHata, KitabinParcalari) {
  // This message is for bytes that are no readable ZIP at all; the loop after the table checks it.
  const std::string bozukKitap =
      "dosya bir .xlsx çalışma kitabı değil ya da bozuk; eski bir .xls ya da web sayfası .xlsx "
      "adıyla kaydedilmiş olabilir. Dosyayı Excel'de açıp .xlsx olarak yeniden kaydedin";
  struct ornek {
    std::string ad;
    std::function<void(std::vector<ZipGirdisi>&)> bozma;
    std::string hata;
  };
  // XML positions count characters from the part's start: "<workbook><sheets>" ends the input at
  // column 18, and an empty part reports column 0.
  const ornek ornekler[] = {
      {"kitap yok",
       [](auto& p) { std::erase_if(p, [](auto& g) { return g.ad == "xl/workbook.xml"; }); },
       "XLSX içinde xl/workbook.xml yok"},
      {"ilişkiler yok",
       [](auto& p) {
         std::erase_if(p, [](auto& g) { return g.ad == "xl/_rels/workbook.xml.rels"; });
       },
       "XLSX içinde xl/_rels/workbook.xml.rels yok"},
      // Part names are looked up with their letter case.
      {"büyük harfli ad", [](auto& p) { Parca(p, "xl/workbook.xml").ad = "xl/Workbook.xml"; },
       "XLSX içinde xl/workbook.xml yok"},
      {"kitap bozuk", [](auto& p) { Parca(p, "xl/workbook.xml").bas = "<workbook><sheets>"; },
       "xl/workbook.xml: XML bozuk (satır 1, sütun 18): belge yarıda bitiyor ya da hiç öğe "
       "içermiyor"},
      {"ilişkiler boş", [](auto& p) { Parca(p, "xl/_rels/workbook.xml.rels").bas = ""; },
       "xl/_rels/workbook.xml.rels: XML bozuk (satır 1, sütun 0): belge yarıda bitiyor ya da hiç "
       "öğe içermiyor"},
      {"kitapta belge türü",
       [](auto& p) {
         auto& kitap = Parca(p, "xl/workbook.xml").bas;
         // The DOCTYPE goes just before the root element and is rejected even though it declares
         // only one plain entity.
         kitap.insert(kitap.find("<workbook"), "<!DOCTYPE workbook [<!ENTITY x \"y\">]>");
       },
       "xl/workbook.xml: XML belge türü ve varlık bildirimleri kabul edilmez"},
      {"ortak metin bozuk",
       [](auto& p) {
         // Column 15 is the number of characters before "si" in the mismatched "</si>": 5 + 4 + 3
         // + 1 + 2.
         p.push_back({.ad = "xl/sharedStrings.xml", .bas = "<sst><si><t>a</si></sst>"});
       },
       "sharedStrings: XML bozuk (satır 1, sütun 15): kapanış etiketi açılan öğeyle eşleşmiyor"},
      // A fault while a phonetic run is skipped comes without the part's prefix.
      {"okunuş bozuk",
       [](auto& p) {
         // Here 5 + 4 + 5 + 3 + 1 + 2 = 20 characters come before the mismatched name.
         p.push_back({.ad = "xl/sharedStrings.xml", .bas = "<sst><si><rPh><t>a</rPh></si></sst>"});
       },
       "XML bozuk (satır 1, sütun 20): kapanış etiketi açılan öğeyle eşleşmiyor"},
      // The runs of a rich string count together, and the limit is no read error.
      {"ortak metin uzun",
       [](auto& p) {
         // The runs hold 65,535 + 65,534 = 131,069 bytes in all, the same length as uzun.
         p.push_back({.ad = "xl/sharedStrings.xml",
                      .bas = "<sst><si><r><t>" + std::string(65'535, 'a') + "</t></r><r><t>" +
                             std::string(65'534, 'b') + "</t></r></si></sst>"});
       },
       kUzunHucreHatasi},
      {"ortak metin Latin-5",
       [](auto& p) {
         // The declared encoding alone causes the error, since the body is an empty sst.
         p.push_back({.ad = "xl/sharedStrings.xml",
                      .bas = "<?xml version=\"1.0\" encoding=\"windows-1254\"?><sst/>"});
       },
       "sharedStrings: XML \"windows-1254\" kodlamasıyla yazılmış; yalnız UTF-8 okunur"},
      {"sayfada belge türü",
       [](auto& p) {
         // A DOCTYPE naming an external file is rejected in the sheet too; the message calls that
         // part "sayfa".
         Parca(p, "xl/worksheets/sheet1.xml").bas = "<!DOCTYPE w SYSTEM \"w.dtd\"><worksheet/>";
       },
       "sayfa: XML belge türü ve varlık bildirimleri kabul edilmez"},
      // A fault inside a cell element is the cell's own and has no prefix.
      {"hücre bozuk",
       [](auto& p) {
         // Here 11 + 5 + 3 + 3 + 1 + 2 = 25 characters precede the mismatched name.
         Parca(p, "xl/worksheets/sheet1.xml").bas = "<worksheet><row><c><v>1</c></row></worksheet>";
       },
       "XML bozuk (satır 1, sütun 25): kapanış etiketi açılan öğeyle eşleşmiyor"},
  };
  for (const ornek& o : ornekler) {
    // Each case starts from a fresh copy of an intact book's parts.
    auto parcalar = deneme::Parcalar(tekSayfaliKitap(""));
    o.bozma(parcalar);
    EXPECT_EQ(hataMetni(deneme::ZipYaz(parcalar)), "ekstre.xlsx: " + o.hata) << o.ad;
  }

  // Empty bytes, the start of a ZIP local header with nothing valid after it, and an HTML page all
  // get the same message.
  for (const std::string& bayt : {std::string(), std::string("PK\x03\x04 eksik"),
                                  std::string("<html><body>rapor</body></html>")})
    EXPECT_EQ(hataMetni(bayt), "ekstre.xlsx: " + bozukKitap) << bayt;
}

TEST(XlsxHata, DesteklenmeyenSikistirmaOneksizGelir) {
  std::string zip = deneme::KitapYaz(tekSayfaliKitap(""));
  // Sets the sheet entry's compression-method field to 12, a method the reader rejects; unlike
  // other sheet faults, the message has no "sayfa: " prefix.
  deneme::ZipYamala(zip, "xl/worksheets/sheet1.xml", deneme::ZipAlani::Yontem, 12);
  EXPECT_EQ(hataMetni(zip),
            "ekstre.xlsx: ZIP girdisi \"xl/worksheets/sheet1.xml\" desteklenmeyen bir yöntemle "
            "sıkıştırılmış");
}

// Damaged entries are named in the program's own words, not in the archive library's.
TEST(XlsxHata, BozukZipGirdileri) {
  const std::string sayfa = "xl/worksheets/sheet1.xml";
  // sakla is set only for the stored-data case; boz then damages the finished archive bytes.
  auto yaz = [&](bool sakla, const std::function<void(std::string&)>& boz) {
    auto parcalar = deneme::Parcalar(tekSayfaliKitap(Satir(2, MetinHucresi("A2", "x"))));
    Parca(parcalar, sayfa).sakla = sakla;
    std::string zip = deneme::ZipYaz(parcalar);
    boz(zip);
    return zip;
  };
  // A byte in the middle of the sheet's data.
  auto ortasi = [&](std::string& zip) {
    const std::size_t ad = zip.find(sayfa);
    // XOR with 0x55 always changes the byte. The first match of the name is in the entry's local
    // header, which comes before its data, so 40 bytes further on lies in the sheet's data.
    zip[ad + sayfa.size() + 40] = static_cast<char>(zip[ad + sayfa.size() + 40] ^ 0x55);
  };
  const struct {
    const char* ad;
    std::string zip;
    std::string hata;
  } ornekler[] = {
      {"damaged compressed data", yaz(false, ortasi),
       "sayfa: ZIP girdisi \"xl/worksheets/sheet1.xml\" bozuk: sıkıştırılmış veri açılamıyor"},
      {"stored data changed",
       yaz(true, [&](std::string& zip) { zip[zip.find("Tutar", zip.find(sayfa))] = 'S'; }),
       "sayfa: ZIP girdisi \"xl/worksheets/sheet1.xml\" bozuk: sağlama değeri (CRC) tutmuyor"},
      {"encrypted entry",
       yaz(false,
           [&](std::string& zip) {
             // Sets bit 0 of the general-purpose flags, which marks the entry as encrypted; this
             // message also has no "sayfa: " prefix.
             deneme::ZipYamala(zip, sayfa, deneme::ZipAlani::Bayraklar, 1);
           }),
       "ZIP girdisi \"xl/worksheets/sheet1.xml\" açılamadı: girdi parola korumalı"},
  };
  for (const auto& o : ornekler) EXPECT_EQ(hataMetni(o.zip), "ekstre.xlsx: " + o.hata) << o.ad;
}

TEST(XlsxHata, ZipKutuphanesininHatalariPrograminSozleriyle) {
  // Several codes share one message: all three password codes read as password-protected, and ZLIB
  // and COMPRESSED_DATA both read as data that cannot be decompressed.
  const std::pair<int, std::string_view> kodlar[] = {
      {ZIP_ER_CRC, "sağlama değeri (CRC) tutmuyor"},
      {ZIP_ER_ZLIB, "sıkıştırılmış veri açılamıyor"},
      {ZIP_ER_COMPRESSED_DATA, "sıkıştırılmış veri açılamıyor"},
      {ZIP_ER_EOF, "veri yarıda bitiyor"},
      {ZIP_ER_INCONS, "arşivin kayıtları birbirini tutmuyor"},
      {ZIP_ER_MEMORY, "bellek yetmedi"},
      {ZIP_ER_COMPNOTSUPP, "desteklenmeyen sıkıştırma yöntemi"},
      {ZIP_ER_ENCRNOTSUPP, "girdi parola korumalı"},
      {ZIP_ER_NOPASSWD, "girdi parola korumalı"},
      {ZIP_ER_WRONGPASSWD, "girdi parola korumalı"},
      {ZIP_ER_NOZIP, "ZIP arşivi değil"},
      {ZIP_ER_MULTIDISK, "birden çok parçaya bölünmüş arşivler okunamaz"},
      {ZIP_ER_READ, "okuma hatası"},
      {ZIP_ER_INTERNAL, "arşiv kütüphanesinde iç hata"},
      {ZIP_ER_CANCELLED, "işlem iptal edildi"},
  };
  for (const auto& [kod, metin] : kodlar) {
    zip_error_t hata;
    zip_error_init_with_code(&hata, kod);
    EXPECT_EQ(zipHataMetni(&hata), metin) << kod;
    zip_error_fini(&hata);
  }
}

// No code of the library reaches the user in the library's English, not even one that a
// later library adds.
TEST(XlsxHata, HerZipKoduTurkce) {
  // Every code from ZIP_ER_OK to ZIP_ER_CANCELLED must get a nonempty text that differs from
  // libzip's own string.
  for (int kod = ZIP_ER_OK; kod <= ZIP_ER_CANCELLED; ++kod) {
    zip_error_t hata;
    zip_error_init_with_code(&hata, kod);
    const std::string metin = zipHataMetni(&hata);
    EXPECT_NE(metin, zip_error_strerror(&hata)) << kod;
    EXPECT_FALSE(metin.empty()) << kod;
    zip_error_fini(&hata);
  }
  zip_error_t hata;
  // A code past the last known one falls back to a text naming its number; the expectation puts
  // ZIP_ER_CANCELLED + 1 at 33.
  zip_error_init_with_code(&hata, ZIP_ER_CANCELLED + 1);
  EXPECT_EQ(zipHataMetni(&hata), "arşiv kütüphanesinin 33 numaralı hatası");
  zip_error_fini(&hata);
}

TEST(XlsxHata, SayfaSecimi) {
  Kitap kitap;
  kitap.sayfalar = {{"Ocak", kBaslik + Satir(2, MetinHucresi("A2", "x"))},
                    {"Notlar", Satir(1, MetinHucresi("A1", "yalnız not"))},
                    {"Şubat", kBaslik + Satir(2, MetinHucresi("A2", "y"))}};
  // Sheet names are matched with their letter case, and the list names only sheets that hold a
  // table, so Notlar is left out.
  EXPECT_EQ(hataMetni(deneme::KitapYaz(kitap), "ocak"),
            "ekstre.xlsx: dosyada \"ocak\" sayfası yok (tablo olan sayfalar: Ocak, Şubat)");
  kitap.sayfalar = {{"Notlar", Satir(1, MetinHucresi("A1", "yalnız not"))}};
  // When no sheet holds a table, the list in the message is empty.
  EXPECT_EQ(hataMetni(deneme::KitapYaz(kitap), "Ocak"),
            "ekstre.xlsx: dosyada \"Ocak\" sayfası yok (tablo olan sayfalar: )");
  kitap.sayfalar.clear();
  // A book with no sheets at all gets a message of its own.
  EXPECT_EQ(hataMetni(kitap), "ekstre.xlsx: XLSX içinde sayfa yok");
}

}  // namespace
}  // namespace tablo
