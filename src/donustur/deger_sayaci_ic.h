#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace donustur {

// The distinct values given to it, the first five kept in order to name them in a
// message.
class degerSayaci {
 public:
  void ekle(std::string_view deger);
  std::size_t farkli() const { return gorulen.size(); }
  // The first values joined by ", ", quoted as %q quotes when asked, then
  // " ve N başka <isim>" for the values not named.
  std::string metin(bool tirnakli, std::string_view isim) const;

 private:
  static constexpr std::size_t kAdlanan = 5;

  std::set<std::string, std::less<>> gorulen;
  std::vector<std::string> ilkler;
};

}  // namespace donustur
