#include <array>
#include <string>
#include <string_view>

#include "donustur/katla_ic.h"
#include "donustur/odeme_ic.h"

namespace donustur {

// The word must open the type: "Kısmi iade" is not taken for a refund.
bool iadeMi(std::string_view tur) {
  static constexpr std::array<std::string_view, 4> kBaslar{"REFUND", "CANCEL", "IADE", "IPTAL"};
  const std::string katli = sade(tur);
  for (std::string_view bas : kBaslar)
    if (katli.starts_with(bas)) return true;
  return false;
}

}  // namespace donustur
