#pragma once

#include <compare>
#include <span>
#include <string>
#include <string_view>

#include "donustur/donustur.h"

namespace uygula {

// The kind of an input file. A text rather than an enum: the words are also the names
// of a month's source folders and of saved settings, and a kind read from them may be
// one the program does not know.
struct Tur {
  std::string ad;

  // The label of the kind in messages ("pazar yeri ekstresi" ...); empty for an
  // unknown kind.
  std::string_view Etiket() const;

  friend bool operator==(const Tur&, const Tur&) = default;
  friend std::strong_ordering operator<=>(const Tur&, const Tur&) = default;
};

inline const Tur TurPazaryeri{"pazaryeri"};
inline const Tur TurOdeme{"odeme"};
inline const Tur TurBanka{"banka"};

// One side a file of a kind may come from.
struct TarafSecenegi {
  std::string_view Deger;  // the key used in settings, folder names and conversion
  std::string_view Ad;     // the display name
  friend bool operator==(const TarafSecenegi&, const TarafSecenegi&) = default;
};

// The field table of the kind; any kind but a marketplace or payment file reads as a
// bank statement.
std::span<const donustur::Alan> Alanlar(const Tur& tur);

// The sides a file of the kind may be given; none for a bank statement.
std::span<const TarafSecenegi> Taraflar(const Tur& tur);

}  // namespace uygula
