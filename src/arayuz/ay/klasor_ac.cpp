/*
 * Opens a customer month of the working folder. It checks the month's folder name and its files,
 * reads the customer's settings and each file, applies the saved column choices, and gathers the
 * result into a column-mapping state. The klasorAc handler holds the upload lock throughout. It
 * shows a status page when the month cannot open. It sends the state to the column page when
 * asked, or when the month's stored summary is not finished. Otherwise it makes the state current
 * and runs it at once. profilKaydet writes a state's choices back into the customer's settings,
 * and kayitliIsaretleri marks which saved choices still hold.
 */
#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/ay_yolu_ic.h"
#include "arayuz/ay/klasor_ac_ic.h"
#include "arayuz/ay/tarih_bicimi.h"
#include "arayuz/klasor/hatirlanan_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/pano_sayfa_ic.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "calisma/calisma.h"
#include "donustur/donustur.h"
#include "musteri/musteri.h"
#include "sistem/sistem.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/ozet.h"

namespace arayuz {

namespace {

// The separator goes only between parts: {"a","b"} with ", " gives "a, b", and an empty list gives
// "".
std::string virgulle(const std::vector<std::string>& parcalar, std::string_view ara) {
  std::string s;
  for (const std::string& p : parcalar) s += (s.empty() ? "" : std::string(ara)) + p;
  return s;
}

}  // namespace

temel::HataVeya<oturum> klasordenOturum(const std::string& yol, const std::string& musteri,
                                        const std::string& ay) {
  // Only the folder's own spelling of a month names it: "2026-1" is no month folder.
  if (!calisma::ayAdi(ay))
    return std::unexpected(temel::Hata("ayı klasörünün adı gibi yazın: 2026-10"));
  TEMEL_ATA(const auto klasor, klasorAcik(yol));
  TEMEL_ATA(const calisma::Ay bulunan, klasor->AyBul(musteri, ay));
  // Eksikler lists the missing kinds of file. All of them are named in one message, for example
  // "Ada 2026-08: eksik dosya: banka ekstresi, …".
  if (const std::vector<std::string> eksik = bulunan.Eksikler(); !eksik.empty())
    return std::unexpected(
        temel::Hataf("%s %s: eksik dosya: %s", musteri, ay, virgulle(eksik, ", ")));
  // The settings the month's run uses and the trail its summary records, read at once.
  calisma::AyAyarlari ayarlar = klasor->AyarlariOku(musteri);
  TEMEL_ATA(const musteri::Ayar profil, std::move(ayarlar.Profil));
  TEMEL_ATA(const calisma::Varsayilan v, calisma::Varsayilanlar(profil));
  // One budget for the month's cells, also for a sheet the profile switches to.
  tablo::Butce butce = tablo::YeniButce();
  TEMEL_ATA(std::vector<calisma::Okunan> okunanlar, klasor->AyOku(bulunan, butce));
  if (!ayarlar.Girdiler)
    return std::unexpected(
        temel::Hataf("müşterinin ayarlarından biri okunamadı: %w", ayarlar.Girdiler.error()));

  oturum o;
  o.Kimlik = yeniKimlik();
  o.PazaryeriTaraf = v.Pazaryeri;
  o.OdemeTaraf = v.Odeme;
  o.Taraflar = profil.Taraflar;
  o.Klasor = yol;
  o.Musteri = musteri;
  o.Ay = ay;
  o.ProfilKaydet = true;
  o.Girdiler = std::move(*ayarlar.Girdiler);
  o.Izler = std::move(ayarlar.Izler);
  for (calisma::Okunan& okunan : okunanlar) {
    // The side is guessed from the default marketplace and payment sides. It is kept both in the
    // file and in the opening request.
    const std::string tahmin = okunan.Taraf(v.Pazaryeri, v.Odeme);
    yuklu d;
    d.Tur = okunan.Dosya.Tur;
    d.IlkSayfa = okunan.Tablo.Sayfa;
    d.TahminTaraf = tahmin;
    d.SHA256 = temel::Hex(okunan.SHA256);
    // The raw bytes are copied into the shared pointer here, before they are moved into acilis
    // below. Reversing the order would leave d.Veri empty.
    if (!okunan.Veri.empty()) d.Veri = std::make_shared<const std::string>(okunan.Veri);
    musteri::Acilis acilis{.Tur = okunan.Dosya.Tur,
                           .Tablo = std::move(okunan.Tablo),
                           .Veri = std::nullopt,
                           .Taraf = tahmin,
                           .TarafKlasorden = !okunan.Dosya.Taraf.empty(),
                           .Taraflar = v.Taraflar};
    if (!okunan.Veri.empty()) acilis.Veri = std::move(okunan.Veri);
    TEMEL_ATA(musteri::Acilan acilan, profil.Ac(acilis, butce));

    d.Tablo = std::make_shared<const tablo::Tablo>(std::move(acilan.Tablo));
    d.TarihMetni = TurkceBicim(acilan.Esleme.TarihBicimi);
    d.OdemeTarihMetni = TurkceBicim(acilan.Esleme.OdemeTarihiBicimi);
    d.Esleme = std::move(acilan.Esleme);
    d.Taraf = std::move(acilan.Taraf);
    d.Kayitli = std::move(acilan.Secimler);
    d.Uygulanmayan = std::move(acilan.Uygulanmayan);
    d.Klasordeki = std::move(okunan.Dosya);
    // Counts the choices applied over all the files. A month opened with no saved choices gives 0.
    o.ProfilUygulanan += static_cast<int>(acilan.Uygulanan.size());
    std::ranges::move(acilan.Uygulanan, std::back_inserter(o.ProfilUygulananlar));
    std::ranges::move(acilan.Notlar, std::back_inserter(o.ProfilNotlari));
    o.Dosyalar.push_back(std::move(d));
  }
  return o;
}

// Any failure counts as not finished: a folder that will not open, or a summary that is missing or
// cannot be read.
bool ozetTamam(const std::string& yol, std::string_view musteri, std::string_view ay) {
  const auto klasor = klasorAcik(yol);
  if (!klasor) return false;
  const auto ozet = (*klasor)->OzetOku(musteri, ay);
  return ozet && ozet->Durum == calisma::kDurumTamam;
}

std::map<std::string, std::string, std::less<>> kayitliIsaretleri(const yuklu& d) {
  const donustur::Esleme& e = d.Esleme;
  // Current values by decision key. "devam" is "1" when set and empty otherwise, matching how a
  // saved flag compares. A key found in neither map compares as an empty value.
  const std::map<std::string_view, std::string_view> simdiki{
      {"ondalik", e.Ondalik},
      {"tarihBicimi", e.TarihBicimi},
      {"odemeTarihiBicimi", e.OdemeTarihiBicimi},
      {"odemeTuru", e.OdemeTuru},
      {"sayfa", d.Tablo->Sayfa},
      {"taraf", d.Taraf},
      {"devam", e.DevamBirlestir ? "1" : ""},
  };
  std::map<std::string, std::string, std::less<>> isaretler;
  for (const auto& [anahtar, kayitli] : d.Kayitli) {
    std::string_view deger;
    if (const auto it = simdiki.find(anahtar); it != simdiki.end())
      deger = it->second;
    else if (const auto alan = e.Alanlar.find(anahtar); alan != e.Alanlar.end())
      deger = alan->second;
    // A choice changed since it was saved is the user's own now.
    if (deger == kayitli.Deger) isaretler.emplace(anahtar, kayitli.Zaman.Bicimle("02.01.2006"));
  }
  return isaretler;
}

temel::HataVeya<std::string> AyYolu::profilKaydet(const arayuz::oturum& o,
                                                  const std::vector<donustur::Taraf>& taraflar) {
  TEMEL_ATA(const auto acilan, klasorAcik(o.Klasor));
  TEMEL_ATA(musteri::Ayar ayar, acilan->AyarOku(o.Musteri));
  // The built-in parties are no choice of the customer's: they stay out of the profile.
  ayar.Taraflar.clear();
  if (std::string metin = donustur::TaraflarMetni(taraflar);
      metin != donustur::TaraflarMetni(donustur::VarsayilanTaraflar()))
    ayar.Taraflar = std::move(metin);
  std::vector<musteri::Secim> secimler;
  secimler.reserve(o.Dosyalar.size());
  for (const yuklu& d : o.Dosyalar)
    secimler.push_back({.Tur = d.Tur,
                        .Tablo = *d.Tablo,
                        .IlkSayfa = d.IlkSayfa,
                        .Son = d.Esleme,
                        .Taraf = d.Taraf,
                        .TahminTaraf = d.TahminTaraf,
                        .Uygulanmayan = d.Uygulanmayan});
  // The choices are stamped with the current time before the settings are written. The returned
  // trail is taken from the settings as written.
  ayar.Kaydet(secimler, taraflar, simdi());
  TEMEL_DENE(acilan->AyarYaz(o.Musteri, ayar));
  return calisma::ProfilIzi(ayar);
}

void AyYolu::klasorAc(Yazici& w, const Istek& istek) {
  // The month's files are read and run under the lock of uploads and placings.
  std::lock_guard yukleniyor(yukleKilidi);
  // A request body that could not be read is shown as an error on the home page.
  if (!istek.govde) return ana(w, istek.govde.error().Metin());
  const std::string yol(temel::Kirp(istek.FormDegeri("klasor")));
  // The folder is remembered before it is checked, so a path that fails to open still fills the
  // form again.
  hatirlanan.Hatirla(yol);
  if (const auto acilan = klasorAcik(yol); !acilan)
    return ana(w, "Çalışma klasörü: " + acilan.error().Metin());

  std::string musteri(temel::Kirp(istek.FormDegeri("musteri")));
  std::string ay(temel::Kirp(istek.FormDegeri("ay")));
  // A "kim" that parses replaces both fields. "Ada/2026-10" opens Ada's October even when the
  // fields name Bora. "/2026-10" and "Ada/" leave the fields in use.
  if (auto kim = kimCoz(istek.FormDegeri("kim"))) std::tie(musteri, ay) = std::move(*kim);

  auto acilan = klasordenOturum(yol, musteri, ay);
  if (!acilan) {
    const std::string etiket = kimOf(musteri, ay);
    sablon::DurumVerisi v;
    v.Baslik = etiket + " açılamadı";
    v.Mesaj = acilan.error().Metin();
    v.Ek =
        "Dosyayı düzeltin ya da okunabilen bir kopyasını ayın klasörüne koyun, sonra panodan "
        "ayı yeniden işleyin.";
    // The page shows the month's own folder path: folder, customers directory, customer, month.
    v.Yol = sistem::YolBirlestir(
        sistem::YolBirlestir(sistem::YolBirlestir(yol, calisma::kMusteriler), musteri), ay);
    v.Klasor = yol;
    v.Musteri = musteri;
    v.Ay = ay;
    sablon::Cerceve c;
    c.SayfaAdi = v.Baslik;
    c.Klasor = yol;
    yolIzi iz;
    iz.Klasor = yol;
    iz.Kim = etiket;
    iz.Sayfa = "Açılamadı";
    c.Iz = std::move(iz);
    return goster(
        w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::durum(h, cc, v); },
        std::move(c));
  }
  // The column page comes when it is asked for with sutunlar=1, or when the month's summary is not
  // finished: missing, unreadable, stopped or incomplete.
  if (istek.FormDegeri("sutunlar") == "1" || !ozetTamam(yol, musteri, ay))
    return sutunlaraGit(w, std::make_shared<const arayuz::oturum>(std::move(*acilan)));

  // A finished month runs at once with the customer's saved choices.
  arayuz::oturum o = std::move(*acilan);
  {
    // A copy becomes the current state under the state lock, and o is kept for the run. A month
    // with unmapped columns thus reaches the column page with this state.
    std::lock_guard kilit(mu);
    oturum = std::make_shared<const arayuz::oturum>(o);
  }
  auto [eksik, girdi] = oturumGirdisi(o);
  // Even a finished month goes back to the column page when a required column has no mapping. The
  // missing entries are joined by "; ".
  if (!eksik.empty())
    return sutunlaraDon(w, std::move(o), "Şu alanların sütununu seçin: " + virgulle(eksik, "; "),
                        "");
  // An empty party text in the state stands for the built-in parties.
  const std::string taraflar =
      o.Taraflar.empty() ? donustur::TaraflarMetni(donustur::VarsayilanTaraflar()) : o.Taraflar;
  oturumuCalistir(w, istek, std::move(o), taraflar, false, std::move(girdi));
}

}  // namespace arayuz
