/*
 * Every accessor takes the one mutex, so the remembered working folder and the sample folder are
 * read and replaced whole. Making a new sample folder also makes it the working folder, in one
 * step under the lock. Removing the sample folder happens while the lock is still held.
 */
#include <utility>

#include "arayuz/klasor/hatirlanan_ic.h"
#include "arayuz/klasor/ornek_ajans_ic.h"
#include "temel/metin.h"

namespace arayuz {

std::string HatirlananKlasor::Klasor() const {
  std::lock_guard kilit(mu);
  return klasor;
}

void HatirlananKlasor::Hatirla(std::string yol) {
  std::lock_guard kilit(mu);
  klasor = std::move(yol);
}

std::string HatirlananKlasor::IstekKlasoru(const Istek& istek) {
  const std::string deger = istek.FormDegeri("klasor");
  std::string yol(temel::Kirp(deger));
  std::lock_guard kilit(mu);
  // Trimming comes first, so a field of blanks counts as absent and the remembered folder comes
  // back. Only a POST replaces the remembered folder; a GET names its folder for that request
  // alone.
  if (yol.empty()) return klasor;
  if (istek.yontem == "POST") klasor = yol;
  return yol;
}

std::string HatirlananKlasor::OrnekAjans() const {
  std::lock_guard kilit(mu);
  return ornekAjans;
}

bool HatirlananKlasor::OrnekAjansMi(const std::string& yol) const {
  std::lock_guard kilit(mu);
  return !yol.empty() && yol == ornekAjans;
}

std::string HatirlananKlasor::OrnekAjansYap(std::string yol) {
  std::lock_guard kilit(mu);
  klasor = yol;
  // The same path goes into both fields, and the caller gets the old sample folder back so it can
  // remove it.
  return std::exchange(ornekAjans, std::move(yol));
}

void HatirlananKlasor::OrnekAjansiSil() {
  std::lock_guard kilit(mu);
  ornekAjansSil(ornekAjans);
}

}  // namespace arayuz
