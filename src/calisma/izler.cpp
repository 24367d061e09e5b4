/*
 * Builds traces that tell whether a month's stored summary still matches the settings, the program
 * build and the files. Profile, rates and audit settings each give a text part, and AyarIzi joins
 * the parts into one short trace. yapiIzi hashes the running program once per process. Islenmeli
 * decides whether a month needs work and signs that work. guncelOzet re-verifies a stored summary
 * by rehashing every file, rewriting the summary's sizes and times when only those changed.
 */
#include "calisma/izler.h"

#include <mutex>
#include <utility>

#include "calisma/ay_ic.h"
#include "calisma/izler_ic.h"
#include "calisma/klasor.h"
#include "denetim/denetim.h"
#include "sistem/sistem.h"
#include "temel/bicim.h"
#include "temel/ozet.h"

namespace calisma {

namespace {

// Short traces are the first 12 bytes of a digest.
constexpr std::size_t kIzBaytlari = 12;

// Gives the full hex SHA-256 of the text.
std::string ozet(std::string_view metin) { return temel::Sha256Hex(metin); }

std::string okunamadi(std::string_view ad) { return temel::Bicimle("%s:okunamadı;", ad); }
std::string yok(std::string_view ad) { return temel::Bicimle("%s:yok;", ad); }
std::string izli(std::string_view ad, std::string_view hex) {
  return temel::Bicimle("%s:%s;", ad, hex);
}

// A zero time becomes empty text, and other times keep only the date.
std::string isoGunu(const temel::Zaman& z) { return z.SifirMi() ? "" : z.Bicimle("2006-01-02"); }

// The program file is hashed in pieces. The first 12 bytes of the digest become 24 hex characters.
// A missing path or failed read gives an empty trace.
std::string yapiIziHesapla() {
  const auto yol = sistem::ProgramYolu();
  if (!yol) return "";
  temel::Sha256Akisi akis;
  if (!sistem::ParcaParcaOku(*yol, [&](std::string_view parca) { akis.Ekle(parca); })) return "";
  return temel::Hex(akis.Bitir().substr(0, kIzBaytlari));
}

// A part of the trail is made of the settings as read, so that the settings a run used
// and their trail never come from two readings.
std::string profilParcasi(const Klasor& k, std::string_view musteri,
                          const temel::HataVeya<musteri::Ayar>& ayar) {
  // If the profile could not be read, the trace falls back to the file's raw bytes.
  return ayar ? ProfilIzi(*ayar) : k.dosyaIzi(musteri, kProfilDosyasi);
}

std::string oranParcasi(const temel::HataVeya<std::vector<Oran>>& oranlar) {
  // An unreadable file gives "oranlar.json:okunamadı;", and no rates give "oranlar.json:yok;".
  if (!oranlar) return okunamadi(kOranlarDosyasi);
  if (oranlar->empty()) return yok(kOranlarDosyasi);
  std::string satirlar;
  for (const struct Oran& o : *oranlar)
    satirlar += temel::Bicimle("%q %q %q %d %s %s %q %d;", o.Kanal, o.Barkod, o.Kategori, o.Oran,
                               isoGunu(o.Baslangic), isoGunu(o.BildirimGunu), o.Degisim, o.Sure);
  return izli(kOranlarDosyasi, ozet(satirlar));
}

std::string denetimParcasi(const temel::HataVeya<DenetimAyari>& ayar) {
  if (!ayar) return okunamadi(kDenetimDosyasi);
  // Writing the defaults out must not look like a change.
  const denetim::Esikler e = denetim::Doldur(ayar->Esikler);
  // Thresholds are compared after defaults are filled in, so a file holding only defaults traces
  // like a missing one.
  if (e == denetim::Doldur(denetim::Esikler{})) return yok(kDenetimDosyasi);
  return izli(kDenetimDosyasi, ozet(temel::Bicimle("%d %d %d %d", e.EnAzSatir, e.BaskinPay,
                                                   e.EnAzTutar, e.IadeSonGun)));
}

// The stored summary when every condition of currency holds, in order; the first that
// fails ends the test.
std::optional<Ozet> guncelMi(const Klasor& k, std::string_view musteri, std::string_view iz,
                             const Ay& ay) {
  // Cheap checks come first, so a month that fails them reads no summary.
  if (!ay.OzetVar || !ay.Sorunlar.empty() || !ay.Eksikler().empty()) return std::nullopt;
  auto kayitli = k.OzetOku(musteri, ay.Ay);
  if (!kayitli || kayitli->Durum != kDurumTamam) return std::nullopt;
  // A summary copied from another customer or month would be refreshed into that
  // one's folder below; it describes other files anyway.
  if (kayitli->Musteri != musteri || kayitli->Ay != ay.Ay) return std::nullopt;
  // An empty stored build trace is never current, and neither is one from another build.
  if (kayitli->Yapi.empty() || kayitli->Yapi != yapiIzi()) return std::nullopt;
  if (kayitli->AyarIzi != iz) return std::nullopt;
  if (kayitli->Dosyalar.size() != ay.Dosyalar.size()) return std::nullopt;

  AyKoku kok(k.kok(), ay);
  std::size_t toplam = 0;
  for (std::size_t i = 0; i < ay.Dosyalar.size(); ++i) {
    const Dosya& d = ay.Dosyalar[i];
    const OzetDosya& e = kayitli->Dosyalar[i];
    if (e.Tur != d.Tur || e.Ad != d.Ad || e.AltKlasor != d.Taraf) return std::nullopt;
    const std::string_view yol = kok.yol(d.Yol);
    const auto bilgi = kok.kok().Bilgi(yol);
    if (!bilgi || bilgi->Tur != sistem::Tur::Dosya || bilgi->Boyut < 0) return std::nullopt;
    const auto boyut = static_cast<std::size_t>(bilgi->Boyut);
    // Written as a subtraction so the sum cannot overflow. The month's files together must stay
    // within kAySiniri.
    if (boyut > kAySiniri - toplam) return std::nullopt;
    toplam += boyut;
    const auto baytlar = dosyaOku(kok.kok(), yol, *bilgi, kAySiniri);
    // Each file's bytes are rehashed and compared with the stored digest.
    if (!baytlar || temel::Sha256Hex(*baytlar) != e.SHA256) return std::nullopt;
  }
  // The month root is closed before the summary is rewritten.
  kok.kapat();

  if (!ayniListe(kayitli->Dosyalar, ay.Dosyalar)) {
    // Same bytes under new sizes or times, as after a copy: the entries follow the
    // files, so that the next test passes without reading this far.
    for (std::size_t i = 0; i < ay.Dosyalar.size(); ++i) {
      kayitli->Dosyalar[i].Boyut = ay.Dosyalar[i].Boyut;
      kayitli->Dosyalar[i].Degisim = degisimMetni(ay.Dosyalar[i].Degisim);
    }
    // If the rewrite fails, the summary is not treated as current.
    if (!k.ozetYaz(*kayitli)) return std::nullopt;
  }
  return std::move(*kayitli);
}

}  // namespace

std::string AyarIzi(std::string_view profil, std::string_view girdiler) {
  std::string metin(profil);
  metin += '\n';
  metin += girdiler;
  // The newline keeps the profile part apart from the settings part. Only the first 12 bytes are
  // kept, as 24 hex characters.
  return temel::Hex(temel::Sha256(metin).substr(0, kIzBaytlari));
}

std::string yapiIzi() {
  static std::once_flag bir;
  static std::string iz;
  // Computed once per process, and an empty result is kept as well.
  std::call_once(bir, [] { iz = yapiIziHesapla(); });
  return iz;
}

std::optional<Islenecek> Islenmeli(std::string_view musteri, const Ozet* kayitli,
                                   std::string_view iz, const Ay& ay) {
  // A month with no summary and with pieces missing is not queued.
  if (!ay.OzetVar && !ay.Eksikler().empty()) return std::nullopt;
  // A summary with the same build, the same settings trace and the same file list leaves nothing
  // to do.
  if (kayitli != nullptr && kayitli->Yapi == yapiIzi() && kayitli->AyarIzi == iz &&
      ayniListe(kayitli->Dosyalar, ay.Dosyalar))
    return std::nullopt;
  std::string metin(iz);
  // The signature covers the trace plus each file's path, type, size and time, so any change among
  // them gives a new signature.
  for (const Dosya& d : ay.Dosyalar)
    metin += temel::Bicimle("|%s %s %d %s", d.Yol, d.Tur.ad, d.Boyut, degisimMetni(d.Degisim));
  return Islenecek{.Musteri = std::string(musteri), .Ay = ay.Ay, .Imza = ozet(metin)};
}

std::string Klasor::dosyaIzi(std::string_view musteri, std::string_view ad) const {
  // An invalid name counts as unreadable, and no path is built from it.
  if (!musteriAdiDenetle(musteri)) return okunamadi(ad);
  const std::string yol = temel::Bicimle("%s/%s/%s", kMusteriler, musteri, ad);
  const auto bilgi = kok_.Bilgi(yol);
  if (!bilgi) return bilgi.error().Mi(sistem::Yok) ? yok(ad) : okunamadi(ad);
  // Read as the profile is read: a link is not followed and the size is bounded.
  if (bilgi->Tur != sistem::Tur::Dosya || bilgi->Boyut < 0 ||
      static_cast<std::size_t>(bilgi->Boyut) > kAyarDosyasiSiniri)
    return okunamadi(ad);
  const auto baytlar = dosyaOku(kok_, yol, *bilgi, kAyarDosyasiSiniri);
  if (!baytlar) return okunamadi(ad);
  return izli(ad, temel::Sha256Hex(*baytlar));
}

std::string ProfilIzi(const musteri::Ayar& profil) {
  musteri::Ayar ayar = profil;
  // Saving the same decisions again only moves their times.
  for (musteri::Duzen& d : ayar.Duzenler)
    for (auto& [anahtar, karar] : d.Kararlar) karar.Zaman = temel::Zaman{};
  return izli(kProfilDosyasi, ozet(ayar.JSON()));
}

std::string Klasor::profilIzi(std::string_view musteri) const {
  return profilParcasi(*this, musteri, AyarOku(musteri));
}

std::string Klasor::oranIzi(std::string_view musteri) const {
  return oranParcasi(OranlarOku(musteri));
}

std::string Klasor::denetimIzi(std::string_view musteri) const {
  return denetimParcasi(DenetimAyariOku(musteri));
}

AyAyarlari Klasor::AyarlariOku(std::string_view musteri) const {
  // Each setting is read once here. The same results feed both the settings and their trace.
  auto profil = ProfilAc(musteri);
  auto oranlar = OranlarOku(musteri);
  auto denetim = DenetimAyariOku(musteri);
  IzParcalari izler{.Profil = profilParcasi(*this, musteri, profil),
                    .Girdiler = oranParcasi(oranlar) + denetimParcasi(denetim)};
  AyAyarlari ayarlar{.Profil = std::move(profil),
                     .Girdiler = girdilerle(musteri, std::move(oranlar), std::move(denetim)),
                     .Izler = std::move(izler)};
  // The optional callback runs after all reading is done.
  if (ayarlarOkundu) ayarlarOkundu(musteri);
  return ayarlar;
}

IzParcalari Klasor::AyarIzleri(std::string_view musteri) const {
  return IzParcalari{.Profil = profilIzi(musteri),
                     .Girdiler = oranIzi(musteri) + denetimIzi(musteri)};
}

std::string Klasor::GuncelAyarIzi(std::string_view musteri) const {
  const IzParcalari p = AyarIzleri(musteri);
  return AyarIzi(p.Profil, p.Girdiler);
}

std::vector<std::string> Klasor::EskiAylar(std::string_view musteri) const {
  const Musteri m = musteriTara(kMusteriler, musteri);
  const std::string iz = GuncelAyarIzi(musteri);
  std::vector<std::string> eski;
  for (const Ay& ay : m.Aylar) {
    const auto kayitli = OzetOku(musteri, ay.Ay);
    // A summary without a settings trace, or one that cannot be read, is not listed as stale.
    if (kayitli && !kayitli->AyarIzi.empty() && kayitli->AyarIzi != iz) eski.push_back(ay.Ay);
  }
  return eski;
}

std::optional<Ozet> Klasor::guncelOzet(std::string_view musteri, std::string_view iz,
                                       const Ay& ay) const {
  std::optional<Ozet> sonuc;
  // A failure of any kind only means the month is run again.
  (void)koru([&] {
    sonuc = guncelMi(*this, musteri, iz, ay);
    return temel::Durum{};
  });
  return sonuc;
}

}  // namespace calisma
