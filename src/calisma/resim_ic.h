#pragma once

#include <cstdint>
#include <string_view>

#include "temel/hata.h"

namespace calisma {

struct ResimBoyutu {
  std::int64_t En = 0;
  std::int64_t Boy = 0;
};

// The size a PNG's header gives, its CRC checked; the error is the decoder's message.
temel::HataVeya<ResimBoyutu> pngBoyutu(std::string_view baytlar);
// The size the first baseline, extended or progressive frame header of a JPEG gives.
temel::HataVeya<ResimBoyutu> jpegBoyutu(std::string_view baytlar);

}  // namespace calisma
