/*
 * Builds the declaration check table for one run. Hazirla makes a hesap context, has the stopaj
 * schedule prepared, settles the channels and calls hazirla, which indexes the schedule's orders,
 * calls gecIadeleri, merges file coverage and adds per-channel, per-month sums. satir then adds
 * those month sums over a period's months for a channel set, so hazirla must run before donemler
 * and satir. Declared figures are attached to the row of their period and compared through fark.
 * Shifted cells, uncertain orders and the two screen checks are filled last.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "beyan/hesap_ic.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace beyan {

namespace {

constexpr int kVarsayilanBeyanGunu = 26;
// Applies when the record's NetEsik is zero, on the same scale as the 0..5000 bound that Denetle
// checks.
constexpr std::int64_t kVarsayilanNetEsik = 200;
// satir multiplies this by StopajSatiri for a row's tolerance: 3 withholding lines give 300.
constexpr std::int64_t kSatirBasinaTolerans = 100;

donemTuru turu(const Donem& d) {
  if (d.AyMi()) return kAy;
  return d.CeyrekMi() ? kCeyrek : kYil;
}

// Whether every month from ilk to son (month keys, ilk ≤ son) lies in the month,
// quarter or year of the month key ay.
bool icindeMi(donemTuru tur, std::string_view ay, std::string_view ilk, std::string_view son) {
  // A share sold in 2025-02 of an order whose months run 2025-01..2025-04 fails the month and
  // quarter tests and passes the year test. It therefore counts as spread for month and quarter
  // periods only.
  switch (tur) {
    case kAy:
      return ilk == ay && son == ay;
    case kCeyrek:
      return stopaj::Yil(ilk) == stopaj::Yil(ay) && stopaj::Yil(son) == stopaj::Yil(ay) &&
             stopaj::Ceyrek(ilk) == stopaj::Ceyrek(ay) && stopaj::Ceyrek(son) == stopaj::Ceyrek(ay);
    default:
      return stopaj::Yil(ilk) == stopaj::Yil(ay) && stopaj::Yil(son) == stopaj::Yil(ay);
  }
}

}  // namespace

void hesap::hazirla(std::span<const donustur::DosyaKapsami> kapsam) {
  for (const stopaj::Emir& e : tablo.Cizelge.Emirler) {
    // Orders with the same channel and number share one entry: the last order wins, while
    // sonKesinti keeps the latest month over all their shares.
    emirBilgisi& b = emirler[{e.Kanal, e.No}];
    b.emir = &e;
    for (const stopaj::Pay& p : e.Paylar)
      b.sonKesinti = std::max<std::string_view>(b.sonKesinti, p.KesintiAy);
  }
  // kapsamKur fills araliklar for eksik and kapsanan. ayToplamlari reads tablo.Cizelge, so the
  // schedule must already be in place.
  gecIadeleri();
  kapsamKur(kapsam);
  ayToplamlari();
}

// Every sum of the row computation is a sum over months, so each month's part is added
// once here and a period adds up its months: the work grows with rows plus periods.
void hesap::ayToplamlari() {
  const stopaj::Cizelge& c = tablo.Cizelge;
  for (const stopaj::KesintiAyi& k : c.Kesinti) {
    // An entry without a month cannot belong to any period, so it is left out of every sum.
    if (k.Ay.empty()) continue;
    ayToplami& t = toplamlar[k.Kanal][k.Ay];
    ekle(t.kesintiMatrah, k.Matrah);
    ekle(t.stopajSatiri, k.Satir);
    // Once set, oranYok stays set: one item without a rate marks the whole channel-month.
    t.oranYok |= k.OranYok;
  }
  for (const stopaj::Dagitilamayan& d : c.Dagitilamayan) {
    if (d.KesintiAy.empty()) continue;
    ayToplami& t = toplamlar[d.Kanal][d.KesintiAy];
    ekle(t.dagitilamayan, d.Matrah);
    t.oranYok |= d.OranYok;
  }
  for (const stopaj::Emir& e : c.Emirler) {
    // AyNet is in ascending month order, so its ends tell whether the order stays
    // inside a period.
    const std::string_view ilk = e.AyNet.empty() ? std::string_view() : e.AyNet.front().Ay;
    const std::string_view son = e.AyNet.empty() ? std::string_view() : e.AyNet.back().Ay;
    for (const stopaj::Pay& p : e.Paylar) {
      ayToplami& t = toplamlar[e.Kanal][p.SatisAy];
      ekle(t.satisMatrah, p.Matrah);
      t.oranYok |= p.OranYok;
      // Each share is tested against all three period kinds here, so satir only indexes by its
      // period's kind. Orders not marked Kesin also add to the estimated sum.
      for (std::size_t tur = 0; tur < kDonemTuruSayisi; ++tur) {
        if (icindeMi(static_cast<donemTuru>(tur), p.SatisAy, ilk, son)) continue;
        ekle(t.yayilan[tur], p.Matrah);
        if (!e.Kesin) ekle(t.tahmini[tur], p.Matrah);
      }
    }
  }
  for (std::size_t i = 0; i < satirlar.size(); ++i) {
    const donustur::Satir& s = satirlar[i];
    if (!s.Bilinen || s.Tarih.SifirMi()) continue;
    const std::string ay = stopaj::TarihAyi(s.Tarih);
    // Indexed before the class test, so sale, return and every other known dated row are listed.
    ayinSatirlari[ay].push_back(i);
    const bool satis = s.Sinif == donustur::SinifSatis, iade = s.Sinif == donustur::SinifIade;
    if (!satis && !iade) continue;
    ayToplami& t = toplamlar[s.Kanal][ay];
    // Sales add credit minus debit; returns add debit minus credit.
    if (satis) ekle(t.satisDahil, temel::SarmalCikar(s.Alacak, s.Borc));
    if (iade) ekle(t.iadeDahil, temel::SarmalCikar(s.Borc, s.Alacak));
  }
}

// The months with a deduction, a share or a sale or return row, each with its year and
// quarter, and the periods of the declared figures: years, then quarters, then months,
// each in key order.
std::vector<Donem> hesap::donemler() const {
  // One map per kind, keyed by Anahtar, so repeated periods collapse and each kind comes out in
  // key order.
  std::array<std::map<std::string, Donem>, kDonemTuruSayisi> turler;
  const auto ekleDonem = [&](const Donem& d) { turler[turu(d)].emplace(d.Anahtar(), d); };
  for (const auto& [kanal, aylar] : toplamlar)
    for (const auto& [ay, toplam] : aylar) {
      const temel::HataVeya<Donem> d = DonemOku(ay);
      if (!d || !d->AyMi()) continue;
      ekleDonem({.Yil = d->Yil});
      // A month's quarter: month 5 gives (5-1)/3+1 = 2.
      ekleDonem({.Yil = d->Yil, .Ceyrek = (d->Ay - 1) / 3 + 1});
      ekleDonem(*d);
    }
  // Declared periods are added even without statement data, so every figure gets a row.
  for (const Rakam& r : kayit.Rakamlar) ekleDonem(r.Donem);
  std::vector<Donem> liste;
  for (std::size_t tur : {kYil, kCeyrek, kAy})
    for (const auto& [anahtar, d] : turler[tur]) liste.push_back(d);
  return liste;
}

Satir hesap::satir(const Donem& donem, std::span<const std::string> kanalKumesi) const {
  Satir s;
  s.Donem = donem;
  const donemTuru tur = turu(donem);
  const std::vector<std::string> aylar = donem.Aylar();
  for (const std::string& kanal : kanalKumesi) {
    const auto k = toplamlar.find(kanal);
    if (k == toplamlar.end()) continue;
    for (const std::string& ay : aylar) {
      const auto a = k->second.find(ay);
      if (a == k->second.end()) continue;
      const ayToplami& t = a->second;
      ekle(s.KesintiMatrah, t.kesintiMatrah);
      ekle(s.StopajSatiri, t.stopajSatiri);
      ekle(s.Dagitilamayan, t.dagitilamayan);
      ekle(s.SatisMatrah, t.satisMatrah);
      ekle(s.Tahmini, t.tahmini[tur]);
      ekle(s.Yayilan, t.yayilan[tur]);
      ekle(s.SatisDahil, t.satisDahil);
      ekle(s.IadeDahil, t.iadeDahil);
      s.OranYok |= t.oranYok;
    }
  }
  s.Tolerans = temel::SarmalCarp(kSatirBasinaTolerans, s.StopajSatiri);
  // Sales base minus (deduction base minus undistributed): 1000, 900 and 50 give 1000 - 850 = 150.
  s.Kayma = temel::SarmalCikar(s.SatisMatrah, temel::SarmalCikar(s.KesintiMatrah, s.Dagitilamayan));
  // Skipped when either value is zero, which also keeps payMetni from dividing by zero.
  if (s.Yayilan != 0 && s.SatisMatrah != 0) s.YayilanPay = payMetni(s.Yayilan, s.SatisMatrah);
  eksikSonucu e = eksik(aylar, kanalKumesi);
  s.EksikAylar = std::move(e.aylar);
  // Edge gaps and covered ranges are kept only for month rows; longer periods keep just the
  // incomplete months.
  if (tur == kAy) {
    s.Kenarlar = std::move(e.kenarlar);
    if (!s.EksikAylar.empty()) s.Kapsanan = kapsanan(aylar.front(), kanalKumesi);
  }
  return s;
}

std::vector<std::size_t> hesap::satirSiralari(std::span<const std::string> aylar) const {
  std::vector<std::size_t> siralar;
  for (const std::string& ay : aylar)
    if (const auto s = ayinSatirlari.find(ay); s != ayinSatirlari.end())
      siralar.insert(siralar.end(), s->second.begin(), s->second.end());
  // Each month's list is in row order, but joined months can interleave, so the result is sorted.
  std::ranges::sort(siralar);
  return siralar;
}

std::string payMetni(std::int64_t a, std::int64_t b) {
  const double x = static_cast<double>(a) * 100 / static_cast<double>(b);
  std::string sayi = temel::Bicimle("%.1f", std::fabs(x));
  if (const std::size_t nokta = sayi.find('.'); nokta != std::string::npos) sayi[nokta] = ',';
  // The sign comes from the operands, not from x, so a tiny share keeps it: -1 of 10000 gives
  // "-%0,0".
  return ((a < 0) != (b < 0) ? "-%" : "%") + sayi;
}

Tablo Hazirla(std::span<const donustur::Satir> satirlar,
              std::span<const donustur::DosyaKapsami> kapsam, const stopaj::KDVOranlari& kdv,
              std::optional<std::span<const stopaj::Oran>> oranlar, const Kayit& kayit) {
  hesap h(satirlar, kdv, kayit);
  Tablo& t = h.tablo;
  // Built before hazirla, which indexes this schedule's orders and sums.
  t.Cizelge = stopaj::Hazirla(satirlar, kdv, oranlar);
  t.Tanim = kayit.Tanim;
  t.BeyanGunu = kayit.BeyanGunu != 0 ? kayit.BeyanGunu : kVarsayilanBeyanGunu;
  t.NetEsik = kayit.NetEsik != 0 ? kayit.NetEsik : kVarsayilanNetEsik;
  t.KenarGun = kayit.KenarGunu();

  // The set sorts and drops duplicates, which icinde's binary search on t.Kanallar relies on.
  std::set<std::string, std::less<>> bulunan(t.Cizelge.Kanallar.begin(), t.Cizelge.Kanallar.end());
  for (const donustur::Satir& s : satirlar) bulunan.insert(s.Kanal);
  h.kanallar.assign(bulunan.begin(), bulunan.end());
  for (const std::string& kanal : h.kanallar)
    if (t.Tanim.Kanallar.empty() ||
        std::ranges::find(t.Tanim.Kanallar, kanal) != t.Tanim.Kanallar.end())
      t.Kanallar.push_back(kanal);

  h.hazirla(kapsam);
  const std::vector<Donem> donemler = h.donemler();
  for (const Donem& d : donemler) {
    Satir s = h.satir(d, t.Kanallar);
    // If several figures match the period, each is compared in turn and the last one stays in
    // Beyan.
    for (const Rakam& r : kayit.Rakamlar) {
      if (r.Donem != d) continue;
      s.Beyan = r;
      h.fark(s);
    }
    t.Satirlar.push_back(std::move(s));
  }
  // Per-channel rows cover every channel found, including those Tanim leaves out, and are made
  // only when there is more than one channel.
  if (h.kanallar.size() > 1)
    for (const std::string& kanal : h.kanallar)
      for (const Donem& d : donemler) {
        Satir s = h.satir(d, std::span(&kanal, 1));
        s.Kanal = kanal;
        t.KanalSatirlari.push_back(std::move(s));
      }
  for (const stopaj::Hucre& hucre : t.Cizelge.Hucreler)
    if (icinde(t.Kanallar, hucre.Kanal) && hucre.SatisAy != hucre.KesintiAy)
      t.Kayma.push_back(hucre);
  for (const stopaj::Emir& e : t.Cizelge.Emirler)
    if (icinde(t.Kanallar, e.Kanal) && !e.Kesin) t.Karisik.push_back(e);
  t.Kesintiler = h.kesintiKontrolu();
  t.Mahsup = h.mahsupKontrolu();
  // t refers to h.tablo, so moving it out must be the last step.
  return std::move(h.tablo);
}

}  // namespace beyan
