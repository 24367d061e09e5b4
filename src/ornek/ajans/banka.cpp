/*
 * Builds the bank side of the sample data: a month of iyzico settlements with the payouts they
 * cause, a fixed set of monthly rent, salary and similar movements, the marketplace payouts drawn
 * from payment orders with planted deviations, and the statement file itself. Callers gather
 * movements from several of these into one vector and hand it to bankaDosyasi, which orders them
 * by date and keeps a running balance. Every random amount comes from the caller's zar, so the
 * order of calls fixes the data.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/donustur.h"
#include "ornek/ajans/uretec_ic.h"
#include "ornek/ajans/yazim_ic.h"
#include "temel/bicim.h"

namespace ornek::ajans {

// Two settlement periods a month: sales from the 1st settle on the 15th, sales from the 15th on
// the 29th. Each period has six sales, and each period adds one bank movement.
iyzicoSonucu iyzicoAyi(zar& z, int yil, int ay, std::string_view onek) {
  satirlar_t tablo{{"transactionDate", "paymentTxId", "paidPrice", "iyziCommissionRateAmount",
                    "settlementReferenceCode", "settlementDate", "settlementAmount"}};
  iyzicoSonucu sonuc;
  for (int p = 1; p <= 2; ++p) {
    const int ilkGun = p == 1 ? 1 : 15;
    // The 29th of a 28-day February is the 1st of March.
    const temel::Zaman hakedis = gunu(yil, ay, p == 1 ? 15 : 29);
    const std::string ref = temel::Bicimle("S-%s-%02d%02d-%d", onek, yil % 100, ay, p);
    std::int64_t toplam = 0;
    for (int k = 0; k < 6; ++k) {
      // Each sale amount is at least 15000, with the drawn part added on top.
      const std::int64_t tutar = z.n(40000) + 15000;
      const temel::Zaman tarih = gunu(yil, ay, ilkGun + static_cast<int>(z.n(14)));
      // The commission is 2.79% rounded half up. For example, 20000 gives (5580000 + 5000) / 10000
      // = 558, so net = 19442.
      const std::int64_t komisyonu = (tutar * 279 + 5000) / 10000;
      const std::int64_t net = tutar - komisyonu;
      toplam += net;
      tablo.push_back({tarih.Bicimle("2006-01-02") + " 12:00:00",
                       tamsayi(70000000 + ay * 10000 + (p == 2 ? 100 : 0) + k), sayi(tutar),
                       sayi(komisyonu), ref, hakedis.Bicimle("2006-01-02"), sayi(net)});
    }
    // The bank receives the period's summed nets one day after the settlement date.
    sonuc.hareketler.push_back({hakedis.TarihEkle(0, 0, 1), "IYZICO HAKEDIS", toplam});
  }
  sonuc.csv = csvVirgul(tablo);
  return sonuc;
}

// Day offsets are counted from taban, and amounts are given in whole lira and scaled by 100.
// Outgoing movements are negative.
std::vector<bankaSatiri> digerHareketler(zar& z, const temel::Zaman& taban) {
  std::vector<bankaSatiri> sonuc;
  const auto ekle = [&](int gun, std::string_view aciklama, std::int64_t lira) {
    sonuc.push_back({taban.TarihEkle(0, 0, gun), std::string(aciklama), lira * 100});
  };
  // Each draw is made before the next movement's, in this order.
  ekle(1, "KIRA ODEMESI", -(18000 + 500 * z.n(4)));
  ekle(9, "SGK PRIM ODEMESI", -(9000 + z.n(900)));
  ekle(12, "TEDARIKCI FATURA ODEMESI", -(24000 + z.n(6000)));
  ekle(17, "GELEN HAVALE MUSTERI", 1200 + z.n(800));
  ekle(25, "PERSONEL MAAS ODEMESI", -(42000 + z.n(3000)));
  return sonuc;
}

// Each paid order becomes at most one movement. Its deviation, looked up by order number, can
// delay it by gec days, reduce it by eksik, or drop it when yok is set. An order with no entry
// uses a default sapma.
std::vector<bankaSatiri> odemeler(std::span<const emir> emirler, const aciklamaIslevi& aciklama,
                                  const std::map<std::string, sapma, std::less<>>& sapmalar) {
  std::vector<bankaSatiri> sonuc;
  for (const emir& e : emirler) {
    if (e.odenen == 0) continue;
    const auto bulunan = sapmalar.find(e.no);
    const sapma s = bulunan == sapmalar.end() ? sapma{} : bulunan->second;
    if (s.yok) continue;
    sonuc.push_back({e.oda.TarihEkle(0, 0, s.gec), aciklama(e), e.odenen - s.eksik});
  }
  return sonuc;
}

std::string trendyolAciklamasi(const emir& e) {
  return temel::Bicimle("TRENDYOL ODEME EMRI %s HAKEDIS", e.no);
}

std::string hepsiburadaAciklamasi(const emir&) { return "HEPSIBURADA HAKEDIS ODEMESI"; }

// A stable sort keeps same-day movements in their input order, so the balances come out the same
// on every run. kitap picks an xlsx ledger with debit and credit columns; otherwise the output is
// a CSV with one signed amount column.
std::string bankaDosyasi(std::span<const bankaSatiri> hareketler, std::int64_t acilis, bool kitap) {
  std::vector<bankaSatiri> sirali(hareketler.begin(), hareketler.end());
  std::ranges::stable_sort(sirali, {}, &bankaSatiri::tarih);
  satirlar_t tablo;
  if (kitap)
    tablo.push_back({"Tarih", "Açıklama", "Borç", "Alacak", "Bakiye"});
  else
    tablo.push_back({"Tarih", "Açıklama", "Tutar", "Bakiye"});
  // The balance is shown after each movement. For example, an opening of 100000 followed by -50000
  // and +20000 prints 50000, then 70000.
  std::int64_t bakiye = acilis;
  for (const bankaSatiri& h : sirali) {
    bakiye += h.tutar;
    if (kitap)
      tablo.push_back({gun(h.tarih), h.aciklama, h.tutar < 0 ? donustur::TL(-h.tutar) : "",
                       h.tutar >= 0 ? donustur::TL(h.tutar) : "", donustur::TL(bakiye)});
    else
      tablo.push_back({gun(h.tarih), h.aciklama, donustur::TL(h.tutar), donustur::TL(bakiye)});
  }
  return kitap ? xlsxDosyasi("Hesap Hareketleri", tablo) : csvDosyasi(tablo);
}

}  // namespace ornek::ajans
