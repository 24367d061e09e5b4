#include "rapor/olustur_ic.h"

namespace rapor {

void siniflandir(Rapor& /*rapor*/, const donustur::Sonuc& /*sonuc*/, const SatirTablosu& /*tablo*/,
                 std::span<const matching::Match> /*eslesenler*/) {}

}  // namespace rapor
