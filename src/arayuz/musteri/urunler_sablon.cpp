/*
 * Writes a report's product profit page as HTML from a prepared UrunlerVerisi. urunler writes the
 * heading card, then either a paragraph for a month without barcode rows or urunTablosu, then the
 * card that explains the columns. urunTablosu writes the counts and the cost hint, one
 * urunSatiriBlogu per product, a footer with the products' total and the barcode-less row, and
 * then the customer-level rows and the check box. Amount cells show "–" for an empty text and take
 * the negative style when the text starts with the minus sign "−".
 */
#include <string>

#include "arayuz/musteri/urunler_sablon_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"
#include "donustur/donustur.h"

namespace arayuz::sablon {

namespace {

// An amount cell of the product table, in the negative style below zero.
void ekranTutarHucresi(HtmlYazici& w, const std::string& metin, bool eksi) {
  // An empty text is drawn as "–", so a missing value reads differently from a zero amount such as
  // "0,00".
  w << (eksi ? Guvenli("<td class=\"sayi eksi\">") : Guvenli("<td class=\"sayi\">"));
  w.Metin(metin.empty() ? std::string("–") : metin) << "</td>";
}

void tutarHucresiOf(HtmlYazici& w, const std::string& metin) {
  // The sign is taken from the formatted text, not from a number: only a leading "−" (the minus
  // sign, not a hyphen) selects the negative style, as in "−12,00".
  ekranTutarHucresi(w, metin, metin.starts_with("−"));
}

// The eleven columns that a product and the products' total share, after the barcode.
void ortakHucreler(HtmlYazici& w, const urunSatiri& s) {
  // This order must match the headers after the barcode in urunTablosu: sale count, sales,
  // commission, commission ratio, discount, return count, returns, return ratio, other deductions,
  // net. The tests read cells by these positions.
  sayiHucresi(w, s.SatisAdet);
  tutarHucresiOf(w, s.Satis);
  tutarHucresiOf(w, s.Komisyon);
  w << "<td class=\"sayi\">";
  // The agreed rate shares the ratio's cell, so a product that has an agreed rate but no ratio
  // shows "–" with the rate below it.
  w.Metin(s.KomisyonOrani.empty() ? std::string("–") : s.KomisyonOrani);
  if (!s.Anlasilan.empty()) {
    w << "<br><small class=\"not\">anlaşılan ";
    w.Metin(s.Anlasilan) << "</small>";
  }
  w << "</td>";
  tutarHucresiOf(w, s.Indirim);
  sayiHucresi(w, s.IadeAdet);
  tutarHucresiOf(w, s.Iade);
  ekranTutarHucresi(w, s.IadeOrani, false);
  tutarHucresiOf(w, s.Diger);
  tutarHucresiOf(w, s.Net);
}

// Rows that belong to no product: advertising, withholding tax, and payout or transfer rows, each
// with its row count and amount. The amounts go through plain Metin, so they get neither the
// negative style nor the dash for an empty text.
void musteriDuzeyi(HtmlYazici& w, const UrunlerVerisi& v) {
  w << "<h2>Müşteri düzeyindeki satırlar</h2><div class=\"tablo-kap\"><table "
       "class=\"duzey\">";
  basliklar(w, {"Satır", "Ekstre satırı", "Tutar (TL)"});
  const auto satir = [&w](Guvenli ad, std::int64_t adet, const std::string& tutar) {
    w << "<tr><td>" << ad << "</td>";
    sayiHucresi(w, adet);
    w << "<td class=\"sayi\">";
    w.Metin(tutar) << "</td></tr>";
  };
  satir("Reklam harcaması (ürünlere dağıtılmadı)", v.ReklamAdet, v.Reklam);
  satir("Stopaj (vergi; tabloya girmez)", v.VergiAdet, v.Vergi);
  satir("Hakediş ödemesi ve transfer satırları (kesinti değil)", v.OdemeAdet, v.Odeme);
  w << "</tbody></table></div>";
}

// Compares the rows the profit table counted with the rows the report's marketplace check counted.
// Equal Toplam values give an info box; any difference gives a warning box with an extra closing
// sentence. Both cases share the same sentence of counts and amounts.
void saglamaKutusu(HtmlYazici& w, const saglamaKarsilastirmasi& s) {
  const bool esit = s.Esit();
  w << (esit ? Guvenli("<div class=\"kutu bilgi saglama\"><p>Sağlama tutuyor")
             : Guvenli("<div class=\"kutu uyari saglama\"><p><strong>Sağlama tutmuyor</strong>"))
    << ": tabloda ";
  sayiYaz(w, s.Tablo.Adet);
  w << " ekstre satırı var (alacak ";
  w.Metin(donustur::TL(s.Tablo.Alacak)) << " TL, borç ";
  w.Metin(donustur::TL(s.Tablo.Borc)) << " TL); raporun pazar yeri sağlamasında ";
  sayiYaz(w, s.Saglama.Adet);
  w << " satır (alacak ";
  w.Metin(donustur::TL(s.Saglama.Alacak)) << " TL, borç ";
  w.Metin(donustur::TL(s.Saglama.Borc)) << " TL).";
  if (!esit) w << " Bu tabloyu kullanmadan önce farkın nedenini bulun.";
  w << "</p></div>";
}

// Called only when at least one product row exists. A non-empty Klasor links the cost hint to that
// customer's settings, with customer and folder in the query; otherwise the hint points to the
// main page. The customer-level table and the check box come only from here.
void urunTablosu(HtmlYazici& w, const Cerceve& c, const UrunlerVerisi& v) {
  w << "<p>";
  sayiYaz(w, v.UrunSayisi);
  w << " ürün.";
  if (v.MaliyetsizUrun != 0) {
    w << " <strong>";
    sayiYaz(w, v.MaliyetsizUrun);
    w << " ürünün maliyeti girilmemiş</strong>; bu ürünlerin maliyet ve kalan sütunları boş.";
  }
  if (!v.Klasor.empty()) {
    w << " Maliyet listesi müşterinin ayarlar sayfasından yüklenir: <a href=\"";
    w.Metin(c.Kok) << "musteri-ayar?musteri=";
    w.Sorgu(v.Musteri) << "&amp;klasor=";
    w.Sorgu(v.Klasor) << "#maliyet\">Müşteri ayarları</a>.";
  } else {
    w << " Maliyet listesi ana sayfada \"Müşterinin listeleri\" altında seçilebilir.";
  }
  w << "</p><p class=\"not\">Tablo yana kayar; barkod solda sabit kalır.</p>"
       "<div class=\"tablo-kap\"><table class=\"urun-tablosu\">";
  basliklar(w, {"Barkod", "Satış satırı", "Satış (TL)", "Komisyon (TL)", "Komisyon / satış (%)",
                "Platformun ödediği indirim (TL)", "İade satırı", "İade (TL)", "İade oranı (%)",
                "Öbür kesintiler (TL)", "Net (TL)", "Satılan malın maliyeti (TL)",
                "İade gelen malın maliyeti (TL)", "Kalan (TL)"});
  for (const urunSatiri& s : v.Satirlar) urunSatiriBlogu(w, s);
  w << "</tbody><tfoot><tr class=\"toplam\"><th scope=\"row\">Ürünlerin toplamı</th>";
  ortakHucreler(w, v.Toplam);
  // The total has no cost columns, so three empty cells keep it at the header's fourteen columns.
  w << "<td></td><td></td><td></td></tr>";
  // Baglanmayan is drawn like a product, including its folded trace, but sits in the footer under
  // the total.
  if (v.Baglanmayan) urunSatiriBlogu(w, *v.Baglanmayan);
  w << "</tfoot></table></div>";
  musteriDuzeyi(w, v);
  saglamaKutusu(w, v.Saglama);
}

void sutunlarKarti(HtmlYazici& w) {
  w << "<section class=\"kart\"><h2>Sütunlar neyi topluyor</h2><dl>"
       "<dt>Satış ve iade satırı</dt><dd>Ekstrelerde adet yazmadığı için her satır bir adet "
       "sayılır.</dd>"
       "<dt>Satış, iade</dt><dd>Satış satırlarının alacağı eksi borcu; iade satırlarının borcu "
       "eksi alacağı.</dd>"
       "<dt>Komisyon ve komisyon / satış</dt><dd>Satış satırlarının içinde kesilen komisyon "
       "sayılır, iade satırlarının içinde geri verilen komisyon düşülür; komisyon satırları da "
       "sayılır, satır içindeki komisyonu tekrarlayan kopyalar hariç.</dd>"
       "<dt>Anlaşılan oran</dt><dd>Müşterinin ayarlarında ürünün barkoduna o ay için girilmiş "
       "komisyon oranı; komisyon / satış oranının altında yazılır.</dd>"
       "<dt>Platformun ödediği indirim</dt><dd>Platformun karşıladığı indirim nete eklenir.</dd>"
       "<dt>Öbür kesintiler</dt><dd>Öbür türlerin kesintileri; satır türü tablosunda olmayan "
       "türler de buradadır ve barkod hücresinde sayılır.</dd>"
       "<dt>Net</dt><dd>Satış eksi komisyon, artı platformun ödediği indirim, eksi iade, eksi "
       "öbür kesintiler.</dd>"
       "<dt>Maliyet ve kalan</dt><dd>Satılan malın maliyeti birim maliyet çarpı satış satırıdır; "
       "maliyet listesinde kargo tutarı varsa her satış satırı için o da eklenir. İade gelen mal "
       "birim maliyet çarpı iade satırı olarak stoğa geri dönmüş sayılır. Kalan, net eksi satılan "
       "malın maliyeti artı iade gelen malın maliyetidir.</dd>"
       "<dt>Barkodsuz satırlar</dt><dd>Barkod taşımayan ürün satırları tablonun altında ayrı bir "
       "satırda toplanır.</dd>"
       "<dt>Sağlama</dt><dd>Pazar yerinin her satırı bir kez sayılır: bir üründe, barkodsuz "
       "satırlarda ya da müşteri düzeyindeki üç satırdan birinde.</dd></dl></section>\n";
}

}  // namespace

// Writes the product row. Only when trace rows exist does it add a second row, spanning all
// fourteen columns, that folds the statement rows into a details element.
void urunSatiriBlogu(HtmlYazici& w, const urunSatiri& s) {
  w << "<tr class=\"urun\"><th scope=\"row\">";
  // An empty barcode marks the barcode-less row and is replaced by a label; the tests key rows by
  // this first text.
  w.Metin(s.Barkod.empty() ? std::string("Barkodsuz satırlar") : s.Barkod);
  if (!s.Kanallar.empty()) {
    w << "<br><small class=\"not\">";
    w.Metin(s.Kanallar) << "</small>";
  }
  if (s.Bilinmeyen != 0) {
    w << "<br><small class=\"not bilinmeyen\">tabloda olmayan türde ";
    sayiYaz(w, s.Bilinmeyen);
    w << " satır</small>";
  }
  w << "</th>";
  ortakHucreler(w, s);
  ekranTutarHucresi(w, s.Maliyet, false);
  ekranTutarHucresi(w, s.IadeMaliyeti, false);
  ekranTutarHucresi(w, s.Kalan, s.KalanEksi);
  w << "</tr>";
  if (s.Satirlar.empty()) return;
  w << "<tr class=\"urun-izi\"><td colspan=\"14\"><details><summary>";
  // The summary counts every row (SatirSayisi), while the table lists only Satirlar. For example,
  // 201 rows with 200 listed gives "201 ekstre satırı" and then "İlk 200 satır gösterildi; 1 satır
  // daha var.".
  sayiYaz(w, s.SatirSayisi);
  w << " ekstre satırı</summary><div class=\"tablo-kap\"><table>";
  basliklar(w, {"Dosyadaki yeri", "Kanal", "Tür", "Sipariş", "Tarih", "Alacak (TL)", "Borç (TL)"});
  for (const izSatiri& iz : s.Satirlar) {
    w << "<tr>";
    hucre(w, yerMetni(iz.Dosya, iz.Yer));
    hucre(w, iz.Kanal);
    hucre(w, iz.Tur);
    hucre(w, iz.Siparis);
    hucre(w, iz.Tarih);
    tutarHucresiOf(w, iz.Alacak);
    tutarHucresiOf(w, iz.Borc);
    w << "</tr>";
  }
  w << "</tbody></table></div><p class=\"not\">Dosyadaki yeri: JSON dosyasında kaydın sırası, "
       "Excel ve CSV dosyalarında başlık satırı 1 sayılarak satır numarası. Sipariş, pazar "
       "yerinin panelinde sipariş numarasıyla bulunur.</p>";
  if (s.GosterilmeyenSatir != 0) {
    w << "<p class=\"not\">İlk ";
    sayiYaz(w, static_cast<std::int64_t>(s.Satirlar.size()));
    w << " satır gösterildi; ";
    sayiYaz(w, s.GosterilmeyenSatir);
    w << " satır daha var.</p>";
  }
  // Kopya is the total of the commission rows that were left out because they repeated in-row
  // commission.
  if (!s.Kopya.empty()) {
    w << "<p class=\"not\">Satış satırlarının içindeki komisyonu tekrarlayan komisyon satırları (";
    w.Metin(s.Kopya) << " TL) yeniden sayılmadı.</p>";
  }
  w << "</details></td></tr>";
}

// bas and son wrap the body. The heading adds the customer and the month only when each is set,
// and the back link leads to rapor/<Id> under the root.
void urunler(HtmlYazici& w, const Cerceve& c, const UrunlerVerisi& v) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>Ürün kârlılığı";
  if (!v.Musteri.empty()) {
    w << ": ";
    w.Metin(v.Musteri);
  }
  if (!v.Ay.empty()) {
    w << ", ";
    w.Metin(v.Ay);
  }
  w << "</h1><p><a class=\"dugme ikincil\" href=\"";
  w.Metin(c.Kok) << "rapor/";
  w.Metin(v.Id) << "\">Rapora dön</a></p>";
  if (v.Ornek) w << "<p class=\"kutu bilgi\">Örnek veri: programla gelen bir ay.</p>";
  w << "</section>\n<section class=\"kart\"><p class=\"not\">Tablo, ekstrenin barkod taşıyan "
       "satırlarından ürün ürün çıkarıldı. Reklam, genel giderler ve vergi tabloya girmez; reklam "
       "aşağıda müşteri düzeyindeki bir satırdır.</p>";
  // An empty Satirlar means no row carried a barcode, so only a hint about choosing the barcode
  // column is shown.
  if (v.Satirlar.empty())
    w << "<p class=\"barkodsuz\">Bu ayın ekstresinde barkod taşıyan satır yok. Ekstrede barkod "
         "sütunu varsa sütun sayfasında onun \"Barkod\" olarak seçildiğini kontrol edin.</p>";
  else
    urunTablosu(w, c, v);
  w << "</section>\n";
  sutunlarKarti(w);
  son(w, c);
}

}  // namespace arayuz::sablon
