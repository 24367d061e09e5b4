// The classes of open items, the subtotals by party and bank file, and what to ask the
// platform about.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "rapor/kurgu_test.h"
#include "rapor/rapor.h"

namespace rapor {
namespace {

// Renders a class as "count ödeme amount yatan bank-amount", so one string comparison checks all
// three fields.
std::string ozetle(const Sinif& s) {
  return std::to_string(s.Odeme) + " ödeme " + std::to_string(s.Tutar) + " yatan " +
         std::to_string(s.Yatan);
}

// One case: setup, then the expected class strings, the party and file subtotals, the list sizes
// and Sorulacak.
struct SinifDurumu {
  std::string ad;
  std::function<void(Kurgu&)> kur;
  std::array<std::string, 4> siniflar;  // ozetle of classes 0 to 3
  std::string bankaGrubu, fazla, bankaSonrasi;
  std::vector<KanalToplami> kanallar;
  std::vector<HesapToplami> hesaplar;
  std::size_t eksikYatan, sorulan;
  std::int64_t sorulacak;
};

const std::string kBos = "0 ödeme 0 yatan 0";

TEST(Siniflandir, SortsTheOpenItemsOfMatchedRuns) {
  const std::vector<SinifDurumu> durumlar{
      {"a payout 150,00 TL short",
       [](Kurgu& k) {
         k.beklenen("R1", "trendyol", 500'000, ekim(10));
         k.banka("R1", "trendyol", 485'000, ekim(10));
       },
       {kBos, "1 ödeme 15000 yatan 485000", kBos, kBos},
       kBos,
       kBos,
       kBos,
       {{"trendyol", {0, 15'000, 0, 0}, 0, 0}},
       {{"banka.csv", 0, 0, 485'000, 0, 0}},
       1,
       0,
       15'000},
      {"20,00 TL more within the tolerance",
       [](Kurgu& k) {
         k.beklenen("R2", "trendyol", 500'000, ekim(10));
         k.banka("R2", "trendyol", 502'000, ekim(10));
       },
       {kBos, kBos, kBos, kBos},
       kBos,
       "1 ödeme -2000 yatan 0",
       kBos,
       {{"trendyol", {0, 0, 0, 0}, 0, -2'000}},
       {{"banka.csv", 502'000, 0, 0, 0, 0}},
       0,
       0,
       0},
      {"an unexplained payout and bank movement",
       [](Kurgu& k) {
         k.beklenen("R5", "trendyol", 100'000, ekim(10));
         k.banka("R5", "trendyol", 150'000, ekim(10));
       },
       {kBos, kBos, "1 ödeme 100000 yatan 0", kBos},
       "1 ödeme 150000 yatan 0",
       kBos,
       kBos,
       {{"trendyol", {0, 0, 100'000, 0}, 150'000, 0}},
       {{"banka.csv", 0, 0, 0, 0, 150'000}},
       0,
       0,
       0},
      {"a missing payout the bank file may end too early for",
       [](Kurgu& k) {
         k.beklenen("R7", "trendyol", 40'000, ekim(20));
         k.banka("", "hepsiburada", 77'700, ekim(20), "ziraat.csv");
       },
       {kBos, kBos, kBos, "1 ödeme 40000 yatan 0"},
       "1 ödeme 77700 yatan 0",
       kBos,
       "1 ödeme 40000 yatan 0",
       {{"hepsiburada", {0, 0, 0, 0}, 77'700, 0}, {"trendyol", {0, 0, 0, 40'000}, 0, 0}},
       {{"ziraat.csv", 0, 0, 0, 0, 77'700}},
       0,
       0,
       0},
      {"a missing payout well inside the bank file",
       [](Kurgu& k) {
         k.beklenen("R7", "trendyol", 40'000, ekim(5));
         k.banka("", "hepsiburada", 77'700, ekim(20), "ziraat.csv");
       },
       {kBos, kBos, kBos, "1 ödeme 40000 yatan 0"},
       "1 ödeme 77700 yatan 0",
       kBos,
       kBos,
       {{"hepsiburada", {0, 0, 0, 0}, 77'700, 0}, {"trendyol", {0, 0, 0, 40'000}, 0, 0}},
       {{"ziraat.csv", 0, 0, 0, 0, 77'700}},
       0,
       1,
       40'000},
  };
  for (const SinifDurumu& d : durumlar) {
    Kurgu kurgu;
    d.kur(kurgu);
    // The error's text goes into the failure message when Hazirla returns no report.
    const auto r = Hazirla(kurgu.sonuc, {}, ekim(31));
    ASSERT_TRUE(r.has_value()) << d.ad << ": " << r.error().Metin();
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(ozetle(r->Siniflar[i]), d.siniflar[i]) << d.ad << ", sınıf " << i;
      EXPECT_EQ(r->Siniflar[i].Ad, SinifAdlari[i]);
    }
    EXPECT_EQ(ozetle(r->BankaGrubu), d.bankaGrubu) << d.ad;
    EXPECT_EQ(ozetle(r->Fazla), d.fazla) << d.ad;
    EXPECT_EQ(ozetle(r->BankaSonrasi), d.bankaSonrasi) << d.ad;
    EXPECT_EQ(r->KanalAra, d.kanallar) << d.ad;
    EXPECT_EQ(r->HesapAra, d.hesaplar) << d.ad;
    EXPECT_EQ(r->EksikYatanlar().size(), d.eksikYatan) << d.ad;
    EXPECT_EQ(r->KarsiligiSorulanlar().size(), d.sorulan) << d.ad;
    EXPECT_EQ(r->Sorulacak(), d.sorulacak) << d.ad;
    EXPECT_EQ(r->ItirazVar(), d.eksikYatan + d.sorulan > 0) << d.ad;
    EXPECT_EQ(r->SinifFarki, 0) << d.ad;
    // The message that calls front() is built only when the check fails, which is when Dikkat has
    // an entry.
    EXPECT_TRUE(r->Dikkat.empty()) << d.ad << ": " << r->Dikkat.front();
    EXPECT_EQ(r->BankaGrubu.Ad, BankaGrubuAdi);
    EXPECT_EQ(r->Fazla.Ad, FazlaAdi);
    EXPECT_EQ(r->BankaSonrasi.Ad, BankaSonrasiAdi);
  }
}

// No verdict gives the payout an item, so the class sum misses 100.000 kuruş. The bank files are
// still listed, in first-seen order (z.csv before a.csv), all with zeros.
TEST(Siniflandir, AnItemOutsideTheClassesShowsAsTheirDifference) {
  Kurgu kurgu;
  kurgu.beklenen("R1", "trendyol", 100'000, ekim(10));
  kurgu.banka("", "trendyol", 5'000, ekim(3), "z.csv");
  kurgu.banka("", "trendyol", 7'000, ekim(4), "a.csv");
  kurgu.banka("", "trendyol", 9'000, ekim(5), "z.csv");
  // The engine's verdicts leave the payout without an item.
  const Rapor r = elleOlustur(kurgu.sonuc, {});
  EXPECT_EQ(r.SinifFarki, 100'000);
  EXPECT_EQ(r.Dikkat, (std::vector<std::string>{
                          "Başlıktaki sınıfların toplamı, beklenen ödemelerden eşleşen banka "
                          "hareketleri düşülünce kalan tutardan 1.000,00 TL farklı. Bir kalem "
                          "sınıflara girmemiş olabilir; 1. bölümü kontrol edin."}));
  EXPECT_EQ(r.HesapAra,
            (std::vector<HesapToplami>{{"z.csv", 0, 0, 0, 0, 0}, {"a.csv", 0, 0, 0, 0, 0}}));
  EXPECT_TRUE(r.KanalAra.empty());
}

// The last bank day, the 25th, lies before the last payout on the 28th, so the coverage warning is
// set. In the commission-copy view, Hesaplanan 150.000 becomes 149.300 without the copies. Only R2
// is paid, so the expected total drops just R1's 400, to 149.600. Bekleyen 9.000 drops 300, to
// 8.700.
TEST(Siniflandir, BankCoverageAndCommissionViews) {
  Kurgu kurgu;
  kurgu.beklenen("R1", "trendyol", 100'000, ekim(28));
  kurgu.beklenen("R2", "trendyol", 50'000, ekim(12));
  kurgu.banka("", "trendyol", 5'000, ekim(25));
  kurgu.sonuc.Bekleyen = {{"Satış", 1, 9'000, 0}};
  kurgu.sonuc.KomisyonKopya = {.Adet = 2, .Tutar = 700, .Bekleyen = 300};
  kurgu.sonuc.Ozetler = {ozet("R1", ekim(28), true, {}), ozet("R2", ekim(12), true, {})};
  kurgu.sonuc.Ozetler[0].Hesaplanan = 100'000;
  kurgu.sonuc.Ozetler[0].KomisyonKopyasi = 400;
  kurgu.sonuc.Ozetler[1].Hesaplanan = 50'000;
  kurgu.sonuc.Ozetler[1].KomisyonKopyasi = 300;
  kurgu.sonuc.Ozetler[1].Odenen = 50'000;
  kurgu.sonuc.SutunBelirsiz = {"E1", "E2"};
  kurgu.sonuc.SutunBeklenen = true;
  const Rapor r = elleOlustur(kurgu.sonuc, {});
  EXPECT_EQ(r.KapsamUyarisi,
            "Banka dosyalarındaki son hareket 25.10.2026 tarihli, son beklenen ödeme ise "
            "28.10.2026 tarihli. Bu tarihler arasında ödenmesi gereken paralar dosyanın bittiği "
            "günden sonra yatmış olabilir; \"karşılığı görünmüyor\" sınıfındaki kalemlerin bir "
            "kısmı bu yüzden orada olabilir. Banka ekstresini 28.10.2026 tarihinden birkaç gün "
            "sonrasına kadar alıp yeniden çalıştırın.");
  EXPECT_EQ(r.KomisyonKopya,
            (KomisyonKopyaOzeti{2, 700, 150'000, 149'300, 150'000, 149'600, 9'000, 8'700, true}));
  EXPECT_EQ(r.KomisyonSutunu.Emirler, (std::vector<std::string>{"E1", "E2"}));
  EXPECT_TRUE(r.KomisyonSutunu.Beklenen);

  // The bank reaches the last payout's day, and there are no copies and no undecided orders, so
  // all three views stay default.
  Kurgu kapsamli;
  kapsamli.beklenen("R1", "trendyol", 100'000, ekim(20));
  kapsamli.banka("", "trendyol", 5'000, ekim(20));
  const Rapor s = elleOlustur(kapsamli.sonuc, {});
  EXPECT_EQ(s.KapsamUyarisi, "");
  EXPECT_EQ(s.KomisyonKopya, KomisyonKopyaOzeti{});
  EXPECT_EQ(s.KomisyonSutunu, KomisyonSutunuOzeti{});
}

// With no orders the text is empty. A sixth order is counted instead of being named.
TEST(EmirMetni, NamesFiveOrdersAndCountsTheRest) {
  KomisyonSutunuOzeti o;
  EXPECT_EQ(o.EmirMetni(), "");
  o.Emirler = {"1", "2", "3", "4", "5"};
  EXPECT_EQ(o.EmirMetni(), "1, 2, 3, 4, 5");
  o.Emirler.push_back("6");
  EXPECT_EQ(o.EmirMetni(), "1, 2, 3, 4, 5 ve 1 emir daha");
}

// An audit finding alone is enough to have something to ask. Classes 0 and 2 are never asked
// about. Setting class 1 to the maximum wraps: max + 4.250 becomes min + 4.249, and the remaining
// additions and subtractions follow from there.
TEST(Sorulacak, AnAuditFindingAloneIsSomethingToAsk) {
  Rapor r;
  EXPECT_FALSE(r.ItirazVar());
  r.Denetim.Bulgular.push_back({});
  r.Denetim.Bulgular.back().Tutar = 4'250;
  EXPECT_TRUE(r.ItirazVar());
  EXPECT_EQ(r.Sorulacak(), 4'250);
  // Classes 1 and 3 are asked about, less what the bank file may not reach.
  r.Siniflar[0].Tutar = 1;
  r.Siniflar[1].Tutar = 10'000;
  r.Siniflar[2].Tutar = 3;
  r.Siniflar[3].Tutar = 20'000;
  r.BankaSonrasi.Tutar = 5'000;
  EXPECT_EQ(r.Sorulacak(), 4'250 + 10'000 + 20'000 - 5'000);
  r.Siniflar[1].Tutar = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(r.Sorulacak(), std::numeric_limits<std::int64_t>::min() + 4'250 + 20'000 - 5'000 - 1);
}

// The same type can fall into different classes depending on its source. A bank-sourced item is
// never reported by the three predicates, even when its class is 0, 1 or 3.
TEST(SinifOf, DecidesOnTheTypeAndTheSource) {
  struct Durum {
    std::string_view tur;
    std::string_view kaynak;
    int sinif;
  };
  for (const auto& [tur, kaynak, sinif] : std::vector<Durum>{
           {TurZamanlama, KaynakBanka, 0},
           {TurKismi, KaynakBeklenen, 1},
           {TurTolerans, KaynakBeklenen, 1},
           {TurKomisyon, KaynakBanka, 1},
           {TurTekAday, KaynakBeklenen, 2},
           {TurBirdenCokAday, KaynakBanka, 2},
           {TurKarsiligiYok, KaynakBeklenen, 3},
           {TurIade, KaynakBanka, kBankaGrubu},
           {TurMukerrer, KaynakBeklenen, 2},
           {TurBelirsiz, KaynakBanka, kBankaGrubu},
           {TurBelirsiz, "", 2},
           {"başka", KaynakBanka, 2},
       }) {
    Kalem k;
    k.Tur = tur;
    k.Kaynak = kaynak;
    EXPECT_EQ(sinifOf(k), sinif) << tur << " " << kaynak;
    EXPECT_EQ(GecGeldi(k), sinif == 0 && kaynak != KaynakBanka);
    EXPECT_EQ(EksikYatti(k), sinif == 1 && kaynak != KaynakBanka);
    EXPECT_EQ(KarsiligiYok(k), sinif == 3 && kaynak != KaynakBanka);
  }
  // A default item has no difference, so its whole amount of 700 is unpaid.
  Kalem k;
  k.Tutar = 700;
  EXPECT_EQ(YatmayanKisim(k), 700);
  k.Fark = -150;
  k.FarkVar = true;
  EXPECT_EQ(YatmayanKisim(k), 150);
}

}  // namespace
}  // namespace rapor
