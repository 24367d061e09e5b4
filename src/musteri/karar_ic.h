#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/donustur.h"
#include "musteri/ayar.h"
#include "tablo/tablo.h"
#include "uygula/uygula.h"

// The decisions of a layout as saving and opening both see them.
namespace musteri {

// The value's entry of the sub-key; empty when absent.
std::string girdi(const Deger& deger, std::string_view anahtar);

// The decision keys saved for the kind, in the order a save examines them.
std::vector<std::string> anahtarlar(const uygula::Tur& tur);

// The field keys of a decision: the three amount fields form one.
std::vector<std::string> alanlari(std::string_view anahtar);

// The decision names columns; the others are single-value format and file choices.
bool sutunKarari(std::string_view anahtar);

// The value of the decision taken from a mapping.
Deger degerOf(std::string_view anahtar, const donustur::Esleme& esleme);

// Writes the value of the decision into the mapping.
void yaz(std::string_view anahtar, const Deger& deger, donustur::Esleme& esleme);

// The final value differs from the guess in a way worth saving; a single-value choice
// set back to automatic never is.
bool degisti(std::string_view anahtar, const Deger& son, const Deger& tahmin);

// The file reads to the same conversion result under both mappings.
bool ayniOkuma(const uygula::Tur& tur, std::string_view taraf,
               const std::optional<std::vector<donustur::Taraf>>& taraflar,
               const tablo::Tablo& tablo, const donustur::Esleme& e1, const donustur::Esleme& e2);

}  // namespace musteri
