/*
 * Tests the batch: the bounds on workers, month selection, result order and progress, reuse of
 * current summaries against forced runs, and pair selection. They also cover one unwritable
 * summary, an unreadable profile, the removal of killed writers' temporary files, identical bytes
 * from one or four workers, and settings saved during a run. The TopluTest fixture builds a
 * working folder with the OrnekTesti helpers and runs batches through calistir. calistir expects
 * success and gives an empty result otherwise, so later checks fail rather than crash.
 */
#include "calisma/toplu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "calisma/adlar.h"
#include "calisma/izler_test.h"
#include "calisma/klasor.h"
#include "calisma/ornek_test.h"
#include "calisma/yazar_test.h"
#include "sistem/gecici_test.h"
#include "sistem/sistem.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using deneme::ornek;
using sistem::deneme::dosyaOku;
using sistem::deneme::resim;

TEST(IsciSayisi, BoundedByMonthsProcessorsAndFour) {
  struct Durum {
    std::size_t aylar, islemciler, isciler;
  };
  // {5, 0, 1} shows that zero processors still give one worker, and {0, 8, 0} that no jobs give no
  // worker.
  const std::vector<Durum> durumlar{
      {10, 8, 4}, {3, 8, 3}, {10, 2, 2}, {0, 8, 0}, {5, 0, 1}, {4, 4, 4}, {1, 1, 1},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(isciSayisi(d.aylar, d.islemciler), d.isciler) << d.aylar << " " << d.islemciler;
}

TEST(AyVar, SelectsByCustomerMonthAndList) {
  using Ciftler = std::set<std::pair<std::string, std::string>>;
  struct Durum {
    std::string ad;
    Secenek s;
    bool a10, a11, b10;  // A 2026-10, A 2026-11, B 2026-10
  };
  // Builds a Secenek by letting the given lambda set fields on a default one.
  const auto secenek = [](auto kur) {
    Secenek s;
    kur(s);
    return s;
  };
  const std::vector<Durum> durumlar{
      {"all", Secenek{}, true, true, true},
      {"customer", secenek([](Secenek& s) { s.Musteri = "A"; }), true, true, false},
      {"month", secenek([](Secenek& s) { s.Ay = "2026-10"; }), true, false, true},
      {"list", secenek([](Secenek& s) {
         s.Aylar = {"2026-11", "2026-12"};
       }),
       false, true, false},
      {"customer and list", secenek([](Secenek& s) {
         s.Musteri = "B";
         s.Aylar = {"2026-10"};
       }),
       false, false, true},
      {"pairs over the rest", secenek([](Secenek& s) {
         s.Musteri = "B";
         s.Yalniz = Ciftler{{"A", "2026-11"}, {"A", "2027-01"}};
       }),
       false, true, false},
      {"no pairs", secenek([](Secenek& s) {
         s.Musteri = "A";
         s.Yalniz = Ciftler{};
       }),
       false, false, false},
  };
  for (const Durum& d : durumlar) {
    EXPECT_EQ(d.s.ayVar("A", "2026-10"), d.a10) << d.ad;
    EXPECT_EQ(d.s.ayVar("A", "2026-11"), d.a11) << d.ad;
    EXPECT_EQ(d.s.ayVar("B", "2026-10"), d.b10) << d.ad;
  }
}

// Binds the test's thread, and so the batch's workers, to at most n processors for the
// test's length.
class IslemciSiniri {
 public:
  explicit IslemciSiniri(std::size_t n) : once_(sistem::Islemciler()) {
    std::vector<std::size_t> secilen(
        once_.begin(), once_.begin() + static_cast<std::ptrdiff_t>(std::min(n, once_.size())));
    EXPECT_TRUE(sistem::IslemcilereBagla(secilen));
  }
  ~IslemciSiniri() { EXPECT_TRUE(sistem::IslemcilereBagla(once_)); }

 private:
  std::vector<std::size_t> once_;
};

class TopluTest : public deneme::OrnekTesti {
 protected:
  TopluSonuc calistir(Secenek s) {
    auto sonuc = k->TopluCalistir(s);
    EXPECT_TRUE(sonuc) << sonuc.error().Metin();
    return sonuc.value_or(TopluSonuc{});
  }
  // A customer with a finished, a missing and a finished month, and one with one month.
  void kur() {
    tamAy("A", "2026-08");
    // 2026-09 gets this one file only, and the tests expect that month's status to be "eksik".
    koy("A", "2026-09", "banka/banka_ekim.csv", ornek("banka_ekim.csv"));
    tamAy("A", "2026-10");
    tamAy("B", "2026-10");
  }
  static std::vector<std::pair<std::string, std::string>> aylar(const TopluSonuc& t) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const Sonuc& s : t.Sonuclar) r.emplace_back(s.Ozet.Musteri, s.Ozet.Ay);
    return r;
  }
  fs::path ozetYolu(const std::string& musteri, const std::string& ay) {
    return g / "musteriler" / musteri / ay / "ozet.json";
  }
};

// No months are set up: the batch returns no outcomes, and progress is called exactly once, with
// (0, 0).
TEST_F(TopluTest, NoMonthStartsNoWorker) {
  std::vector<std::pair<std::size_t, std::size_t>> ilerleme;
  Secenek s = secenek();
  s.Ilerleme = [&](std::size_t biten, std::size_t toplam) { ilerleme.emplace_back(biten, toplam); };
  const TopluSonuc t = calistir(s);
  EXPECT_TRUE(t.Sonuclar.empty());
  EXPECT_EQ(ilerleme, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 0}}));
}

TEST_F(TopluTest, ResultsInJobOrderAndProgressCountedOnce) {
  kur();
  // Up to four processors, so all four jobs may run at once and still must come back in scan
  // order.
  const IslemciSiniri sinir(4);
  std::mutex kilit;
  std::vector<std::pair<std::size_t, std::size_t>> ilerleme;
  Secenek s = secenek();
  s.Ilerleme = [&](std::size_t biten, std::size_t toplam) {
    const std::lock_guard<std::mutex> tut(kilit);
    ilerleme.emplace_back(biten, toplam);
  };
  const TopluSonuc t = calistir(s);
  const std::vector<std::pair<std::string, std::string>> sira{
      {"A", "2026-08"}, {"A", "2026-09"}, {"A", "2026-10"}, {"B", "2026-10"}};
  EXPECT_EQ(aylar(t), sira);
  // Five calls: the starting (0, 4), then one call for each of the four months, with counts 1 to
  // 4.
  ASSERT_EQ(ilerleme.size(), 5u);
  for (std::size_t i = 0; i < ilerleme.size(); ++i)
    EXPECT_EQ(ilerleme[i], std::make_pair(i, std::size_t{4}));

  const std::vector<std::string> durumlar{"tamam", "eksik", "tamam", "tamam"};
  for (std::size_t i = 0; i < t.Sonuclar.size(); ++i) {
    const Sonuc& r = t.Sonuclar[i];
    EXPECT_EQ(r.Ozet.Durum, durumlar[i]) << i << r.Ozet.Hata;
    EXPECT_FALSE(r.Degismedi);
    EXPECT_TRUE(r.YazmaHatasi.empty());
    EXPECT_EQ(r.Ozet.AyarIzi, k->GuncelAyarIzi(r.Ozet.Musteri));
    EXPECT_EQ(r.Ozet.Yapi, yapiIzi());
    auto yazilan = k->OzetOku(r.Ozet.Musteri, r.Ozet.Ay);
    ASSERT_TRUE(yazilan) << i;
    EXPECT_EQ(yazilan->Zaman, kSimdi);
  }
}

TEST_F(TopluTest, CurrentMonthsAreReusedUnlessAllAreForced) {
  kur();
  calistir(secenek());
  const std::string yazilan = dosyaOku(ozetYolu("A", "2026-10"));
  const auto zaman = fs::last_write_time(ozetYolu("A", "2026-10"));

  Secenek sonra = secenek();
  // A later Simdi shows whether a reused summary keeps its first run's time.
  sonra.Simdi = kSimdi.TarihEkle(0, 0, 1);
  TopluSonuc t = calistir(sonra);
  ASSERT_EQ(t.Sonuclar.size(), 4u);
  // The month with a missing kind is never current and is run again.
  const std::vector<bool> degismedi{true, false, true, true};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(t.Sonuclar[i].Degismedi, degismedi[i]) << i;
  EXPECT_EQ(t.Sonuclar[2].Ozet.Zaman, kSimdi);
  // The reused summary of A 2026-10 is neither rewritten nor touched: its bytes and its write time
  // are unchanged.
  EXPECT_EQ(dosyaOku(ozetYolu("A", "2026-10")), yazilan);
  EXPECT_EQ(fs::last_write_time(ozetYolu("A", "2026-10")), zaman);

  // Forcing all months runs them again with the new time, so the stored bytes change.
  sonra.Hepsi = true;
  t = calistir(sonra);
  for (const Sonuc& r : t.Sonuclar) EXPECT_FALSE(r.Degismedi);
  EXPECT_EQ(t.Sonuclar[2].Ozet.Zaman, sonra.Simdi);
  EXPECT_NE(dosyaOku(ozetYolu("A", "2026-10")), yazilan);
}

TEST_F(TopluTest, PairsSelectExactlyTheirMonths) {
  kur();
  Secenek s = secenek();
  // ("B","2026-11") matches no month in the folder, so only B 2026-10 runs; clearing the set then
  // selects nothing, even with Musteri set.
  s.Yalniz = std::set<std::pair<std::string, std::string>>{{"B", "2026-10"}, {"B", "2026-11"}};
  EXPECT_EQ(aylar(calistir(s)),
            (std::vector<std::pair<std::string, std::string>>{{"B", "2026-10"}}));
  s.Yalniz->clear();
  s.Musteri = "A";
  EXPECT_TRUE(calistir(s).Sonuclar.empty());
  EXPECT_FALSE(fs::exists(ozetYolu("A", "2026-10")));
}

TEST_F(TopluTest, AnUnwritableSummaryIsReportedAndTheOthersWritten) {
  kur();
  // A non-empty folder at the summary's path makes that one write fail.
  fs::create_directories(ozetYolu("A", "2026-10") / "icinde");
  const TopluSonuc t = calistir(secenek());
  ASSERT_EQ(t.Sonuclar.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const Sonuc& r = t.Sonuclar[i];
    if (i == 2) {
      EXPECT_FALSE(r.YazmaHatasi.empty());
      EXPECT_EQ(r.Kalan, "yok");
      // The month's run still succeeds; only its summary stays unwritten.
      EXPECT_EQ(r.Ozet.Durum, kDurumTamam);
    } else {
      EXPECT_TRUE(r.YazmaHatasi.empty()) << i << r.YazmaHatasi;
      EXPECT_TRUE(fs::is_regular_file(ozetYolu(r.Ozet.Musteri, r.Ozet.Ay))) << i;
    }
  }
}

TEST_F(TopluTest, AnUnreadableProfileStopsEveryMonthOfItsCustomer) {
  kur();
  calistir(secenek());
  // After a first run has stored summaries, a folder at profil.json makes A's profile unreadable.
  fs::create_directories(g / "musteriler/A/profil.json");
  const TopluSonuc t = calistir(secenek());
  ASSERT_EQ(t.Sonuclar.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) {
    const Ozet& o = t.Sonuclar[i].Ozet;
    EXPECT_EQ(o.Durum, kDurumDurdu) << i;
    EXPECT_EQ(o.Hata,
              "müşterinin profili okunamadı, ay çalıştırılmadı: profil.json okunamadı: bir dosya "
              "değil, bir bağlantı ya da çok büyük")
        << i;
    EXPECT_FALSE(t.Sonuclar[i].Degismedi);
    EXPECT_EQ(o.Dosyalar.size(), ay("A", o.Ay).Dosyalar.size());
  }
  // B's profile is still readable, so its summary from the first run is reused.
  EXPECT_TRUE(t.Sonuclar[3].Degismedi);
}

// The next batch removes what killed writers left, whether it writes their month again
// or finds its summary current, and says nothing of it; a live writer's temporary file
// stays through the batch.
TEST_F(TopluTest, ABatchRemovesKilledWritersLeftoversAndNoLiveWritersFile) {
  kur();
  calistir(secenek());
  // Killed writers' leftovers, all tagged: two of this month's summaries and one of the customer's
  // profile.
  const std::string olu[] = {"musteriler/A/2026-09/" + geciciAdi("ozet.json", "0123456789abcdef"),
                             "musteriler/A/2026-10/" + geciciAdi("ozet.json", "0123456789abcdef"),
                             "musteriler/A/" + geciciAdi("profil.json", "0123456789abcdef")};
  for (const std::string& yol : olu) {
    // Each second program must die at kOldurulen and leave only the kYarim bytes.
    ASSERT_EQ(deneme::yarimdaOl(g.yol(), yol), sistem::deneme::kOldurulen);
    ASSERT_EQ(dosyaOku(g / yol), deneme::kYarim);
  }
  const std::string canli[] = {
      "musteriler/A/2026-10/" + geciciAdi("ozet.json", "00000000000000aa"),
      "musteriler/B/2026-10/" + geciciAdi("ozet.json", "00000000000000aa")};
  // Held open until the test ends, so these stay live writers' files throughout the batch.
  std::vector<sistem::YazmaDosyasi> tutulan;
  for (const std::string& yol : canli) {
    auto d = k->kok().TutarakOlustur(yol, 0600);
    ASSERT_TRUE(d) << d.error().Metin();
    ASSERT_TRUE(d->Yaz("yarım"));
    tutulan.push_back(std::move(*d));
  }

  const TopluSonuc t = calistir(secenek());
  ASSERT_EQ(t.Sonuclar.size(), 4u);
  // 2026-09 is run again while the others are reused; its leftover must go either way.
  const std::vector<bool> degismedi{true, false, true, true};
  const std::vector<std::string> durumlar{"tamam", "eksik", "tamam", "tamam"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(t.Sonuclar[i].Degismedi, degismedi[i]) << i;
    EXPECT_EQ(t.Sonuclar[i].Ozet.Durum, durumlar[i]) << i << t.Sonuclar[i].Ozet.Hata;
    EXPECT_TRUE(t.Sonuclar[i].YazmaHatasi.empty()) << i << t.Sonuclar[i].YazmaHatasi;
  }
  EXPECT_TRUE(t.Tarama.Notlar.empty());
  // The leftovers cause no notes or unread entries in the scan.
  EXPECT_EQ(t.Tarama.Okunmayan, 0);
  for (const Musteri& m : t.Tarama.Musteriler) {
    EXPECT_TRUE(m.Notlar.empty()) << m.Ad;
    for (const Ay& a : m.Aylar) EXPECT_TRUE(a.Sorunlar.empty()) << m.Ad << " " << a.Ay;
  }
  for (const std::string& yol : olu) EXPECT_FALSE(fs::exists(g / yol)) << yol;
  for (const std::string& yol : canli) EXPECT_EQ(dosyaOku(g / yol), "yarım") << yol;
}

TEST_F(TopluTest, OneOrFourWorkersWriteTheSameBytes) {
  kur();
  // Six months in all, more than four workers, so with four processors the workers take several
  // jobs each.
  tamAy("B", "2026-11");
  tamAy("C", "2026-10");
  Secenek s = secenek();
  s.Hepsi = true;
  std::map<std::string, std::string> resimler[2];
  for (const std::size_t n : {1u, 4u}) {
    const IslemciSiniri sinir(n);
    calistir(s);
    // resim captures the whole folder, so any difference in any written byte between the runs
    // fails the comparison.
    resimler[n == 1 ? 0 : 1] = resim(g.yol());
  }
  EXPECT_EQ(resimler[0], resimler[1]);
  EXPECT_EQ(resimler[0].count("musteriler/C/2026-10/ozet.json"), 1u);
}

TEST_F(TopluTest, ASaveWhileAMonthRunsIsNotRecordedAsWhatItUsed) {
  tamAy("A", "2026-10");
  tamAy("A", "2026-11");
  // A forced batch of two months, as the dashboard's button runs them: the second month
  // starts after the save, from what its customer's reading gave.
  deneme::araKayitlaDene(g.yol().string(), "A", "2026-10", [&] {
    Secenek s = secenek();
    s.Hepsi = true;
    ASSERT_TRUE(k->TopluCalistir(s));
    auto ikinci = k->OzetOku("A", "2026-11");
    ASSERT_TRUE(ikinci) << ikinci.error().Metin();
    auto birinci = k->OzetOku("A", "2026-10");
    ASSERT_TRUE(birinci) << birinci.error().Metin();
    // Both months must carry the same settings trace and the same figures, because the customer's
    // settings were read once before either month started.
    EXPECT_EQ(ikinci->AyarIzi, birinci->AyarIzi);
    EXPECT_TRUE(AyniRakamlar(*ikinci, *birinci));
  });
}

}  // namespace
}  // namespace calisma
