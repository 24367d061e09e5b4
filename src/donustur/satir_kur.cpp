#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "donustur/satir_kur_ic.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// A rate or amount cell that does not read is left unset on purpose: these columns are
// informative and a bad cell must not stop the row.
void tutarOku(Dosya& dosya, std::size_t no, std::string_view alan, std::int64_t& deger, bool& var) {
  if (temel::Kirp(dosya.metin(no, alan)).empty()) return;
  const temel::HataVeya<std::int64_t> okunan = dosya.para(no, alan);
  if (!okunan) return;
  deger = *okunan;
  var = true;
}

}  // namespace

Satir satir(Dosya& dosya, std::size_t no, std::string_view kanal, const satirOku& okuma,
            std::string_view ref) {
  const auto hucre = [&](std::string_view alan) {
    return std::string(temel::Kirp(dosya.metin(no, alan)));
  };
  Satir s;
  s.Kanal = kanal;
  s.Dosya = dosya.Tablo.Ad;
  s.Yer = dosya.Tablo.Yer(no);
  s.SatirNo = hucre("satirNo");
  s.Tur = hucre("tur");
  s.SiparisNo = hucre("siparisNo");
  s.Barkod = hucre("barkod");
  s.FaturaNo = hucre("faturaNo");
  s.KomisyonFaturaNo = hucre("komisyonFaturaNo");
  s.PaketNo = hucre("paketNo");
  s.CezaTipi = hucre("cezaTipi");
  s.Alacak = okuma.hamAlacak;
  s.Borc = okuma.hamBorc;
  s.KomisyonKopyasi = okuma.kopya != 0;
  s.SatirIci = okuma.komisyon;
  s.SatirIciVar = okuma.komisyonVar;
  s.Odeme = okuma.odeme;
  s.Tarih = okuma.tarih;
  s.OdemeEmri = ref;
  tutarOku(dosya, no, "komisyonOrani", s.KomisyonOrani, s.OranVar);
  tutarOku(dosya, no, "komisyonTutari", s.KomisyonTutari, s.KomisyonTutariVar);
  return s;
}

}  // namespace donustur
