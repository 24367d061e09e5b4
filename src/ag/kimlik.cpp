/*
 * Turns eight random bytes into hex; a failing random source throws runtime_error carrying its
 * message.
 */
#include "ag/kimlik.h"

#include <stdexcept>

#include "temel/ozet.h"

namespace ag {

std::string yeniKimlik() {
  auto baytlar = temel::RastgeleBaytlar(8);
  if (!baytlar) throw std::runtime_error(baytlar.error().Metin());
  return temel::Hex(*baytlar);
}

}  // namespace ag
