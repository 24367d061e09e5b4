/*
 * Tests the package's ZIP writer end to end. zipla gathers every piece Zip hands its writer into
 * one string, geriOku reads that string back through libzip, and merkezDizini parses the central
 * directory from the raw bytes so each entry's method and DOS time and date can be checked
 * exactly. The cases cover a round trip whose bytes repeat on a second run, DOS times at the
 * format's edges, an empty archive, name errors that stop Zip before any write, a writer's own
 * error, and the Turkish text of libzip's error codes.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "paket/paket.h"
#include "paket/zip_ic.h"
#include "paket/zip_oku_test.h"
#include "temel/bicim.h"
#include "temel/zaman.h"

namespace paket {
namespace {

// What the central directory says of one entry, read from the bytes themselves.
struct Kayit {
  std::string ad;
  std::uint16_t yontem = 0;
  // Raw DOS fields as the ZIP format packs them: hour << 11 | minute << 5 | seconds / 2, and (year
  // - 1980) << 9 | month << 5 | day.
  std::uint16_t saat = 0;
  std::uint16_t tarih = 0;
  friend bool operator==(const Kayit&, const Kayit&) = default;
};

// Reads bayt bytes at yer as a little-endian number, starting from the last byte so that it ends
// up highest: bytes 0x01 0x02 give 0x0201. string_view::at throws on a read past the end, so a cut
// archive fails the test instead of reading outside it.
std::uint32_t oku(std::string_view b, std::size_t yer, int bayt) {
  std::uint32_t v = 0;
  for (int i = bayt - 1; i >= 0; --i)
    v = v << 8 | static_cast<unsigned char>(b.at(yer + static_cast<std::size_t>(i)));
  return v;
}

// The archives here carry no comment, so the end record is the last 22 bytes.
std::vector<Kayit> merkezDizini(std::string_view zip) {
  const std::size_t son = zip.size() - 22;
  EXPECT_EQ(oku(zip, son, 4), 0x06054b50u);
  // In the ZIP end record, offset 16 holds where the central directory starts and offset 10 the
  // total number of entries, so the vector gets one Kayit per entry.
  std::size_t yer = oku(zip, son + 16, 4);
  std::vector<Kayit> kayitlar(oku(zip, son + 10, 2));
  for (Kayit& k : kayitlar) {
    EXPECT_EQ(oku(zip, yer, 4), 0x02014b50u);
    k.yontem = static_cast<std::uint16_t>(oku(zip, yer + 10, 2));
    k.saat = static_cast<std::uint16_t>(oku(zip, yer + 12, 2));
    k.tarih = static_cast<std::uint16_t>(oku(zip, yer + 14, 2));
    // The name, extra field and comment lengths at offsets 28, 30 and 32 follow the header's fixed
    // 46 bytes; adding them up moves yer to the next header.
    const std::size_t ad = oku(zip, yer + 28, 2), ek = oku(zip, yer + 30, 2),
                      yorum = oku(zip, yer + 32, 2);
    k.ad = std::string(zip.substr(yer + 46, ad));
    yer += 46 + ad + ek + yorum;
  }
  return kayitlar;
}

// The entries' names and bytes as libzip reads them back.
std::vector<Dosya> geriOku(const std::string& zip) {
  std::vector<Dosya> dosyalar;
  for (deneme::ZipGirdisi& g : deneme::ZipOku(zip))
    dosyalar.push_back({std::move(g.Ad), std::move(g.Veri)});
  return dosyalar;
}

temel::HataVeya<std::string> zipla(const std::vector<Dosya>& dosyalar, const temel::Zaman& zaman) {
  std::string cikti;
  TEMEL_DENE(Zip(
      [&](std::string_view parca) -> temel::Durum {
        cikti += parca;
        return {};
      },
      dosyalar, zaman));
  return cikti;
}

// Bytes that do not compress, so that the archive comes in more than one piece.
std::string gurultu(std::size_t n) {
  // A fixed-seed linear congruential generator, taking the top byte of each state, gives the same
  // bytes on every run, so two archives of paket() can be compared byte for byte.
  std::string s(n, '\0');
  std::uint32_t x = 12345;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return s;
}

// Built once and shared by the tests; the empty file checks that an entry with no data still
// round-trips, and YaziciHatasi needs the noisy file for its second writer call to happen.
const std::vector<Dosya>& paket() {
  static const std::vector<Dosya> p{
      {"rapor.html", std::string(5000, 'x') + "<p>Ekim</p>"},
      {"bos.txt", ""},
      {"ekstre.csv", gurultu(150'000)},
  };
  return p;
}

TEST(Zip, GeriOkunurVeAyniBaytlar) {
  const temel::Zaman zaman = temel::Zaman::Tarih(2026, 10, 5, 14, 3, 7, 0, temel::TRT);
  const auto zip = zipla(paket(), zaman);
  ASSERT_TRUE(zip.has_value()) << zip.error().Metin();
  EXPECT_EQ(geriOku(*zip), paket());

  // 14:03:07 of the time's own zone (not 11:03 UTC) in two-second steps, 5 October 2026.
  const std::uint16_t saat = 14 << 11 | 3 << 5 | 3, tarih = 46 << 9 | 10 << 5 | 5;
  EXPECT_EQ(merkezDizini(*zip), (std::vector<Kayit>{{"rapor.html", ZIP_CM_DEFLATE, saat, tarih},
                                                    {"bos.txt", ZIP_CM_DEFLATE, saat, tarih},
                                                    {"ekstre.csv", ZIP_CM_DEFLATE, saat, tarih}}));

  // Zipping the same files at the same time again must give identical bytes.
  const auto tekrar = zipla(paket(), zaman);
  ASSERT_TRUE(tekrar.has_value());
  EXPECT_EQ(*tekrar, *zip);
}

TEST(Zip, DosZamani) {
  struct Durum {
    temel::Zaman zaman;
    std::uint16_t saat, tarih;
  };
  const std::vector<Durum> durumlar{
      {temel::Zaman::Tarih(2026, 1, 1, 0, 30, 0, 0, temel::TRT), 30 << 5, 46 << 9 | 1 << 5 | 1},
      {temel::Zaman::Tarih(2025, 12, 31, 21, 30, 59, 0, temel::UTC), 21 << 11 | 30 << 5 | 29,
       45 << 9 | 12 << 5 | 31},
      // Outside the years the format holds: its first and its last moment.
      {temel::Zaman(), 0, 1 << 5 | 1},
      {temel::Zaman::Tarih(2200, 6, 1, 12, 0, 0, 0, temel::UTC), 23 << 11 | 59 << 5 | 29,
       127 << 9 | 12 << 5 | 31},
  };
  // Each time goes into a one-entry archive: the TRT case shows that the zone's wall clock is
  // written, and 2200 clamps to 2107-12-31 23:59:58, the largest value the fields hold.
  for (const Durum& d : durumlar) {
    const auto zip = zipla({{"a.txt", "a"}}, d.zaman);
    ASSERT_TRUE(zip.has_value());
    EXPECT_EQ(merkezDizini(*zip), (std::vector<Kayit>{{"a.txt", ZIP_CM_DEFLATE, d.saat, d.tarih}}))
        << d.zaman.Rfc3339();
  }
}

TEST(Zip, BosPaket) {
  const auto zip = zipla({}, temel::Zaman());
  ASSERT_TRUE(zip.has_value());
  // With no entries the archive is the 22-byte end record alone, which libzip still opens as an
  // empty archive.
  EXPECT_EQ(zip->size(), 22u);
  EXPECT_TRUE(geriOku(*zip).empty());
}

TEST(Zip, AdHatasindaHicbirSeyYazilmaz) {
  int cagri = 0;
  const auto yazici = [&](std::string_view) -> temel::Durum {
    ++cagri;
    return {};
  };
  const std::vector<Dosya> tekrar{{"a.csv", "1"}, {"a.csv", "2"}};
  // Duplicate names are refused before anything is written; the later call with the single entry
  // Rapor.pdf is refused too, and the counter shows that neither call reached the writer.
  const temel::Durum sonuc = Zip(yazici, tekrar, temel::Zaman());
  ASSERT_FALSE(sonuc.has_value());
  EXPECT_EQ(sonuc.error().Metin(), "paket dosya adı iki kez geçiyor: \"a.csv\"");
  EXPECT_FALSE(Zip(yazici, std::vector<Dosya>{{"Rapor.pdf", ""}}, temel::Zaman()).has_value());
  EXPECT_EQ(cagri, 0);
}

// The writer's first error ends the writing and comes back as it was.
TEST(Zip, YaziciHatasi) {
  int cagri = 0;
  const temel::Durum sonuc = Zip(
      [&](std::string_view) -> temel::Durum {
        if (++cagri == 2) return std::unexpected(temel::Hataf("bağlantı kesildi"));
        return {};
      },
      paket(), temel::Zaman());
  ASSERT_FALSE(sonuc.has_value());
  EXPECT_EQ(sonuc.error().Metin(), "bağlantı kesildi");
  // Two calls exactly: Zip stopped at the failing call instead of going on with the remaining
  // pieces.
  EXPECT_EQ(cagri, 2);
}

// What the archive library reports while writing reaches the user in Turkish, as the
// ZIP reader of the statements words it.
TEST(Zip, KutuphaneHatalariTurkce) {
  const std::pair<int, std::string_view> kodlar[] = {
      {ZIP_ER_MEMORY, "ZIP arşivi yazılamadı: bellek yetmedi"},
      {ZIP_ER_WRITE, "ZIP arşivi yazılamadı: yazma hatası"},
      {ZIP_ER_INVAL, "ZIP arşivi yazılamadı: geçersiz değer"},
      {ZIP_ER_INTERNAL, "ZIP arşivi yazılamadı: arşiv kütüphanesinde iç hata"},
      {ZIP_ER_INUSE, "ZIP arşivi yazılamadı: arşiv hâlâ kullanımda"},
      {ZIP_ER_CANCELLED, "ZIP arşivi yazılamadı: işlem iptal edildi"},
  };
  for (const auto& [kod, metin] : kodlar) {
    zip_error_t hata;
    // Each error is set up from its code alone, turned into text by zipHatasi, and released with
    // zip_error_fini before the next one.
    zip_error_init_with_code(&hata, kod);
    EXPECT_EQ(zipHatasi(&hata).Metin(), metin) << kod;
    zip_error_fini(&hata);
  }
}

}  // namespace
}  // namespace paket
