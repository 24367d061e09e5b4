/*
 * Drives Denetle over hand-built sale rows and agreed-rate lists, then compares its three outputs
 * against what each case expects: the findings, the separate findings and the notes. Each table
 * case is a KomisyonDurumu run through dene, so a failure is reported under the case's name. The
 * cases cover the agreed-rate check, the notice-period check for rate increases, the
 * most-frequent-rate check for products without an agreed rate, and rates so large that amount
 * times rate passes 64 bits. Amounts are in kuruş and rates in hundredths of a percent, so 20000
 * is 200,00 TL and 1350 is %13,50. The pay and yuzde helpers, which turn these into shares and
 * texts, are checked last.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "denetim/denetci_ic.h"
#include "denetim/denetle.h"
#include "denetim/satirlar_test.h"

namespace denetim {
namespace {

using namespace deneme;

// The finding the checks should make on a row.
Bulgu bulguOf(std::string_view kontrol, const donustur::Satir& s, std::int64_t tutar,
              std::string olcu, std::string not_ = "", std::int64_t yas = 0) {
  // Fields follow Bulgu's order: check, channel, order, barcode, date, age, amount, measure, file,
  // place and remark. The age defaults to 0 and the remark to empty, which is what most cases here
  // expect.
  return {std::string(kontrol), s.Kanal, s.SiparisNo, s.Barkod,       s.Tarih, yas, tutar,
          std::move(olcu),      s.Dosya, s.Yer,       std::move(not_)};
}

// One table case: its name, the agreed-rate list, the rows, and the expected findings, separate
// findings and notes. The thresholds stay at their defaults unless a case sets them.
struct KomisyonDurumu {
  std::string ad;
  std::vector<AnlasmaOrani> liste;
  std::vector<donustur::Satir> satirlar;
  std::vector<Bulgu> bulgular;
  std::vector<Bulgu> ayri = {};
  std::vector<std::string> notlar = {};
  Esikler esikler = {};
};

// Uses EXPECT rather than ASSERT, so one failing case still lets the rest run, and streams the
// case name into each failure.
void dene(const std::vector<KomisyonDurumu>& durumlar) {
  for (const KomisyonDurumu& d : durumlar) {
    const Sonuc s = Denetle(d.satirlar, d.esikler, d.liste);
    EXPECT_EQ(s.Bulgular, d.bulgular) << d.ad;
    EXPECT_EQ(s.Ayri, d.ayri) << d.ad;
    EXPECT_EQ(s.Notlar, d.notlar) << d.ad;
  }
}

// The note expected when some products went unchecked: no agreed rate applied, and the
// most-frequent-rate check found too few rows or too weak a majority.
std::string bakilmadi(int urun) {
  return std::to_string(urun) +
         " ürünün oranı kontrol edilmedi: en sık görülen oranla karşılaştırmak için ürünün en az "
         "10 satırı olmalı ve satırlarının %80'i o oranda olmalı.";
}

const temel::Zaman k20 = gun(2026, 10, 20);
// Trendyol product A agreed at %12,00 from 01.10.2026. Most cases sell A on 20.10 at %13,50, which
// is 1,50 points over.
const AnlasmaOrani on2 = anlasma("trendyol", "A", 1200, gun(2026, 10, 1));
const std::string onIkiOlcu = "anlaşılan oran %12,00 (01.10.2026 tarihinden), satırda %13,50";
// The remark appended on Trendyol when the written commission implies a different base. The
// Hepsiburada case expects the same text without it.
const std::string plus =
    "; Trendyol Plus siparişi olabilir (komisyona esas fiyat satış fiyatından farklı "
    "olabiliyor)";

// Gives the row a written commission, so the check can work out the amount it was taken on: 3000
// at %13,50 gives 222,22 TL.
donustur::Satir yazili(donustur::Satir s, std::int64_t komisyon) {
  s.KomisyonTutari = komisyon;
  s.KomisyonTutariVar = true;
  return s;
}

// An over-rate amount is the sale times the excess rate: 20000 × (1350 − 1200) / 10000 = 300. With
// a written commission of 3000, the base becomes 22222, the amount 333, and the finding moves to
// Ayri. A written 2701 is one kuruş from the expected 2700, so the sale amount is kept and the
// finding stays in Bulgular. A sale of 6600 gives 99, under the least amount, so nothing is filed.
TEST(KomisyonDenetimi, AnlasilanOran) {
  const donustur::Satir s = [] {
    donustur::Satir r = satis("trendyol", "A", 20000, 1350, k20);
    r.SiparisNo = "S1";
    r.Yer = "satır 7";
    return r;
  }();
  donustur::Satir hb = s;
  hb.Kanal = "hepsiburada";
  AnlasmaOrani hbOran = on2;
  hbOran.Kanal = "hepsiburada";
  // Dated 30.09, a day before on2 starts, so no agreed rate applies. The row falls to the
  // most-frequent-rate check, which a single row cannot satisfy.
  const donustur::Satir oncesi = satis("trendyol", "A", 20000, 1350, gun(2026, 9, 30));

  // With starts on 01.10, 15.10 and 21.10, a row on 20.10 takes the 15.10 entry at %13,00, giving
  // 20000 × 50 / 10000 = 100. Between equal starts the earlier list entry wins, so %14,00 first
  // leaves the %13,50 row unflagged.
  dene({
      {"above the agreed rate", {on2}, {s}, {bulguOf(KontrolAnlasilanOran, s, 300, onIkiOlcu)}},
      {"written commission on another amount",
       {on2},
       {yazili(s, 3000)},
       {},
       {bulguOf(KontrolAnlasilanOran, s, 333, onIkiOlcu,
                "komisyon 222,22 TL üzerinden alınmış, satış tutarı 200,00 TL" + plus)}},
      {"apart on Hepsiburada without the Trendyol remark",
       {hbOran},
       {yazili(hb, 3000)},
       {},
       {bulguOf(KontrolAnlasilanOran, hb, 333, onIkiOlcu,
                "komisyon 222,22 TL üzerinden alınmış, satış tutarı 200,00 TL")}},
      {"written commission within a kuruş keeps the sale amount",
       {on2},
       {yazili(s, 2701)},
       {bulguOf(KontrolAnlasilanOran, yazili(s, 2701), 300, onIkiOlcu)}},
      {"at the agreed rate", {on2}, {satis("trendyol", "A", 20000, 1200, k20)}, {}},
      {"difference under the least amount", {on2}, {satis("trendyol", "A", 6600, 1350, k20)}, {}},
      {"before the agreed start: compared with its own rates",
       {on2},
       {oncesi},
       {},
       {},
       {bakilmadi(1)}},
      {"another channel's entry", {hbOran}, {s}, {}, {}, {bakilmadi(1)}},
      {"the latest start not after the day",
       {on2, anlasma("trendyol", "A", 1300, gun(2026, 10, 15)),
        anlasma("trendyol", "A", 1000, gun(2026, 10, 21))},
       {s},
       {bulguOf(KontrolAnlasilanOran, s, 100,
                "anlaşılan oran %13,00 (15.10.2026 tarihinden), satırda %13,50")}},
      {"equal starts: the first in the list",
       {anlasma("trendyol", "A", 1400, gun(2026, 10, 1)), on2},
       {s},
       {}},
      {"equal starts the other way round",
       {on2, anlasma("trendyol", "A", 1400, gun(2026, 10, 1))},
       {s},
       {bulguOf(KontrolAnlasilanOran, s, 300, onIkiOlcu)}},
      {"only sale rows with a rate and an amount are examined",
       {on2},
       {[&] {
          // Each of these four rows fails one condition: a return class, no rate, a zero amount or
          // an unknown type. None of them is filed or named in a note.
          donustur::Satir r = s;
          r.Sinif = donustur::SinifIade;
          return r;
        }(),
        [&] {
          donustur::Satir r = s;
          r.OranVar = false;
          return r;
        }(),
        satis("trendyol", "A", 0, 1350, k20),
        [&] {
          donustur::Satir r = s;
          r.Bilinen = false;
          return r;
        }()},
       {}},
      {"sale rows without barcode are counted",
       {on2},
       {satis("trendyol", "", 20000, 1350, k20), satis("trendyol", "", 100, 1350, k20)},
       {},
       {},
       {"2 satış satırında ürün kodu ya da barkod yok; bu satırların oranı kontrol edilmedi."}},
      {"category entries are counted, never matched",
       {[] {
         // A category entry carries no barcode, and the rows carry no category. So it is only
         // counted in a note, and product A stays unchecked.
         AnlasmaOrani a = anlasma("trendyol", "", 1000, gun(2026, 1, 1));
         a.Kategori = "A";
         return a;
       }()},
       {s},
       {},
       {},
       {bakilmadi(1),
        "Anlaşılan oran listesindeki 1 kategori satırı kullanılmadı: ekstre satırları ürünün "
        "kategorisini taşımıyor. Bu ürünler için oranı barkodla yazın."}},
  });
}

// A row's rate is read like an amount and may be far beyond 100 %.
TEST(KomisyonDenetimi, BuyukOranlar) {
  // Rates are int64 hundredths of a percent like amounts, so %1.000.000.000.000,00 can be written.
  // 1'000'000 × 10^14 is 10^20, past what int64 holds, yet the expected 10^6 × (10^14 − 1200) /
  // 10^4 = 10^16 − 120000 fits. The check therefore has to reach it without the product
  // overflowing.
  const std::int64_t enBuyuk = std::numeric_limits<std::int64_t>::max();
  const donustur::Satir buyuk = satis("trendyol", "A", 1'000'000, 100'000'000'000'000, k20);
  dene({
      {"amount × rate beyond 64 bits",
       {on2},
       {buyuk},
       {bulguOf(KontrolAnlasilanOran, buyuk, 10'000'000'000'000'000 - 120'000,
                "anlaşılan oran %12,00 (01.10.2026 tarihinden), satırda %1.000.000.000.000,00")}},
      {"a difference beyond 64 bits files nothing",
       {on2},
       {satis("trendyol", "A", enBuyuk, 100'000'000'000'000, k20)},
       {}},
  });
}

TEST(KomisyonDenetimi, BildirimSuresi) {
  const AnlasmaOrani eski = anlasma("trendyol", "A", 1200, gun(2026, 9, 1));
  const AnlasmaOrani yeni =
      artis(anlasma("trendyol", "A", 1400, gun(2026, 10, 15)), gun(2026, 10, 1));
  const donustur::Satir s = satis("trendyol", "A", 10000, 1400, k20);
  const donustur::Satir ustunde = satis("trendyol", "A", 10000, 1500, k20);
  const donustur::Satir sonGun = satis("trendyol", "A", 10000, 1400, gun(2026, 10, 31));
  const std::string olcu =
      "eski oran %12,00, yeni oran %14,00; bildirim 01.10.2026, 30 günlük bildirim süresi "
      "31.10.2026 tarihinde doluyor, yeni oran bu tarihten önce uygulanmış";
  const std::string eskisiz =
      "1 artışın eski oranı listede yok; bu artışlar için bildirim süresi kontrol edilmedi. "
      "Eski oranı başlangıç günüyle listeye ekleyin.";
  // The same increase with its change type set to DegisimKampanyaBitisi, so no notice check
  // applies.
  AnlasmaOrani kampanya = yeni;
  kampanya.Degisim = DegisimKampanyaBitisi;
  // An increase whose notice day is cleared, which the check passes over.
  AnlasmaOrani bildirimsiz = yeni;
  bildirimsiz.BildirimGunu = {};

  // At %15,00 the row draws two findings, in this order: an agreed-rate finding of 100 against
  // %14,00, and the notice finding of 200 against %12,00.
  dene({
      {"applied before the period ran out",
       {eski, yeni},
       {s},
       {bulguOf(KontrolBildirimSuresi, s, 200, olcu)}},
      {"applied on the day the period ends", {eski, yeni}, {sonGun}, {}},
      {"a longer period of the contract",
       {eski, artis(yeni, gun(2026, 10, 1), 45)},
       {sonGun},
       {bulguOf(KontrolBildirimSuresi, sonGun, 200,
                "eski oran %12,00, yeni oran %14,00; bildirim 01.10.2026, 45 günlük bildirim "
                "süresi 15.11.2026 tarihinde doluyor, yeni oran bu tarihten önce uygulanmış")}},
      {"above the new rate too: both findings, agreed rate first",
       {eski, yeni},
       {ustunde},
       {bulguOf(KontrolAnlasilanOran, ustunde, 100,
                "anlaşılan oran %14,00 (15.10.2026 tarihinden), satırda %15,00"),
        bulguOf(KontrolBildirimSuresi, ustunde, 200, olcu)}},
      {"an increase without an older entry is counted once",
       {yeni},
       {s, sonGun},
       {},
       {},
       {eskisiz}},
      {"not an increase", {eski, kampanya}, {s}, {}},
      {"an increase without a notice day", {eski, bildirimsiz}, {s}, {}},
      {"an older rate not below the new one",
       {anlasma("trendyol", "A", 1400, gun(2026, 9, 1)), yeni},
       {s},
       {}},
  });

  // However long the period, its end lies after every row; the count of days is shown as
  // written.
  const std::int64_t uzun = std::numeric_limits<std::int64_t>::max();
  // A row on the last day of year 9999 still lies before an end int64-max days after 01.10.2026.
  // So it is flagged with 200, and the day count appears in the measure exactly as written.
  const donustur::Satir son = satis("trendyol", "A", 10000, 1400, gun(9999, 12, 31));
  const Sonuc sonuc =
      Denetle(std::vector{son}, {}, std::vector{eski, artis(yeni, gun(2026, 10, 1), uzun)});
  ASSERT_EQ(sonuc.Bulgular.size(), 1u);
  EXPECT_EQ(sonuc.Bulgular[0].Tutar, 200);
  EXPECT_NE(sonuc.Bulgular[0].Olcu.find("9223372036854775807 günlük"), std::string::npos)
      << sonuc.Bulgular[0].Olcu;
}

// Without an agreed rate, a product's rows are compared with their most frequent rate only when
// there are at least 10 rows and 80 % share that rate. Nine of ten at %12,00 flags the %15,00 row
// for 10000 × 300 / 10000 = 300. Eight plus one rows, or seven of ten, are left unchecked.
TEST(KomisyonDenetimi, EnSikOran) {
  // Nine rows at 12,00 % and one at 15,00 %, all on one day, for 100,00 TL each.
  const auto urun = [](std::string barkod, int onIki, int onBes) {
    // Builds onIki rows at %12,00, then onBes rows at %15,00, for the barcode, each 100,00 TL on
    // 20.10.
    std::vector<donustur::Satir> satirlar;
    for (int i = 0; i < onIki; ++i) satirlar.push_back(satis("trendyol", barkod, 10000, 1200, k20));
    for (int i = 0; i < onBes; ++i) satirlar.push_back(satis("trendyol", barkod, 10000, 1500, k20));
    return satirlar;
  };
  const donustur::Satir onBes = satis("trendyol", "A", 10000, 1500, k20);
  const std::string olcu = "en sık görülen oran %12,00 (10 satırın 9 tanesinde), satırda %15,00";

  // B's rows come first: nine at %12,00, with the tenth replaced by one at %16,00, followed by A's
  // rows. The findings follow that order, B's 400 before A's 300.
  std::vector<donustur::Satir> ikiUrun = urun("B", 10, 0);
  ikiUrun.back() = satis("trendyol", "B", 10000, 1600, k20);
  for (const donustur::Satir& s : urun("A", 9, 1)) ikiUrun.push_back(s);

  // With BaskinPay lowered to 50, a five–five tie passes the share test and the lower %12,00 is
  // taken as usual, so each of the five %15,00 rows is flagged.
  dene({
      {"ten rows, nine at the usual rate",
       {},
       urun("A", 9, 1),
       {bulguOf(KontrolSikOran, onBes, 300, olcu)}},
      {"nine rows are too few", {}, urun("A", 8, 1), {}, {}, {bakilmadi(1)}},
      {"the usual rate on too few of the rows", {}, urun("A", 7, 3), {}, {}, {bakilmadi(1)}},
      {"equal counts: the lower rate is the usual one",
       {},
       urun("A", 5, 5),
       std::vector<Bulgu>(5, bulguOf(KontrolSikOran, onBes, 300,
                                     "en sık görülen oran %12,00 (10 satırın 5 tanesinde), "
                                     "satırda %15,00")),
       {},
       {},
       {.BaskinPay = 50}},
      {"products in the order of their first rows",
       {},
       ikiUrun,
       {bulguOf(KontrolSikOran, satis("trendyol", "B", 10000, 1600, k20), 400,
                "en sık görülen oran %12,00 (10 satırın 9 tanesinde), satırda %16,00"),
        bulguOf(KontrolSikOran, onBes, 300, olcu)}},
      {"a product with an agreed rate is not grouped",
       {on2},
       urun("A", 9, 1),
       {bulguOf(KontrolAnlasilanOran, onBes, 300,
                "anlaşılan oran %12,00 (01.10.2026 tarihinden), satırda %15,00")}},
  });
}

// pay rounds half up to the kuruş: 22222 × 1200 / 10000 = 2666,64 gives 2667, and 1 × 5000 / 10000
// = 0,5 gives 1. yuzde writes hundredths of a percent with a comma and two decimals.
TEST(KomisyonDenetimi, Pay) {
  EXPECT_EQ(pay(20000, 1350), 2700);
  EXPECT_EQ(pay(22222, 1200), 2667);  // 26,6664 rounds to 26,67
  EXPECT_EQ(pay(1, 5000), 1);         // a half rounds up
  EXPECT_EQ(pay(1, 4999), 0);
  EXPECT_EQ(yuzde(1250), "%12,50");
  EXPECT_EQ(yuzde(5), "%0,05");
}

}  // namespace
}  // namespace denetim
