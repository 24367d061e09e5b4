#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"

namespace arayuz {

inline constexpr std::size_t kRaporSiniri = 20;

// The finished runs kept in memory under their ids: the single month stores them, a
// candidate's run too, and the report, customer and declaration pages read them. Under
// a lock of its own, so that reading a report never waits on another page's state.
class RaporDeposu {
 public:
  // Stores the report under a new id, the oldest going past the limit; returns the id.
  std::string Sakla(kayitliRapor r);
  // The stored report; null when the id names none, or none any longer.
  std::shared_ptr<const kayitliRapor> Bul(std::string_view id) const;
  // The stored reports, oldest first.
  std::vector<std::pair<std::string, std::shared_ptr<const kayitliRapor>>> Hepsi() const;

  // The result of the report's last writing of its package into the month's folder.
  std::shared_ptr<const paketKlasoreVerisi> PaketSonucu(const kayitliRapor& k) const;
  void PaketSonucuKoy(const kayitliRapor& k, std::shared_ptr<const paketKlasoreVerisi> sonuc);

 private:
  mutable std::mutex mu_;
  SiraliDepo<std::shared_ptr<const kayitliRapor>> raporlar_{kRaporSiniri};  // (mu_)
};

}  // namespace arayuz
