#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/beyan/cizelge_ic.h"
#include "arayuz/klasor/pano_ic.h"
#include "arayuz/musteri/karsilastirma_ic.h"
#include "arayuz/musteri/musteri_ic.h"
#include "arayuz/musteri/panel.h"
#include "calisma/calisma.h"
#include "rapor/rapor.h"
#include "temel/zaman.h"

// The months of a customer panel: which of them can show figures, and the figures of
// those that can, computed again from each month's files.
namespace arayuz {

inline constexpr std::size_t kPanelAySiniri = 12;

// One month of the panel.
struct panelAyi {
  std::string Ay;
  std::string AyAdi;
  bool Rakamsiz = false;
  std::string Neden;
  bool Isle = false;

  // The figures, only for a month that has them.
  temel::Zaman SonCalisma;
  std::shared_ptr<const rapor::Rapor> R;  // the month's report made again from its files
  musteriAyi Veri;                        // the blocks' data, reading R
  gelmeyenTablosu Gelmeyen;
  std::int64_t SorulacakKurus = 0;  // the stored summary's amount to ask
  std::vector<rapor::Kalem> Gecler;
  std::int64_t GecToplam = 0;
  std::vector<rapor::Kalem> Eksikler;  // paid short with some part not in the bank
  std::int64_t EksikBeklenen = 0;
  std::int64_t EksikToplam = 0;
  cizelgeGorunum Cizelge;
  std::int64_t StopajToplam = 0;
  std::int64_t MatrahToplam = 0;
  bool MatrahTam = true;  // no row lacks a rate
  std::int64_t AlacakToplam = 0;
  std::int64_t RedToplam = 0;
  karsilastirmaSatiri Gidis;
};

// Totals over the months with figures (kuruş).
struct panelToplami {
  std::int64_t Hazir = 0;
  std::int64_t Sorulacak = 0;
  std::int64_t Beklenen = 0;
  std::int64_t Gelen = 0;
  std::int64_t Gelmeyen = 0;
};

// The customer's 12 newest months, newest first.
temel::HataVeya<std::vector<panelAyi>> panelAylari(const calisma::Klasor& klasor,
                                                   std::string_view musteri);
// A month with its figures when its current summary is what its files give now; else
// without figures, with the first reason that applies.
panelAyi panelAyiOf(const calisma::Klasor& klasor, std::string_view musteri, const ayKaydi& kayit);

// slug + "-panel-" + the date + ".html"; a long slug is cut and told apart by a trace of
// the customer's name.
std::string panelDosyaAdi(std::string_view musteri, const temel::Zaman& zaman);

}  // namespace arayuz
