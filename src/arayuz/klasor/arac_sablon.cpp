/*
 * Writes the tool picker page as HTML: the heading, a link back to the board and the tool's
 * description, then a single card. A tool with Ay set gets the month table from aracAylari, or a
 * note that no month is ready. Any other tool gets the customer table from aracMusterileri, or a
 * note that the folder has no customers. Shown text goes through w.Metin, and query values go
 * through w.Sorgu.
 */
#include <string>

#include "arayuz/klasor/arac_ic.h"
#include "arayuz/ortak/sablon_ic.h"

// The tool picker.
namespace arayuz::sablon {

namespace {

void aracAylari(HtmlYazici& w, const Cerceve& c, const aracVerisi& v) {
  // Only the dispute tool adds the payment and item columns, both to the header and to each row,
  // so the cells line up under them.
  const bool itiraz = v.Arac->Kod == "itiraz";
  w << "<p class=\"not\">Yalnız raporu hazır olan aylar listelenir; en yeni ay her müşterinin "
       "başında.</p><div class=\"tablo-kap\"><table><caption class=\"gizli\">";
  w.Metin(v.Arac->Ad) << " için işlenmiş aylar</caption><thead><tr><th scope=\"col\">Müşteri</th>"
                         "<th scope=\"col\">Ay</th>";
  if (itiraz)
    w << "<th scope=\"col\">Eksik yatan ya da bankada görünmeyen ödeme</th>"
         "<th scope=\"col\">Sorulacak kesinti (kalem)</th>";
  w << "<th scope=\"col\"><span class=\"gizli\">Aç</span></th></tr></thead><tbody>";
  for (const aracAyi& a : v.Aylar) {
    w << "<tr><td>";
    w.Metin(a.Musteri) << "</td><td>";
    w.Metin(a.AyAdi) << "</td>";
    if (itiraz) {
      w << "<td class=\"sayi\">";
      w.Metin(std::to_string(a.Odeme)) << "</td><td class=\"sayi\">";
      w.Metin(std::to_string(a.Kalem)) << "</td>";
    }
    w << "<td>";
    // A month whose dispute file would be empty gets a note instead of the open form, so it cannot
    // be opened.
    if (a.Bos) {
      w << "<span class=\"not\">itiraz dosyasında kalem yok</span>";
    } else {
      // Each open form posts the folder, customer, month and tool code as hidden fields to
      // klasor-ac. The hidden span gives the button a name that includes the customer and the
      // month.
      w << "<form method=\"post\" action=\"";
      w.Metin(c.Kok) << "klasor-ac\">";
      gizliAlan(w, "klasor", v.Klasor);
      gizliAlan(w, "musteri", a.Musteri);
      gizliAlan(w, "ay", a.Ay);
      gizliAlan(w, "alt", v.Arac->Kod);
      w << "<button type=\"submit\" data-bekle=\"Açılıyor…\">Aç<span class=\"gizli\">: ";
      w.Metin(a.Musteri) << ", ";
      w.Metin(a.AyAdi) << "</span></button></form>";
    }
    w << "</td></tr>";
  }
  w << "</tbody></table></div>";
}

void aracMusterileri(HtmlYazici& w, const Cerceve& c, const aracVerisi& v) {
  w << "<div class=\"tablo-kap\"><table><caption class=\"gizli\">";
  w.Metin(v.Arac->Ad) << " için müşteriler</caption><tbody>";
  for (const std::string& m : v.Musteriler) {
    w << "<tr><td>";
    w.Metin(m) << "</td><td>";
    // The "panel" tool posts to musteri-paneli. Any other customer tool links to musteri-ayar with
    // the customer and folder in the query.
    if (v.Arac->Kod == "panel") {
      w << "<form method=\"post\" action=\"";
      w.Metin(c.Kok) << "musteri-paneli\">";
      gizliAlan(w, "klasor", v.Klasor);
      gizliAlan(w, "musteri", m);
      w << "<button type=\"submit\" data-bekle=\"Hazırlanıyor…\">Paneli hazırla</button></form>";
    } else {
      w << "<a class=\"dugme\" href=\"";
      w.Metin(c.Kok) << "musteri-ayar?musteri=";
      // The separator is written as "&amp;" because the href sits inside an HTML attribute.
      w.Sorgu(m) << "&amp;klasor=";
      w.Sorgu(v.Klasor) << "\">Ayarları aç</a>";
    }
    w << "</td></tr>";
  }
  w << "</tbody></table></div>";
}

}  // namespace

void arac(HtmlYazici& w, const Cerceve& c, const aracVerisi& v) {
  // bas and son wrap the page in the common frame built from the Cerceve.
  bas(w, c);
  w << "<h1>";
  w.Metin(v.Baslik) << "</h1><p><a href=\"";
  panoAdresi(w, c, v.Klasor);
  w << "\">Panoya dön</a></p><p class=\"not\">";
  w.Metin(v.Arac->Aciklama) << "</p><section class=\"kart\">";
  if (v.Arac->Ay) {
    if (!v.Aylar.empty())
      aracAylari(w, c, v);
    else
      w << "<p>Raporu hazır bir ay yok. Panodaki \"Bütün ayları işle\" düğmesiyle ayları "
           "işleyin; işlenen aylar burada listelenir.</p>";
  } else if (!v.Musteriler.empty()) {
    aracMusterileri(w, c, v);
  } else {
    w << "<p>Bu çalışma klasöründe henüz müşteri yok.</p>";
  }
  w << "</section>\n";
  son(w, c);
}

}  // namespace arayuz::sablon
