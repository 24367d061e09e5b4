/*
 * Compares a folder month's new summary with the stored one and writes the new summary after a
 * page run. ayOzetiYaz opens the folder and guards runs with unsaved choices by running the month
 * again with the saved ones. It then builds the note of changed figures and writes the summary
 * with the state's files and settings trail. Last, it reports the write's outcome to the batch
 * slot, and lists the older months when the profile was saved.
 */
#include <algorithm>
#include <utility>

#include "arayuz/ay/ay_ozeti_ic.h"
#include "arayuz/ay/ay_yolu_ic.h"
#include "arayuz/ay/oturum_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/toplu_ic.h"
#include "arayuz/sunucu.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"

namespace arayuz {

std::string ozetFarki(const calisma::Ozet& onceki, const calisma::Ozet& yeni) {
  // A stored summary that did not finish gives no note, whatever the new one holds.
  if (onceki.Durum != calisma::kDurumTamam) return {};
  std::vector<std::string> farklar;
  const calisma::Ozet::Kalan eski = onceki.AcikKalan(), simdiki = yeni.AcikKalan();
  // The amount is compared only when both sides know it; otherwise, or when the amounts are equal,
  // a changed payment count is noted instead, so at most one open-remaining phrase appears.
  if (eski.Tam && simdiki.Tam && eski.Tutar != simdiki.Tutar)
    farklar.push_back("açık kalan " + donustur::TL(eski.Tutar) + " TL yerine " +
                      donustur::TL(simdiki.Tutar) + " TL");
  else if (eski.Adet != simdiki.Adet)
    farklar.push_back(temel::Bicimle("açık kalan ödeme %d yerine %d", eski.Adet, simdiki.Adet));
  const auto eskiSorulacak = onceki.SorulacakKurus(), yeniSorulacak = yeni.SorulacakKurus();
  if (eskiSorulacak && yeniSorulacak && *eskiSorulacak != *yeniSorulacak)
    farklar.push_back("sorulacak tutar " + donustur::TL(*eskiSorulacak) + " TL yerine " +
                      donustur::TL(*yeniSorulacak) + " TL");
  if (onceki.BulguSayisi != yeni.BulguSayisi)
    farklar.push_back(
        temel::Bicimle("denetim kalemi %d yerine %d", onceki.BulguSayisi, yeni.BulguSayisi));
  if (farklar.empty()) return {};
  std::string not_ = "Bu çalıştırmanın rakamları panodaki özetten farklı: ";
  // Parts are joined with a comma and a space, so two changes give "A, B".
  for (std::size_t i = 0; i < farklar.size(); ++i) not_ += (i > 0 ? ", " : "") + farklar[i];
  return not_ +
         ". Ay, panodaki özetten sonra değişen dosyalar ya da ayarlarla yeniden çalıştı; pano "
         "artık bu çalıştırmayı gösteriyor.";
}

ayOzetiSonucu AyYolu::ayOzetiYaz(const arayuz::oturum& o, bool profilKaydedildi, bool kaydedilmemis,
                                 const rapor::Rapor& r) {
  ayOzetiSonucu sonuc;
  const auto acilan = klasorAcik(o.Klasor);
  if (!acilan) {
    sonuc.Durum = std::unexpected(acilan.error());
    return sonuc;
  }
  const calisma::Klasor& k = **acilan;
  const temel::Zaman zaman = simdi();
  const calisma::Ozet yeni = calisma::RaporOzeti(r);
  // The settings the run read: those of the month's opening, with the profile it saved.
  std::string iz = calisma::AyarIzi(o.Izler.Profil, o.Izler.Girdiler);

  // The saved choices are run afresh; a failed run or any differing figure stops here with
  // ErrKaydedilmemisSecimler, before the summary or the batch slot is touched.
  if (kaydedilmemis) {
    // The dashboard shows what the saved choices give; other figures stay on this report.
    auto ay = k.AyBul(o.Musteri, o.Ay);
    if (!ay) {
      sonuc.Durum = std::unexpected(ay.error());
      return sonuc;
    }
    const calisma::AyRaporuSonucu kayitli = k.AyRaporu(o.Musteri, zaman, *ay);
    if (!kayitli.Durum || !calisma::AyniRakamlar(calisma::RaporOzeti(kayitli.Rapor), yeni)) {
      sonuc.Durum = std::unexpected(
          temel::Hata(std::string(ErrKaydedilmemisSecimler.ad), ErrKaydedilmemisSecimler));
      return sonuc;
    }
    // The figures are those the saved choices give under the settings read for them.
    iz = kayitli.AyarIzi;
  }
  // With no readable stored summary the note stays empty.
  if (const auto onceki = k.OzetOku(o.Musteri, o.Ay)) sonuc.FarkNotu = ozetFarki(*onceki, yeni);

  std::vector<calisma::OzetDosya> dosyalar;
  dosyalar.reserve(o.Dosyalar.size());
  for (const yuklu& d : o.Dosyalar)
    dosyalar.push_back(calisma::OzetDosyasiOf(d.Tur, d.Tablo->Ad, d.Taraf, d.Tablo->Sayfa,
                                              static_cast<std::int64_t>(d.Tablo->Satirlar.size()),
                                              d.SHA256, d.Klasordeki));
  sonuc.Durum = k.AyOzetiYaz(o.Musteri, o.Ay, std::move(dosyalar),
                             calisma::ProfilDurumu{o.ProfilUygulananlar, o.ProfilNotlari}, r, zaman,
                             std::move(iz));

  std::optional<yazilamayanOzet> yazilamadi;
  // A failed write is remembered with its message and the stored summary's trail; a successful one
  // passes nothing, which the tests show clears an earlier remembered failure for the same key.
  if (!sonuc.Durum)
    yazilamadi = yazilamayanOzet{sonuc.Durum.error().Metin(), k.OzetIzi(o.Musteri, o.Ay)};
  const std::string anahtar = toplu->klasorAnahtari(o.Klasor);
  toplu->yazimSonucu({anahtar, o.Musteri, o.Ay}, std::move(yazilamadi));
  if (!sonuc.Durum) return sonuc;

  // The month just written is removed from the list of months run with older choices.
  if (profilKaydedildi) {
    sonuc.EskiAylar = k.EskiAylar(o.Musteri);
    std::erase(sonuc.EskiAylar, o.Ay);
  }
  return sonuc;
}

}  // namespace arayuz
