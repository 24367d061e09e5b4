#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "temel/hata.h"

namespace temel {

// SHA-256 of the bytes: the 32 bytes of the digest.
std::string Sha256(std::string_view baytlar);
// SHA-256 of the bytes as 64 lower-case hexadecimal characters.
std::string Sha256Hex(std::string_view baytlar);

// SHA-256 of a stream of bytes fed in pieces, for files too large to hold twice.
class Sha256Akisi {
 public:
  Sha256Akisi();
  ~Sha256Akisi();
  Sha256Akisi(const Sha256Akisi&) = delete;
  Sha256Akisi& operator=(const Sha256Akisi&) = delete;

  void Ekle(std::string_view baytlar);
  std::string Bitir();  // the 32 bytes of the digest
  std::string HexBitir();

 private:
  struct Durum;
  std::unique_ptr<Durum> durum_;
};

// n bytes from the operating system's cryptographic random source.
HataVeya<std::string> RastgeleBaytlar(std::size_t n);

// Two lower-case hexadecimal characters per byte.
std::string Hex(std::string_view baytlar);

// Standard Base64 with padding.
std::string Base64(std::string_view baytlar);

}  // namespace temel
