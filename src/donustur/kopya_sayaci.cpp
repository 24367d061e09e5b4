/*
 * Counts rows that reappear across the files of one converter call. Rows with an id are keyed by
 * that id: a later file's row with the same trace is dropped, and one with a different trace is
 * kept and counted. Rows without an id are always kept, and counted only when their trace was
 * first shown by another file.
 */
#include <cstddef>
#include <string>
#include <string_view>

#include "donustur/kopya_ic.h"
#include "temel/bicim.h"

namespace donustur {

// Later rows are always compared with the first one seen, so the entry is never replaced.
bool kopyaSayaci::gor(std::size_t dosya, std::string_view kimlik, std::string_view iz,
                      std::string_view yer) {
  if (kimlik.empty()) {
    const auto [it, yeni] = izler.try_emplace(std::string(iz), dosya);
    // The post-increment tests the old count, so only the first such row's place is remembered.
    if (!yeni && it->second != dosya && birebir++ == 0) ilkBirebir = yer;
    return true;
  }
  const auto [it, yeni] =
      kimlikler.try_emplace(std::string(kimlik), kimlikIzi{std::string(iz), dosya});
  // A repeat inside the file that first showed the id is never treated as a cross-file copy.
  if (yeni || it->second.dosya == dosya) return true;
  if (it->second.iz == iz) {
    ++ayni;
    return false;
  }
  if (farkli++ == 0) ilkFarkli = yer;
  return true;
}

void kopyaSayaci::bildir(Sonuc& sonuc, std::string_view onek) const {
  if (ayni > 0)
    sonuc.uyar("%s %d satır iki dosyada aynı kimlik ve aynı değerlerle var; bir kez sayıldı", onek,
               ayni);
  if (farkli > 0)
    sonuc.uyar(
        "%s %d satırın kimliği başka bir dosyada değerleri farklı bir satırda da geçiyor (ilki "
        "%s); değerleri farklı olduğu için iki satır da sayıldı. Kimlikler dosyaya özel olabilir "
        "ya da sonraki dosyada aynı işlemin iadesi gelmiş olabilir",
        onek, farkli, ilkFarkli);
  if (birebir > 0)
    sonuc.Dikkat.push_back(temel::Bicimle(
        "%s %d satır iki dosyada birebir aynı ve iki kez sayıldı (ilki %s). Aynı dönem iki kez "
        "yüklendiyse dosyalardan birini çıkarın; ayrı işlemlerse toplamlar doğrudur.",
        onek, birebir, ilkBirebir));
}

}  // namespace donustur
