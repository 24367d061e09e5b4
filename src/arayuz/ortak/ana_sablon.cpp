/*
 * Writes the home page's HTML through HtmlYazici. The page holds an optional error box, an
 * optional diagnostic note, the card for entering the agency dashboard or the sample agency, a
 * list of the documents the program prepares, and the form for trying a single month. ana is the
 * entry point: it calls bas first and son last, and the helpers in between write their parts from
 * the root in Cerceve and the fields of AnaVerisi. Fields are written through w.Metin, w.Sorgu or
 * cumle, while fixed markup and Guvenli values are streamed as they are. Every form posts to a
 * path under c.Kok.
 */
#include "arayuz/ortak/sablon_ic.h"

namespace arayuz::sablon {

// The id is written three times: as the label's target, as the input's id, and with "-ad" appended
// as the id of the span that starts out reading "Dosya seçilmedi". birden adds the multiple
// attribute so several files can be chosen.
void dosyaSecici(HtmlYazici& w, std::string_view id, std::string_view ad, Guvenli etiket,
                 Guvenli uzantilar, bool birden) {
  w << "<label for=\"";
  w.Metin(id) << "\">" << etiket << "</label><div class=\"dosya\"><input type=\"file\" id=\"";
  w.Metin(id) << "\" name=\"";
  w.Metin(ad) << "\" accept=\"" << uzantilar << "\"";
  if (birden) w << " multiple";
  w << "><span class=\"dosya-sec dugme ikincil\" aria-hidden=\"true\">Dosya seç</span> <span id=\"";
  w.Metin(id) << "-ad\" class=\"bos\">Dosya seçilmedi</span></div>";
}

namespace {

// The same text is passed as both id and name, so each file field of the trial form posts under
// its element id.
void dosyaKutusu(HtmlYazici& w, std::string_view ad, Guvenli etiket, Guvenli uzantilar,
                 bool birden) {
  dosyaSecici(w, ad, ad, etiket, uzantilar, birden);
}

// Writes an empty hidden input whose id and name are both ad; this code gives it no value.
void tarihAlani(HtmlYazici& w, std::string_view ad) {
  w << "<input type=\"hidden\" id=\"";
  w.Metin(ad) << "\" name=\"";
  w.Metin(ad) << "\">";
}

void ornekAjansGirisi(HtmlYazici& w, const Cerceve& c, const AnaVerisi& v) {
  w << "<form method=\"post\" action=\"";
  w.Metin(c.Kok) << "ornek-ajans\"><h3>Örnek ajansı açın</h3><p class=\"not\">İlk kez "
                    "bakıyorsanız buradan başlayın: beş örnek müşterisi olan bir ajansın panosu "
                    "açılır.</p><button type=\"submit\"";
  // With a default folder present, this form comes second and its button takes the ikincil class,
  // the same class used on the file picker's secondary button.
  if (v.VarsayilanVar) w << " class=\"ikincil\"";
  w << " data-bekle=\"Örnek ajans açılıyor…\">Örnek ajansı aç</button>"
       "<details><summary>Örnek ajansta neler var, nereye yazılır?</summary>"
       "<p>Beş örnek müşteri ve her birinin iki ayı, bir aday müşterinin üç aylık ekstreleri, "
       "örnek bir logo ve müşterilerin listeleri (anlaşılan oranlar, maliyetler, KDV oranları, "
       "beyan rakamları) vardır; hepsi uydurmadır.</p>"
       "<p>Örnek ajans bilgisayarın geçici klasöründe yeni bir çalışma klasörüne yazılır, "
       "sizin klasörlerinize asla yazılmaz. <q>Programı kapat</q> düğmesiyle, pencereyi "
       "kapattıysanız "
       "bir sonraki açılışta silinir.</p></details></form>";
}

void panoGirisi(HtmlYazici& w, const Cerceve& c, const AnaVerisi& v) {
  // VarsayilanVar chooses between opening the dashboard and creating a folder, while the non-empty
  // check on Varsayilan further below decides whether the create form gets a button at all.
  if (v.VarsayilanVar) {
    w << "<form method=\"post\" action=\"";
    w.Metin(c.Kok) << "pano\"><h3>Ajans panosu</h3><p class=\"not\">Müşterileriniz, ayları ve "
                      "bakılacak işler tek sayfada. Çalışma klasörünüz: ";
    // The folder path goes into the hidden klasor field, so the dashboard opens that path.
    w.Metin(v.Varsayilan) << "</p><input type=\"hidden\" name=\"klasor\" value=\"";
    w.Metin(v.Varsayilan) << "\"><button type=\"submit\">Panoyu aç</button></form>";
    return;
  }
  w << "<form method=\"post\" action=\"";
  w.Metin(c.Kok) << "klasor-olustur\"><h3>Kendi ajansınız</h3><p class=\"not\">Müşterilerinizin "
                    "dosyaları bilgisayarınızda bir çalışma klasöründe durur; klasörü program "
                    "oluşturur. Müşterileri ve dosyaları panodan eklersiniz, program dosyaları "
                    "yerine koyar ve ayları işler.</p>";
  // Without a default path the form is written with only its heading and note, and no submit
  // button.
  if (!v.Varsayilan.empty()) {
    w << "<input type=\"hidden\" name=\"varsayilan\" value=\"1\"><button type=\"submit\">Çalışma "
         "klasörünü oluştur</button><p class=\"not\">Oluşturulacak klasör: ";
    w.Metin(v.Varsayilan) << "</p>";
  }
  w << "</form>";
}

void baskaKlasor(HtmlYazici& w, const Cerceve& c, const AnaVerisi& v) {
  // A folder that is set and differs from the default opens the details element and fills the text
  // field. Otherwise the field starts empty and only the placeholder shows.
  const bool farkli = !v.Klasor.empty() && v.Klasor != v.Varsayilan;
  w << "<details class=\"yeni\"";
  if (farkli) w << " open";
  w << "><summary>Başka bir klasör kullan</summary><form method=\"post\" action=\"";
  w.Metin(c.Kok) << "pano\"><label for=\"klasor\">Çalışma klasörünün yolu</label>"
                    "<input type=\"text\" id=\"klasor\" name=\"klasor\" value=\"";
  if (farkli) w.Metin(v.Klasor);
  // The doubled backslashes are C++ escapes, so the placeholder shows single backslashes.
  w << "\" placeholder=\"ör. C:\\Ajans\\Calisma\"> <button type=\"submit\">Bu klasörü aç</button>"
       "<label><input type=\"checkbox\" name=\"olustur\" value=\"1\"";
  if (v.OlusturSecili) w << " checked";
  w << "> Bu klasör yoksa oluştur</label><p class=\"not\">Yolu Dosya Gezgini'nin adres "
       "çubuğundan kopyalayıp buraya yapıştırabilirsiniz.</p></form></details>";
}

void tekAy(HtmlYazici& w, const Cerceve& c, const AnaVerisi& v) {
  w << "<section class=\"kart\"><h2>Tek bir ayı deneyin</h2><p class=\"not\">Klasör kurmadan "
       "bir müşterinin tek bir ayını deneyin: önce programla gelen örnek ayla, sonra kendi "
       "dosyalarınızla.</p><form method=\"post\" action=\"";
  w.Metin(c.Kok) << "ornek\"><h3>Örnek veriyle deneyin</h3><p>Programla gelen örnek Eylül ayında "
                    "dört Trendyol hakediş ödemesi, iki iyzico ödemesi ve bir banka ekstresi var; "
                    "içinde eksik gelen, geç gelen ve hiç gelmeyen ödemeler bulunuyor.</p>"
                    "<button type=\"submit\" data-bekle=\"Örnek açılıyor…\">Örnek ayı aç</button>"
                    "</form><details";
  // The file-selection part opens by itself after a form has to be chosen again, or when a
  // diagnostic note is shown, so those files are in view.
  if (v.DosyaYeniden || !v.Tani.empty()) w << " open";
  w << "><summary>Dosyaları kendim seçeyim</summary>";
  adimlar(w, 1);
  w << "<form method=\"post\" action=\"";
  w.Metin(c.Kok) << "yukle\" enctype=\"multipart/form-data\"><h3>Dosyaları seçin</h3>";
  // The three hidden date fields are written before the file boxes whose names they extend with
  // "-tarih".
  tarihAlani(w, "pazaryeri-tarih");
  tarihAlani(w, "odeme-tarih");
  tarihAlani(w, "banka-tarih");
  dosyaKutusu(w, "pazaryeri", "Pazar yeri cari hesap ekstresi", ".xlsx,.xlsm,.xls,.csv,.txt,.json",
              true);
  w << "<p class=\"not\">Birden çok dosya seçebilirsiniz; her dosyanın kaynağını bir sonraki "
       "adımda dosya dosya seçersiniz.</p><label for=\"pazaryeriTaraf\">Pazar yeri</label>"
       "<select id=\"pazaryeriTaraf\" name=\"pazaryeriTaraf\">";
  // The current choice in v.PazaryeriTaraf is passed to each secim call along with the option's
  // value and label.
  secim(w, "trendyol", "Trendyol", v.PazaryeriTaraf);
  secim(w, "hepsiburada", "Hepsiburada", v.PazaryeriTaraf);
  w << "</select>";
  dosyaKutusu(w, "odeme", "Ödeme kuruluşu hakediş raporu (varsa)",
              ".xlsx,.xlsm,.xls,.csv,.txt,.json", true);
  w << "<label for=\"odemeTaraf\">Ödeme kuruluşu</label><select id=\"odemeTaraf\" "
       "name=\"odemeTaraf\">";
  secim(w, "iyzico", "iyzico", v.OdemeTaraf);
  secim(w, "paytr", "PayTR", v.OdemeTaraf);
  w << "</select>";
  // The bank box accepts no .json, unlike the marketplace and payment boxes.
  dosyaKutusu(w, "banka", "Banka hesap ekstresi", ".xlsx,.xlsm,.xls,.csv,.txt", true);
  w << "<p class=\"not\">Excel (.xlsx ya da eski .xls), CSV ya da JSON. Bir sonraki adımda "
       "programın hangi sütunu ne diye okuduğunu görüp değiştirebilirsiniz.</p>"
       "<details><summary>Müşterinin listeleri (isteğe bağlı)</summary>";
  // The two lists take one file each and accept neither .xlsm nor .json.
  dosyaKutusu(w, "anlasma", "Anlaşılan komisyon oranları", ".xlsx,.xls,.csv,.txt", false);
  w << "<p class=\"not\">Sütunlar: pazar yeri, barkod, oran, başlangıç; isteğe bağlı bildirim "
       "günü, değişiklik türü ve gün olarak süre.</p>";
  dosyaKutusu(w, "maliyet", "Ürün maliyetleri", ".xlsx,.xls,.csv,.txt", false);
  w << "<p class=\"not\">Sütunlar: barkod, maliyet; isteğe bağlı kargo. Listeler yalnız bu "
       "çalıştırmada kullanılır, hiçbir yere kaydedilmez.</p></details>"
       "<button type=\"submit\" data-bekle=\"Dosyalar okunuyor…\">Devam: sütunları kontrol et"
       "</button></form></details></section>\n";
}

}  // namespace

void ana(HtmlYazici& w, const Cerceve& c, const AnaVerisi& v) {
  bas(w, c);
  if (!v.Hata.empty()) {
    w << "<div class=\"kutu hata\" role=\"alert\"><p>";
    // A sentence or a link follows the message.
    const bool panoyaDon = v.PanoyaDon && !v.Klasor.empty();
    if (panoyaDon || v.DosyaYeniden)
      cumle(w, v.Hata);
    else
      w.Metin(v.Hata);
    if (panoyaDon) {
      w << " <a href=\"";
      w.Metin(c.Kok) << "pano?klasor=";
      w.Sorgu(v.Klasor) << "\">Ajans panosuna dön</a>";
    }
    if (v.DosyaYeniden) {
      // Only what was chosen is said to stay: a form too big to read keeps nothing.
      const bool pazaryeri = !v.PazaryeriTaraf.empty();
      const bool odeme = !v.OdemeTaraf.empty();
      // Both choices give "pazar yeri ve ödeme kuruluşu", one gives its own name, and none drops
      // the "Seçtiğiniz … duruyor" part entirely.
      if (pazaryeri || odeme)
        w << " Seçtiğiniz "
          << (pazaryeri && odeme ? Guvenli("pazar yeri ve ödeme kuruluşu")
              : pazaryeri        ? Guvenli("pazar yeri")
                                 : Guvenli("ödeme kuruluşu"))
          << " duruyor; tarayıcı dosya kutularını boşalttığı için dosyaları yeniden seçin.";
      else
        w << " Tarayıcı dosya kutularını boşalttığı için dosyaları yeniden seçin.";
    }
    w << "</p></div>\n";
  }
  if (!v.Tani.empty()) {
    w << "<section class=\"kart\"><h2>Destek için tanılama notu</h2><p class=\"not\">Destek "
         "isterken dosyayı göndermeyin, bu notu gönderin. Not yalnız dosyanın hangi kutudan "
         "yüklendiğini, kaynağını, türünü ve tarihini taşır; dosyanın adı ve içeriği notta "
         "yoktur.</p><pre class=\"tani\">";
    w.Metin(v.Tani) << "</pre></section>\n";
  }
  w << "<div class=\"kapi\"><section><h1>Ajansınızın aylık mutabakatı ve müşterilerinize giden "
       "belgeler</h1><p>Müşterilerinizin pazar yeri ekstrelerini ve ödeme kuruluşu raporlarını "
       "banka hareketleriyle karşılaştırır. Platforma sorulacak tutarı bulur; müşteriye, "
       "platforma ve mali müşavire gidecek belgeleri ay ay hazırlar.</p></section>"
       "<section class=\"kart\">";
  // The same two forms are written in both branches; only their order changes, with the dashboard
  // first when a default folder exists.
  if (v.VarsayilanVar) {
    panoGirisi(w, c, v);
    ornekAjansGirisi(w, c, v);
  } else {
    ornekAjansGirisi(w, c, v);
    panoGirisi(w, c, v);
  }
  baskaKlasor(w, c, v);
  w << "</section></div>\n<section class=\"yazdirma\"><h2>Bu programla neler hazırlanır</h2>"
       "<p class=\"not\" id=\"is-yeri\">";
  // The note above the cards depends only on whether a working folder is set.
  if (!v.Klasor.empty())
    w << "Bağlantılar çalışma klasörünüzün işlenmiş aylarından birini seçtirir.";
  else
    w << "Henüz bir çalışma klasörü açılmadı: bağlantılar örnek ajansı açar, aylarını işler ve o "
         "belgeyi örnek bir ayda gösterir.";
  w << "</p>";
  isKartlari(w, isKartlariOf(c.Kok, v.Klasor, false, false, 0));
  w << "</section>\n";
  tekAy(w, c, v);
  son(w, c);
}

}  // namespace arayuz::sablon
