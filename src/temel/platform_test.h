#pragma once

// The platform calls tests need, for the tests of every package.

#include <cstdlib>
#include <optional>
#include <string>

#include "temel/platform_ic.h"

namespace temel {

// While it lives, the machine's local time follows the zone `tz` (a TZ text); then the
// zone before it comes back.
class DenemeBolgesi {
 public:
  explicit DenemeBolgesi(const char* tz) {
    if (const char* eski = std::getenv("TZ")) eski_ = eski;
    kuruldu_ = platform::BolgeKur(tz);
  }
  ~DenemeBolgesi() { platform::BolgeKur(eski_ ? eski_->c_str() : nullptr); }
  DenemeBolgesi(const DenemeBolgesi&) = delete;
  DenemeBolgesi& operator=(const DenemeBolgesi&) = delete;

  bool kuruldu() const { return kuruldu_; }

 private:
  std::optional<std::string> eski_;
  bool kuruldu_ = false;
};

}  // namespace temel
