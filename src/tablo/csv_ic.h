#pragma once

// The delimited-text reader's steps, private to the package.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "tablo/okuyucu_ic.h"

namespace tablo {

// The records of a delimited text with the line each one starts on.
struct csvBolumu {
  // One grid row per record, one cell per field with its text as written (not
  // trimmed), so header detection takes the records as they are.
  izgara kayitlar;
  std::vector<std::int64_t> satirlar;  // 1-based start line per record
  // 0; the line of the opening quote when the text ends inside a quoted field; or
  // kHucreSiniriAsildi, with no records, when the text has too many fields.
  std::int64_t durum = 0;
};

inline constexpr std::int64_t kHucreSiniriAsildi = -1;

csvBolumu csvBol(std::string_view metin, char ayrac);
// The same records handed over one by one as they complete, with the line each starts
// on and whether a field of it holds a line break, so that no grid of the whole text
// is built. The fields are valid until the next record. Gives csvBolumu's `durum`; once the text
// has too many fields, no further record is handed over.
std::int64_t csvKayitlari(std::string_view metin, char ayrac,
                          const std::function<void(gorunumSatiri, std::int64_t, bool)>& alici);
// Whether the text has more fields than a sheet may hold, found by counting alone.
bool csvHucreSiniriAsilir(std::string_view metin, char ayrac);
// Bounds from the bytes alone, quotes not followed: a field ends at a delimiter, a line
// break or the end of the text, a record at a line break or the end.
struct csvUstSinir {
  std::int64_t alanlar = 0;
  std::int64_t kayitlar = 0;
};
csvUstSinir csvUstSiniri(std::string_view metin, char ayrac);
char ayracBul(std::string_view metin);
// Whether a field holds line breaks and enough delimiters to be records swallowed by a
// misplaced quote.
bool kayitGibi(std::string_view alan, char ayrac, std::int64_t baslikGen);

}  // namespace tablo
