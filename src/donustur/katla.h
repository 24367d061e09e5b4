#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace donustur {

// Turkish letters folded to their ASCII base letters, then the simple Unicode
// upper-case mapping without a locale: "ığdır İzmir" gives "IGDIR IZMIR". Other
// accented letters keep their accent (â gives Â). Every header and keyword comparison
// of statement conversion goes through this fold.
std::string Katla(std::string_view metin);

// `Katla` with only A to Z and 0 to 9 kept: the key under which headers and row types
// are compared, blind to spaces, punctuation and letter case.
std::string sade(std::string_view metin);

// The first folded header holding a word, trying the words in turn: an earlier word wins
// even over an earlier header, so "Barkod No" beats an "SKU" column before it.
std::optional<std::size_t> KelimeliBaslik(std::span<const std::string> katliBasliklar,
                                          std::span<const std::string_view> kelimeler);

}  // namespace donustur
