#include "temel/metin.h"

#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace temel {

bool KodNoktasiMi(char32_t kod) { return kod <= 0x10FFFF && (kod < 0xD800 || kod > 0xDFFF); }

std::optional<char32_t> KodNoktasiCoz(std::string_view metin, std::size_t& i) {
  const auto bayt = [&](std::size_t k) { return static_cast<unsigned char>(metin[k]); };
  const unsigned char ilk = bayt(i);
  if (ilk < 0x80) {
    ++i;
    return ilk;
  }
  // The second byte's range also rules out overlong forms, surrogates and code
  // points above U+10FFFF, so every accepted sequence is the shortest one.
  std::size_t uzunluk = 0;
  char32_t kod = 0;
  unsigned char alt = 0x80, ust = 0xBF;
  if (ilk >= 0xC2 && ilk <= 0xDF) {
    uzunluk = 2;
    kod = ilk & 0x1Fu;
  } else if (ilk >= 0xE0 && ilk <= 0xEF) {
    uzunluk = 3;
    kod = ilk & 0x0Fu;
    if (ilk == 0xE0) alt = 0xA0;
    if (ilk == 0xED) ust = 0x9F;
  } else if (ilk >= 0xF0 && ilk <= 0xF4) {
    uzunluk = 4;
    kod = ilk & 0x07u;
    if (ilk == 0xF0) alt = 0x90;
    if (ilk == 0xF4) ust = 0x8F;
  } else {
    ++i;
    return std::nullopt;
  }
  if (metin.size() - i < uzunluk) {
    ++i;
    return std::nullopt;
  }
  for (std::size_t k = 1; k < uzunluk; ++k) {
    const unsigned char b = bayt(i + k);
    if (b < alt || b > ust) {
      ++i;
      return std::nullopt;
    }
    alt = 0x80;
    ust = 0xBF;
    kod = (kod << 6) | (b & 0x3Fu);
  }
  i += uzunluk;
  return kod;
}

char32_t KodNoktasiOku(std::string_view metin, std::size_t& i) {
  return KodNoktasiCoz(metin, i).value_or(kDegistirme);
}

namespace {

// Writes the UTF-8 form of a Unicode scalar value at `hedef` and returns the end.
char* utf8Yaz(char32_t kod, char* hedef) {
  const auto yaz = [&hedef](char32_t b) { *hedef++ = static_cast<char>(b); };
  if (kod < 0x80) {
    yaz(kod);
  } else if (kod < 0x800) {
    yaz(0xC0 | (kod >> 6));
    yaz(0x80 | (kod & 0x3F));
  } else if (kod < 0x10000) {
    yaz(0xE0 | (kod >> 12));
    yaz(0x80 | ((kod >> 6) & 0x3F));
    yaz(0x80 | (kod & 0x3F));
  } else {
    yaz(0xF0 | (kod >> 18));
    yaz(0x80 | ((kod >> 12) & 0x3F));
    yaz(0x80 | ((kod >> 6) & 0x3F));
    yaz(0x80 | (kod & 0x3F));
  }
  return hedef;
}

}  // namespace

void Utf8Ekle(std::string& hedef, char32_t kod) {
  std::array<char, 4> bayt;
  hedef.append(bayt.data(), utf8Yaz(KodNoktasiMi(kod) ? kod : kDegistirme, bayt.data()));
}

namespace {

constexpr std::size_t kUtf8Blok = 64;

// How many bytes from p on are valid UTF-8 ending on a character's end, when the 64 bytes
// there hold ASCII and two-byte characters alone (so Turkish letters, whose forms all take
// two bytes), judged a block at a time; 0 when a byte asks for a closer look.
std::size_t IkiBaytlikBlok(const char* p) {
#if defined(__SSE2__)
  // Bit k of each mask tells of byte k: its top bit set; a continuation (80-BF); the
  // first of two bytes (C2-DF). Compared as signed bytes.
  std::uint64_t ust = 0;
  std::uint64_t devam = 0;
  std::uint64_t bas = 0;
  for (std::size_t k = 0; k < kUtf8Blok; k += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
    const auto maske = [k](__m128i m) {
      return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(m))} << k;
    };
    ust |= maske(v);
    devam |= maske(_mm_cmplt_epi8(v, _mm_set1_epi8(-64)));
    bas |= maske(_mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(-63)),
                               _mm_cmplt_epi8(v, _mm_set1_epi8(-32))));
  }
  if (ust == 0) return kUtf8Blok;
  if ((ust & ~(devam | bas)) != 0) return 0;
  // A character begun at the last byte is left to the next block.
  const std::uint64_t sonda = bas >> 63;
  bas &= ~(std::uint64_t{1} << 63);
  return devam == bas << 1 ? kUtf8Blok - sonda : 0;
#else
  // Without SSE2 every block takes the closer look.
  static_cast<void>(p);
  return 0;
#endif
}

}  // namespace

bool GecerliUtf8(std::string_view metin) {
  for (std::size_t i = 0; i < metin.size();) {
    const std::size_t son = std::min(metin.size(), i + kUtf8Blok);
    if (son - i == kUtf8Blok) {
      if (const std::size_t n = IkiBaytlikBlok(metin.data() + i); n > 0) {
        i += n;
        continue;
      }
    }
    // A block of other characters, or the last few bytes, a character at a time.
    while (i < son)
      if (!KodNoktasiCoz(metin, i)) return false;
  }
  return true;
}

std::string Utf8Duzelt(std::string_view metin) {
  if (GecerliUtf8(metin)) return std::string(metin);
  std::string sonuc;
  sonuc.reserve(metin.size() + metin.size() / 2);
  for (std::size_t i = 0; i < metin.size();) Utf8Ekle(sonuc, KodNoktasiOku(metin, i));
  return sonuc;
}

std::size_t KodNoktasiSay(std::string_view metin) {
  std::size_t sayi = 0;
  for (std::size_t i = 0; i < metin.size(); ++sayi) KodNoktasiOku(metin, i);
  return sayi;
}

std::string_view IlkKodNoktalari(std::string_view metin, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t sayi = 0; sayi < n && i < metin.size(); ++sayi) KodNoktasiOku(metin, i);
  return metin.substr(0, i);
}

void Utf16Ekle(std::string& hedef, std::string_view baytlar, bool buyukSonlu) {
  const auto birim = [&](std::size_t k) -> char32_t {
    const auto b0 = static_cast<unsigned char>(baytlar[2 * k]);
    const auto b1 = static_cast<unsigned char>(baytlar[2 * k + 1]);
    return buyukSonlu ? (char32_t{b0} << 8 | b1) : (char32_t{b1} << 8 | b0);
  };
  const std::size_t birimSayisi = baytlar.size() / 2;
  // A code unit makes at most three bytes, a pair of them four: room for the longest
  // text is made once and the text written straight into it.
  const std::size_t bas = hedef.size();
  hedef.resize_and_overwrite(bas + 3 * birimSayisi, [&](char* p, std::size_t) {
    char* son = p + bas;
    for (std::size_t k = 0; k < birimSayisi; ++k) {
      char32_t kod = birim(k);
      if (kod < 0x80) {
        *son++ = static_cast<char>(kod);
        continue;
      }
      if (kod >= 0xD800 && kod <= 0xDFFF) {
        const char32_t sonraki = k + 1 < birimSayisi ? birim(k + 1) : 0;
        if (kod <= 0xDBFF && sonraki >= 0xDC00 && sonraki <= 0xDFFF) {
          kod = 0x10000 + ((kod - 0xD800) << 10) + (sonraki - 0xDC00);
          ++k;
        } else {
          kod = kDegistirme;  // a surrogate left alone
        }
      }
      son = utf8Yaz(kod, son);
    }
    return static_cast<std::size_t>(son - p);
  });
}

std::string Utf16Coz(std::string_view baytlar, bool buyukSonlu) {
  std::string sonuc;
  Utf16Ekle(sonuc, baytlar, buyukSonlu);
  return sonuc;
}

}  // namespace temel
