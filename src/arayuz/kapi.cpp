/*
 * Builds the over-cap upload message from the upload limit, picks each route's body cap, and
 * passes the server's serving calls on to its request gate.
 */
#include "arayuz/kapi_ic.h"
#include "arayuz/sunucu.h"
#include "temel/bicim.h"

namespace arayuz {

std::string sinirMesaji() {
  // Shifting the byte cap right by 20 gives whole MiB, so 64 << 20 prints as 64 MB.
  return temel::Bicimle(
      "Dosyalar okunamadı: hepsi birlikte %d MB sınırını aşıyor. Her dosyada yalnız mutabakat "
      "dönemini bırakın.",
      kYuklemeSiniri >> 20);
}

std::uint64_t rotaSiniri(std::string_view yontem, std::string_view rotaYolu) {
  if (yontem != "POST") return kFormSiniri;
  // The match is exact, so a POST to "yukle/" gets the 64 KiB form cap.
  if (rotaYolu == "yukle" || rotaYolu == "dosya-ekle") return kYuklemeSiniri;
  if (rotaYolu == "musteri-ayar") return kAyarSiniri;
  return kFormSiniri;
}

Cevap Sunucu::ServeHTTP(const Istek& istek) { return kapi.ServeHTTP(istek); }

temel::HataVeya<std::unique_ptr<HttpSunucusu>> Sunucu::Sun(Dinleme dinleme) {
  return kapi.Sun(std::move(dinleme.dinleyici));
}

}  // namespace arayuz
