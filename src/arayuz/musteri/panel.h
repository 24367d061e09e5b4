#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "temel/hata.h"
#include "temel/zaman.h"

// The customer panel: the seller's last 12 months in one HTML file of its own, written
// into the customer's "panel" folder of the working folder.
namespace arayuz {

// No month of the customer has figures that can be shown: the panel is not written.
inline constexpr temel::HataTuru ErrPanelRakamsiz{
    "müşteri paneli yazılmadı: hiçbir ayın rakamları hazır değil"};

// A month the panel shows without figures, and why.
struct RakamsizAy {
  std::string Ay;     // "2006-01"
  std::string AyAdi;  // "Ocak 2006"
  std::string Neden;  // for the agency; the seller never sees it
  bool Isle = false;  // processing the month again can give it figures
};

// What writing a panel made.
struct PanelSonucu {
  std::string Ad;    // the file name
  std::string Yol;   // the written file's path in the system's form
  std::string Veri;  // the file's bytes
  std::int64_t Aylar = 0;
  std::vector<RakamsizAy> Rakamsiz;  // newest first
  temel::Zaman Zaman;

  // The months without figures that processing can mend, in order.
  std::vector<RakamsizAy> IslenecekAylar() const;
};

}  // namespace arayuz
