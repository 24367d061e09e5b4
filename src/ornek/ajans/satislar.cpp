/*
 * Builds one month of seeded sample sales and the helpers that place them in weeks and pick among
 * them. `satislar` draws each sale from a shared `zar`, dates it within the month and sorts the
 * list by date. `haftalar` and `hafta` split the month into four payment weeks. `sonGunler` and
 * `emirsizBirak` mark the month's latest sales to receive no payment order. `ilkUrunlu` finds a
 * sale that will be settled.
 */
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ornek/ajans/uretec_ic.h"
#include "temel/bicim.h"
#include "temel/zaman.h"

namespace ornek::ajans {

// Each call moves the state one xorshift step before taking the remainder, even when k is 1.
std::int64_t zar::n(std::int64_t k) {
  x_ ^= x_ << 13;
  x_ ^= x_ >> 7;
  x_ ^= x_ << 17;
  return static_cast<std::int64_t>(x_ % static_cast<std::uint64_t>(k));
}

temel::Zaman gunu(int yil, int ay, int gun) {
  return temel::Zaman::Tarih(yil, ay, gun, 0, 0, 0, 0, temel::UTC);
}

// Makes three draws per sale, in a fixed order: day, product, then return. Changing that order
// changes every later sale. The weights must sum to more than zero, and `urunler` needs an entry
// for each weight.
std::vector<satis> satislar(zar& z, std::string_view onek, std::span<const mal> urunler, int yil,
                            int ay, int adet, std::span<const std::int64_t> agirliklar) {
  const int gunler = temel::AyinGunleri(yil, ay);
  std::int64_t toplam = 0;
  for (const std::int64_t a : agirliklar) toplam += a;

  std::vector<satis> sonuc;
  sonuc.reserve(static_cast<std::size_t>(adet));
  for (int i = 1; i <= adet; ++i) {
    const int gun = static_cast<int>(z.n(gunler)) + 1;
    std::int64_t r = z.n(toplam);
    std::size_t secilen = 0;
    while (r >= agirliklar[secilen]) r -= agirliklar[secilen++];
    // This draw happens even when the sale cannot be returned, which keeps the number of draws per
    // sale fixed. A result of 0, one chance in twelve, means a return.
    const std::int64_t t = z.n(12);

    const mal& urun = urunler[secilen];
    satis s;
    // With prefix "TY1", month 9 and i = 1, this gives "TY1090001".
    s.no = temel::Bicimle("%s%02d%04d", onek, ay, i);
    s.paket = "P" + s.no;
    s.tarih = gunu(yil, ay, gun);
    s.urun = urun;
    s.tutar = urun.fiyat;
    s.oran = urun.oran;
    // A return must fall within the month. In a 28-day month, a sale on the 26th returns on the
    // 28th, but a sale on the 27th gets no return.
    if (t == 0 && gun + 2 <= gunler) s.iade = gunu(yil, ay, gun + 2);
    sonuc.push_back(std::move(s));
  }
  // The sort is stable, so sales on the same day keep the order in which they were made.
  std::ranges::stable_sort(sonuc, {}, &satis::tarih);
  return sonuc;
}

haftaListesi haftalar(int yil, int ay) {
  return {{{gunu(yil, ay, 1), gunu(yil, ay, 7)},
           {gunu(yil, ay, 8), gunu(yil, ay, 14)},
           {gunu(yil, ay, 15), gunu(yil, ay, 21)},
           {gunu(yil, ay, 22), gunu(yil, ay, temel::AyinGunleri(yil, ay))}}};
}

int hafta(const haftaListesi& liste, const temel::Zaman& tarih) {
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].first <= tarih && tarih <= liste[i].second) return static_cast<int>(i);
  return -1;
}

std::vector<std::size_t> sonGunler(std::span<const satis> liste, int ilkGun) {
  std::vector<std::size_t> konumlar;
  // The list is walked backwards, so on a date-sorted list the latest sales come first.
  for (std::size_t i = liste.size(); i-- > 0;)
    if (liste[i].tarih.Gun() >= ilkGun) konumlar.push_back(i);
  return konumlar;
}

void emirsizBirak(std::span<satis> liste, int ilkGun, int adet) {
  const std::vector<std::size_t> konumlar = sonGunler(liste, ilkGun);
  // When fewer sales match than `adet`, all of them are marked.
  const std::size_t n = std::min(konumlar.size(), static_cast<std::size_t>(adet));
  for (std::size_t k = 0; k < n; ++k) {
    satis& s = liste[konumlar[k]];
    s.emir = kEmirsiz;
    s.iade = {};
    s.kupon = 0;
  }
}

temel::HataVeya<std::size_t> ilkUrunlu(std::span<const satis> liste, std::string_view barkod,
                                       int atla) {
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const satis& s = liste[i];
    if (s.urun.barkod != barkod || !s.iade.SifirMi() || s.emir == kEmirsiz) continue;
    // `atla` counts down over matching sales only. With atla = 1, the second eligible sale is
    // returned.
    if (atla-- == 0) return i;
  }
  return std::unexpected(temel::Hata("örnek ajans: ürün bulunamadı " + std::string(barkod)));
}

std::int64_t komisyon(std::int64_t tutar, std::int64_t oran) {
  // Rates are in hundredths of a percent, so the product is divided by 10000, and adding 5000
  // rounds half up. Example: 34990 × 1500 = 52485000, plus 5000, divided by 10000, gives 5249.
  return (tutar * oran + 5000) / 10000;
}

}  // namespace ornek::ajans
