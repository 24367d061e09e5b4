#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the request gate decides before any page runs.
namespace arayuz {

inline constexpr std::uint64_t kYuklemeSiniri = 64u << 20;  // an upload's files together
// The customer settings form: a list file of up to 4 MiB and the form's other fields, so that
// a file near its limit reaches its own message.
inline constexpr std::uint64_t kAyarSiniri = (4u << 20) + (64u << 10);
inline constexpr std::uint64_t kFormSiniri = 64u << 10;  // every other form

// The security policy of every page: it lets run only the one embedded script.
const std::string& guvenlikPolitikasi();

// A page kept as a file carries the same policy: as a meta tag right after its charset tag.
std::string politikaEkle(std::string sayfa);

// The message of files that together pass the upload cap.
std::string sinirMesaji();

// Whether the Host header names the address the program printed: exactly, or without
// the port when the program listens on port 80.
bool hostKabul(std::string_view host, std::string_view adres);

// The body cap of a route path under the token.
std::uint64_t rotaSiniri(std::string_view yontem, std::string_view rotaYolu);

}  // namespace arayuz
