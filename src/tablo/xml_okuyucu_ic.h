#pragma once

#include <cstddef>
#include <expected>
#include <functional>
#include <optional>
#include <string_view>

#include "temel/hata.h"

namespace tablo {

// The attributes of one start element; they live only during the call that gets them.
class xmlNitelikleri {
 public:
  explicit xmlNitelikleri(const char* const* ham) : ham_(ham) {}

  // The value of the first attribute with that local name, in any namespace.
  std::optional<std::string_view> Bul(std::string_view ad) const;
  // The value of the first attribute with that local name in that namespace.
  std::optional<std::string_view> Bul(std::string_view uzay, std::string_view ad) const;

 private:
  const char* const* ham_;
};

// What a reader does with the tokens of a part. Elements are named by their local name;
// character data may come in several pieces. A returned error ends the read.
struct xmlOlaylari {
  std::function<temel::Durum(std::string_view ad, const xmlNitelikleri& nitelikler)> basla = {};
  std::function<temel::Durum(std::string_view ad)> bitir = {};
  std::function<temel::Durum(std::string_view parca)> metin = {};
};

// A read that went wrong. `okuma` is set when the bytes or their XML were at fault, and
// clear when a handler refused what it saw or the part could not be opened; callers
// name the part only for the former.
struct xmlHatasi {
  temel::Hata hata;
  bool okuma = false;
};
using xmlDurumu = std::expected<void, xmlHatasi>;

// Fills the buffer with the next bytes: how many, 0 at the end.
using xmlKaynagi = std::function<temel::HataVeya<std::size_t>(char* tampon, std::size_t boyut)>;

// Every token of a UTF-8 document in order; a document without any element is an empty
// stream. Document type declarations are refused, and with them every entity
// declaration, so no reference can expand beyond the five predefined ones.
xmlDurumu xmlAkit(const xmlKaynagi& kaynak, const xmlOlaylari& olaylar);
// The root element with its content; a document without one fails, and whatever follows
// the root is not read.
xmlDurumu xmlCoz(const xmlKaynagi& kaynak, const xmlOlaylari& olaylar);

}  // namespace tablo
