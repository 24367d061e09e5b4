#pragma once

#include <cstddef>
#include <cstring>
#include <expected>
#include <functional>
#include <optional>
#include <string>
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
  // Calls f(local name, value) for every attribute in the order written, for a reader
  // that takes several attributes of an element in one pass.
  template <class F>
  void Gez(F&& f) const {
    for (const char* const* n = ham_; *n != nullptr; n += 2)
      f(yerelAd(n[0]), std::string_view(n[1]));
  }

  // The name after the namespace, as elements and attributes are named here. Sought from
  // the end: a namespace is long and a local name short, and a sheet has millions.
  static std::string_view yerelAd(std::string_view ad) {
    std::size_t i = ad.size();
    while (i > 0 && ad[i - 1] != kAyrac) --i;
    return ad.substr(i);
  }
  // Between a namespace and a local name in the names the parser hands over. U+0001
  // cannot appear in an XML 1.0 name or namespace.
  static constexpr char kAyrac = '\x01';

 private:
  const char* const* ham_;
};

// Whether a name is the given one, compared in place: the readers of sheets and shared
// strings match each of millions of tags against a few names, and the general
// comparison would be a call each time.
template <std::size_t N>
bool adMi(std::string_view ad, const char (&beklenen)[N]) {
  return ad.size() == N - 1 && std::memcmp(ad.data(), beklenen, N - 1) == 0;
}

// What a reader does with the tokens of a part. Elements are named by their local name;
// character data may come in several pieces. A returned error ends the read.
struct xmlOlaylari {
  std::function<temel::Durum(std::string_view ad, const xmlNitelikleri& nitelikler)> basla = {};
  std::function<temel::Durum(std::string_view ad)> bitir = {};
  std::function<temel::Durum(std::string_view parca)> metin = {};
};

// The same for a reader that takes the tokens itself, called straight from the parser
// with no function object between: the readers of sheets and shared strings see
// millions of tokens.
class xmlDinleyici {
 public:
  virtual temel::Durum basla(std::string_view ad, const xmlNitelikleri& nitelikler) = 0;
  virtual temel::Durum bitir(std::string_view ad) = 0;
  virtual temel::Durum metin(std::string_view parca) = 0;
  // Whether character data is wanted at all.
  virtual bool metinIster() const { return true; }
  // Whether `bitir` is told which element ends; a reader that keeps track of where it is
  // gets an empty name and spares the search for it.
  virtual bool bitisAdiIster() const { return true; }

 protected:
  ~xmlDinleyici() = default;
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

// The XML parser's error code in the program's own words; a code without them keeps
// the parser's text.
std::string xmlHataMetni(int kod);

// Every token of a UTF-8 document in order; a document without any element is an empty
// stream. Document type declarations are refused, and with them every entity
// declaration, so no reference can expand beyond the five predefined ones.
xmlDurumu xmlAkit(const xmlKaynagi& kaynak, const xmlOlaylari& olaylar);
xmlDurumu xmlAkit(const xmlKaynagi& kaynak, xmlDinleyici& dinleyici);
// The root element with its content; a document without one fails, and whatever follows
// the root is not read.
xmlDurumu xmlCoz(const xmlKaynagi& kaynak, const xmlOlaylari& olaylar);
xmlDurumu xmlCoz(const xmlKaynagi& kaynak, xmlDinleyici& dinleyici);

}  // namespace tablo
