#pragma once

#include <mutex>
#include <string>

#include "arayuz/ag_ic.h"

namespace arayuz {

namespace deneme {
struct SunucuErisimi;
}  // namespace deneme

// The working folder the user last chose and the sample agency's folder: the working-folder
// road writes them, every road's frame reads them. Under a lock of its own, so that a page
// reading them never waits on a road's state.
class HatirlananKlasor {
 public:
  std::string Klasor() const;
  void Hatirla(std::string yol);
  // The working folder a request names in its "klasor" field, trimmed; a POST makes it
  // the remembered one. Without the field, the remembered folder.
  std::string IstekKlasoru(const Istek& istek);

  std::string OrnekAjans() const;
  bool OrnekAjansMi(const std::string& yol) const;
  // Makes a new sample agency's folder the sample and the remembered one; gives the
  // previous sample folder.
  std::string OrnekAjansYap(std::string yol);
  // Removes the current sample folder, holding the lock so that no new one takes its
  // place meanwhile.
  void OrnekAjansiSil();

 private:
  friend struct deneme::SunucuErisimi;

  mutable std::mutex mu;
  std::string klasor;      // (mu)
  std::string ornekAjans;  // (mu)
};

}  // namespace arayuz
