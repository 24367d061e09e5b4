#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/deger_sayaci_ic.h"
#include "donustur/sonuc.h"

namespace donustur {

// The rows of one file left out for being in a foreign currency.
class dovizSayaci {
 public:
  // One more row; the payout reference may be empty.
  void ekle(std::string_view birim, std::string_view yer, std::string_view hakedis);
  // The file's note on its foreign-currency rows, when it has any.
  void bildir(Sonuc& sonuc, std::string_view dosyaAdi) const;

 private:
  static constexpr std::size_t kAdlananHakedis = 5;

  std::int64_t sayilan = 0;
  degerSayaci birimler;
  std::string ilkYer;
  std::vector<std::string> hakedisler;
};

}  // namespace donustur
