/*
 * Indexes behind the candidates named beside an open item. AdayDizini keeps the unused rows of one
 * source grouped by counterparty and by sign, with each group sorted by amount and then by source
 * order. enYakinlar walks one group outward from the item's amount to keep the two nearest rows
 * within kAdayGun days. TanimsizDizini sorts the unidentified bank rows by amount, so tanimsiz can
 * take the first two rows of the item's exact amount within the same day limit. Both indexes hold
 * pointers or a span into the rows they were built from, so those rows must outlive them.
 */
#include <algorithm>
#include <tuple>

#include "rapor/olustur_ic.h"

namespace rapor {
namespace {

constexpr std::int64_t kAdayGun = 10;

}  // namespace

AdayDizini::AdayDizini(std::span<const satir> satirlar, std::string_view kaynak,
                       const KullanilanSet& kullanildi) {
  // sira counts every row of the source, used or not, so that it keeps source order for breaking
  // ties.
  std::size_t sira = 0;
  for (const satir& s : satirlar) {
    if (s.tx->Source.value != kaynak) continue;
    if (!kullanildi.contains(s.tx->ID))
      gruplar_[s.tx->CounterpartyRef][s.k < 0 ? 1 : 0].push_back({s.k, sira, &s});
    ++sira;
  }
  for (auto& [taraf, isaretler] : gruplar_)
    for (std::vector<Giris>& grup : isaretler)
      std::ranges::sort(grup, {}, [](const Giris& g) { return std::tie(g.k, g.sira); });
}

std::span<const AdayDizini::Giris> AdayDizini::grup(std::string_view karsiTaraf,
                                                    bool negatif) const {
  const auto it = gruplar_.find(karsiTaraf);
  if (it == gruplar_.end()) return {};
  return it->second[negatif ? 1 : 0];
}

std::vector<const satir*> enYakinlar(const AdayDizini& dizin, const satir& s) {
  // Rows of one sign only, so amount distances fit in 64 bits.
  const std::span<const AdayDizini::Giris> grup = dizin.grup(s.tx->CounterpartyRef, s.k < 0);
  using Uzaklik = std::tuple<std::int64_t, std::int64_t, std::size_t>;  // amount, days, order
  std::vector<std::pair<Uzaklik, const satir*>> enIyi;
  const auto bak = [&](const AdayDizini::Giris& g, std::int64_t tutarFarki) {
    const std::int64_t gun = gunFarki(g.s->tarih, s.tarih);
    if (gun > kAdayGun) return;
    const Uzaklik u{tutarFarki, gun, g.sira};
    // upper_bound keeps enIyi sorted by amount distance, then days, then source order, and puts an
    // equal entry after those already there; cutting the list back to two drops the worst.
    const auto yer = std::ranges::upper_bound(enIyi, u, {}, [](const auto& e) { return e.first; });
    enIyi.insert(yer, {u, g.s});
    if (enIyi.size() > 2) enIyi.pop_back();
  };
  // Walk outwards from s's amount, nearest amounts first, and stop once every row left
  // is farther in amount than the second best.
  auto sag = std::ranges::lower_bound(grup, s.k, {}, &AdayDizini::Giris::k);
  auto sol = std::make_reverse_iterator(sag);
  const auto solSon = std::make_reverse_iterator(grup.begin());
  while (sag != grup.end() || sol != solSon) {
    // The right side is taken when the left is done or when its amount is no farther. For s.k =
    // 9,900 with rows of 9,800 and 10,000, both 100 away, 10,000 comes first and 9,800 next.
    const bool sagda = sol == solSon || (sag != grup.end() && sag->k - s.k <= s.k - sol->k);
    const AdayDizini::Giris& g = sagda ? *sag : *sol;
    const std::int64_t tutarFarki = sagda ? g.k - s.k : s.k - g.k;
    // Only a strictly larger distance ends the walk, because a row just as far in amount can still
    // win on days or order.
    if (enIyi.size() == 2 && tutarFarki > std::get<0>(enIyi[1].first)) break;
    bak(g, tutarFarki);
    if (sagda)
      ++sag;
    else
      ++sol;
  }
  std::vector<const satir*> liste;
  for (const auto& [u, r] : enIyi) liste.push_back(r);
  return liste;
}

TanimsizDizini::TanimsizDizini(std::span<const donustur::BankaSatiri> satirlar)
    : satirlar_(satirlar) {
  sira_.reserve(satirlar.size());
  for (std::size_t i = 0; i < satirlar.size(); ++i) sira_.emplace_back(satirlar[i].Kurus, i);
  std::ranges::sort(sira_);
}

void TanimsizDizini::tutarla(std::int64_t kurus,
                             const std::function<bool(const donustur::BankaSatiri&)>& f) const {
  // The pair (kurus, 0) sorts before every pair of that amount, so the walk starts at the amount's
  // first row in file order.
  auto it = std::ranges::lower_bound(sira_, std::pair<std::int64_t, std::size_t>(kurus, 0));
  for (; it != sira_.end() && it->first == kurus; ++it)
    if (!f(satirlar_[it->second])) return;
}

std::vector<const donustur::BankaSatiri*> tanimsiz(const TanimsizDizini& dizin, const satir& s) {
  std::vector<const donustur::BankaSatiri*> liste;
  dizin.tutarla(s.k, [&](const donustur::BankaSatiri& b) {
    if (gunFarki(b.Tarih, s.tarih) <= kAdayGun) liste.push_back(&b);
    // Rows beyond the day limit do not count toward the two; returning false after the second row
    // stops the walk.
    return liste.size() < 2;
  });
  return liste;
}

}  // namespace rapor
