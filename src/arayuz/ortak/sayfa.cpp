/*
 * Holds the SayfaCercevesi methods that wrap every page render. goster fills the shared frame with
 * the root, the sample-agency flag, the current address and the theme. It then runs the page
 * function into a buffer and appends the themed result to the response body. The ana methods turn
 * missing pages, missing reports and errors into the home page with a message. The CSV helpers add
 * a sample-data notice row to reports of the sample agency or of a sample month. Folder questions
 * are answered by the hatirlanan member.
 */
#include <exception>
#include <optional>
#include <tuple>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/csv_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/ay/rapor_deposu_ic.h"
#include "arayuz/klasor/hatirlanan_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/ortak/cerceve_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "temel/bicim.h"

namespace arayuz {

void SayfaCercevesi::goster(Yazici& w, const SayfaIslevi& sayfa) {
  goster(w, sayfa, sablon::Cerceve{});
}

void SayfaCercevesi::goster(Yazici& w, const SayfaIslevi& sayfa, sablon::Cerceve c) {
  // Kok is set here, so callers' frames need only Klasor and Id, which ornekAjansSayfasi reads
  // next.
  c.Kok = kok();
  c.OrnekAjans = ornekAjansSayfasi(c);
  bool koyu = false;
  // SayfaYeri gives the page's address as the browser sees it and whether the dark theme is on.
  std::tie(c.Burasi, koyu) = kapi.SayfaYeri(w);
  basligiKoy(w.cevap.basliklar, "Content-Type", "text/html; charset=utf-8");
  HtmlYazici h;
  std::optional<std::string> hata;
  // An exception from the page function does not lose the response. The part already written is
  // kept, and the escaped message is appended after it.
  try {
    sayfa(h, c);
  } catch (const std::exception& e) {
    hata = e.what();
  } catch (...) {
    hata = "beklenmeyen bir hata";
  }
  // The page goes out as far as it was written, the error after it.
  w.cevap.govde += temaEkle(std::move(h).Bitir(), koyu);
  if (hata) w.cevap.govde += "<p>sayfa hatası: " + HtmlKacir(*hata) + "</p>";
}

void SayfaCercevesi::anaGoster(Yazici& w, sablon::AnaVerisi veri) {
  veri.Klasor = hatirlanan.Klasor();
  veri.Varsayilan = varsayilanKlasor(evKlasoru);
  // Checked only when there is a suggested folder, so an empty suggestion leaves VarsayilanVar
  // false.
  if (!veri.Varsayilan.empty()) veri.VarsayilanVar = calisma::AcMevcut(veri.Varsayilan).has_value();
  sablon::Cerceve c;
  // Passing the remembered folder lets the home page be flagged as a sample-agency page when that
  // folder is the sample.
  c.Klasor = veri.Klasor;
  goster(
      w, [&veri](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::ana(h, cc, veri); },
      std::move(c));
}

void SayfaCercevesi::ana(Yazici& w, std::string mesaj) {
  sablon::AnaVerisi veri;
  veri.Hata = std::move(mesaj);
  anaGoster(w, std::move(veri));
}

void SayfaCercevesi::kayitliSayfa(Yazici& w, std::string_view id) {
  // KayitliSayfa returns true when it has served the stored page; otherwise the home page is shown
  // with a 404 status.
  if (kapi.KayitliSayfa(w, id)) return;
  w.cevap.durum = 404;
  ana(w,
      "Bu sayfa artık yok: program kapatılınca ya da yeni sayfalar açıldıkça eski sayfalar "
      "silinir.");
}

// Sets the status to 404, then renders the home page with a message offering the way back.
void SayfaCercevesi::sayfaYok(Yazici& w) {
  basligiKoy(w.cevap.basliklar, "Content-Type", "text/html; charset=utf-8");
  w.cevap.durum = 404;
  ana(w,
      "Sayfa bulunamadı: bu adreste programın bir sayfası yok. Aşağıdan devam edebilir ya da "
      "tarayıcının Geri düğmesiyle dönebilirsiniz.");
}

void SayfaCercevesi::raporYok(Yazici& w) {
  sablon::AnaVerisi veri;
  // The message states the kRaporSiniri limit. Unlike the other not-found cases, the status is
  // left as it is and the page offers a way back to the dashboard.
  veri.Hata = temel::Bicimle(
      "Rapor bulunamadı; program kapatılınca raporlar silinir, açıkken de yalnız son %d rapor "
      "durur.",
      kRaporSiniri);
  veri.PanoyaDon = true;
  anaGoster(w, std::move(veri));
}

// Gives false when no sample agency is known. Otherwise the page's folder is matched first, then
// the folder stored with its report id.
bool SayfaCercevesi::ornekAjansSayfasi(const sablon::Cerceve& c) {
  const std::string ornek = hatirlanan.OrnekAjans();
  if (ornek.empty()) return false;
  if (c.Klasor == ornek) return true;
  if (c.Id.empty()) return false;
  const auto kayit = raporlar->Bul(c.Id);
  return kayit != nullptr && kayit->Klasor == ornek;
}

std::string SayfaCercevesi::ornekCSVSatiri(const kayitliRapor& k) {
  std::string alan;
  // A folder belonging to the sample agency takes precedence over a report merely marked as
  // sample. When neither applies, the result is an empty string.
  if (ornekAjansKlasoru(k.Klasor))
    alan =
        "Örnek veri: bu dosyadaki müşteri, dosyalar ve rakamlar programla gelen örnek ajansa "
        "aittir, gerçek bir satıcıya ait değildir.";
  else if (k.Ornek)
    alan =
        "Örnek veri: bu dosyadaki rakamlar programla gelen örnek aydandır, gerçek bir satıcıya "
        "ait değildir.";
  else
    return {};
  // The notice is written as a CSV row of a single field.
  return csvSatir(std::span(&alan, 1));
}

void SayfaCercevesi::csvBaslat(Yazici& w, std::string_view ad, const kayitliRapor& k,
                               const std::function<void(csvYazici&)>& yaz) {
  // The file name is built from the report's prefix, the given name and the report's time.
  csvIndir(w.cevap, csvDosyaAdi(k.dosyaOneki(), ad, k.Rapor.Zaman), ornekCSVSatiri(k), yaz);
}

std::string SayfaCercevesi::klasorOf(const Istek& istek) { return hatirlanan.IstekKlasoru(istek); }

bool SayfaCercevesi::ornekAjansKlasoru(const std::string& yol) const {
  return hatirlanan.OrnekAjansMi(yol);
}

}  // namespace arayuz
