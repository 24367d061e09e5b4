/*
 * Keeps finished reports in a bounded store under fresh ids, each a shared pointer to a record
 * that does not change. Every method takes the one mutex, including the reading and writing of the
 * record's single mutable field. Callers keep the returned pointer after the lock is released.
 */
#include "arayuz/ay/rapor_deposu_ic.h"

namespace arayuz {

std::string RaporDeposu::Sakla(kayitliRapor r) {
  std::string id = yeniKimlik();
  // The record is built before locking, so only the insertion runs under the lock.
  auto kayit = std::make_shared<const kayitliRapor>(std::move(r));
  std::lock_guard kilit(mu_);
  raporlar_.Ekle(id, std::move(kayit));
  return id;
}

std::shared_ptr<const kayitliRapor> RaporDeposu::Bul(std::string_view id) const {
  std::lock_guard kilit(mu_);
  const auto* k = raporlar_.Bul(id);
  return k == nullptr ? nullptr : *k;
}

std::vector<std::pair<std::string, std::shared_ptr<const kayitliRapor>>> RaporDeposu::Hepsi()
    const {
  std::lock_guard kilit(mu_);
  return {raporlar_.begin(), raporlar_.end()};
}

std::shared_ptr<const paketKlasoreVerisi> RaporDeposu::PaketSonucu(const kayitliRapor& k) const {
  std::lock_guard kilit(mu_);
  return k.PaketSonucu;
}

void RaporDeposu::PaketSonucuKoy(const kayitliRapor& k,
                                 std::shared_ptr<const paketKlasoreVerisi> sonuc) {
  std::lock_guard kilit(mu_);
  k.PaketSonucu = std::move(sonuc);
}

}  // namespace arayuz
