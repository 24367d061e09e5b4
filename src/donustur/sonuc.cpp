/*
 * Implements Sonuc's overflow-checked arithmetic and the closing of its capped message lists. One
 * flag is shared by every sum and difference of the run, so only the first overflow is reported.
 */
#include "donustur/sonuc.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "temel/bicim.h"
#include "temel/sayi.h"

namespace donustur {

void Sonuc::tasmaBildir(std::string_view etiket) {
  // Only the first overflow of the run becomes a row error; later ones are silent.
  if (tasma) return;
  tasma = true;
  hata("%s: tutarlar toplanırken sınır aşıldı; dosyada gerçek olmayan büyüklükte tutarlar var",
       etiket);
}

std::int64_t Sonuc::fark(std::int64_t a, std::int64_t b, std::string_view etiket) {
  const std::optional<std::int64_t> sonuc = temel::Cikar(a, b);
  if (!sonuc) tasmaBildir(etiket);
  // An overflowing difference gives 0, so the caller carries on with that value.
  return sonuc.value_or(0);
}

bool Sonuc::ekle(std::int64_t& toplam, std::int64_t a, std::string_view etiket) {
  const std::optional<std::int64_t> sonuc = temel::Topla(toplam, a);
  if (!sonuc) {
    tasmaBildir(etiket);
    return false;
  }
  toplam = *sonuc;
  return true;
}

void Sonuc::Tamamla() {
  const auto tutulan = [](const std::vector<std::string>& liste) {
    return static_cast<std::int64_t>(liste.size());
  };
  // Example: 53 warnings with 50 kept adds "ve 3 uyarı daha" as the 51st line.
  if (uyariSayisi > tutulan(Uyarilar))
    Uyarilar.push_back(temel::Bicimle("ve %d uyarı daha", uyariSayisi - tutulan(Uyarilar)));
  if (hataSayisi > tutulan(Hatalar))
    Hatalar.push_back(temel::Bicimle("ve %d satır daha", hataSayisi - tutulan(Hatalar)));
}

}  // namespace donustur
