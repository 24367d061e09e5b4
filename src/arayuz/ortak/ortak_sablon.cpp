/*
 * Holds the shared HTML blocks of the page templates: the page opening and closing, the breadcrumb
 * with month switching, the month's page navigation, the step list, the theme button, icons,
 * hidden fields, options and the task cards. Each block writes straight into the HtmlYazici. Page
 * values go through Metin (escaped) or Sorgu (query parts), and markup is written only as fixed
 * text. Every link and form address starts with Cerceve::Kok. bas and son must bracket a page
 * body, since bas opens main and son closes it. A frame with Dosya set leaves out the script, home
 * link, theme button, breadcrumb and close form.
 */
#include <string>

#include "arayuz/ag_ic.h"
#include "arayuz/ortak/sablon_ic.h"

namespace arayuz::sablon {

// The address goes inside an attribute: the root is escaped with Metin and the folder is encoded
// as a query value with Sorgu.
void panoAdresi(HtmlYazici& w, const Cerceve& c, std::string_view klasor) {
  w.Metin(c.Kok) << "pano?klasor=";
  w.Sorgu(klasor);
}

// Posts to pano-calistir with one hidden "ay" field per month, all under the same name. The button
// reads singular only for exactly one month; zero or several months give the plural.
void yenidenIsleFormu(HtmlYazici& w, const Cerceve& c, std::string_view klasor,
                      std::string_view musteri, std::span<const std::string> aylar) {
  w << "<form method=\"post\" action=\"";
  w.Metin(c.Kok) << "pano-calistir\">";
  gizliAlan(w, "klasor", klasor);
  gizliAlan(w, "musteri", musteri);
  for (const std::string& ay : aylar) gizliAlan(w, "ay", ay);
  w << "<button type=\"submit\" data-bekle=\"İşleniyor…\">"
    << (aylar.size() == 1 ? Guvenli("Bu ayı yeniden işle") : Guvenli("Bu ayları yeniden işle"))
    << "</button></form>";
}

// Both the name and the value are escaped, because both sit inside attribute quotes.
void gizliAlan(HtmlYazici& w, std::string_view ad, std::string_view deger) {
  w << "<input type=\"hidden\" name=\"";
  w.Metin(ad) << "\" value=\"";
  w.Metin(deger) << "\">";
}

// Text ending in ".", "?", "!" or an ellipsis is left as it is. Empty text ends in none of them,
// so it gets a lone full stop.
void cumle(HtmlYazici& w, std::string_view metin) {
  w.Metin(metin);
  if (!metin.ends_with('.') && !metin.ends_with('?') && !metin.ends_with('!') &&
      !metin.ends_with("…"))
    w << ".";
}

// Matching is exact string equality, so any option whose value equals the selected one is marked
// selected.
void secim(HtmlYazici& w, std::string_view deger, std::string_view ad, std::string_view secili) {
  w << "<option value=\"";
  w.Metin(deger) << "\"";
  if (deger == secili) w << " selected";
  w << ">";
  w.Metin(ad) << "</option>";
}

std::string_view surum() { return "1.3"; }

void bas(HtmlYazici& w, const Cerceve& c) {
  // The dark-theme rewrite finds the page by these exact first bytes.
  w << "<!doctype html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  // The page name, when present, comes before the program name in the title.
  if (!c.SayfaAdi.empty()) w.Metin(c.SayfaAdi) << " · ";
  w << "Norvak</title>\n<style>\n" << ortakStil() << temaStili() << gezintiStili() << "</style>\n";
  // Only live pages get the script; a page saved as a file carries none.
  if (!c.Dosya) w << "<script>" << betik() << "</script>\n";
  w << "</head>\n<body>\n<header class=\"ust\">";
  if (c.Dosya) {
    w << "<span class=\"marka\">Nor<span>vak</span></span>";
  } else {
    w << "<a class=\"marka\" href=\"";
    w.Metin(c.Kok) << "\" title=\"Ana sayfa\">Nor<span>vak</span></a>";
  }
  w << "<span class=\"alt-baslik\">Pazar yeri, ödeme kuruluşu ve banka mutabakatı</span>";
  if (!c.Dosya) temaDugmesi(w, c);
  w << "</header>\n";
  // The sample banner keeps the same body text, but the lead words differ between a saved file and
  // a live page.
  if (c.OrnekAjans) {
    w << "<div class=\"ornek-bant\"><strong>"
      << (c.Dosya ? Guvenli("Örnek veri.") : Guvenli("Örnek ajans açık."))
      << "</strong> Bu sayfadaki müşteriler, dosyalar ve rakamlar programla gelen örnek "
         "veridir; hiçbiri gerçek bir satıcıya ait değildir.</div>\n";
  }
  w << "<main>\n";
  // The breadcrumb needs a live program to link to, so saved files skip it.
  if (!c.Dosya) iz(w, c);
}

// A saved file gets a one-line note. A live page gets the expandable list of what the program
// writes and a close form that posts to kapat.
void son(HtmlYazici& w, const Cerceve& c) {
  w << "</main>\n<footer class=\"ayak\"><div>Norvak TR ";
  w.Metin(surum()) << " · ";
  if (c.Dosya) {
    w << "<span>Dosyalar bu bilgisayarda işlendi; program internete bağlanmaz.</span></div>";
  } else {
    w << "<span>Dosyalar yalnız bu bilgisayarda işlenir ve program internete bağlanmaz.</span>"
         "<details><summary>Program bu bilgisayara neleri yazar?</summary>"
         "<p>Ana sayfada seçtiğiniz dosyalar yalnız bellekte işlenir, hiçbir yere yazılmaz.</p>"
         "<p>Bir çalışma klasörüyle çalışırken program yalnız o klasöre yazar: "
         "<q>Dosya ekle</q> ile getirip onayladığınız dosyaları, her ayın özetini, müşteri "
         "profillerini, müşteri ayarları sayfasında yazdığınız listeleri (anlaşılan oranlar ve "
         "bildirim günleri, denetim eşikleri, ürün maliyetleri, KDV oranları, beyan rakamları) ve "
         "istediğinizde mali müşavir paketini ve müşteri panelini. Getirilen dosyalar onaylanana "
         "dek yalnız bellekte durur. Klasörler yalnız siz istediğinizde açılır. Otomatik işlemeyi "
         "kapatmanız klasördeki pano.json dosyasına yazılır.</p>"
         "<p>Bir ayın özeti raporun rakamlarını, açık kalemleri, denetim kalemlerini, dikkat "
         "notlarını ve durma nedenini, ayrıca ayar sayfası barkod önerebilsin diye ayın ürün "
         "barkodlarını tutar; notlar ve durma nedeni ekstrelerin sütun başlıklarını ya da "
         "satırlarını aktarabilir. Müşteri paneli, müşterinin panel klasöründe o müşterinin "
         "rakamlarını, sipariş ve ürün kodlarını taşıyan tek bir dosyadır; onu müşteriye siz "
         "gönderirsiniz. Ajansın adı ve logosu marka.json dosyasından okunur.</p>"
         "<p>Örnek ajans bilgisayarın geçici klasöründe yeni bir klasöre yazılır; onunla "
         "hazırlananlar da oraya gider. Bu klasör <q>Programı kapat</q> ile, pencere kapatılmışsa "
         "bir sonraki açılışta silinir.</p>"
         "<p>Seçtiğiniz temayı (açık ya da koyu) tarayıcınız tema adlı bir çerezde tutar.</p>"
         "</details></div>";
    w << "<form method=\"post\" action=\"";
    w.Metin(c.Kok) << "kapat\"><button type=\"submit\" class=\"ikincil\">Programı kapat</button>"
                      "</form>";
  }
  // This second version line is written for both kinds of page, after the footer.
  w << "</footer>\n<p class=\"baski-ayak\">Norvak TR ";
  w.Metin(surum()) << " · Dosyalar bu bilgisayarda işlendi; program internete bağlanmaz.</p>\n"
                      "</body>\n</html>\n";
}

// Writes nothing without a trail. The month's page navigation is added only when the trail has
// navigation data and a non-empty current page.
void iz(HtmlYazici& w, const Cerceve& c) {
  if (!c.Iz) return;
  w << "<div class=\"iz yazdirma\"><nav aria-label=\"Bulunduğunuz yer\">";
  izIci(w, c);
  w << "</nav>";
  ayGecisi(w, c);
  w << "</div>\n";
  if (c.Iz->Gezinti && !c.Iz->Sayfa.empty()) aySayfalari(w, gezintiOf(c.Kok, *c.Iz->Gezinti));
}

// The first item always links to the dashboard of the trail's folder. The last step is always a
// plain span marked as the current page, even if it has a path. Earlier steps become links only
// when they have a path.
void izIci(HtmlYazici& w, const Cerceve& c) {
  if (!c.Iz) return;
  w << "<ol><li><a href=\"";
  panoAdresi(w, c, c.Iz->Klasor);
  w << "\">← Ajans panosu</a></li>";
  const std::vector<izAdimi> adimlar = c.Iz->Adimlar();
  for (std::size_t i = 0; i < adimlar.size(); ++i) {
    w << "<li><span class=\"ayrac\" aria-hidden=\"true\">/</span> ";
    if (i + 1 == adimlar.size()) {
      w << "<span aria-current=\"page\">";
      w.Metin(adimlar[i].Ad) << "</span>";
    } else if (!adimlar[i].Yol.empty()) {
      w << "<a href=\"";
      w.Metin(c.Kok).Metin(adimlar[i].Yol) << "\">";
      w.Metin(adimlar[i].Ad) << "</a>";
    } else {
      w.Metin(adimlar[i].Ad);
    }
    w << "</li>";
  }
  w << "</ol>";
}

void ayGecisi(HtmlYazici& w, const Cerceve& c) {
  // Writes nothing when the month has neither a previous nor a next neighbour.
  if (!c.Iz || (!c.Iz->Onceki && !c.Iz->Sonraki)) return;
  w << "<div class=\"ay-gecisi\" role=\"group\" aria-label=\"Aynı müşterinin öbür ayları\">";
  // Each neighbour is its own POST form to klasor-ac with folder, customer and month. The arrow
  // sits on the outer side: before the name for the previous month, after it for the next.
  const auto gecis = [&](const ayGecis& a, bool onceki) {
    w << "<form method=\"post\" action=\"";
    w.Metin(c.Kok) << "klasor-ac\">";
    gizliAlan(w, "klasor", c.Iz->Klasor);
    gizliAlan(w, "musteri", c.Iz->Musteri);
    gizliAlan(w, "ay", a.Ay);
    w << "<button type=\"submit\" class=\"baglanti\" data-bekle=\"Açılıyor…\">";
    if (onceki) w << "← ";
    w.Metin(a.Ad);
    if (!onceki) w << " →";
    w << "</button></form>";
  };
  if (c.Iz->Onceki) gecis(*c.Iz->Onceki, true);
  if (c.Iz->Sonraki) gecis(*c.Iz->Sonraki, false);
  w << "</div>";
}

// Steps before adim are marked done, the step at adim is current, and later steps are plain. An
// adim of 0 leaves all three plain, and 4 marks all three done.
void adimlar(HtmlYazici& w, int adim) {
  static constexpr Guvenli kAdlar[] = {"Dosyalar", "Sütunlar", "Rapor"};
  w << "<ol class=\"adimlar\">";
  for (int i = 1; i <= 3; ++i) {
    if (i < adim)
      w << "<li class=\"tamam\">";
    else if (i == adim)
      w << "<li aria-current=\"step\">";
    else
      w << "<li>";
    w << kAdlar[i - 1] << "</li>";
  }
  w << "</ol>\n";
}

// The closing page gets no theme button.
void temaDugmesi(HtmlYazici& w, const Cerceve& c) {
  if (c.Kapandi) return;
  w << "<form class=\"tema-form yazdirma\" method=\"post\" action=\"";
  w.Metin(c.Kok) << "tema\">";
  // The form carries the page's own address as donus along with the chosen theme.
  gizliAlan(w, "donus", c.Burasi);
  // The rewrite of a dark page finds the button by this exact text.
  w << "<button type=\"submit\" name=\"tema\" value=\"koyu\" aria-pressed=\"false\">"
       "<svg viewBox=\"0 0 24 24\" aria-hidden=\"true\"><path d=\"M21 12.8A9 9 0 1 1 11.2 3a7 "
       "7 0 0 0 9.8 9.8z\"/></svg><span>Koyu tema</span>"
       "<span class=\"isaret\" aria-hidden=\"true\">✓</span></button></form>";
}

// The key picks one of four path sets. Any other key leaves the 20 × 20 frame empty.
void simge(HtmlYazici& w, std::string_view anahtar) {
  w << "<svg viewBox=\"0 0 20 20\" width=\"20\" height=\"20\" aria-hidden=\"true\" "
       "stroke=\"currentColor\" fill=\"none\" stroke-width=\"1.5\" class=\"simge\">";
  if (anahtar == "platforma")
    w << "<path d=\"M3 4h14v9H8l-4 3v-3H3z\"/><path d=\"M10 6.5v3.5M10 11.5v.5\"/>";
  else if (anahtar == "musteri")
    w << "<path d=\"M5 2h7l3 3v8\"/><path d=\"M5 2v16h6\"/><path d=\"M13 15h5M16 12.5l2.5 2.5-2.5 "
         "2.5\"/>";
  else if (anahtar == "musavir")
    w << "<rect x=\"4\" y=\"2\" width=\"12\" height=\"16\" rx=\"1\"/><path d=\"M6.5 5h7v3h-7z\"/>"
         "<path d=\"M7 11h.5M10 11h.5M13 11h.5M7 14h.5M10 14h.5M13 14h.5\"/>";
  else if (anahtar == "ajans")
    w << "<path d=\"M3 17h14\"/><path d=\"M5 17V9h2.5v8M9 17V5h2.5v12M13 17v-6h2.5v6\"/>";
  w << "</svg>";
}

// The report link comes first in a group of its own, followed by each group's icon, name and
// pages. The current page is marked with aria-current.
void aySayfalari(HtmlYazici& w, const gezintiVerisi& g) {
  const auto sayfa = [&](const aySayfasi& s) {
    w << "<a href=\"";
    w.Metin(g.Kok).Metin(s.Yol) << "\"";
    if (s.Simdi) w << " aria-current=\"page\"";
    w << ">";
    w.Metin(s.Ad) << "</a>";
  };
  w << "<nav class=\"ay-sayfalari yazdirma\" aria-label=\"Bu ayın sayfaları\">"
       "<div class=\"grup\"><span class=\"grup-adi\">Ayın özeti</span>";
  sayfa(g.Gezinti.Rapor);
  w << "</div>";
  for (const sayfaGrubu& grup : g.Gezinti.Gruplar) {
    w << "<div class=\"grup\"><span class=\"grup-adi\">";
    simge(w, grup.Simge);
    w.Metin(grup.Ad) << "</span>";
    for (const aySayfasi& s : grup.Sayfalar) sayfa(s);
    w << "</div>";
  }
  w << "</nav>\n";
}

void isKartlari(HtmlYazici& w, const isKartlariVerisi& v) {
  w << "<div class=\"isler-izgara\">";
  for (const isKarti& kart : v.Kartlar) {
    w << "<section class=\"is-karti\"><h3>";
    simge(w, kart.Kimlik);
    w.Metin(kart.Ad) << "</h3><p class=\"not\">";
    w.Metin(kart.Aciklama) << "</p><ul>";
    for (const isAraci& a : kart.Araclar) {
      w << "<li>";
      // With Ornekle set, each tool becomes a form that opens the sample agency with the tool code
      // as hedef, instead of a link.
      if (v.Ornekle) {
        w << "<form method=\"post\" action=\"";
        w.Metin(v.Kok) << "ornek-ajans\">";
        gizliAlan(w, "hedef", a.Kod);
        w << "<button type=\"submit\" class=\"baglanti\" data-bekle=\"Örnek ajans açılıyor…\"";
        if (!v.Pano) w << " aria-describedby=\"is-yeri\"";
        w << ">";
        w.Metin(a.Ad) << "</button></form>";
      } else {
        w << "<a href=\"";
        w.Metin(v.Kok);
        // karsilastirma and adaylar have their own paths; every other tool goes through arac?ad=
        // with its code query-encoded.
        if (a.Kod == "karsilastirma" || a.Kod == "adaylar") {
          w.Metin(a.Kod) << "?klasor=";
        } else {
          w << "arac?ad=";
          // The ampersand is written as &amp; because the query sits inside an href attribute.
          w.Sorgu(a.Kod) << "&amp;klasor=";
        }
        w.Sorgu(v.Klasor) << "\"";
        if (!v.Pano) w << " aria-describedby=\"is-yeri\"";
        w << ">";
        w.Metin(a.Ad) << "</a>";
      }
      w << "</li>";
    }
    w << "</ul>";
    // Only on the dashboard: until a month is processed, every card except ajans asks for that
    // first. Otherwise the platforma card states how many items are to be asked about, when there
    // are any.
    if (v.Pano) {
      if (!v.Islenmis && kart.Kimlik != "ajans") {
        w << "<p class=\"not\">Önce bir ayı işleyin.</p>";
      } else if (kart.Kimlik == "platforma" && v.Kalem > 0) {
        w << "<p class=\"not\">Panodaki aylarda platforma sorulacak ";
        w.Metin(std::to_string(v.Kalem)) << " kesinti kalemi var.</p>";
      }
    }
    w << "</section>";
  }
  w << "</div>\n";
}

}  // namespace arayuz::sablon
