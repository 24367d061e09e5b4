/*
 * Renders the withholding schedule page as a sequence of HTML cards. A head card shows the run
 * time, the VAT status and, unless the frame is in file mode, the single-rate form. Unless there
 * are no deduction months, the month-by-month table and one totals card per channel block follow.
 * The year-crossing, undistributable and rate-check cards appear only when they have something to
 * show. The helpers only read the prepared cizelgeGorunum and compute no totals; texts from the
 * report go through w.Metin, w.Sorgu or the cell helpers, and fixed markup is streamed directly.
 */
#include <string>

#include "arayuz/beyan/cizelge_sablon_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"
#include "donustur/donustur.h"
#include "stopaj/stopaj.h"

// The withholding schedule by deduction and by sale month.
namespace arayuz::sablon {

namespace {

// A money cell left empty for zero.
void tlHucresiBossa(HtmlYazici& w, std::int64_t kurus) {
  // A zero gives an empty numeric cell, so mostly-zero estimate columns stay blank while other
  // columns still show 0,00 through tlHucresi.
  if (kurus == 0)
    w << "<td class=\"sayi\"></td>";
  else
    tlHucresi(w, kurus);
}

// tabloKapat closes a tbody, so whatever is written between the two calls must open one, as
// kanalKarti's own header row does.
void tabloAc(HtmlYazici& w) { w << "<div class=\"tablo-kap\"><table>"; }
void tabloKapat(HtmlYazici& w) { w << "</tbody></table></div>"; }

void basKarti(HtmlYazici& w, const Cerceve& c, const CizelgeVerisi& v) {
  const cizelgeGorunum& g = v.C;
  w << "<section class=\"kart\"><h1>";
  w.Metin(c.SayfaAdi) << "</h1><p class=\"not\">Çalıştırma ";
  w.Metin(saat(v.Zaman)) << " · Yazdırmak ya da PDF almak için Ctrl+P</p>";
  if (v.Ornek) w << "<p class=\"kutu bilgi\">Örnek veri: programla gelen bir ay.</p>";
  w << "<p>Kesinti ayına göre toplam ekstrelerden okunur: pazar yeri stopajı hangi ay kestiyse o "
       "ayda durur. Satış ayına göre sütun ise bir dağıtımdır: her ödeme emrinin stopajı, emrin "
       "satış ve iadelerinin aylarına tutarları oranında paylaştırıldı.</p>";
  // A refused typed rate is shown as an alert, while the schedule below it uses the report's
  // rates.
  if (!v.Hata.empty()) {
    w << "<div class=\"kutu hata\" role=\"alert\"><p>KDV oranı okunamadı: ";
    w.Metin(v.Hata) << "</p></div>";
  }
  if (!v.AyarNotu.empty()) {
    w << "<div class=\"kutu uyari\"><p>";
    w.Metin(v.AyarNotu) << "</p></div>";
  }
  // There are three cases. If every order has its rate, an info box is shown. If rates were given
  // but some orders lack their product's rate, a warning states the count, for example "2 ödeme
  // emrinde …". If no rates were given, a general warning is shown.
  if (g.KDVTam) {
    w << "<div class=\"kutu bilgi\"><p>KDV oranları verildi: dağıtım KDV hariç tutarlarla "
         "yapıldı ve her ödeme emrinin stopajı oran tablosundaki oranla karşılaştırıldı.</p>"
         "</div>";
  } else if (g.KDVVerildi) {
    w << "<div class=\"kutu uyari\"><p><strong>Satış ayına göre sütunun bir kısmı "
         "tahminidir.</strong> ";
    w.Metin(std::to_string(g.KDVsizEmir))
        << " ödeme emrinde KDV listesinde olmayan ürün var; bu emirler KDV dahil tutarlarla "
           "dağıtıldı.</p></div>";
  } else {
    w << "<div class=\"kutu uyari\"><p><strong>Satış ayına göre sütun tahminidir.</strong> KDV "
         "oranı verilmediği için dağıtım KDV dahil tutarlarla yapıldı; ürünlerin oranları "
         "farklıysa aylar arasındaki pay biraz kayabilir.</p></div>";
  }
  // In file mode the form is left out, so an exported page has no inputs.
  if (!c.Dosya) {
    w << "<form method=\"get\" action=\"";
    // The form sends a GET to the same page with the field "kdv", the key that kdvMetniOf reads.
    w.Metin(c.Kok + "rapor/" + v.Id) << "/stopaj-cizelgesi\"><label for=\"kdv\">Bütün ürünler "
                                        "için tek KDV oranı (%)</label> <input type=\"text\" "
                                        "id=\"kdv\" name=\"kdv\" placeholder=\"ör. 20\" value=\"";
    // The typed text is echoed back, so a refused value stays in the box for correction.
    w.Metin(v.KDVMetni) << "\"> <button type=\"submit\">Yeniden hesapla</button></form><p "
                           "class=\"not\">Bu kutuya yazdığınız oran kaydedilmez, yalnız bu "
                           "görünümde kullanılır. Ürün başına farklı oran müşteri ayarlarındaki "
                           "KDV listesinden gelir.</p>";
  }
  w << "</section>\n";
}

void ayAyKarti(HtmlYazici& w, const cizelgeGorunum& g) {
  w << "<section class=\"kart\"><h2>Ay ay çizelge</h2><p><strong>";
  w.Metin(std::to_string(g.SatirSayisi)) << " satır</strong></p>";
  tabloAc(w);
  basliklar(w, {"Kanal", "Satış ayı", "Kesinti ayı", "Geçici vergi dönemi", "Yıl", "Stopaj (TL)",
                "Matrah (TL)", "Tahmini kısım (TL)"});
  for (const cizelgeSatiri& s : g.Satirlar) {
    w << "<tr>";
    hucre(w, s.Kanal);
    hucre(w, s.SatisAy);
    w << "<td>";
    w.Metin(s.KesintiAy);
    // The year-crossing label sits inside the deduction-month cell, so the cell's text reads as
    // the month followed by "yıl devri".
    if (s.YilDevri) w << " <span class=\"etiket\">yıl devri</span>";
    w << "</td>";
    hucre(w, s.Donem);
    // A year of 0, meaning the sale key is no month, gives an empty cell.
    hucre(w, s.Yil == 0 ? std::string() : std::to_string(s.Yil));
    tlHucresi(w, s.Stopaj);
    // Cells without a rate show "oran yok" in place of a base amount.
    if (s.OranYok)
      w << "<td class=\"sayi\">oran yok</td>";
    else
      tlHucresi(w, s.Matrah);
    tlHucresiBossa(w, s.Tahmini);
    w << "</tr>";
  }
  tabloKapat(w);
  w << "<p class=\"not\">Matrah, stopajın hesaplandığı tutardır: ";
  // The footer lists the rates returned by VarsayilanOranlar, whatever VAT text was typed.
  w.Metin(stopaj::OranlarMetni(stopaj::VarsayilanOranlar())) << ".</p></section>\n";
}

void kanalKarti(HtmlYazici& w, const cizelgeGorunum& g, const cizelgeKanali& k) {
  // The "(tahmini)" suffix is added to the sale-month headings unless every order was split on
  // VAT-exclusive amounts.
  const Guvenli tahmini = g.KDVTam ? Guvenli("") : Guvenli(" (tahmini)");
  w << "<section class=\"kart\"><h2>";
  w.Metin(k.Ad) << ": dönem ve yıl toplamları</h2>";
  tabloAc(w);
  w << "<thead><tr><th scope=\"col\">Dönem</th><th scope=\"col\">Kesinti ayına göre, dosyadan "
       "(TL)</th><th scope=\"col\">Satış ayına göre, dağıtım"
    << tahmini << " (TL)</th><th scope=\"col\">Dağıtılamayan (TL)</th></tr></thead><tbody>";
  for (const cizelgeDonemi& d : k.Donem) {
    w << "<tr>";
    // Whole-year lines are shown in bold to set them apart from the quarter lines.
    if (d.Yil) {
      w << "<td><strong>";
      w.Metin(d.Ad) << "</strong></td>";
    } else {
      hucre(w, d.Ad);
    }
    tlHucresi(w, d.Kesinti);
    tlHucresi(w, d.Satis);
    tlHucresiBossa(w, d.Dagitilamayan);
    w << "</tr>";
  }
  tabloKapat(w);
  // The month tables are shown only when the block has deduction months, so the all-channels block
  // shows just its totals table.
  if (!k.Kesinti.empty()) {
    w << "<div class=\"izgara\"><div><h3>Kesinti ayına göre</h3>";
    tabloAc(w);
    basliklar(w, {"Ay", "Satır", "Kesilen (TL)", "İptal (TL)", "Net (TL)"});
    for (const stopaj::KesintiAyi& a : k.Kesinti) {
      w << "<tr>";
      hucre(w, kesintiAyiAdi(a.Ay));
      sayiHucresi(w, a.Satir);
      tlHucresi(w, a.Kesilen);
      tlHucresi(w, a.Iptal);
      tlHucresi(w, a.Net);
      w << "</tr>";
    }
    tabloKapat(w);
    w << "</div><div><h3>Satış ayına göre" << tahmini << "</h3>";
    tabloAc(w);
    basliklar(w, {"Ay", "Stopaj (TL)", "Tahmini kısım (TL)"});
    for (const stopaj::SatisAyi& a : k.Satis) {
      w << "<tr>";
      hucre(w, stopaj::AyAdi(a.Ay));
      tlHucresi(w, a.Stopaj);
      tlHucresiBossa(w, a.Tahmini);
      w << "</tr>";
    }
    tabloKapat(w);
    w << "</div></div>";
  }
  w << "</section>\n";
}

void yilDevriKarti(HtmlYazici& w, const cizelgeGorunum& g) {
  w << "<section class=\"kart\"><h2>Bir yılda satılıp ertesi yıl kesilenler</h2><p "
       "class=\"not\">Bu stopaj satış ayının yılına dağıtıldı, ama kesinti ertesi yılın ayında "
       "görünür; yıllık beyanda hangi yıla yazılacağı mali müşavirin kararıdır.</p>";
  tabloAc(w);
  basliklar(w, {"Kanal", "Satış ayı", "Kesinti ayı", "Stopaj (TL)"});
  for (const cizelgeSatiri& s : g.YilDevri) {
    w << "<tr>";
    hucre(w, s.Kanal);
    hucre(w, s.SatisAy);
    hucre(w, s.KesintiAy);
    tlHucresi(w, s.Stopaj);
    w << "</tr>";
  }
  tabloKapat(w);
  w << "</section>\n";
}

void dagitilamayanKarti(HtmlYazici& w, const cizelgeGorunum& g) {
  w << "<section class=\"kart\"><h2>Satış ayına dağıtılamayan stopaj</h2><p class=\"not\">Bu "
       "tutarlar kesinti ayının toplamında durur; hiçbir satış ayına yazılmadı.</p>";
  tabloAc(w);
  basliklar(w, {"Kanal", "Ödeme emri", "Kesinti ayı", "Stopaj (TL)", "Neden", "Satır"});
  for (const stopaj::Dagitilamayan& d : g.Dagitilamayan) {
    w << "<tr>";
    hucre(w, donustur::TarafAdi(d.Kanal));
    hucre(w, d.Emir);
    hucre(w, kesintiAyiAdi(d.KesintiAy));
    tlHucresi(w, d.Stopaj);
    hucre(w, d.Neden);
    hucre(w, d.Dosya + " " + d.Yer);
    w << "</tr>";
  }
  tabloKapat(w);
  w << "</section>\n";
}

void oranKarti(HtmlYazici& w, const cizelgeGorunum& g) {
  w << "<section class=\"kart\"><h2>Stopajın orana göre kontrolü</h2>";
  // An empty list covers two cases: every order matched within one kuruş per withholding line, or
  // some product's rate was missing; the text states both.
  if (g.OranFarklari.empty()) {
    w << "<p>Her ödeme emrinin stopajı, KDV hariç net satışın oranına stopaj satırı başına bir "
         "kuruş içinde denk geliyor ya da emrin bütün ürünleri için oran verilmedi.</p>";
  } else {
    w << "<p class=\"not\">Bu emirlerde kesilen stopaj, KDV hariç net satışa oran tablosundaki "
         "oran uygulanınca çıkan tutardan stopaj satırı başına bir kuruştan fazla ayrılıyor.</p>";
    tabloAc(w);
    basliklar(
        w, {"Kanal", "Ödeme emri", "Kesinti ayı", "Kesilen (TL)", "Oranla beklenen (TL)", "Oran"});
    for (const stopaj::OranFarki& f : g.OranFarklari) {
      w << "<tr>";
      hucre(w, donustur::TarafAdi(f.Kanal));
      hucre(w, f.Emir);
      hucre(w, kesintiAyiAdi(f.KesintiAy));
      tlHucresi(w, f.Kesilen);
      tlHucresi(w, f.Beklenen);
      hucre(w, f.Oran);
      w << "</tr>";
    }
    tabloKapat(w);
  }
  w << "</section>\n";
}

}  // namespace

void cizelge(HtmlYazici& w, const Cerceve& c, const CizelgeVerisi& v) {
  bas(w, c);
  if (!c.Dosya) {
    // The back link and the CSV link share this base path.
    const std::string yol = c.Kok + "rapor/" + v.Id;
    w << "<nav class=\"eylemler\"><a href=\"";
    w.Metin(yol) << "\">Rapora dön</a> <a href=\"";
    w.Metin(yol) << "/stopaj-cizelgesi.csv";
    // The CSV link carries the typed text only when it is non-empty; w.Sorgu encodes it for the
    // query, so that "%" is sent as "%25".
    if (!v.KDVMetni.empty()) {
      w << "?kdv=";
      w.Sorgu(v.KDVMetni);
    }
    w << "\">Çizelge (CSV)</a></nav>\n";
  }
  basKarti(w, c, v);
  const cizelgeGorunum& g = v.C;
  // The overflow alert comes before every table, so it is read before any total.
  if (g.Tasma)
    w << "<div class=\"kutu hata\" role=\"alert\"><p>Toplamlar sayı sınırını aştı: dosyada "
         "gerçek olmayan büyüklükte tutarlar var; toplam satırlarına güvenmeyin.</p></div>\n";
  // With no deduction months, only this message card is written; the page then has no h2 headings.
  if (g.Bos) {
    w << "<section class=\"kart\"><p>Bu dosyalarda stopaj satırı yok.</p></section>\n";
  } else {
    ayAyKarti(w, g);
    for (const cizelgeKanali& k : g.Kanallar) kanalKarti(w, g, k);
    if (!g.YilDevri.empty()) yilDevriKarti(w, g);
    if (!g.Dagitilamayan.empty()) dagitilamayanKarti(w, g);
    // The rate check appears only when rates were given, because without them there is nothing to
    // compare.
    if (g.KDVVerildi) oranKarti(w, g);
  }
  son(w, c);
}

}  // namespace arayuz::sablon
