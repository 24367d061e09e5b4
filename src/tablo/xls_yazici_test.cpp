/*
 * Builds Excel 97-2003 test files from the bottom up. Little-endian writers and UTF-16 conversion
 * feed the BIFF8 record builders, and a kitap joins their output into one workbook stream that
 * bilesikYaz wraps in a compound file. bilesikYaz allocates sector chains in the FAT and mini FAT
 * in a fixed order, fills the sectors, and writes the header last because the header needs the
 * final counts. It returns the bytes together with where each structure lies, so a test can later
 * overwrite one FAT entry or directory field without rebuilding the file.
 */
#include "tablo/xls_yazici_test.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "temel/metin.h"

namespace tablo::yazici {

// Writes the low byte first, since every integer in the compound file and in BIFF8 is
// little-endian; 0x0809 comes out as 09 08.
void ek16(std::string& b, std::uint16_t v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>(v >> 8);
}

void ek32(std::string& b, std::uint32_t v) {
  ek16(b, static_cast<std::uint16_t>(v & 0xFFFF));
  ek16(b, static_cast<std::uint16_t>(v >> 16));
}

// Copies the IEEE bits of v unchanged and writes the low word first, so the eight bytes are a
// little-endian double whatever the host's byte order.
void ekDouble(std::string& b, double v) {
  const auto u = std::bit_cast<std::uint64_t>(v);
  ek32(b, static_cast<std::uint32_t>(u & 0xFFFFFFFF));
  ek32(b, static_cast<std::uint32_t>(u >> 32));
}

// Overwrites four bytes in place instead of appending, so b must already hold konum + 4 bytes. It
// fills fields of a preallocated directory entry, and bilesik uses it to patch FAT entries.
void yaz32(std::string& b, std::size_t konum, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) b[konum + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// Code points above 0xFFFF become surrogate pairs. For 0x1F600, subtracting 0x10000 leaves 0xF600,
// giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00. Counts taken from the result are
// therefore UTF-16 units, not characters.
std::vector<std::uint16_t> utf16(std::string_view metin) {
  std::vector<std::uint16_t> birimler;
  for (std::size_t i = 0; i < metin.size();) {
    const char32_t k = temel::KodNoktasiOku(metin, i);
    if (k > 0xFFFF) {
      birimler.push_back(static_cast<std::uint16_t>(0xD800 + ((k - 0x10000) >> 10)));
      birimler.push_back(static_cast<std::uint16_t>(0xDC00 + ((k - 0x10000) & 0x3FF)));
    } else {
      birimler.push_back(static_cast<std::uint16_t>(k));
    }
  }
  return birimler;
}

// When no unit exceeds 0xFF, harfler may store one byte per unit and lose nothing, because it
// keeps only the low byte.
bool genisMi(const std::vector<std::uint16_t>& birimler) {
  return std::ranges::any_of(birimler, [](std::uint16_t u) { return u > 0xFF; });
}

std::string harfler(const std::vector<std::uint16_t>& birimler, bool genis) {
  std::string b;
  for (std::uint16_t u : birimler) {
    if (genis)
      ek16(b, u);
    else
      b += static_cast<char>(u);
  }
  return b;
}

namespace ic {

// Divides rounding up: 1000 bytes in 512-byte sectors need 2. Zero bytes need 0 sectors, which
// gives an empty chain.
inline std::uint32_t bolYukari(std::size_t a, std::size_t b) {
  return static_cast<std::uint32_t>((a + b - 1) / b);
}

// Appends a chain of n fresh sectors to the FAT and gives their numbers.
inline std::vector<std::uint32_t> zincirAyir(std::vector<std::uint32_t>& fat, std::uint32_t n) {
  std::vector<std::uint32_t> z;
  for (std::uint32_t i = 0; i < n; ++i) {
    // A sector's number is its index in the FAT, so each new number is the FAT's size before the
    // append. With 3 entries and n = 2 this gives {3, 4}, with fat[3] = 4 and fat[4] = kSon.
    z.push_back(static_cast<std::uint32_t>(fat.size()));
    fat.push_back(i + 1 < n ? static_cast<std::uint32_t>(fat.size() + 1) : kSon);
  }
  return z;
}

// Fills a 128-byte entry. The name goes in bytes 0-61 as at most 31 UTF-16 units, and its byte
// length with terminator at 64. Then come the type at 66, the colour at 67, the left, right and
// child links at 68, 72 and 76, and the start sector and size at 116 and 120. All other bytes stay
// zero.
inline void dizinGirdisi(std::string& d, std::string_view ad, std::uint8_t tur, std::uint32_t ilk,
                         std::uint32_t boyut, std::uint32_t cocuk, std::uint32_t sag) {
  std::string g(128, '\0');
  const std::vector<std::uint16_t> b = utf16(ad);
  for (std::size_t i = 0; i < b.size() && i < 31; ++i) {
    g[2 * i] = static_cast<char>(b[i] & 0xFF);
    g[2 * i + 1] = static_cast<char>(b[i] >> 8);
  }
  // "Root Entry" has 10 units, so the length is 2 × 11 = 22. Longer names are cut to 31 units,
  // which gives at most 64.
  const auto uzunluk = static_cast<std::uint16_t>(2 * (std::min<std::size_t>(b.size(), 31) + 1));
  g[64] = static_cast<char>(uzunluk & 0xFF);
  g[65] = static_cast<char>(uzunluk >> 8);
  g[66] = static_cast<char>(tur);
  g[67] = 1;  // black
  // Siblings are chained only through the right link, so every left link is empty.
  yaz32(g, 68, kBos);
  yaz32(g, 72, sag);
  yaz32(g, 76, cocuk);
  yaz32(g, 116, ilk);
  yaz32(g, 120, boyut);
  d += g;
}

}  // namespace ic

bilesik bilesikYaz(const std::vector<girdi>& girdiler, secenek s) {
  bilesik c;
  // Shift 9 gives 512-byte sectors holding 128 FAT entries each; shift 12 gives 4096 bytes and
  // 1024 entries.
  c.sektor = 1u << s.kaydirma;
  const std::uint32_t her = c.sektor / 4;
  std::vector<std::uint32_t> fat;
  std::vector<std::string> sektorler;  // contents, by sector number
  // First grows the table so every sector number allocated so far has a slot. It then cuts veri
  // into sector-sized pieces, zero-pads the last one, and stores each piece under its chain's
  // sector number.
  auto koy = [&](const std::vector<std::uint32_t>& zincir, std::string_view veri) {
    sektorler.resize(fat.size());
    for (std::size_t i = 0; i < zincir.size(); ++i) {
      std::string p(veri.substr(std::min(veri.size(), i * c.sektor), c.sektor));
      p.resize(c.sektor, '\0');
      sektorler[zincir[i]] = std::move(p);
    }
  };

  std::string miniAkis;
  std::vector<std::uint32_t> miniFat;
  for (const girdi& g : girdiler) {
    // Only streams smaller than miniSinir go to the mini stream, in 64-byte mini sectors numbered
    // through miniFat. Storages get an empty chain. An empty stream gets an empty mini chain, so
    // its entry's start becomes kSon.
    const bool mini = g.tur == 2 && g.veri.size() < s.miniSinir;
    c.mini.push_back(mini);
    if (g.tur != 2) {
      c.zincirler.emplace_back();
    } else if (mini) {
      c.zincirler.push_back(ic::zincirAyir(miniFat, ic::bolYukari(g.veri.size(), 64)));
      std::string p = g.veri;
      // Padding each stream to whole mini sectors keeps every later stream starting at its first
      // mini sector × 64.
      p.resize(64 * c.zincirler.back().size(), '\0');
      miniAkis += p;
    } else {
      c.zincirler.push_back(ic::zincirAyir(fat, ic::bolYukari(g.veri.size(), c.sektor)));
      koy(c.zincirler.back(), g.veri);
    }
  }

  // The order of allocation fixes the sector layout: large streams first, then the mini stream's
  // container, the mini FAT and the directory. The FAT and DIFAT come last, because their size
  // depends on all of these.
  const auto miniZincir = ic::zincirAyir(fat, ic::bolYukari(miniAkis.size(), c.sektor));
  koy(miniZincir, miniAkis);
  std::string miniFatBayt;
  for (std::uint32_t v : miniFat) ek32(miniFatBayt, v);
  c.miniFatSektorleri = ic::zincirAyir(fat, ic::bolYukari(miniFatBayt.size(), c.sektor));
  koy(c.miniFatSektorleri, miniFatBayt);

  std::string dizin;
  // The root's start and size describe the mini stream container, and its child is entry 1. Each
  // entry's right link names the next one (i + 2), so the tree is a single right-leaning chain.
  ic::dizinGirdisi(dizin, "Root Entry", 5, miniZincir.empty() ? kSon : miniZincir[0],
                   static_cast<std::uint32_t>(miniAkis.size()), girdiler.empty() ? kBos : 1, kBos);
  for (std::size_t i = 0; i < girdiler.size(); ++i) {
    const auto& z = c.zincirler[i];
    const std::uint32_t sag = i + 1 < girdiler.size() ? static_cast<std::uint32_t>(i + 2) : kBos;
    ic::dizinGirdisi(dizin, girdiler[i].ad, girdiler[i].tur, z.empty() ? kSon : z[0],
                     static_cast<std::uint32_t>(girdiler[i].veri.size()), kBos, sag);
  }
  // One call allocates all the directory's sectors, so they are consecutive; that is what lets
  // dizinKonumu place entry i at dizinBasi + 128 × i.
  const auto dizinZinciri = ic::zincirAyir(fat, ic::bolYukari(dizin.size(), c.sektor));
  koy(dizinZinciri, dizin);

  // FAT and DIFAT sectors are entries of the FAT too.
  std::uint32_t fatAdet = 1, difatAdet = 0;
  // Finds the smallest FAT that can also number its own sectors and the DIFAT sectors; each DIFAT
  // sector holds her - 1 FAT sector numbers plus a link. Example with 512-byte sectors and 200
  // sectors so far: one FAT sector gives 128 < 201, and two give 256 ≥ 202, so fatAdet = 2. With
  // difattaFat the header lists none, so one DIFAT sector is needed, and 256 ≥ 203 still holds.
  for (;;) {
    const std::uint32_t baslikta = s.difattaFat ? 0 : std::min<std::uint32_t>(fatAdet, 109);
    difatAdet = ic::bolYukari(fatAdet - baslikta, her - 1);
    if (std::size_t{fatAdet} * her >= fat.size() + fatAdet + difatAdet) break;
    ++fatAdet;
  }
  for (std::uint32_t i = 0; i < fatAdet; ++i) {
    c.fatSektorleri.push_back(static_cast<std::uint32_t>(fat.size()));
    fat.push_back(0xFFFFFFFD);
  }
  std::vector<std::uint32_t> difatSektorleri;
  for (std::uint32_t i = 0; i < difatAdet; ++i) {
    difatSektorleri.push_back(static_cast<std::uint32_t>(fat.size()));
    fat.push_back(0xFFFFFFFC);
  }
  // The file holds exactly this many sectors; after this, the FAT itself is padded to whole
  // sectors with free entries.
  const std::size_t toplamSektor = fat.size();
  fat.resize(std::size_t{fatAdet} * her, kBos);
  std::string fatBayt;
  for (std::uint32_t v : fat) ek32(fatBayt, v);
  koy(c.fatSektorleri, fatBayt);

  const std::size_t baslikta = s.difattaFat ? 0 : std::min<std::size_t>(fatAdet, 109);
  std::size_t sonraki = baslikta;
  // Each DIFAT sector carries the next her - 1 FAT sector numbers not already listed in the
  // header. Unused slots get kBos, and the last slot holds the next DIFAT sector or kSon.
  for (std::uint32_t i = 0; i < difatAdet; ++i) {
    std::string d;
    for (std::uint32_t j = 0; j + 1 < her; ++j)
      ek32(d, sonraki < c.fatSektorleri.size() ? c.fatSektorleri[sonraki++] : kBos);
    ek32(d, i + 1 < difatAdet ? difatSektorleri[i + 1] : kSon);
    koy({difatSektorleri[i]}, d);
  }

  // Writes the signature and a zeroed class ID. Then come the minor version and the major version,
  // which is 4 only for 4096-byte sectors. After those follow the byte-order mark, the sector
  // shift and a mini sector shift of 6 (64 bytes), then zeros up to offset 40.
  std::string h = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  h.resize(24, '\0');
  ek16(h, 0x3E);
  ek16(h, s.kaydirma == 12 ? 4 : 3);
  ek16(h, 0xFFFE);
  ek16(h, s.kaydirma);
  ek16(h, 6);
  h.resize(40, '\0');
  // Offsets 40-75 hold, in order: the directory sector count (only for version 4), the FAT count,
  // the directory start, a zero, the mini cutoff, the mini FAT start and count, and the DIFAT
  // start and count. The 109 FAT slots fill offsets 76-511.
  ek32(h, s.kaydirma == 12 ? static_cast<std::uint32_t>(dizinZinciri.size()) : 0);
  ek32(h, fatAdet);
  // dizinZinciri is never empty, because the directory always holds the root entry.
  ek32(h, dizinZinciri[0]);
  ek32(h, 0);
  ek32(h, s.miniSinir);
  ek32(h, c.miniFatSektorleri.empty() ? kSon : c.miniFatSektorleri[0]);
  ek32(h, static_cast<std::uint32_t>(c.miniFatSektorleri.size()));
  ek32(h, difatSektorleri.empty() ? kSon : difatSektorleri[0]);
  ek32(h, difatAdet);
  for (std::size_t i = 0; i < 109; ++i) ek32(h, i < baslikta ? c.fatSektorleri[i] : kBos);
  // With 4096-byte sectors the header takes a whole sector, which keeps sector n at (n + 1) ×
  // sector size, as sektorKonumu computes.
  h.resize(c.sektor, '\0');

  c.bayt = h;
  // Any sector that received no content is written as zeros.
  sektorler.resize(toplamSektor);
  for (auto& p : sektorler) {
    p.resize(c.sektor, '\0');
    c.bayt += p;
  }
  c.dizinBasi = c.sektorKonumu(dizinZinciri[0]);
  return c;
}

// The length field is 16 bits, so a body must stay under 65,536 bytes; sst keeps its bodies to
// 8,224.
std::string kayit(std::uint16_t tur, std::string_view govde) {
  std::string b;
  ek16(b, tur);
  ek16(b, static_cast<std::uint16_t>(govde.size()));
  b += govde;
  return b;
}

// Pads the body to 16 bytes after version and type. kitap passes type 0x0005 for the globals and
// the default 0x0010 for each sheet.
std::string bof(std::uint16_t surum, std::uint16_t tur) {
  std::string g;
  ek16(g, surum);
  ek16(g, tur);
  g.resize(16, '\0');
  return kayit(0x0809, g);
}

std::string eof() { return kayit(0x000A, ""); }

// The count is in UTF-16 units, and the option byte is 1 only when some unit exceeds 0xFF. "Tarih"
// gives 05 00 00 and then five bytes; one wide unit anywhere makes every unit two bytes.
std::string dize(std::string_view metin) {
  const auto b = utf16(metin);
  const bool genis = genisMi(b);
  std::string g;
  ek16(g, static_cast<std::uint16_t>(b.size()));
  g += static_cast<char>(genis ? 1 : 0);
  return g + harfler(b, genis);
}

std::string hucreBasi(std::uint16_t satir, std::uint16_t sutun, std::uint16_t xf) {
  std::string g;
  ek16(g, satir);
  ek16(g, sutun);
  ek16(g, xf);
  return g;
}

std::string etiket(std::uint16_t r, std::uint16_t c, std::string_view metin, std::uint16_t xf) {
  return kayit(0x0204, hucreBasi(r, c, xf) + dize(metin));
}

std::string ortakEtiket(std::uint16_t r, std::uint16_t c, std::uint32_t i, std::uint16_t xf) {
  std::string g = hucreBasi(r, c, xf);
  ek32(g, i);
  return kayit(0x00FD, g);
}

std::string sayi(std::uint16_t r, std::uint16_t c, double v, std::uint16_t xf) {
  std::string g = hucreBasi(r, c, xf);
  ekDouble(g, v);
  return kayit(0x0203, g);
}

std::string rk(std::uint16_t r, std::uint16_t c, std::uint32_t deger, std::uint16_t xf) {
  std::string g = hucreBasi(r, c, xf);
  ek32(g, deger);
  return kayit(0x027E, g);
}

std::string mulrk(std::uint16_t r, std::uint16_t c,
                  const std::vector<std::pair<std::uint16_t, std::uint32_t>>& degerler) {
  std::string g;
  ek16(g, r);
  ek16(g, c);
  for (auto [xf, deger] : degerler) {
    ek16(g, xf);
    ek32(g, deger);
  }
  // The body is the row, the first column, one 6-byte pair per value, then the last column. Three
  // values starting at column 2 end at column 4.
  ek16(g, static_cast<std::uint16_t>(c + degerler.size() - 1));
  return kayit(0x00BD, g);
}

std::string boolerr(std::uint16_t r, std::uint16_t c, std::uint8_t deger, bool hata) {
  std::string g = hucreBasi(r, c, 15);
  g += static_cast<char>(deger);
  g += static_cast<char>(hata ? 1 : 0);
  return kayit(0x0205, g);
}

std::string formul(std::uint16_t r, std::uint16_t c, std::string_view sonuc, std::uint16_t xf) {
  std::string g = hucreBasi(r, c, xf);
  g += sonuc;
  // The 6-byte cell header plus the 8-byte result make 14 bytes; the last eight of the 22 stay
  // zero.
  g.resize(22, '\0');
  return kayit(0x0006, g);
}

std::string formulSayi(std::uint16_t r, std::uint16_t c, double v, std::uint16_t xf) {
  std::string s;
  ekDouble(s, v);
  return formul(r, c, s, xf);
}

std::string formulSonucu(std::uint16_t r, std::uint16_t c, std::uint8_t tur, std::uint8_t deger) {
  std::string s(8, '\0');
  s[0] = static_cast<char>(tur);
  s[2] = static_cast<char>(deger);
  // Byte 0 holds the kind and byte 2 the value. 0xFF in bytes 6-7 tells these results apart from a
  // stored double.
  s[6] = s[7] = '\xFF';
  return formul(r, c, s);
}

std::string formulMetni(std::string_view metin) { return kayit(0x0207, dize(metin)); }

// Only the first record (0x0207) carries the count, and it is the total over all pieces: {"ab",
// "ş"} gives 3. Each later piece goes in a 0x003C record that starts with its own option byte.
std::string formulMetni(const std::vector<std::string>& parcalar) {
  std::vector<std::vector<std::uint16_t>> birimler;
  std::size_t adet = 0;
  for (const std::string& p : parcalar) {
    birimler.push_back(utf16(p));
    adet += birimler.back().size();
  }
  std::string b;
  for (std::size_t i = 0; i < birimler.size(); ++i) {
    const bool genis = genisMi(birimler[i]);
    std::string g;
    if (i == 0) ek16(g, static_cast<std::uint16_t>(adet));
    g += static_cast<char>(genis ? 1 : 0);
    b += kayit(i == 0 ? 0x0207 : 0x003C, g + harfler(birimler[i], genis));
  }
  return b;
}

std::string xf(std::uint16_t bicim) {
  std::string g;
  ek16(g, 0);
  ek16(g, bicim);
  g.resize(20, '\0');
  return kayit(0x00E0, g);
}

std::string bicim(std::uint16_t no, std::string_view kod) {
  std::string g;
  ek16(g, no);
  return kayit(0x041E, g + dize(kod));
}

std::string tarihModu(bool m1904) {
  std::string g;
  ek16(g, m1904 ? 1 : 0);
  return kayit(0x0022, g);
}

std::string sst(const std::vector<std::string>& dizeler) {
  constexpr std::size_t kEnCok = 8224;
  std::vector<std::string> govdeler(1);
  // Both counts are the number of strings given, duplicates included.
  ek32(govdeler[0], static_cast<std::uint32_t>(dizeler.size()));
  ek32(govdeler[0], static_cast<std::uint32_t>(dizeler.size()));
  for (const std::string& d : dizeler) {
    const auto b = utf16(d);
    const bool genis = genisMi(b);
    // A string's three-byte header must fit in the current body; otherwise a new body starts.
    if (govdeler.back().size() + 3 > kEnCok) govdeler.emplace_back();
    ek16(govdeler.back(), static_cast<std::uint16_t>(b.size()));
    govdeler.back() += static_cast<char>(genis ? 1 : 0);
    for (std::size_t i = 0; i < b.size();) {
      // Works out how many characters fit in the space left. When not even one fits, for example a
      // wide string with one byte left, a new body opens holding only the option byte, and the
      // loop retries.
      const std::size_t sigar = (kEnCok - govdeler.back().size()) / (genis ? 2 : 1);
      if (sigar == 0) {
        govdeler.emplace_back(1, static_cast<char>(genis ? 1 : 0));
        continue;
      }
      const std::size_t n = std::min(sigar, b.size() - i);
      govdeler.back() += harfler({b.begin() + static_cast<std::ptrdiff_t>(i),
                                  b.begin() + static_cast<std::ptrdiff_t>(i + n)},
                                 genis);
      i += n;
    }
  }
  std::string b = kayit(0x00FC, govdeler[0]);
  for (std::size_t i = 1; i < govdeler.size(); ++i) b += kayit(0x003C, govdeler[i]);
  return b;
}

std::string xlsYaz(const kitap& k, secenek s) {
  // The workbook stream is the only entry. With the default miniSinir, a stream under 4,096 bytes
  // lands in the mini stream.
  return bilesikYaz({{"Workbook", k.akis()}}, s).bayt;
}

}  // namespace tablo::yazici
