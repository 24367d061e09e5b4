#pragma once

#include <any>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace temel {

// A kind of error that callers test for. Kinds compare by address, so each kind is
// one `inline constexpr HataTuru` object:
//   inline constexpr temel::HataTuru KlasorYok{"klasör yok"};
struct HataTuru {
  std::string_view ad;
};

// The one error type of the program: a text, an optional wrapped cause, an optional
// kind and an optional typed payload. Wrapping keeps the cause reachable, so `Mi`
// and `Bul` answer through any number of wrappings.
class Hata {
 public:
  explicit Hata(std::string metin) : metin_(std::move(metin)) {}
  Hata(std::string metin, const HataTuru& tur) : metin_(std::move(metin)), tur_(&tur) {}
  // The text is the whole message, the cause's text included (as "%s: %w" makes it).
  Hata(std::string metin, Hata neden)
      : metin_(std::move(metin)), neden_(std::make_shared<const Hata>(std::move(neden))) {}
  // A wrapping error of a kind of its own, whose cause keeps its own kind.
  Hata(std::string metin, Hata neden, const HataTuru& tur)
      : metin_(std::move(metin)),
        neden_(std::make_shared<const Hata>(std::move(neden))),
        tur_(&tur) {}

  const std::string& Metin() const { return metin_; }
  const Hata* Neden() const { return neden_.get(); }

  // Whether this error, or any error it wraps, is of the given kind.
  bool Mi(const HataTuru& tur) const {
    for (const Hata* h = this; h != nullptr; h = h->Neden())
      if (h->tur_ == &tur) return true;
    return false;
  }

  // A typed error: the payload rides along with the text and is found again by `Bul`.
  template <class T>
  Hata& Ek(T deger) {
    ek_ = std::make_shared<const std::any>(std::move(deger));
    return *this;
  }

  // The payload of type T of this error or of the nearest wrapped error carrying one.
  template <class T>
  const T* Bul() const {
    for (const Hata* h = this; h != nullptr; h = h->Neden())
      if (h->ek_)
        if (const T* p = std::any_cast<T>(h->ek_.get())) return p;
    return nullptr;
  }

 private:
  std::string metin_;
  std::shared_ptr<const Hata> neden_;
  const HataTuru* tur_ = nullptr;
  std::shared_ptr<const std::any> ek_;
};

template <class T>
using HataVeya = std::expected<T, Hata>;

// A fallible function that returns nothing on success.
using Durum = std::expected<void, Hata>;

}  // namespace temel

// Returns the error of a failed HataVeya or Durum from the enclosing function, moving
// it out rather than copying it:
//   TEMEL_DENE(yaz(dosya));
#define TEMEL_DENE(ifade)                                      \
  do {                                                         \
    if (auto&& temel_sonuc_ = (ifade); !temel_sonuc_)          \
      return std::unexpected(std::move(temel_sonuc_).error()); \
  } while (false)

// Declares or assigns the value of a HataVeya, or returns its error from the enclosing
// function. It expands to several statements, so it stands only where a statement may:
//   TEMEL_ATA(auto tablo, Oku(ad, baytlar));
#define TEMEL_ATA(hedef, ifade) TEMEL_ATA_(hedef, ifade, TEMEL_BIRLES_(temel_ata_, __LINE__))
#define TEMEL_ATA_(hedef, ifade, gecici)                          \
  auto gecici = (ifade);                                          \
  if (!gecici) return std::unexpected(std::move(gecici).error()); \
  hedef = std::move(*gecici)
#define TEMEL_BIRLES_(a, b) TEMEL_BIRLES2_(a, b)
#define TEMEL_BIRLES2_(a, b) a##b
