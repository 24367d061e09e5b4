/*
 * Holds the gate that every request meets before any route. Dinle records the listener's address.
 * Sun hands Reddet to the server as the head check and gives it a body cap per path, both used
 * before the body is read. ServeHTTP runs Reddet again and strips the token root from the path. It
 * then either writes the route's answer straight or buffers a POST for PostCevabi. Paths outside
 * the token get the fixed 404 page from jetonsuz.
 */
#include "ag/kapi.h"

#include "ag/varlik.h"

namespace ag {

// Built once on the first call, a thread-safe function-local static, around the hash that
// betikOzeti gives.
const std::string& guvenlikPolitikasi() {
  static const std::string politika =
      "default-src 'none'; script-src 'sha256-" + betikOzeti() +
      "'; style-src 'unsafe-inline'; form-action 'self'; img-src data:; frame-ancestors 'none'; "
      "base-uri 'none'";
  return politika;
}

// A page without the exact charset tag comes back unchanged; the policy is HTML-escaped because it
// holds single quotes inside an attribute.
std::string politikaEkle(std::string sayfa) {
  constexpr std::string_view kKarakter = "<meta charset=\"utf-8\">\n";
  if (const std::size_t yer = sayfa.find(kKarakter); yer != std::string::npos)
    sayfa.insert(yer + kKarakter.size(), "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
                                             HtmlKacir(guvenlikPolitikasi()) + "\">\n");
  return sayfa;
}

bool hostKabul(std::string_view host, std::string_view adres) {
  if (host == adres) return true;
  const std::size_t iki = adres.rfind(':');
  return iki != std::string_view::npos && adres.substr(iki + 1) == "80" &&
         host == adres.substr(0, iki);
}

temel::HataVeya<Dinleyici> Kapi::Dinle(int port) {
  TEMEL_ATA(Dinleyici dinleyici, Dinleyici::Ac(port));
  // The address comes from the opened listener, so with port 0 Host is compared with the port
  // actually given.
  adres_ = dinleyici.Adres();
  return dinleyici;
}

namespace {

void guvenlikBasliklari(Cevap& cevap) {
  basligiKoy(cevap.basliklar, "Content-Security-Policy", guvenlikPolitikasi());
  basligiKoy(cevap.basliklar, "X-Content-Type-Options", "nosniff");
  basligiKoy(cevap.basliklar, "Referrer-Policy", "no-referrer");
  basligiKoy(cevap.basliklar, "Cache-Control", "no-store");
}

}  // namespace

std::optional<Cevap> Kapi::Reddet(const Istek& istek) const {
  Cevap cevap;
  const std::string* host = istek.Baslik("Host");
  if (host == nullptr || !hostKabul(*host, adres_)) {
    duzMetin(cevap, 403,
             "yalnız bu bilgisayardan: adres çubuğuna programın yazdığı adresi yapıştırın");
    return cevap;
  }
  // The path must begin with "/token/"; "/token" without the slash fails.
  if (!istek.yol.starts_with(Kok())) return jetonsuz(istek);
  if (istek.yontem == "POST") {
    const std::string* site = istek.Baslik("Sec-Fetch-Site");
    const std::string* koken = istek.Baslik("Origin");
    if ((site != nullptr && *site != "same-origin" && *site != "none") ||
        (koken != nullptr && *koken != "null" && *koken != "http://" + *host)) {
      guvenlikBasliklari(cevap);
      duzMetin(cevap, 403, "yalnız programın kendi sayfasından");
      return cevap;
    }
  }
  return std::nullopt;
}

Cevap Kapi::ServeHTTP(const Istek& istek) {
  if (std::optional<Cevap> red = Reddet(istek)) return std::move(*red);
  // Reddet passed, so the path begins with Kok(): "/aaa…a/x/" gives "x/".
  const std::string_view rotaYolu = std::string_view(istek.yol).substr(Kok().size());
  Cevap cevap;
  guvenlikBasliklari(cevap);

  // Every GET, and the one named POST, is written straight in the request's theme; any other POST
  // goes into a buffer that PostCevabi turns into the client's answer.
  if (istek.yontem != "POST" || rotaYolu == ayar_.dogrudanPost) {
    Yazici w{std::move(cevap), temaliCevap{koyuTema(istek), istek.hedef}};
    ayar_.yonlendir(w, istek, rotaYolu);
    return std::move(w.cevap);
  }
  Yazici tampon = YeniTampon(istek);
  ayar_.yonlendir(tampon, istek, rotaYolu);
  PostCevabi(cevap, std::move(tampon));
  return cevap;
}

// Carries only the policy and nosniff headers, not the Referrer-Policy or Cache-Control of
// guvenlikBasliklari.
Cevap Kapi::jetonsuz(const Istek& istek) const {
  Cevap cevap;
  basligiKoy(cevap.basliklar, "Content-Security-Policy", guvenlikPolitikasi());
  basligiKoy(cevap.basliklar, "X-Content-Type-Options", "nosniff");
  basligiKoy(cevap.basliklar, "Content-Type", "text/html; charset=utf-8");
  cevap.durum = 404;
  HtmlYazici w;
  ayar_.jetonsuz(w);
  cevap.govde = temaEkle(std::move(w).Bitir(), koyuTema(istek));
  return cevap;
}

temel::HataVeya<std::unique_ptr<HttpSunucusu>> Kapi::Sun(Dinleyici dinleyici) {
  HttpAyarlari ayarlar;
  // Both lambdas capture this, so the Kapi must outlive the server.
  ayarlar.basDenetimi = [this](const Istek& istek) { return Reddet(istek); };
  // Only a path under the token reaches the route's cap, with the root stripped; every other path
  // gets kVarsayilanGovdeSiniri.
  ayarlar.govdeSiniri = [this](std::string_view yontem, std::string_view yol) {
    const std::string onek = Kok();
    return yol.starts_with(onek) ? ayar_.govdeSiniri(yontem, yol.substr(onek.size()))
                                 : kVarsayilanGovdeSiniri;
  };
  return HttpSunucusu::Baslat(
      std::move(dinleyici), [this](const Istek& istek) { return ServeHTTP(istek); },
      std::move(ayarlar));
}

std::pair<std::string, bool> Kapi::SayfaYeri(const Yazici& w) const {
  // A stored-page buffer maps to "sayfa/<id>" under the root and is shown light; a themed writer
  // keeps its target and theme; any other writer maps to the root.
  if (const auto* t = std::get_if<sayfaTamponu>(&w.tur)) return {Kok() + "sayfa/" + t->id, false};
  if (const auto* t = std::get_if<temaliCevap>(&w.tur)) return {t->burasi, t->koyu};
  return {Kok(), false};
}

}  // namespace ag
