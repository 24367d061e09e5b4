/*
 * Tests the withholding schedule page and the settings behind it. The fixture is a temporary
 * working folder with the customer Deniz, a live server and October's report of a three-line
 * Trendyol statement. klasordeki turns that report into the folder month, so guncelRapor reads the
 * folder. The tests cover exact routing, which reports follow current settings, the fallback when
 * those settings are gone or damaged, and the channel filter on declaration figures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "arayuz/ay/guncel_ic.h"
#include "arayuz/canli_test.h"
#include "arayuz/ekstre_test.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "sistem/gecici_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::AyrikSayfa;
using deneme::HamCevap;
using Erisim = deneme::SunucuErisimi;

// These are the openings of the estimate warning box and the VAT-rate info box that the tests
// match on.
constexpr std::string_view kTahmini = "Satış ayına göre sütun tahminidir.";
constexpr std::string_view kVerildi = "KDV oranları verildi: ";

// The texts of the page's boxes of the class.
std::vector<std::string> kutular(const std::string& govde, std::string_view sinif) {
  AyrikSayfa s(govde);
  std::vector<std::string> k;
  for (const GumboNode* d : s.Sinifli(GUMBO_TAG_DIV, sinif)) k.push_back(AyrikSayfa::Metin(d));
  return k;
}

beyan::Kayit rakamli() {
  beyan::Kayit k;
  k.Tanim.Kanallar = {"trendyol", "hepsiburada"};
  k.Rakamlar = {{{2026, 4, 0}, 100000, 0}};
  k.BeyanGunu = 20;
  k.KenarGun = 0;
  return k;
}

// A working folder with the customer "Deniz" and October's report of a Trendyol
// statement, run when the customer had no settings.
class EkSayfaTesti : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(g / "musteriler" / "Deniz");
    // A sale, a withholding and a payment line of one order.
    ekim = deneme::PazaryeriRaporu(
        {{"trendyol", deneme::PazaryeriEkstresi({"01.10.2026;Satış;0;1200,00;601;",
                                                 "05.10.2026;Stopaj;10,00;0;601;06.10.2026",
                                                 "05.10.2026;Ödeme;1190,00;0;601;06.10.2026"})}});
  }
  // The folder is reopened on each call so every read sees the files as they are now.
  std::unique_ptr<calisma::Klasor> klasor() {
    auto k = klasorAcik(g.yol().string());
    EXPECT_TRUE(k) << k.error().Metin();
    return std::move(*k);
  }
  // The report as the folder month of Deniz made it.
  kayitliRapor klasordeki() const {
    kayitliRapor k = ekim;
    k.Klasor = g.yol().string();
    k.Musteri = "Deniz";
    k.Ay = "2026-10";
    return k;
  }
  std::string sakla(kayitliRapor k) { return Erisim::raporSakla(canli.sunucu(), std::move(k)); }
  HamCevap cizelge(const std::string& id) {
    return canli.Iste("GET", canli.Kok() + "rapor/" + id + "/stopaj-cizelgesi");
  }

  sistem::deneme::GeciciKlasor g;
  kayitliRapor ekim;
  deneme::CanliSunucu canli;
};

TEST_F(EkSayfaTesti, OnlyTheExactSubPartAndMethodAreServed) {
  const std::string id = sakla(ekim);
  const std::string yok = "0000000000000000";
  struct Durum {
    std::string yontem;
    std::string yol;
    int durum;
    std::string kutu;  // how the error box begins; empty for a page without one
  };
  // Only GET of the exact lower-case path is served; a trailing slash, other case or POST gives
  // 404, while an unknown report still answers 200 with its own error box.
  const std::vector<Durum> durumlar = {
      {"GET", id + "/stopaj-cizelgesi", 200, ""},
      {"GET", id + "/stopaj-cizelgesi?kdv=20", 200, ""},
      {"GET", id + "/beyan/", 404, "Sayfa bulunamadı: "},
      {"GET", id + "/BEYAN", 404, "Sayfa bulunamadı: "},
      {"GET", id + "/stopaj-cizelgesi/", 404, "Sayfa bulunamadı: "},
      {"GET", id + "/STOPAJ-CIZELGESI", 404, "Sayfa bulunamadı: "},
      {"POST", id + "/stopaj-cizelgesi", 404, "Sayfa bulunamadı: "},
      {"POST", id + "/stopaj-cizelgesi.csv", 404, "Sayfa bulunamadı: "},
      {"GET", yok + "/stopaj-cizelgesi", 200, "Rapor bulunamadı; "},
      {"GET", yok + "/stopaj-cizelgesi.csv", 200, "Rapor bulunamadı; "},
  };
  for (const Durum& d : durumlar) {
    // Non-GET cases are sent as an empty form post.
    const HamCevap c = d.yontem == "GET" ? canli.Iste("GET", canli.Kok() + "rapor/" + d.yol)
                                         : canli.Gonder("rapor/" + d.yol, {});
    EXPECT_EQ(c.durum, d.durum) << d.yontem << " " << d.yol;
    const auto hata = kutular(c.govde, "hata");
    if (d.kutu.empty()) {
      EXPECT_TRUE(hata.empty()) << d.yol;
    } else {
      ASSERT_EQ(hata.size(), 1u) << d.yol;
      EXPECT_TRUE(hata[0].starts_with(d.kutu)) << d.yol << ": " << hata[0];
    }
  }
}

TEST_F(EkSayfaTesti, UploadAndCandidateReportsKeepTheirStoredSettings) {
  // Deniz has a VAT rate now; the month ran without one.
  stopaj::KDVOranlari yirmi;
  // The settings are written after the month ran, so only a report that rereads the folder can see
  // them.
  yirmi.Tek = 2000;
  yirmi.TekVar = true;
  ASSERT_TRUE(klasor()->KDVOranlariYaz("Deniz", yirmi));
  ASSERT_TRUE(klasor()->BeyanKaydiYaz("Deniz", rakamli()));

  kayitliRapor yukleme = ekim;
  // A declaration day of 12 tells the stored record apart from the folder's, whose day is 20.
  yukleme.Beyan.BeyanGunu = 12;
  kayitliRapor aday = klasordeki();
  aday.Aday = true;
  for (const kayitliRapor& k : {yukleme, aday}) {
    const auto uyari = kutular(cizelge(sakla(k)).govde, "uyari");
    ASSERT_EQ(uyari.size(), 1u);
    EXPECT_TRUE(uyari[0].starts_with(kTahmini)) << uyari[0];
    const auto guncel = Erisim::guncelRapor(canli.sunucu(), k);
    ASSERT_TRUE(guncel);
    EXPECT_EQ(guncel->Beyan, k.Beyan);
    EXPECT_EQ(guncel->KDV, k.Rapor.KDV);
  }
  // The folder month's report follows the settings.
  const auto bilgi = kutular(cizelge(sakla(klasordeki())).govde, "bilgi");
  // The folder month picks up the new rate, so the info box appears instead of the estimate
  // warning.
  ASSERT_EQ(bilgi.size(), 1u);
  EXPECT_TRUE(bilgi[0].starts_with(kVerildi)) << bilgi[0];
  const auto guncel = Erisim::guncelRapor(canli.sunucu(), klasordeki());
  ASSERT_TRUE(guncel);
  EXPECT_EQ(guncel->Beyan, rakamli());
  EXPECT_EQ(guncel->KDV, yirmi);
  EXPECT_EQ(guncel->AyarNotu, "");
}

TEST_F(EkSayfaTesti, ADeletedRecordIsEmptyAndADamagedOneFallsBackWithTheNote) {
  // The month ran with a rate and a record; both files are gone since.
  kayitliRapor k = klasordeki();
  k.Rapor.KDV.Tek = 2000;
  k.Rapor.KDV.TekVar = true;
  k.Beyan = rakamli();
  const std::string id = sakla(k);

  // Files that were never written read as empty settings, not as an error, so the stored rate and
  // record are replaced by empty ones.
  auto silinmis = Erisim::guncelRapor(canli.sunucu(), k);
  ASSERT_TRUE(silinmis) << silinmis.error().Metin();
  EXPECT_EQ(silinmis->Beyan, beyan::Kayit{});
  EXPECT_TRUE(silinmis->KDV.Bos());
  HamCevap c = cizelge(id);
  ASSERT_EQ(kutular(c.govde, "uyari").size(), 1u);  // only the estimate's warning
  EXPECT_TRUE(kutular(c.govde, "uyari")[0].starts_with(kTahmini));

  // A damaged beyan.json makes the read, and so guncelRapor, fail; the page then falls back to the
  // run-time settings and says why.
  sistem::deneme::dosyaYaz(g / "musteriler" / "Deniz" / "beyan.json", "{bozuk");
  const auto okunamadi = klasor()->BeyanKaydiOku("Deniz");
  ASSERT_FALSE(okunamadi);
  EXPECT_FALSE(Erisim::guncelRapor(canli.sunucu(), k));
  c = cizelge(id);
  EXPECT_EQ(
      kutular(c.govde, "uyari"),
      std::vector<std::string>{"Müşterinin ayarları şimdi okunamadı (" + okunamadi.error().Metin() +
                               "); çalıştırma anındaki KDV oranları ve beyan rakamları "
                               "kullanıldı."});
  // The run-time rate is the one used.
  const auto bilgi = kutular(c.govde, "bilgi");
  ASSERT_EQ(bilgi.size(), 1u);
  EXPECT_TRUE(bilgi[0].starts_with(kVerildi));

  // A folder that is gone is one more reason for the note.
  fs::remove_all(g.yol());
  // Removing the whole folder makes opening it fail, which is shown with the same note.
  const auto notlar = kutular(cizelge(id).govde, "uyari");
  ASSERT_EQ(notlar.size(), 1u);
  EXPECT_TRUE(notlar[0].starts_with("Müşterinin ayarları şimdi okunamadı (")) << notlar[0];
}

TEST(KayitliKanalSuzgeci, FiguresForAChannelTheFilesLackAreDropped) {
  const std::string uyari =
      "Kayıtlı beyan rakamı Hepsiburada satışlarını da kapsıyor, bu ayın dosyalarında "
      "Hepsiburada yok. Rakam yalnız okunan kanalların matrahıyla karşılaştırılamayacağı için "
      "tabloya konmadı.";
  beyan::Kayit rakamsiz = rakamli();
  rakamsiz.Rakamlar.clear();
  beyan::Kayit ekranli = rakamli();
  ekranli.Mahsup = beyan::EkranToplami{{2026, 3, 0}, 5000};
  beyan::Kayit ekranliRakamsiz = ekranli;
  ekranliRakamsiz.Rakamlar.clear();
  beyan::Kayit tanimsiz = rakamli();
  tanimsiz.Tanim.Kanallar.clear();
  struct Durum {
    std::vector<std::string> okunan;
    beyan::Kayit kayit;
    beyan::Kayit sonuc;
    std::string uyari;
  };
  // Only Rakamlar is cleared: screen totals survive, a record without figures is unchanged, and a
  // record naming no channels has nothing missing.
  const std::vector<Durum> durumlar = {
      {{"trendyol"}, rakamli(), rakamsiz, uyari},
      {{"trendyol"}, ekranli, ekranliRakamsiz, uyari},  // the screen totals stay
      {{"trendyol"}, rakamsiz, rakamsiz, ""},
      {{"hepsiburada", "trendyol"}, rakamli(), rakamli(), ""},
      // A record of every channel covers only what was read.
      {{}, tanimsiz, tanimsiz, ""},
  };
  for (const Durum& d : durumlar) {
    const auto [kayit, metin] = kayitliKanalSuzgeci(d.okunan, d.kayit);
    EXPECT_EQ(kayit, d.sonuc);
    EXPECT_EQ(metin, d.uyari);
  }
  // Both missing channels are named, in the record's order.
  beyan::Kayit uc = rakamli();
  // "amazon" stays as written while "hepsiburada" is shown as "Hepsiburada"; the names are joined
  // by " ve " in the record's order.
  uc.Tanim.Kanallar = {"amazon", "trendyol", "hepsiburada"};
  const std::vector<std::string> okunan = {"trendyol"};
  EXPECT_TRUE(kayitliKanalSuzgeci(okunan, uc)
                  .second.starts_with("Kayıtlı beyan rakamı amazon ve Hepsiburada satışlarını da "
                                      "kapsıyor, bu ayın dosyalarında amazon ve Hepsiburada yok."));
}

}  // namespace
}  // namespace arayuz
