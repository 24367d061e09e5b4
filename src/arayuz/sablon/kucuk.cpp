/*
 * Writes two small pages inside the frame: durum gives a folder month's error with an optional way
 * to reopen its columns and a dashboard link, and kapandi is the page shown once the program has
 * closed.
 */
#include "arayuz/sablon/sablon_ic.h"

// The small pages: the status of a folder month and the closing page.
namespace arayuz::sablon {

void durum(HtmlYazici& w, const Cerceve& c, const DurumVerisi& v) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>";
  w.Metin(v.Baslik) << "</h1><div class=\"kutu hata\" role=\"alert\">";
  w.Metin(v.Mesaj) << "</div>";
  if (!v.Ek.empty()) {
    w << "<p>";
    w.Metin(v.Ek) << "</p>";
  }
  if (!v.Yol.empty()) {
    w << "<p class=\"not\">Ayın klasörü: ";
    w.Metin(v.Yol) << "</p>";
  }
  // The hidden fields send folder, customer, month and sutunlar=1 to klasor-ac.
  if (v.Yeniden) {
    w << "<form method=\"post\" action=\"";
    w.Metin(c.Kok) << "klasor-ac\"><input type=\"hidden\" name=\"klasor\" value=\"";
    w.Metin(v.Klasor) << "\"><input type=\"hidden\" name=\"musteri\" value=\"";
    w.Metin(v.Musteri) << "\"><input type=\"hidden\" name=\"ay\" value=\"";
    w.Metin(v.Ay) << "\"><input type=\"hidden\" name=\"sutunlar\" value=\"1\"><button "
                     "type=\"submit\" data-bekle=\"Açılıyor…\">Sütunları yeniden aç</button>"
                     "</form>";
  }
  w << "<p><a class=\"dugme";
  // The dashboard link drops to the secondary style when the reopen button is shown.
  if (v.Yeniden) w << " ikincil";
  w << "\" href=\"";
  w.Metin(c.Kok) << "pano?klasor=";
  // Sorgu query-encodes the folder, so "/k" becomes "%2Fk".
  w.Sorgu(v.Klasor) << "\">Panoya dön</a></p></section>\n";
  son(w, c);
}

void kapandi(HtmlYazici& w, const Cerceve& c) {
  bas(w, c);
  // The closing page writes its own closing tags instead of calling son.
  w << "<section class=\"kart\"><h1>Program kapandı</h1><p>Bu sekmeyi kapatabilirsiniz. "
       "Sayfada açtığınız raporlar yalnız bellekte tutuluyordu ve silindi; yeniden açmak için "
       "programı yeniden başlatın.</p><p>Bir çalışma klasörüyle çalıştıysanız getirdiğiniz "
       "dosyalar, ay özetleri, müşteri profilleri, ayar listeleri, mali müşavir paketleri ve "
       "müşteri panelleri klasörde durur. Örnek ajansın geçici klasörü program kapanırken "
       "silinir.</p></section>\n</main>\n</body>\n</html>\n";
}

}  // namespace arayuz::sablon
