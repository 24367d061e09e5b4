/*
 * Builds the withholding schedule in one pass over statement rows and a finishing step. kurucu
 * sorts each row with turu. Withholding rows are summed per channel and deduction month, then
 * either tied to their payment order or kept as unsplit amounts when there is no order. Sale and
 * return rows only feed their order. bitir turns each order with withholding into an Emir, fills
 * and sorts the lists, and hands the rest to topla. Every overflow found on the way sets the
 * shared tasma_ flag, which becomes Cizelge::Tasma.
 */
#include "stopaj/cizelge.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "donustur/donustur.h"
#include "stopaj/ay.h"
#include "stopaj/emir_ic.h"
#include "stopaj/oran_ic.h"
#include "stopaj/topla_ic.h"
#include "temel/sayi.h"

namespace stopaj {

namespace {

constexpr std::string_view kNedenEmirsiz =
    "ödeme emri yok: satışları bir ödeme emrine bağlanmamış, hangi aya ait olduğu bu "
    "dosyalardan çıkmıyor";

// Two texts as one key (channel and month, channel and order number), ordered by the
// first, then the second, in byte order.
using ikiliAnahtar = std::pair<std::string, std::string>;

// is_transparent lets the maps look up a pair of string_views (gorunum) without building a pair of
// strings for each row.
struct ikiliSira {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return std::tie(a.first, a.second) < std::tie(b.first, b.second);
  }
};

using gorunum = std::pair<std::string_view, std::string_view>;

enum class Tur { Stopaj, Satis, Iade, Diger };

// Known rows go by their class, with cancelled withholding counted as withholding. An unknown row
// counts as withholding only if StopajAdli accepts its type text; otherwise it is ignored.
Tur turu(const donustur::Satir& satir) {
  if (satir.Bilinen) {
    if (satir.Sinif == donustur::SinifStopaj || satir.Sinif == donustur::SinifStopajIptali)
      return Tur::Stopaj;
    if (satir.Sinif == donustur::SinifSatis) return Tur::Satis;
    if (satir.Sinif == donustur::SinifIade) return Tur::Iade;
    return Tur::Diger;
  }
  return donustur::StopajAdli(satir.Tur) ? Tur::Stopaj : Tur::Diger;
}

// The schedule while its rows are read.
class kurucu {
 public:
  kurucu(const KDVOranlari& kdv, std::span<const Oran> oranlar) : kdv_(kdv), oranlar_(oranlar) {
    c_.KDVVerildi = !kdv.Bos();
  }

  void satir(const donustur::Satir& s) {
    const Tur tur = turu(s);
    if (tur == Tur::Diger) return;
    if (tur == Tur::Stopaj) {
      stopajSatiri(s);
    } else if (!s.OdemeEmri.empty()) {
      emirVerisi(s).satisEkle(s, tur == Tur::Iade, kdv_, tasma_);
    }
  }

  Cizelge bitir() && {
    for (Dagitilamayan& d : emirsizler_) c_.Dagitilamayan.push_back(std::move(d));
    // One counter, starting at kEnCokPay, is handed to each order's emir call in turn.
    std::size_t payKalan = kEnCokPay;
    for (emirVeri& veri : emirler_) {
      // Orders seen only in sale or return rows have no withholding to split and produce no Emir.
      if (!veri.stopajVar()) continue;
      Emir e = veri.emir(oranlar_, c_, tasma_, kdv_, payKalan);
      // Counts orders that have sale months yet split on VAT-included amounts while rates were
      // given.
      if (c_.KDVVerildi && !e.KDVHaric && !e.AyNet.empty()) ++c_.KDVsizEmir;
      c_.Emirler.push_back(std::move(e));
    }
    // The set is already in byte order without duplicates, so the channel list comes out sorted.
    c_.Kanallar.assign(kanallar_.begin(), kanallar_.end());
    // Map order puts rows by channel then month, so an undated (empty) month comes first in its
    // channel. Net is debit total minus cancelled total.
    for (auto& [anahtar, ay] : kesinti_) {
      ay.Net = temel::SarmalCikar(ay.Kesilen, ay.Iptal);
      c_.Kesinti.push_back(std::move(ay));
    }
    // Stable, so unsplit amounts with the same channel, order and month keep the order in which
    // they were made.
    std::ranges::stable_sort(c_.Dagitilamayan, {}, [](const Dagitilamayan& d) {
      return std::tie(d.Kanal, d.Emir, d.KesintiAy);
    });
    // topla runs after all lists are final and may set tasma_, so the flag is copied afterwards.
    topla(c_, tasma_);
    c_.Tasma = tasma_;
    return std::move(c_);
  }

 private:
  void stopajSatiri(const donustur::Satir& s) {
    kanallar_.insert(s.Kanal);
    // Empty for the zero date, which gathers undated rows into one month of their own.
    std::string ay = TarihAyi(s.Tarih);
    // A null result marks the group OranYok instead of adding a base.
    const Oran* oran = oranAra(oranlar_, s.Tarih);
    const std::int64_t net = temel::SarmalCikar(s.Borc, s.Alacak);

    auto kesinti = kesinti_.find(gorunum(s.Kanal, ay));
    if (kesinti == kesinti_.end()) {
      KesintiAyi yeni;
      yeni.Kanal = s.Kanal;
      yeni.Ay = ay;
      kesinti = kesinti_.emplace(ikiliAnahtar(s.Kanal, ay), std::move(yeni)).first;
    }
    KesintiAyi& k = kesinti->second;
    ++k.Satir;
    ekle(k.Kesilen, s.Borc, tasma_);
    ekle(k.Iptal, s.Alacak, tasma_);
    if (oran) {
      ekle(k.Matrah, matrah(*oran, net), tasma_);
    } else {
      k.OranYok = true;
    }

    if (!s.OdemeEmri.empty()) {
      emirVerisi(s).stopajEkle(s, tasma_);
      return;
    }
    // The index is recorded only the first time a channel and month is seen. Later rows add to the
    // same entry, whose file and place stay those of the first row.
    auto [yeri, yeni] = emirsizSirasi_.try_emplace(ikiliAnahtar(s.Kanal, ay), emirsizler_.size());
    if (yeni) {
      emirsizler_.push_back({.Kanal = s.Kanal,
                             .Emir = {},
                             .KesintiAy = std::move(ay),
                             .Stopaj = 0,
                             .Matrah = 0,
                             .OranYok = false,
                             .Neden = std::string(kNedenEmirsiz),
                             .Dosya = s.Dosya,
                             .Yer = s.Yer});
    }
    // Looked up by index after any push_back, so the reference is not taken before the vector
    // could grow.
    Dagitilamayan& d = emirsizler_[yeri->second];
    ekle(d.Stopaj, net, tasma_);
    if (oran) {
      ekle(d.Matrah, matrah(*oran, net), tasma_);
    } else {
      d.OranYok = true;
    }
  }

  std::int64_t matrah(const Oran& oran, std::int64_t tutar) {
    const auto m = oran.KontrolluMatrah(tutar);
    // An overflowing base sets the shared flag and adds 0.
    if (!m) tasma_ = true;
    return m.value_or(0);
  }

  // The order named by the row, made on its first row of any kind.
  emirVeri& emirVerisi(const donustur::Satir& s) {
    // A lookup with views builds no strings when the order already exists.
    auto bulunan = emirSirasi_.find(gorunum(s.Kanal, s.OdemeEmri));
    if (bulunan == emirSirasi_.end()) {
      bulunan = emirSirasi_.emplace(ikiliAnahtar(s.Kanal, s.OdemeEmri), emirler_.size()).first;
      emirler_.emplace_back(s.Kanal, s.OdemeEmri);
    }
    // Orders live in a vector by index, so Emirler keep the order of each order's first row.
    return emirler_[bulunan->second];
  }

  const KDVOranlari& kdv_;
  std::span<const Oran> oranlar_;
  Cizelge c_;
  bool tasma_ = false;
  std::set<std::string, std::less<>> kanallar_;
  // Sorted by channel then month; bitir reads it in this order.
  std::map<ikiliAnahtar, KesintiAyi, ikiliSira> kesinti_;
  std::vector<emirVeri> emirler_;
  std::map<ikiliAnahtar, std::size_t, ikiliSira> emirSirasi_;
  std::vector<Dagitilamayan> emirsizler_;  // withholding without order, in order made
  std::map<ikiliAnahtar, std::size_t, ikiliSira> emirsizSirasi_;
};

}  // namespace

Cizelge Hazirla(std::span<const donustur::Satir> satirlar, const KDVOranlari& kdv,
                std::optional<std::span<const Oran>> oranlar) {
  kurucu k(kdv, oranlar.value_or(std::span<const Oran>(VarsayilanOranlar())));
  for (const donustur::Satir& s : satirlar) k.satir(s);
  return std::move(k).bitir();
}

}  // namespace stopaj
