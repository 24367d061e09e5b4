/*
 * Groups the marketplace summaries that carry withholding-named kinds by calendar month. For each
 * month it sums what was withheld (debits), what was cancelled (credits) and the net of the two.
 * Months come out in ascending order of the month string that TarihAyi gives, because they are
 * collected in a std::map. Every sum goes through ekle, so an overflow keeps the last good total
 * and sets the returned flag.
 */
#include <algorithm>
#include <map>

#include "donustur/donustur.h"
#include "rapor/olustur_ic.h"
#include "stopaj/stopaj.h"
#include "temel/sayi.h"

namespace rapor {
std::pair<std::vector<StopajAyi>, bool> stopajOzeti(std::span<const donustur::Ozet> ozetler) {
  std::map<std::string, StopajAyi> aylar;
  bool tasma = false;
  for (const donustur::Ozet& o : ozetler) {
    if (!o.Pazaryeri) continue;
    std::int64_t kesilen = 0;
    std::int64_t iptal = 0;
    bool var = false;
    for (const donustur::TurToplam& t : o.Turler) {
      if (!donustur::StopajAdli(t.Tur)) continue;
      var = true;
      ekle(kesilen, t.Borc, tasma);
      ekle(iptal, t.Alacak, tasma);
    }
    // A summary with no withholding kind adds no month and does not raise Odeme.
    if (!var) continue;
    const std::string ay = stopaj::TarihAyi(o.Tarih);
    auto [it, yeni] = aylar.try_emplace(ay);
    StopajAyi& a = it->second;
    if (yeni) {
      a.Ay = ay;
      a.AyAdi = stopaj::AyAdi(ay);
    }
    ++a.Odeme;
    ekle(a.Kesilen, kesilen, tasma);
    ekle(a.Iptal, iptal, tasma);
    // Net is recomputed from the running totals, so it always matches the latest Kesilen and
    // Iptal. On overflow the previous Net is kept.
    if (const auto net = temel::Cikar(a.Kesilen, a.Iptal))
      a.Net = *net;
    else
      tasma = true;
  }
  std::vector<StopajAyi> liste;
  liste.reserve(aylar.size());
  for (auto& [ay, a] : aylar) liste.push_back(std::move(a));
  return {std::move(liste), tasma};
}

}  // namespace rapor
