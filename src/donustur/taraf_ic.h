#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/taraf.h"

namespace donustur {

// The first party of the list, in list order, with a word at a word start in the
// description; both are compared folded. Null when no word is found. The result points
// into the caller's list.
const Taraf* tarafBul(std::string_view aciklama, const std::vector<Taraf>& taraflar);

// The folded word occurs in the folded text at its start or right after a character
// that is neither a letter nor a decimal digit; the word may run on into more letters.
bool sozcukBasinda(std::string_view metin, std::string_view sozcuk);

// The payout reference that the party's pattern reads from a folded description: the
// leftmost match's capture group 1 (empty when the group took no part). Nothing when
// the party has no pattern or the pattern does not match.
std::optional<std::string> desenEslesmesi(const Taraf& taraf, std::string_view katli);

}  // namespace donustur
