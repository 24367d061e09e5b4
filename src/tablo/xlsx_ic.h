#pragma once

// The steps of the XLSX reader. Private to the package.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sistem/sistem.h"
#include "tablo/okuyucu_ic.h"
#include "tablo/tarih_metinleri_ic.h"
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
    sonlar_.push_back(static_cast<std::uint32_t>(metinler_.size()));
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
  // The texts are never longer than their part, and every part is read within the
  // workbook's 512 MiB budget, so an end fits 32 bits.
  std::vector<std::uint32_t> sonlar_;
};

// What every cell of a workbook is read against.
struct hucreBaglami {
  const metinListesi& ortakMetinler;
  const std::vector<sayiBicimi>& tarihStilleri;
  bool tarih1904 = false;
};

temel::HataVeya<metinListesi> ortakMetinler(xlsxParcalari& parcalar);
// What each cell format makes of a number: a date, a percentage or the number itself.
temel::HataVeya<std::vector<sayiBicimi>> tarihStilleri(xlsxParcalari& parcalar);
temel::HataVeya<sayfaListesi> sayfaYollari(xlsxParcalari& parcalar);

// A sheet's memory is kept in blocks of this size, taken from the system and handed back
// to it as soon as the table holds their rows: the table grows meanwhile in one piece,
// which the C heap could not build from the blocks freed to it.
inline constexpr std::size_t kDepoBlogu = 64 * 1024;

// The texts of a sheet's cells that are not shared strings. A text lies within one
// block and is found by the block's index (high 16 bits) and its offset (low 16 bits);
// a text longer than a block has a block of its own. The sheet's texts stay under the
// text budget, which leaves far fewer than 65,536 blocks.
class metinDeposu {
 public:
  std::uint32_t Ekle(std::string_view metin);
  std::string_view Metin(std::uint32_t yer, std::size_t boy) const {
    return std::string_view(bloklar_[yer >> 16].Veri() + (yer & 0xFFFF), boy);
  }
  std::size_t BlokSayisi() const { return bloklar_.size(); }
  // Lets the blocks before `blok` go.
  void Birak(std::size_t blok);

 private:
  std::vector<sistem::Bellek> bloklar_;
  // The bytes written in the last block.
  std::size_t dolu_ = 0;
  std::size_t birakilan_ = 0;
};

// Rows of cells, each row whole within one block.
class hucreDeposu {
 public:
  struct yer {
    std::uint32_t blok = 0;
    std::uint16_t bas = 0;
    std::uint16_t boy = 0;
  };

  // A row of at most `kSutunSiniri` cells.
  yer Ekle(std::span<const sayfaHucresi> satir);
  std::span<const sayfaHucresi> Satir(yer y) const {
    return {reinterpret_cast<const sayfaHucresi*>(bloklar_[y.blok].Veri()) + y.bas, y.boy};
  }
  // Lets the blocks before `blok` go.
  void Birak(std::size_t blok);

 private:
  static constexpr std::size_t kBlokHucresi = kDepoBlogu / sizeof(sayfaHucresi);
  std::vector<sistem::Bellek> bloklar_;
  // The cells written in the last block.
  std::size_t dolu_ = 0;
  std::size_t birakilan_ = 0;
};

// A sheet as read: the rows that hold a stored cell in sheet order, their texts left
// where they lie.
class xlsxSayfasi final : public satirKaynagi {
 public:
  struct satir {
    std::uint32_t no = 0;  // 0-based sheet row
    hucreDeposu::yer hucreler;
  };

  // `metinBloklari` holds per block of cells the first block of own texts that its rows
  // or later ones may hold; empty when the texts are not in row order.
  xlsxSayfasi(const metinListesi& ortak, hucreDeposu hucreler, std::vector<satir> satirlar,
              metinDeposu metinler, std::vector<std::uint32_t> metinBloklari)
      : ortak_(&ortak),
        hucreler_(std::move(hucreler)),
        satirlar_(std::move(satirlar)),
        metinler_(std::move(metinler)),
        metinBloklari_(std::move(metinBloklari)) {}

  std::size_t SatirSayisi() const override { return satirlar_.size(); }
  gorunumSatiri Satir(std::size_t i) override;
  std::int64_t No(std::size_t i) const override {
    return static_cast<std::int64_t>(satirlar_[i].no) + 1;
  }
  void Birak(std::size_t i) override;
  std::size_t MetinBayti() const override;

 private:
  const metinListesi* ortak_;
  hucreDeposu hucreler_;
  std::vector<satir> satirlar_;
  metinDeposu metinler_;
  std::vector<std::uint32_t> metinBloklari_;
  std::vector<hucreGorunumu> gorunum_;
};

temel::HataVeya<xlsxSayfasi> sayfaOku(xlsxParcalari& parcalar, std::uint64_t parca,
                                      const hucreBaglami& baglam);

// A cell's type as its "t" attribute names it; any other name, or none, is a number.
enum class hucreTuru : std::uint8_t { sayi, mantiksal, hata, formulMetni, satirIci, ortak };
hucreTuru hucreTuruOku(std::string_view t);
// What the cell format of that "s" attribute makes of a number; a style the workbook
// does not have leaves the number.
sayiBicimi stilBicimi(std::string_view s, const hucreBaglami& baglam);

// One cell's text and flags from its type, format and stored value: a view into the
// shared strings, into the stored value, into `tarihler` (a date) or into `yapilan` when
// the text is made here (a percentage). The view lives as long as `deger`, the shared
// strings and `yapilan`, and until the next date.
temel::HataVeya<hucreGorunumu> hucreDegeri(hucreTuru tur, sayiBicimi bicim, std::string_view deger,
                                           const hucreBaglami& baglam, tarihMetinleri& tarihler,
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
