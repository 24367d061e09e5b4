/*
 * Tests MarkaOku and metinGecerli with files written into temporary working folders. Logos are
 * built on the spot: real grey PNGs through libpng writing into memory, and JPEG heads put
 * together by hand with a chosen frame kind and size, so accepted sizes and refused forms can be
 * made exactly. The cases cover the trimming of name and note, each size and length limit at its
 * edge and one past it, every refusal with its full message, and a folder or link standing where a
 * file is expected.
 */
#include "calisma/marka.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calisma/deneme_test.h"
#include "calisma/klasor.h"
#include "sistem/gecici_test.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::dosyaYaz;

// libpng's write callback: the io pointer is the string given to png_set_write_fn, and each block
// of output is appended to it.
extern "C" void pngYaz(png_structp png, png_bytep veri, png_size_t n) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(veri), n);
}
// Nothing to flush when writing into memory.
extern "C" void pngBosalt(png_structp) {}

// A grey PNG of the given size, written by libpng.
std::string png(png_uint_32 en, png_uint_32 boy) {
  std::string sonuc;
  png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop bilgi = png_create_info_struct(p);
  png_set_write_fn(p, &sonuc, pngYaz, pngBosalt);
  png_set_IHDR(p, bilgi, en, boy, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(p, bilgi);
  // 8-bit grey takes one byte per pixel, so one row is `en` bytes, written `boy` times.
  std::vector<png_byte> satir(en, 0x80);
  for (png_uint_32 i = 0; i < boy; ++i) png_write_row(p, satir.data());
  png_write_end(p, bilgi);
  png_destroy_write_struct(&p, &bilgi);
  return sonuc;
}

// The head of a JPEG: start, an APP0 segment, fill bytes and the frame header of the
// given kind, then the end.
std::string jpeg(unsigned char cerceve, unsigned en, unsigned boy) {
  std::string j = "\xFF\xD8";
  j += std::string("\xFF\xE0\x00\x06JFIF", 8);
  j += "\xFF\xFF";
  j += static_cast<char>(cerceve);
  j += std::string("\x00\x0B\x08", 3);
  // Height first, then width, each as two bytes with the high one first: 300 becomes 0x01, 0x2C.
  for (unsigned n : {boy, en}) {
    j += static_cast<char>(n >> 8);
    j += static_cast<char>(n & 0xFF);
  }
  j += std::string("\x01\x01\x11\x00\xFF\xD9", 6);
  return j;
}

// Text goes in as it stands, with no escaping, so callers write JSON escapes such as "\\n"
// themselves; "logo" appears only when given, so an empty one tests the absent member.
std::string markaJson(const std::string& ad, const std::string& logo, const std::string& not_) {
  std::string j = "{\"ad\": \"" + ad + "\", \"not\": \"" + not_ + "\"";
  if (!logo.empty()) j += ", \"logo\": \"" + logo + "\"";
  return j + "}";
}

class MarkaTest : public deneme::KlasorTesti {
 protected:
  void SetUp() override { ac({"musteriler"}); }
  // The brand read with the given "marka.json" and logo file.
  temel::HataVeya<Marka> oku(const std::string& marka, const std::string& logoAdi = "",
                             const std::string& logo = "") {
    // Each call overwrites marka.json, so one fixture reads several brands in turn; a logo file is
    // written only when named and stays for later calls.
    dosyaYaz(g / "marka.json", marka);
    if (!logoAdi.empty()) dosyaYaz(g / logoAdi, logo);
    return k->MarkaOku();
  }
};

TEST_F(MarkaTest, AnAbsentBrandIsEmpty) {
  auto m = k->MarkaOku();
  ASSERT_TRUE(m) << m.error().Metin();
  EXPECT_TRUE(m->Ad.empty() && m->Logo.empty());
}

TEST_F(MarkaTest, ABrandWithALogo) {
  const std::string logo = png(200, 80);
  // The spaces around name and note are trimmed, and the escaped line feed becomes a real one,
  // allowed in the note.
  auto m = oku(markaJson("  Ajans  ", "logo.png", " satır 1\\nsatır 2 "), "logo.png", logo);
  ASSERT_TRUE(m) << m.error().Metin();
  EXPECT_EQ(m->Ad, "Ajans");
  EXPECT_EQ(m->Not, "satır 1\nsatır 2");
  EXPECT_EQ(m->Logo, logo);
  EXPECT_EQ(m->LogoTuru, "image/png");

  // A JPEG of frame kind 0xC2 and width 4000 passes: the side limit is inclusive.
  m = oku(markaJson("Ajans", "logo.jpg", ""), "logo.jpg", jpeg(0xC2, 4000, 300));
  ASSERT_TRUE(m) << m.error().Metin();
  EXPECT_EQ(m->LogoTuru, "image/jpeg");

  m = oku(markaJson("Ajans", "", "not"));
  ASSERT_TRUE(m) << m.error().Metin();
  EXPECT_EQ(m->Not, "not");
  EXPECT_TRUE(m->Logo.empty() && m->LogoTuru.empty());
}

TEST_F(MarkaTest, SizeLimitsOfTheBrandAndTheLogo) {
  std::string tam = markaJson("Ajans", "", "");
  // Space padding keeps the JSON valid at exactly 65536 bytes, the limit; one byte more is refused
  // before any parse.
  tam.resize(65536, ' ');
  EXPECT_TRUE(oku(tam));
  auto m = oku(tam + " ");
  ASSERT_FALSE(m);
  EXPECT_EQ(m.error().Metin(),
            "marka.json: çok büyük; yalnız ad, logo dosyasının adı ve not yazılır");

  std::string logo = png(10, 10);
  // Zero bytes after the PNG's end bring it to 524288 bytes; it is still accepted and kept whole,
  // and one byte more is refused by size.
  logo.resize(524288, '\0');
  m = oku(markaJson("Ajans", "logo.png", ""), "logo.png", logo);
  ASSERT_TRUE(m) << m.error().Metin();
  EXPECT_EQ(m->Logo.size(), 524288u);
  m = oku(markaJson("Ajans", "logo.png", ""), "logo.png", logo + '\0');
  ASSERT_FALSE(m);
  EXPECT_EQ(m.error().Metin(), "marka.json: logo 512 KB'tan büyük; daha küçük kaydedin");
}

TEST_F(MarkaTest, Refusals) {
  const std::string adOrnek =
      "marka.json: okunamadı; örnek: {\"ad\": \"Ajansınızın adı\", \"logo\": \"logo.png\", "
      "\"not\": \"rapor altına yazılacak not\"}";
  const std::string imza =
      "marka.json: logo PNG ya da JPEG olmalı; SVG içinde betik taşıyabildiği için kabul "
      "edilmez, logoyu PNG olarak kaydedin";
  const auto adHatasi = [](const char* ad) {
    return std::string(
               "marka.json: logo, marka.json ile aynı klasörde duran bir dosyanın adı "
               "olmalı (ör. logo.png), ") +
           ad + " değil";
  };
  std::string bozukPng = png(10, 10);
  bozukPng[29] ^= 1;  // a byte of the header's CRC
  const struct {
    const char* ad;
    std::string marka, logoAdi, logo, hata;  // hata: the message, or its start when it ends in "…"
  } durumlar[] = {
      {"not JSON", "{\"ad\": ", "", "", adOrnek},
      {"a member of another type", R"({"ad": "A", "logo": 5})", "", "", adOrnek},
      {"a blank name", markaJson("  ", "", ""), "", "", "marka.json: ajansın adı boş"},
      {"a name of 121 characters", markaJson(std::string(121, 'a'), "", ""), "", "",
       "marka.json: ajansın adı çok uzun (en çok 120 harf)"},
      {"a tab in the name", markaJson("A\\tB", "", ""), "", "",
       "marka.json: ajansın adı içinde görünmeyen bir işaret var"},
      {"a tab in the note", markaJson("A", "", "x\\ty"), "", "",
       "marka.json: not içinde görünmeyen bir işaret var"},
      {"a carriage return in the note", markaJson("A", "", "x\\r\\ny"), "", "",
       "marka.json: not içinde görünmeyen bir işaret var"},
      {"a note of 601 characters", markaJson("A", "", std::string(601, 'n')), "", "",
       "marka.json: not çok uzun (en çok 600 harf)"},
      {"a logo in a folder", markaJson("A", "img/logo.png", ""), "", "",
       adHatasi("\"img/logo.png\"")},
      {"a logo behind a backslash", markaJson("A", "..\\\\logo.png", ""), "", "",
       adHatasi("\"..\\\\logo.png\"")},
      {"a logo with a drive", markaJson("A", "C:logo.png", ""), "", "", adHatasi("\"C:logo.png\"")},
      {"a logo named ..", markaJson("A", "..", ""), "", "", adHatasi("\"..\"")},
      {"a missing logo", markaJson("A", "logo.png", ""), "", "",
       "marka.json: logo dosyası logo.png çalışma klasöründe yok"},
      {"an SVG logo", markaJson("A", "logo.svg", ""), "logo.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\"><script>alert(1)</script></svg>", imza},
      {"a GIF logo", markaJson("A", "logo.gif", ""), "logo.gif", "GIF89a\x01\x00\x01\x00", imza},
      {"a PNG whose header fails its CRC", markaJson("A", "logo.png", ""), "logo.png", bozukPng,
       "marka.json: logo okunamadı: …"},
      {"a cut PNG", markaJson("A", "logo.png", ""), "logo.png", png(10, 10).substr(0, 20),
       "marka.json: logo okunamadı: …"},
      {"a cut JPEG", markaJson("A", "logo.jpg", ""), "logo.jpg", jpeg(0xC0, 10, 10).substr(0, 16),
       "marka.json: logo okunamadı: …"},
      {"a lossless JPEG", markaJson("A", "logo.jpg", ""), "logo.jpg", jpeg(0xC3, 10, 10),
       "marka.json: logo okunamadı: …"},
      {"a PNG 4001 wide", markaJson("A", "logo.png", ""), "logo.png", png(4001, 10),
       "marka.json: logo 4001×10 piksel; kenarları en çok 4000 piksel olabilir"},
      {"a JPEG 0 high", markaJson("A", "logo.jpg", ""), "logo.jpg", jpeg(0xC1, 10, 0),
       "marka.json: logo 10×0 piksel; kenarları en çok 4000 piksel olabilir"},
  };
  // Each case gets a fresh folder opened with AcMevcut, so no brand or logo file carries over
  // between cases.
  for (const auto& d : durumlar) {
    sistem::deneme::GeciciKlasor kendi;
    fs::create_directory(kendi / "musteriler");
    dosyaYaz(kendi / "marka.json", d.marka);
    if (!d.logoAdi.empty()) dosyaYaz(kendi / d.logoAdi, d.logo);
    auto klasor = AcMevcut(kendi.yol().string());
    ASSERT_TRUE(klasor) << d.ad;
    auto m = (*klasor)->MarkaOku();
    ASSERT_FALSE(m) << d.ad;
    // The ellipsis is three bytes in UTF-8, so dropping them leaves the prefix; the size check
    // makes sure some cause follows it.
    if (d.hata.ends_with("…"))
      EXPECT_TRUE(m.error().Metin().starts_with(d.hata.substr(0, d.hata.size() - 3)) &&
                  m.error().Metin().size() > d.hata.size())
          << d.ad << ": " << m.error().Metin();
    else
      EXPECT_EQ(m.error().Metin(), d.hata) << d.ad;
  }
}

TEST_F(MarkaTest, ALargeSquareLogoAndALongNoteWithLineFeeds) {
  std::string not_;
  for (int i = 0; i < 60; ++i) not_ += i == 0 ? "satır 012" : "\\nsatır 012";
  // 60 lines of 9 characters and 59 line feeds: 599 characters.
  auto m =
      oku(markaJson(std::string(120, 'a'), "logo.png", not_ + "x"), "logo.png", png(4000, 4000));
  ASSERT_TRUE(m) << m.error().Metin();
  EXPECT_EQ(m->Not.size(), 600u + 60u);  // "ı" takes two bytes
}

TEST(MetinGecerli, CountsCharactersAndRefusesControls) {
  const struct {
    std::string metin;
    std::size_t enCok;
    bool satirlar;
    std::string hata;
  } durumlar[] = {
      {"çşğüöı", 6, false, ""},
      {"çşğüöıi", 6, false, "ad çok uzun (en çok 6 harf)"},
      {"a\xff", 6, false, "ad okunamadı"},
      {"a\nb", 6, true, ""},
      {"a\nb", 6, false, "ad içinde görünmeyen bir işaret var"},
      {"a\x7f", 6, true, "ad içinde görünmeyen bir işaret var"},
      {"a\u0085", 6, true, "ad içinde görünmeyen bir işaret var"},
      {"a\u00a0", 6, true, ""},
  };
  // Six Turkish letters fit a limit of six and seven do not; a stray 0xff byte is invalid UTF-8; a
  // line feed passes only with lines allowed; DEL and U+0085 are refused even then; U+00A0, just
  // above the C1 range, passes.
  for (const auto& d : durumlar) {
    auto sonuc = metinGecerli("ad", d.metin, d.enCok, d.satirlar);
    // An empty expected message means the text is accepted.
    EXPECT_EQ(sonuc ? "" : sonuc.error().Metin(), d.hata) << d.metin;
  }
}

TEST_F(MarkaTest, TheBrandFileMustBeAPlainFile) {
  // A folder named marka.json, then a folder named as the logo, each refused by type before any
  // read.
  fs::create_directory(g / "marka.json");
  auto m = k->MarkaOku();
  ASSERT_FALSE(m);
  EXPECT_EQ(m.error().Metin(), "marka.json: bir dosya değil ya da bir bağlantı (kısayol)");
  fs::remove(g / "marka.json");

  dosyaYaz(g / "marka.json", markaJson("A", "logo.png", ""));
  fs::create_directory(g / "logo.png");
  m = k->MarkaOku();
  ASSERT_FALSE(m);
  EXPECT_EQ(m.error().Metin(),
            "marka.json: logo logo.png bir dosya değil ya da bir bağlantı (kısayol)");
  fs::remove(g / "marka.json");

  // This part runs only where links can be made; the link points at a valid brand file and is
  // still refused.
  if (const auto neden = sistem::deneme::BaglantisizNeden()) GTEST_SKIP() << *neden;
  dosyaYaz(g / "gercek.json", markaJson("A", "", ""));
  sistem::deneme::BaglantiYap("gercek.json", g / "marka.json");
  m = k->MarkaOku();
  ASSERT_FALSE(m);
  EXPECT_EQ(m.error().Metin(), "marka.json: bir dosya değil ya da bir bağlantı (kısayol)");
}

}  // namespace
}  // namespace calisma
