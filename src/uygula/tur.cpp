/*
 * Maps a kind to its message label, field table and selectable sides by comparing its text with
 * the three known kinds. Any other text gets an empty label, the bank field table and no sides.
 * The side lists are constexpr arrays with static lifetime, so the returned spans stay valid.
 */
#include "uygula/tur.h"

#include <array>

namespace uygula {

namespace {

// The order is visible to callers: the test expects Trendyol first.
constexpr std::array<TarafSecenegi, 2> kPazaryeriTaraflari = {{
    {"trendyol", "Trendyol"},
    {"hepsiburada", "Hepsiburada"},
}};

constexpr std::array<TarafSecenegi, 2> kOdemeTaraflari = {{
    {"iyzico", "iyzico"},
    {"paytr", "PayTR"},
}};

}  // namespace

std::string_view Tur::Etiket() const {
  if (*this == TurPazaryeri) return "pazar yeri ekstresi";
  if (*this == TurOdeme) return "ödeme kuruluşu raporu";
  if (*this == TurBanka) return "banka hesap hareketleri";
  return {};
}

std::span<const donustur::Alan> Alanlar(const Tur& tur) {
  if (tur == TurPazaryeri) return donustur::PazaryeriAlanlari;
  if (tur == TurOdeme) return donustur::OdemeAlanlari;
  return donustur::BankaAlanlari;
}

std::span<const TarafSecenegi> Taraflar(const Tur& tur) {
  if (tur == TurPazaryeri) return kPazaryeriTaraflari;
  if (tur == TurOdeme) return kOdemeTaraflari;
  return {};
}

}  // namespace uygula
