#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ag/depo.h"
#include "ag/html.h"
#include "ag/http.h"
#include "ag/yazici.h"
#include "temel/hata.h"

// The gate in front of every page and what it keeps of the pages it answered.
namespace ag {

// The security policy of every page: it lets run only the one embedded script.
const std::string& guvenlikPolitikasi();

// A page kept as a file carries the same policy: as a meta tag right after its charset tag.
std::string politikaEkle(std::string sayfa);

// Whether the Host header names the address the program printed: exactly, or without
// the port when the program listens on port 80.
bool hostKabul(std::string_view host, std::string_view adres);

inline constexpr std::size_t kSayfaSiniri = 30;

// What the gate hands on: the path under the token goes to the routes.
struct KapiAyari {
  // Answers a path under the token with the writer its method calls for.
  std::function<void(Yazici&, const Istek&, std::string_view rotaYolu)> yonlendir;
  // The body cap of a path under the token, before the body is read.
  std::function<std::uint64_t(std::string_view yontem, std::string_view rotaYolu)> govdeSiniri;
  // The fixed page of an address without the token.
  std::function<void(HtmlYazici&)> jetonsuz;
  // The one POST answered straight to the browser rather than stored and redirected to.
  std::string dogrudanPost;
};

// The Host and the token, the security headers and the origin of a POST; then the route
// with the writer its method calls for, a POST's HTML page stored and redirected to.
class Kapi {
 public:
  Kapi(std::string jeton, KapiAyari ayar) : jeton_(std::move(jeton)), ayar_(std::move(ayar)) {}

  const std::string& Jeton() const { return jeton_; }
  // "/" + token + "/": the root of every page's address.
  std::string Kok() const { return "/" + jeton_ + "/"; }

  // Listens on 127.0.0.1 at the port (0: any free port) and records the address that the
  // Host header is compared with. Called before serving starts.
  temel::HataVeya<Dinleyici> Dinle(int port);
  const std::string& Adres() const { return adres_; }
  // Serves the listener, every request through the gate with the body caps of its route.
  temel::HataVeya<std::unique_ptr<HttpSunucusu>> Sun(Dinleyici dinleyici);
  Cevap ServeHTTP(const Istek& istek);
  // The gate's answer to a request it refuses, decided from the request's head alone: the
  // server gives it before any byte of the body is read.
  std::optional<Cevap> Reddet(const Istek& istek) const;

  // The page's address as the browser sees it and whether it is shown dark, by the kind
  // of writer.
  std::pair<std::string, bool> SayfaYeri(const Yazici& w) const;

  // A POST's buffer, whose HTML page PostCevabi stores and redirects to; every other
  // answer passes through onto `cevap`.
  Yazici YeniTampon(const Istek& istek) const;
  void PostCevabi(Cevap& cevap, Yazici tampon);
  // Writes the stored page in the writer's theme; false, with nothing written, when it is
  // gone.
  bool KayitliSayfa(Yazici& w, std::string_view id);

  // POST "tema": the theme cookie, then back where the form came from.
  void TemaDegistir(Yazici& w, const Istek& istek) const;
  // The return address after a theme switch: a path under the token, else the home page.
  std::string DonusYolu(std::string_view metin) const;

 private:
  Cevap jetonsuz(const Istek& istek) const;

  // Set before serving starts and never changed afterwards: read without a lock.
  std::string jeton_;
  std::string adres_;
  KapiAyari ayar_;

  std::mutex mu_;
  SiraliDepo<std::string> sayfalar_{kSayfaSiniri};  // (mu_) stored POST result pages
};

}  // namespace ag
