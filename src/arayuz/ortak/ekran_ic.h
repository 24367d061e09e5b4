#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "beyan/beyan.h"

// The texts the pages make of the report's values: money with a true minus sign, the
// names of statement transaction types, a file-and-place reference, messages without
// their command-line hints, the suffix after a spoken number and the sentences of the
// declaration check. Pure functions, safe from any task.
namespace arayuz {

// The money text of the report with U+2212 in place of a leading "-"; CSV files keep
// the plain "-".
std::string ekranTL(std::int64_t kurus);
// A figure of the pages (money, a percentage, a difference in points) with U+2212 in place
// of a leading "-", so that every figure of a page has the same minus sign.
std::string ekranEksi(std::string sayi);
// The message without its hints for the command line, each with the blank before it.
std::string ekranMetni(std::string_view mesaj);

// The official name of a marketplace transaction type; an unknown type trimmed.
std::string resmiTurAdi(std::string_view tur);
// The name the seller knows the type by.
std::string saticiTurAdi(std::string_view tur);
// The plain name followed by the names it came from: "Satış (SALE)".
std::string ekranTurAdi(std::string_view tur);
// An invoice type as the list writes it, "Satış (SALE)" or a bare type.
std::string faturaTurAdi(std::string_view metin);

// "rapor.xlsx, 12. satır" for the place "satır 12"; a place of another form follows the
// file as it stands.
std::string yerMetni(std::string_view dosya, std::string_view yer);

// The possessive suffix, apostrophe included, that follows a number as the pages write
// it ("1.234,56", "%12,5"); empty for a text without digits.
std::string iyelikEki(std::string_view sayi);
// The suffix after the last spoken word of a digit string.
std::string sonKelimeEki(std::string_view rakamlar);

// Whether the remainder of a declaration row can be rounding, as a sentence.
std::string toleransCumlesi(const beyan::Satir& satir);
// Which days of the month a channel's files cover, as a sentence.
std::string kapsananMetni(const beyan::Aralik& aralik);

}  // namespace arayuz
