#pragma once

// Little-endian numbers read in place from file bytes: the compound file and its
// workbook stream store every number this way, whatever the machine's own order.

#include <bit>
#include <cstdint>
#include <string_view>

namespace tablo {

// The caller has checked that the bytes at i exist.
inline std::uint16_t le16(std::string_view b, std::size_t i) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) |
                                    static_cast<unsigned char>(b[i + 1]) << 8);
}

inline std::uint32_t le32(std::string_view b, std::size_t i) {
  return static_cast<std::uint32_t>(le16(b, i)) | static_cast<std::uint32_t>(le16(b, i + 2)) << 16;
}

inline std::uint64_t le64(std::string_view b, std::size_t i) {
  return static_cast<std::uint64_t>(le32(b, i)) | static_cast<std::uint64_t>(le32(b, i + 4)) << 32;
}

inline double leDouble(std::string_view b, std::size_t i) {
  return std::bit_cast<double>(le64(b, i));
}

}  // namespace tablo
