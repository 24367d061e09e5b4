/*
 * Drives opening a folder month through a live server. It covers the Turkish wording of date
 * layouts, the status page of a month that will not open, which months run at once and which open
 * their columns, how "kim" and the form fields choose the month, the marks of saved choices and
 * what the profile keeps, and an upload waiting while a month is being opened. The AyAcma fixture
 * posts to "klasor-ac" and reads the redirect target, or the status code when there is none. It
 * also reads the server's current state to check which month it holds.
 */
#include <gtest/gtest.h>
#include <gumbo.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/klasor_ac_ic.h"
#include "arayuz/ay/tarih_bicimi.h"
#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "calisma/calisma.h"
#include "calisma/izler_test.h"
#include "donustur/donustur.h"
#include "sistem/gecici_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using deneme::AyrikSayfa;
using deneme::CalismaKlasoru;
using deneme::CanliSunucu;
using deneme::HamCevap;
using deneme::SunucuErisimi;

// The label the error gives for the missing marketplace-or-payment kind of file.
constexpr std::string_view kDiger = "pazar yeri ekstresi ya da ödeme kuruluşu raporu";

TEST(TurkceBicim, LayoutsInTurkishLetters) {
  const struct {
    std::string_view duzen;
    std::string_view kalip;
  } durumlar[] = {
      {"02.01.2006", "GG.AA.YYYY"},      {"2006-01-02 15:04:05", "YYYY-AA-GG SS:DK:SN"},
      {"02/01/06", "GG/AA/YY"},          {"Jan 2, 2006", ""},
      {"2006-01-02T15:04:05Z07:00", ""}, {"", ""},
  };
  // Layouts with no Turkish pattern, and the empty layout, give an empty pattern.
  for (const auto& d : durumlar) EXPECT_EQ(TurkceBicim(d.duzen), d.kalip) << d.duzen;
}

// A working folder and the program's server.
class AyAcma : public CalismaKlasoru {
 protected:
  HamCevap ac(const deneme::Alanlar& alanlar) const { return canli.Gonder("klasor-ac", alanlar); }
  HamCevap ac(const std::string& musteri, const std::string& ay) const {
    return ac({{"klasor", yol()}, {"musteri", musteri}, {"ay", ay}});
  }
  std::string yer(const HamCevap& c) const {
    const std::string* l = c.Baslik("Location");
    // A redirect gives its target. Anything else gives "<code>", so a failing comparison shows the
    // status that came back.
    return c.durum == 303 && l != nullptr ? *l : "<" + std::to_string(c.durum) + ">";
  }
  // The summary of the month, changed and written again.
  void ozetDegistir(const std::string& musteri, const std::string& ay, std::string_view durum) {
    auto k = CalismaKlasoru::ac();
    auto ozet = k->OzetOku(musteri, ay);
    ASSERT_TRUE(ozet) << ozet.error().Metin();
    ozet->Durum = durum;
    ASSERT_TRUE(k->ozetYaz(*ozet));
  }
  std::shared_ptr<const oturum> simdiki() { return SunucuErisimi::oturumu(canli.sunucu()); }
  // The column page's address of the current state: it names the state and the month.
  std::string sutunlar() {
    const auto o = simdiki();
    // The expected column-page address, built from the current state's id, folder, customer and
    // month.
    return canli.Kok() + "sutunlar?oturum=" + o->Kimlik + "&klasor=" + SorguKodla(yol()) +
           "&musteri=" + SorguKodla(o->Musteri) + "&ay=" + o->Ay;
  }

  CanliSunucu canli;
};

// What the status page of a month that did not open says.
struct durumSayfasi {
  std::string baslik, mesaj, ek, yol;
};

durumSayfasi durumOf(const std::string& govde) {
  const AyrikSayfa s(govde);
  durumSayfasi d;
  // The first h1 is the title and the last "hata" box is the message. Inside "kart" sections, a
  // paragraph of class "not" is the path and the first other paragraph is the advice.
  d.baslik = s.Metinler(GUMBO_TAG_H1).at(0);
  for (const GumboNode* kutu : s.Sinifli(GUMBO_TAG_DIV, "hata")) d.mesaj = AyrikSayfa::Metin(kutu);
  for (const GumboNode* kart : s.Sinifli(GUMBO_TAG_SECTION, "kart"))
    for (const GumboNode* p : s.Hepsi(GUMBO_TAG_P, kart)) {
      const std::string metin = AyrikSayfa::Metin(p);
      if (AyrikSayfa::SinifVar(p, "not"))
        d.yol = metin;
      else if (d.ek.empty())
        d.ek = metin;
    }
  return d;
}

TEST_F(AyAcma, AMonthThatDoesNotOpenGetsItsStatusPage) {
  // 2026-09 holds only a bank file, 2026-08 is an empty folder and 2026-10 is complete. "2026-1"
  // and "10-2026" are turned away by their spelling before any folder is read.
  koy("Ada", "2026-09", "banka/banka_ekim.csv", deneme::ornekDosya("banka_ekim.csv"));
  fs::create_directories(ayYolu("Ada", "2026-08"));
  tamAy("Ada", "2026-10");
  const std::string ek =
      "Dosyayı düzeltin ya da okunabilen bir kopyasını ayın klasörüne koyun, sonra panodan ayı "
      "yeniden işleyin.";
  const struct {
    std::string ay;
    std::string mesaj;
  } durumlar[] = {
      {"2026-1", "ayı klasörünün adı gibi yazın: 2026-10"},
      {"10-2026", "ayı klasörünün adı gibi yazın: 2026-10"},
      {"2026-09", "Ada 2026-09: eksik dosya: " + std::string(kDiger)},
      {"2026-08", "Ada 2026-08: eksik dosya: banka ekstresi, " + std::string(kDiger)},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ay);
    const durumSayfasi s = durumOf(canli.Izle(ac("Ada", d.ay)).govde);
    EXPECT_EQ(s.mesaj, d.mesaj);
    EXPECT_EQ(s.ek, ek);
    EXPECT_EQ(s.yol, "Ayın klasörü: " + (g / "musteriler" / "Ada" / d.ay).string());
    EXPECT_TRUE(s.baslik.ends_with(" açılamadı")) << s.baslik;
  }
  // No failed open leaves a current state behind.
  EXPECT_EQ(simdiki(), nullptr);
}

TEST_F(AyAcma, AFinishedMonthRunsAtOnceAndAnyOtherOpensItsColumns) {
  for (const char* ay : {"2026-06", "2026-07", "2026-08", "2026-09", "2026-10"}) tamAy("Ada", ay);
  isle();
  // Four summaries are made unfinished, each in its own way: an incomplete status, a stopped
  // status, the file removed and the file broken. Only 2026-10 stays finished.
  ozetDegistir("Ada", "2026-07", calisma::kDurumEksik);
  ozetDegistir("Ada", "2026-08", calisma::kDurumDurdu);
  fs::remove(ayYolu("Ada", "2026-09") / "ozet.json");
  sistem::deneme::dosyaYaz(ayYolu("Ada", "2026-06") / "ozet.json", "bozuk");

  const std::string rapor = yer(ac("Ada", "2026-10"));
  ASSERT_TRUE(rapor.starts_with(canli.Kok() + "rapor/")) << rapor;
  EXPECT_EQ(canli.Iste("GET", rapor).durum, 200);
  ASSERT_NE(simdiki(), nullptr);
  EXPECT_EQ(simdiki()->Ay, "2026-10");

  const std::string adres =
      yer(ac({{"klasor", yol()}, {"musteri", "Ada"}, {"ay", "2026-10"}, {"sutunlar", "1"}}));
  EXPECT_EQ(adres, sutunlar());
  for (const char* ay : {"2026-06", "2026-07", "2026-08", "2026-09"}) {
    // Each unfinished month replaces the current state with its own and redirects to its columns.
    const std::string ayinAdresi = yer(ac("Ada", ay));
    EXPECT_EQ(ayinAdresi, sutunlar()) << ay;
    EXPECT_EQ(simdiki()->Ay, ay);
    EXPECT_EQ(simdiki()->Musteri, "Ada");
  }
  // The column page shows the month just opened.
  EXPECT_EQ(canli.Iste("GET", sutunlar()).durum, 200);
}

TEST_F(AyAcma, ASaveWhileAFinishedMonthRunsIsNotRecordedAsWhatItUsed) {
  tamAy("Ada", "2026-10");
  calisma::deneme::araKayitlaDene(yol(), "Ada", "2026-10", [&] {
    const std::string rapor = yer(ac("Ada", "2026-10"));
    EXPECT_TRUE(rapor.starts_with(canli.Kok() + "rapor/")) << rapor;
  });
}

TEST_F(AyAcma, WhoAndWhichFolder) {
  tamAy("Ada", "2026-10");
  tamAy("Bora", "2026-09");
  const struct {
    std::string kim, musteri, ay;
    std::string acilan;  // customer + " " + month
  } durumlar[] = {
      {"Ada/2026-10", "", "", "Ada 2026-10"},
      {"Ada/2026-10", "Bora", "2026-09", "Ada 2026-10"},
      {"/2026-10", "Bora", "2026-09", "Bora 2026-09"},
      {"Ada/", "Bora", "2026-09", "Bora 2026-09"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.kim);
    const std::string adres =
        yer(ac({{"klasor", yol()}, {"kim", d.kim}, {"musteri", d.musteri}, {"ay", d.ay}}));
    ASSERT_NE(simdiki(), nullptr);
    EXPECT_EQ(adres, sutunlar());
    EXPECT_EQ(simdiki()->Musteri + " " + simdiki()->Ay, d.acilan);
    EXPECT_EQ(simdiki()->Klasor, yol());
  }
  EXPECT_EQ(SunucuErisimi::klasor(canli.sunucu()), yol());

  // A blank folder clears the remembered folder and puts the folder error on the home page.
  const AyrikSayfa s(canli.Izle(ac({{"klasor", " "}, {"kim", "Ada/2026-10"}})).govde);
  EXPECT_EQ(SunucuErisimi::klasor(canli.sunucu()), "");
  const auto kutu = s.Sinifli(GUMBO_TAG_DIV, "hata");
  ASSERT_EQ(kutu.size(), 1u);
  EXPECT_EQ(AyrikSayfa::Metin(kutu[0]),
            "Çalışma klasörü: klasörün yolunu yapıştırın (ör. C:\\Ajans\\Calisma)");
}

TEST_F(AyAcma, SavedChoicesAndTheirMarks) {
  tamAy("Ada", "2026-10");
  auto acilan = klasordenOturum(yol(), "Ada", "2026-10");
  ASSERT_TRUE(acilan) << acilan.error().Metin();
  ASSERT_EQ(acilan->Dosyalar.size(), 3u);
  // A first opening has no saved choices to apply, so no file carries a mark.
  EXPECT_EQ(acilan->ProfilUygulanan, 0);
  std::size_t banka = 0;
  while (acilan->Dosyalar[banka].Tur != uygula::TurBanka) ++banka;
  for (const yuklu& d : acilan->Dosyalar) EXPECT_TRUE(kayitliIsaretleri(d).empty());

  // Two choices of the bank file where the guess reads automatically, saved with the
  // built-in parties.
  oturum o = *acilan;
  donustur::Esleme& e = o.Dosyalar[banka].Esleme;
  // Both choices start empty, so the values set below are new choices of the user's.
  ASSERT_EQ(e.Ondalik, "");
  ASSERT_EQ(e.TarihBicimi, "");
  e.Ondalik = ",";
  e.TarihBicimi = "02/01/2006";
  const auto varsayilan = donustur::VarsayilanTaraflar();
  ASSERT_TRUE(SunucuErisimi::profilKaydet(canli.sunucu(), o, varsayilan));
  auto profil = CalismaKlasoru::ac()->AyarOku("Ada");
  ASSERT_TRUE(profil);
  // Saved with the built-in parties, the profile's party text stays empty.
  EXPECT_EQ(profil->Taraflar, "");

  auto yeniden = klasordenOturum(yol(), "Ada", "2026-10");
  ASSERT_TRUE(yeniden) << yeniden.error().Metin();
  // On reopening, both saved choices are applied and each is marked with the day it was saved.
  EXPECT_EQ(yeniden->ProfilUygulanan, 2);
  yuklu d = yeniden->Dosyalar[banka];
  EXPECT_EQ(d.TarihMetni, "GG/AA/YYYY");
  using isaretler = std::map<std::string, std::string, std::less<>>;
  const isaretler ikisi{{"ondalik", "05.10.2026"}, {"tarihBicimi", "05.10.2026"}};
  EXPECT_EQ(kayitliIsaretleri(d), ikisi);
  // Changing a saved choice drops its mark and keeps the other.
  d.Esleme.Ondalik = ".";
  EXPECT_EQ(kayitliIsaretleri(d), (isaretler{{"tarihBicimi", "05.10.2026"}}));

  // A party of the customer's own keeps the whole list in the profile.
  auto ekli = donustur::TaraflariOku(donustur::TaraflarMetni(varsayilan) + "\nKargo: yurtici");
  ASSERT_TRUE(ekli) << ekli.error().Metin();
  ASSERT_TRUE(SunucuErisimi::profilKaydet(canli.sunucu(), *yeniden, *ekli));
  profil = CalismaKlasoru::ac()->AyarOku("Ada");
  ASSERT_TRUE(profil);
  EXPECT_EQ(profil->Taraflar, donustur::TaraflarMetni(*ekli));
  // The reopened state takes its party text from the profile.
  EXPECT_EQ(klasordenOturum(yol(), "Ada", "2026-10")->Taraflar, profil->Taraflar);
}

// The server's clock stops once, on the first reading after `durdur`, until `birak`.
class DuranSaat {
 public:
  // Only the first reading after durdur stops: it clears the request, records the stop, wakes
  // durduMu, and waits for birak. Later readings pass straight through.
  temel::Zaman oku() {
    std::unique_lock kilit(mu_);
    if (durdur_) {
      durdur_ = false;
      durdu_ = true;
      cv_.notify_all();
      cv_.wait(kilit, [&] { return birak_; });
    }
    return CanliSunucu::Saat();
  }
  void durdur() {
    std::lock_guard kilit(mu_);
    durdur_ = true;
  }
  // True once the clock has stopped, false when it has not within the given time.
  bool durduMu(std::chrono::milliseconds sure) {
    std::unique_lock kilit(mu_);
    return cv_.wait_for(kilit, sure, [&] { return durdu_; });
  }
  void birak() {
    std::lock_guard kilit(mu_);
    birak_ = true;
    cv_.notify_all();
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  bool durdur_ = false, durdu_ = false, birak_ = false;
};

TEST_F(CalismaKlasoru, AnUploadWaitsForAMonthBeingOpened) {
  tamAy("Ada", "2026-10");
  isle();
  DuranSaat saat;
  CanliSunucu canli([&saat] { return saat.oku(); });

  // The month runs at once and reads the clock for its report, holding the lock.
  saat.durdur();
  auto acma = std::async(std::launch::async, [&] {
    return canli.Gonder("klasor-ac", {{"klasor", yol()}, {"kim", "Ada/2026-10"}});
  });
  ASSERT_TRUE(saat.durduMu(10s));
  auto yukleme = std::async(std::launch::async, [&] {
    return canli.Yukle(
        "yukle", {deneme::DosyaParcasi("pazaryeri", "t.csv", deneme::Ekstre("trendyol_ekim.csv")),
                  deneme::DosyaParcasi("banka", "b.csv", deneme::Ekstre("banka_ekim.csv"))});
  });
  // Still pending after half a second, the upload is shown to be waiting for the open's lock.
  EXPECT_EQ(yukleme.wait_for(500ms), std::future_status::timeout);
  saat.birak();
  const HamCevap acildi = acma.get();
  const HamCevap yuklendi = yukleme.get();
  EXPECT_EQ(acildi.durum, 303);
  EXPECT_EQ(yuklendi.durum, 303);
  EXPECT_TRUE(acildi.Baslik("Location")->starts_with(canli.Kok() + "rapor/"));
  // The upload came second: its files are the current state.
  const auto o = SunucuErisimi::oturumu(canli.sunucu());
  ASSERT_NE(o, nullptr);
  // An empty folder marks the current state as the upload's, so the upload's state was stored
  // after the month's.
  EXPECT_EQ(o->Klasor, "");
}

}  // namespace
}  // namespace arayuz
