/*
 * Builds a report month's accountant package and delivers it as a zip download or as files written
 * into the customer's month folder. musavirDosyalari is the shared core: it prepares the
 * declaration table once and renders each page as a standalone file and each CSV into memory. It
 * builds the explanation page last, because that page lists the others, and returns it first.
 * paketIndir prefers posted form figures over saved ones, while paketiKlasoreYaz always uses the
 * saved record filtered to the read channels. paketKlasore stores its result in the report store,
 * keyed by report, and redirects; paketKlasoreSonucu shows that stored result on a later GET.
 */
#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/guncel_ic.h"
#include "arayuz/ay/rapor_deposu_ic.h"
#include "arayuz/ay/rapor_sablon_ic.h"
#include "arayuz/beyan/beyan_ic.h"
#include "arayuz/beyan/beyan_sablon_ic.h"
#include "arayuz/beyan/beyan_yolu_ic.h"
#include "arayuz/beyan/cizelge_ic.h"
#include "arayuz/beyan/cizelge_sablon_ic.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/paket_ic.h"
#include "arayuz/klasor/paket_sablon_ic.h"
#include "arayuz/klasor/paket_yolu_ic.h"
#include "arayuz/sunucu.h"
#include "donustur/donustur.h"

namespace arayuz {

namespace {

// Written as a one-cell first row of every CSV when the folder belongs to the sample agency.
constexpr std::string_view kOrnekAjansSatiri =
    "Örnek veri: bu dosyadaki müşteri, dosyalar ve rakamlar programla gelen örnek ajansa "
    "aittir, gerçek bir satıcıya ait değildir.";

// A page of the package as a file that opens from disk: no script, no link into the
// running program, the pages' policy as a meta tag; or the error that stopped it.
temel::HataVeya<std::string> paketSayfasi(const SayfaIslevi& sayfa, bool ornekAjans,
                                          std::string sayfaAdi) {
  // An exception from any page's renderer becomes an error value. One failing page therefore fails
  // the whole package instead of escaping the request.
  sablon::Cerceve c;
  c.Dosya = true;
  c.OrnekAjans = ornekAjans;
  c.SayfaAdi = std::move(sayfaAdi);
  HtmlYazici h;
  try {
    sayfa(h, c);
  } catch (const std::exception& e) {
    return std::unexpected(temel::Hata(e.what()));
  }
  // politikaEkle adds the policy meta tag to the finished page; each packaged page must carry it
  // exactly once.
  return politikaEkle(std::move(h).Bitir());
}

// A CSV file of the package: the byte-order mark, the sample agency's line, the rows.
std::string paketCSV(bool ornekAjans, const std::function<void(csvYazici&)>& yaz) {
  std::string veri = "\xEF\xBB\xBF";
  // The sink appends every row to the string and always succeeds, so Write never stops early here.
  csvYazici w([&veri](std::string_view satir) -> temel::Durum {
    veri += satir;
    return {};
  });
  // With the sample line present, the header becomes the second row. Without it, row 1 is the
  // first data row.
  if (ornekAjans) w.Write({std::string(kOrnekAjansSatiri)});
  yaz(w);
  return veri;
}

// An etiket of "Deniz, Ekim 2026" turns "Mutabakat raporu" into "Mutabakat raporu: Deniz, Ekim
// 2026". An empty etiket leaves the name alone.
std::string etiketli(std::string_view ad, std::string_view etiket) {
  return etiket.empty() ? std::string(ad) : std::string(ad) + ": " + std::string(etiket);
}

}  // namespace

// Writes the header, then one row per invoice by year, month and invoice, then one row per note
// with "not" first and the note in the last column. Any failed Write returns at once and drops the
// rows after it.
void faturaCSV(csvYazici& w, const fatura::Dokum& d) {
  if (!w.Write({"Yıl", "Ay", "Kanal", "Fatura no", "Numaranın kaynağı", "Tarih", "Tür",
                "Tutar (TL)", "Satır", "İlk satır", "Not"}))
    return;
  // Year 0 prints as "tarihi okunamayan" and a zero date as an empty cell. Only invoices of a
  // previous-year group get the deduction-deadline note. Free-text cells go through hucre, which
  // turns "=TY1" into "'=TY1", and TL renders 1234 as "12,34".
  for (const fatura::Yil& y : d.Yillar)
    for (const fatura::Ay& a : y.Aylar)
      for (const fatura::Fatura& f : a.Faturalar)
        if (!w.Write({y.Yil == 0 ? std::string("tarihi okunamayan") : std::to_string(y.Yil),
                      a.AyAdi, hucre(donustur::TarafAdi(f.Kanal)), hucre(f.No), f.NoKaynagi,
                      f.Tarih.SifirMi() ? std::string() : f.Tarih.Bicimle("02.01.2006"),
                      hucre(f.Tur), donustur::TL(f.Tutar), std::to_string(f.Satir),
                      hucre(f.Dosya + " " + f.Yer),
                      y.OncekiYil ? "önceki yıla ait: KDV indirim süresi bu yılın sonunda bitiyor"
                                  : ""}))
          return;
  for (const std::string& n : d.Notlar)
    if (!w.Write({"not", "", "", "", "", "", "", "", "", "", hucre(n)})) return;
}

temel::HataVeya<std::vector<paket::Dosya>> PaketYolu::musavirDosyalari(
    const musavirGirdisi& g, const rapor::Rapor& r) const {
  // The table is prepared once from the report's rows and scope, with the given VAT rates and
  // record. Both the schedule and the declaration files are taken from it.
  beyan::Tablo t = beyan::Hazirla(r.Satirlar, r.Kapsam, g.KDV, std::nullopt, g.Kayit);

  sablon::CizelgeVerisi cv;
  cv.C = cizelgeGorunumu(t.Cizelge);
  cv.Zaman = r.Zaman;
  auto cizelge =
      paketSayfasi([&cv](HtmlYazici& h, const sablon::Cerceve& c) { sablon::cizelge(h, c, cv); },
                   g.OrnekAjans, etiketli("Satış dönemine göre stopaj çizelgesi", g.Etiket));
  if (!cizelge) return std::unexpected(cizelge.error());
  // The schedule's VAT flag and both CSVs are read before t is moved into beyanGorunumu.
  // Reordering these lines would read a moved-from table.
  const bool kdvVerildi = t.Cizelge.KDVVerildi;
  std::string cizelgeDosyasi =
      paketCSV(g.OrnekAjans, [&t](csvYazici& w) { cizelgeCSV(w, t.Cizelge); });
  std::string beyanDosyasi = paketCSV(g.OrnekAjans, [&t](csvYazici& w) { beyanCSV(w, t); });

  sablon::BeyanVerisi bv;
  bv.B = beyanGorunumu(std::move(t));
  // The edge days shown on the declaration page come from the record, so a record without its own
  // setting shows the default number of days.
  bv.F.KenarGun = std::to_string(g.Kayit.KenarGunu());
  bv.Zaman = r.Zaman;
  if (!g.Uyari.empty()) bv.Uyarilar = {g.Uyari};
  auto beyanSayfasi =
      paketSayfasi([&bv](HtmlYazici& h, const sablon::Cerceve& c) { sablon::beyan(h, c, bv); },
                   g.OrnekAjans, etiketli("Beyan sağlaması (ön kontrol)", g.Etiket));
  if (!beyanSayfasi) return std::unexpected(beyanSayfasi.error());

  sablon::RaporVerisi rv;
  rv.R = &r;
  rv.Sorulacak = sorulacakOf(r);
  // The report page judges against the current time, while the other pages carry the report's own
  // time.
  rv.Simdi = simdi();
  auto raporSayfasi =
      paketSayfasi([&rv](HtmlYazici& h, const sablon::Cerceve& c) { sablon::rapor(h, c, rv); },
                   g.OrnekAjans, etiketli("Mutabakat raporu", g.Etiket));
  if (!raporSayfasi) return std::unexpected(raporSayfasi.error());

  // The files after the explanation page, in their order, with what the page says of them.
  std::vector<std::pair<paket::Dosya, std::string>> dosyalar;
  // Files are kept in the order added. That order is both the package's order and the order of the
  // explanation page's table.
  const auto ekle = [&dosyalar](std::string ad, std::string veri, std::string aciklama) {
    dosyalar.push_back({{std::move(ad), std::move(veri)}, std::move(aciklama)});
  };
  const auto csv = [&g](const std::function<void(csvYazici&)>& yaz) {
    return paketCSV(g.OrnekAjans, yaz);
  };
  ekle("01-stopaj-cizelgesi.html", std::move(*cizelge),
       "Satış dönemine göre stopaj çizelgesi, yazdırılabilir sayfa");
  ekle("01-stopaj-cizelgesi.csv", std::move(cizelgeDosyasi),
       "Aynı çizelge: kanal, satış ayı, kesinti ayı, geçici vergi dönemi, yıl, stopaj ve matrah");
  ekle("02-beyan-saglamasi.html", std::move(*beyanSayfasi),
       "Beyan sağlaması (ön kontrol), yazdırılabilir sayfa");
  ekle("02-beyan-saglamasi.csv", std::move(beyanDosyasi),
       "Aynı tablo, farkın satırları ve arkalarındaki ekstre satırlarıyla");
  ekle("03-kesinti-faturalari.csv", csv([&r](csvYazici& w) { faturaCSV(w, r.Faturalar); }),
       "Pazar yerinin kestiği faturalar, yıl ve ay ay");
  ekle("04-eslesen-odemeler.csv", csv([&r](csvYazici& w) { eslesenlerCSV(w, r); }),
       "Bankaya yatan ödemeler ve eşleştikleri banka satırları");
  ekle("05-aciklama-isteyen-kalemler.csv", csv([&r](csvYazici& w) { kalemlerCSV(w, r); }),
       "Mutabakatta açıklama isteyen kalemler");
  ekle("06-odeme-emri-dokumu.csv", csv([&r](csvYazici& w) { dokumCSV(w, r); }),
       "Ödeme emri ve hakediş dökümü");
  // The withholding summary exists only when the report has withholding rows, so the package holds
  // 10 or 11 files counting the explanation page.
  if (!r.Stopaj.empty())
    ekle("07-stopaj-ozeti.csv", csv([&r](csvYazici& w) { stopajCSV(w, r); }),
         "Stopaj, ödeme emrinin ayına göre");
  ekle("08-mutabakat-raporu.html", std::move(*raporSayfasi), "Mutabakat raporunun tamamı");

  sablon::AciklamaVerisi av;
  av.Zaman = r.Zaman;
  av.Dosyalar = r.Dosyalar;
  av.Liste.push_back({"00-aciklama.html", "Bu sayfa"});
  for (const auto& [dosya, aciklama] : dosyalar) av.Liste.push_back({dosya.Ad, aciklama});
  av.KDVVerildi = kdvVerildi;
  // Bilinmeyen is the sum of the counts of every unknown type, not the number of types.
  for (const donustur::TurSaglama& b : r.BilinmeyenTurler) av.Bilinmeyen += b.Adet;
  // Counts the figures of the record as passed in, so figures typed in a posted form are counted
  // too.
  av.Rakam = g.Kayit.Rakamlar.size();
  av.OncekiYil =
      std::ranges::any_of(r.Faturalar.Yillar, [](const fatura::Yil& y) { return y.OncekiYil; });
  av.Kayitli = g.Kayitli;
  av.Uyari = g.Uyari;
  auto aciklama =
      paketSayfasi([&av](HtmlYazici& h, const sablon::Cerceve& c) { sablon::aciklama(h, c, av); },
                   g.OrnekAjans, etiketli("Mali müşavir paketi", g.Etiket));
  if (!aciklama) return std::unexpected(aciklama.error());

  // The explanation page goes first and the other files are moved in after it. Their descriptions
  // are dropped, since they already went into the explanation page.
  std::vector<paket::Dosya> liste;
  liste.reserve(dosyalar.size() + 1);
  liste.push_back({"00-aciklama.html", std::move(*aciklama)});
  for (auto& [dosya, aciklamasi] : dosyalar) liste.push_back(std::move(dosya));
  return liste;
}

// Uses the report's own VAT rates and the given record. Kayitli, Uyari, OrnekAjans and Etiket stay
// at their defaults, so pages have no sample marks and no customer label, and the zip entries
// carry the report's time.
temel::Durum PaketYolu::MusavirPaketi(const paket::Yazici& w, const rapor::Rapor& r,
                                      const beyan::Kayit& kayit) const {
  musavirGirdisi g;
  g.KDV = r.KDV;
  g.Kayit = kayit;
  auto dosyalar = musavirDosyalari(g, r);
  if (!dosyalar) return std::unexpected(dosyalar.error());
  return paket::Zip(w, *dosyalar, r.Zaman);
}

void PaketYolu::paketIndir(Yazici& w, const Istek& istek, const guncelKayit& g,
                           std::string_view id) {
  // When beyanGovdesi returns false, nothing more is written to the response here.
  if (!beyanGovdesi(w.cevap, istek)) return;
  const kayitliRapor& k = *g.Kayit;
  musavirGirdisi girdi;
  girdi.KDV = g.KDV;
  const std::vector<std::string> okunan = okunanKanallar(k.Rapor);
  // A saved record is first cut down to the channels this report read, which may produce a
  // warning. Otherwise the customer's record is used as is and not marked as saved.
  if (kayitliVar(g.Beyan)) {
    std::tie(girdi.Kayit, girdi.Uyari) = kayitliKanalSuzgeci(okunan, g.Beyan);
    girdi.Kayitli = true;
  } else {
    girdi.Kayit = g.Beyan;
  }
  // A posted form overrides the saved record. Form errors send back the declaration page instead
  // of a file.
  if (istek.yontem == "POST") {
    beyanOkumasi okuma = beyanFormuOku(istek, okunan);
    if (!okuma.Hatalar.empty()) {
      // The page the form came from, with its errors; nothing is packed.
      beyanYolu.beyanSayfasi(w, istek, g, id);
      return;
    }
    // Kayitli becomes true only when the posted figures match the saved ones. An unchanged figure
    // is therefore marked saved and an edited one is marked typed. The saved-channel warning is
    // cleared because the form's record replaces the saved one.
    girdi.Kayitli = kayittakiRakamlar(okuma.Kayit, g.Beyan);
    girdi.Kayit = std::move(okuma.Kayit);
    girdi.KDV = tekOranla(std::move(girdi.KDV), okuma.KDV);
    girdi.Uyari.clear();
  }
  girdi.OrnekAjans = ornekAjansKlasoru(k.Klasor);
  girdi.Etiket = k.kim();
  std::string zip;
  // The zip is assembled fully in memory before any header is set. A failure while building the
  // files or the zip gives a 500 plain-text answer and no attachment.
  temel::Durum d = [&]() -> temel::Durum {
    auto dosyalar = musavirDosyalari(girdi, k.Rapor);
    if (!dosyalar) return std::unexpected(dosyalar.error());
    return paket::Zip(
        [&zip](std::string_view parca) -> temel::Durum {
          zip += parca;
          return {};
        },
        *dosyalar, k.Rapor.Zaman);
  }();
  if (!d) {
    duzMetin(w.cevap, 500, "paket hazırlanamadı: " + d.error().Metin());
    return;
  }
  basligiKoy(w.cevap.basliklar, "Content-Type", "application/zip");
  // indirmeAdi builds the name from the report's prefix, the word and the report's time, for
  // example "Deniz-2026-10-musavir-paketi-20261005-1403.zip".
  basligiKoy(w.cevap.basliklar, "Content-Disposition",
             "attachment; filename=" +
                 indirmeAdi(k.dosyaOneki(), "musavir-paketi", k.Rapor.Zaman, ".zip"));
  w.cevap.govde = std::move(zip);
}

paketKlasoreVerisi PaketYolu::paketiKlasoreYaz(std::shared_ptr<const kayitliRapor> k,
                                               std::string_view id) {
  // Id, title and trace are set before any step that can fail, so even an error page has its title
  // and back link.
  paketKlasoreVerisi v;
  v.Id = id;
  v.Musteri = k->Musteri;
  v.Ay = stopaj::AyAdi(k->Ay);
  v.SayfaAdi = etiketli("Mali müşavir paketi", k->kim());
  v.Iz = k->iz(id, "Mali müşavir paketi", {});
  auto acik = klasorAcik(k->Klasor);
  if (!acik) {
    v.Hata = "Çalışma klasörü: " + acik.error().Metin();
    return v;
  }
  auto g = guncelRapor(k);
  if (!g) {
    v.Hata = "Müşterinin ayarları okunamadı: " + g.error().Metin();
    return v;
  }
  musavirGirdisi girdi;
  girdi.KDV = g->KDV;
  // Unlike the download, this path always uses the saved record, filtered to the channels the
  // report read.
  std::tie(girdi.Kayit, girdi.Uyari) = kayitliKanalSuzgeci(okunanKanallar(k->Rapor), g->Beyan);
  girdi.Kayitli = kayitliVar(girdi.Kayit);
  girdi.OrnekAjans = ornekAjansKlasoru(k->Klasor);
  girdi.Etiket = k->kim();
  v.Rakam = girdi.Kayit.Rakamlar.size();
  v.Uyari = girdi.Uyari;
  auto dosyalar = musavirDosyalari(girdi, k->Rapor);
  if (!dosyalar) {
    v.Hata = "Paket yazılamadı: " + dosyalar.error().Metin();
    return v;
  }
  // Files are written only after every page has rendered, so a rendering error leaves the folder
  // untouched.
  auto yazim = (*acik)->PaketYaz(k->Musteri, k->Ay, *dosyalar);
  if (!yazim) {
    v.Hata = "Paket yazılamadı: " + yazim.error().Metin();
    return v;
  }
  v.Yazim = std::move(*yazim);
  // The shown names are sorted by byte order. The time is stamped only on success, by the server
  // clock.
  for (const paket::Dosya& d : *dosyalar) v.Dosyalar.push_back(d.Ad);
  std::ranges::sort(v.Dosyalar);
  v.Zaman = simdi();
  return v;
}

bool PaketYolu::paketKlasore(Yazici& w, std::string_view id) {
  const std::shared_ptr<const kayitliRapor> k = raporlar->Bul(id);
  // Only a saved report with a working folder and a month, and not a candidate, may be written.
  // Every other id gets the not-found page.
  if (!k || k->Klasor.empty() || k->Aday || k->Ay.empty()) {
    sayfaYok(w);
    return true;
  }
  // The write runs in this request and its result is stored on the report. The 303 then sends the
  // browser to a GET of the result, so a reload does not write again.
  raporlar->PaketSonucuKoy(*k, std::make_shared<const paketKlasoreVerisi>(paketiKlasoreYaz(k, id)));
  w.cevap.durum = 303;
  basligiKoy(w.cevap.basliklar, "Location", kok() + "rapor/" + std::string(id) + "/paket-klasore");
  return true;
}

bool PaketYolu::paketKlasoreSonucu(Yazici& w, std::string_view id) {
  const std::shared_ptr<const kayitliRapor> k = raporlar->Bul(id);
  if (!k) {
    sayfaYok(w);
    return true;
  }
  const std::shared_ptr<const paketKlasoreVerisi> sonuc = raporlar->PaketSonucu(*k);
  // With no stored result for this report, the route falls back to the report page instead of
  // showing an empty result.
  if (!sonuc) {
    w.cevap.durum = 303;
    basligiKoy(w.cevap.basliklar, "Location", kok() + "rapor/" + std::string(id));
    return true;
  }
  sablon::Cerceve c;
  c.SayfaAdi = sonuc->SayfaAdi;
  c.Iz = sonuc->Iz;
  c.Klasor = k->Klasor;
  c.Id = id;
  goster(
      w,
      [&sonuc](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::paketKlasore(h, cc, *sonuc); },
      std::move(c));
  return true;
}

}  // namespace arayuz
