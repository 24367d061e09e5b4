/*
 * Writes a month's reconciliation report as one HTML page into an HtmlYazici, taking every figure
 * from the rapor::Rapor that RaporVerisi::R points to. The public rapor function runs the private
 * section writers in a fixed order between bas and son. Each writer appends its whole section and
 * sends data text through w.Metin, while fixed markup goes in with << or wrapped in Guvenli. The
 * Cerceve's Dosya flag picks the saved-file form: the adimlar bar, the card of prepared outputs
 * and the re-process form are dropped, and attention and warning lines keep their command-line
 * hints.
 */
#include <string>

#include "arayuz/ay/rapor_sablon_ic.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/tablo_sablon_ic.h"
#include "donustur/donustur.h"
#include "temel/sayi.h"

// The report page of a month, also written as a file to keep.
namespace arayuz::sablon {

namespace {

// A date cell, empty for a zero time.
void tarihHucresi(HtmlYazici& w, const temel::Zaman& z) {
  hucre(w, z.SifirMi() ? std::string() : tarih(z));
}

// An attention or warning line: cleaned of command-line hints on screen, as written in
// a file.
std::string satirMetni(const Cerceve& c, std::string_view satir) {
  return c.Dosya ? std::string(satir) : ekranMetni(satir);
}

// Writes the top card: the page name (falling back to "Mutabakat raporu"), the run time, the input
// file names, a note for sample data, and then the amount to ask. That block appears only when
// Sorulacak.Toplam is non-empty; its parts line appears only when Parcalar is non-empty, and its
// beyond-the-bank-file note only when DisaridaAdet is nonzero.
void ozetKarti(HtmlYazici& w, const Cerceve& c, const RaporVerisi& v) {
  const rapor::Rapor& r = *v.R;
  w << "<section class=\"kart\"><h1>";
  w.Metin(c.SayfaAdi.empty() ? std::string("Mutabakat raporu") : c.SayfaAdi) << "</h1>";
  w << "<p class=\"not\">Çalıştırma ";
  w.Metin(saat(r.Zaman)) << " · Yazdırmak ya da PDF almak için Ctrl+P</p><p class=\"not\">"
                            "Dosyalar: ";
  std::string dosyalar;
  // The separator goes in front of every name except the first, so {"a.csv", "b.csv"} becomes
  // "a.csv, b.csv".
  for (const std::string& d : r.Dosyalar) dosyalar += (dosyalar.empty() ? "" : ", ") + d;
  w.Metin(dosyalar) << "</p>";
  if (v.Ornek)
    w << "<p class=\"kutu bilgi\">Örnek veri: programla gelen bir ay. Kendi dosyalarınızda "
         "rapor aynı düzende çıkar.</p>";
  const sorulacakGorunum& s = v.Sorulacak;
  if (!s.Toplam.empty()) {
    w << "<div class=\"sorulacak\"><p>Sorulacak tutar</p><p class=\"tutar\"><strong>";
    w.Metin(s.Toplam) << " TL</strong></p>";
    if (!s.Parcalar.empty()) {
      w << "<p class=\"parcalar\">";
      // Parts are joined with " + ", so three parts read "A x TL + B y TL + C z TL", each amount
      // already being money text.
      for (std::size_t i = 0; i < s.Parcalar.size(); ++i) {
        if (i > 0) w << " + ";
        w.Metin(s.Parcalar[i].Ad) << " ";
        w.Metin(s.Parcalar[i].Tutar) << " TL";
      }
      w << "</p>";
    }
    if (s.DisaridaAdet != 0) {
      w << "<p>Karşılığı görünmeyenlerden ";
      sayiYaz(w, s.DisaridaAdet);
      w << " ödeme (";
      w.Metin(s.DisaridaTutar) << " TL) bu tutara girmedi: ";
      // A count of exactly 1 takes the singular wording; any other nonzero count takes the plural.
      if (s.DisaridaAdet == 1)
        w << "banka dosyası bu ödemenin tarihinden önce ya da hemen sonra bitiyor. Açık kalanda "
             "duruyor; sonraki ayın banka dosyasında aranmalı.";
      else
        w << "banka dosyası bu ödemelerin tarihinden önce ya da hemen sonra bitiyor. Açık "
             "kalanda duruyorlar; sonraki ayın banka dosyasında aranmalılar.";
      w << "</p>";
    }
    w << "<p class=\"not\">";
    // This sentence is added only for folder-backed reports; the sentence after it is always
    // written.
    if (!v.Klasor.empty()) w << "Platforma sorulacak olan, panodaki gibi sayıldı. ";
    w << "Geç gelen ödemeler bankaya ulaştığı, kararınızı bekleyen eşleşmeler de önce sizin "
         "kontrolünüzü beklediği için girmez.</p></div>";
  }
  w << "</section>\n";
}

// Writes the on-screen card of outputs. yol is the base of every download and of the folder post,
// so Kok "/" and Id "abc" give "/rapor/abc/paket.zip". The primary action, the month links, the
// write-to-folder form, the CSV list, the column editor and the new-run button each appear only
// under their own condition.
void hazirlananlar(HtmlYazici& w, const Cerceve& c, const RaporVerisi& v) {
  const std::string yol = c.Kok + "rapor/" + v.Id;
  w << "<section class=\"kart yazdirma\"><h2>Bu aydan hazırlananlar</h2>";
  if (v.Birincil) {
    w << "<p><a class=\"dugme\" href=\"";
    w.Metin(c.Kok).Metin(v.Birincil->Yol) << "\">";
    simge(w, v.Birincil->Simge);
    w << " ";
    w.Metin(v.Birincil->Ad) << "</a> <span class=\"not\">";
    w.Metin(v.Birincil->Neden) << "</span></p>";
  }
  if (v.Gezinti) aySayfalari(w, gezintiOf(c.Kok, *v.Gezinti));
  w << "<p><a href=\"";
  w.Metin(yol) << "/paket.zip\">Mali müşavir paketi (zip)</a></p>";
  if (v.KlasoreYaz) {
    w << "<form method=\"post\" action=\"";
    w.Metin(yol) << "/paket-klasore\"><button type=\"submit\" class=\"ikincil\" "
                    "data-bekle=\"Yazılıyor…\" title=\"Klasörde önceki bir paket varsa yerine bu "
                    "yazılır\">Paketi müşterinin klasörüne yaz</button></form>";
  }
  // The CSV count in the summary must match the list below it: 4 when stopaj rows exist (the extra
  // stopaj.csv link), otherwise 3.
  const bool stopaj = !v.R->Stopaj.empty();
  w << "<details><summary>Dosya olarak indir (CSV, " << (stopaj ? Guvenli("4") : Guvenli("3"))
    << " dosya)</summary><ul><li><a href=\"";
  w.Metin(yol) << "/kalemler.csv\">Kalemler (CSV)</a></li><li><a href=\"";
  w.Metin(yol) << "/eslesenler.csv\">Eşleşenler (CSV)</a></li><li><a href=\"";
  w.Metin(yol) << "/dokum.csv\">Döküm (CSV)</a></li>";
  if (stopaj) {
    w << "<li><a href=\"";
    w.Metin(yol) << "/stopaj.csv\">Stopaj (CSV)</a></li>";
  }
  w << "</ul></details><div class=\"eylemler\">";
  // Folder-backed reports that are not in preview get a POST form to klasor-ac that carries the
  // folder, customer, month and the sutunlar flag. Otherwise the link is shown only when Sutunlar
  // holds an address. If neither holds, no column editor is offered.
  if (!v.Klasor.empty() && !v.OnInceleme) {
    w << "<form method=\"post\" action=\"";
    w.Metin(c.Kok) << "klasor-ac\">";
    gizliAlan(w, "klasor", v.Klasor);
    gizliAlan(w, "musteri", v.Musteri);
    gizliAlan(w, "ay", v.Ay);
    gizliAlan(w, "sutunlar", "1");
    w << "<button type=\"submit\" class=\"ikincil\" data-bekle=\"Açılıyor…\">Sütunları düzenle"
         "</button></form>";
  } else if (!v.Sutunlar.empty()) {
    w << "<a class=\"dugme ikincil\" href=\"";
    w.Metin(c.Kok).Metin(v.Sutunlar) << "\">Sütunları düzenle</a> ";
  }
  // The new-run button exists only without a folder. It takes the secondary style when a primary
  // action button was written above, so two main buttons never compete.
  if (v.Klasor.empty()) {
    w << "<a class=\"dugme" << (v.Birincil ? Guvenli(" ikincil") : Guvenli("")) << "\" href=\"";
    w.Metin(c.Kok) << "\">Yeni mutabakat</a>";
  }
  w << "</div></section>\n";
}

// Writes the warning boxes in a fixed order: summary note, difference note, the old-settings
// months notice, no bank file, short bank coverage, types missing from the type table, and then
// each attention line.
void notlar(HtmlYazici& w, const Cerceve& c, const RaporVerisi& v) {
  // Loops over pointers to the two strings so both notes share one box template without copying;
  // an empty note writes nothing.
  for (const std::string* n : {&v.OzetNotu, &v.FarkNotu})
    if (!n->empty()) {
      w << "<div class=\"kutu uyari\"><p>";
      w.Metin(*n) << "</p></div>\n";
    }
  if (!v.EskiAylar.empty()) {
    w << "<div class=\"kutu uyari\"><p>Sütun seçimleri müşterinin profiline yazıldı. Bu "
         "müşterinin ";
    w.Metin(aylarMetni(v.EskiAylar))
        << " eski seçimlerle işlendi; panoda \"Ayarlar değişti\" diye işaretli.</p>";
    // In file mode the notice text stays but the re-process form is left out.
    if (!c.Dosya) yenidenIsleFormu(w, c, v.Klasor, v.Musteri, v.EskiAylar);
    w << "</div>\n";
  }
  const rapor::Rapor& r = *v.R;
  if (v.BankaYok)
    w << "<div class=\"kutu uyari\"><p><strong>Banka dosyası verilmedi:</strong> ödemelerin "
         "bankaya gelip gelmediğine bakılmadı; bu yüzden bütün ödemeler \"karşılığı görünmüyor\" "
         "sınıfında duruyor.</p></div>\n";
  if (!r.KapsamUyarisi.empty()) {
    w << "<div class=\"kutu uyari\"><p><strong>Banka dosyası kısa:</strong> ";
    w.Metin(r.KapsamUyarisi) << "</p></div>\n";
  }
  if (!r.BilinmeyenTurler.empty()) {
    w << "<div class=\"kutu uyari\"><p><strong>Tür tablosunda olmayan satırlar:</strong> bu "
         "satırlar ödemelerde sayıldı, ama kesinti denetimine ve fatura dökümüne girmedi.</p><ul>";
    // One list item per unknown type: its side's name, the type text, the row count, then credit
    // and debit as money.
    for (const donustur::TurSaglama& t : r.BilinmeyenTurler) {
      w << "<li>";
      w.Metin(donustur::TarafAdi(t.Taraf)) << ": \"";
      w.Metin(t.Tur) << "\", ";
      sayiYaz(w, t.Adet);
      w << " satır, alacak ";
      w.Metin(ekranTL(t.Alacak)) << " TL, borç ";
      w.Metin(ekranTL(t.Borc)) << " TL</li>";
    }
    w << "</ul></div>\n";
  }
  for (const std::string& d : r.Dikkat) {
    w << "<div class=\"kutu uyari\"><p><strong>Dikkat:</strong> ";
    w.Metin(satirMetni(c, d)) << "</p></div>\n";
  }
}

// Writes the headline counts. bankada counts items whose Kaynak is exactly "banka", and the rest
// count as statement items, so 7 items with 2 bank ones read "ekstrede 5, bankada 2". The
// reference/amount split of matches is shown only when TutarlaSayisi is nonzero: 10 matches with 3
// amount-only read "7 referansla, 3 yalnız tutar ve tarihle".
void rakamlar(HtmlYazici& w, const rapor::Rapor& r) {
  const auto eslesen = static_cast<std::int64_t>(r.Eslesmeler.size());
  const auto kalem = static_cast<std::int64_t>(r.Kalemler.size());
  std::int64_t bankada = 0;
  for (const rapor::Kalem& k : r.Kalemler) bankada += k.Kaynak == "banka" ? 1 : 0;
  w << "<div class=\"ozet\"><div><strong>";
  sayiYaz(w, r.BeklenenSayisi);
  w << "</strong> beklenen ödeme</div><div><strong>";
  sayiYaz(w, r.BankaSayisi);
  w << "</strong> ilgili banka satırı</div><div><strong>";
  sayiYaz(w, eslesen);
  w << "</strong> eşleşen ödeme";
  if (r.TutarlaSayisi != 0) {
    w << " (";
    sayiYaz(w, eslesen - r.TutarlaSayisi);
    w << " referansla, ";
    sayiYaz(w, r.TutarlaSayisi);
    w << " yalnız tutar ve tarihle)";
  }
  w << "</div><div><strong>";
  sayiYaz(w, kalem);
  w << "</strong> açıklama isteyen kalem";
  if (kalem > 0) {
    w << "<br><small>ekstrede ";
    sayiYaz(w, kalem - bankada);
    w << ", bankada ";
    sayiYaz(w, bankada);
    w << "</small>";
  }
  w << "</div></div>\n";
  // Type counts go on one line separated by " · "; nothing is written when the list is empty.
  if (!r.TurSayilari.empty()) {
    w << "<p class=\"not\">";
    for (std::size_t i = 0; i < r.TurSayilari.size(); ++i) {
      if (i > 0) w << " · ";
      w.Metin(r.TurSayilari[i].Ad) << ": ";
      sayiYaz(w, r.TurSayilari[i].Adet);
    }
    w << "</p>\n";
  }
}

// Writes the open-classes table, then the per-channel and per-bank-file breakdowns. fazla, true
// when any overpaid payment exists, adds the negative overpaid row, an extra clause in the totals
// note and an extra column in the channel table. Indexing into Siniflar assumes its order is
// fixed.
void siniflar(HtmlYazici& w, const rapor::Rapor& r) {
  const bool fazla = r.Fazla.Odeme != 0;
  w << "<section class=\"kart\"><h2>Açık kalan ödemeler (geç gelenler dahil)</h2><div "
       "class=\"tablo-kap\"><table>";
  basliklar(w, {"Sınıf", "Adet", "Tutar (TL)"});
  for (std::size_t i = 0; i < r.Siniflar.size(); ++i) {
    const rapor::Sinif& s = r.Siniflar[i];
    w << "<tr><td>";
    w.Metin(s.Ad);
    // The candidates explanation goes only on the entry at index 2, so it depends on the third
    // class being the candidate one.
    if (i == 2)
      w << " <small>(bankada birden çok ya da tutarı tam tutmayan bir karşılık var; hangisi "
           "olduğuna siz karar verirsiniz)</small>";
    if (s.Yatan != 0) {
      w << " <small>(bankaya gelen kısım ";
      w.Metin(ekranTL(s.Yatan)) << " ayrıca)</small>";
    }
    w << "</td>";
    sayiHucresi(w, s.Odeme);
    tlHucresi(w, s.Tutar);
    w << "</tr>";
  }
  if (fazla) {
    w << "<tr><td>";
    // The overpaid amount gets its own cell with the "eksi" class instead of tlHucresi, marking it
    // as lowering the open total.
    w.Metin(r.Fazla.Ad) << " <small>(eksi yazılır: açık tutarı azaltır)</small></td>";
    sayiHucresi(w, r.Fazla.Odeme);
    w << "<td class=\"sayi eksi\">";
    w.Metin(ekranTL(r.Fazla.Tutar)) << "</td></tr>";
  }
  w << "<tr><td>";
  w.Metin(r.BankaGrubu.Ad) << " <small>(bankaya gelen ama ekstrede karşılığı bulunamayan para; "
                              "açık tutara girmez)</small></td>";
  sayiHucresi(w, r.BankaGrubu.Odeme);
  tlHucresi(w, r.BankaGrubu.Tutar);
  w << "</tr></tbody></table></div><p class=\"not\">Adet, sınıftaki beklenen ödemelerin sayısıdır "
       "(banka grubunda banka satırlarının sayısı).</p><p class=\"not\">Tutarlar: toplam beklenen ";
  w.Metin(ekranTL(r.ToplamBeklenen)) << " TL, 2. bölümde eşleşen banka hareketleri ";
  w.Metin(ekranTL(r.ToplamYatan)) << " TL, aradaki fark ";
  w.Metin(ekranTL(r.ToplamAcik)) << " TL. Bu tutar dört sınıfın toplamıdır";
  if (fazla) w << ", tolerans içinde fazla yatanların eksi tutarıyla birlikte";
  // Siniflar[1] is read unconditionally, so at least two classes must exist. Index 1 is the
  // underpaid class, whose received part is added to the explanation only when nonzero.
  if (r.Siniflar[1].Yatan != 0) {
    w << ", eksik yatan ödemelerin bankaya gelen ";
    w.Metin(ekranTL(r.Siniflar[1].Yatan)) << " TL tutarındaki kısmıyla birlikte";
  }
  w << ". Fark, bankada henüz görünmeyen ya da eksik görünen paradır.</p>";

  if (!r.KanalAra.empty()) {
    w << "<h3>Kanala göre</h3><div class=\"tablo-kap\"><table><thead><tr><th "
         "scope=\"col\">Kanal</th><th scope=\"col\">Geç geldi</th><th scope=\"col\">Eksik "
         "yattı</th><th scope=\"col\">Kararınızı bekliyor</th><th scope=\"col\">Karşılığı "
         "görünmüyor</th>";
    // Header order must match the cells written below: the four class columns line up with
    // k.Siniflar's values in order, then the overpaid column only when fazla, then the bank-group
    // column.
    if (fazla) w << "<th scope=\"col\">Fazla yattı</th>";
    w << "<th scope=\"col\">Bankada karşılığı belirlenemeyen</th></tr></thead><tbody>";
    for (const rapor::KanalToplami& k : r.KanalAra) {
      w << "<tr>";
      hucre(w, donustur::TarafAdi(k.Taraf));
      for (std::int64_t t : k.Siniflar) tlHucresi(w, t);
      if (fazla) tlHucresi(w, k.Fazla);
      tlHucresi(w, k.BankaGrubu);
      w << "</tr>";
    }
    w << "</tbody></table></div>";
  }
  if (!r.HesapAra.empty()) {
    w << "<h3>Banka dosyasına göre</h3><div class=\"tablo-kap\"><table>";
    basliklar(w, {"Banka dosyası", "Eşleşen (2. bölüm)", "Geç gelen", "Eksik yatanlardan gelen",
                  "Aday girişler", "Karşılığı belirlenemeyen"});
    for (const rapor::HesapToplami& h : r.HesapAra) {
      w << "<tr>";
      hucre(w, h.Dosya);
      // The five totals are written in the same order as the header columns that follow "Banka
      // dosyası".
      for (std::int64_t t : {h.Eslesen, h.Gec, h.EksikGelen, h.Aday, h.Grubu}) tlHucresi(w, t);
      w << "</tr>";
    }
    w << "</tbody></table></div><p class=\"not\">Her banka dosyası bir hesap sayılır; pazar "
         "yeri ya da ödeme kuruluşu adı geçmeyen satırlar bu tabloda yoktur.</p>";
  }
  w << "</section>\n";
}

// Writes the cross-check card: per-type row counts with credit, debit and net; a box on commission
// written twice; a box on orders whose commission column is unclear; and the date coverage of each
// file. Each part is skipped when its data is empty or zero.
void saglama(HtmlYazici& w, const rapor::Rapor& r) {
  w << "<section class=\"kart\"><h2>Sağlama</h2><p class=\"not\">Dosyalardaki satırlar türlerine "
       "göre sayıldı; her türün alacak ve borç toplamı ekstredeki toplamlarla karşılaştırılabilir."
       "</p>";
  if (!r.Saglama.empty()) {
    w << "<div class=\"tablo-kap\"><table>";
    basliklar(w, {"Kanal", "Dosya türü", "Tür", "Satır", "Alacak (TL)", "Borç (TL)", "Net (TL)"});
    for (const donustur::TurSaglama& s : r.Saglama) {
      w << "<tr>";
      hucre(w, donustur::TarafAdi(s.Taraf));
      hucre(w, kaynakAdi(s.Kaynak));
      hucre(w, ekranTurAdi(s.Tur));
      sayiHucresi(w, s.Adet);
      tlHucresi(w, s.Alacak);
      tlHucresi(w, s.Borc);
      // Net is credit minus debit through temel::SarmalCikar, so credit 1000 and debit 250 give
      // 750.
      tlHucresi(w, temel::SarmalCikar(s.Alacak, s.Borc));
      w << "</tr>";
    }
    w << "</tbody></table></div>";
  }
  const rapor::KomisyonKopyaOzeti& k = r.KomisyonKopya;
  if (k.Adet != 0) {
    w << "<div class=\"kutu bilgi\"><p>Komisyon hem satış satırlarının içinde hem ayrı satırlarda "
         "yazılmış. Program ";
    sayiYaz(w, k.Adet);
    w << " satırı (toplam ";
    w.Metin(ekranTL(k.Tutar)) << " TL) ikinci kayıt saydı ve komisyonu bir kez düştü. Bu bir "
                                 "varsayımdır; pazar yeri panelinden doğrulayın. Öbür türlü "
                                 "sayılsaydı hesaplanan net toplam ";
    w.Metin(ekranTL(k.Hesaplanan)) << " TL yerine ";
    w.Metin(ekranTL(k.HesaplananOteki)) << " TL olurdu";
    // The alternative expected total is spelled out only when it differs. The pending net pair is
    // added inside that case, and only when BekleyenVar is set.
    if (k.Beklenen != k.BeklenenOteki) {
      w << "; beklenen toplam ";
      w.Metin(ekranTL(k.Beklenen)) << " TL yerine ";
      w.Metin(ekranTL(k.BeklenenOteki)) << " TL";
      if (k.BekleyenVar) {
        w << ", ödemesi görünmeyen satırların neti ";
        w.Metin(ekranTL(k.BekleyenNet)) << " TL yerine ";
        w.Metin(ekranTL(k.BekleyenNetOteki)) << " TL";
      }
      w << " olurdu.";
    } else {
      w << "; beklenen toplam değişmezdi.";
    }
    w << "</p></div>";
  }
  const rapor::KomisyonSutunuOzeti& ks = r.KomisyonSutunu;
  if (!ks.Emirler.empty()) {
    w << "<div class=\"kutu bilgi\"><p>";
    sayiYaz(w, static_cast<std::int64_t>(ks.Emirler.size()));
    w << " ödeme emrinde (";
    w.Metin(ks.EmirMetni()) << ") komisyon sütununun ayrıca düşülüp düşülmediği anlaşılamadı. "
                               "Dosyalardaki komisyon toplamı ";
    w.Metin(ekranTL(ks.Toplam)) << " TL olarak sayıldı; bu bir varsayımdır. Sütun ayrıca "
                                   "düşüldüyse toplam ";
    w.Metin(ekranTL(ks.Kesildi)) << " TL, düşülmediyse ";
    w.Metin(ekranTL(ks.Yazili)) << " TL olur.</p></div>";
  }
  if (!r.Kapsam.empty()) {
    w << "<h3>Dosyaların kapsadığı tarihler</h3><div class=\"tablo-kap\"><table>";
    basliklar(w, {"Dosya", "Dosya türü", "Karşı taraf", "İlk tarih", "Son tarih", "Tarihli satır"});
    for (const donustur::DosyaKapsami& d : r.Kapsam) {
      w << "<tr>";
      hucre(w, d.Dosya);
      hucre(w, kaynakAdi(d.Kaynak));
      hucre(w, donustur::TarafAdi(d.Taraf));
      // Files with no dated rows get two blank cells rather than dates taken from their
      // zero-valued Ilk and Son.
      if (d.Satir > 0) {
        tarihHucresi(w, d.Ilk);
        tarihHucresi(w, d.Son);
      } else {
        w << "<td></td><td></td>";
      }
      sayiHucresi(w, d.Satir);
      w << "</tr>";
    }
    w << "</tbody></table></div><p class=\"not\">Tarihler satırlardan alındı: işlem tarihi, "
         "hakediş tarihi, hareket tarihi.</p>";
  }
  w << "</section>\n";
}

// Writes section 1. An empty item list writes a one-line message, closes the section itself and
// returns early. Otherwise it writes one row per item and then a fixed legend of item types and of
// how the difference column is signed.
void kalemler(HtmlYazici& w, const rapor::Rapor& r) {
  w << "<section class=\"kart\"><h2>1. Açıklama isteyen kalemler</h2>";
  if (r.Kalemler.empty()) {
    w << "<p>Açık kalem yok: her beklenen ödeme bankada karşılığını buldu.</p></section>\n";
    return;
  }
  w << "<p class=\"not\">Bir ödeme iki kez görünebilir: ekstrede beklenen olarak ve bankada gelen "
       "olarak.</p><div class=\"tablo-kap\"><table>";
  basliklar(
      w, {"Tür", "Kaynak", "Karşı taraf", "Referans", "Tarih", "Tutar (TL)", "Fark (TL)", "Not"});
  for (const rapor::Kalem& k : r.Kalemler) {
    w << "<tr><td><span class=\"etiket\">";
    w.Metin(k.Tur) << "</span></td>";
    hucre(w, k.Kaynak);
    hucre(w, donustur::TarafAdi(k.KarsiTaraf));
    w << "<td class=\"";
    w.Metin(refSinifi(k.Ref)) << "\">";
    w.Metin(k.Ref) << "</td>";
    tarihHucresi(w, k.Tarih);
    tlHucresi(w, k.Tutar);
    // A blank cell keeps the column count when an item has no difference to show.
    if (k.FarkVar)
      tlHucresi(w, k.Fark);
    else
      w << "<td></td>";
    // Joins location and note with "; " only when both are present, so Yer "b.csv:12" and Not "x"
    // give "b.csv:12; x", and either alone stands unchanged.
    std::string not_ = k.Yer;
    if (!k.Yer.empty() && !k.Not.empty()) not_ += "; ";
    not_ += k.Not;
    // uzunSozcuk decides whether the note cell gets the "uzun" class.
    w << (uzunSozcuk(not_) ? Guvenli("<td class=\"uzun\">") : Guvenli("<td>"));
    w.Metin(not_) << "</td></tr>";
  }
  w << "</tbody></table></div><details><summary>Türler ne anlama geliyor?</summary><table>"
       "<tbody>"
       "<tr><th scope=\"row\">tolerans içinde fark</th><td>Bankaya gelen tutar beklenenden "
       "kuruşlarla ayrılıyor.</td></tr>"
       "<tr><th scope=\"row\">zamanlama farkı</th><td>Para geldi, ama beklenen tarihten uzak "
       "bir günde.</td></tr>"
       "<tr><th scope=\"row\">karşılığı yok</th><td>Bu ödemenin bankada karşılığı "
       "bulunamadı.</td></tr>"
       "<tr><th scope=\"row\">nedeni belirlenemeyen fark</th><td>Tutar tutmuyor ve nedeni "
       "dosyalardan anlaşılmıyor.</td></tr>"
       "<tr><th scope=\"row\">birden çok aday</th><td>Bankada bu ödemeye uyan birden çok "
       "hareket var; hangisi olduğuna siz karar verirsiniz.</td></tr>"
       "<tr><th scope=\"row\">tek aday</th><td>Bankada uyan tek bir hareket var, ama tutarı "
       "tam tutmuyor.</td></tr>"
       "<tr><th scope=\"row\">komisyon oranında eksik</th><td>Fark, komisyon oranındaki bir "
       "farka denk geliyor.</td></tr>"
       "<tr><th scope=\"row\">kısmi ödeme</th><td>Ödemenin bir kısmı bankaya geldi.</td></tr>"
       "<tr><th scope=\"row\">mükerrer kayıt</th><td>Aynı hareket dosyada iki kez "
       "yazılmış.</td></tr>"
       "<tr><th scope=\"row\">iade</th><td>Hesaptan çıkan bir iade ödemesi.</td></tr>"
       "</tbody></table><p class=\"not\">Fark sütunu tolerans, kısmi ödeme, komisyon ve tek "
       "aday kalemlerinde banka eksi beklenendir; karşılığı yok, birden çok aday, mükerrer ve "
       "nedeni belirlenemeyen kalemlerde işaretsiz tutardır; iadelerde çıkan tutar eksi "
       "yazılır; zamanlama farkında boştur. \"±10 gün\" on gün önce ya da sonra demektir.</p>"
       "<p class=\"not\">Geç gelenler 1. sınıfta, eksik yatanlar 2. sınıfta, adaylı kalemler "
       "3. sınıfta, karşılığı görünmeyenler 4. sınıfta sayılır.</p></details></section>\n";
}

// Writes one match row. Reference matches end with the match type tag (8 cells); amount-and-date
// matches end with the bank description and the evidence (9 cells). This matches the two header
// lists in eslesmeler.
void eslesmeSatiri(HtmlYazici& w, const rapor::Eslesme& e, bool referansli) {
  w << "<tr><td class=\"";
  w.Metin(refSinifi(e.Ref)) << "\">";
  w.Metin(e.Ref) << "</td>";
  hucre(w, donustur::TarafAdi(e.KarsiTaraf));
  tarihHucresi(w, e.Tarih);
  tlHucresi(w, e.Tutar);
  tarihHucresi(w, e.BankaTarih);
  tlHucresi(w, e.BankaTutar);
  hucre(w, e.BankaYer);
  if (referansli) {
    w << "<td><span class=\"etiket\">";
    w.Metin(e.Tur) << "</span></td>";
  } else {
    hucre(w, e.BankaAciklama);
    hucre(w, e.Kanit);
  }
  w << "</tr>";
}

void eslesmeler(HtmlYazici& w, const rapor::Rapor& r) {
  w << "<section class=\"kart\"><h2>2. Eşleşen ödemeler</h2>";
  if (r.Eslesmeler.empty()) {
    w << "<p>Eşleşen ödeme yok.</p></section>\n";
    return;
  }
  // The first table is written when TutarlaSayisi is below the match count, the second when it is
  // nonzero. Rows for each table are picked by the match's own Referansli flag. For example, 5
  // matches with TutarlaSayisi 5 write only the second table.
  if (r.TutarlaSayisi < static_cast<std::int64_t>(r.Eslesmeler.size())) {
    w << "<div class=\"tablo-kap\"><table>";
    basliklar(w, {"Referans", "Karşı taraf", "Beklenen tarih", "Beklenen (TL)", "Banka tarihi",
                  "Yatan (TL)", "Banka satırı", "Eşleşme"});
    for (const rapor::Eslesme& e : r.Eslesmeler)
      if (e.Referansli) eslesmeSatiri(w, e, true);
    w << "</tbody></table></div><p class=\"not\">Birebir: tutar tam tuttu; toleranslı: kuruşlarla "
         "ayrıldı; bölünmüş: ödeme bankaya birden çok harekette geldi.</p>";
  }
  if (r.TutarlaSayisi != 0) {
    w << "<h3>Yalnız tutar ve tarihle bulunanlar</h3><p class=\"not\">Bunlar bir referansla "
         "bağlanmadı; deftere işlemeden önce banka satırında kontrol edin.</p><div "
         "class=\"tablo-kap\"><table>";
    basliklar(w, {"Referans", "Karşı taraf", "Beklenen tarih", "Beklenen (TL)", "Banka tarihi",
                  "Görülen (TL)", "Banka satırı", "Banka açıklaması", "Neye dayanıyor"});
    for (const rapor::Eslesme& e : r.Eslesmeler)
      if (!e.Referansli) eslesmeSatiri(w, e, false);
    w << "</tbody></table></div>";
  }
  w << "</section>\n";
}

// Writes section 3: one row per payment order or settlement summary, a footer that explains how
// the computed net is formed (worded by PazaryeriVar), and the monthly stopaj table with its
// totals row when stopaj data exists.
void dokum(HtmlYazici& w, const rapor::Rapor& r) {
  w << "<section class=\"kart\"><h2>3. Ödeme emri ve hakediş dökümü</h2><div "
       "class=\"tablo-kap\"><table>";
  basliklar(w, {"Referans", "Tarih", "Satır", "Hesaplanan net (TL)", "Ödenen (TL)", "Fark (TL)",
                "Kesintiler"});
  for (const donustur::Ozet& o : r.Ozetler) {
    w << "<tr><td class=\"";
    w.Metin(refSinifi(o.Ref)) << "\">";
    w.Metin(o.Ref) << "</td>";
    tarihHucresi(w, o.Tarih);
    sayiHucresi(w, o.Satir);
    tlHucresi(w, o.Hesaplanan);
    // With a paid amount, the difference is computed minus paid, so 1000 computed and 950 paid
    // give 50. Without one, both cells stay blank, except that marketplace rows say that there is
    // no payment row.
    if (o.Odenen) {
      tlHucresi(w, *o.Odenen);
      tlHucresi(w, temel::SarmalCikar(o.Hesaplanan, *o.Odenen));
    } else {
      w << (o.Pazaryeri ? Guvenli("<td>ödeme satırı yok</td>") : Guvenli("<td></td>"))
        << "<td></td>";
    }
    hucre(w, ekranKesintileri(o));
    w << "</tr>";
  }
  w << "</tbody></table></div><p class=\"not\">";
  if (r.PazaryeriVar)
    w << "Hesaplanan net, ödeme emrine bağlı ekstre satırlarının alacak eksi borç toplamıdır.";
  else
    w << "Hesaplanan net, hakediş satırlarındaki tutarlardan komisyon ve ücret düşülerek "
         "bulunur.";
  w << "</p>";
  if (!r.Stopaj.empty()) {
    w << "<h3>Stopaj özeti</h3><p class=\"not\">Stopaj, ödeme emrinin ayına göre toplandı. "
         "Kesilen, stopaj satırlarının borcu; İptal, alacağıdır. Mahsup ve beyan mali müşavirin "
         "kararıdır.</p><div class=\"tablo-kap\"><table>";
    basliklar(w, {"Ay", "Ödeme emri", "Kesilen (TL)", "İptal (TL)", "Net (TL)"});
    for (const rapor::StopajAyi& s : r.Stopaj) {
      w << "<tr>";
      hucre(w, s.AyAdi);
      sayiHucresi(w, s.Odeme);
      tlHucresi(w, s.Kesilen);
      tlHucresi(w, s.Iptal);
      tlHucresi(w, s.Net);
      w << "</tr>";
    }
    // The totals row leaves the order-count cell blank; only the three amounts are summed.
    w << "<tr><th scope=\"row\">Toplam</th><td></td>";
    tlHucresi(w, r.StopajKesilen);
    tlHucresi(w, r.StopajIptal);
    tlHucresi(w, r.StopajNet);
    w << "</tr></tbody></table></div>";
  }
  w << "</section>\n";
}

// Writes the pending marketplace rows as section 4; rapor calls it only when Bekleyen is
// non-empty, which shifts the next section's number.
void bekleyen(HtmlYazici& w, const rapor::Rapor& r) {
  w << "<section class=\"kart\"><h2>4. Bu dosyalarda ödemesi görünmeyen pazar yeri satırları"
       "</h2><p>Toplam net ";
  w.Metin(ekranTL(r.BekleyenNet)) << " TL. Bu satırlar bu dosyalarda bir ödeme emrine bağlı "
                                     "değil; çoğu bir sonraki dönemde ödenir.</p><p "
                                     "class=\"not\">Satır içi komisyon satırın kendi tutarından "
                                     "düşülmüştür.</p><div class=\"tablo-kap\"><table>";
  basliklar(w, {"Tür", "Satır", "Ödemeye eklenen (TL)", "Ödemeden düşülen (TL)"});
  for (const donustur::TurToplam& t : r.Bekleyen) {
    w << "<tr>";
    hucre(w, ekranTurAdi(t.Tur));
    sayiHucresi(w, t.Adet);
    tlHucresi(w, t.Alacak);
    tlHucresi(w, t.Borc);
    w << "</tr>";
  }
  w << "</tbody></table></div></section>\n";
}

// Writes the findings table for both the main and the separate findings. Days since the row come
// from gecen(b.Tarih, simdi), so every row counts to the same server time. A zero date shows a
// dash in place of a day count.
void bulguTablosu(HtmlYazici& w, const std::vector<denetim::Bulgu>& bulgular,
                  const temel::Zaman& simdi) {
  w << "<div class=\"tablo-kap\"><table>";
  basliklar(w, {"Kontrol", "Kanal", "Sipariş", "Ürün", "Tarih", "Satırdan bu yana gün",
                "Sorulacak tutar (TL)", "Neyle karşılaştırıldı", "Satır", "Not"});
  for (const denetim::Bulgu& b : bulgular) {
    w << "<tr>";
    hucre(w, b.Kontrol);
    hucre(w, donustur::TarafAdi(b.Kanal));
    hucre(w, b.SiparisNo);
    hucre(w, b.Urun);
    tarihHucresi(w, b.Tarih);
    if (b.Tarih.SifirMi())
      w << "<td class=\"sayi\">–</td>";
    else
      sayiHucresi(w, gecen(b.Tarih, simdi));
    tlHucresi(w, b.Tutar);
    hucre(w, b.Olcu);
    hucre(w, b.Dosya + " " + b.Yer);
    hucre(w, b.Not);
    w << "</tr>";
  }
  w << "</tbody></table></div>";
}

// Writes the receivables table shared by invoice-linked and rejected items. The last cell joins
// file and location with a space.
void alacakTablosu(HtmlYazici& w, const std::vector<denetim::Alacak>& alacaklar) {
  w << "<div class=\"tablo-kap\"><table>";
  basliklar(w, {"Kanal", "Tür", "Sipariş", "Tarih", "Tutar (TL)", "Satır"});
  for (const denetim::Alacak& a : alacaklar) {
    w << "<tr>";
    hucre(w, donustur::TarafAdi(a.Kanal));
    hucre(w, ekranTurAdi(a.Tur));
    hucre(w, a.SiparisNo);
    tarihHucresi(w, a.Tarih);
    tlHucresi(w, a.Tutar);
    hucre(w, a.Dosya + " " + a.Yer);
    w << "</tr>";
  }
  w << "</tbody></table></div>";
}

// Writes the deduction audit card; rapor calls it only when PazaryeriVar is set. It states the
// counts and totals, with the separate group's count and amount added only when Ayri is non-empty,
// then the findings tables, notes, receivables and rejected invoices, each written only when
// present.
void denetimKarti(HtmlYazici& w, const RaporVerisi& v) {
  const denetim::Sonuc& d = v.R->Denetim;
  w << "<section class=\"kart\"><h2>Kesinti denetimi: sorulacak kalemler</h2><p "
       "class=\"not\">Komisyon ve kargo kesintileri satır satır denetlendi. ";
  w.Metin(tanim()) << "</p><p><strong>";
  sayiYaz(w, static_cast<std::int64_t>(d.Bulgular.size()));
  w << " sorulacak kalem</strong>";
  if (!d.Ayri.empty()) {
    w << ", ayrıca ";
    sayiYaz(w, static_cast<std::int64_t>(d.Ayri.size()));
    w << " kalem ayrı gösteriliyor";
  }
  w << "; sorulacak tutar ";
  w.Metin(ekranTL(d.Toplam())) << " TL";
  if (!d.Ayri.empty()) {
    w << ", ayrı gösterilenlerin tutarı ";
    w.Metin(ekranTL(d.AyriToplam())) << " TL";
  }
  w << ".</p>";
  bulguTablosu(w, d.Bulgular, v.Simdi);
  w << "<p class=\"not\">Gün sayısı bugüne (";
  w.Metin(bugun(v.Simdi)) << ") kadardır. Satır sütunu dosyayı ve satırı gösterir. \"Bildirim "
                             "süresi sorulacak\" kontrolü, oran değişikliğinin zamanında "
                             "bildirilip bildirilmediğini sorar.</p>";
  if (!d.Ayri.empty()) {
    w << "<h3>Komisyonu satış tutarından başka bir tutar üzerinden alınmış satırlar</h3><p "
         "class=\"not\">Bu satırlarda komisyon başka bir tutar üzerinden alınmış; ayrıca "
         "sorulmalıdır.</p>";
    bulguTablosu(w, d.Ayri, v.Simdi);
  }
  if (!d.Notlar.empty()) {
    w << "<ul>";
    for (const std::string& n : d.Notlar) {
      w << "<li>";
      w.Metin(n) << "</li>";
    }
    w << "</ul>";
  }
  if (!d.Alacaklar.empty()) {
    w << "<h3>Faturaya bağlı alacaklar</h3><p class=\"not\">Bu tutarlar satıcının kestiği "
         "faturaya karşılık ödenir.</p>";
    alacakTablosu(w, d.Alacaklar);
  }
  if (!d.Reddedilen.empty()) {
    w << "<h3>Reddedilen faturalar</h3>";
    alacakTablosu(w, d.Reddedilen);
  }
  w << "</section>\n";
}

// Writes the invoice listing grouped by year and then by month. A Yil of 0 gathers invoices with
// unreadable dates and changes both the heading and the total label. Each month ends with a
// subtotal row and each year with a total row.
void faturalar(HtmlYazici& w, const rapor::Rapor& r) {
  const fatura::Dokum& f = r.Faturalar;
  w << "<section class=\"kart\"><h2>Kesinti faturaları dökümü</h2><p class=\"not\">Faturalar "
       "ekstre satırlarından yeniden kuruldu.</p><p><strong>";
  sayiYaz(w, f.Adet);
  w << " fatura.</strong></p>";
  for (const fatura::Yil& y : f.Yillar) {
    w << "<h3>";
    if (y.Yil == 0)
      w << "Tarihi okunamayan faturalar";
    else
      w.Metin(std::to_string(y.Yil));
    w << "</h3>";
    if (y.OncekiYil)
      w << "<p class=\"kutu uyari\">Bu faturalar geçen yılın: KDV indirimi için süre bu yılın "
           "sonunda biter.</p>";
    w << "<div class=\"tablo-kap\"><table>";
    basliklar(w, {"Ay", "Kanal", "Fatura no", "Numaranın kaynağı", "Tarih", "Tür", "Tutar (TL)",
                  "Satır", "İlk satır"});
    for (const fatura::Ay& a : y.Aylar) {
      for (const fatura::Fatura& ft : a.Faturalar) {
        w << "<tr>";
        hucre(w, a.AyAdi);
        hucre(w, donustur::TarafAdi(ft.Kanal));
        hucre(w, ft.No);
        hucre(w, ft.NoKaynagi);
        tarihHucresi(w, ft.Tarih);
        hucre(w, faturaTurAdi(ft.Tur));
        tlHucresi(w, ft.Tutar);
        sayiHucresi(w, ft.Satir);
        hucre(w, yerMetni(ft.Dosya, ft.Yer));
        w << "</tr>";
      }
      // colspan 6 covers the first six columns, so the amount falls under "Tutar" and the two
      // blank cells fill "Satır" and "İlk satır", giving the nine header columns.
      w << "<tr><th scope=\"row\" colspan=\"6\">";
      w.Metin(a.AyAdi) << " toplamı</th>";
      tlHucresi(w, a.Toplam);
      w << "<td></td><td></td></tr>";
    }
    w << "<tr><th scope=\"row\" colspan=\"6\">";
    if (y.Yil == 0)
      w << "Tarihi okunamayanların";
    else
      w.Metin(std::to_string(y.Yil));
    w << " toplamı</th>";
    tlHucresi(w, y.Toplam);
    w << "<td></td><td></td></tr></tbody></table></div>";
  }
  if (!f.Notlar.empty()) {
    w << "<ul>";
    for (const std::string& n : f.Notlar) {
      w << "<li>";
      w.Metin(n) << "</li>";
    }
    w << "</ul>";
  }
  w << "</section>\n";
}

}  // namespace

// Assembles the page in reading order. Steps and the outputs card appear only on screen. The
// other-bank-rows section is numbered 5 when the pending section took 4, and 4 otherwise. The
// audit card needs marketplace data, and the invoice card needs at least one invoice or a note.
void rapor(HtmlYazici& w, const Cerceve& c, const RaporVerisi& v) {
  const rapor::Rapor& r = *v.R;
  bas(w, c);
  if (!c.Dosya) adimlar(w, 3);
  ozetKarti(w, c, v);
  if (!c.Dosya) hazirlananlar(w, c, v);
  notlar(w, c, v);
  rakamlar(w, r);
  siniflar(w, r);
  saglama(w, r);
  kalemler(w, r);
  eslesmeler(w, r);
  dokum(w, r);
  if (!r.Bekleyen.empty()) bekleyen(w, r);
  w << "<section class=\"kart\"><h2>" << (r.Bekleyen.empty() ? Guvenli("4") : Guvenli("5"))
    << ". Bankadaki diğer satırlar</h2><p>Açıklamasında ya da gönderen adında bir pazar yeri ya da "
       "ödeme kuruluşu adı geçmeyen ";
  sayiYaz(w, r.BankaDiger);
  w << " banka satırı rapora alınmadı (kira, maaş, başka firmaların ödemeleri gibi).</p>"
       "</section>\n";
  if (r.PazaryeriVar) denetimKarti(w, v);
  if (r.Faturalar.Adet > 0 || !r.Faturalar.Notlar.empty()) faturalar(w, r);
  if (!r.Uyarilar.empty()) {
    w << "<section class=\"kart\"><h2>Uyarılar</h2><ul>";
    for (const std::string& u : r.Uyarilar) {
      w << "<li>";
      // Warning lines go through satirMetni, so on screen they lose command-line hints and in a
      // file they stay verbatim.
      w.Metin(satirMetni(c, u)) << "</li>";
    }
    w << "</ul></section>\n";
  }
  son(w, c);
}

}  // namespace arayuz::sablon
