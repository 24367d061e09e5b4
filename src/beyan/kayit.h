#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "beyan/donem.h"
#include "temel/hata.h"
#include "temel/json.h"

// The declaration record: what the declared withholding bases mean, the figures
// themselves, the settings of the check and two totals read off tax-office screens. It
// is what the customer's "beyan.json" holds and what the declaration page assembles.
namespace beyan {

// One declared figure, in kuruş.
struct Rakam {
  beyan::Donem Donem;
  std::int64_t Tutar = 0;      // the declared base
  std::int64_t PazarDisi = 0;  // the part of Tutar from sales outside the statements read
  friend bool operator==(const Rakam&, const Rakam&) = default;
};

// A total read off a tax-office screen, in kuruş.
struct EkranToplami {
  beyan::Donem Donem;
  std::int64_t Tutar = 0;
  friend bool operator==(const EkranToplami&, const EkranToplami&) = default;
};

// What the declared figures mean.
struct Tanim {
  std::vector<std::string> Kanallar;  // channels covered; empty = every channel found
  bool KDVDahil = false;              // the figures include VAT
  bool IadeDusulmus = false;          // returns were already deducted from them
  friend bool operator==(const Tanim&, const Tanim&) = default;
};

inline constexpr int kEnCokRakam = 12;

// Zero settings stand for their defaults, which are applied where the record is used and
// never written back into it.
struct Kayit {
  beyan::Tanim Tanim;
  std::vector<Rakam> Rakamlar;             // at most 12, one per period
  int BeyanGunu = 0;                       // 1..28; 0 = the 26th
  std::int64_t NetEsik = 0;                // hundredths of a percent, up to 5000; 0 = 200
  std::optional<int> KenarGun;             // 0..10 slack days; absent = 3, 0 = no slack
  std::optional<EkranToplami> Kesintiler;  // the screen of deductions made
  std::optional<EkranToplami> Mahsup;      // the offset of the last provisional return

  // The first failed check, in a fixed order, as the message shown to the user.
  temel::Durum Denetle() const;
  // The effective slack days: KenarGun when present, else 3.
  int KenarGunu() const;

  friend bool operator==(const Kayit&, const Kayit&) = default;
};

// An amount typed by the user in Turkish writing ("1.234,56", "12 TL"), in kuruş: never
// negative, at most 1.000.000.000.000,00 TL.
temel::HataVeya<std::int64_t> TutarOku(std::string_view metin);

// The record as "beyan.json" holds it: members in a fixed order, empty and zero settings
// left out.
nlohmann::ordered_json KayitJsonu(const Kayit& kayit);
// The same form read back, members named in any letter case and others ignored; a
// missing member leaves its field zero, empty or absent.
temel::HataVeya<Kayit> KayitJsonOku(const temel::JsonDeger& deger);

}  // namespace beyan
