/*
 * Serves the declaration check page and its CSV download for a stored report. Both routes first
 * turn away an unreadable or oversized POST body. They then run the same beyanHesapla, which reads
 * the typed form, decides whether the customer's saved record stands in for it, and builds the
 * table, so one request's page and CSV carry the same figures. The page turns the table into a
 * view, period options and channel boxes for the template inside the frame, and the download
 * writes the table through beyanCSV.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/guncel_ic.h"
#include "arayuz/beyan/beyan_ic.h"
#include "arayuz/beyan/beyan_sablon_ic.h"
#include "arayuz/beyan/beyan_yolu_ic.h"
#include "arayuz/sunucu.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"

namespace arayuz {

// Returns true for any non-POST request and for a POST whose body was read. Otherwise it has
// already written a plain-text answer, 413 when the body passed the size limit and 400 for any
// other read error, and the caller must return at once.
bool beyanGovdesi(Cevap& cevap, const Istek& istek) {
  if (istek.yontem != "POST" || istek.govde) return true;
  if (istek.govde.error().Mi(GovdeSiniriAsildi))
    duzMetin(cevap, 413, "gönderilen form çok uzun");
  else
    duzMetin(cevap, 400, "form okunamadı");
  return false;
}

beyanHesabi beyanHesapla(const Istek& istek, const guncelKayit& g) {
  beyanHesabi h;
  h.Okunan = okunanKanallar(g.Kayit->Rapor);
  h.Okuma = beyanFormuOku(istek, h.Okunan);
  const bool kayitli = kayitliVar(g.Beyan);
  // The saved record fills the form only when the request is not a POST; a POST always shows what
  // was typed.
  h.Kayitli = istek.yontem != "POST" && kayitli;
  // With field errors the result falls back to the saved record even on a POST, while the form
  // keeps the typed text.
  h.KayitliSonuc = !h.Okuma.Hatalar.empty() && kayitli;
  if (!g.AyarNotu.empty()) h.Uyarilar.push_back(g.AyarNotu);
  if (h.Kayitli) h.Okuma.Form = kayitFormu(h.Okunan, g.Beyan);
  if (h.Kayitli || h.KayitliSonuc) {
    // The saved record is matched against this month's read channels, and a non-empty warning from
    // that goes to the page; the typed VAT rates are used in both branches.
    auto [kayit, uyari] = kayitliKanalSuzgeci(h.Okunan, g.Beyan);
    if (!uyari.empty()) h.Uyarilar.push_back(std::move(uyari));
    h.Tablo = beyanHazirla(g, h.Okuma.KDV, kayit);
  } else {
    h.Tablo = beyanHazirla(g, h.Okuma.KDV, h.Okuma.Kayit);
  }
  return h;
}

beyan::Tablo beyanHazirla(const guncelKayit& g, const stopaj::KDVOranlari& yazilan,
                          const beyan::Kayit& kayit) {
  const rapor::Rapor& r = g.Kayit->Rapor;
  // Merges the report's VAT figure with the typed rates through tekOranla and passes no value for
  // Hazirla's fourth argument.
  return beyan::Hazirla(r.Satirlar, r.Kapsam, tekOranla(g.KDV, yazilan), std::nullopt, kayit);
}

beyanGorunum beyanGorunumu(beyan::Tablo t) {
  std::string tanim = beyanTanimi(t);
  return {std::move(t), std::move(tanim)};
}

std::string beyanTanimi(const beyan::Tablo& t) {
  std::string kanallar;
  for (const std::string& k : t.Kanallar)
    kanallar += (kanallar.empty() ? "" : ", ") + donustur::TarafAdi(k);
  return temel::Bicimle("%s, %s; kanallar: %s", t.Tanim.KDVDahil ? "KDV dahil" : "KDV hariç",
                        t.Tanim.IadeDusulmus ? "iadeler düşülmüş" : "iadeler düşülmemiş", kanallar);
}

std::string kalemTutari(const beyan::Tablo& t) {
  return t.Tanim.KDVDahil ? "Tutar, KDV dahil (TL)" : "Tutar, KDV hariç (TL)";
}

std::vector<donemSecenegi> donemSecenekleri(const beyan::Tablo& t) {
  std::vector<int> yillar;
  for (const beyan::Satir& s : t.Satirlar)
    if (std::ranges::find(yillar, s.Donem.Yil) == yillar.end()) yillar.push_back(s.Donem.Yil);
  return yillarinSecenekleri(yillar);
}

std::vector<donemSecenegi> yillarinSecenekleri(std::span<const int> yillar) {
  std::vector<donemSecenegi> secenekler;
  const auto ekle = [&secenekler](const beyan::Donem& d) {
    secenekler.push_back({d.Anahtar(), d.Ad()});
  };
  // Each year gives 17 options (the whole year, four quarters, twelve months), so 2026 runs from
  // "2026" to "2026-12"; a table without rows gives none.
  for (const int yil : yillar) {
    ekle({yil, 0, 0});
    for (int c = 1; c <= 4; ++c) ekle({yil, c, 0});
    for (int a = 1; a <= 12; ++a) ekle({yil, 0, a});
  }
  return secenekler;
}

void BeyanYolu::beyanSayfasi(Yazici& w, const Istek& istek, const guncelKayit& g,
                             std::string_view id) {
  if (!beyanGovdesi(w.cevap, istek)) return;
  const kayitliRapor& k = *g.Kayit;
  beyanHesabi h = beyanHesapla(istek, g);
  sablon::BeyanVerisi v;
  v.Secenekler = donemSecenekleri(h.Tablo);
  v.B = beyanGorunumu(std::move(h.Tablo));
  v.F = std::move(h.Okuma.Form);
  v.Hatalar = std::move(h.Okuma.Hatalar);
  v.Ornek = k.Ornek;
  v.Id = id;
  v.Zaman = k.Rapor.Zaman;
  // Read channels come first; channels the saved record names but this month's files lack follow,
  // flagged Okunmadi so the template can mark them.
  for (const std::string& kanal : h.Okunan) v.Kanallar.push_back({kanal, false});
  for (const std::string& kanal : g.Beyan.Tanim.Kanallar)
    if (std::ranges::find(h.Okunan, kanal) == h.Okunan.end()) v.Kanallar.push_back({kanal, true});
  v.Kayitli = h.Kayitli;
  v.KayitliSonuc = h.KayitliSonuc;
  v.Uyarilar = std::move(h.Uyarilar);
  sablon::Cerceve c;
  const std::string kim = k.kim();
  c.SayfaAdi = "Beyan sağlaması (ön kontrol)";
  if (!kim.empty()) c.SayfaAdi += ": " + kim;
  c.Iz = k.iz(id, "Beyan sağlaması", {});
  c.Klasor = k.Klasor;
  c.Id = id;
  goster(
      w, [&v](HtmlYazici& y, const sablon::Cerceve& cc) { sablon::beyan(y, cc, v); }, std::move(c));
}

void BeyanYolu::beyanIndir(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view) {
  if (!beyanGovdesi(w.cevap, istek)) return;
  const beyanHesabi h = beyanHesapla(istek, g);
  csvBaslat(w, "beyan-saglamasi", *g.Kayit, [&h](csvYazici& y) { beyanCSV(y, h.Tablo); });
}

}  // namespace arayuz
