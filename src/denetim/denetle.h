#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "denetim/anlasma.h"
#include "donustur/donustur.h"
#include "temel/zaman.h"

namespace denetim {

// The checks of the audit. Dispute letters, month summaries and pages key their own
// texts by these names, so they are kept byte for byte and in this order.
inline constexpr std::string_view KontrolAnlasilanOran = "komisyon oranı anlaşılan orandan yüksek";
inline constexpr std::string_view KontrolBildirimSuresi = "bildirim süresi sorulacak";
inline constexpr std::string_view KontrolSikOran =
    "komisyon oranı ürünün en sık görülen oranından yüksek";
inline constexpr std::string_view KontrolIkinciKargo = "aynı pakete ikinci kargo bedeli";
inline constexpr std::string_view KontrolIadeKomisyonu =
    "iade edilen siparişte komisyon iadesi görünmüyor";
inline constexpr std::array<std::string_view, 5> Kontroller{
    KontrolAnlasilanOran, KontrolBildirimSuresi, KontrolSikOran,
    KontrolIkinciKargo,   KontrolIadeKomisyonu,
};

// The thresholds of one customer's audit. A zero field means its default; any other
// value, a negative one too, is used as given.
struct Esikler {
  std::int64_t EnAzSatir = 0;   // sale rows a product needs for its usual rate; default 10
  std::int64_t BaskinPay = 0;   // whole percent of them at the usual rate; default 80
  std::int64_t EnAzTutar = 0;   // kuruş: the least amount worth asking for; default 100
  std::int64_t IadeSonGun = 0;  // days before the channel's last row a return is "late"; 7
  friend bool operator==(const Esikler&, const Esikler&) = default;
};

// The thresholds with every 0 replaced by its default, as the audit uses them.
Esikler Doldur(Esikler esikler);

// One deduction to ask the platform about.
struct Bulgu {
  std::string Kontrol;  // one of Kontroller
  std::string Kanal;
  std::string SiparisNo;
  std::string Urun;  // the row's barcode
  temel::Zaman Tarih;
  std::int64_t Yas = 0;    // days from the row to the channel's latest row in the run
  std::int64_t Tutar = 0;  // kuruş
  std::string Olcu;        // what the row was measured against
  std::string Dosya;
  std::string Yer;
  std::string Not;
  friend bool operator==(const Bulgu&, const Bulgu&) = default;
};

// A receivable tied to an invoice, or a rejected invoice.
struct Alacak {
  std::string Kanal;
  std::string Tur;
  donustur::TurSinifi Sinif;
  std::string SiparisNo;
  temel::Zaman Tarih;
  std::int64_t Tutar = 0;  // kuruş: the row's credit minus its debit
  std::string Dosya;
  std::string Yer;
  friend bool operator==(const Alacak&, const Alacak&) = default;
};

// What the audit of one run found.
struct Sonuc {
  std::vector<Bulgu> Bulgular;  // by check, then by date (undated first)
  // Findings on rows whose written commission was taken on another amount than the
  // sale; never capped, kept out of the total to ask for.
  std::vector<Bulgu> Ayri;
  std::vector<Alacak> Alacaklar;
  std::vector<Alacak> Reddedilen;
  std::vector<std::string> Notlar;  // what the audit could not check
  temel::Zaman Son;                 // the latest row date; zero when no row is dated

  // Plain sums of the amounts, as the report page shows them.
  std::int64_t Toplam() const;
  std::int64_t AyriToplam() const;
  friend bool operator==(const Sonuc&, const Sonuc&) = default;
};

// Audits the marketplace rows of one run against the thresholds and the agreed rates.
// Only rows of a known type are checked; the latest dates count every row.
Sonuc Denetle(std::span<const donustur::Satir> satirlar, const Esikler& esikler,
              std::span<const AnlasmaOrani> anlasmalar);

}  // namespace denetim
