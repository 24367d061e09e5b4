#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "donustur/alan.h"
#include "tablo/tablo.h"
#include "temel/hata.h"
#include "temel/zaman.h"

namespace donustur {

// The user's column and format choices for one file.
struct Esleme {
  // The chosen column of each field by its header text exactly as in the table; a key
  // that is missing or maps to empty text means no column.
  AlanBasliklari Alanlar;
  // The decimal mark of amounts, "," or "."; empty to guess it per column.
  std::string Ondalik;
  // The date layout of every date field but the payment date: a reference-date layout
  // ("02.01.2006"), "ABD" for month-first dates, or empty to guess it per column.
  std::string TarihBicimi;
  // The same for the payment date.
  std::string OdemeTarihiBicimi;
  // Marketplace files: the type value that marks payment rows.
  std::string OdemeTuru;
  // Bank files: rows that continue the description above are joined to it.
  bool DevamBirlestir = false;
  friend bool operator==(const Esleme&, const Esleme&) = default;
};

// A signed amount that did not read, with the advice that the converters print beside
// the error.
struct TutarHatasi {
  temel::Hata hata;
  std::string_view tavsiye;
};

// The advice beside an amount that did not read as a number.
inline constexpr std::string_view kOndalikTavsiyesi = "Ondalık işaretini kontrol edin";

// One statement file prepared for conversion. Callers fill the three public fields. The
// cell readers keep the guesses they make about a column (decimal mark, month-first
// dates, the meaning of a lone C) so that each is made once per file and field; a
// Dosya is therefore used by one task at a time.
class Dosya {
 public:
  // The read sheet: its headers are unique and every row has one cell per header.
  tablo::Tablo Tablo;
  donustur::Esleme Esleme;
  // The side key of the file ("trendyol", "iyzico" ...).
  std::string Taraf;

  // The index of the column chosen for the field, or -1 when none is chosen or the file
  // lacks the chosen header.
  int sutun(std::string_view alan) const;
  // The cell of a data row (0-based, valid) in the field's column; empty without one.
  std::string_view metin(std::size_t satir, std::string_view alan) const;
  // The field has a column in this file.
  bool eslendi(std::string_view alan) const;

  // The cell readers of the converters; rows are 0-based valid data rows, fields are
  // keys of the field tables.

  // The amount of a field in kuruş; 0 without a column.
  temel::HataVeya<std::int64_t> para(std::size_t satir, std::string_view alan);
  // The date of a field: its calendar day at 00:00:00 UTC.
  temel::HataVeya<temel::Zaman> gun(std::size_t satir, std::string_view alan);
  // Advice for a date of the field that did not read; names only the user's choice.
  std::string tarihIpucu(std::size_t satir, std::string_view alan) const;
  // The user's date layout for the field.
  std::string_view yazilanBicim(std::string_view alan) const;
  // The "tutar" amount signed by the "yon" column when one is chosen.
  std::expected<std::int64_t, TutarHatasi> yonluTutar(std::size_t satir);
  // A direction cell (+1 in, -1 out, 0 blank) with this file's meaning of a lone C.
  temel::HataVeya<int> yon(std::string_view hucre);

  // The row guards of the converters.

  // The foreign unit of the row's currency cell; empty for TL or without a column.
  std::string tlDisi(std::size_t satir) const;
  // One of the fields' cells reads as a total, a carried-over balance or a page line.
  bool ozetHucresi(std::size_t satir, std::initializer_list<std::string_view> alanlar) const;
  // The row's description states a balance brought or carried forward, and nothing
  // else: no movement, whatever its date and amount say.
  bool bakiyeSatiri(std::size_t satir) const;
  // The row's date cell repeats the header chosen for the date.
  bool baslikTekrari(std::size_t satir) const;

 private:
  std::string_view hucreAl(std::size_t satir, int sutunNo) const;
  std::string_view ondalikTahmini(std::string_view alan, int sutunNo);
  std::string_view bicimTahmini(std::string_view alan, int sutunNo);

  // Per field key: the guessed decimal mark and the guessed layout, empty ones included.
  std::map<std::string, std::string, std::less<>> ondalik;
  std::map<std::string, std::string, std::less<>> bicim;
  // The meaning of a lone C in the direction column, once the column was searched.
  int cYonu = 0;
  bool cBakildi = false;
};

}  // namespace donustur
