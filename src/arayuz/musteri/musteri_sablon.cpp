/*
 * Writes the customer report as one HTML page for the seller, along with the blocks it is built
 * from, which the customer panel also writes for each month. musteriRaporu writes the page in a
 * fixed order. It starts with a head carrying the three style constants, then the screen-only row
 * from a4Ustu, the agency block and the title. The summary, money not received, statement types,
 * items, findings and products sections follow, and a footer closes the article that a4Ustu
 * opened. Each section reads a musteriAyi prepared beforehand, and the sections taking one
 * dereference its R pointer, so R must point at the report.
 */
#include <string>

#include "arayuz/ag_ic.h"
#include "arayuz/beyan/itiraz_ic.h"
#include "arayuz/musteri/karsilastirma_ic.h"
#include "arayuz/musteri/musteri_sablon_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"
#include "donustur/donustur.h"
#include "temel/sayi.h"

namespace arayuz::sablon {

namespace {

// The products listed one by one; the rest go into one row.
constexpr std::size_t kListelenenUrun = 10;

// The palette of the A4 pages, dark on screen when the page root carries the dark theme.
constexpr Guvenli kRaporRenkleri =
    ":root { color-scheme: light; --zemin: #e9ecf0; --kart: #fff; --metin: #1c2330; "
    "--soluk: #5d6677; --cizgi: #dfe3e9; --vurgu: #0b6b66; --vurgu-acik: #e3f2f0; "
    "--eksi: #b42318; --golge: rgba(28,35,48,.18); }\n"
    "@media screen { :root[data-tema=\"koyu\"] { color-scheme: dark; --zemin: #0b0e12; "
    "--kart: #1a2029; --metin: #e7eaef; --soluk: #a7b0bd; --cizgi: #2f3743; --vurgu: #5cc8bd; "
    "--vurgu-acik: #133a37; --eksi: #ff9b91; --golge: rgba(0,0,0,.5); } }\n";

// What the customer blocks look like, on the report and in the panel alike.
constexpr Guvenli kBlokStili =
    "body { margin: 0; padding: 1rem; background: var(--zemin); color: var(--metin); "
    "font-family: system-ui, sans-serif; font-size: 10.5pt; line-height: 1.45; }\n"
    "a { color: var(--vurgu); }\n"
    ".ornek { padding: .5rem .75rem; border: 1px solid var(--cizgi); border-radius: 6px; "
    "background: var(--vurgu-acik); }\n"
    ".bas { display: flex; justify-content: space-between; gap: 1rem; align-items: flex-start; "
    "border-bottom: 2px solid var(--vurgu); padding-bottom: .75rem; margin-bottom: 1rem; }\n"
    ".bas img { max-height: 18mm; max-width: 60mm; }\n"
    ".bas h1 { margin: 0; font-size: 1.5rem; }\n"
    ".bas p { margin: .1rem 0; }\n"
    "h2 { font-size: 1.1rem; margin: 1.25rem 0 .4rem; color: var(--vurgu); }\n"
    "h3 { font-size: 1rem; margin: 1rem 0 .3rem; }\n"
    ".kutular { display: grid; grid-template-columns: repeat(4, 1fr); gap: .5rem; }\n"
    ".kutular > div { border: 1px solid var(--cizgi); border-radius: 6px; padding: .5rem; }\n"
    ".kutular .vurgulu { border-color: var(--vurgu); background: var(--vurgu-acik); }\n"
    ".kutular .etiket { display: block; }\n"
    ".kutular .deger { display: block; font-size: 1.15rem; font-weight: 700; }\n"
    ".not, .soluk { color: var(--soluk); }\n"
    ".not { font-size: .9em; }\n"
    "table { width: 100%; border-collapse: collapse; margin: .4rem 0; }\n"
    "th, td { text-align: left; padding: .25rem .4rem; border-bottom: 1px solid var(--cizgi); "
    "vertical-align: top; }\n"
    "th { font-size: .85em; color: var(--soluk); }\n"
    "tfoot td { font-weight: 600; }\n"
    ".sayi { text-align: right; white-space: nowrap; }\n"
    ".eksi { color: var(--eksi); }\n"
    ".tek-satir { white-space: nowrap; }\n"
    ".bolunur { overflow-wrap: anywhere; }\n"
    ".marka-notu { white-space: pre-line; }\n"
    ".ayak { margin-top: 1.5rem; padding-top: .5rem; border-top: 1px solid var(--cizgi); "
    "color: var(--soluk); font-size: .85em; }\n"
    "@media print { body { padding: 0; background: #fff; } thead { display: "
    "table-header-group; } tr { break-inside: avoid; } }\n";

// An A4 sheet on a grey ground; paper gets the sheet alone.
constexpr Guvenli kSayfaStili =
    ".ust-satir { max-width: 210mm; margin: 0 auto; }\n"
    ".ust-satir .iz { margin-bottom: .5rem; }\n"
    ".ust-satir .sag { display: flex; align-items: center; gap: .75rem; }\n"
    ".ipucu { max-width: 210mm; margin: 0 auto 1rem; color: var(--soluk); font-size: .85rem; }\n"
    ".sayfa { box-sizing: border-box; width: 210mm; min-height: 297mm; margin: 0 auto 2rem; "
    "padding: 14mm; background: var(--kart); box-shadow: 0 2px 10px var(--golge); }\n"
    // Narrow: a table scrolls sideways in its own box rather than widening the page.
    "@media (max-width: 600px) { body { padding: .5rem; } .sayfa { width: auto; "
    "min-height: 0; padding: 1rem; } .kutular { grid-template-columns: 1fr 1fr; } "
    ".bas { flex-direction: column; } table { display: block; overflow-x: auto; } }\n"
    "@media print { .sayfa { width: auto; min-height: 0; margin: 0; padding: 0; "
    "box-shadow: none; } .yazdirma { display: none !important; } }\n";

// A percentage cell; "–" when it cannot be given.
void yuzdeHucresi(HtmlYazici& w, const std::string& yuzdeMetni) {
  // An empty percentage text is shown as a dash, so the column never has a blank cell.
  w << "<td class=\"sayi\">";
  w.Metin(yuzdeMetni.empty() ? std::string("–") : yuzdeMetni) << "</td>";
}

// Opens a box div and leaves it open, so the caller can put a note span inside the box before
// closing it. The amount is money text without its unit, and " TL" is added here.
void degerKutusu(HtmlYazici& w, Guvenli baslik, std::string_view tutar, bool vurgulu) {
  w << (vurgulu ? Guvenli("<div class=\"vurgulu\">") : Guvenli("<div>"))
    << "<span class=\"etiket\">" << baslik << "</span><span class=\"deger\">";
  w.Metin(tutar) << " TL</span>";
}

// Writes the boxes, then a fixed caution that the amount to ask is not a settled claim. Next comes
// one paragraph built from optional sentences. The parts table follows only when the amount to ask
// has parts.
void ozetBolumu(HtmlYazici& w, const musteriAyi& a) {
  const rapor::Rapor& r = *a.R;
  const musteriOzeti& o = a.Ozet;
  w << "<section><h2>Bu ayın özeti</h2>";
  // The third box gets Yatmayan(), Beklenen minus Gelen. In the October test that is 2.690,00 −
  // 1.880,00 = 810,00 TL.
  degerKutulari(w, o, o.Yatmayan(), ekranTL(o.Sorulacak));
  w << "<p class=\"not\">Sorulacak tutar, eksik yatan hakedişler, bankada görünmesi gerekirken "
       "görünmeyen ödemeler ve yanlış görünen kesintiler için platforma ya da ödeme kuruluşuna "
       "açılacak bir itiraz ya da sorudur; kesinleşmiş bir alacak değildir.</p><p>";
  odemeSayilari(w, r);
  // Late payments are counted in Gelen, so a non-zero GecGelen adds a sentence on why they do not
  // raise the amount to ask.
  if (o.GecGelen != 0) w << " Geç yatan ödeme bankaya ulaştığı için sorulacak tutara girmez.";
  // Written only when some payment falls after the bank statement. The block is a bare sentence
  // that continues this paragraph, hence the space before it.
  if (r.BankaSonrasi.Odeme > 0) {
    w << " ";
    bankaSonrasiBlogu(w, bankaSonrasiOf(r.BankaSonrasi.Odeme, ekranTL(r.BankaSonrasi.Tutar)));
  }
  // Rows not yet tied to a payment are mentioned by their net alone, as money text.
  if (!r.Bekleyen.empty()) {
    w << " Henüz bir ödemeye bağlanmamış satırların neti ";
    w.Metin(ekranTL(r.BekleyenNet)) << " TL; bunlar çoğunlukla sonraki dönemde ödenir.";
  }
  w << "</p>";
  if (!a.Sorulacak.Parcalar.empty()) sorulacakParcalari(w, a.Sorulacak);
  w << "</section>\n";
}

// Shows a sentence instead of a table when the report has no items; otherwise writes one six-cell
// row per item.
void kalemBolumu(HtmlYazici& w, const rapor::Rapor& r) {
  w << "<section><h2>Açıklama bekleyen kalemler</h2>";
  if (r.Kalemler.empty()) {
    w << "<p>Bu ay açıklama bekleyen kalem yok.</p></section>\n";
    return;
  }
  w << "<p>Bir ödeme iki satırda görünebilir: pazar yerinin bildirdiği ödeme ve bankanızdaki "
       "hareket.</p><table class=\"kalemler\">";
  basliklar(w, {"Tarih", "Karşı taraf", "Referans", "Tutar (TL)", "Durum", "Açıklama"});
  for (const rapor::Kalem& k : r.Kalemler) {
    w << "<tr>";
    // A zero date leaves the cell empty rather than printing a formatted zero date.
    hucre(w, k.Tarih.SifirMi() ? std::string() : tarih(k.Tarih));
    hucre(w, donustur::TarafAdi(k.KarsiTaraf));
    // References up to 24 characters stay on one line. Longer ones may break anywhere, so one long
    // reference does not widen the table.
    w << (k.Ref.size() <= 24 ? Guvenli("<td class=\"tek-satir\">")
                             : Guvenli("<td class=\"bolunur\">"));
    w.Metin(k.Ref) << "</td>";
    tlHucresi(w, k.Tutar);
    w << "<td>";
    // The type is shown above its source, both through the seller's wording table. For example,
    // the agency label "zamanlama farkı" reads as "geç yattı".
    w.Metin(musteriAdiOf(k.Tur)) << "<br><span class=\"soluk\">";
    w.Metin(musteriAdiOf(k.Kaynak)) << "</span></td>";
    hucre(w, k.Not);
    w << "</tr>";
  }
  w << "</tbody></table><p class=\"not\">Referans, ödemenin numarasıdır; karşı taraf, ödemeyi "
       "yapan pazar yeri ya da ödeme kuruluşudur.</p></section>\n";
}

// The seven cells of a product or of a product total.
void urunHucreleri(HtmlYazici& w, std::int64_t satisAdet, std::int64_t satis, std::int64_t komisyon,
                   std::int64_t iadeAdet, std::int64_t net, const std::string* anlasilan,
                   bool maliyetVar, std::int64_t kalan) {
  // The commission rate is commission over sales, and the return rate is returned count over sold
  // count. Kalan is written only when maliyetVar holds.
  sayiHucresi(w, satisAdet);
  tlHucresi(w, satis);
  w << "<td class=\"sayi\">";
  const std::string oran = yuzde(komisyon, satis);
  w.Metin(oran.empty() ? std::string("–") : oran);
  // Only product rows pass an agreed rate; total rows pass null, so the "anlaşılan" line never
  // appears under a total.
  if (anlasilan != nullptr) {
    w << "<br><small class=\"soluk\">anlaşılan ";
    w.Metin(*anlasilan) << "</small>";
  }
  w << "</td>";
  yuzdeHucresi(w, yuzde(iadeAdet, satisAdet));
  tlHucresi(w, net);
  // A figure after cost means nothing without a cost, so the cell shows a dash instead.
  if (maliyetVar)
    tlHucresi(w, kalan);
  else
    w << "<td class=\"sayi\">–</td>";
}

// Total rows reuse the product cells with summed figures and no agreed rate. The sum's MaliyetVar
// is false when any product in it lacks a cost, so one such product turns the total's last cell
// into a dash.
void ozetHucreleri(HtmlYazici& w, const urunOzeti& o) {
  urunHucreleri(w, o.SatisAdet, o.Satis, o.Komisyon, o.IadeAdet, o.Net, nullptr, o.MaliyetVar,
                o.Kalan);
}

}  // namespace

Guvenli musteriBlokStili() { return kBlokStili; }

// The row carries the class yazdirma, which the sheet style hides on paper. The function ends with
// an open article.sayfa tag, which the caller must close; musteriRaporu closes it after its
// footer.
void a4Ustu(HtmlYazici& w, const Cerceve& c) {
  w << "<div class=\"ust-satir yazdirma\"><div class=\"iz\"><nav aria-label=\"Bulunduğunuz "
       "yer\">";
  izIci(w, c);
  w << "</nav><div class=\"sag\">";
  ayGecisi(w, c);
  temaDugmesi(w, c);
  w << "</div></div>";
  // The list of the month's pages needs both a trail and its navigation; without either, it is
  // left out.
  if (c.Iz && c.Iz->Gezinti) aySayfalari(w, gezintiOf(c.Kok, *c.Iz->Gezinti));
  w << "</div>\n<p class=\"ipucu yazdirma\">PDF olarak kaydetmek için tarayıcının Yazdır "
       "komutunu (Ctrl+P) açın ve hedef olarak \"PDF olarak kaydet\"i seçin.</p>\n"
       "<article class=\"sayfa\">\n";
}

// Either part may be missing: the image is written only with a logo address, and the name
// paragraph only with a non-empty name. With neither, an empty div remains.
void ajansBlogu(HtmlYazici& w, const std::string& logo, const calisma::Marka& marka) {
  w << "<div class=\"ajans\">";
  if (!logo.empty()) {
    w << "<img src=\"";
    w.Metin(logo) << "\" alt=\"";
    w.Metin(marka.Ad) << "\">";
  }
  if (!marka.Ad.empty()) {
    w << "<p class=\"ajans-adi\">";
    w.Metin(marka.Ad) << "</p>";
  }
  w << "</div>";
}
Guvenli a4Renkleri() { return kRaporRenkleri; }
Guvenli a4Sayfasi() { return kSayfaStili; }

// Box by box, each div opened by degerKutusu is closed here, after its optional note. The final
// closing tags end the fourth box and the grid. Only the amount to ask is highlighted.
void degerKutulari(HtmlYazici& w, const musteriOzeti& o, std::int64_t yatmayan,
                   std::string_view sorulacak) {
  w << "<div class=\"kutular\">";
  degerKutusu(w, "Yatması gereken (hakediş)", ekranTL(o.Beklenen), false);
  w << "</div>";
  degerKutusu(w, "Bankaya yatan", ekranTL(o.Gelen), false);
  // The late note appears only when something came late, such as 1.190,00 TL in the October test.
  if (o.GecGelen != 0) {
    w << "<span class=\"not\">";
    w.Metin(ekranTL(o.GecGelen)) << " TL geç yattı, hesabınıza geçti</span>";
  }
  w << "</div>";
  degerKutusu(w, "Henüz yatmayan", ekranTL(yatmayan), false);
  w << "<span class=\"not\">yatması gereken eksi bankaya yatan</span></div>";
  degerKutusu(w, "Sorulacak tutar", sorulacak, true);
  w << "</div></div>";
}

// Writes only a bare sentence with the two counts from the report, so it goes inside the caller's
// paragraph.
void odemeSayilari(HtmlYazici& w, const rapor::Rapor& r) {
  w << "Pazar yerinin ve ödeme kuruluşunun bildirdiği ";
  sayiYaz(w, r.BeklenenSayisi);
  w << " ödeme, bankanızdaki ";
  sayiYaz(w, r.BankaSayisi);
  w << " hareketle karşılaştırıldı.";
}

// Part names go through the seller wording. Amounts and the total are already money text, so only
// " TL" is added. The total is g.Toplam as given, not summed here.
void sorulacakParcalari(HtmlYazici& w, const sorulacakGorunum& g) {
  w << "<h3>Sorulacak tutar neden oluşuyor</h3><table class=\"parcalar\"><tbody>";
  for (const sorulacakParca& p : g.Parcalar) {
    w << "<tr>";
    hucre(w, musteriAdiOf(p.Ad));
    w << "<td class=\"sayi\">";
    w.Metin(p.Tutar) << " TL</td></tr>";
  }
  w << "</tbody><tfoot><tr><td>Toplam</td><td class=\"sayi\">";
  w.Metin(g.Toplam) << " TL</td></tr></tfoot></table>";
}

// The count is the number of payment orders whose commission column could not be read either way.
// The sentence on the expected amount is added only when k.Beklenen is set.
void komisyonVarsayimi(HtmlYazici& w, const rapor::KomisyonSutunuOzeti& k) {
  w << "<p class=\"komisyon-varsayimi\">Komisyon rakamı kesin değil. ";
  sayiYaz(w, static_cast<std::int64_t>(k.Emirler.size()));
  w << " ödeme emrinde satış satırlarının komisyon sütununda yazan tutarın ödemeden ayrıca "
       "kesilip kesilmediği anlaşılamadı. Rakam bu konuda bir varsayıma dayanıyor.";
  if (k.Beklenen)
    w << " Ödeme satırı dosyalarda olmadığı için yatması gereken tutar da aynı varsayımla "
         "hesaplandı.";
  w << " Ayrıntısını ajansa sorabilirsiniz.</p>";
}

// The wording is chosen by b.Adet: exactly 1 gives the singular "ödeme günü … Bu ödeme", and any
// other count the plural. The caller writes this only for a count above zero.
void bankaSonrasiBlogu(HtmlYazici& w, const bankaSonrasi& b) {
  sayiYaz(w, b.Adet);
  w << " ödeme (";
  w.Metin(b.Tutar) << " TL) sorulacak tutara girmedi: "
                   << (b.Adet == 1 ? Guvenli("ödeme günü bu ay bakılan banka hareketlerinin son "
                                             "günlerine denk geliyor. Bu ödeme henüz yatmayanlar "
                                             "arasında duruyor")
                                   : Guvenli("ödeme günleri bu ay bakılan banka hareketlerinin "
                                             "son günlerine denk geliyor. Bu ödemeler henüz "
                                             "yatmayanlar arasında duruyor"))
                   << "; sonraki ayın hareketlerinde yeniden bakılır.";
}

// Always written, even when every row is zero. Each row is one kind of money not received. The
// footer takes the table's own Adet and Tutar rather than adding up the rows here.
void musteriRaporuSiniflar(HtmlYazici& w, const musteriAyi& a) {
  const gelmeyenTablosu t = gelmeyenOf(*a.R);
  w << "<section><h2>Henüz yatmayan ödemeler</h2><p class=\"not\">Geç yatan ödemeler "
       "hesabınıza geçti; bu tabloda yer almaz.</p><table class=\"gelmeyen\">";
  basliklar(w, {"Ödeme", "Adet", "Tutar (TL)"});
  for (const gelmeyenSatiri& s : t.Satirlar) {
    w << "<tr>";
    hucre(w, s.Ad);
    sayiHucresi(w, s.Adet);
    tlHucresi(w, s.Tutar);
    w << "</tr>";
  }
  w << "</tbody><tfoot><tr><td>Toplam</td>";
  sayiHucresi(w, t.Adet);
  tlHucresi(w, t.Tutar);
  w << "</tr></tfoot></table></section>\n";
}

// Skipped when the report counted no types. Writes one table per (source, channel) group from
// turGruplari, in first-seen order. Each row's net is Alacak minus Borc.
void musteriRaporuSaglama(HtmlYazici& w, const musteriAyi& a) {
  const rapor::Rapor& r = *a.R;
  if (r.Saglama.empty()) return;
  w << "<section><h2>Ekstredeki türler</h2><p class=\"not\">Tablo, ekstrelerin satır sayılarını "
       "ve tutarlarını türlerine göre verir; pazar yerinin panelindeki rakamlarla "
       "karşılaştırabilirsiniz.</p>";
  for (const turGrubu& g : turGruplari(r.Saglama)) {
    w << "<table class=\"turler\">";
    basliklar(w, {"Kanal", "Tür", "Satır", "Alacak (TL)", "Borç (TL)", "Net (TL)"});
    for (const donustur::TurSaglama& s : g.Satirlar) {
      w << "<tr>";
      hucre(w, donustur::TarafAdi(s.Taraf));
      hucre(w, saticiTurAdi(s.Tur));
      sayiHucresi(w, s.Adet);
      tlHucresi(w, s.Alacak);
      tlHucresi(w, s.Borc);
      tlHucresi(w, temel::SarmalCikar(s.Alacak, s.Borc));
      w << "</tr>";
    }
    w << "</tbody>";
    // Only groups with two or more types get a total row, because a single row would just repeat
    // itself. The total's net cell stays empty.
    if (g.Satirlar.size() > 1) {
      w << "<tfoot><tr>";
      hucre(w, donustur::TarafAdi(g.Taraf));
      w << "<td>Toplam</td>";
      sayiHucresi(w, g.Adet);
      tlHucresi(w, g.Alacak);
      tlHucresi(w, g.Borc);
      w << "<td></td></tr></tfoot>";
    }
    w << "</table>";
  }
  // Counts commission rows that repeat the commission already inside sales rows. The note tells
  // the seller the net subtracts that commission once.
  if (r.KomisyonKopya.Adet > 0) {
    w << "<p class=\"not\">";
    sayiYaz(w, r.KomisyonKopya.Adet);
    w << " komisyon satırı, satış satırlarının içindeki komisyonla aynıdır; aynı komisyonun "
         "ikinci kaydı sayıldı ve Net sütunu komisyonu bir kez düşer.</p>";
  }
  // The withholding note is written only when some counted type is a withholding type.
  if (stopajSatiriVar(r.Saglama))
    w << "<p class=\"not\">Stopaj, pazar yerinin ödemelerinizden kestiği vergidir ve "
         "beyannamede vergiden düşülebilir.</p>";
  w << "</section>\n";
}

// Skipped without findings. Table rows come from the grouped a.Gruplar, while the count and total
// in the sentence and footer come from d.Bulgular itself. Findings kept in d.Ayri are only counted
// in the sentence, not tabled.
void musteriRaporuBulgular(HtmlYazici& w, const musteriAyi& a) {
  const denetim::Sonuc& d = a.R->Denetim;
  if (d.Bulgular.empty()) return;
  w << "<section><h2>Platforma sorulacak kesintiler</h2><p>Ekstrenin satırlarında platforma "
       "sorulacak ";
  sayiYaz(w, static_cast<std::int64_t>(d.Bulgular.size()));
  w << " kalem çıktı. Ajansınız bunları platformla kontrol ediyor. Bunlar kesinleşmiş bir alacak "
       "değildir.";
  if (!d.Ayri.empty()) {
    w << " ";
    sayiYaz(w, static_cast<std::int64_t>(d.Ayri.size()));
    w << " kalem daha ajansınızın incelemesinde, bu tabloya girmedi.";
  }
  w << "</p><table class=\"bulgular\">";
  basliklar(w, {"Kanal", "Kontrol", "Kalem", "Sorulacak tutar (TL)"});
  // The notice-period explanation goes below the table once, if any group's seller wording is
  // exactly that check's text.
  bool bildirim = false;
  for (const itiraz::Grup& g : a.Gruplar) {
    const std::string_view kontrol = musteriKontrolu(g.Kontrol);
    bildirim = bildirim || kontrol == "Bildirim süresi sorulacak";
    w << "<tr>";
    hucre(w, donustur::TarafAdi(g.Kanal));
    hucre(w, kontrol);
    sayiHucresi(w, static_cast<std::int64_t>(g.Kalemler.size()));
    tlHucresi(w, g.Toplam);
    w << "</tr>";
  }
  w << "</tbody><tfoot><tr><td>Toplam</td><td></td>";
  sayiHucresi(w, static_cast<std::int64_t>(d.Bulgular.size()));
  tlHucresi(w, d.Toplam());
  w << "</tr></tfoot></table>";
  if (bildirim)
    w << "<p class=\"not\">Bildirim süresi sorulacak: komisyon oranı arttıktan sonra platformun "
         "size tanıması gereken bildirim süresine uyulup uyulmadığı soruluyor.</p>";
  w << "<p class=\"not\">Siparişlerin listesi ajansınızdadır.</p></section>\n";
}

// Skipped without products. Lists the first kListelenenUrun products, each with its agreed rate
// when its barcode is in a.Anlasilan. For example, 25 products give 10 rows, an "Öbür 15 ürün" row
// summing the other 15, and a Toplam row over all 25.
void musteriRaporuUrunler(HtmlYazici& w, const musteriAyi& a) {
  const urun::Tablo& t = a.R->Urunler;
  if (t.Urunler.empty()) return;
  const std::span<const urun::Urun> hepsi = t.Urunler;
  const std::span<const urun::Urun> ilk = ilkUrun(kListelenenUrun, hepsi);
  w << "<section><h2>Ürünler</h2><p class=\"not\">Tablo, ekstrenin barkod taşıyan satırlarından "
       "ürün ürün çıkarıldı; reklam, genel giderler ve vergi girmez. Ekstrede adet yazmadığı "
       "için her satır bir adet sayılır.";
  // Counts the products whose cost was not given; their cost cells are dashes.
  if (t.MaliyetsizUrun > 0) {
    w << " ";
    sayiYaz(w, t.MaliyetsizUrun);
    w << " ürünün maliyeti bize bildirilmediği için kalanı yazılmadı.";
  }
  if (!a.Anlasilan.empty())
    w << " Komisyon sütunu bu ayın komisyonunun satışa oranıdır; ajansınızın tuttuğu anlaşılan "
         "oranı olan ürünlerde o oran altında yazılıdır.";
  w << "</p><table class=\"urunler\">";
  basliklar(w, {"Barkod", "Satış", "Satış (TL)", "Komisyon (%)", "İade (%)", "Net (TL)",
                "Maliyetten sonra (TL)"});
  for (const urun::Urun& u : ilk) {
    w << "<tr>";
    hucre(w, u.Barkod);
    const auto oran = a.Anlasilan.find(u.Barkod);
    urunHucreleri(w, u.SatisAdet, u.Satis, u.Komisyon, u.IadeAdet, u.Net,
                  oran == a.Anlasilan.end() ? nullptr : &oran->second, u.MaliyetVar, u.Kalan);
    w << "</tr>";
  }
  w << "</tbody><tfoot>";
  // The row for the rest and the closing note appear only when the list was cut, so exactly ten
  // products get neither.
  if (ilk.size() < hepsi.size()) {
    w << "<tr><td>Öbür ";
    sayiYaz(w, static_cast<std::int64_t>(hepsi.size() - ilk.size()));
    w << " ürün</td>";
    ozetHucreleri(w, sonrakiUrun(kListelenenUrun, hepsi));
    w << "</tr>";
  }
  w << "<tr><td>Toplam</td>";
  ozetHucreleri(w, urunOzetiOf(hepsi));
  w << "</tr></tfoot></table>";
  // The commission caution appears only when some payment order's commission column was in doubt.
  if (!a.R->KomisyonSutunu.Emirler.empty()) komisyonVarsayimi(w, a.R->KomisyonSutunu);
  if (ilk.size() < hepsi.size()) {
    w << "<p class=\"not\">En çok satan ";
    sayiYaz(w, static_cast<std::int64_t>(ilk.size()));
    w << " ürün tek tek gösterildi; ürün ürün bütün liste ajansınızda.</p>";
  }
  // Baglanmayan gathers rows without a barcode. Their commission plus other deductions are
  // reported as not spread over the products.
  const urun::Urun& b = t.Baglanmayan;
  if (b.Komisyon != 0 || b.Diger != 0) {
    w << "<p class=\"not\">Barkod taşımayan satırlardaki ";
    w.Metin(ekranTL(temel::SarmalTopla(b.Komisyon, b.Diger)))
        << " TL kesinti ürünlere dağıtılmadı; ürünlerin komisyonu ve neti bu yüzden olduğundan "
           "iyi görünebilir.</p>";
  }
  w << "<p class=\"not\">Ürünler barkodlarıyla gösterilir, ürün adları okunmaz. İade edilen "
       "satışlar satış tabanında kalır, geri verilen komisyon ise düşülür; bu yüzden iadesi olan "
       "bir ürünün oranı anlaşılan orandan düşük görünebilir.</p>";
  // Ad spend is shown as Borc minus Alacak, only when the month has ad rows.
  if (t.Reklam.Adet > 0) {
    w << "<p class=\"not\">Bu ayın reklam harcaması ";
    w.Metin(ekranTL(temel::SarmalCikar(t.Reklam.Borc, t.Reklam.Alacak)))
        << " TL; ürünlere dağıtılmadı.</p>";
  }
  w << "</section>\n";
}

// The order of calls below is the order of sections on the page. v.Ay must be filled, since r and
// every section read v.Ay.R.
void musteriRaporu(HtmlYazici& w, const Cerceve& c, const MusteriRaporuVerisi& v) {
  const rapor::Rapor& r = *v.Ay.R;
  // The dark-theme rewrite finds the page by these exact first bytes.
  w << "<!doctype html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  w.Metin(v.Musteri) << " · ";
  w.Metin(v.AyAdi) << "</title>\n<style>\n"
                   << kRaporRenkleri << kBlokStili << kSayfaStili
                   << "@page { size: A4 portrait; margin: 14mm 14mm 16mm; }\n"
                   << temaStili() << gezintiStili() << "</style>\n</head>\n<body>\n";
  a4Ustu(w, c);
  // Pages built from the bundled sample agency say so at the top of the sheet.
  if (c.OrnekAjans)
    w << "<p class=\"ornek\">Örnek veri: bu sayfadaki satıcı ve rakamlar programla gelen örnek "
         "ajansa aittir, gerçek bir satıcıya ait değildir.</p>\n";
  w << "<header class=\"bas\">";
  ajansBlogu(w, v.Logo, v.Marka);
  w << "<div><h1>";
  w.Metin(v.Musteri) << "</h1><p>";
  w.Metin(v.AyAdi) << "</p><p class=\"soluk\">Aylık ödeme ve banka özeti</p></div></header>\n";
  ozetBolumu(w, v.Ay);
  musteriRaporuSiniflar(w, v.Ay);
  musteriRaporuSaglama(w, v.Ay);
  kalemBolumu(w, r);
  musteriRaporuBulgular(w, v.Ay);
  musteriRaporuUrunler(w, v.Ay);
  // The brand note's paragraph uses pre-line white space, so line breaks in the note survive.
  if (!v.Marka.Not.empty()) {
    w << "<p class=\"marka-notu\">";
    w.Metin(v.Marka.Not) << "</p>\n";
  }
  w << "<footer class=\"ayak\">";
  if (!v.Marka.Ad.empty()) {
    w << "Hazırlayan: ";
    w.Metin(v.Marka.Ad) << " · ";
  }
  // The footer dates the page by r.Zaman. It also closes the article that a4Ustu opened, then the
  // body and html.
  w.Metin(tarih(r.Zaman)) << " · Norvak TR ile hazırlandı. Tutarlar Türk lirasıdır.</footer>\n"
                             "</article>\n</body>\n</html>\n";
}

}  // namespace arayuz::sablon
