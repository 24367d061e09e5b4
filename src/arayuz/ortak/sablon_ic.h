#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "arayuz/ag_ic.h"
#include "arayuz/ortak/gezinti_ic.h"

// The pages and the blocks they share. Each writes into the page writer; a value of the
// page data enters escaped, markup only as fixed text. A key a caller did not set is
// empty or false.
namespace arayuz {
struct dosyaEkleVerisi;
struct karsilastirmaVerisi;
struct onayVerisi;
struct sonucVerisi;
struct panoVerisi;
struct aracVerisi;
}  // namespace arayuz

namespace arayuz::sablon {

// The version shown on pages and in notes.
std::string_view surum();

// The keys of every page: those the renderer sets and those the shared blocks read.
struct Cerceve {
  std::string Kok;  // "/" + token + "/"; every link and form starts with it
  bool OrnekAjans = false;
  bool Dosya = false;  // a page kept as a file: no script, links home, theme or close
  std::string Burasi;  // the page's address as the browser sees it
  std::string SayfaAdi;
  std::optional<yolIzi> Iz;
  bool Kapandi = false;
  // The page's working folder and report id, by which a page of the sample agency is
  // told; the renderer sets OrnekAjans from them.
  std::string Klasor;
  std::string Id;
};

// "Kok" + "pano?klasor=" + the folder, inside an attribute: the dashboard of a working
// folder.
void panoAdresi(HtmlYazici& w, const Cerceve& c, std::string_view klasor);
// The form that reprocesses the customer's months run under earlier settings.
void yenidenIsleFormu(HtmlYazici& w, const Cerceve& c, std::string_view klasor,
                      std::string_view musteri, std::span<const std::string> aylar);
// A hidden form field.
void gizliAlan(HtmlYazici& w, std::string_view ad, std::string_view deger);
// A message as a sentence: a full stop after it when it ends without one, for the text
// that follows it (a reader's or a state's message is written without).
void cumle(HtmlYazici& w, std::string_view metin);
// A drop area around a file input of the element id and field name; the page script shows
// the chosen names in the element id + "-ad".
void dosyaSecici(HtmlYazici& w, std::string_view id, std::string_view ad, Guvenli etiket,
                 Guvenli uzantilar, bool birden);
// An option of a select, selected when its value is the selected one.
void secim(HtmlYazici& w, std::string_view deger, std::string_view ad, std::string_view secili);

// Head, header, sample banner and breadcrumb; opens the main area.
void bas(HtmlYazici& w, const Cerceve& c);
// Closes the main area; the footer with the close button.
void son(HtmlYazici& w, const Cerceve& c);
void iz(HtmlYazici& w, const Cerceve& c);
void izIci(HtmlYazici& w, const Cerceve& c);
void ayGecisi(HtmlYazici& w, const Cerceve& c);
// The steps of the single-month road, `adim` 1 to 3 the current one.
void adimlar(HtmlYazici& w, int adim);
void temaDugmesi(HtmlYazici& w, const Cerceve& c);
// A 20 × 20 line icon; an unknown key gives an empty one.
void simge(HtmlYazici& w, std::string_view anahtar);
void aySayfalari(HtmlYazici& w, const gezintiVerisi& g);
void isKartlari(HtmlYazici& w, const isKartlariVerisi& v);

struct AnaVerisi {
  std::string Hata;
  bool PanoyaDon = false;
  bool DosyaYeniden = false;
  std::string Tani;
  std::string PazaryeriTaraf;
  std::string OdemeTaraf;
  std::string Klasor;  // the remembered working folder
  std::string Varsayilan;
  bool VarsayilanVar = false;  // the suggested folder is a working folder already
  bool OlusturSecili = false;
};
void ana(HtmlYazici& w, const Cerceve& c, const AnaVerisi& v);

// The status page of a folder month.
struct DurumVerisi {
  std::string Baslik;
  std::string Mesaj;
  std::string Ek;
  std::string Yol;
  bool Yeniden = false;
  std::string Klasor;
  std::string Musteri;
  std::string Ay;
};
void durum(HtmlYazici& w, const Cerceve& c, const DurumVerisi& v);

// The fixed page of an address without the token: no script, link or form.
void jetonsuz(HtmlYazici& w);

// The closing page; the caller sets Kapandi.
void kapandi(HtmlYazici& w, const Cerceve& c);

// The tool picker: the months or customers a tool opens with.
void arac(HtmlYazici& w, const Cerceve& c, const aracVerisi& v);

// The 12 × 12 icon of a dashboard state; a month with something to look at has its own.
void durumSimgesi(HtmlYazici& w, std::string_view durum, bool bakilacak);

// The agency dashboard.
void pano(HtmlYazici& w, const Cerceve& c, const panoVerisi& v);

// The customers of a working folder side by side for one month.
void karsilastirma(HtmlYazici& w, const Cerceve& c, const karsilastirmaVerisi& v);

// Bringing files: the file page, the confirm table of a file check and the placing
// result.
void dosyaEkle(HtmlYazici& w, const Cerceve& c, const dosyaEkleVerisi& v);
void dosyaOnay(HtmlYazici& w, const Cerceve& c, const onayVerisi& v);
void dosyaSonuc(HtmlYazici& w, const Cerceve& c, const sonucVerisi& v);

}  // namespace arayuz::sablon
