/*
 * Reads the files waiting in a customer's or candidate's "gelen" folder. sahip first checks that
 * the parent is one of the two owner folders and that the name is an exact, existing folder name,
 * then scans the owner. GelenleriOku then reads the plain files of "gelen" within one shared size
 * limit. It leaves a note for each entry it skips and fails only when the folder cannot be listed.
 */
#include "calisma/gelen.h"

#include <utility>

#include "calisma/adlar.h"
#include "calisma/gelen_ic.h"
#include "calisma/klasor.h"
#include "calisma/okuma.h"
#include "temel/bicim.h"

namespace calisma {

temel::Durum sahipKlasoru(std::string_view ust) {
  if (ust != kMusteriler && ust != kAdaylar)
    return std::unexpected(temel::Hataf("%q dosya konan bir klasör değil", ust));
  return {};
}

temel::HataVeya<Musteri> Klasor::sahip(std::string_view ust, std::string_view ad) const {
  TEMEL_DENE(sahipKlasoru(ust));
  // A name that KlasorAdi would change or reject is refused, so only an exact folder name reaches
  // the filesystem.
  if (auto temiz = KlasorAdi(ad); !temiz || *temiz != ad)
    return std::unexpected(temel::Hataf("%q bir müşteri klasörünün adı olamaz", ad));
  if (!adiylaVar(ust, ad))
    return std::unexpected(temel::Hataf("%q adlı klasör %s içinde yok", ad, ust));
  return musteriTara(ust, ad);
}

temel::HataVeya<GelenOkunan> Klasor::GelenleriOku(std::string_view ust, std::string_view ad) const {
  TEMEL_DENE(sahip(ust, ad));
  GelenOkunan sonuc;
  const std::string gelen = temel::Bicimle("%s/%s/%s", ust, ad, kGelenKlasoru);
  const auto klasor = kok_.Bilgi(gelen);
  // A missing "gelen" folder is not an error; the result is empty and has no notes.
  if (!klasor && klasor.error().Mi(sistem::Yok)) return sonuc;
  if (!klasor || klasor->Tur != sistem::Tur::Klasor) {
    sonuc.Notlar.push_back(temel::Bicimle(
        "%s: bir klasör değil ya da bir bağlantı (kısayol), okunmadı", kGelenKlasoru));
    return sonuc;
  }
  auto girdiler = dizin(kok_, gelen);
  if (!girdiler.Durum)
    return std::unexpected(
        temel::Hataf("%s okunamadı: %w", kGelenKlasoru, std::move(girdiler.Durum).error()));

  std::size_t toplam = 0;
  for (const sistem::Girdi& g : girdiler.Deger) {
    if (cop(g.Ad)) continue;
    if (g.Tur != sistem::Tur::Dosya) {
      sonuc.Notlar.push_back(
          temel::Bicimle("%s: bir klasör ya da bağlantı (kısayol), okunmadı; dosyaları %s "
                         "klasörünün içine tek tek koyun",
                         g.Ad, kGelenKlasoru));
      continue;
    }
    const std::string yol = gelen + "/" + g.Ad;
    // Each entry is looked up again, and one that has gone or is no longer a plain file is noted
    // and skipped.
    auto bilgi = kok_.Bilgi(yol);
    if (!bilgi || bilgi->Tur != sistem::Tur::Dosya) {
      sonuc.Notlar.push_back(g.Ad + ": okunamadı");
      continue;
    }
    // A negative size cannot come from a plain file; it is counted as over the limit.
    const auto boyut = static_cast<std::size_t>(bilgi->Boyut);
    // Comparing against what remains avoids overflowing toplam + boyut, and toplam never passes
    // the limit, so the subtraction cannot wrap. With 40 MB read, a 30 MB file exceeds the 24 MB
    // left, so it and every later entry go unread under one note.
    if (bilgi->Boyut < 0 || boyut > kGelenSiniri - toplam) {
      sonuc.Notlar.push_back(temel::Bicimle(
          "%s ve sonrakiler: klasördeki dosyalar birlikte %d MB sınırını aşıyor; bu seferlik "
          "okunmadılar",
          g.Ad, kGelenSiniri >> 20));
      break;
    }
    // The size is counted before the read, so a file whose read fails still uses up its share.
    toplam += boyut;
    auto veri = dosyaOku(kok_, yol, *bilgi, kGelenSiniri);
    if (!veri) {
      sonuc.Notlar.push_back(temel::Bicimle("%s: okunamadı (%v)", g.Ad, veri.error()));
      continue;
    }
    sonuc.Gelenler.push_back(Gelen{.Ad = g.Ad, .Veri = std::move(*veri), .Klasorden = true});
  }
  return sonuc;
}

}  // namespace calisma
