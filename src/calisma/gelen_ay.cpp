/*
 * Chooses the month an incoming statement belongs to from the dates it covers, working on month
 * starts at midnight UTC. Payment reports must lie within one month. Other kinds may reach up to
 * kTasmaGunu days into the next month, and sale and return rows decide when a statement has them.
 * A range inside a month's first days without sales is left to the user, who is offered that month
 * and the one before.
 */
#include <algorithm>
#include <utility>

#include "calisma/gelen_ic.h"
#include "temel/bicim.h"

namespace calisma {

namespace {

std::string ayMetni(const temel::Zaman& t) {
  const temel::Zaman utc = t.Utc();
  return temel::Bicimle("%04d-%02d", utc.Yil(), utc.Ay());
}

temel::Zaman sonrakiAy(const temel::Zaman& ayBasi) {
  // Month 13 rolls into January of the next year, as the 24-month range across year ends in the
  // tests shows.
  return temel::Zaman::Tarih(ayBasi.Yil(), ayBasi.Ay() + 1, 1, 0, 0, 0, 0, temel::UTC);
}

std::string gun(const temel::Zaman& t) { return t.Utc().Bicimle("02.01.2006"); }

std::string aralik(const temel::Zaman& ilk, const temel::Zaman& son) {
  return temel::Bicimle("%s ile %s arasında", gun(ilk), gun(son));
}

}  // namespace

temel::Zaman ayBasi(const temel::Zaman& t) {
  const temel::Zaman utc = t.Utc();
  return temel::Zaman::Tarih(utc.Yil(), utc.Ay(), 1, 0, 0, 0, 0, temel::UTC);
}

std::vector<std::string> aylarArasi(const temel::Zaman& a, const temel::Zaman& b) {
  std::vector<std::string> aylar;
  const temel::Zaman son = ayBasi(b);
  // An end before the start gives an empty list. A range from 2024-01-15 to 2026-06-20 stops after
  // 24 months, at 2025-12.
  for (temel::Zaman ay = ayBasi(a); ay <= son && aylar.size() < kEnCokAy; ay = sonrakiAy(ay))
    aylar.push_back(ayMetni(ay));
  return aylar;
}

std::vector<std::string> aylariBirlestir(std::vector<std::string> a,
                                         const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::ranges::sort(a);
  const auto [bas, son] = std::ranges::unique(a);
  a.erase(bas, son);
  return a;
}

AyKarari ayKurali(const uygula::Tur& tur, const uygula::Gunler& gunler) {
  AyKarari karar;
  // Aylar lists every month the range touches, whichever branch decides, except in the ambiguous
  // case, which replaces it.
  karar.Aylar = aylarArasi(gunler.Ilk, gunler.Son);
  const temel::Zaman ilkAy = ayBasi(gunler.Ilk);
  const temel::Zaman sonAy = ayBasi(gunler.Son);
  const std::string aralikMetni = aralik(gunler.Ilk, gunler.Son);
  if (tur == uygula::TurOdeme) {
    if (ilkAy != sonAy)
      karar.Neden = "satırları " + aralikMetni + ", birden çok aya yayılıyor";
    else
      karar.Ay = ayMetni(ilkAy);
    return karar;
  }
  const std::string_view kelime = tur == uygula::TurPazaryeri ? "satırları" : "hareketleri";
  const int sonGun = gunler.Son.Utc().Gun();
  // A range from 05.10 to 10.11 spills and counts as October; one ending on 11.11, or in any later
  // month, does not.
  const bool tasar = sonAy == sonrakiAy(ilkAy) && sonGun <= kTasmaGunu;
  if (ilkAy != sonAy && !tasar) {
    karar.Neden = temel::Bicimle("%s %s, bir aydan fazlasını kapsıyor", kelime, aralikMetni);
  } else if (gunler.SatisVar) {
    // The sale and return rows decide: payment and commission rows of the month before
    // may lead a statement whose sales all lie in one month.
    if (ayBasi(gunler.SatisIlk) != ayBasi(gunler.SatisSon))
      karar.Neden = temel::Bicimle("satış ve iade satırları %s ile %s arasında, iki aya yayılıyor",
                                   gun(gunler.SatisIlk), gun(gunler.SatisSon));
    else
      karar.Ay = ayMetni(gunler.SatisIlk);
  } else if (ilkAy == sonAy && sonGun <= kTasmaGunu) {
    // Month 0 rolls back to December of the year before. Ay stays empty, so the user chooses
    // between the two months.
    karar.Aylar = {
        ayMetni(temel::Zaman::Tarih(ilkAy.Yil(), ilkAy.Ay() - 1, 1, 0, 0, 0, 0, temel::UTC)),
        ayMetni(ilkAy)};
    karar.Neden = temel::Bicimle(
        "%s %s, ayın ilk %d günü içinde: bu ayın başı da olabilir, önceki ayın devamı da", kelime,
        aralikMetni, kTasmaGunu);
  } else {
    karar.Ay = ayMetni(ilkAy);
  }
  return karar;
}

}  // namespace calisma
