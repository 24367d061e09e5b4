#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "temel/hata.h"

namespace temel {

namespace bicim_ic {

// One argument of a message text, taken by value or by reference to the caller's
// object; it lives only as long as the call that formats it.
class Arguman {
 public:
  template <std::signed_integral T>
  requires(!std::same_as<T, char>) Arguman(T d) : deger_(static_cast<std::int64_t>(d)) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char32_t>) Arguman(T d)
      : deger_(static_cast<std::uint64_t>(d)) {}
  template <std::floating_point T>
  Arguman(T d) : deger_(static_cast<double>(d)) {}
  Arguman(bool d) : deger_(d) {}
  Arguman(char32_t harf) : deger_(harf) {}  // a single character: %q quotes it with '
  Arguman(std::string_view s) : deger_(s) {}
  Arguman(const std::string& s) : deger_(std::string_view(s)) {}
  Arguman(const char* s) : deger_(std::string_view(s)) {}
  Arguman(const Hata& h) : deger_(&h) {}

  using Deger = std::variant<std::int64_t, std::uint64_t, double, bool, char32_t, std::string_view,
                             const Hata*>;
  const Deger& deger() const { return deger_; }

 private:
  Deger deger_;
};

std::string bicimle(std::string_view kalip, std::span<const Arguman> argumanlar);
Hata hataf(std::string_view kalip, std::span<const Arguman> argumanlar);

}  // namespace bicim_ic

// Formats a message text written with printf-style verbs: %d %5d %02d %-4d, %s %-10s
// %.5s, %q (a quoted text, or a quoted single character for a char32_t), %v (a value in
// its plain form, an error's text, a float in its shortest form), %f %.2f %e %g, %t, %%.
// Widths and cuts of texts count code points. A verb that does not fit its argument, or
// a count of arguments that does not fit the text, throws std::invalid_argument: every
// message text of the program is formatted once by the tests.
template <class... A>
std::string Bicimle(std::string_view kalip, const A&... a) {
  const std::array<bicim_ic::Arguman, sizeof...(A)> argumanlar{bicim_ic::Arguman(a)...};
  return bicim_ic::bicimle(kalip, argumanlar);
}

// An error from a message text; the error given to a %w verb becomes its wrapped cause
// (and %w prints that error's text).
template <class... A>
Hata Hataf(std::string_view kalip, const A&... a) {
  const std::array<bicim_ic::Arguman, sizeof...(A)> argumanlar{bicim_ic::Arguman(a)...};
  return bicim_ic::hataf(kalip, argumanlar);
}

// Go's %q of a text: double quotes, printable Unicode kept, the rest escaped.
std::string Tirnakla(std::string_view metin);

}  // namespace temel
