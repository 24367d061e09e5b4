#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

// The fields that a statement file of each kind can hold. Their keys ("tarih",
// "odemeEmri" ...) are also the names of form fields, command-line column choices and
// saved profile entries, so they never change.
namespace donustur {

// One field of a field table.
struct Alan {
  std::string_view Ad;      // the key, unique within its table
  std::string_view Etiket;  // the Turkish label shown for the field
  bool Zorunlu = false;     // the file kind needs this field
  // Header words that name the field's column. A word that begins with "=" names only a
  // header equal to it after folding; the others also name a header that contains them.
  std::span<const std::string_view> Kelime;
  // Folded upper-case words that rule a header out for the field.
  std::span<const std::string_view> Haric;
};

// Field key to the header text of the field's column.
using AlanBasliklari = std::map<std::string, std::string, std::less<>>;

// The tables in the order in which the column guess serves their fields.
extern const std::span<const Alan> PazaryeriAlanlari;  // marketplace statements
extern const std::span<const Alan> OdemeAlanlari;      // payment-institution reports
extern const std::span<const Alan> BankaAlanlari;      // bank statements

}  // namespace donustur
