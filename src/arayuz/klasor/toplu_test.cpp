#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "arayuz/calisma_test.h"
#include "arayuz/klasor/pano_ic.h"
#include "arayuz/klasor/toplu_ic.h"
#include "arayuz/sunucu_test.h"
#include "calisma/izler_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::CalismaKlasoru;
using deneme::SunucuErisimi;
using namespace std::chrono_literals;

TEST(TopluMetinleri, Durations) {
  const struct {
    Sure sure;
    const char* metin;
  } durumlar[] = {
      {0ms, "1 sn'den kısa"}, {400ms, "1 sn'den kısa"}, {-2s, "1 sn'den kısa"}, {500ms, "1 sn"},
      {59s + 499ms, "59 sn"}, {59600ms, "1 dk 0 sn"},   {125s, "2 dk 5 sn"},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(sureMetni(d.sure), d.metin) << std::chrono::nanoseconds(d.sure).count();
}

TEST(TopluMetinleri, BatchMessages) {
  EXPECT_EQ(topluMesaji(4, 4, 0, 0, 0, false, 200ms),
            "4 ayın hiçbirinde dosya ya da ayar değişmemiş: rakamlar olduğu gibi duruyor. Süre 1 "
            "sn'den kısa.");
  EXPECT_EQ(topluMesaji(5, 2, 1, 0, 0, false, 3s),
            "3 ay işlendi: 2 ayın raporu hazır, 1 ayda dosya eksik. Süre 3 sn. 2 ayın dosyaları "
            "ve ayarları değişmemişti; onlar yeniden hesaplanmadı.");
  EXPECT_EQ(
      topluMesaji(2, 0, 1, 1, 0, false, 3s),
      "2 ay işlenemedi: 1 ayda dosya eksik, 1 ay durdu (nedeni sayfanın başında). Süre 3 sn.");
  EXPECT_EQ(topluMesaji(3, 0, 0, 1, 1, false, 61s),
            "3 ay işlendi: 1 ayın raporu hazır, 1 ay durdu (nedeni sayfanın başında), 1 ayın "
            "özeti yazılamadı (nedeni sayfanın başında). Süre 1 dk 1 sn.");
  // A batch that could not read the customers reached no month at all.
  EXPECT_EQ(topluMesaji(0, 0, 0, 0, 0, true, 100ms),
            "Aylar işlenemedi: çalışma klasöründeki müşteriler okunamadı (nedeni sayfanın "
            "başında). Süre 1 sn'den kısa.");

  EXPECT_EQ(kendiligindenOzeti(4, 1, 1, 1),
            "Program yeni ya da değişen 4 ayı kendiliğinden işledi: 1 ayın raporu hazır, 1 ayda "
            "dosya eksik, 1 ay durdu (nedeni sayfanın başında), 1 ayın özeti yazılamadı (nedeni "
            "sayfanın başında).");
  const std::vector<std::string> alti{"A Ağustos 2026", "A Eylül 2026", "A Ekim 2026",
                                      "B Ağustos 2026", "B Eylül 2026", "B Ekim 2026"};
  EXPECT_EQ(kendiligindenMetni(alti, 1),
            "Yeni ya da değişen 6 ay kendiliğinden işlendi: A Ağustos 2026, A Eylül 2026, A Ekim "
            "2026, B Ağustos 2026 ve 2 ay daha. 1 ayın özeti yazılamadı.");
  EXPECT_EQ(kendiligindenMetni(std::span(alti).first(2), 0),
            "Yeni ya da değişen 2 ay kendiliğinden işlendi: A Ağustos 2026, A Eylül 2026.");
}

std::unique_ptr<Sunucu> sunucu() {
  auto s = Sunucu::Yeni([] { return deneme::kIslemeZamani; });
  EXPECT_TRUE(s);
  return std::move(*s);
}

TEST(Gunluk, KeepsTheLastThirtyLinesAndListsAFolderNewestFirst) {
  auto s = sunucu();
  for (int i = 1; i <= 31; ++i)
    SunucuErisimi::gunlugeYaz(*s, i % 2 ? "/ajans" : "/diger", "satır " + std::to_string(i));
  const auto satirlar = SunucuErisimi::gunlukOf(*s, "/ajans");
  // Line 1 went with the 31st; the other folder's lines are not listed.
  ASSERT_EQ(satirlar.size(), 15u);
  EXPECT_EQ(satirlar.front().metin, "satır 31");
  EXPECT_EQ(satirlar.back().metin, "satır 3");
  EXPECT_EQ(satirlar.front().zaman, deneme::kIslemeZamani);
  EXPECT_EQ(SunucuErisimi::gunlukOf(*s, "/ajans/").size(), 0u);
  EXPECT_EQ(SunucuErisimi::gunlukOf(*s, "/diger").size(), 15u);
}

TEST(KlasorAnahtari, OneFolderOneKey) {
  sistem::deneme::GeciciKlasor g;
  fs::create_directories(g / "gercek" / "ajans");
  Toplu t;
  const std::string yol = (g / "gercek" / "ajans").string();
  EXPECT_EQ(t.klasorAnahtari(yol + "/./"), yol);
  // The same folder through a linked parent, where the system lets a test make links.
  std::error_code hata;
  fs::create_directory_symlink(g / "gercek", g / "bag", hata);
  if (!hata) {
    EXPECT_EQ(t.klasorAnahtari((g / "bag" / "ajans").string()), yol);
  }

  // Deleted and made anew at the same path: another folder, another key. The old one is
  // kept elsewhere so that its identity cannot be given to the new one.
  fs::rename(g / "gercek" / "ajans", g / "eski");
  fs::create_directory(g / "gercek" / "ajans");
  EXPECT_EQ(t.klasorAnahtari(yol), yol + '\0' + "2");
  EXPECT_EQ(t.klasorAnahtari((g / "eski").string()), yol);
  // A path that leads nowhere is its own key.
  EXPECT_EQ(t.klasorAnahtari((g / "yok" / ".." / "yok2").string()), (g / "yok2").string());
}

TEST(Toplu, AFailedScanIsRecordedAsSuch) {
  Toplu t;
  ASSERT_TRUE(t.baslat("/ajans", false));
  EXPECT_FALSE(t.baslat("/ajans", true));
  const topluBitisi b =
      t.bitir("/ajans", std::unexpected(temel::Hata("müşteri klasörleri okunamadı")), 1s);
  EXPECT_TRUE(b.hesaplanan.empty());
  EXPECT_FALSE(t.calisiyor);
  EXPECT_EQ(t.hata, 1u);
  EXPECT_EQ(t.sonuc, 0u);
}

// Waits until the slot is free again.
void bitmesiniBekle(Toplu& t) {
  for (int i = 0; i < 12000 && t.durum().calisiyor; ++i) std::this_thread::sleep_for(10ms);
  ASSERT_FALSE(t.durum().calisiyor);
}

// Waits until the folder's log holds that many lines: the task writes its line after it
// freed the slot.
std::vector<GunlukSatiri> gunlukBekle(Sunucu& s, const std::string& yol, std::size_t n) {
  for (int i = 0; i < 12000 && SunucuErisimi::gunlukOf(s, yol).size() < n; ++i)
    std::this_thread::sleep_for(10ms);
  return SunucuErisimi::gunlukOf(s, yol);
}

TEST_F(CalismaKlasoru, ABatchRunsInTheBackgroundAndRecordsItsMonths) {
  tamAy("Deniz", "2026-09");
  tamAy("Deniz", "2026-10");
  koy("Ekin", "2026-10", "banka/banka_ekim.csv", deneme::ornekDosya("banka_ekim.csv"));
  auto s = sunucu();
  Toplu& t = *SunucuErisimi::toplu(*s);

  // The slot is taken: no second batch.
  ASSERT_TRUE(t.baslat("/baska", false));
  EXPECT_EQ(SunucuErisimi::topluBaslat(*s, yol(), false, {}), nullptr);
  t.bitir("/baska", calisma::TopluSonuc{}, 0s);
  // A folder that does not open starts nothing and leaves the slot free.
  EXPECT_EQ(SunucuErisimi::topluBaslat(*s, yol() + "/yok", false, {}), nullptr);
  EXPECT_FALSE(t.durum().calisiyor);

  calisma::Secenek secenek;
  secenek.Simdi = deneme::kIslemeZamani;
  auto bitti = SunucuErisimi::topluBaslat(*s, yol(), false, secenek);
  ASSERT_NE(bitti, nullptr);
  ASSERT_TRUE(bitti->Bekle(120s));
  bitmesiniBekle(t);
  {
    std::lock_guard kilit(t.mu);
    EXPECT_EQ(t.klasor, yol());
    EXPECT_EQ(t.bitti, 3u);
    EXPECT_EQ(t.toplam, 3u);
    EXPECT_EQ(t.sonuc, 3u);
    EXPECT_EQ(t.eksik, 1u);
    EXPECT_EQ(t.degismeyen, 0u);
    EXPECT_EQ(t.hesaplanan,
              (std::vector<std::string>{"Deniz Eylül 2026", "Deniz Ekim 2026", "Ekin Ekim 2026"}));
    EXPECT_EQ(t.islenen.size(), 3u);
    EXPECT_EQ(topluMesaji(t.sonuc, t.degismeyen, t.eksik, t.durdu, t.yazilamayan, t.hata, 0s),
              "3 ay işlendi: 2 ayın raporu hazır, 1 ayda dosya eksik. Süre 1 sn'den kısa.");
  }
  // A batch started by the user writes nothing into the log.
  EXPECT_TRUE(SunucuErisimi::gunlukOf(*s, yol()).empty());

  // Again: the finished months are current now; the one lacking files runs again.
  bitti = SunucuErisimi::topluBaslat(*s, yol(), false, secenek);
  ASSERT_NE(bitti, nullptr);
  ASSERT_TRUE(bitti->Bekle(120s));
  bitmesiniBekle(t);
  std::lock_guard kilit(t.mu);
  EXPECT_EQ(t.hesaplanan, std::vector<std::string>{"Ekin Ekim 2026"});
  EXPECT_EQ(topluMesaji(t.sonuc, t.degismeyen, t.eksik, t.durdu, t.yazilamayan, t.hata, 0s),
            "1 ay işlenemedi: 1 ayda dosya eksik. Süre 1 sn'den kısa. 2 ayın dosyaları ve "
            "ayarları değişmemişti; onlar yeniden hesaplanmadı.");
}

TEST_F(CalismaKlasoru, AutomaticProcessingTriesEachStateOfAMonthOnce) {
  for (const char* m : {"A", "B"})
    for (const char* a : {"2026-08", "2026-09", "2026-10"}) tamAy(m, a);
  // A summary that cannot be written: a folder stands in its place.
  fs::create_directories(ayYolu("B", "2026-10") / "ozet.json");
  auto s = sunucu();
  Toplu& t = *SunucuErisimi::toplu(*s);
  auto k = ac();
  const auto kayitlar = [&] {
    auto okunan = panoOku(*k);
    EXPECT_TRUE(okunan);
    return okunan ? okunan->Kayitlar : std::vector<ayKaydi>{};
  };

  // Only for the folder the user last chose.
  EXPECT_FALSE(SunucuErisimi::kendiligindenIsle(*s, *k, yol(), kayitlar()));
  SunucuErisimi::klasor(*s, yol() + "/");
  EXPECT_FALSE(SunucuErisimi::kendiligindenIsle(*s, *k, yol(), kayitlar()));
  SunucuErisimi::klasor(*s, yol());
  // Not while the slot is taken, and then nothing counts as tried.
  ASSERT_TRUE(t.baslat("/baska", false));
  EXPECT_FALSE(SunucuErisimi::kendiligindenIsle(*s, *k, yol(), kayitlar()));
  t.bitir("/baska", calisma::TopluSonuc{}, 0s);

  ASSERT_TRUE(SunucuErisimi::kendiligindenIsle(*s, *k, yol(), kayitlar()));
  bitmesiniBekle(t);
  const auto gunluk = gunlukBekle(*s, yol(), 1);
  ASSERT_EQ(gunluk.size(), 1u);
  EXPECT_EQ(gunluk[0].metin,
            "Yeni ya da değişen 6 ay kendiliğinden işlendi: A Ağustos 2026, A Eylül 2026, A Ekim "
            "2026, B Ağustos 2026 ve 2 ay daha. 1 ayın özeti yazılamadı.");
  {
    std::lock_guard kilit(t.mu);
    EXPECT_TRUE(t.kendiliginden);
    EXPECT_EQ(t.sonYazilamayanlar, (std::vector<ayCifti>{{"B", "2026-10"}}));
    ASSERT_EQ(t.yazilamayanlar.size(), 1u);
    EXPECT_EQ(std::get<0>(t.yazilamayanlar.begin()->first), t.klasorler.at(0).anahtar);
    EXPECT_EQ(t.yazilamayanlar.begin()->second.Kalan, "yok");
  }

  // The month that could not be written is not run again with the same inputs.
  EXPECT_FALSE(SunucuErisimi::kendiligindenIsle(*s, *k, yol(), kayitlar()));

  // A replaced file gives the month a new signature.
  koy("A", "2026-09", "banka/banka_ekim.csv", deneme::ornekDosya("banka_ekim.csv") + "\n");
  // A start refused because the folder is no working folder any more tries nothing...
  const auto oncekiKayitlar = kayitlar();
  fs::rename(g / "musteriler", g / "musteriler-tasindi");
  EXPECT_FALSE(SunucuErisimi::kendiligindenIsle(*s, *k, yol(), oncekiKayitlar));
  fs::rename(g / "musteriler-tasindi", g / "musteriler");
  // ... so the month is tried once its folder is back.
  ASSERT_TRUE(SunucuErisimi::kendiligindenIsle(*s, *k, yol(), kayitlar()));
  bitmesiniBekle(t);
  {
    std::lock_guard kilit(t.mu);
    EXPECT_EQ(t.hesaplanan, std::vector<std::string>{"A Eylül 2026"});
  }
  EXPECT_EQ(gunlukBekle(*s, yol(), 2).front().metin,
            "Yeni ya da değişen 1 ay kendiliğinden işlendi: A Eylül 2026.");
  EXPECT_FALSE(SunucuErisimi::kendiligindenIsle(*s, *k, yol(), kayitlar()));

  // Switched off in the folder's own file.
  ASSERT_TRUE(k->OtomatikIslemeYaz(false));
  koy("A", "2026-08", "banka/banka_ekim.csv", deneme::ornekDosya("banka_ekim.csv") + "\n");
  EXPECT_FALSE(SunucuErisimi::kendiligindenIsle(*s, *k, yol(), kayitlar()));
}

TEST_F(CalismaKlasoru, ASaveWhileTheDashboardRunsAMonthIsNotRecordedAsWhatItUsed) {
  tamAy("Deniz", "2026-10");
  // Each run on a server of its own: automatic processing tries a state of a month once.
  const struct {
    const char* ad;
    std::function<void(Sunucu&, Toplu&)> calistir;
  } yollar[] = {
      {"the run button",
       [&](Sunucu& s, Toplu& t) {
         calisma::Secenek secenek;
         secenek.Simdi = deneme::kIslemeZamani;
         secenek.Musteri = "Deniz";
         secenek.Aylar = {"2026-10"};
         secenek.Hepsi = true;
         auto bitti = SunucuErisimi::topluBaslat(s, yol(), false, secenek);
         ASSERT_NE(bitti, nullptr);
         ASSERT_TRUE(bitti->Bekle(120s));
         bitmesiniBekle(t);
       }},
      {"automatic processing",
       [&](Sunucu& s, Toplu& t) {
         // A month not processed yet.
         fs::remove(ayYolu("Deniz", "2026-10") / "ozet.json");
         SunucuErisimi::klasor(s, yol());
         auto k = ac();
         auto okunan = panoOku(*k);
         ASSERT_TRUE(okunan);
         ASSERT_TRUE(SunucuErisimi::kendiligindenIsle(s, *k, yol(), okunan->Kayitlar));
         bitmesiniBekle(t);
       }},
  };
  for (const auto& y : yollar) {
    SCOPED_TRACE(y.ad);
    calisma::deneme::araKayitlaDene(yol(), "Deniz", "2026-10", [&] {
      auto s = sunucu();
      y.calistir(*s, *SunucuErisimi::toplu(*s));
    });
  }
}

TEST_F(CalismaKlasoru, ABatchOutlivesTheServer) {
  tamAy("Deniz", "2026-10");
  auto s = sunucu();
  const std::shared_ptr<Toplu> t = SunucuErisimi::toplu(*s);
  calisma::Secenek secenek;
  secenek.Simdi = deneme::kIslemeZamani;
  // An automatic batch writes into the server's log when it ends; the server goes first
  // and waits for nothing.
  const std::shared_ptr<const Sinyal> bitti = SunucuErisimi::topluBaslat(*s, yol(), true, secenek);
  ASSERT_NE(bitti, nullptr);
  s.reset();
  ASSERT_TRUE(bitti->Bekle(120s));
  EXPECT_TRUE(fs::is_regular_file(ayYolu("Deniz", "2026-10") / "ozet.json"));
  std::lock_guard kilit(t->mu);
  EXPECT_FALSE(t->calisiyor);
  EXPECT_EQ(t->hesaplanan, std::vector<std::string>{"Deniz Ekim 2026"});
}

TEST_F(CalismaKlasoru, WriteFailuresAreForgottenOnceASummaryStands) {
  tamAy("Deniz", "2026-10");
  auto k = ac();
  Toplu t;
  const std::string anahtar = t.klasorAnahtari(yol());
  calisma::TopluSonuc sonuc;
  calisma::Sonuc& ay = sonuc.Sonuclar.emplace_back();
  ay.Ozet.Musteri = "Deniz";
  ay.Ozet.Ay = "2026-10";
  ay.Ozet.Durum = "tamam";
  ay.YazmaHatasi = "disk dolu";
  ay.Kalan = "yok";
  ASSERT_TRUE(t.baslat(yol(), false));
  t.bitir(anahtar, sonuc, 0s);
  ASSERT_EQ(t.yazilamayanlar.size(), 1u);
  EXPECT_EQ(t.yazilamayan, 1u);

  // Still no summary: remembered.
  t.yazilanlariCikar(*k, anahtar);
  EXPECT_EQ(t.yazilamayanlar.size(), 1u);
  // Another folder's key forgets nothing of this one.
  isle();
  t.yazilanlariCikar(*k, anahtar + "x");
  EXPECT_EQ(t.yazilamayanlar.size(), 1u);
  t.yazilanlariCikar(*k, anahtar);
  EXPECT_TRUE(t.yazilamayanlar.empty());
}

}  // namespace
}  // namespace arayuz
