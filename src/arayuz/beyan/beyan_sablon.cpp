/*
 * Renders the declaration check page as HTML through HtmlYazici. Text goes through Metin, while
 * fixed markup is streamed directly or wrapped in Guvenli. beyan, at the end, writes the cards in
 * a fixed order: the head, the result, the base explanation, the period table, one difference card
 * per row with a difference, the form, and then the channel, shift, mixed-rate, deductions and
 * offset cards when the table has them. When c.Dosya is set, the navigation, the form and the
 * links into it are left out. Form fields show the typed text back, each with its first message
 * taken from beyanFormu::HataOf.
 */
#include <functional>
#include <string>

#include "arayuz/beyan/beyan_sablon_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"
#include "donustur/donustur.h"
#include "stopaj/stopaj.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/sayi.h"

// The declaration check: the declared bases beside the statements' and the form that
// types them.
namespace arayuz::sablon {

namespace {

// beyanTabloKapat also ends a tbody, so the markup between the pair must have opened one.
// sonucKarti and farkKarti write it themselves after their thead.
void beyanTabloAc(HtmlYazici& w) { w << "<div class=\"tablo-kap\"><table>"; }
void beyanTabloKapat(HtmlYazici& w) { w << "</tbody></table></div>"; }

// The sentence with its first letter in capitals.
std::string buyukBasla(std::string_view metin) {
  // KodNoktasiOku moves i past the whole first code point, so a multi-byte first letter is
  // replaced entirely. For example "çok" becomes "Çok"; the rest is copied from i unchanged.
  if (metin.empty()) return {};
  std::size_t i = 0;
  const char32_t ilk = temel::KodNoktasiOku(metin, i);
  std::string s;
  temel::Utf8Ekle(s, temel::BuyukHarf(ilk));
  return s.append(metin.substr(i));
}

// "<period>: açıklanacak fark <amount> TL", bold.
void farkBasligi(HtmlYazici& w, const beyan::Satir& s) {
  // Shared by the result card, where it sits inside a paragraph, and by the difference card's
  // heading, so both show the same text.
  w << "<strong>";
  w.Metin(s.Donem.Ad() + ": açıklanacak fark " + ekranTL(s.Fark) + " TL") << "</strong>";
}

// Writes nothing when the field has no message, so callers can call it for every field.
void hataMesaji(HtmlYazici& w, const beyanFormu& f, std::string_view alan) {
  const std::string_view mesaj = f.HataOf(alan);
  if (mesaj.empty()) return;
  w << "<p class=\"alan-hatasi kotu\" role=\"alert\">";
  w.Metin(mesaj) << "</p>";
}

// The page title falls back to a fixed name when the frame gives none. Each form message, then
// each warning, gets its own box, with messages marked as alerts.
void beyanBasKarti(HtmlYazici& w, const Cerceve& c, const BeyanVerisi& v) {
  w << "<section class=\"kart\"><h1>";
  w.Metin(c.SayfaAdi.empty() ? std::string("Beyan sağlaması (ön kontrol)") : c.SayfaAdi)
      << "</h1><div class=\"kutu bilgi\"><p><strong>";
  w.Metin(kBeyanBasligi) << "</strong></p></div><p class=\"not\">Çalıştırma ";
  w.Metin(saat(v.Zaman)) << " · Yazdırmak ya da PDF almak için Ctrl+P</p>";
  if (v.Ornek) w << "<p class=\"kutu bilgi\">Örnek veri: programla gelen bir ay.</p>";
  for (const std::string& h : v.Hatalar) {
    w << "<div class=\"kutu hata\" role=\"alert\"><p>";
    w.Metin(h) << "</p></div>";
  }
  for (const std::string& u : v.Uyarilar) {
    w << "<div class=\"kutu uyari\"><p>";
    w.Metin(u) << "</p></div>";
  }
  w << "</section>\n";
}

// Lists each row with a difference, showing its explaining items and the unexplained remainder. A
// form message takes precedence over the note that nothing was compared.
void sonucKarti(HtmlYazici& w, const Cerceve& c, const BeyanVerisi& v) {
  const beyan::Tablo& t = v.B.T;
  w << "<section class=\"kart\" id=\"sonuc\"><h2>Sonuç</h2>";
  bool farkVar = false;
  for (const beyan::Satir& s : t.Satirlar) {
    if (!s.FarkVar) continue;
    farkVar = true;
    w << "<div class=\"fark\"><p>";
    farkBasligi(w, s);
    w << "</p><p>";
    // A row without a declared figure shows 0 as the declared amount.
    w.Metin("beyan edilen " + ekranTL(s.Beyan ? s.Beyan->Tutar : 0) +
            " TL, satış ayına göre matrah " + ekranTL(s.SatisMatrah) +
            " TL (matrah: stopajın hesaplandığı tutar)")
        << "</p>";
    beyanTabloAc(w);
    w << "<thead><tr><th scope=\"col\">Kalem</th><th scope=\"col\">";
    w.Metin(kalemTutari(t)) << "</th></tr></thead><tbody>";
    for (const beyan::Kalem& k : s.Kalemler) {
      w << "<tr>";
      hucre(w, k.Ad);
      tlHucresi(w, k.Tutar);
      w << "</tr>";
    }
    w << "<tr><td><strong>ekstreden nedeni belirlenemeyen kalan</strong></td><td "
         "class=\"sayi\"><strong>";
    w.Metin(ekranTL(s.Kalan)) << "</strong></td></tr>";
    beyanTabloKapat(w);
    w << "<p>";
    // The tolerance sentence ends with a full stop and starts with a capital here, while the
    // period table uses it as a mid-line part.
    w.Metin(buyukBasla(toleransCumlesi(s) + ".")) << "</p></div>";
  }
  // KayitliSonuc chooses between saying the result uses the customer's saved figures and saying no
  // result was computed.
  if (!v.Hatalar.empty()) {
    w << "<p>"
      << (v.KayitliSonuc
              ? Guvenli("Formda düzeltilecek bir alan var, bu yüzden bu sonuç müşteri "
                        "ayarlarındaki kayıtlı rakamlarla. Alanı düzeltip Hesapla'ya basınca "
                        "yeniden hesaplanır.")
              : Guvenli("Formda düzeltilecek bir alan var, bu yüzden sonuç hesaplanmadı. Alanı "
                        "düzeltip Hesapla'ya basın."));
    // The link goes to the form's id, and the form is only written when not rendering a file.
    if (!c.Dosya) w << " <a href=\"#beyan-formu\">Forma git</a>";
    w << "</p>";
  } else if (!farkVar) {
    w << "<p>Karşılaştırma henüz yapılmadı: beyan edilen rakam girilmedi.";
    if (!c.Dosya)
      w << " Mali müşavirin beyan ettiği rakamı aşağıdaki forma yazıp Hesapla'ya basın; rakamı "
           "müşteri ayarlarına kaydederseniz sayfa onu kendiliğinden getirir.";
    w << "</p>";
  }
  w << "</section>\n";
}

void matrahKarti(HtmlYazici& w) {
  w << "<section class=\"kart\"><h2>Hesaplanan matrah nedir</h2><p>Pazar yeri stopajı satış "
       "tutarı üzerinden keser. Bu sayfadaki matrah, ekstrelerdeki stopajın orandan geriye "
       "çevrilmesiyle bulunur: ";
  w.Metin(stopaj::OranlarMetni(stopaj::VarsayilanOranlar()))
      << ". Kesinti ayına göre matrah stopajın kesildiği aya, satış ayına göre matrah satışın "
         "yapıldığı aya yazılır; beyan edilen rakam satış ayına göre matrahla "
         "karşılaştırılır.</p></section>\n";
}

// Writes the status parts of a period line with " · " between them.
class durumYazici {
 public:
  explicit durumYazici(HtmlYazici& w) : w_(w) {}
  // The first call writes nothing and each later call writes " · " first. The writer is returned
  // so the part can be chained, so two parts come out as "A · B".
  HtmlYazici& parca() {
    if (ilk_)
      ilk_ = false;
    else
      w_ << " · ";
    return w_;
  }

 private:
  // A reference, so the HtmlYazici must outlive this object; it lives only inside durumSutunu.
  HtmlYazici& w_;
  bool ilk_ = true;
};

// Each condition on the row adds one part to the status cell, in this order. A row with none of
// them gets an empty cell.
void durumSutunu(HtmlYazici& w, const beyan::Satir& s) {
  w << "<td>";
  durumYazici d(w);
  if (!s.EksikAylar.empty()) {
    d.parca() << "<span class=\"etiket\">eksik dosya</span> ";
    // Up to three incomplete months are named; four or more are counted instead, for example "4 ay
    // tam değil".
    w.Metin(s.EksikAylar.size() > 3 ? std::to_string(s.EksikAylar.size()) + " ay tam değil"
                                    : ayAdlari(s.EksikAylar));
  }
  if (s.Tahmini != 0) {
    d.parca() << "<span class=\"etiket\">tahmini</span> ";
    w.Metin(ekranTL(s.Tahmini) + " TL karışık oranlı emirlerden");
  }
  if (s.Yayilan != 0)
    d.parca().Metin("dönem sınırını aşan emirlerden " + ekranTL(s.Yayilan) + " TL (" +
                    s.YayilanPay + ")");
  for (const beyan::Aralik& a : s.Kapsanan) d.parca().Metin(kapsananMetni(a));
  for (const beyan::Kenar& k : s.Kenarlar)
    d.parca().Metin(donustur::TarafAdi(k.Kanal) + " " + stopaj::AyAdi(k.Ay) + ": başta " +
                    std::to_string(k.Bas) + ", sonda " + std::to_string(k.Son) + " gün satırsız");
  if (s.FarkVar) {
    // The tolerance sentence is bold only when the difference goes beyond the tolerance.
    if (s.ToleransAsildi) {
      d.parca() << "<strong>";
      w.Metin(toleransCumlesi(s)) << "</strong>";
    } else {
      d.parca().Metin(toleransCumlesi(s));
    }
  }
  if (s.Dagitilamayan != 0)
    d.parca().Metin("satış ayına dağıtılamayan " + ekranTL(s.Dagitilamayan) + " TL");
  if (s.OranYok) d.parca() << "oran tablosunda karşılığı olmayan stopaj var";
  w << "</td>";
}

// One row per table period. The declared and difference cells stay empty where the row has no
// figure or no difference.
void donemKarti(HtmlYazici& w, const BeyanVerisi& v) {
  const beyan::Tablo& t = v.B.T;
  w << "<section class=\"kart\"><h2>Dönem toplamları ve aylar</h2><p class=\"not\">Her dönemin "
       "satırı, o dönemin aylarındaki stopajdan hesaplanan matrahı kesinti ayına ve satış ayına "
       "göre verir; dönem kayması ikisinin farkıdır.</p><p class=\"not\">";
  w.Metin("Beyan edilen rakamın tanımı: " + v.B.Tanim + ". Ayın başında ve sonunda " +
          std::to_string(t.KenarGun) +
          " güne kadar satırsız kalan günler dosyanın eksik olduğu anlamına gelmez.")
      << "</p>";
  beyanTabloAc(w);
  basliklar(w,
            {"Dönem", "Stopajdan hesaplanan matrah, kesinti ayına göre (TL)", "Dönem kayması (TL)",
             "Satış ayına göre matrah (TL)", "Beyan edilen (TL)", "Açıklanacak fark (TL)",
             "Ekstredeki satış, KDV dahil (TL)", "İade ve iptal, KDV dahil (TL)", "Durum"});
  bool eksikVar = false;
  for (const beyan::Satir& s : t.Satirlar) {
    // Collects whether any row lacks files, so the dashboard note below is written only then.
    eksikVar = eksikVar || !s.EksikAylar.empty();
    w << "<tr>";
    // Month rows are plain and other periods are bold, which sets the totals apart from their
    // months.
    if (s.Donem.AyMi()) {
      hucre(w, s.Donem.Ad());
    } else {
      w << "<td><strong>";
      w.Metin(s.Donem.Ad()) << "</strong></td>";
    }
    tlHucresi(w, s.KesintiMatrah);
    tlHucresi(w, s.Kayma);
    tlHucresi(w, s.SatisMatrah);
    if (s.Beyan)
      tlHucresi(w, s.Beyan->Tutar);
    else
      w << "<td class=\"sayi\"></td>";
    if (s.FarkVar) {
      w << "<td class=\"sayi\"><strong>";
      w.Metin(ekranTL(s.Fark)) << "</strong></td>";
    } else {
      w << "<td class=\"sayi\"></td>";
    }
    tlHucresi(w, s.SatisDahil);
    tlHucresi(w, s.IadeDahil);
    durumSutunu(w, s);
    w << "</tr>";
  }
  beyanTabloKapat(w);
  if (eksikVar)
    w << "<p class=\"not\">“Eksik dosya” olan bir ay panoda “Tamam” görünebilir: bu sayfa yalnız "
         "bu raporun dosyalarına bakar, klasördeki öbür dosyalara bakmaz.</p>";
  w << "<p class=\"not\">Her stopaj satırı kuruşa yuvarlandığından matrah satır başına 1 TL'ye "
       "kadar sapabilir; kalan bu toleransın içindeyse yuvarlamadan olabilir. Dönem kayması, bir "
       "dönemde satılıp stopajı sonraki dönemde kesilen (ya da tersi) satışlardan gelir.</p>"
       "</section>\n";
}

// The source rows behind one explaining item, followed by a sentence relating their VAT-included
// total to the item's amount.
void kaynakTablosu(HtmlYazici& w, const beyan::Tablo& t, const beyan::Kalem& k) {
  w << "<h3>";
  w.Metin(k.Ad + ": satırlar") << "</h3>";
  beyanTabloAc(w);
  basliklar(w, {"Sipariş", "Ödeme emri", "Tarih", "Tutar, KDV dahil (TL)", "Dosya ve satır"});
  for (const beyan::Kaynak& y : k.Kaynaklar) {
    w << "<tr>";
    hucre(w, y.Siparis);
    hucre(w, y.Emir);
    hucre(w, tarih(y.Tarih));
    tlHucresi(w, y.Tutar);
    hucre(w, y.Dosya + " " + y.Yer);
    w << "</tr>";
  }
  beyanTabloKapat(w);
  // Fazlasi counts the rows beyond those listed; the note appears only when some were left out.
  if (k.Fazlasi > 0) {
    w << "<p class=\"not\">";
    w.Metin("ve " + std::to_string(k.Fazlasi) + " satır daha (CSV'de de ilk 200 satır var).")
        << "</p>";
  }
  std::string toplam = "Satırların KDV dahil toplamı " + ekranTL(k.Dahil) + " TL; ";
  // The VAT-included definition needs no conversion. Otherwise the sentence says either that part
  // of the total was not converted, naming its amount, or that all of it was converted with the
  // customer's rates.
  if (t.Tanim.KDVDahil)
    toplam += "beyan edilen rakam KDV dahil olduğu için üstteki tutar da KDV dahildir.";
  else if (k.Cevrilmedi != 0)
    toplam += "üstteki " + ekranTL(k.Tutar) +
              " TL, KDV oranı bilinen satırların KDV hariç karşılığıdır; " + ekranTL(k.Cevrilmedi) +
              " TL çevrilmedi.";
  else
    toplam += "üstteki " + ekranTL(k.Tutar) +
              " TL bunun müşterinin KDV oranlarıyla KDV hariç karşılığıdır.";
  w << "<p class=\"not\">";
  w.Metin(toplam) << "</p>";
}

// The full breakdown of one differing row: its items with their unconverted parts and notes, the
// remainder and the row's warnings, then the item source tables.
void farkKarti(HtmlYazici& w, const beyan::Tablo& t, const beyan::Satir& s) {
  w << "<section class=\"kart\"><h2>";
  farkBasligi(w, s);
  w << "</h2><p>";
  w.Metin("Beyan edilen " + ekranTL(s.Beyan ? s.Beyan->Tutar : 0) +
          " TL, satış ayına göre matrah " + ekranTL(s.SatisMatrah) + " TL.")
      << "</p>";
  beyanTabloAc(w);
  w << "<thead><tr><th scope=\"col\">Satır</th><th scope=\"col\">";
  w.Metin(kalemTutari(t)) << "</th><th scope=\"col\">KDV dahil, çevrilmedi (TL)</th><th "
                             "scope=\"col\">Not</th></tr></thead><tbody>";
  for (const beyan::Kalem& k : s.Kalemler) {
    w << "<tr>";
    hucre(w, k.Ad);
    tlHucresi(w, k.Tutar);
    // A zero unconverted amount leaves the cell empty rather than showing 0.
    if (k.Cevrilmedi == 0)
      w << "<td class=\"sayi\"></td>";
    else
      tlHucresi(w, k.Cevrilmedi);
    hucre(w, k.Not);
    w << "</tr>";
  }
  w << "<tr><td><strong>ekstreden nedeni belirlenemeyen kalan</strong></td><td "
       "class=\"sayi\"><strong>";
  w.Metin(ekranTL(s.Kalan)) << "</strong></td><td></td><td></td></tr>";
  beyanTabloKapat(w);
  w << "<p class=\"not\">KDV dahil kalıp çevrilmeyen kısım bu hesaba girmedi.</p>";
  for (const std::string& n : s.Notlar) {
    w << "<div class=\"kutu uyari\"><p>";
    w.Metin(n) << "</p></div>";
  }
  // Source tables follow the warnings, only for items that have sources.
  for (const beyan::Kalem& k : s.Kalemler)
    if (!k.Kaynaklar.empty()) kaynakTablosu(w, t, k);
  w << "<p class=\"not\">Ekstrelerin gösteremediği nedenler de olabilir: pazar yeri dışındaki "
       "satışın rakama eklenmesi, başka bir dönemin faturası ya da beyanda yapılan bir "
       "düzeltme. Kalanı mali müşavir açıklar.</p></section>\n";
}

// The label's "for" and the input's id and name are all the field name, so the label targets the
// input and the post carries that name. aria-invalid is set when the field has a message, and the
// value shows the text as typed.
void beyanMetinAlani(HtmlYazici& w, const beyanFormu& f, std::string_view ad,
                     std::string_view etiket, std::string_view deger, std::string_view ipucu) {
  w << "<p><label for=\"";
  w.Metin(ad) << "\">";
  w.Metin(etiket) << "</label> <input type=\"text\" id=\"";
  w.Metin(ad) << "\" name=\"";
  w.Metin(ad) << "\"";
  if (!ipucu.empty()) {
    w << " placeholder=\"";
    w.Metin(ipucu) << "\"";
  }
  if (!f.HataOf(ad).empty()) w << " aria-invalid=\"true\"";
  w << " value=\"";
  w.Metin(deger) << "\"></p>";
  hataMesaji(w, f, ad);
}

// The card's controls post to the report's /beyan path. The CSV and zip buttons override the
// action with formaction, so all three send the same fields.
void formKarti(HtmlYazici& w, const Cerceve& c, const BeyanVerisi& v) {
  const beyanFormu& f = v.F;
  const std::string yol = c.Kok + "rapor/" + v.Id;
  w << "<section class=\"kart\" id=\"beyan-formu\"><h2>Beyan edilen rakamlar</h2><p "
       "class=\"not\">Buraya yazdığınız rakamlar yalnız bu sayfada kullanılır, kaydedilmez. "
       "Tutarları Türkçe yazımla yazın (ör. 1.234.567,89).</p>";
  if (v.Kayitli)
    w << "<div class=\"kutu bilgi\"><p>Bu müşterinin ayarlarında kayıtlı beyan rakamları forma ve "
         "tabloya yazıldı. Burada değiştirdikleriniz yalnız bu sayfada durur; kalıcı değişiklik "
         "müşteri ayarları sayfasındadır.</p></div>";
  w << "<form method=\"post\" action=\"";
  w.Metin(yol) << "/beyan\"><fieldset><legend>Rakam hangi kanalları kapsıyor</legend>";
  // One checkbox per channel option, ticked when the form selects it; options not in this month's
  // files are marked as such.
  for (const kanalSecenegi& k : v.Kanallar) {
    w << "<label><input type=\"checkbox\" name=\"kanal\" value=\"";
    w.Metin(k.Ad) << "\"";
    if (f.Secili(k.Ad)) w << " checked";
    w << "> ";
    w.Metin(donustur::TarafAdi(k.Ad));
    if (k.Okunmadi) w << " (bu ayın dosyalarında yok)";
    w << "</label> ";
  }
  w << "</fieldset>";
  hataMesaji(w, f, "kanal");
  // Exactly one of the two VAT radios is checked: "haric" when KDVDahil is false, "dahil"
  // otherwise.
  w << "<fieldset><legend>KDV</legend><label><input type=\"radio\" name=\"kdvDahil\" "
       "value=\"haric\""
    << (f.KDVDahil ? Guvenli("") : Guvenli(" checked"))
    << "> KDV hariç (KDV beyannamesindeki teslim bedeli)</label> <label><input type=\"radio\" "
       "name=\"kdvDahil\" value=\"dahil\""
    << (f.KDVDahil ? Guvenli(" checked") : Guvenli("")) << "> KDV dahil</label></fieldset>";
  beyanIadeAlani(w, f);
  beyanMetinAlani(w, f, "kdv", "Bütün ürünler için tek KDV oranı (%), varsa", f.KDV, "ör. 20");
  beyanMetinAlani(w, f, "beyanGunu", "Pazar yerinin stopajı beyan ettiği gün (izleyen ayın)",
                  f.BeyanGunu, "");
  beyanMetinAlani(w, f, "netEsik", "Net tutar notunun eşiği (%)", f.NetEsik, "");
  beyanMetinAlani(w, f, "kenarGun", "Ay başı ve sonunda satırsız olabilecek gün", f.KenarGun, "");

  // Both take the same period options, so figure rows and screen totals offer the same periods.
  beyanRakamlari(w, f, v.Secenekler);
  beyanEkranToplamlari(w, f, v.Secenekler);
  w << "<p><button type=\"submit\" class=\"ikincil\" formaction=\"";
  w.Metin(yol) << "/beyan.csv\">Tablo (CSV)</button> <button type=\"submit\" class=\"ikincil\" "
                  "formaction=\"";
  w.Metin(yol) << "/paket.zip\">Mali müşavir paketi (zip)</button> <button "
                  "type=\"submit\">Hesapla</button></p></form></section>\n";
}

// One row per channel and period from the table's channel rows.
void kanalKanalKarti(HtmlYazici& w, const beyan::Tablo& t) {
  w << "<section class=\"kart\"><h2>Kanal kanal</h2>";
  beyanTabloAc(w);
  basliklar(w, {"Kanal", "Dönem", "Stopajdan hesaplanan matrah, kesinti ayına göre (TL)",
                "Satış ayına göre matrah (TL)", "Ekstredeki satış, KDV dahil (TL)",
                "İade ve iptal, KDV dahil (TL)"});
  for (const beyan::Satir& s : t.KanalSatirlari) {
    w << "<tr>";
    hucre(w, donustur::TarafAdi(s.Kanal));
    hucre(w, s.Donem.Ad());
    tlHucresi(w, s.KesintiMatrah);
    tlHucresi(w, s.SatisMatrah);
    tlHucresi(w, s.SatisDahil);
    tlHucresi(w, s.IadeDahil);
    w << "</tr>";
  }
  beyanTabloKapat(w);
  w << "</section>\n";
}

// One row per channel, sale month and deduction month in the table's shift list.
void kaymaKarti(HtmlYazici& w, const beyan::Tablo& t) {
  w << "<section class=\"kart\"><h2>Dönem kayması: satış ayı ile kesinti ayı</h2>";
  beyanTabloAc(w);
  basliklar(w, {"Kanal", "Satış ayı", "Kesinti ayı", "Stopaj (TL)", "Matrah (TL)"});
  for (const stopaj::Hucre& h : t.Kayma) {
    w << "<tr>";
    hucre(w, donustur::TarafAdi(h.Kanal));
    hucre(w, stopaj::AyAdi(h.SatisAy));
    hucre(w, stopaj::AyAdi(h.KesintiAy));
    tlHucresi(w, h.Stopaj);
    tlHucresi(w, h.Matrah);
    w << "</tr>";
  }
  beyanTabloKapat(w);
  w << "</section>\n";
}

// One row per mixed-rate payment order. The net column is derived from SatisDahil and IadeDahil
// through temel::SarmalCikar.
void karisikKarti(HtmlYazici& w, const beyan::Tablo& t) {
  w << "<section class=\"kart\"><h2>Karışık oranlı ödeme emirleri</h2><p class=\"not\">Bu "
       "emirlerde stopajın satış aylarına paylaştırılması bir tahmindir: emrin ürünlerinin KDV "
       "oranları ayrı ya da bilinmiyor, bu yüzden pay KDV dahil tutarlarla yapıldı.</p>";
  beyanTabloAc(w);
  basliklar(w, {"Kanal", "Ödeme emri", "KDV dahil net satış (TL)",
                "Stopajdan hesaplanan matrah (TL)", "Aylar"});
  for (const stopaj::Emir& e : t.Karisik) {
    w << "<tr>";
    hucre(w, donustur::TarafAdi(e.Kanal));
    hucre(w, e.No);
    tlHucresi(w, temel::SarmalCikar(e.SatisDahil, e.IadeDahil));
    tlHucresi(w, e.Matrah);
    hucre(w, emirAylari(e));
    w << "</tr>";
  }
  beyanTabloKapat(w);
  w << "</section>\n";
}

// The tail of a screen check: the incomplete months, else the given sentence.
void eksikYaDa(HtmlYazici& w, const beyan::Kontrol& k, const std::function<void()>& tamsa) {
  // The sentence given in tamsa is written only when every month is complete; otherwise the check
  // is reported as not compared.
  if (k.EksikAylar.empty()) {
    tamsa();
    return;
  }
  w << " <span class=\"etiket\">eksik dosya</span> ";
  w.Metin("Karşılaştırılmadı: " + ayAdlari(k.EksikAylar) + " tam değil.");
}

void kesintiKarti(HtmlYazici& w, const beyan::Kontrol& k) {
  w << "<section class=\"kart\"><h2>Adıma Yapılan Kesintiler</h2><p>";
  w.Metin(k.Donem.Ad() + ": ekrandaki toplam " + ekranTL(k.Yazilan) +
          " TL; ekstrelerdeki stopaj, kesinti ayına göre " + ekranTL(k.Kesinti) + " TL.");
  eksikYaDa(w, k, [&] { w.Metin(" Fark " + ekranTL(k.Fark) + " TL."); });
  w << "</p>";
  // The list of possible reasons is written only when the check has notes.
  if (!k.Notlar.empty()) {
    w << "<p>Tutmamasının olası nedenleri:</p><ul>";
    for (const std::string& n : k.Notlar) {
      w << "<li>";
      w.Metin(n) << "</li>";
    }
    w << "</ul>";
  }
  w << "</section>\n";
}

void mahsupKarti(HtmlYazici& w, const beyan::Kontrol& k) {
  w << "<section class=\"kart\"><h2>Mahsup</h2><p>";
  w.Metin("Son beyannamede (" + k.Donem.Ad() + ") mahsup edilen stopaj " + ekranTL(k.Yazilan) +
          " TL. Çizelgeye göre yılbaşından dönem sonuna kadar kesilen stopaj satış ayına göre " +
          ekranTL(k.Satis) + " TL, kesinti ayına göre " + ekranTL(k.Kesinti) + " TL.");
  // The undistributable amount is mentioned only inside the complete-months branch, together with
  // the difference it is part of.
  eksikYaDa(w, k, [&] {
    w.Metin(" Mahsup edilen ile satış ayına göre birikimli tutar arasındaki fark " +
            ekranTL(k.Fark) + " TL.");
    if (k.Dagitilamayan != 0)
      w.Metin(" Satış ayına dağıtılamayan " + ekranTL(k.Dagitilamayan) +
              " TL stopaj satış ayına göre tutara girmedi; fark bu tutarı da içerir.");
  });
  w << "</p><p class=\"not\">Karşılaştırma birikimlidir: yılın başından beyannamenin dönem "
       "sonuna kadar kesilen stopajı toplar.</p></section>\n";
}

}  // namespace

// The same message markup as hataMesaji, for callers that already hold the message rather than a
// form and field name.
void alanHatasi(HtmlYazici& w, std::string_view mesaj) {
  if (mesaj.empty()) return;
  w << "<p class=\"alan-hatasi kotu\" role=\"alert\">";
  w.Metin(mesaj) << "</p>";
}

// The first option has an empty value and the given label, so a picker left unchosen posts an
// empty period. secili is passed to each option.
void donemSecici(HtmlYazici& w, std::string_view ad, std::string_view bos,
                 std::span<const donemSecenegi> secenekler, std::string_view secili) {
  w << "<select id=\"";
  w.Metin(ad) << "\" name=\"";
  w.Metin(ad) << "\" aria-label=\"Dönem\">";
  secim(w, "", bos, secili);
  for (const donemSecenegi& s : secenekler) secim(w, s.Deger, s.Ad, secili);
  w << "</select>";
}

// With Iade empty, as from a record that names no channel, neither radio is checked. The user must
// then choose, and a message under "iade" appears if they don't.
void beyanIadeAlani(HtmlYazici& w, const beyanFormu& f) {
  w << "<fieldset><legend>İadeler</legend><label><input type=\"radio\" name=\"iade\" "
       "value=\"dusulmus\""
    << (f.Iade == "dusulmus" ? Guvenli(" checked") : Guvenli(""))
    << "> rakamdan düşülmüş</label> <label><input type=\"radio\" name=\"iade\" "
       "value=\"dusulmemis\""
    << (f.Iade == "dusulmemis" ? Guvenli(" checked") : Guvenli(""))
    << "> rakamdan düşülmemiş</label></fieldset>";
  hataMesaji(w, f, "iade");
}

// One row per slot of the form's fixed-size array. Inputs are named donem_i, tutar_i and
// pazarDisi_i with i from 0, and each input gets the message stored under its own name.
void beyanRakamlari(HtmlYazici& w, const beyanFormu& f, std::span<const donemSecenegi> secenekler) {
  beyanTabloAc(w);
  basliklar(w, {"Dönem", "Beyan edilen (TL)", "Bunun içinde pazar yeri dışındaki satış (TL)"});
  for (std::size_t i = 0; i < f.Rakamlar.size(); ++i) {
    const beyanRakamAlani& r = f.Rakamlar[i];
    const std::string donem = temel::Bicimle("donem_%d", i);
    const std::string tutar = temel::Bicimle("tutar_%d", i);
    const std::string pazarDisi = temel::Bicimle("pazarDisi_%d", i);
    const bool bos = r.Donem.empty() && r.Tutar.empty() && r.PazarDisi.empty();
    // The first two rows are always plain. A later row gets the "ek" class only when all three of
    // its fields are empty, so a row with just a period chosen stays plain.
    w << (i >= 2 && bos ? Guvenli("<tr class=\"ek\"><td>") : Guvenli("<tr><td>"));
    donemSecici(w, donem, "seçin", secenekler, r.Donem);
    hataMesaji(w, f, donem);
    w << "</td><td><input type=\"text\" name=\"";
    w.Metin(tutar) << "\" aria-label=\"Beyan edilen (TL)\" value=\"";
    w.Metin(r.Tutar) << "\">";
    hataMesaji(w, f, tutar);
    w << "</td><td><input type=\"text\" name=\"";
    w.Metin(pazarDisi) << "\" aria-label=\"Pazar yeri dışındaki satış (TL)\" value=\"";
    w.Metin(r.PazarDisi) << "\">";
    hataMesaji(w, f, pazarDisi);
    w << "</td></tr>";
  }
  beyanTabloKapat(w);
  w << "<p><button type=\"button\" class=\"satir-ekle ikincil\">Satır ekle</button></p>";
}

void beyanEkranToplamlari(HtmlYazici& w, const beyanFormu& f,
                          std::span<const donemSecenegi> secenekler) {
  // The message key, "kesinti" or "mahsup", differs from the input names, so one message covers
  // both the period and the amount of a total.
  const auto alan = [&](std::string_view hata, std::string_view etiket, std::string_view donemAdi,
                        std::string_view donem, std::string_view tutarAdi, std::string_view tutar) {
    w << "<fieldset><legend>";
    w.Metin(etiket) << "</legend>";
    donemSecici(w, donemAdi, "dönem", secenekler, donem);
    w << " <input type=\"text\" name=\"";
    w.Metin(tutarAdi) << "\" aria-label=\"Tutar (TL)\" value=\"";
    w.Metin(tutar) << "\"></fieldset>";
    hataMesaji(w, f, hata);
  };
  alan("kesinti", "Adıma Yapılan Kesintiler ekranındaki toplam", "kesintiDonem", f.KesintiDonem,
       "kesintiTutar", f.KesintiTutar);
  alan("mahsup", "Son beyannamede mahsup edilen stopaj", "mahsupDonem", f.MahsupDonem,
       "mahsupTutar", f.MahsupTutar);
}

// Writes the whole page from the frame's head to its end. The form card is left out for a file,
// and the optional cards appear only when the table holds their data.
void beyan(HtmlYazici& w, const Cerceve& c, const BeyanVerisi& v) {
  const beyan::Tablo& t = v.B.T;
  bas(w, c);
  // The links back to the report and to the withholding schedule appear only on the served page.
  if (!c.Dosya) {
    const std::string yol = c.Kok + "rapor/" + v.Id;
    w << "<nav class=\"eylemler\"><a href=\"";
    w.Metin(yol) << "\">Rapora dön</a> <a href=\"";
    w.Metin(yol) << "/stopaj-cizelgesi\">Stopaj çizelgesi</a></nav>\n";
  }
  beyanBasKarti(w, c, v);
  sonucKarti(w, c, v);
  matrahKarti(w);
  donemKarti(w, v);
  // The same rows the result card lists get a full difference card here.
  for (const beyan::Satir& s : t.Satirlar)
    if (s.FarkVar) farkKarti(w, t, s);
  if (!c.Dosya) formKarti(w, c, v);
  if (!t.KanalSatirlari.empty()) kanalKanalKarti(w, t);
  if (!t.Kayma.empty()) kaymaKarti(w, t);
  if (!t.Karisik.empty()) karisikKarti(w, t);
  if (t.Kesintiler) kesintiKarti(w, *t.Kesintiler);
  if (t.Mahsup) mahsupKarti(w, *t.Mahsup);
  son(w, c);
}

}  // namespace arayuz::sablon
