/*
 * Tests PaketYaz and PanelYaz on a temporary customer tree. The checks cover the record each
 * package leaves, which earlier files are removed or reported as foreign, that every refusal
 * leaves the whole tree byte-for-byte as before, and the form of the paths returned. Cases that
 * need links skip themselves on systems where links cannot be made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calisma/deneme_test.h"
#include "calisma/klasor.h"
#include "sistem/gecici_test.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::dosyaOku;
using sistem::deneme::dosyaYaz;
using sistem::deneme::resim;
using Adlar = std::vector<std::string>;

class PaketTest : public deneme::KlasorTesti {
 protected:
  void SetUp() override { ac({"musteriler/A/2026-10"}); }
  const fs::path klasor = g / "musteriler/A/2026-10/musavir-paketi";
};

// In the second package, liste.csv was in the previous record, so it and its leftover
// liste.csv.yeni are removed. notlarim.txt is named by no record and is only reported, and the
// folder eski is never touched because only files are considered.
TEST_F(PaketTest, PackagesOneAfterAnother) {
  auto ilk = k->PaketYaz("A", "2026-10",
                         std::vector<paket::Dosya>{{"rapor.pdf", "1"}, {"liste.csv", "2"}});
  ASSERT_TRUE(ilk) << ilk.error().Metin();
  EXPECT_EQ(sistem::deneme::Utf8Yol(ilk->Yol), g / "musteriler/A/2026-10/musavir-paketi");
  EXPECT_FALSE(ilk->Onceki);
  EXPECT_TRUE(ilk->Silinen.empty());
  EXPECT_EQ(dosyaOku(klasor / ".paket-dosyalari.json"), R"(["rapor.pdf","liste.csv"])");

  // The user's own file and folder, and a leftover of an interrupted write.
  dosyaYaz(klasor / "notlarim.txt", "benim");
  fs::create_directory(klasor / "eski");
  dosyaYaz(klasor / "eski/liste.csv", "x");
  dosyaYaz(klasor / "liste.csv.yeni", "yarım");
  auto ikinci =
      k->PaketYaz("A", "2026-10", std::vector<paket::Dosya>{{"rapor.pdf", "3"}, {"ozet.csv", "4"}});
  ASSERT_TRUE(ikinci) << ikinci.error().Metin();
  EXPECT_TRUE(ikinci->Onceki);
  EXPECT_EQ(ikinci->Silinen, (Adlar{"liste.csv", "liste.csv.yeni"}));
  EXPECT_EQ(ikinci->Yabanci, (Adlar{"notlarim.txt"}));
  EXPECT_EQ(dosyaOku(klasor / "rapor.pdf"), "3");
  EXPECT_EQ(dosyaOku(klasor / "ozet.csv"), "4");
  EXPECT_FALSE(fs::exists(klasor / "liste.csv"));

  auto bos = k->PaketYaz("A", "2026-10", std::vector<paket::Dosya>{});
  ASSERT_TRUE(bos) << bos.error().Metin();
  EXPECT_TRUE(bos->Onceki);
  EXPECT_EQ(bos->Silinen, (Adlar{"ozet.csv", "rapor.pdf"}));
  EXPECT_EQ(bos->Yabanci, (Adlar{"notlarim.txt"}));
  // The empty package's record is "null", which is not a list, so the following call finds no
  // earlier package and Onceki is false.
  EXPECT_EQ(dosyaOku(klasor / ".paket-dosyalari.json"), "null");
  EXPECT_EQ(resim(klasor), (std::map<std::string, std::string>{{".paket-dosyalari.json", "null"},
                                                               {"eski", "/"},
                                                               {"eski/liste.csv", "x"},
                                                               {"notlarim.txt", "benim"}}));
  // After an empty package nothing of an earlier one is known.
  auto sonra = k->PaketYaz("A", "2026-10", std::vector<paket::Dosya>{});
  ASSERT_TRUE(sonra);
  EXPECT_FALSE(sonra->Onceki);
}

// "../x.csv" and the capitalised "Rapor.pdf" fail the name rule, so the record yields no names at
// all. Nothing is removed, both files in the folder are reported as foreign, and the x.csv outside
// the package folder survives.
TEST_F(PaketTest, ARecordNamesNothingOutsideTheRule) {
  fs::create_directory(klasor);
  for (const char* ad : {"Rapor.pdf", "x.csv"}) dosyaYaz(klasor / ad, "kalsın");
  dosyaYaz(g / "musteriler/A/2026-10/x.csv", "kalsın");
  dosyaYaz(klasor / ".paket-dosyalari.json", R"(["../x.csv","Rapor.pdf"])");
  auto p = k->PaketYaz("A", "2026-10", std::vector<paket::Dosya>{{"a.txt", "1"}});
  ASSERT_TRUE(p) << p.error().Metin();
  EXPECT_FALSE(p->Onceki);
  EXPECT_TRUE(p->Silinen.empty());
  EXPECT_EQ(p->Yabanci, (Adlar{"Rapor.pdf", "x.csv"}));
  EXPECT_TRUE(fs::exists(g / "musteriler/A/2026-10/x.csv"));

  // An unreadable record removes nothing either.
  dosyaYaz(klasor / ".paket-dosyalari.json", "{bozuk");
  p = k->PaketYaz("A", "2026-10", std::vector<paket::Dosya>{});
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->Onceki);
  EXPECT_EQ(p->Yabanci, (Adlar{"Rapor.pdf", "a.txt", "x.csv"}));
}

// Case B has a file where the package folder should be, and case C has a link pointing outside the
// tree. Both get the same refusal, and the snapshot taken before the loop must match the one after
// it.
TEST_F(PaketTest, Refusals) {
  if (const auto neden = sistem::deneme::BaglantisizNeden()) GTEST_SKIP() << *neden;
  fs::create_directories(g / "musteriler/B/2026-10");
  dosyaYaz(g / "musteriler/B/2026-10/musavir-paketi", "dosya");
  fs::create_directories(g / "musteriler/C/2026-10");
  fs::create_directory(g / "dis");
  sistem::deneme::KlasorBaglantisiYap("../../../dis", g / "musteriler/C/2026-10/musavir-paketi");
  const std::vector<paket::Dosya> bir{{"a.txt", "1"}};
  const struct {
    const char* musteri;
    const char* ay;
    std::vector<paket::Dosya> dosyalar;
    std::string hata;
  } durumlar[] = {
      {"A ", "2026-10", bir, "müşteri adı geçersiz: \"A \""},
      {"A", "2026-1", bir, "\"2026-1\" bir ay değil"},
      {"A", "2026-13", bir, "\"2026-13\" bir ay değil"},
      {"A", "2026-10", {{"Rapor.pdf", ""}}, "paket dosya adı kullanılamaz: \"Rapor.pdf\""},
      {"A",
       "2026-10",
       {{"a.txt", ""}, {"a.txt", ""}},
       "paket dosya adı iki kez geçiyor: \"a.txt\""},
      {"A", "2026-11", bir, "A/2026-11 klasörü yok"},
      {"B", "2026-10", bir, "B/2026-10/musavir-paketi bir klasör değil ya da bir bağlantı"},
      {"C", "2026-10", bir, "C/2026-10/musavir-paketi bir klasör değil ya da bir bağlantı"},
  };
  const auto once = resim(g.yol());
  for (const auto& d : durumlar) {
    auto p = k->PaketYaz(d.musteri, d.ay, d.dosyalar);
    ASSERT_FALSE(p) << d.hata;
    EXPECT_EQ(p.error().Metin(), d.hata);
  }
  EXPECT_EQ(resim(g.yol()), once);
}

// The paths the user is shown are in the system's own form, a customer's letters kept.
TEST_F(PaketTest, GivesItsPathsInTheSystemsForm) {
  fs::create_directories(g / "musteriler/Ayşe Hanım/2026-10");
#ifdef _WIN32
  const std::string musteri = "\\musteriler\\Ayşe Hanım\\";
#else
  const std::string musteri = "/musteriler/Ayşe Hanım/";
#endif
  auto paket = k->PaketYaz("Ayşe Hanım", "2026-10", std::vector<paket::Dosya>{{"a.txt", "1"}});
  ASSERT_TRUE(paket) << paket.error().Metin();
  // musteri.back() is the platform separator, so the expected path uses the same separator
  // throughout.
  EXPECT_EQ(paket->Yol, k->Yol + musteri + "2026-10" + musteri.back() + "musavir-paketi");
  auto panel = k->PanelYaz("Ayşe Hanım", "panel.html", "<p>");
  ASSERT_TRUE(panel) << panel.error().Metin();
  EXPECT_EQ(*panel, k->Yol + musteri + "panel" + musteri.back() + "panel.html");
}

// PanelYaz needs an existing customer folder. B is a link to a folder outside the tree and is
// reported exactly like the absent D, while C has a file where the panel folder belongs.
TEST_F(PaketTest, PanelFiles) {
  if (const auto neden = sistem::deneme::BaglantisizNeden()) GTEST_SKIP() << *neden;
  auto yol = k->PanelYaz("A", "panel.html", "<p>");
  ASSERT_TRUE(yol) << yol.error().Metin();
  EXPECT_EQ(sistem::deneme::Utf8Yol(*yol), g / "musteriler/A/panel/panel.html");
  EXPECT_EQ(dosyaOku(g / "musteriler/A/panel/panel.html"), "<p>");

  fs::create_directory(g / "dis");
  sistem::deneme::KlasorBaglantisiYap("../dis", g / "musteriler/B");
  fs::create_directories(g / "musteriler/C");
  dosyaYaz(g / "musteriler/C/panel", "dosya");
  const struct {
    const char* musteri;
    const char* ad;
    std::string hata;
  } durumlar[] = {
      {"A", "Panel.html", "paket dosya adı kullanılamaz: \"Panel.html\""},
      {"A.", "panel.html", "müşteri adı geçersiz: \"A.\""},
      {"B", "panel.html", "B adlı müşteri klasörü yok"},
      {"D", "panel.html", "D adlı müşteri klasörü yok"},
      {"C", "panel.html", "C/panel bir klasör değil ya da bir bağlantı"},
  };
  const auto once = resim(g.yol());
  for (const auto& d : durumlar) {
    auto p = k->PanelYaz(d.musteri, d.ad, "x");
    ASSERT_FALSE(p) << d.hata;
    EXPECT_EQ(p.error().Metin(), d.hata);
  }
  EXPECT_EQ(resim(g.yol()), once);
}

}  // namespace
}  // namespace calisma
