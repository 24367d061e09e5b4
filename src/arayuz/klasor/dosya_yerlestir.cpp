/*
 * Handles the post of a confirm table for placing uploaded files. It first checks that the form
 * still names the pending set held in memory, then turns each offered and chosen row into a
 * placing request and writes the files through the folder's Yerlestir. After that it runs the
 * months that received files through the shared batch slot in aylariIsle. The pending set is read
 * and replaced under mu, and the whole request runs under yukleKilidi. Once files are placed, the
 * pending set becomes either a fresh set of name-clashed files, prefilled for numbered names, or
 * none.
 */
#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/klasor/dosya_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/klasor/pano_ic.h"
#include "arayuz/klasor/toplu_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "calisma/calisma.h"
#include "sistem/sistem.h"
#include "stopaj/stopaj.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace arayuz {

namespace {

// Status of the rows added for files skipped because their choice was missing or not offered.
constexpr std::string_view kSecilmediDurumu = "secilmedi";

// The place value of a placing result; empty when it names no kind.
std::string yerDegeri(const calisma::Yerlesen& y) {
  // Example: Tur "banka" with Taraf "" gives "banka", and Tur "pazaryeri" with Taraf "trendyol"
  // gives "pazaryeri/trendyol". This is the same shape as the t<n> form values that are checked
  // against Sunulan.
  if (y.Tur.empty() || y.Taraf.empty()) return y.Tur;
  return y.Tur + "/" + y.Taraf;
}

// A written file's path inside the owner's folder, with the host's separators.
std::string yerOf(std::string_view yol, std::string_view ust, std::string_view sahip) {
  // A path outside ust/sahip keeps its full length. Example: "musteriler/Ada/2026-10/banka/b.csv"
  // with ust "musteriler" and sahip "Ada" becomes 2026-10, banka and b.csv joined by YolBirlestir.
  const std::string onek = std::string(ust) + "/" + std::string(sahip) + "/";
  if (yol.starts_with(onek)) yol.remove_prefix(onek.size());
  std::string yer;
  for (std::size_t bas = 0;;) {
    const std::size_t bolu = yol.find('/', bas);
    // On the last segment bolu is npos, so substr takes the rest of yol.
    yer = sistem::YolBirlestir(yer, yol.substr(bas, bolu - bas));
    if (bolu == std::string_view::npos) return yer;
    bas = bolu + 1;
  }
}

// The row of a month that received files, as its run left it.
islenenAy islenenAyOf(const calisma::Sonuc& s) {
  ayKaydi kayit;
  kayit.Musteri = s.Ozet.Musteri;
  kayit.Ay = s.Ozet.Ay;
  kayit.Ozet = s.Ozet;
  // A month that ended short of files is not opened by a button that can only fail; its
  // row says where the missing files go instead.
  kayit.Eksik = s.Ozet.Eksik;
  // The run's summary goes through the dashboard's own row builder, so state, button and what to
  // check match the dashboard row for this month.
  const panoSatiri satir = panoSatiriOf(kayit);
  islenenAy a{satir.Ay, satir.AyAdi, satir.Durum, satir.Gorunen, {}, satir.Acilir, satir.Bakilacak};
  // A summary that could not be written overrides the row: it gets the stopped state, the write
  // error as explanation and nothing to check.
  if (!s.YazmaHatasi.empty()) {
    a.Durum = calisma::kDurumDurdu;
    a.DurumAdi = "Özet yazılamadı";
    a.Aciklama = s.YazmaHatasi;
    a.Bakilacak.clear();
    return a;
  }
  // Kirp drops the space left when either part is empty; the missing files' destination is added
  // as its own sentence.
  a.Aciklama = std::string(temel::Kirp(satir.Bakilacak + " " + satir.Aciklama));
  if (!satir.EksikYeri.empty()) a.Aciklama += ". " + satir.EksikYeri + ".";
  return a;
}

}  // namespace

// Builds the placement log line's suffix. Example: two months give "; işlenen ay: Eylül 2026
// (Dosya eksik), Ekim 2026 (Tamam)", and no months give an empty suffix.
std::string islenenMetni(std::span<const islenenAy> aylar) {
  if (aylar.empty()) return {};
  std::string metin = "; işlenen ay: ";
  for (std::size_t i = 0; i < aylar.size(); ++i) {
    if (i > 0) metin += ", ";
    metin += aylar[i].AyAdi + " (" + aylar[i].DurumAdi + ")";
  }
  return metin;
}

// Runs only the given (owner, month) pairs in the shared batch slot and returns their results with
// true. If another run holds the slot, it returns nothing with false. The counters are reset under
// t.mu, the run happens outside the lock, and the slot is released under the lock again.
std::pair<std::vector<calisma::Sonuc>, bool> KlasorYolu::aylariIsle(
    const calisma::Klasor& k, const std::string& yol,
    std::set<std::pair<std::string, std::string>> ciftler) {
  Toplu& t = *toplu;
  {
    std::lock_guard kilit(t.mu);
    // Busy: nothing runs, and the caller shows the months as not yet run.
    if (t.calisiyor) return {{}, false};
    // No progress is reported and no batch message follows: the dashboard shows the run
    // as going on until it ends.
    t.calisiyor = true;
    t.klasor = yol;
    t.bitti = 0;
    t.toplam = ciftler.size();
    t.sonuc = 0;
    t.hata = 0;
    t.kendiliginden = false;
    t.hesaplanan.clear();
    t.islenen.clear();
  }
  calisma::Secenek secenek;
  secenek.Simdi = simdi();
  secenek.Yalniz = std::move(ciftler);
  std::vector<calisma::Sonuc> sonuclar;
  try {
    // An empty result from TopluCalistir leaves sonuclar empty, just as the catch below does.
    if (auto sonuc = k.TopluCalistir(secenek)) sonuclar = std::move(sonuc->Sonuclar);
  } catch (const std::exception&) {
    // The months' own failures are summaries; anything else leaves them unrun, and the
    // slot must not stay taken.
    sonuclar.clear();
  }
  // A month whose summary failed to write is recorded with its Kalan under folder key, owner and
  // month; a month that wrote it removes any earlier record.
  const std::string anahtar = t.klasorAnahtari(yol);
  std::lock_guard kilit(t.mu);
  t.calisiyor = false;
  for (const calisma::Sonuc& s : sonuclar) {
    yazilamayanAnahtari yer{anahtar, s.Ozet.Musteri, s.Ozet.Ay};
    if (!s.YazmaHatasi.empty())
      t.yazilamayanlar.insert_or_assign(std::move(yer), yazilamayanOzet{s.YazmaHatasi, s.Kalan});
    else
      t.yazilamayanlar.erase(yer);
  }
  return {std::move(sonuclar), true};
}

void KlasorYolu::dosyalariYerlestir(Yazici& w, const Istek& istek) {
  // Held for the whole request, so no other holder of yukleKilidi runs while files are placed and
  // the pending set changes.
  std::lock_guard yukleniyor(yukleKilidi);
  if (!istek.govde) return ana(w, istek.govde.error().Metin());
  std::shared_ptr<bekleyenDosyalar> b;
  {
    std::lock_guard kilit(mu);
    // The copied shared pointer keeps this set alive even if another request replaces bekleyen
    // meanwhile.
    b = bekleyen;
  }
  // The posted bekleyen field must name the current set. An older page, or a second post of a
  // used-up page, fails here before anything is written.
  if (b == nullptr || b->Kimlik != istek.FormDegeri("bekleyen")) {
    sablon::AnaVerisi veri;
    veri.Hata =
        "Bu onay sayfasının dosyaları artık bellekte değil: program yeniden başlatılmış ya da "
        "başka dosyalara bakılmış olabilir. Dosyaları yeniden seçin.";
    veri.PanoyaDon = true;
    return anaGoster(w, std::move(veri));
  }
  const auto acilan = klasorAcik(b->Klasor);
  if (!acilan) return ana(w, "Çalışma klasörü: " + acilan.error().Metin());
  const calisma::Klasor& k = **acilan;
  sonucVerisi v;
  v.Sahip = {b->Klasor, b->Ust, b->Sahip};

  // try_emplace keeps the first file when two uploads share a name; the keys point into b, which
  // this function holds.
  std::map<std::string_view, const calisma::Gelen*> gelenler;  // the first file of each name
  for (const calisma::Gelen& g : b->Gelenler) gelenler.try_emplace(g.Ad, &g);

  std::vector<calisma::Yerlesim> istekler;
  std::vector<yerlesenSatir> secilmeyenler;
  // Form fields are keyed by the suggestion's index: t<no> is the place, a<no> the month and y<no>
  // the new-name flag. Blocked suggestions get no result row at all.
  for (std::size_t no = 0; no < b->Oneriler.size(); ++no) {
    const calisma::Oneri& o = b->Oneriler[no];
    if (!o.Engel.empty()) continue;
    const std::string n = std::to_string(no);
    const std::string yer = istek.FormDegeri("t" + n);
    const std::string ay = istek.FormDegeri("a" + n);
    const std::optional<yerCozumu> cozum = yerCoz(yer);
    if (!cozum || ay.empty()) {
      secilmeyenler.push_back(
          {o.Ad, "", std::string(kSecilmediDurumu), "türü ya da ayı seçilmedi; yerleştirilmedi"});
      continue;
    }
    // A posted place or month outside the sets the table offered for this index is refused.
    const auto sunulan = b->Sunulan.find(no);
    if (sunulan == b->Sunulan.end() || !sunulan->second.Yerler.contains(yer) ||
        !sunulan->second.Aylar.contains(ay)) {
      secilmeyenler.push_back({o.Ad, "", std::string(kSecilmediDurumu),
                               "onay tablosunun bu dosya için sunmadığı bir tür ya da ay seçildi, "
                               "dosya yerleştirilmedi"});
      continue;
    }
    // A numbered name is used only when the table offered one for this row and y<no> is "1".
    istekler.push_back({*gelenler.at(o.Ad), uygula::Tur{cozum->Tur}, cozum->Taraf, ay,
                        sunulan->second.YeniAd && istek.FormDegeri("y" + n) == "1"});
  }
  // The confirm table is shown again with the posted choices, and bekleyen is left in place so
  // that page can be posted again.
  if (istekler.empty())
    return onayGoster(
        w, k, *b, "Yerleştirilecek dosya yok: en az bir dosyanın türünü ve ayını seçin.", &istek);

  auto yerlesenler = k.Yerlestir(b->Ust, b->Sahip, istekler);
  // This returns before bekleyen is replaced, so the set stays pending.
  if (!yerlesenler) return panoHatasi(w, b->Klasor, yerlesenler.error().Metin());

  // The files that met another of their name are offered again, under numbered names.
  std::map<std::string_view, const calisma::Yerlesen*> adDolu;
  // Only the first clash for each name is kept.
  for (const calisma::Yerlesen& y : *yerlesenler)
    if (y.Durum == "adDolu") adDolu.try_emplace(y.Ad, &y);
  std::shared_ptr<bekleyenDosyalar> yeni;
  if (!adDolu.empty()) {
    yeni = std::make_shared<bekleyenDosyalar>();
    yeni->Kimlik = yeniKimlik();
    yeni->Klasor = b->Klasor;
    yeni->Ust = b->Ust;
    yeni->Sahip = b->Sahip;
    numaraliAdFormu form{yeni->Kimlik, {}, 0};
    for (const calisma::Oneri& o : b->Oneriler) {
      const auto it = adDolu.find(o.Ad);
      if (!o.Engel.empty() || it == adDolu.end()) continue;
      const calisma::Yerlesen& y = *it->second;
      // no is the row's index in the new set; it numbers both the form fields and the Sunulan
      // entry.
      const std::size_t no = yeni->Oneriler.size();
      calisma::Oneri kopya = o;
      kopya.Tur = uygula::Tur{y.Tur};
      kopya.Taraf = y.Taraf;
      kopya.Ay = y.Ay;
      kopya.Durum = "adDolu";
      // Place and month are fixed to what the clash reported, so the new table offers exactly that
      // one choice, with a new name.
      kopya.Sorular.clear();
      yeni->Oneriler.push_back(std::move(kopya));
      yeni->Gelenler.push_back(*gelenler.at(o.Ad));
      const std::string yer = yerDegeri(y);
      sunulanYer& sunulan = yeni->Sunulan[no];
      sunulan.Yerler.insert(yer);
      sunulan.Aylar.insert(y.Ay);
      sunulan.YeniAd = true;
      const std::string n = std::to_string(no);
      // Prefilled fields let a plain post of the new form place the file under a numbered name.
      form.Alanlar.emplace_back("t" + n, yer);
      form.Alanlar.emplace_back("a" + n, y.Ay);
      form.Alanlar.emplace_back("y" + n, "1");
    }
    form.Sayi = yeni->Oneriler.size();
    v.AdDolu = std::move(form);
  }
  {
    // The confirmed set is used up either way.
    std::lock_guard kilit(mu);
    // yeni is null when no name clashed, so the confirmed page cannot be posted again.
    bekleyen = yeni;
  }

  std::set<std::pair<std::string, std::string>> aylar;
  for (const calisma::Yerlesen& y : *yerlesenler) {
    yerlesenSatir satir{y.Ad, "", y.Durum, y.Not};
    // Only rows with a written path count as placed and mark their month; the set merges files of
    // one month into a single run.
    if (!y.Yol.empty()) {
      satir.Yer = yerOf(y.Yol, b->Ust, b->Sahip);
      aylar.emplace(b->Sahip, y.Ay);
      ++v.Yazilan;
    }
    v.Satirlar.push_back(std::move(satir));
  }
  // Skipped files follow the placed ones, in table order.
  v.Satirlar.insert(v.Satirlar.end(), secilmeyenler.begin(), secilmeyenler.end());

  // Candidates' months are not run. When the slot is busy, the files stay written and Calisiyor
  // tells the page that the months wait.
  if (!v.Sahip.Aday() && !aylar.empty()) {
    auto [sonuclar, calisti] = aylariIsle(k, b->Klasor, std::move(aylar));
    v.Calisiyor = !calisti;
    for (const calisma::Sonuc& s : sonuclar) v.Islenen.push_back(islenenAyOf(s));
  }
  if (v.Yazilan > 0)
    gunlugeYaz(b->Klasor, temel::Bicimle("%s: %d dosya yerleştirildi%s", b->Sahip, v.Yazilan,
                                         islenenMetni(v.Islenen)));
  // TekAy marks a single finished month that can be opened.
  v.TekAy =
      v.Islenen.size() == 1 && v.Islenen[0].Acilir && v.Islenen[0].Durum == calisma::kDurumTamam;
  v.Kendiliginden = kendiligindenAcik(k, b->Klasor);

  sablon::Cerceve c;
  c.SayfaAdi = "Dosyalar yerleştirildi: " + b->Sahip;
  c.Klasor = b->Klasor;
  c.Iz = dosyaIzi(v.Sahip, "Sonuç");
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::dosyaSonuc(h, cc, v); },
      std::move(c));
}

}  // namespace arayuz
