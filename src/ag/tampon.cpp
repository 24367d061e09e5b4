/*
 * Handles buffered POST answers: a 200 HTML answer is stored under the buffer's id and replaced by
 * a 303 to its sayfa/ address. Any other answer is copied out with the buffer's theme applied, and
 * KayitliSayfa serves stored pages later.
 */
#include <mutex>

#include "ag/kapi.h"
#include "ag/kimlik.h"

namespace ag {

Yazici Kapi::YeniTampon(const Istek& istek) const {
  return Yazici{{}, sayfaTamponu{yeniKimlik(), koyuTema(istek)}};
}

void Kapi::PostCevabi(Cevap& cevap, Yazici tampon) {
  const sayfaTamponu& t = std::get<sayfaTamponu>(tampon.tur);
  Cevap& c = tampon.cevap;
  const std::string* tur = baslikBul(c.basliklar, "Content-Type");
  if (c.durum == 200 && tur != nullptr && tur->starts_with("text/html")) {
    {
      std::lock_guard kilit(mu_);
      sayfalar_.Ekle(t.id, std::move(c.govde));
    }
    cevap.durum = 303;
    basligiKoy(cevap.basliklar, "Location", Kok() + "sayfa/" + t.id);
    return;
  }
  // Setting each header in turn means that, of repeated names in the collected answer, only the
  // last survives.
  for (auto& [ad, deger] : c.basliklar) basligiKoy(cevap.basliklar, ad, std::move(deger));
  for (Cerez& cerez : c.cerezler) cevap.cerezler.push_back(std::move(cerez));
  cevap.durum = c.durum;
  cevap.govde = temaEkle(std::move(c.govde), t.koyu);
}

bool Kapi::KayitliSayfa(Yazici& w, std::string_view id) {
  std::optional<std::string> sayfa;
  {
    std::lock_guard kilit(mu_);
    // The page is copied so the theme is applied after the lock is released.
    if (const std::string* s = sayfalar_.Bul(id)) sayfa = *s;
  }
  if (!sayfa) return false;
  basligiKoy(w.cevap.basliklar, "Content-Type", "text/html; charset=utf-8");
  w.cevap.govde += temaEkle(std::move(*sayfa), SayfaYeri(w).second);
  return true;
}

}  // namespace ag
