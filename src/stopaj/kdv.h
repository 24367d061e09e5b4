#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "temel/hata.h"
#include "temel/json.h"

// A customer's VAT rates: one rate for all products, one rate per barcode, or both.
namespace stopaj {

// Rates are hundredths of a percent (2000 is 20 %); the readers store only 0..10000.
struct KDVOranlari {
  std::int64_t Tek = 0;
  bool TekVar = false;  // Tek is set; a Tek of 0 with TekVar is a real 0 % rate
  std::map<std::string, std::int64_t, std::less<>> Urun;  // by barcode

  // No rate at all is set.
  bool Bos() const;
  // The product's own rate, else the single rate when one is set. A blank barcode is
  // no barcode: it never finds a per-product rate.
  std::optional<std::int64_t> Oran(std::string_view barkod) const;

  friend bool operator==(const KDVOranlari&, const KDVOranlari&) = default;
};

// A rate typed by the user: empty text (blanks and "%" signs alone included) sets no
// rate and is no error; otherwise one rate for all products.
temel::HataVeya<KDVOranlari> TekOranOku(std::string_view metin);

// A VAT list file: a rate column whose header holds KDV or VAT, and an optional barcode
// column (BARKOD, BARCODE or SKU). A row without barcode sets the single rate. The first
// problem ends the reading with a message naming the file or the row.
temel::HataVeya<KDVOranlari> KDVOku(std::string_view ad, std::string_view icerik);

// The rates as the customer settings file "kdv.json" holds them: "tek" and "tekVar"
// always, "urun" only when it has rates, its barcodes in ascending byte order.
nlohmann::ordered_json KDVJsonu(const KDVOranlari& oranlar);
// The same form read back, members named in any letter case and others ignored; a member
// of another shape is an error.
temel::HataVeya<KDVOranlari> KDVJsonOku(const temel::JsonDeger& deger);

}  // namespace stopaj
