/*
 * Tallies a file's foreign-currency rows as the converter skips them. It then writes one warning
 * to the result that names the units, the place of the first row and up to five payout references.
 */
#include <string>
#include <string_view>

#include "donustur/doviz_sayaci_ic.h"
#include "donustur/kelime_ic.h"
#include "temel/bicim.h"

namespace donustur {

void dovizSayaci::ekle(std::string_view birim, std::string_view yer, std::string_view hakedis) {
  ++sayilan;
  birimler.ekle(birim);
  if (ilkYer.empty()) ilkYer = yer;
  // Empty references are never stored, and the list stops growing at five.
  if (!hakedis.empty() && hakedisler.size() < kAdlananHakedis && !icinde(hakedisler, hakedis))
    hakedisler.emplace_back(hakedis);
}

void dovizSayaci::bildir(Sonuc& sonuc, std::string_view dosyaAdi) const {
  // A file without skipped rows adds no warning.
  if (sayilan == 0) return;
  std::string hakedisNotu;
  for (const std::string& hakedis : hakedisler)
    hakedisNotu += (hakedisNotu.empty() ? "; hakedişler: " : ", ") + hakedis;
  sonuc.Dikkat.push_back(temel::Bicimle(
      "%s dosyasında %d satır TL dışında (%s, ilki %s%s). Program yalnız TL tutarları "
      "karşılaştırır; bu satırlar rapora alınmadı.",
      dosyaAdi, sayilan, birimler.metin(false, "birim"), ilkYer, hakedisNotu));
}

}  // namespace donustur
