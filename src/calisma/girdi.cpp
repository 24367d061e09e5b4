/*
 * Reads and writes a customer's settings files, each wrapped in a versioned JSON envelope.
 * girdiOku checks the customer name, stats the path, reads a bounded number of bytes and parses
 * them. It then checks the version and the presence of the content, and hands the content to a
 * callback supplied by each typed reader. The typed readers add their own checks after parsing.
 * girdilerle gathers all settings into one Girdiler, stopping at the first error. The writers wrap
 * their content in the envelope through girdiYaz.
 */
#include "calisma/girdi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "calisma/adlar.h"
#include "calisma/klasor.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace calisma {

namespace {

// The envelope version. A file with any other value reads as corrupt.
constexpr std::int64_t kGirdiSurumu = 1;

// Empty text fields and a zero duration are left out, while both times are always written. Per the
// round-trip test, a zero time appears as year 1.
nlohmann::ordered_json oranJson(const struct Oran& o) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["kanal"] = o.Kanal;
  if (!o.Barkod.empty()) j["barkod"] = o.Barkod;
  if (!o.Kategori.empty()) j["kategori"] = o.Kategori;
  j["oran"] = o.Oran;
  j["baslangic"] = o.Baslangic.Rfc3339();
  j["bildirimGunu"] = o.BildirimGunu.Rfc3339();
  if (!o.Degisim.empty()) j["degisim"] = o.Degisim;
  if (o.Sure != 0) j["sure"] = o.Sure;
  return j;
}

// Per the tests, a field the object lacks is left empty or zero, and the channel check afterwards
// catches a missing channel. A field of the wrong type ends the read, and girdiOku reports that as
// a corrupt file.
temel::HataVeya<struct Oran> oranOku(const temel::JsonDeger& deger) {
  TEMEL_ATA(const temel::JsonNesne n, deger.Nesne());
  struct Oran o;
  TEMEL_ATA(o.Kanal, n.Metin("kanal"));
  TEMEL_ATA(o.Barkod, n.Metin("barkod"));
  TEMEL_ATA(o.Kategori, n.Metin("kategori"));
  TEMEL_ATA(o.Oran, n.Tamsayi("oran"));
  TEMEL_ATA(o.Baslangic, n.Zaman("baslangic"));
  TEMEL_ATA(o.BildirimGunu, n.Zaman("bildirimGunu"));
  TEMEL_ATA(o.Degisim, n.Metin("degisim"));
  TEMEL_ATA(o.Sure, n.Tamsayi("sure"));
  return o;
}

// The thresholds are named after their fields, as the file has always held them.
nlohmann::ordered_json denetimJson(const DenetimAyari& a) {
  nlohmann::ordered_json esikler = nlohmann::ordered_json::object();
  esikler["EnAzSatir"] = a.Esikler.EnAzSatir;
  esikler["BaskinPay"] = a.Esikler.BaskinPay;
  esikler["EnAzTutar"] = a.Esikler.EnAzTutar;
  esikler["IadeSonGun"] = a.Esikler.IadeSonGun;
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["esikler"] = std::move(esikler);
  if (!a.ItirazSuresi.empty()) {
    nlohmann::ordered_json sureler = nlohmann::ordered_json::object();
    // The map is ordered, so channels are written sorted by name, for example hepsiburada before
    // trendyol.
    for (const auto& [kanal, gun] : a.ItirazSuresi) sureler[kanal] = gun;
    j["itirazSuresi"] = std::move(sureler);
  }
  return j;
}

temel::HataVeya<DenetimAyari> denetimOku(const temel::JsonDeger& deger) {
  TEMEL_ATA(const temel::JsonNesne n, deger.Nesne());
  DenetimAyari a;
  TEMEL_ATA(const temel::JsonNesne esikler, n.Nesne("esikler"));
  TEMEL_ATA(a.Esikler.EnAzSatir, esikler.Tamsayi("EnAzSatir"));
  TEMEL_ATA(a.Esikler.BaskinPay, esikler.Tamsayi("BaskinPay"));
  TEMEL_ATA(a.Esikler.EnAzTutar, esikler.Tamsayi("EnAzTutar"));
  TEMEL_ATA(a.Esikler.IadeSonGun, esikler.Tamsayi("IadeSonGun"));
  TEMEL_ATA(const temel::JsonNesne sureler, n.Nesne("itirazSuresi"));
  for (const temel::JsonNesne::Uye& uye : sureler.Uyeler()) {
    TEMEL_ATA(const std::int64_t gun, uye.deger.Tamsayi());
    // If a channel name repeats, the last value read wins.
    a.ItirazSuresi.insert_or_assign(std::string(uye.ad), gun);
  }
  return a;
}

// Rates are kept in hundredths of a percent, so 0 to 10000 spans 0% to 100%. For example, 10001 is
// refused.
bool kdvOraniGecerli(std::int64_t oran) { return oran >= 0 && oran <= 10000; }

temel::Hata bozuk(std::string_view dosya) {
  return temel::Hataf("%s okunamadı: dosya bozuk ya da başka bir sürümün", dosya);
}

}  // namespace

std::vector<denetim::AnlasmaOrani> Girdiler::Anlasmalar() const {
  std::vector<denetim::AnlasmaOrani> sonuc;
  sonuc.reserve(Oranlar.size());
  for (const struct Oran& o : Oranlar) sonuc.push_back(o.Anlasma());
  return sonuc;
}

denetim::AnlasmaOrani Oran::Anlasma() const {
  return {Kanal, Barkod, Kategori, Oran, Baslangic, BildirimGunu, Degisim, Sure};
}

struct Oran OranOf(const denetim::AnlasmaOrani& a) {
  return {a.Kanal, a.Barkod, a.Kategori, a.Oran, a.Baslangic, a.BildirimGunu, a.Degisim, a.Sure};
}

// The name is accepted only when KlasorAdi returns it unchanged. Per the tests, " A", "A.", "a/b"
// and "" fail, while "Ayşe Tekstil" passes.
temel::Durum musteriAdiDenetle(std::string_view ad) {
  if (auto temiz = KlasorAdi(ad); !temiz || *temiz != ad)
    return std::unexpected(temel::Hataf("müşteri adı geçersiz: %q", ad));
  return {};
}

temel::HataVeya<bool> Klasor::girdiOku(
    std::string_view musteri, std::string_view dosya,
    const std::function<temel::Durum(const temel::JsonDeger&)>& oku) const {
  // The name is checked before any path is built from it.
  TEMEL_DENE(musteriAdiDenetle(musteri));
  const std::string yol = temel::Bicimle("%s/%s/%s", kMusteriler, musteri, dosya);
  const auto bilgi = kok_.Bilgi(yol);
  // A missing file is not an error. The result false leaves the caller's content at its default,
  // empty value.
  if (!bilgi && bilgi.error().Mi(sistem::Yok)) return false;
  // Per the tests, a folder or a link here gets the not-a-file message rather than being followed.
  if (!bilgi || bilgi->Tur != sistem::Tur::Dosya)
    return std::unexpected(temel::Hataf("%s okunamadı: bir dosya değil ya da bir bağlantı", dosya));
  // The read is bounded by kAyarDosyasiSiniri, 16 MiB. A failure keeps dosyaOku's own message
  // after the file name.
  auto baytlar = dosyaOku(kok_, yol, *bilgi, kAyarDosyasiSiniri);
  if (!baytlar) return std::unexpected(temel::Hataf("%s okunamadı: %w", dosya, baytlar.error()));

  const auto kok = temel::JsonOku(*baytlar);
  if (!kok) return std::unexpected(bozuk(dosya));
  const auto zarf = kok->Nesne();
  if (!zarf) return std::unexpected(bozuk(dosya));
  // The version must be the integer 1. Per the tests, the key also matches as "SURUM".
  const auto surum = zarf->Tamsayi("surum");
  if (!surum || *surum != kGirdiSurumu) return std::unexpected(bozuk(dosya));
  // A null content is the empty one, a missing content a foreign file; Bul tells
  // neither from the other.
  bool veriVar = false;
  for (const temel::JsonNesne::Uye& uye : zarf->Uyeler())
    veriVar = veriVar || temel::KatlanmisEsit(uye.ad, "veri");
  // Any error from the callback is reported as the same corrupt-file message, and the callback's
  // own text is dropped.
  if (!veriVar || !oku(zarf->Bul("veri"))) return std::unexpected(bozuk(dosya));
  return true;
}

temel::Durum Klasor::girdiYaz(std::string_view musteri, std::string_view dosya,
                              nlohmann::ordered_json veri) const {
  TEMEL_DENE(musteriAdiDenetle(musteri));
  nlohmann::ordered_json zarf = nlohmann::ordered_json::object();
  zarf["surum"] = kGirdiSurumu;
  zarf["veri"] = std::move(veri);
  return yaz(temel::Bicimle("%s/%s/%s", kMusteriler, musteri, dosya), temel::JsonYaz(zarf));
}

temel::HataVeya<std::vector<Oran>> Klasor::OranlarOku(std::string_view musteri) const {
  std::vector<struct Oran> oranlar;
  TEMEL_DENE(girdiOku(musteri, kOranlarDosyasi, [&](const temel::JsonDeger& veri) -> temel::Durum {
    // Per the tests, null content reads as an empty list, and an object instead of a list fails as
    // corrupt.
    TEMEL_ATA(const std::vector<temel::JsonDeger> dizi, veri.Dizi());
    for (const temel::JsonDeger& d : dizi) {
      TEMEL_ATA(struct Oran o, oranOku(d));
      oranlar.push_back(std::move(o));
    }
    return {};
  }));
  // The channel check runs after every entry has parsed, and the message counts from 1. For
  // example, a bad second entry is reported as "2.".
  for (std::size_t i = 0; i < oranlar.size(); ++i)
    if (oranlar[i].Kanal != "trendyol" && oranlar[i].Kanal != "hepsiburada")
      return std::unexpected(
          temel::Hataf("%s okunamadı: %d. oranın pazar yeri yazılı değil; listeyi müşteri "
                       "ayarları sayfasında pazar yeriyle yeniden kaydedin",
                       kOranlarDosyasi, i + 1));
  return oranlar;
}

temel::HataVeya<DenetimAyari> Klasor::DenetimAyariOku(std::string_view musteri) const {
  DenetimAyari ayar;
  TEMEL_DENE(girdiOku(musteri, kDenetimDosyasi, [&](const temel::JsonDeger& veri) -> temel::Durum {
    TEMEL_ATA(ayar, denetimOku(veri));
    return {};
  }));
  return ayar;
}

temel::HataVeya<std::vector<urun::Maliyet>> Klasor::MaliyetlerOku(std::string_view musteri) const {
  std::vector<urun::Maliyet> maliyetler;
  TEMEL_DENE(
      girdiOku(musteri, kMaliyetlerDosyasi, [&](const temel::JsonDeger& veri) -> temel::Durum {
        TEMEL_ATA(maliyetler, urun::MaliyetlerJsonOku(veri));
        return {};
      }));
  return maliyetler;
}

temel::HataVeya<stopaj::KDVOranlari> Klasor::KDVOranlariOku(std::string_view musteri) const {
  stopaj::KDVOranlari oranlar;
  TEMEL_DENE(girdiOku(musteri, kKDVDosyasi, [&](const temel::JsonDeger& veri) -> temel::Durum {
    TEMEL_ATA(oranlar, stopaj::KDVJsonOku(veri));
    return {};
  }));
  // The single rate is checked even when it is not set: the file holds it either way.
  bool gecerli = kdvOraniGecerli(oranlar.Tek);
  // A single out-of-range product rate rejects the whole file.
  for (const auto& [barkod, oran] : oranlar.Urun) gecerli = gecerli && kdvOraniGecerli(oran);
  if (!gecerli)
    return std::unexpected(
        temel::Hataf("%s okunamadı: bir KDV oranı 0 ile 100 arasında değil", kKDVDosyasi));
  return oranlar;
}

temel::HataVeya<beyan::Kayit> Klasor::BeyanKaydiOku(std::string_view musteri) const {
  beyan::Kayit kayit;
  TEMEL_DENE(girdiOku(musteri, kBeyanDosyasi, [&](const temel::JsonDeger& veri) -> temel::Durum {
    TEMEL_ATA(kayit, beyan::KayitJsonOku(veri));
    return {};
  }));
  // The record is validated after reading, so a file edited by hand cannot bring in a record that
  // BeyanKaydiYaz would refuse.
  if (auto denetle = kayit.Denetle(); !denetle)
    return std::unexpected(temel::Hataf("%s okunamadı: %w", kBeyanDosyasi, denetle.error()));
  return kayit;
}

temel::Durum Klasor::BeyanKaydiYaz(std::string_view musteri, const beyan::Kayit& kayit) const {
  // An invalid record is refused before anything is written, so no file appears.
  TEMEL_DENE(kayit.Denetle());
  return girdiYaz(musteri, kBeyanDosyasi, beyan::KayitJsonu(kayit));
}

temel::HataVeya<Girdiler> Klasor::GirdileriOku(std::string_view musteri) const {
  // Rates and audit settings are both read before girdilerle runs, and C++ leaves the order of the
  // two calls unspecified. girdilerle reports a rates error ahead of an audit error.
  return girdilerle(musteri, OranlarOku(musteri), DenetimAyariOku(musteri));
}

temel::HataVeya<Girdiler> Klasor::girdilerle(std::string_view musteri,
                                             temel::HataVeya<std::vector<struct Oran>> oranlar,
                                             temel::HataVeya<DenetimAyari> denetim) const {
  // Taken from the parameters in place: a moved copy of them trips GCC 12's
  // maybe-uninitialized warning in the optimised Windows build.
  if (!oranlar) return std::unexpected(std::move(oranlar).error());
  if (!denetim) return std::unexpected(std::move(denetim).error());
  Girdiler g;
  g.Oranlar = std::move(*oranlar);
  g.Denetim = std::move(*denetim);
  // Costs, VAT rates and the declaration are read in this order. The first failure returns, and
  // the later files are not read.
  TEMEL_ATA(g.Maliyetler, MaliyetlerOku(musteri));
  TEMEL_ATA(g.KDV, KDVOranlariOku(musteri));
  TEMEL_ATA(g.Beyan, BeyanKaydiOku(musteri));
  return g;
}

temel::Durum Klasor::OranlarYaz(std::string_view musteri,
                                const std::vector<struct Oran>& oranlar) const {
  // push_back turns the null into an array. An empty list therefore stays null, and OranlarOku
  // reads that back as no rates.
  nlohmann::ordered_json veri;  // null for no rates
  for (const struct Oran& o : oranlar) veri.push_back(oranJson(o));
  return girdiYaz(musteri, kOranlarDosyasi, std::move(veri));
}

temel::Durum Klasor::DenetimAyariYaz(std::string_view musteri, const DenetimAyari& ayar) const {
  return girdiYaz(musteri, kDenetimDosyasi, denetimJson(ayar));
}

temel::Durum Klasor::MaliyetlerYaz(std::string_view musteri,
                                   const std::vector<urun::Maliyet>& maliyetler) const {
  return girdiYaz(musteri, kMaliyetlerDosyasi, urun::MaliyetlerJsonu(maliyetler));
}

temel::Durum Klasor::KDVOranlariYaz(std::string_view musteri,
                                    const stopaj::KDVOranlari& oranlar) const {
  return girdiYaz(musteri, kKDVDosyasi, stopaj::KDVJsonu(oranlar));
}

}  // namespace calisma
