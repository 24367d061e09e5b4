#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sistem/kok.h"
#include "temel/hata.h"

namespace sistem {

// Appends what the open file holds to `baytlar`, up to `sinir` bytes: more gives
// Buyudu and empties `baytlar`; a failed read keeps the bytes read before it. `boyut`
// is the size its status gave, a hint for the buffer only, so a file that grows while
// read, a pipe or a device stays within the limit all the same.
temel::Durum sinirliOku(Tutamak t, std::string_view yol, std::size_t sinir, std::int64_t boyut,
                        std::string& baytlar);

}  // namespace sistem
