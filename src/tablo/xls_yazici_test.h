#pragma once

// Writes Excel 97-2003 workbooks for tests and benchmarks: BIFF8 records and the
// compound file that holds them. The layout it returns lets a test damage one
// structure on purpose (a FAT entry, a directory field, a header field).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "temel/metin.h"

namespace tablo::yazici {

void ek16(std::string& b, std::uint16_t v);
void ek32(std::string& b, std::uint32_t v);
void ekDouble(std::string& b, double v);
void yaz32(std::string& b, std::size_t konum, std::uint32_t v);

std::vector<std::uint16_t> utf16(std::string_view metin);

bool genisMi(const std::vector<std::uint16_t>& birimler);

// Code units as stored: one byte each, or two when `genis`.
std::string harfler(const std::vector<std::uint16_t>& birimler, bool genis);

// ---------------------------------------------------------------- compound file

inline constexpr std::uint32_t kSon = 0xFFFFFFFE;
inline constexpr std::uint32_t kBos = 0xFFFFFFFF;

struct girdi {
  std::string ad;
  std::string veri;
  std::uint8_t tur = 2;  // 2 stream, 1 storage
};

struct secenek {
  std::uint16_t kaydirma = 9;
  std::uint32_t miniSinir = 4096;
  // List the FAT sectors in a DIFAT sector instead of the header.
  bool difattaFat = false;
};

// A written compound file and where its structures lie.
struct bilesik {
  std::string bayt;
  std::uint32_t sektor = 0;
  std::vector<std::uint32_t> fatSektorleri;
  std::vector<std::uint32_t> miniFatSektorleri;
  // Per entry (in the order given), its chain: sectors, or mini sectors when `mini`.
  std::vector<std::vector<std::uint32_t>> zincirler;
  std::vector<bool> mini;

  std::size_t sektorKonumu(std::uint32_t n) const { return (std::size_t{n} + 1) * sektor; }
  // Directory entry i; 0 is the root, entry i + 1 the i-th one given.
  std::size_t dizinKonumu(std::size_t i) const { return dizinBasi + 128 * i; }
  void fatYaz(std::uint32_t n, std::uint32_t v) {
    const std::uint32_t her = sektor / 4;
    yaz32(bayt, sektorKonumu(fatSektorleri[n / her]) + 4 * (n % her), v);
  }
  void miniFatYaz(std::uint32_t n, std::uint32_t v) {
    const std::uint32_t her = sektor / 4;
    yaz32(bayt, sektorKonumu(miniFatSektorleri[n / her]) + 4 * (n % her), v);
  }

  std::size_t dizinBasi = 0;
};

bilesik bilesikYaz(const std::vector<girdi>& girdiler, secenek s = {});

// ---------------------------------------------------------------- BIFF8 records

std::string kayit(std::uint16_t tur, std::string_view govde);

std::string bof(std::uint16_t surum = 0x0600, std::uint16_t tur = 0x0010);

std::string eof();

// A string with a 16-bit character count, 8-bit characters when they all fit.
std::string dize(std::string_view metin);

std::string hucreBasi(std::uint16_t satir, std::uint16_t sutun, std::uint16_t xf);

std::string etiket(std::uint16_t r, std::uint16_t c, std::string_view metin, std::uint16_t xf = 15);

std::string ortakEtiket(std::uint16_t r, std::uint16_t c, std::uint32_t i, std::uint16_t xf = 15);

std::string sayi(std::uint16_t r, std::uint16_t c, double v, std::uint16_t xf = 15);

std::string rk(std::uint16_t r, std::uint16_t c, std::uint32_t deger, std::uint16_t xf = 15);

// Entries of (XF index, RK value) from column c on.
std::string mulrk(std::uint16_t r, std::uint16_t c,
                  const std::vector<std::pair<std::uint16_t, std::uint32_t>>& degerler);

std::string boolerr(std::uint16_t r, std::uint16_t c, std::uint8_t deger, bool hata);

// A formula with its cached result's 8 bytes and no tokens.
std::string formul(std::uint16_t r, std::uint16_t c, std::string_view sonuc, std::uint16_t xf = 15);
std::string formulSayi(std::uint16_t r, std::uint16_t c, double v, std::uint16_t xf = 15);
// A non-number result of the given kind (0 text, 1 boolean, 2 error, 3 empty text).
std::string formulSonucu(std::uint16_t r, std::uint16_t c, std::uint8_t tur,
                         std::uint8_t deger = 0);
std::string formulMetni(std::string_view metin);
// A text result going on in CONTINUE records: one piece per record, each piece 8-bit
// when its characters all fit, else 16-bit.
std::string formulMetni(const std::vector<std::string>& parcalar);

std::string xf(std::uint16_t bicim);

std::string bicim(std::uint16_t no, std::string_view kod);

std::string tarihModu(bool m1904);

// The shared-string table, continued in CONTINUE records as Excel does: a string's
// header never splits, its characters may, and the continuing piece starts with the
// option byte.
std::string sst(const std::vector<std::string>& dizeler);

// ---------------------------------------------------------------- workbook stream

struct sayfa {
  std::string ad{};
  std::string kayitlar{};  // the records between the sheet's BOF and EOF
  std::uint8_t tur = 0;    // 0 worksheet, 1 macro sheet, 2 chart
  bool gizli = false;
  bool eofsuz = false;
  // When set, the BOUNDSHEET names the offset of that other sheet, and no records of
  // its own are written.
  int ayniKonum = -1;
  // Bytes added to the offset that the BOUNDSHEET names.
  std::uint32_t kaydir = 0;
};

struct kitap {
  std::string genel;  // globals records written before the BOUNDSHEETs
  std::vector<sayfa> sayfalar;
  std::string genelSonu;  // globals records written after the BOUNDSHEETs
  std::uint16_t surum = 0x0600;

  std::string akis() const {
    auto boundsheet = [](std::uint32_t pos, const sayfa& s) {
      std::string g;
      ek32(g, pos);
      g += static_cast<char>(s.gizli ? 1 : 0);
      g += static_cast<char>(s.tur);
      const auto b = utf16(s.ad);
      const bool genis = genisMi(b);
      g += static_cast<char>(b.size());
      g += static_cast<char>(genis ? 1 : 0);
      return kayit(0x0085, g + harfler(b, genis));
    };
    std::string bas = bof(surum, 0x0005) + genel;
    std::size_t konum = bas.size() + genelSonu.size() + eof().size();
    for (const sayfa& s : sayfalar) konum += boundsheet(0, s).size();
    std::vector<std::uint32_t> kendi(sayfalar.size());
    std::string govde;
    for (std::size_t i = 0; i < sayfalar.size(); ++i) {
      if (sayfalar[i].ayniKonum >= 0) continue;
      kendi[i] = static_cast<std::uint32_t>(konum + govde.size());
      govde += bof(surum) + sayfalar[i].kayitlar + (sayfalar[i].eofsuz ? "" : eof());
    }
    std::vector<std::uint32_t> konumlar;
    for (const sayfa& s : sayfalar)
      konumlar.push_back((s.ayniKonum >= 0 ? kendi[static_cast<std::size_t>(s.ayniKonum)]
                                           : kendi[konumlar.size()]) +
                         s.kaydir);
    for (std::size_t i = 0; i < sayfalar.size(); ++i) bas += boundsheet(konumlar[i], sayfalar[i]);
    return bas + genelSonu + eof() + govde;
  }
};

std::string xlsYaz(const kitap& k, secenek s = {});

}  // namespace tablo::yazici
