#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "temel/hata.h"

namespace re2 {
class RE2;
}

namespace donustur {

// A marketplace or payment institution whose payouts arrive in the seller's bank
// account, known in bank descriptions by its words.
struct Taraf {
  // The party key in lower case; the same text as the side key of the party's
  // marketplace or payment-institution files, which ties bank movements to payouts.
  std::string Ad;
  // Sought at a word start in bank descriptions; kept as written and folded only when
  // compared.
  std::vector<std::string> Kelime;
  // Reads the payout reference (capture group 1) from a folded description; null when
  // the party's movements carry no reference. Compiled patterns are shared, never
  // changed.
  std::shared_ptr<const re2::RE2> Desen;
};

// A fresh copy of the built-in counterparty list; its order breaks ties in lookups.
std::vector<Taraf> VarsayilanTaraflar();

// One line a party, "ad: kelime, kelime", each line ending in "\n". The pattern is not
// written: reading the text back attaches it again by name.
std::string TaraflarMetni(const std::vector<Taraf>& taraflar);

// The list that a user wrote in the form of `TaraflarMetni`. The error's text is shown
// to the user as it is.
temel::HataVeya<std::vector<Taraf>> TaraflariOku(std::string_view metin);

// The display name of a channel key; unknown keys are shown as they are.
std::string TarafAdi(std::string_view kanal);

}  // namespace donustur
