#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>

#include "temel/metin.h"

namespace temel {

std::string Denk(std::string_view metin) {
  std::string dar;
  dar.reserve(metin.size());
  for (std::size_t i = 0; i < metin.size();) {
    char32_t kod = KodNoktasiOku(metin, i);
    // The full-width forms of ASCII and the ideographic space, as an input method for
    // East Asian scripts types them.
    if (kod >= U'\uFF01' && kod <= U'\uFF5E') kod -= 0xFEE0;
    if (kod == U'\u3000') kod = U' ';
    Utf8Ekle(dar, kod);
  }
  // The canonical composition's tables are compiled into the library, so it needs no
  // data file and cannot fail but for memory.
  UErrorCode durum = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(durum);
  std::string sonuc;
  icu::StringByteSink<std::string> hedef(&sonuc, static_cast<int32_t>(dar.size()));
  if (U_SUCCESS(durum))
    nfc->normalizeUTF8(0, icu::StringPiece(dar.data(), static_cast<int32_t>(dar.size())), hedef,
                       nullptr, durum);
  return U_SUCCESS(durum) ? sonuc : dar;
}

}  // namespace temel
