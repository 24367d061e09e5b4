/*
 * Builds a customer's panel from the newest month records, at most `kPanelAySiniri` of them. A
 * month gets a reason and no figures when its state forbids them. Otherwise its report is made
 * again from the files and must match the stored summary before its figures are taken.
 * `MusteriPaneliYaz` adds up the ready months, fills in brand and agreed rates, renders the HTML
 * and writes the file. `musteriPaneli` runs this for a form request and keeps the result under a
 * new id, guarded by `mu`, so that `panelIndir` can later serve it as a download.
 */
#include <algorithm>
#include <mutex>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/csv_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/ornek_ajans_ic.h"
#include "arayuz/musteri/musteri_yolu_ic.h"
#include "arayuz/musteri/panel_ic.h"
#include "arayuz/musteri/panel_sablon_ic.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/sunucu.h"
#include "musteri/musteri.h"
#include "stopaj/stopaj.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/ozet.h"
#include "temel/sayi.h"

namespace arayuz {

namespace {

// A name longer than 60 is cut to 53 characters, with trailing dashes dropped, and then gets "-"
// plus six hash characters. That comes to at most 53+7=60 characters.
constexpr std::size_t kSlugSiniri = 60;
constexpr std::size_t kSlugKesigi = 53;

std::string dosyaEksikNedeni(std::span<const std::string> eksik) {
  return "dosya eksik: " + birlestir(eksik, ", ") + "; dosyayı panodan \"Dosya ekle\" ile getirin";
}

constexpr std::string_view kDosyalarDegisti =
    "dosyalar değişti: ayın dosyaları işlendikten sonra değişti";

// Every recorded field must agree, not only the name and hash.
bool ayniDosya(const calisma::OzetDosya& a, const calisma::OzetDosya& b) {
  return a.Tur == b.Tur && a.Ad == b.Ad && a.Taraf == b.Taraf && a.Sayfa == b.Sayfa &&
         a.Satir == b.Satir && a.SHA256 == b.SHA256 && a.AltKlasor == b.AltKlasor &&
         a.Boyut == b.Boyut && a.Degisim == b.Degisim;
}

// The reason the month has no figures, or empty when its stored summary is current.
// Rules are tried in their order; the first that holds decides.
std::pair<std::string, bool> durumNedeni(const ayKaydi& k) {
  if (k.DosyaDegisti) return {std::string(kDosyalarDegisti), true};
  if (k.Eskidi)
    return {"ayarlar değişti: müşterinin ayarları ya da profili ay işlendikten sonra değişti",
            true};
  // Missing files decide here only when there is no summary. The flag is false because processing
  // cannot mend a missing file; the file has to be added first.
  if (!k.Ozet && !k.Eksik.empty()) return {dosyaEksikNedeni(k.Eksik), false};
  if (k.OzetEski) return {"programın önceki bir sürümüyle işlendi; ayı yeniden işleyin", true};
  if (!k.Ozet) return {"ay henüz işlenmedi", true};
  // A summary made without some files also gives no figures.
  if (k.Ozet->Durum == calisma::kDurumEksik) return {dosyaEksikNedeni(k.Ozet->Eksik), false};
  if (k.Ozet->Durum == calisma::kDurumDurdu)
    return {"ay işlenirken durdu; nedeni panoda, onu giderdikten sonra ayı işleyin", true};
  // Files that are missing now block even a current summary.
  if (!k.Eksik.empty()) return {dosyaEksikNedeni(k.Eksik), false};
  return {};
}

void rakamsiz(panelAyi& a, std::string neden, bool isle) {
  a.Rakamsiz = true;
  a.Neden = std::move(neden);
  a.Isle = isle;
}

// The figures of a month whose report was made again and matched its summary.
void rakamlariKoy(panelAyi& a, std::string_view musteri, const calisma::Ozet& ozet,
                  rapor::Rapor rapor) {
  using temel::SarmalTopla;
  a.SonCalisma = ozet.Zaman;
  // The report is kept behind a shared pointer to const, so copies of the month share it. `r`
  // refers to it only after the move.
  a.R = std::make_shared<const rapor::Rapor>(std::move(rapor));
  const rapor::Rapor& r = *a.R;
  a.Veri = musteriAyiOf(r, {});
  a.Gelmeyen = gelmeyenOf(r);
  // A summary with no amount to ask about counts as 0.
  a.SorulacakKurus = ozet.SorulacakKurus().value_or(0);
  for (const rapor::Kalem& k : r.Kalemler) {
    if (rapor::GecGeldi(k)) {
      a.Gecler.push_back(k);
      a.GecToplam = SarmalTopla(a.GecToplam, k.Tutar);
    }
    // Only items with an unpaid part above 0 are listed. `EksikBeklenen` adds their full amounts,
    // while `EksikToplam` adds only the unpaid parts.
    if (rapor::EksikYatti(k) && rapor::YatmayanKisim(k) > 0) {
      a.Eksikler.push_back(k);
      a.EksikBeklenen = SarmalTopla(a.EksikBeklenen, k.Tutar);
      a.EksikToplam = SarmalTopla(a.EksikToplam, rapor::YatmayanKisim(k));
    }
  }
  a.Cizelge = cizelgeGorunumu(r.Cizelge);
  for (const cizelgeSatiri& s : a.Cizelge.Satirlar) {
    a.StopajToplam = SarmalTopla(a.StopajToplam, s.Stopaj);
    a.MatrahToplam = SarmalTopla(a.MatrahToplam, s.Matrah);
    // Once any row lacks its rate, `MatrahTam` stays false.
    a.MatrahTam = a.MatrahTam && !s.OranYok;
  }
  for (const denetim::Alacak& al : r.Denetim.Alacaklar)
    a.AlacakToplam = SarmalTopla(a.AlacakToplam, al.Tutar);
  for (const denetim::Alacak& red : r.Denetim.Reddedilen)
    a.RedToplam = SarmalTopla(a.RedToplam, red.Tutar);
  a.Gidis = karsilastirmaSatiriOf(std::string(musteri), ozet, nullptr);
}

}  // namespace

std::vector<RakamsizAy> PanelSonucu::IslenecekAylar() const {
  std::vector<RakamsizAy> aylar;
  // Months keep their newest-first order.
  std::ranges::copy_if(Rakamsiz, std::back_inserter(aylar), &RakamsizAy::Isle);
  return aylar;
}

panelAyi panelAyiOf(const calisma::Klasor& klasor, std::string_view musteri, const ayKaydi& kayit) {
  panelAyi a;
  a.Ay = kayit.Ay;
  a.AyAdi = stopaj::AyAdi(kayit.Ay);
  // An empty reason means the stored summary is current.
  if (auto [neden, isle] = durumNedeni(kayit); !neden.empty()) {
    rakamsiz(a, std::move(neden), isle);
    return a;
  }
  const calisma::Ozet& ozet = *kayit.Ozet;
  auto ay = klasor.AyBul(musteri, kayit.Ay);
  calisma::AyRaporuSonucu yeni;
  // The report is made again at the summary's own time, so the figures can be compared with it.
  if (ay) yeni = klasor.AyRaporu(musteri, ozet.Zaman, *ay);
  if (!ay || !yeni.Durum) {
    // The error comes from whichever step failed.
    const temel::Hata& hata = ay ? yeni.Durum.error() : ay.error();
    rakamsiz(a, "dosyalar değişti: ayın dosyaları şimdi okunamadı: " + hata.Metin(), true);
    return a;
  }
  const std::vector<calisma::OzetDosya>& simdi = yeni.Dosyalar;
  const std::vector<calisma::OzetDosya>& kayitli = ozet.Dosyalar;
  // Names and hashes are compared pair by pair in order. A difference there reads as changed
  // files, while other differences in the records or figures get their own reason.
  const bool adlarAyni = simdi.size() == kayitli.size() &&
                         std::ranges::equal(simdi, kayitli, [](const auto& x, const auto& y) {
                           return x.Ad == y.Ad && x.SHA256 == y.SHA256;
                         });
  if (!adlarAyni) {
    rakamsiz(a, std::string(kDosyalarDegisti), true);
    return a;
  }
  if (!std::ranges::equal(simdi, kayitli, ayniDosya) ||
      !calisma::AyniRakamlar(calisma::RaporOzeti(yeni.Rapor), ozet)) {
    rakamsiz(a, "panodaki özet, ayın dosyalarından şimdi hesaplananla aynı değil", true);
    return a;
  }
  rakamlariKoy(a, musteri, ozet, std::move(yeni.Rapor));
  return a;
}

temel::HataVeya<std::vector<panelAyi>> panelAylari(const calisma::Klasor& klasor,
                                                   std::string_view musteri) {
  const std::optional<calisma::Musteri> m = klasor.MusteriOku(musteri);
  if (!m)
    return std::unexpected(temel::Hataf("%q adlı müşteri bu çalışma klasöründe yok", musteri));
  if (m->Aylar.empty())
    return std::unexpected(temel::Hataf("%s klasöründe ay klasörü yok", musteri));
  std::vector<ayKaydi> kayitlar = musteriKayitlari(klasor, musteri, m->Aylar);
  // "YYYY-MM" text sorts by date, so a descending sort puts the newest months first before the
  // list is cut.
  std::ranges::stable_sort(kayitlar, std::ranges::greater{}, &ayKaydi::Ay);
  if (kayitlar.size() > kPanelAySiniri) kayitlar.resize(kPanelAySiniri);
  std::vector<panelAyi> aylar;
  aylar.reserve(kayitlar.size());
  for (const ayKaydi& k : kayitlar) aylar.push_back(panelAyiOf(klasor, musteri, k));
  return aylar;
}

std::string panelDosyaAdi(std::string_view musteri, const temel::Zaman& zaman) {
  std::string slug = musteri::DosyaAdi(musteri);
  if (slug.size() > kSlugSiniri) {
    slug.resize(kSlugKesigi);
    while (slug.ends_with('-')) slug.pop_back();
    slug += "-" + temel::Sha256Hex(musteri).substr(0, 6);
  }
  // This covers a customer name that yields no file name.
  if (slug.empty()) slug = "musteri";
  return indirmeAdi(slug + "-panel-" + zaman.Bicimle("2006-01-02") + ".html");
}

std::pair<PanelSonucu, std::optional<temel::Hata>> MusteriYolu::MusteriPaneliYaz(
    const std::string& klasorYolu, const std::string& musteri) {
  PanelSonucu sonuc;
  auto acik = klasorAcik(klasorYolu);
  // The result is returned even on failure, filled only so far.
  if (!acik) return {std::move(sonuc), std::move(acik).error()};
  const calisma::Klasor& k = **acik;
  sonuc.Zaman = simdi();
  auto aylar = panelAylari(k, musteri);
  if (!aylar) return {std::move(sonuc), std::move(aylar).error()};
  sonuc.Ad = panelDosyaAdi(musteri, sonuc.Zaman);
  // This count includes the months without figures.
  sonuc.Aylar = static_cast<std::int64_t>(aylar->size());

  sablon::PanelVerisi v;
  v.Musteri = musteri;
  std::vector<std::string> nedenler;
  for (const panelAyi& a : *aylar) {
    if (a.Rakamsiz) {
      sonuc.Rakamsiz.push_back({a.Ay, a.AyAdi, a.Neden, a.Isle});
      v.RakamsizAylar.push_back(a.AyAdi);
      nedenler.push_back(a.AyAdi + ": " + a.Neden);
      continue;
    }
    using temel::SarmalTopla;
    ++v.Toplam.Hazir;
    v.Toplam.Sorulacak = SarmalTopla(v.Toplam.Sorulacak, a.SorulacakKurus);
    v.Toplam.Beklenen = SarmalTopla(v.Toplam.Beklenen, a.Veri.Ozet.Beklenen);
    v.Toplam.Gelen = SarmalTopla(v.Toplam.Gelen, a.Veri.Ozet.Gelen);
    v.Toplam.Gelmeyen = SarmalTopla(v.Toplam.Gelmeyen, a.Gelmeyen.Tutar);
  }
  // The error keeps `ErrPanelRakamsiz` as its cause, so the `Mi` check in `musteriPaneli` still
  // finds it. Each month's reason is added to the text.
  if (v.Toplam.Hazir == 0) {
    temel::Hata rakamYok(std::string(ErrPanelRakamsiz.ad), ErrPanelRakamsiz);
    std::string metin = rakamYok.Metin() + " (" + birlestir(nedenler, "; ") + ")";
    return {std::move(sonuc), temel::Hata(std::move(metin), std::move(rakamYok))};
  }

  auto marka = k.MarkaOku();
  if (!marka) return {std::move(sonuc), std::move(marka).error()};
  // Unreadable agreed rates only leave the rates out.
  auto oranlar = k.OranlarOku(musteri);
  for (panelAyi& a : *aylar) {
    if (a.Rakamsiz) continue;
    // A month whose rates give no texts keeps `Anlasilan` as it was.
    if (oranlar)
      if (auto metinler = anlasilanOranlar(*oranlar, a.Ay, a.R->Urunler.Urunler))
        a.Veri.Anlasilan = std::move(*metinler);
    if (a.Gidis.KomisyonVarsayim) v.KomisyonVarsayimAylari.push_back(a.AyAdi);
    // This becomes true once any ready month's report expects the commission column.
    v.KomisyonBeklenen = v.KomisyonBeklenen || a.R->KomisyonSutunu.Beklenen;
  }
  // The months are copied only after their rates are filled in.
  v.Aylar = *aylar;
  v.Logo = logoAdresi(*marka);
  v.Marka = std::move(*marka);
  v.Hazirlandi = sonuc.Zaman;
  v.OrnekAjans = ornekAjansKlasoru(klasorYolu);
  HtmlYazici h;
  // A template exception becomes an error, and nothing is written.
  try {
    sablon::musteriPaneliDosyasi(h, v);
  } catch (const std::exception& e) {
    return {std::move(sonuc), temel::Hata(e.what())};
  }
  sonuc.Veri = std::move(h).Bitir();
  auto yol = k.PanelYaz(musteri, sonuc.Ad, sonuc.Veri);
  if (!yol) return {std::move(sonuc), std::move(yol).error()};
  sonuc.Yol = std::move(*yol);
  return {std::move(sonuc), std::nullopt};
}

void MusteriYolu::musteriPaneli(Yazici& w, const Istek& istek) {
  if (!istek.govde) {
    ana(w, istek.govde.error().Metin());
    return;
  }
  sablon::PanelSayfasi v;
  v.Klasor = klasorOf(istek);
  v.Musteri = temel::Kirp(istek.FormDegeri("musteri"));
  sablon::Cerceve c;
  c.SayfaAdi = v.Musteri.empty() ? "Müşteri paneli" : "Müşteri paneli: " + v.Musteri;
  yolIzi iz;
  iz.Klasor = v.Klasor;
  iz.Kim = v.Musteri;
  iz.Sayfa = "Müşteri paneli";
  c.Iz = std::move(iz);
  c.Klasor = v.Klasor;
  auto [sonuc, hata] = MusteriPaneliYaz(v.Klasor, v.Musteri);
  // No ready month is shown as an empty result with each month's reason, not as a failure.
  if (hata && hata->Mi(ErrPanelRakamsiz)) {
    v.Bos = std::move(sonuc);
  } else if (hata) {
    v.Hata = "Müşteri paneli hazırlanmadı: " + hata->Metin();
  } else {
    v.Id = yeniKimlik();
    v.P = std::make_shared<const PanelSonucu>(std::move(sonuc));
    // The lock covers only the store. `panelIndir` reads the store under the same mutex.
    std::lock_guard kilit(mu);
    paneller.Ekle(v.Id, v.P);
  }
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::panelSonucu(h, cc, v); },
      std::move(c));
}

void MusteriYolu::panelIndir(Yazici& w, std::string_view id) {
  std::shared_ptr<const PanelSonucu> p;
  {
    std::lock_guard kilit(mu);
    if (const auto* bulunan = paneller.Bul(id)) p = *bulunan;
  }
  // An unknown id gives the not-found page.
  if (!p) {
    sayfaYok(w);
    return;
  }
  basligiKoy(w.cevap.basliklar, "Content-Type", "text/html; charset=utf-8");
  // The file name is the one built by `panelDosyaAdi` through `indirmeAdi`.
  basligiKoy(w.cevap.basliklar, "Content-Disposition", "attachment; filename=" + p->Ad);
  w.cevap.govde += p->Veri;
}

}  // namespace arayuz
