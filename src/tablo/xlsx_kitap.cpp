#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tablo/xlsx_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace tablo {
namespace {

constexpr std::string_view kKitapParcasi = "xl/workbook.xml";
constexpr std::string_view kIliskiParcasi = "xl/_rels/workbook.xml.rels";
// Transitional Office Open XML binds the sheets' "r:id" to this namespace.
constexpr std::string_view kIliskiUzayi =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

struct sayfaKaydi {
  std::string ad;
  std::string iliski;
};

struct kitapKaydi {
  std::string tarih1904;
  std::vector<sayfaKaydi> sayfalar;
};

// A relationship's target as a part path: absolute below the package root, or relative
// to the workbook's folder, cleaned as slash-separated paths are. A ".." that has
// nothing left to remove stays, so no target can reach an entry outside the tree.
std::string parcaYolu(std::string_view hedef) {
  if (hedef.starts_with('/')) return std::string(hedef.substr(1));
  std::vector<std::string_view> parcalar{"xl"};
  while (true) {
    const std::size_t bolu = hedef.find('/');
    const std::string_view parca = hedef.substr(0, bolu);
    if (parca == "..") {
      if (!parcalar.empty() && parcalar.back() != "..")
        parcalar.pop_back();
      else
        parcalar.push_back(parca);
    } else if (!parca.empty() && parca != ".") {
      parcalar.push_back(parca);
    }
    if (bolu == std::string_view::npos) break;
    hedef.remove_prefix(bolu + 1);
  }
  if (parcalar.empty()) return ".";
  std::string yol;
  for (const std::string_view parca : parcalar) {
    if (!yol.empty()) yol += '/';
    yol += parca;
  }
  return yol;
}

// Opens, decodes and closes one of the two parts that name the sheets.
temel::Durum kayitOku(xlsxParcalari& parcalar, std::string_view yol, const xmlOlaylari& olaylar) {
  const auto parca = parcalar.Bul(yol);
  if (!parca) return std::unexpected(temel::Hataf("XLSX içinde %s yok", yol));
  auto durum = parcalar.Coz(*parca, olaylar);
  if (!durum) {
    auto& [hata, okuma] = durum.error();
    if (!okuma) return std::unexpected(std::move(hata));
    return std::unexpected(temel::Hataf("%s: %w", yol, hata));
  }
  return {};
}

temel::HataVeya<kitapKaydi> kitapOku(xlsxParcalari& parcalar) {
  kitapKaydi kitap;
  int derinlik = 0;
  bool sayfalarda = false;
  auto basla = [&](std::string_view ad, const xmlNitelikleri& nitelikler) -> temel::Durum {
    ++derinlik;
    if (derinlik == 2 && ad == "workbookPr") {
      if (const auto deger = nitelikler.Bul("date1904")) kitap.tarih1904 = *deger;
    } else if (derinlik == 2) {
      sayfalarda = ad == "sheets";
    } else if (derinlik == 3 && sayfalarda && ad == "sheet") {
      kitap.sayfalar.push_back({std::string(nitelikler.Bul("name").value_or("")),
                                std::string(nitelikler.Bul(kIliskiUzayi, "id").value_or(""))});
    }
    return {};
  };
  auto bitir = [&](std::string_view) -> temel::Durum {
    if (derinlik == 2) sayfalarda = false;
    --derinlik;
    return {};
  };
  TEMEL_DENE(kayitOku(parcalar, kKitapParcasi, {.basla = basla, .bitir = bitir}));
  return kitap;
}

// Relationship id to part path; a later relationship with the same id replaces an earlier.
temel::HataVeya<std::map<std::string, std::string, std::less<>>> iliskileriOku(
    xlsxParcalari& parcalar) {
  std::map<std::string, std::string, std::less<>> yollar;
  int derinlik = 0;
  auto basla = [&](std::string_view ad, const xmlNitelikleri& nitelikler) -> temel::Durum {
    ++derinlik;
    if (derinlik == 2 && ad == "Relationship")
      yollar.insert_or_assign(std::string(nitelikler.Bul("Id").value_or("")),
                              parcaYolu(nitelikler.Bul("Target").value_or("")));
    return {};
  };
  auto bitir = [&](std::string_view) -> temel::Durum {
    --derinlik;
    return {};
  };
  TEMEL_DENE(kayitOku(parcalar, kIliskiParcasi, {.basla = basla, .bitir = bitir}));
  return yollar;
}

}  // namespace

temel::HataVeya<sayfaListesi> sayfaYollari(xlsxParcalari& parcalar) {
  TEMEL_ATA(auto kitap, kitapOku(parcalar));
  TEMEL_ATA(const auto yollar, iliskileriOku(parcalar));

  sayfaListesi liste;
  liste.tarih1904 = kitap.tarih1904 == "1" || temel::Kucult(kitap.tarih1904) == "true";
  for (auto& sayfa : kitap.sayfalar) {
    const auto yol = yollar.find(sayfa.iliski);
    if (yol != yollar.end()) liste.sayfalar.push_back({std::move(sayfa.ad), yol->second});
  }
  return liste;
}

}  // namespace tablo
