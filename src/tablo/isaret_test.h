#pragma once

// A table's number and date marks as rows of flags, for the readers' tests to compare
// whole at once.

#include <cstddef>
#include <vector>

#include "tablo/tablo.h"

namespace tablo::deneme {

using IsaretSatirlari = std::vector<std::vector<bool>>;

inline IsaretSatirlari isaretler(const Tablo& t,
                                 bool (Tablo::*isaret)(std::size_t, std::size_t) const) {
  IsaretSatirlari b;
  for (std::size_t i = 0; i < t.Satirlar.size(); ++i) {
    auto& satir = b.emplace_back();
    for (std::size_t j = 0; j < t.Satirlar[i].size(); ++j) satir.push_back((t.*isaret)(i, j));
  }
  return b;
}

inline IsaretSatirlari SayiBayraklari(const Tablo& t) { return isaretler(t, &Tablo::SayiMi); }
inline IsaretSatirlari TarihBayraklari(const Tablo& t) { return isaretler(t, &Tablo::TarihMi); }

}  // namespace tablo::deneme
