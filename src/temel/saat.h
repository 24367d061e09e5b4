#pragma once

#include "temel/zaman.h"

// The one clock of the program. Everything that needs "now" asks Zaman::Simdi, so a test
// can put a clock of its own in place of the machine's and check decision times,
// durations and "today" without waiting.
namespace temel {

// A source of "now" other than the machine's clock.
class ZamanKaynagi {
 public:
  virtual ~ZamanKaynagi() = default;
  // Called from any thread.
  virtual Zaman Simdi() const = 0;
};

// Makes Zaman::Simdi ask `kaynak` (nullptr: the machine's clock again) and returns the
// source it asked before. The source must stay alive until it is replaced.
const ZamanKaynagi* ZamanKaynagiKur(const ZamanKaynagi* kaynak);

}  // namespace temel
