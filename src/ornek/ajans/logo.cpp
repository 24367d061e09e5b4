#include <png.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ornek/ajans/ajans.h"

namespace ornek::ajans {

namespace {

constexpr int kBoyut = 240;

struct renk {
  std::uint8_t k, y, m, a;
};
constexpr renk kKoyu{11, 107, 102, 255};
constexpr renk kAcik{124, 196, 189, 255};

// The colour of the pixel whose centre lies at (dx, dy) from the image's centre; the
// first rule that holds wins, and a pixel none holds stays transparent.
std::optional<renk> boya(double dx, double dy) {
  const double r = std::sqrt(dx * dx + dy * dy);
  if (r >= 100 && r <= 114) return kKoyu;  // the ring
  const auto igne = [&](double a) {
    return a >= 0 && a <= 84 && std::abs(dx) <= 13 * (1 - a / 84);
  };
  if (igne(-dy)) return kKoyu;  // north
  if (igne(dy)) return kAcik;   // south
  if (r <= 9) return kKoyu;     // the hub
  return std::nullopt;
}

}  // namespace

std::string Logo() {
  std::vector<std::uint8_t> pikseller(kBoyut * kBoyut * 4, 0);
  for (int y = 0; y < kBoyut; ++y) {
    for (int x = 0; x < kBoyut; ++x) {
      const auto r = boya(x + 0.5 - kBoyut / 2, y + 0.5 - kBoyut / 2);
      if (!r) continue;
      std::uint8_t* p = &pikseller[static_cast<std::size_t>((y * kBoyut + x) * 4)];
      p[0] = r->k;
      p[1] = r->y;
      p[2] = r->m;
      p[3] = r->a;
    }
  }
  png_image resim{};
  resim.version = PNG_IMAGE_VERSION;
  resim.width = kBoyut;
  resim.height = kBoyut;
  resim.format = PNG_FORMAT_RGBA;
  png_alloc_size_t boy = 0;
  // An image made in memory always encodes; a failure is the program's own fault.
  if (!png_image_write_get_memory_size(resim, boy, 0, pikseller.data(), 0, nullptr))
    throw std::logic_error("örnek ajans logosu yazılamadı");
  std::string png(boy, '\0');
  if (!png_image_write_to_memory(&resim, png.data(), &boy, 0, pikseller.data(), 0, nullptr))
    throw std::logic_error("örnek ajans logosu yazılamadı");
  png.resize(boy);
  return png;
}

}  // namespace ornek::ajans
