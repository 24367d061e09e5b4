#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sistem/sistem.h"
#include "temel/hata.h"

// The HTTP layer of the server core: a strict front over the HTTP library that hands
// every request its head does not get refused, with its body already read and parsed,
// to one handler.
namespace ag {

// Name and value pairs in the order the request carried them; a name may repeat.
using Ciftler = std::vector<std::pair<std::string, std::string>>;

// The first value under the name (byte-exact), if any.
const std::string* IlkDeger(const Ciftler& ciftler, std::string_view ad);

// A file of a multipart form as the browser sent it.
struct YuklenenDosya {
  std::string ad;       // the file name the browser gave
  std::string baytlar;  // the file's whole content
};

// A parsed request body: the plain fields and the files, each in the order sent.
struct Form {
  Ciftler alanlar;
  std::vector<std::pair<std::string, YuklenenDosya>> dosyalar;

  // The files sent under one field name, in the order sent.
  std::vector<const YuklenenDosya*> Dosyalar(std::string_view alan) const;
};

// The body was longer than the cap of its route; the handler answers it itself.
inline constexpr temel::HataTuru GovdeSiniriAsildi{"istek gövdesi sınırı aşıldı"};

struct Istek {
  std::string yontem;
  std::string hedef;  // the request target exactly as sent (path and query)
  std::string yol;    // the decoded path
  Ciftler sorgu;      // the decoded query values
  Ciftler basliklar;
  std::optional<std::uint64_t> uzunluk;  // the declared Content-Length
  temel::HataVeya<Form> govde = Form{};  // the parsed body, or why it could not be read

  // The first header of that name, compared without regard to ASCII case.
  const std::string* Baslik(std::string_view ad) const;
  // A body field, else the query field of that name; empty when neither exists.
  std::string FormDegeri(std::string_view ad) const;
  // The value of the first cookie of that name. Only the cookie asked for is read: the
  // browser sends this address the cookies of every other program served from it too
  // (cookies ignore the port), and none of them is this program's business.
  std::optional<std::string_view> Cerez(std::string_view ad) const;
};

struct Cerez {
  std::string ad;
  std::string deger;
  std::string yol;
  std::int64_t maxYas = 0;  // seconds; 0 leaves the attribute out
  bool yalnizHttp = false;
  bool ayniSiteSiki = false;

  // The Set-Cookie value; bytes a cookie value may not hold are left out.
  std::string SetCookie() const;
};

struct Cevap {
  int durum = 200;
  Ciftler basliklar;
  std::vector<Cerez> cerezler;
  std::string govde;
};

using Isleyici = std::function<Cevap(const Istek&)>;

// The body cap of a request whose route gives none, like the smallest form: a body that
// no handler reads is capped so.
inline constexpr std::uint64_t kVarsayilanGovdeSiniri = 64 * 1024;

// The body cap of a request, chosen from its method and decoded path before the body
// is read.
using GovdeSiniri = std::function<std::uint64_t(std::string_view yontem, std::string_view yol)>;

// Decides a request from its line and headers alone, before any byte of its body is read:
// an answer refuses it (the answer goes out, the connection closes, the handler never
// sees it); none lets its body be read and the handler answer it.
using BasDenetimi = std::function<std::optional<Cevap>(const Istek&)>;

struct HttpAyarlari {
  // From the connection's start, or from the previous answer sent on it, to the last
  // header of the next request.
  std::chrono::milliseconds baslikSuresi{10'000};
  std::chrono::seconds bostaSuresi{120};         // a connection without traffic is closed
  std::chrono::milliseconds durmaSuresi{2'000};  // longest wait for running handlers at stop
  // A body must arrive at govdeHizi bytes a second at least: it is cut govdeSuresi plus
  // its declared length at that rate after its head, and a body of unknown length
  // govdeSuresi after the point its bytes so far would have taken at that rate.
  std::chrono::milliseconds govdeSuresi{10'000};
  std::uint64_t govdeHizi = 256 * 1024;  // above zero
  GovdeSiniri govdeSiniri;               // none: kVarsayilanGovdeSiniri
  BasDenetimi basDenetimi;               // none: every request's body is read
  // Connections served at once. A browser keeps a handful; the rest of the descriptors
  // stay free for the program's own files. When a new connection leaves fewer slots free
  // than a browser opens at once (6), the connection that has held its slot longest
  // without progress is closed, whether it waits for a request or sends a body behind
  // the rate above, so connections held open without progress never lock a new client
  // out.
  unsigned baglantiSiniri = 256;
  // Where faults of the server itself are reported (a handler's header that cannot be
  // sent, an exception inside the HTTP library's callbacks); none: standard error.
  std::function<void(const std::string&)> hataBildir;
};

// A listening TCP socket on the loopback address, not yet served.
class Dinleyici {
 public:
  // Listens on 127.0.0.1 at the port (0: a free port the system picks).
  static temel::HataVeya<Dinleyici> Ac(int port);

  Dinleyici(Dinleyici&& o) noexcept;
  Dinleyici& operator=(Dinleyici&& o) noexcept;
  ~Dinleyici();

  // "127.0.0.1:" and the port as bound.
  const std::string& Adres() const { return adres_; }
  int Port() const { return soket_.Port(); }

 private:
  friend class HttpSunucusu;
  explicit Dinleyici(sistem::DinlemeSoketi soket);
  sistem::DinlemeSoketi soket_;
  std::string adres_;
};

// Serves a listener, one thread per connection, until stopped.
class HttpSunucusu {
 public:
  static temel::HataVeya<std::unique_ptr<HttpSunucusu>> Baslat(Dinleyici dinleyici,
                                                               Isleyici isleyici,
                                                               HttpAyarlari ayarlar = {});
  ~HttpSunucusu();
  HttpSunucusu(const HttpSunucusu&) = delete;
  HttpSunucusu& operator=(const HttpSunucusu&) = delete;

  // Stops taking connections, waits for the running handlers and closes the rest. A
  // handler still running at the stop deadline ends the process with exit code 0: a
  // stuck page must not keep the program open after the user closed it.
  void Durdur();

  struct Ic;

 private:
  explicit HttpSunucusu(std::unique_ptr<Ic> ic);
  std::unique_ptr<Ic> ic_;
};

}  // namespace ag
