/*
 * Writes two HTML pages from data already prepared by the callers: a report's whole dispute file,
 * and the page of one group. The file page has a summary table, one card per group with its
 * letter, cards for short and unseen payouts, and a card on deadlines. The group page has the
 * letter and an item table. Each letter sits in a pre whose id matches the data-hedef of its copy
 * button. The ids carry a prefix and an index per kind so they stay distinct on a page. Both pages
 * begin with bas and end with son.
 */
#include <string>

#include "arayuz/beyan/itiraz_sablon_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"

// The dispute file of a report and the page of each of its groups.
namespace arayuz::sablon {

namespace {

// The header row left open, for the columns that follow only in some tables.
void basliklarAcik(HtmlYazici& w, std::initializer_list<Guvenli> adlar) {
  // The row is left open. The caller must add its own th cells and then close with
  // "</tr></thead>", as both callers here do.
  w << "<thead><tr>";
  for (Guvenli ad : adlar) w << "<th scope=\"col\">" << ad << "</th>";
}

void sayiMetniHucresi(HtmlYazici& w, std::string_view metin) {
  w << "<td class=\"sayi\">";
  w.Metin(metin) << "</td>";
}

// "–" for a value the item lacks.
std::string_view yoksa(std::string_view metin) { return metin.empty() ? "–" : metin; }

// An order or product cell, printed by its length.
void refHucresi(HtmlYazici& w, std::string_view metin) {
  // The cell's class comes from refSinifi applied to the text itself. An empty value prints "–".
  w << "<td class=\"";
  w.Metin(refSinifi(metin)) << "\">";
  w.Metin(yoksa(metin)) << "</td>";
}

// The copy button and the letter it copies; the letter keeps its line breaks.
void kopyaDugmesi(HtmlYazici& w, std::string_view hedef) {
  // data-hedef must equal the id that mektup gives the same letter, or the button has nothing to
  // copy.
  w << "<button type=\"button\" class=\"kopyala ikincil\" data-hedef=\"";
  w.Metin(hedef) << "\">Metni kopyala</button>";
}
void mektup(HtmlYazici& w, std::string_view hedef, std::string_view metin) {
  // A pre keeps the letter's line breaks as they will be pasted.
  w << "<pre class=\"mektup\" id=\"";
  w.Metin(hedef) << "\">";
  w.Metin(metin) << "</pre>";
}

std::string grupYolu(const Cerceve& c, std::string_view id, std::size_t no) {
  // For id "abc" and group 2 this gives Kok + "rapor/abc/itiraz/2". The number is the index, not
  // the one-based number used in CSV file names, so it matches what itirazSayfasi parses.
  return c.Kok + "rapor/" + std::string(id) + "/itiraz/" + std::to_string(no);
}

void ayriCumlesi(HtmlYazici& w, std::int64_t ayri, std::string_view son) {
  // Writes nothing when the count is zero. It starts with a space so that it follows the sentence
  // before it.
  if (ayri == 0) return;
  w << " Denetimin ayrı gösterdiği ";
  sayiYaz(w, ayri);
  w << " kalem ";
  w.Metin(son);
}

void grupTablosu(HtmlYazici& w, const Cerceve& c, const ItirazVerisi& v) {
  w << "<p>Aşağıdaki gruplar kesinti denetiminin sorulacak bulduğu kalemlerdir: her grup bir "
       "kanalın bir kontrolüdür ve platformun paneline yapıştırılacak kendi metniyle gelir.";
  ayriCumlesi(w, v.Ayri, "bu dosyaya girmedi; onlar raporda.");
  w << "</p><p class=\"not\">Tablo yana kayar; kanal solda sabit kalır.</p>"
       "<div class=\"tablo-kap\"><table class=\"ilk-sabit\">";
  // Five named columns plus the links column make six. The footer matches them with six cells:
  // Toplam, an empty one under Kontrol, the item count, the total, and two empty ones.
  basliklarAcik(w, {"Kanal", "Kontrol", "Kalem", "Sorulacak tutar (TL)", "İtiraz süresi"});
  w << "<th scope=\"col\"><span class=\"gizli\">Sayfalar</span></th></tr></thead><tbody>";
  for (const itirazGrubu& g : v.Gruplar) {
    w << "<tr>";
    hucre(w, g.Kanal);
    hucre(w, g.Kontrol);
    sayiMetniHucresi(w, std::to_string(g.Adet));
    sayiMetniHucresi(w, g.Toplam);
    w << "<td>";
    // A Sure of 0 means no period is set. The link to the customer's settings appears only when
    // the folder is known, and "&" is written as "&amp;" inside the attribute.
    if (g.Sure > 0) {
      sayiYaz(w, g.Sure);
      w << " gün";
    } else {
      w << "girilmemiş";
      if (!v.Klasor.empty()) {
        w << " (<a href=\"";
        w.Metin(c.Kok) << "musteri-ayar?musteri=";
        w.Sorgu(v.Musteri) << "&amp;klasor=";
        w.Sorgu(v.Klasor) << "#esikler\">müşteri ayarlarında girin</a>)";
      }
    }
    w << "</td><td><a href=\"";
    w.Metin(grupYolu(c, v.Id, g.No)) << "\">Kalemler</a> · <a href=\"";
    w.Metin(grupYolu(c, v.Id, g.No)) << ".csv\">CSV</a></td></tr>";
  }
  w << "</tbody><tfoot><tr><th scope=\"row\">Toplam</th><td></td>";
  sayiMetniHucresi(w, std::to_string(v.KalemSayisi));
  sayiMetniHucresi(w, v.GrupToplami);
  w << "<td></td><td></td></tr></tfoot></table></div>";
  // One note under the table, shown when any group uses the checks that enSik picks out.
  if (v.EnSik) {
    w << "<p class=\"not\">";
    w.Metin(tanim()) << "</p>";
  }
}

void grupBolumu(HtmlYazici& w, const Cerceve& c, const ItirazVerisi& v, const itirazGrubu& g) {
  // Keyed by the group's index, so each card's button copies only its own letter.
  const std::string hedef = "metin-grup-" + std::to_string(g.No);
  w << "<section class=\"kart\"><h2>Kesinti: ";
  w.Metin(g.Kanal) << ", ";
  w.Metin(g.Kontrol) << "</h2>";
  kopyaDugmesi(w, hedef);
  w << "<p>";
  sayiYaz(w, g.Adet);
  w << " kalem · sorulacak tutar ";
  w.Metin(g.Toplam) << " TL · panele yapıştırılacak metin. <a href=\"";
  w.Metin(grupYolu(c, v.Id, g.No)) << "\">Kalemler ve kanıt satırları</a>";
  // Items past their period are not removed from the letter, so the card says how many remain in
  // it.
  if (g.Gecen > 0) {
    w << " · itiraz süresi geçmiş ";
    sayiYaz(w, g.Gecen);
    w << " kalem metinde de var";
  }
  w << "</p>";
  mektup(w, hedef, g.Metin);
  w << "</section>\n";
}

void eksikKarti(HtmlYazici& w, const ItirazVerisi& v) {
  w << "<section class=\"kart\"><h2>Eksik yatan ödemeler (kesinti değil)</h2><p>Bu ödeme "
       "emirlerinin parası bankaya geldi, ancak beklenenden az geldi. Aradaki fark bir kesinti "
       "satırında görünmüyor; nedenini platforma sormak gerekir.</p>";
  for (std::size_t i = 0; i < v.EksikYatan.size(); ++i) {
    const eksikYatan& e = v.EksikYatan[i];
    // A prefix separate from the group ids, so the same index does not clash across cards.
    const std::string hedef = "metin-eksik-" + std::to_string(i);
    w << "<p><strong>Eksik yatan ödeme: ";
    w.Metin(e.Kanal) << " · ";
    w.Metin(e.Ref) << " · ";
    w.Metin(e.Tarih) << ": beklenen ";
    w.Metin(e.Beklenen) << " TL, gelen ";
    w.Metin(e.Gelen) << " TL</strong> ";
    kopyaDugmesi(w, hedef);
    w << "</p>";
    mektup(w, hedef, e.Metin);
  }
  w << "</section>\n";
}

void gorunmeyenKarti(HtmlYazici& w, const ItirazVerisi& v) {
  w << "<section class=\"kart\"><h2>Bankada karşılığı görünmeyen ödemeler (kesinti değil)</h2>"
       "<p>Bu ödeme emirlerinin parası verilen banka dosyalarında bulunamadı. Platforma "
       "sormadan önce üç şeye bakın:</p><ol><li>Ödeme başka bir banka hesabına gitmiş "
       "olabilir; o hesabın ekstresine bakın.</li><li>Banka ekstresi ödemenin tarihinden önce "
       "bitiyor olabilir; sonraki ayın ekstresine bakın.</li><li>Ödeme başka ödemelerle "
       "birleştirilip tek tutar olarak yatmış olabilir; raporun açık kalanlarına bakın.</li>"
       "</ol>";
  for (std::size_t i = 0; i < v.Gorunmeyen.size(); ++i) {
    const gorunmeyenOdeme& o = v.Gorunmeyen[i];
    const std::string hedef = "metin-gorunmeyen-" + std::to_string(i);
    // Eksi is checked before Sifir; any other amount is positive and gets the usual heading.
    w << "<p><strong>"
      << (o.Eksi    ? Guvenli("Eksi tutarlı ödeme emri")
          : o.Sifir ? Guvenli("Sıfır tutarlı ödeme emri")
                    : Guvenli("Bankada görünmeyen ödeme"))
      << ": ";
    w.Metin(o.Kanal) << " · ";
    w.Metin(o.Ref) << " · ";
    w.Metin(o.Tarih) << ": beklenen ";
    w.Metin(o.Tutar) << " TL</strong>";
    // The button and the letter appear only when a letter exists, which gorunmeyenOdemeler allows
    // only for positive amounts.
    if (!o.Metin.empty()) {
      w << " ";
      kopyaDugmesi(w, hedef);
    }
    w << "</p>";
    if (!o.Not.empty()) {
      w << "<p class=\"not\">Rapordaki not: ";
      w.Metin(o.Not) << "</p>";
    }
    if (!o.Metin.empty()) {
      mektup(w, hedef, o.Metin);
    } else {
      // Without a letter only a negative or zero amount is possible, so the choice between "eksi"
      // and "sıfır" covers every case here.
      w << "<p>Bu ödeme emrinin tutarı " << (o.Eksi ? Guvenli("eksi") : Guvenli("sıfır"))
        << ". Dosyalara göre pazar yerinin bu emirde size ödeyeceği bir tutar yok, bu yüzden "
           "metin hazırlanmadı.</p>";
    }
  }
  w << "</section>\n";
}

void surelerKarti(HtmlYazici& w, const ItirazVerisi& v) {
  w << "<section class=\"kart\"><h2>Süreler</h2><p>Kalan gün, kesinti satırının tarihinden "
       "bugüne (";
  // Only today's date varies in this card; the rest is fixed text.
  w.Metin(v.Bugun) << ") geçen gün sayısı, müşteri ayarlarındaki itiraz süresinden düşülerek "
                      "bulunur. Tarihi olmayan bir kalemin kalan günü yazılmaz.</p><p>Pazar "
                      "yerinin yayımladığı iki süre daha vardır: desi (ağırlık) itirazı teslimden "
                      "sonra 30 gün içinde yapılır, iade talepleri iki iş günü içinde "
                      "yanıtlanır. Denetim bu iki süreyi kontrol etmez.</p></section>\n";
}

}  // namespace

// Order of the page: heading and back link, the sample notice, then the table or the empty
// message. Then come the group cards, the short and unseen cards when they have rows, and the
// deadlines card in every case.
void itirazDosyasi(HtmlYazici& w, const Cerceve& c, const ItirazVerisi& v) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>";
  w.Metin(c.SayfaAdi) << "</h1><p class=\"yazdirma\"><a href=\"";
  w.Metin(c.Kok) << "rapor/";
  w.Metin(v.Id) << "\">Rapora dön</a></p>";
  if (v.Ornek) w << "<p class=\"kutu bilgi\">Örnek veri: programla gelen bir ay.</p>";
  // With no groups the page still mentions the items the audit keeps apart, pointing to the report
  // instead of this file.
  if (v.Gruplar.empty()) {
    w << "<p>Bu ayın kesinti denetiminde sorulacak kalem yok.";
    ayriCumlesi(w, v.Ayri, "raporda.");
    w << "</p>";
  } else {
    grupTablosu(w, c, v);
  }
  w << "</section>\n";
  for (const itirazGrubu& g : v.Gruplar) grupBolumu(w, c, v, g);
  if (!v.EksikYatan.empty()) eksikKarti(w, v);
  if (!v.Gorunmeyen.empty()) gorunmeyenKarti(w, v);
  surelerKarti(w, v);
  son(w, c);
}

// The group page repeats the group's letter and lists every item. The back link and the CSV link
// use the same addresses that itirazSayfasi parses.
void itirazGrubuSayfasi(HtmlYazici& w, const Cerceve& c, const ItirazGrubuVerisi& v) {
  const itirazGrubu& g = v.G;
  const std::string yol = grupYolu(c, v.Id, g.No);
  bas(w, c);
  w << "<section class=\"kart\"><h1>";
  w.Metin(g.Kanal) << ": ";
  w.Metin(g.Kontrol) << "</h1><p class=\"yazdirma\"><a href=\"";
  w.Metin(c.Kok) << "rapor/";
  w.Metin(v.Id) << "/itiraz\">İtiraz dosyasına dön</a></p>";
  if (enSik(g.Kontrol)) {
    w << "<p class=\"not\">";
    w.Metin(tanim()) << "</p>";
  }
  w << "<p>";
  // The period is shown only together with the customer. When Ay is empty the comma is skipped but
  // " · " still follows.
  if (!v.Musteri.empty()) {
    w.Metin(v.Musteri);
    if (!v.Ay.empty()) w << ", ";
    w.Metin(v.Ay) << " · ";
  }
  sayiYaz(w, g.Adet);
  w << " kalem · sorulacak tutar ";
  w.Metin(g.Toplam) << " TL · ";
  if (g.Sure > 0) {
    w << "itiraz süresi ";
    sayiYaz(w, g.Sure);
    w << " gün, kalan gün ";
    w.Metin(v.Bugun) << " gününe göre";
  } else {
    w << "itiraz süresi müşteri ayarlarına yazılmamış; kalan gün yazılmadı";
  }
  w << "</p></section>\n<section class=\"kart\"><h2>Panele yapıştırılacak metin</h2>";
  // The page holds a single letter, so a fixed id suffices.
  kopyaDugmesi(w, "metin");
  if (g.Gecen > 0) {
    w << "<div class=\"kutu uyari\"><p>İtiraz süresi geçmiş ";
    sayiYaz(w, g.Gecen);
    w << " kalem metinde de var; göndermeden önce çıkarmak isteyebilirsiniz. Kalemler "
         "tablosunda \"süresi geçti\" diye işaretli.</p></div>";
  }
  mektup(w, "metin", g.Metin);
  w << "</section>\n<section class=\"kart\"><h2>Kalemler</h2><div class=\"tablo-kap\"><table>";
  basliklarAcik(w, {"Sipariş", "Ürün", "Tarih", "Sorulacak tutar (TL)", "Karşılaştırma ölçüsü",
                    "Kanıt satırı", "Satırdan bu yana gün"});
  // The column for days left exists only when a period is set. The rows add their cell under the
  // same condition, so each row has seven or eight cells, matching the header.
  if (g.Sure > 0) w << "<th scope=\"col\">Kalan gün</th>";
  w << "</tr></thead><tbody>";
  for (const itirazKalemi& k : g.Kalemler) {
    w << "<tr>";
    refHucresi(w, k.SiparisNo);
    refHucresi(w, k.Urun);
    hucre(w, yoksa(k.Tarih));
    sayiMetniHucresi(w, k.Tutar);
    hucre(w, k.Olcu);
    hucre(w, yerMetni(k.Dosya, k.Yer));
    // An item without a date shows "–" rather than a count from a zero date, in the same way that
    // the CSV leaves that cell empty.
    sayiMetniHucresi(w, k.Tarih.empty() ? "–" : std::to_string(k.Gecen));
    if (g.Sure > 0) {
      // An item past its period shows a label instead of a negative number of days.
      if (k.Gecti)
        w << "<td class=\"sayi eksi\">süresi geçti</td>";
      else
        sayiMetniHucresi(w, k.KalanVar ? std::to_string(k.Kalan) : "–");
    }
    w << "</tr>";
  }
  w << "</tbody></table></div><p class=\"not\">Yazdırmak ya da PDF olarak kaydetmek için "
       "tarayıcının Yazdır komutunu (Ctrl+P) kullanın. <a href=\"";
  w.Metin(yol) << ".csv\">CSV olarak indir</a></p></section>\n";
  son(w, c);
}

}  // namespace arayuz::sablon
