/*
 * Hands array memory to the ordinary heap or to whole pages from the platform, chosen by size
 * against kGenisBellekEsigi.
 */
#include "temel/bellek.h"

#include "temel/platform_ic.h"

namespace temel {

void* GenisBellekAl(std::size_t bayt) {
  if (bayt < kGenisBellekEsigi) return ::operator new(bayt);
  void* adres = platform::SayfaAl(bayt);
  if (adres == nullptr) throw std::bad_alloc();
  return adres;
}

void GenisBellekBirak(void* adres, std::size_t bayt) noexcept {
  if (adres == nullptr) return;
  // The size picks the release path, so it must equal the allocated size.
  if (bayt < kGenisBellekEsigi)
    ::operator delete(adres);
  else
    platform::SayfaBirak(adres, bayt);
}

}  // namespace temel
