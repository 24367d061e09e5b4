#pragma once

#include <functional>
#include <string_view>

namespace calisma {

// Called, when set, as soon as a month run has read the customer's settings, so that a
// test can save others at that very moment. Only tests set it, never while a run reads.
inline std::function<void(std::string_view musteri)> ayarlarOkundu;

}  // namespace calisma
