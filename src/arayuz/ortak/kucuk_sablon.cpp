/*
 * Renders three small standalone pages into the HTML writer. The first is the status page of a
 * folder month, with an optional note, folder path and a form that reopens the column step. The
 * second is the closing page and the third is the page for an address without the token. The
 * status page is framed by the shared bas and son blocks. The closing page calls bas but writes
 * its own end tags instead of son. The tokenless page writes a whole document of fixed text.
 */
#include "arayuz/ortak/sablon_ic.h"

// The small pages: the status of a folder month, the closing page and the page of an
// address without the token.
namespace arayuz::sablon {

void durum(HtmlYazici& w, const Cerceve& c, const DurumVerisi& v) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>";
  w.Metin(v.Baslik) << "</h1><div class=\"kutu hata\" role=\"alert\">";
  w.Metin(v.Mesaj) << "</div>";
  // The extra note and the folder path each appear only when non-empty.
  if (!v.Ek.empty()) {
    w << "<p>";
    w.Metin(v.Ek) << "</p>";
  }
  if (!v.Yol.empty()) {
    w << "<p class=\"not\">Ayın klasörü: ";
    w.Metin(v.Yol) << "</p>";
  }
  // The form posts the folder, customer and month back to klasor-ac with sutunlar=1. Every value
  // is escaped, because it sits inside an attribute.
  if (v.Yeniden) {
    w << "<form method=\"post\" action=\"";
    w.Metin(c.Kok) << "klasor-ac\"><input type=\"hidden\" name=\"klasor\" value=\"";
    w.Metin(v.Klasor) << "\"><input type=\"hidden\" name=\"musteri\" value=\"";
    w.Metin(v.Musteri) << "\"><input type=\"hidden\" name=\"ay\" value=\"";
    w.Metin(v.Ay) << "\"><input type=\"hidden\" name=\"sutunlar\" value=\"1\"><button "
                     "type=\"submit\" data-bekle=\"Açılıyor…\">Sütunları yeniden aç</button>"
                     "</form>";
  }
  // When the reopen form is present it becomes the main action, so the back link is styled as
  // secondary.
  w << "<p><a class=\"dugme";
  if (v.Yeniden) w << " ikincil";
  w << "\" href=\"";
  w.Metin(c.Kok) << "pano?klasor=";
  // The folder is a query value here, so it goes through Sorgu rather than Metin.
  w.Sorgu(v.Klasor) << "\">Panoya dön</a></p></section>\n";
  son(w, c);
}

// Skips son, so no footer and no close form appear. The caller sets Kapandi, which keeps the theme
// button out of the header that bas writes.
void kapandi(HtmlYazici& w, const Cerceve& c) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>Program kapandı</h1><p>Bu sekmeyi kapatabilirsiniz. "
       "Sayfada açtığınız raporlar yalnız bellekte tutuluyordu ve silindi; yeniden açmak için "
       "programı yeniden başlatın.</p><p>Bir çalışma klasörüyle çalıştıysanız getirdiğiniz "
       "dosyalar, ay özetleri, müşteri profilleri, ayar listeleri, mali müşavir paketleri ve "
       "müşteri panelleri klasörde durur. Örnek ajansın geçici klasörü program kapanırken "
       "silinir.</p></section>\n</main>\n</body>\n</html>\n";
}

// Takes no frame, so there is no token root and nothing links back into the program. The dark
// colours apply only when the root element carries data-tema="koyu".
void jetonsuz(HtmlYazici& w) {
  // Begins as every page does, so that the dark rewrite applies.
  w << "<!doctype html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
       "<title>Sayfa bulunamadı · Norvak</title>\n<style>\n"
       ":root { --zemin: #f5f6f8; --kart: #fff; --metin: #1c2330; --cizgi: #dfe3e9; "
       "--vurgu: #0b6b66; }\n"
       "@media screen { :root[data-tema=\"koyu\"] { --zemin: #11151b; --kart: #1a2029; "
       "--metin: #e7eaef; --cizgi: #2f3743; --vurgu: #5cc8bd; } }\n"
       "body { margin: 0; min-height: 100vh; display: grid; place-items: center; "
       "background: var(--zemin); color: var(--metin); font-family: system-ui, sans-serif; }\n"
       ".kart { max-width: 32rem; margin: 1rem; padding: 1.5rem 2rem; background: var(--kart); "
       "border: 1px solid var(--cizgi); border-radius: 8px; text-align: center; }\n"
       ".marka { font-weight: 700; font-size: 1.4rem; }\n.marka span { color: var(--vurgu); }\n"
       "</style>\n</head>\n<body>\n<div class=\"kart\"><p class=\"marka\">Nor<span>vak</span>"
       "</p><p>Sayfa bulunamadı. Programın siyah penceresinde yazan adresi tarayıcıya "
       "yapıştırın.</p></div>\n</body>\n</html>\n";
}

}  // namespace arayuz::sablon
