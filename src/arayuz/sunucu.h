#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/musteri/panel.h"
#include "paket/paket.h"
#include "temel/hata.h"
#include "temel/zaman.h"

namespace rapor {
struct Rapor;
}  // namespace rapor
namespace beyan {
struct Kayit;
}  // namespace beyan

namespace arayuz {

class AyYolu;
class BeyanYolu;
class HatirlananKlasor;
class KlasorYolu;
class MusteriYolu;
class PaketYolu;
class RaporDeposu;
class SayfaCercevesi;

namespace deneme {
struct SunucuErisimi;
}  // namespace deneme

// Closed once; everyone waiting on it wakes then.
class Sinyal {
 public:
  void Kapat();
  void Bekle() const;
  // Waits at most that long; true when it was closed.
  bool Bekle(std::chrono::milliseconds sure) const;
  bool KapaliMi() const;

 private:
  mutable std::mutex mu_;
  mutable std::condition_variable cv_;
  bool kapali_ = false;
};

// The listener a started server serves, and the address the user opens.
struct Dinleme {
  Dinleyici dinleyici;
  std::string baslangic;  // "http://127.0.0.1:<port>/<token>/"
};

// The local web server: the gate, the route table handing each request to the road that
// owns its path, and the closing. The roads keep their state in memory only; nothing of
// it is written to disk.
class Sunucu {
 public:
  using Saat = std::function<temel::Zaman()>;
  using KlasorBul = std::function<temel::HataVeya<std::string>()>;

  // Fails only when the random source gives no token.
  static temel::HataVeya<std::unique_ptr<Sunucu>> Yeni(Saat simdi);
  // A batch still running goes on without the server and writes nothing of it.
  ~Sunucu();

  // Listens on 127.0.0.1 at the port (0: any free port) and records the address that
  // the request gate compares the Host header with.
  temel::HataVeya<Dinleme> Dinle(int port);

  const std::string& Jeton() const { return kapi.Jeton(); }

  // Serves what Dinle listens on, every request through the gate with the body caps of
  // its route.
  temel::HataVeya<std::unique_ptr<HttpSunucusu>> Sun(Dinleme dinleme);

  // The gate in front of every page, then the route.
  Cevap ServeHTTP(const Istek& istek);

  // The report of a run as one HTML file to keep: the report page without script or
  // links, carrying the pages' security policy. A page that failed part-way comes back
  // as far as it was written, with the error.
  std::pair<std::string, std::optional<temel::Hata>> RaporHTML(const rapor::Rapor& r) const;

  // Writes the customer's panel of its 12 newest months into the customer's "panel"
  // folder and gives what it wrote. When no month has figures nothing is written and the
  // error is of the kind ErrPanelRakamsiz, the result still naming the months and why.
  std::pair<PanelSonucu, std::optional<temel::Hata>> MusteriPaneliYaz(const std::string& klasor,
                                                                      const std::string& musteri);

  // The accountant package of the report as a ZIP, its declaration check made with the
  // record; the figures are not marked as saved ones.
  temel::Durum MusavirPaketi(const paket::Yazici& w, const rapor::Rapor& r,
                             const beyan::Kayit& kayit) const;

  // Closed when the user closes the program from its page; the command line waits on it.
  Sinyal Kapat;

 private:
  friend struct deneme::SunucuErisimi;

  explicit Sunucu(std::string jeton);

  struct rota;
  static std::span<const rota> rotalar();
  void yonlendir(Yazici& w, const Istek& istek, std::string_view rotaYolu);
  // The report page and its sub pages under "rapor/", each handed to the road that owns
  // it; `kalan` is the path after "rapor/". The sub pages that follow the customer's
  // settings as they are now give false, with nothing written, when the sub part and
  // method name none of them.
  void raporGoster(Yazici& w, std::string_view kalan);
  bool ekSayfa(Yazici& w, const Istek& istek, std::string_view kalan);
  // The closing page; the program closes a moment later.
  void kapatSayfasi(Yazici& w);

  // The token, the address and the stored POST pages, behind the gate.
  ag::Kapi kapi;
  // Set before serving starts and never changed afterwards: read without a lock.
  Saat simdi;
  KlasorBul evKlasoru;

  std::once_flag kapat;  // the closing step runs once however often it is asked for

  // What the roads share, each under a lock of its own: the remembered working folder and
  // the sample agency, the finished runs, and the lock held through a whole upload, file
  // check, placing, month opening or candidate run (always taken before a road's own).
  std::unique_ptr<HatirlananKlasor> hatirlanan;
  std::unique_ptr<RaporDeposu> raporlar;
  std::mutex yukleKilidi;
  // The frame the server's own pages are drawn in; every road is built on a copy of it.
  std::unique_ptr<SayfaCercevesi> cerceve;

  // The roads, each owning its pages' state under its own lock.
  std::unique_ptr<BeyanYolu> beyanYolu;
  std::unique_ptr<MusteriYolu> musteriYolu;
  std::unique_ptr<KlasorYolu> klasorYolu;
  std::unique_ptr<PaketYolu> paketYolu;
  std::unique_ptr<AyYolu> ayYolu;

  // The closing step's task, cancelled by the server's end while it waits; last, so that
  // it ends before anything it uses. A flag and a condition variable rather than a stop
  // token: the library's stop-token wait can miss its wake-up on Windows' threads layer.
  struct kapatmaGorevi {
    std::mutex mu;
    std::condition_variable cv;
    bool iptal = false;  // (mu)
    std::thread is;
    ~kapatmaGorevi();
  } kapatma;
};

}  // namespace arayuz
