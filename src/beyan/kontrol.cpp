#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "beyan/hesap_ic.h"
#include "temel/sayi.h"

namespace beyan {

// The withholding of the months of a check over all channels, and the months that the
// statement files of any channel found do not fully cover.
Kontrol hesap::kontrol(const EkranToplami& ekran, const std::vector<std::string>& aylar) const {
  Kontrol k;
  k.Donem = ekran.Donem;
  k.Yazilan = ekran.Tutar;
  k.EksikAylar = eksik(aylar, kanallar).aylar;
  const stopaj::Cizelge& c = tablo.Cizelge;
  for (const stopaj::KesintiAyi& ka : c.Kesinti)
    if (icinde(aylar, ka.Ay)) ekle(k.Kesinti, ka.Net);
  for (const stopaj::SatisAyi& sa : c.Satis)
    if (icinde(aylar, sa.Ay)) ekle(k.Satis, sa.Stopaj);
  return k;
}

std::optional<Kontrol> hesap::kesintiKontrolu() const {
  if (!kayit.Kesintiler) return std::nullopt;
  Kontrol k = kontrol(*kayit.Kesintiler, kayit.Kesintiler->Donem.Aylar());
  if (!k.EksikAylar.empty()) return k;
  k.Fark = temel::SarmalCikar(k.Yazilan, k.Kesinti);
  if (k.Fark != 0)
    k.Notlar = {
        "ekstrelerden biri eksik olabilir (bir ödeme emrinin stopaj satırı başka bir dosyada)",
        "programın okumadığı bir pazar yerinin kesintisi ekranda olabilir",
        "ekran kesintiyi başka bir döneme yazmış olabilir",
        "ekranda e-ticaret dışındaki başka kesintiler olabilir",
    };
  return k;
}

// Provisional returns are cumulative, so the offset is checked from January of the
// screen total's year to the last month of its period.
std::optional<Kontrol> hesap::mahsupKontrolu() const {
  if (!kayit.Mahsup) return std::nullopt;
  const Donem& d = kayit.Mahsup->Donem;
  const std::vector<std::string> donemAylari = d.Aylar();
  const temel::HataVeya<Donem> sonAy = DonemOku(donemAylari.back());
  std::vector<std::string> aylar;
  if (sonAy)
    for (int ay = 1; ay <= sonAy->Ay; ++ay)
      aylar.push_back(Donem{.Yil = d.Yil, .Ay = ay}.Anahtar());
  Kontrol k = kontrol(*kayit.Mahsup, aylar);
  for (const stopaj::Dagitilamayan& u : tablo.Cizelge.Dagitilamayan)
    if (icinde(aylar, u.KesintiAy)) ekle(k.Dagitilamayan, u.Stopaj);
  if (k.EksikAylar.empty()) k.Fark = temel::SarmalCikar(k.Yazilan, k.Satis);
  return k;
}

}  // namespace beyan
