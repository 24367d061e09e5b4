#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "arayuz/ag_ic.h"

// The cells every table of the pages is made of.
namespace arayuz::sablon {

// The header row; opens the body.
void basliklar(HtmlYazici& w, std::initializer_list<Guvenli> adlar);
void hucre(HtmlYazici& w, std::string_view metin);
// A whole number as text, without a cell of its own.
void sayiYaz(HtmlYazici& w, std::int64_t n);
void sayiHucresi(HtmlYazici& w, std::int64_t n);
// A money cell, in the negative style below zero.
void tlHucresi(HtmlYazici& w, std::int64_t kurus);

}  // namespace arayuz::sablon
