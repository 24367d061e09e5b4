/*
 * Reads a seller's cost list from any table file. It picks the barcode, cargo and cost columns
 * from the headers and refuses the file when the barcode or cost column is missing or the file has
 * too many rows. okuyucu guesses one decimal mark from all amount cells when it is built, then
 * reads the rows in order. Each row is checked for barcode, repeat, cost and then cargo, and the
 * first failure ends the read with an error that names the row.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "donustur/donustur.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "urun/maliyet.h"

namespace urun {

namespace {

constexpr std::int64_t kEnCokUrun = 50'000;

struct Sutunlar {
  std::optional<std::size_t> barkod;
  std::optional<std::size_t> kargo;
  std::optional<std::size_t> maliyet;
};

// The headers are folded first so that the keyword lists match them in a single form.
Sutunlar sutunlariBul(const std::vector<std::string>& basliklar) {
  std::vector<std::string> katli;
  katli.reserve(basliklar.size());
  for (const std::string& b : basliklar) katli.push_back(donustur::Katla(b));

  constexpr std::array<std::string_view, 3> kBarkod{"BARKOD", "BARCODE", "SKU"};
  constexpr std::array<std::string_view, 3> kKargo{"KARGO", "CARGO", "SHIPPING"};
  Sutunlar s;
  s.barkod = donustur::KelimeliBaslik(katli, kBarkod);
  s.kargo = donustur::KelimeliBaslik(katli, kKargo);
  // "Kargo Maliyeti" is the cargo share, never the unit cost.
  for (std::size_t i = 0; i < katli.size() && !s.maliyet; ++i) {
    // Comparing with an empty optional is false, so without a cargo column every header may be the
    // cost column. A file whose only cost header is "Kargo Maliyeti" therefore has no cost column
    // and is refused.
    if (i == s.kargo) continue;
    if (katli[i].find("MALIYET") != std::string::npos || katli[i].find("COST") != std::string::npos)
      s.maliyet = i;
  }
  return s;
}

class okuyucu {
 public:
  okuyucu(std::string_view ad, const tablo::Tablo& tablo, const Sutunlar& sutunlar)
      : ad_(ad), tablo_(tablo), sutunlar_(sutunlar) {
    // One decimal mark for the whole list, so that a cell whose own text is ambiguous
    // (1.250) reads as the rest of its list does.
    std::vector<std::string> tutarlar;
    // Every row's cost cell, and its cargo cell when that column exists, votes, including blank
    // rows skipped later; so "1.250" among comma amounts reads as 125 000 kuruş.
    tutarlar.reserve(tablo_.Satirlar.size() * 2);
    for (std::size_t i = 0; i < tablo_.Satirlar.size(); ++i) {
      tutarlar.emplace_back(hucre(i, sutunlar_.maliyet));
      if (sutunlar_.kargo) tutarlar.emplace_back(hucre(i, sutunlar_.kargo));
    }
    ondalik_ = donustur::OndalikTahmini(tutarlar);
  }

  temel::HataVeya<std::vector<Maliyet>> oku() {
    std::vector<Maliyet> liste;
    for (std::size_t i = 0; i < tablo_.Satirlar.size(); ++i) {
      const std::string_view barkod = hucre(i, sutunlar_.barkod);
      const std::string_view maliyet = hucre(i, sutunlar_.maliyet);
      const std::string_view kargo = hucre(i, sutunlar_.kargo);
      // Only the three read cells decide whether a row is blank; text in other columns does not
      // keep it.
      if (barkod.empty() && maliyet.empty() && kargo.empty()) continue;
      TEMEL_ATA(Maliyet m, satir(i, barkod, maliyet, kargo));
      liste.push_back(std::move(m));
    }
    return liste;
  }

 private:
  std::string_view hucre(std::size_t satir, std::optional<std::size_t> sutun) const {
    // A missing column reads as an empty cell, so a list without a cargo column gives no cargo
    // share.
    return sutun ? temel::Kirp(tablo_.Satirlar[satir][*sutun]) : std::string_view();
  }

  // The checks in the order a user fixes a row, each failure naming the row.
  temel::HataVeya<Maliyet> satir(std::size_t i, std::string_view barkod, std::string_view maliyet,
                                 std::string_view kargo) {
    const std::string yer = ad_ + " " + tablo_.Yer(i);
    if (barkod.empty()) return std::unexpected(temel::Hataf("%s: barkod yok", yer));
    // The repeat check uses the trimmed barcode and runs before the amounts are read; its message
    // names the row where the barcode first appeared.
    const auto [onceki, yeni] = gorulen_.try_emplace(std::string(barkod), i);
    if (!yeni)
      return std::unexpected(
          temel::Hataf("%s: bu barkod %s satırında da var; her ürün bir kez yazılır", yer,
                       tablo_.Yer(onceki->second)));

    Maliyet m;
    m.Barkod = std::string(barkod);
    const auto birim = donustur::Kurus(maliyet, ondalik_);
    // A negative cost is refused just like unreadable text.
    if (!birim || *birim < 0)
      return std::unexpected(
          temel::Hataf("%s: maliyet okunamadı (TL olarak yazın, ör. 12,50)", yer));
    m.MaliyetKurus = *birim;
    // A non-empty cargo cell sets KargoVar even when it reads as 0, which the JSON form then
    // keeps.
    if (!kargo.empty()) {
      const auto pay = donustur::Kurus(kargo, ondalik_);
      if (!pay || *pay < 0)
        return std::unexpected(
            temel::Hataf("%s: kargo payı okunamadı (TL olarak yazın, ör. 3,00)", yer));
      m.KargoKurus = *pay;
      m.KargoVar = true;
    }
    return m;
  }

  std::string ad_;
  const tablo::Tablo& tablo_;
  Sutunlar sutunlar_;
  std::string ondalik_;
  std::unordered_map<std::string, std::size_t> gorulen_;  // barcode to its first row
};

}  // namespace

temel::HataVeya<std::vector<Maliyet>> MaliyetOku(std::string_view ad, std::string_view veri) {
  TEMEL_ATA(const tablo::Tablo tablo, tablo::Oku(ad, veri));
  const Sutunlar sutunlar = sutunlariBul(tablo.Basliklar);
  // Only the barcode and cost columns are required; cargo is optional.
  if (!sutunlar.barkod || !sutunlar.maliyet)
    return std::unexpected(temel::Hataf(
        "%s: Barkod ve Maliyet sütunları gerekli; dosyadaki başlıklar bunları karşılamıyor", ad));
  // The limit counts every table row, blank ones included, before any row is checked, so 50 001
  // rows are refused even if the first would fail anyway.
  if (tablo.Satirlar.size() > static_cast<std::size_t>(kEnCokUrun))
    return std::unexpected(
        temel::Hataf("%s: en çok %d ürün okunur; listeyi bölün", ad, kEnCokUrun));
  // okuyucu keeps a reference to tablo, which lives until this call returns.
  return okuyucu(ad, tablo, sutunlar).oku();
}

}  // namespace urun
