/*
 * Saves the user's final column choices into the profile's layouts. Selections are grouped by kind
 * and trimmed headers. For each group, every decision key is compared file by file between the
 * final mapping and the automatic guess, and the key's decision is created, replaced or erased
 * from what the files show. A layout is added when it gains its first decision and removed when
 * its last one goes, while layouts no selection matches stay as they were.
 */
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "musteri/ayar.h"
#include "musteri/karar_ic.h"
#include "temel/metin.h"

namespace musteri {

namespace {

// One layout of a save: its selections in input order.
struct grup {
  uygula::Tur tur;
  std::vector<std::string> basliklar;
  // Points into the span passed to Kaydet, so a grup is valid only during that call.
  std::vector<const Secim*> dosyalar;
};

// One file's value of one decision key.
struct dosyaDegeri {
  Deger deger;
  bool degisti = false;
  bool etkili = false;
};

// A file joins the first group with the same kind and headers equal by EsitBasliklar; the group
// keeps the headers of its first file.
std::vector<grup> gruplar(std::span<const Secim> secimler) {
  std::vector<grup> sonuc;
  for (const Secim& secim : secimler) {
    const auto g = std::ranges::find_if(sonuc, [&](const grup& aday) {
      return aday.tur == secim.Tur && EsitBasliklar(aday.basliklar, secim.Tablo.Basliklar);
    });
    if (g != sonuc.end())
      g->dosyalar.push_back(&secim);
    else
      sonuc.push_back({secim.Tur, secim.Tablo.Basliklar, {&secim}});
  }
  return sonuc;
}

Deger tekDeger(std::string_view anahtar, std::string_view metin) {
  Deger deger;
  if (!metin.empty()) deger.emplace(anahtar, metin);
  return deger;
}

bool uygulanmadi(const Secim& secim, std::string_view anahtar) {
  return std::ranges::find(secim.Uygulanmayan, anahtar) != secim.Uygulanmayan.end();
}

}  // namespace

void Ayar::Kaydet(std::span<const Secim> secimler, const std::vector<donustur::Taraf>& taraflar,
                  const temel::Zaman& zaman) {
  Surum = 2;
  const std::optional<std::vector<donustur::Taraf>> karsiTaraflar = taraflar;
  for (const grup& g : gruplar(secimler)) {
    const std::optional<std::size_t> eski = duzen(g.tur, g.basliklar);
    std::map<std::string, Karar, std::less<>> kararlar;
    // Keys this save does not examine keep their saved decisions, since the map starts as a copy
    // of the old layout's.
    if (eski) kararlar = Duzenler[*eski].Kararlar;

    std::vector<donustur::Esleme> otomatik;
    for (const Secim* secim : g.dosyalar)
      otomatik.push_back(uygula::OtomatikEsleme(g.tur, secim->Tablo));

    std::vector<std::string> incelenen = anahtarlar(g.tur);
    incelenen.emplace_back("sayfa");
    // Bank statements have no side decision, so a side set on a bank file is never stored.
    if (g.tur != uygula::TurBanka) incelenen.emplace_back("taraf");

    for (const std::string& anahtar : incelenen) {
      std::vector<dosyaDegeri> degerler;
      std::vector<Deger> farkli;
      for (std::size_t i = 0; i < g.dosyalar.size(); ++i) {
        const Secim& secim = *g.dosyalar[i];
        Deger son;
        Deger tahmin;
        if (anahtar == "sayfa") {
          // Only a sheet other than the one first read is a choice.
          if (secim.Tablo.Sayfa != secim.IlkSayfa) son = tekDeger(anahtar, secim.Tablo.Sayfa);
        } else if (anahtar == "taraf") {
          son = tekDeger(anahtar, secim.Taraf);
          tahmin = tekDeger(anahtar, secim.TahminTaraf);
        } else {
          son = degerOf(anahtar, secim.Son);
          tahmin = degerOf(anahtar, otomatik[i]);
        }
        dosyaDegeri d{son, degisti(anahtar, son, tahmin), false};
        // A cleared column is worth keeping empty only where it changes the rows.
        if (d.degisti && sutunKarari(anahtar) && son.empty()) {
          // The guess replaces the final mapping for this key only, so the two readings differ in
          // nothing else.
          donustur::Esleme tahminli = secim.Son;
          yaz(anahtar, tahmin, tahminli);
          d.etkili =
              !ayniOkuma(g.tur, secim.Taraf, karsiTaraflar, secim.Tablo, secim.Son, tahminli);
        }
        if (d.degisti && std::ranges::find(farkli, son) == farkli.end()) farkli.push_back(son);
        degerler.push_back(std::move(d));
      }

      if (farkli.empty()) {
        // A decision applied to none of these files is not contradicted by them.
        const bool hicUygulanmadi = std::ranges::all_of(
            g.dosyalar, [&](const Secim* s) { return uygulanmadi(*s, anahtar); });
        // A saved decision that any file here applied and left at the guess is removed; erasing a
        // key never saved does nothing.
        if (!hicUygulanmadi) kararlar.erase(anahtar);
        continue;
      }
      Karar karar;
      karar.Zaman = zaman;
      // With one distinct value the decision carries it and has effect if any file's clearing did;
      // with two or more the top-level value stays empty and only per-file entries hold values.
      if (farkli.size() == 1) {
        karar.Deger = farkli.front();
        karar.Etkili = std::ranges::any_of(degerler, &dosyaDegeri::etkili);
      }
      const bool hepsiDegisti = std::ranges::all_of(degerler, &dosyaDegeri::degisti);
      // Per-file entries are written when files disagree or some kept the guess. Example: a.csv
      // set to "," and b.csv left at the guess give value ",", a.csv with ",", b.csv marked
      // tahmin, and YeniAdlara true because one value exists to carry to new file names.
      if (farkli.size() > 1 || !hepsiDegisti) {
        for (std::size_t i = 0; i < g.dosyalar.size(); ++i) {
          const dosyaDegeri& d = degerler[i];
          karar.Dosyalar[g.dosyalar[i]->Tablo.Ad] =
              d.degisti ? DosyaKarari{d.deger, d.etkili, false} : DosyaKarari{{}, false, true};
        }
        karar.YeniAdlara = farkli.size() == 1;
      }
      kararlar.insert_or_assign(anahtar, std::move(karar));
    }

    // A new layout takes the headers of the group's first file as given, untrimmed.
    if (const std::optional<std::size_t> yer = duzen(g.tur, g.basliklar); !yer) {
      if (!kararlar.empty())
        Duzenler.push_back({g.tur, g.dosyalar.front()->Tablo.Basliklar, std::move(kararlar)});
    } else if (kararlar.empty()) {
      Duzenler.erase(Duzenler.begin() + static_cast<std::ptrdiff_t>(*yer));
    } else {
      Duzenler[*yer].Kararlar = std::move(kararlar);
    }
  }
}

std::optional<std::size_t> Ayar::duzen(const uygula::Tur& tur,
                                       std::span<const std::string> basliklar) const {
  for (std::size_t i = 0; i < Duzenler.size(); ++i)
    if (Duzenler[i].Tur == tur && EsitBasliklar(Duzenler[i].Basliklar, basliklar)) return i;
  return std::nullopt;
}

// Lists match only with the same count and order, each pair equal after trimming its ends; letter
// case and inner spaces matter.
bool EsitBasliklar(std::span<const std::string> a, std::span<const std::string> b) {
  return std::ranges::equal(a, b, [](const std::string& x, const std::string& y) {
    return temel::Kirp(x) == temel::Kirp(y);
  });
}

}  // namespace musteri
