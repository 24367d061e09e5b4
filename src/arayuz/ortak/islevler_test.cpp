/*
 * Checks the shared page helpers against fixed expected strings. The first test covers deduction
 * labels built from summaries, the names of transaction types, parties and sources, reference
 * classes, long-word detection and the most-frequent check. Each of its cases is a row of name,
 * actual result and expected result, and a failing row reports its name. The second test pins the
 * date and clock helpers to fixed instants in two time zones.
 */
#include <gtest/gtest.h>

#include "arayuz/ortak/islevler_ic.h"

namespace arayuz {
namespace {

// Fills a type total in member order: the name, 1, the credit and then the debit.
donustur::TurToplam tur(std::string ad, std::int64_t alacak, std::int64_t borc) {
  return {std::move(ad), 1, alacak, borc};
}

TEST(Islevler, TheEdgeCasesOfThePageHelpers) {
  donustur::Ozet pazar;
  pazar.Pazaryeri = true;
  pazar.Komisyon = 1500;
  // Amounts are in hundredths, so the 1500 commission prints as -15,00 and the 3000 debit as
  // -30,00. The expected text shows that a credit-only type (1200 credit, 0 debit) adds no entry.
  pazar.Turler = {tur("Kargo", 0, 3000), tur("İndirim", 1200, 0)};
  donustur::Ozet esit;
  esit.Pazaryeri = true;
  // Credit and debit of 1000 each net to 0,00, yet the type is still listed with both sides in the
  // parentheses.
  esit.Turler = {tur("COMMISSIONPOSITIVE", 1000, 1000)};
  donustur::Ozet karisik;
  karisik.Pazaryeri = true;
  karisik.Turler = {tur("Kupon", 200, 500)};
  donustur::Ozet odeme;
  // Without the marketplace flag the commission and fee print as plain figures: 1867 becomes 18,67
  // and 25 becomes 0,25.
  odeme.Komisyon = 1867;
  odeme.Ucret = 25;
  // Identity naming, so each type name appears in the result exactly as given.
  const auto ad = [](std::string_view t) { return std::string(t); };
  const std::string otuz(30, 'a');

  struct Durum {
    std::string ad, sonuc, beklenen;
  };
  // The refSinifi rows place the limit between 40 and 41 characters. A 41-character reference that
  // holds a space is classed apart from one unbroken run.
  const Durum durumlar[] = {
      {"inline commission and a cargo debit; a credit-only type adds nothing",
       kesintilerAdli(ad, pazar), "satır içi komisyon -15,00; Kargo -30,00"},
      {"a commission type whose credit equals its debit", kesintilerAdli(ad, esit),
       "COMMISSIONPOSITIVE 0,00 (borç 10,00, alacak 10,00)"},
      {"debit and credit", kesintilerAdli(ad, karisik), "Kupon -3,00 (borç 5,00, alacak 2,00)"},
      {"a payment institution", kesintilerAdli(ad, odeme), "komisyon 18,67; komisyon ücreti 0,25"},
      {"nothing", kesintilerAdli(ad, donustur::Ozet{}), ""},
      {"islemTuru of sale with blanks", islemTuruAdi(" sale "), "Satış ( sale )"},
      {"islemTuru of an unknown type", islemTuruAdi("Bilinmez"), "Bilinmez"},
      {"taraf with a capital", donustur::TarafAdi("Trendyol"), "Trendyol"},
      {"taraf paytr", donustur::TarafAdi("paytr"), "PayTR"},
      {"kaynak odeme", kaynakAdi("odeme"), "ödeme kuruluşu"},
      {"kaynak pazaryeri", kaynakAdi("pazaryeri"), "pazar yeri ekstresi"},
      {"kaynak other", kaynakAdi("Banka"), "Banka"},
      {"refSinifi 40", refSinifi(std::string(40, 'x')), "ref"},
      {"refSinifi 41", refSinifi(std::string(41, 'x')), "ref uzun"},
      {"refSinifi 41 in two words", refSinifi(std::string(20, 'x') + " " + std::string(20, 'x')),
       "ref bolunur"},
      {"two 30-letter words joined by a no-break space",
       uzunSozcuk(otuz + "\u00a0" + otuz) ? "uzun" : "kisa", "uzun"},
      {"the same words joined by a space", uzunSozcuk(otuz + " " + otuz) ? "uzun" : "kisa", "kisa"},
      {"40 letters of two bytes", uzunSozcuk(std::string(40, 'x') + "ş") ? "uzun" : "kisa", "uzun"},
      {"enSik", enSik("komisyon oranı ürünün en sık görülen oranından yüksek") ? "evet" : "hayır",
       "evet"},
      {"enSik of another check", enSik("aynı pakete ikinci kargo bedeli") ? "evet" : "hayır",
       "hayır"},
  };
  // Streaming the case name makes a failure say which row differs.
  for (const Durum& d : durumlar) EXPECT_EQ(d.sonuc, d.beklenen) << d.ad;
}

TEST(Islevler, DaysAndTimesByTheServerClock) {
  // 00:30 on 5 October in TRT, just past midnight, so the day must still come out as 05.10.2026.
  const temel::Zaman simdi = temel::Zaman::Tarih(2026, 10, 5, 0, 30, 0, 0, temel::TRT);
  EXPECT_EQ(bugun(simdi), "05.10.2026");
  EXPECT_EQ(saat(temel::Zaman::Tarih(2026, 10, 4, 23, 5, 0, 0, temel::TRT)), "04.10.2026 23:05");
  EXPECT_EQ(tarih(temel::Zaman::Tarih(2026, 10, 4, 23, 5, 0, 0, temel::UTC)), "04.10.2026");
  // From 1 October 00:00 UTC to 5 October 00:30 TRT counts as 4 days.
  EXPECT_EQ(gecen(temel::Zaman::Tarih(2026, 10, 1, 0, 0, 0, 0, temel::UTC), simdi), 4);
  // Only a negative amount counts as signed; zero does not.
  EXPECT_TRUE(isaretli(-1));
  EXPECT_FALSE(isaretli(0));
}

}  // namespace
}  // namespace arayuz
