#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ornek/ajans/uretec_ic.h"
#include "temel/zaman.h"

// The layouts in which the sample agency writes its statements, as real exports are:
// API pages, workbooks and CSV files, with the texts of numbers, money and dates.
namespace ornek::ajans {

// One key of a JSON record and its value as finished JSON text.
struct alan {
  std::string ad;
  std::string deger;
};
using kayit = std::vector<alan>;
// A table for a workbook or CSV file, the header first.
using satirlar_t = std::vector<std::vector<std::string>>;

// One API-style JSON page holding the records.
std::string apiYaniti(std::span<const kayit> kayitlar);

std::string bankaDosyasi(std::span<const bankaSatiri> hareketler, std::int64_t acilis, bool kitap);

// A one-sheet workbook of text cells.
std::string xlsxDosyasi(std::string_view sayfa, const satirlar_t& satirlar);
// The spreadsheet letters of a column number from 1: A, …, Z, AA, …
std::string sutun(int n);

// Fields joined by ";", CR LF after every line.
std::string csvDosyasi(const satirlar_t& satirlar);
// Fields joined by ",", LF after every line.
std::string csvVirgul(const satirlar_t& satirlar);

// Plain decimal text of kuruş: 349.90, -120.50.
std::string sayi(std::int64_t kurus);
// A quoted JSON string.
std::string metin(std::string_view s);
// Unix milliseconds of 09:00 UTC on the date's day.
std::string zaman(const temel::Zaman& tarih);
// 01.09.2026
std::string gun(const temel::Zaman& tarih);
std::string tamsayi(std::int64_t n);

}  // namespace ornek::ajans
