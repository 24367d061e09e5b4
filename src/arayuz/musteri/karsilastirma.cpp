#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/musteri/karsilastirma_ic.h"
#include "arayuz/musteri/musteri_yolu_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "stopaj/stopaj.h"

namespace arayuz {

namespace {

using ayAnahtari = std::pair<std::string_view, std::string_view>;  // customer, month

// A summary made under settings changed since. One whose files changed since is still
// compared: its figures are those of the files it was made of.
bool ayarlarEskidi(const ayKaydi& k) { return k.Eskidi && !k.DosyaDegisti; }

// Why the customer's month is not compared; the first reason that holds.
std::string_view neden(const ayKaydi* k) {
  if (k == nullptr) return "bu ayın klasörü yok";
  if (k->DosyaDegisti) return "dosyalar değişti, yeniden işleyin";
  if (k->Eskidi) return "ayarlar değişti, yeniden işleyin";
  if (!k->Ozet && !k->Eksik.empty()) return "dosya eksik";
  if (k->OzetEski) return "programın önceki bir sürümüyle işlendi, yeniden işleyin";
  if (k->Ozet && k->Ozet->Durum == calisma::kDurumEksik) return "dosya eksik";
  if (k->Ozet && k->Ozet->Durum == calisma::kDurumDurdu) return "işlenirken durdu";
  return "bu ay işlenmedi";
}

// The month records of the working folder at the path, which is closed again.
temel::HataVeya<panoOkuma> klasoruOku(const std::string& yol) {
  TEMEL_ATA(const auto klasor, klasorAcik(yol));
  auto okunan = panoOku(*klasor);
  (void)klasor->Kapat();
  return okunan;
}

}  // namespace

karsilastirmaVerisi karsilastirmaVerisiOf(std::string klasor, std::span<const ayKaydi> kayitlar,
                                          std::string_view istenen) {
  karsilastirmaVerisi v;
  v.Klasor = std::move(klasor);
  // The records by customer and month, and the summaries that may be compared.
  std::map<ayAnahtari, const ayKaydi*> kayitYeri;
  std::map<ayAnahtari, const calisma::Ozet*> kullanilir;
  std::set<std::string, std::greater<>> sunulan;
  for (const ayKaydi& k : kayitlar) {
    kayitYeri.emplace(ayAnahtari{k.Musteri, k.Ay}, &k);
    if (!k.Ozet || ayarlarEskidi(k)) continue;
    kullanilir.emplace(ayAnahtari{k.Musteri, k.Ay}, &*k.Ozet);
    if (k.Ozet->Durum == calisma::kDurumTamam) sunulan.insert(k.Ay);
  }
  const auto ozetOf = [&](std::string_view musteri, std::string_view ay) -> const calisma::Ozet* {
    const auto it = kullanilir.find({musteri, ay});
    return it == kullanilir.end() ? nullptr : it->second;
  };

  // A month whose finished summaries all went stale by settings stays shown when asked.
  const bool eskimisTamam = std::ranges::any_of(kayitlar, [&](const ayKaydi& k) {
    return k.Ay == istenen && ayarlarEskidi(k) && k.Ozet && k.Ozet->Durum == calisma::kDurumTamam;
  });
  if (sunulan.contains(istenen) || eskimisTamam || sunulan.empty())
    v.Ay = std::string(istenen);
  else
    v.Ay = *sunulan.begin();
  for (const std::string& ay : sunulan) v.Aylar.push_back({ay, stopaj::AyAdi(ay)});
  v.AyAdi = stopaj::AyAdi(v.Ay);
  const std::string onceki = oncekiAy(v.Ay);
  v.OncekiAyAdi = stopaj::AyAdi(onceki);

  std::set<std::string_view> satirli;
  for (const ayKaydi& k : kayitlar) {
    if (satirli.contains(k.Musteri)) continue;
    const calisma::Ozet* ozet = ozetOf(k.Musteri, v.Ay);
    if (ozet == nullptr || ozet->Durum != calisma::kDurumTamam) continue;
    satirli.insert(k.Musteri);
    karsilastirmaSatiri satir = karsilastirmaSatiriOf(k.Musteri, *ozet, ozetOf(k.Musteri, onceki));
    // Marked as the dashboard marks it, so that the two pages never disagree silently.
    satir.DosyaDegisti = kayitYeri.at({k.Musteri, v.Ay})->DosyaDegisti;
    v.Satirlar.push_back(std::move(satir));
  }
  // Rises before falls, then the rows without a change; ties keep the name order.
  std::ranges::stable_sort(v.Satirlar,
                           [](const karsilastirmaSatiri& a, const karsilastirmaSatiri& b) {
                             if (a.degisimVar != b.degisimVar) return a.degisimVar;
                             return a.degisimVar && a.degisim > b.degisim;
                           });

  if (v.Ay.empty()) return v;
  std::set<std::string_view> anilan;
  for (const ayKaydi& k : kayitlar) {
    if (satirli.contains(k.Musteri) || !anilan.insert(k.Musteri).second) continue;
    const auto it = kayitYeri.find({k.Musteri, v.Ay});
    v.Girmeyen.push_back(k.Musteri + ": " +
                         std::string(neden(it == kayitYeri.end() ? nullptr : it->second)));
  }
  return v;
}

void MusteriYolu::karsilastirma(Yazici& w, const Istek& istek) {
  const std::string yol = klasorOf(istek);
  const auto okunan = klasoruOku(yol);
  if (!okunan) return ana(w, "Çalışma klasörü: " + okunan.error().Metin());

  const karsilastirmaVerisi v =
      karsilastirmaVerisiOf(yol, okunan->Kayitlar, istek.FormDegeri("ay"));
  constexpr std::string_view kAd = "Müşterileri karşılaştır";
  sablon::Cerceve c;
  c.SayfaAdi = kAd;
  c.Iz.emplace();
  c.Iz->Klasor = yol;
  c.Iz->Kim = kAd;
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::karsilastirma(h, cc, v); },
      std::move(c));
}

}  // namespace arayuz
