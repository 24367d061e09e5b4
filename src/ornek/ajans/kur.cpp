/*
 * Writes the sample agency to disk through the working folder. Kur refuses a folder that lists any
 * entry, then opens it with calisma::Ac and runs yaz: customers with their months and settings,
 * then the candidate's months, the logo and the brand file. aylariYaz places each month's files
 * under base/month/path and creates parent folders first. The first error ends the run and is
 * returned as it stands.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "calisma/calisma.h"
#include "ornek/ajans/ajans.h"
#include "ornek/ajans/musteriler_ic.h"
#include "sistem/sistem.h"
#include "temel/bicim.h"
#include "temel/json.h"

namespace ornek::ajans {

namespace {

// Makes each missing folder on the way to the file.
temel::Durum ustKlasorler(const sistem::Kok& kok, std::string_view yol) {
  // Each '/' marks a parent prefix. For example, "a/b/c.csv" makes "a" and then "a/b"; a folder
  // that already exists is not an error.
  for (std::size_t bolu = yol.find('/'); bolu != std::string_view::npos;
       bolu = yol.find('/', bolu + 1))
    if (auto d = kok.KlasorYap(yol.substr(0, bolu), calisma::kKlasorIzni);
        !d && !d.error().Mi(sistem::ZatenVar))
      return d;
  return {};
}

temel::Durum musteriYaz(const calisma::Klasor& k, const musteriVerisi& m) {
  // The folder name returned by MusteriEkle is used for every path and settings call that follows.
  TEMEL_ATA(const std::string ad, k.MusteriEkle(m.ad));
  TEMEL_DENE(aylariYaz(k, std::string(calisma::kMusteriler) + "/" + ad, m.aylar));
  // Settings are written only when present. kdv is set for all five customers, while the other
  // settings exist only for some.
  if (!m.oranlar.empty()) TEMEL_DENE(k.OranlarYaz(ad, m.oranlar));
  if (m.denetim) TEMEL_DENE(k.DenetimAyariYaz(ad, *m.denetim));
  if (!m.maliyetler.empty()) TEMEL_DENE(k.MaliyetlerYaz(ad, m.maliyetler));
  if (!m.kdv.Bos()) TEMEL_DENE(k.KDVOranlariYaz(ad, m.kdv));
  if (m.beyan) TEMEL_DENE(k.BeyanKaydiYaz(ad, *m.beyan));
  return {};
}

temel::Durum yaz(const calisma::Klasor& k) {
  TEMEL_ATA(const std::vector<musteriVerisi> musteriler, Musteriler());
  for (const musteriVerisi& m : musteriler) TEMEL_DENE(musteriYaz(k, m));
  TEMEL_ATA(const std::vector<ayDosyalari> adayAylari, aday());
  // The candidate's months go under adaylar, in the folder named kAday.
  TEMEL_DENE(aylariYaz(k, "adaylar/" + std::string(kAday), adayAylari));
  TEMEL_DENE(k.yaz("ajans-logo.png", Logo()));
  nlohmann::ordered_json marka;
  marka["ad"] = "Yönbilir Dijital Ajans (örnek)";
  marka["logo"] = "ajans-logo.png";
  marka["not"] = "Bu rapor örnek veriyle hazırlandı. Sorularınız için bize yazabilirsiniz.";
  // ordered_json keeps the keys in insertion order, and the file ends with a newline.
  return k.yaz("marka.json", temel::JsonYaz(marka) + "\n");
}

}  // namespace

temel::Durum aylariYaz(const calisma::Klasor& klasor, std::string_view taban,
                       std::span<const ayDosyalari> aylar) {
  for (const ayDosyalari& ay : aylar) {
    for (const dosya& d : ay.dosyalar) {
      // For example, taban "musteriler/X", month "2026-09" and file "banka/a.csv" give
      // "musteriler/X/2026-09/banka/a.csv".
      const std::string yol = std::string(taban) + "/" + ay.ay + "/" + d.yol;
      TEMEL_DENE(ustKlasorler(klasor.kok(), yol));
      TEMEL_DENE(klasor.yaz(yol, d.veri));
    }
  }
  return {};
}

temel::Durum Kur(const std::string& klasor) {
  // A folder that cannot be listed does not exist yet; opening it below says why not.
  if (auto kok = sistem::Kok::Ac(klasor)) {
    const auto girdiler = kok->Listele();
    // Kur refuses only when the listing succeeds and returns entries. A listing failure falls
    // through to calisma::Ac.
    if (girdiler.Durum && !girdiler.Deger.empty())
      return std::unexpected(
          temel::Hataf("örnek ajans boş olmayan bir klasöre yazılmaz: %s", klasor));
  }
  TEMEL_ATA(const std::unique_ptr<calisma::Klasor> k, calisma::Ac(klasor));
  // The result is held so that Kapat runs before returning, whether the writes succeeded or not.
  temel::Durum sonuc = yaz(*k);
  // The folder is closed on every way out; a failure to close a folder that was only
  // written through does not undo the writing.
  (void)k->Kapat();
  return sonuc;
}

}  // namespace ornek::ajans
