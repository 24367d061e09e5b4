#pragma once

// The steps of the XLSX reader. Private to the package.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tablo/okuyucu_ic.h"
#include "tablo/sayfa_secici_ic.h"
#include "tablo/xlsx_parca_ic.h"
#include "temel/hata.h"

namespace tablo {

// Excel's last column is XFD, the 16,384th.
inline constexpr std::int64_t kExcelSutunSayisi = 16'384;

struct sayfaYolu {
  std::string ad;
  std::string yol;
};

// The workbook's sheets in workbook order, and whether it counts dates from 1904.
struct sayfaListesi {
  std::vector<sayfaYolu> sayfalar;
  bool tarih1904 = false;
};

// Texts end to end in one buffer, found by their index: a workbook may hold millions of
// short shared strings, which cost a few bytes each here instead of a string each.
class metinListesi {
 public:
  void Ekle(std::string_view metin) {
    metinler_ += metin;
    sonlar_.push_back(metinler_.size());
  }
  std::size_t Boyut() const { return sonlar_.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t bas = i == 0 ? 0 : sonlar_[i - 1];
    return std::string_view(metinler_).substr(bas, sonlar_[i] - bas);
  }
  // All texts end to end: every text is a view into it.
  std::string_view Tampon() const { return metinler_; }

 private:
  std::string metinler_;
  std::vector<std::size_t> sonlar_;
};

// What every cell of a workbook is read against.
struct hucreBaglami {
  const metinListesi& ortakMetinler;
  const std::vector<bool>& tarihStilleri;
  bool tarih1904 = false;
};

temel::HataVeya<metinListesi> ortakMetinler(xlsxParcalari& parcalar);
temel::HataVeya<std::vector<bool>> tarihStilleri(xlsxParcalari& parcalar);
temel::HataVeya<sayfaListesi> sayfaYollari(xlsxParcalari& parcalar);
temel::HataVeya<sayfaIzgarasi> sayfaOku(xlsxParcalari& parcalar, std::uint64_t parca,
                                        const hucreBaglami& baglam);

// A cell's text as a view, with its flags: into the shared strings, into the stored
// value, or into `yapilan` when the text is made here (a date).
struct hucreGorunumu {
  std::string_view v;
  bool sayi = false;
  bool tarih = false;
};

// One cell's text and flags from its type, style and stored value. The view lives as
// long as `deger`, the shared strings and `yapilan`.
temel::HataVeya<hucreGorunumu> hucreDegeri(std::string_view tur, std::string_view stil,
                                           std::string_view deger, const hucreBaglami& baglam,
                                           std::string& yapilan);
// Appends a piece of one cell's text, refused once the text, after `onceki` bytes of
// the same cell, is longer than any cell's text can be.
temel::Durum sinirli(std::string& hedef, std::string_view parca, std::size_t onceki = 0);
// Undoes the format's escapes of characters that XML cannot hold, in one text element
// fed piece by piece (an escape may be split between pieces): "_xHHHH_" with four hex
// digits of either case is that UTF-16 code unit, a surrogate pair as two escapes in a
// row; anything else, a lone surrogate half among it, stays as written.
class xKacisCozucu {
 public:
  // Appends the piece, decoded as far as it can be yet, through `sinirli`.
  temel::Durum Ekle(std::string& hedef, std::string_view parca, std::size_t onceki = 0);
  // At the end of the element: what was held back as a possible escape stays as written.
  temel::Durum Bitir(std::string& hedef, std::size_t onceki = 0);

 private:
  std::string bekleyen_;
};

// The 0-based column of a cell reference such as B7 (its letters alone).
temel::HataVeya<std::int64_t> sutunNo(std::string_view referans);

}  // namespace tablo
