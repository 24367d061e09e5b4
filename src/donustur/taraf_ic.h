#pragma once

#include <cstddef>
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

// The folded word occurs in the folded text, at or after byte `bas`, at the text's start
// or right after a character that is neither a letter nor a decimal digit; the word may
// run on into more letters.
bool sozcukBasinda(std::string_view metin, std::string_view sozcuk, std::size_t bas = 0);

// A counterparty list with its words folded once, for the many lookups of one file. It
// points into the list, which must outlive it.
class tarafArayici {
 public:
  explicit tarafArayici(const std::vector<Taraf>& taraflar);

  // `tarafBul` of a description given folded.
  const Taraf* bul(std::string_view katli) const;

  // `bul` of the folded text followed by `ek`, when `bul` of the text alone gave
  // `onceki`. Only occurrences that reach into `ek` are sought, so a description that
  // grows piece by piece is not searched again from its start.
  const Taraf* ekleyince(std::string_view katli, const Taraf* onceki, std::string_view ek) const;

 private:
  struct katliTaraf {
    const Taraf* taraf;
    std::vector<std::string> kelimeler;  // folded, empty words left out
  };
  std::vector<katliTaraf> taraflar_;
  std::size_t enUzunKelime_ = 0;
};

// The payout reference that the party's pattern reads from a folded description: the
// leftmost match's capture group 1 (empty when the group took no part). Nothing when
// the party has no pattern or the pattern does not match.
std::optional<std::string> desenEslesmesi(const Taraf& taraf, std::string_view katli);

}  // namespace donustur
