#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/musteri/musteri_ic.h"
#include "denetim/denetim.h"
#include "donustur/donustur.h"
#include "rapor/rapor.h"
#include "temel/zaman.h"

// The pre-review of a candidate: its sales, what the marketplace deducted at which share
// of net sales, what was paid and what reached the bank, the items to ask about, the
// invoice-tied amounts, the withholding base and the statement's row types.
namespace arayuz {

struct oiSatir {
  std::string Ad;
  std::int64_t Tutar = 0;
  std::string Oran;
};

struct oiStopaj {
  std::string Ay;  // the month's name
  std::int64_t Matrah = 0;
  bool OranYok = false;
  bool Eksik = false;  // the figure lacks the previous month's file
};

// Amounts in kuruş; its sums wrap.
struct onInceleme {
  std::string Aday;
  std::string Donem;
  std::int64_t Satis = 0;
  std::int64_t Iade = 0;
  std::int64_t NetSatis = 0;
  std::vector<oiSatir> Kesintiler;
  std::int64_t KesintiToplam = 0;
  std::string KesintiOrani;
  rapor::KomisyonSutunuOzeti KomisyonSutunu;
  oiSatir TuruBilinmeyen;
  std::int64_t TuruBilinmeyenSatir = 0;
  std::int64_t Odenen = 0;
  std::int64_t Bekleyen = 0;
  std::int64_t Hesaplanan = 0;
  bool OdemeSatiriVar = false;
  bool BankaVar = false;
  std::int64_t Yatan = 0;
  std::array<rapor::Sinif, 4> Siniflar{};
  temel::Zaman BankaIlk, BankaSon;
  rapor::Sinif KapsamDisi;
  std::string KapsamUyarisi;
  std::int64_t BulguSayisi = 0;
  std::int64_t BulguToplam = 0;
  std::vector<denetim::Bulgu> EnBuyuk;
  bool EnSikOran = false;
  std::int64_t AyriSayisi = 0;
  std::int64_t AyriToplam = 0;
  std::int64_t AlacakSayisi = 0;
  std::int64_t AlacakToplam = 0;
  std::vector<denetim::Alacak> EnBuyukAlacak;
  std::vector<oiStopaj> Stopaj;
  bool StopajSonra = false;
  std::vector<donustur::TurSaglama> Saglama;
  std::int64_t SaglamaFazla = 0;
  std::int64_t Bilinmeyen = 0;
  std::vector<turGrubu> SaglamaToplam;
};

onInceleme onIncelemeHazirla(std::string aday, std::span<const std::string> aylar,
                             const rapor::Rapor& r);

// |a| × 100 / b with one decimal after "%", "-" before it when a is below 0; empty when b
// is 0 or below.
std::string oran(std::int64_t a, std::int64_t b);
// Each month follows the one before it.
bool ardisik(std::span<const std::string> aylar);
// Midnight at the start of the time's calendar day, in the time's own zone.
temel::Zaman gunBasi(const temel::Zaman& t);
// The seller's name of a deduction group.
std::string_view kesintiEtiketi(std::string_view grup);
// A row type as the seller's downloaded statements word it.
std::string turEtiketi(std::string_view kanal, std::string_view tur);

}  // namespace arayuz
