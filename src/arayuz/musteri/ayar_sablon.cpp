/*
 * Writes the HTML of the customer settings page. It begins with a header naming the customer, any
 * page-wide message, and a notice about months processed under older settings. When the settings
 * could be read, it adds one card each for agreed rates, costs, VAT rates, declaration figures and
 * audit thresholds. Each form posts back to musteri-ayar at its card's anchor, with a hidden bolum
 * naming the action plus the customer and folder. AyarVerisi.Kart names the card a request was
 * about, so its error or message shows in that card only.
 */
#include <string>

#include "arayuz/beyan/beyan_sablon_ic.h"
#include "arayuz/musteri/ayar_sablon_ic.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"

// The customer settings page: one card per settings file, each with its own form.
namespace arayuz::sablon {

namespace {

// The channels offered, in this order, both in each rate row's select and in the declaration's
// checkboxes.
constexpr std::string_view kAyarKanallari[] = {"trendyol", "hepsiburada"};

void hataKutusu(HtmlYazici& w, std::string_view hata, bool kdv = false) {
  // Only the VAT card's error box carries the id kdv-hata.
  w << (kdv ? Guvenli("<div class=\"kutu hata\" role=\"alert\" id=\"kdv-hata\"><p>")
            : Guvenli("<div class=\"kutu hata\" role=\"alert\"><p>"));
  w.Metin(hata) << "</p></div>";
}

void mesajKutusu(HtmlYazici& w, std::string_view mesaj, bool ust) {
  // Only the top-of-page message carries the id kaydedildi; messages inside cards have no id.
  w << (ust ? Guvenli("<div class=\"kutu bilgi\" role=\"status\" id=\"kaydedildi\"><p>")
            : Guvenli("<div class=\"kutu bilgi\" role=\"status\"><p>"));
  w.Metin(mesaj) << "</p></div>";
}

// The card's own error or message, when the request was about this card.
void kartMesaji(HtmlYazici& w, const AyarVerisi& v, std::string_view kart) {
  // Nothing is shown unless this card is the one named. An error, when present, is shown instead
  // of the message.
  if (v.Kart != kart) return;
  if (!v.Hata.empty())
    hataKutusu(w, v.Hata, kart == "kdv");
  else if (!v.Mesaj.empty())
    mesajKutusu(w, v.Mesaj, false);
}

// The opening of a form of a card: it posts to the page at the card's anchor with its
// section and the customer.
void formAc(HtmlYazici& w, const Cerceve& c, const AyarVerisi& v, std::string_view id,
            std::string_view capa, std::string_view bolum, bool cokParcali) {
  // The action is c.Kok followed by musteri-ayar#capa, so after posting, the browser returns to
  // the card. cokParcali sets multipart encoding, which file upload forms need. Every form posts
  // bolum, musteri and klasor as hidden fields.
  w << "<form method=\"post\"";
  if (!id.empty()) {
    w << " id=\"";
    w.Metin(id) << "\"";
  }
  if (cokParcali) w << " enctype=\"multipart/form-data\"";
  w << " action=\"";
  w.Metin(c.Kok + "musteri-ayar#" + std::string(capa)) << "\">";
  gizliAlan(w, "bolum", bolum);
  gizliAlan(w, "musteri", v.Musteri);
  gizliAlan(w, "klasor", v.Klasor);
}

// A text field with its label, its limits and its message under it.
void ayarAlani(HtmlYazici& w, std::string_view ad, std::string_view etiket, std::string_view deger,
               int enCok, std::string_view ipucu, std::string_view hata) {
  // The id and the name are both ad, so the label points at the input and the field is posted
  // under that same name.
  w << "<p><label for=\"";
  w.Metin(ad) << "\">";
  w.Metin(etiket) << "</label> <input type=\"text\" id=\"";
  w.Metin(ad) << "\" name=\"";
  w.Metin(ad) << "\" maxlength=\"";
  sayiYaz(w, enCok);
  w << "\"";
  if (!ipucu.empty()) {
    w << " placeholder=\"";
    w.Metin(ipucu) << "\"";
  }
  // A non-empty message marks the input aria-invalid and is written under it by alanHatasi.
  if (!hata.empty()) w << " aria-invalid=\"true\"";
  w << " value=\"";
  w.Metin(deger) << "\"></p>";
  alanHatasi(w, hata);
}

// Gives an empty view when the field has no message. The view points into the map, so it stays
// valid only while h lives and is unchanged.
std::string_view hataOf(const alanHatalari& h, std::string_view alan) {
  const auto bulunan = h.find(alan);
  return bulunan == h.end() ? std::string_view() : std::string_view(bulunan->second);
}

// A cell's text field of rate row i.
void oranAlani(HtmlYazici& w, std::size_t i, const oranSatiri& r, std::string_view alan,
               std::string_view deger, int enCok, std::string_view ipucu, std::string_view etiket) {
  const std::string_view hata = hataOf(r.Hata, alan);
  w << "<td><input type=\"text\" name=\"";
  // The input is named o<i>_<alan>, for example o3_oran. It has an aria-label instead of a visible
  // label because the column header names it.
  w.Metin(temel::Bicimle("o%d_%s", i, alan)) << "\" maxlength=\"";
  sayiYaz(w, enCok);
  w << "\" aria-label=\"";
  w.Metin(etiket) << "\"";
  if (!ipucu.empty()) {
    w << " placeholder=\"";
    w.Metin(ipucu) << "\"";
  }
  // Barcode cells take suggestions from the barkodlar datalist written before the table.
  if (alan == "barkod") w << " list=\"barkodlar\"";
  if (!hata.empty()) w << " aria-invalid=\"true\"";
  w << " value=\"";
  w.Metin(deger) << "\">";
  alanHatasi(w, hata);
  w << "</td>";
}

void oranKarti(HtmlYazici& w, const Cerceve& c, const AyarVerisi& v) {
  w << "<section class=\"kart\" id=\"oranlar-kart\"><h2>Anlaşılan komisyon oranları</h2>";
  kartMesaji(w, v, "oranlar");
  formAc(w, c, v, "oranlar", "oranlar", "oranlar", false);
  // The number of rows posted, written before them, so that the o<i>_ fields of every shown row
  // are read.
  gizliAlan(w, "oranSayisi", std::to_string(v.Oranlar.size()));
  w << "<p class=\"not\">Program bir ürünün satışlarını sözleşmenin başlangıcından beri geçerli "
       "olan oranla karşılaştırır. Bir artışın bildirim günü yazılırsa, bildirim süresi dolmadan "
       "uygulanan artış ayrıca sorulur.</p><datalist id=\"barkodlar\">";
  for (const std::string& b : v.Barkodlar) {
    w << "<option value=\"";
    w.Metin(b) << "\"></option>";
  }
  w << "</datalist><div class=\"tablo-kap\"><table>";
  basliklar(w, {"Pazar yeri", "Barkod", "Oran (%)", "Başlangıç", "Bildirim günü", "Değişiklik",
                "Süre (gün)", "Sil"});
  for (std::size_t i = 0; i < v.Oranlar.size(); ++i) {
    const oranSatiri& r = v.Oranlar[i];
    w << "<tr><td><select name=\"";
    w.Metin(temel::Bicimle("o%d_kanal", i)) << "\" aria-label=\"Pazar yeri\">";
    for (std::string_view k : kAyarKanallari) secim(w, k, donustur::TarafAdi(k), r.Kanal);
    w << "</select>";
    alanHatasi(w, hataOf(r.Hata, "kanal"));
    w << "</td>";
    // A category row shows its category as text and posts it back in a hidden o<i>_kategori, so
    // the category is not lost on save. Only barcode rows get an editable barcode cell.
    if (r.Kategori.empty()) {
      oranAlani(w, i, r, "barkod", r.Barkod, 64, "", "Barkod");
    } else {
      w << "<td>";
      gizliAlan(w, temel::Bicimle("o%d_kategori", i), r.Kategori);
      w.Metin("kategori: " + r.Kategori) << "</td>";
    }
    oranAlani(w, i, r, "oran", r.Oran, 8, "12,5", "Oran (%)");
    oranAlani(w, i, r, "baslangic", r.Baslangic, 10, "ör. 01.10.2026", "Başlangıç");
    oranAlani(w, i, r, "bildirim", r.Bildirim, 10, "varsa", "Bildirim günü");
    w << "<td><select name=\"";
    w.Metin(temel::Bicimle("o%d_degisim", i)) << "\" aria-label=\"Değişiklik\">";
    // The first option has an empty value and stands for no change kind. The others come from
    // kDegisimler in order, so a posted kind is one of those texts exactly.
    secim(w, "", "–", r.Degisim);
    for (std::string_view d : kDegisimler) secim(w, d, d, r.Degisim);
    w << "</select>";
    alanHatasi(w, hataOf(r.Hata, "degisim"));
    w << "</td>";
    oranAlani(w, i, r, "sure", r.Sure, 3, "30", "Süre (gün)");
    w << "<td>";
    // Only rows with an index below v.BosSatir get a delete box; the later rows have none.
    if (i < v.BosSatir) {
      w << "<label><input type=\"checkbox\" name=\"";
      w.Metin(temel::Bicimle("o%d_sil", i)) << "\" value=\"1\"> Satırı sil</label>";
    }
    w << "</td></tr>";
  }
  w << "</tbody></table></div><p class=\"not\">Yalnız artış bildirim süresini bekler; süre "
       "dolmadan uygulanan artış \"bildirim süresi sorulacak\" kalemi olur. Kampanya bitişi, "
       "düzenleyici kurum kararı ve satıcı lehine değişiklik beklemez.</p><p class=\"not\">Barkodu "
       "ekstrede yazdığı gibi, tarihleri GG.AA.YYYY olarak yazın. Boş satırlar kaydedilmez. Süre "
       "boşsa 30 gün sayılır; yalnız sözleşme daha uzun bir süre veriyorsa yazın. Kategoriye "
       "yazılan oranlar denetime girmez: ekstre satırları kategori taşımaz.</p><button "
       "type=\"submit\">Oranları kaydet</button></form></section>\n";

  w << "<section class=\"kart\" id=\"oran-dosyasi-kart\"><h2>Oran listesini dosyadan yükle</h2>";
  kartMesaji(w, v, "oran-dosyasi");
  // Uploading a rate list is a separate multipart form with its own card and bolum.
  formAc(w, c, v, "oran-dosyasi", "oran-dosyasi", "oran-dosyasi", true);
  w << "<p class=\"not\">Sütunlar: pazar yeri (Trendyol ya da Hepsiburada), barkod, oran, "
       "başlangıç; varsa bildirim günü, değişiklik türü ve gün olarak süre. Dosyanın listesi "
       "yukarıdaki listenin yerine geçer.</p>";
  dosyaSecici(w, "oran-dosyasi-dosya", "dosya", "Oran listesi", ".xlsx,.xls,.csv,.txt", false);
  w << "<button type=\"submit\" data-bekle=\"Okunuyor…\">Listeyi yükle</button></form>"
       "</section>\n";
}

void maliyetKarti(HtmlYazici& w, const Cerceve& c, const AyarVerisi& v) {
  w << "<section class=\"kart\" id=\"maliyet-kart\"><h2>Ürün maliyetleri</h2>";
  kartMesaji(w, v, "maliyet");
  // Its anchor is maliyet, but its bolum is maliyet-dosyasi. Both the upload and the delete form
  // (maliyet-sil) therefore return to this card and are told apart by bolum.
  formAc(w, c, v, "maliyet", "maliyet", "maliyet-dosyasi", true);
  w << "<p class=\"not\">Maliyet listesi ürün kârlılığı tablosunu besler. Sütunlar: barkod, "
       "maliyet ve varsa kargo (satılan bir ürünün kargo payı); tutarlar TL. Yeni bir dosya "
       "eski listenin yerine geçer.</p>";
  dosyaSecici(w, "maliyet-dosya", "dosya", "Maliyet listesi", ".xlsx,.xls,.csv,.txt", false);
  w << "<button type=\"submit\" data-bekle=\"Okunuyor…\">Maliyetleri yükle</button></form>"
       "</section>\n";
  // With no stored costs, only the upload card is drawn; the list and its delete form are skipped.
  if (v.MaliyetSayisi == 0) return;
  w << "<section class=\"kart\" id=\"kayitli-maliyetler\"><h2>";
  w.Metin("Kayıtlı maliyetler (" + std::to_string(v.MaliyetSayisi) + " ürün)")
      << "</h2><div class=\"tablo-kap\"><table>";
  basliklar(w, {"Barkod", "Maliyet (TL)", "Kargo payı (TL)"});
  for (const urun::Maliyet& m : v.Maliyetler) {
    w << "<tr>";
    hucre(w, m.Barkod);
    tlHucresi(w, m.MaliyetKurus);
    // A cost without cargo shows a dash rather than 0.
    if (m.KargoVar)
      tlHucresi(w, m.KargoKurus);
    else
      w << "<td class=\"sayi\">–</td>";
    w << "</tr>";
  }
  w << "</tbody></table></div>";
  // MaliyetSayisi is the full count and Maliyetler is only its first part, so a note tells how
  // many are shown.
  if (v.MaliyetSayisi > v.Maliyetler.size()) {
    w << "<p class=\"not\">";
    w.Metin("İlk " + std::to_string(v.Maliyetler.size()) + " ürün gösterildi.") << "</p>";
  }
  w << "<details><summary>Maliyet listesini sil…</summary>";
  formAc(w, c, v, "", "maliyet", "maliyet-sil", false);
  w << "<p>";
  w.Metin(std::to_string(v.MaliyetSayisi) +
          " ürünün maliyeti silinecek. Geri almak için listeyi yeniden yüklemeniz gerekir.")
      << "</p><button type=\"submit\">Evet, sil</button></form></details></section>\n";
}

void kdvKarti(HtmlYazici& w, const Cerceve& c, const AyarVerisi& v) {
  w << "<section class=\"kart\" id=\"kdv\"><h2>KDV oranları</h2>";
  kartMesaji(w, v, "kdv");
  w << "<p class=\"not\">Stopaj çizelgesi ve beyan sağlaması KDV hariç tutarlarla çalışır, "
       "ekstreler ise KDV dahil tutar gösterir. Oran verilmezse çizelge KDV dahil tutarları "
       "dağıtır ve sonuç tahmini olur. Bir ürünün kendi oranı tek orandan önce gelir.</p>";
  // Both VAT forms have no id and share the anchor kdv; they are told apart by bolum kdv and
  // kdv-dosyasi.
  formAc(w, c, v, "", "kdv", "kdv", false);
  w << "<p><label for=\"kdvTek\">Bütün ürünler için tek KDV oranı (%)</label> <input "
       "type=\"text\" id=\"kdvTek\" name=\"kdvTek\" maxlength=\"8\" placeholder=\"ör. 20 ya da "
       "10,5\" value=\"";
  w.Metin(v.KDVTek) << "\"></p>";
  w << "<button type=\"submit\">Oranı kaydet</button></form>";
  formAc(w, c, v, "", "kdv", "kdv-dosyasi", true);
  dosyaSecici(w, "kdv-dosya", "dosya",
              "KDV listesi: KDV ve varsa Barkod sütunu; barkodsuz satır tek oranı verir. "
              "Dosya kayıtlı oranların yerine geçer.",
              ".xlsx,.xls,.csv,.txt", false);
  w << "<button type=\"submit\" data-bekle=\"Okunuyor…\">Oranları yükle</button></form>";
  if (v.KDVUrunSayisi != 0) {
    w << "<div class=\"tablo-kap\"><table>";
    basliklar(w, {"Barkod", "KDV (%)"});
    for (const kdvUrunu& u : v.KDVUrunler) {
      w << "<tr>";
      hucre(w, u.Barkod);
      w << "<td class=\"sayi\">";
      w.Metin(u.Oran) << "</td></tr>";
    }
    w << "</tbody></table></div>";
    // As with costs, a note follows when only part of the barcodes is listed; for example, "40
    // barkodun ilk 20 tanesi gösterildi."
    if (v.KDVUrunSayisi > v.KDVUrunler.size()) {
      w << "<p class=\"not\">";
      w.Metin(std::to_string(v.KDVUrunSayisi) + " barkodun ilk " +
              std::to_string(v.KDVUrunler.size()) + " tanesi gösterildi.")
          << "</p>";
    }
  }
  // The delete form appears when a single rate or any per-barcode rates are stored. Its text names
  // the barcode count only when there are barcodes; for example, "Tek KDV oranı ve 12 barkodun
  // oranı silinecek."
  if (v.KDVKayitli || v.KDVUrunSayisi != 0) {
    w << "<details><summary>KDV oranlarını sil…</summary>";
    formAc(w, c, v, "", "kdv", "kdv-sil", false);
    w << "<p>";
    std::string metin = "Tek KDV oranı";
    if (v.KDVUrunSayisi != 0) metin += " ve " + std::to_string(v.KDVUrunSayisi) + " barkodun oranı";
    w.Metin(metin + " silinecek.") << "</p><button type=\"submit\">Evet, sil</button></form>"
                                      "</details>";
  }
  w << "</section>\n";
}

void beyanKarti(HtmlYazici& w, const Cerceve& c, const AyarVerisi& v) {
  const beyanFormu& f = v.Beyan;
  w << "<section class=\"kart\" id=\"beyan-kart\"><h2>Beyan rakamları</h2>";
  kartMesaji(w, v, "beyan");
  formAc(w, c, v, "beyan", "beyan", "beyan", false);
  w << "<p class=\"not\">Mali müşavirin beyan ettiği satış rakamları. Beyan sağlaması ve mali "
       "müşavir paketi bunları ay yeniden işlenmeden kullanır. Bir ayın dosyalarında olmayan bir "
       "kanalı da kapsayan rakam o ayda karşılaştırılmaz. Tutarları Türkçe yazımla yazın (ör. "
       "1.234.567,89).</p><fieldset><legend>Rakam hangi kanalları kapsıyor</legend>";
  for (std::string_view k : kAyarKanallari) {
    // Every channel checkbox has the name kanal, so the post carries one kanal value for each
    // checked box.
    w << "<label><input type=\"checkbox\" name=\"kanal\" value=\"";
    w.Metin(k) << "\"";
    if (f.Secili(k)) w << " checked";
    w << "> ";
    w.Metin(donustur::TarafAdi(k)) << "</label> ";
  }
  w << "</fieldset>";
  alanHatasi(w, f.HataOf("kanal"));
  // Exactly one of the two radios is checked: haric when KDVDahil is false, and dahil otherwise.
  w << "<fieldset><legend>KDV</legend><label><input type=\"radio\" name=\"kdvDahil\" "
       "value=\"haric\""
    << (f.KDVDahil ? Guvenli("") : Guvenli(" checked"))
    << "> KDV hariç</label> <label><input type=\"radio\" name=\"kdvDahil\" value=\"dahil\""
    << (f.KDVDahil ? Guvenli(" checked") : Guvenli("")) << "> KDV dahil</label></fieldset>";
  beyanIadeAlani(w, f);
  ayarAlani(w, "beyanGunu", "Pazar yerinin stopajı beyan ettiği gün", f.BeyanGunu, 2, "",
            f.HataOf("beyanGunu"));
  ayarAlani(w, "netEsik", "Net tutar notunun eşiği (%)", f.NetEsik, 6, "", f.HataOf("netEsik"));
  w << "<p class=\"not\">Yazılan rakam ödeme emirlerinin net tutarına bu eşik kadar yakınsa "
       "sayfa \"net tutar mı yazıldı?\" diye sorar.</p>";
  beyanRakamlari(w, f, v.BeyanSecenekler);
  w << "<p class=\"not\">Adıma Yapılan Kesintiler toplamı Gelir İdaresi'nin İnteraktif Vergi "
       "Dairesi'nde görünür.</p>";
  beyanEkranToplamlari(w, f, v.BeyanSecenekler);
  w << "<button type=\"submit\">Beyan rakamlarını kaydet</button></form></section>\n";
}

void esikKarti(HtmlYazici& w, const Cerceve& c, const AyarVerisi& v) {
  const esikFormu& e = v.Esik;
  w << "<section class=\"kart\" id=\"esikler-kart\"><h2>Kesinti denetiminin eşikleri</h2>";
  kartMesaji(w, v, "esikler");
  formAc(w, c, v, "esikler", "esikler", "esikler", false);
  w << "<p class=\"not\">Eşikler sıkı başlar. ";
  w.Metin(tanim()) << " Eşikleri gevşetmek daha çok kalem listeler.</p>";
  // The input names, such as enAzSatir, are the keys under which esikOku writes its messages into
  // e.Hata, so each message is drawn under its own field.
  ayarAlani(w, "enAzSatir", "En sık oran için en az satır", e.EnAzSatir, 6, "",
            hataOf(e.Hata, "enAzSatir"));
  ayarAlani(w, "baskinPay", "En sık oranın satırlardaki payı (%)", e.BaskinPay, 3, "",
            hataOf(e.Hata, "baskinPay"));
  ayarAlani(w, "enAzTutar", "Listelenecek en küçük fark (TL)", e.EnAzTutar, 16, "",
            hataOf(e.Hata, "enAzTutar"));
  ayarAlani(w, "iadeSonGun", "Dönem sonuna yakın iade (gün)", e.IadeSonGun, 2, "",
            hataOf(e.Hata, "iadeSonGun"));
  // A period may be left empty; both period fields show a placeholder saying to fill them in only
  // when the contract states a period.
  ayarAlani(w, "itirazTrendyol", "Trendyol'da itiraz süresi (gün)", e.ItirazTrendyol, 3,
            "sözleşmenizde yazıyorsa", hataOf(e.Hata, "itirazTrendyol"));
  ayarAlani(w, "itirazHepsiburada", "Hepsiburada'da itiraz süresi (gün)", e.ItirazHepsiburada, 3,
            "sözleşmenizde yazıyorsa", hataOf(e.Hata, "itirazHepsiburada"));
  w << "<p class=\"not\">İtiraz süresi yazılırsa itiraz dosyasında her kalemin yanında kalan gün "
       "görünür. Tutarlar virgülle yazılır (\"1,00\").</p><button type=\"submit\">Eşikleri "
       "kaydet</button></form></section>\n";
}

}  // namespace

void musteriAyar(HtmlYazici& w, const Cerceve& c, const AyarVerisi& v) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>";
  w.Metin("Müşteri ayarları: " + v.Musteri) << "</h1><p><a href=\"";
  panoAdresi(w, c, v.Klasor);
  w << "\">Panoya dön</a></p>";
  // With no card named, the request's error and message go at the top, and both can show. Inside a
  // card, an error hides the message.
  if (v.Kart.empty()) {
    if (!v.Hata.empty()) hataKutusu(w, v.Hata);
    if (!v.Mesaj.empty()) mesajKutusu(w, v.Mesaj, true);
  }
  // EskiAylar holds the months processed before the current settings. The notice offers a form to
  // reprocess them.
  if (!v.EskiAylar.empty()) {
    w << "<div class=\"kutu uyari\"><p>";
    w.Metin("Bu müşterinin " + aylarMetni(v.EskiAylar) +
            " şimdiki ayarlardan önce işlendi; panoda \"Ayarlar değişti\" diye işaretli ve eski "
            "ayarların rakamlarını taşıyor. Anlaşılan oranlar, eşikler ve sütun seçimleri ay "
            "yeniden işlenince kullanılır; maliyetler, KDV oranları, beyan rakamları ve itiraz "
            "süreleri ise sayfa açılırken okunur, yeniden işlemek gerekmez.")
        << "</p>";
    yenidenIsleFormu(w, c, v.Klasor, v.Musteri, v.EskiAylar);
    w << "</div>";
  }
  w << "<p class=\"not\">Bu ayarlar müşterinin kendi dosyalarında durur ve müşterinin ayları "
       "işlenirken kullanılır. Sütun seçimleri ayrıdır; sütun sayfasında değiştirilir.</p>";
  // When the settings could not be read, neither the in-page links nor any card is drawn, so only
  // the header and its messages remain. The links point to the form ids oranlar, maliyet, beyan
  // and esikler and to the section id kdv.
  if (!v.Okunamadi)
    w << "<nav aria-label=\"Bu sayfada\"><strong>Bu sayfada</strong> <a href=\"#oranlar\">"
         "Anlaşılan komisyon oranları</a> · <a href=\"#maliyet\">Ürün maliyetleri</a> · <a "
         "href=\"#kdv\">KDV oranları</a> · <a href=\"#beyan\">Beyan rakamları</a> · <a "
         "href=\"#esikler\">Denetim eşikleri ve itiraz süreleri</a></nav>";
  w << "</section>\n";
  if (!v.Okunamadi) {
    oranKarti(w, c, v);
    maliyetKarti(w, c, v);
    kdvKarti(w, c, v);
    beyanKarti(w, c, v);
    esikKarti(w, c, v);
    // Deleting stored declaration figures gets its own card after the thresholds, and it appears
    // only when figures are stored.
    if (v.BeyanKayitli) {
      w << "<section class=\"kart\"><details><summary>Kayıtlı beyan rakamlarını sil…</summary>";
      formAc(w, c, v, "", "beyan", "beyan-sil", false);
      w << "<p>Bu müşterinin kayıtlı beyan rakamları silinecek. Geri almak için rakamları "
           "yeniden yazmanız gerekir.</p><button type=\"submit\">Evet, sil</button></form>"
           "</details></section>\n";
    }
  }
  son(w, c);
}

}  // namespace arayuz::sablon
