#pragma once

#include <cstdint>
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

// One read sheet; a plain value whose methods only read it.
struct Tablo {
  std::string Ad;
  std::vector<std::string> Basliklar;
  std::vector<std::vector<std::string>> Satirlar;
  // Per cell: the source stored a number (XLS, XLSX, JSON). Absent for CSV and TXT.
  std::optional<std::vector<std::vector<bool>>> Sayi;
  // Per cell: the source stored a date, already written as date text (XLS, XLSX).
  std::optional<std::vector<std::vector<bool>>> Tarih;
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
  bool SayiMi(std::size_t satir, std::size_t sutun) const;
  bool TarihMi(std::size_t satir, std::size_t sutun) const;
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
