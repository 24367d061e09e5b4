/*
 * Handles the column page's submit and the run that follows it. The shared session is copied under
 * the mutex, and the copy takes each file's posted side, sheet, date patterns, decimal mark and
 * column numbers. The copy is written back only while the held session has the same id. Then
 * either the column page returns with one message, or oturumuCalistir runs the input built by
 * oturumGirdisi, optionally saves the profile and month summary, stores the report and redirects
 * to it with a 303. Every submit counts each file's table against a fresh cell budget, and a
 * submit past it keeps every file's old table. Forms with no session or another session's id go to
 * eskiSutunSayfasi.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <mutex>
#include <set>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/ay_ozeti_ic.h"
#include "arayuz/ay/ay_yolu_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/ay/oturum_ic.h"
#include "arayuz/ay/rapor_deposu_ic.h"
#include "arayuz/ay/tani_ic.h"
#include "arayuz/ay/tarih_bicimi.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "uygula/uygula.h"

namespace arayuz {

namespace {

// The sub pages a run may open directly instead of the report page.
constexpr std::array<std::string_view, 6> kAltSayfalar{"itiraz",           "musteri",   "beyan",
                                                       "stopaj-cizelgesi", "paket.zip", "urunler"};

// How many distinct type values a fresh payment-row guess looks at.
constexpr std::size_t kTurTahmini = 500;

// A posted column number, when it names one of the table's columns.
std::optional<std::size_t> sutunNo(std::string_view metin, std::size_t sutunSayisi) {
  // from_chars accepts no leading '+', so one is dropped first: "+3" reads as 3, while "+-1" still
  // ends up negative and is refused.
  if (metin.starts_with('+')) metin.remove_prefix(1);
  long long n = -1;
  const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), n);
  // With 5 headers: "3" gives 3, "5" is one past the end, "-1" is negative, "2x" leaves unread
  // text and "" is empty, so the last four give nullopt.
  if (hata != std::errc() || son != metin.data() + metin.size() || metin.empty() || n < 0 ||
      static_cast<unsigned long long>(n) >= sutunSayisi)
    return std::nullopt;
  return static_cast<std::size_t>(n);
}

}  // namespace

// Builds the run input from a session and lists, in file order, each unmapped field as "file name:
// label". Any type other than marketplace or payment goes to Banka.
std::pair<std::vector<std::string>, uygula::Girdi> oturumGirdisi(const oturum& o) {
  uygula::Girdi g;
  g.PazaryeriTaraf = o.PazaryeriTaraf;
  g.OdemeTaraf = o.OdemeTaraf;
  g.Anlasmalar = o.Girdiler.Anlasmalar();
  g.Esikler = o.Girdiler.Denetim.Esikler;
  g.Maliyetler = o.Girdiler.Maliyetler;
  g.KDV = o.Girdiler.KDV;
  std::vector<std::string> eksik;
  for (const yuklu& d : o.Dosyalar) {
    // The run keeps its own guesses in its files, so it takes copies of the tables.
    donustur::Dosya dosya;
    dosya.Tablo = *d.Tablo;
    dosya.Esleme = d.Esleme;
    dosya.Taraf = d.Taraf;
    if (d.Tur == uygula::TurPazaryeri)
      g.Pazaryeri.push_back(std::move(dosya));
    else if (d.Tur == uygula::TurOdeme)
      g.Odeme.push_back(std::move(dosya));
    else
      g.Banka.push_back(std::move(dosya));
    // The missing fields are checked against the mapping the file holds now, so a column chosen on
    // this submit already counts.
    for (const std::string& etiket : uygula::Eksikler(d.Tur, d.Esleme, *d.Tablo))
      eksik.push_back(d.Tablo->Ad + ": " + etiket);
  }
  return {std::move(eksik), std::move(g)};
}

void AyYolu::calistir(Yazici& w, const Istek& istek) {
  // A body that could not be read as a form sends the home page with the parse error.
  if (!istek.govde) {
    ana(w, istek.govde.error().Metin());
    return;
  }
  // The lock is held only to take the pointer; all the work below is done on a copy without it.
  std::shared_ptr<const arayuz::oturum> simdiki;
  {
    std::lock_guard kilit(mu);
    simdiki = oturum;
  }
  if (!simdiki) {
    eskiSutunSayfasi(w, istek, nullptr);
    return;
  }
  // The copy shares the tables, which nobody changes; a re-read sheet replaces one.
  arayuz::oturum o = *simdiki;
  // The copy starts with empty Hata and Tani, so what an earlier stored submit left there does not
  // travel on with this one.
  o.Hata.clear();
  o.Tani.clear();
  // A form from an older upload names columns of other tables, so none of it is applied.
  if (istek.FormDegeri("oturum") != o.Kimlik) {
    eskiSutunSayfasi(w, istek, &o);
    return;
  }
  o.Taraflar = istek.FormDegeri("taraflar");
  // Only the exact value "1" asks for the profile to be kept.
  o.ProfilKaydet = istek.FormDegeri("profilKaydet") == "1";

  std::vector<std::string> sayfaNotlari, okumaHatalari, tarihHatalari;
  std::vector<std::size_t> degisen;  // the files whose sheet changed
  bool turDegisti = false;
  // A sheet chosen here was never counted by the upload: every file's table is counted
  // afresh, a re-read one as soon as it is read, and past the limit no sheet is read.
  tablo::Butce butce = tablo::YeniButce();
  bool butceAsildi = false;
  // Once the budget is passed this returns false for every later table, and only the first overrun
  // message is kept.
  const auto say = [&](const tablo::Tablo& t) {
    if (butceAsildi) return false;
    if (auto sayildi = butce.Say(t); !sayildi) {
      butceAsildi = true;
      okumaHatalari.push_back(sayildi.error().Metin());
      return false;
    }
    return true;
  };
  for (std::size_t no = 0; no < o.Dosyalar.size(); ++no) {
    yuklu& d = o.Dosyalar[no];
    // Form fields carry the file's index, e.g. file 2's sheet is posted as "d2_sayfa".
    const auto deger = [&](std::string_view sonek) {
      return istek.FormDegeri(temel::Bicimle("d%d_%s", no, sonek));
    };
    const std::string taraf = deger("taraf");
    // A posted side is taken only when it is one offered for the file's type; otherwise the
    // earlier side stays.
    for (const uygula::TarafSecenegi& t : uygula::Taraflar(d.Tur))
      if (t.Deger == taraf) d.Taraf = taraf;

    const std::string sayfa = deger("sayfa");
    // Only files that kept their bytes (d.Veri) can switch sheets; for a CSV file a posted sheet
    // is ignored and the rest of its form applies.
    if (!sayfa.empty() && sayfa != d.Tablo->Sayfa && d.Veri) {
      // Whatever else the form says of this file names the old sheet's columns.
      if (butceAsildi) continue;
      auto yeni = tablo::OkuSayfa(d.Tablo->Ad, *d.Veri, sayfa);
      if (!yeni) {
        okumaHatalari.push_back(yeni.error().Metin());
        // A sheet that fails to read leaves the old table in place, and that table is still
        // counted.
        say(*d.Tablo);
        continue;
      }
      // A new sheet past the budget is dropped here, and the old table is not counted again.
      if (!say(*yeni)) continue;
      sayfaNotlari.push_back(temel::Bicimle("%s: artık %q sayfası okunuyor", d.Tablo->Ad, sayfa));
      // The old mapping, date texts and Kayitli named the old sheet's columns, so they are
      // replaced by a fresh guess or cleared.
      d.Esleme = uygula::OtomatikEsleme(d.Tur, *yeni);
      d.TarihMetni.clear();
      d.OdemeTarihMetni.clear();
      d.Kayitli.clear();
      d.Tablo = std::make_shared<const tablo::Tablo>(std::move(*yeni));
      // Recorded so that a later budget overrun can put back this file's old entry.
      degisen.push_back(no);
      continue;
    }
    // Every unchanged table counts too, so a chosen sheet is weighed together with all the others.
    say(*d.Tablo);

    const tablo::Tablo& t = *d.Tablo;
    const bool pazaryeri = d.Tur == uygula::TurPazaryeri;
    d.TarihMetni = deger("tarihBicimi");
    // The typed text is kept even when it fails, so the column page shows it again; the error is
    // only collected.
    auto tarihDuzeni = GoBicimi(d.TarihMetni);
    if (!tarihDuzeni) tarihHatalari.push_back(t.Ad + ": " + tarihDuzeni.error().Metin());
    // Only marketplace files have a payment date pattern; for others the layout stays empty and
    // never fails.
    temel::HataVeya<std::string> odemeDuzeni = std::string();
    if (pazaryeri) {
      d.OdemeTarihMetni = deger("odemeTarihiBicimi");
      odemeDuzeni = GoBicimi(d.OdemeTarihMetni);
      if (!odemeDuzeni)
        tarihHatalari.push_back(t.Ad + ", ödeme tarihi: " + odemeDuzeni.error().Metin());
    }

    donustur::Esleme e;
    // Any other mark would split amounts at it ("0" reads "100" as 1,00): the file's
    // choice stays, as it does for a side that is not offered.
    const std::string ondalik = deger("ondalik");
    e.Ondalik = ondalik.empty() || ondalik == "," || ondalik == "." ? ondalik : d.Esleme.Ondalik;
    e.OdemeTuru = deger("odemeTuru");
    // A failed pattern leaves an empty layout, but its collected error stops the submit before any
    // run.
    e.TarihBicimi = tarihDuzeni.value_or("");
    e.OdemeTarihiBicimi = odemeDuzeni.value_or("");
    // Continuation rows are merged only for bank files, and only when "1" is posted.
    e.DevamBirlestir = d.Tur == uygula::TurBanka && deger("devam") == "1";
    // A field whose posted number names no column is left out of the mapping, so it shows as
    // unmapped.
    for (const donustur::Alan& alan : uygula::Alanlar(d.Tur))
      if (const auto n = sutunNo(deger(alan.Ad), t.Basliklar.size()))
        e.Alanlar[std::string(alan.Ad)] = t.Basliklar[*n];
    if (pazaryeri) {
      const auto tur = e.Alanlar.find("tur");
      const std::string turSutunu = tur == e.Alanlar.end() ? std::string() : tur->second;
      // turOnceki is the type column the page showed. When the chosen column differs, the typed
      // payment type is replaced by a guess from at most 500 distinct values of the new column,
      // and the submit stops so the user can check it.
      if (deger("turOnceki") != turSutunu) {
        e.OdemeTuru =
            donustur::OdemeTuruTahmini(donustur::FarkliDegerler(t, turSutunu, kTurTahmini));
        turDegisti = true;
      }
    }
    d.Esleme = std::move(e);
  }

  // A submit past the budget takes none of its sheets: every file keeps its table.
  if (butceAsildi) {
    // Only files in degisen are put back from the snapshot, and the other files keep this submit's
    // choices. Dropping the sheet notes lets the budget message show instead.
    for (std::size_t no : degisen) o.Dosyalar[no] = simdiki->Dosyalar[no];
    sayfaNotlari.clear();
  }
  {
    std::lock_guard kilit(mu);
    // If another upload replaced the session meanwhile, this submit's choices are not stored.
    if (oturum && oturum->Kimlik == o.Kimlik) oturum = std::make_shared<const arayuz::oturum>(o);
  }
  // Built before o is moved into the page or the run.
  auto [eksik, girdi] = oturumGirdisi(o);

  // Checks run in this order: sheet notes, read and date errors, missing fields, a changed type
  // column. Only a submit with none of these runs.
  if (!sayfaNotlari.empty()) {
    sutunlaraDon(w, std::move(o),
                 birlestir(sayfaNotlari, "; ") + ". Sütunları kontrol edip yeniden çalıştırın.",
                 "");
    return;
  }
  if (!okumaHatalari.empty() || !tarihHatalari.empty()) {
    // Read errors come first, then a single date part whose messages stay in file order.
    std::vector<std::string> parcalar = okumaHatalari;
    if (!tarihHatalari.empty())
      parcalar.push_back("Tarih biçimi: " + birlestir(tarihHatalari, "; "));
    sutunlaraDon(w, std::move(o), birlestir(parcalar, "; "), "");
    return;
  }
  if (!eksik.empty()) {
    sutunlaraDon(w, std::move(o), "Şu alanların sütununu seçin: " + birlestir(eksik, "; "), "");
    return;
  }
  if (turDegisti) {
    sutunlaraDon(w, std::move(o),
                 "İşlem türü sütununu değiştirdiniz; ödeme satırının türünü yeni listeden "
                 "kontrol edip yeniden çalıştırın.",
                 "");
    return;
  }
  // Copied out first because o is moved into the same call, and a view into o.Taraflar would then
  // point into the moved-from session.
  const std::string taraflar = o.Taraflar;
  oturumuCalistir(w, istek, std::move(o), taraflar, true, std::move(girdi));
}

// Without folder, customer and month in the form, the home page asks for files. With them, a
// status page names the month the form was for and, when the session has a customer, the month
// open now.
void AyYolu::eskiSutunSayfasi(Yazici& w, const Istek& istek, const arayuz::oturum* o) {
  const std::string klasorYolu = istek.FormDegeri("klasor"), musteri = istek.FormDegeri("musteri"),
                    ay = istek.FormDegeri("ay");
  if (klasorYolu.empty() || musteri.empty() || ay.empty()) {
    ana(w, o != nullptr
               ? "Bu sütun sayfası eski: daha önceki bir yüklemeye ait. Dosyaları yeniden seçin."
               : "Önce dosyaları seçin.");
    return;
  }
  // kimOf gives the label shown on the page, e.g. "Deniz Ticaret, Ekim 2026".
  const std::string etiket = kimOf(musteri, ay);
  sablon::DurumVerisi v;
  v.Baslik = etiket + ": sütun sayfası eski";
  v.Mesaj = o != nullptr && !o->Musteri.empty()
                ? "Bu sütun sayfası eski: " + etiket + " için açılmıştı, bu arada " +
                      kimOf(o->Musteri, o->Ay) +
                      " açıldı. Program her seferinde bir ayın sütunlarını tutar."
                : "Bu sütun sayfası eski: " + etiket +
                      " için açılmıştı, program artık başka bir dosya grubunun sütunlarını "
                      "tutuyor.";
  v.Ek =
      "Ayın sütunlarını yeniden açıp çalıştırın; ya da panoya dönüp ayı \"Raporu aç\" ile "
      "açın.";
  // Yeniden, Klasor, Musteri and Ay carry what the page needs to reopen that month's columns.
  v.Yeniden = true;
  v.Klasor = klasorYolu;
  v.Musteri = musteri;
  v.Ay = ay;
  sablon::Cerceve c;
  c.SayfaAdi = "Eski sütun sayfası";
  yolIzi iz;
  iz.Klasor = klasorYolu;
  iz.Kim = etiket;
  iz.Sayfa = "Sütunlar";
  c.Iz = std::move(iz);
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::durum(h, cc, v); }, std::move(c));
}

// Parses the sides text, runs the input at the current time, optionally saves the profile and the
// month summary, stores the report and redirects to it.
void AyYolu::oturumuCalistir(Yazici& w, const Istek& istek, arayuz::oturum o,
                             std::string_view taraflar, bool sutunSayfasindan,
                             uygula::Girdi girdi) {
  auto okunan = donustur::TaraflariOku(taraflar);
  if (!okunan) {
    sutunlaraDon(w, std::move(o), okunan.error().Metin(), "");
    return;
  }
  girdi.Taraflar = *okunan;
  const temel::Zaman zaman = simdi();
  // The same time value is passed to the diagnostic note when the run fails.
  auto rapor = uygula::Calistir(zaman, std::move(girdi));
  if (!rapor) {
    const std::string& mesaj = rapor.error().Metin();
    std::set<std::size_t> isaretli;
    // A file is marked when the run's error message names it, so the note can point at the file at
    // fault.
    for (std::size_t i = 0; i < o.Dosyalar.size(); ++i)
      if (mesajdaDosya(mesaj, o.Dosyalar[i].Tablo->Ad)) isaretli.insert(i);
    std::string not_ = oturumTanisi(o, "satırlar okunamadı, rapor hazırlanmadı", isaretli, zaman);
    sutunlaraDon(w, std::move(o), mesaj, std::move(not_));
    return;
  }
  // The profile keeps only what the user chose on the column page and asked to keep.
  const bool profilKaydedilecek = sutunSayfasindan && !o.Klasor.empty() && o.ProfilKaydet;
  if (profilKaydedilecek) {
    auto kaydedildi = profilKaydet(o, *okunan);
    if (!kaydedildi) {
      sutunlaraDon(w, std::move(o), "Müşteri profili kaydedilmedi: " + kaydedildi.error().Metin(),
                   "");
      return;
    }
    // The profile just written holds the choices this run used.
    o.Izler.Profil = std::move(*kaydedildi);
  }
  kayitliRapor r;
  if (!o.Klasor.empty() && !o.Ay.empty()) {
    // The month summary is written only for a folder month. The last flag says whether this
    // column-page run used choices that were not saved to the profile.
    ayOzetiSonucu ozet =
        ayOzetiYaz(o, profilKaydedilecek, sutunSayfasindan && !profilKaydedilecek, *rapor);
    r.FarkNotu = std::move(ozet.FarkNotu);
    r.EskiAylar = std::move(ozet.EskiAylar);
    // Unsaved choices that change the figures leave the dashboard summary as it was, and this note
    // explains why. Any other failure gets a short note with its text.
    if (!ozet.Durum && ozet.Durum.error().Mi(ErrKaydedilmemisSecimler))
      r.OzetNotu =
          "Bu çalıştırma müşterinin profiline kaydedilmemiş seçimlerle yapıldı ve kayıtlı "
          "seçimlerin verdiğinden farklı rakamlar çıkardı. Panodaki özet değişmedi: pano, "
          "karşılaştırma ve müşteri paneli kayıtlı seçimlerin rakamlarını gösterir. Bu seçimler "
          "kalıcı olsun istiyorsanız sütun sayfasının altındaki \"Müşteri profili\" kutusunu "
          "işaretleyip yeniden çalıştırın.";
    else if (!ozet.Durum)
      r.OzetNotu = "Panodaki özet güncellenmedi: " + ozet.Durum.error().Metin();
  }
  // Without a folder the month comes from the report itself; a plain upload of October statements
  // stores "2026-10".
  r.Ay = o.Klasor.empty() ? raporAyi(*rapor) : o.Ay;
  r.Rapor = std::move(*rapor);
  r.Ornek = o.Ornek;
  r.Klasor = o.Klasor;
  r.Musteri = o.Musteri;
  r.ItirazSuresi = o.Girdiler.Denetim.ItirazSuresi;
  r.Beyan = o.Girdiler.Beyan;
  r.Oturum = o.Kimlik;
  // Sakla returns the stored report's id, which becomes the last part of the address.
  std::string yer = kok() + "rapor/" + raporlar->Sakla(std::move(r));
  const std::string alt = istek.FormDegeri("alt");
  // Only listed sub pages are added, so a value such as "../x" or "panel" opens the report page.
  if (std::ranges::find(kAltSayfalar, alt) != kAltSayfalar.end()) yer += "/" + alt;
  w.cevap.durum = 303;
  basligiKoy(w.cevap.basliklar, "Location", std::move(yer));
}

}  // namespace arayuz
