/*
 * Runs a batch of selected customer months on several threads and returns one outcome per month,
 * in job order. TopluCalistir scans the folder and builds one job for each month that
 * Secenek::ayVar takes. It reads each customer's settings once and shares them through a
 * shared_ptr among that customer's jobs. Workers, as many as isciSayisi allows, then claim job
 * indexes from an atomic counter and run ayIsi on each. ayIsi reuses a current stored summary, or
 * runs the month (or marks it stopped) and writes the summary. Progress is counted and reported
 * under one mutex.
 */
#include "calisma/toplu.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "calisma/ay_ic.h"
#include "calisma/klasor.h"
#include "sistem/sistem.h"
#include "temel/bicim.h"

namespace calisma {

namespace {

// Upper bound on workers, however many processors are free.
constexpr std::size_t kEnCokIsci = 4;

// What the months of one customer share: read once, used by every month's job, so that
// each summary records the very settings its run used.
struct MusteriIsi {
  std::string ad;
  AyAyarlari ayarlar;
  std::string iz;
};

// One selected month.
struct Is {
  std::shared_ptr<const MusteriIsi> musteri;
  const Ay* ay = nullptr;  // inside the batch's scan, which outlives the jobs
};

Sonuc ayIsi(const Klasor& k, const Is& is, const Secenek& secenek, const std::string& yapi) {
  const MusteriIsi& m = *is.musteri;
  const Ay& ay = *is.ay;
  const temel::HataVeya<musteri::Ayar>& profil = m.ayarlar.Profil;
  // A stored summary is reused only when the batch is not forced and the profile was read;
  // guncelOzet checks it against this customer's settings trace m.iz.
  if (!secenek.Hepsi && profil)
    if (auto guncel = k.guncelOzet(m.ad, m.iz, ay))
      return Sonuc{.Ozet = std::move(*guncel), .YazmaHatasi = {}, .Kalan = {}, .Degismedi = true};

  Sonuc sonuc;
  Ozet& o = sonuc.Ozet;
  o.Musteri = m.ad;
  o.Ay = ay.Ay;
  o.Zaman = secenek.Simdi;
  ayiKoru(o, [&] {
    if (profil) {
      // ayCalistir's summary replaces o wholesale, which is why AyarIzi and Yapi are set only
      // after this lambda.
      o = k.ayCalistir(m.ad, *profil, m.ayarlar.Girdiler, ay, secenek);
      return;
    }
    // A current summary is not reused either: the month must show why it was not run.
    o.Durum = kDurumDurdu;
    o.Hata = nedenKes(temel::Bicimle("müşterinin profili okunamadı, ay çalıştırılmadı: %s",
                                     profil.error().Metin()));
    for (const Dosya& d : ay.Dosyalar) o.Dosyalar.push_back(OzetDosyasiOf(d));
  });
  o.AyarIzi = m.iz;
  o.Yapi = yapi;
  // A failed write does not fail the batch: the month keeps its summary, and the error and the
  // trace of what was left are recorded; the tests see Kalan "yok" when nothing stayed.
  if (auto yazildi = koru([&] { return k.ozetYaz(o); }); !yazildi) {
    sonuc.YazmaHatasi = yazildi.error().Metin();
    sonuc.Kalan = k.OzetIzi(m.ad, ay.Ay);
  }
  return sonuc;
}

}  // namespace

// Yalniz overrides the other three filters, and an empty set takes nothing. Otherwise, with
// Musteri "A" and Aylar {"2026-10"}, ("A","2026-10") is taken but ("A","2026-11") and
// ("B","2026-10") are not.
bool Secenek::ayVar(std::string_view musteri, std::string_view ay) const {
  if (Yalniz) return Yalniz->contains(std::pair<std::string, std::string>(musteri, ay));
  if (!Musteri.empty() && musteri != Musteri) return false;
  if (!Ay.empty() && ay != Ay) return false;
  return Aylar.empty() || std::ranges::find(Aylar, ay) != Aylar.end();
}

std::size_t isciSayisi(std::size_t isler, std::size_t islemciler) {
  // For example, 10 jobs and 8 processors give min(10, 8, 4) = 4; 0 processors still give 1; 0
  // jobs give 0 workers.
  return std::min({isler, std::max<std::size_t>(islemciler, 1), kEnCokIsci});
}

temel::HataVeya<TopluSonuc> Klasor::TopluCalistir(const Secenek& secenek) const {
  TopluSonuc toplu;
  TEMEL_ATA(toplu.Tarama, Tara());

  std::vector<Is> isler;
  for (const Musteri& m : toplu.Tarama.Musteriler) {
    // Created only at a customer's first selected month, so a customer with no selected month
    // never has its settings read.
    std::shared_ptr<const MusteriIsi> ortak;
    for (const Ay& ay : m.Aylar) {
      if (!secenek.ayVar(m.Ad, ay.Ay)) continue;
      if (!ortak) {
        AyAyarlari ayarlar = AyarlariOku(m.Ad);
        std::string iz = ayarlar.Iz();
        ortak = std::make_shared<const MusteriIsi>(
            MusteriIsi{.ad = m.Ad, .ayarlar = std::move(ayarlar), .iz = std::move(iz)});
      }
      // &ay points into toplu.Tarama, which is not changed again before the workers end, so the
      // pointer stays valid.
      isler.push_back(Is{.musteri = ortak, .ay = &ay});
    }
  }

  const std::size_t toplam = isler.size();
  const std::string yapi = yapiIzi();
  // Sent even when toplam is 0, so a caller always gets the starting count.
  if (secenek.Ilerleme) secenek.Ilerleme(0, toplam);
  // Sized before any worker starts, so that no slot moves while workers write into it.
  toplu.Sonuclar.resize(toplam);

  std::atomic<std::size_t> sonraki{0};
  std::mutex kilit;
  std::size_t biten = 0;
  {
    // The jthreads join when this block ends, so toplu is returned only after every worker has
    // finished.
    std::vector<std::jthread> isciler;
    const std::size_t n = isciSayisi(toplam, sistem::Islemciler().size());
    isciler.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
      isciler.emplace_back([&] {
        for (;;) {
          // fetch_add gives each index to exactly one worker; any index past the last job ends
          // that worker.
          const std::size_t j = sonraki.fetch_add(1);
          if (j >= toplam) return;
          // Each slot has one writer; the slots are read only after every worker ended.
          toplu.Sonuclar[j] = ayIsi(*this, isler[j], secenek, yapi);
          // ++biten and the callback run together under the lock, so the callback sees the counts
          // 1, 2, … in rising order, each once.
          const std::lock_guard<std::mutex> tut(kilit);
          ++biten;
          if (secenek.Ilerleme) secenek.Ilerleme(biten, toplam);
        }
      });
  }
  return toplu;
}

}  // namespace calisma
