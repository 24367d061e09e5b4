/*
 * Serves the customer settings page: a GET shows the saved settings, and a POST runs the section
 * named in the "bolum" field against the customer's folder. The kBolumler table maps each section
 * name to the card that shows its messages and to its success and failure words. bolumCalistir
 * picks the section's handler, and listeYukle takes the uploaded-file sections. A section that
 * succeeds answers with a 303 to the GET page carrying "kaydedildi", which then shows the success
 * words. A refused section instead leaves its typed input in reddedilen, and the page shows that
 * input in place of the saved values, with the error on the section's card.
 */
#include <algorithm>
#include <optional>

#include "arayuz/ag_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/musteri/ayar_ic.h"
#include "arayuz/musteri/ayar_sablon_ic.h"
#include "arayuz/musteri/musteri_yolu_ic.h"
#include "arayuz/sunucu.h"
#include "denetim/denetim.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "urun/urun.h"

namespace arayuz {

namespace {

// Caps how many costs and VAT product rows go to the page; the full counts are passed separately,
// so the template can tell that more exist.
constexpr std::size_t kGosterilen = 50;
// 4u << 20 is 4 MiB; the message divides it back down with >> 20, so it reads "en çok 4 MB".
constexpr std::size_t kDosyaSiniri = 4u << 20;
// A rate file with 10000 rows is written, and one with 10001 is refused before anything is
// written.
constexpr std::size_t kDosyadanEnCokOran = 10000;

// A section of the page: its card and the words of its success and its failure.
struct ayarBolumu {
  // The value of the form's hidden "bolum" field; lookups compare against it, and the first
  // matching entry wins.
  std::string_view bolum;
  // The id of the card that shows the message; several sections share one card, such as "maliyet"
  // and "kdv".
  std::string_view kart;
  // Shown at the top after the redirect, when the GET's "kaydedildi" names this section.
  std::string_view basari;
  // Put in front of every error text of the section.
  std::string_view onek;
};

constexpr ayarBolumu kBolumler[] = {
    {"oranlar", "oranlar", "Oran listesi kaydedildi.", "Oran listesi kaydedilmedi: "},
    {"oran-dosyasi", "oran-dosyasi", "Oran listesi dosyadan yüklendi.",
     "Oran listesi yüklenmedi: "},
    {"maliyet-dosyasi", "maliyet", "Maliyet listesi yüklendi.", "Maliyet listesi yüklenmedi: "},
    {"maliyet-sil", "maliyet", "Maliyet listesi silindi.", "Maliyet listesi silinemedi: "},
    {"kdv", "kdv", "KDV oranı kaydedildi.", "KDV oranı kaydedilmedi: "},
    {"kdv-dosyasi", "kdv", "KDV oranları dosyadan yüklendi.", "KDV oranları yüklenmedi: "},
    {"kdv-sil", "kdv", "KDV oranları silindi.", "KDV oranları silinemedi: "},
    {"beyan", "beyan", "Beyan rakamları kaydedildi.", "Beyan rakamları kaydedilmedi: "},
    {"beyan-sil", "beyan", "Beyan rakamları silindi.", "Beyan rakamları silinemedi: "},
    {"esikler", "esikler", "Eşikler kaydedildi.", "Eşikler kaydedilmedi: "},
};

// Returns nullptr for any name not in the table, including an empty one.
const ayarBolumu* bolumBul(std::string_view bolum) {
  const auto b = std::ranges::find(kBolumler, bolum, &ayarBolumu::bolum);
  return b == std::end(kBolumler) ? nullptr : &*b;
}

// The uploaded list of the section read and written in place of the saved one; the
// message with its section's words, or empty.
std::string listeYukle(const calisma::Klasor& k, const Form& form, const std::string& musteri,
                       const ayarBolumu& b) {
  // Only the first file posted under "dosya" is read; no file gives "Dosya seçilmedi.".
  const auto dosyalar = form.Dosyalar("dosya");
  if (dosyalar.empty()) return "Dosya seçilmedi.";
  const YuklenenDosya& d = *dosyalar.front();
  // The size is checked before parsing, so a file of 4 MiB + 1 byte is refused with the limit
  // message and not with a parse error.
  if (d.baytlar.size() > kDosyaSiniri)
    return temel::Bicimle("Dosya okunamadı: en çok %d MB", kDosyaSiniri >> 20);
  const auto hata = [&b](const temel::Hata& h) { return std::string(b.onek) + h.Metin(); };
  // Only the three upload sections reach this function; anything other than the VAT and cost files
  // is read as a rate file.
  if (b.bolum == "kdv-dosyasi") {
    // The parsed list replaces the saved one whole, so a VAT file with no single rate clears a
    // saved single rate.
    auto kdv = stopaj::KDVOku(d.ad, d.baytlar);
    if (!kdv) return hata(kdv.error());
    if (auto yazim = k.KDVOranlariYaz(musteri, *kdv); !yazim) return hata(yazim.error());
    return {};
  }
  if (b.bolum == "maliyet-dosyasi") {
    auto maliyet = urun::MaliyetOku(d.ad, d.baytlar);
    if (!maliyet) return hata(maliyet.error());
    if (auto yazim = k.MaliyetlerYaz(musteri, *maliyet); !yazim) return hata(yazim.error());
    return {};
  }
  auto anlasma = denetim::AnlasmaOku(d.ad, d.baytlar);
  if (!anlasma) return hata(anlasma.error());
  // The count is checked after the whole file is parsed but before any conversion or write.
  if (anlasma->size() > kDosyadanEnCokOran)
    return std::string(b.onek) + temel::Bicimle("en çok %d oran okunur", kDosyadanEnCokOran);
  std::vector<calisma::Oran> oranlar;
  oranlar.reserve(anlasma->size());
  for (const denetim::AnlasmaOrani& a : *anlasma) oranlar.push_back(calisma::OranOf(a));
  if (auto yazim = k.OranlarYaz(musteri, oranlar); !yazim) return hata(yazim.error());
  return {};
}

// What a refused section leaves to be shown as typed.
struct reddedilen {
  // A field is set only when its own section is refused; an empty one means the page shows the
  // saved value.
  std::optional<std::vector<oranSatiri>> oranlar;
  std::optional<esikFormu> esik;
  std::optional<beyanFormu> beyan;
  std::optional<std::string> kdvTek;
};

// Runs the section on the customer's settings; its error text, or empty.
std::string bolumCalistir(const calisma::Klasor& k, const Istek& istek, const std::string& musteri,
                          std::string_view bolum, const calisma::Girdiler& g, reddedilen& r) {
  // An unknown section returns before anything in the folder is touched.
  const ayarBolumu* b = bolumBul(bolum);
  if (b == nullptr) return "Ayarlar: bilinmeyen istek";
  // Dereferenced without a check: the caller runs sections only on a POST whose body was read.
  const Form& form = *istek.govde;
  const auto hata = [b](const temel::Hata& h) { return std::string(b->onek) + h.Metin(); };
  // A missing field reads as an empty string, so the parsers see "" rather than no value.
  const auto alan = [&form](std::string_view ad) {
    const std::string* d = IlkDeger(form.alanlar, ad);
    return d == nullptr ? std::string() : *d;
  };
  if (bolum == "kdv") {
    const std::string metin = alan("kdvTek");
    auto tek = stopaj::TekOranOku(metin);
    // Folds a parse failure and a write failure into one Durum, so both keep the typed text and
    // share the prefix.
    temel::Durum yazim = [&]() -> temel::Durum {
      if (!tek) return std::unexpected(tek.error());
      // Starts from the saved rates, so only the single rate changes and the product rates stay.
      stopaj::KDVOranlari kdv = g.KDV;
      kdv.Tek = tek->Tek;
      kdv.TekVar = tek->TekVar;
      return k.KDVOranlariYaz(musteri, kdv);
    }();
    if (yazim) return {};
    r.kdvTek = metin;
    return hata(yazim.error());
  }
  if (bolum == "beyan") {
    static const std::vector<std::string> kKanallar = {"trendyol", "hepsiburada"};
    beyanOkumasi o = beyanFormuOku(istek, kKanallar);
    if (!o.Hatalar.empty()) {
      std::string metin(b->onek);
      // Errors are joined by single spaces after the prefix, e.g. "prefix e1 e2 e3".
      for (std::size_t i = 0; i < o.Hatalar.size(); ++i) metin += (i ? " " : "") + o.Hatalar[i];
      r.beyan = std::move(o.Form);
      return metin;
    }
    if (auto yazim = k.BeyanKaydiYaz(musteri, o.Kayit); !yazim) return hata(yazim.error());
    return {};
  }
  if (bolum == "esikler") {
    // Kept as raw strings, so a refused form can be shown back exactly as typed.
    esikFormu f{alan("enAzSatir"),
                alan("baskinPay"),
                alan("enAzTutar"),
                alan("iadeSonGun"),
                alan("itirazTrendyol"),
                alan("itirazHepsiburada"),
                {}};
    auto e = esikOku(f);
    if (!e) {
      r.esik = std::move(f);
      return hata(e.error());
    }
    // Only the thresholds and the objection period of the parsed result are written.
    if (auto yazim = k.DenetimAyariYaz(musteri, {e->Esikler, e->ItirazSuresi}); !yazim)
      return hata(yazim.error());
    return {};
  }
  if (bolum == "oranlar") {
    oranOkumasi o = oranlarOku(form);
    // A parse error is wrapped as a failed Durum, so both failures keep the typed rows.
    temel::Durum yazim = o.Oranlar ? k.OranlarYaz(musteri, *o.Oranlar)
                                   : temel::Durum(std::unexpected(o.Oranlar.error()));
    if (yazim) return {};
    r.oranlar = std::move(o.Satirlar);
    return hata(yazim.error());
  }
  // A deleted list is written again empty, so that the file keeps saying it was cleared.
  temel::Durum silme;
  if (bolum == "kdv-sil")
    silme = k.KDVOranlariYaz(musteri, {});
  else if (bolum == "maliyet-sil")
    silme = k.MaliyetlerYaz(musteri, {});
  else if (bolum == "beyan-sil")
    silme = k.BeyanKaydiYaz(musteri, {});
  else
    return listeYukle(k, form, musteri, *b);
  return silme ? std::string() : hata(silme.error());
}

}  // namespace

// Checks the body, then the folder, then the customer, and only then reads settings and runs a
// section; each check that fails ends with a plain error page.
void MusteriYolu::musteriAyari(Yazici& w, const Istek& istek) {
  const bool post = istek.yontem == "POST";
  if (post && !istek.govde) {
    ana(w, "Ayarlar okunamadı: " + istek.govde.error().Metin());
    return;
  }
  const std::string klasorYolu = klasorOf(istek);
  auto acik = klasorAcik(klasorYolu);
  if (!acik) {
    ana(w, "Çalışma klasörü: " + acik.error().Metin());
    return;
  }
  const calisma::Klasor& k = **acik;
  // The name is trimmed, so "  Deniz " opens Deniz's page.
  const std::string musteri(temel::Kirp(istek.FormDegeri("musteri")));
  // The name must come back unchanged as a folder name, so "De/niz" is refused.
  if (const auto ad = calisma::KlasorAdi(musteri); !ad || *ad != musteri) {
    ana(w, "Müşteri ayarları: müşteri adı geçersiz");
    return;
  }
  if (!k.MusteriVar(musteri)) {
    ana(w, temel::Bicimle("Müşteri ayarları: %q adlı müşteri klasörü yok", musteri));
    return;
  }

  // Read before the section runs, because the "kdv" section builds on the saved rates. If this
  // read fails, no POST runs.
  auto girdiler = k.GirdileriOku(musteri);
  const std::string bolum = istek.FormDegeri("bolum");
  std::string hata;
  reddedilen r;
  if (post && girdiler) {
    hata = bolumCalistir(k, istek, musteri, bolum, *girdiler, r);
    if (hata.empty()) {
      // The redirect turns a reload into a GET. For example, "kdv" leads to
      // musteri-ayar?kaydedildi=kdv&klasor=…&musteri=…#kaydedildi.
      w.cevap.durum = 303;
      basligiKoy(w.cevap.basliklar, "Location",
                 kok() + "musteri-ayar?kaydedildi=" + SorguKodla(bolum) + "&klasor=" +
                     SorguKodla(klasorYolu) + "&musteri=" + SorguKodla(musteri) + "#kaydedildi");
      return;
    }
    // Read again, so the page shows what is on disk after the refused attempt.
    girdiler = k.GirdileriOku(musteri);
  }

  sablon::AyarVerisi v;
  v.Musteri = musteri;
  v.Klasor = klasorYolu;
  calisma::Girdiler kayitli;
  if (girdiler) {
    kayitli = std::move(*girdiler);
    // The error goes on the card of the named section; with an unknown name, Kart stays empty and
    // the error sits at the top.
    if (const ayarBolumu* b = bolumBul(bolum)) v.Kart = b->kart;
    v.Hata = std::move(hata);
  } else {
    // Replaces any section error; with kayitli left default, the page shows empty values and
    // offers no saving.
    v.Hata =
        "Müşterinin ayarlarından biri okunamadı, düzeltilene kadar bu sayfadan "
        "kaydedilmez: " +
        girdiler.error().Metin();
    v.Okunamadi = true;
  }
  if (r.oranlar) {
    v.Oranlar = std::move(*r.oranlar);
  } else {
    for (const calisma::Oran& o : kayitli.Oranlar) v.Oranlar.push_back(oranSatiriOf(o));
  }
  // BosSatir counts the filled rows, and three blank trendyol rows follow: 2 saved rates give 5
  // rows.
  v.BosSatir = v.Oranlar.size();
  oranSatiri bos;
  bos.Kanal = "trendyol";
  v.Oranlar.resize(v.BosSatir + 3, bos);
  v.Barkodlar = k.Barkodlar(musteri);
  v.MaliyetSayisi = kayitli.Maliyetler.size();
  // Takes the first min(50, count) costs; 10 costs give 10, and 80 give 50.
  v.Maliyetler.assign(kayitli.Maliyetler.begin(),
                      kayitli.Maliyetler.begin() +
                          static_cast<std::ptrdiff_t>(std::min(kGosterilen, v.MaliyetSayisi)));
  v.KDVKayitli = kayitli.KDV.TekVar;
  // Refused text wins; otherwise the saved rate is formatted only when one is set.
  v.KDVTek =
      r.kdvTek ? *r.kdvTek : (kayitli.KDV.TekVar ? donustur::TL(kayitli.KDV.Tek) : std::string());
  v.KDVUrunSayisi = kayitli.KDV.Urun.size();
  v.KDVUrunler = kdvUrunleri(kayitli.KDV, kGosterilen);
  v.Beyan = r.beyan ? std::move(*r.beyan) : kayitFormu({}, kayitli.Beyan);
  v.BeyanSecenekler = yilSecenekleri(simdi().Yil(), kayitli.Beyan);
  v.BeyanKayitli = kayitliVar(kayitli.Beyan);
  v.Esik = r.esik ? std::move(*r.esik)
                  : esikFormuOf(kayitli.Denetim.Esikler, kayitli.Denetim.ItirazSuresi);
  v.EskiAylar = k.EskiAylar(musteri);
  // The success words show only with no error and a known section; "kaydedildi=bilinmeyen" shows
  // nothing.
  if (v.Hata.empty())
    if (const std::string* kaydedildi = IlkDeger(istek.sorgu, "kaydedildi"))
      if (const ayarBolumu* b = bolumBul(*kaydedildi)) v.Mesaj = b->basari;

  sablon::Cerceve c;
  c.SayfaAdi = "Müşteri ayarları: " + musteri;
  yolIzi iz;
  iz.Klasor = klasorYolu;
  iz.Kim = musteri;
  iz.Sayfa = "Müşteri ayarları";
  c.Iz = std::move(iz);
  c.Klasor = klasorYolu;
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::musteriAyar(h, cc, v); },
      std::move(c));
}

}  // namespace arayuz
