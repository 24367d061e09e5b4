/*
 * Writes the HTML of the file page, the confirm table and the placing result. Each public page is
 * wrapped in bas and son and built from the small helpers above it. Every varying text goes
 * through Metin or Sorgu. The confirm form names its fields t<n>, a<n> and y<n> from the row
 * number, the same names onayGoster reads back. Its hidden "bekleyen" field carries the pending
 * set's Kimlik to "dosya-yerlestir".
 */
#include <string>

#include "arayuz/klasor/dosya_ic.h"
#include "arayuz/ortak/sablon_ic.h"

// The pages of bringing files: the file page, the confirm table and the placing result.
namespace arayuz::sablon {

namespace {

// "dosya-ekle" of the owner, inside an attribute.
void dosyaEkleAdresi(HtmlYazici& w, const Cerceve& c, const dosyaSahibi& s) {
  // Written inside an attribute, so the query separators are "&amp;" rather than a bare "&".
  w.Metin(c.Kok) << "dosya-ekle?musteri=";
  w.Sorgu(s.Ad) << "&amp;kime=";
  w.Sorgu(s.Kime()) << "&amp;klasor=";
  w.Sorgu(s.Klasor);
}

// The way back: the candidates page for a candidate, the dashboard for a customer.
void geriBaglantisi(HtmlYazici& w, const Cerceve& c, const dosyaSahibi& s, bool ikincil) {
  w << "<a class=\"dugme";
  if (ikincil) w << " ikincil";
  w << "\" href=\"";
  if (s.Aday()) {
    w.Metin(c.Kok) << "adaylar?klasor=";
    w.Sorgu(s.Klasor) << "\">Aday müşterilere dön</a>";
  } else {
    panoAdresi(w, c, s.Klasor);
    w << "\">Panoya dön</a>";
  }
}

void dosyaHataKutusu(HtmlYazici& w, std::string_view hata) {
  if (hata.empty()) return;
  w << "<div class=\"kutu hata\" role=\"alert\">";
  w.Metin(hata) << "</div>";
}

void adetYaz(HtmlYazici& w, std::size_t n) { w.Metin(std::to_string(n)); }

void gelenKarti(HtmlYazici& w, const Cerceve& c, const dosyaEkleVerisi& v) {
  // The card is left out when nothing waits and there are no notes.
  if (v.Bekleyen.empty() && v.Notlar.empty()) return;
  w << "<section class=\"kart\"><h2>gelen klasöründe bekleyen dosyalar</h2>";
  if (!v.Bekleyen.empty()) {
    w << "<p class=\"not\">Program bu dosyaları yerleştirdikten sonra o klasörden "
         "kaldırır.</p><ul>";
    for (const std::string& ad : v.Bekleyen) {
      w << "<li>";
      w.Metin(ad) << "</li>";
    }
    w << "</ul><form method=\"post\" action=\"";
    dosyaEkleAdresi(w, c, v.Sahip);
    w << "\">";
    // This form posts back to the file page with gelen=1 and no uploaded files.
    gizliAlan(w, "gelen", "1");
    w << "<button type=\"submit\" data-bekle=\"Dosyalar okunuyor…\">Bekleyen ";
    adetYaz(w, v.Bekleyen.size());
    w << " dosyaya bak</button></form>";
  }
  for (const std::string& n : v.Notlar) {
    w << "<p>";
    w.Metin(n) << "</p>";
  }
  w << "</section>";
}

// A select of a confirm row: an empty first option, then the row's options.
void onaySecimi(HtmlYazici& w, Guvenli etiket, std::string_view ad, const onaySatiri& s,
                const std::vector<yerSecenegi>& secenekler) {
  // The label is tied to the select by id, and the id and the name are the same text.
  w << "<label class=\"gizli\" for=\"";
  w.Metin(ad) << "\">" << etiket << ": ";
  w.Metin(s.Ad) << "</label><select id=\"";
  w.Metin(ad) << "\" name=\"";
  w.Metin(ad) << "\"><option value=\"\">";
  // The first option always has an empty value. It reads "skip this file" when the row was read
  // from the file, and "choose" when the row has questions.
  if (s.Sorular.empty())
    w << "Bu dosyayı atla";
  else
    w << "Seçin";
  w << "</option>";
  for (const yerSecenegi& y : secenekler) {
    w << "<option value=\"";
    w.Metin(y.Deger) << "\"";
    if (y.Secili) w << " selected";
    w << ">";
    w.Metin(y.Ad) << "</option>";
  }
  w << "</select>";
}

// The labels of the selected options alone.
void seciliAdlar(HtmlYazici& w, const std::vector<yerSecenegi>& secenekler) {
  // Writes nothing when no option is selected; several selected ones are joined with ", ".
  bool ilk = true;
  for (const yerSecenegi& y : secenekler)
    if (y.Secili) {
      if (!ilk) w << ", ";
      w.Metin(y.Ad);
      ilk = false;
    }
}

void onaySatiriYaz(HtmlYazici& w, const onayVerisi& v, const onaySatiri& s) {
  // Field names built from this number must match the ones onayGoster reads on a re-show and the
  // ones placing reads.
  const std::string no = std::to_string(s.No);
  w << "<tr";
  if (!s.Sorular.empty()) w << " class=\"sorulu\"";
  w << "><td>";
  w.Metin(s.Ad) << "<div class=\"not\">";
  w.Metin(s.Boyu);
  if (!s.Tarihler.empty()) {
    w << " · ";
    w.Metin(s.Tarihler);
  }
  w << "</div></td><td>";
  // When everything is already present, plain labels replace the selects, so the form sends no
  // choices.
  if (v.HepsiVar)
    seciliAdlar(w, s.Yerler);
  else
    onaySecimi(w, "Tür", "t" + no, s, s.Yerler);
  w << "</td><td>";
  if (v.HepsiVar)
    seciliAdlar(w, s.Aylar);
  else
    onaySecimi(w, "Ay", "a" + no, s, s.Aylar);
  w << "</td><td>";
  if (!s.Sorular.empty()) {
    w << "<strong>Seçmeniz gerekiyor</strong>";
    for (const std::string& soru : s.Sorular) {
      w << "<p>";
      w.Metin(soru) << "</p>";
    }
  } else {
    w << "<p>Türü ve ayı dosyadan okundu.</p>";
  }
  if (s.Zaten) w << "<p>Bu ayda aynı dosya zaten var; yeniden yazılmayacak.</p>";
  if (!s.Baska.empty()) {
    w << "<p>Aynı dosya ";
    w.Metin(s.Baska) << " ayında da var. Doğru müşterinin sayfasında olduğunuzu kontrol edin.</p>";
  }
  // The checkbox sends y<n>=1, and it comes back checked when the page is re-shown with that
  // choice.
  if (s.AdDolu) {
    w << "<p>Bu ayda aynı adda başka bir dosya var; üstüne yazılmaz.</p><label><input "
         "type=\"checkbox\" name=\"y";
    w.Metin(no) << "\" value=\"1\"";
    if (s.YeniAdSecili) w << " checked";
    w << "> Numaralı bir adla yanına koy</label>";
  }
  w << "</td></tr>";
}

void onayGirisi(HtmlYazici& w, const onayVerisi& v) {
  w << "<p>";
  // This case returns early and skips the closing sentence below.
  if (v.HepsiVar) {
    w << "Getirdiğiniz ";
    adetYaz(w, v.Satirlar.size());
    w << " dosyanın hepsi bu ";
    if (v.Sahip.Aday())
      w << "adayın";
    else
      w << "müşterinin";
    w << " klasöründe zaten var. Yeniden yazılacak bir şey yok.</p>";
    return;
  }
  // For example, 3 read and 2 asked writes "3 … okundu;" followed by the bold "2 dosya için …".
  if (v.Sorulan > 0) {
    if (v.Okunan > 0) {
      adetYaz(w, v.Okunan);
      w << " dosyanın yeri dosyanın kendisinden okundu; ";
    }
    w << "<strong>";
    adetYaz(w, v.Sorulan);
    w << " dosya için seçim yapmanız gerekiyor</strong>, bunlar tabloda işaretli. Seçim "
         "yapmadığınız dosya yerleştirilmez.";
  } else if (v.Okunan > 0) {
    adetYaz(w, v.Okunan);
    w << " dosyanın yeri dosyanın kendisinden okundu. Yerleri kontrol edin; isterseniz "
         "değiştirin.";
  }
  // Appended on every path except the all-present one, including when both counts are zero.
  w << " Onaylayana kadar klasöre hiçbir şey yazılmaz.</p>";
}

}  // namespace

void dosyaEkle(HtmlYazici& w, const Cerceve& c, const dosyaEkleVerisi& v) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>Dosya ekle: ";
  w.Metin(v.Sahip.Ad) << "</h1><p>";
  if (v.Sahip.Aday())
    w << "Bu adayın";
  else
    w << "Bu müşterinin";
  w << " ekstre dosyalarını seçin ya da aşağıdaki alana bırakın. Program her dosyanın türünü "
       "başlıklarından, ayını satırlarından okur ve nereye koyacağını gösterir; siz onaylayana "
       "kadar klasöre hiçbir şey yazmaz.</p>";
  dosyaHataKutusu(w, v.Hata);
  w << "<form method=\"post\" enctype=\"multipart/form-data\" action=\"";
  dosyaEkleAdresi(w, c, v.Sahip);
  w << "\"><label for=\"dosyalar\">Ekstre dosyaları</label><div class=\"dosya\"><input "
       "type=\"file\" id=\"dosyalar\" name=\"dosyalar\" multiple "
       "accept=\".xlsx,.xlsm,.xls,.csv,.txt,.json\" data-hemen data-bekle=\"Dosyalar "
       "okunuyor…\"><span class=\"dosya-sec dugme ikincil\" aria-hidden=\"true\">Dosya seç"
       "</span> <span id=\"dosyalar-ad\" class=\"bos\" data-bos=\"Dosya seçilmedi. Dosyaları "
       "buraya da bırakabilirsiniz.\">Dosya seçilmedi. Dosyaları buraya da bırakabilirsiniz."
       "</span></div><p class=\"not\">Pazar yeri, ödeme kuruluşu ve banka ekstrelerini, birkaç "
       "ayınkini bir arada seçebilirsiniz; hepsi birlikte en çok ";
  // The total upload limit shown here comes from kDosyaSiniriMB.
  w.Metin(std::to_string(kDosyaSiniriMB)) << " MB.</p><button type=\"submit\" "
                                             "class=\"betiksiz\" data-bekle=\"Dosyalar "
                                             "okunuyor…\">Dosyalara bak</button></form>";
  w << "<details><summary>Program türü ve ayı nasıl buluyor?</summary><p>Türü dosyanın "
       "başlıklarından okur; yalnız tek bir türü gösteren başlıklar karar verir, yoksa size "
       "sorar.</p><p>Pazar yeri ekstresi satış ve iade satırlarının ayına gider; ödeme ve "
       "kesinti satırları sonraki ayın ilk ";
  // Both spill-over sentences use the same kYakinGun count.
  w.Metin(std::to_string(kYakinGun)) << " gününe taşabilir. Banka ekstresi başladığı aya "
                                        "gider ve o ay içinde ya da sonraki ayın ilk ";
  w.Metin(std::to_string(kYakinGun)) << " gününde bitmelidir. Ödeme kuruluşu raporu tek bir "
                                        "aya düşmelidir.</p><p>Müşteri dosyadan okunmaz: "
                                        "dosyalar bu sayfanın ";
  if (v.Sahip.Aday())
    w << "adayına";
  else
    w << "müşterisine";
  w << " gider. Klasörde zaten olan bir dosya yeniden yazılmaz; aynı adda farklı bir dosyanın "
       "üstüne asla yazılmaz.</p><p>";
  w.Metin(v.GelenYolu) << " klasörüne koyduğunuz dosyalar bu sayfada bekleyen dosyalar olarak "
                          "listelenir.</p></details></section>";
  gelenKarti(w, c, v);
  son(w, c);
}

void dosyaOnay(HtmlYazici& w, const Cerceve& c, const onayVerisi& v) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>Dosyalar nereye konacak: ";
  w.Metin(v.Sahip.Ad) << "</h1>";
  onayGirisi(w, v);
  dosyaHataKutusu(w, v.Hata);
  // The warning appears once for the whole table, with the count of rows that carry a Baska text.
  if (v.Baskada > 0) {
    w << "<div class=\"kutu uyari\" role=\"status\">";
    adetYaz(w, v.Baskada);
    w << " dosyanın aynısı başka bir müşterinin klasöründe de var. Hangi dosya olduğu tabloda "
         "yazıyor. Dosyaları doğru müşteriye getirdiğinizi kontrol edin. İkisinde de durması "
         "gerekiyorsa devam edebilirsiniz.</div>";
  }
  // With no placeable rows there is no form at all, only the blocked files card below.
  if (!v.Satirlar.empty()) {
    w << "<form method=\"post\" action=\"";
    w.Metin(c.Kok) << "dosya-yerlestir\">";
    gizliAlan(w, "bekleyen", v.Kimlik);
    w << "<div class=\"tablo-kap\"><table><caption class=\"gizli\">Getirilen dosyalar ve "
         "konacakları yer</caption><thead><tr><th scope=\"col\">Dosya</th><th "
         "scope=\"col\">Tür</th><th scope=\"col\">Ay</th><th scope=\"col\">Durum</th></tr>"
         "</thead><tbody>";
    for (const onaySatiri& s : v.Satirlar) onaySatiriYaz(w, v, s);
    w << "</tbody></table></div><p>";
    // In the all-present case there is no submit button, only the way back and a link to pick
    // other files.
    if (v.HepsiVar) {
      geriBaglantisi(w, c, v.Sahip, false);
      w << " <a href=\"";
      dosyaEkleAdresi(w, c, v.Sahip);
      w << "\">Başka dosya seç</a>";
    } else {
      w << "<button type=\"submit\" data-bekle=\"Yerleştiriliyor…\">Yerleştir";
      // Only customers get the month-processing wording, matching the months that placing runs for
      // them.
      if (!v.Sahip.Aday()) w << " ve ayları işle";
      w << "</button> <a href=\"";
      dosyaEkleAdresi(w, c, v.Sahip);
      w << "\">Vazgeç</a>";
    }
    w << "</p></form>";
  }
  w << "</section>";
  if (!v.Engelliler.empty()) {
    w << "<section class=\"kart\"><h2>Yerleştirilemeyen dosyalar</h2><ul>";
    for (const calisma::Oneri* o : v.Engelliler) {
      w << "<li><strong>";
      w.Metin(o->Ad) << "</strong>: ";
      w.Metin(o->Engel) << "</li>";
    }
    w << "</ul>";
    // The link to pick again is written only when there is no table, since the table form already
    // carries such a link.
    if (v.Satirlar.empty()) {
      w << "<p><a href=\"";
      dosyaEkleAdresi(w, c, v.Sahip);
      w << "\">Başka dosya seç</a></p>";
    }
    w << "</section>";
  }
  son(w, c);
}

void dosyaSonuc(HtmlYazici& w, const Cerceve& c, const sonucVerisi& v) {
  bas(w, c);
  w << "<section class=\"kart\"><h1>";
  // The heading counts written files and falls back to a "none placed" text at zero.
  if (v.Yazilan > 0) {
    adetYaz(w, v.Yazilan);
    w << " dosya yerleştirildi";
  } else {
    w << "Hiçbir dosya yerleştirilmedi";
  }
  w << ": ";
  w.Metin(v.Sahip.Ad) << "</h1>";
  // Kendiliginden decides whether the notice promises automatic processing or asks for the
  // dashboard button.
  if (v.Calisiyor) {
    w << "<div class=\"kutu bilgi\" role=\"status\">Program şu anda başka ayları işlediği için "
         "bu aylar henüz işlenmedi. ";
    if (v.Kendiliginden)
      w << "Panoyu açtığınızda program onları kendiliğinden işler.";
    else
      w << "O iş bitince panodaki \"Bütün ayları işle\" düğmesine basın.";
    w << "</div>";
  }
  w << "</section><section class=\"kart\"><h2>Dosyalar</h2><div class=\"tablo-kap\"><table>"
       "<caption class=\"gizli\">Dosyalar ve yazıldıkları yer</caption><thead><tr><th "
       "scope=\"col\">Dosya</th><th scope=\"col\">Yazıldığı yer</th><th scope=\"col\">Not</th>"
       "</tr></thead><tbody>";
  for (const yerlesenSatir& s : v.Satirlar) {
    w << "<tr><td>";
    w.Metin(s.Ad) << "</td><td>";
    // A dash marks a file that was not written. A note takes precedence over "yerleştirildi", and
    // a row with neither a note nor a place leaves the cell empty.
    if (s.Yer.empty())
      w << "–";
    else
      w.Metin(s.Yer);
    w << "</td><td>";
    if (!s.Not.empty())
      w.Metin(s.Not);
    else if (!s.Yer.empty())
      w << "yerleştirildi";
    w << "</td></tr>";
  }
  w << "</tbody></table></div></section>";
  // The ready form repeats the stored fields as hidden inputs, so one button resends the choices
  // with numbered names for the clashing files.
  if (v.AdDolu) {
    w << "<section class=\"kart\"><form method=\"post\" action=\"";
    w.Metin(c.Kok) << "dosya-yerlestir\">";
    gizliAlan(w, "bekleyen", v.AdDolu->Kimlik);
    for (const auto& [ad, deger] : v.AdDolu->Alanlar) gizliAlan(w, ad, deger);
    w << "<p>";
    adetYaz(w, v.AdDolu->Sayi);
    w << " dosya yerleştirilmedi, çünkü seçtiğiniz ayda aynı adda başka bir dosya var. Program "
         "hiçbir dosyanın üstüne yazmaz. İsterseniz bu ";
    // The object word agrees with Sayi: singular for one file, plural otherwise.
    if (v.AdDolu->Sayi == 1)
      w << "dosyayı";
    else
      w << "dosyaları";
    w << " numaralı bir adla (\"ekstre (2).xlsx\" gibi) eskisinin yanına koyar.</p><button "
         "type=\"submit\" data-bekle=\"Yerleştiriliyor…\">Numaralı adla yanına koy</button>"
         "</form></section>";
  }
  if (!v.Islenen.empty()) {
    // The form holds only the folder. The buttons in the table reach it through their form
    // attribute and send kim as owner/month, for example "Ad/2026-10".
    w << "<section class=\"kart\"><h2>İşlenen aylar</h2><form id=\"ay-ac-formu\" "
         "method=\"post\" action=\"";
    w.Metin(c.Kok) << "klasor-ac\">";
    gizliAlan(w, "klasor", v.Sahip.Klasor);
    w << "</form><div class=\"tablo-kap\"><table><caption class=\"gizli\">Dosyaların konduğu "
         "aylar ve durumları</caption><thead><tr><th scope=\"col\">Ay</th><th "
         "scope=\"col\">Durum</th><th scope=\"col\">Açıklama</th><th scope=\"col\"><span "
         "class=\"gizli\">İşlem</span></th></tr></thead><tbody>";
    for (const islenenAy& a : v.Islenen) {
      w << "<tr><td>";
      w.Metin(a.AyAdi) << "</td><td><span class=\"rozet rozet-";
      w.Metin(a.Durum);
      // The extra "bakilacak" class and the icon flag both follow whether Bakilacak has text.
      if (!a.Bakilacak.empty()) w << " bakilacak";
      w << "\">";
      durumSimgesi(w, a.Durum, !a.Bakilacak.empty());
      w << " ";
      w.Metin(a.DurumAdi) << "</span></td><td>";
      w.Metin(a.Aciklama) << "</td><td>";
      if (a.Acilir) {
        w << "<button type=\"submit\" form=\"ay-ac-formu\" name=\"kim\" value=\"";
        w.Metin(v.Sahip.Ad + "/" + a.Ay) << "\"";
        // Buttons are drawn secondary unless the run produced a single month.
        if (!v.TekAy) w << " class=\"ikincil\"";
        w << " data-bekle=\"Açılıyor…\">";
        // A month in state "tamam" offers its report; any other state offers a plain open.
        if (a.Durum == "tamam")
          w << "Raporu aç";
        else
          w << "Aç";
        w << "</button>";
      }
      w << "</td></tr>";
    }
    w << "</tbody></table></div><p class=\"not\">Bir müşterinin bir dosya türünü ilk kez "
         "getirdiyseniz raporun üstündeki \"Sütunları düzenle\" ile programın hangi sütunu ne "
         "diye okuduğuna bakın.</p></section>";
  }
  w << "<p>";
  // The way back is drawn secondary only for a customer, and only when there is a single month or
  // a numbered-name form.
  geriBaglantisi(w, c, v.Sahip, !v.Sahip.Aday() && (v.TekAy || v.AdDolu));
  w << " <a href=\"";
  dosyaEkleAdresi(w, c, v.Sahip);
  w << "\">Başka dosya ekle</a></p>";
  son(w, c);
}

}  // namespace arayuz::sablon
