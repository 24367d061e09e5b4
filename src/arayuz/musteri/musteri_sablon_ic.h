#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "arayuz/musteri/musteri_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "calisma/calisma.h"
#include "rapor/rapor.h"

// The customer report, an A4 page for the seller, and its blocks, which the customer
// panel writes for each of its months too.
namespace arayuz::sablon {

struct MusteriRaporuVerisi {
  musteriAyi Ay;
  std::string Id;
  std::string Musteri;
  std::string AyAdi;
  calisma::Marka Marka;
  std::string Logo;  // the logo's data address, or empty
};

void musteriRaporu(HtmlYazici& w, const Cerceve& c, const MusteriRaporuVerisi& v);

// The style of the blocks below, for a page that writes its own palette.
Guvenli musteriBlokStili();
// The A4 pages' palette (dark on screen with the dark theme) and their sheet on a grey
// ground with its screen-only row above; each page adds its own margins for paper.
Guvenli a4Renkleri();
Guvenli a4Sayfasi();
// The screen-only row above an A4 sheet (where the page stands, the customer's other
// months, the theme, the month's pages, how to save it as PDF) and the sheet's opening tag.
void a4Ustu(HtmlYazici& w, const Cerceve& c);
// The agency's logo and name at the head of a sheet.
void ajansBlogu(HtmlYazici& w, const std::string& logo, const calisma::Marka& marka);
// The month's four value boxes: what should have been paid, what reached the bank, what
// has not arrived yet and the amount to ask (as money text).
void degerKutulari(HtmlYazici& w, const musteriOzeti& o, std::int64_t yatmayan,
                   std::string_view sorulacak);
// How many reported payments were compared with how many bank movements: a sentence.
void odemeSayilari(HtmlYazici& w, const rapor::Rapor& r);
// The money not received; the table is there also when every row is 0.
void musteriRaporuSiniflar(HtmlYazici& w, const musteriAyi& a);
// The statement's types per channel, when the report counted any.
void musteriRaporuSaglama(HtmlYazici& w, const musteriAyi& a);
// The audit findings to ask the platform about, when there are any.
void musteriRaporuBulgular(HtmlYazici& w, const musteriAyi& a);
// The best-selling products, when the product table has any.
void musteriRaporuUrunler(HtmlYazici& w, const musteriAyi& a);
// Why the amount to ask is what it is, part by part.
void sorulacakParcalari(HtmlYazici& w, const sorulacakGorunum& g);
// The commission figure rests on an assumption for some payment orders.
void komisyonVarsayimi(HtmlYazici& w, const rapor::KomisyonSutunuOzeti& k);
// Payments dated at the end of the bank statement, left out of the amount to ask: a
// sentence, written inside the caller's paragraph.
void bankaSonrasiBlogu(HtmlYazici& w, const bankaSonrasi& b);

}  // namespace arayuz::sablon
