#include "arayuz/sunucu.h"

#include "arayuz/ay/rapor_deposu_ic.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/klasor/ornek_ajans_ic.h"
#include "arayuz/klasor/toplu_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "sistem/sistem.h"
#include "temel/ozet.h"

namespace arayuz {

void Sinyal::Kapat() {
  std::lock_guard kilit(mu_);
  kapali_ = true;
  cv_.notify_all();
}

void Sinyal::Bekle() const {
  std::unique_lock kilit(mu_);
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
  TEMEL_ATA(const std::string baytlar, temel::RastgeleBaytlar(16));
  std::unique_ptr<Sunucu> s(new Sunucu(temel::Hex(baytlar)));
  s->simdi = std::move(simdi);
  s->otomatik = true;
  s->evKlasoru = sistem::EvKlasoru;
  s->toplu = std::make_shared<Toplu>();
  s->toplu->sunucu = s.get();
  return s;
}

Sunucu::Sunucu(std::string jeton)
    : kapi(std::move(jeton),
           ag::KapiAyari{[this](Yazici& w, const Istek& istek, std::string_view rotaYolu) {
                           yonlendir(w, istek, rotaYolu);
                         },
                         rotaSiniri, sablon::jetonsuz, "kapat"}),
      raporlar(std::make_unique<RaporDeposu>()) {}

Sunucu::~Sunucu() {
  if (!toplu) return;
  std::lock_guard kilit(toplu->sunucuMu);
  toplu->sunucu = nullptr;
}

Sunucu::kapatmaGorevi::~kapatmaGorevi() {
  {
    std::lock_guard kilit(mu);
    iptal = true;
  }
  cv.notify_all();
  if (is.joinable()) is.join();
}

temel::HataVeya<Dinleme> Sunucu::Dinle(int port) {
  TEMEL_ATA(Dinleyici dinleyici, kapi.Dinle(port));
  eskiOrnekAjanslariSil();
  std::string baslangic = "http://" + kapi.Adres() + kok();
  return Dinleme{std::move(dinleyici), std::move(baslangic)};
}

}  // namespace arayuz
