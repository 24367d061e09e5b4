/*
 * Turns the optional styles part into one number format per cell format entry; with no styles part
 * the list is empty. The part is parsed as one root element while a depth counter tracks nesting:
 * number format codes are gathered into a map by id, and each cell format entry's format id is
 * appended in document order. After the parse, each entry's id is looked up among the gathered
 * codes first and among the built-in formats otherwise.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tablo/xlsx_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/sayi.h"

namespace tablo {
namespace {

constexpr std::string_view kStilParcasi = "xl/styles.xml";

// A whole-number attribute: missing or empty reads as 0, white space around is allowed.
temel::HataVeya<std::int64_t> tamSayiNiteligi(const xmlNitelikleri& nitelikler,
                                              std::string_view ad) {
  // A missing attribute and one holding only white space both trim to empty and read as 0.
  const std::string_view deger = temel::Kirp(nitelikler.Bul(ad).value_or(""));
  if (deger.empty()) return 0;
  if (const auto sayi = temel::TamSayiOku(deger)) return *sayi;
  return std::unexpected(temel::Hataf("%s niteliği %q bir tam sayı değil", ad, deger));
}

}  // namespace

temel::HataVeya<std::vector<sayiBicimi>> tarihStilleri(xlsxParcalari& parcalar) {
  const auto parca = parcalar.Bul(kStilParcasi);
  if (!parca) return std::vector<sayiBicimi>();

  // Depth 1 is the root, 2 its direct children, 3 their entries; an entry counts only directly
  // under its section.
  enum class bolum { yok, bicimler, hucreBicimleri };
  bolum icinde = bolum::yok;
  int derinlik = 0;
  std::map<std::int64_t, sayiBicimi> ozelBicimler;
  std::vector<std::int64_t> hucreBicimleri;

  auto basla = [&](std::string_view ad, const xmlNitelikleri& nitelikler) -> temel::Durum {
    ++derinlik;
    if (derinlik == 2) {
      icinde = ad == "numFmts"   ? bolum::bicimler
               : ad == "cellXfs" ? bolum::hucreBicimleri
                                 : bolum::yok;
    } else if (derinlik == 3 && icinde == bolum::bicimler && ad == "numFmt") {
      TEMEL_ATA(const auto id, tamSayiNiteligi(nitelikler, "numFmtId"));
      // A later format with the same id replaces an earlier one.
      ozelBicimler.insert_or_assign(id, kodBicimi(nitelikler.Bul("formatCode").value_or("")));
    } else if (derinlik == 3 && icinde == bolum::hucreBicimleri && ad == "xf") {
      TEMEL_ATA(const auto id, tamSayiNiteligi(nitelikler, "numFmtId"));
      hucreBicimleri.push_back(id);
    }
    return {};
  };
  auto bitir = [&](std::string_view) -> temel::Durum {
    // The section is cleared as its depth-2 element closes, so entries under a later, unrelated
    // sibling are not taken for formats.
    if (derinlik == 2) icinde = bolum::yok;
    --derinlik;
    return {};
  };
  // Only the error is passed on; whether it came from reading the XML is dropped.
  if (auto durum = parcalar.Coz(*parca, {.basla = basla, .bitir = bitir}); !durum)
    return std::unexpected(std::move(durum.error().hata));

  std::vector<sayiBicimi> bicimler;
  bicimler.reserve(hucreBicimleri.size());
  // For example, an entry with id 164 takes the code read for 164, while id 14 with no such code
  // takes built-in format 14.
  for (const std::int64_t bicim : hucreBicimleri) {
    const auto ozel = ozelBicimler.find(bicim);
    bicimler.push_back(ozel != ozelBicimler.end() ? ozel->second : yerlesikBicim(bicim));
  }
  return bicimler;
}

}  // namespace tablo
