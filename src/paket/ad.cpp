/*
 * Checks package file names against a fixed byte set, a length limit, rules on dots and the
 * Windows device names; adlariDenetle applies that check to each name of a list in order and also
 * refuses a repeated name, returning the first fault it meets.
 */
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "paket/paket.h"
#include "temel/bicim.h"

namespace paket {

namespace {

// Counted in bytes, so a name of 100 "a" passes and one of 101 fails.
constexpr std::size_t kEnUzunAd = 100;

// Names that Windows opens as devices, whatever extension follows them.
constexpr std::array<std::string_view, 22> kAygitlar{
    "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
    "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9",
};

// Only lowercase ASCII letters pass, so uppercase letters, spaces, slashes and every byte of a
// multibyte UTF-8 letter such as "ö" are refused.
bool izinli(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

}  // namespace

temel::Durum AdGecerli(std::string_view ad) {
  const auto hata = [&] {
    return std::unexpected(temel::Hataf("paket dosya adı kullanılamaz: %q", ad));
  };
  if (ad.empty() || ad.size() > kEnUzunAd || ad.front() == '.' || ad.back() == '.') return hata();
  if (ad.find("..") != std::string_view::npos) return hata();
  for (const char c : ad)
    if (!izinli(c)) return hata();
  // With no "." in the name, find gives npos and substr keeps the whole name, so "nul" is compared
  // whole; "lpt9.tar.gz" gives "lpt9".
  const std::string_view kok = ad.substr(0, ad.find('.'));
  for (const std::string_view aygit : kAygitlar)
    if (kok == aygit) return hata();
  return {};
}

temel::Durum adlariDenetle(std::span<const Dosya> dosyalar) {
  // Holds views into the files' own names, which stay alive for the whole call.
  std::unordered_set<std::string_view> gorulen;
  for (const Dosya& d : dosyalar) {
    TEMEL_DENE(AdGecerli(d.Ad));
    // The repeat check comes after the name check of the same file, so for each file an invalid
    // name is reported before it could count as a repeat.
    if (!gorulen.insert(d.Ad).second)
      return std::unexpected(temel::Hataf("paket dosya adı iki kez geçiyor: %q", d.Ad));
  }
  return {};
}

}  // namespace paket
