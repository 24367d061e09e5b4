/*
 * Writes the agency dashboard page as HTML from a prepared panoVerisi and its Cerceve. pano writes
 * the parts in a fixed order: header forms, notice boxes, three hidden forms, the list of what is
 * expected from the user, the customer table with its totals footer, and the automatic-processing
 * card. Buttons in rows and in the expected list submit the hidden forms through the HTML form
 * attribute, adding one name and value of their own, so one form serves every row and carries the
 * folder. Data values pass through w.Metin or w.Sorgu, while markup literals and Guvenli values
 * are written with <<.
 */
#include <string>

#include "arayuz/klasor/pano_sayfa_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/sablon_ic.h"

// The agency dashboard.
namespace arayuz::sablon {

namespace {

// An empty text is shown as an en dash, so a blank field and an absent amount look the same.
void tireYaDa(HtmlYazici& w, std::string_view metin) {
  if (metin.empty())
    w << "–";
  else
    w.Metin(metin);
}

// aySatiri passes whether the row is "tamam", so counts appear only on processed rows, where a
// zero count prints as 0.
void sayiYaDaTire(HtmlYazici& w, bool goster, std::int64_t sayi) {
  if (goster)
    w.Metin(std::to_string(sayi));
  else
    w << "–";
}

// "klasor" and one more value of the query of a link under "Kok".
void panoBaglantisi(HtmlYazici& w, const Cerceve& c, std::string_view rota, std::string_view klasor,
                    std::string_view ad, std::string_view deger) {
  // Builds Kok, the route, then "?klasor=" and the second pair, e.g. route "dosya-ekle" gives Kok
  // + "dosya-ekle?klasor=…&amp;musteri=…"; the ampersand is the entity because the link goes into
  // an href attribute.
  w.Metin(c.Kok).Metin(rota) << "?klasor=";
  w.Sorgu(klasor) << "&amp;";
  w.Metin(ad) << "=";
  w.Sorgu(deger);
}

void dosyaEkleBaglantisi(HtmlYazici& w, const Cerceve& c, const panoVerisi& v,
                         std::string_view musteri, Guvenli ad) {
  w << "<a href=\"";
  panoBaglantisi(w, c, "dosya-ekle", v.Klasor, "musteri", musteri);
  w << "\">" << ad << "</a>";
}

// A button that submits one of the page's hidden forms with one value of its own.
void formDugmesi(HtmlYazici& w, std::string_view form, std::string_view ad, std::string_view deger,
                 Guvenli yazi, Guvenli bekle, bool kapali) {
  // The form attribute names a form id written by gizliFormlar, and this button's own name and
  // value travel with that form's hidden folder field.
  w << "<button type=\"submit\" form=\"";
  w.Metin(form) << "\" name=\"";
  w.Metin(ad) << "\" value=\"";
  w.Metin(deger) << "\"";
  // data-bekle is written only when a waiting text is given; an empty one leaves the attribute
  // out.
  if (!bekle.Metin().empty()) w << " data-bekle=\"" << bekle << "\"";
  if (kapali) w << " disabled";
  w << ">" << yazi << "</button>";
}

// Submits the hidden isle-formu from inside the expected list and is disabled while a run is
// going.
void isleDugmesi(HtmlYazici& w, const panoVerisi& v) {
  w << "<button type=\"submit\" form=\"isle-formu\"";
  if (v.Calisiyor) w << " disabled";
  w << ">Bütün ayları işle</button>";
}

}  // namespace

// The "bakilacak" mark wins over the state; every state other than the three named falls to the
// last icon.
void durumSimgesi(HtmlYazici& w, std::string_view durum, bool bakilacak) {
  w << "<svg viewBox=\"0 0 12 12\" width=\"12\" height=\"12\" aria-hidden=\"true\" "
       "stroke=\"currentColor\" fill=\"none\" stroke-width=\"1.5\">";
  if (bakilacak)
    w << "<circle cx=\"6\" cy=\"6\" r=\"5\"/><path d=\"M6 3.2v3.3M6 8.3v.5\"/>";
  else if (durum == "tamam")
    w << "<path d=\"M2 6.5l2.5 2.5L10 3.5\"/>";
  else if (durum == "durdu")
    w << "<path d=\"M3 3l6 6M9 3l-6 6\"/>";
  else if (durum == "bekliyor")
    w << "<circle cx=\"6\" cy=\"6\" r=\"5\"/><path d=\"M6 3.5V6l1.8 1.2\"/>";
  else
    w << "<path d=\"M6 1.5l4.8 8.5H1.2z\"/><path d=\"M6 5v2M6 8.4v.4\"/>";
  w << "</svg>";
}

namespace {

// The class carries the state key, plus "bakilacak" when the row has items to look at; the text is
// Gorunen, not DurumAdi.
void rozet(HtmlYazici& w, const panoSatiri& s) {
  w << "<span class=\"rozet rozet-";
  w.Metin(s.Durum);
  if (!s.Bakilacak.empty()) w << " bakilacak";
  w << "\">";
  durumSimgesi(w, s.Durum, !s.Bakilacak.empty());
  w << " ";
  w.Metin(s.Gorunen) << "</span>";
}

void ustSatir(HtmlYazici& w, const Cerceve& c, const panoVerisi& v) {
  w << "<div class=\"pano-ust\"><h1>Ajans panosu</h1>";
  // With no customers these forms are left out and ilkMusteri offers its own add form.
  if (v.MusteriSayisi > 0) {
    w << "<details class=\"yeni\"><summary>Yeni müşteri</summary><form method=\"post\" action=\"";
    w.Metin(c.Kok) << "sahip-ekle\">";
    gizliAlan(w, "klasor", v.Klasor);
    w << "<label for=\"yeni-musteri\">Müşterinin adı</label><input type=\"text\" "
         "id=\"yeni-musteri\" name=\"musteri\" maxlength=\"80\" required><p class=\"not\">Bu ad "
         "panoda, raporlarda ve indirilen dosyaların adında görünür.</p><button "
         "type=\"submit\">Ekle ve dosyalarını getir</button></form></details>"
         "<form method=\"post\" action=\"";
    w.Metin(c.Kok) << "pano-calistir\">";
    gizliAlan(w, "klasor", v.Klasor);
    w << "<button type=\"submit\"";
    // This button posts its own form rather than isle-formu; it is shown as secondary while
    // automatic processing is on.
    if (v.Otomatik) w << " class=\"ikincil\"";
    if (v.Calisiyor) w << " disabled";
    w << ">Bütün ayları işle</button></form>";
  }
  w << "</div><p class=\"not\">Çalışma klasörü: ";
  w.Metin(v.Klasor) << " · ";
  w.Metin(std::to_string(v.MusteriSayisi)) << " müşteri</p>";
}

void kutular(HtmlYazici& w, const Cerceve& c, const panoVerisi& v) {
  if (!v.Hata.empty()) {
    w << "<div class=\"kutu hata\" role=\"alert\">";
    w.Metin(v.Hata) << "</div>";
  }
  if (!v.Yazilamayanlar.empty()) {
    w << "<div class=\"kutu hata\" role=\"alert\"><p>Şu ayların özeti yazılamadı. Panoda bu "
         "ayların güncel rakamı yok: </p><ul>";
    for (const std::string& s : v.Yazilamayanlar) {
      w << "<li>";
      w.Metin(s) << "</li>";
    }
    w << "</ul><p>Program bu ayları hesapladı ama sonucu ayın klasörüne kaydedemedi. Klasöre "
         "yazma izni olduğunu ve diskte yer kaldığını kontrol edin (klasör salt okunur "
         "olabilir), sonra \"Bütün ayları işle\"ye basın.</p></div>";
  }
  // With ToplamAy 0 only the finished count shows ("3 ay bitti"); otherwise both counts do ("3 /
  // 12 ay bitti").
  if (v.Calisiyor) {
    w << "<div class=\"kutu bilgi\" role=\"status\">Aylar işleniyor: ";
    w.Metin(std::to_string(v.Bitti));
    if (v.ToplamAy > 0) {
      w << " / ";
      w.Metin(std::to_string(v.ToplamAy));
    }
    w << " ay bitti. Bu arada programın öbür sayfalarını kullanabilirsiniz. <a href=\"";
    panoAdresi(w, c, v.Klasor);
    w << "\">Durumu yenile</a></div>";
  }
  if (!v.Mesaj.empty()) {
    w << "<div class=\"kutu bilgi\" role=\"status\">";
    w.Metin(v.Mesaj) << "</div>";
  }
}

// The three ids are the targets of formDugmesi and isleDugmesi calls, so renaming one needs the
// matching calls changed too.
void gizliFormlar(HtmlYazici& w, const Cerceve& c, const panoVerisi& v) {
  const auto form = [&](Guvenli id, Guvenli rota) {
    w << "<form id=\"" << id << "\" method=\"post\" action=\"";
    w.Metin(c.Kok) << rota << "\">";
    gizliAlan(w, "klasor", v.Klasor);
    w << "</form>";
  };
  form("ac-formu", "klasor-ac");
  form("isle-formu", "pano-calistir");
  form("panel-formu", "musteri-paneli");
}

void beklenenler(HtmlYazici& w, const Cerceve& c, const panoVerisi& v) {
  // The section is left out only when there is nothing expected and nothing to note.
  if (v.Beklenenler.empty() && v.Notlar.empty()) return;
  w << "<section class=\"kart\"><h2>Sizden beklenenler</h2>";
  if (!v.Beklenenler.empty()) {
    w << "<ul class=\"beklenenler\">";
    for (const beklenen& b : v.Beklenenler) {
      w << "<li>";
      // An "islenecek" entry has no customer heading: it gets the explanation and the process
      // button, then goes to the next entry.
      if (b.Tur == "islenecek") {
        w.Metin(b.Metin) << "<p class=\"not\">Bunlar dosyası ya da ayarı son işlemeden sonra "
                            "değişen ya da henüz hiç işlenmemiş aylardır. Kendiliğinden işleme "
                            "kapalı olduğu için program onları siz düğmeye basınca işler.</p>";
        isleDugmesi(w, v);
        w << "</li>";
        continue;
      }
      w << "<strong>";
      w.Metin(b.Musteri);
      if (!b.AyAdi.empty()) {
        w << ", ";
        w.Metin(b.AyAdi);
      }
      w << "</strong>: ";
      // With no Yer the text alone goes through cumle; otherwise the text ends with a period and
      // Yer goes through cumle.
      if (b.Yer.empty()) {
        cumle(w, b.Metin);
      } else {
        w.Metin(b.Metin) << ". ";
        cumle(w, b.Yer);
      }
      w << " ";
      // "gelen" links to placing files, "durdu" opens the month through ac-formu with
      // "customer/month", and any other kind links to adding a file.
      if (b.Tur == "gelen") {
        dosyaEkleBaglantisi(w, c, v, b.Musteri, "Dosyaları yerleştir");
      } else if (b.Tur == "durdu") {
        formDugmesi(w, "ac-formu", "kim", b.Musteri + "/" + b.Ay, "Aç", "Açılıyor…", false);
      } else {
        dosyaEkleBaglantisi(w, c, v, b.Musteri, "Dosya ekle");
      }
      w << "</li>";
    }
    w << "</ul>";
  }
  if (!v.Notlar.empty()) {
    w << "<details";
    // The notes open by themselves when nothing is expected.
    if (v.Beklenenler.empty()) w << " open";
    w << "><summary>Programın okumadığı klasör ve dosyalar (";
    w.Metin(std::to_string(v.Notlar.size())) << ")</summary><ul>";
    for (const std::string& n : v.Notlar) {
      w << "<li>";
      w.Metin(n) << "</li>";
    }
    w << "</ul></details>";
  }
  w << "</section>";
}

void panoIsleri(HtmlYazici& w, const Cerceve& c, const panoVerisi& v) {
  w << "<details class=\"pano-isler yazdirma\"";
  // The list of jobs is open for the sample agency or while no month has been processed.
  if (c.OrnekAjans || !v.IslenmisVar) w << " open";
  w << "><summary>Bu programla neler hazırlanır</summary>";
  isKartlari(w, isKartlariOf(c.Kok, v.Klasor, true, v.IslenmisVar, v.ToplamKalem));
  w << "</details>";
}

void suzgec(HtmlYazici& w, const Cerceve& c, const panoVerisi& v) {
  // A GET form, so the filter stays in the address; the folder rides as a hidden field and the
  // current filter refills the inputs.
  w << "<form class=\"suzgec\" method=\"get\" action=\"";
  w.Metin(c.Kok) << "pano\">";
  gizliAlan(w, "klasor", v.Klasor);
  w << "<input type=\"search\" name=\"ara\" maxlength=\"80\" placeholder=\"Müşteri adına göre "
       "ara\" aria-label=\"Müşteri adına göre ara\" value=\"";
  w.Metin(v.Suzgec.Ara) << "\"> <label><input type=\"checkbox\" name=\"acik\" value=\"1\"";
  if (v.Suzgec.Acik) w << " checked";
  w << "> Yalnız açık kalemi olanlar</label> <button type=\"submit\">Süz</button></form>";
}

void aySatiri(HtmlYazici& w, const Cerceve& c, const panoVerisi& v, const panoSatiri& s) {
  // Counts appear only for "tamam" rows; amount cells show whatever panoSatiriOf filled, a dash
  // when empty.
  const bool tamam = s.Durum == "tamam";
  w << "<tr><td>";
  w.Metin(s.AyAdi) << "</td><td>";
  rozet(w, s);
  if (!s.Bakilacak.empty()) {
    w << " ";
    w.Metin(s.Bakilacak);
  }
  // A stopped row gets a pointer to the top of the page instead of its own reason.
  if (s.Durum == "durdu") {
    w << "<div class=\"not\">nedeni sayfanın başında</div>";
  } else if (!s.Aciklama.empty()) {
    w << "<div class=\"not\">";
    // The missing-files note, when set, replaces the longer explanation.
    w.Metin(s.EksikNot.empty() ? s.Aciklama : s.EksikNot) << "</div>";
  }
  if (!s.KomisyonArtisi.empty()) {
    w << "<div><a href=\"";
    panoBaglantisi(w, c, "karsilastirma", v.Klasor, "ay", s.Ay);
    w << "\">komisyon payı ";
    w.Metin(s.KomisyonArtisi) << " puan arttı</a></div>";
  }
  w << "</td><td class=\"sayi\">";
  sayiYaDaTire(w, tamam, s.AcikAdet);
  w << "</td><td class=\"sayi\">";
  tireYaDa(w, s.Acik);
  w << "</td><td class=\"sayi\">";
  sayiYaDaTire(w, tamam, s.DenetimKalemi);
  w << "</td><td class=\"sayi\">";
  tireYaDa(w, s.Sorulacak);
  w << "</td><td>";
  tireYaDa(w, s.SonCalisma);
  w << "</td><td class=\"isler\">";
  // The key sent with every row button is the customer name, a slash and the month key.
  const std::string kim = s.Musteri + "/" + s.Ay;
  // Reprocessing is offered for stale, changed and missing states, and disabled while a run is
  // going.
  if (s.Durum == "eskidi" || s.Durum == "degisti" || s.Durum == "eksik")
    formDugmesi(w, "isle-formu", "kim", kim, "Yeniden işle", "", v.Calisiyor);
  // A stale month that can be opened gets both buttons; only "tamam" rows are labelled as opening
  // the report.
  if (s.Acilir) {
    if (tamam)
      formDugmesi(w, "ac-formu", "kim", kim, "Raporu aç", "Rapor hazırlanıyor…", false);
    else
      formDugmesi(w, "ac-formu", "kim", kim, "Aç", "Açılıyor…", false);
  }
  w << "</td></tr>";
}

void musteriGrubu(HtmlYazici& w, const Cerceve& c, const panoVerisi& v, const panoMusterisi& m) {
  // colspan 8 matches the table's eight header cells: seven titles and one empty cell.
  w << "<tbody><tr class=\"grup\"><th colspan=\"8\" scope=\"rowgroup\"><strong>";
  w.Metin(m.Ad) << "</strong>";
  if (m.Bekleyen > 0) {
    w << " <span class=\"not\">";
    w.Metin(std::to_string(m.Bekleyen)) << " dosya yerleştirilmeyi bekliyor</span>";
  }
  w << " ";
  dosyaEkleBaglantisi(w, c, v, m.Ad, "Dosya ekle");
  w << " <a href=\"";
  panoBaglantisi(w, c, "musteri-ayar", v.Klasor, "musteri", m.Ad);
  w << "\">Ayarlar</a> ";
  formDugmesi(w, "panel-formu", "musteri", m.Ad, "Müşteri paneli", "Hazırlanıyor…", false);
  w << "</th></tr>";
  for (const panoSatiri& s : m.Satirlar) aySatiri(w, c, v, s);
  // The link adds "ac" with the customer name to show the earlier months of this customer.
  if (m.Gizli > 0) {
    w << "<tr><td colspan=\"8\"><a href=\"";
    panoBaglantisi(w, c, "pano", v.Klasor, "ac", m.Ad);
    w << "\">Önceki ";
    w.Metin(std::to_string(m.Gizli)) << " ayı göster</a></td></tr>";
  }
  // A customer without month rows gets a fresh "aysiz" row, whose Gorunen is set here because
  // aysiz leaves it empty.
  if (m.Satirlar.empty()) {
    w << "<tr><td colspan=\"8\">";
    rozet(w, [] {
      panoSatiri s = aysiz();
      s.Gorunen = std::string(panoDurumAdi(s.Durum));
      return s;
    }());
    w << " <span class=\"not\">Dosyalarını \"Dosya ekle\" ile getirin.</span></td></tr>";
  }
  w << "</tbody>";
}

void toplamSatiri(HtmlYazici& w, const Cerceve& c, const panoVerisi& v) {
  // The label spans the month and state columns, and the trailing colspan 2 covers the last-run
  // and action columns.
  w << "<tfoot><tr><th colspan=\"2\" scope=\"row\">Toplam (";
  w.Metin(std::to_string(v.Musteriler.size())) << " müşteri, ";
  w.Metin(std::to_string(v.AySayisi)) << " ay)";
  // The show-all link repeats the search text and the open-only box, so showing every month keeps
  // the current filter.
  if (v.GizliAy > 0) {
    w << "<div class=\"not\">Listede görünmeyen ";
    w.Metin(std::to_string(v.GizliAy)) << " önceki ay da toplamın içinde. <a href=\"";
    panoBaglantisi(w, c, "pano", v.Klasor, "tum", "1");
    if (!v.Suzgec.Ara.empty()) {
      w << "&amp;ara=";
      w.Sorgu(v.Suzgec.Ara);
    }
    if (v.Suzgec.Acik) w << "&amp;acik=1";
    w << "\">Bütün ayları göster</a></div>";
  }
  if (v.EskiAySayisi > 0) {
    w << "<div class=\"not\">Yeniden işlenmesi gereken ";
    w.Metin(std::to_string(v.EskiAySayisi)) << " ay toplama girmedi.</div>";
  }
  w << "</th><td class=\"sayi\">";
  w.Metin(std::to_string(v.ToplamAdet)) << "</td><td class=\"sayi\">";
  // Amount totals show as dashes unless TutarVar.
  tireYaDa(w, v.TutarVar ? v.ToplamAcik : "");
  w << "</td><td class=\"sayi\">";
  w.Metin(std::to_string(v.ToplamKalem)) << "</td><td class=\"sayi\">";
  tireYaDa(w, v.TutarVar ? v.Toplam : "");
  w << "</td><td colspan=\"2\"></td></tr></tfoot>";
}

void panoTablosu(HtmlYazici& w, const Cerceve& c, const panoVerisi& v) {
  w << "<p class=\"not\">Tablo yana kayar: tutarlar ve Raporu aç düğmesi sağdadır.</p>"
       "<div class=\"tablo-kap\"><table class=\"pano-tablo\"><caption>Müşteriler ve ayları"
       "</caption><thead><tr><th scope=\"col\">Ay</th><th scope=\"col\">Durum</th>"
       "<th scope=\"col\">Açık kalan ödeme</th>"
       "<th scope=\"col\">Açık kalan, geç gelenler dahil (TL)</th>"
       "<th scope=\"col\">Sorulacak kesinti (kalem)</th><th scope=\"col\">Sorulacak tutar (TL)</th>"
       "<th scope=\"col\">Son çalıştırma</th><td></td></tr></thead>";
  for (const panoMusterisi& m : v.Musteriler) musteriGrubu(w, c, v, m);
  toplamSatiri(w, c, v);
  w << "</table></div><p class=\"not\">Sorulacak tutar platforma sorulacak olanı toplar; geç "
       "gelen para ve kararınızı bekleyen eşleşmeler buna girmez.</p>"
       "<details><summary>Sütunlar ne anlatıyor?</summary>"
       "<p>Açık kalan ödemeler raporun dört sınıfındaki ödemelerdir: geç gelen, eksik yatan, "
       "karar bekleyen ve karşılığı olmayan.</p>"
       "<p>Sorulacak tutar eksik yatan ödemelerin ödenmeyen kısmını, karşılığı olmayan ödemeleri "
       "ve kesinti denetiminin sorulacak kalemlerini toplar; geç gelen ödemeler, karar bekleyen "
       "eşleşmeler ve banka dosyasının dışında kalan tarihli ödemeler buna girmez.</p>"
       "<p>\"Raporu aç\" raporu müşterinin kayıtlı seçimleriyle hazırlar; sütunlarını raporda "
       "\"Sütunları düzenle\" ile değiştirirsiniz. \"Aç\" işlenmemiş bir ayı sütun sayfasında, "
       "okunamayan bir ayı nedenini gösteren bir sayfada açar.</p><p>Pano her müşterinin son ";
  // The month count printed comes from kSonAy, so the text follows the constant.
  w.Metin(std::to_string(kSonAy)) << " ayını listeler; toplam satırı listede görünmeyen önceki "
                                     "ayları da sayar.</p></details>";
}

void ilkMusteri(HtmlYazici& w, const Cerceve& c, const panoVerisi& v) {
  w << "<h2>İlk müşterinizi ekleyin</h2><p>Bu çalışma klasöründe henüz müşteri yok. Müşterinin "
       "adını yazın; program klasörünü açar ve dosyalarını getireceğiniz sayfaya geçer.</p>"
       "<form method=\"post\" action=\"";
  w.Metin(c.Kok) << "sahip-ekle\">";
  gizliAlan(w, "klasor", v.Klasor);
  w << "<label for=\"ilk-musteri\">Müşterinin adı</label><input type=\"text\" id=\"ilk-musteri\" "
       "name=\"musteri\" maxlength=\"80\" required autofocus> <button type=\"submit\">Ekle ve "
       "dosyalarını getir</button></form><details><summary>Klasörleri kendim açmak istiyorum"
       "</summary><p>Çalışma klasöründeki \"musteriler\" klasörünün içinde her müşteriye bir "
       "klasör açın, onun içinde her aya \"2026-10\" gibi adlandırılmış bir klasör açın ve "
       "ekstre dosyalarını ayın klasöründeki \"pazaryeri\", \"odeme\" ve \"banka\" klasörlerine "
       "koyun.</p></details>";
}

void otomatikFormu(HtmlYazici& w, const Cerceve& c, const panoVerisi& v) {
  w << "<section class=\"kart\"><form method=\"post\" action=\"";
  w.Metin(c.Kok) << "otomatik\">";
  gizliAlan(w, "klasor", v.Klasor);
  // The button posts acik=0 or acik=1, turning the setting to the opposite of its current value.
  if (v.Otomatik) {
    w << "<p>Program bu klasördeki yeni ayları ve dosyası ya da ayarı değişen ayları, pano "
         "açıldığında kendiliğinden işler.</p><button type=\"submit\" name=\"acik\" value=\"0\" "
         "class=\"ikincil\">Kendiliğinden işlemeyi kapat</button>";
  } else {
    w << "<p>Kendiliğinden işleme bu klasörde kapalı: aylar yalnız siz düğmeye bastığınızda "
         "işlenir";
    // The count of months waiting is shown only while automatic processing is off and the count is
    // above zero.
    if (v.Islenecek > 0) {
      w << "; şu anda ";
      w.Metin(std::to_string(v.Islenecek)) << " ayın dosyası ya da ayarı son işlemeden sonra "
                                              "değişmiş";
    }
    w << ".</p><button type=\"submit\" name=\"acik\" value=\"1\">Kendiliğinden işlemeyi aç"
         "</button>";
  }
  w << "</form>";
  // The log list appears only when the log holds at least one line, each shown with its time.
  if (!v.Gunluk.empty()) {
    w << "<details><summary>Programın bu oturumda kendiliğinden yaptıkları (";
    w.Metin(std::to_string(v.Gunluk.size())) << ")</summary><ul>";
    for (const GunlukSatiri& g : v.Gunluk) {
      w << "<li>";
      w.Metin(saat(g.zaman)) << " · ";
      w.Metin(g.metin) << "</li>";
    }
    w << "</ul></details>";
  }
  w << "</section>";
}

}  // namespace

void pano(HtmlYazici& w, const Cerceve& c, const panoVerisi& v) {
  const bool musteriVar = v.MusteriSayisi > 0;
  bas(w, c);
  ustSatir(w, c, v);
  kutular(w, c, v);
  gizliFormlar(w, c, v);
  beklenenler(w, c, v);
  // The jobs list comes before the table once customers exist and after the table while there are
  // none.
  if (musteriVar) panoIsleri(w, c, v);
  w << "<section class=\"kart\">";
  // The filter shows from eight customers up, or whenever a filter is set, so it can still be
  // changed.
  if (v.MusteriSayisi >= 8 || v.SuzgecVar()) suzgec(w, c, v);
  // An empty customer list while customers exist means the search matched none.
  if (!v.Musteriler.empty())
    panoTablosu(w, c, v);
  else if (musteriVar)
    w << "<p>Aramaya uyan müşteri yok.</p>";
  else
    ilkMusteri(w, c, v);
  w << "</section>";
  // The automatic card needs both OtomatikVar and at least one customer.
  if (v.OtomatikVar && musteriVar) otomatikFormu(w, c, v);
  if (!musteriVar) panoIsleri(w, c, v);
  son(w, c);
}

}  // namespace arayuz::sablon
