#pragma once

// The program's server on a random port of 127.0.0.1, served as the command line serves
// it, with a fixed clock and no home folder; and the bodies a browser sends it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ham_test.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu.h"
#include "temel/zaman.h"

namespace arayuz::deneme {

// One part of a multipart form: a plain field, or a file when `dosyaAdi` is set.
struct Parca {
  std::string ad;
  std::string deger;
  std::string dosyaAdi = {};
  bool dosya = false;
};

inline Parca Alan(std::string ad, std::string deger) { return {std::move(ad), std::move(deger)}; }
inline Parca DosyaParcasi(std::string ad, std::string dosyaAdi, std::string icerik) {
  return {std::move(ad), std::move(icerik), std::move(dosyaAdi), true};
}

inline constexpr std::string_view kSinirDizisi = "----WebKitFormBoundaryN0rv4kT3st";

// A fixture's whole content.
std::string DosyaOku(const std::string& yol);
// A statement of the conversion's samples, and one of this package's own.
inline std::string Ekstre(std::string_view ad) {
  return DosyaOku(std::string(DONUSTUR_TESTDATA) + "/" + std::string(ad));
}
inline std::string Fikstur(std::string_view ad) {
  return DosyaOku(std::string(NORVAK_TESTDATA) + "/" + std::string(ad));
}

// The body as a browser writes it, with kSinirDizisi between the parts.
std::string CokParcali(const std::vector<Parca>& parcalar);
// The Content-Type header line of such a body, ending in CRLF.
std::string CokParcaliTuru();

// A multipart body of one part whose content is `dolgu` bytes of 'x': the bytes before that
// content and after it, and a block of the filler, so that a request can send the content
// a block at a time and a body at a cap of many MiB is never held whole.
struct DolguluGovde {
  std::string bas;
  std::uint64_t dolgu = 0;
  std::string son;
  std::string blok = std::string(1u << 20, 'x');
  std::uint64_t Boy() const { return bas.size() + dolgu + son.size(); }
};
// The part's own value is not sent: the filler stands in its place.
DolguluGovde Dolgulu(const Parca& parca, std::uint64_t dolgu);
// The body as a multipart POST to the path on a fresh connection, its filler sent a block
// at a time.
ag::deneme::HamSonuc DolguluYukle(int port, std::string_view yol, std::string_view host,
                                  const DolguluGovde& govde);

// The Host header a browser sends to a server listening on the loopback port.
std::string YerelHost(int port);

// A request's head up to its empty line, closing the connection after it; a POST's names
// the body's length.
std::string IstekBasi(std::string_view yontem, std::string_view yol, std::string_view host,
                      std::uint64_t uzunluk, std::string_view basliklar);

// A workbook of the named sheets, each a bank statement's header row and one row.
std::string Kitap(const std::vector<std::string>& sayfalar);

using Alanlar = std::vector<std::pair<std::string, std::string>>;

// The fields a browser sends for the page's form whose action ends in the route path:
// every named input (a checkbox or radio button only when ticked), each select's chosen option (the
// first without one) and each text area, in page order.
Alanlar FormAlanlari(const std::string& sayfa, std::string_view rota);
// Sets the field, adding it when the form had none of that name.
void Koy(Alanlar& alanlar, std::string_view ad, std::string deger);

class CanliSunucu {
 public:
  // 05.10.2026 14:03 in Turkey's time.
  static temel::Zaman Saat();

  // `saat` is the server's clock; the fixed one above unless a test needs another.
  explicit CanliSunucu(Sunucu::Saat saat = Saat);
  ~CanliSunucu();

  Sunucu& sunucu() { return *sunucu_; }
  int Port() const { return port_; }
  std::string Host() const { return YerelHost(port_); }
  std::string Kok() const;

  // One request on a connection of its own, closed after the answer. `govde` goes with
  // its Content-Length; `basliklar` are further header lines, each ending in CRLF.
  HamCevap Iste(std::string_view yontem, std::string_view yol, std::string_view govde = "",
                std::string_view basliklar = "") const;
  // A multipart POST to the route path, as a browser sends a form with files.
  HamCevap Yukle(std::string_view rota, const std::vector<Parca>& parcalar) const;
  HamCevap Yukle(std::string_view rota, const DolguluGovde& govde) const;
  // An url-encoded POST of the fields to the route path.
  HamCevap Gonder(std::string_view rota,
                  const std::vector<std::pair<std::string, std::string>>& alanlar) const;
  // The page a 303 leads to; the answer itself when it is no redirect.
  HamCevap Izle(const HamCevap& cevap) const;
  // Runs the current mapping state from its column page as the page's form stands; the
  // new report's id.
  std::string Calistir() const;

 private:
  std::unique_ptr<Sunucu> sunucu_;
  std::unique_ptr<HttpSunucusu> http_;
  int port_ = 0;
};

}  // namespace arayuz::deneme
