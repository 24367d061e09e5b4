#pragma once

// Private to the package: the working state of one audit and the helpers its checks
// share.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "denetim/anlasma.h"
#include "denetim/denetle.h"
#include "donustur/donustur.h"
#include "temel/sayi.h"
#include "temel/zaman.h"

namespace denetim {

// The commission on an amount at a rate in hundredths of a percent, halves up. A row's
// rate is read like an amount and may be far above 100 %, so the product takes 128 bits.
temel::Int128 pay(temel::Int128 tutar, std::int64_t oran);
// A rate as users read it: 1250 gives "%12,50".
std::string yuzde(std::int64_t oran);
// A date as users read it: 15.10.2026.
std::string tarihMetni(const temel::Zaman& tarih);
// Up to five order numbers, then how many more there are.
std::string siparisListesi(std::span<const std::string> siparisler);

// Caps the findings of each order at the commission that the order's rows still carry
// (one signed amount per row); gives the note on dropped findings, or empty.
std::string siparisSiniri(std::vector<Bulgu>& bulgular, std::span<const donustur::Satir> satirlar,
                          std::span<const std::int64_t> komisyonlar, std::int64_t enAzTutar);

// One key from several texts that no two different lists of texts share.
std::string anahtar(std::initializer_list<std::string_view> parcalar);

// The amount a row's commission was taken on: the sale amount, unless the commission
// written on the row shows another (then `ayri`).
struct Matrah {
  temel::Int128 tutar = 0;
  bool ayri = false;
};
Matrah matrah(const donustur::Satir& satir);

// The agreed entries with a barcode, found by channel and barcode.
class anlasmaDizini {
 public:
  explicit anlasmaDizini(std::span<const AnlasmaOrani> anlasmalar);
  // The entry that applies on the day: the latest start not after it, the first in the
  // list among equal starts. Category entries never apply.
  const AnlasmaOrani* anlasmaOf(std::string_view kanal, std::string_view barkod,
                                const temel::Zaman& gun) const;

 private:
  std::span<const AnlasmaOrani> liste_;
  // Per product: list positions ordered by start, then by position.
  std::unordered_map<std::string, std::vector<std::size_t>> urunler_;
};

// The working state of one audit call.
class denetci {
 public:
  denetci(std::span<const donustur::Satir> satirlar, const Esikler& esikler,
          std::span<const AnlasmaOrani> anlasmalar);
  // The known rows may point into the state itself.
  denetci(const denetci&) = delete;
  denetci& operator=(const denetci&) = delete;
  Sonuc denetle() &&;

 private:
  Bulgu bulgu(std::string_view kontrol, const donustur::Satir& satir, std::int64_t tutar,
              std::string olcu) const;
  void not_(std::string cumle);

  void komisyonDenetle();
  void komisyonBulgusu(std::string_view kontrol, std::int64_t beklenen, std::string olcu,
                       const donustur::Satir& satir);
  void bildirimDenetle(const AnlasmaOrani& anlasma, const donustur::Satir& satir);
  void kargoDenetle();
  void iadeDenetle();
  void alacaklar();
  void sirala();

  Esikler esikler_;
  std::span<const AnlasmaOrani> anlasmalar_;
  anlasmaDizini dizin_;
  // The rows of a known type, as one list for the commission reading of donustur; a
  // copy is made only when some row is unknown.
  std::vector<donustur::Satir> bilinenKopya_;
  std::span<const donustur::Satir> bilinen_;
  std::vector<std::int64_t> komisyonlar_;  // per known row, signed
  std::unordered_map<std::string, temel::Zaman> kanalSonu_;
  std::set<const AnlasmaOrani*> eskisizArtislar_;
  Sonuc sonuc_;
};

}  // namespace denetim
