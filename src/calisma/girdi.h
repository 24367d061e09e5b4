#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "beyan/beyan.h"
#include "denetim/denetim.h"
#include "stopaj/stopaj.h"
#include "temel/hata.h"
#include "temel/zaman.h"
#include "urun/urun.h"

// The settings files of a customer, each in the envelope {"surum": 1, "veri": ...}.
namespace calisma {

inline constexpr std::string_view kProfilDosyasi = "profil.json";
// The limit of a customer's settings file and of the profile.
inline constexpr std::size_t kAyarDosyasiSiniri = 16u << 20;
inline constexpr std::string_view kOranlarDosyasi = "oranlar.json";
inline constexpr std::string_view kDenetimDosyasi = "denetim.json";
inline constexpr std::string_view kMaliyetlerDosyasi = "maliyetler.json";
inline constexpr std::string_view kKDVDosyasi = "kdv.json";
inline constexpr std::string_view kBeyanDosyasi = "beyan.json";

// An agreed commission rate as "oranlar.json" keeps it.
struct Oran {
  std::string Kanal;  // "trendyol" or "hepsiburada"
  std::string Barkod;
  std::string Kategori;
  std::int64_t Oran = 0;  // hundredths of a percent
  temel::Zaman Baslangic;
  temel::Zaman BildirimGunu;  // zero when not given
  std::string Degisim;
  std::int64_t Sure = 0;  // days

  denetim::AnlasmaOrani Anlasma() const;
  friend bool operator==(const struct Oran&, const struct Oran&) = default;
};

struct Oran OranOf(const denetim::AnlasmaOrani& anlasma);

// The audit thresholds and the days a seller has to dispute a deduction, by channel.
struct DenetimAyari {
  denetim::Esikler Esikler;  // a zero threshold means its default
  std::map<std::string, std::int64_t> ItirazSuresi;
  friend bool operator==(const DenetimAyari&, const DenetimAyari&) = default;
};

// All settings of a customer; a missing file leaves its field empty.
struct Girdiler {
  std::vector<struct Oran> Oranlar;
  DenetimAyari Denetim;
  std::vector<urun::Maliyet> Maliyetler;
  stopaj::KDVOranlari KDV;
  beyan::Kayit Beyan;

  // The stored rates in the audit's form, in order.
  std::vector<denetim::AnlasmaOrani> Anlasmalar() const;
};

// A customer name is used in a path only when it is a folder name as it stands.
temel::Durum musteriAdiDenetle(std::string_view ad);

}  // namespace calisma
