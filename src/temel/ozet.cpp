#include "temel/ozet.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace temel {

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

std::string Sha256Akisi::Bitir() {
  unsigned char ozet[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_DigestFinal_ex(durum_->ctx, ozet, &n);
  return std::string(reinterpret_cast<const char*>(ozet), n);
}

std::string Sha256Akisi::HexBitir() { return Hex(Bitir()); }

std::string Sha256(std::string_view baytlar) {
  Sha256Akisi akis;
  akis.Ekle(baytlar);
  return akis.Bitir();
}

std::string Sha256Hex(std::string_view baytlar) { return Hex(Sha256(baytlar)); }

std::string Hex(std::string_view baytlar) {
  static constexpr char kRakam[] = "0123456789abcdef";
  std::string s(2 * baytlar.size(), '0');
  for (std::size_t i = 0; i < baytlar.size(); ++i) {
    const auto b = static_cast<unsigned char>(baytlar[i]);
    s[2 * i] = kRakam[b >> 4];
    s[2 * i + 1] = kRakam[b & 0xF];
  }
  return s;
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
