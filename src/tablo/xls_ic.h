#pragma once

// The Excel 97-2003 workbook reader's own pieces: BIFF8 records, the strings they
// carry, the workbook globals and one worksheet's cells.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tablo/okuyucu_ic.h"
#include "tablo/sayfa_secici_ic.h"
#include "temel/hata.h"

namespace tablo {

namespace biff {
inline constexpr std::uint16_t kBOF = 0x0809;
inline constexpr std::uint16_t kEOF = 0x000A;
inline constexpr std::uint16_t kCONTINUE = 0x003C;
inline constexpr std::uint16_t kDATEMODE = 0x0022;
inline constexpr std::uint16_t kFILEPASS = 0x002F;
inline constexpr std::uint16_t kBOUNDSHEET = 0x0085;
inline constexpr std::uint16_t kXF = 0x00E0;
inline constexpr std::uint16_t kFORMAT = 0x041E;
inline constexpr std::uint16_t kSST = 0x00FC;
inline constexpr std::uint16_t kLABEL = 0x0204;
inline constexpr std::uint16_t kRSTRING = 0x00D6;
inline constexpr std::uint16_t kLABELSST = 0x00FD;
inline constexpr std::uint16_t kNUMBER = 0x0203;
inline constexpr std::uint16_t kRK = 0x027E;
inline constexpr std::uint16_t kMULRK = 0x00BD;
inline constexpr std::uint16_t kBOOLERR = 0x0205;
inline constexpr std::uint16_t kFORMULA = 0x0006;
inline constexpr std::uint16_t kSTRING = 0x0207;
inline constexpr std::uint16_t kARRAY = 0x0221;
inline constexpr std::uint16_t kTABLE = 0x0236;
inline constexpr std::uint16_t kSHRFMLA = 0x04BC;
inline constexpr std::uint16_t kBIFF8 = 0x0600;
}  // namespace biff

// One record in place: its type, its body and the offset of the record after it.
struct biffKayit {
  std::uint16_t tur = 0;
  std::string_view govde;
  std::size_t sonraki = 0;
};

// The record at `konum`; its header and whole body must lie inside the stream.
temel::HataVeya<biffKayit> biffOku(std::string_view akis, std::size_t konum);

// A read cursor over a record body followed by the bodies of its CONTINUE records.
// Numbers may run across a piece boundary; only characters take a new option byte
// from the start of a piece.
class biffParcalar {
 public:
  explicit biffParcalar(std::vector<std::string_view> parcalar);

  temel::HataVeya<std::uint8_t> bayt();
  temel::HataVeya<std::uint16_t> u16();
  temel::HataVeya<std::uint32_t> u32();
  temel::Durum atla(std::uint64_t n);
  temel::HataVeya<std::string> karakterler(std::uint16_t adet, std::uint8_t secenek);
  // The same characters appended to `hedef` as UTF-8.
  temel::Durum karakterlerEkle(std::uint16_t adet, std::uint8_t secenek, std::string& hedef);

  // The bytes of all pieces together.
  std::uint64_t toplam() const;

 private:
  // Moves past used-up pieces; false when nothing is left.
  bool ilerle();

  std::vector<std::string_view> parcalar_;
  std::size_t parca_ = 0;
  std::size_t konum_ = 0;
};

// A string with a 16-bit character count, read from the cursor.
temel::HataVeya<std::string> xlDize(biffParcalar& p);
// The same string in one piece.
temel::HataVeya<std::string> xlDize(std::string_view b);

// The shared strings, decoded once and held end to end in one text, so that a workbook
// of many strings costs no allocation per string.
class ortakDizeler {
 public:
  std::size_t size() const { return sonlar_.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t bas = i == 0 ? 0 : sonlar_[i - 1];
    return std::string_view(metin_).substr(bas, sonlar_[i] - bas);
  }

 private:
  friend temel::HataVeya<ortakDizeler> sstOku(std::vector<std::string_view> parcalar);
  std::string metin_;
  std::vector<std::size_t> sonlar_;
};

// The shared-string table from the SST body and its CONTINUE bodies.
temel::HataVeya<ortakDizeler> sstOku(std::vector<std::string_view> parcalar);

// The text of a cell error code.
std::string excelHatasi(std::uint8_t kod);

// A worksheet listed by BOUNDSHEET: its name and the stream offset of its BOF.
struct biffSayfa {
  std::string ad;
  std::uint32_t pos = 0;
};

// What the globals give every worksheet read.
struct biffGenel {
  bool tarih1904 = false;
  std::vector<biffSayfa> sayfalar;
  ortakDizeler ortak;
  // Per XF, what its number format makes of a number.
  std::vector<sayiBicimi> xfBicimi;
};

// The globals substream, from the first record of the workbook stream to its EOF.
// `kitapAdi` tells that the stream was the old "Book" stream.
temel::HataVeya<biffGenel> genelOku(std::string_view akis, bool kitapAdi);

// A stored cell at its place in the sheet.
struct xlsHucresi {
  std::uint16_t satir = 0;
  std::uint16_t sutun = 0;
  sayfaHucresi hucre;
};

// A worksheet as read: the stored cells in sheet order, each cell's text left among the
// shared strings (found by its index) or in the sheet's own texts.
class xlsSayfasi final : public satirKaynagi {
 public:
  // `satirSonu` holds per row the index just past its last cell.
  xlsSayfasi(const ortakDizeler& ortak, std::string metinler, std::vector<xlsHucresi> hucreler,
             std::vector<std::uint32_t> satirSonu, std::size_t metinBayti)
      : ortak_(&ortak),
        metinler_(std::move(metinler)),
        hucreler_(std::move(hucreler)),
        satirSonu_(std::move(satirSonu)),
        metinBayti_(metinBayti) {}

  std::size_t SatirSayisi() const override { return satirSonu_.size(); }
  gorunumSatiri Satir(std::size_t i) override;
  std::int64_t No(std::size_t i) const override {
    return std::int64_t{hucreler_[satirSonu_[i] - 1].satir} + 1;
  }
  std::size_t MetinBayti() const override { return metinBayti_; }

 private:
  const ortakDizeler* ortak_;
  std::string metinler_;
  std::vector<xlsHucresi> hucreler_;
  std::vector<std::uint32_t> satirSonu_;
  std::size_t metinBayti_;
  std::vector<hucreGorunumu> gorunum_;
};

struct biffSayfaSonucu {
  xlsSayfasi sayfa;
  // The stream offset just past the sheet's EOF.
  std::size_t son = 0;
};

// One worksheet from the BOF at `pos`. `hucre` is the workbook's cell count, which
// runs on over all its worksheets.
temel::HataVeya<biffSayfaSonucu> biffSayfaOku(std::string_view akis, std::uint32_t pos,
                                              const biffGenel& genel, std::int64_t& hucre);

}  // namespace tablo
