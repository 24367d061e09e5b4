#include "temel/ozet.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace temel {

namespace {

std::string hex(const unsigned char* baytlar, unsigned int n) {
  static constexpr char kRakam[] = "0123456789abcdef";
  std::string s(2 * n, '0');
  for (unsigned int i = 0; i < n; ++i) {
    s[2 * i] = kRakam[baytlar[i] >> 4];
    s[2 * i + 1] = kRakam[baytlar[i] & 0xF];
  }
  return s;
}

}  // namespace

struct Sha256Akisi::Durum {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  ~Durum() { EVP_MD_CTX_free(ctx); }
};

Sha256Akisi::Sha256Akisi() : durum_(std::make_unique<Durum>()) {
  if (durum_->ctx == nullptr || EVP_DigestInit_ex(durum_->ctx, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 başlatılamadı");
}

Sha256Akisi::~Sha256Akisi() = default;

void Sha256Akisi::Ekle(std::string_view baytlar) {
  EVP_DigestUpdate(durum_->ctx, baytlar.data(), baytlar.size());
}

std::string Sha256Akisi::HexBitir() {
  unsigned char ozet[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_DigestFinal_ex(durum_->ctx, ozet, &n);
  return hex(ozet, n);
}

std::string Sha256Hex(std::string_view baytlar) {
  Sha256Akisi akis;
  akis.Ekle(baytlar);
  return akis.HexBitir();
}

HataVeya<std::string> RastgeleBaytlar(std::size_t n) {
  std::string s(n, '\0');
  if (n > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(s.data()), static_cast<int>(n)) != 1)
    return std::unexpected(Hata("rastgele bayt üretilemedi"));
  return s;
}

std::string Base64(std::string_view baytlar) {
  std::string s(4 * ((baytlar.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(s.data()),
                                reinterpret_cast<const unsigned char*>(baytlar.data()),
                                static_cast<int>(baytlar.size()));
  s.resize(static_cast<std::size_t>(n));
  return s;
}

}  // namespace temel
