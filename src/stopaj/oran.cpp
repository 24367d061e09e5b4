#include "stopaj/oran.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "stopaj/ay_ic.h"
#include "stopaj/hesap_ic.h"
#include "stopaj/oran_ic.h"
#include "temel/bicim.h"
#include "temel/takvim.h"

namespace stopaj {

namespace {

using temel::Int128;

bool gecerli(const Oran& oran) { return oran.Pay > 0 && oran.Payda > 0; }

// The calendar day of the instant in its own zone, as a day count.
std::int64_t gunu(const temel::Zaman& zaman) {
  return temel::takvim::GunSirasi(zaman.Yil(), zaman.Ay(), zaman.Gun());
}

// The decimal digits of a value that is not negative; Metin's percentages of large
// numerators need more than 64 bits.
std::string rakamlar(Int128 deger) {
  std::string metin;
  do {
    metin.insert(metin.begin(), static_cast<char>('0' + static_cast<int>(deger % 10)));
    deger /= 10;
  } while (deger > 0);
  return metin;
}

}  // namespace

std::optional<std::int64_t> Oran::KontrolluMatrah(std::int64_t kesilen) const {
  return bol(carp(kesilen, Payda), Pay);
}

std::optional<std::int64_t> Oran::KontrolluStopaj(std::int64_t matrah) const {
  return bol(carp(matrah, Pay), Payda);
}

std::int64_t Oran::Matrah(std::int64_t kesilen) const {
  return KontrolluMatrah(kesilen).value_or(0);
}

std::int64_t Oran::Stopaj(std::int64_t matrah) const { return KontrolluStopaj(matrah).value_or(0); }

std::string Oran::Metin() const {
  if (!gecerli(*this)) return {};
  // Pay × 100 stays exact in 128 bits for every 64-bit numerator.
  const Int128 yuzde = carp(Pay, 100);
  if (yuzde % Payda == 0) return temel::Bicimle("%%%s", rakamlar(yuzde / Payda));
  const Int128 yuzdeYuz = yuzde * 100;
  Int128 kurus = yuzdeYuz / Payda;
  if (2 * (yuzdeYuz % Payda) >= Payda) ++kurus;
  const auto kesir = static_cast<int>(kurus % 100);
  return temel::Bicimle("%%%s.%02d", rakamlar(kurus / 100), kesir);
}

const std::vector<Oran>& VarsayilanOranlar() {
  static const std::vector<Oran> oranlar{{
      .Baslangic = temel::Zaman::Tarih(2025, 1, 1, 0, 0, 0, 0, temel::UTC),
      .Pay = 1,
      .Payda = 100,
      .Dayanak = "Cumhurbaşkanı Kararı 9284",
  }};
  return oranlar;
}

const Oran* oranAra(std::span<const Oran> oranlar, const temel::Zaman& tarih) {
  if (tarih.SifirMi()) return nullptr;
  const std::int64_t gun = gunu(tarih);
  // The last choice of a walk over the table in a stable order by start: the latest
  // start, and of equal starts the later entry.
  const Oran* secilen = nullptr;
  for (const Oran& oran : oranlar) {
    if (!gecerli(oran) || gunu(oran.Baslangic) > gun) continue;
    if (secilen == nullptr || !(oran.Baslangic < secilen->Baslangic)) secilen = &oran;
  }
  return secilen;
}

std::optional<Oran> OranBul(std::span<const Oran> oranlar, const temel::Zaman& tarih) {
  if (const Oran* oran = oranAra(oranlar, tarih)) return *oran;
  return std::nullopt;
}

std::string OranlarMetni(std::span<const Oran> oranlar) {
  std::vector<const Oran*> sirali;
  for (const Oran& oran : oranlar) sirali.push_back(&oran);
  std::ranges::stable_sort(sirali, {}, [](const Oran* o) { return o->Baslangic; });
  std::string metin;
  for (std::size_t i = 0; i < sirali.size(); ++i) {
    const Oran& oran = *sirali[i];
    if (i > 0) metin += "; ";
    metin += temel::Bicimle("%d %s %d tarihinden", oran.Baslangic.Gun(),
                            ayIsmi(oran.Baslangic.Ay()), oran.Baslangic.Yil());
    if (i + 1 == sirali.size()) metin += " bu yana";
    // Appended apart: a literal joined to a returned string is where GCC 12, optimising,
    // reports an overlap of the copies that cannot happen.
    metin += ' ';
    metin += oran.Metin();
    if (!oran.Dayanak.empty()) metin += " (" + oran.Dayanak + ")";
  }
  return metin;
}

std::int64_t Haric(std::int64_t dahil, std::int64_t kdvOrani) {
  return bol(carp(dahil, 10000), Int128{10000} + kdvOrani).value_or(0);
}

}  // namespace stopaj
