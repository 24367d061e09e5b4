#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "stopaj/cizelge.h"
#include "stopaj/kdv.h"
#include "stopaj/oran.h"
#include "temel/zaman.h"

// One payment order: the working data gathered from its rows and the computation that
// splits its withholding over the sale months of its own sales and returns.
namespace stopaj {

// Adds to a running total; on overflow the total keeps its value and the flag is set.
void ekle(std::int64_t& toplam, std::int64_t deger, bool& tasma);

// The most shares one schedule holds. An order spread over very many deduction and sale
// months would otherwise ask for their product and exhaust memory.
inline constexpr std::size_t kEnCokPay = 1'000'000;

inline constexpr std::string_view kNedenTarihsizStopaj =
    "stopaj satırının tarihi okunamadı; hangi aya ait olduğu dosyadan okunamıyor";
inline constexpr std::string_view kNedenSatisYok =
    "ödeme emrinin satış satırı bu dosyalarda yok; satışın ayı bilinmiyor";
inline constexpr std::string_view kNedenTarihsizSatis =
    "ödeme emrinin bir satış ya da iade satırının tarihi okunamadı; pay hesaplanamadı";
inline constexpr std::string_view kNedenNetSifir =
    "ödeme emrinin satışları ile iadeleri birbirini götürüyor; stopajın payı hesaplanamadı";
inline constexpr std::string_view kNedenSatissiz =
    "ödeme emrinde satış yok; kesilen stopajın payı hesaplanamadı";
inline constexpr std::string_view kNedenIadesiz =
    "stopaj iptalinin karşılığı olan iade bu ödeme emrinde yok";
inline constexpr std::string_view kNedenCokAy =
    "ödeme emrinin ay sayısı çok fazla; stopajın payı hesaplanmadı";

// The withholding rows of one order in one deduction month.
struct grup {
  std::string ay;      // empty for undated rows
  temel::Zaman tarih;  // of the group's first row
  std::int64_t kesilen = 0;
  std::int64_t iptal = 0;
  std::int64_t satir = 0;
  std::string dosya;
  std::string yer;
};

// Month key → amount, in ascending month order.
using AyHaritasi = std::map<std::string, std::int64_t, std::less<>>;

class emirVeri {
 public:
  emirVeri(std::string kanal, std::string no);

  // A withholding row: its debit is withheld, its credit cancelled.
  void stopajEkle(const donustur::Satir& satir, bool& tasma);
  // A sale or return row with its amount (sales minus returns count positive for sales).
  void satisEkle(const donustur::Satir& satir, bool iade, const KDVOranlari& kdv, bool& tasma);
  bool stopajVar() const { return e.StopajSatiri > 0; }

  // The finished order. Its unsplit amounts and its rate difference are appended to the
  // schedule; payKalan is the schedule's remaining room for shares.
  Emir emir(std::span<const Oran> oranlar, Cizelge& cizelge, bool& tasma, const KDVOranlari& kdv,
            std::size_t& payKalan);

 private:
  void oranFarki(std::span<const Oran> oranlar, Cizelge& cizelge, bool& tasma) const;
  void dagitilamayan(Cizelge& cizelge, const grup& g, const Oran* oran, std::int64_t tutar,
                     std::string_view neden, bool& tasma) const;
  void payla(Cizelge& cizelge, const grup& g, const Oran* oran, std::int64_t tutar,
             const std::vector<std::string>& aylar, const std::vector<std::int64_t>& agirlik,
             std::string_view neden, bool& tasma);

  Emir e;
  AyHaritasi satis, iade;
  AyHaritasi satisHaric, iadeHaric;
  bool haricTam = true;
  bool tarihsiz = false;
  bool var_ = false;
  std::vector<grup> gruplar;
  std::map<std::string, std::size_t, std::less<>> grupSirasi;  // by ay
};

// The largest-remainder split of `tutar` by the weights, exact; nothing when the weights
// add up to 0. A share whose exact value leaves 64 bits is 0 and sets the flag.
std::optional<std::vector<std::int64_t>> dagit(std::int64_t tutar,
                                               std::span<const std::int64_t> agirliklar,
                                               bool& tasma);

// The VAT rate among 0, 1, 10 and 20 % whose VAT-exclusive net sales lie within 100
// kuruş of the base per withholding row; nothing when none does or B or M is not positive.
std::optional<std::int64_t> tekOran(std::int64_t netSatis, std::int64_t matrah,
                                    std::int64_t stopajSatiri);

}  // namespace stopaj
