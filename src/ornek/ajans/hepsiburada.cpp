/*
 * Turns a month of Hepsiburada sales into accounting rows and writes them as an xlsx sheet.
 * satirlar first makes one payment order per week from haftalar, each paid seven days after its
 * week ends. It then emits sale, commission and cargo rows (plus return rows), appends the
 * caller's extra rows, adds one withholding row per order, and finally totals each order's payout.
 * The orders live in the emirler member and are rebuilt on each call, so callers read them only
 * after dosya or satirlar has run.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "donustur/donustur.h"
#include "ornek/ajans/uretec_ic.h"
#include "ornek/ajans/yazim_ic.h"
#include "stopaj/stopaj.h"

namespace ornek::ajans {

std::vector<hbSatiri> hbAyi::satirlar(int yil, int ay) {
  const haftaListesi liste = haftalar(yil, ay);
  // Clearing the orders keeps a second call from piling new orders onto old ones.
  emirler.clear();
  for (const auto& [bas, son] : liste) {
    emir e;
    e.bas = bas;
    e.son = son;
    e.oda = son.TarihEkle(0, 0, 7);
    emirler.push_back(std::move(e));
  }

  std::vector<hbSatiri> sonuc;
  // Each order's withholding base, made in the same pass over the sales.
  std::vector<std::int64_t> matrah(emirler.size(), 0);
  for (const satis& s : satislar) {
    const int h = hafta(liste, s.tarih);
    // A sale outside every week of the month yields no rows and adds nothing to any base.
    if (h < 0) continue;
    const temel::Zaman p = emirler[static_cast<std::size_t>(h)].oda;
    const std::int64_t c = komisyon(s.tutar, s.oran);
    sonuc.push_back(
        {s.tarih, "Sipariş tutarı", true, s.no, s.paket, s.urun.barkod, s.oran, s.tutar, p});
    sonuc.push_back({s.tarih, "Komisyon tutarı", false, s.no, s.paket, s.urun.barkod, 0, c, p});
    sonuc.push_back({s.tarih, "Kargo katkı payı gideri", false, s.no, s.paket, "", 0, kargo, p});
    std::int64_t& m = matrah[static_cast<std::size_t>(h)];
    // A returned sale adds its VAT-exclusive amount and then takes it back, so only unreturned
    // sales make up the base.
    m += stopaj::Haric(s.tutar, s.urun.kdv);
    if (s.iade.SifirMi()) continue;
    m -= stopaj::Haric(s.tutar, s.urun.kdv);
    sonuc.push_back({s.iade, "İade tutarı", false, s.no, s.paket, s.urun.barkod, 0, s.tutar, p});
    // The commission is refunded on a return unless the order number is listed in komisyonIadesiz.
    if (!komisyonIadesiz.contains(s.no))
      sonuc.push_back(
          {s.iade, "Komisyon iade tutarı", true, s.no, s.paket, s.urun.barkod, 0, c, p});
  }
  // Extra rows count toward an order's payout only when their payment date equals that order's
  // date.
  sonuc.insert(sonuc.end(), ekSatirlar.begin(), ekSatirlar.end());

  const stopaj::Oran oran = stopajOrani(yil, ay);
  for (std::size_t i = 0; i < emirler.size(); ++i) {
    emir& e = emirler[i];
    e.satisMatrah = matrah[i];
    // An order with a zero base gets no MP Stopaj row.
    if (e.satisMatrah == 0) continue;
    e.stopaj = oran.Stopaj(e.satisMatrah);
    sonuc.push_back({e.oda, "MP Stopaj", false, "", "", "", 0, e.stopaj, e.oda});
  }
  // The payout sums every row, including extra and withholding rows, whose payment date equals the
  // order's: income adds and expense subtracts.
  for (emir& e : emirler)
    for (const hbSatiri& r : sonuc)
      if (r.oda == e.oda) e.odenen += r.gelir ? r.tutar : -r.tutar;
  return sonuc;
}

// Record numbers run on from ilk. For example, with ilk 880000 the third row gets 880002.
std::string hbAyi::dosya(int yil, int ay, std::int64_t ilk) {
  satirlar_t tablo{{"Kayıt Tarihi", "Kayıt No", "Kayıt Tipi", "Kayıt Türü", "Sipariş No",
                    "Paket No", "Barkod", "Komisyon Oranı", "Tutar", "Para Birimi",
                    "Ödeme Tarihi"}};
  std::int64_t no = ilk;
  for (const hbSatiri& r : satirlar(yil, ay))
    tablo.push_back({gun(r.tarih), tamsayi(no++), r.tip, r.gelir ? "Gelir" : "Gider", r.siparis,
                     r.paket, r.barkod, r.oran > 0 ? donustur::TL(r.oran) : "",
                     donustur::TL(r.tutar), "TRY", gun(r.oda)});
  return xlsxDosyasi("Muhasebe", tablo);
}

}  // namespace ornek::ajans
