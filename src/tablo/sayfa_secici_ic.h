#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tablo/okuyucu_ic.h"
#include "temel/bicim.h"

namespace tablo {

// The chosen sheet with the names the reader reports.
template <class Sayfa>
struct secilenSayfa {
  Sayfa sayfa;
  std::string ad;
  std::vector<std::string> digerSayfalar;
};

// The sheet choice of the workbook readers. Every sheet read is offered in workbook
// order; the requested sheet is the one whose name equals the request byte for byte,
// otherwise the sheet with the most non-blank rows (the earliest among equals). The
// other sheets on which header detection finds a table with data rows are listed.
// `Sayfa` is the reader's sheet, a `satirKaynagi`.
template <class Sayfa>
class sayfaSecici {
 public:
  explicit sayfaSecici(std::string_view istenen) : istenen_(istenen) {}

  void ekle(std::string ad, Sayfa sayfa) {
    // Rows are counted only to weigh one sheet against another: the first sheet is taken
    // uncounted, and counted once a later one comes, so a workbook of one sheet is not
    // walked twice.
    std::int64_t dolu = 0;
    if (istenen_.empty() && secilen_) {
      if (!seciliDolu_) seciliDolu_ = doluSatirSay(*secilen_);
      dolu = doluSatirSay(sayfa);
    }
    const bool sec = istenen_.empty() ? !secilen_ || dolu > *seciliDolu_ : ad == istenen_;
    if (!sec) {
      sayfalar_.push_back({std::move(ad), tabloVar(sayfa)});
      return;
    }
    // The chosen sheet is never listed, so whether it holds a table is asked only when
    // a later sheet takes its place.
    if (secilen_) sayfalar_[secilenYeri_].tablo = tabloVar(*secilen_);
    secilenYeri_ = sayfalar_.size();
    sayfalar_.push_back({ad, false});
    secilen_ = std::move(sayfa);
    secilenAd_ = std::move(ad);
    // The first sheet's count is left to come.
    if (seciliDolu_) seciliDolu_ = dolu;
  }

  // `yokMesaji` is the reader's own message for a workbook with no sheet to read.
  temel::HataVeya<secilenSayfa<Sayfa>> bitir(std::string_view yokMesaji) && {
    if (!secilen_) {
      if (istenen_.empty()) return std::unexpected(temel::Hata(std::string(yokMesaji)));
      std::string liste;
      for (const okunan& s : sayfalar_) {
        if (!s.tablo) continue;
        if (!liste.empty()) liste += ", ";
        liste += s.ad;
      }
      return std::unexpected(
          temel::Hataf("dosyada %q sayfası yok (tablo olan sayfalar: %s)", istenen_, liste));
    }
    secilenSayfa<Sayfa> sonuc{std::move(*secilen_), std::move(secilenAd_), {}};
    for (okunan& s : sayfalar_)
      if (s.tablo && s.ad != sonuc.ad) sonuc.digerSayfalar.push_back(std::move(s.ad));
    return sonuc;
  }

 private:
  struct okunan {
    std::string ad;
    bool tablo = false;
  };

  std::string istenen_;
  std::vector<okunan> sayfalar_;
  std::optional<Sayfa> secilen_;
  std::string secilenAd_;
  std::size_t secilenYeri_ = 0;
  // The chosen sheet's non-blank rows, once counted.
  std::optional<std::int64_t> seciliDolu_;
};

}  // namespace tablo
