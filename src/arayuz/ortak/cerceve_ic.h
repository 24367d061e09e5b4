#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "arayuz/ag_ic.h"
#include "arayuz/sunucu.h"

namespace arayuz {

class HatirlananKlasor;
class RaporDeposu;
struct kayitliRapor;
class csvYazici;
namespace sablon {
struct Cerceve;
struct AnaVerisi;
}  // namespace sablon

// A page: it writes the page into the writer with the frame keys the renderer set.
using SayfaIslevi = std::function<void(HtmlYazici&, const sablon::Cerceve&)>;

// The frame every page is drawn in, with the pieces all roads share: the gate's root and
// theme, the remembered working folder, the report store, the home-folder lookup and the
// clock. It holds only references to them, so every road built on a copy of the server's
// frame draws through the same state.
class SayfaCercevesi {
 public:
  SayfaCercevesi(ag::Kapi& kapi_, HatirlananKlasor& hatirlanan_, RaporDeposu* raporlar_,
                 const Sunucu::KlasorBul& evKlasoru_, const Sunucu::Saat& simdi_)
      : kapi(kapi_),
        hatirlanan(hatirlanan_),
        raporlar(raporlar_),
        evKlasoru(evKlasoru_),
        simdi(simdi_) {}

  // "/" + token + "/": the root of every page's address.
  std::string kok() const { return kapi.Kok(); }
  // Renders the page as HTML in the writer's theme. A page that throws is sent as far as
  // it was written, followed by the error; the status stays.
  void goster(Yazici& w, const SayfaIslevi& sayfa);
  void goster(Yazici& w, const SayfaIslevi& sayfa, sablon::Cerceve c);
  // The home page with the working-folder keys added.
  void anaGoster(Yazici& w, sablon::AnaVerisi veri);
  // The home page with an error.
  void ana(Yazici& w, std::string mesaj);
  // The answer to a report id that names no stored report.
  void raporYok(Yazici& w);
  void sayfaYok(Yazici& w);
  // A stored POST page, or the home page telling that it is gone.
  void kayitliSayfa(Yazici& w, std::string_view id);

  // The working folder a request names in its "klasor" field, trimmed; a POST makes it
  // the remembered one. Without the field, the remembered folder.
  std::string klasorOf(const Istek& istek);
  // Whether the path is the current sample folder.
  bool ornekAjansKlasoru(const std::string& yol) const;

  // Starts a download of the report's CSV file with the name part and lets the writer
  // write its rows.
  void csvBaslat(Yazici& w, std::string_view ad, const kayitliRapor& k,
                 const std::function<void(csvYazici&)>& yaz);

 protected:
  ag::Kapi& kapi;
  HatirlananKlasor& hatirlanan;
  // Finished runs, under a lock of their own; shared read-only once stored.
  RaporDeposu* raporlar;
  // Set before serving starts and never changed afterwards: read without a lock.
  const Sunucu::KlasorBul& evKlasoru;
  const Sunucu::Saat& simdi;

 private:
  // Whether the page belongs to the sample agency: its folder is the sample folder, or
  // its report id names a report made from it.
  bool ornekAjansSayfasi(const sablon::Cerceve& c);
  // The first line of a report's CSV file from sample data, or nothing.
  std::string ornekCSVSatiri(const kayitliRapor& k);
};

}  // namespace arayuz
