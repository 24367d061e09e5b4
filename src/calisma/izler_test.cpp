/*
 * Tests for the pieces of a customer's settings trail, the program fingerprint, and the rules that
 * decide whether a stored month summary can be reused. `IzTest` works on the folder of customer
 * "A" and checks each part of the trail on its own: the profile, the audit thresholds, the agreed
 * rates and a single bounded file. `GuncelTest` stores summaries the way a batch would, then
 * changes settings, files, times or the customer, and checks what `guncelOzet`, `EskiAylar` and
 * `Islenmeli` make of the result.
 */
#include "calisma/izler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "calisma/klasor.h"
#include "calisma/ornek_test.h"
#include "sistem/gecici_test.h"
#include "sistem/sistem.h"
#include "temel/ozet.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using deneme::ornek;
using sistem::deneme::dosyaOku;
using sistem::deneme::dosyaYaz;

// The trail helpers read the customer's files directly, so each test needs the customer's folder
// to exist before it writes anything.
class IzTest : public deneme::OrnekTesti {
 protected:
  void SetUp() override {
    OrnekTesti::SetUp();
    fs::create_directories(g / "musteriler/A");
  }
  // Path of a settings file inside customer A's folder, so a test can write broken bytes or links
  // there without going through the save methods.
  fs::path ayar(const std::string& ad) { return g / "musteriler/A" / ad; }
};

// Builds audit settings that carry only thresholds, with no objection deadlines.
DenetimAyari esikler(denetim::Esikler e) {
  DenetimAyari a;
  a.Esikler = e;
  return a;
}

// One layout with one decision saved at the given time.
musteri::Ayar profil(const std::string& ondalik, const temel::Zaman& zaman) {
  // Version 2 with one bank layout and a single "ondalik" decision, so two profiles differ only in
  // the decision's value or its time.
  musteri::Ayar a;
  a.Surum = 2;
  musteri::Duzen d;
  d.Tur = uygula::TurBanka;
  d.Basliklar = {"Tarih", "Açıklama", "Tutar"};
  musteri::Karar karar;
  karar.Deger = {{"ondalik", ondalik}};
  karar.Zaman = zaman;
  d.Kararlar = {{"ondalik", karar}};
  a.Duzenler = {d};
  return a;
}

TEST_F(IzTest, TheProfilePartIgnoresTheTimesOfSaving) {
  musteri::Ayar bos;
  bos.Surum = 2;
  // Before anything is saved, the profile part is the digest of an empty version-2 profile's JSON.
  EXPECT_EQ(k->profilIzi("A"), "profil.json:" + temel::Sha256Hex(bos.JSON()) + ";");

  const auto ekim = temel::Zaman::Tarih(2026, 10, 1, 0, 0, 0, 0, temel::UTC);
  ASSERT_TRUE(k->AyarYaz("A", profil(",", ekim)));
  const std::string ilk = k->profilIzi("A");
  // The same decision saved a month later leaves the part unchanged, while a different decimal
  // mark in 138 changes it.
  ASSERT_TRUE(k->AyarYaz("A", profil(",", ekim.TarihEkle(0, 1, 0))));
  EXPECT_EQ(k->profilIzi("A"), ilk);
  ASSERT_TRUE(k->AyarYaz("A", profil(".", ekim)));
  EXPECT_NE(k->profilIzi("A"), ilk);

  // A profile that does not read is traced by its bytes, or named unreadable.
  dosyaYaz(ayar("profil.json"), "{bozuk");
  EXPECT_EQ(k->profilIzi("A"), "profil.json:" + temel::Sha256Hex("{bozuk") + ";");
  fs::remove(ayar("profil.json"));
  fs::create_directory(ayar("profil.json"));
  EXPECT_EQ(k->profilIzi("A"), "profil.json:okunamadı;");
}

TEST_F(IzTest, TheThresholdsPartIgnoresDefaultsAndDeadlines) {
  // Settings that do not change any figure trace the same as a missing file, so saving them does
  // not make stored summaries stale.
  const std::string yok = "denetim.json:yok;";
  struct Durum {
    std::string ad;
    std::function<void()> kur;
    std::string iz;
  };
  const std::vector<Durum> durumlar{
      {"no file", [] {}, yok},
      {"zeros", [&] { ASSERT_TRUE(k->DenetimAyariYaz("A", {})); }, yok},
      {"the defaults written out",
       [&] {
         ASSERT_TRUE(k->DenetimAyariYaz("A", esikler({10, 80, 100, 7})));
       },
       yok},
      {"deadlines alone",
       [&] {
         ASSERT_TRUE(k->DenetimAyariYaz(
             "A", {.Esikler = {}, .ItirazSuresi = {{"trendyol", 15}, {"hepsiburada", 30}}}));
       },
       yok},
      {"one threshold changed",
       [&] {
         // Zero thresholds take the defaults, so {0, 90, 0, 0} is digested as "10 90 100 7": only
         // the second value differs from the defaults.
         ASSERT_TRUE(k->DenetimAyariYaz("A", esikler({0, 90, 0, 0})));
       },
       "denetim.json:" + temel::Sha256Hex("10 90 100 7") + ";"},
      {"unreadable", [&] { dosyaYaz(ayar("denetim.json"), "[]"); }, "denetim.json:okunamadı;"},
  };
  for (const Durum& d : durumlar) {
    // The file is removed before each case, so no case sees what the previous one wrote.
    fs::remove(ayar("denetim.json"));
    d.kur();
    EXPECT_EQ(k->denetimIzi("A"), d.iz) << d.ad;
  }
}

TEST_F(IzTest, TheRatesPartDigestsOneLinePerRate) {
  EXPECT_EQ(k->oranIzi("A"), "oranlar.json:yok;");
  struct Oran o;
  o.Kanal = "trendyol";
  o.Barkod = "a\"b";
  o.Oran = 1250;
  o.Baslangic = temel::Zaman::Tarih(2026, 10, 1, 0, 0, 0, 0, temel::UTC);
  o.Degisim = "x";
  o.Sure = 30;
  ASSERT_TRUE(k->OranlarYaz("A", {o}));
  // Each rate becomes one line of space-separated fields ending in ';'. Texts are quoted and the
  // quote in the barcode is escaped, unset texts become "", and one unset field leaves an empty
  // gap between the date and "x".
  EXPECT_EQ(
      k->oranIzi("A"),
      "oranlar.json:" + temel::Sha256Hex(R"("trendyol" "a\"b" "" 1250 2026-10-01  "x" 30;)") + ";");
  dosyaYaz(ayar("oranlar.json"), "bozuk");
  EXPECT_EQ(k->oranIzi("A"), "oranlar.json:okunamadı;");

  // The trail follows the part, so an unreadable file changes it and a readable one
  // brings it back.
  const std::string bozukIz = k->GuncelAyarIzi("A");
  ASSERT_TRUE(k->OranlarYaz("A", {o}));
  const IzParcalari p = k->AyarIzleri("A");
  // The inputs part is the rates part followed directly by the thresholds part.
  EXPECT_EQ(p.Girdiler, k->oranIzi("A") + "denetim.json:yok;");
  EXPECT_EQ(k->GuncelAyarIzi("A"), AyarIzi(p.Profil, p.Girdiler));
  EXPECT_NE(k->GuncelAyarIzi("A"), bozukIz);
  EXPECT_EQ(AyarIzi(p.Profil, p.Girdiler).size(), 24u);
}

TEST_F(IzTest, AFilePartReadsOnlyABoundedPlainFile) {
  EXPECT_EQ(k->dosyaIzi("A", "x.json"), "x.json:yok;");
  dosyaYaz(ayar("x.json"), "abc");
  EXPECT_EQ(k->dosyaIzi("A", "x.json"), "x.json:" + temel::Sha256Hex("abc") + ";");
  // A file of exactly the size limit is still digested, and one byte more makes it unreadable.
  fs::resize_file(ayar("x.json"), kAyarDosyasiSiniri);
  EXPECT_NE(k->dosyaIzi("A", "x.json"), "x.json:okunamadı;");
  fs::resize_file(ayar("x.json"), kAyarDosyasiSiniri + 1);
  EXPECT_EQ(k->dosyaIzi("A", "x.json"), "x.json:okunamadı;");
  fs::resize_file(ayar("x.json"), 3);
  // The customer name ".." would reach outside the customers folder, so the file is reported as
  // unreadable.
  EXPECT_EQ(k->dosyaIzi("..", "x.json"), "x.json:okunamadı;");
  // The case below needs links, so it is skipped on systems where links cannot be made.
  if (const auto neden = sistem::deneme::BaglantisizNeden()) GTEST_SKIP() << *neden;
  sistem::deneme::BaglantiYap("x.json", ayar("bag.json"));
  // A link is unreadable even when its target is a plain, readable file.
  EXPECT_EQ(k->dosyaIzi("A", "bag.json"), "bag.json:okunamadı;");
}

TEST(YapiIzi, IsTheProgramsDigestOnceForAllThreads) {
  const auto yol = sistem::ProgramYolu();
  ASSERT_TRUE(yol);
  std::string baytlar(static_cast<std::size_t>(fs::file_size(*yol)), '\0');
  std::ifstream(*yol, std::ios::binary)
      .read(baytlar.data(), static_cast<std::streamsize>(baytlar.size()));
  // The fingerprint is the first 24 characters of the SHA-256 hex digest of the running program's
  // bytes.
  const std::string beklenen = temel::Sha256Hex(baytlar).substr(0, 24);

  std::vector<std::string> izler(8);
  {
    std::vector<std::jthread> isciler;
    // Eight threads ask at the same time, so each gets the value made once per process; the
    // threads are joined when the block ends, before the results are checked.
    for (std::string& iz : izler) isciler.emplace_back([&iz] { iz = yapiIzi(); });
  }
  for (const std::string& iz : izler) EXPECT_EQ(iz, beklenen);
}

class GuncelTest : public deneme::OrnekTesti {
 protected:
  // Runs the month and stores its summary as a batch would.
  Ozet yazilmis(const std::string& musteri, const std::string& ay) {
    // The run uses an empty profile and empty inputs. The next lines stamp the current trail and
    // build as a batch does; without them the summary would be stale, as the "no build
    // fingerprint" case shows.
    Ozet o = k->ayCalistir(musteri, musteri::Ayar{}, Girdiler{}, this->ay(musteri, ay), secenek());
    EXPECT_EQ(o.Durum, kDurumTamam) << o.Hata;
    o.AyarIzi = k->GuncelAyarIzi(musteri);
    o.Yapi = yapiIzi();
    EXPECT_TRUE(k->ozetYaz(o));
    return o;
  }
  std::optional<Ozet> guncel(const std::string& musteri, const std::string& ay) {
    return k->guncelOzet(musteri, k->GuncelAyarIzi(musteri), this->ay(musteri, ay));
  }
  fs::path ozetYolu(const std::string& musteri, const std::string& ay) {
    return g / "musteriler" / musteri / ay / "ozet.json";
  }
  // Gives every file of the month a new modification time, its bytes unchanged.
  void dokun(const std::string& musteri, const std::string& ay) {
    // ozet.json is skipped so that only the inputs get new times.
    for (const auto& e : fs::recursive_directory_iterator(g / "musteriler" / musteri / ay))
      if (e.is_regular_file() && e.path().filename() != "ozet.json")
        fs::last_write_time(e.path(), fs::last_write_time(e.path()) + std::chrono::hours(1));
  }
};

TEST_F(GuncelTest, ACopiedMonthStaysCurrentAndIsRewrittenOnce) {
  tamAy("A", "2026-10");
  const Ozet yazilan = yazilmis("A", "2026-10");
  auto o = guncel("A", "2026-10");
  ASSERT_TRUE(o);
  EXPECT_TRUE(AyniRakamlar(*o, yazilan));

  // The bytes are the same and only the times are new, so the month stays current. Its summary
  // file is still rewritten so that it records the new times.
  dokun("A", "2026-10");
  const std::string once = dosyaOku(ozetYolu("A", "2026-10"));
  o = guncel("A", "2026-10");
  ASSERT_TRUE(o);
  const std::string sonra = dosyaOku(ozetYolu("A", "2026-10"));
  EXPECT_NE(sonra, once);
  EXPECT_TRUE(DosyalarAyni(*o, ay("A", "2026-10")));
  auto okunan = k->OzetOku("A", "2026-10");
  ASSERT_TRUE(okunan);
  EXPECT_TRUE(DosyalarAyni(*okunan, ay("A", "2026-10")));

  // This call finds the times already recorded, so it leaves both the bytes and the modification
  // time of the summary alone.
  const auto zaman = fs::last_write_time(ozetYolu("A", "2026-10"));
  EXPECT_TRUE(guncel("A", "2026-10"));
  EXPECT_EQ(dosyaOku(ozetYolu("A", "2026-10")), sonra);
  EXPECT_EQ(fs::last_write_time(ozetYolu("A", "2026-10")), zaman);
}

TEST_F(GuncelTest, WhatMakesASummaryStale) {
  // Reads the stored summary, edits it and writes it back, leaving the month's files untouched.
  const auto degistir = [&](const std::function<void(Ozet&)>& f) {
    auto o = k->OzetOku("A", "2026-10");
    ASSERT_TRUE(o);
    f(*o);
    ASSERT_TRUE(k->ozetYaz(*o));
  };
  const fs::path ay = g / "musteriler/A/2026-10";
  struct Durum {
    std::string ad;
    std::function<void()> degis;
  };
  const std::vector<Durum> durumlar{
      {"stopped", [&] { degistir([](Ozet& o) { o.Durum = kDurumDurdu; }); }},
      {"missing", [&] { degistir([](Ozet& o) { o.Durum = kDurumEksik; }); }},
      {"no build fingerprint", [&] { degistir([](Ozet& o) { o.Yapi.clear(); }); }},
      {"another build", [&] { degistir([](Ozet& o) { o.Yapi = std::string(24, '0'); }); }},
      {"other settings",
       [&] {
         ASSERT_TRUE(k->DenetimAyariYaz("A", esikler({1, 0, 0, 0})));
       }},
      {"renamed file",
       [&] { fs::rename(ay / "banka/banka_ekim.csv", ay / "banka/hesap_ekim.csv"); }},
      {"swapped files",
       [&] {
         // A second file is added and the summary written again. The two files then swap names, so
         // the set of names stays the same while each name now holds other contents.
         dosyaYaz(ay / "banka/zz.csv", "Tarih;Açıklama;Tutar\n01.10.2026;X;1,00\n");
         yazilmis("A", "2026-10");
         fs::rename(ay / "banka/zz.csv", ay / "banka/gecici");
         fs::rename(ay / "banka/banka_ekim.csv", ay / "banka/zz.csv");
         fs::rename(ay / "banka/gecici", ay / "banka/banka_ekim.csv");
       }},
      {"a changed byte",
       [&] { dosyaYaz(ay / "banka/banka_ekim.csv", ornek("banka_ekim.csv") + " "); }},
      {"a file grown into a link",
       [&] {
         // The statement is moved out of the working folder and a link to it takes its place.
         fs::rename(ay / "banka/banka_ekim.csv", g / "disarida.csv");
         sistem::deneme::BaglantiYap(g / "disarida.csv", ay / "banka/banka_ekim.csv");
       }},
  };
  sistem::deneme::BaglantiliSatirlar baglantili;
  for (const Durum& d : durumlar) {
    // Every case starts from a freshly built customer folder, so the changes do not pile up.
    fs::remove_all(g / "musteriler/A");
    tamAy("A", "2026-10");
    yazilmis("A", "2026-10");
    // The summary must be current before the change, so a failing check below is caused by that
    // change alone.
    ASSERT_TRUE(guncel("A", "2026-10")) << d.ad;
    // When `Kur` returns false the case is skipped; `Bitir` runs once after the loop.
    if (!baglantili.Kur(d.ad, d.degis)) continue;
    EXPECT_FALSE(guncel("A", "2026-10")) << d.ad;
  }
  baglantili.Bitir();
}

TEST_F(GuncelTest, ASummaryOfAnotherCustomerIsNeverRefreshedIntoItsMonth) {
  tamAy("A", "2026-10");
  tamAy("B", "2026-10");
  yazilmis("B", "2026-10");
  // B's summary and files copied into A's month, as a user might copy a folder.
  fs::copy_file(ozetYolu("B", "2026-10"), ozetYolu("A", "2026-10"));
  // The new times make A's month look as if it needs refreshing from the copied summary.
  dokun("A", "2026-10");
  // The trails agree: neither customer has settings.
  ASSERT_EQ(k->GuncelAyarIzi("A"), k->GuncelAyarIzi("B"));

  const std::string bOzeti = dosyaOku(ozetYolu("B", "2026-10"));
  const std::string aOzeti = dosyaOku(ozetYolu("A", "2026-10"));
  // A's copy is not accepted, and neither summary file is rewritten by the attempt.
  EXPECT_FALSE(guncel("A", "2026-10"));
  EXPECT_EQ(dosyaOku(ozetYolu("B", "2026-10")), bOzeti);
  EXPECT_EQ(dosyaOku(ozetYolu("A", "2026-10")), aOzeti);
  EXPECT_TRUE(guncel("B", "2026-10"));
}

TEST_F(GuncelTest, EskiAylarListsSummariesOfOtherSettings) {
  for (const char* a : {"2026-08", "2026-09", "2026-10"}) tamAy("A", a);
  // A month folder with no summary, which must not be listed.
  fs::create_directories(g / "musteriler/A/2026-11");
  yazilmis("A", "2026-08");
  yazilmis("A", "2026-09");
  // This summary is stored without a trail, and the check below shows it is not listed.
  Ozet izsiz = k->ayCalistir("A", musteri::Ayar{}, Girdiler{}, ay("A", "2026-10"), secenek());
  ASSERT_TRUE(k->ozetYaz(izsiz));
  EXPECT_TRUE(k->EskiAylar("A").empty());

  ASSERT_TRUE(k->DenetimAyariYaz("A", esikler({1, 0, 0, 0})));
  // Only 2026-09 is run again under the new thresholds, so 2026-08 alone keeps the old trail.
  yazilmis("A", "2026-09");
  EXPECT_EQ(k->EskiAylar("A"), std::vector<std::string>{"2026-08"});
}

TEST_F(GuncelTest, IslenmeliComparesNamesSizesAndTimesOnly) {
  koy("A", "2026-10", "pazaryeri/trendyol/trendyol_ekim.csv", ornek("trendyol_ekim.csv"));
  const std::string iz = k->GuncelAyarIzi("A");
  // Missing kinds and nothing stored: nothing to compute and nothing stale.
  EXPECT_FALSE(Islenmeli("A", nullptr, iz, ay("A", "2026-10")));

  Ozet eksik = k->ayCalistir("A", musteri::Ayar{}, Girdiler{}, ay("A", "2026-10"), secenek());
  eksik.AyarIzi = iz;
  eksik.Yapi = yapiIzi();
  ASSERT_TRUE(k->ozetYaz(eksik));
  // The stored summary was made from these same files, so it is not run again even though it is
  // incomplete.
  EXPECT_FALSE(Islenmeli("A", &eksik, iz, ay("A", "2026-10")));
  // A new bank statement changes the inputs, so the month must run.
  koy("A", "2026-10", "banka/banka_ekim.csv", ornek("banka_ekim.csv"));
  const auto is = Islenmeli("A", &eksik, iz, ay("A", "2026-10"));
  ASSERT_TRUE(is);
  EXPECT_EQ(is->Musteri, "A");
  EXPECT_EQ(is->Ay, "2026-10");
  EXPECT_EQ(is->Imza.size(), 64u);
  // The signature is of the inputs: the same files give it again, a new time another.
  EXPECT_EQ(Islenmeli("A", nullptr, iz, ay("A", "2026-10")), is);
  dokun("A", "2026-10");
  const auto yeni = Islenmeli("A", nullptr, iz, ay("A", "2026-10"));
  ASSERT_TRUE(yeni);
  EXPECT_NE(yeni->Imza, is->Imza);

  // A stopped month whose inputs did not change is not run again.
  Ozet durdu = k->ayCalistir("A", musteri::Ayar{}, Girdiler{}, ay("A", "2026-10"), secenek());
  // A stopped run with the current trail and build does not trigger another run, while another
  // trail in 404 does.
  durdu.Durum = kDurumDurdu;
  durdu.AyarIzi = iz;
  durdu.Yapi = yapiIzi();
  EXPECT_FALSE(Islenmeli("A", &durdu, iz, ay("A", "2026-10")));
  EXPECT_TRUE(Islenmeli("A", &durdu, "başka", ay("A", "2026-10")));
}

}  // namespace
}  // namespace calisma
