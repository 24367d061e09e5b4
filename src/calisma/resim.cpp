/*
 * Finds an image's width and height from bytes in memory, without decoding pixels. PNG goes
 * through libpng: a read callback feeds it from a string_view, and an error callback stores the
 * message and longjmps back to the setjmp in pngBasligi. JPEG is handled by walking the marker
 * segments up to the first supported frame header. Both return ResimBoyutu, with En as the width
 * and Boy as the height.
 */
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "calisma/resim_ic.h"

namespace calisma {

namespace {

// State shared with the callbacks through both the error pointer and the I/O pointer: the bytes
// not yet read and the first error text.
struct PngOkuma {
  std::string_view kalan;
  // Zeroed, and strncpy copies at most 199 bytes, so the message always stays terminated.
  char mesaj[200] = {};
};

// Must not return to libpng; png_longjmp goes back to the setjmp in pngBasligi.
extern "C" void pngHatasi(png_structp png, png_const_charp mesaj) {
  auto* o = static_cast<PngOkuma*>(png_get_error_ptr(png));
  std::strncpy(o->mesaj, mesaj, sizeof o->mesaj - 1);
  png_longjmp(png, 1);
}

extern "C" void pngUyarisi(png_structp, png_const_charp) {}

// A request past the end raises a libpng error, which reaches pngHatasi and stores this message.
extern "C" void pngOku(png_structp png, png_bytep hedef, png_size_t n) {
  auto* o = static_cast<PngOkuma*>(png_get_io_ptr(png));
  if (n > o->kalan.size()) png_error(png, "PNG dosyası erken bitiyor");
  std::memcpy(hedef, o->kalan.data(), n);
  o->kalan.remove_prefix(n);
}

// Kept free of objects with destructors, since libpng leaves it by longjmp.
bool pngBasligi(PngOkuma& o, png_uint_32& en, png_uint_32& boy) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &o, pngHatasi, pngUyarisi);
  if (png == nullptr) return false;
  png_infop bilgi = png_create_info_struct(png);
  // setjmp returns nonzero when an error jumps back here later; both structures are then freed and
  // false is returned.
  if (bilgi == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &bilgi, nullptr);
    return false;
  }
  png_set_read_fn(png, &o, pngOku);
  // Reads the stream up to the image header, pulling bytes through pngOku.
  png_read_info(png, bilgi);
  en = png_get_image_width(png, bilgi);
  boy = png_get_image_height(png, bilgi);
  png_destroy_read_struct(&png, &bilgi, nullptr);
  return true;
}

}  // namespace

temel::HataVeya<ResimBoyutu> pngBoyutu(std::string_view baytlar) {
  PngOkuma o;
  o.kalan = baytlar;
  png_uint_32 en = 0, boy = 0;
  if (!pngBasligi(o, en, boy))
    return std::unexpected(temel::Hata(o.mesaj[0] != 0 ? o.mesaj : "PNG okunamadı"));
  return ResimBoyutu{en, boy};
}

temel::HataVeya<ResimBoyutu> jpegBoyutu(std::string_view b) {
  const auto bayt = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
  // Big-endian 16-bit value; bytes 0x01 0x2C give 300.
  const auto iki = [&](std::size_t i) { return std::int64_t{bayt(i)} << 8 | bayt(i + 1); };
  const auto bozuk = [](const char* neden) {
    return std::unexpected(temel::Hata(std::string("JPEG başlığı okunamadı: ") + neden));
  };
  // The data must start with the SOI marker FF D8.
  if (b.size() < 2 || bayt(0) != 0xFF || bayt(1) != 0xD8) return bozuk("başlangıç işareti yok");
  std::size_t i = 2;
  while (true) {
    if (i >= b.size()) return bozuk("dosya erken bitiyor");
    if (bayt(i) != 0xFF) return bozuk("işaret bekleniyordu");
    // A marker may be preceded by any number of fill bytes.
    while (i < b.size() && bayt(i) == 0xFF) ++i;
    if (i >= b.size()) return bozuk("dosya erken bitiyor");
    const unsigned isaret = bayt(i++);
    // TEM and RST0–RST7 carry no length field, so scanning goes straight on to the next marker.
    if (isaret == 0x01 || (isaret >= 0xD0 && isaret <= 0xD7)) continue;  // no length
    // Reaching SOI, EOI or SOS before any frame header means there is no size to report.
    if (isaret == 0xD8 || isaret == 0xD9 || isaret == 0xDA)
      return bozuk("çerçeve başlığından önce görüntü verisi ya da son");
    if (i + 2 > b.size()) return bozuk("dosya erken bitiyor");
    const std::int64_t uzunluk = iki(i);
    // The length counts its own two bytes, so anything below 2 cannot be a segment.
    if (uzunluk < 2) return bozuk("bölüm uzunluğu geçersiz");
    // C0–CF are frame headers except C4, C8 and CC; only C0–C2 (baseline, extended and
    // progressive) are accepted.
    if (isaret >= 0xC0 && isaret <= 0xCF && isaret != 0xC4 && isaret != 0xC8 && isaret != 0xCC) {
      if (isaret > 0xC2) return bozuk("desteklenmeyen JPEG türü");
      if (uzunluk < 8 || i + 7 > b.size()) return bozuk("dosya erken bitiyor");
      // The segment holds length (2 bytes), precision (1), height at i+3 and width at i+5; 00 11
      // 08 01 E0 02 80 gives 640×480.
      return ResimBoyutu{iki(i + 5), iki(i + 3)};
    }
    // i points at the length field, which counts itself, so this lands on the next marker; a jump
    // past the end fails on the next pass.
    i += static_cast<std::size_t>(uzunluk);
  }
}

}  // namespace calisma
