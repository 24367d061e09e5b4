/*
 * Draws the candidates page: a short guide, an optional error box, a form for adding a new
 * candidate and a table with one row per candidate in scan order. Each row is built from all of
 * the candidate's month folders, not only the months a run would read. A row offers the pre-review
 * button only when the candidate has at least one month and no month reported a problem.
 */
#include <string>
#include <vector>

#include "arayuz/musteri/aday_ic.h"
#include "arayuz/musteri/aday_sablon_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"
#include "stopaj/stopaj.h"

namespace arayuz::sablon {

namespace {

// Each line is written escaped and ended with a line break; an empty list writes nothing.
void notSatirlari(HtmlYazici& w, const std::vector<std::string>& satirlar) {
  for (const std::string& s : satirlar) {
    w.Metin(s) << "<br>";
  }
}

void adaySatiri(HtmlYazici& w, const Cerceve& c, const AdaylarVerisi& v,
                const calisma::Musteri& m) {
  // File counts and problems are gathered over every month. A problem in a month older than the
  // three the run reads therefore still hides the button.
  std::size_t dosya = 0;
  std::vector<std::string> sorunlar;
  std::string aylar;
  for (const calisma::Ay& ay : m.Aylar) {
    dosya += ay.Dosyalar.size();
    sorunlar.insert(sorunlar.end(), ay.Sorunlar.begin(), ay.Sorunlar.end());
    // Month names are joined with commas in the order of m.Aylar, for example "Temmuz 2026,
    // Ağustos 2026".
    aylar += (aylar.empty() ? "" : ", ") + stopaj::AyAdi(ay.Ay);
  }
  w << "<tr><td><strong>";
  w.Metin(m.Ad) << "</strong>";
  // Files waiting to be placed are only mentioned here; they do not affect whether the button
  // appears.
  if (m.Bekleyen > 0) {
    w << "<br><span class=\"not\">";
    sayiYaz(w, m.Bekleyen);
    w << " dosya yerleştirilmeyi bekliyor</span>";
  }
  w << "<div class=\"eylemler\">";
  if (!m.Aylar.empty() && sorunlar.empty()) {
    w << "<form method=\"post\" action=\"";
    w.Metin(c.Kok) << "aday-calistir\">";
    gizliAlan(w, "klasor", v.Klasor);
    gizliAlan(w, "aday", m.Ad);
    w << "<button type=\"submit\" data-bekle=\"Hazırlanıyor…\">Ön inceleme</button></form>";
  }
  w << "<a href=\"";
  // The candidate's name and the folder are query-encoded, since either may hold spaces or
  // non-ASCII letters.
  w.Metin(c.Kok) << "dosya-ekle?musteri=";
  w.Sorgu(m.Ad) << "&amp;kime=aday&amp;klasor=";
  w.Sorgu(v.Klasor) << "\">Dosya ekle</a></div></td>";
  hucre(w, m.Aylar.empty() ? std::string("ay klasörü yok") : aylar);
  sayiHucresi(w, static_cast<std::int64_t>(dosya));
  w << "<td class=\"durum\">";
  notSatirlari(w, sorunlar);
  // The Durum cell lists problems first, then "hazır" in exactly the case that shows the button,
  // then the candidate's notes.
  if (sorunlar.empty() && !m.Aylar.empty()) w << "hazır<br>";
  notSatirlari(w, m.Notlar);
  w << "</td></tr>";
}

}  // namespace

void adaylar(HtmlYazici& w, const Cerceve& c, const AdaylarVerisi& v) {
  bas(w, c);
  w << "<p><a href=\"";
  panoAdresi(w, c, v.Klasor);
  w << "\">Panoya dön</a></p><section class=\"kart\"><h1>Aday müşteriler</h1><p "
       "class=\"not\">Çalışma klasörü: ";
  w.Metin(v.Klasor) << "</p><p>Görüştüğünüz satıcının son bir ile üç aylık ekstresini adayın "
                       "satırındaki \"Dosya ekle\" ile getirin; banka dosyası isteğe bağlıdır. "
                       "Program son ";
  // The month count is printed from kAdayAySiniri, so the guide states the same limit that
  // adayRaporu applies.
  sayiYaz(w, static_cast<std::int64_t>(kAdayAySiniri));
  w << " ayı okur, sütunları kendisi tahmin eder ve ajansınızın logosuyla iki sayfalık bir ön "
       "inceleme hazırlar. Adaylar panoda ve karşılaştırmada görünmez.</p>";
  if (!v.Hata.empty()) {
    w << "<div class=\"kutu hata\" role=\"alert\">";
    w.Metin(v.Hata) << "</div>";
  }
  w << "<form method=\"post\" action=\"";
  w.Metin(c.Kok) << "sahip-ekle\">";
  gizliAlan(w, "klasor", v.Klasor);
  // The hidden kime=aday field is sent with the typed name to sahip-ekle.
  gizliAlan(w, "kime", "aday");
  w << "<label for=\"aday-adi\">Yeni adayın adı</label> <input type=\"text\" id=\"aday-adi\" "
       "name=\"musteri\" maxlength=\"80\" required> <button type=\"submit\">Ekle ve dosyalarını "
       "getir</button></form><details><summary>Klasörleri kendim açmak istiyorum</summary><p>"
       "Dosyaları çalışma klasöründeki <strong>adaylar</strong> klasörüne, müşterilerdeki gibi "
       "koyun: adaylar/satıcının adı/2026-10/pazaryeri/.</p></details></section>\n"
       "<section class=\"kart\">";
  // An empty scan shows a sentence instead of an empty table. The scan's notes are shown in either
  // case.
  if (v.Tarama.Musteriler.empty()) {
    w << "<p>Bu çalışma klasöründe aday yok.</p>";
  } else {
    w << "<div class=\"tablo-kap\"><table class=\"adaylar\">";
    basliklar(w, {"Aday", "Aylar", "Dosya", "Durum"});
    for (const calisma::Musteri& m : v.Tarama.Musteriler) adaySatiri(w, c, v, m);
    w << "</tbody></table></div>";
  }
  if (!v.Tarama.Notlar.empty()) {
    w << "<p class=\"not\">";
    notSatirlari(w, v.Tarama.Notlar);
    w << "</p>";
  }
  w << "</section>\n";
  son(w, c);
}

}  // namespace arayuz::sablon
