#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "donustur/hucre/tarih_duzeni_ic.h"
#include "temel/duzen.h"
#include "temel/zaman.h"

namespace donustur {

namespace {

using enum temel::DuzenOgesi;

// What the text gives. A layout without a year leaves year 0, which no date has.
struct Alanlar {
  int yil = 0, ay = 1, gun = 1, saat = 0, dakika = 0, saniye = 0;
  std::optional<bool> ogledenSonra;
  std::optional<std::int32_t> ofset;
};

bool rakam(std::string_view metin) { return !metin.empty() && metin[0] >= '0' && metin[0] <= '9'; }

// Skips from enAz to enCok ASCII digits, as many as there are; false when fewer.
bool rakamlariAt(std::string_view& metin, std::size_t enAz, std::size_t enCok) {
  std::size_t n = 0;
  while (n < enCok && rakam(metin.substr(n))) ++n;
  if (n < enAz) return false;
  metin.remove_prefix(n);
  return true;
}

// From enAz to enCok ASCII digits, as many as there are. Fields have four digits at
// most, so the value fits; fractions, which a text may write at any length, are only
// skipped.
std::optional<int> sayiAl(std::string_view& metin, std::size_t enAz, std::size_t enCok) {
  const std::string_view bas = metin;
  if (!rakamlariAt(metin, enAz, enCok)) return std::nullopt;
  int deger = 0;
  for (const char c : bas.substr(0, bas.size() - metin.size())) deger = deger * 10 + (c - '0');
  return deger;
}

std::optional<int> araliktaAl(std::string_view& metin, std::size_t enAz, std::size_t enCok,
                              int enKucuk, int enBuyuk) {
  const std::optional<int> deger = sayiAl(metin, enAz, enCok);
  if (!deger || *deger < enKucuk || *deger > enBuyuk) return std::nullopt;
  return deger;
}

bool onekAl(std::string_view& metin, std::string_view onek) {
  if (!metin.starts_with(onek)) return false;
  metin.remove_prefix(onek.size());
  return true;
}

void bosluklariAt(std::string_view& metin) {
  metin.remove_prefix(std::min(metin.find_first_not_of(' '), metin.size()));
}

// Literal text of the layout; a run of its spaces takes a run of spaces of the text.
bool metinAl(std::string_view& metin, std::string_view kalip) {
  while (!kalip.empty()) {
    if (kalip[0] == ' ') {
      if (!metin.starts_with(' ')) return false;
      bosluklariAt(kalip);
      bosluklariAt(metin);
    } else {
      if (!onekAl(metin, kalip.substr(0, 1))) return false;
      kalip.remove_prefix(1);
    }
  }
  return true;
}

// "Z" where the layout allows it, or a sign and the offset's fields of two digits each.
std::optional<std::int32_t> ofsetAl(std::string_view& metin, const temel::DuzenParcasi& p) {
  if (p.oge == OfsetZ && onekAl(metin, "Z")) return 0;
  const bool eksi = metin.starts_with('-');
  if (!eksi && !metin.starts_with('+')) return std::nullopt;
  metin.remove_prefix(1);
  constexpr int kEnBuyuk[] = {23, 59, 59};
  constexpr std::int32_t kSaniye[] = {3600, 60, 1};
  std::int32_t ofset = 0;
  for (int i = 0; i < p.ofsetAlanlari; ++i) {
    if (i > 0 && p.ofsetIkiNoktali && !onekAl(metin, ":")) return std::nullopt;
    const std::optional<int> alan = araliktaAl(metin, 2, 2, 0, kEnBuyuk[i]);
    if (!alan) return std::nullopt;
    ofset += *alan * kSaniye[i];
  }
  return eksi ? -ofset : ofset;
}

// A fraction that the layout does not show: a point or a comma and at least one digit.
void kesirAt(std::string_view& metin) {
  if (metin.size() < 2 || (metin[0] != '.' && metin[0] != ',') || !rakam(metin.substr(1))) return;
  metin.remove_prefix(1);
  rakamlariAt(metin, 1, metin.size());
}

// Reads one piece of the layout into the fields; false when the text does not fit it.
bool parcaAl(std::string_view& metin, const temel::DuzenParcasi& p, bool kesirGeliyor, Alanlar& a) {
  auto al = [&](int& alan, std::size_t enAz, std::size_t enCok, int enKucuk, int enBuyuk) {
    const std::optional<int> deger = araliktaAl(metin, enAz, enCok, enKucuk, enBuyuk);
    if (deger) alan = *deger;
    return deger.has_value();
  };
  switch (p.oge) {
    case Metin:
      return metinAl(metin, p.metin);
    case Yil:
      return al(a.yil, 4, 4, 0, 9999);
    case YilIkiHane:
      if (!al(a.yil, 2, 2, 0, 99)) return false;
      a.yil += a.yil >= 69 ? 1900 : 2000;
      return true;
    case AyIkiHane:
      return al(a.ay, 2, 2, 1, 12);
    case Ay:
      return al(a.ay, 1, 2, 1, 12);
    case GunIkiHane:
      return al(a.gun, 2, 2, 1, 31);
    case Gun:
      return al(a.gun, 1, 2, 1, 31);
    case Saat:
      return al(a.saat, 1, 2, 0, 23);
    case Saat12:
      return al(a.saat, 1, 2, 0, 12);
    case DakikaIkiHane:
      return al(a.dakika, 2, 2, 0, 59);
    case SaniyeIkiHane:
      if (!al(a.saniye, 2, 2, 0, 59)) return false;
      if (!kesirGeliyor) kesirAt(metin);
      return true;
    case Kesir:
      return onekAl(metin, p.metin.substr(0, 1)) &&
             rakamlariAt(metin, static_cast<std::size_t>(p.kesirHanesi),
                         static_cast<std::size_t>(p.kesirHanesi));
    case OgledenSonra:
      if (onekAl(metin, "AM"))
        a.ogledenSonra = false;
      else if (onekAl(metin, "PM"))
        a.ogledenSonra = true;
      return a.ogledenSonra.has_value();
    case Ofset:
    case OfsetZ:
      a.ofset = ofsetAl(metin, p);
      return a.ofset.has_value();
    default:
      return false;
  }
}

bool yilUygun(int yil) { return yil >= 1 && yil <= 9999; }

}  // namespace

temel::Zaman turkiyeGunu(const temel::Zaman& an) {
  const temel::Zaman trt = an.Bolgede(temel::TRT);
  return temel::Zaman::Tarih(trt.Yil(), trt.Ay(), trt.Gun(), 0, 0, 0, 0, temel::UTC);
}

TarihDuzeni::TarihDuzeni(std::string_view duzen) : parcalar_(temel::DuzenParcala(duzen)) {}

std::optional<temel::Zaman> TarihDuzeni::Oku(std::string_view metin) const {
  Alanlar a;
  for (std::size_t i = 0; i < parcalar_.size(); ++i) {
    const bool kesirGeliyor = i + 1 < parcalar_.size() && parcalar_[i + 1].oge == Kesir;
    if (!parcaAl(metin, parcalar_[i], kesirGeliyor, a)) return std::nullopt;
  }
  if (!metin.empty() || !yilUygun(a.yil) || a.gun > temel::AyinGunleri(a.yil, a.ay))
    return std::nullopt;
  if (!a.ofset) return temel::Zaman::Tarih(a.yil, a.ay, a.gun, 0, 0, 0, 0, temel::UTC);

  if (a.ogledenSonra == true && a.saat < 12) a.saat += 12;
  if (a.ogledenSonra == false && a.saat == 12) a.saat = 0;
  const temel::Zaman gun = turkiyeGunu(temel::Zaman::Tarih(
      a.yil, a.ay, a.gun, a.saat, a.dakika, a.saniye, 0, temel::OfsetBolgesi(*a.ofset)));
  if (!yilUygun(gun.Yil())) return std::nullopt;
  return gun;
}

}  // namespace donustur
