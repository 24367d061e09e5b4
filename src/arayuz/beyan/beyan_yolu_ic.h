#pragma once

#include <string_view>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/ortak/cerceve_ic.h"

namespace itiraz {
struct Grup;
}  // namespace itiraz
namespace temel {
class Zaman;
}  // namespace temel

namespace arayuz {

struct guncelKayit;

// The declaration pages of a stored report: the declaration check, the withholding
// schedule and the dispute file, with their CSV files. It keeps no state: the route
// table hands it the stored report from the report store.
class BeyanYolu : private SayfaCercevesi {
 public:
  explicit BeyanYolu(const SayfaCercevesi& cerceve) : SayfaCercevesi(cerceve) {}

  // The dispute file of a stored report and its groups' pages and CSV files; `kalan` is
  // what follows "itiraz/".
  void itirazSayfasi(Yazici& w, const kayitliRapor& k, std::string_view id, std::string_view kalan);
  // The withholding schedule page and its CSV, with the single VAT rate typed as "kdv".
  void cizelgeSayfasi(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
  void cizelgeIndir(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
  // The declaration check page and its CSV, for GET and for the form's POST.
  void beyanSayfasi(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
  void beyanIndir(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);

 private:
  // The report's dispute groups, the days counted to the clock reading given.
  std::vector<itiraz::Grup> itirazGruplari(const kayitliRapor& k, const temel::Zaman& an) const;
};

}  // namespace arayuz
