#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tablo/xlsx_ic.h"
#include "temel/bicim.h"

namespace tablo {
namespace {

constexpr std::string_view kOrtakMetinParcasi = "xl/sharedStrings.xml";

// The state of one pass over the shared-string part.
class ortakMetinOkuyucu final : public xmlDinleyici {
 public:
  // Room is made once from the part's claimed size, as far as the limits allow: the
  // texts are never longer than the part, and a string takes at least five bytes
  // ("<si/>"). Room not written to costs no memory.
  explicit ortakMetinOkuyucu(std::uint64_t boyut) {
    metinler_.YerAc(static_cast<std::size_t>(std::min<std::uint64_t>(boyut, kAcilmaSiniri)),
                    static_cast<std::size_t>(std::min<std::uint64_t>(
                        boyut / 5, static_cast<std::uint64_t>(kHucreSiniri))));
  }

  temel::Durum basla(std::string_view ad, const xmlNitelikleri&) override {
    if (atlanan_ > 0) {
      ++atlanan_;
    } else if (adMi(ad, "si")) {
      if (static_cast<std::int64_t>(metinler_.Boyut()) >= kHucreSiniri)
        return std::unexpected(hucreSiniri());
      simdiki_.clear();
      siIcinde_ = true;
      acik_.push_back(oge::si);
    } else if (adMi(ad, "t")) {
      if (siIcinde_) topla_ = true;
      kacis_ = {};
      acik_.push_back(oge::t);
    } else if (adMi(ad, "rPh")) {
      // A phonetic reading is a guide above the text, not part of it.
      atlanan_ = 1;
    } else {
      acik_.push_back(oge::diger);
    }
    return {};
  }

  temel::Durum bitir(std::string_view) override {
    if (atlanan_ > 0) {
      --atlanan_;
      return {};
    }
    const oge biten = acik_.back();
    acik_.pop_back();
    if (biten == oge::t) {
      if (topla_) TEMEL_DENE(kacis_.Bitir(simdiki_));
      topla_ = false;
    } else if (biten == oge::si) {
      metinler_.Ekle(simdiki_);
      simdiki_.clear();
      siIcinde_ = false;
    }
    return {};
  }
  // Which element ends is known from `acik_`.
  bool bitisAdiIster() const override { return false; }

  temel::Durum metin(std::string_view parca) override {
    if (!topla_ || atlanan_ > 0) return {};
    return kacis_.Ekle(simdiki_, parca);
  }

  bool atliyor() const { return atlanan_ > 0; }
  metinListesi bitti() && { return std::move(metinler_); }

 private:
  metinListesi metinler_;
  std::string simdiki_;
  xKacisCozucu kacis_;
  bool siIcinde_ = false;
  bool topla_ = false;
  int atlanan_ = 0;
  enum class oge : std::uint8_t { diger, si, t };
  // The elements open outside a phonetic reading, innermost last.
  std::vector<oge> acik_;
};

}  // namespace

temel::HataVeya<metinListesi> ortakMetinler(xlsxParcalari& parcalar) {
  const auto parca = parcalar.Bul(kOrtakMetinParcasi);
  if (!parca) return metinListesi();
  ortakMetinOkuyucu okuyucu(parcalar.Boyut(*parca));
  auto durum = parcalar.Akit(*parca, okuyucu);
  if (!durum) {
    auto& [hata, okuma] = durum.error();
    if (okuma && !okuyucu.atliyor())
      return std::unexpected(temel::Hataf("sharedStrings: %w", hata));
    return std::unexpected(std::move(hata));
  }
  return std::move(okuyucu).bitti();
}

}  // namespace tablo
