#include "donustur/hucre/tutar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/hucre/tutar_ic.h"

namespace donustur {
namespace {

// The kuruş as text, or the error's text: one table then holds both outcomes.
std::string tutarSonucu(const temel::HataVeya<std::int64_t>& kurus) {
  return kurus ? std::to_string(*kurus) : kurus.error().Metin();
}

struct KurusDurumu {
  std::string_view metin;
  std::string_view ondalik;
  std::string beklenen;
};

TEST(Kurus, ReadsStatementAmounts) {
  const std::vector<KurusDurumu> durumlar{
      // The decimal mark decided by the text.
      {"1.234,56", "", "123456"},
      {"1,234.56", "", "123456"},
      {"12,5", "", "1250"},
      {"12.5", "", "1250"},
      {"1.234", "", "123400"},
      {"1.23", "", "123"},
      {"1.234.567,891", "", "123456789"},
      {"1234,5678", "", "123457"},
      {",5", "", "50"},
      // Half away from zero, on both sides.
      {"0,005", "", "1"},
      {"-0,005", "", "-1"},
      {"0,00499", "", "0"},
      // Signs and debit/credit letters; none undoes another.
      {"100 B", "", "-10000"},
      {"100b", "", "-10000"},
      {"(100)", "", "-10000"},
      {"100-", "", "-10000"},
      {"-100", "", "-10000"},
      {"-100 B", "", "-10000"},
      {"(100-)", "", "-10000"},
      {"100A", "", "10000"},
      {"100 a", "", "10000"},
      {"+100", "", "10000"},
      // Spaces and currency signs inside the cell.
      {"₺ 1.234,56", "", "123456"},
      {"1 234,56", "", "123456"},
      {"1\u00A0234,56", "", "123456"},
      {"1\u2009234,56", "", "123456"},
      {"1\u202F234,56", "", "123456"},
      {"1.234,56 TL", "", "123456"},
      {"1.234,56TRY", "", "123456"},
      {"\t12,50\n", "", "1250"},
      // Nothing written.
      {"", "", "0"},
      {"   ", "", "0"},
      {"-", "", "0"},
      {" TL ", "", "0"},
      // The mark given by the user wins over the text's look.
      {"1,234", ",", "123"},
      {"1,234", ".", "123400"},
      {"1.234", ".", "123"},
      {"1.234.567", ",", "123456700"},
      // The largest amount one cell may hold, and one kuruş more.
      {"1.000.000.000.000,00", "", "100000000000000"},
      {"-1.000.000.000.000,00", "", "-100000000000000"},
      {"1.000.000.000.000,01", "",
       R"(tutar çok büyük: "1000000000000.01" (bir satırda en çok 1.000.000.000.000,00 TL okunur))"},
      // Refusals.
      {"1,234", "",
       R"(tutar belirsiz: "1,234" (binlik mi, kuruş mu belli değil); sayfadaki ondalık işaretini seçin)"},
      {" 12,345,678 ", "",
       R"(tutar belirsiz: " 12,345,678 " (binlik mi, kuruş mu belli değil); sayfadaki ondalık işaretini seçin)"},
      {"12.345.6", "", R"(tutar okunamadı: "12.345.6" (ondalık işareti nokta (1,234.56) sayıldı))"},
      {"1.23.456,5", "",
       R"(tutar okunamadı: "1.23.456,5" (ondalık işareti virgül (1.234,56) sayıldı))"},
      {"01.234,5", "",
       R"(tutar okunamadı: "01.234,5" (ondalık işareti virgül (1.234,56) sayıldı))"},
      {"1,2,3", ",", R"(tutar okunamadı: "1,2,3" (ondalık işareti virgül (1.234,56) sayıldı))"},
      {"1.234,5", ".", R"(tutar okunamadı: "1.234,5" (ondalık işareti nokta (1,234.56) sayıldı))"},
      {"()", "", R"x(tutar okunamadı: "()" (ondalık işareti nokta (1,234.56) sayıldı))x"},
      {"12 EUR", "", R"(tutar okunamadı: "12 EUR" (ondalık işareti nokta (1,234.56) sayıldı))"},
      {"12\xff,50", "",
       R"(tutar okunamadı: "12\xff,50" (ondalık işareti virgül (1.234,56) sayıldı))"},
      // Rounding sees the plain decimal text, not the cell.
      {"1.000.000.000.000.000.000.000.000.000.000,5", "",
       R"(tutar çok büyük: "1000000000000000000000000000000.…" (bir satırda en çok 1.000.000.000.000,00 TL okunur))"},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(tutarSonucu(Kurus(d.metin, d.ondalik)), d.beklenen)
        << "metin " << d.metin << ", ondalık '" << d.ondalik << "'";
}

// Callers tell the too-large refusal from the others by its kind, never by its text.
TEST(Kurus, TooLargeRefusalCarriesItsKind) {
  for (const auto& [metin, cokBuyuk] : std::vector<std::pair<std::string_view, bool>>{
           {"1.000.000.000.000,01", true},
           {"-1.000.000.000.000,01", true},
           {"12.345.6", false},
           {"12 EUR", false},
           {"1.000.000.000.000.000.000.000.000.000.000,5", true},
           {"0000000000000000000000000000000001", false},  // too long to look at
       }) {
    const auto kurus = Kurus(metin, ",");
    ASSERT_FALSE(kurus) << metin;
    EXPECT_EQ(kurus.error().Mi(TutarCokBuyuk), cokBuyuk) << metin;
  }
  EXPECT_TRUE(SayiKurus("1e99").error().Mi(TutarCokBuyuk));
}

TEST(SayiKurus, ReadsNumberCellsExactly) {
  const std::vector<std::pair<std::string_view, std::string>> durumlar{
      {"1234.5", "123450"},
      {" 1234.5 ", "123450"},
      {"1234.565", "123457"},
      {"-1234.565", "-123457"},
      {"0.125", "13"},
      {"0.0049999", "0"},
      {"1.5E-3", "0"},
      {"5E-3", "1"},
      {"12e+01", "12000"},
      {"1e-2", "1"},
      {"5.", "500"},
      {".5", "50"},
      {"1e12", "100000000000000"},
      {"1e99", R"(tutar çok büyük: "1e99" (bir satırda en çok 1.000.000.000.000,00 TL okunur))"},
      {"1e100", R"(tutar çok büyük ya da okunamadı: "1e100")"},
      {"1e", R"(tutar çok büyük ya da okunamadı: "1e")"},
      {"1e--5", R"(tutar okunamadı: "1e--5")"},
      {"1,5", R"(tutar okunamadı: "1,5")"},
      {".", R"(tutar okunamadı: ".")"},
      {"", R"(tutar okunamadı: "")"},
      {"123456789012345678901234567890123",
       R"(tutar çok büyük: "12345678901234567890123456789012…" (bir satırda en çok 1.000.000.000.000,00 TL okunur))"},
  };
  for (const auto& [metin, beklenen] : durumlar)
    EXPECT_EQ(tutarSonucu(SayiKurus(metin)), beklenen) << metin;
}

// Each expectation below follows from the decimal text alone: the kuruş are the value
// times 100, and what is left is at least half a kuruş or not, with no binary number in
// between (2.675 as a double is 2.67499..., which would round down).
TEST(SayiKurus, RoundsTheDecimalTextExactly) {
  const std::string buyuk = " (bir satırda en çok 1.000.000.000.000,00 TL okunur)";
  const std::vector<std::pair<std::string_view, std::string>> durumlar{
      // Halves, and the least that is not one, however far out the digits go.
      {"2.675", "268"},
      {"-2.675", "-268"},
      {"1.005", "101"},
      {"0.015", "2"},
      {"0.0049999999999999999999999999", "0"},
      {"0.00500000000000000000000000001", "1"},
      {"-0.0049999999999999999999999999", "0"},
      {"5e-3", "1"},
      {"50e-4", "1"},
      {".5e-2", "1"},
      {"49.99e-4", "0"},
      {"5e-4", "0"},
      // Zero under any exponent, and leading zeros that do not count as digits.
      {"0e99", "0"},
      {"-0.0e-99", "0"},
      {"0000000000000000000000001e-2", "1"},
      {"0000000000000001e14", R"(tutar çok büyük: "0000000000000001e14")" + buyuk},
      // At the limit of 10^14 kuruş from below, on it after rounding, and past it.
      {"999999999999.994999", "99999999999999"},
      {"999999999999.995", "100000000000000"},
      {"999999999999999e-3", "100000000000000"},
      {"1000000000000001e-3", "100000000000000"},
      {"1000000000000.004", "100000000000000"},
      {"-1000000000000.004", "-100000000000000"},
      {"1000000000000.005", R"(tutar çok büyük: "1000000000000.005")" + buyuk},
      {"1000000000000005e-3", R"(tutar çok büyük: "1000000000000005e-3")" + buyuk},
      {"-1000000000000.005", R"(tutar çok büyük: "-1000000000000.005")" + buyuk},
      {"9999999999999999999999999999999",
       R"(tutar çok büyük: "9999999999999999999999999999999")" + buyuk},
      // The largest and the smallest doubles as their shortest texts write them.
      {"1.7976931348623157e308", R"(tutar çok büyük ya da okunamadı: "1.7976931348623157e308")"},
      {"4.9406564584124654e-324", R"(tutar çok büyük ya da okunamadı: "4.9406564584124654e-324")"},
      {"2.2250738585072014e-308", R"(tutar çok büyük ya da okunamadı: "2.2250738585072014e-308")"},
  };
  for (const auto& [metin, beklenen] : durumlar)
    EXPECT_EQ(tutarSonucu(SayiKurus(metin)), beklenen) << metin;

  // 10^u TL is 10^(u+2) kuruş: a 1 and u+2 zeros up to the limit's 10^14, past it too
  // large; 10^-3 TL is a tenth of a kuruş and rounds to none, as do all smaller powers.
  // 5 times the power is a half kuruş at u = -3, which rounds up.
  for (int u = -99; u <= 99; ++u) {
    const std::string us = "e" + std::to_string(u);
    const int sifir = u + 2;
    const auto kuvvet = [&](char bas) {
      return std::string(1, bas) + std::string(static_cast<std::size_t>(sifir), '0');
    };
    const auto cokBuyuk = [&](const std::string& metin) {
      return "tutar çok büyük: \"" + metin + "\"" + buyuk;
    };
    std::string bir = "0", bes = sifir == -1 ? "1" : "0";
    if (sifir >= 0) bir = kuvvet('1'), bes = kuvvet('5');
    if (sifir > 14) bir = cokBuyuk("1" + us);
    if (sifir > 13) bes = cokBuyuk("5" + us);
    EXPECT_EQ(tutarSonucu(SayiKurus("1" + us)), bir) << u;
    EXPECT_EQ(tutarSonucu(SayiKurus("5" + us)), bes) << u;
    if (sifir >= 0 && sifir <= 14) {
      EXPECT_EQ(tutarSonucu(SayiKurus("-1" + us)), "-" + bir) << u;
    }
  }
}

// An amount past the limit is too large however many digits it has; only a text whose
// size tells nothing of its value is too long to look at.
TEST(Kurus, AmountsOfManyDigitsAreTooLarge) {
  const std::string buyuk = " (bir satırda en çok 1.000.000.000.000,00 TL okunur)";
  const std::string otuzIki = "10000000000000000000000000000000";
  const std::vector<KurusDurumu> durumlar{
      // 32 bytes in decimal-point form are still read.
      {"1000000000000000000000000000000", "",
       R"(tutar çok büyük: "1000000000000000000000000000000")" + buyuk},
      {"100000000000000000000000000000,0", ",",
       R"(tutar çok büyük: "100000000000000000000000000000.0")" + buyuk},
      // 33 digits without kuruş, 30 whole digits with kuruş, grouped or not, with TL.
      {"100000000000000000000000000000000", "", "tutar çok büyük: \"" + otuzIki + "…\"" + buyuk},
      {"-100000000000000000000000000000000", "", "tutar çok büyük: \"" + otuzIki + "…\"" + buyuk},
      {"100.000.000.000.000.000.000.000.000.000.000", ",",
       "tutar çok büyük: \"" + otuzIki + "…\"" + buyuk},
      {"100.000.000.000.000.000.000.000.000.000.000 TL", "",
       "tutar çok büyük: \"" + otuzIki + "…\"" + buyuk},
      {"100000000000000000000000000000,00", ",",
       R"(tutar çok büyük: "100000000000000000000000000000.0…")" + buyuk},
      {"100,000,000,000,000,000,000,000,000,000.50", ".",
       R"(tutar çok büyük: "100000000000000000000000000000.5…")" + buyuk},
      {"(100.000.000.000.000.000.000.000.000.000,00) TL", ",",
       R"(tutar çok büyük: "100000000000000000000000000000.0…")" + buyuk},
      // Long only through zeros or decimals: nothing said about the size.
      {"0000000000000000000000000000000001", ".",
       R"(tutar çok uzun: "00000000000000000000000000000000…")"},
      {"0,000000000000000000000000000000001", ",",
       R"(tutar çok uzun: "0.000000000000000000000000000000…")"},
      {"1.000.000.000.000,000000000000000000001", ",",
       R"(tutar çok uzun: "1000000000000.000000000000000000…")"},
  };
  for (const auto& d : durumlar) {
    const auto kurus = Kurus(d.metin, d.ondalik);
    EXPECT_EQ(sonuc(kurus), d.beklenen) << d.metin;
    if (!kurus) {
      EXPECT_EQ(kurus.error().Mi(TutarCokBuyuk), d.beklenen.starts_with("tutar çok büyük"))
          << d.metin;
    }
  }
}

TEST(OndalikTahmini, VotesOfTheColumn) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> durumlar{
      {{"1.234,56", "12,50"}, ","},
      {{"1,234.56", "12.50"}, "."},
      {{"1.234", "5.678"}, ","},
      {{"1,234"}, "."},
      {{"1,5", "1.5"}, ""},
      {{"100", "200"}, ""},
      {{}, ""},
      // Signs, letters and currency are looked through.
      {{"(1.234,56)", "12,50 B", "-3,5-"}, ","},
      {{"₺ 12.50", "(3.5)"}, "."},
      // A value that shows its cents outweighs any number of groupings.
      {{"1.234", "5.678", "12.50"}, "."},
      // Two points are no cents.
      {{"1.2.50"}, ""},
  };
  for (const auto& [degerler, beklenen] : durumlar)
    EXPECT_EQ(OndalikTahmini(degerler), beklenen) << ::testing::PrintToString(degerler);
}

TEST(BinlikGibi, GroupingUnderTheMark) {
  struct Durum {
    std::string_view metin, ondalik;
    bool beklenen;
  };
  const std::vector<Durum> durumlar{
      {"1,234", ",", true}, {"12,345,678", ",", true}, {"1,234", ".", false},
      {"1.234", ".", true}, {"(1.234 TL)", ".", true}, {"1,23", ",", false},
      {"1,234", "", false}, {"1,234.5", ",", false},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(binlikGibi(d.metin, d.ondalik), d.beklenen) << d.metin << " " << d.ondalik;
}

TEST(Gruplu, ThousandsGroups) {
  const std::vector<std::pair<std::string_view, bool>> durumlar{
      {"1.234", true},     {"123.456.789", true}, {"1234", false},   {"0.234", false},
      {"1234.567", false}, {"1.23", false},       {"1..234", false}, {"1.234.", false},
      {"", false},         {".234", false},       {"1.2a4", false},
  };
  for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(gruplu(metin, '.'), beklenen) << metin;
  EXPECT_TRUE(gruplu("1,234", ','));
  EXPECT_FALSE(gruplu("1,234", '.'));
}

TEST(RakamMi, AsciiDigitsOnly) {
  EXPECT_TRUE(rakamMi(""));
  EXPECT_TRUE(rakamMi("0123456789"));
  EXPECT_FALSE(rakamMi("12a"));
  EXPECT_FALSE(rakamMi("١٢"));  // Arabic-Indic digits are digits, but not ASCII ones
}

}  // namespace
}  // namespace donustur
