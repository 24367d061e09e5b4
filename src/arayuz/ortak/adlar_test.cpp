/*
 * Checks the naming helpers against fixed inputs: month names and lists, customer labels,
 * file-safe names with the 60-byte cut and its hash trace, the one month of a report's coverage,
 * rate texts, and the agreed-rate summaries per barcode. gun builds each date at midnight UTC.
 * oran and urunu set only the channel, barcode, value and start of a rate, or the barcode and
 * channels of a product.
 */
#include <gtest/gtest.h>

#include "arayuz/ortak/adlar_ic.h"
#include "stopaj/stopaj.h"
#include "temel/ozet.h"

namespace arayuz {
namespace {

// Statement dates are days, held at midnight UTC.
temel::Zaman gun(int yil, int ay, int g) {
  return temel::Zaman::Tarih(yil, ay, g, 0, 0, 0, 0, temel::UTC);
}

TEST(AyAdlari, MonthNamesAndLists) {
  EXPECT_EQ(stopaj::AyAdi("2026-01"), "Ocak 2026");
  // A key with an impossible month comes back unchanged, which is how ayinGunleri tells it apart
  // from a real month key.
  EXPECT_EQ(stopaj::AyAdi("2026-13"), "2026-13");
  EXPECT_EQ(stopaj::AyAdi("Ekim"), "Ekim");
  const std::vector<std::string> iki{"2026-09", "2026-10"}, bir{"2026-10"};
  EXPECT_EQ(aylarMetni(bir), "Ekim 2026 ayı");
  EXPECT_EQ(aylarMetni(iki), "Eylül 2026, Ekim 2026 ayları");
  EXPECT_EQ(kimOf("Deniz Ticaret", "2026-10"), "Deniz Ticaret, Ekim 2026");
  EXPECT_EQ(kimOf("Deniz Ticaret", ""), "Deniz Ticaret");
  EXPECT_EQ(kimOf("", "2026-10"), "Ekim 2026");
  EXPECT_EQ(kimOf("", ""), "");
}

TEST(GuvenliAd, AsciiRunsJoinedByOneDash) {
  EXPECT_EQ(guvenliAd("Çiçek Ünlü Ltd. Şti."), "Cicek-Unlu-Ltd-Sti");
  EXPECT_EQ(guvenliAd("ĞÜŞİÖÇ ğüşıöç"), "GUSIOC-gusioc");
  EXPECT_EQ(guvenliAd("  --Deniz__Ticaret!! "), "Deniz-Ticaret");
  EXPECT_EQ(guvenliAd("&%$ — ★"), "");
  // "Æ" and "ø" are not in the Turkish table, so their bytes fail the ASCII test and act as
  // separators. The leading one is dropped, leaving "r-2".
  EXPECT_EQ(guvenliAd("Ærø 2"), "r-2");

  const std::string uzun(70, 'a');
  const std::string kesik = guvenliAd(uzun);
  // 70 bytes is over the 60-byte limit, so the name is cut to 53, then "-" and six hex characters
  // are added: 60 bytes.
  EXPECT_EQ(kesik, std::string(53, 'a') + "-" + temel::Sha256Hex(uzun).substr(0, 6));
  EXPECT_EQ(kesik.size(), 60u);
  // Exactly 60 bytes stay whole; a cut that ends in "-" loses it before the trace.
  EXPECT_EQ(guvenliAd(std::string(60, 'b')), std::string(60, 'b'));
  // This input folds to 52 "c", "-" and 20 "d". The cut at 53 ends on the dash, which is removed
  // before the trace, so the result is 59 bytes.
  const std::string tireli = std::string(52, 'c') + " " + std::string(20, 'd');
  EXPECT_EQ(guvenliAd(tireli), std::string(52, 'c') + "-" + temel::Sha256Hex(tireli).substr(0, 6));
  // The trace is of the name as given, so names that read alike in ASCII stay apart.
  EXPECT_NE(guvenliAd(std::string(69, 'a') + "i"), guvenliAd(std::string(69, 'a') + "ı"));
}

TEST(RaporAyi, TheOneMonthOfTheStatements) {
  const auto kapsam = [](std::string kaynak, temel::Zaman ilk, temel::Zaman son,
                         std::int64_t satir) {
    return donustur::DosyaKapsami{"f", std::move(kaynak), "", ilk, son, satir};
  };
  rapor::Rapor r;
  EXPECT_EQ(raporAyi(r), "");
  // Every date of the two counted files falls in October. The bank file spanning September to
  // November and the zero-row file with unset dates are both skipped.
  r.Kapsam = {kapsam("pazaryeri", gun(2026, 10, 1), gun(2026, 10, 31), 5),
              kapsam("odeme", gun(2026, 10, 3), gun(2026, 10, 20), 2),
              kapsam("banka", gun(2026, 9, 28), gun(2026, 11, 4), 9), kapsam("odeme", {}, {}, 0)};
  EXPECT_EQ(raporAyi(r), "2026-10");
  // A counted file lying wholly in November adds a second month, so no single month can be named.
  r.Kapsam.push_back(kapsam("odeme", gun(2026, 11, 2), gun(2026, 11, 30), 3));
  EXPECT_EQ(raporAyi(r), "");
  // One file is enough to fail when its first and last days fall in different months.
  r.Kapsam = {kapsam("pazaryeri", gun(2026, 10, 30), gun(2026, 11, 1), 2)};
  EXPECT_EQ(raporAyi(r), "");
}

TEST(OranMetni, TenthsAlwaysHundredthsWhenSet) {
  EXPECT_EQ(oranMetni(1250), "12,5");
  EXPECT_EQ(oranMetni(1255), "12,55");
  // The tenths digit is always written; the hundredths only when they are not zero, so 1200 reads
  // "12,0".
  EXPECT_EQ(oranMetni(1200), "12,0");
  EXPECT_EQ(oranMetni(5), "0,05");
  EXPECT_EQ(oranMetni(0), "0,0");
}

calisma::Oran oran(std::string kanal, std::string barkod, std::int64_t deger, temel::Zaman bas) {
  calisma::Oran o;
  o.Kanal = std::move(kanal);
  o.Barkod = std::move(barkod);
  o.Oran = deger;
  o.Baslangic = bas;
  return o;
}

urun::Urun urunu(std::string barkod, std::vector<std::string> kanallar) {
  urun::Urun u;
  u.Barkod = std::move(barkod);
  u.Kanallar = std::move(kanallar);
  return u;
}

// For the month key "2026-10" the first day is "2026-10-01" and the last "2026-10-31". B1's rates
// from 1 January and 1 September are both in force; the later one, 1250, wins. 15 October is a
// change, and 1 November falls outside the month.
TEST(AnlasilanOranlar, RateInForceThenTheChangesOfTheMonth) {
  const std::vector<calisma::Oran> oranlar{
      oran("trendyol", "B1", 1300, gun(2026, 10, 15)),
      oran("trendyol", "B1", 1100, gun(2026, 1, 1)),
      oran("trendyol", "B1", 1250, gun(2026, 9, 1)),
      oran("trendyol", "B1", 1400, gun(2026, 11, 1)),  // after the month
      oran("trendyol", "", 900, gun(2026, 1, 1)),      // by category only
      oran("hepsiburada", "B2", 1800, gun(2026, 10, 1)),
      oran("trendyol", "B2", 1500, gun(2026, 10, 31)),
      oran("trendyol", "B2", 1450, gun(2026, 10, 2)),
      oran("trendyol", "B4", 700, gun(2026, 10, 1)),
      oran("trendyol", "B4", 800, gun(2026, 10, 1)),  // the same day: the first counts
  };
  const std::vector<urun::Urun> urunler{
      urunu("B1", {"trendyol"}), urunu("B2", {"hepsiburada", "trendyol"}),
      urunu("B3", {"trendyol"}), urunu("", {"trendyol"}), urunu("B4", {"trendyol"})};
  const auto metin = anlasilanOranlar(oranlar, "2026-10", urunler);
  ASSERT_TRUE(metin);
  // B2 sells on two channels, so each part is prefixed with its channel name. On the second
  // channel no rate is in force on the first day, so its text starts with the changes, sorted to 2
  // then 31 October. B3, having no rates, and the product with an empty barcode get no entry.
  const std::map<std::string, std::string> beklenen{
      {"B1", "12,5; 15.10.2026 tarihinden 13,0"},
      {"B2", "Hepsiburada 18,0; Trendyol 02.10.2026 tarihinden 14,5; 31.10.2026 tarihinden 15,0"},
      {"B4", "7,0"},
  };
  EXPECT_EQ(*metin, beklenen);

  // Keys that do not read as months and an empty rate list both give no result at all.
  EXPECT_FALSE(anlasilanOranlar(oranlar, "2026-13", urunler));
  EXPECT_FALSE(anlasilanOranlar(oranlar, "Ekim", urunler));
  EXPECT_FALSE(anlasilanOranlar({}, "2026-10", urunler));
  // Only a rate by category: nothing to show, though there are rates.
  const auto kategori =
      anlasilanOranlar({oran("trendyol", "", 900, gun(2026, 1, 1))}, "2026-10", urunler);
  // A category-only rate never enters the barcode index, so the result is an empty map rather than
  // none.
  ASSERT_TRUE(kategori);
  EXPECT_TRUE(kategori->empty());
}

}  // namespace
}  // namespace arayuz
