/*
 * Builds a candidate's pre-review and serves the two candidate routes. adayRaporu opens the
 * working folder and finds the candidate in the candidates scan. It reads the candidate's newest
 * months with guessed columns and runs them without a bank statement. adaylar draws the candidates
 * page. adayCalistir runs adayRaporu under the upload lock; on success it stores the report marked
 * as a candidate's and redirects to its pre-review, and on failure it sends the user back to the
 * candidates page with the error.
 */
#include <algorithm>
#include <mutex>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/ay/rapor_deposu_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/musteri/aday_ic.h"
#include "arayuz/musteri/aday_sablon_ic.h"
#include "arayuz/musteri/musteri_yolu_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/sunucu.h"
#include "temel/bicim.h"
#include "uygula/uygula.h"

namespace arayuz {

temel::HataVeya<adayKosusu> adayRaporu(const std::string& klasor, std::string_view aday,
                                       const temel::Zaman& an) {
  TEMEL_ATA(const auto acik, klasorAcik(klasor));
  TEMEL_ATA(const calisma::Tarama tarama, acik->Adaylar());
  // Candidates are matched by their exact folder name. An unknown name ends the run with an error
  // before any month is read.
  const auto bulunan = std::ranges::find(tarama.Musteriler, aday, &calisma::Musteri::Ad);
  if (bulunan == tarama.Musteriler.end())
    return std::unexpected(temel::Hata("aday klasörü bulunamadı"));
  std::vector<calisma::Ay> aylar = bulunan->Aylar;
  // Sorting by month key puts the oldest month first, so the erase below keeps the newest ones.
  // With 2026-07 to 2026-10 and a limit of 3, 2026-07 is dropped and 2026-08, 2026-09 and 2026-10
  // are read, oldest first.
  std::ranges::sort(aylar, {}, &calisma::Ay::Ay);
  if (aylar.empty())
    return std::unexpected(temel::Hata("ay klasörü yok (ay klasörleri 2026-10 gibi adlandırılır)"));
  if (aylar.size() > kAdayAySiniri) aylar.erase(aylar.begin(), aylar.end() - kAdayAySiniri);

  adayKosusu k;
  uygula::Girdi girdi;
  // This is set once for the whole run, so a candidate that supplied only marketplace or payment
  // files is still run without a bank statement.
  girdi.BankaGerekmez = true;
  for (const calisma::Ay& ay : aylar) {
    k.Aylar.push_back(ay.Ay);
    auto okunan = acik->AyOku(ay);
    if (!okunan)
      return std::unexpected(temel::Hata(ay.Ay + ": " + okunan.error().Metin(), okunan.error()));
    for (calisma::Okunan& o : *okunan) {
      const uygula::Tur& tur = o.Dosya.Tur;
      donustur::Dosya d;
      d.Esleme = uygula::OtomatikEsleme(tur, o.Tablo);
      // Any column the guess leaves unfilled stops the whole run. The message names the month, the
      // file and the missing columns, and tells the user to load that file in a single run and
      // pick the columns by hand.
      if (const auto eksik = uygula::Eksikler(tur, d.Esleme, o.Tablo); !eksik.empty())
        return std::unexpected(temel::Hataf(
            "%s/%s: sütunları tahmin edilemedi (%s); dosyayı tek çalıştırmada yükleyip "
            "sütunları seçin",
            ay.Ay, o.Dosya.Ad, birlestir(eksik, ", ")));
      d.Taraf = o.Taraf("trendyol", "iyzico");
      d.Tablo = std::move(o.Tablo);
      // Each file goes to the payment, marketplace or bank input by its type. Any type other than
      // the first two falls into the bank list.
      if (tur == uygula::TurOdeme)
        girdi.Odeme.push_back(std::move(d));
      else if (tur == uygula::TurPazaryeri)
        girdi.Pazaryeri.push_back(std::move(d));
      else
        girdi.Banka.push_back(std::move(d));
    }
  }
  TEMEL_ATA(k.Rapor, uygula::Calistir(an, std::move(girdi)));
  return k;
}

void MusteriYolu::adaylar(Yazici& w, const std::string& yol, std::string mesaj) {
  const auto acilamadi = [&](const temel::Hata& hata) {
    sablon::AnaVerisi veri;
    veri.Hata = "Çalışma klasörü: " + hata.Metin();
    anaGoster(w, std::move(veri));
  };
  auto acik = klasorAcik(yol);
  if (!acik) return acilamadi(acik.error());
  auto tarama = (*acik)->Adaylar();
  if (!tarama) return acilamadi(tarama.error());
  // The opened folder is released once the scan is in hand; the page is drawn from the scan alone.
  acik->reset();

  sablon::AdaylarVerisi v;
  v.Klasor = yol;
  v.Tarama = std::move(*tarama);
  v.Hata = std::move(mesaj);
  sablon::Cerceve c;
  c.SayfaAdi = "Aday müşteriler";
  yolIzi iz;
  iz.Klasor = yol;
  iz.Kim = "Aday müşteriler";
  c.Iz = std::move(iz);
  c.Klasor = yol;
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::adaylar(h, cc, v); },
      std::move(c));
}

void MusteriYolu::adayCalistir(Yazici& w, const Istek& istek) {
  // The upload lock is held for the whole request, including reading the files, running the report
  // and storing it.
  std::lock_guard yukleme(yukleKilidi);
  if (!istek.govde) {
    ana(w, istek.govde.error().Metin());
    return;
  }
  const std::string yol = klasorOf(istek);
  const std::string aday = istek.FormDegeri("aday");
  auto kosu = adayRaporu(yol, aday, simdi());
  if (!kosu) {
    // On failure the candidates page is drawn again with the candidate's name before the error, so
    // the user stays on the page the run was started from.
    adaylar(w, yol, aday + ": " + kosu.error().Metin());
    return;
  }
  kayitliRapor k;
  k.Rapor = std::move(kosu->Rapor);
  k.Klasor = yol;
  k.Musteri = aday;
  k.Aday = true;
  k.Aylar = std::move(kosu->Aylar);
  // The report is stored with Aday set; the tests show that only such a report has a pre-review
  // page. The 303 sends the browser to that page under the report's new id.
  const std::string id = raporlar->Sakla(std::move(k));
  w.cevap.durum = 303;
  basligiKoy(w.cevap.basliklar, "Location", kok() + "rapor/" + id + "/on-inceleme");
}

}  // namespace arayuz
