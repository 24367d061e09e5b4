/*
 * Runs the commission-rate checks on sale rows that carry a rate. anlasmaDizini finds the agreed
 * rate for each row. Rows with one are checked against it and for an increase applied before its
 * notice period ended; rows without one are grouped per product and compared with the product's
 * most frequent rate. Amounts are computed in Int128 as rates in ten-thousandths of the base,
 * rounded half up. A finding is filed only if it fits in 64 bits and reaches the least amount.
 * When the written commission does not match the sale amount, a base is derived from the
 * commission, and those findings go to sonuc_.Ayri instead of Bulgular.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "denetim/denetci_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/sayi.h"
#include "temel/zaman.h"

namespace denetim {

namespace {

using temel::Int128;

// Narrows to 64 bits, or gives nothing when the value does not fit, so callers can drop the
// finding.
std::optional<std::int64_t> sigar(Int128 deger) {
  if (deger < std::numeric_limits<std::int64_t>::min() ||
      deger > std::numeric_limits<std::int64_t>::max())
    return std::nullopt;
  return static_cast<std::int64_t>(deger);
}

// More days than the calendar holds from its first day to its last: a notice period at
// least this long ends after every row, and the day count stays within an int.
constexpr std::int64_t kTakvimdenUzun = 3'700'000;

// The remark that names the derived base next to the sale amount.
std::string ayriNotu(std::int64_t matrah, const donustur::Satir& satir) {
  return temel::Bicimle("komisyon %s TL üzerinden alınmış, satış tutarı %s TL",
                        donustur::TL(matrah), donustur::TL(satir.Alacak));
}

}  // namespace

// Applies a rate in ten-thousandths with half-up rounding for non-negative values. pay(10000,
// 1300) is 1300 and pay(1, 1350) is 0.
Int128 pay(Int128 tutar, std::int64_t oran) { return (tutar * oran + 5000) / 10000; }

// The base stays the sale amount when the written commission is within 1 kuruş of the rate applied
// to it. With a sale of 10000 at 1200 and a written 1500, the gap is 300, so the base becomes
// 1500·10000/1200 = 12500, truncated, and is marked separate.
Matrah matrah(const donustur::Satir& satir) {
  Matrah m{satir.Alacak, false};
  if (!satir.KomisyonTutariVar || satir.KomisyonOrani <= 0) return m;
  const Int128 fark = Int128{satir.KomisyonTutari} - pay(satir.Alacak, satir.KomisyonOrani);
  if (fark > 1 || fark < -1) {
    m.tutar = Int128{satir.KomisyonTutari} * 10000 / satir.KomisyonOrani;
    m.ayri = true;
  }
  return m;
}

// Only entries with a barcode are indexed; category entries cannot match any row.
anlasmaDizini::anlasmaDizini(std::span<const AnlasmaOrani> anlasmalar) : liste_(anlasmalar) {
  for (std::size_t i = 0; i < liste_.size(); ++i)
    if (!liste_[i].Barkod.empty())
      urunler_[anahtar({liste_[i].Kanal, liste_[i].Barkod})].push_back(i);
  // Positions come in list order, so a stable sort keeps the list's order among entries
  // that start on the same day.
  for (auto& [urun, sira] : urunler_)
    std::ranges::stable_sort(sira, {}, [&](std::size_t i) { return liste_[i].Baslangic; });
}

const AnlasmaOrani* anlasmaDizini::anlasmaOf(std::string_view kanal, std::string_view barkod,
                                             const temel::Zaman& gun) const {
  const auto urun = urunler_.find(anahtar({kanal, barkod}));
  if (urun == urunler_.end()) return nullptr;
  const std::vector<std::size_t>& sira = urun->second;
  const auto baslangic = [&](std::size_t i) { return liste_[i].Baslangic; };
  const auto sonra = std::ranges::upper_bound(sira, gun, {}, baslangic);
  if (sonra == sira.begin()) return nullptr;
  const auto ilk =
      std::ranges::lower_bound(sira.begin(), sonra, baslangic(*(sonra - 1)), {}, baslangic);
  return &liste_[*ilk];
}

void denetci::komisyonDenetle() {
  std::int64_t barkodsuz = 0;
  // Sale rows without an agreed rate, per product in the order of their first rows.
  std::vector<std::vector<const donustur::Satir*>> gruplar;
  std::unordered_map<std::string, std::size_t> grupNo;
  for (const donustur::Satir& s : bilinen_) {
    // Only sale rows with a rate and a positive amount are checked.
    if (s.Sinif != donustur::SinifSatis || !s.OranVar || s.Alacak <= 0) continue;
    if (s.Barkod.empty()) {
      ++barkodsuz;
      continue;
    }
    // An agreed rate takes priority, and the row never joins the usual-rate groups.
    if (const AnlasmaOrani* a = dizin_.anlasmaOf(s.Kanal, s.Barkod, s.Tarih)) {
      komisyonBulgusu(KontrolAnlasilanOran, a->Oran,
                      temel::Bicimle("anlaşılan oran %s (%s tarihinden)", yuzde(a->Oran),
                                     tarihMetni(a->Baslangic)),
                      s);
      bildirimDenetle(*a, s);
      continue;
    }
    const auto [yer, yeni] = grupNo.try_emplace(anahtar({s.Kanal, s.Barkod}), gruplar.size());
    if (yeni) gruplar.emplace_back();
    gruplar[yer->second].push_back(&s);
  }

  std::int64_t bakilmayan = 0;
  for (const std::vector<const donustur::Satir*>& grup : gruplar) {
    std::map<std::int64_t, std::int64_t> adetler;
    // The map orders rates ascending, and the loop keeps only strictly larger counts.
    for (const donustur::Satir* s : grup) ++adetler[s->KomisyonOrani];
    // Rates ascend, so on equal counts the lower rate stays the usual one.
    std::int64_t olagan = 0, adet = 0;
    for (const auto& [oran, n] : adetler) {
      if (n > adet) {
        olagan = oran;
        adet = n;
      }
    }
    const auto satirSayisi = static_cast<std::int64_t>(grup.size());
    // A product needs enough rows and a dominant share. For 10 rows with 8 at one rate, 8·100 =
    // 800 is not below 10·80 = 800, so it passes. Int128 keeps the products from overflowing.
    if (satirSayisi < esikler_.EnAzSatir ||
        Int128{adet} * 100 < Int128{satirSayisi} * esikler_.BaskinPay) {
      ++bakilmayan;
      continue;
    }
    const std::string olcu = temel::Bicimle("en sık görülen oran %s (%d satırın %d tanesinde)",
                                            yuzde(olagan), satirSayisi, adet);
    // Every row of the group goes through komisyonBulgusu, which ignores rows at or below the
    // usual rate.
    for (const donustur::Satir* s : grup) komisyonBulgusu(KontrolSikOran, olagan, olcu, *s);
  }

  const auto kategoriler =
      std::ranges::count_if(anlasmalar_, [](const AnlasmaOrani& a) { return a.Barkod.empty(); });
  if (bakilmayan > 0)
    not_(temel::Bicimle(
        "%d ürünün oranı kontrol edilmedi: en sık görülen oranla karşılaştırmak için ürünün en "
        "az %d satırı olmalı ve satırlarının %%%d'i o oranda olmalı.",
        bakilmayan, esikler_.EnAzSatir, esikler_.BaskinPay));
  if (barkodsuz > 0)
    not_(temel::Bicimle(
        "%d satış satırında ürün kodu ya da barkod yok; bu satırların oranı kontrol edilmedi.",
        barkodsuz));
  if (kategoriler > 0)
    not_(temel::Bicimle(
        "Anlaşılan oran listesindeki %d kategori satırı kullanılmadı: ekstre satırları ürünün "
        "kategorisini taşımıyor. Bu ürünler için oranı barkodla yazın.",
        kategoriler));
  // eskisizArtislar_ is a set of entries, so an increase counts once however many rows reach it.
  if (!eskisizArtislar_.empty())
    not_(temel::Bicimle(
        "%d artışın eski oranı listede yok; bu artışlar için bildirim süresi kontrol edilmedi. "
        "Eski oranı başlangıç günüyle listeye ekleyin.",
        eskisizArtislar_.size()));
}

void denetci::komisyonBulgusu(std::string_view kontrol, std::int64_t beklenen, std::string olcu,
                              const donustur::Satir& satir) {
  // Only rows charged above the expected rate are examined.
  if (beklenen >= satir.KomisyonOrani) return;
  const Matrah m = matrah(satir);
  // An amount beyond 64 bits cannot be asked for or shown: nothing is filed.
  const std::optional<std::int64_t> tutar = sigar(m.tutar);
  // The finding is the commission at the row's rate minus the commission at the expected rate,
  // both on the same base.
  const std::optional<std::int64_t> fark =
      sigar(pay(m.tutar, satir.KomisyonOrani) - pay(m.tutar, beklenen));
  // Nothing is filed when the base or the difference does not fit in 64 bits, or when the
  // difference is under the least amount.
  if (!tutar || !fark || *fark < esikler_.EnAzTutar) return;
  olcu += ", satırda " + yuzde(satir.KomisyonOrani);
  Bulgu b = bulgu(kontrol, satir, *fark, std::move(olcu));
  if (m.ayri) {
    b.Not = ayriNotu(*tutar, satir);
    if (satir.Kanal == "trendyol")
      b.Not +=
          "; Trendyol Plus siparişi olabilir (komisyona esas fiyat satış fiyatından farklı "
          "olabiliyor)";
  }
  (m.ayri ? sonuc_.Ayri : sonuc_.Bulgular).push_back(std::move(b));
}

void denetci::bildirimDenetle(const AnlasmaOrani& anlasma, const donustur::Satir& satir) {
  // Only increases that carry a notice day are checked.
  if (anlasma.Degisim != DegisimArtis || anlasma.BildirimGunu.SifirMi()) return;
  // The old rate is the one in force the day before the increase starts.
  const AnlasmaOrani* eski =
      dizin_.anlasmaOf(satir.Kanal, satir.Barkod, anlasma.Baslangic.TarihEkle(0, 0, -1));
  if (eski == nullptr) {
    eskisizArtislar_.insert(&anlasma);
    return;
  }
  // Nothing is due if the increase does not raise the rate, or if the row was not charged above
  // the old rate.
  if (eski->Oran >= anlasma.Oran || eski->Oran >= satir.KomisyonOrani) return;

  // The notice period is at least 30 days. Capping it at kTakvimdenUzun keeps the cast to int in
  // range.
  const std::int64_t sure = std::max<std::int64_t>(anlasma.Sure, 30);
  const temel::Zaman bitis =
      anlasma.BildirimGunu.TarihEkle(0, 0, static_cast<int>(std::min(sure, kTakvimdenUzun)));
  // Rows dated on or after the end of the notice period are not findings.
  if (!(satir.Tarih < bitis)) return;

  const Matrah m = matrah(satir);
  const std::optional<std::int64_t> tutar = sigar(m.tutar);
  // Only the part up to the new rate counts here. Old 1200, new 1400, row 1500 on 10000 gives 1400
  // − 1200 = 200; the 100 above 1400 is the agreed-rate finding's.
  const std::optional<std::int64_t> fark =
      sigar(pay(m.tutar, std::min(anlasma.Oran, satir.KomisyonOrani)) - pay(m.tutar, eski->Oran));
  if (!tutar || !fark || *fark < esikler_.EnAzTutar) return;
  Bulgu b = bulgu(KontrolBildirimSuresi, satir, *fark,
                  temel::Bicimle("eski oran %s, yeni oran %s; bildirim %s, %d günlük bildirim "
                                 "süresi %s tarihinde doluyor, yeni oran bu tarihten önce "
                                 "uygulanmış",
                                 yuzde(eski->Oran), yuzde(anlasma.Oran),
                                 tarihMetni(anlasma.BildirimGunu), sure, tarihMetni(bitis)));
  if (m.ayri) b.Not = ayriNotu(*tutar, satir);
  (m.ayri ? sonuc_.Ayri : sonuc_.Bulgular).push_back(std::move(b));
}

}  // namespace denetim
