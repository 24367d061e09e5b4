/*
 * Writes a candidate's pre-review as one printable A4 HTML page. onIncelemeSayfasi writes the head
 * with the shared style sheets and this page's own, then the header and a fixed order of sections,
 * each made by a helper that reads the prepared onInceleme; the products table and the footer date
 * come from the kept report through v.R. Most sections are left out whole when they have no data,
 * and notes under the tables say what was counted and what was not. Amounts arrive in kuruş and
 * are shown in TL through ekranTL.
 */
#include <string>

#include "arayuz/ag_ic.h"
#include "arayuz/beyan/itiraz_ic.h"
#include "arayuz/musteri/karsilastirma_ic.h"
#include "arayuz/musteri/musteri_sablon_ic.h"
#include "arayuz/musteri/on_inceleme_sablon_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"
#include "donustur/donustur.h"
#include "temel/sayi.h"

namespace arayuz::sablon {

namespace {

// Rows in the best-selling products table; the note names the full count when there are more.
constexpr std::size_t kSatanUrun = 5;

constexpr Guvenli kOnIncelemeStili =
    ".iki-sutun { display: grid; grid-template-columns: 1fr 1fr; gap: 1.25rem; }\n"
    ".soluk-satir td { color: var(--soluk); }\n"
    ".marka-kutusu { border: 1px solid var(--cizgi); border-radius: 6px; padding: .5rem .75rem; "
    "white-space: pre-line; }\n"
    // A half of two columns left alone (no bank file) takes the whole width.
    ".iki-sutun > :only-child { grid-column: 1 / -1; }\n"
    "@media (max-width: 600px) { .iki-sutun { grid-template-columns: 1fr; } }\n"
    "@page { size: A4 portrait; margin: 12mm 13mm 13mm; }\n"
    // Two sheets hold every table at its most rows in a smaller type than the screen's.
    "@media print { body { font-size: 9pt; line-height: 1.3; } .bas h1 { font-size: 15pt; } "
    "h2 { font-size: 11pt; margin: .5rem 0 .2rem; } p { margin: .25rem 0; } "
    "th, td { padding: .1rem .3rem; } .bas { padding-bottom: .4rem; margin-bottom: .5rem; } "
    ".bas img { max-height: 14mm; } .kutular > div { padding: .3rem .45rem; } "
    ".kutular .deger { font-size: 11pt; } .iki-sutun { gap: 1rem; } .ayak { margin-top: .6rem; } "
    "}\n";

// Amount in kuruş, written as ekranTL's text followed by " TL".
void tutarYaz(HtmlYazici& w, std::int64_t kurus) { w.Metin(ekranTL(kurus)) << " TL"; }

// An empty share, as oran gives when the net sale is 0 or below, leaves the cell blank.
void oranHucresi(HtmlYazici& w, const std::string& oranMetni) {
  w << "<td class=\"sayi\">";
  w.Metin(oranMetni) << "</td>";
}

// The top boxes: net sales, the deductions with their share, what was paid, computed or banked,
// then a note on how these relate.
void satistanOdemeye(HtmlYazici& w, const arayuz::onInceleme& o) {
  w << "<section><h2>Satıştan ödemeye</h2><div class=\"kutular\"><div><span "
       "class=\"etiket\">Net satış (iadeler düşülmüş)</span><span class=\"deger\">";
  tutarYaz(w, o.NetSatis);
  w << "</span></div><div class=\"vurgulu\"><span class=\"etiket\">Pazar yerinin kestiği</span>"
       "<span class=\"deger\">";
  tutarYaz(w, o.KesintiToplam);
  w << "</span>";
  if (!o.KesintiOrani.empty()) {
    w << "<span class=\"not\">net satışın ";
    // iyelikEki gives the suffix that fits the share's text.
    w.Metin(o.KesintiOrani + iyelikEki(o.KesintiOrani)) << "</span>";
  }
  // Rows of unknown type are named here because they are missing from both the deduction sum and
  // net sales.
  if (o.TuruBilinmeyenSatir > 0) {
    w << "<span class=\"not\"> türü tür tablosunda olmayan ";
    sayiYaz(w, o.TuruBilinmeyenSatir);
    w << " satır bu toplama ve net satışa katılmadı</span>";
  }
  w << "</div>";
  // The note on amounts not yet tied to a payment goes into exactly one box, chosen below.
  const auto bekleyen = [&] {
    if (o.Bekleyen == 0) return;
    w << "<span class=\"not\">ayrıca ";
    w.Metin(ekranTL(o.Bekleyen)) << " TL henüz bir ödemeye bağlanmamış</span>";
  };
  // The paid box shows when payment rows exist or nothing was computed, so a payout box appears
  // even when both are 0. Cases: rows and a computed sum give two boxes with the note in the paid
  // one; a computed sum alone gives only the computed box with the note; neither gives a 0 TL paid
  // box with the note.
  if (o.OdemeSatiriVar || o.Hesaplanan == 0) {
    w << "<div><span class=\"etiket\">Ödeme emirleriyle ödenen</span><span class=\"deger\">";
    tutarYaz(w, o.Odenen);
    w << "</span>";
    bekleyen();
    w << "</div>";
  }
  if (o.Hesaplanan != 0) {
    w << "<div><span class=\"etiket\">Satırlardan hesaplanan ödeme</span><span class=\"deger\">";
    tutarYaz(w, o.Hesaplanan);
    w << "</span><span class=\"not\">bu ödeme emirlerinin ödeme satırı dosyalarda yok; tutar "
         "satırlardan hesaplandı, ödendiği görülmedi</span>";
    // Reached with the paid box shown only when payment rows exist, so the note lands here just
    // when that box was left out.
    if (!o.OdemeSatiriVar) bekleyen();
    w << "</div>";
  }
  if (o.BankaVar) {
    w << "<div><span class=\"etiket\">Bankada karşılığı bulunan</span><span class=\"deger\">";
    tutarYaz(w, o.Yatan);
    w << "</span></div>";
  }
  w << "</div><p class=\"not\">Kesintiler, ekstredeki kesinti satırlarının toplamıdır. ";
  // The receivables' sum is named only when there are any.
  if (o.AlacakSayisi > 0) {
    w << "Faturaya bağlı alacaklar (";
    tutarYaz(w, o.AlacakToplam);
    w << ") ";
  } else {
    w << "Faturaya bağlı alacaklar ";
  }
  w << "ne kesintiye ne net satışa girer; ödemelerle birlikte ödenir. Ödemeler satışı birkaç gün "
       "geriden izlediği için net satış eksi kesintiler ödenen tutara eşit olmak zorunda "
       "değildir.</p></section>\n";
}

// Deduction rows in kesintiler's order under seller labels, with the total in the table's footer.
void kesintiTablosu(HtmlYazici& w, const arayuz::onInceleme& o) {
  w << "<div><h2>Kesintiler</h2><table class=\"kesintiler\">";
  basliklar(w, {"Kalem", "Tutar (TL)", "Net satışa oranı"});
  for (const oiSatir& s : o.Kesintiler) {
    w << "<tr>";
    hucre(w, kesintiEtiketi(s.Ad));
    tlHucresi(w, s.Tutar);
    oranHucresi(w, s.Oran);
    w << "</tr>";
  }
  w << "</tbody><tfoot><tr><td>Toplam</td>";
  tlHucresi(w, o.KesintiToplam);
  oranHucresi(w, o.KesintiOrani);
  w << "</tr>";
  // The unknown-type sum sits under the total, dimmed and with no share, since it is not part of
  // it.
  if (o.TuruBilinmeyenSatir > 0) {
    w << "<tr class=\"soluk-satir\">";
    hucre(w, o.TuruBilinmeyen.Ad);
    tlHucresi(w, o.TuruBilinmeyen.Tutar);
    w << "<td></td></tr>";
  }
  w << "</tfoot></table>";
  // The commission-column assumption is explained only when its summary lists orders.
  if (!o.KomisyonSutunu.Emirler.empty()) komisyonVarsayimi(w, o.KomisyonSutunu);
  w << "<p class=\"not\">Satırlar türlerine göre gruplandı. Platformun karşıladığı indirimler ve "
       "satıcının faturasına karşılık ödenen tutarlar kesinti değildir. Eksi bir satır, "
       "kesilenden fazlasının geri verildiğini gösterir. Türü tür tablosunda olmayan satırlar "
       "toplamın dışında kaldı.</p></div>";
}

// Count and sum are printed even when 0; the separate-base items and the top-five table only when
// there are some.
void sorulacaklar(HtmlYazici& w, const arayuz::onInceleme& o) {
  w << "<div><h2>Platforma sorulacak kalemler</h2><p>";
  sayiYaz(w, o.BulguSayisi);
  w << " kalem, ";
  tutarYaz(w, o.BulguToplam);
  w << ".";
  if (o.AyriSayisi > 0) {
    w << " Ayrıca komisyonu başka bir tutar üzerinden alınmış ";
    sayiYaz(w, o.AyriSayisi);
    w << " kalem (";
    tutarYaz(w, o.AyriToplam);
    w << ") var.";
  }
  w << "</p>";
  if (!o.EnBuyuk.empty()) {
    w << "<table class=\"en-buyuk\"><caption>En büyük beşi</caption>";
    basliklar(w, {"Kontrol", "Sipariş", "Tutar (TL)"});
    for (const denetim::Bulgu& b : o.EnBuyuk) {
      w << "<tr>";
      hucre(w, musteriKontrolu(b.Kontrol));
      hucre(w, b.SiparisNo);
      tlHucresi(w, b.Tutar);
      w << "</tr>";
    }
    w << "</tbody></table>";
  }
  w << "<p class=\"not\">Komisyon oranı, kargo bedeli ve iade edilen siparişin komisyonu "
       "ekstrenin kendi satırlarıyla karşılaştırıldı.";
  // tanim's text is added once when any of the top five needed it.
  if (o.EnSikOran) {
    w << " ";
    w.Metin(tanim());
  }
  w << " Bunlar platforma sorulacak tutarlardır; sorunun yerinde olup olmadığına platform karar "
       "verir.</p></div>";
}

void alacaklar(HtmlYazici& w, const arayuz::onInceleme& o) {
  w << "<div><h2>Faturaya bağlı alacaklar</h2>";
  // With no receivables the section is one sentence that closes its own div.
  if (o.AlacakSayisi == 0) {
    w << "<p>Ekstrede faturaya bağlı alacak satırı yok.</p></div>";
    return;
  }
  w << "<p>";
  sayiYaz(w, o.AlacakSayisi);
  w << " satır, ";
  tutarYaz(w, o.AlacakToplam);
  w << ". Platformun karşıladığı indirimler ve satıcının keseceği faturaya karşılık ödenen "
       "tutarlar. Faturası kesilmeyen tutar ödenmez.";
  // Said only when there were more receivables than EnBuyukAlacak holds.
  if (static_cast<std::size_t>(o.AlacakSayisi) > o.EnBuyukAlacak.size()) {
    w << " Tabloda en büyük ";
    sayiYaz(w, static_cast<std::int64_t>(o.EnBuyukAlacak.size()));
    w << " satır var.";
  }
  w << "</p><table class=\"alacaklar\">";
  basliklar(w, {"Tür", "Sipariş", "Tarih", "Tutar (TL)"});
  for (const denetim::Alacak& a : o.EnBuyukAlacak) {
    w << "<tr>";
    hucre(w, turEtiketi(a.Kanal, a.Tur));
    hucre(w, a.SiparisNo);
    // A zero date leaves the cell empty.
    hucre(w, a.Tarih.SifirMi() ? std::string() : tarih(a.Tarih));
    tlHucresi(w, a.Tutar);
    w << "</tr>";
  }
  w << "</tbody></table></div>";
}

// Always the report's four classes, then the outside-the-bank-dates row only when a payment was
// moved there; the coverage note needs a known first bank date.
void bankaGelisi(HtmlYazici& w, const arayuz::onInceleme& o) {
  w << "<div><h2>Ödemelerin bankaya gelişi</h2><table class=\"banka\">";
  basliklar(w, {"Durum", "Ödeme", "Tutar (TL)"});
  const auto satir = [&w](std::string_view ad, const rapor::Sinif& s) {
    w << "<tr>";
    hucre(w, musteriAdiOf(ad));
    sayiHucresi(w, s.Odeme);
    tlHucresi(w, s.Tutar);
    w << "</tr>";
  };
  for (const rapor::Sinif& s : o.Siniflar) satir(s.Ad, s);
  if (o.KapsamDisi.Odeme > 0) satir(o.KapsamDisi.Ad, o.KapsamDisi);
  w << "</tbody></table>";
  if (!o.BankaIlk.SifirMi()) {
    w << "<p class=\"not\">Banka dosyası ";
    w.Metin(tarih(o.BankaIlk)) << " – ";
    w.Metin(tarih(o.BankaSon)) << " tarihlerini kapsıyor; bu tarihlerin dışındaki ödemeler "
                                  "bankada aranmadı.";
    if (!o.KapsamUyarisi.empty()) {
      w << " ";
      w.Metin(o.KapsamUyarisi);
    }
    w << "</p>";
  }
  w << "</div>";
}

// Shows the first kSatanUrun products as ilkUrun gives them; with no products there is no section
// at all.
void satanUrunler(HtmlYazici& w, const urun::Tablo& t) {
  if (t.Urunler.empty()) return;
  const std::span<const urun::Urun> ilk = ilkUrun(kSatanUrun, t.Urunler);
  w << "<section><h2>En çok satan ürünler</h2><table class=\"urunler\">";
  basliklar(w, {"Barkod", "Satış satırı", "Satış (TL)", "Komisyon (%)", "İade (%)", "Net (TL)"});
  for (const urun::Urun& u : ilk) {
    w << "<tr>";
    hucre(w, u.Barkod);
    sayiHucresi(w, u.SatisAdet);
    tlHucresi(w, u.Satis);
    // Commission as a share of sales and returns as a share of sale rows; an empty share, as yuzde
    // gives for a base of 0 or below, shows as a dash.
    for (const std::string& pay : {yuzde(u.Komisyon, u.Satis), yuzde(u.IadeAdet, u.SatisAdet)}) {
      w << "<td class=\"sayi\">";
      w.Metin(pay.empty() ? std::string("–") : pay) << "</td>";
    }
    tlHucresi(w, u.Net);
    w << "</tr>";
  }
  w << "</tbody></table><p class=\"not\">Barkod taşıyan satırlar arasında satışı en yüksek "
       "ürünler";
  if (t.Urunler.size() > kSatanUrun) {
    w << " (";
    sayiYaz(w, static_cast<std::int64_t>(t.Urunler.size()));
    w << " ürünün beşi)";
  }
  w << ". Net, satıştan komisyon, iade ve öbür kesintiler düşülerek, platformun karşıladığı "
       "indirim eklenerek bulunur.";
  const urun::Urun& b = t.Baglanmayan;
  // Deductions on rows without a barcode are not spread over products, so their sum is named
  // whenever commission or other deductions there are not 0.
  if (b.Komisyon != 0 || b.Diger != 0) {
    w << " Barkod taşımayan satırlardaki ";
    w.Metin(ekranTL(temel::SarmalTopla(b.Komisyon, b.Diger)))
        << " TL kesinti ürünlere dağıtılmadı; ürünlerin komisyonu ve neti bu yüzden olduğundan "
           "iyi görünebilir.";
  }
  w << "</p></section>\n";
}

// Months are joined by " · "; a month without a rate says so instead of an amount, and a month
// marked Eksik adds that its figure lacks the month before.
void stopajBolumu(HtmlYazici& w, const arayuz::onInceleme& o) {
  if (o.Stopaj.empty()) return;
  w << "<section><h2>Stopaj</h2><p class=\"stopaj\">Stopajın hesaplandığı satış tutarı, stopajın "
       "kesildiği aya göre: ";
  for (std::size_t i = 0; i < o.Stopaj.size(); ++i) {
    const oiStopaj& s = o.Stopaj[i];
    if (i > 0) w << " · ";
    w.Metin(s.Ay) << " ";
    if (s.OranYok)
      w << "(bu ay için stopaj oranı tabloda yok)";
    else
      tutarYaz(w, s.Matrah);
    if (s.Eksik) w << " (önceki ayın dosyası olmadan eksik)";
  }
  w << "</p>";
  if (o.StopajSonra)
    w << "<p class=\"not\">Dönemin son günlerinin stopajı sonraki ayda kesildiği için bu satırda "
         "yok.</p>";
  w << "<p class=\"not\">Rakamlar ekstrenin stopaj satırlarından hesaplandı, vergi dairesinin "
       "kayıtlarından değil.</p><p class=\"not\">Beyan edilen satışlarla ayrıntılı "
       "karşılaştırmayı ajansınız hazırlayabilir.</p></section>\n";
}

// Shows at most kTurSatiri types from the prepared list; the footer gives each side's row count
// from SaglamaToplam.
void turler(HtmlYazici& w, const arayuz::onInceleme& o) {
  if (o.Saglama.empty()) return;
  w << "<section><h2>Ekstredeki türler</h2><table class=\"turler\">";
  basliklar(w, {"Kanal", "Tür", "Satır", "Net (TL)"});
  for (const donustur::TurSaglama& s : o.Saglama) {
    w << "<tr>";
    hucre(w, donustur::TarafAdi(s.Taraf));
    hucre(w, turEtiketi(s.Taraf, s.Tur));
    sayiHucresi(w, s.Adet);
    tlHucresi(w, temel::SarmalCikar(s.Alacak, s.Borc));
    w << "</tr>";
  }
  w << "</tbody><tfoot>";
  for (const turGrubu& g : o.SaglamaToplam) {
    // A side with a single type gets no total, since its one row already shows it.
    if (g.Satirlar.size() < 2) continue;
    w << "<tr>";
    hucre(w, donustur::TarafAdi(g.Taraf));
    // When types were cut, the label says the total counts all types, as SaglamaToplam was taken
    // before the cut; the net cell stays empty.
    w << "<td>Toplam" << (o.SaglamaFazla > 0 ? Guvenli(" (bütün türler)") : Guvenli("")) << "</td>";
    sayiHucresi(w, g.Adet);
    w << "<td></td></tr>";
  }
  w << "</tfoot></table>";
  if (o.SaglamaFazla > 0) {
    w << "<p class=\"not\">ve ";
    sayiYaz(w, o.SaglamaFazla);
    w << " tür daha.</p>";
  }
  // Rows of unknown types appear in the table but not in the deduction sum, which this note makes
  // plain.
  if (o.Bilinmeyen > 0) {
    w << "<p class=\"not\">";
    sayiYaz(w, o.Bilinmeyen);
    w << " satırın türü programın tür tablosunda yok; bu satırlar bu tabloda var ama kesintilerin "
         "toplamına ve kesinti kontrolüne girmedi.</p>";
  }
  w << "</section>\n";
}

}  // namespace

// The second two-column section holds only the receivables when there is no bank file; the
// :only-child rule in kOnIncelemeStili then spreads that half across the width.
void onIncelemeSayfasi(HtmlYazici& w, const Cerceve& c, const OnIncelemeVerisi& v) {
  const arayuz::onInceleme& o = v.O;
  // The dark-theme rewrite finds the page by these exact first bytes.
  w << "<!doctype html>\n<html lang=\"tr\">\n<head>\n<meta charset=\"utf-8\">\n"
       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  // Style sheets go in this order, so where rules of equal weight clash the later sheet wins: the
  // page's own rules over the A4 base, and theme and navigation over both.
  w.Metin(o.Aday) << " · ön inceleme</title>\n<style>\n"
                  << a4Renkleri() << musteriBlokStili() << a4Sayfasi() << kOnIncelemeStili
                  << temaStili() << gezintiStili() << "</style>\n</head>\n<body>\n";
  a4Ustu(w, c);
  // Pages of the sample agency carry a banner saying the seller and figures are not real.
  if (c.OrnekAjans)
    w << "<p class=\"ornek\">Örnek veri: bu sayfadaki satıcı ve rakamlar programla gelen örnek "
         "ajanstandır, gerçek bir satıcıya ait değildir.</p>\n";
  w << "<header class=\"bas\">";
  ajansBlogu(w, v.Logo, v.Marka);
  w << "<div><p class=\"soluk\">Ön inceleme</p><h1>";
  w.Metin(o.Aday) << "</h1><p class=\"donem\">";
  w.Metin(o.Donem) << "</p></div></header>\n<p>Bu sayfa satıcının ";
  w.Metin(o.Donem) << " dönemine ait pazar yeri ekstrelerinden hazırlandı.";
  // Without a bank file the absence of the bank section is explained here.
  if (!o.BankaVar)
    w << " Banka dosyası verilmediği için ödemelerin bankaya gelişi bu incelemede yok.";
  w << " Tutarlar KDV dahil, Türk lirasıdır.</p>\n";
  satistanOdemeye(w, o);
  w << "<section class=\"iki-sutun\">";
  kesintiTablosu(w, o);
  sorulacaklar(w, o);
  w << "</section>\n<section class=\"iki-sutun\">";
  alacaklar(w, o);
  if (o.BankaVar) bankaGelisi(w, o);
  w << "</section>\n";
  // The products table reads the kept report through v.R rather than the prepared onInceleme.
  satanUrunler(w, v.R->Urunler);
  stopajBolumu(w, o);
  turler(w, o);
  // The brand's note and name appear only when they are set.
  if (!v.Marka.Not.empty()) {
    w << "<p class=\"marka-kutusu\">";
    w.Metin(v.Marka.Not) << "</p>\n";
  }
  w << "<footer class=\"ayak\">";
  if (!v.Marka.Ad.empty()) {
    w << "Hazırlayan: ";
    w.Metin(v.Marka.Ad) << " · ";
  }
  // The date is the report's own time, not the time the page is shown.
  w.Metin(tarih(v.R->Zaman)) << " · Bu ön inceleme yalnız verilen ekstrelerden hazırlanmıştır. "
                                "Norvak TR ile hazırlandı.</footer>\n</article>\n</body>\n"
                                "</html>\n";
}

}  // namespace arayuz::sablon
