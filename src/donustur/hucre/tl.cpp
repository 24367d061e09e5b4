#include "donustur/hucre/tl.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace donustur {

std::string TL(std::int64_t kurus) {
  // The magnitude in unsigned arithmetic, so that the most negative value has one too.
  const std::uint64_t buyukluk =
      kurus < 0 ? 0 - static_cast<std::uint64_t>(kurus) : static_cast<std::uint64_t>(kurus);
  const std::string lira = std::to_string(buyukluk / 100);
  const std::uint64_t kalan = buyukluk % 100;

  std::string metin = kurus < 0 ? "-" : "";
  for (std::size_t i = 0; i < lira.size(); ++i) {
    if (i > 0 && (lira.size() - i) % 3 == 0) metin += '.';
    metin += lira[i];
  }
  metin += ',';
  metin += static_cast<char>('0' + kalan / 10);
  metin += static_cast<char>('0' + kalan % 10);
  return metin;
}

}  // namespace donustur
