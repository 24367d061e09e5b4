/*
 * Serves a POST's HTML answer as a page fetched by GET. yeniTampon gives each writer a fresh id
 * and the request's theme. postCevabi stores a 200 HTML body under that id and redirects to it,
 * and kayitliSayfa serves the stored page. sayfalar is touched only under mu.
 */
#include <mutex>

#include "arayuz/kimlik_ic.h"
#include "arayuz/sunucu.h"
#include "arayuz/yazici_ic.h"

namespace arayuz {

Yazici Sunucu::yeniTampon(const Istek& istek) const {
  return Yazici{{}, sayfaTamponu{yeniKimlik(), koyuTema(istek)}};
}

void Sunucu::postCevabi(Cevap& cevap, Yazici tampon) {
  const sayfaTamponu& t = std::get<sayfaTamponu>(tampon.tur);
  Cevap& c = tampon.cevap;
  const std::string* tur = baslikBul(c.basliklar, "Content-Type");
  if (c.durum == 200 && tur != nullptr && tur->starts_with("text/html")) {
    {
      std::lock_guard kilit(mu);
      sayfalar.Ekle(t.id, std::move(c.govde));
    }
    cevap.durum = 303;
    basligiKoy(cevap.basliklar, "Location", kok() + "sayfa/" + t.id);
    return;
  }
  // Any other answer is copied through as it stands, with only the theme applied to its body.
  for (auto& [ad, deger] : c.basliklar) basligiKoy(cevap.basliklar, ad, std::move(deger));
  for (Cerez& cerez : c.cerezler) cevap.cerezler.push_back(std::move(cerez));
  cevap.durum = c.durum;
  cevap.govde = temaEkle(std::move(c.govde), t.koyu);
}

void Sunucu::kayitliSayfa(Yazici& w, std::string_view id) {
  std::optional<std::string> sayfa;
  {
    std::lock_guard kilit(mu);
    // The page is copied out, so the lock is held only for the lookup.
    if (const std::string* s = sayfalar.Bul(id)) sayfa = *s;
  }
  if (!sayfa) {
    w.cevap.durum = 404;
    ana(w,
        "Bu sayfa artık yok: program kapatılınca ya da yeni sayfalar açıldıkça eski sayfalar "
        "silinir.");
    return;
  }
  basligiKoy(w.cevap.basliklar, "Content-Type", "text/html; charset=utf-8");
  w.cevap.govde += temaEkle(std::move(*sayfa), sayfaYeri(w).second);
}

}  // namespace arayuz
