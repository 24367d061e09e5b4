/*
 * Gives tests friend access to the server's private parts. Each static member reaches one piece
 * and forwards to it or reads it: the remembered folder, the month handler's mapping state, the
 * folder handler's pending files and batch slot, the report store, the gate or the page frame.
 * Reads and writes of shared fields take that part's own mutex. The shared pointers returned keep
 * their state alive after the lock is released.
 */
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/ay_yolu_ic.h"
#include "arayuz/ay/guncel_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/ay/oturum_ic.h"
#include "arayuz/ay/rapor_deposu_ic.h"
#include "arayuz/klasor/dosya_ic.h"
#include "arayuz/klasor/hatirlanan_ic.h"
#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/klasor/pano_ic.h"
#include "arayuz/klasor/toplu_ic.h"
#include "arayuz/ortak/cerceve_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "calisma/calisma.h"

namespace arayuz::deneme {

// What the tests reach of the server beyond its public face: the state its pages keep,
// the home-folder lookup they replace, and the steps they call directly.
struct SunucuErisimi {
  // Replaces the lookup anaGoster uses for the default folder, so a test controls which folder
  // counts as the home one.
  static void evKlasoru(Sunucu& s, Sunucu::KlasorBul bul) { s.evKlasoru = std::move(bul); }
  static std::string klasor(Sunucu& s) { return s.hatirlanan->Klasor(); }
  static void klasor(Sunucu& s, std::string yol) { s.hatirlanan->Hatirla(std::move(yol)); }
  static std::string ornekAjans(Sunucu& s) { return s.hatirlanan->OrnekAjans(); }
  static void ornekAjans(Sunucu& s, std::string yol) {
    // Writes the field directly under the remembered folder's mutex instead of going through a
    // setter.
    std::lock_guard kilit(s.hatirlanan->mu);
    s.hatirlanan->ornekAjans = std::move(yol);
  }
  static std::string klasorOf(Sunucu& s, const Istek& istek) { return s.cerceve->klasorOf(istek); }
  // The pointer is copied under the month handler's mutex; the const state it names can be read
  // after the lock is gone.
  static std::shared_ptr<const oturum> oturumu(Sunucu& s) {
    std::lock_guard kilit(s.ayYolu->mu);
    return s.ayYolu->oturum;
  }
  static void oturumu(Sunucu& s, oturum o) {
    std::lock_guard kilit(s.ayYolu->mu);
    // Installs a fresh immutable copy as the current mapping state, replacing the previous one.
    s.ayYolu->oturum = std::make_shared<const oturum>(std::move(o));
  }
  // Lets a test hold the lock that uploads and month openings take.
  static std::mutex& yukleKilidi(Sunucu& s) { return s.yukleKilidi; }
  static std::shared_ptr<bekleyenDosyalar> bekleyen(Sunucu& s) {
    std::lock_guard kilit(s.klasorYolu->mu);
    return s.klasorYolu->bekleyen;
  }
  // The stored reports, oldest first.
  static std::vector<std::pair<std::string, std::shared_ptr<const kayitliRapor>>> raporlar(
      Sunucu& s) {
    return s.raporlar->Hepsi();
  }
  static std::string raporSakla(Sunucu& s, kayitliRapor r) {
    return s.raporlar->Sakla(std::move(r));
  }
  static temel::HataVeya<guncelKayit> guncelRapor(const Sunucu&, kayitliRapor r) {
    // Uses no server state: it wraps the record in a shared pointer and calls the free function.
    return arayuz::guncelRapor(std::make_shared<const kayitliRapor>(std::move(r)));
  }
  static temel::HataVeya<std::string> profilKaydet(Sunucu& s, const oturum& o,
                                                   const std::vector<donustur::Taraf>& taraflar) {
    return s.ayYolu->profilKaydet(o, taraflar);
  }
  static void sutunlaraDon(Sunucu& s, Yazici& w, oturum o, std::string mesaj, std::string tani) {
    s.ayYolu->sutunlaraDon(w, std::move(o), std::move(mesaj), std::move(tani));
  }

  static std::string kok(const Sunucu& s) { return s.kapi.Kok(); }
  // An empty frame by default; goster fills in its root and address itself.
  static void goster(Sunucu& s, Yazici& w, const SayfaIslevi& sayfa, sablon::Cerceve c = {}) {
    s.cerceve->goster(w, sayfa, std::move(c));
  }
  static void anaGoster(Sunucu& s, Yazici& w, sablon::AnaVerisi veri) {
    s.cerceve->anaGoster(w, std::move(veri));
  }
  static void raporYok(Sunucu& s, Yazici& w) { s.cerceve->raporYok(w); }
  static Yazici yeniTampon(const Sunucu& s, const Istek& istek) { return s.kapi.YeniTampon(istek); }
  static void postCevabi(Sunucu& s, Cevap& cevap, Yazici tampon) {
    // Hands the buffer to the gate, which forms the response for the POST from it.
    s.kapi.PostCevabi(cevap, std::move(tampon));
  }
  static void kayitliSayfa(Sunucu& s, Yazici& w, std::string_view id) {
    s.cerceve->kayitliSayfa(w, id);
  }
  static void temaDegistir(Sunucu& s, Yazici& w, const Istek& istek) {
    s.kapi.TemaDegistir(w, istek);
  }
  static std::string donusYolu(const Sunucu& s, std::string_view metin) {
    return s.kapi.DonusYolu(metin);
  }

  // The batch slot and automatic processing.
  static std::shared_ptr<Toplu> toplu(Sunucu& s) { return s.klasorYolu->toplu; }
  static std::shared_ptr<const Sinyal> topluBaslat(Sunucu& s, const std::string& yol,
                                                   bool kendiliginden, calisma::Secenek secenek) {
    // Forwards to the folder handler; the returned signal is null when the batch slot is taken or
    // the folder does not open.
    return s.klasorYolu->topluBaslat(yol, kendiliginden, std::move(secenek));
  }
  static bool kendiligindenIsle(Sunucu& s, const calisma::Klasor& k, const std::string& yol,
                                std::span<const ayKaydi> kayitlar) {
    return s.klasorYolu->kendiligindenIsle(k, yol, kayitlar);
  }
  static void gunlugeYaz(Sunucu& s, const std::string& yol, std::string metin) {
    s.klasorYolu->gunlugeYaz(yol, std::move(metin));
  }
  static std::vector<GunlukSatiri> gunlukOf(Sunucu& s, const std::string& yol) {
    return s.klasorYolu->gunlukOf(yol);
  }
};

}  // namespace arayuz::deneme
