#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "temel/hata.h"
#include "uygula/uygula.h"

// The parts of the single run that its tests reach one by one.
namespace komut {

// From an entry or name text of the per-file flags to the input paths it named, each
// once, in reading order; two identical texts share one row.
using kullanimTablosu = std::map<std::string, std::vector<std::string>, std::less<>>;

// The text, lower-cased, is a party key of the kind.
bool tarafGecerli(std::string_view metin, const uygula::Tur& tur);
// The party keys of the kind joined with " ya da ".
std::string tarafAdlari(const uygula::Tur& tur);

struct tarafVeYol {
  std::string taraf;  // empty without a prefix
  std::string yol;
};
// Splits a list item into its party prefix and the path.
temel::HataVeya<tarafVeYol> tarafAyir(std::string_view oge, const uygula::Tur& tur);

// The values of the entries that name the file, in list order; every such entry gets the
// path in its row of the usage table.
std::vector<std::string> dosyaSecimi(std::span<const std::string> girdiler, std::string_view yol,
                                     kullanimTablosu& kullanim);
// Whether a continued-description name names the bank file; every such name gets the path
// in its row.
bool adVerildi(std::span<const std::string> adlar, std::string_view yol, kullanimTablosu& kullanim);
// The name equals one of the paths or the name of one without its folder.
bool adlardan(std::string_view ad, std::span<const std::string> yollar);
// The path's extension, lower-cased, is that of a workbook.
bool calismaKitabi(std::string_view yol);

}  // namespace komut
