/*
 * Reads every customer month of the working folder into records and turns each record into a
 * dashboard row. panoOku scans the folder and hands each customer to musteriKayitlari on worker
 * threads through paralelYap. Each task fills only its own slot, and the slots are then joined in
 * the scan's order. panoSatiriOf picks a state key from what the record holds, replaces it when
 * the month went stale, and looks up its shown name in the fixed state table. islenecekler passes
 * the records to calisma::Islenmeli to list the months to process; nothing here writes to the
 * folder.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "arayuz/klasor/pano_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "donustur/donustur.h"
#include "sistem/sistem.h"
#include "stopaj/stopaj.h"

namespace arayuz {

namespace {

// Pairs a state key kept in rows with the Turkish name shown for it.
struct durumAdi {
  std::string_view anahtar;
  std::string_view ad;
};

// panoDurumAdi searches this table, and a key missing from it gets an empty name, so any new state
// key needs a row here.
constexpr std::array<durumAdi, 7> kDurumAdlari{{
    {"tamam", "Tamam"},
    {"eksik", "Dosya eksik"},
    {"durdu", "Durdu"},
    {"bekliyor", "İşlenmedi"},
    {"aysiz", "Henüz dosya yok"},
    {"eskidi", "Ayarlar değişti: yeniden işleyin"},
    {"degisti", "Dosyalar değişti: yeniden işleyin"},
}};

// The state of missing files with its explanation and advice.
void eksikYaz(panoSatiri& satir, std::span<const std::string> eksik) {
  // The joined list feeds both texts, and the template shows EksikNot in place of Aciklama when it
  // is set: for {"banka ekstresi"} Aciklama is "eksik: banka ekstresi" and EksikNot is "banka
  // ekstresi yok".
  const std::string liste = birlestir(eksik, ", ");
  satir.Durum = "eksik";
  satir.Aciklama = "eksik: " + liste;
  satir.EksikYeri = eksikYeri(eksik);
  satir.EksikNot = liste + " yok";
}

}  // namespace

// Workers pull indices from one atomic counter, so a slow index does not hold back a fixed share
// of the work; with adet or isci zero no thread starts and the call returns at once.
void paralelYap(std::size_t adet, std::size_t isci, const std::function<void(std::size_t)>& is) {
  std::atomic<std::size_t> sonraki{0};
  std::mutex hataMu;
  std::exception_ptr hata;
  {
    // The threads live in an inner block whose end joins every jthread, so hata is read only after
    // all tasks have stopped.
    std::vector<std::jthread> isciler;
    isciler.reserve(isci);
    // Only min(adet, isci) threads start: adet 3 with isci 8 starts 3.
    for (std::size_t i = 0; i < std::min(adet, isci); ++i)
      isciler.emplace_back([&] {
        for (;;) {
          // fetch_add gives each index to exactly one worker; any value at or past adet means the
          // work is used up.
          const std::size_t j = sonraki.fetch_add(1);
          if (j >= adet) return;
          try {
            is(j);
          } catch (...) {
            // The first failure goes to the caller once every task has ended.
            const std::lock_guard kilit(hataMu);
            if (!hata) hata = std::current_exception();
            // Pushing the counter to adet makes every other worker stop at its next fetch, while
            // tasks already running still finish; later exceptions are dropped.
            sonraki.store(adet);
            return;
          }
        }
      });
  }
  // Only the first exception caught reaches the caller.
  if (hata) std::rethrow_exception(hata);
}

temel::HataVeya<panoOkuma> panoOku(const calisma::Klasor& klasor) {
  panoOkuma okuma;
  TEMEL_ATA(okuma.Tarama, klasor.Tara());
  const std::vector<calisma::Musteri>& musteriler = okuma.Tarama.Musteriler;
  // One slot per customer, indexed like the scan's list, so no two tasks write the same vector and
  // the result keeps the scan's order.
  std::vector<std::vector<ayKaydi>> yuvalar(musteriler.size());
  // Each task writes only the slot of the customer it took; the slots are read after
  // every task ended.
  paralelYap(musteriler.size(), calisma::isciSayisi(musteriler.size(), sistem::Islemciler().size()),
             [&](std::size_t i) {
               yuvalar[i] = musteriKayitlari(klasor, musteriler[i].Ad, musteriler[i].Aylar);
             });
  // The slots are joined customer by customer, each customer's months in the order
  // musteriKayitlari gave them.
  for (std::vector<ayKaydi>& yuva : yuvalar)
    for (ayKaydi& kayit : yuva) okuma.Kayitlar.push_back(std::move(kayit));
  return okuma;
}

std::vector<ayKaydi> musteriKayitlari(const calisma::Klasor& klasor, std::string_view musteri,
                                      const std::vector<calisma::Ay>& aylar) {
  // The single record with an empty Ay becomes the "aysiz" row in panoSatiriOf and is skipped by
  // islenecekler.
  if (aylar.empty()) {
    ayKaydi yalniz;
    yalniz.Musteri = std::string(musteri);
    return {std::move(yalniz)};
  }
  // The settings trail is read once per customer and copied into every month, and each summary's
  // trail is compared with it below.
  const std::string iz = klasor.GuncelAyarIzi(musteri);
  std::map<std::string, calisma::OzetSonucu> ozetler = klasor.OzetlerOku(musteri, aylar);
  std::vector<ayKaydi> kayitlar;
  kayitlar.reserve(aylar.size());
  for (const calisma::Ay& ay : aylar) {
    ayKaydi& k = kayitlar.emplace_back();
    k.Musteri = std::string(musteri);
    k.Ay = ay.Ay;
    k.Eksik = ay.Eksikler();
    k.Klasordeki = ay;
    k.Iz = iz;
    // operator[] inserts a default result for a month the read map lacks, so the lookup never
    // fails.
    calisma::OzetSonucu& okunan = ozetler[ay.Ay];
    // A month with an error keeps no summary and is never marked stale; only the earlier-version
    // error sets OzetEski.
    if (okunan.Hata) {
      if (okunan.Hata->Mi(sistem::Yok)) {
        k.OzetHata = "henüz işlenmedi";
      } else if (okunan.Hata->Mi(calisma::EskiSurumHatasi)) {
        k.OzetHata = "programın önceki bir sürümüyle işlendi; ayı yeniden işleyin";
        k.OzetEski = true;
      } else {
        k.OzetHata = "özet okunamadı ya da eski sürümde; ayı yeniden işleyin";
      }
      continue;
    }
    const calisma::Ozet& ozet = k.Ozet.emplace(std::move(okunan.Ozet));
    // A summary without a trail predates the trails: it is never stale by settings.
    if (!ozet.AyarIzi.empty() && ozet.AyarIzi != iz)
      k.Eskidi = true;
    else if (!calisma::DosyalarAyni(ozet, ay))
      k.Eskidi = k.DosyaDegisti = true;
  }
  return kayitlar;
}

panoSatiri panoSatiriOf(const ayKaydi& kayit) {
  panoSatiri s;
  s.Musteri = kayit.Musteri;
  s.Ay = kayit.Ay;
  s.AyAdi = stopaj::AyAdi(kayit.Ay);
  // A row can be opened only for a real month that lacks no file now, whatever its state.
  s.Acilir = !kayit.Ay.empty() && kayit.Eksik.empty();
  // Cases in order: no month, a summary, no summary with all files present, no summary with files
  // missing.
  if (kayit.Ay.empty()) {
    s.Durum = "aysiz";
  } else if (kayit.Ozet) {
    const calisma::Ozet& o = *kayit.Ozet;
    s.Durum = o.Durum;
    s.DenetimKalemi = o.BulguSayisi;
    // A summary whose own state is missing files gets no last-run time.
    if (o.Durum != calisma::kDurumEksik) s.SonCalisma = o.Zaman.Bicimle("02.01.2006 15:04");
    if (o.Durum == calisma::kDurumDurdu) s.Aciklama = o.Hata;
    if (o.Durum == calisma::kDurumEksik) eksikYaz(s, o.Eksik);
    const calisma::Ozet::Kalan kalan = o.AcikKalan();
    s.AcikAdet = kalan.Adet;
    // The open amount is filled only when kalan.Tam; otherwise it stays empty and the page shows a
    // dash.
    if (kalan.Tam) s.Acik = donustur::TL(kalan.Tutar);
    if (const auto sorulacak = o.SorulacakKurus()) s.Sorulacak = donustur::TL(*sorulacak);
  } else if (kayit.Eksik.empty()) {
    s.Durum = "bekliyor";
    s.Aciklama = kayit.OzetHata;
  } else {
    eksikYaz(s, kayit.Eksik);
  }
  if (kayit.Eskidi) {
    // The figures of a stale run are not shown; when it ran still is.
    s.Durum = kayit.DosyaDegisti ? "degisti" : "eskidi";
    s.Aciklama = kayit.DosyaDegisti
                     ? "ayın dosyaları son işlemeden sonra değişti"
                     : "müşterinin ayarları ya da profili son işlemeden sonra değişti";
    s.AcikAdet = 0;
    s.Acik.clear();
    s.DenetimKalemi = 0;
    s.Sorulacak.clear();
  }
  // Both names start as the table name; only Gorunen may change below.
  s.DurumAdi = s.Gorunen = std::string(panoDurumAdi(s.Durum));
  // A stale row never reaches this as "tamam", since its key was replaced above. Example: AcikAdet
  // 2 and DenetimKalemi 0 give Bakilacak "2 açık ödeme" and Gorunen "İşlendi".
  if (s.Durum == calisma::kDurumTamam && (s.AcikAdet >= 1 || s.DenetimKalemi >= 1)) {
    std::vector<std::string> parcalar;
    if (s.AcikAdet >= 1) parcalar.push_back(std::to_string(s.AcikAdet) + " açık ödeme");
    if (s.DenetimKalemi >= 1)
      parcalar.push_back(std::to_string(s.DenetimKalemi) + " sorulacak kalem");
    s.Bakilacak = birlestir(parcalar, ", ");
    s.Gorunen = "İşlendi";
  }
  return s;
}

std::string_view panoDurumAdi(std::string_view durum) {
  for (const durumAdi& d : kDurumAdlari)
    if (d.anahtar == durum) return d.ad;
  return {};
}

std::string eksikYeri(std::span<const std::string> eksik) {
  std::vector<std::string> yerler;
  for (const std::string& e : eksik)
    yerler.emplace_back(e == "banka ekstresi" ? "banka" : "pazaryeri ya da odeme");
  return "Dosyayı \"Dosya ekle\" ile getirin ya da ayın klasöründeki " + birlestir(yerler, " ve ") +
         " klasörüne koyun";
}

std::vector<calisma::Islenecek> islenecekler(std::span<const ayKaydi> kayitlar) {
  std::vector<calisma::Islenecek> sonuc;
  for (const ayKaydi& k : kayitlar) {
    if (k.Ay.empty()) continue;
    // A record without a summary passes null as the stored summary, so calisma::Islenmeli decides
    // from the trail and the scanned month.
    const calisma::Ozet* kayitli = k.Ozet ? &*k.Ozet : nullptr;
    if (auto is = calisma::Islenmeli(k.Musteri, kayitli, k.Iz, k.Klasordeki))
      sonuc.push_back(std::move(*is));
  }
  return sonuc;
}

// Only Durum is set; callers that show the row set Gorunen themselves, as musteriGrubu does.
panoSatiri aysiz() {
  panoSatiri s;
  s.Durum = "aysiz";
  return s;
}

}  // namespace arayuz
