/*
 * Explains the gap between a declared figure and the base computed from withholding rows. fark
 * indexes gec by statement row, so gecIadeleri fills it beforehand. fark sorts sale and return
 * rows into four items using gec and cevir, which gives each row its VAT-exclusive amount. It then
 * adds a VAT item and the outside-sales figure, subtracts every item's converted amount from the
 * difference to get Kalan, and ends with netNotu.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "beyan/hesap_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace beyan {

namespace {

constexpr std::string_view kCevrilmediNotu =
    "KDV dahil, çevrilmedi: KDV oranı verilmedi; bu kısım kalanın hesabına girmedi";

temel::Int128 mutlak(temel::Int128 x) { return x < 0 ? -x : x; }

// |a − b| × 10000 ≤ esik × |b|, exactly. Both amounts lie within 64 bits or are the
// magnitude of one, so only a threshold far beyond its valid range can take the right
// side past 128 bits, and then it outgrows any left side.
bool yakin(temel::Int128 a, temel::Int128 b, std::int64_t esik) {
  const temel::Int128 sol = mutlak(a - b) * 10000;
  temel::Int128 sag = 0;
  if (__builtin_mul_overflow(temel::Int128{esik}, mutlak(b), &sag)) return esik > 0;
  return sol <= sag;
}

Kalem adli(std::string ad) {
  Kalem k;
  k.Ad = std::move(ad);
  return k;
}

// One statement row's amount added to an item; t is its VAT-exclusive form, or nothing
// when the row has no rate.
void kalemeEkle(Kalem& k, const donustur::Satir& s, std::int64_t x, std::optional<std::int64_t> t) {
  // Dahil always takes the statement amount. The converted amount goes to Tutar, or the raw amount
  // to Cevrilmedi, so a row without a rate never reduces Kalan.
  ekle(k.Dahil, x);
  ekle(t ? k.Tutar : k.Cevrilmedi, t.value_or(x));
  // Only the first kEnCokKaynak rows are kept as sources; later rows are only counted.
  if (k.Kaynaklar.size() < kEnCokKaynak)
    k.Kaynaklar.push_back({.Kanal = s.Kanal,
                           .Siparis = s.SiparisNo,
                           .Emir = s.OdemeEmri,
                           .Tarih = s.Tarih,
                           .Tutar = x,
                           .Dosya = s.Dosya,
                           .Yer = s.Yer});
  else
    ++k.Fazlasi;
}

}  // namespace

// A return is late when the marketplace had already declared the withholding of its
// sale: the order's deduction month is the latest of its shares, and the marketplace
// declares on its declaration day of the month after.
void hesap::gecIadeleri() {
  // Holds one flag per statement row, all false until shown late; fark reads it by the same index.
  gec.assign(satirlar.size(), false);
  std::map<emirAnahtari, std::vector<std::string_view>> siparisEmirleri;
  // Maps each channel and order number to the payment orders of its known sales, one entry per
  // sale row.
  for (const donustur::Satir& s : satirlar)
    if (s.Bilinen && s.Sinif == donustur::SinifSatis && !s.SiparisNo.empty() &&
        !s.OdemeEmri.empty())
      siparisEmirleri[{s.Kanal, s.SiparisNo}].push_back(s.OdemeEmri);
  for (std::size_t i = 0; i < satirlar.size(); ++i) {
    const donustur::Satir& s = satirlar[i];
    // Only known returns with an order number, a date and a net debit (Borc above Alacak) can be
    // late.
    if (!s.Bilinen || s.Sinif != donustur::SinifIade || s.SiparisNo.empty() || s.Tarih.SifirMi() ||
        s.Alacak >= s.Borc)
      continue;
    // A return carrying a payment order that has its own withholding is settled with that order
    // and is never flagged.
    if (!s.OdemeEmri.empty() && emirler.contains({s.Kanal, s.OdemeEmri})) continue;
    const auto notlar = siparisEmirleri.find({s.Kanal, s.SiparisNo});
    if (notlar == siparisEmirleri.end()) continue;
    for (std::string_view no : notlar->second) {
      const auto e = emirler.find({s.Kanal, no});
      // An order that withheld nothing, or whose last deduction is not a single month, cannot make
      // the return late.
      if (e == emirler.end() || e->second.emir->Kesilen <= 0) continue;
      const temel::HataVeya<Donem> ay = DonemOku(e->second.sonKesinti);
      if (!ay || !ay->AyMi()) continue;
      // This is the last day a return may fall on: the first of the deduction month, plus one
      // month, plus BeyanGunu − 1 days. A March deduction with day 26 gives 26 April, so a return
      // on the 27th is late and one on the 26th is not.
      const temel::Zaman sonGun = temel::Zaman::Tarih(ay->Yil, ay->Ay, 1, 0, 0, 0, 0, temel::UTC)
                                      .TarihEkle(0, 1, tablo.BeyanGunu - 1);
      if (gunu(s.Tarih) > sonGun) {
        gec[i] = true;
        // One such order is enough to mark the return late.
        break;
      }
    }
  }
}

std::optional<std::int64_t> hesap::cevir(std::int64_t tutar, std::string_view barkod) const {
  // VAT-inclusive figures are compared with amounts as they stand.
  if (tablo.Tanim.KDVDahil) return tutar;
  const std::optional<std::int64_t> oran = kdv.Oran(barkod);
  // With no rate for the barcode, the caller books the amount as unconverted.
  if (!oran) return std::nullopt;
  return stopaj::Haric(tutar, *oran);
}

void hesap::fark(Satir& r) const {
  // With a month missing from the statements, the figure is kept but no difference or item is
  // computed.
  if (!r.EksikAylar.empty()) return;
  const Rakam& beyan = *r.Beyan;
  r.FarkVar = true;
  // The difference is positive when the declared figure exceeds the base.
  r.Fark = temel::SarmalCikar(beyan.Tutar, r.SatisMatrah);
  const std::vector<std::string> aylar = r.Donem.Aylar();
  const std::vector<std::string>& kanalKumesi = tablo.Kanallar;

  std::int64_t kdvFarki = 0;
  // For VAT-inclusive figures the VAT is its own item: the month amounts of orders with shares in
  // the period, minus the base. For example, 108.000,00 of March sales against a 90.000,00 base
  // gives 18.000,00.
  if (tablo.Tanim.KDVDahil) {
    for (const stopaj::Emir& e : tablo.Cizelge.Emirler)
      if (icinde(kanalKumesi, e.Kanal) && !e.Paylar.empty())
        for (const stopaj::AyTutari& a : e.AyNet)
          if (icinde(aylar, a.Ay)) ekle(kdvFarki, a.Tutar);
    kdvFarki = temel::SarmalCikar(kdvFarki, r.SatisMatrah);
  }

  Kalem a = adli("ödeme emrine girmemiş satışlar");
  Kalem b = adli("stopaj satırı görünmeyen ödeme emirlerindeki satışlar");
  Kalem c = adli("pazar yerinin beyanından sonra gelen iadeler");
  Kalem d = adli("iadeler (beyan edilen rakamda düşülmemiş)");
  const bool iadeDusulmus = tablo.Tanim.IadeDusulmus;
  std::int64_t net = 0;
  for (const std::size_t i : satirSiralari(aylar)) {
    const donustur::Satir& s = satirlar[i];
    if (!icinde(kanalKumesi, s.Kanal)) continue;
    // Payout rows only feed net, the amount sent to the bank, which netNotu checks.
    if (s.Sinif == donustur::SinifHakedisOdemesi) {
      ekle(net, temel::SarmalCikar(s.Borc, s.Alacak));
      continue;
    }
    const bool satis = s.Sinif == donustur::SinifSatis;
    if (!satis && s.Sinif != donustur::SinifIade) continue;
    // This amount is positive for sales and negative for returns.
    const std::int64_t tutar = temel::SarmalCikar(s.Alacak, s.Borc);
    const std::optional<std::int64_t> cevrilen = cevir(tutar, s.Barkod);
    const bool emirYok = s.OdemeEmri.empty();
    const bool emirBilinen = !emirYok && emirler.contains({s.Kanal, s.OdemeEmri});
    // A late return counts only when the declared figure subtracts returns, since the base never
    // saw it.
    if (!satis && gec[i]) {
      if (iadeDusulmus) kalemeEkle(c, s, tutar, cevrilen);
    } else if (satis || iadeDusulmus) {
      if (emirYok)
        kalemeEkle(a, s, tutar, cevrilen);
      else if (!emirBilinen)
        kalemeEkle(b, s, tutar, cevrilen);
    } else if (emirBilinen) {
      // This books a return the base subtracted but the declared figure did not, with its sign
      // flipped, so −1.000 becomes +1.000.
      const auto eksi = [](std::int64_t x) { return temel::SarmalCikar(0, x); };
      kalemeEkle(d, s, eksi(tutar), cevrilen.transform(eksi));
    }
  }

  // The VAT item, if any, comes first, followed by a to d in that order.
  if (kdvFarki != 0) {
    std::string not_ =
        "satış ayına göre matraha giren satışların KDV dahil tutarı ile matrahın farkı";
    if (r.Tahmini != 0) not_ += "; bu dönemin matrahının bir kısmı tahmini";
    Kalem& k = r.Kalemler.emplace_back(adli("satışların KDV'si"));
    k.Tutar = kdvFarki;
    k.Not = std::move(not_);
  }
  for (Kalem* k : {&a, &b, &c, &d}) {
    if (k->Tutar == 0 && k->Cevrilmedi == 0) continue;
    if (k->Cevrilmedi != 0) k->Not = kCevrilmediNotu;
    r.Kalemler.push_back(std::move(*k));
  }
  if (beyan.PazarDisi != 0)
    r.Kalemler.emplace_back(adli("pazar yeri dışındaki satış (yazılan)")).Tutar = beyan.PazarDisi;

  // Only converted amounts reduce Kalan; unconverted amounts are summed separately in Cevrilmedi.
  r.Kalan = r.Fark;
  for (const Kalem& k : r.Kalemler) {
    r.Kalan = temel::SarmalCikar(r.Kalan, k.Tutar);
    ekle(r.Cevrilmedi, k.Cevrilmedi);
  }
  // The bound is inclusive: a Kalan equal to the tolerance does not exceed it.
  r.ToleransAsildi = mutlak(r.Kalan) > r.Tolerans;
  if (r.Tahmini != 0)
    r.Notlar.push_back(temel::Bicimle(
        "Bu dönemin matrahının %s TL'si karışık oranlı ödeme emirlerinden gelen tahmini paydır; "
        "farkın bir kısmı dağıtımdan gelebilir.",
        donustur::TL(r.Tahmini)));
  netNotu(r, net);
}

// The note on a figure that looks like the net paid out to the bank rather than the base.
void hesap::netNotu(Satir& r, std::int64_t odenen) const {
  // The payout's size is used whatever its sign.
  const temel::Int128 net = mutlak(odenen);
  const std::int64_t beyan = r.Beyan->Tutar, esik = tablo.NetEsik;
  // The note is added only when the figure is near the payout, while neither the figure nor the
  // payout is near the base.
  if (net == 0 || !yakin(beyan, net, esik) || yakin(beyan, r.SatisMatrah, esik) ||
      yakin(net, r.SatisMatrah, esik))
    return;
  r.Notlar.push_back(temel::Bicimle(
      "Yazılan rakam, bu dönemde ödeme emirleriyle bankaya gönderilen net tutara (%s TL) yakın; "
      "stopajdan hesaplanan matrah %s TL. Net tutar komisyon, kargo ve öbür kesintiler düşülmüş "
      "tutardır, teslim bedeli değildir.",
      donustur::TL(odenen < 0 ? temel::SarmalCikar(0, odenen) : odenen),
      donustur::TL(r.SatisMatrah)));
}

}  // namespace beyan
