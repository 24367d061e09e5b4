/*
 * Routes requests under "rapor/<id>". ekSayfa matches the sub part and method against a fixed
 * table of handlers on the server's road objects; for those pages it uses the customer's current
 * settings, or the settings from the run when those cannot be read. raporGoster serves the report
 * page, the objection pages, the customer and product pages and the CSV files, and shows not-found
 * for any other sub part.
 */
#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/ay_yolu_ic.h"
#include "arayuz/ay/csv_ic.h"
#include "arayuz/ay/guncel_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/ay/rapor_deposu_ic.h"
#include "arayuz/beyan/beyan_yolu_ic.h"
#include "arayuz/klasor/paket_yolu_ic.h"
#include "arayuz/musteri/musteri_yolu_ic.h"
#include "arayuz/ortak/cerceve_ic.h"
#include "arayuz/sunucu.h"

namespace arayuz {

namespace {

// The report's files under "rapor/" + id + "/", by route name.
constexpr std::pair<std::string_view, void (*)(csvYazici&, const rapor::Rapor&)> kRaporCSV[] = {
    {"kalemler.csv", kalemlerCSV},
    {"eslesenler.csv", eslesenlerCSV},
    {"dokum.csv", dokumCSV},
    {"stopaj.csv", stopajCSV},
};

// A sub page that follows the customer's current settings: its sub part and method, each
// compared exactly, and the road's handler.
struct ekRota {
  // Compared exactly with the text after the first "/".
  std::string_view alt;
  // Compared exactly with the request method, so GET and POST each need their own entry.
  std::string_view yontem;
  // Gets the current record and the report id after the route has been chosen.
  void (*isle)(Sunucu& s, Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
};

// The sub page's handler: the page of the road that the server holds in `yol`.
template <auto yol, auto sayfa>
void yolaVer(Sunucu& s, Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id) {
  (*(s.*yol).*sayfa)(w, istek, g, id);
}

// The note shown on the page gives the read error and says the run-time VAT rates and return
// figures were used.
std::string ayarNotu(const temel::Hata& hata) {
  return "Müşterinin ayarları şimdi okunamadı (" + hata.Metin() +
         "); çalıştırma anındaki KDV oranları ve beyan rakamları kullanıldı.";
}

}  // namespace

bool Sunucu::ekSayfa(Yazici& w, const Istek& istek, std::string_view kalan) {
  // A sub part that accepts both GET and POST is listed twice, once for each method, with the same
  // handler.
  static constexpr ekRota kRotalar[] = {
      {"stopaj-cizelgesi", "GET", &yolaVer<&Sunucu::beyanYolu, &BeyanYolu::cizelgeSayfasi>},
      {"stopaj-cizelgesi.csv", "GET", &yolaVer<&Sunucu::beyanYolu, &BeyanYolu::cizelgeIndir>},
      {"beyan", "GET", &yolaVer<&Sunucu::beyanYolu, &BeyanYolu::beyanSayfasi>},
      {"beyan", "POST", &yolaVer<&Sunucu::beyanYolu, &BeyanYolu::beyanSayfasi>},
      {"beyan.csv", "GET", &yolaVer<&Sunucu::beyanYolu, &BeyanYolu::beyanIndir>},
      {"beyan.csv", "POST", &yolaVer<&Sunucu::beyanYolu, &BeyanYolu::beyanIndir>},
      {"on-inceleme", "GET", &yolaVer<&Sunucu::musteriYolu, &MusteriYolu::onIncelemeGoster>},
      {"paket.zip", "GET", &yolaVer<&Sunucu::paketYolu, &PaketYolu::paketIndir>},
      {"paket.zip", "POST", &yolaVer<&Sunucu::paketYolu, &PaketYolu::paketIndir>},
  };
  const std::size_t bolu = kalan.find('/');
  const std::string_view id = kalan.substr(0, bolu);
  const std::string_view alt = bolu == std::string_view::npos ? "" : kalan.substr(bolu + 1);
  const ekRota* secilen = nullptr;
  // No pair of sub part and method appears twice, so at most one entry matches.
  for (const ekRota& r : kRotalar)
    if (r.alt == alt && r.yontem == istek.yontem) secilen = &r;
  // Returning false when nothing matches lets the caller try other routes.
  if (secilen == nullptr) return false;

  // The record is looked up only after a route matches, so an unknown sub part never gets the
  // report-not-found page from here.
  const std::shared_ptr<const kayitliRapor> kayit = raporlar->Bul(id);
  if (!kayit) {
    cerceve->raporYok(w);
    return true;
  }
  auto guncel = guncelRapor(kayit);
  if (!guncel) {
    // The page is still worth having: it stands on the settings the month was run with.
    guncel = guncelKayit{kayit, kayit->Rapor.KDV, kayit->Beyan, ayarNotu(guncel.error())};
  }
  secilen->isle(*this, w, istek, *guncel, id);
  return true;
}

void Sunucu::raporGoster(Yazici& w, std::string_view kalan) {
  const std::size_t bolu = kalan.find('/');
  const std::string_view id = kalan.substr(0, bolu);
  const std::string_view alt = bolu == std::string_view::npos ? "" : kalan.substr(bolu + 1);
  const std::shared_ptr<const kayitliRapor> kayit = raporlar->Bul(id);
  if (!kayit) {
    cerceve->raporYok(w);
    return;
  }
  if (alt.empty()) {
    ayYolu->raporSayfasi(w, *kayit, id);
    return;
  }
  // "itiraz" passes an empty rest and "itiraz/abc" passes "abc": the std::min picks 6 or 7 and
  // keeps substr in range.
  if (alt == "itiraz" || alt.starts_with("itiraz/")) {
    beyanYolu->itirazSayfasi(w, *kayit, id,
                             alt.substr(std::min(alt.size(), std::string_view("itiraz/").size())));
    return;
  }
  if (alt == "musteri") {
    musteriYolu->musteriRaporu(w, *kayit, id);
    return;
  }
  if (alt == "urunler") {
    musteriYolu->urunler(w, *kayit, id);
    return;
  }
  for (const auto& [ad, yaz] : kRaporCSV)
    if (alt == ad) {
      // "kalemler.csv" gives the base name "kalemler".
      const std::string_view taban = ad.substr(0, ad.size() - std::string_view(".csv").size());
      cerceve->csvBaslat(w, taban, *kayit, [&](csvYazici& y) { yaz(y, kayit->Rapor); });
      return;
    }
  cerceve->sayfaYok(w);
}

}  // namespace arayuz
