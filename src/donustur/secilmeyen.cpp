/*
 * Builds the watch on a column the user left unchosen. secilmeyen asks the column guess which
 * header it would pick for the field. The converter then feeds the watch rows through doviz or
 * say. At the end, dovizBildir or iadeBildir turns the counts into a note. A watch with no column
 * reads every cell as empty.
 */
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "donustur/hucre/para_birimi_ic.h"
#include "donustur/secilmeyen_ic.h"
#include "donustur/tahmin.h"
#include "temel/bicim.h"

namespace donustur {

secilmeyenSutun secilmeyen(const Dosya& dosya, std::span<const Alan> alanlar,
                           std::string_view alan) {
  secilmeyenSutun izleyici;
  // A field that already has a column is not watched: sutun stays -1, so deger returns empty for
  // every row.
  if (dosya.eslendi(alan)) return izleyici;
  const AlanBasliklari tahmin = Tahmin(alanlar, dosya.Tablo);
  if (const auto bulunan = tahmin.find(alan); bulunan != tahmin.end()) {
    izleyici.sutun = dosya.Tablo.Sutun(bulunan->second);
    izleyici.baslik = bulunan->second;
  }
  return izleyici;
}

std::string_view secilmeyenSutun::deger(const Dosya& dosya, std::size_t satir) const {
  if (sutun < 0) return {};
  // The cell is indexed directly, so the row must exist and have a cell at the guessed column.
  return dosya.Tablo.Satirlar[satir][static_cast<std::size_t>(sutun)];
}

void secilmeyenSutun::say(const Dosya& dosya, std::size_t satir, std::string_view deger) {
  ++sayilan;
  // ilkYer keeps the place of the first counted row.
  if (ilkYer.empty()) ilkYer = dosya.Tablo.Yer(satir);
  if (!deger.empty()) degerler.ekle(deger);
}

void secilmeyenSutun::doviz(const Dosya& dosya, std::size_t satir) {
  const std::string birim = tlDisiBirim(deger(dosya, satir));
  // An empty unit, as for TL, a blank cell or the lira sign in the tests, counts the row nowhere.
  if (birim.empty()) return;
  if (dovizBirimi(birim)) {
    say(dosya, satir, birim);
  } else {
    // Cells that name no known currency are counted apart, so the note can say what choosing the
    // column would also exclude.
    ++digerSayilan;
    digerDegerler.ekle(birim);
  }
}

std::string secilmeyenSutun::digerNotu() const {
  // Empty when no such cell was seen; otherwise it is a sentence appended to the end of the
  // currency note.
  if (digerSayilan == 0) return {};
  return temel::Bicimle(
      " Sütunu seçerseniz %s yazan %d satır da TL dışında sayılır ve rapora alınmaz.",
      digerDegerler.metin(true, "değer"), digerSayilan);
}

void secilmeyenSutun::dovizBildir(Sonuc& sonuc, std::string_view dosyaAdi) const {
  // The other-value count alone makes no note: at least one foreign-currency row is needed.
  if (sayilan == 0) return;
  sonuc.Dikkat.push_back(temel::Bicimle(
      "%s: para birimi sütunu seçilmedi, ama %q sütununda %d satır TL dışında görünüyor (%s, "
      "ilki %s). Program bu satırları TL saydı; o sütunu kartta (komut satırında -sutun ile) "
      "para birimi olarak seçip yeniden çalıştırın.%s",
      dosyaAdi, baslik, sayilan, degerler.metin(false, "birim"), ilkYer, digerNotu()));
}

void secilmeyenSutun::iadeBildir(Sonuc& sonuc, std::string_view dosyaAdi) const {
  // The caller decides which rows are positive refunds by calling say; with none counted, no note
  // is given.
  if (sayilan == 0) return;
  sonuc.Dikkat.push_back(temel::Bicimle(
      "%s: işlem türü sütunu seçilmedi, ama %q sütununda tutarı artı yazılmış %d iade ya da "
      "iptal satırı var (ilki %s). Program bu satırları iade saymadı; o sütunu kartta (komut "
      "satırında -sutun ile) işlem türü olarak seçip yeniden çalıştırın.",
      dosyaAdi, baslik, sayilan, ilkYer));
}

}  // namespace donustur
