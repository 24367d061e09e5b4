/*
 * Reads a customer's VAT rates from typed text or from a table file, and answers the rate of one
 * barcode. Each rate text is stripped of blanks and percent signs, parsed with a comma as decimal
 * separator into hundredths, and refused outside 0..10000. KDVOku finds the rate and barcode
 * columns by header words. It then walks the rows in order, sending barcode-less rows to the
 * single rate and the rest to the per-product map, and the first bad row ends the read with a
 * message naming the file and the row.
 */
#include "stopaj/kdv.h"

#include <array>
#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "stopaj/kdv_ic.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace stopaj {

namespace {

constexpr std::string_view kOranHatasi =
    "KDV oranı yüzde olarak yazılmalı, 0 ile 100 arasında (ör. 20 ya da 10)";

// Blanks, then every "%" at either end, then blanks again.
std::string_view yuzdesiz(std::string_view metin) {
  metin = temel::Kirp(metin);
  while (!metin.empty() && metin.front() == '%') metin.remove_prefix(1);
  while (!metin.empty() && metin.back() == '%') metin.remove_suffix(1);
  return temel::Kirp(metin);
}

// The column of the first word that a folded header holds; -1 when none does.
int sutunBul(const tablo::Tablo& tablo, std::span<const std::string_view> kelimeler) {
  std::vector<std::string> katli;
  for (const std::string& baslik : tablo.Basliklar) katli.push_back(donustur::Katla(baslik));
  const auto sutun = donustur::KelimeliBaslik(katli, kelimeler);
  return sutun ? static_cast<int>(*sutun) : -1;
}

}  // namespace

bool KDVOranlari::Bos() const { return !TekVar && Urun.empty(); }

std::optional<std::int64_t> KDVOranlari::Oran(std::string_view barkod) const {
  barkod = temel::Kirp(barkod);
  // A blank barcode never reaches the map, so an entry under the empty key is never returned.
  if (!barkod.empty())
    if (auto bulunan = Urun.find(barkod); bulunan != Urun.end()) return bulunan->second;
  if (TekVar) return Tek;
  return std::nullopt;
}

temel::HataVeya<std::int64_t> oranOku(std::string_view metin) {
  // Empty text parses as 0 here, so a barcode row with an empty rate cell gets 0 %.
  const auto oran = donustur::Kurus(yuzdesiz(metin), ",");
  if (!oran || *oran < 0 || *oran > 10000)
    return std::unexpected(temel::Hata(std::string(kOranHatasi)));
  return *oran;
}

temel::HataVeya<KDVOranlari> TekOranOku(std::string_view metin) {
  // Checked before parsing, since oranOku reads empty text as 0 and nothing typed must set no
  // rate.
  if (yuzdesiz(metin).empty()) return KDVOranlari{};
  TEMEL_ATA(const std::int64_t oran, oranOku(metin));
  KDVOranlari oranlar;
  oranlar.Tek = oran;
  oranlar.TekVar = true;
  return oranlar;
}

temel::HataVeya<KDVOranlari> KDVOku(std::string_view ad, std::string_view icerik) {
  TEMEL_ATA(const tablo::Tablo tablo, tablo::Oku(ad, icerik));
  constexpr std::array<std::string_view, 3> kBarkod = {"BARKOD", "BARCODE", "SKU"};
  constexpr std::array<std::string_view, 2> kOran = {"KDV", "VAT"};
  const int barkodSutunu = sutunBul(tablo, kBarkod);
  const int oranSutunu = sutunBul(tablo, kOran);
  if (oranSutunu < 0)
    return std::unexpected(
        temel::Hataf("%s: KDV oranı sütunu bulunamadı (başlığında KDV yazmalı)", ad));

  KDVOranlari oranlar;
  for (std::size_t i = 0; i < tablo.Satirlar.size(); ++i) {
    const tablo::SatirGorunumu satir = tablo.Satirlar[i];
    const std::string_view oranHucresi = temel::Kirp(satir[static_cast<std::size_t>(oranSutunu)]);
    const std::string_view barkod =
        barkodSutunu < 0 ? std::string_view{}
                         : temel::Kirp(satir[static_cast<std::size_t>(barkodSutunu)]);
    // Only a row blank in both cells is skipped; a barcode with an empty rate cell is kept at 0 %.
    if (oranHucresi.empty() && barkod.empty()) continue;
    const std::string yer = temel::Bicimle("%s %s", ad, tablo.Yer(i));
    const auto oran = oranOku(oranHucresi);
    if (!oran) return std::unexpected(temel::Hataf("%s: %v", yer, oran.error()));
    if (barkod.empty()) {
      // A second barcode-less row is refused even when its rate equals the first.
      if (oranlar.TekVar)
        return std::unexpected(temel::Hataf(
            "%s: barkodsuz ikinci oran; bütün ürünler için tek oran yazılabilir", yer));
      oranlar.Tek = *oran;
      oranlar.TekVar = true;
      continue;
    }
    // try_emplace keeps the first rate; a repeat at the same rate passes, and at another rate it
    // is refused.
    const auto [yeri, yeni] = oranlar.Urun.try_emplace(std::string(barkod), *oran);
    if (!yeni && yeri->second != *oran)
      return std::unexpected(temel::Hataf("%s: aynı barkod iki farklı oranla yazılmış", yer));
  }
  return oranlar;
}

}  // namespace stopaj
