#include "donustur/tahmin.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/katla.h"
#include "donustur/katla_ic.h"
#include "temel/kelime.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// Only the start of a header is compared, so a header of any length costs no more.
constexpr std::size_t kKarsilastirilan = 200;
// Shorter contained words ("id", "Tip", "BA") would match inside too many headers.
constexpr std::size_t kEnKisaIcerilen = 4;

// A header folded once for every comparison of one guess.
struct katliBaslik {
  std::string_view ad;
  std::string katli;
  std::string sade;
};

std::vector<katliBaslik> tartilanlar(std::span<const std::string> basliklar) {
  std::vector<katliBaslik> sonuc;
  sonuc.reserve(basliklar.size());
  for (const std::string& ad : basliklar) {
    std::string katli = Katla(temel::IlkKodNoktalari(ad, kKarsilastirilan));
    std::string sadeHali = harfVeRakam(katli);
    sonuc.push_back({ad, std::move(katli), std::move(sadeHali)});
  }
  return sonuc;
}

// "NO" rules out only a header with NO as a word of its own (Tip No, not Nota);
// every other exclusion word anywhere.
bool haric(std::string_view katli, const Alan& alan) {
  return std::ranges::any_of(alan.Haric, [&](std::string_view kelime) {
    if (kelime != "NO") return katli.find(kelime) != std::string_view::npos;
    return temel::Icinde(temel::Kelimeler(katli, temel::kHarfler), kelime);
  });
}

// A header that contains a field's word, with the length of that folded word.
struct baslikAdayi {
  std::size_t alan;
  std::size_t baslik;
  std::size_t uzunluk;
};

}  // namespace

AlanBasliklari Tahmin(std::span<const Alan> alanlar, const tablo::Tablo& tablo) {
  const std::vector<katliBaslik> basliklar = tartilanlar(tablo.Basliklar);
  std::vector<std::vector<bool>> izinli(alanlar.size());
  for (std::size_t a = 0; a < alanlar.size(); ++a)
    for (const katliBaslik& b : basliklar) izinli[a].push_back(!haric(b.katli, alanlar[a]));

  AlanBasliklari sonuc;
  std::set<std::string_view> alinan;
  const auto ver = [&](std::size_t a, std::size_t b) {
    sonuc.emplace(alanlar[a].Ad, basliklar[b].ad);
    alinan.insert(basliklar[b].ad);
  };
  const auto bos = [&](std::size_t a) { return !sonuc.contains(alanlar[a].Ad); };

  for (std::size_t a = 0; a < alanlar.size(); ++a)
    for (std::string_view kelime : alanlar[a].Kelime) {
      if (kelime.starts_with('=')) kelime.remove_prefix(1);
      const std::string katliKelime = sade(kelime);
      for (std::size_t b = 0; b < basliklar.size(); ++b)
        if (bos(a) && !alinan.contains(basliklar[b].ad) && izinli[a][b] &&
            basliklar[b].sade == katliKelime)
          ver(a, b);
    }

  std::vector<baslikAdayi> adaylar;
  for (std::size_t a = 0; a < alanlar.size(); ++a) {
    if (!bos(a)) continue;
    for (std::string_view kelime : alanlar[a].Kelime) {
      if (kelime.starts_with('=')) continue;
      const std::string katliKelime = sade(kelime);
      if (katliKelime.size() < kEnKisaIcerilen) continue;
      for (std::size_t b = 0; b < basliklar.size(); ++b)
        if (izinli[a][b] && basliklar[b].sade.find(katliKelime) != std::string::npos)
          adaylar.push_back({a, b, katliKelime.size()});
    }
  }
  std::ranges::stable_sort(adaylar, std::ranges::greater{}, &baslikAdayi::uzunluk);
  for (const baslikAdayi& d : adaylar)
    if (bos(d.alan) && !alinan.contains(basliklar[d.baslik].ad)) ver(d.alan, d.baslik);
  return sonuc;
}

}  // namespace donustur
