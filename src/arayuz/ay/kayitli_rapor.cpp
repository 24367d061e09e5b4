/*
 * Builds what the pages of a stored report show around it: the download file prefix, the
 * breadcrumb, the side navigation and the primary action, all from the stored record and the
 * report id. Every link points under "rapor/<id>". The breadcrumb's navigation comes from
 * ayGezintisiOf. Previous and next months are looked up only for a folder month that has a
 * customer and a month and is no candidate.
 */
#include <utility>

#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/ortak/adlar_ic.h"

namespace arayuz {

std::string kayitliRapor::kim() const { return kimOf(Musteri, Ay); }

// Each part present is followed by one dash, so a prefix never holds a lone or doubled dash.
// Customer and month give "<name>-<month>-", a customer alone gives "<name>-", and neither gives
// an empty prefix.
std::string kayitliRapor::dosyaOneki() const {
  std::string onek = guvenliAd(Musteri);
  if (!Ay.empty()) {
    if (!onek.empty()) onek += '-';
    onek += Ay;
  }
  if (!onek.empty()) onek += '-';
  return onek;
}

std::optional<yolIzi> kayitliRapor::iz(std::string_view id, std::string_view sayfa,
                                       std::vector<izAdimi> ara) const {
  // An uploaded month has no working folder and so gets no breadcrumb at all.
  if (Klasor.empty()) return std::nullopt;
  yolIzi iz;
  iz.Klasor = Klasor;
  iz.Kim = kim();
  iz.Rapor = id;
  iz.Sayfa = sayfa;
  // When intermediate steps are given, the navigation marks the first step's page as current, not
  // the page itself.
  iz.Gezinti = ayGezintisiOf(id, ara.empty() ? sayfa : std::string_view(ara.front().Ad));
  iz.Ara = std::move(ara);
  // A candidate's run, or a record lacking its customer or month, keeps the trail but gets no
  // customer link and no neighbouring months.
  if (Aday || Musteri.empty() || Ay.empty()) return iz;
  iz.Musteri = Musteri;
  std::tie(iz.Onceki, iz.Sonraki) = komsuAylar(Klasor, Musteri, Ay);
  return iz;
}

ayGezintisi kayitliRapor::ayGezintisiOf(std::string_view id, std::string_view simdiki) const {
  const std::string yol = "rapor/" + std::string(id);
  ayGezintisi g;
  g.Rapor = {"Mutabakat raporu", yol, simdiki.empty()};
  const auto ekle = [&](std::string_view grup, std::string_view simge, std::string_view ad,
                        std::string_view alt) {
    // A new group opens only when the name differs from the last group's, so the calls below must
    // keep each group's entries together. Both "Mali müşavire gidenler" entries land in one group
    // because they are added one after the other.
    if (g.Gruplar.empty() || g.Gruplar.back().Ad != grup)
      g.Gruplar.push_back({std::string(grup), std::string(simge), {}});
    // An entry is current when its name equals simdiki. The report link itself is current only
    // when simdiki is empty.
    g.Gruplar.back().Sayfalar.push_back({std::string(ad), yol + std::string(alt), ad == simdiki});
  };
  if (Rapor.ItirazVar()) ekle("Platforma sorulacaklar", "platforma", "İtiraz dosyası", "/itiraz");
  if (Aday)
    ekle("Müşteriye gidenler", "musteri", "Ön inceleme", "/on-inceleme");
  else if (!Klasor.empty())
    ekle("Müşteriye gidenler", "musteri", "Müşteri raporu", "/musteri");
  if (!Rapor.Cizelge.Kesinti.empty())
    ekle("Mali müşavire gidenler", "musavir", "Stopaj çizelgesi", "/stopaj-cizelgesi");
  if (Rapor.PazaryeriVar) ekle("Mali müşavire gidenler", "musavir", "Beyan sağlaması", "/beyan");
  ekle("Ajansın kendi işi", "ajans", "Ürün kârlılığı", "/urunler");
  return g;
}

std::optional<birincilIs> kayitliRapor::birincil(std::string_view id) const {
  const std::string yol = "rapor/" + std::string(id);
  // The objection file leads only when it has questions left to ask. Otherwise the candidate's
  // pre-review or the customer report leads, and an upload with neither gets no primary action.
  if (Rapor.ItirazVar() && Rapor.Sorulacak() > 0)
    return birincilIs{"İtiraz dosyasını aç", yol + "/itiraz",
                      "Sorulacak kalemler, platformun paneline yapıştırılacak metinlerle.",
                      "platforma"};
  if (Aday)
    return birincilIs{"Ön incelemeyi aç", yol + "/on-inceleme",
                      "Aday satıcıya gidecek sayfa, ajansınızın adı ve logosuyla.", "musteri"};
  if (!Klasor.empty())
    return birincilIs{"Müşteri raporunu aç", yol + "/musteri",
                      "Ayın ödeme ve banka özeti, ajansınızın adı ve logosuyla.", "musteri"};
  return std::nullopt;
}

}  // namespace arayuz
