#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "temel/hata.h"

namespace temel {

namespace bicim_ic {

// The kinds of argument that the verbs tell apart.
enum class Tur : std::uint8_t { Tamsayi, Karakter, Ondalik, Mantiksal, Metin, Hata };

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
  Tur tur() const;

 private:
  Deger deger_;
};

// The kind of an argument of type T, as the constructors of Arguman take it.
template <class T>
consteval Tur TurU() {
  if constexpr (std::same_as<T, bool>)
    return Tur::Mantiksal;
  else if constexpr (std::same_as<T, char32_t>)
    return Tur::Karakter;
  else if constexpr (std::integral<T>)
    return Tur::Tamsayi;
  else if constexpr (std::floating_point<T>)
    return Tur::Ondalik;
  else if constexpr (std::same_as<T, Hata>)
    return Tur::Hata;
  else
    return Tur::Metin;
}

// A fault of a message text. Reached while compiling, the call stops the build with the
// text and the reason in the compiler's message.
[[noreturn]] void Hatali(std::string_view kalip, std::string_view neden);
[[noreturn]] void Uymuyor(std::string_view kalip, char harf, Tur tur);

// One verb with its flags, width and precision, as in "%-8.3s".
struct Fiil {
  bool sola = false;    // -
  bool arti = false;    // +
  bool bosluk = false;  // ' '
  bool sifir = false;   // 0
  std::optional<int> genislik;
  std::optional<int> duyarlik;
  char harf = 0;
};

// Widths beyond this are a mistake in the text, never a wish.
inline constexpr int kEnBuyukGenislik = 10000;

constexpr std::optional<int> SayiOku(std::string_view kalip, std::size_t& i) {
  if (i >= kalip.size() || kalip[i] < '0' || kalip[i] > '9') return std::nullopt;
  int sayi = 0;
  for (; i < kalip.size() && kalip[i] >= '0' && kalip[i] <= '9'; ++i) {
    sayi = sayi * 10 + (kalip[i] - '0');
    if (sayi > kEnBuyukGenislik) Hatali(kalip, "genişlik ya da duyarlık çok büyük");
  }
  return sayi;
}

// Reads the verb that starts after a '%' at i and moves i past it.
constexpr Fiil FiilOku(std::string_view kalip, std::size_t& i) {
  Fiil f;
  for (; i < kalip.size(); ++i) {
    const char c = kalip[i];
    if (c == '-')
      f.sola = true;
    else if (c == '+')
      f.arti = true;
    else if (c == ' ')
      f.bosluk = true;
    else if (c == '0')
      f.sifir = true;
    else
      break;
  }
  f.genislik = SayiOku(kalip, i);
  if (i < kalip.size() && kalip[i] == '.') {
    ++i;
    f.duyarlik = SayiOku(kalip, i).value_or(0);
  }
  if (i == kalip.size()) Hatali(kalip, "'%' fiilsiz bitiyor");
  f.harf = kalip[i++];
  return f;
}

// Whether the verb fits an argument of the kind; %w has become %v by now.
constexpr void Uydur(std::string_view kalip, const Fiil& f, Tur tur) {
  const auto biri = [&](std::string_view harfler) {
    if (harfler.find(f.harf) == std::string_view::npos) Uymuyor(kalip, f.harf, tur);
  };
  switch (tur) {
    case Tur::Tamsayi:
      biri("dv");
      break;
    case Tur::Karakter:
      biri("dvq");
      break;  // a number to %d and %v, as a rune is
    case Tur::Ondalik:
      biri("vfeg");
      break;
    case Tur::Mantiksal:
      biri("vt");
      break;
    case Tur::Metin:
    case Tur::Hata:
      biri("svq");
      if (f.arti || f.bosluk) Hatali(kalip, "metin fiilinde '+' ya da ' ' bayrağı");
      break;
  }
}

// Checks every verb of the text against the kind of its argument, and the count of
// arguments; `turu(i)` gives the kind of argument i. %w is allowed only in an error's
// text (`hataf`), once, for an error.
template <class TurAl>
constexpr void Denetle(std::string_view kalip, std::size_t adet, TurAl turu, bool hataf) {
  std::size_t sira = 0;
  bool sarildi = false;
  for (std::size_t i = kalip.find('%'); i != std::string_view::npos; i = kalip.find('%', i)) {
    ++i;
    Fiil f = FiilOku(kalip, i);
    if (f.harf == '%') continue;
    if (sira == adet) Hatali(kalip, "argüman eksik");
    const Tur tur = turu(sira++);
    if (f.harf == 'w') {
      if (!hataf) Hatali(kalip, "%w yalnız bir hata yaparken kullanılır");
      if (tur != Tur::Hata) Hatali(kalip, "%w bir hata argümanı ister");
      if (sarildi) Hatali(kalip, "birden çok %w");
      sarildi = true;
      f.harf = 'v';
    }
    Uydur(kalip, f, tur);
  }
  if (sira != adet) Hatali(kalip, "fazla argüman");
}

// The message text of a Bicimle (kHataf false) or Hataf call with arguments of types A.
// A literal text is checked against the argument types while compiling; any other text
// is checked when it is formatted.
template <bool kHataf, class... A>
class Kalip {
 public:
  template <std::size_t N>
  consteval Kalip(const char (&metin)[N]) : metin_(metin, N - 1), denetlendi_(true) {
    constexpr std::array<Tur, sizeof...(A)> turler{TurU<A>()...};
    Denetle(
        metin_, turler.size(), [&](std::size_t i) { return turler[i]; }, kHataf);
  }
  template <class S>
  requires(!std::is_array_v<S> && std::convertible_to<const S&, std::string_view>)
      Kalip(const S& metin)
      : metin_(metin) {}

  std::string_view metin() const { return metin_; }
  bool denetlendi() const { return denetlendi_; }

 private:
  std::string_view metin_;
  bool denetlendi_ = false;
};

std::string bicimle(std::string_view kalip, std::span<const Arguman> argumanlar, bool denetlendi);
Hata hataf(std::string_view kalip, std::span<const Arguman> argumanlar, bool denetlendi);

}  // namespace bicim_ic

// Formats a message text written with printf-style verbs: %d %5d %02d %-4d, %s %-10s
// %.5s, %q (a quoted text, or a quoted single character for a char32_t), %v (a value in
// its plain form, an error's text, a float in its shortest form), %f %.2f %e %g, %t, %%.
// Widths and cuts of texts count code points. A literal text whose verbs do not fit the
// argument types, or whose count of verbs does not fit the count of arguments, does not
// compile; any other text with such a fault throws std::invalid_argument.
template <class... A>
std::string Bicimle(bicim_ic::Kalip<false, std::type_identity_t<A>...> kalip, const A&... a) {
  const std::array<bicim_ic::Arguman, sizeof...(A)> argumanlar{bicim_ic::Arguman(a)...};
  return bicim_ic::bicimle(kalip.metin(), argumanlar, kalip.denetlendi());
}

// An error from a message text; the error given to a %w verb becomes its wrapped cause
// (and %w prints that error's text).
template <class... A>
Hata Hataf(bicim_ic::Kalip<true, std::type_identity_t<A>...> kalip, const A&... a) {
  const std::array<bicim_ic::Arguman, sizeof...(A)> argumanlar{bicim_ic::Arguman(a)...};
  return bicim_ic::hataf(kalip.metin(), argumanlar, kalip.denetlendi());
}

// Go's %q of a text: double quotes, printable Unicode kept, the rest escaped.
std::string Tirnakla(std::string_view metin);

}  // namespace temel
