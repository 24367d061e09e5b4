/*
 * Tests the display-text helpers of ekran_ic.h against fixed inputs: money with the true minus
 * sign, the removal of command-line hints, the three names of a transaction type, file-and-place
 * references, the possessive suffix after numbers, and the sentences of the declaration check.
 * Each test builds its input directly and compares whole strings, so a change to any wording,
 * spacing or punctuation in those helpers shows up here.
 */
#include <gtest/gtest.h>

#include "arayuz/ortak/ekran_ic.h"
#include "temel/zaman.h"

namespace arayuz {
namespace {

// Amounts are in kuruş: -5 becomes 0,05 and -123456 becomes 1.234,56 with thousands dots, each led
// by U+2212. Zero carries no sign.
TEST(EkranTL, WritesTheTrueMinusSign) {
  EXPECT_EQ(ekranTL(0), "0,00");
  EXPECT_EQ(ekranTL(-5), "\u22120,05");
  EXPECT_EQ(ekranTL(-123456), "\u22121.234,56");
  EXPECT_EQ(ekranTL(123456), "1.234,56");
}

// Each hint goes together with the blank before it, so the sentence closes up without a double
// space. A hint at the very start has no blank to take, and a parenthesis that is not a hint
// stays.
TEST(EkranMetni, RemovesEveryHintWithTheBlankBeforeIt) {
  EXPECT_EQ(ekranMetni("tarih okunamadı (komut satırında -tarih-bicimi ile) ve tutar da "
                       "(komut satırında -ondalik ile)."),
            "tarih okunamadı ve tutar da.");
  EXPECT_EQ(ekranMetni("(komut satırında -sutun)başta"), "başta");
  EXPECT_EQ(ekranMetni("parantez (başka bir not) kalır"), "parantez (başka bir not) kalır");
}

// The padded " sale " shows that lookup trims the type and ignores case. The screen name still
// shows the type in its trimmed, lower-case spelling, and an unknown type comes back trimmed in
// all three forms.
TEST(TurAdlari, OfficialSellerAndScreenNames) {
  struct Durum {
    std::string_view tur, resmi, satici, ekran;
  };
  const Durum durumlar[] = {
      {"SALE", "Satış", "Satış", "Satış (SALE)"},
      {" sale ", "Satış", "Satış", "Satış (sale)"},
      {"PAYMENTORDER", "Ödeme", "Hakediş ödemesi", "Hakediş ödemesi (Ödeme, PAYMENTORDER)"},
      {"DEDUCTIONINVOICES", "Kesinti Faturaları", "Trendyol'un kestiği faturalar",
       "Trendyol'un kestiği faturalar (Kesinti Faturaları, DEDUCTIONINVOICES)"},
      {"Satış", "Satış", "Satış", "Satış"},
      {"Kargo Fatura", "Kargo Fatura", "Kargo faturası", "Kargo faturası (Kargo Fatura)"},
      {"Hakediş Satırı", "Hakediş Satırı", "Hakediş", "Hakediş Satırı"},
      {" Bilinmeyen ", "Bilinmeyen", "Bilinmeyen", "Bilinmeyen"},
      {"PROVISIONNEGATIVE", "Provizyon -", "Provizyon -", "Provizyon - (PROVISIONNEGATIVE)"},
  };
  for (const Durum& d : durumlar) {
    // The three checks share one row, so the trace labels any failure with the type under test.
    SCOPED_TRACE(d.tur);
    EXPECT_EQ(resmiTurAdi(d.tur), d.resmi);
    EXPECT_EQ(saticiTurAdi(d.tur), d.satici);
    EXPECT_EQ(ekranTurAdi(d.tur), d.ekran);
  }
}

// The bracketed form is unwrapped only when the outer part equals the inner type's official name.
// Otherwise the text passes through unchanged, as the misspelt outer name shows.
TEST(FaturaTurAdi, UnwrapsAnOfficialNameWithItsType) {
  EXPECT_EQ(faturaTurAdi("Satış (SALE)"), ekranTurAdi("SALE"));
  EXPECT_EQ(faturaTurAdi("Ödeme (PAYMENTORDER)"), ekranTurAdi("PAYMENTORDER"));
  // The outer part must be the inner type's official name exactly.
  EXPECT_EQ(faturaTurAdi("Satis (SALE)"), "Satis (SALE)");
  EXPECT_EQ(faturaTurAdi("Kesinti Faturaları"), ekranTurAdi("Kesinti Faturaları"));
}

// Only a word followed by digits alone becomes "N. word". Trailing letters, no digits or no space
// keep the place as written, and an empty place leaves the file name alone.
TEST(YerMetni, NumbersAPlaceOfDigitsOnly) {
  EXPECT_EQ(yerMetni("rapor.xlsx", "satır 12"), "rapor.xlsx, 12. satır");
  EXPECT_EQ(yerMetni("a.json", "kayıt 3"), "a.json, 3. kayıt");
  EXPECT_EQ(yerMetni("rapor.xlsx", "satır 12a"), "rapor.xlsx, satır 12a");
  EXPECT_EQ(yerMetni("rapor.xlsx", "satır "), "rapor.xlsx, satır ");
  EXPECT_EQ(yerMetni("rapor.xlsx", "Sayfa2"), "rapor.xlsx, Sayfa2");
  EXPECT_EQ(yerMetni("rapor.xlsx", ""), "rapor.xlsx");
}

// The suffix depends only on the digits, so a leading % or U+2212 sign and a trailing x do not
// change it. A text without digits, empty or "%", gets no suffix.
TEST(IyelikEki, FollowsTheLastSpokenWord) {
  struct Durum {
    std::string_view sayi, ek;
  };
  const Durum durumlar[] = {
      {"0", "'ı"},
      {"0,00", "'ı"},
      {"1.000.000", "'u"},
      {"10", "'u"},
      {"60", "'ı"},
      {"%12,5", "'i"},
      {"", ""},
      {"12", "'si"},
      {"40", "'ı"},
      {"500", "'ü"},
      {"12.000", "'i"},
      {"3,00", "'ı"},
      {"1.234,56", "'sı"},
      {"−7", "'si"},
      {"1.000.000.000", "'ı"},
      {"2,5x", "'ı"},
      {"%", ""},
      {"9", "'u"},
      {"300.000", "'i"},
      {"70.000.000", "'u"},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(iyelikEki(d.sayi), d.ek) << d.sayi;
  // sonKelimeEki takes bare digits. "000" gets the same suffix as "0", and "0040" the same as
  // "40", so leading zeros are passed over.
  EXPECT_EQ(sonKelimeEki("000"), "'ı");
  EXPECT_EQ(sonKelimeEki("0040"), "'ı");
}

// A default row has no tolerance and gives the first sentence. Tolerans 150 kuruş over 3
// withholding rows is written as 1,50 TL, and ToleransAsildi changes only the verdict and the
// advice.
TEST(ToleransCumlesi, ThreeSentences) {
  beyan::Satir s;
  EXPECT_EQ(toleransCumlesi(s), "kalan için yuvarlama payı yok: dönemde stopaj satırı yok");
  s.Tolerans = 150;
  s.StopajSatiri = 3;
  EXPECT_EQ(toleransCumlesi(s),
            "kalan yuvarlamadan olabilir: 3 stopaj satırının yuvarlaması en çok 1,50 TL fark "
            "yaratır; bir şey yapmanız gerekmez");
  s.ToleransAsildi = true;
  EXPECT_EQ(toleransCumlesi(s),
            "kalan yuvarlamadan değil: 3 stopaj satırının yuvarlaması en çok 1,50 TL fark "
            "yaratır; nedenini mali müşavirle konuşun");
}

// With neither Ilk nor Son set, the channel has no row this month. With both set, the days print
// as DD.MM.YYYY joined by an en dash. The first key is written capitalised, while the other key is
// printed as given.
TEST(KapsananMetni, NamesTheChannelAndItsDays) {
  beyan::Aralik a;
  a.Kanal = "hepsiburada";
  a.Ay = "2026-10";
  EXPECT_EQ(kapsananMetni(a), "Hepsiburada dosyalarında bu ayın satırı yok");
  a.Ilk = temel::Zaman::Tarih(2026, 10, 3, 0, 0, 0, 0, temel::UTC);
  a.Son = temel::Zaman::Tarih(2026, 10, 28, 0, 0, 0, 0, temel::UTC);
  EXPECT_EQ(kapsananMetni(a), "Hepsiburada dosyaları 03.10.2026–28.10.2026 arasını kapsıyor");
  a.Kanal = "ciceksepeti";
  EXPECT_EQ(kapsananMetni(a), "ciceksepeti dosyaları 03.10.2026–28.10.2026 arasını kapsıyor");
}

}  // namespace
}  // namespace arayuz
