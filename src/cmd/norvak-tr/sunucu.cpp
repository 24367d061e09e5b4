#include <ostream>
#include <string>

#include "arayuz/arayuz.h"
#include "cmd/norvak-tr/komut.h"
#include "sistem/sistem.h"

namespace komut {

temel::Hata secimHatasiOlarak(temel::Hata err) {
  std::string metin = err.Metin();
  return temel::Hata(std::move(metin), std::move(err), secimHatasi);
}

temel::Hata okunamadiOlarak(temel::Hata err, std::string not_) {
  std::string metin = err.Metin();
  temel::Hata h(std::move(metin), std::move(err), okunamadi);
  h.Ek(okunamadiNotu{std::move(not_)});
  return h;
}

temel::Durum sunucu(std::ostream& cikti, int port, bool tarayici) {
  TEMEL_ATA(auto s, arayuz::Sunucu::Yeni(temel::Zaman::Simdi));
  TEMEL_ATA(arayuz::Dinleme dinleme, s->Dinle(port));
  const std::string adres = dinleme.baslangic;
  // The HTTP server's own settings are the header deadline, the idle time-out and the
  // two seconds' stop of this mode; its result is not looked at.
  TEMEL_ATA(auto http, s->Sun(std::move(dinleme)));
  cikti << "Norvak açık: " << adres << "\n"
        << "Sayfa açılmazsa bu adresi tarayıcıya yapıştırın. Kapatmak için bu pencereyi "
           "kapatın.\n"
        << std::flush;
  // A browser that does not open is no failure: the address is on the screen.
  if (tarayici) (void)sistem::TarayicidaAc(adres);
  s->Kapat.Bekle();
  http->Durdur();
  return {};
}

void hataYaz(std::ostream& w, const temel::Hata& err, bool /*komutSatiri*/) {
  w << "norvak-tr: " << err.Metin() << "\n";
  if (err.Mi(secimHatasi))
    w << "Komut satırında sütunlar ve biçimler otomatik seçilir; -sutun, -tarih-bicimi, "
         "-ondalik, -devam, -devam-dosya, -odeme-turu ve -sayfa ile değiştirilir (-h), ya da "
         "programı dosya vermeden açıp sayfadaki kutuları kullanın.\n";
  if (err.Mi(okunamadi)) {
    w << "Dosya okunamadı. Destek isterseniz aşağıdaki notu iletin; dosyanın kendisini "
         "göndermeyin:\n";
    if (const okunamadiNotu* n = err.Bul<okunamadiNotu>()) {
      w << n->metin;
      if (!n->metin.empty() && n->metin.back() != '\n') w << "\n";
    }
  }
  w << std::flush;
}

}  // namespace komut
