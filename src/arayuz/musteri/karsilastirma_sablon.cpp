/*
 * Renders the customer comparison page as HTML: the heading with the month shown, a month picker,
 * a link back to the dashboard, a table with one row per compared customer, the list of customers
 * left out of that month and a card that defines each figure. karsilastirma writes the page
 * between bas and son; tablo writes the column headings and hands every row to satir, which fills
 * its cells with yonluHucre and yaDaTire. The column order of tablo's headings and of satir's
 * cells must stay the same. Texts taken from a row are written through w.Metin, fixed markup with
 * <<.
 */
#include <string>

#include "arayuz/musteri/karsilastirma_ic.h"
#include "arayuz/ortak/sablon_ic.h"

namespace arayuz::sablon {

namespace {

// A cell marked bad for a rise and good for a fall.
void yonluHucre(HtmlYazici& w, int yon) {
  // A positive direction gets the "kotu" class, a negative one "iyi" and zero no colour; only the
  // opening td is written, so the caller writes the content and closes it.
  if (yon > 0)
    w << "<td class=\"sayi kotu\">";
  else if (yon < 0)
    w << "<td class=\"sayi iyi\">";
  else
    w << "<td class=\"sayi\">";
}

// An empty text stands for a figure the month cannot give, and it shows as an en dash rather than
// an empty cell.
void yaDaTire(HtmlYazici& w, std::string_view metin) {
  if (metin.empty())
    w << "–";
  else
    w.Metin(metin);
}

// Writes one tr: a row-header cell with the customer, then eight td cells in the order of tablo's
// column headings.
void satir(HtmlYazici& w, const Cerceve& c, const karsilastirmaVerisi& v,
           const karsilastirmaSatiri& s) {
  w << "<tr><th scope=\"row\">";
  // The name becomes a form that posts folder, customer and month to klasor-ac only when a month
  // is shown; without v.Ay the name is plain text.
  if (!v.Ay.empty()) {
    w << "<form method=\"post\" action=\"";
    w.Metin(c.Kok) << "klasor-ac\">";
    gizliAlan(w, "klasor", v.Klasor);
    gizliAlan(w, "musteri", s.Musteri);
    gizliAlan(w, "ay", v.Ay);
    w << "<button type=\"submit\" class=\"baglanti\" data-bekle=\"Açılıyor…\">";
    w.Metin(s.Musteri) << "</button></form>";
  } else {
    w.Metin(s.Musteri);
  }
  // Uses the dashboard's "degisti" symbol and name, so both pages mark figures made before the
  // files changed the same way.
  if (s.DosyaDegisti) {
    w << "<div><span class=\"rozet rozet-degisti\">";
    durumSimgesi(w, "degisti", false);
    w << " ";
    w.Metin(panoDurumAdi("degisti")) << "</span></div>";
  }
  // The count of types missing from the table, e.g. 1 gives "tabloda olmayan 1 tür sayılmadı".
  if (s.Bilinmeyen != 0) {
    w << "<div class=\"not\">tabloda olmayan ";
    w.Metin(std::to_string(s.Bilinmeyen)) << " tür sayılmadı</div>";
  }
  w << "</th><td class=\"sayi\">";
  yaDaTire(w, s.KomisyonOrani);
  if (s.KomisyonVarsayim)
    w << "<div class=\"not\">varsayıma dayanıyor, ayın raporunun başına bakın</div>";
  w << "</td>";

  yonluHucre(w, s.KomisyonYon);
  // The word "arttı" or "azaldı" follows the points only when the direction is not zero, so a
  // change such as "+0,4" with direction 0 stands alone.
  if (s.KomisyonDegisim.empty()) {
    w << "–";
  } else {
    w << "<strong>";
    w.Metin(s.KomisyonDegisim) << "</strong>";
    if (s.KomisyonYon > 0) w << " arttı";
    if (s.KomisyonYon < 0) w << " azaldı";
    if (s.DegisimVarsayim) w << "<div class=\"not\">bir ayın komisyonu varsayıma dayanıyor</div>";
  }
  w << "</td><td class=\"sayi\">";
  yaDaTire(w, s.IadeOrani);
  w << "</td><td class=\"sayi\">";
  // With no amount, a party whose type table lacks a penalty class gets a note, so the cell is not
  // read as a zero penalty.
  if (!s.Ceza.empty())
    w.Metin(s.Ceza);
  else if (s.CezaTuruYok)
    w << "<span class=\"not\">ekstrede ceza türü yok</span>";
  else
    w << "–";
  w << "</td><td class=\"sayi\">";
  // The open count is always written, 0 included, while the amounts fall back to a dash.
  w.Metin(std::to_string(s.AcikAdet)) << "</td><td class=\"sayi\">";
  yaDaTire(w, s.Acik);
  w << "</td><td class=\"sayi\">";
  yaDaTire(w, s.Sorulacak);
  w << "</td>";

  // The last cell shows the change amount, else the note why there is none (such as "önceki ay
  // yok"), else the direction word, else "değişmedi".
  yonluHucre(w, s.DegisimYon);
  if (!s.Degisim.empty()) {
    w.Metin(s.Degisim);
  } else if (!s.DegisimNotu.empty()) {
    w << "<span class=\"not\">";
    w.Metin(s.DegisimNotu) << "</span>";
  } else if (s.DegisimYon > 0) {
    w << "arttı";
  } else if (s.DegisimYon < 0) {
    w << "azaldı";
  } else {
    w << "değişmedi";
  }
  w << "</td></tr>";
}

// The previous month's name goes into both change headings.
void tablo(HtmlYazici& w, const Cerceve& c, const karsilastirmaVerisi& v) {
  w << "<p class=\"dar-ipucu\">Tablo yana kayar; müşterinin adı solda sabit kalır.</p>"
       "<div class=\"tablo-kap\"><table class=\"ilk-sabit\"><thead><tr>"
       "<th scope=\"col\">Müşteri</th><th scope=\"col\">Komisyon / satış (%)</th>"
       "<th scope=\"col\">Komisyon payının ";
  w.Metin(v.OncekiAyAdi)
      << " ayına göre değişimi (puan)</th><th scope=\"col\">İade oranı (%)</th>"
         "<th scope=\"col\">Ceza (TL)</th><th scope=\"col\">Açık kalan ödeme</th>"
         "<th scope=\"col\">Açık kalan, geç gelenler dahil (TL)</th>"
         "<th scope=\"col\">Sorulacak tutar (TL)</th><th scope=\"col\">Sorulacak tutarın ";
  w.Metin(v.OncekiAyAdi) << " ayına göre değişimi (TL)</th></tr></thead><tbody>";
  for (const karsilastirmaSatiri& s : v.Satirlar) satir(w, c, v, s);
  w << "</tbody></table></div>";
}

// Written after the table's card, so the table's card stays the first kart section of the page.
void tanimlar(HtmlYazici& w) {
  w << "<section class=\"kart\"><h2>Göstergeler neyi sayıyor</h2><dl>"
       "<dt>Sıralama</dt><dd>Sorulacak tutarı önceki aya göre en çok artan müşteri en üstte "
       "durur; azalanlar artanların altına gelir. Önceki ayı karşılaştırılamayan müşteriler en "
       "altta, adlarına göre sıralanır.</dd>"
       "<dt>Komisyon payının değişimi</dt><dd>Bu ayın komisyon / satış yüzdesinden önceki ayınki "
       "çıkarılır; fark yüzde puan olarak yazılır. Fark en az 0,5 puan olduğunda "
       "\"arttı\" ya da \"azaldı\" denir.</dd>"
       "<dt>Komisyon / satış</dt><dd>Ayın komisyon toplamı, pazar yeri ekstresindeki satış "
       "satırlarının alacak eksi borç toplamına bölünür. Komisyon toplamı ayın raporundaki "
       "komisyondur; satış toplamı iadeleri içermez.</dd>"
       "<dt>İade oranı</dt><dd>İade satırlarının sayısı, satış satırlarının sayısına bölünür; "
       "tutarlar değil satırlar sayılır.</dd>"
       "<dt>Ceza</dt><dd>Ceza sınıfındaki satırların borç eksi alacak toplamı. Trendyol "
       "ekstresinde bu sınıf yoktur; yalnız Trendyol'da satan müşterilerde sütun boş "
       "kalır.</dd>"
       "<dt>Türler</dt><dd>Tür tablosunda olmayan satır türleri müşterinin adının altında "
       "sayılır ve hiçbir göstergeye katılmaz.</dd>"
       "<dt>Açık kalan</dt><dd>Panodaki gibi: raporun dört sınıfındaki (geç gelen, eksik "
       "yatan, karar bekleyen, karşılığı olmayan) ödemelerin sayısı ve tutarı.</dd>"
       "<dt>Sorulacak tutar ve değişimi</dt><dd>Eksik yatan ödemelerin ödenmeyen kısmı, "
       "karşılığı olmayan ödemeler ve kesinti denetiminde sorulacak kalemler; geç gelenler ve "
       "karar bekleyenler dahil değildir. Değişim bu ayın tutarı eksi önceki ayınkidir.</dd>"
       "</dl></section>";
}

}  // namespace

void karsilastirma(HtmlYazici& w, const Cerceve& c, const karsilastirmaVerisi& v) {
  bas(w, c);
  w << "<h1>Müşteriler yan yana";
  if (!v.Ay.empty()) {
    w << ": ";
    w.Metin(v.AyAdi);
  }
  w << "</h1>";
  // The picker appears only when months are offered; secim is given v.Ay to mark the month shown.
  if (!v.Aylar.empty()) {
    w << "<form method=\"get\" action=\"";
    w.Metin(c.Kok) << "karsilastirma\">";
    gizliAlan(w, "klasor", v.Klasor);
    w << "<label for=\"karsilastirma-ay\">Ay</label><select id=\"karsilastirma-ay\" name=\"ay\">";
    for (const aySecenegi& a : v.Aylar) secim(w, a.Deger, a.Ad, v.Ay);
    w << "</select> <button type=\"submit\">Göster</button></form>";
  }
  w << "<p><a href=\"";
  panoAdresi(w, c, v.Klasor);
  w << "\">Panoya dön</a></p><section class=\"kart\">";
  // A shown month without rows also gets this message, not an empty table.
  if (!v.Satirlar.empty())
    tablo(w, c, v);
  else
    w << "<p>Karşılaştırılacak ay yok. Panodaki \"Bütün ayları işle\" düğmesiyle müşterilerin "
         "aylarını işleyin; dosyası tam olan ve raporu çıkan aylar burada yan yana "
         "görünür.</p>";
  // The left-out list needs a shown month, since its reasons belong to that month.
  if (!v.Ay.empty() && !v.Girmeyen.empty()) {
    w << "<h2>Bu ayın karşılaştırmasında olmayanlar</h2><ul>";
    for (const std::string& g : v.Girmeyen) {
      w << "<li>";
      w.Metin(g) << "</li>";
    }
    w << "</ul>";
  }
  w << "</section>";
  tanimlar(w);
  son(w, c);
}

}  // namespace arayuz::sablon
