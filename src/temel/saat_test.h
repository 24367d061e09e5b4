#pragma once

#include <mutex>

#include "temel/saat.h"
#include "temel/zaman.h"

namespace temel {

// A clock for tests: while it lives, Zaman::Simdi answers the time it holds, which the
// test sets or moves on. Clocks nest; each gives back the one it replaced.
class DenemeSaati final : public ZamanKaynagi {
 public:
  explicit DenemeSaati(Zaman simdi) : simdi_(simdi), onceki_(ZamanKaynagiKur(this)) {}
  ~DenemeSaati() override { ZamanKaynagiKur(onceki_); }
  DenemeSaati(const DenemeSaati&) = delete;
  DenemeSaati& operator=(const DenemeSaati&) = delete;

  Zaman Simdi() const override {
    std::lock_guard kilit(mu_);
    return simdi_;
  }
  void Ayarla(Zaman simdi) {
    std::lock_guard kilit(mu_);
    simdi_ = simdi;
  }
  void Ilerlet(Sure sure) {
    std::lock_guard kilit(mu_);
    simdi_ = simdi_.Ekle(sure);
  }

 private:
  mutable std::mutex mu_;
  Zaman simdi_;
  const ZamanKaynagi* onceki_;
};

}  // namespace temel
