/*
 * Marks commission rows that repeat commission already left out of a sale's hakediş. The first
 * pass collects every commission-type row. It also files each sale with a positive hakediş below
 * its gross (credit minus debit) under its payment order, with the gap between the two. The second
 * pass matches each commission row with positive debit to a gap of its payment order within one
 * kuruş. Nothing is marked unless both the hakedis and tur columns are mapped.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <map>
#include <string>
#include <vector>

#include "donustur/pazar/pazar_ic.h"
#include "donustur/pazar/tur.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// A sale row whose hakediş leaves a commission that a commission row may repeat.
struct satisAdayi {
  std::size_t no = 0;
  std::int64_t fark = 0;  // credit minus debit, less the hakediş
};

}  // namespace

temel::HataVeya<brutBorc> brutVeBorc(Dosya& dosya, std::size_t no) {
  const auto tutar = pazarTutarlari(dosya, no);
  if (!tutar) return std::unexpected(tutar.error().hata);
  return brutBorc{tutar->alacak - tutar->borc, tutar->borc};
}

komisyonKopyalariSonucu komisyonKopyalari(Dosya& dosya) {
  komisyonKopyalariSonucu sonuc;
  if (!dosya.eslendi("hakedis") || !dosya.eslendi("tur")) return sonuc;
  std::vector<std::size_t> komisyonSatirlari;
  std::map<std::string, std::vector<satisAdayi>, std::less<>> adaylar;
  for (std::size_t no = 0; no < dosya.Tablo.Satirlar.size(); ++no) {
    if (KomisyonTuru(temel::Kirp(dosya.metin(no, "tur")))) {
      komisyonSatirlari.push_back(no);
      continue;
    }
    if (temel::Kirp(dosya.metin(no, "hakedis")).empty()) continue;
    const temel::HataVeya<std::int64_t> h = dosya.para(no, "hakedis");
    if (!h || *h <= 0) continue;
    const temel::HataVeya<brutBorc> b = brutVeBorc(dosya, no);
    if (!b || b->brut <= *h) continue;
    adaylar[std::string(temel::Kirp(dosya.metin(no, "odemeEmri")))].push_back({no, b->brut - *h});
  }
  for (const std::size_t no : komisyonSatirlari) {
    const temel::HataVeya<brutBorc> b = brutVeBorc(dosya, no);
    if (!b || b->borc <= 0) continue;
    std::vector<satisAdayi>& liste =
        adaylar[std::string(temel::Kirp(dosya.metin(no, "odemeEmri")))];
    // A marketplace may round the commission row and the hakediş separately.
    const auto it = std::ranges::find_if(liste, [&](const satisAdayi& a) {
      // The gap may differ from the debit by one kuruş either way: for example, a gap of 3001
      // matches a debit of 3000.
      return a.fark - b->borc >= -1 && a.fark - b->borc <= 1;
    });
    if (it == liste.end()) {
      ++sonuc.eslesmeyen;
      continue;
    }
    sonuc.kopyalar.insert(no);
    // The matched sale is removed, so one sale absorbs at most one commission row, and a second
    // commission row of the same size goes unmatched.
    liste.erase(it);
  }
  return sonuc;
}

}  // namespace donustur
