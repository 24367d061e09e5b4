/*
 * Turns a Trendyol month's sales into four weekly payment orders and then into two API pages.
 * `kur` has to run first. It gives each sale its week's order number and totals each order's base,
 * withholding and payout. `dosyalar` reads those numbers to build the settlement rows and the
 * per-order deduction rows. The `sayac` counter continues across both pages, so record ids never
 * repeat within a month.
 */
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ornek/ajans/uretec_ic.h"
#include "ornek/ajans/yazim_ic.h"
#include "stopaj/stopaj.h"

namespace ornek::ajans {

stopaj::Oran stopajOrani(int yil, int ay) {
  // If no rate is in force on the 1st, a default `Oran` is used for the whole month.
  return stopaj::OranBul(stopaj::VarsayilanOranlar(), gunu(yil, ay, 1)).value_or(stopaj::Oran{});
}

void trendyolAyi::kur(int yil, int ay, std::int64_t ilk) {
  const haftaListesi liste = haftalar(yil, ay);
  emirler.clear();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    emir e;
    e.no = std::to_string(ilk + static_cast<std::int64_t>(i));
    e.bas = liste[i].first;
    e.son = liste[i].second;
    // Each order is paid seven days after the last day of its week. For example, a week ending 30
    // September is paid on 7 October.
    e.oda = e.son.TarihEkle(0, 0, 7);
    emirler.push_back(std::move(e));
  }
  // Each sale goes into its week's order, so the orders' sums are made in one pass.
  std::vector<std::int64_t> adet(emirler.size(), 0);
  for (satis& s : satislar) {
    if (s.emir == kEmirsiz) {
      // The mark is replaced with an empty string. Such a sale gets no order, is not counted for
      // cargo, and is later picked up by `emirsizMatrah` and by the "null" invoice field.
      s.emir.clear();
      continue;
    }
    const int h = hafta(liste, s.tarih);
    if (h < 0) continue;
    emir& e = emirler[static_cast<std::size_t>(h)];
    s.emir = e.no;
    ++adet[static_cast<std::size_t>(h)];
    const std::int64_t haric = stopaj::Haric(s.tutar, s.urun.kdv);
    e.satisMatrah += haric;
    // A coupon adds to the payout, and the commission is taken off it.
    e.odenen += s.tutar + s.kupon - komisyon(s.tutar, s.oran);
    if (!s.iade.SifirMi()) {
      // The amount is taken back and the commission refunded.
      e.satisMatrah -= haric;
      // A return reverses the amount and the commission, but the coupon and the cargo fee stay.
      e.odenen -= s.tutar - komisyon(s.tutar, s.oran);
    }
  }
  const stopaj::Oran oran = stopajOrani(yil, ay);
  for (std::size_t j = 0; j < emirler.size(); ++j) {
    emir& e = emirler[j];
    e.stopaj = oran.Stopaj(e.satisMatrah);
    // Withholding is applied to each order's net base. Cargo is charged for every assigned sale,
    // returned ones included.
    e.odenen -= e.stopaj + adet[j] * kargo;
    for (const fatura& f : faturalar)
      if (f.hafta == static_cast<int>(j)) e.odenen -= f.tutar;
  }
}

std::int64_t stopajMatrahi(const trendyolAyi& ay) {
  std::int64_t toplam = 0;
  for (const emir& e : ay.emirler) toplam += e.stopaj * 100;
  return toplam;
}

std::int64_t emirsizMatrah(std::span<const satis> liste) {
  std::int64_t toplam = 0;
  // This is only meaningful after `kur`, because before it every generated sale has an empty
  // `emir`.
  for (const satis& s : liste)
    if (s.emir.empty()) toplam += stopaj::Haric(s.tutar, s.urun.kdv);
  return toplam;
}

// Pre-increment, so the first id handed out is `sayac` + 1.
std::string trendyolAyi::id() { return metin(std::to_string(++sayac)); }

std::pair<std::string, std::string> trendyolAyi::dosyalar() {
  std::map<std::string, const emir*, std::less<>> emri;
  for (const emir& e : emirler) emri.emplace(e.no, &e);
  const auto emirAlanlari = [&](kayit& k, const satis& s) {
    const auto e = emri.find(s.emir);
    if (e == emri.end()) return;
    k.push_back({"paymentOrderId", e->second->no});
    k.push_back({"paymentDate", zaman(e->second->oda)});
  };
  const std::string sifir = sayi(0);

  std::vector<kayit> hesaplar;
  std::map<std::string, std::int64_t, std::less<>> satisAdedi;
  for (const satis& s : satislar) {
    const std::int64_t c = komisyon(s.tutar, s.oran);
    // The per-order sale count includes returned sales, matching the cargo count in `kur`.
    const bool emirli = emri.contains(s.emir);
    if (emirli) ++satisAdedi[s.emir];

    kayit k{{"id", id()},
            {"transactionDate", zaman(s.tarih)},
            {"barcode", metin(s.urun.barkod)},
            {"transactionType", metin("Sale")},
            {"orderNumber", metin(s.no)},
            {"shipmentPackageId", metin(s.paket)}};
    emirAlanlari(k, s);
    k.insert(k.end(), {{"commissionRate", sayi(s.oran)},
                       {"commissionAmount", sayi(c)},
                       {"sellerRevenue", sayi(s.tutar - c)},
                       {"commissionInvoiceSerialNumber",
                        emirli ? metin(faturaOneki + s.emir) : std::string("null")},
                       {"credit", sayi(s.tutar)},
                       {"debt", sifir}});
    hesaplar.push_back(std::move(k));

    // When `komisyonSatirda` is false, the commission gets its own row. When it is true, the
    // commission stays inside the sale row.
    if (!komisyonSatirda) {
      k = {{"id", id()},
           {"transactionDate", zaman(s.tarih)},
           {"barcode", metin(s.urun.barkod)},
           {"transactionType", metin("CommissionPositive")},
           {"orderNumber", metin(s.no)}};
      emirAlanlari(k, s);
      k.insert(k.end(), {{"commissionRate", sayi(s.oran)}, {"credit", sifir}, {"debt", sayi(c)}});
      hesaplar.push_back(std::move(k));
    }
    if (s.kupon > 0) {
      k = {{"id", id()},
           {"transactionDate", zaman(s.tarih)},
           {"barcode", metin(s.urun.barkod)},
           {"transactionType", metin("TyCoupon")},
           {"orderNumber", metin(s.no)}};
      emirAlanlari(k, s);
      k.insert(k.end(), {{"credit", sayi(s.kupon)}, {"debt", sifir}});
      hesaplar.push_back(std::move(k));
    }
    // Return rows are dated on the return day, not the sale day.
    if (s.iade.SifirMi()) continue;
    k = {{"id", id()},
         {"transactionDate", zaman(s.iade)},
         {"barcode", metin(s.urun.barkod)},
         {"transactionType", metin("Return")},
         {"orderNumber", metin(s.no)},
         {"shipmentPackageId", metin(s.paket)}};
    emirAlanlari(k, s);
    if (komisyonSatirda)
      k.insert(k.end(), {{"commissionRate", sayi(s.oran)},
                         {"commissionAmount", sayi(c)},
                         {"sellerRevenue", sayi(c - s.tutar)}});
    k.insert(k.end(), {{"credit", sifir}, {"debt", sayi(s.tutar)}});
    hesaplar.push_back(std::move(k));
    // With inline commission, the return row already carries the refunded commission, so no
    // CommissionNegative row follows.
    if (komisyonSatirda) continue;
    k = {{"id", id()},
         {"transactionDate", zaman(s.iade)},
         {"barcode", metin(s.urun.barkod)},
         {"transactionType", metin("CommissionNegative")},
         {"orderNumber", metin(s.no)}};
    emirAlanlari(k, s);
    k.insert(k.end(), {{"commissionRate", sayi(s.oran)}, {"credit", sayi(c)}, {"debt", sifir}});
    hesaplar.push_back(std::move(k));
  }

  std::vector<kayit> diger;
  const auto kesinti = [&](const emir& e, const temel::Zaman& tarih, std::string_view tur,
                           std::int64_t borc, const kayit& ek, std::string_view aciklama) {
    kayit k{{"id", id()},
            {"transactionDate", zaman(tarih)},
            {"transactionType", metin(tur)},
            {"credit", sifir},
            {"debt", sayi(borc)}};
    k.insert(k.end(), ek.begin(), ek.end());
    k.insert(k.end(), {{"paymentOrderId", e.no},
                       {"paymentDate", zaman(e.oda)},
                       {"description", metin(aciklama)}});
    diger.push_back(std::move(k));
  };
  for (std::size_t j = 0; j < emirler.size(); ++j) {
    const emir& e = emirler[j];
    const auto adet = satisAdedi.find(e.no);
    // An order with no sales writes no rows here, not even rows for its week's invoices.
    if (adet == satisAdedi.end()) continue;
    // The cargo row is left out when the fee is zero.
    if (kargo > 0) kesinti(e, e.oda, "Kargo Faturası", adet->second * kargo, {}, "Kargo faturası");
    for (const fatura& f : faturalar)
      if (f.hafta == static_cast<int>(j))
        kesinti(e, f.tarih, "DeductionInvoices", f.tutar, {{"invoiceNumber", metin(f.no)}}, f.ad);
    // A literal description, not a format.
    kesinti(e, e.oda, "Stoppage", e.stopaj, {}, "Stopaj %1");
    // The payout row comes last, after all of the order's deductions.
    kesinti(e, e.oda, "PaymentOrder", e.odenen, {}, "Ödeme emri " + e.no);
  }
  return {apiYaniti(hesaplar), apiYaniti(diger)};
}

}  // namespace ornek::ajans
