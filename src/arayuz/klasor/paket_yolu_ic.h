#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/ortak/cerceve_ic.h"
#include "arayuz/sunucu.h"
#include "paket/paket.h"
#include "temel/hata.h"

namespace arayuz {

class BeyanYolu;
struct guncelKayit;
struct musavirGirdisi;
struct paketKlasoreVerisi;

// The accountant package of a stored report: as a download and written into a
// working-folder month's folder. It keeps no state of its own: the result of the last
// write is kept with the report in the report store.
class PaketYolu : private SayfaCercevesi {
 public:
  // The declaration road draws the page a package form with errors goes back to.
  PaketYolu(const SayfaCercevesi& cerceve, BeyanYolu& beyanYolu_)
      : SayfaCercevesi(cerceve), beyanYolu(beyanYolu_) {}

  // The accountant package of the report as a ZIP, its declaration check made with the
  // record; the figures are not marked as saved ones.
  temel::Durum MusavirPaketi(const paket::Yazici& w, const rapor::Rapor& r,
                             const beyan::Kayit& kayit) const;
  // The package as a download, from the report page or from the declaration page's form.
  void paketIndir(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
  // Writes the package of a working-folder month into the month's folder and sends the
  // browser to the result; the result page of the last such write.
  bool paketKlasore(Yazici& w, std::string_view id);
  bool paketKlasoreSonucu(Yazici& w, std::string_view id);

 private:
  // The accountant package's files, or the first page that failed to render.
  temel::HataVeya<std::vector<paket::Dosya>> musavirDosyalari(const musavirGirdisi& g,
                                                              const rapor::Rapor& r) const;
  paketKlasoreVerisi paketiKlasoreYaz(std::shared_ptr<const kayitliRapor> k, std::string_view id);

  BeyanYolu& beyanYolu;
};

}  // namespace arayuz
