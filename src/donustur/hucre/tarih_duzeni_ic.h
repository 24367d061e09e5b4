#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "temel/duzen.h"
#include "temel/zaman.h"

namespace donustur {

// A reference-date layout ready to read the dates of statements. Fields of one or two
// digits take two when two are there, a space takes a run of spaces, a fraction may
// follow the seconds where the layout shows none, and the date must exist. Layout
// elements other than the year, month, day, hour, minute, second, fraction, AM/PM and
// offset never match, so such a layout reads nothing. Views into the layout's text.
class TarihDuzeni {
 public:
  explicit TarihDuzeni(std::string_view duzen);

  // The day the whole text writes, at 00:00:00 UTC; a text with an offset gives its
  // day in Turkey time. Nothing when the text does not fit.
  std::optional<temel::Zaman> Oku(std::string_view metin) const;

 private:
  std::vector<temel::DuzenParcasi> parcalar_;
};

// The calendar day of an instant in Turkey time, at 00:00:00 UTC.
temel::Zaman turkiyeGunu(const temel::Zaman& an);

}  // namespace donustur
