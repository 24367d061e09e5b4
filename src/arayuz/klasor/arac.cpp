/*
 * Builds the tool picker's data from a reading of the working folder and serves the picker page.
 * aracSec looks the tool up by the form's "ad" and opens the folder. It then reads the board,
 * turns the reading into aracVerisi through aracVerisiOf, and hands that to the tool template
 * inside the common frame. An unknown tool gets the not-found page, and a folder or reading error
 * goes back to the main page with its message.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "arayuz/klasor/arac_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"

namespace arayuz {

aracVerisi aracVerisiOf(const arac& a, std::string klasor, const panoOkuma& okunan) {
  aracVerisi v;
  v.Arac = &a;
  v.Baslik = std::string(a.Ad) + (a.Ay ? ": müşteri ve ay seçin" : ": müşteri seçin");
  v.Klasor = std::move(klasor);
  // sira maps each customer name to its place in the scan, and the sort below orders months by it.
  std::map<std::string_view, std::size_t> sira;
  for (const calisma::Musteri& m : okunan.Tarama.Musteriler) {
    sira.emplace(m.Ad, v.Musteriler.size());
    v.Musteriler.push_back(m.Ad);
  }
  for (const ayKaydi& k : okunan.Kayitlar) {
    // Only a month whose report the customer's settings still give.
    if (!k.Ozet || k.Eskidi || k.Ozet->Durum != calisma::kDurumTamam || k.Ay.empty()) continue;
    const panoSatiri s = panoSatiriOf(k);
    v.Aylar.push_back({k.Musteri, k.Ay, s.AyAdi, s.DenetimKalemi, k.Ozet->ItirazOdemesi(),
                       s.Sorulacak, a.Kod == "itiraz" && !k.Ozet->ItirazVar()});
  }
  const auto yer = [&](const aracAyi& ay) {
    const auto it = sira.find(ay.Musteri);
    // A month whose customer is not in the scan gets the scan's size as its place, so it sorts
    // after every scanned customer.
    return it == sira.end() ? sira.size() : it->second;
  };
  // Months are ordered by the customer's place, then by month string falling, so "2026-10" comes
  // before "2026-09". Being stable, the sort keeps the reading's order for equal keys.
  std::ranges::stable_sort(v.Aylar, [&](const aracAyi& x, const aracAyi& y) {
    if (yer(x) != yer(y)) return yer(x) < yer(y);
    return x.Ay > y.Ay;
  });
  return v;
}

void KlasorYolu::aracSec(Yazici& w, const Istek& istek) {
  const arac* a = aracBul(istek.FormDegeri("ad"));
  if (a == nullptr) return sayfaYok(w);
  const std::string yol = klasorOf(istek);
  const auto acilan = klasorAcik(yol);
  if (!acilan) return ana(w, "Çalışma klasörü: " + acilan.error().Metin());
  const auto okunan = panoOku(**acilan);
  if (!okunan) return ana(w, "Çalışma klasörü: " + okunan.error().Metin());

  const aracVerisi v = aracVerisiOf(*a, yol, *okunan);
  sablon::Cerceve c;
  c.SayfaAdi = v.Baslik;
  c.Klasor = yol;
  yolIzi iz;
  iz.Klasor = yol;
  iz.Kim = std::string(a->Ad);
  c.Iz = std::move(iz);
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::arac(h, cc, v); }, std::move(c));
}

}  // namespace arayuz
