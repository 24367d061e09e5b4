#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "beyan/tablo.h"
#include "donustur/donustur.h"
#include "stopaj/cizelge_test.h"
#include "temel/zaman.h"

// Statement rows, coverage records and row look-ups for the declaration table's tests.
namespace beyan::test {

using stopaj::test::gun;
using stopaj::test::iade;
using stopaj::test::kesinti;
using stopaj::test::satis;

inline constexpr Donem kMart{.Yil = 2025, .Ay = 3};

// A marketplace file of the channel with rows from ilk to son.
inline donustur::DosyaKapsami kapsami(std::string kanal, temel::Zaman ilk, temel::Zaman son,
                                      std::int64_t satir = 10) {
  return {.Dosya = kanal + ".csv",
          .Kaynak = "pazaryeri",
          .Taraf = std::move(kanal),
          .Ilk = ilk,
          .Son = son,
          .Satir = satir};
}

// The row of a period, as a copy, so that it may be taken of a table that is gone after
// the statement.
inline Satir satiri(const Tablo& t, const Donem& d) {
  const auto s = std::ranges::find(t.Satirlar, d, &Satir::Donem);
  if (s == t.Satirlar.end()) throw std::out_of_range("no row for " + d.Anahtar());
  return *s;
}

}  // namespace beyan::test
