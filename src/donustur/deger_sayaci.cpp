/*
 * Records each distinct string once and keeps the first five in arrival order, so a message can
 * name them and only count the others.
 */
#include <string>
#include <string_view>

#include "donustur/deger_sayaci_ic.h"
#include "temel/bicim.h"

namespace donustur {

void degerSayaci::ekle(std::string_view deger) {
  if (!gorulen.emplace(deger).second) return;
  if (ilkler.size() < kAdlanan) ilkler.emplace_back(deger);
}

std::string degerSayaci::metin(bool tirnakli, std::string_view isim) const {
  std::string sonuc;
  for (const std::string& deger : ilkler) {
    if (!sonuc.empty()) sonuc += ", ";
    sonuc += tirnakli ? temel::Tirnakla(deger) : deger;
  }
  // Example: seven distinct units name five and then add " ve 2 başka birim".
  if (farkli() > ilkler.size())
    sonuc += temel::Bicimle(" ve %d başka %s", farkli() - ilkler.size(), isim);
  return sonuc;
}

}  // namespace donustur
