/*
 * Answers whether a file is already present in a customer's month, and finds files that other
 * customers' summaries record. ayIcerigi collects a month's name keys and content digests.
 * AyIcerikleri caches that per month, and yerDurumu uses it to classify a file as "ayni", "adDolu"
 * or "yeni". yerinde tells whether a summary entry still matches a scanned file. BaskaMusteride
 * uses yerinde to trust only those summary entries whose files are still in place at another
 * customer.
 */
#include <algorithm>
#include <utility>

#include "calisma/adlar.h"
#include "calisma/gelen.h"
#include "calisma/gelen_ic.h"
#include "calisma/klasor.h"
#include "calisma/okuma.h"
#include "temel/ozet.h"

namespace calisma {

// A month missing from the scan gives empty content.
AyIcerigi ayIcerigi(const sistem::Kok& kok, std::string_view ay, const Musteri& musteri) {
  AyIcerigi icerik;
  const auto bulunan = std::ranges::find(musteri.Aylar, ay, &Ay::Ay);
  if (bulunan == musteri.Aylar.end()) return icerik;
  for (const Dosya& d : bulunan->Dosyalar) {
    // The name is recorded before the file checks, so an unreadable or oversize file still
    // occupies its name.
    icerik.adlar.insert(adAnahtari(d.Ad));
    const auto bilgi = kok.Bilgi(d.Yol);
    // Only regular files within kGelenSiniri are hashed. A failed read adds no digest.
    if (!bilgi || bilgi->Tur != sistem::Tur::Dosya || bilgi->Boyut < 0 ||
        static_cast<std::size_t>(bilgi->Boyut) > kGelenSiniri)
      continue;
    if (auto veri = dosyaOku(kok, d.Yol, *bilgi, kGelenSiniri))
      icerik.ozler.insert(temel::Sha256Hex(*veri));
  }
  return icerik;
}

AyIcerigi& AyIcerikleri::al(std::string_view ay) {
  auto yer = aylar_.find(ay);
  // Each month's content is computed on first use. Later calls reuse it, even if the disk has
  // changed since.
  if (yer == aylar_.end()) yer = aylar_.emplace(ay, ayIcerigi(kok_, ay, musteri_)).first;
  return yer->second;
}

std::string_view AyIcerikleri::yerDurumu(std::string_view ay, std::string_view ad,
                                         std::string_view sha) {
  const AyIcerigi& icerik = al(ay);
  // Content is checked before the name. The same bytes under another name count as "ayni", and a
  // taken name with other bytes counts as "adDolu".
  if (icerik.ozler.contains(sha)) return "ayni";
  if (icerik.adlar.contains(adAnahtari(ad))) return "adDolu";
  return "yeni";
}

bool yerinde(const Ay& ay, const OzetDosya& kayit) {
  return std::ranges::any_of(ay.Dosyalar, [&](const Dosya& d) {
    return d.Tur == kayit.Tur && d.Ad == kayit.Ad && d.Taraf == kayit.AltKlasor &&
           d.Boyut == kayit.Boyut && degisimMetni(d.Degisim) == kayit.Degisim;
  });
}

std::map<std::string, BaskaYer> Klasor::BaskaMusteride(std::string_view musteri,
                                                       std::span<const Aranan> arananlar) const {
  // Entries with an empty digest are dropped. For a repeated digest, the last size given is kept.
  std::map<std::string, std::int64_t, std::less<>> aranan;  // SHA-256 text -> size
  for (const Aranan& a : arananlar)
    if (!a.SHA256.empty()) aranan.insert_or_assign(a.SHA256, a.Boyut);
  std::map<std::string, BaskaYer> bulunan;
  if (aranan.empty()) return bulunan;
  // A failed scan gives an empty result rather than an error.
  auto tarama = Tara();
  if (!tarama) return bulunan;
  // Sought sizes act as a cheap filter before any summary is read.
  std::set<std::int64_t> boyutlar;
  for (const auto& [sha, boyut] : aranan) boyutlar.insert(boyut);

  for (const Musteri& m : tarama->Musteriler) {
    // The asking customer's own folder is never searched.
    if (m.Ad == musteri) continue;
    // Only summaries of months holding a file of a sought size are worth reading.
    std::vector<Ay> adaylar;
    for (const Ay& ay : m.Aylar)
      if (ay.OzetVar && std::ranges::any_of(ay.Dosyalar, [&](const Dosya& d) {
            return boyutlar.contains(d.Boyut);
          }))
        adaylar.push_back(ay);
    if (adaylar.empty()) continue;
    const auto ozetler = OzetlerOku(m.Ad, adaylar);
    for (const Ay& ay : adaylar) {
      const OzetSonucu& sonuc = ozetler.at(ay.Ay);
      if (sonuc.Hata) continue;
      for (const OzetDosya& kayit : sonuc.Ozet.Dosyalar) {
        const auto yer = aranan.find(kayit.SHA256);
        // A digest is taken from the first place found. The recorded size must equal the sought
        // size, and the entry must still match a file on disk.
        if (yer == aranan.end() || bulunan.contains(kayit.SHA256) || yer->second != kayit.Boyut ||
            !yerinde(ay, kayit))
          continue;
        bulunan.emplace(kayit.SHA256, BaskaYer{.Musteri = m.Ad, .Ay = ay.Ay, .Ad = kayit.Ad});
      }
      // The search stops as soon as every sought digest has a place.
      if (bulunan.size() == aranan.size()) return bulunan;
    }
  }
  return bulunan;
}

}  // namespace calisma
