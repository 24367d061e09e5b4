// SHA-256 and the random source from Windows' own cryptography (CNG).
#include <windows.h>
// After windows.h, which it needs.
#include <bcrypt.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "temel/ozet.h"

namespace temel {

namespace {

// The fixed size of a SHA-256 digest, the buffer BCryptFinishHash is asked to fill.
constexpr ULONG kSha256Boyu = 32;

// Feeds a stream of any size to a call that takes at most a ULONG's worth of bytes.
template <typename Islev>
bool ParcaParca(std::string_view baytlar, Islev islev) {
  // A ULONG is 32 bits on Windows, so larger views go in pieces of at most 2^32 − 1 bytes; an
  // empty view makes no call and succeeds.
  constexpr std::size_t kParca = std::numeric_limits<ULONG>::max();
  while (!baytlar.empty()) {
    const std::size_t n = std::min(baytlar.size(), kParca);
    // The CNG calls take a non-const pointer; for RastgeleBaytlar the view lies over a writable
    // string, so the generator's writes land in it.
    auto* p = reinterpret_cast<PUCHAR>(const_cast<char*>(baytlar.data()));
    if (!BCRYPT_SUCCESS(islev(p, static_cast<ULONG>(n)))) return false;
    baytlar.remove_prefix(n);
  }
  return true;
}

}  // namespace

struct Sha256Akisi::Durum {
  BCRYPT_ALG_HANDLE algoritma = nullptr;
  BCRYPT_HASH_HANDLE ozet = nullptr;
  ~Durum() {
    if (ozet != nullptr) BCryptDestroyHash(ozet);
    // The hash is destroyed before the provider it came from is closed; the null checks let a
    // constructor that failed halfway clean up.
    if (algoritma != nullptr) BCryptCloseAlgorithmProvider(algoritma, 0);
  }
};

Sha256Akisi::Sha256Akisi() : durum_(std::make_unique<Durum>()) {
  if (!BCRYPT_SUCCESS(
          BCryptOpenAlgorithmProvider(&durum_->algoritma, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) ||
      !BCRYPT_SUCCESS(
          BCryptCreateHash(durum_->algoritma, &durum_->ozet, nullptr, 0, nullptr, 0, 0)))
    throw std::runtime_error("SHA-256 başlatılamadı");
}

Sha256Akisi::~Sha256Akisi() = default;

void Sha256Akisi::Ekle(std::string_view baytlar) {
  if (!ParcaParca(baytlar,
                  [&](PUCHAR p, ULONG n) { return BCryptHashData(durum_->ozet, p, n, 0); }))
    throw std::runtime_error("SHA-256 hesaplanamadı");
}

std::string Sha256Akisi::Bitir() {
  std::string ozet(kSha256Boyu, '\0');
  if (!BCRYPT_SUCCESS(
          BCryptFinishHash(durum_->ozet, reinterpret_cast<PUCHAR>(ozet.data()), kSha256Boyu, 0)))
    throw std::runtime_error("SHA-256 hesaplanamadı");
  return ozet;
}

HataVeya<std::string> RastgeleBaytlar(std::size_t n) {
  std::string s(n, '\0');
  // A null algorithm handle with BCRYPT_USE_SYSTEM_PREFERRED_RNG uses the system's generator; for
  // n of 0 no call is made and the empty string is returned.
  if (!ParcaParca(s, [](PUCHAR p, ULONG parca) {
        return BCryptGenRandom(nullptr, p, parca, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
      }))
    return std::unexpected(Hata("rastgele bayt üretilemedi"));
  return s;
}

}  // namespace temel
