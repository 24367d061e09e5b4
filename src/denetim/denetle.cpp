/*
 * Runs one audit. Denetle builds a denetci over the rows, which fills in default thresholds,
 * records each channel's latest date and gathers the known rows with their signed commissions.
 * denetle then runs the commission, shipping and return checks and caps each order's findings with
 * siparisSiniri. It then collects credits and rejected invoices, and sorts the findings by check
 * and date before moving the result out.
 */
#include "denetim/denetle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// A zero threshold counts as unset and takes its default, so zero itself cannot be asked for.
Esikler Doldur(Esikler e) {
  if (e.EnAzSatir == 0) e.EnAzSatir = 10;
  if (e.BaskinPay == 0) e.BaskinPay = 80;
  if (e.EnAzTutar == 0) e.EnAzTutar = 100;
  if (e.IadeSonGun == 0) e.IadeSonGun = 7;
  return e;
}

namespace {

std::int64_t toplam(const std::vector<Bulgu>& bulgular) {
  std::int64_t t = 0;
  for (const Bulgu& b : bulgular) t = temel::SarmalTopla(t, b.Tutar);
  return t;
}

// A name not in Kontroller gets Kontroller.size(), so it sorts after every known check.
std::size_t kontrolSirasi(std::string_view kontrol) {
  return static_cast<std::size_t>(std::ranges::find(Kontroller, kontrol) - Kontroller.begin());
}

Alacak alacakOf(const donustur::Satir& s) {
  // The credit's amount is the row's Alacak less its Borc.
  return {s.Kanal, s.Tur, s.Sinif, s.SiparisNo, s.Tarih, temel::SarmalCikar(s.Alacak, s.Borc),
          s.Dosya, s.Yer};
}

}  // namespace

std::int64_t Sonuc::Toplam() const { return toplam(Bulgular); }
std::int64_t Sonuc::AyriToplam() const { return toplam(Ayri); }

denetci::denetci(std::span<const donustur::Satir> satirlar, const Esikler& esikler,
                 std::span<const AnlasmaOrani> anlasmalar)
    : esikler_(Doldur(esikler)), anlasmalar_(anlasmalar), dizin_(anlasmalar) {
  // Unknown rows still count toward the overall and per-channel latest dates; undated rows count
  // toward neither.
  bool hepsiBilinen = true;
  for (const donustur::Satir& s : satirlar) {
    hepsiBilinen = hepsiBilinen && s.Bilinen;
    if (s.Tarih.SifirMi()) continue;
    if (s.Tarih > sonuc_.Son) sonuc_.Son = s.Tarih;
    auto [yer, yeni] = kanalSonu_.try_emplace(s.Kanal, s.Tarih);
    if (!yeni && s.Tarih > yer->second) yer->second = s.Tarih;
  }
  if (hepsiBilinen) {
    // When every row is known, the caller's span is viewed directly, so those rows must outlive
    // this object.
    bilinen_ = satirlar;
  } else {
    for (const donustur::Satir& s : satirlar)
      if (s.Bilinen) bilinenKopya_.push_back(s);
    bilinen_ = bilinenKopya_;
  }
  // One signed commission per known row, in the same order as bilinen_.
  komisyonlar_ = donustur::Komisyonlar(bilinen_).Tutarlar;
}

Sonuc denetci::denetle() && {
  komisyonDenetle();
  kargoDenetle();
  iadeDenetle();
  // The cap needs the findings of all three checks, so it must run after them.
  std::string sinirNotu =
      siparisSiniri(sonuc_.Bulgular, bilinen_, komisyonlar_, esikler_.EnAzTutar);
  if (!sinirNotu.empty()) not_(std::move(sinirNotu));
  alacaklar();
  sirala();
  return std::move(sonuc_);
}

Bulgu denetci::bulgu(std::string_view kontrol, const donustur::Satir& satir, std::int64_t tutar,
                     std::string olcu) const {
  Bulgu b;
  b.Kontrol = kontrol;
  b.Kanal = satir.Kanal;
  b.SiparisNo = satir.SiparisNo;
  b.Urun = satir.Barkod;
  b.Tarih = satir.Tarih;
  b.Tutar = tutar;
  b.Olcu = std::move(olcu);
  b.Dosya = satir.Dosya;
  b.Yer = satir.Yer;
  if (const auto son = kanalSonu_.find(satir.Kanal);
      !satir.Tarih.SifirMi() && son != kanalSonu_.end()) {
    // Age in days between the row's date and its channel's latest date: the hours are divided by
    // 24, then 0.5 is added and the result truncated, so 36 hours gives 2.
    const double saat = temel::SaatCinsinden(son->second.Fark(satir.Tarih));
    b.Yas = static_cast<std::int64_t>(saat / 24 + 0.5);
  }
  return b;
}

void denetci::not_(std::string cumle) { sonuc_.Notlar.push_back(std::move(cumle)); }

void denetci::alacaklar() {
  // Many rows share a few types; the row-type table is asked once per channel and type.
  std::unordered_map<std::string, bool> saticiKeser;
  for (const donustur::Satir& s : bilinen_) {
    // Rejected invoices go to Reddedilen only and are never also counted as credits.
    if (s.Sinif == donustur::SinifReddedilenFatura) {
      sonuc_.Reddedilen.push_back(alacakOf(s));
      continue;
    }
    auto [keser, yeni] = saticiKeser.try_emplace(anahtar({s.Kanal, s.Tur}), false);
    if (yeni) {
      const std::optional<donustur::TurBilgisi> tur = donustur::TurBul(s.Kanal, s.Tur);
      keser->second = tur && tur->SaticiKeser;
    }
    // Platform discounts always count as credits; other rows count only when the type table says
    // the seller deducts them, and an unknown type counts as not.
    if (s.Sinif == donustur::SinifPlatformIndirimi || keser->second)
      sonuc_.Alacaklar.push_back(alacakOf(s));
  }
}

void denetci::sirala() {
  // The zero date is the earliest of all, so undated findings lead their check.
  const auto once = [](const Bulgu& a, const Bulgu& b) {
    const std::size_t ka = kontrolSirasi(a.Kontrol), kb = kontrolSirasi(b.Kontrol);
    if (ka != kb) return ka < kb;
    return a.Tarih < b.Tarih;
  };
  // The sort is stable, so findings with the same check and date keep the order the checks added
  // them in.
  std::ranges::stable_sort(sonuc_.Bulgular, once);
  std::ranges::stable_sort(sonuc_.Ayri, once);
}

Sonuc Denetle(std::span<const donustur::Satir> satirlar, const Esikler& esikler,
              std::span<const AnlasmaOrani> anlasmalar) {
  // denetle is rvalue-qualified, so it runs once, on this temporary.
  return denetci(satirlar, esikler, anlasmalar).denetle();
}

}  // namespace denetim
