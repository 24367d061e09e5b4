/*
 * Reads and writes the working folder's kPanoDosyasi, a JSON object holding only "surum" and
 * "otomatikIslemeKapali". panoOku sorts the entry into three states: absent (Yok), written by this
 * program (Kendi) or foreign (Yabanci). OtomatikIsleme and OtomatikIslemeYaz both act on that
 * state, so a foreign entry turns processing off and is neither overwritten nor deleted. Turning
 * processing off writes the file and turning it on deletes it, so an absent file means processing
 * is on.
 */
#include <nlohmann/json.hpp>

#include "calisma/klasor.h"
#include "calisma/marka.h"
#include "temel/bicim.h"
#include "temel/json.h"
#include "temel/metin.h"

namespace calisma {

namespace {

// Byte bound on the file; an entry larger than this is foreign without being read.
constexpr std::size_t kPanoSiniri = 4096;

// Only the exact form this program writes is its own; anything else is left alone.
temel::HataVeya<panoAyari> panoCoz(std::string_view baytlar) {
  TEMEL_ATA(const temel::JsonDeger kok, temel::JsonOku(baytlar));
  TEMEL_ATA(const temel::JsonNesne nesne, kok.Nesne());
  // Names are compared with KatlanmisEsit, so "Surum" also counts as a known member; any other
  // member makes the whole file foreign.
  for (const temel::JsonNesne::Uye& uye : nesne.Uyeler())
    if (!temel::KatlanmisEsit(uye.ad, "surum") &&
        !temel::KatlanmisEsit(uye.ad, "otomatikIslemeKapali"))
      return std::unexpected(temel::Hataf("bilinmeyen üye %q", uye.ad));
  panoAyari ayar;
  TEMEL_ATA(ayar.Surum, nesne.Tamsayi("surum"));
  // A member of the wrong type, such as "evet" for the flag, fails here and the file becomes
  // foreign.
  TEMEL_ATA(ayar.OtomatikIslemeKapali, nesne.Mantik("otomatikIslemeKapali"));
  return ayar;
}

}  // namespace

PanoOkunan Klasor::panoOku() const {
  const auto bilgi = kok_.Bilgi(kPanoDosyasi);
  // Only "does not exist" means absent; any other status error falls through and counts as
  // foreign.
  if (!bilgi && bilgi.error().Mi(sistem::Yok)) return {};
  PanoOkunan yabanci{{}, PanoDurumu::Yabanci};
  if (!bilgi || bilgi->Tur != sistem::Tur::Dosya ||
      bilgi->Boyut > static_cast<std::int64_t>(kPanoSiniri))
    return yabanci;
  const auto baytlar = dosyaOku(kok_, kPanoDosyasi, *bilgi, kPanoSiniri);
  if (!baytlar) return yabanci;
  auto ayar = panoCoz(*baytlar);
  // Only version 1 is this program's own; a file with surum 2 is foreign.
  if (!ayar || ayar->Surum != 1) return yabanci;
  return {*ayar, PanoDurumu::Kendi};
}

bool Klasor::OtomatikIsleme() const {
  const PanoOkunan pano = panoOku();
  // Processing is on only when there is no file, or when it is this program's own and not switched
  // off.
  return pano.Durum == PanoDurumu::Yok ||
         (pano.Durum == PanoDurumu::Kendi && !pano.Ayar.OtomatikIslemeKapali);
}

temel::Durum Klasor::OtomatikIslemeYaz(bool acik) const {
  // Checked before the foreign test so that a directory or link gets the message asking the user
  // to remove it.
  if (auto bilgi = kok_.Bilgi(kPanoDosyasi); bilgi && bilgi->Tur != sistem::Tur::Dosya)
    return std::unexpected(temel::Hataf(
        "%s bir dosya değil ya da bir bağlantı (kısayol); onu kaldırın", kPanoDosyasi));
  // A foreign file refuses both directions, so turning processing on never deletes a file the
  // program did not write.
  if (panoOku().Durum == PanoDurumu::Yabanci)
    return std::unexpected(temel::Hataf(
        "çalışma klasöründeki %s dosyasını bu program yazmamış, bu yüzden onu silmez ve üstüne "
        "yazmaz. Dosyayı başka bir yere taşıyıp yeniden deneyin",
        kPanoDosyasi));
  if (!acik) {
    // ordered_json keeps the members in insertion order, so every write produces exactly the same
    // bytes.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["surum"] = 1;
    j["otomatikIslemeKapali"] = true;
    return yaz(kPanoDosyasi, temel::JsonYaz(j));
  }
  // A file that is already missing counts as success, so turning processing on twice does not
  // fail.
  if (auto sil = kok_.Sil(kPanoDosyasi); !sil && !sil.error().Mi(sistem::Yok))
    return std::unexpected(temel::Hataf("%s kaldırılamadı: %w", kPanoDosyasi, sil.error()));
  return {};
}

}  // namespace calisma
