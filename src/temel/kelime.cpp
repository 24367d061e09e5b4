/*
 * Splits a folded text into its maximal runs of the given characters; the views point into the
 * caller's text.
 */
#include "temel/kelime.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace temel {

std::vector<std::string_view> Kelimeler(std::string_view katli, std::string_view harfler) {
  std::vector<std::string_view> sonuc;
  while (!katli.empty()) {
    // When no such character remains, npos is clamped to the size, so the trailing separators are
    // dropped and the loop ends.
    const std::size_t bas = std::min(katli.find_first_of(harfler), katli.size());
    katli.remove_prefix(bas);
    const std::size_t son = std::min(katli.find_first_not_of(harfler), katli.size());
    if (son > 0) sonuc.push_back(katli.substr(0, son));
    katli.remove_prefix(son);
  }
  return sonuc;
}

}  // namespace temel
