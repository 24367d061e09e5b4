#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "beyan/beyan.h"
#include "calisma/calisma.h"
#include "ornek/ajans/uretec_ic.h"
#include "stopaj/stopaj.h"
#include "temel/hata.h"
#include "urun/urun.h"

// The sample agency's customers: each built from its own seeded generator, with its
// months' files and its settings.
namespace ornek::ajans {

struct dosya {
  std::string yol;  // inside the month folder, "/"-separated
  std::string veri;
  friend bool operator==(const dosya&, const dosya&) = default;
};

struct ayDosyalari {
  std::string ay;  // "2026-09", also the month folder's name
  std::vector<dosya> dosyalar;
  friend bool operator==(const ayDosyalari&, const ayDosyalari&) = default;
};

struct musteriVerisi {
  std::string ad;  // also the name of its folder
  std::vector<ayDosyalari> aylar;
  std::vector<calisma::Oran> oranlar;
  std::optional<calisma::DenetimAyari> denetim;
  std::vector<urun::Maliyet> maliyetler;
  stopaj::KDVOranlari kdv;
  std::optional<beyan::Kayit> beyan;
};

// The name of the candidate customer, kept under "adaylar".
inline constexpr std::string_view kAday = "Kulpçuk Çanta Aksesuar";

// The five customers in their fixed order.
temel::HataVeya<std::vector<musteriVerisi>> Musteriler();
// The candidate's three months.
temel::HataVeya<std::vector<ayDosyalari>> aday();

// The month's two Trendyol files, settlements first.
std::vector<dosya> trendyolDosyalari(trendyolAyi& ay);

// Writes every month's files under the base folder of the working folder, making the
// missing folders; a file of the same name is replaced.
temel::Durum aylariYaz(const calisma::Klasor& klasor, std::string_view taban,
                       std::span<const ayDosyalari> aylar);

}  // namespace ornek::ajans
