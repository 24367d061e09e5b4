#include "sistem/standart.h"

#include <algorithm>

#include "sistem/platform_ic.h"

namespace sistem {

namespace {

// The length of the text's finished letters: without the bytes of a last letter whose
// continuation bytes have not all come yet.
std::size_t bitmisHarfler(std::string_view metin) {
  // A letter is at most four bytes: its first byte lies within the last four.
  const std::size_t alt = metin.size() > 4 ? metin.size() - 4 : 0;
  for (std::size_t i = metin.size(); i > alt; --i) {
    const auto bayt = static_cast<unsigned char>(metin[i - 1]);
    if ((bayt & 0xC0) == 0x80) continue;
    const std::size_t boy = bayt >= 0xF0 ? 4 : bayt >= 0xE0 ? 3 : bayt >= 0xC0 ? 2 : 1;
    return metin.size() - (i - 1) < boy ? i - 1 : metin.size();
  }
  return metin.size();
}

}  // namespace

StandartAkis::Tampon::Tampon(Tutamak tutamak) : tutamak_(tutamak) {
  setp(bellek_.data(), bellek_.data() + bellek_.size());
}

bool StandartAkis::Tampon::yaz() {
  const std::string_view tutulan(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  const std::size_t n = bitmisHarfler(tutulan);
  const bool yazildi = n == 0 || platform::metinYaz(tutamak_, tutulan.substr(0, n)).has_value();
  const std::size_t kalan = tutulan.size() - n;
  std::copy(tutulan.end() - static_cast<std::ptrdiff_t>(kalan), tutulan.end(), bellek_.data());
  setp(bellek_.data(), bellek_.data() + bellek_.size());
  pbump(static_cast<int>(kalan));
  return yazildi;
}

bool StandartAkis::Tampon::bosalt() {
  const std::string_view tutulan(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  const bool yazildi = tutulan.empty() || platform::metinYaz(tutamak_, tutulan).has_value();
  setp(bellek_.data(), bellek_.data() + bellek_.size());
  return yazildi;
}

StandartAkis::Tampon::int_type StandartAkis::Tampon::overflow(int_type c) {
  if (!yaz()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  // At most three bytes of an unfinished letter stay behind: there is room.
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int StandartAkis::Tampon::sync() { return yaz() ? 0 : -1; }

StandartAkis::StandartAkis(Hangisi hangisi)
    : StandartAkis(platform::standartTutamak(hangisi == Hangisi::Hata ? 2 : 1)) {
  // Errors go out as they are written, as the C library's error stream does.
  if (hangisi == Hangisi::Hata) setf(std::ios::unitbuf);
}

StandartAkis::StandartAkis(Tutamak tutamak) : std::ostream(nullptr), tampon_(tutamak) {
  rdbuf(&tampon_);
}

StandartAkis::~StandartAkis() { tampon_.bosalt(); }

}  // namespace sistem
