/*
 * Builds and starts the server. Yeni draws a random hex token and constructs the server around it.
 * The constructor wires the request gate to yonlendir and builds the page frame and the route
 * handlers over parts they share. Dinle binds the listener and forms the start address, and the
 * public report, panel and package calls pass straight to their handlers. Sinyal, a one-way closed
 * flag behind a mutex and a condition variable, is also defined here.
 */
#include "arayuz/sunucu.h"

#include "arayuz/ay/ay_yolu_ic.h"
#include "arayuz/ay/rapor_deposu_ic.h"
#include "arayuz/beyan/beyan_yolu_ic.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/klasor/hatirlanan_ic.h"
#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/klasor/ornek_ajans_ic.h"
#include "arayuz/klasor/paket_yolu_ic.h"
#include "arayuz/klasor/toplu_ic.h"
#include "arayuz/musteri/musteri_yolu_ic.h"
#include "arayuz/ortak/cerceve_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "sistem/sistem.h"
#include "temel/ozet.h"

namespace arayuz {

void Sinyal::Kapat() {
  std::lock_guard kilit(mu_);
  kapali_ = true;
  // Every waiter wakes; closing again sets the same flag and wakes no one new.
  cv_.notify_all();
}

void Sinyal::Bekle() const {
  std::unique_lock kilit(mu_);
  // The predicate form returns at once when already closed and ignores spurious wake-ups.
  cv_.wait(kilit, [this] { return kapali_; });
}

bool Sinyal::Bekle(std::chrono::milliseconds sure) const {
  std::unique_lock kilit(mu_);
  return cv_.wait_for(kilit, sure, [this] { return kapali_; });
}

bool Sinyal::KapaliMi() const {
  std::lock_guard kilit(mu_);
  return kapali_;
}

temel::HataVeya<std::unique_ptr<Sunucu>> Sunucu::Yeni(Saat simdi) {
  // 16 random bytes give a 32-character hex token; a failure of the random source returns its
  // error from Yeni.
  TEMEL_ATA(const std::string baytlar, temel::RastgeleBaytlar(16));
  std::unique_ptr<Sunucu> s(new Sunucu(temel::Hex(baytlar)));
  s->simdi = std::move(simdi);
  s->evKlasoru = sistem::EvKlasoru;
  return s;
}

Sunucu::Sunucu(std::string jeton)
    : kapi(std::move(jeton),
           ag::KapiAyari{[this](Yazici& w, const Istek& istek, std::string_view rotaYolu) {
                           // The gate calls back into this server for each route, so the lambda
                           // holds this and needs the server alive while requests are served.
                           yonlendir(w, istek, rotaYolu);
                         },
                         rotaSiniri, sablon::jetonsuz, "kapat"}),
      hatirlanan(std::make_unique<HatirlananKlasor>()),
      raporlar(std::make_unique<RaporDeposu>()),
      cerceve(
          std::make_unique<SayfaCercevesi>(kapi, *hatirlanan, raporlar.get(), evKlasoru, simdi)),
      beyanYolu(std::make_unique<BeyanYolu>(*cerceve)),
      musteriYolu(std::make_unique<MusteriYolu>(*cerceve, yukleKilidi)) {
  // One batch slot is shared by the folder handler and the month handler, so a batch started from
  // either holds the same slot.
  auto toplu = std::make_shared<Toplu>();
  klasorYolu = std::make_unique<KlasorYolu>(*cerceve, yukleKilidi, toplu, *musteriYolu);
  paketYolu = std::make_unique<PaketYolu>(*cerceve, *beyanYolu);
  ayYolu = std::make_unique<AyYolu>(*cerceve, yukleKilidi, std::move(toplu));
}

Sunucu::~Sunucu() = default;

Sunucu::kapatmaGorevi::~kapatmaGorevi() {
  {
    std::lock_guard kilit(mu);
    // Setting the flag under the lock and notifying afterwards means a task that checks iptal
    // under mu cannot miss the wake-up; the join then waits for the task to end.
    iptal = true;
  }
  cv.notify_all();
  if (is.joinable()) is.join();
}

temel::HataVeya<Dinleme> Sunucu::Dinle(int port) {
  TEMEL_ATA(Dinleyici dinleyici, kapi.Dinle(port));
  // Old sample agencies are removed only once listening has succeeded.
  eskiOrnekAjanslariSil();
  std::string baslangic = "http://" + kapi.Adres() + kapi.Kok();
  return Dinleme{std::move(dinleyici), std::move(baslangic)};
}

std::pair<std::string, std::optional<temel::Hata>> Sunucu::RaporHTML(const rapor::Rapor& r) const {
  return ayYolu->RaporHTML(r);
}

std::pair<PanelSonucu, std::optional<temel::Hata>> Sunucu::MusteriPaneliYaz(
    const std::string& klasor, const std::string& musteri) {
  return musteriYolu->MusteriPaneliYaz(klasor, musteri);
}

temel::Durum Sunucu::MusavirPaketi(const paket::Yazici& w, const rapor::Rapor& r,
                                   const beyan::Kayit& kayit) const {
  return paketYolu->MusavirPaketi(w, r, kayit);
}

}  // namespace arayuz
