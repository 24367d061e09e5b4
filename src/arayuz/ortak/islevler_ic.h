#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "donustur/donustur.h"
#include "temel/zaman.h"

// The small display helpers that pages call: dates and times, signs, the deductions of a
// payout, type, source and side names, and the print classes of a reference cell. Pure
// functions, safe from any task; those of today take the server's clock reading.
namespace arayuz {

// The texts one after another with the separator between them.
std::string birlestir(std::span<const std::string> parcalar, std::string_view ara);

// Today, by the clock reading given, as "02.01.2006".
std::string bugun(const temel::Zaman& simdi);
// Whole days from the time's calendar day to today's.
std::int64_t gecen(const temel::Zaman& zaman, const temel::Zaman& simdi);
// The time in its own zone as "02.01.2006" and "02.01.2006 15:04".
std::string tarih(const temel::Zaman& zaman);
std::string saat(const temel::Zaman& zaman);
inline bool isaretli(std::int64_t kurus) { return kurus < 0; }

// The deductions of a payout summary, each type named by the naming function.
std::string kesintilerAdli(const std::function<std::string(std::string_view)>& adlandir,
                           const donustur::Ozet& ozet);
// The same with the screen's type names.
std::string ekranKesintileri(const donustur::Ozet& ozet);

// The official name of a type with the type as written: "Satış (SALE)"; an unknown type
// unchanged.
std::string islemTuruAdi(std::string_view tur);
// "ödeme kuruluşu" for "odeme" and so on; another key unchanged.
std::string kaynakAdi(std::string_view kaynak);

// Whether the text has a word of more than 40 characters; words break at white space
// other than the no-break spaces.
bool uzunSozcuk(std::string_view metin);
bool sayfaBosluk(char32_t c);
// The print class of a reference cell: "ref", "ref bolunur" or "ref uzun".
std::string refSinifi(std::string_view metin);

// The sentence that defines the most frequent rate.
std::string_view tanim();
// Whether the check is the one against the product's most frequent rate.
bool enSik(std::string_view kontrol);

}  // namespace arayuz
