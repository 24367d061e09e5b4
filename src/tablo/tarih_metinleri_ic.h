#pragma once

// The date texts of a workbook's cells, made once per day for the workbook readers.
// Private to the package.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tablo {

// `ExcelTarihi` of the cells of one workbook. A statement's rows fall on a few hundred
// days at most, so the text of a whole day is made once and kept, in a slot of its own
// for as many days in a row as there are slots; a serial with a time of day is kept
// while the same serial comes again.
class tarihMetinleri {
 public:
  explicit tarihMetinleri(bool tarih1904) : tarih1904_(tarih1904) {}
  // The serial's text, valid until the next call.
  std::string_view Metin(double seri);

 private:
  static constexpr std::size_t kYuva = 512;
  struct yuva {
    // The day kept, -1 for none.
    std::int64_t gun = -1;
    std::string metin;
  };
  bool tarih1904_;
  std::vector<yuva> yuvalar_;
  // The last serial that is no whole day, and its text. NaN never equals itself, so it
  // is written each time.
  double tekSeri_ = std::numeric_limits<double>::quiet_NaN();
  std::string tek_;
};

}  // namespace tablo
