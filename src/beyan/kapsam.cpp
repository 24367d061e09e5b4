/*
 * Works out which days each channel's marketplace statement files cover, and checks months against
 * that coverage. kapsamKur, run from hazirla, merges file spans into ranges per channel. eksik
 * marks a month incomplete when, for some channel, no single range spans it to within KenarGun
 * days of either end, and records edge gaps for the channels that are covered. kapsanan gives each
 * channel's covered part of one month.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "beyan/hesap_ic.h"
#include "temel/zaman.h"

namespace beyan {

namespace {

struct ayGunleri {
  temel::Zaman ilk, son;
};

// The first and last day of a month key; nothing for any other text.
std::optional<ayGunleri> gunleri(const std::string& ay) {
  // Goes through DonemOku, so only a month key gives days.
  const temel::HataVeya<Donem> d = DonemOku(ay);
  if (!d || !d->AyMi()) return std::nullopt;
  return ayGunleri{temel::Zaman::Tarih(d->Yil, d->Ay, 1, 0, 0, 0, 0, temel::UTC),
                   temel::Zaman::Tarih(d->Yil, d->Ay, temel::AyinGunleri(d->Yil, d->Ay), 0, 0, 0, 0,
                                       temel::UTC)};
}

}  // namespace

// Marketplace files with rows, earliest first; a file that starts on or before the day
// after the channel's last range ends joins that range.
void hesap::kapsamKur(std::span<const donustur::DosyaKapsami> kapsam) {
  std::vector<const donustur::DosyaKapsami*> sirali;
  for (const donustur::DosyaKapsami& k : kapsam) sirali.push_back(&k);
  // Sorting by first time lets each file be compared only with its channel's last range.
  std::ranges::stable_sort(sirali, {}, [](const donustur::DosyaKapsami* k) { return k->Ilk; });
  for (const donustur::DosyaKapsami* k : sirali) {
    if (k->Kaynak != "pazaryeri" || k->Satir == 0) continue;
    const temel::Zaman bas = gunu(k->Ilk), son = gunu(k->Son);
    std::vector<gunAraligi>& liste = araliklar[k->Taraf];
    // Adjacent days join: a range ending 10 March takes a file starting 11 March, while one
    // starting 12 March opens a new range.
    if (!liste.empty() && bas <= liste.back().son.TarihEkle(0, 0, 1))
      liste.back().son = std::max(liste.back().son, son);
    else
      liste.push_back({bas, son});
  }
}

eksikSonucu hesap::eksik(std::span<const std::string> aylar,
                         std::span<const std::string> kanalKumesi) const {
  const int c = tablo.KenarGun;
  eksikSonucu sonuc;
  for (const std::string& ay : aylar) {
    const std::optional<ayGunleri> g = gunleri(ay);
    if (!g) continue;
    // With KenarGun 3, a March range must start by 4 March and end no earlier than 28 March.
    const temel::Zaman enGecBas = g->ilk.TarihEkle(0, 0, c),
                       enErkenSon = g->son.TarihEkle(0, 0, -c);
    bool eksikMi = false;
    for (const std::string& kanal : kanalKumesi) {
      const auto liste = araliklar.find(kanal);
      const gunAraligi* bulunan = nullptr;
      if (liste != araliklar.end())
        for (const gunAraligi& a : liste->second)
          if (a.bas <= enGecBas && a.son >= enErkenSon) {
            bulunan = &a;
            break;
          }
      if (bulunan == nullptr) {
        eksikMi = true;
        // The remaining channels are still checked, so their edge gaps are recorded.
        continue;
      }
      // Days missing at each end: a range from 3 to 30 March gives bas 2 and son 1.
      const int bas = gunSayisi(g->ilk, bulunan->bas), son = gunSayisi(bulunan->son, g->son);
      if (bas > 0 || son > 0) sonuc.kenarlar.push_back({kanal, ay, bas, son});
    }
    if (eksikMi) sonuc.aylar.push_back(ay);
  }
  return sonuc;
}

std::vector<Aralik> hesap::kapsanan(const std::string& ay,
                                    std::span<const std::string> kanalKumesi) const {
  std::vector<Aralik> sonuc;
  const std::optional<ayGunleri> g = gunleri(ay);
  if (!g) return sonuc;
  for (const std::string& kanal : kanalKumesi) {
    const std::size_t once = sonuc.size();
    if (const auto liste = araliklar.find(kanal); liste != araliklar.end())
      for (const gunAraligi& a : liste->second)
        if (a.son >= g->ilk && a.bas <= g->son)
          sonuc.push_back({kanal, ay, std::max(a.bas, g->ilk), std::min(a.son, g->son)});
    // A channel with nothing in the month still gets an entry, with empty times.
    if (sonuc.size() == once) sonuc.push_back({kanal, ay, {}, {}});
  }
  return sonuc;
}

temel::Zaman gunu(const temel::Zaman& t) {
  return temel::Zaman::Tarih(t.Yil(), t.Ay(), t.Gun(), 0, 0, 0, 0, temel::UTC);
}

int gunSayisi(const temel::Zaman& a, const temel::Zaman& b) {
  if (b <= a) return 0;
  // Adding 0.5 before truncation rounds to the nearest whole day.
  return static_cast<int>(temel::SaatCinsinden(b.Fark(a)) / 24 + 0.5);
}

}  // namespace beyan
