#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tablo/isaret_test.h"
#include "tablo/okuyucu_ic.h"
#include "tablo/tablo.h"
#include "tablo/xlsx_yazici_test.h"

namespace tablo {
namespace {

using deneme::DegerHucresi;
using deneme::Kitap;
using deneme::MetinHucresi;
using deneme::Parca;
using deneme::Satir;
using deneme::ZipGirdisi;

// A sheet with a header and n data rows (n non-blank rows in all, plus the header).
std::string tabloVerisi(int satirSayisi) {
  std::string veri = Satir(1, MetinHucresi("A1", "Tarih") + MetinHucresi("B1", "Tutar"));
  for (int i = 0; i < satirSayisi; ++i) {
    const std::string no = std::to_string(i + 2);
    veri += Satir(i + 2, MetinHucresi("A" + no, "gün " + no) + DegerHucresi("B" + no, no));
  }
  return veri;
}

std::string notVerisi(int satirSayisi) {
  std::string veri;
  for (int i = 1; i <= satirSayisi; ++i)
    veri += Satir(i, MetinHucresi("A" + std::to_string(i), "not"));
  return veri;
}

// Each grid row as its cell texts joined with "|".
std::vector<std::string> satirlar(const kitapSonucu& kitap) {
  std::vector<std::string> sonuc;
  for (const izgaraSatiri& satir : kitap.satirlar) {
    std::string metin;
    for (std::size_t i = 0; i < satir.size(); ++i) metin += (i > 0 ? "|" : "") + satir[i].v;
    sonuc.push_back(metin);
  }
  return sonuc;
}

TEST(XlsxSayfa, EnCokDoluSatirliSayfaSecilir) {
  struct ornek {
    std::string ad;
    std::vector<deneme::Sayfa> sayfalar;
    std::string istenen;
    std::string secilen;
    std::vector<std::string> digerleri;
  };
  const ornek ornekler[] = {
      {"eşitlikte ilk",
       {{"Ocak", tabloVerisi(9)}, {"Şubat", tabloVerisi(9)}},
       "",
       "Ocak",
       {"Şubat"}},
      {"çok satırlı", {{"Ocak", tabloVerisi(3)}, {"Şubat", tabloVerisi(9)}}, "", "Şubat", {"Ocak"}},
      // Rows are counted, not tables: a sheet of notes outnumbers the table.
      {"notlar", {{"Ocak", tabloVerisi(49)}, {"Notlar", notVerisi(100)}}, "", "Notlar", {"Ocak"}},
      {"istenen",
       {{"Ocak", tabloVerisi(9)}, {"Şubat", tabloVerisi(3)}},
       "Şubat",
       "Şubat",
       {"Ocak"}},
      {"boş sayfa", {{"Boş", ""}, {"Ocak", tabloVerisi(1)}}, "", "Ocak", {}},
      {"yalnız boş", {{"Boş", ""}}, "", "Boş", {}},
      // The other sheets are told apart by name from the chosen one.
      {"aynı ad", {{"Ocak", tabloVerisi(2)}, {"Ocak", tabloVerisi(1)}}, "Ocak", "Ocak", {}},
  };
  for (const ornek& o : ornekler) {
    Kitap kitap;
    kitap.sayfalar = o.sayfalar;
    const auto sonuc = xlsxOku(deneme::KitapYaz(kitap), o.istenen);
    ASSERT_TRUE(sonuc) << o.ad << ": " << sonuc.error().Metin();
    EXPECT_EQ(sonuc->sayfa, o.secilen) << o.ad;
    EXPECT_EQ(sonuc->digerSayfalar, o.digerleri) << o.ad;
  }
}

TEST(XlsxSayfa, OkuSayfaSecilenSayfayiVeDigerleriniVerir) {
  Kitap kitap;
  kitap.sayfalar = {{"Ocak", tabloVerisi(2)}, {"Notlar", notVerisi(2)}, {"Şubat", tabloVerisi(1)}};
  const std::string zip = deneme::KitapYaz(kitap);
  const auto tablo = OkuSayfa("ekstre.XLSM", zip, "Şubat");
  ASSERT_TRUE(tablo) << tablo.error().Metin();
  EXPECT_EQ(tablo->Ad, "ekstre.XLSM");
  EXPECT_EQ(tablo->Sayfa, "Şubat");
  EXPECT_EQ(tablo->DigerSayfalar, std::vector<std::string>{"Ocak"});
  EXPECT_EQ(tablo->Basliklar, (std::vector<std::string>{"Tarih", "Tutar"}));
  EXPECT_EQ(tablo->Satirlar, (std::vector<std::vector<std::string>>{{"gün 2", "2"}}));
  EXPECT_EQ(deneme::SayiBayraklari(*tablo), (deneme::IsaretSatirlari{{false, true}}));

  kitap.sayfalar = {{"Ocak", tabloVerisi(49)}, {"Notlar", notVerisi(100)}};
  EXPECT_EQ(Oku("ekstre.xlsx", deneme::KitapYaz(kitap)).error().Metin(),
            "ekstre.xlsx: dosyada tablo bulunamadı");
}

TEST(XlsxSayfa, BozukSayfaIstenmeseDeOkumayiBitirir) {
  Kitap kitap;
  kitap.sayfalar = {{"Ocak", tabloVerisi(2)}, {"Bozuk", "<row r=\"0\"/>"}};
  EXPECT_EQ(xlsxOku(deneme::KitapYaz(kitap), "Ocak").error().Metin(),
            "geçersiz satır numarası \"0\"");
}

TEST(XlsxIzgara, SatirVeSutunlarKaynaktakiYerlerindedir) {
  Kitap kitap;
  kitap.sayfalar = {{"S", DegerHucresi("A1", "satırsız") + Satir(7, DegerHucresi("B7", "7")) +
                              // Cells without a reference follow each other from column A.
                              "<row r=\"2\"><c><v>a</v></c><c t=\"str\"><v>b</v></c></row>" +
                              Satir(1, DegerHucresi("A1", "1") + DegerHucresi("D1", "4")) +
                              // A row that comes again adds to the same row; a cell that
                              // comes again replaces the earlier one.
                              Satir(2, DegerHucresi("A2", "yeni") + "<c><v>c2</v></c>") +
                              // Rows without a number follow the one before.
                              "<row><c r=\"C3\"><v>3</v></c></row><row/>" +
                              // No stored cell, no grid row.
                              Satir(9, "<c r=\"AMK9\"/>")}};
  const auto sonuc = xlsxOku(deneme::KitapYaz(kitap), "");
  ASSERT_TRUE(sonuc) << sonuc.error().Metin();
  EXPECT_EQ(satirlar(*sonuc), (std::vector<std::string>{"1|||4", "yeni|c2", "||3", "|7"}));
  EXPECT_EQ(sonuc->kaynak, (std::vector<std::int64_t>{1, 2, 3, 7}));
  EXPECT_TRUE(sonuc->satirlar[0][0].sayi);
  EXPECT_FALSE(sonuc->satirlar[0][1].sayi);
  EXPECT_TRUE(sonuc->satirlar[2][2].sayi);
}

// A sheet larger than one block of cells and of texts, read into a table row by row
// while the rows already taken let their memory go, gives the table that header
// detection builds from the whole grid: with rows in order, and with rows that come
// again out of order.
TEST(XlsxIzgara, BuyukSayfaninTablosuIzgaradanKurulanlaAynidir) {
  const int n = 3'000;
  std::vector<std::string> satirlar;
  satirlar.push_back(Satir(
      1, MetinHucresi("A1", "Açıklama") + MetinHucresi("B1", "Tutar") + MetinHucresi("C1", "Not")));
  // Row 3 holds a text longer than a block (30,000 characters of three bytes).
  std::string uzun;
  for (int i = 0; i < 30'000; ++i) uzun += "€";
  for (int i = 2; i <= n; ++i) {
    const std::string no = std::to_string(i);
    satirlar.push_back(
        Satir(i, MetinHucresi("A" + no, " satır " + no + std::string(40, 'x') + " ") +
                     DegerHucresi("B" + no, no + ".25") +
                     MetinHucresi("C" + no, i == 3 ? uzun : "not " + no)));
  }
  struct ornek {
    std::string ad;
    std::string veri;
    // Row 701 in the table.
    std::vector<std::string> satir701;
  };
  std::string sirali, sirasiz;
  for (const std::string& satir : satirlar) sirali += satir;
  std::swap(satirlar[5], satirlar[700]);
  for (const std::string& satir : satirlar) sirasiz += satir;
  // Row 701 comes again: an empty cell replaces B701, a gap leaves A701.
  sirasiz += Satir(701, "<c r=\"B701\"/>" + MetinHucresi("C701", "yeni"));
  const std::string a701 = "satır 701" + std::string(40, 'x');
  const ornek ornekler[] = {{"sırayla", sirali, {a701, "701.25", "not 701"}},
                            {"sırasız", sirasiz, {a701, "", "yeni"}}};
  for (const ornek& o : ornekler) {
    Kitap kitap;
    kitap.sayfalar = {{"Ekstre", o.veri}};
    const std::string zip = deneme::KitapYaz(kitap);
    auto kitapSonuc = xlsxOku(zip, "");
    ASSERT_TRUE(kitapSonuc) << o.ad << ": " << kitapSonuc.error().Metin();
    auto izgarasi = izgaradan(std::move(kitapSonuc->satirlar), kitapSonuc->kaynak);
    ASSERT_TRUE(izgarasi) << o.ad;
    const auto tablo = OkuSayfa("ekstre.xlsx", zip, "");
    ASSERT_TRUE(tablo) << o.ad << ": " << tablo.error().Metin();
    EXPECT_EQ(tablo->Satirlar.size(), static_cast<std::size_t>(n - 1)) << o.ad;
    EXPECT_EQ(tablo->Satirlar, izgarasi->tablo.Satirlar) << o.ad;
    EXPECT_EQ(tablo->Kaynak, izgarasi->tablo.Kaynak) << o.ad;
    EXPECT_EQ(tablo->Satirlar[699], o.satir701) << o.ad;
    EXPECT_EQ(tablo->Satirlar[1][2], uzun) << o.ad;
    EXPECT_EQ(tablo->Satirlar[2][2], "not 4") << o.ad;
  }
}

// The sheet names of a read with the workbook's parts changed.
std::string okunanSayfalar(const std::vector<ZipGirdisi>& parcalar) {
  const auto sonuc = xlsxOku(deneme::ZipYaz(parcalar), "");
  if (!sonuc) return sonuc.error().Metin();
  std::string adlar = sonuc->sayfa;
  for (const std::string& ad : sonuc->digerSayfalar) adlar += "," + ad;
  return adlar;
}

std::string iliskiler(const std::vector<std::pair<std::string, std::string>>& hedefler) {
  std::string xml =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  for (const auto& [id, hedef] : hedefler)
    xml += "<Relationship Id=\"" + id + "\" Target=\"" + hedef + "\"/>";
  return xml + "</Relationships>";
}

TEST(XlsxParca, IliskiHedefleriParcaYolunaCevrilir) {
  Kitap kitap;
  kitap.sayfalar = {{"Ocak", tabloVerisi(1)}};
  for (const std::string hedef : {"worksheets/sheet1.xml", "/xl/worksheets/sheet1.xml",
                                  "../xl/worksheets/sheet1.xml", "./worksheets//x/../sheet1.xml"}) {
    auto parcalar = deneme::Parcalar(kitap);
    Parca(parcalar, "xl/_rels/workbook.xml.rels").bas = iliskiler({{"rId1", hedef}});
    EXPECT_EQ(okunanSayfalar(parcalar), "Ocak") << hedef;
  }
  // A ".." with nothing left to remove stays, so it cannot reach a top-level entry.
  auto parcalar = deneme::Parcalar(kitap);
  Parca(parcalar, "xl/_rels/workbook.xml.rels").bas = iliskiler({{"rId1", "../../../sheet1.xml"}});
  parcalar.push_back({.ad = "sheet1.xml", .bas = Parca(parcalar, "xl/worksheets/sheet1.xml").bas});
  EXPECT_EQ(okunanSayfalar(parcalar), "XLSX içinde sayfa yok");
}

TEST(XlsxParca, OkunamayanSayfalarAtlanir) {
  Kitap kitap;
  kitap.sayfalar = {{"Ocak", tabloVerisi(1)}, {"Şubat", tabloVerisi(2)}, {"Mart", tabloVerisi(3)}};
  struct ornek {
    std::string ad;
    std::string iliskiXml;
    std::string beklenen;
  };
  const ornek ornekler[] = {
      {"ilişkisi yok", iliskiler({{"rId1", "worksheets/sheet1.xml"}}), "Ocak"},
      {"parçası yok",
       iliskiler({{"rId1", "worksheets/sheet1.xml"},
                  {"rId2", "worksheets/yok.xml"},
                  {"rId3", "worksheets/sheet3.xml"}}),
       "Mart,Ocak"},
      // A part already read for an earlier sheet is neither read, chosen nor listed again.
      {"aynı parça",
       iliskiler({{"rId1", "worksheets/sheet1.xml"},
                  {"rId2", "worksheets/sheet3.xml"},
                  {"rId3", "worksheets/sheet3.xml"}}),
       "Şubat,Ocak"},
      {"sonraki ilişki geçer",
       iliskiler({{"rId1", "worksheets/yok.xml"}, {"rId1", "worksheets/sheet1.xml"}}), "Ocak"},
      {"hiçbiri", iliskiler({{"rId9", "worksheets/sheet1.xml"}}), "XLSX içinde sayfa yok"},
  };
  for (const ornek& o : ornekler) {
    auto parcalar = deneme::Parcalar(kitap);
    Parca(parcalar, "xl/_rels/workbook.xml.rels").bas = o.iliskiXml;
    EXPECT_EQ(okunanSayfalar(parcalar), o.beklenen) << o.ad;
  }

  // Only the relationship namespace's "id" names a sheet's part.
  auto parcalar = deneme::Parcalar(kitap);
  auto& kitapXml = Parca(parcalar, "xl/workbook.xml").bas;
  kitapXml.replace(kitapXml.find("r:id=\"rId2\""), 11, "id=\"rId2\"  ");
  EXPECT_EQ(okunanSayfalar(parcalar), "Mart,Ocak");
}

TEST(XlsxParca, GirdiAdlari) {
  Kitap kitap;
  kitap.sayfalar = {{"Ocak", tabloVerisi(1)}};
  auto parcalar = deneme::Parcalar(kitap);
  // A name written with a leading "/" is the same part.
  Parca(parcalar, "xl/workbook.xml").ad = "/xl/workbook.xml";
  // Of two entries with one name, the later in the directory counts.
  parcalar.push_back(
      {.ad = "xl/worksheets/sheet1.xmZ",
       .bas = std::string(deneme::kSayfaBasi) + tabloVerisi(4) + std::string(deneme::kSayfaSonu)});
  std::string zip = deneme::ZipYaz(parcalar);
  deneme::ZipAdDegistir(zip, "xl/worksheets/sheet1.xmZ", "xl/worksheets/sheet1.xml");
  const auto sonuc = xlsxOku(zip, "");
  ASSERT_TRUE(sonuc) << sonuc.error().Metin();
  EXPECT_EQ(sonuc->kaynak, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace tablo
