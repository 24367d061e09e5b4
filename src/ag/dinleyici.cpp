#include <utility>

#include "ag/http.h"
#include "temel/bicim.h"

namespace ag {

Dinleyici::Dinleyici(sistem::DinlemeSoketi soket)
    : soket_(std::move(soket)), adres_(temel::Bicimle("127.0.0.1:%d", soket_.Port())) {}

Dinleyici::Dinleyici(Dinleyici&& o) noexcept = default;
Dinleyici& Dinleyici::operator=(Dinleyici&& o) noexcept = default;
Dinleyici::~Dinleyici() = default;

temel::HataVeya<Dinleyici> Dinleyici::Ac(int port) {
  TEMEL_ATA(sistem::DinlemeSoketi soket, sistem::DinlemeSoketi::Ac(port));
  return Dinleyici(std::move(soket));
}

}  // namespace ag
