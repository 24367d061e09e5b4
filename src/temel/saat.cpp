#include "temel/saat.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>

#include "temel/platform_ic.h"

namespace temel {
namespace {

// Readers on any thread load the source without a lock; swapping it is rare.
std::atomic<const ZamanKaynagi*> kaynak_{nullptr};

}  // namespace

const ZamanKaynagi* ZamanKaynagiKur(const ZamanKaynagi* kaynak) {
  return kaynak_.exchange(kaynak, std::memory_order_acq_rel);
}

Zaman Zaman::Simdi() {
  if (const ZamanKaynagi* k = kaynak_.load(std::memory_order_acquire)) return k->Simdi();
  const auto simdi = std::chrono::system_clock::now();
  const std::time_t saniye = std::chrono::system_clock::to_time_t(simdi);
  const auto nano = std::chrono::duration_cast<Sure>(simdi.time_since_epoch()).count();
  return Unix(0, nano).Bolgede(OfsetBolgesi(platform::YerelOfset(saniye)));
}

}  // namespace temel
