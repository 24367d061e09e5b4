#pragma once

#include <cstdint>
#include <string>

#include "temel/zaman.h"

namespace donustur {

// One bank movement.
struct BankaSatiri {
  std::string Ref;
  std::string KarsiTaraf;
  std::string Aciklama;
  std::int64_t Kurus = 0;  // incoming positive, outgoing negative
  temel::Zaman Tarih;
  std::string Yer;
  std::string Dosya;
  friend bool operator==(const BankaSatiri&, const BankaSatiri&) = default;
};

}  // namespace donustur
