/*
 * Orders references and previews long lists for the messages.
 */
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "donustur/liste_ic.h"
#include "temel/bicim.h"

namespace donustur {

bool kisaOnce::operator()(std::string_view a, std::string_view b) const {
  // For example, "99" sorts before "120" because it has two characters against three.
  return std::pair(a.size(), a) < std::pair(b.size(), b);
}

std::string ilkBesi(std::span<const std::string> liste, std::string_view devami) {
  constexpr std::size_t kEnCok = 5;
  std::string metin;
  for (std::size_t i = 0; i < liste.size() && i < kEnCok; ++i) {
    if (i > 0) metin += ", ";
    metin += liste[i];
  }
  // With seven entries, `devami` is formatted with 2.
  if (liste.size() > kEnCok) metin += temel::Bicimle(devami, liste.size() - kEnCok);
  return metin;
}

}  // namespace donustur
