#include "arayuz/kapi_ic.h"
#include "arayuz/sablon/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "arayuz/varlik.h"
#include "arayuz/yazici_ic.h"
#include "temel/bicim.h"

namespace arayuz {

const std::string& guvenlikPolitikasi() {
  static const std::string politika =
      "default-src 'none'; script-src 'sha256-" + betikOzeti() +
      "'; style-src 'unsafe-inline'; form-action 'self'; img-src data:; frame-ancestors 'none'; "
      "base-uri 'none'";
  return politika;
}

std::string politikaEkle(std::string sayfa) {
  constexpr std::string_view kKarakter = "<meta charset=\"utf-8\">\n";
  if (const std::size_t yer = sayfa.find(kKarakter); yer != std::string::npos)
    sayfa.insert(yer + kKarakter.size(), "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
                                             HtmlKacir(guvenlikPolitikasi()) + "\">\n");
  return sayfa;
}

std::string sinirMesaji() {
  return temel::Bicimle(
      "Dosyalar okunamadı: hepsi birlikte %d MB sınırını aşıyor. Her dosyada yalnız mutabakat "
      "dönemini bırakın.",
      kYuklemeSiniri >> 20);
}

bool hostKabul(std::string_view host, std::string_view adres) {
  if (host == adres) return true;
  const std::size_t iki = adres.rfind(':');
  return iki != std::string_view::npos && adres.substr(iki + 1) == "80" &&
         host == adres.substr(0, iki);
}

std::uint64_t rotaSiniri(std::string_view yontem, std::string_view rotaYolu) {
  if (yontem != "POST") return kFormSiniri;
  if (rotaYolu == "yukle" || rotaYolu == "dosya-ekle") return kYuklemeSiniri;
  if (rotaYolu == "musteri-ayar") return kAyarSiniri;
  return kFormSiniri;
}

Cevap Sunucu::ServeHTTP(const Istek& istek) {
  Cevap cevap;
  const std::string* host = istek.Baslik("Host");
  if (host == nullptr || !hostKabul(*host, adres)) {
    duzMetin(cevap, 403,
             "yalnız bu bilgisayardan: adres çubuğuna programın yazdığı adresi yapıştırın");
    return cevap;
  }
  const std::string onek = kok();
  if (!istek.yol.starts_with(onek)) return jetonsuz(istek);
  const std::string_view rotaYolu = std::string_view(istek.yol).substr(onek.size());

  basligiKoy(cevap.basliklar, "Content-Security-Policy", guvenlikPolitikasi());
  basligiKoy(cevap.basliklar, "X-Content-Type-Options", "nosniff");
  basligiKoy(cevap.basliklar, "Referrer-Policy", "no-referrer");
  basligiKoy(cevap.basliklar, "Cache-Control", "no-store");

  if (istek.yontem == "POST") {
    const std::string* site = istek.Baslik("Sec-Fetch-Site");
    const std::string* koken = istek.Baslik("Origin");
    if ((site != nullptr && *site != "same-origin" && *site != "none") ||
        (koken != nullptr && *koken != "null" && *koken != "http://" + *host)) {
      duzMetin(cevap, 403, "yalnız programın kendi sayfasından");
      return cevap;
    }
    // The HTTP layer has read and dropped such a body before the gate runs, so the
    // browser, still sending, now gets the answer.
    if ((rotaYolu == "yukle" || rotaYolu == "dosya-ekle") && istek.uzunluk &&
        *istek.uzunluk > kYuklemeSiniri) {
      Yazici tampon = yeniTampon(istek);
      if (rotaYolu == "yukle")
        ana(tampon, sinirMesaji());
      else
        dosyaEkle(tampon, istek, sinirMesaji());
      postCevabi(cevap, std::move(tampon));
      return cevap;
    }
  }

  if (istek.yontem != "POST" || rotaYolu == "kapat") {
    Yazici w{std::move(cevap), temaliCevap{koyuTema(istek), istek.hedef}};
    yonlendir(w, istek, rotaYolu);
    return std::move(w.cevap);
  }
  Yazici tampon = yeniTampon(istek);
  yonlendir(tampon, istek, rotaYolu);
  postCevabi(cevap, std::move(tampon));
  return cevap;
}

Cevap Sunucu::jetonsuz(const Istek& istek) const {
  Cevap cevap;
  basligiKoy(cevap.basliklar, "Content-Security-Policy", guvenlikPolitikasi());
  basligiKoy(cevap.basliklar, "X-Content-Type-Options", "nosniff");
  basligiKoy(cevap.basliklar, "Content-Type", "text/html; charset=utf-8");
  cevap.durum = 404;
  HtmlYazici w;
  sablon::jetonsuz(w);
  cevap.govde = temaEkle(std::move(w).Bitir(), koyuTema(istek));
  return cevap;
}

temel::HataVeya<std::unique_ptr<HttpSunucusu>> Sunucu::Sun(Dinleme dinleme) {
  HttpAyarlari ayarlar;
  ayarlar.govdeSiniri = [this](std::string_view yontem, std::string_view yol) {
    const std::string onek = kok();
    return yol.starts_with(onek) ? rotaSiniri(yontem, yol.substr(onek.size())) : kFormSiniri;
  };
  return HttpSunucusu::Baslat(
      std::move(dinleme.dinleyici), [this](const Istek& istek) { return ServeHTTP(istek); },
      std::move(ayarlar));
}

}  // namespace arayuz
