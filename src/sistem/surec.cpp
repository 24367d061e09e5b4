#include "sistem/surec.h"

#include "sistem/platform_ic.h"

namespace sistem {

std::int64_t SurecNo() { return platform::surecNo(); }

bool SurecVar(std::int64_t no) { return platform::surecVar(no); }

std::string GeciciKlasor() { return platform::geciciKlasor(); }

temel::HataVeya<std::string> GeciciKlasorYap(std::string_view onek) {
  auto yol = platform::geciciKlasorYap(std::string(onek));
  if (!yol) return std::unexpected(platform::hata("mkdir", GeciciKlasor(), yol.error()));
  return std::move(*yol);
}

}  // namespace sistem
