#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "temel/hata.h"

// Declaration periods: a whole year, a quarter or a month, with the key text that every
// period choice submits and reads back.
namespace beyan {

// A month when Ay > 0, else a quarter when Ceyrek > 0, else the whole year. A valid
// period has Yil in 2000..2100 and never both Ay and Ceyrek.
struct Donem {
  int Yil = 0;
  int Ceyrek = 0;  // 1..4; 0 = not a quarter
  int Ay = 0;      // 1..12; 0 = not a month

  bool AyMi() const { return Ay > 0; }
  bool CeyrekMi() const { return Ay <= 0 && Ceyrek > 0; }
  // The month keys ("2025-03") of the period in calendar order; a period that is
  // neither month nor quarter gives the twelve months of its year.
  std::vector<std::string> Aylar() const;
  // "2025-03", "2025-D1" or "2025"; DonemOku reads it back.
  std::string Anahtar() const;
  // "Mart 2025", "2025 1. dönem (Ocak-Mart)" or "2025 yılı". Page templates call it by
  // this name.
  std::string Ad() const;

  friend bool operator==(const Donem&, const Donem&) = default;
};

// A period key as a user or a form gives it, white space around it allowed: "2025",
// "2025-D1" (leading zeros allowed after the D) or "2025-03".
temel::HataVeya<Donem> DonemOku(std::string_view metin);

}  // namespace beyan
