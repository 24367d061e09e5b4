#pragma once

// What the readers of this package share: the grid of cells that header detection
// takes, the shared limits with their errors, and the readers' entry points. Private
// to the package.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tablo/tablo.h"
#include "temel/hata.h"

namespace tablo {

// One grid cell as a reader produced it (not trimmed).
struct hucre {
  std::string v;
  bool sayi = false;
  bool tarih = false;
};

using izgaraSatiri = std::vector<hucre>;
using izgara = std::vector<izgaraSatiri>;

// A grid cell whose text lies elsewhere (not trimmed): a reader that keeps its sheet in a
// form of its own hands rows of these, and a text is built only for a row the table keeps.
struct hucreGorunumu {
  std::string_view v;
  bool sayi = false;
  bool tarih = false;
};
using gorunumSatiri = std::span<const hucreGorunumu>;
// The row as grid cells holding texts of their own.
izgaraSatiri izgarayaAl(gorunumSatiri satir);

// A stored cell of a workbook sheet in 8 bytes: where its text lies (among the shared
// strings, as the reader finds them there, or at a place in the sheet's own texts), its
// length and its flags. The texts are copied only for the rows the table keeps, so each
// is copied once and a sheet refused on its way copies none.
class sayfaHucresi {
 public:
  static constexpr std::uint32_t kOrtak = 1u << 31;
  static constexpr std::uint32_t kSayi = 1u << 30;
  static constexpr std::uint32_t kTarih = 1u << 29;
  // Set for a cell the sheet stored, clear for a gap before a cell further right.
  static constexpr std::uint32_t kVar = 1u << 28;

  sayfaHucresi() = default;
  // `boy` is at most the longest cell text and `yer` within the text a workbook may
  // hold, so both fit.
  sayfaHucresi(std::size_t yer, std::size_t boy, std::uint32_t bayraklar)
      : yer_(static_cast<std::uint32_t>(yer)),
        bilgi_(static_cast<std::uint32_t>(boy) | bayraklar | kVar) {}

  bool var() const { return (bilgi_ & kVar) != 0; }
  bool ortak() const { return (bilgi_ & kOrtak) != 0; }
  std::uint32_t yer() const { return yer_; }
  std::size_t boy() const { return bilgi_ & (kVar - 1); }
  bool sayi() const { return (bilgi_ & kSayi) != 0; }
  bool tarih() const { return (bilgi_ & kTarih) != 0; }

 private:
  std::uint32_t yer_ = 0;
  std::uint32_t bilgi_ = 0;
};

// A sheet's grid rows, read one at a time.
class satirKaynagi {
 public:
  virtual std::size_t SatirSayisi() const = 0;
  // The row's cells; they are valid until the next call.
  virtual gorunumSatiri Satir(std::size_t i) = 0;
  // The row's 1-based row number in the source.
  virtual std::int64_t No(std::size_t i) const = 0;
  // Rows before `i` are not asked for again: their memory may go.
  virtual void Birak(std::size_t i) { static_cast<void>(i); }
  // At most how many bytes all cells' texts hold, when the source can tell without
  // building them, so that the table makes room for them once; 0 when it cannot.
  virtual std::size_t MetinBayti() const { return 0; }

 protected:
  ~satirKaynagi() = default;
};

// Payload of the error for a value in a column without header; the error's text is
// the message built from these fields.
struct genisSatir {
  std::int64_t satir = 0;
  std::int64_t sutun = 0;
  std::string deger;
  std::int64_t baslikGen = 0;
  std::int64_t satirGen = 0;
};

// Header detection: the header row's index in the grid and the table below it.
// `kaynak` holds one 1-based source row number per grid row, or is empty. The grid is
// taken by value so that the cell texts move into the table; a reader that is done
// with its grid hands it over with std::move.
struct izgaraSonucu {
  std::size_t baslikSatiri = 0;
  // The header row's width: the index of its last named cell + 1.
  std::int64_t baslikGen = 0;
  Tablo tablo;
};
temel::HataVeya<izgaraSonucu> izgaradan(izgara satirlar, const std::vector<std::int64_t>& kaynak);

// The same detection over rows handed in one by one, so that a reader need not hold
// its whole grid: the top rows wait until the header is found among them, every later
// row becomes a table row at once. After the first fault rows are dropped.
class tabloKurucu {
 public:
  // A reader whose cells never carry number or date marks (CSV) asks for a table
  // without the per-cell flag lists.
  explicit tabloKurucu(bool isaretler = true);
  tabloKurucu(tabloKurucu&&) noexcept;
  ~tabloKurucu();

  // At most how many rows are to come, and of how many bytes of text, when the reader
  // knows it, so that room is made once.
  void yerAc(std::size_t satirSayisi, std::size_t bayt = 0);
  // The next grid row with its 1-based source row number.
  void ekle(izgaraSatiri satir, std::int64_t no);
  void ekle(gorunumSatiri satir, std::int64_t no);
  temel::HataVeya<izgaraSonucu> bitir() &&;

 private:
  struct durum;
  std::unique_ptr<durum> d_;
};
// Header detection over every row of the source.
temel::HataVeya<izgaraSonucu> kaynaktan(satirKaynagi& satirlar);
// Whether header detection finds a table with data rows, as `kaynaktan` would, without
// building it.
bool tabloVar(satirKaynagi& satirlar);
// How many rows hold a non-blank cell.
std::int64_t doluSatirSay(satirKaynagi& satirlar);
std::size_t doluSay(const izgaraSatiri& satir);
std::size_t doluSay(gorunumSatiri satir);
bool yalnizMetin(const izgaraSatiri& satir);

// The five results of the XLSX reader.
struct kitapSonucu {
  izgara satirlar;
  std::vector<std::int64_t> kaynak;
  bool tarih1904 = false;
  std::string sayfa;
  std::vector<std::string> digerSayfalar;
};

// The XLSX reader's results with the chosen sheet as a grid.
temel::HataVeya<kitapSonucu> xlsxOku(std::string_view icerik, std::string_view sayfa);
// The table of an XLSX workbook's chosen sheet: its rows go to header detection straight
// from the reader's own cells, so that no grid of the whole sheet is made.
temel::HataVeya<Tablo> xlsxTablo(std::string_view icerik, std::string_view sayfa);
// The table of an XLS workbook's chosen sheet, its rows taken from the reader's own cells
// in the same way.
temel::HataVeya<Tablo> xlsTablo(std::string_view icerik, std::string_view sayfa);
temel::HataVeya<Tablo> jsonOku(std::string_view icerik);
// The text of a delimited file's bytes: UTF-16 with its mark, UTF-8 (a mark skipped;
// a few invalid bytes among many letters each read as U+FFFD), or else Windows-1254.
// Valid UTF-8 is the bytes themselves; any other text is decoded into `donusen`, which
// the result then views.
std::string_view metin(std::string_view baytlar, std::string& donusen);
std::string metin(std::string_view baytlar);
temel::HataVeya<Tablo> csvOku(std::string_view metin);

// What a cell's number format makes of the number it holds.
enum class sayiBicimi : std::uint8_t { sayi, tarih, yuzde };

// Whether a number format code shows a date.
bool tarihKodu(std::string_view kod);
// Whether a number format code shows the number as a percentage, a hundred times larger.
bool yuzdeKodu(std::string_view kod);
// A custom format code's kind; a date wins over a percentage.
sayiBicimi kodBicimi(std::string_view kod);
// A built-in number format id's kind: 14 to 22 and 45 to 47 show dates, 9 and 10
// percentages.
sayiBicimi yerlesikBicim(std::int64_t id);
// The percentage that a finite number shown under a percentage format reads as: the
// shortest decimal of the stored value, a hundred times larger, with a decimal comma, since every
// rate reader takes that (0.125 gives 12,5; 8.5000000000000006E-2 gives 8,5; 0.12125
// gives 12,1250, never a look-alike of a thousands group).
std::string yuzdeMetni(double sayi);

// Shared limits.
inline constexpr std::int64_t kHucreSiniri = 4'000'000;
inline constexpr std::int64_t kMetinSiniri = 256LL << 20;
inline constexpr std::int64_t kHucreMetniSiniri = 32'767;
// A cell of the most characters allowed, each of the longest UTF-8 form; past this
// many bytes the characters need not be counted.
inline constexpr std::int64_t kHucreBaytSiniri = 4 * kHucreMetniSiniri;
inline constexpr std::int64_t kSatirSiniri = 1'048'576;
inline constexpr std::int64_t kSutunSiniri = 1'024;

temel::Hata hucreSiniri();
temel::Hata metinSiniri();
temel::Hata hucreMetniSiniri();
// A cell holding something beyond the last column read, named as the sheet names it.
temel::Hata sagdaDoluHucre(std::string_view hucreAdi);
// A file of more rows (CSV records, JSON records) than a table may have.
temel::Hata satirSiniri(std::int64_t satir);
// Counts one stored cell's text against the per-cell limit and the sheet's text
// counter kept by the caller.
temel::Durum metinSay(std::int64_t& sayac, std::string_view metin);

std::string sutunAdi(std::int64_t sutun);
std::string hucreAdi(std::int64_t satir, std::int64_t sutun);
std::string kisaDeger(std::string_view metin);
std::string_view ilkHarfler(std::string_view metin, std::size_t n);

}  // namespace tablo
