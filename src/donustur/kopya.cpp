/*
 * Finds rows repeated across several files. `ikinciKopyalar` groups candidates by reference,
 * counts each file's traces for references held by two or more files, and marks whole
 * file-and-reference pairs to skip, returning those candidate indexes and the references to
 * report, which `tekKez::bildir` words. `kopyaSayaci` works row by row instead: `gor` is called
 * per row and tallies identical or conflicting repeats for its own `bildir`.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/kopya_ic.h"
#include "donustur/liste_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace donustur {

std::string gunIzi(const temel::HataVeya<temel::Zaman>& tarih, std::string_view ham) {
  if (tarih) return tarih->Bicimle("2006-01-02");
  return std::string(temel::Kirp(ham));
}

std::string hakedisIzi(Dosya& dosya, std::size_t no) {
  const std::string_view hucre = temel::Kirp(dosya.metin(no, "hakedis"));
  if (hucre.empty()) return {};
  const temel::HataVeya<std::int64_t> tutar = dosya.para(no, "hakedis");
  if (tutar) return std::to_string(*tutar);
  return std::string(hucre);
}

namespace {

using dosyaRef = std::pair<std::size_t, std::string>;
using IzSayilari = std::map<std::string, std::int64_t, std::less<>>;

// Every trace of a occurs in b at least as often.
bool kapsanir(const IzSayilari& a, const IzSayilari& b) {
  return std::ranges::all_of(a, [&](const auto& iz) {
    const auto it = b.find(iz.first);
    return it != b.end() && it->second >= iz.second;
  });
}

bool esit(const IzSayilari& a, const IzSayilari& b) {
  // Equal sizes plus coverage mean the same traces, though b may hold some more often: {x:1}
  // counts as equal to {x:2}.
  return a.size() == b.size() && kapsanir(a, b);
}

struct toplanan {
  // Per file and reference, how often each trace occurs; filled only for references in two or more
  // files.
  std::map<dosyaRef, IzSayilari> izler;
  std::vector<std::string> refler;  // in order of first appearance
  std::map<std::string, std::vector<std::size_t>, std::less<>> dosyalari;
  // Per reference and payment-row trace, the files holding that payment row.
  std::map<std::string, std::map<std::string, std::set<std::size_t>>, std::less<>> kanitlar;

  explicit toplanan(std::span<const kopyaAdayi> adaylar) {
    for (const kopyaAdayi& a : adaylar) {
      if (a.ref.empty()) continue;
      // The first sighting fixes the reference's place in refler; each file is listed once however
      // many rows it gives.
      auto [it, yeni] = dosyalari.try_emplace(a.ref);
      if (yeni) refler.push_back(a.ref);
      if (std::ranges::find(it->second, a.dosya) == it->second.end()) it->second.push_back(a.dosya);
    }
    for (auto& [ref, liste] : dosyalari) std::ranges::sort(liste);
    // Only references held by several files are compared, so only theirs need traces.
    for (const kopyaAdayi& a : adaylar) {
      if (a.ref.empty() || dosyalari.find(a.ref)->second.size() < 2) continue;
      ++izler[{a.dosya, a.ref}][a.iz];
      if (a.kanit) kanitlar[a.ref][a.iz].insert(a.dosya);
    }
  }

  bool kanitli(const std::string& ref) const {
    const auto it = kanitlar.find(ref);
    return it != kanitlar.end() &&
           std::ranges::any_of(it->second, [](const auto& iz) { return iz.second.size() >= 2; });
  }
};

}  // namespace

tekKez ikinciKopyalar(std::span<const kopyaAdayi> adaylar, bool hakedisKipi) {
  toplanan t(adaylar);
  tekKez sonuc;
  std::set<dosyaRef> isaretli;
  for (const std::string& ref : t.refler) {
    const std::vector<std::size_t>& dosyalar = t.dosyalari.at(ref);
    if (dosyalar.size() < 2) continue;
    const auto izi = [&](std::size_t d) -> const IzSayilari& { return t.izler.at({d, ref}); };
    // Payout mode walks files in ascending order and skips each whose traces equal a kept file's.
    // Example: traces {x}, {x}, {y} in files 0, 1, 2 keep 0 and 2, skip 1, and list the reference
    // as repeated.
    if (hakedisKipi) {
      std::vector<std::size_t> tutulan;
      bool atlandi = false;
      for (const std::size_t d : dosyalar) {
        if (std::ranges::any_of(tutulan, [&](std::size_t k) { return esit(izi(d), izi(k)); })) {
          isaretli.insert({d, ref});
          atlandi = true;
        } else {
          tutulan.push_back(d);
        }
      }
      if (atlandi) sonuc.tekrar.push_back(ref);
      continue;
    }
    // Without a payment-row trace shared by two files the reference is left alone and none of its
    // pairs are marked.
    if (!t.kanitli(ref)) continue;
    // Seeks one file covering every other's traces. With file 0 {x:1, y:1} and file 1 {x:1}, file
    // 0 covers, only file 1 is marked and the reference is repeated; had file 1 held {x:1, z:1},
    // neither covers, every file is marked and the reference is ambiguous.
    const auto kapsayan = std::ranges::find_if(dosyalar, [&](std::size_t d) {
      return std::ranges::all_of(dosyalar,
                                 [&](std::size_t o) { return o == d || kapsanir(izi(o), izi(d)); });
    });
    for (const std::size_t d : dosyalar)
      if (kapsayan == dosyalar.end() || d != *kapsayan) isaretli.insert({d, ref});
    (kapsayan == dosyalar.end() ? sonuc.belirsiz : sonuc.tekrar).push_back(ref);
  }
  // Marks map back from file-and-reference pairs to candidate indexes, so every row of a marked
  // pair is listed.
  for (std::size_t i = 0; i < adaylar.size(); ++i)
    if (isaretli.contains({adaylar[i].dosya, adaylar[i].ref})) sonuc.atla.insert(i);
  std::ranges::sort(sonuc.tekrar, kisaOnce{});
  std::ranges::sort(sonuc.belirsiz, kisaOnce{});
  sonuc.dosyalari = std::move(t.dosyalari);
  return sonuc;
}

void tekKez::bildir(Sonuc& sonuc, std::span<const Dosya> dosyalar, std::string_view ad,
                    std::string_view isim, std::string_view ifade) const {
  // Names the union of the references' files in index order, commas between and " ve " before the
  // last: files A, B, C give "A, B ve C".
  const auto dosyaAdlari = [&](std::span<const std::string> refler) {
    std::set<std::size_t> hepsi;
    for (const std::string& r : refler) {
      const std::vector<std::size_t>& d = dosyalari.at(r);
      hepsi.insert(d.begin(), d.end());
    }
    std::string metin;
    std::size_t i = 0;
    for (const std::size_t d : hepsi) {
      if (i > 0) metin += i + 1 == hepsi.size() ? " ve " : ", ";
      metin += dosyalar[d].Tablo.Ad;
      ++i;
    }
    return metin;
  };
  if (!tekrar.empty())
    sonuc.Dikkat.push_back(temel::Bicimle(
        "%s: %d %s (%s) %s dosyalarında %s geçiyor; aynı dönem birden çok dosyada indirilmiş "
        "görünüyor. Bunların satırları bir dosyadan, bir kez sayıldı.",
        ad, tekrar.size(), isim, ilkBesi(tekrar, " ve %d tane daha"), dosyaAdlari(tekrar), ifade));
  for (const std::string& r : belirsiz)
    sonuc.hata(
        "%s %s, %s dosyalarında %s geçiyor ama öteki satırları farklı; hangilerinin kopya olduğu "
        "belli değil, satırlar toplanmadı. Dönemleri çakışmayan dosyalarla yeniden çalıştırın ya "
        "da dosyalardan birini çıkarın",
        isim, r, dosyaAdlari(std::span(&r, 1)), ifade);
}

// Later rows are always compared with the first one seen, so the entry is never replaced.
bool kopyaSayaci::gor(std::size_t dosya, std::string_view kimlik, std::string_view iz,
                      std::string_view yer) {
  // Without an identity, a trace belongs to the first file showing it; a repeat from another file
  // is counted in birebir, keeping the first location, yet still returns true; repeats within one
  // file are not counted.
  if (kimlik.empty()) {
    const auto [it, yeni] = izler.try_emplace(std::string(iz), dosya);
    if (!yeni && it->second != dosya && birebir++ == 0) ilkBirebir = yer;
    return true;
  }
  const auto [it, yeni] =
      kimlikler.try_emplace(std::string(kimlik), kimlikIzi{std::string(iz), dosya});
  if (yeni || it->second.dosya == dosya) return true;
  // Same identity and same trace in another file is the only case returning false, and it is
  // counted in ayni.
  if (it->second.iz == iz) {
    ++ayni;
    return false;
  }
  // A different trace under the same identity returns true; only the first such row's location is
  // kept.
  if (farkli++ == 0) ilkFarkli = yer;
  return true;
}

void kopyaSayaci::bildir(Sonuc& sonuc, std::string_view onek) const {
  if (ayni > 0)
    sonuc.uyar("%s %d satır iki dosyada aynı kimlik ve aynı değerlerle var; bir kez sayıldı", onek,
               ayni);
  if (farkli > 0)
    sonuc.uyar(
        "%s %d satırın kimliği başka bir dosyada değerleri farklı bir satırda da geçiyor (ilki "
        "%s); değerleri farklı olduğu için iki satır da sayıldı. Kimlikler dosyaya özel olabilir "
        "ya da sonraki dosyada aynı işlemin iadesi gelmiş olabilir",
        onek, farkli, ilkFarkli);
  if (birebir > 0)
    sonuc.Dikkat.push_back(temel::Bicimle(
        "%s %d satır iki dosyada birebir aynı ve iki kez sayıldı (ilki %s). Aynı dönem iki kez "
        "yüklendiyse dosyalardan birini çıkarın; ayrı işlemlerse toplamlar doğrudur.",
        onek, birebir, ilkBirebir));
}

}  // namespace donustur
