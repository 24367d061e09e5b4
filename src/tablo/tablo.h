#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "temel/hata.h"

// Table reading: every statement and settings file enters the program here and comes
// out as one sheet of trimmed text cells under a header row.
namespace tablo {

// Paging of a JSON export that is one page of a longer listing.
struct APISayfa {
  std::int64_t No = 0;
  std::int64_t Boyut = 0;
  std::int64_t Toplam = 0;
  std::int64_t Kayit = 0;
  friend bool operator==(const APISayfa&, const APISayfa&) = default;
};

class Hucreler;
class SatirGorunumu;

// A place among a table's cells or rows, read through the table: a row's cells and the
// table's rows are walked alike.
template <class Deger>
class tabloYineleyicisi {
 public:
  using value_type = Deger;
  using reference = Deger;
  using difference_type = std::ptrdiff_t;
  tabloYineleyicisi() = default;
  Deger operator*() const;
  tabloYineleyicisi& operator++() {
    ++sira_;
    return *this;
  }
  tabloYineleyicisi operator++(int) {
    tabloYineleyicisi once = *this;
    ++sira_;
    return once;
  }
  friend bool operator==(const tabloYineleyicisi&, const tabloYineleyicisi&) = default;

 private:
  friend class SatirGorunumu;
  friend class Hucreler;
  tabloYineleyicisi(const Hucreler* h, std::size_t sira) : h_(h), sira_(sira) {}
  const Hucreler* h_ = nullptr;
  std::size_t sira_ = 0;  // the cell's index, or the row's
};

// A data row of a table: its cells' texts, viewed where the table keeps them.
class SatirGorunumu {
 public:
  using yineleyici = tabloYineleyicisi<std::string_view>;
  using value_type = std::string_view;
  using iterator = yineleyici;
  using const_iterator = yineleyici;

  std::size_t size() const { return son_ - bas_; }
  bool empty() const { return son_ == bas_; }
  std::string_view operator[](std::size_t sutun) const;
  yineleyici begin() const { return {h_, bas_}; }
  yineleyici end() const { return {h_, son_}; }

 private:
  friend class Hucreler;
  SatirGorunumu(const Hucreler* h, std::size_t bas, std::size_t son)
      : h_(h), bas_(bas), son_(son) {}
  const Hucreler* h_;
  std::size_t bas_;
  std::size_t son_;
};

// The data rows of a table. Every cell's text lies in one arena, and each cell is one
// offset there with the source's number and date marks as its top bits, so that a table
// of millions of cells costs a handful of allocations instead of one per cell.
class Hucreler {
 public:
  using yineleyici = tabloYineleyicisi<SatirGorunumu>;
  using value_type = SatirGorunumu;
  using iterator = yineleyici;
  using const_iterator = yineleyici;

  Hucreler() = default;
  // Rows of plain text cells, for tables made in code.
  Hucreler(std::initializer_list<std::vector<std::string>> satirlar);
  Hucreler(const std::vector<std::vector<std::string>>& satirlar);

  std::size_t size() const { return satirBasi_.size(); }
  bool empty() const { return satirBasi_.empty(); }
  SatirGorunumu operator[](std::size_t satir) const;
  yineleyici begin() const { return {this, 0}; }
  yineleyici end() const { return {this, size()}; }

  // The cell's text; a cell past its row's end or past the last row is empty.
  std::string_view Hucre(std::size_t satir, std::size_t sutun) const;
  bool SayiMi(std::size_t satir, std::size_t sutun) const;
  bool TarihMi(std::size_t satir, std::size_t sutun) const;
  // Whether the source marks which cells hold numbers (XLS, XLSX, JSON; not CSV or TXT).
  bool Isaretli() const { return isaretli_; }

  // Building, a row at a time: room made once for what is to come, then each row
  // opened and its cells appended.
  void YerAc(std::size_t satir, std::size_t hucre, std::size_t bayt);
  void Isaretle(bool isaretli) { isaretli_ = isaretli; }
  void SatirAc() {
    if (son_.size() > kEnCokHucre) [[unlikely]]
      tasti();
    satirBasi_.push_back(static_cast<std::uint32_t>(son_.size()));
  }
  void Ekle(std::string_view metin, bool sayi = false, bool tarih = false) {
    metin_.ekle(metin);
    son_.push_back(static_cast<std::uint32_t>(metin_.size()) | (sayi ? kSayi : 0) |
                   (tarih ? kTarih : 0));
  }

  friend bool operator==(const Hucreler&, const Hucreler&) = default;

 private:
  friend class SatirGorunumu;
  friend class tabloYineleyicisi<std::string_view>;
  static constexpr std::uint32_t kSayi = std::uint32_t{1} << 31;
  static constexpr std::uint32_t kTarih = std::uint32_t{1} << 30;
  static constexpr std::uint32_t kKonum = kTarih - 1;
  // Offsets and cell indices are four bytes, as they are most of a table's memory after
  // the texts: a table holds less than 1 GiB of text and 4 Gi cells (the readers' inputs
  // are far smaller), and past that std::length_error is thrown, as a string throws past
  // its own limit.
  static constexpr std::size_t kEnCokMetin = kKonum;
  static constexpr std::size_t kEnCokHucre = UINT32_MAX;
  [[noreturn]] static void tasti();

  // The cells' texts end to end. Room is made without writing it, since a reader makes
  // room for a whole file's texts at once and then fills it a cell at a time.
  class metinAlani {
   public:
    metinAlani() = default;
    metinAlani(const metinAlani& diger);
    metinAlani& operator=(const metinAlani& diger);
    metinAlani(metinAlani&& diger) noexcept;
    metinAlani& operator=(metinAlani&& diger) noexcept;
    ~metinAlani() = default;

    std::size_t size() const { return boy_; }
    std::string_view gorunum() const { return {veri_.get(), boy_}; }
    void yerAc(std::size_t bayt);
    void ekle(std::string_view metin) {
      if (metin.empty()) return;
      if (metin.size() > yer_ - boy_) buyut(metin.size());
      kopyala(veri_.get() + boy_, metin.data(), metin.size());
      boy_ += metin.size();
    }
    friend bool operator==(const metinAlani& a, const metinAlani& b) {
      return a.gorunum() == b.gorunum();
    }

   private:
    // Most cells are a few bytes long, and a call to the C library's copy costs more than
    // the copy: up to 16 bytes go as two words read and written at both ends, which may
    // overlap but never reach past the text.
    static void kopyala(char* hedef, const char* kaynak, std::size_t n) {
      if (n > 16) {
        std::memcpy(hedef, kaynak, n);
      } else if (n >= 8) {
        kelime<std::uint64_t>(hedef, kaynak, n);
      } else if (n >= 4) {
        kelime<std::uint32_t>(hedef, kaynak, n);
      } else {
        hedef[0] = kaynak[0];
        hedef[n / 2] = kaynak[n / 2];
        hedef[n - 1] = kaynak[n - 1];
      }
    }
    template <class Kelime>
    static void kelime(char* hedef, const char* kaynak, std::size_t n) {
      Kelime bas;
      Kelime son;
      std::memcpy(&bas, kaynak, sizeof bas);
      std::memcpy(&son, kaynak + n - sizeof son, sizeof son);
      std::memcpy(hedef, &bas, sizeof bas);
      std::memcpy(hedef + n - sizeof son, &son, sizeof son);
    }
    void buyut(std::size_t eklenecek);
    std::unique_ptr<char[]> veri_;
    std::size_t boy_ = 0;
    std::size_t yer_ = 0;
  };

  std::size_t bas(std::size_t hucre) const {
    return hucre == 0 ? 0 : static_cast<std::size_t>(son_[hucre - 1] & kKonum);
  }
  std::string_view metin(std::size_t hucre) const {
    const std::size_t b = bas(hucre);
    return metin_.gorunum().substr(b, static_cast<std::size_t>(son_[hucre] & kKonum) - b);
  }
  // The index of the cell, or size of son_ when there is none.
  std::size_t hucreNo(std::size_t satir, std::size_t sutun) const;

  metinAlani metin_;
  // Per cell: where its text ends in the arena, with the marks above.
  std::vector<std::uint32_t> son_;
  // Per row: the index of its first cell.
  std::vector<std::uint32_t> satirBasi_;
  bool isaretli_ = false;
};

// The texts alone compared, marks aside.
bool operator==(SatirGorunumu satir, const std::vector<std::string>& metinler);
bool operator==(const Hucreler& hucreler, const std::vector<std::vector<std::string>>& metinler);

inline std::string_view SatirGorunumu::operator[](std::size_t sutun) const {
  return h_->metin(bas_ + sutun);
}
template <>
inline std::string_view tabloYineleyicisi<std::string_view>::operator*() const {
  return h_->metin(sira_);
}
template <>
inline SatirGorunumu tabloYineleyicisi<SatirGorunumu>::operator*() const {
  return (*h_)[sira_];
}

// One read sheet; a plain value whose methods only read it.
struct Tablo {
  std::string Ad;
  std::vector<std::string> Basliklar;
  Hucreler Satirlar;
  bool Tarih1904 = false;
  std::string Sayfa;
  std::vector<std::string> DigerSayfalar;
  std::optional<tablo::APISayfa> APISayfa;
  // Per data row, its 1-based row number in the source.
  std::vector<std::int64_t> Kaynak;
  // The rows are records of a JSON export: positions count records, not lines.
  bool Kayit = false;

  // The place of a data row (0-based) for messages: "satır 4", "kayıt 1".
  std::string Yer(std::size_t satir) const;
  // The index of the first header equal to the text byte for byte, or -1.
  int Sutun(std::string_view baslik) const;
  std::string_view Hucre(std::size_t satir, std::size_t sutun) const {
    return Satirlar.Hucre(satir, sutun);
  }
  // The source stored a number (XLS, XLSX, JSON), or a date already written as date
  // text (XLS, XLSX).
  bool SayiMi(std::size_t satir, std::size_t sutun) const { return Satirlar.SayiMi(satir, sutun); }
  bool TarihMi(std::size_t satir, std::size_t sutun) const {
    return Satirlar.TarihMi(satir, sutun);
  }
  // A one-line summary of the headers for messages.
  std::string BaslikOzeti() const;

  friend bool operator==(const Tablo&, const Tablo&) = default;
};

// The cell budget of one unit of work that reads a group of files together.
class Butce {
 public:
  // Adds the table's cells (headers × data rows); fails once the total passes the
  // run's limit. The total stays increased after a failure.
  temel::Durum Say(const Tablo& tablo);
  std::int64_t Toplam() const { return toplam_; }

 private:
  std::int64_t toplam_ = 0;
};

Butce YeniButce();

// Reads the file of that name whose whole content is given, choosing the reader by the
// name's extension. The sheet name picks a sheet of an XLS or XLSX workbook; empty
// means the automatic choice. Every error begins with the file name.
temel::HataVeya<Tablo> OkuSayfa(std::string_view ad, std::string_view icerik,
                                std::string_view sayfa);
temel::HataVeya<Tablo> Oku(std::string_view ad, std::string_view icerik);

// The date text of an Excel serial number: YYYY-MM-DD, or YYYY-MM-DD HH:MM:SS when the
// serial has a time of day. A serial that is not finite, or whose date falls outside the
// years 1 to 9999, gives the number itself (NaN, +Inf, -Inf or its shortest decimal
// text), so the cell keeps what the file stored.
std::string ExcelTarihi(bool tarih1904, double seri);

// An error code of the archive library in the program's own words, for the ZIP reader
// here and the package writer; a code that a later library adds is named by its number.
std::string ZipHataMetni(int kod);

}  // namespace tablo
