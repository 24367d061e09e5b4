#pragma once

// Workbooks made by tests and benchmarks: a small ZIP writer over libzip and the parts
// of a minimal XLSX package around the sheets a test writes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tablo::deneme {

// One archive entry: `bas`, then `tekrar` copies of `govde`, then `son`. The copies are
// compressed a block of them once, so a huge entry costs neither the memory nor the time
// of its whole content.
struct ZipGirdisi {
  std::string ad;
  std::string bas;
  std::string govde = {};
  std::uint64_t tekrar = 0;
  std::string son = {};
  bool sakla = false;  // stored instead of Deflate
};

// Header fields of a written archive's entry, changed in its local and central headers
// alike: what a damaged or hostile archive may claim.
enum class ZipAlani { Yontem, Boyut, Bayraklar };

struct Sayfa {
  std::string ad;
  std::string veri;  // the content of "sheetData"
};

struct Kitap {
  std::vector<Sayfa> sayfalar;
  // The "si" elements of "xl/sharedStrings.xml"; no part when absent.
  std::optional<std::string> ortakMetinler;
  // The whole "xl/styles.xml"; no part when absent.
  std::optional<std::string> stiller;
  // Attributes of "workbookPr", such as date1904="1".
  std::string kitapNitelikleri;
};

// A sheet part is kSayfaBasi, the content of "sheetData", then kSayfaSonu.
inline constexpr std::string_view kSayfaBasi =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    "<sheetData>";
inline constexpr std::string_view kSayfaSonu = "</sheetData></worksheet>";
// The shared-string part is kOrtakBasi, the "si" elements, then kOrtakSonu.
inline constexpr std::string_view kOrtakBasi =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
inline constexpr std::string_view kOrtakSonu = "</sst>";

// The archive's bytes, written by libzip with its entries in the given order.
std::string ZipYaz(const std::vector<ZipGirdisi>& girdiler);

void ZipYamala(std::string& zip, std::string_view ad, ZipAlani alan, std::uint32_t deger);

// Renames an entry in place; the new name has the old one's length.
void ZipAdDegistir(std::string& zip, std::string_view eski, std::string_view yeni);

std::string KitapXml(const Kitap& kitap);

std::string IliskiXml(std::size_t sayfaSayisi);

// A styles part with these custom formats (numFmtId, formatCode) and cell formats
// (numFmtId of each "xf").
std::string StilXml(const std::vector<std::pair<int, std::string>>& bicimler,
                    const std::vector<int>& hucreBicimleri);

// The parts of the workbook: sheet i (from 1) is "xl/worksheets/sheet<i>.xml" under the
// relationship "rId<i>".
std::vector<ZipGirdisi> Parcalar(const Kitap& kitap);

std::string KitapYaz(const Kitap& kitap);

// A workbook of one small table whose shared strings, long ones of a repeated letter,
// inflate to about `bayt` bytes from a file a thousand times smaller.
std::string OrtakMetinBombasi(std::uint64_t bayt);

// The part of that name, to change before the archive is written.
ZipGirdisi& Parca(std::vector<ZipGirdisi>& parcalar, std::string_view ad);

// Cells and rows of "sheetData".
std::string Satir(std::int64_t no, std::string_view hucreler);

std::string MetinHucresi(std::string_view referans, std::string_view metin);

std::string DegerHucresi(std::string_view referans, std::string_view deger,
                         std::string_view nitelikler = "");

// A DOCTYPE for `kok` with nine levels of entities, each ten of the one below: "&l9;"
// would expand to a billion "ha".
std::string VarlikPatlamasi(std::string_view kok);

}  // namespace tablo::deneme
