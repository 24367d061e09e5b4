#include "temel/bicim.h"

#include <fmt/printf.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "temel/metin.h"
#include "temel/ondalik.h"
#include "temel/tirnak.h"

namespace temel {

namespace bicim_ic {

void Hatali(std::string_view kalip, std::string_view neden) {
  throw std::invalid_argument(fmt::format("biçim {}: {}", Tirnakla(kalip), neden));
}

void Uymuyor(std::string_view kalip, char harf, Tur tur) {
  constexpr std::string_view kAdlar[] = {"tamsayı",   "karakter", "ondalık",
                                         "mantıksal", "metin",    "metin"};
  Hatali(kalip,
         fmt::format("%{} bir {} argümanına uymuyor", harf, kAdlar[static_cast<std::size_t>(tur)]));
}

Tur Arguman::tur() const {
  constexpr Tur kTurler[] = {Tur::Tamsayi,  Tur::Tamsayi, Tur::Ondalik, Tur::Mantiksal,
                             Tur::Karakter, Tur::Metin,   Tur::Hata};
  static_assert(std::size(kTurler) == std::variant_size_v<Deger>);
  return kTurler[deger_.index()];
}

namespace {

// Pads to the width counted in code points, as the verbs count it.
std::string Doldur(std::string metin, const Fiil& f) {
  const std::size_t uzunluk = KodNoktasiSay(metin);
  if (!f.genislik || static_cast<std::size_t>(*f.genislik) <= uzunluk) return metin;
  const std::size_t eksik = static_cast<std::size_t>(*f.genislik) - uzunluk;
  if (f.sola) return metin.append(eksik, ' ');
  return std::string(eksik, f.sifir ? '0' : ' ') + metin;
}

// The shortest text that reads back to the same float, with an exponent only when the
// decimal exponent is below -4 or at least 6: 0.0001, 123456, 1e+06, 1.5e-05.
std::string KisaOndalik(double sayi) {
  char bilimsel[32];
  const auto son =
      std::to_chars(bilimsel, bilimsel + sizeof bilimsel, sayi, std::chars_format::scientific).ptr;
  const std::string_view metin(bilimsel, static_cast<std::size_t>(son - bilimsel));
  std::size_t usBasi = metin.find('e') + 1;
  if (metin[usBasi] == '+') ++usBasi;  // from_chars takes no plus sign
  int us = 0;
  std::from_chars(metin.data() + usBasi, metin.data() + metin.size(), us);
  if (us < -4 || us >= 6) return std::string(metin);
  return KisaMetin(sayi);
}

template <class T>
std::string TamsayiBicimle(const Fiil& f, T sayi) {
  std::string kalip = "%";
  if (f.sola) kalip += '-';
  if (f.arti) kalip += '+';
  if (f.bosluk) kalip += ' ';
  if (f.sifir) kalip += '0';
  if (f.genislik) kalip += std::to_string(*f.genislik);
  if (f.duyarlik) kalip += '.' + std::to_string(*f.duyarlik);
  kalip += std::is_signed_v<T> ? 'd' : 'u';  // printf's %d would read it as signed
  return fmt::sprintf(kalip, sayi);
}

std::string OndalikBicimle(const Fiil& f, double sayi) {
  const bool sayiDegil = std::isnan(sayi);
  std::string govde;
  if (sayiDegil)
    govde = "NaN";
  else if (std::isinf(sayi))
    govde = "Inf";
  else if (f.harf == 'f' || f.harf == 'e' || f.duyarlik)
    govde =
        fmt::sprintf(fmt::format("%.{}{}", f.duyarlik.value_or(6), f.harf == 'v' ? 'g' : f.harf),
                     std::fabs(sayi));
  else
    govde = KisaOndalik(std::fabs(sayi));

  std::string isaret;
  if (std::signbit(sayi) && !sayiDegil)
    isaret = "-";
  else if (f.arti)
    isaret = "+";
  else if (f.bosluk)
    isaret = " ";
  else if (std::isinf(sayi))
    isaret = "+";  // the infinities always show their sign

  // Zeros go between the sign and the digits; an infinity or NaN is padded with spaces.
  if (f.sifir && !f.sola && std::isfinite(sayi) && f.genislik) {
    Fiil kalan = f;
    kalan.genislik = std::max(0, *f.genislik - static_cast<int>(isaret.size()));
    return isaret + Doldur(std::move(govde), kalan);
  }
  Fiil bosluklu = f;
  bosluklu.sifir = false;
  return Doldur(isaret + govde, bosluklu);
}

// The text of one verb for one argument; the verb is known to fit it.
struct ArgumanBicimi {
  const Fiil& f;

  std::string operator()(std::int64_t x) const { return TamsayiBicimle(f, x); }
  std::string operator()(std::uint64_t x) const { return TamsayiBicimle(f, x); }
  std::string operator()(char32_t x) const {
    if (f.harf == 'q') return Doldur(HarfTirnakla(x), f);
    return TamsayiBicimle(f, std::uint64_t{x});
  }
  std::string operator()(double x) const { return OndalikBicimle(f, x); }
  std::string operator()(bool x) const { return Doldur(x ? "true" : "false", f); }
  std::string operator()(std::string_view x) const { return Metin(x); }
  std::string operator()(const Hata* x) const { return Metin(x->Metin()); }

 private:
  std::string Metin(std::string_view metin) const {
    if (f.duyarlik) metin = IlkKodNoktalari(metin, static_cast<std::size_t>(*f.duyarlik));
    return Doldur(f.harf == 'q' ? Tirnakla(metin) : std::string(metin), f);
  }
};

// Formats the text; a %w verb records its error in `sarilan`. A text that no compiler
// checked is checked first, so that a fault throws before anything is written.
std::string Yaz(std::string_view kalip, std::span<const Arguman> argumanlar, bool denetlendi,
                const Hata** sarilan) {
  if (!denetlendi)
    Denetle(
        kalip, argumanlar.size(), [&](std::size_t i) { return argumanlar[i].tur(); },
        sarilan != nullptr);
  std::string sonuc;
  sonuc.reserve(kalip.size() + 16 * argumanlar.size());
  std::size_t sira = 0;
  for (std::size_t i = 0; i < kalip.size();) {
    const std::size_t yuzde = kalip.find('%', i);
    sonuc.append(kalip.substr(i, yuzde - i));
    if (yuzde == std::string_view::npos) break;
    i = yuzde + 1;
    Fiil f = FiilOku(kalip, i);
    if (f.harf == '%') {
      sonuc.push_back('%');
      continue;
    }
    const Arguman::Deger& deger = argumanlar[sira++].deger();
    if (f.harf == 'w') {
      *sarilan = std::get<const Hata*>(deger);
      f.harf = 'v';
    }
    sonuc += std::visit(ArgumanBicimi{f}, deger);
  }
  return sonuc;
}

}  // namespace

std::string bicimle(std::string_view kalip, std::span<const Arguman> argumanlar, bool denetlendi) {
  return Yaz(kalip, argumanlar, denetlendi, nullptr);
}

Hata hataf(std::string_view kalip, std::span<const Arguman> argumanlar, bool denetlendi) {
  const Hata* sarilan = nullptr;
  std::string metin = Yaz(kalip, argumanlar, denetlendi, &sarilan);
  if (sarilan == nullptr) return Hata(std::move(metin));
  return Hata(std::move(metin), *sarilan);
}

}  // namespace bicim_ic

}  // namespace temel
