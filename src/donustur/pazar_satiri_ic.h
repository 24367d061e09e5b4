#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "donustur/alan.h"
#include "donustur/dosya.h"
#include "donustur/doviz_sayaci_ic.h"
#include "donustur/pazar_cagrisi_ic.h"
#include "donustur/pazar_dosyasi_ic.h"
#include "donustur/sayaclar_ic.h"
#include "donustur/secilmeyen_ic.h"

namespace donustur {

// What one marketplace file gathers while its rows are read, for the notes given when its
// rows are done.
struct pazarDosyasiDurumu {
  pazarDosyasiDurumu(Dosya& dosya, std::string_view kanal)
      : emirle(dosya.eslendi("odemeEmri")),
        birimIzci(secilmeyen(dosya, PazaryeriAlanlari, "paraBirimi")),
        kopyalar(komisyonKopyalari(dosya)),
        kapsam(dosya.Tablo.Ad, "pazaryeri", kanal) {}
  bool emirle = false;  // grouped by payment order, else by payment day
  std::int64_t toplamOdemeAdedi = 0;
  std::int64_t toplamOdeme = 0;
  std::string ilkToplamOdeme;
  std::int64_t kopyaAdedi = 0;
  bool turGoruldu = false;  // a row of the chosen payment type
  dovizSayaci doviz;
  secilmeyenSutun birimIzci;
  komisyonKopyalariSonucu kopyalar;
  kapsamSayaci kapsam;
};

// Takes row `no` of the file through the steps of a marketplace row; a row that passes
// them all joins the call's kept rows.
void pazarSatiriOku(pazarCagrisi& cagri, Dosya& dosya, std::size_t dosyaNo,
                    pazarDosyasiDurumu& durum, std::size_t no);

}  // namespace donustur
