/*
 * Checks that every form and page taking a customer or candidate name treats the name typed in
 * another letter case as absent and writes nothing. The fixture builds a customer with a processed
 * month and a file waiting in "gelen", and a candidate with a month of marketplace files. Each
 * form is then sent with the lowercase name. The page text must contain the expected message, and
 * the working folder must match, after each form, the snapshot taken before the loop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/sayfa_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::Alan;
using deneme::AyrikSayfa;
using deneme::HamCevap;

constexpr std::string_view kMusteri = "Lavantacık Kozmetik";
constexpr std::string_view kAday = "Papatya Çiçekçilik";
// The same names as a user may type them. A system that folds letter case opens the
// folders by these too, so only the folder listing tells them apart.
const std::string kMusteriHarfi = "lavantacık kozmetik";
const std::string kAdayHarfi = "papatya çiçekçilik";

// A working folder whose customer has a processed month and a file waiting in "gelen",
// and whose candidate has a month, on the live server.
class AdHarfiTesti : public deneme::CalismaKlasoru {
 protected:
  void SetUp() override {
    CalismaKlasoru::SetUp();
    tamAy(std::string(kMusteri), "2026-10");
    // The file waiting in "gelen" gives the upload forms an existing folder they could write
    // beside, so an accepted name would show up in the snapshot.
    sistem::deneme::dosyaYaz(g / ("musteriler/" + std::string(kMusteri) + "/gelen/banka_ekim.csv"),
                             deneme::ornekDosya("banka_ekim.csv"));
    const fs::path aday = g / ("adaylar/" + std::string(kAday) + "/2026-10/pazaryeri/trendyol");
    fs::create_directories(aday);
    sistem::deneme::dosyaYaz(aday / "trendyol_ekim.csv", deneme::ornekDosya("trendyol_ekim.csv"));
    isle();
  }

  std::string sayfa(const HamCevap& c) const {
    // Returns the whole page text, so a message is found wherever the page places it.
    const AyrikSayfa s(canli.Izle(c).govde);
    return AyrikSayfa::Metin(s.Kok());
  }

  deneme::CanliSunucu canli;
};

TEST_F(AdHarfiTesti, EveryFormRefusesANameInAnotherLetterCaseAndWritesNothing) {
  const std::string klasor = yol();
  // Lookup forms quote the typed name and, where they list names, give the existing one in its
  // stored case. Forms that add a name report the stored name as already used.
  const std::string musteriYok = "\"" + kMusteriHarfi + "\" adlı müşteri klasörü yok";
  const std::string sahipYok = "\"" + kMusteriHarfi + "\" adlı klasör musteriler içinde yok";
  const std::string adayYok = "\"" + kAdayHarfi + "\" adlı klasör adaylar içinde yok";
  struct Form {
    std::string ad;
    std::function<HamCevap()> gonder;
    std::string mesaj;
  };
  const std::vector<Form> formlar = {
      {"ayı aç",
       [&] {
         return canli.Gonder("klasor-ac",
                             {{"klasor", klasor}, {"musteri", kMusteriHarfi}, {"ay", "2026-10"}});
       },
       musteriYok + "; olanlar: " + std::string(kMusteri)},
      {"panodan ayı aç",
       [&] {
         return canli.Gonder("klasor-ac",
                             {{"klasor", klasor}, {"kim", kMusteriHarfi + "/2026-10"}});
       },
       musteriYok + "; olanlar: " + std::string(kMusteri)},
      {"müşteri paneli",
       [&] {
         return canli.Gonder("musteri-paneli", {{"klasor", klasor}, {"musteri", kMusteriHarfi}});
       },
       "Müşteri paneli hazırlanmadı: \"" + kMusteriHarfi +
           "\" adlı müşteri bu çalışma klasöründe yok"},
      {"ayarlar sayfası",
       [&] {
         return canli.Iste("GET", canli.Kok() + "musteri-ayar?klasor=" + SorguKodla(klasor) +
                                      "&musteri=" + SorguKodla(kMusteriHarfi));
       },
       "Müşteri ayarları: " + musteriYok},
      {"ayar kaydı",
       [&] {
         return canli.Yukle("musteri-ayar", {Alan("bolum", "kdv"), Alan("musteri", kMusteriHarfi),
                                             Alan("klasor", klasor), Alan("kdvTek", "20")});
       },
       "Müşteri ayarları: " + musteriYok},
      {"dosya sayfası",
       [&] {
         return canli.Iste("GET", canli.Kok() + "dosya-ekle?kime=musteri&klasor=" +
                                      SorguKodla(klasor) + "&musteri=" + SorguKodla(kMusteriHarfi));
       },
       sahipYok},
      {"dosya yükleme",
       [&] {
         return canli.Yukle(
             "dosya-ekle",
             {Alan("klasor", klasor), Alan("kime", "musteri"), Alan("musteri", kMusteriHarfi),
              deneme::DosyaParcasi("dosyalar", "iyzico_ekim.csv",
                                   deneme::ornekDosya("iyzico_ekim.csv"))});
       },
       sahipYok},
      {"gelen klasörüne bakış",
       [&] {
         return canli.Gonder(
             "dosya-ekle",
             {{"klasor", klasor}, {"kime", "musteri"}, {"musteri", kMusteriHarfi}, {"gelen", "1"}});
       },
       sahipYok},
      {"yeni müşteri",
       [&] {
         return canli.Gonder("sahip-ekle",
                             {{"klasor", klasor}, {"kime", "musteri"}, {"musteri", kMusteriHarfi}});
       },
       "Müşteri eklenemedi: bu ad zaten kullanılıyor: \"" + std::string(kMusteri) + "\""},
      {"aday dosya sayfası",
       [&] {
         return canli.Iste("GET", canli.Kok() + "dosya-ekle?kime=aday&klasor=" +
                                      SorguKodla(klasor) + "&musteri=" + SorguKodla(kAdayHarfi));
       },
       adayYok},
      {"yeni aday",
       [&] {
         return canli.Gonder("sahip-ekle",
                             {{"klasor", klasor}, {"kime", "aday"}, {"musteri", kAdayHarfi}});
       },
       "Aday eklenemedi: bu ad zaten kullanılıyor: \"" + std::string(kAday) + "\""},
      {"aday ön incelemesi",
       [&] {
         return canli.Gonder("aday-calistir", {{"klasor", klasor}, {"aday", kAdayHarfi}});
       },
       kAdayHarfi + ": aday klasörü bulunamadı"},
  };
  // One snapshot serves every form: since no form may write, the folder after any of them must
  // still equal its state after SetUp.
  const auto once = sistem::deneme::resim(g.yol());
  for (const Form& f : formlar) {
    EXPECT_NE(sayfa(f.gonder()).find(f.mesaj), std::string::npos) << f.ad;
    EXPECT_EQ(sistem::deneme::resim(g.yol()), once) << f.ad;
  }
}

}  // namespace
}  // namespace arayuz
