/*
 * Writes a package of files into the month's package folder and removes what an earlier package
 * left there. The record file .paket-dosyalari.json lists the names written last time. PaketYaz
 * reads that record through paketListesi before writing. It then writes each file, then the new
 * record, and only then deletes stale top-level files whose names appear in the current or
 * previous record, or as their ".yeni" forms. Any other file is left alone and reported as
 * foreign.
 */
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "calisma/adlar.h"
#include "calisma/girdi.h"
#include "calisma/klasor.h"
#include "paket/paket.h"
#include "temel/bicim.h"
#include "temel/json.h"

namespace calisma {

namespace {

constexpr std::string_view kKayitDosyasi = ".paket-dosyalari.json";
// 16u << 20 is 16,777,216 bytes, the largest record that will be read.
constexpr std::size_t kKayitSiniri = 16u << 20;

}  // namespace

// Every failure returns an empty list: missing record, not a plain file, too large, not JSON, not
// a list, or any element that is not a string. An empty list means no earlier package, so nothing
// of it is deleted.
std::vector<std::string> Klasor::paketListesi() const {
  const auto bilgi = kok_.Bilgi(kKayitDosyasi);
  if (!bilgi || bilgi->Tur != sistem::Tur::Dosya) return {};
  const auto baytlar = dosyaOku(kok_, kKayitDosyasi, *bilgi, kKayitSiniri);
  if (!baytlar) return {};
  const auto kok = temel::JsonOku(*baytlar);
  if (!kok) return {};
  const auto dizi = kok->Dizi();
  if (!dizi) return {};
  std::vector<std::string> adlar;
  for (const temel::JsonDeger& d : *dizi) {
    auto ad = d.Metin();
    if (!ad) return {};
    // A name the rule refuses is never removed, whatever the record says.
    if (paket::AdGecerli(*ad)) adlar.push_back(std::move(*ad));
  }
  return adlar;
}

temel::HataVeya<PaketSonucu> Klasor::PaketYaz(std::string_view musteri, std::string_view ay,
                                              std::span<const paket::Dosya> dosyalar) const {
  TEMEL_DENE(musteriAdiDenetle(musteri));
  // The test "2026-13" is refused here along with malformed text such as "2026-1".
  if (!ayAdi(ay)) return std::unexpected(temel::Hataf("%q bir ay değil", ay));
  TEMEL_DENE(paket::adlariDenetle(dosyalar));

  const std::string ayYolu = temel::Bicimle("%s/%s/%s", kMusteriler, musteri, ay);
  // The month folder is never created here; the package goes only into a month that already
  // exists.
  if (auto b = kok_.Bilgi(ayYolu); !b || b->Tur != sistem::Tur::Klasor)
    return std::unexpected(temel::Hataf("%s/%s klasörü yok", musteri, ay));
  TEMEL_ATA(const Klasor paketKlasoru,
            altKlasor(temel::Bicimle("%s/%s", ayYolu, kPaketKlasoru),
                      temel::Bicimle("%s/%s/%s", musteri, ay, kPaketKlasoru)));

  PaketSonucu sonuc;
  const std::vector<std::string> onceki = paketKlasoru.paketListesi();
  sonuc.Onceki = !onceki.empty();
  // The record is written after the files, so if a file write fails the old record still names the
  // earlier package for the next call.
  for (const paket::Dosya& d : dosyalar) TEMEL_DENE(paketKlasoru.yaz(d.Ad, d.Veri));
  nlohmann::ordered_json kayit;  // null for an empty package
  for (const paket::Dosya& d : dosyalar) kayit.push_back(d.Ad);
  TEMEL_DENE(paketKlasoru.yaz(kKayitDosyasi, temel::JsonYazTekSatir(kayit)));

  // guncel holds names to keep; silinebilir holds names this call may delete. Because guncel is
  // checked first, a name in both, such as a file repeated from the last package, is kept.
  std::set<std::string, std::less<>> guncel{std::string(kKayitDosyasi)};
  std::set<std::string, std::less<>> silinebilir{std::string(kKayitDosyasi) + ".yeni"};
  for (const paket::Dosya& d : dosyalar) {
    guncel.insert(d.Ad);
    silinebilir.insert(d.Ad);
    silinebilir.insert(d.Ad + ".yeni");
  }
  for (const std::string& ad : onceki) {
    silinebilir.insert(ad);
    silinebilir.insert(ad + ".yeni");
  }
  auto girdiler = dizin(paketKlasoru.kok(), "");
  if (!girdiler.Durum) return std::unexpected(std::move(girdiler.Durum).error());
  for (const sistem::Girdi& g : girdiler.Deger) {
    // A temporary file of a write is another writer's, still running: the writes above
    // removed every leftover.
    if (guncel.contains(g.Ad) || g.Tur != sistem::Tur::Dosya || geciciAdiMi(g.Ad)) continue;
    if (!silinebilir.contains(g.Ad)) {
      sonuc.Yabanci.push_back(g.Ad);
      continue;
    }
    if (auto sil = paketKlasoru.kok().Sil(g.Ad); !sil)
      return std::unexpected(temel::Hataf("%s silinemedi: %w", g.Ad, sil.error()));
    sonuc.Silinen.push_back(g.Ad);
  }
  // The path is joined piece by piece from the root's own path, so the caller gets the system's
  // separators and the customer's name unchanged.
  sonuc.Yol = Yol;
  for (const std::string_view oge : {kMusteriler, musteri, ay, kPaketKlasoru})
    sonuc.Yol = sistem::YolBirlestir(sonuc.Yol, oge);
  return sonuc;
}

}  // namespace calisma
