/*
 * Writes the column page as HTML: notices about the state (error, diagnostic note, sample data,
 * the working folder's profile), then one card per file, all inside the form that posts to
 * "calistir". Each card (dosyaKarti) takes one dosyaGorunum and calls the helpers in a fixed
 * order: missing fields, sheet warning, field table, kind note, side select, payment type for
 * marketplace files, formats, and preview. Every form field of a card is named through alan, so
 * the file number in dosyaGorunum::No keeps the cards' fields apart within the one form. Values
 * from the files and the state are written through w.Metin, while fixed markup is streamed with
 * <<.
 */
#include <string>

#include "arayuz/ay/esleme_sablon_ic.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "temel/bicim.h"

// The column page.
namespace arayuz::sablon {

namespace {

// The name of a file's form field: "d", its number and the suffix ("d2_tutar").
std::string alan(const dosyaGorunum& d, std::string_view sonek) {
  // With No 2 and suffix "tutar" the name is "d2_tutar". The label's for, the input's id and its
  // name are all built by this call, so they stay equal.
  return temel::Bicimle("d%d_%s", d.No, sonek);
}

// The tag of a choice that a saved profile decision made.
void kayitliEtiketi(HtmlYazici& w, const dosyaGorunum& d, std::string_view anahtar) {
  // The map's std::less<> comparator lets the string_view key be found without building a string.
  // No entry means no saved decision, and nothing is written.
  const auto k = d.Kayitli.find(anahtar);
  if (k == d.Kayitli.end()) return;
  w << " <span class=\"etiket\">kayıtlı seçim, ";
  w.Metin(k->second) << "</span>";
}

// A label for the file's form field.
void etiket(HtmlYazici& w, const dosyaGorunum& d, std::string_view sonek, Guvenli metin) {
  w << "<label for=\"";
  w.Metin(alan(d, sonek)) << "\">" << metin << "</label>";
  // The saved tag is keyed by the same suffix as the field, so a field's suffix must also be the
  // key its saved day is stored under.
  kayitliEtiketi(w, d, sonek);
}

// A text input whose id and name are the field's name, whose value is the current text and whose
// placeholder is the hint.
void metinAlani(HtmlYazici& w, const dosyaGorunum& d, std::string_view sonek,
                std::string_view deger, Guvenli ipucu) {
  w << "<input type=\"text\" id=\"";
  w.Metin(alan(d, sonek)) << "\" name=\"";
  w.Metin(alan(d, sonek)) << "\" value=\"";
  w.Metin(deger) << "\" placeholder=\"" << ipucu << "\">";
}

// dosyaKarti calls this only when the file has other sheets. It lists those sheets, then offers a
// select over Sayfalar with Sayfa as the current value.
void sayfaUyarisi(HtmlYazici& w, const dosyaGorunum& d) {
  w << "<div class=\"kutu uyari\"><p>Bu dosyada yalnız <q>";
  w.Metin(d.Sayfa) << "</q> sayfası okunuyor";
  kayitliEtiketi(w, d, "sayfa");
  w << ". Öbür sayfalar: ";
  // A comma goes before every name but the first, so sheets A and B read <q>A</q>, <q>B</q>.
  for (std::size_t i = 0; i < d.DigerSayfalar.size(); ++i) {
    if (i > 0) w << ", ";
    w << "<q>";
    w.Metin(d.DigerSayfalar[i]) << "</q>";
  }
  w << ".</p>";
  etiket(w, d, "sayfa", "Okunacak sayfa");
  w << " <select id=\"";
  w.Metin(alan(d, "sayfa")) << "\" name=\"";
  w.Metin(alan(d, "sayfa")) << "\">";
  for (const std::string& s : d.Sayfalar) secim(w, s, s, d.Sayfa);
  w << "</select><p class=\"not\">Sayfayı değiştirirseniz program sütunları o sayfaya göre "
       "yeniden tahmin eder. İkinci sayfada başka bir dönem ya da hesap varsa onu ayrı bir "
       ".xlsx dosyası olarak kaydedip ekleyin.</p></div>";
}

void alanTablosu(HtmlYazici& w, const dosyaGorunum& d) {
  w << "<div class=\"tablo-kap\"><table><thead><tr><th scope=\"col\">Alan</th><th "
       "scope=\"col\">Dosyadaki sütun</th></tr></thead><tbody>";
  // One row per field: a select over the file's headers whose option values are column numbers
  // from 0, so a doubled header still posts the place of the chosen copy.
  for (const alanGorunum& a : d.Alanlar) {
    const std::string ad = alan(d, a.Ad);
    w << "<tr><th scope=\"row\"><label for=\"";
    w.Metin(ad) << "\">";
    w.Metin(a.Etiket) << "</label>";
    if (a.Zorunlu) w << " <span class=\"etiket\">zorunlu</span>";
    // A field's saved day comes from alanGorunum::Kayitli rather than from the file's Kayitli map.
    if (!a.Kayitli.empty()) {
      w << " <span class=\"etiket\">kayıtlı seçim, ";
      w.Metin(a.Kayitli) << "</span>";
    }
    w << "</th><td><select id=\"";
    w.Metin(ad) << "\" name=\"";
    // The empty option posts an empty value, meaning no column. When no header's number equals
    // Secili, no option carries "selected" and the browser shows this first one.
    w.Metin(ad) << "\"><option value=\"\">(seçilmedi)</option>";
    for (const secenek& s : d.Secenekler) {
      w << "<option value=\"";
      w.Metin(std::to_string(s.No)) << "\"";
      // No is never negative, so a Secili of -1 matches no header.
      if (static_cast<int>(s.No) == a.Secili) w << " selected";
      w << ">";
      w.Metin(s.Ad) << "</option>";
    }
    w << "</select></td></tr>";
  }
  w << "</tbody></table></div>";
}

// Chooses the note by kind. "banka" gets the continuation checkbox and the amount note, "odeme"
// gets the settlement note, and any other kind gets the marketplace note.
void turNotu(HtmlYazici& w, const dosyaGorunum& d) {
  if (d.Tur == "banka") {
    w << "<p><label><input type=\"checkbox\" name=\"";
    // The checkbox posts "1" only when ticked; when unticked the field is not posted at all.
    w.Metin(alan(d, "devam")) << "\" value=\"1\"";
    if (d.DevamBirlestir) w << " checked";
    w << "> Açıklama alt satıra devam ediyor (tarihi ve tutarı olmayan satırı hemen üstündeki "
         "harekete ekle)</label>";
    kayitliEtiketi(w, d, "devam");
    w << "</p><p class=\"not\">Tutar tek sütunda işaretiyle yazıyorsa <q>Tutar</q>ı, ayrı "
         "sütunlardaysa <q>Borç</q> ile <q>Alacak</q>ı ya da bir yön sütununu seçin.</p>";
  } else if (d.Tur == "odeme") {
    w << "<p class=\"not\">Hakediş referansı seçilmezse ödemeler hakediş gününe göre "
         "toplanır.</p>";
  } else {
    w << "<p class=\"not\">Ödemeler ödeme emri numarasıyla ya da ödeme tarihiyle gruplanır; "
         "ikisinden birini seçin. Tutar tek sütundaysa <q>Tutar</q>ı, ayrı sütunlardaysa "
         "<q>Borç</q> ile <q>Alacak</q>ı ya da bir yön sütununu seçin. Satırda satıcı hakedişi "
         "(<q>Satır içi satıcı hakedişi</q>) varsa komisyon satırları bir kez sayılır.</p>";
  }
}

void tarafSecimi(HtmlYazici& w, const dosyaGorunum& d) {
  // Files with no side choices get no side select.
  if (d.Taraflar.empty()) return;
  etiket(w, d, "taraf", "Dosya kimden");
  w << " <select id=\"";
  w.Metin(alan(d, "taraf")) << "\" name=\"";
  w.Metin(alan(d, "taraf")) << "\">";
  for (const uygula::TarafSecenegi& t : d.Taraflar) secim(w, t.Deger, t.Ad, d.Taraf);
  w << "</select><p class=\"not\">Banka satırları bu kaynağın adıyla aranır. İki pazar yerinin "
       "(ya da iki ödeme kuruluşunun) dosyalarını birlikte yükleyebilirsiniz.</p>";
}

// The hidden turOnceki field posts the header that was chosen for "tur" when Turler was built,
// next to the new choice. The first option's empty value stands for a file without payment rows.
void odemeTuru(HtmlYazici& w, const dosyaGorunum& d) {
  gizliAlan(w, alan(d, "turOnceki"), d.TurSutunu);
  etiket(w, d, "odemeTuru", "Ödeme satırının türü");
  w << " <select id=\"";
  w.Metin(alan(d, "odemeTuru")) << "\" name=\"";
  w.Metin(alan(d, "odemeTuru")) << "\">";
  secim(w, "", "(dosyada ödeme satırı yok)", d.OdemeTuru);
  // Each type is shown cut by onizlemeMetni but keeps its full text as the value.
  for (const std::string& t : d.Turler) secim(w, t, onizlemeMetni(t), d.OdemeTuru);
  w << "</select><p class=\"not\">Liste <q>İşlem türü</q> sütunundan gelir; o sütunu "
       "değiştirirseniz bir sonraki adımda yenilenir.</p>";
}

// The decimal mark's empty value means automatic. The payment date format input appears only on
// marketplace cards.
void bicimler(HtmlYazici& w, const dosyaGorunum& d) {
  etiket(w, d, "ondalik", "Ondalık işareti");
  w << " <select id=\"";
  w.Metin(alan(d, "ondalik")) << "\" name=\"";
  w.Metin(alan(d, "ondalik")) << "\">";
  secim(w, "", "otomatik", d.Ondalik);
  secim(w, ",", "virgül (1.234,56)", d.Ondalik);
  secim(w, ".", "nokta (1,234.56)", d.Ondalik);
  w << "</select><p class=\"not\">Yalnız metin olarak yazılmış tutarlarda kullanılır.</p>";
  etiket(w, d, "tarihBicimi", "Tarih biçimi");
  w << " ";
  metinAlani(w, d, "tarihBicimi", d.TarihMetni, "boş bırakın; okunmazsa ör. GG.AA.YYYY SS:DK");
  if (d.Tur == "pazaryeri") {
    etiket(w, d, "odemeTarihiBicimi", "Ödeme tarihi biçimi");
    w << " ";
    metinAlani(w, d, "odemeTarihiBicimi", d.OdemeTarihMetni,
               "boş bırakın; okunmazsa ör. GG.AA.YYYY");
  }
  w << "<p class=\"not\">GG gün, AA ay, YYYY yıl, SS saat, DK dakika, SN saniye. Biçimler yalnız "
       "metin olarak yazılmış tarihlerde kullanılır.</p>";
}

// Prints Onizlemeler and Onizleme as given. Which columns are left out and how many rows are kept
// is decided when the view is built.
void onizleme(HtmlYazici& w, const dosyaGorunum& d) {
  w << "<details><summary>İlk satırlar</summary><div class=\"tablo-kap\"><table><thead><tr>";
  for (const std::string& b : d.Onizlemeler) {
    w << "<th scope=\"col\">";
    w.Metin(b) << "</th>";
  }
  w << "</tr></thead><tbody>";
  for (const auto& satir : d.Onizleme) {
    w << "<tr>";
    for (const std::string& h : satir) {
      w << "<td>";
      w.Metin(h) << "</td>";
    }
    w << "</tr>";
  }
  w << "</tbody></table></div><p class=\"not\">Başlığından tanınan kişisel sütunlar (alıcı adı, "
       "telefon, adres gibi) gösterilmez; başka bir başlıkla yazılmış kişisel bir sütun yine de "
       "görünebilir.</p></details>";
}

// The heading reads kind name, file name and row count, e.g. "Banka ekstresi: bos.csv (0 satır)".
void dosyaKarti(HtmlYazici& w, const dosyaGorunum& d) {
  w << "<section class=\"kart\"><h2>";
  w.Metin(d.TurAdi) << ": ";
  w.Metin(d.Ad) << " <span class=\"not\">(";
  w.Metin(std::to_string(d.SatirSayisi)) << " satır)</span></h2>";
  if (!d.Eksik.empty()) {
    std::string eksik;
    // Joins the missing fields with ", ", so {a, b} becomes "a, b".
    for (const std::string& e : d.Eksik) eksik += (eksik.empty() ? "" : ", ") + e;
    w << "<p class=\"kutu uyari\">Eksik: ";
    w.Metin(eksik) << ". Listeden seçin.</p>";
  }
  if (!d.DigerSayfalar.empty()) sayfaUyarisi(w, d);
  alanTablosu(w, d);
  turNotu(w, d);
  tarafSecimi(w, d);
  if (d.Tur == "pazaryeri") odemeTuru(w, d);
  bicimler(w, d);
  onizleme(w, d);
  w << "</section>\n";
}

}  // namespace

// Writes the page between the frame's head and foot and marks it as step 2. The folder's hidden
// fields, notices and profile card appear only when Klasor is not empty.
void esleme(HtmlYazici& w, const Cerceve& c, const EslemeVerisi& v) {
  bas(w, c);
  adimlar(w, 2);
  w << "<h1>Sütunları kontrol edin</h1><p class=\"not\">Program her alan için hangi sütunu "
       "okuyacağını tahmin etti; yanlışsa listeden doğrusunu seçin, aşağıdaki ilk satırlar "
       "yardımcı olur.</p><p class=\"not\">Listelerdeki sütun adları dosyanın indirildiği "
       "haliyle kendi başlıklarıdır.</p>\n";
  if (!v.Hata.empty()) {
    w << "<div class=\"kutu hata\" role=\"alert\"><p>";
    w.Metin(ekranMetni(v.Hata)) << "</p></div>\n";
  }
  if (!v.Tani.empty()) {
    w << "<details class=\"kart\"><summary>Destek için tanılama notu</summary><p class=\"not\">"
         "Destek isterken dosyaları değil, bu notu gönderin.</p><pre class=\"tani\">";
    w.Metin(v.Tani) << "</pre></details>\n";
  }
  if (v.Ornek) w << "<p class=\"kutu bilgi\">Örnek veri: dosyalar programın içinden geldi.</p>\n";
  if (!v.Klasor.empty()) {
    w << "<p class=\"kutu bilgi\">Çalışma klasöründen: ";
    w.Metin(kimOf(v.Musteri, v.Ay)) << ". ";
    // ProfilUygulanan counts the saved choices that were applied; zero chooses the sentence that
    // says none were.
    if (v.ProfilUygulanan > 0) {
      w << "Müşterinin profilinden ";
      w.Metin(std::to_string(v.ProfilUygulanan))
          << " kayıtlı seçim uygulandı; kartlarda \"kayıtlı seçim\" diye işaretli. "
             "Değiştirmediğiniz öbür alanlar bu ay yeniden tahmin edildi.";
    } else {
      w << "Müşterinin profilinden bu dosyalara uygulanan seçim yok; sütunlar tahminle seçildi.";
    }
    w << "</p>\n";
    if (!v.ProfilNotlari.empty()) {
      w << "<div class=\"kutu uyari\"><p>Profildeki seçimlerden kullanılmayanlar:</p><ul>";
      for (const std::string& n : v.ProfilNotlari) {
        w << "<li>";
        w.Metin(n) << "</li>";
      }
      w << "</ul></div>\n";
    }
  }
  w << "<form method=\"post\" action=\"";
  w.Metin(c.Kok) << "calistir\">";
  // The state's id rides in the hidden "oturum" field; the folder, customer and month follow it
  // only for a folder state.
  gizliAlan(w, "oturum", v.Oturum);
  if (!v.Klasor.empty()) {
    gizliAlan(w, "klasor", v.Klasor);
    gizliAlan(w, "musteri", v.Musteri);
    gizliAlan(w, "ay", v.Ay);
  }
  w << "\n";
  // Cards follow the order of Dosyalar.
  for (const dosyaGorunum& d : v.Dosyalar) dosyaKarti(w, d);
  w << "<section class=\"kart\"><h2><label for=\"taraflar\">Banka açıklamasında aranacak "
       "kelimeler</label></h2><p class=\"not\">Bir banka satırı, açıklamasında bir kaynağın "
       "kelimelerinden biri geçtiğinde o kaynağa bağlanır; kira, maaş gibi öbür satırlar rapora "
       "girmez.</p><textarea id=\"taraflar\" name=\"taraflar\" rows=\"6\">";
  w.Metin(v.Taraflar) << "</textarea></section>\n";
  if (!v.Klasor.empty()) {
    w << "<section class=\"kart\"><h2>Müşteri profili: ";
    w.Metin(kimOf(v.Musteri, v.Ay))
        << "</h2><p><label><input type=\"checkbox\" name=\"profilKaydet\" value=\"1\"";
    if (v.ProfilKaydet) w << " checked";
    w << "> Çalıştırınca bu sayfada tahminden farklı olan seçimleri müşterinin profiline "
         "yaz</label></p><p class=\"not\">Profil, müşterinin klasöründeki profil.json "
         "dosyasıdır; yalnız başlıkları ve seçimleri tutar, satırları asla. Tahmine bıraktığınız "
         "alanlar gelecek ay yeniden tahmin edilir. Çalışma klasörü: ";
    w.Metin(v.Klasor) << "</p></section>\n";
  }
  w << "<div class=\"eylem\"><button type=\"submit\" data-bekle=\"Mutabakat çalışıyor…\">"
       "Mutabakatı çalıştır</button> <a class=\"dugme ikincil\" href=\"";
  // The back link goes to the root, or for a folder state to pano with the folder written as a
  // query value through w.Sorgu.
  w.Metin(c.Kok);
  if (!v.Klasor.empty()) {
    w << "pano?klasor=";
    w.Sorgu(v.Klasor);
  }
  w << "\">Geri</a></div></form>\n";
  son(w, c);
}

}  // namespace arayuz::sablon
