// From the bytes of statement files to the matching engine's verdicts: the conversion,
// its engine rows and the run, as a report of one month uses them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "domain/domain.h"
#include "donustur/banka.h"
#include "donustur/banka_testi.h"
#include "donustur/islemler.h"
#include "donustur/pazar_testi.h"
#include "donustur/pazaryeri.h"
#include "donustur/sonuc.h"
#include "donustur/taraf.h"
#include "engine/engine.h"

namespace donustur {
namespace {

// The bank statement of October, in Windows-1254 with a preamble above its header.
const AlanBasliklari kBorcAlacak{
    {"tarih", "Tarih"}, {"aciklama", "Açıklama"}, {"borc", "Borç"}, {"alacak", "Alacak"}};

// The ID of the one row of the book with this source and reference.
std::int64_t kimlik(const std::vector<domain::Transaction>& defter,
                    const domain::SourceType& kaynak, const std::string& ref) {
  std::vector<std::int64_t> bulunan;
  for (const domain::Transaction& islem : defter)
    if (islem.Source == kaynak && islem.ExternalRef == ref) bulunan.push_back(islem.ID);
  EXPECT_EQ(bulunan.size(), 1u) << kaynak.value << " " << ref;
  return bulunan.empty() ? 0 : bulunan.front();
}

TEST(UctanUca, TrendyolPaymentOrdersAgainstTheBankStatementOfTheSameMonth) {
  Sonuc sonuc;
  std::vector<Dosya> pazar{
      pazarDosyasi("trendyol_ekim.csv", testMetni("trendyol_ekim.csv"), "Ödeme")};
  Pazaryeri(sonuc, pazar, "trendyol");
  Dosya banka = bankaDosyasiOku("banka_ekim.csv", kBorcAlacak);
  Banka(sonuc, VarsayilanTaraflar(), banka);
  sonuc.Tamamla();
  EXPECT_TRUE(sonuc.EslemeHatalari.empty());
  EXPECT_TRUE(sonuc.Hatalar.empty()) << sonuc.Hatalar.front();
  // The order of the month's last days is paid next month, and the transfer of a
  // customer is nobody's payout: neither becomes a row of the book.
  EXPECT_EQ(odemeler(sonuc), (Odemeler{{"24810031", 373103},
                                       {"24810032", 1147175},
                                       {"24810033", 172812},
                                       {"24810034", 500280},
                                       {"24810035", 225040}}));
  ASSERT_EQ(sonuc.BankaTanimsiz.size(), 1u);
  EXPECT_EQ(sonuc.BankaTanimsiz[0].Kurus, 250000);

  const std::vector<domain::Transaction> defter = Islemler(sonuc);
  const auto sonucu = engine::Run(defter);
  ASSERT_TRUE(sonucu) << sonucu.error().Metin();

  const auto beklenen = [&](const char* ref) { return kimlik(defter, domain::Psp, ref); };
  const auto gelen = [&](const char* ref) { return kimlik(defter, domain::Bank, ref); };
  engine::Result istenen;
  istenen.TxCount = 9;
  // In full on the payment day, and two days late: both within the match window.
  istenen.Matches = {{"exact", 10000, {beklenen("24810031"), gelen("24810031")}},
                     {"exact", 10000, {beklenen("24810033"), gelen("24810033")}}};
  istenen.Discrepancies = {
      // 500,00 TL short of 11.471,75 TL is less than any commission.
      {beklenen("24810032"), {}, "partial", 50000, {}},
      // A week late: beyond the match window, one clear partner on either side.
      {beklenen("24810034"), {}, "timing", 0, gelen("24810034")},
      {beklenen("24810035"), {}, "missing", 225040, {}},
      {gelen("24810032"), {}, "partial", 0, {}},
      {gelen("24810034"), {}, "timing", 0, beklenen("24810034")}};
  EXPECT_EQ(*sonucu, istenen);
}

}  // namespace
}  // namespace donustur
