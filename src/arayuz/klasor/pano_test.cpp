/*
 * Tests for turning a month record into a dashboard row, for reading a working folder's records,
 * and for the parallel runner. panoSatiriOf is checked case by case on hand-built records. The
 * folder tests build real customer folders through the CalismaKlasoru fixture and process them.
 * They then change files, settings and a summary on disk, and read the records again with panoOku
 * to see which states and islenecekler result. The last test checks that paralelYap runs each
 * index exactly once, never exceeds the task count, and passes an exception out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "arayuz/calisma_test.h"
#include "arayuz/klasor/pano_ic.h"

namespace arayuz {
namespace {

using deneme::CalismaKlasoru;
using namespace std::chrono_literals;

// The name of a missing file, used both as input in Eksik and inside the expected texts built from
// it.
constexpr std::string_view kDigerEksik = "pazar yeri ekstresi ya da ödeme kuruluşu raporu";

// Builds a finished summary with a fixed run time, so every case that formats SonCalisma expects
// the same text.
calisma::Ozet tamamOzet(std::vector<calisma::OzetSinif> siniflar, std::int64_t bulgu) {
  calisma::Ozet o;
  o.Durum = "tamam";
  o.Zaman = temel::Zaman::Tarih(2026, 11, 2, 9, 5, 0, 0, temel::TRT);
  o.Siniflar = std::move(siniflar);
  o.BulguSayisi = bulgu;
  return o;
}

// A record for one fixed customer and month; passing nullopt gives a month with files but no
// summary.
ayKaydi kayit(std::optional<calisma::Ozet> ozet) {
  ayKaydi k;
  k.Musteri = "Deniz";
  k.Ay = "2026-10";
  k.Ozet = std::move(ozet);
  return k;
}

TEST(PanoSatiriOf, StatesOfRecords) {
  // Two classes have one open payment each and two have none; their amounts 10000 and 2550 drive
  // the open count and total expected below.
  const std::vector<calisma::OzetSinif> dortSinif{
      {"geç", 1, 10000}, {"eksik", 1, 2550}, {"karar", 0, 0}, {"karşılıksız", 0, 0}};

  {  // a customer without months
    ayKaydi k;
    k.Musteri = "Boş";
    const panoSatiri s = panoSatiriOf(k);
    EXPECT_EQ(s.Durum, "aysiz");
    EXPECT_EQ(s.Gorunen, "Henüz dosya yok");
    EXPECT_FALSE(s.Acilir);
    // A record without a month gives the same state as the row aysiz() makes.
    EXPECT_EQ(aysiz().Durum, "aysiz");
  }
  {  // only a bank file, no summary
    ayKaydi k = kayit(std::nullopt);
    k.OzetHata = "henüz işlenmedi";
    // A non-empty Eksik outweighs the missing summary: the row reads as missing files rather than
    // waiting, and cannot be opened.
    k.Eksik = {std::string(kDigerEksik)};
    const panoSatiri s = panoSatiriOf(k);
    EXPECT_EQ(s.Durum, "eksik");
    EXPECT_EQ(s.DurumAdi, "Dosya eksik");
    EXPECT_EQ(s.Aciklama, "eksik: " + std::string(kDigerEksik));
    EXPECT_EQ(s.EksikNot, std::string(kDigerEksik) + " yok");
    EXPECT_EQ(s.EksikYeri,
              "Dosyayı \"Dosya ekle\" ile getirin ya da ayın klasöründeki pazaryeri ya da odeme "
              "klasörüne koyun");
    EXPECT_FALSE(s.Acilir);
  }
  {  // files but no summary
    ayKaydi k = kayit(std::nullopt);
    k.OzetHata = "henüz işlenmedi";
    const panoSatiri s = panoSatiriOf(k);
    EXPECT_EQ(s.Durum, "bekliyor");
    EXPECT_EQ(s.Gorunen, "İşlenmedi");
    EXPECT_EQ(s.Aciklama, "henüz işlenmedi");
    // Unlike the missing case, a month that only waits for processing is openable and shows
    // OzetHata as its explanation.
    EXPECT_TRUE(s.Acilir);
  }
  {  // finished with two open payments and one finding
    const panoSatiri s = panoSatiriOf(kayit(tamamOzet(dortSinif, 1)));
    EXPECT_EQ(s.Durum, "tamam");
    EXPECT_EQ(s.DurumAdi, "Tamam");
    EXPECT_EQ(s.Gorunen, "İşlendi");
    // The open count is the sum of the class counts (1 + 1), the findings come from BulguSayisi,
    // and the two parts are joined with ", ".
    EXPECT_EQ(s.Bakilacak, "2 açık ödeme, 1 sorulacak kalem");
    EXPECT_EQ(s.AcikAdet, 2);
    // 10000 + 2550 = 12550 hundredths, shown with a comma as "125,50".
    EXPECT_EQ(s.Acik, "125,50");
    EXPECT_EQ(s.SonCalisma, "02.11.2026 09:05");
  }
  {  // finished with nothing to look at
    const panoSatiri s = panoSatiriOf(kayit(
        tamamOzet({{"geç", 0, 0}, {"eksik", 0, 0}, {"karar", 0, 0}, {"karşılıksız", 0, 0}}, 0)));
    // With every count zero the shown text turns from "İşlendi" to "Tamam" and nothing is listed
    // to look at.
    EXPECT_EQ(s.Gorunen, "Tamam");
    EXPECT_EQ(s.Bakilacak, "");
  }
  {  // classes without amounts
    const panoSatiri s = panoSatiriOf(kayit(tamamOzet(
        {{"geç", 1, std::nullopt}, {"eksik", 2, 100}, {"karar", 0, 0}, {"karşılıksız", 0, 0}}, 0)));
    // The counts still add up (1 + 2), but one class has no amount, so no total is shown.
    EXPECT_EQ(s.AcikAdet, 3);
    EXPECT_EQ(s.Acik, "");
    EXPECT_EQ(s.Bakilacak, "3 açık ödeme");
  }
  {  // stale: no numbers, the run time stays
    ayKaydi k = kayit(tamamOzet(dortSinif, 1));
    k.Eskidi = true;
    panoSatiri s = panoSatiriOf(k);
    EXPECT_EQ(s.Durum, "eskidi");
    EXPECT_EQ(s.DurumAdi, "Ayarlar değişti: yeniden işleyin");
    EXPECT_EQ(s.Aciklama, "müşterinin ayarları ya da profili son işlemeden sonra değişti");
    EXPECT_EQ(s.AcikAdet, 0);
    EXPECT_EQ(s.Acik, "");
    EXPECT_EQ(s.DenetimKalemi, 0);
    EXPECT_EQ(s.Sorulacak, "");
    EXPECT_EQ(s.Bakilacak, "");
    EXPECT_EQ(s.SonCalisma, "02.11.2026 09:05");
    k.DosyaDegisti = true;
    // With DosyaDegisti also set the state becomes "degisti", so a change of files wins over a
    // change of settings.
    s = panoSatiriOf(k);
    EXPECT_EQ(s.Durum, "degisti");
    EXPECT_EQ(s.Aciklama, "ayın dosyaları son işlemeden sonra değişti");
  }
  {  // stopped, and missing when the summary was written
    calisma::Ozet o = tamamOzet({}, 0);
    o.Durum = "durdu";
    o.Hata = "banka ekstresi okunamadı";
    EXPECT_EQ(panoSatiriOf(kayit(o)).Aciklama, "banka ekstresi okunamadı");
    o.Durum = "eksik";
    o.Eksik = {"banka ekstresi", std::string(kDigerEksik)};
    const panoSatiri s = panoSatiriOf(kayit(o));
    // An "eksik" summary joins its missing files with ", ", shows no run time although Zaman is
    // set, and names each missing folder in EksikYeri.
    EXPECT_EQ(s.Aciklama, "eksik: banka ekstresi, " + std::string(kDigerEksik));
    EXPECT_EQ(s.SonCalisma, "");
    EXPECT_EQ(s.EksikYeri,
              "Dosyayı \"Dosya ekle\" ile getirin ya da ayın klasöründeki banka ve pazaryeri ya "
              "da odeme klasörüne koyun");
  }
}

TEST_F(CalismaKlasoru, MonthRecordsFollowTheFolder) {
  tamAy("Deniz", "2026-09");
  tamAy("Deniz", "2026-10");
  tamAy("Ekin", "2026-10");
  // Three complete months are processed; the month with only a bank file and the empty customer
  // come afterwards and have no summary.
  isle();
  koy("Deniz", "2026-11", "banka/banka_ekim.csv", deneme::ornekDosya("banka_ekim.csv"));
  musteri("Boş");
  auto k = ac();

  auto okunan = panoOku(*k);
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  std::vector<std::pair<std::string, std::string>> sira;
  std::vector<std::string> durumlar;
  for (const ayKaydi& r : okunan->Kayitlar) {
    sira.emplace_back(r.Musteri, r.Ay);
    durumlar.push_back(panoSatiriOf(r).Durum);
  }
  // Records come sorted by customer and then month; the customer without months gets one record
  // with an empty month.
  EXPECT_EQ(sira, (std::vector<std::pair<std::string, std::string>>{{"Boş", ""},
                                                                    {"Deniz", "2026-09"},
                                                                    {"Deniz", "2026-10"},
                                                                    {"Deniz", "2026-11"},
                                                                    {"Ekin", "2026-10"}}));
  EXPECT_EQ(durumlar, (std::vector<std::string>{"aysiz", "tamam", "tamam", "eksik", "tamam"}));
  // The month with only a bank file reads as missing and, like the customer without months, is
  // never due for processing.
  EXPECT_EQ(okunan->Kayitlar[3].OzetHata, "henüz işlenmedi");
  // Nothing to process: the months ran, and the one lacking files cannot.
  EXPECT_TRUE(islenecekler(okunan->Kayitlar).empty());

  // The files of one month change; another customer's settings and files change.
  koy("Deniz", "2026-10", "banka/ek.csv", deneme::ornekDosya("banka_ekim.csv"));
  koy("Ekin", "2026-10", "banka/ek.csv", deneme::ornekDosya("banka_ekim.csv"));
  calisma::DenetimAyari ayar;
  ayar.Esikler.EnAzSatir = 7;
  ASSERT_TRUE(k->DenetimAyariYaz("Ekin", ayar));
  // A summary written by an earlier version.
  sistem::deneme::dosyaYaz(ayYolu("Deniz", "2026-09") / "ozet.json", R"({"surum":6})");

  okunan = panoOku(*k);
  ASSERT_TRUE(okunan);
  const auto& r = okunan->Kayitlar;
  // A summary from an older version counts as unprocessed and waits again.
  EXPECT_TRUE(r[1].OzetEski);
  EXPECT_EQ(r[1].OzetHata, "programın önceki bir sürümüyle işlendi; ayı yeniden işleyin");
  EXPECT_EQ(panoSatiriOf(r[1]).Durum, "bekliyor");
  EXPECT_TRUE(r[2].Eskidi && r[2].DosyaDegisti);
  EXPECT_EQ(panoSatiriOf(r[2]).Durum, "degisti");
  // Settings are compared first: the changed files are not looked at.
  EXPECT_TRUE(r[4].Eskidi);
  EXPECT_FALSE(r[4].DosyaDegisti);
  EXPECT_EQ(panoSatiriOf(r[4]).Durum, "eskidi");
  EXPECT_EQ(panoSatiriOf(r[4]).SonCalisma, "02.11.2026 09:30");

  std::vector<std::pair<std::string, std::string>> islenecek;
  for (const auto& i : islenecekler(r)) islenecek.emplace_back(i.Musteri, i.Ay);
  // The changed months are due in record order; the month still lacking files and the empty
  // customer are not.
  EXPECT_EQ(islenecek, (std::vector<std::pair<std::string, std::string>>{
                           {"Deniz", "2026-09"}, {"Deniz", "2026-10"}, {"Ekin", "2026-10"}}));
}

TEST_F(CalismaKlasoru, ASummaryWithoutTrailKeepsItsState) {
  tamAy("Deniz", "2026-10");
  isle();
  auto k = ac();
  auto okunan = panoOku(*k);
  ASSERT_TRUE(okunan);
  ASSERT_EQ(okunan->Kayitlar.size(), 1u);
  calisma::Ozet ozet = *okunan->Kayitlar[0].Ozet;
  // The same summary without its trail, under settings changed since.
  ozet.AyarIzi.clear();
  ASSERT_TRUE(k->ozetYaz(ozet));
  calisma::DenetimAyari ayar;
  ayar.Esikler.EnAzSatir = 7;
  ASSERT_TRUE(k->DenetimAyariYaz("Deniz", ayar));
  okunan = panoOku(*k);
  ASSERT_TRUE(okunan);
  // With no trail to compare against, the changed settings cannot mark the month stale.
  EXPECT_FALSE(okunan->Kayitlar[0].Eskidi);
  EXPECT_EQ(panoSatiriOf(okunan->Kayitlar[0]).Durum, "tamam");
}

TEST_F(CalismaKlasoru, NineCustomersComeInScanOrder) {
  std::vector<std::string> beklenen;
  // Customers are created from 9 down to 1 but expected from 1 up, so the listing does not follow
  // creation order; single digits keep text and number order alike.
  for (int i = 9; i >= 1; --i) {
    const std::string ad = "Müşteri " + std::to_string(i);
    koy(ad, "2026-10", "banka/banka.csv", "a;b\n1;2\n");
  }
  for (int i = 1; i <= 9; ++i) beklenen.push_back("Müşteri " + std::to_string(i));
  auto okunan = panoOku(*ac());
  ASSERT_TRUE(okunan);
  std::vector<std::string> adlar;
  for (const ayKaydi& r : okunan->Kayitlar) adlar.push_back(r.Musteri);
  EXPECT_EQ(adlar, beklenen);
}

TEST(ParalelYap, RunsEveryIndexOnAtMostTheTasksGiven) {
  for (std::size_t isci : {1u, 4u}) {
    std::atomic<int> simdi{0}, enCok{0};
    std::vector<int> yapilan(9, 0);
    paralelYap(9, isci, [&](std::size_t i) {
      const int n = ++simdi;
      int e = enCok.load();
      // Raises enCok to n unless another task already raised it higher; a failed
      // compare_exchange_weak reloads e, so the loop ends once e is at least n.
      while (n > e && !enCok.compare_exchange_weak(e, n)) {
      }
      // Keeps each task running long enough that tasks allowed to overlap do overlap.
      std::this_thread::sleep_for(20ms);
      ++yapilan[i];
      --simdi;
    });
    EXPECT_LE(enCok.load(), static_cast<int>(isci));
    EXPECT_EQ(yapilan, std::vector<int>(9, 1));
  }
  // A throw from one index comes out of paralelYap itself.
  EXPECT_THROW(paralelYap(5, 2,
                          [](std::size_t i) {
                            if (i == 3) throw std::runtime_error("bozuk");
                          }),
               std::runtime_error);
}

}  // namespace
}  // namespace arayuz
