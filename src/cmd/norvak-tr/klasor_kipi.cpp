/*
 * Implements the folder and panel modes. klasorKipi opens an existing working folder and runs its
 * batch for the current time and the chosen month. It prints the scan's notes, one line per month
 * through ayYaz and a summary line, counting month states and unwritten summaries along the way.
 * The failures are joined into one error that is returned only after all lines are flushed. A
 * guard closes the folder on every return after it opened. panelKipi writes one customer's panel
 * from earlier runs and prints its path and the months that have no figures.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "arayuz/arayuz.h"
#include "calisma/calisma.h"
#include "cmd/norvak-tr/komut.h"
#include "cmd/norvak-tr/metin_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/zaman.h"

namespace komut {

namespace {

// The month's line by its state, then its profile decisions, its profile notes and the
// write failure of its summary.
void ayYaz(std::ostream& w, const calisma::Sonuc& s) {
  const calisma::Ozet& o = s.Ozet;
  if (o.Durum == calisma::kDurumEksik) {
    w << temel::Bicimle("%s %s: eksik dosya: %s", o.Musteri, o.Ay, birlestir(o.Eksik, ", "));
  } else if (o.Durum == calisma::kDurumDurdu) {
    w << temel::Bicimle("%s %s: durdu: %s", o.Musteri, o.Ay, o.Hata);
  } else {
    // A finished month without totals shows an open amount of zero.
    const std::int64_t acik = o.Toplamlar ? o.Toplamlar->AcikKurus : 0;
    w << temel::Bicimle("%s %s: tamam, %d açık kalem, açık tutar %s TL", o.Musteri, o.Ay,
                        o.AcikKalemSayisi, donustur::TL(acik));
  }
  // The break ends the state line whichever branch wrote it, so the indented profile lines below
  // start on lines of their own.
  w << "\n";
  // The indented lines keep a fixed order: decisions, then notes, then the write failure. The
  // two-space indent is how the tests tell them from month lines.
  for (const std::string& u : o.Profil.Uygulanan) w << "  profilden: " << u << "\n";
  for (const std::string& n : o.Profil.Notlar) w << "  profil: " << n << "\n";
  if (!s.YazmaHatasi.empty()) w << "  özet yazılamadı: " << s.YazmaHatasi << "\n";
}

}  // namespace

temel::Durum klasorKipi(std::ostream& cikti, const cliAyar& ayar) {
  // A missing or empty folder fails here, before anything is printed.
  TEMEL_ATA(const std::unique_ptr<calisma::Klasor> k, calisma::AcMevcut(ayar.klasor));
  // The guard closes the folder on the batch's error return too. A failing close is ignored.
  struct kapatici {
    calisma::Klasor& k;
    // A folder only read and written through closes without a loss worth reporting.
    ~kapatici() { (void)k.Kapat(); }
  } kapat{*k};

  calisma::Secenek secenek;
  // One time is taken for the whole batch.
  secenek.Simdi = temel::Zaman::Simdi();
  secenek.Ay = ayar.ay;
  TEMEL_ATA(const calisma::TopluSonuc toplu, k->TopluCalistir(secenek));

  const calisma::Tarama& tarama = toplu.Tarama;
  // The scan's notes come before every month line. A customer's note carries the customer's name.
  for (const std::string& n : tarama.Notlar) cikti << "Not: " << n << "\n";
  for (const calisma::Musteri& m : tarama.Musteriler)
    for (const std::string& n : m.Notlar) cikti << temel::Bicimle("Not: %s: %s", m.Ad, n) << "\n";

  // std::less<> lets say look a state up by string_view without building a string.
  std::map<std::string, std::int64_t, std::less<>> durumlar;
  std::int64_t yazilamayan = 0;
  for (const calisma::Sonuc& s : toplu.Sonuclar) {
    // Any state other than eksik or durdu prints as a tamam line, but it is counted under its own
    // key.
    ++durumlar[s.Ozet.Durum];
    if (!s.YazmaHatasi.empty()) ++yazilamayan;
    ayYaz(cikti, s);
  }

  // Only when there are no months and nothing unread does the mode print how files are laid out
  // and succeed. With no months but unread entries, it goes on to a "0 ay" summary line and an
  // error.
  if (toplu.Sonuclar.empty() && tarama.Okunmayan == 0) {
    cikti << temel::Bicimle(
                 "Çalıştırılacak ay yok: dosyalar %s\\<müşteri>\\<YYYY-AA>\\pazaryeri, odeme ya "
                 "da banka klasörüne konur.",
                 calisma::kMusteriler)
          << "\n"
          << std::flush;
    return {};
  }

  // States that no month had count as zero.
  const auto say = [&durumlar](std::string_view durum) {
    const auto it = durumlar.find(durum);
    return it == durumlar.end() ? std::int64_t{0} : it->second;
  };
  const std::int64_t durdu = say(calisma::kDurumDurdu);
  // Example: three months, two done and one with a missing file, give "3 ay: 2 tamam, 1 eksik
  // dosyalı, 0 durdu". A missing file makes no error.
  std::string ozet =
      temel::Bicimle("%d ay: %d tamam, %d eksik dosyalı, %d durdu", toplu.Sonuclar.size(),
                     say(calisma::kDurumTamam), say(calisma::kDurumEksik), durdu);
  if (tarama.Okunmayan > 0)
    ozet += temel::Bicimle("; %d klasör ya da dosya okunmadı", tarama.Okunmayan);
  cikti << temel::Bicimle("%s. Özetler her ayın klasöründe, %s dosyasında.", ozet,
                          calisma::kOzetDosyasi)
        << "\n"
        << std::flush;

  // The parts keep the order stopped, unread, unwritten, and are joined by "; ". The summary line
  // is already flushed, so the caller's error print comes after every line.
  std::vector<std::string> parcalar;
  if (durdu > 0)
    parcalar.push_back(temel::Bicimle("%d ay durdu; nedeni yukarıda ve o ayın %s dosyasında", durdu,
                                      calisma::kOzetDosyasi));
  if (tarama.Okunmayan > 0)
    parcalar.push_back(temel::Bicimle("%d klasör ya da dosya okunmadı; nedeni yukarıdaki notlarda",
                                      tarama.Okunmayan));
  if (yazilamayan > 0) parcalar.push_back(temel::Bicimle("%d ayın özeti yazılamadı", yazilamayan));
  if (parcalar.empty()) return {};
  return std::unexpected(temel::Hata(birlestir(parcalar, "; ")));
}

temel::Durum panelKipi(std::ostream& cikti, const cliAyar& ayar) {
  TEMEL_ATA(auto s, arayuz::Sunucu::Yeni(temel::Zaman::Simdi));
  // The panel and the error come back together. On error nothing is printed.
  auto [panel, hata] = s->MusteriPaneliYaz(ayar.klasor, ayar.panel);
  if (hata) return std::unexpected(std::move(*hata));
  cikti << temel::Bicimle("%s: müşteri paneli yazıldı, %d ay: %s", ayar.panel, panel.Aylar,
                          panel.Yol)
        << "\n";
  // Each month without figures gets an indented line with its reason.
  for (const arayuz::RakamsizAy& r : panel.Rakamsiz)
    cikti << temel::Bicimle("  %s rakamsız: %s", r.Ay, r.Neden) << "\n";
  cikti << std::flush;
  return {};
}

}  // namespace komut
