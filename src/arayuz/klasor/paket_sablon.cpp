/*
 * Renders two HTML pages of the accountant package: the explanation page that heads the package,
 * and the page showing the result of writing the package into a month folder. Each page opens with
 * bas and closes with son around one "kart" section. paketOlmayanlar is shared by both pages, so
 * the list of what the package leaves out reads the same on each. The explanation page's reading
 * notes change with AciklamaVerisi: the VAT rate, the count and source of declared figures, a
 * channel warning, previous-year invoices and unknown-type rows. When Hata is set, the folder page
 * shows only the error.
 */
#include <string>

#include "arayuz/beyan/beyan_ic.h"
#include "arayuz/klasor/paket_sablon_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"

// The accountant package's explanation page and the page of its copy in the month folder.
namespace arayuz::sablon {

namespace {

// Puts ", " before every name after the first, because the separator depends on whether the text
// is still empty. {"a", "b"} gives "a, b" and an empty list gives "".
std::string virgulle(const std::vector<std::string>& adlar) {
  std::string metin;
  for (const std::string& a : adlar) metin += (metin.empty() ? "" : ", ") + a;
  return metin;
}

// Builds the "Okurken" list of fixed sentences plus clauses chosen by the data. Package readers
// take the page's last ul as this list, so no other list may follow it.
void okurken(HtmlYazici& w, const AciklamaVerisi& v) {
  w << "<h2>Okurken</h2><ul><li>Stopaj çizelgesi: kesinti ayına göre toplam ekstrenin stopaj "
       "satırlarından olduğu gibi okunur; satış ayına göre sütun bir dağıtımdır.";
  // With no VAT rate, the sales-month column is only a spread, so this clause flags it as an
  // estimate. A download with a typed rate drops it.
  if (!v.KDVVerildi)
    w << " KDV oranı verilmediği için bu dağıtım tahminidir; tahmini kısım satır satır "
         "yazılıdır.";
  w << "</li><li>";
  std::string beyan = "Beyan sağlaması: " + std::string(kBeyanBasligi);
  // With no declared figures, the item is just the heading sentence. Otherwise the count sentence
  // depends on Kayitli: one saved figure gives "Tablodaki 1 beyan rakamı ... kayıtlı
  // rakamlardır.", and a typed one says the program did not keep it.
  if (v.Rakam != 0) {
    const std::string sayi = std::to_string(v.Rakam);
    beyan += v.Kayitli ? " Tablodaki " + sayi +
                             " beyan rakamı müşteri ayarlarında kayıtlı "
                             "rakamlardır."
                       : " Tabloda yazılan " + sayi +
                             " beyan rakamı, paketi hazırlayanın sayfaya yazdığı gibi durur; "
                             "program onları saklamadı.";
  }
  // The channel warning joins the same item, after the count sentence, so it never stands alone in
  // the list.
  if (!v.Uyari.empty()) beyan += " " + v.Uyari;
  // Sentences built from data go through Metin, while fixed markup is streamed with <<.
  w.Metin(beyan) << "</li><li>Kesinti faturaları: liste yalnız ekstrede görünen faturaları "
                    "içerir; ekstre fatura tarihini taşımadığı için bir faturanın tarihi "
                    "satırlarının en geç tarihidir.";
  if (v.OncekiYil)
    w << " Dökümde önceki yıla ait faturalar var: KDV indirim süresi bu yılın sonunda bitiyor.";
  w << "</li>";
  // The unknown-type item appears only when the caller's summed count is non-zero.
  if (v.Bilinmeyen != 0) {
    w << "<li>";
    w.Metin("Ekstrede tür tablosunda olmayan " + std::to_string(v.Bilinmeyen) +
            " satır var: ödemelere sayıldılar, ama kesinti denetimine, fatura listesine ve beyan "
            "sağlamasının satırlarına girmediler. Türleri mutabakat raporunun başında yazılı.")
        << "</li>";
  }
  w << "</ul>";
}

}  // namespace

void paketOlmayanlar(HtmlYazici& w) {
  w << "<p class=\"not\">Pakette olmayanlar: faturaların kendisi (03 dosyası yalnız ekstrede "
       "görünen faturaların listesidir), müşterinin satış ve iade faturaları, ürün kârlılığı "
       "tablosu, itiraz metinleri ve müşteri paneli.</p>";
}

// The title falls back to a fixed package title when the frame has no page name.
void aciklama(HtmlYazici& w, const Cerceve& c, const AciklamaVerisi& v) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>";
  w.Metin(c.SayfaAdi.empty() ? std::string("Mali müşavir paketi") : c.SayfaAdi)
      << "</h1><p class=\"not\">Çalıştırma ";
  w.Metin(saat(v.Zaman)) << " · Norvak TR ";
  w.Metin(surum()) << " ile hazırlandı</p><p class=\"not\">Okunan dosyalar: ";
  w.Metin(virgulle(v.Dosyalar))
      << "</p><p>Bu paket bir müşterinin bir dönemine ait ekstre ve banka dosyalarından "
         "hazırlanan çizelgeleri ve listeleri bir araya getirir. Sayfalar tarayıcıda açılır ve "
         "yazdırılır; CSV dosyaları noktalı virgülle ayrılmıştır ve Excel'de açılır. Tutarlar "
         "Türk lirasıdır.</p><h2>Dosyalar</h2><div class=\"tablo-kap\"><table>";
  basliklar(w, {"Dosya", "İçinde ne var"});
  // Each file name is both the href and the link text. The links are therefore relative and
  // resolve beside this page inside the package, in the order the caller listed, with this page
  // first.
  for (const paketDosyasi& d : v.Liste) {
    w << "<tr><td><a href=\"";
    w.Metin(d.Ad) << "\">";
    w.Metin(d.Ad) << "</a></td>";
    hucre(w, d.Aciklama);
    w << "</tr>";
  }
  w << "</tbody></table></div>";
  paketOlmayanlar(w);
  okurken(w, v);
  w << "</section>\n";
  son(w, c);
}

// Shows customer and month in the title, and a back link to the report built from the frame's root
// and the id.
void paketKlasore(HtmlYazici& w, const Cerceve& c, const paketKlasoreVerisi& v) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>";
  w.Metin("Mali müşavir paketi: " + v.Musteri + ", " + v.Ay) << "</h1><p><a class=\"dugme "
                                                                "ikincil\" href=\"";
  w.Metin(c.Kok + "rapor/" + v.Id) << "\">Rapora dön</a></p>";
  // An error ends the page right after the back link, with no file list, warning or folder path.
  if (!v.Hata.empty()) {
    w << "<div class=\"kutu hata\" role=\"alert\"><p>";
    w.Metin(v.Hata) << "</p></div></section>\n";
    son(w, c);
    return;
  }
  w << "<div class=\"kutu bilgi\"><p>Paket müşterinin bu ayının klasörüne yazıldı";
  // Onceki comes from the folder write and says an earlier package was there.
  if (v.Yazim.Onceki) w << "; klasördeki önceki paketin yerine geçti";
  w << " (";
  w.Metin(saat(v.Zaman)) << ").</p></div><p class=\"kod\">";
  w.Metin(v.Yazim.Yol) << "</p>";
  if (!v.Uyari.empty()) {
    w << "<div class=\"kutu uyari\"><p>";
    w.Metin(v.Uyari) << "</p></div>";
  }
  w << "<p>";
  // There are three cases. A non-zero count is stated. With no figures and no warning, the text
  // says only the statement side is checked. With no figures but a warning, nothing is said here,
  // because the warning box above already speaks of the record.
  if (v.Rakam != 0)
    w.Metin("Beyan sağlamasına müşteri ayarlarındaki " + std::to_string(v.Rakam) +
            " beyan rakamı girdi.");
  else if (v.Uyari.empty())
    w << "Müşteri ayarlarında beyan rakamı yok; beyan sağlaması yalnız ekstre tarafını "
         "gösterir.";
  w << " Paketin dosyaları:</p><ul>";
  // The names arrive already sorted by byte order, so this list does not follow the package's
  // numbered order.
  for (const std::string& d : v.Dosyalar) {
    w << "<li>";
    w.Metin(d) << "</li>";
  }
  w << "</ul>";
  paketOlmayanlar(w);
  // Silinen holds the earlier package's files that this write did not produce, such as the
  // withholding summary when the new report has no withholding rows.
  if (!v.Yazim.Silinen.empty()) {
    w << "<p>";
    w.Metin("Önceki paketin bu sefer yazılmayan dosyaları silindi: " + virgulle(v.Yazim.Silinen) +
            ".")
        << "</p>";
  }
  // Yabanci holds files in the folder that are not the package's; they are named here but left in
  // place.
  if (!v.Yazim.Yabanci.empty()) {
    w << "<p class=\"not\">";
    w.Metin("Klasördeki pakete ait olmayan dosyalara dokunulmadı: " + virgulle(v.Yazim.Yabanci) +
            ".")
        << "</p>";
  }
  w << "</section>\n";
  son(w, c);
}

}  // namespace arayuz::sablon
