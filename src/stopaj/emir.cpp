/*
 * Turns the withholding, sale and return rows of one payment order into the shares of withholding
 * that fall to each sale month. stopajEkle and satisEkle gather totals and per-month maps into an
 * emirVeri, and emir is then called once. It chooses VAT-inclusive or VAT-exclusive month weights,
 * sums the base at each group's rate, looks for a single VAT rate and splits each group with
 * dagit. What cannot be split goes to the schedule's unsplit list. Overflow never stops the work;
 * it only sets the shared flag.
 */
#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "stopaj/ay.h"
#include "stopaj/emir_ic.h"
#include "stopaj/hesap_ic.h"
#include "stopaj/oran_ic.h"
#include "temel/sayi.h"

namespace stopaj {

namespace {

using temel::Int128;

Int128 mutlak(Int128 x) { return x < 0 ? -x : x; }

// The base of an amount at a rate; a base that leaves 64 bits is 0 and sets the flag.
std::int64_t matrahi(const Oran& oran, std::int64_t tutar, bool& tasma) {
  const auto matrah = oran.KontrolluMatrah(tutar);
  if (!matrah) tasma = true;
  return matrah.value_or(0);
}

// The weight of each month, a month missing from a map weighing 0.
std::int64_t agirlik(const AyHaritasi& harita, const std::string& ay) {
  const auto bulunan = harita.find(ay);
  return bulunan == harita.end() ? 0 : bulunan->second;
}

std::int64_t toplami(const AyHaritasi& harita) {
  std::int64_t toplam = 0;
  for (const auto& [ay, tutar] : harita) toplam = temel::SarmalTopla(toplam, tutar);
  return toplam;
}

}  // namespace

void ekle(std::int64_t& toplam, std::int64_t deger, bool& tasma) {
  if (const auto yeni = temel::Topla(toplam, deger)) {
    toplam = *yeni;
  } else {
    tasma = true;
  }
}

emirVeri::emirVeri(std::string kanal, std::string no) {
  e.Kanal = std::move(kanal);
  e.No = std::move(no);
}

// Each row adds to the order's totals and to the group of its deduction month. try_emplace
// proposes gruplar.size() as the index, which is used only when the month is new, and the
// push_back right after makes that index valid. Groups therefore keep the order in which their
// months first appear, and all undated rows share the group with an empty month.
void emirVeri::stopajEkle(const donustur::Satir& satir, bool& tasma) {
  ++e.StopajSatiri;
  ekle(e.Kesilen, satir.Borc, tasma);
  ekle(e.Iptal, satir.Alacak, tasma);
  std::string ay = TarihAyi(satir.Tarih);
  auto [yeri, yeni] = grupSirasi.try_emplace(ay, gruplar.size());
  if (yeni) {
    gruplar.push_back(grup{.ay = std::move(ay),
                           .tarih = satir.Tarih,
                           .kesilen = 0,
                           .iptal = 0,
                           .satir = 0,
                           .dosya = satir.Dosya,
                           .yer = satir.Yer});
  }
  grup& g = gruplar[yeri->second];
  ++g.satir;
  ekle(g.kesilen, satir.Borc, tasma);
  ekle(g.iptal, satir.Alacak, tasma);
  if (e.Dosya.empty()) {
    e.Dosya = satir.Dosya;
    e.Yer = satir.Yer;
  }
}

void emirVeri::satisEkle(const donustur::Satir& satir, bool iadeMi, const KDVOranlari& kdv,
                         bool& tasma) {
  var_ = true;
  if (satir.Tarih.SifirMi()) {
    tarihsiz = true;
    return;
  }
  const std::string ay = TarihAyi(satir.Tarih);
  const auto oran = kdv.Oran(satir.Barkod);
  if (!oran) haricTam = false;
  // Signed so that a sale and an equal return cancel: a sale counts credit minus debit, a return
  // debit minus credit, and returns are later subtracted from sales.
  const std::int64_t tutar = iadeMi ? temel::SarmalCikar(satir.Borc, satir.Alacak)
                                    : temel::SarmalCikar(satir.Alacak, satir.Borc);
  ekle(iadeMi ? e.IadeDahil : e.SatisDahil, tutar, tasma);
  ekle((iadeMi ? iade : satis)[ay], tutar, tasma);
  if (oran) ekle((iadeMi ? iadeHaric : satisHaric)[ay], Haric(tutar, *oran), tasma);
}

Emir emirVeri::emir(std::span<const Oran> oranlar, Cizelge& cizelge, bool& tasma,
                    const KDVOranlari& kdv, std::size_t& payKalan) {
  // An order with no cancelled withholding is split once by net monthly weights. Otherwise
  // withheld amounts go by sale weights and cancelled amounts by return weights.
  e.Iceride = e.Iptal == 0;

  // Months are the union of sale and return months; months found only in iade are appended after
  // the sorted sale keys, hence the sort.
  std::vector<std::string> aylar;
  for (const auto& [ay, tutar] : satis) aylar.push_back(ay);
  for (const auto& [ay, tutar] : iade)
    if (!satis.contains(ay)) aylar.push_back(ay);
  std::ranges::sort(aylar);
  for (const std::string& ay : aylar)
    e.AyNet.push_back(
        {.Ay = ay, .Tutar = temel::SarmalCikar(agirlik(satis, ay), agirlik(iade, ay))});

  // VAT-exclusive weights are used only when rates were given, every dated row had a rate, and the
  // order has sales with none undated.
  e.KDVHaric = !kdv.Bos() && haricTam && var_ && !tarihsiz;
  const AyHaritasi& satisAgirligi = e.KDVHaric ? satisHaric : satis;
  const AyHaritasi& iadeAgirligi = e.KDVHaric ? iadeHaric : iade;

  // The rate of each group is looked up once.
  std::vector<const Oran*> grupOrani;
  bool hepsiOranli = true;
  for (const grup& g : gruplar) {
    const Oran* oran = oranAra(oranlar, g.tarih);
    grupOrani.push_back(oran);
    if (oran) {
      ekle(e.Matrah, matrahi(*oran, temel::SarmalCikar(g.kesilen, g.iptal), tasma), tasma);
    } else {
      hepsiOranli = false;
    }
  }
  if (hepsiOranli && var_ && !tarihsiz) {
    if (const auto oran =
            tekOran(temel::SarmalCikar(e.SatisDahil, e.IadeDahil), e.Matrah, e.StopajSatiri)) {
      e.TekOran = *oran;
      e.TekOranVar = true;
    }
  }
  // The split is exact with a single month, or when the weights are VAT-exclusive or a single rate
  // was found; otherwise it is an estimate.
  e.Kesin = aylar.size() <= 1 || e.KDVHaric || e.TekOranVar;
  if (e.KDVHaric) oranFarki(oranlar, cizelge, tasma);

  // Each dated group makes at most one share per month and pass.
  std::size_t tarihliGrup = 0;
  for (const grup& g : gruplar)
    if (!g.ay.empty()) ++tarihliGrup;
  const std::size_t gecis = e.Iceride ? 1 : 2;
  // Shares needed are about months × dated groups × passes, so the months are compared with the
  // room divided by the other two, which avoids a multiplication. With room 1,000,000, 1001 groups
  // and one pass, 1,000,000 / 1001 = 999, so 1000 months are too many.
  const bool cokAy =
      var_ && !tarihsiz && tarihliGrup > 0 && aylar.size() > payKalan / (tarihliGrup * gecis);

  std::vector<std::int64_t> satisAgirliklari, iadeAgirliklari, netAgirliklar;
  if (!cokAy) {
    for (const std::string& ay : aylar) {
      satisAgirliklari.push_back(agirlik(satisAgirligi, ay));
      iadeAgirliklari.push_back(agirlik(iadeAgirligi, ay));
      netAgirliklar.push_back(temel::SarmalCikar(satisAgirliklari.back(), iadeAgirliklari.back()));
    }
  }

  for (std::size_t i = 0; i < gruplar.size(); ++i) {
    const grup& g = gruplar[i];
    const Oran* oran = grupOrani[i];
    const std::int64_t net = temel::SarmalCikar(g.kesilen, g.iptal);
    if (g.ay.empty()) {
      dagitilamayan(cizelge, g, oran, net, kNedenTarihsizStopaj, tasma);
    } else if (!var_) {
      dagitilamayan(cizelge, g, oran, net, kNedenSatisYok, tasma);
    } else if (tarihsiz) {
      dagitilamayan(cizelge, g, oran, net, kNedenTarihsizSatis, tasma);
    } else if (cokAy) {
      dagitilamayan(cizelge, g, oran, net, kNedenCokAy, tasma);
    } else if (e.Iceride) {
      // Net weights let a month whose returns exceed its sales take a negative share.
      payla(cizelge, g, oran, g.kesilen, aylar, netAgirliklar, kNedenNetSifir, tasma);
    } else {
      payla(cizelge, g, oran, g.kesilen, aylar, satisAgirliklari, kNedenSatissiz, tasma);
      // Negating in unsigned arithmetic keeps the most negative total from overflowing.
      payla(cizelge, g, oran, temel::SarmalCikar(0, g.iptal), aylar, iadeAgirliklari, kNedenIadesiz,
            tasma);
    }
  }
  payKalan -= std::min(payKalan, e.Paylar.size());
  // e is moved out, so emir must be the last call on this object.
  return std::move(e);
}

void emirVeri::dagitilamayan(Cizelge& cizelge, const grup& g, const Oran* oran, std::int64_t tutar,
                             std::string_view neden, bool& tasma) const {
  // A zero amount is recorded here too; only payla drops zero amounts.
  cizelge.Dagitilamayan.push_back({.Kanal = e.Kanal,
                                   .Emir = e.No,
                                   .KesintiAy = g.ay,
                                   .Stopaj = tutar,
                                   .Matrah = oran ? matrahi(*oran, tutar, tasma) : 0,
                                   .OranYok = oran == nullptr,
                                   .Neden = std::string(neden),
                                   .Dosya = g.dosya,
                                   .Yer = g.yer});
}

void emirVeri::payla(Cizelge& cizelge, const grup& g, const Oran* oran, std::int64_t tutar,
                     const std::vector<std::string>& aylar,
                     const std::vector<std::int64_t>& agirliklar, std::string_view neden,
                     bool& tasma) {
  // Weights that add up to zero leave nothing to split by. A non-zero amount goes to the unsplit
  // list under the caller's reason; a zero amount is dropped.
  const auto paylar = dagit(tutar, agirliklar, tasma);
  if (!paylar) {
    if (tutar != 0) dagitilamayan(cizelge, g, oran, tutar, neden, tasma);
    return;
  }
  for (std::size_t i = 0; i < aylar.size(); ++i) {
    const std::int64_t pay = (*paylar)[i];
    if (pay == 0 && agirliklar[i] == 0) continue;
    e.Paylar.push_back({.SatisAy = aylar[i],
                        .KesintiAy = g.ay,
                        .Stopaj = pay,
                        .Matrah = oran ? matrahi(*oran, pay, tasma) : 0,
                        .OranYok = oran == nullptr});
  }
}

// Compares net withholding with VAT-exclusive net sales at the rate of the first group's date,
// both scaled by Payda. The allowance is 100 × Pay per withholding row; when Pay/Payda is 1/100
// that is one kuruş per row, so 99 to 101 against an expected 100 pass and 98 and 102 are
// recorded.
void emirVeri::oranFarki(std::span<const Oran> oranlar, Cizelge& cizelge, bool& tasma) const {
  if (gruplar.empty()) return;
  const Oran* oran = oranAra(oranlar, gruplar.front().tarih);
  if (oran == nullptr) return;
  const std::int64_t haricNet = temel::SarmalCikar(toplami(satisHaric), toplami(iadeHaric));
  const std::int64_t net = temel::SarmalCikar(e.Kesilen, e.Iptal);
  // Each product is below 2^126 in magnitude, so their difference fits in 128 bits; the
  // row count is bounded by the rows held in memory, far below 2^48.
  const Int128 sapma = mutlak(carp(net, oran->Payda) - carp(haricNet, oran->Pay));
  if (sapma <= carp(e.StopajSatiri, 100) * oran->Pay) return;
  const auto beklenen = oran->KontrolluStopaj(haricNet);
  if (!beklenen) tasma = true;
  cizelge.OranFarklari.push_back({.Kanal = e.Kanal,
                                  .Emir = e.No,
                                  .KesintiAy = gruplar.front().ay,
                                  .Kesilen = net,
                                  .Beklenen = beklenen.value_or(0),
                                  .Oran = oran->Metin()});
}

std::optional<std::vector<std::int64_t>> dagit(std::int64_t tutar,
                                               std::span<const std::int64_t> agirliklar,
                                               bool& tasma) {
  // Month keys of the years 1 to 9999 are fewer than 2^17, so the total of the weights
  // stays below 2^80 and every product and remainder below fits in 128 bits.
  Int128 toplam = 0;
  for (std::int64_t w : agirliklar) toplam += w;
  if (toplam == 0) return std::nullopt;
  // The sign is folded into every product so the divisor is positive and each remainder lies in
  // [0, total). For 100 over {-300, 100} the total is -200, the products become 30000 and -10000,
  // and the shares are 150 and -50.
  const Int128 isaret = toplam < 0 ? -1 : 1;
  toplam = mutlak(toplam);

  const std::size_t n = agirliklar.size();
  std::vector<Int128> bolum(n), kalan(n);
  Int128 kalanToplami = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Int128 carpim = carp(tutar, agirliklar[i]) * isaret;
    // C++ division truncates toward zero: -147 / 14 gives -10 remainder -7, which the step below
    // turns into -11 remainder 7.
    bolum[i] = carpim / toplam;
    kalan[i] = carpim % toplam;
    if (kalan[i] < 0) {  // floor division for negative products
      --bolum[i];
      kalan[i] += toplam;
    }
    kalanToplami += kalan[i];
  }
  // The shares fall short of the amount by the remainders' total over the weights' total.
  const auto eksik = static_cast<std::size_t>(kalanToplami / toplam);
  std::vector<std::size_t> sira(n);
  std::iota(sira.begin(), sira.end(), std::size_t{0});
  // A stable sort by descending remainder hands ties to the earlier month.
  std::ranges::stable_sort(sira, std::ranges::greater{}, [&](std::size_t i) { return kalan[i]; });
  for (std::size_t k = 0; k < eksik; ++k) ++bolum[sira[k]];

  std::vector<std::int64_t> paylar(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (bolum[i] < std::numeric_limits<std::int64_t>::min() ||
        bolum[i] > std::numeric_limits<std::int64_t>::max()) {
      tasma = true;
      continue;
    }
    paylar[i] = static_cast<std::int64_t>(bolum[i]);
  }
  return paylar;
}

std::optional<std::int64_t> tekOran(std::int64_t netSatis, std::int64_t matrah,
                                    std::int64_t stopajSatiri) {
  // Rates are in hundredths of a percent. Candidate r passes when |net × 10000 − base × (10000 +
  // r)| ≤ rows × 100 × (10000 + r), and the first match is returned. Net 18000, base 15000 and one
  // row fail at 0, 100 and 1000, and pass at 2000 with a difference of 0.
  if (netSatis <= 0 || matrah <= 0) return std::nullopt;
  for (const std::int64_t oran : {0, 100, 1000, 2000}) {
    const Int128 payda = Int128{10000} + oran;
    if (mutlak(carp(netSatis, 10000) - matrah * payda) <= carp(stopajSatiri, 100) * payda)
      return oran;
  }
  return std::nullopt;
}

}  // namespace stopaj
