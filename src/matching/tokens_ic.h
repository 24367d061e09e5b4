#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace matching {

// The words of a text that look like reference numbers: runs of letters, digits and
// "-", "/", "." with those three trimmed from the ends, at least 6 code points long
// and holding a digit, in upper case. A slash code such as "/ABCD/" separates words.
// They replace what `out` held: a caller that reads many texts keeps one list and its
// room rather than allocating a fresh one per text.
void tokens(std::string_view text, std::vector<std::string>& out);

}  // namespace matching
