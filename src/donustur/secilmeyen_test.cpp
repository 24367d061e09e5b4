/*
 * Tests the watch on an unchosen column. The currency watch must find the guessed column and count
 * foreign units and unknown values apart. It must stay silent when the column is chosen or nothing
 * foreign turns up. The type watch must note the refund rows its caller counts.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "donustur/alan.h"
#include "donustur/dosya.h"
#include "donustur/dosya_test.h"
#include "donustur/secilmeyen_ic.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

// The currency watch over every row of the file, and the note it gives.
std::vector<std::string> dovizNotu(const Dosya& dosya) {
  // Runs the currency watch the way a converter would: every row goes through doviz, then one note
  // is taken.
  secilmeyenSutun izleyici = secilmeyen(dosya, PazaryeriAlanlari, "paraBirimi");
  for (std::size_t i = 0; i < dosya.Tablo.Satirlar.size(); ++i) izleyici.doviz(dosya, i);
  Sonuc sonuc;
  izleyici.dovizBildir(sonuc, "ekstre.csv");
  return sonuc.Dikkat;
}

Dosya paraBirimiDosyasi(AlanBasliklari alanlar) {
  // Two headers look like currency columns. The note names "Para Birimi" as the guess, so the
  // all-USD third column matters only when it is chosen.
  return testDosyasi({"Tutar", "Para Birimi", "Döviz Cinsi"},
                     {
                         {"1", "TL", "USD"},
                         {"2", "USD", "USD"},
                         {"3", "abc", "USD"},
                         {"4", "EUR", "USD"},
                         {"5", "", "USD"},
                         {"6", "usd", "USD"},
                         {"7", "x\"y", "USD"},
                     },
                     std::move(alanlar));
}

TEST(Secilmeyen, WatchesTheGuessedCurrencyColumn) {
  // USD, EUR and usd are three distinct units, since case is kept, and the first of them is at row
  // index 1, placed as satır 3. "abc" and x"y go to the extra sentence, while TL and the empty
  // cell count nowhere.
  EXPECT_EQ(dovizNotu(paraBirimiDosyasi({})),
            std::vector<std::string>{
                R"(ekstre.csv: para birimi sütunu seçilmedi, ama "Para Birimi" sütununda 3 satır )"
                "TL dışında görünüyor (USD, EUR, usd, ilki satır 3). Program bu satırları TL "
                "saydı; o sütunu kartta (komut satırında -sutun ile) para birimi olarak seçip "
                "yeniden çalıştırın. Sütunu seçerseniz "
                R"("abc", "x\"y" yazan 2 satır da TL dışında sayılır ve rapora alınmaz.)"});
}

TEST(Secilmeyen, AChosenCurrencyColumnIsNeverWatched) {
  // Choosing "Döviz Cinsi" silences the watch even though "Para Birimi" still holds foreign units.
  EXPECT_TRUE(dovizNotu(paraBirimiDosyasi({{"paraBirimi", "Döviz Cinsi"}})).empty());
  // A chosen header that the file lacks counts as not chosen.
  EXPECT_EQ(dovizNotu(paraBirimiDosyasi({{"paraBirimi", "Currency"}})).size(), 1u);
}

TEST(Secilmeyen, NoNoteWithoutAForeignCurrencyRow) {
  // TL, an unknown value, an empty cell and the lira sign give no foreign row. An unknown value
  // alone makes no note.
  const Dosya dosya =
      testDosyasi({"Tutar", "Para Birimi"}, {{"1", "TL"}, {"2", "abc"}, {"3", ""}, {"4", "₺"}});
  EXPECT_TRUE(dovizNotu(dosya).empty());
}

TEST(Secilmeyen, NothingToWatchWithoutAGuess) {
  const Dosya dosya = testDosyasi({"Tutar", "Not"}, {{"1", "USD"}});
  const secilmeyenSutun izleyici = secilmeyen(dosya, PazaryeriAlanlari, "paraBirimi");
  // With no guessed column, deger is empty even though the cell says USD.
  EXPECT_EQ(izleyici.deger(dosya, 0), "");
  EXPECT_TRUE(dovizNotu(dosya).empty());
}

TEST(Secilmeyen, TheTypeWatchNotesRefundsWrittenPositive) {
  const Dosya dosya = testDosyasi({"Tutar", "İşlem Türü"},
                                  {{"10", "Satış"}, {"5", "İade"}, {"7", "İptal"}, {"8", ""}});
  // The type watch finds "İşlem Türü"; which rows count is up to the caller, so the test counts
  // the refund and the cancellation by hand.
  secilmeyenSutun izleyici = secilmeyen(dosya, OdemeAlanlari, "tur");
  ASSERT_EQ(izleyici.deger(dosya, 1), "İade");
  izleyici.say(dosya, 1, izleyici.deger(dosya, 1));
  izleyici.say(dosya, 2, izleyici.deger(dosya, 2));
  Sonuc sonuc;
  izleyici.iadeBildir(sonuc, "rapor.csv");
  // Two rows are counted, the first at index 1, shown as satır 3.
  EXPECT_EQ(sonuc.Dikkat,
            std::vector<std::string>{
                R"(rapor.csv: işlem türü sütunu seçilmedi, ama "İşlem Türü" sütununda tutarı )"
                "artı yazılmış 2 iade ya da iptal satırı var (ilki satır 3). Program bu satırları "
                "iade saymadı; o sütunu kartta (komut satırında -sutun ile) işlem türü olarak "
                "seçip yeniden çalıştırın."});

  Sonuc bos;
  // A fresh watch with nothing counted gives no note, even though its column was found.
  secilmeyen(dosya, OdemeAlanlari, "tur").iadeBildir(bos, "rapor.csv");
  EXPECT_TRUE(bos.Dikkat.empty());
}

}  // namespace
}  // namespace donustur
