// SHA-256 and the random source from OpenSSL's libcrypto.
#include "temel/ozet.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace temel {

// Holds the libcrypto digest context behind Sha256Akisi's pointer, so the header needs no OpenSSL
// types; the destructor frees it when the stream goes.
struct Sha256Akisi::Durum {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  ~Durum() { EVP_MD_CTX_free(ctx); }
};

Sha256Akisi::Sha256Akisi() : durum_(std::make_unique<Durum>()) {
  // A failed allocation (null context) or a failed init throws, so every constructed stream starts
  // with a ready SHA-256 context.
  if (durum_->ctx == nullptr || EVP_DigestInit_ex(durum_->ctx, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 başlatılamadı");
}

Sha256Akisi::~Sha256Akisi() = default;

void Sha256Akisi::Ekle(std::string_view baytlar) {
  EVP_DigestUpdate(durum_->ctx, baytlar.data(), baytlar.size());
}

std::string Sha256Akisi::Bitir() {
  unsigned char ozet[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  // The buffer fits any digest; n is set to the digest's length, 32 bytes for SHA-256.
  EVP_DigestFinal_ex(durum_->ctx, ozet, &n);
  return std::string(reinterpret_cast<const char*>(ozet), n);
}

HataVeya<std::string> RastgeleBaytlar(std::size_t n) {
  std::string s(n, '\0');
  // With n of 0 no call is made and the empty string is returned.
  if (n > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(s.data()), static_cast<int>(n)) != 1)
    return std::unexpected(Hata("rastgele bayt üretilemedi"));
  return s;
}

}  // namespace temel
