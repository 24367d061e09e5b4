#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "denetim/denetim.h"
#include "temel/zaman.h"

// Dispute letters: the audit's findings grouped by channel and check, with the days that
// have passed and the days left to dispute each, and the letter of a group.
namespace itiraz {

// One disputed item, copied from a finding.
struct Kalem {
  std::string SiparisNo;
  std::string Urun;
  temel::Zaman Tarih;  // zero when the finding has no date
  std::int64_t Tutar = 0;
  std::string Olcu;
  std::string Dosya;
  std::string Yer;
  std::int64_t Gecen = 0;  // days from Tarih to the preparation; 0 without a date
  std::int64_t Kalan = 0;  // Sure minus Gecen; may be negative
  bool KalanVar = false;   // a date and a dispute period are known
  friend bool operator==(const Kalem&, const Kalem&) = default;
};

// The findings of one channel and check.
struct Grup {
  std::string Kanal;
  std::string Kontrol;
  std::vector<Kalem> Kalemler;
  std::int64_t Toplam = 0;  // a plain sum that wraps
  std::int64_t Sure = 0;    // days allowed to dispute; 0 when none is known

  // The letter to the channel; donem names the period ("Ekim 2026") or is empty.
  std::string Metin(std::string_view donem) const;

  friend bool operator==(const Grup&, const Grup&) = default;
};

// Channel key to the days a dispute is allowed.
using Sureler = std::map<std::string, std::int64_t, std::less<>>;

// The dispute groups of an audit's findings (those kept apart are not disputed), channels
// in byte order, each channel's groups in the order of their first finding.
std::vector<Grup> Hazirla(const Sureler& sureler, const temel::Zaman& simdi,
                          const denetim::Sonuc& sonuc);

// Whole calendar days from tarih's date to simdi's, each read in its own zone; negative
// when tarih is later.
std::int64_t GecenGun(const temel::Zaman& tarih, const temel::Zaman& simdi);

// Midnight UTC of the calendar date that t has in its own zone.
temel::Zaman gunBasi(const temel::Zaman& t);

// The sentence of a check in a letter; an unknown check is its own sentence.
std::string_view Cumle(std::string_view kontrol);

}  // namespace itiraz
