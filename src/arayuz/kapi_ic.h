#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the request gate is told of the pages' routes before any page runs.
namespace arayuz {

inline constexpr std::uint64_t kYuklemeSiniri = 64u << 20;  // an upload's files together
// The customer settings form: a list file of up to 4 MiB and the form's other fields, so that
// a file near its limit reaches its own message.
inline constexpr std::uint64_t kAyarSiniri = (4u << 20) + (64u << 10);
inline constexpr std::uint64_t kFormSiniri = 64u << 10;  // every other form

// The message of files that together pass the upload cap.
std::string sinirMesaji();

// The body cap of a route path under the token.
std::uint64_t rotaSiniri(std::string_view yontem, std::string_view rotaYolu);

}  // namespace arayuz
