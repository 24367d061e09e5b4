/*
 * Renders the server's HTML pages. goster fills the frame's root, current address and theme from
 * the kind of writer, runs the page function into an HtmlYazici, and appends the themed result to
 * the response body. anaGoster and its callers build the home page's data before handing it to
 * goster.
 */
#include <exception>
#include <mutex>
#include <optional>
#include <tuple>

#include "arayuz/klasor_ic.h"
#include "arayuz/sablon/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "arayuz/yazici_ic.h"
#include "temel/bicim.h"

namespace arayuz {

std::string Sunucu::kok() const { return "/" + jeton + "/"; }

std::pair<std::string, bool> Sunucu::sayfaYeri(const Yazici& w) const {
  // A buffered POST page lives at root + "sayfa/" + its id and is always light; a themed answer
  // carries its own address and dark flag; any other writer gets the root, light.
  if (const auto* t = std::get_if<sayfaTamponu>(&w.tur)) return {kok() + "sayfa/" + t->id, false};
  if (const auto* t = std::get_if<temaliCevap>(&w.tur)) return {t->burasi, t->koyu};
  return {kok(), false};
}

void Sunucu::goster(Yazici& w, const SayfaIslevi& sayfa) { goster(w, sayfa, sablon::Cerceve{}); }

void Sunucu::goster(Yazici& w, const SayfaIslevi& sayfa, sablon::Cerceve c) {
  c.Kok = kok();
  bool koyu = false;
  std::tie(c.Burasi, koyu) = sayfaYeri(w);
  basligiKoy(w.cevap.basliklar, "Content-Type", "text/html; charset=utf-8");
  HtmlYazici h;
  std::optional<std::string> hata;
  try {
    // Caught so that a throwing page still sends what it wrote; the status already set on w is
    // left as it is.
    sayfa(h, c);
  } catch (const std::exception& e) {
    hata = e.what();
  } catch (...) {
    hata = "beklenmeyen bir hata";
  }
  // The page goes out as far as it was written, the error after it.
  w.cevap.govde += temaEkle(std::move(h).Bitir(), koyu);
  if (hata) w.cevap.govde += "<p>sayfa hatası: " + HtmlKacir(*hata) + "</p>";
}

void Sunucu::anaGoster(Yazici& w, sablon::AnaVerisi veri) {
  {
    std::lock_guard kilit(mu);
    // Read under mu, which guards the remembered folder.
    veri.Klasor = klasor;
  }
  veri.Varsayilan = varsayilanKlasor(evKlasoru);
  // VarsayilanVar stays false when there is no default folder; otherwise it tells whether that
  // folder already opens as a working folder.
  if (!veri.Varsayilan.empty()) veri.VarsayilanVar = calisma::AcMevcut(veri.Varsayilan).has_value();
  // veri is captured by reference, which holds because goster runs the page before it returns.
  goster(w, [&veri](HtmlYazici& h, const sablon::Cerceve& c) { sablon::ana(h, c, veri); });
}

void Sunucu::ana(Yazici& w, std::string mesaj) {
  sablon::AnaVerisi veri;
  veri.Hata = std::move(mesaj);
  anaGoster(w, std::move(veri));
}

void Sunucu::raporYok(Yazici& w) {
  sablon::AnaVerisi veri;
  veri.Hata = temel::Bicimle(
      "Rapor bulunamadı; program kapatılınca raporlar silinir, açıkken de yalnız son %d rapor "
      "durur.",
      kRaporSiniri);
  veri.PanoyaDon = true;
  anaGoster(w, std::move(veri));
}

}  // namespace arayuz
