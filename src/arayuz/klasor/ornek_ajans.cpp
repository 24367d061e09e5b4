#include <charconv>
#include <optional>

#include "arayuz/ag_ic.h"
#include "arayuz/klasor/hatirlanan_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/klasor/ornek_ajans_ic.h"
#include "arayuz/ortak/gezinti_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "calisma/calisma.h"
#include "ornek/ornek.h"
#include "sistem/sistem.h"
#include "temel/metin.h"

namespace arayuz {

namespace {

// More than any process id needs with the white space around it; a larger marker is
// not one of ours.
constexpr std::size_t kIsaretSiniri = 64;

// The process id a marker names; none when it holds no decimal integer.
std::optional<std::int64_t> isaretSureci(std::string_view icerik) {
  std::string_view sayi = temel::Kirp(icerik);
  if (sayi.starts_with('+')) sayi.remove_prefix(1);
  std::int64_t no = 0;
  const auto [son, hata] = std::from_chars(sayi.data(), sayi.data() + sayi.size(), no);
  if (sayi.empty() || hata != std::errc{} || son != sayi.data() + sayi.size()) return std::nullopt;
  return no;
}

// The process that made the sample folder, as its marker says; none when the marker
// cannot be read or names no number.
std::optional<std::int64_t> klasorSureci(const sistem::Kok& gecici, std::string_view ad) {
  auto klasor = gecici.AltKok(ad);
  if (!klasor) return std::nullopt;
  auto bilgi = klasor->Bilgi(kSurecIsareti);
  if (!bilgi || bilgi->Tur != sistem::Tur::Dosya) return std::nullopt;
  auto icerik = klasor->KorumaliOku(kSurecIsareti, *bilgi, kIsaretSiniri);
  if (!icerik.Durum) return std::nullopt;
  return isaretSureci(icerik.Deger);
}

// Writes this process's marker into the new folder, exclusively and for its owner only.
temel::Durum isaretYaz(const std::string& klasor) {
  TEMEL_ATA(sistem::Kok kok, sistem::Kok::Ac(klasor));
  TEMEL_ATA(sistem::YazmaDosyasi dosya, kok.Olustur(kSurecIsareti, 0600));
  TEMEL_DENE(dosya.Yaz(std::to_string(sistem::SurecNo())));
  TEMEL_DENE(dosya.Kapat());
  return kok.Kapat();
}

}  // namespace

bool ornekHedefi(std::string_view kod) {
  for (const isKarti& kart : isKartlari())
    for (const isAraci& a : kart.Araclar)
      if (a.Kod == kod) return true;
  return false;
}

std::string aracAdresi(std::string_view kod, std::string_view klasor) {
  const std::string k = SorguKodla(klasor);
  if (kod == "adaylar" || kod == "karsilastirma") return std::string(kod) + "?klasor=" + k;
  return "arac?ad=" + SorguKodla(kod) + "&klasor=" + k;
}

void ornekAjansSil(const std::string& yol) {
  if (yol.empty()) return;
  const auto [ust, ad] = sistem::YolAyir(sistem::YolTemizle(yol));
  if (ust != sistem::YolTemizle(sistem::GeciciKlasor()) || !ad.starts_with(kOrnekAjansOneki))
    return;
  // The temporary folder is shared with other users: only a folder of this user's
  // goes, looked at without following a link.
  auto gecici = sistem::Kok::Ac(ust);
  if (!gecici) return;
  auto bilgi = gecici->Bilgi(ad);
  if (!bilgi || bilgi->Tur != sistem::Tur::Klasor || !bilgi->Benim) return;
  (void)gecici->AgacSil(ad);
}

void eskiOrnekAjanslariSil() {
  const std::string yol = sistem::GeciciKlasor();
  auto gecici = sistem::Kok::Ac(yol);
  if (!gecici) return;
  auto girdiler = gecici->Listele();
  if (!girdiler.Durum) return;
  for (const sistem::Girdi& g : girdiler.Deger) {
    if (g.Tur != sistem::Tur::Klasor || !g.Ad.starts_with(kOrnekAjansOneki)) continue;
    const auto surec = klasorSureci(*gecici, g.Ad);
    if (!surec || *surec < 1 || *surec == sistem::SurecNo() || sistem::SurecVar(*surec)) continue;
    ornekAjansSil(sistem::YolBirlestir(yol, g.Ad));
  }
}

void KlasorYolu::ornekAjansAc(Yazici& w, const Istek& istek) {
  const auto acilamadi = [&](const temel::Hata& hata) {
    ana(w, "Örnek ajans açılamadı: " + hata.Metin());
  };
  auto yeni = sistem::GeciciKlasorYap(kOrnekAjansOneki);
  if (!yeni) return acilamadi(yeni.error());
  temel::Durum kuruldu = ::ornek::ajans::Kur(*yeni);
  if (kuruldu) kuruldu = isaretYaz(*yeni);
  if (!kuruldu) {
    ornekAjansSil(*yeni);
    return acilamadi(kuruldu.error());
  }

  ornekAjansSil(hatirlanan.OrnekAjansYap(*yeni));

  const std::string hedef = istek.FormDegeri("hedef");
  std::string yer;
  if (ornekHedefi(hedef)) {
    // The tool's page shows what the months gave, so they run before it opens; what the
    // batch found is the tool page's to show.
    if (auto k = klasorAcik(*yeni)) {
      calisma::Secenek secenek;
      secenek.Simdi = simdi();
      (void)(*k)->TopluCalistir(secenek);
    }
    yer = aracAdresi(hedef, *yeni);
  } else {
    // The dashboard processes the new months itself.
    yer = "pano?klasor=" + SorguKodla(*yeni);
  }
  w.cevap.durum = 303;
  basligiKoy(w.cevap.basliklar, "Location", kok() + yer);
}

}  // namespace arayuz
