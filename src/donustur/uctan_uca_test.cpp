// From the bytes of statement files to the matching engine's verdicts: the conversion,
// its engine rows and the run, as a report of one month uses them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/domain.h"
#include "donustur/alan.h"
#include "donustur/banka/banka.h"
#include "donustur/dosya_test.h"
#include "donustur/islemler.h"
#include "donustur/odeme/odeme.h"
#include "donustur/pazar/pazar_test.h"
#include "donustur/pazar/pazaryeri.h"
#include "donustur/sonuc.h"
#include "donustur/taraf.h"
#include "engine/engine.h"
#include "engine/engine_test.h"

namespace donustur {
namespace {

using classification::entries::onRow;
using classification::entries::timingWith;

// October of one seller: a Trendyol statement, an iyzico report without settlement
// references and a bank statement in Windows-1254 with a preamble above its header, each
// read like any upload with the columns that the column guess proposes.
Dosya tahminle(std::string_view ad, std::span<const Alan> alanlar) {
  return tahminliDosya(ad, testMetni(ad), alanlar);
}

// The converters of a run in the run's order, over the month's files; the iyzico side
// only when asked.
Sonuc ayiCevir(bool iyzicoIle) {
  Sonuc sonuc;
  if (iyzicoIle) {
    std::vector<Dosya> odeme{tahminle("iyzico_ekim.csv", OdemeAlanlari)};
    odeme[0].Taraf = "iyzico";
    Odeme(sonuc, odeme, "iyzico");
  }
  std::vector<Dosya> pazar{
      pazarDosyasi("trendyol_ekim.csv", testMetni("trendyol_ekim.csv"), "Ödeme")};
  Pazaryeri(sonuc, pazar, "trendyol");
  Dosya banka = tahminle("banka_ekim.csv", BankaAlanlari);
  Banka(sonuc, VarsayilanTaraflar(), banka);
  sonuc.Tamamla();
  EXPECT_TRUE(sonuc.EslemeHatalari.empty());
  EXPECT_TRUE(sonuc.Hatalar.empty()) << sonuc.Hatalar.front();
  return sonuc;
}

// The IDs of the book's rows by what a reader of the statements knows them by.
class Defter {
 public:
  explicit Defter(std::vector<domain::Transaction> islemler) : islemler_(std::move(islemler)) {}

  const std::vector<domain::Transaction>& islemler() const { return islemler_; }

  // The expected payout of a payment order or settlement.
  std::int64_t beklenen(std::string_view ref) const {
    return tek([&](const domain::Transaction& t) {
      return t.Source == domain::Psp && t.ExternalRef == ref;
    });
  }
  // The bank movement of a party on a day of October.
  std::int64_t gelen(std::string_view taraf, int gun) const {
    return tek([&](const domain::Transaction& t) {
      return t.Source == domain::Bank && t.CounterpartyRef == taraf &&
             t.OccurredAt == temel::Zaman::Tarih(2026, 10, gun, 0, 0, 0, 0, temel::UTC);
    });
  }

 private:
  std::int64_t tek(const std::function<bool(const domain::Transaction&)>& uyan) const {
    std::vector<std::int64_t> bulunan;
    for (const domain::Transaction& t : islemler_)
      if (uyan(t)) bulunan.push_back(t.ID);
    EXPECT_EQ(bulunan.size(), 1u);
    return bulunan.empty() ? 0 : bulunan.front();
  }

  std::vector<domain::Transaction> islemler_;
};

TEST(UctanUca, TrendyolPaymentOrdersAgainstTheBankStatementOfTheSameMonth) {
  const Sonuc sonuc = ayiCevir(false);
  // The order of the month's last days is paid next month, and the transfer of a
  // customer is nobody's payout: neither becomes a row of the book.
  EXPECT_EQ(odemeler(sonuc), (Odemeler{{"24810031", 373103},
                                       {"24810032", 1147175},
                                       {"24810033", 172812},
                                       {"24810034", 500280},
                                       {"24810035", 225040}}));
  ASSERT_EQ(sonuc.BankaTanimsiz.size(), 1u);
  EXPECT_EQ(sonuc.BankaTanimsiz[0].Kurus, 250000);

  const Defter d(Islemler(sonuc));
  const engine::Result sonucu = engine::ranOK(d.islemler());
  EXPECT_EQ(sonucu.TxCount, 12u);
  EXPECT_TRUE(sonucu.Candidates.empty());
  // In full on the payment day, and two days late: both within the match window.
  EXPECT_EQ(sonucu.Matches,
            (std::vector<matching::Match>{
                {"exact", 10000, {d.beklenen("24810031"), d.gelen("trendyol", 9)}},
                {"exact", 10000, {d.beklenen("24810033"), d.gelen("trendyol", 18)}}}));
  EXPECT_EQ(sonucu.Discrepancies,
            (std::vector<classification::Discrepancy>{
                // 500,00 TL short of 11.471,75 TL is less than any commission.
                onRow(d.beklenen("24810032"), "partial", 50000),
                // A week late: beyond the match window, one clear partner on either side.
                timingWith(d.beklenen("24810034"), d.gelen("trendyol", 27)),
                onRow(d.beklenen("24810035"), "missing", 225040),
                // Without the iyzico report its deposits stay unexplained.
                onRow(d.gelen("iyzico", 6), "unknown", 201786),
                onRow(d.gelen("trendyol", 13), "partial", 0),
                onRow(d.gelen("iyzico", 14), "unknown", 285092),
                onRow(d.gelen("iyzico", 20), "unknown", 110156),
                timingWith(d.gelen("trendyol", 27), d.beklenen("24810034"))}));
}

TEST(UctanUca, IyzicoSettlementsByDayAgainstTheSameBankStatement) {
  const Sonuc sonuc = ayiCevir(true);
  const Defter d(Islemler(sonuc));
  const engine::Result sonucu = engine::ranOK(d.islemler());
  EXPECT_EQ(sonucu.TxCount, 16u);
  EXPECT_TRUE(sonucu.Candidates.empty());
  EXPECT_EQ(sonucu.Matches,
            (std::vector<matching::Match>{
                {"exact", 10000, {d.beklenen("24810031"), d.gelen("trendyol", 9)}},
                {"exact", 10000, {d.beklenen("24810033"), d.gelen("trendyol", 18)}},
                // Deposits without a reference pair by amount alone, 100 points off a day late.
                {"tolerant", 10000, {d.beklenen("06.10.2026 hakedişi"), d.gelen("iyzico", 6)}},
                {"tolerant", 9900, {d.beklenen("13.10.2026 hakedişi"), d.gelen("iyzico", 14)}},
                // The refund of the day is deducted from its settlement.
                {"tolerant", 10000, {d.beklenen("20.10.2026 hakedişi"), d.gelen("iyzico", 20)}}}));
  EXPECT_EQ(sonucu.Discrepancies,
            (std::vector<classification::Discrepancy>{
                onRow(d.beklenen("24810032"), "partial", 50000),
                timingWith(d.beklenen("24810034"), d.gelen("trendyol", 27)),
                onRow(d.beklenen("24810035"), "missing", 225040),
                onRow(d.beklenen("27.10.2026 hakedişi"), "missing", 95535),
                onRow(d.gelen("trendyol", 13), "partial", 0),
                timingWith(d.gelen("trendyol", 27), d.beklenen("24810034"))}));
}

}  // namespace
}  // namespace donustur
