/*
 * Reads and writes a customer's profile file at kMusteriler/<name>/kProfilDosyasi. Every entry
 * point checks the name with musteriAdiDenetle first. Reading turns a missing file into an empty
 * setting of version 2. It refuses anything that is not a plain file within kAyarDosyasiSiniri,
 * and hands the bytes to musteri::AyarOku for parsing. Writing goes through yaz with the setting's
 * JSON.
 */
#include <string>

#include "calisma/girdi.h"
#include "calisma/klasor.h"
#include "temel/bicim.h"

namespace calisma {

namespace {

std::string profilYolu(std::string_view musteriAdi) {
  // For customer "A" this gives "musteriler/A/profil.json".
  return temel::Bicimle("%s/%s/%s", kMusteriler, musteriAdi, kProfilDosyasi);
}

}  // namespace

// The profile is read as every other file of the folder: a link there is not followed
// and its size is bounded.
temel::HataVeya<musteri::Ayar> Klasor::AyarOku(std::string_view musteriAdi) const {
  TEMEL_DENE(musteriAdiDenetle(musteriAdi));
  const std::string yol = profilYolu(musteriAdi);
  const auto bilgi = kok_.Bilgi(yol);
  if (!bilgi && bilgi.error().Mi(sistem::Yok)) {
    musteri::Ayar bos;
    // A missing profile reads as a fresh setting of version 2, so callers need no special case for
    // new customers.
    bos.Surum = 2;
    return bos;
  }
  if (!bilgi)
    return std::unexpected(temel::Hataf("%s okunamadı: %w", kProfilDosyasi, bilgi.error()));
  // A directory, a link and an oversized file all get the same message, and none of them is
  // opened.
  if (bilgi->Tur != sistem::Tur::Dosya ||
      bilgi->Boyut > static_cast<std::int64_t>(kAyarDosyasiSiniri))
    return std::unexpected(
        temel::Hataf("%s okunamadı: %w", kProfilDosyasi,
                     temel::Hata("bir dosya değil, bir bağlantı ya da çok büyük")));
  auto baytlar = dosyaOku(kok_, yol, *bilgi, kAyarDosyasiSiniri);
  if (!baytlar)
    return std::unexpected(temel::Hataf("%s okunamadı: %w", kProfilDosyasi, baytlar.error()));
  return musteri::AyarOku(*baytlar);
}

temel::HataVeya<musteri::Ayar> Klasor::ProfilAc(std::string_view musteriAdi) const {
  // Same result as AyarOku, under a second name.
  return AyarOku(musteriAdi);
}

temel::Durum Klasor::AyarYaz(std::string_view musteriAdi, const musteri::Ayar& ayar) const {
  TEMEL_DENE(musteriAdiDenetle(musteriAdi));
  // yaz reports an error when the customer folder does not exist; the folder is not created.
  return yaz(profilYolu(musteriAdi), ayar.JSON());
}

}  // namespace calisma
