/*
 * Writes the customer panel as one HTML file, and the application page that reports writing it.
 * musteriPaneliDosyasi puts a months table first, then one collapsible section per month, newest
 * first, taking everything from PanelVerisi. Sections of months without figures carry only a fixed
 * message. Several helpers write a table's rows and `</tbody>` but leave it open, so the caller
 * adds its own footer and closes it. panelSonucu shows either the not-written case (Bos) or the
 * written file (P), and in both it can offer a form that processes the months processing can mend.
 */
#include <string>

#include "arayuz/musteri/musteri_sablon_ic.h"
#include "arayuz/musteri/panel_sablon_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"
#include "donustur/donustur.h"

namespace arayuz::sablon {

namespace {

// The file's palette: light, and dark on screen while "Koyu tema" is ticked. The checkbox
// shows only where the browser can select by it; the file carries no script.
constexpr Guvenli kPanelStili =
    ":root { color-scheme: light; --zemin: #f5f6f8; --kart: #fff; --metin: #1c2330; "
    "--soluk: #5d6677; --cizgi: #dfe3e9; --vurgu: #0b6b66; --vurgu-acik: #e3f2f0; "
    "--eksi: #b42318; }\n"
    "@media screen { :root:has(#koyu-tema:checked) { color-scheme: dark; --zemin: #11151b; "
    "--kart: #1a2029; --metin: #e7eaef; --soluk: #a7b0bd; --cizgi: #2f3743; --vurgu: #5cc8bd; "
    "--vurgu-acik: #133a37; --eksi: #ff9b91; } }\n"
    ".tema-secimi { display: none; max-width: 1000px; margin: 0 auto .5rem; text-align: right; }\n"
    "@supports selector(:has(*)) { .tema-secimi { display: block; } }\n"
    ".sayfa { max-width: 1000px; margin: 0 auto; padding: 1.5rem; background: var(--kart); "
    "border: 1px solid var(--cizgi); border-radius: 8px; }\n"
    "details.ay { margin-top: 1.5rem; border-top: 2px solid var(--cizgi); }\n"
    "details.ay > summary { cursor: pointer; padding: .5rem 0; }\n"
    "details.ay > summary h2 { display: inline; margin-right: .75rem; }\n"
    "@media (max-width: 640px) { body { padding: .5rem; } .sayfa { padding: 1rem; } "
    ".bas { flex-direction: column; } .kutular { grid-template-columns: 1fr 1fr; } "
    "table.aylar thead { display: none; } table.aylar tr { display: block; padding: .4rem 0; "
    "border-bottom: 1px solid var(--cizgi); } table.aylar td { display: flex; "
    "justify-content: space-between; gap: 1rem; border: 0; } table.aylar td::before { "
    "content: attr(data-baslik); color: var(--soluk); } table:not(.aylar) { display: block; "
    "overflow-x: auto; } }\n"
    "@page { size: A4 portrait; margin: 14mm 14mm 16mm; }\n"
    "@media print { .tema-secimi { display: none !important; } .sayfa { max-width: none; "
    "border: 0; padding: 0; } details.ay { break-before: page; border: 0; } }\n";

// Column headings of the months table. The same index gives each cell its `data-baslik`, which the
// narrow layout shows before the value, so this order must match the order aylarTablosu writes its
// cells in.
constexpr Guvenli kAylarBasliklari[] = {
    "Ay",
    "Yatması gereken (hakediş, TL)",
    "Bankaya yatan (TL)",
    "Henüz yatmayan (TL)",
    "Sorulacak tutar (TL)",
    "Komisyon / satış (%)",
    "İade oranı (%)",
};

// A cell of the months table, labelled for the narrow layout; "–" when empty.
void ayHucresi(HtmlYazici& w, std::size_t sutun, std::string_view metin, bool sayi) {
  // Only number cells get the `sayi` class. The label comes from kAylarBasliklari at the given
  // column.
  w << "<td" << (sayi ? Guvenli(" class=\"sayi\"") : Guvenli("")) << " data-baslik=\""
    << kAylarBasliklari[sutun] << "\">";
  w.Metin(metin.empty() ? std::string_view("–") : metin) << "</td>";
}

// Writes a header row, one row per month with figures and a footer from v.Toplam. The rows, like
// v.Aylar, run newest first.
void aylarTablosu(HtmlYazici& w, const PanelVerisi& v) {
  w << "<section><h2>Aylar bir bakışta</h2><table class=\"aylar\"><thead><tr>";
  for (Guvenli baslik : kAylarBasliklari) w << "<th scope=\"col\">" << baslik << "</th>";
  w << "</tr></thead><tbody>";
  for (const panelAyi& a : v.Aylar) {
    // Months without figures get no row here. They are named in a note and get a section of their
    // own.
    if (a.Rakamsiz) continue;
    w << "<tr>";
    ayHucresi(w, 0, a.AyAdi, false);
    ayHucresi(w, 1, ekranTL(a.Veri.Ozet.Beklenen), true);
    ayHucresi(w, 2, ekranTL(a.Veri.Ozet.Gelen), true);
    ayHucresi(w, 3, ekranTL(a.Gelmeyen.Tutar), true);
    // The comparison row's amount, on screen with the true minus sign.
    ayHucresi(w, 4, a.Gidis.Sorulacak.empty() ? std::string() : ekranTL(a.SorulacakKurus), true);
    // The ratios are the comparison row's ready strings. An empty one shows as "–".
    ayHucresi(w, 5, a.Gidis.KomisyonOrani, true);
    ayHucresi(w, 6, a.Gidis.IadeOrani, true);
    w << "</tr>";
  }
  // The footer sums only the amount columns. The two ratio cells stay empty but keep their labels
  // so the narrow layout still lines them up.
  w << "</tbody><tfoot><tr>";
  ayHucresi(w, 0, "Toplam", false);
  ayHucresi(w, 1, ekranTL(v.Toplam.Beklenen), true);
  ayHucresi(w, 2, ekranTL(v.Toplam.Gelen), true);
  ayHucresi(w, 3, ekranTL(v.Toplam.Gelmeyen), true);
  ayHucresi(w, 4, ekranTL(v.Toplam.Sorulacak), true);
  w << "<td data-baslik=\"" << kAylarBasliklari[5] << "\"></td><td data-baslik=\""
    << kAylarBasliklari[6] << "\"></td></tr></tfoot></table></section>\n";
}

// The late or short payments of a month: date, channel, reference and amounts.
void kalemTablosu(HtmlYazici& w, const std::vector<rapor::Kalem>& kalemler, bool eksik) {
  // With `eksik` the table gets a fifth column holding rapor::YatmayanKisim. The table is left
  // open after `</tbody>`, because each caller writes a footer whose cell count matches the
  // variant.
  w << "<table class=\"" << (eksik ? Guvenli("eksikler") : Guvenli("gecler")) << "\">";
  if (eksik)
    basliklar(w,
              {"Beklenen gün", "Kanal", "Referans", "Yatması gereken (TL)", "Yatmayan kısım (TL)"});
  else
    basliklar(w, {"Beklenen gün", "Kanal", "Referans", "Tutar (TL)"});
  for (const rapor::Kalem& k : kalemler) {
    w << "<tr>";
    // A zero date gives an empty string rather than a formatted date.
    hucre(w, k.Tarih.SifirMi() ? std::string() : tarih(k.Tarih));
    hucre(w, donustur::TarafAdi(k.KarsiTaraf));
    hucre(w, k.Ref);
    tlHucresi(w, k.Tutar);
    if (eksik) tlHucresi(w, rapor::YatmayanKisim(k));
    w << "</tr>";
  }
  w << "</tbody>";
}

// Each row pairs the sale month with the month of the deduction. A row without a rate shows "–" in
// the base column instead of an amount.
void stopajTablosu(HtmlYazici& w, const panelAyi& a) {
  w << "<h3>Stopaj</h3><p class=\"not\">Stopaj, pazar yerinin ödemelerinizden kestiği vergidir "
       "ve beyannamede vergiden düşülebilir. Her satır kesintinin yapıldığı ayı satışın ayının "
       "yanına koyar; son sütun stopajın orana bölünmesidir.";
  // When KDV rates do not cover every payment order, one more sentence is added to the note,
  // saying the sale months were estimated.
  if (!a.Cizelge.KDVTam)
    w << " KDV oranları her ödeme emrini kapsamadığı için satış ayları KDV dahil tutarlardan "
         "tahmin edildi; toplam değişmez.";
  w << "</p><table class=\"stopaj\">";
  basliklar(
      w, {"Satış ayı", "Kesildiği ay", "Kanal", "Stopaj (TL)", "Stopajın hesaplandığı satış (TL)"});
  for (const cizelgeSatiri& s : a.Cizelge.Satirlar) {
    w << "<tr>";
    hucre(w, s.SatisAy);
    hucre(w, s.KesintiAy);
    hucre(w, s.Kanal);
    tlHucresi(w, s.Stopaj);
    if (s.OranYok)
      w << "<td class=\"sayi\">–</td>";
    else
      tlHucresi(w, s.Matrah);
    w << "</tr>";
  }
  w << "</tbody><tfoot><tr><td>Toplam</td><td></td><td></td>";
  tlHucresi(w, a.StopajToplam);
  // The base total is shown only when MatrahTam holds, that is when no row lacks a rate. Otherwise
  // a partial sum would look complete, so "–" is written.
  if (a.MatrahTam)
    tlHucresi(w, a.MatrahToplam);
  else
    w << "<td class=\"sayi\">–</td>";
  w << "</tr></tfoot></table>";
}

// Serves both the invoice-bound amounts and the rejected invoices. The total comes from the caller
// (AlacakToplam or RedToplam) and is not summed here.
void alacakTablosu(HtmlYazici& w, Guvenli baslik, const std::vector<denetim::Alacak>& alacaklar,
                   std::int64_t toplam) {
  w << "<h3>" << baslik
    << "</h3><p class=\"not\">Platformun karşıladığı indirim ve kuponlar ile ödediği iade ve "
       "tazminatlar, sizin keseceğiniz bir faturaya bağlıdır; faturası kesilmeyen tutar "
       "ödenmez.</p><table>";
  basliklar(w, {"Tarih", "Kanal", "Tür", "Sipariş", "Tutar (TL)"});
  for (const denetim::Alacak& a : alacaklar) {
    w << "<tr>";
    hucre(w, a.Tarih.SifirMi() ? std::string() : tarih(a.Tarih));
    hucre(w, donustur::TarafAdi(a.Kanal));
    hucre(w, saticiTurAdi(a.Tur));
    hucre(w, a.SiparisNo);
    tlHucresi(w, a.Tutar);
    w << "</tr>";
  }
  w << "</tbody><tfoot><tr><td>Toplam</td><td></td><td></td><td></td>";
  tlHucresi(w, toplam);
  w << "</tr></tfoot></table>";
}

// Each section is an open `<details>` whose id is "ay-" plus the month key, for example
// "ay-2026-10". The tests read the month order from these ids.
void panelAyiBolumu(HtmlYazici& w, const PanelVerisi& v, const panelAyi& a) {
  w << "<details class=\"ay\" open id=\"ay-";
  w.Metin(a.Ay) << "\"><summary><h2>";
  w.Metin(a.AyAdi) << "</h2><span class=\"soluk\">";
  // A month without figures closes its section right after the message and returns. None of the
  // fields below are read for it.
  if (a.Rakamsiz) {
    w << "Rakamlar henüz hazır değil</span></summary><p>Bu ayın rakamları henüz hazır değil. "
         "Ayrıntıyı ajansınıza sorabilirsiniz.</p></details>\n";
    return;
  }
  w << "Sorulacak ";
  w.Metin(a.Veri.Sorulacak.Toplam) << " TL</span></summary>";
  if (v.OrnekAjans)
    w << "<p class=\"ornek\">Örnek veri: bu ayın rakamları programla gelen örnek ajansa "
         "aittir.</p>";
  degerKutulari(w, a.Veri.Ozet, a.Gelmeyen.Tutar, a.Veri.Sorulacak.Toplam);
  w << "<p>";
  // Dereferences R with no check: every month that is not Rakamsiz must carry its report.
  odemeSayilari(w, *a.R);
  w << "</p>";
  if (!a.Veri.Sorulacak.Parcalar.empty()) {
    sorulacakParcalari(w, a.Veri.Sorulacak);
    // The after-bank block appears only when some payments are counted outside, and only inside a
    // non-empty breakdown of the amount to ask.
    if (a.Veri.Sorulacak.DisaridaAdet != 0) {
      w << "<p>";
      bankaSonrasiBlogu(
          w, bankaSonrasiOf(a.Veri.Sorulacak.DisaridaAdet, a.Veri.Sorulacak.DisaridaTutar));
      w << "</p>";
    }
  }
  musteriRaporuSiniflar(w, a.Veri);
  if (!a.Eksikler.empty()) {
    w << "<h3>Eksik yatan ödemeler</h3><p class=\"not\">Bu ödemelerin bir kısmı bankaya yatmadı. "
         "Yatmayan kısım sorulacak tutarın içinde.</p>";
    kalemTablosu(w, a.Eksikler, true);
    // Three empty cells sit under date, channel and reference. The two amounts then fall under
    // "Yatması gereken" and "Yatmayan kısım".
    w << "<tfoot><tr><td>Toplam</td><td></td><td></td>";
    tlHucresi(w, a.EksikBeklenen);
    tlHucresi(w, a.EksikToplam);
    w << "</tr></tfoot></table>";
  }
  if (!a.Gecler.empty()) {
    w << "<h3>Geç yatan, hesabınıza geçen ödemeler</h3><p class=\"not\">Bu ödemeler beklenen "
         "günden sonra yattı ve hesabınıza geçti; sorulacak bir şey yok.</p>";
    kalemTablosu(w, a.Gecler, false);
    // Late payments have one amount column, so this footer has one amount cell.
    w << "<tfoot><tr><td>Toplam</td><td></td><td></td>";
    tlHucresi(w, a.GecToplam);
    w << "</tr></tfoot></table>";
  }
  musteriRaporuBulgular(w, a.Veri);
  musteriRaporuUrunler(w, a.Veri);
  if (!a.Cizelge.Satirlar.empty()) stopajTablosu(w, a);
  // Both tables below read the month's report's Denetim, again through R.
  const denetim::Sonuc& d = a.R->Denetim;
  if (!d.Alacaklar.empty())
    alacakTablosu(w, "Faturaya bağlı tutarlar", d.Alacaklar, a.AlacakToplam);
  if (!d.Reddedilen.empty()) alacakTablosu(w, "Reddedilen faturalar", d.Reddedilen, a.RedToplam);
  w << "<p class=\"not\">Bu ay ";
  w.Metin(saat(a.SonCalisma)) << " tarihinde işlendi.</p></details>\n";
}

// One item per month, "month name: reason". The tests compare this text exactly.
void rakamsizListesi(HtmlYazici& w, const PanelSonucu& p) {
  w << "<ul class=\"rakamsiz\">";
  for (const RakamsizAy& a : p.Rakamsiz) {
    w << "<li>";
    w.Metin(a.AyAdi) << ": ";
    w.Metin(a.Neden) << "</li>";
  }
  w << "</ul>";
}

// The offer to process the months that processing can mend.
void panelIsle(HtmlYazici& w, const Cerceve& c, const PanelSayfasi& v, const PanelSonucu& p,
               bool yazildi) {
  // Nothing is written when no month can be mended. For example, a missing bank statement gives a
  // reason but no offer.
  const std::vector<RakamsizAy> aylar = p.IslenecekAylar();
  if (aylar.empty()) return;
  w << "<form class=\"panel-isle\" method=\"post\" action=\"";
  w.Metin(c.Kok) << "pano-calistir\">";
  // The form posts the folder, the customer and one `ay` field per month to the board's run
  // action.
  gizliAlan(w, "klasor", v.Klasor);
  gizliAlan(w, "musteri", v.Musteri);
  std::vector<std::string> adlar;
  for (const RakamsizAy& a : aylar) {
    gizliAlan(w, "ay", a.Ay);
    adlar.push_back(a.AyAdi);
  }
  // `yazildi` is true only after a panel was written. The button is then styled as secondary,
  // since the file already exists.
  w << "<button type=\"submit\"" << (yazildi ? Guvenli(" class=\"ikincil\"") : Guvenli(""))
    << " data-bekle=\"İşleniyor…\">"
    << (aylar.size() == 1 ? Guvenli("Bu ayı işle") : Guvenli("Bu ayları işle"))
    << "</button> <span class=\"not\">";
  w.Metin(birlestir(adlar, ", "))
      << ". İşlem panoda görünür; bitince paneli yeniden hazırlayın.</span>"
         "</form>";
}

}  // namespace

// The meta policy forbids every source except inline style and data images, and it blocks form
// submission. Together with the lack of script, the file reaches nothing outside itself.
void musteriPaneliDosyasi(HtmlYazici& w, const PanelVerisi& v) {
  w << "<!doctype html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src "
       "'unsafe-inline'; img-src data:; base-uri 'none'; form-action 'none'\">\n"
       "<meta name=\"referrer\" content=\"no-referrer\">\n"
       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  w.Metin(v.Musteri) << " · Müşteri paneli</title>\n<style>\n"
                     // The file's own rules after the shared blocks, so that its narrow
                     // layout overrides them.
                     << musteriBlokStili() << kPanelStili << "</style>\n</head>\n<body>\n"
                     << "<p class=\"tema-secimi\"><label><input type=\"checkbox\" "
                        "id=\"koyu-tema\"> Koyu tema</label></p>\n<div class=\"sayfa\">\n"
                        "<header class=\"bas\">";
  ajansBlogu(w, v.Logo, v.Marka);
  w << "<div><h1>";
  w.Metin(v.Musteri) << "</h1><p>Pazar yeri ödemeleri ve kesintileri, ay ay</p><p "
                        "class=\"soluk\">";
  w.Metin(tarih(v.Hazirlandi)) << " tarihinde hazırlandı</p></div></header>\n";
  if (v.OrnekAjans)
    w << "<p class=\"ornek\">Örnek veri: bu dosyadaki satıcı ve rakamlar programla gelen örnek "
         "ajansa aittir, gerçek bir satıcıya ait değildir.</p>\n";
  aylarTablosu(w, v);
  if (!v.KomisyonVarsayimAylari.empty()) {
    w << "<p class=\"not\">Komisyon rakamı kesin değil: ";
    w.Metin(birlestir(v.KomisyonVarsayimAylari, ", "))
        << ". Bu aylarda satış satırlarında yazan komisyonun ödemeden ayrıca kesilip "
           "kesilmediği anlaşılamadı; ayrıntısı ayın bölümünde.";
    // KomisyonBeklenen adds one sentence: months without payment rows rest on the same commission
    // assumption.
    if (v.KomisyonBeklenen)
      w << " Ödeme satırı olmayan aylarda yatması gereken tutar da aynı varsayıma dayanıyor.";
    w << "</p>";
  }
  if (!v.RakamsizAylar.empty()) {
    w << "<p class=\"not\">";
    w.Metin(birlestir(v.RakamsizAylar, ", ")) << ": bu ayın rakamları henüz hazır değil.</p>";
  }
  w << "<p class=\"not\">Sorulacak tutar, eksik yatan hakedişler, bankada görünmesi gerekirken "
       "görünmeyen ödemeler ve yanlış görünen kesintiler için platforma ya da ödeme kuruluşuna "
       "açılacak bir itiraz ya da sorudur; kesinleşmiş bir alacak değildir. Henüz yatmayan, "
       "yatması gereken eksi bankaya yatandır; geç de olsa yatan ödemeler buna girmez. Komisyon "
       "/ satış, pazar yerinin komisyonunun satışa oranıdır; iade oranı iade satırlarının satış "
       "satırlarına oranıdır.</p>\n";
  // Every month gets a section, including those without figures, in the order of v.Aylar.
  for (const panelAyi& a : v.Aylar) panelAyiBolumu(w, v, a);
  if (!v.Marka.Not.empty()) {
    w << "<p class=\"marka-notu\">";
    w.Metin(v.Marka.Not) << "</p>\n";
  }
  w << "<p class=\"not\">Stopaj beyanı ve beyanla karşılaştırma bu dosyada yok; onlar mali "
       "müşavirinize giden ayrı pakette.</p>\n<footer class=\"ayak\">";
  // The "Hazırlayan" part appears only when the brand has a name. Without a brand file the footer
  // starts with the date.
  if (!v.Marka.Ad.empty()) {
    w << "Hazırlayan: ";
    w.Metin(v.Marka.Ad) << " · ";
  }
  w.Metin(tarih(v.Hazirlandi)) << " · Norvak TR ile hazırlandı. Tutarlar Türk lirasıdır."
                                  "</footer>\n</div>\n</body>\n</html>\n";
}

// Bos and P are handled independently. Hata is shown first, and with neither set only the error
// and the back link remain.
void panelSonucu(HtmlYazici& w, const Cerceve& c, const PanelSayfasi& v) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>Müşteri paneli: ";
  w.Metin(v.Musteri) << "</h1><p><a class=\"dugme ikincil\" href=\"";
  panoAdresi(w, c, v.Klasor);
  w << "\">Panoya dön</a></p>";
  if (!v.Hata.empty()) {
    w << "<div class=\"kutu hata\" role=\"alert\">";
    w.Metin(v.Hata) << "</div>";
  }
  if (v.Bos) {
    w << "<div class=\"kutu uyari\"><p><strong>Panel hazırlanmadı:</strong> ";
    // One month gets its own wording. Any other count is written out, for example "müşterinin 3
    // ayından hiçbirinin".
    if (v.Bos->Aylar == 1) {
      w << "müşterinin tek ayının";
    } else {
      w << "müşterinin ";
      sayiYaz(w, v.Bos->Aylar);
      w << " ayından hiçbirinin";
    }
    w << " rakamları hazır değil. Boş bir dosya müşterinize gitmesin diye yazılmadı.</p>";
    rakamsizListesi(w, *v.Bos);
    // At this point no file exists yet, so the processing button keeps its primary style.
    panelIsle(w, c, v, *v.Bos, false);
    w << "</div>";
  }
  if (v.P) {
    const PanelSonucu& p = *v.P;
    w << "<div class=\"kutu bilgi\"><p>Panel müşterinin klasörüne yazıldı (";
    w.Metin(saat(p.Zaman)) << "). Dosya ";
    sayiYaz(w, p.Aylar);
    w << " ayı kapsıyor.</p><p class=\"kod\">";
    w.Metin(p.Yol) << "</p><p>Müşteriniz bu tek dosyayı çift tıklayarak tarayıcısında açar; "
                      "kurulacak bir program da internet bağlantısı da gerekmez. Dosyayı "
                      "e-postayla ya da bir mesajla gönderebilirsiniz.</p><p><a class=\"dugme\" "
                      "href=\"";
    // The download address is built from the page's Id, so it works only while the server still
    // knows that Id.
    w.Metin(c.Kok) << "musteri-paneli/";
    w.Metin(v.Id) << "/dosya\">Dosyayı indir</a></p></div>";
    if (!p.Rakamsiz.empty()) {
      w << "<div class=\"kutu uyari\"><p>";
      // The cast is needed because sayiYaz takes an int64 while size() is unsigned.
      sayiYaz(w, static_cast<std::int64_t>(p.Rakamsiz.size()));
      w << " ay panelde rakamsız duruyor. Müşteriniz bu aylarda yalnız \"Bu ayın rakamları "
           "henüz hazır değil.\" görür. Bu ayları yeniden işleyin ya da eksik dosyalarını "
           "tamamlayın, sonra paneli yeniden hazırlayın.</p>";
      rakamsizListesi(w, p);
      panelIsle(w, c, v, p, true);
      w << "</div>";
    }
    w << "<p class=\"not\">Panelde her ayın ödemeleri, bankaya yatanlar, henüz yatmayanlar, "
         "sorulacak tutar, geç ve eksik yatan ödemeler, sorulacak kesintiler, en çok satan "
         "ürünler, stopaj ve faturaya bağlı tutarlar var. Öbür müşteriler, eşikler, uyarılar, "
         "itiraz metinleri ve beyan karşılaştırması panele girmez; ürün tablosunda yalnız "
         "anlaşılan oranlar görünür.</p>";
  }
  w << "</section>\n";
  son(w, c);
}

}  // namespace arayuz::sablon
