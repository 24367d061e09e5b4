#include <condition_variable>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "calisma/klasor.h"
#include "temel/bicim.h"

namespace calisma {

namespace {

// A web request and a batch may write the same month's file at once. Without turns one
// writer's removal of a stale temporary file deletes the other's half-written one, and
// the other's rename then installs it. Turns are keyed by the folder's identity, not by
// a path, so that two Klasor values opened on one folder share them.
class Siralar {
 public:
  using Anahtar = std::tuple<std::uint64_t, std::uint64_t, std::string>;

  void al(const Anahtar& a) {
    std::unique_lock kilit(mu_);
    degisti_.wait(kilit, [&] { return !mesgul_.contains(a); });
    mesgul_.emplace(a, true);
  }
  void birak(const Anahtar& a) {
    {
      std::lock_guard kilit(mu_);
      mesgul_.erase(a);
    }
    degisti_.notify_all();
  }

 private:
  std::mutex mu_;
  std::condition_variable degisti_;
  std::map<Anahtar, bool> mesgul_;
};

Siralar& siralar() {
  static Siralar s;
  return s;
}

class Sira {
 public:
  explicit Sira(Siralar::Anahtar a) : a_(std::move(a)) { siralar().al(a_); }
  ~Sira() { siralar().birak(a_); }
  Sira(const Sira&) = delete;
  Sira& operator=(const Sira&) = delete;

 private:
  Siralar::Anahtar a_;
};

}  // namespace

temel::Durum GuvenliYaz(const sistem::Kok& kok, std::string_view yol, std::string_view baytlar,
                        unsigned izin) {
  const std::size_t bolu = yol.rfind('/');
  sistem::Kimlik ustKimlik;  // zero for a file of the root itself
  if (bolu != std::string_view::npos) {
    auto ust = kok.Bilgi(yol.substr(0, bolu));
    if (!ust || ust->Tur != sistem::Tur::Klasor)
      return std::unexpected(temel::Hataf(
          "%s yazılamadı: klasörü bir klasör değil ya da bir bağlantı (kısayol)", yol));
    ustKimlik = ust->Kimlik;
  }
  const Sira sira({ustKimlik.Aygit, ustKimlik.Dugum,
                   std::string(bolu == std::string_view::npos ? yol : yol.substr(bolu + 1))});

  if (auto hedef = kok.Bilgi(yol); hedef && hedef->Tur != sistem::Tur::Dosya)
    return std::unexpected(temel::Hataf(
        "%s yazılamadı: bu adda bir bağlantı (kısayol) ya da klasör var; onu kaldırın", yol));
  const std::string gecici = std::string(yol) + ".yeni";
  if (auto sil = kok.Sil(gecici); !sil && !sil.error().Mi(sistem::Yok))
    return std::unexpected(
        temel::Hataf("%s yazılamadı: %s silinemedi: %w", yol, gecici, sil.error()));
  auto dosya = kok.Olustur(gecici, izin);
  if (!dosya) return std::unexpected(temel::Hataf("%s yazılamadı: %w", yol, dosya.error()));

  temel::Durum sonuc = dosya->Yaz(baytlar);
  if (sonuc) sonuc = dosya->Esitle();
  if (auto kapat = dosya->Kapat(); sonuc && !kapat) sonuc = std::move(kapat);
  if (sonuc) sonuc = kok.YenidenAdlandir(gecici, yol);
  if (!sonuc) {
    (void)kok.Sil(gecici);
    return std::unexpected(temel::Hataf("%s yazılamadı: %w", yol, sonuc.error()));
  }
  // The write is complete; a failed flush of the folder only weakens its crash safety.
  (void)kok.KlasorunuEsitle(yol);
  return {};
}

temel::Durum Klasor::yaz(std::string_view yol, std::string_view baytlar) const {
  return GuvenliYaz(kok_, yol, baytlar, kDosyaIzni);
}

}  // namespace calisma
