#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "tablo/json_ic.h"
#include "temel/sayi.h"

namespace tablo {

namespace {

using No = jsonBelge::No;

// The number written under the key, if the object holds a number there.
std::optional<std::string_view> sayiMetni(const jsonBelge& belge, No nesne,
                                          std::string_view anahtar) {
  const auto d = belge.uye(nesne, anahtar);
  if (!d || belge.tur(*d) != jsonBelge::Tur::Sayi) return std::nullopt;
  return belge.metin(*d);
}

// The page number and size are only informative, so they read leniently: 0 for
// anything but a whole number, and the nearest limit for one past 64 bits.
std::int64_t hosgoruyle(const jsonBelge& belge, No nesne, std::string_view anahtar) {
  const auto yazi = sayiMetni(belge, nesne, anahtar);
  if (!yazi) return 0;
  if (const auto n = temel::TamSayiOku(*yazi)) return *n;
  const bool eksi = yazi->starts_with('-');
  if (yazi->find_first_not_of("0123456789", eksi ? 1 : 0) != std::string_view::npos) return 0;
  return eksi ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

std::optional<APISayfa> sayfaBilgisi(const jsonBelge& belge, No nesne) {
  const auto tamSayi = [&](std::string_view anahtar) -> std::optional<std::int64_t> {
    const auto yazi = sayiMetni(belge, nesne, anahtar);
    if (!yazi) return std::nullopt;
    return temel::TamSayiOku(*yazi);
  };
  const auto toplam = tamSayi("totalPages");
  const auto kayit = tamSayi("totalElements");
  if (!toplam || !kayit) return std::nullopt;
  return APISayfa{.No = hosgoruyle(belge, nesne, "page"),
                  .Boyut = hosgoruyle(belge, nesne, "size"),
                  .Toplam = *toplam,
                  .Kayit = *kayit};
}

}  // namespace tablo
