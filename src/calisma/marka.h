#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "temel/hata.h"

// The agency's brand and the dashboard setting, two files at the working folder's root.
namespace calisma {

inline constexpr std::string_view kMarkaDosyasi = "marka.json";
inline constexpr std::string_view kPanoDosyasi = "pano.json";

// The agency brand shown on reports and panels.
struct Marka {
  std::string Ad;
  std::string Not;       // may hold line feeds
  std::string Logo;      // the logo file's bytes; empty when there is none
  std::string LogoTuru;  // "image/png" or "image/jpeg"; empty without a logo
};

// Whether a text the user wrote fits its place: valid UTF-8, at most `enCok` characters
// and no invisible control character (a line feed only where lines are allowed). `ad`
// names the text in the message.
temel::Durum metinGecerli(std::string_view ad, std::string_view metin, std::size_t enCok,
                          bool satirlar);

// The dashboard setting "pano.json" as this program writes it.
struct panoAyari {
  std::int64_t Surum = 0;
  bool OtomatikIslemeKapali = false;
};

// What "pano.json" was found to be. A file that is not this program's own is kept as it
// is, and turns automatic processing off.
enum class PanoDurumu : std::uint8_t { Yok, Kendi, Yabanci };

struct PanoOkunan {
  panoAyari Ayar;
  PanoDurumu Durum = PanoDurumu::Yok;
};

}  // namespace calisma
