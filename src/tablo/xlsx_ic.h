#pragma once

// The steps of the XLSX reader. Private to the package.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tablo/okuyucu_ic.h"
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
  void YerAc(std::size_t bayt, std::size_t metin) {
    metinler_.reserve(bayt);
    sonlar_.reserve(metin);
  }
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

// A stored cell of a sheet in 8 bytes: where its text lies (the offset in the shared
// strings or in the sheet's own texts), its length and its flags. The texts become
// strings only for the rows the table keeps, so each is built once and a sheet refused
// on its way builds none.
class sayfaHucresi {
 public:
  static constexpr std::uint32_t kOrtak = 1u << 31;
  static constexpr std::uint32_t kSayi = 1u << 30;
  static constexpr std::uint32_t kTarih = 1u << 29;
  // Set for a cell the sheet stored, clear for a gap before a cell further right.
  static constexpr std::uint32_t kVar = 1u << 28;

  sayfaHucresi() = default;
  // `boy` is at most the longest cell text and `yer` within the 512 MiB a workbook may
  // unpack to, so both fit.
  sayfaHucresi(std::size_t yer, std::size_t boy, std::uint32_t bayraklar)
      : yer_(static_cast<std::uint32_t>(yer)),
        bilgi_(static_cast<std::uint32_t>(boy) | bayraklar | kVar) {}

  bool var() const { return (bilgi_ & kVar) != 0; }
  hucreGorunumu gorunum(std::string_view ortak, std::string_view kendi) const {
    const std::size_t boy = bilgi_ & (kVar - 1);
    if (boy == 0) return {{}, (bilgi_ & kSayi) != 0, (bilgi_ & kTarih) != 0};
    return {(bilgi_ & kOrtak ? ortak : kendi).substr(yer_, boy), (bilgi_ & kSayi) != 0,
            (bilgi_ & kTarih) != 0};
  }

 private:
  std::uint32_t yer_ = 0;
  std::uint32_t bilgi_ = 0;
};

// A sheet as read: the cells of its rows that hold a stored cell, row after row in
// sheet order in one array, their texts left where they lie.
class xlsxSayfasi final : public satirKaynagi {
 public:
  struct satir {
    std::uint32_t no = 0;   // 0-based sheet row
    std::uint32_t bas = 0;  // its first cell
  };

  xlsxSayfasi(const metinListesi& ortak, std::vector<sayfaHucresi> hucreler,
              std::vector<satir> satirlar, std::string metinler)
      : ortak_(&ortak),
        hucreler_(std::move(hucreler)),
        satirlar_(std::move(satirlar)),
        metinler_(std::move(metinler)) {}

  std::size_t SatirSayisi() const override { return satirlar_.size(); }
  gorunumSatiri Satir(std::size_t i) override {
    const std::size_t son = i + 1 < satirlar_.size() ? satirlar_[i + 1].bas : hucreler_.size();
    gorunum_.clear();
    for (std::size_t j = satirlar_[i].bas; j < son; ++j)
      gorunum_.push_back(hucreler_[j].gorunum(ortak_->Tampon(), metinler_));
    return gorunum_;
  }
  std::int64_t No(std::size_t i) const override {
    return static_cast<std::int64_t>(satirlar_[i].no) + 1;
  }

 private:
  const metinListesi* ortak_;
  std::vector<sayfaHucresi> hucreler_;
  std::vector<satir> satirlar_;
  // The texts of the cells that are not shared strings, end to end.
  std::string metinler_;
  std::vector<hucreGorunumu> gorunum_;
};

temel::HataVeya<xlsxSayfasi> sayfaOku(xlsxParcalari& parcalar, std::uint64_t parca,
                                      const hucreBaglami& baglam);
// The table of one sheet, the sheet's rows handed to header detection as they are read.
temel::HataVeya<izgaraSonucu> sayfaTablosu(xlsxParcalari& parcalar, std::uint64_t parca,
                                           const hucreBaglami& baglam);

// One cell's text and flags from its type, style and stored value: a view into the
// shared strings, into the stored value, or into `yapilan` when the text is made here
// (a date). The view lives as long as `deger`, the shared strings and `yapilan`.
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
