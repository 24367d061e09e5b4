// The sample agency written into a folder, and run as a working folder.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calisma/calisma.h"
#include "ornek/ornek.h"
#include "sistem/gecici_test.h"

namespace ornek::ajans {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::GeciciKlasor;

// One sample agency shared by the tests that only read it.
class AjansTesti : public ::testing::Test {
 protected:
  // The shared agency is written into an "ajans" subfolder that does not yet exist, which also
  // exercises the path that creates a missing folder. A failed ASSERT here ends only the setup.
  static void SetUpTestSuite() {
    gecici_ = new GeciciKlasor();
    const auto kur = Kur((gecici_->yol() / "ajans").string());
    ASSERT_TRUE(kur) << kur.error().Metin();
  }
  // Releases the shared temporary folder after the suite's last test.
  static void TearDownTestSuite() {
    delete gecici_;
    gecici_ = nullptr;
  }
  static fs::path yol() { return gecici_->yol() / "ajans"; }

 private:
  static GeciciKlasor* gecici_;
};
GeciciKlasor* AjansTesti::gecici_ = nullptr;

// A single empty hidden file is enough to make the folder count as non-empty.
TEST(Kur, RefusesAFolderHoldingAnyEntryBeforeWriting) {
  GeciciKlasor g;
  sistem::deneme::dosyaYaz(g / ".gizli", "");
  const auto once = sistem::deneme::resim(g.yol());
  const auto kur = Kur(g.yol().string());
  ASSERT_FALSE(kur);
  EXPECT_EQ(kur.error().Metin(),
            "örnek ajans boş olmayan bir klasöre yazılmaz: " + g.yol().string());
  // The snapshots taken before and after must match, which proves the refusal happens before
  // anything is written.
  EXPECT_EQ(sistem::deneme::resim(g.yol()), once);
}

// A missing folder is made and an empty one used; both get the same tree, byte for byte.
TEST_F(AjansTesti, WritesTheSameTreeIntoAnEmptyFolder) {
  GeciciKlasor g;
  ASSERT_TRUE(Kur(g.yol().string()));
  // Comparing snapshots of the whole tree also shows that the fixed seeds make every run
  // identical.
  EXPECT_EQ(sistem::deneme::resim(g.yol()), sistem::deneme::resim(yol()));
}

TEST_F(AjansTesti, HoldsTheCustomersTheCandidateAndTheBrand) {
  std::set<std::string> yollar;
  for (const auto& g : fs::recursive_directory_iterator(yol())) {
    const std::string ad = sistem::deneme::Utf8(fs::relative(g.path(), yol()));
#ifndef _WIN32  // modes mean nothing there: entries take their folder's defaults
    // Folders are expected to have full owner access, and files owner read and write only.
    EXPECT_EQ(
        fs::symlink_status(g.path()).permissions(),
        g.is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write)
        << ad;
#endif
    if (!g.is_directory()) yollar.insert(ad);
  }
  const std::string tr = "/pazaryeri/trendyol-settlements.json";
  const std::string tr2 = "/pazaryeri/trendyol-otherfinancials.json";
  const std::string hb = "/pazaryeri/hepsiburada/hepsiburada-muhasebe.xlsx";
  const std::string lv = "musteriler/Lavantacık Kozmetik/";
  const std::string pr = "musteriler/Pırılcık Mutfak Eşyaları/";
  const std::string yb = "musteriler/Yıldızbaz Oyuncak/";
  const std::string cs = "musteriler/Çömlekada Seramik/";
  const std::string kk = "musteriler/Kalemkuşu Kırtasiye/";
  const std::string ad = "adaylar/Kulpçuk Çanta Aksesuar/";
  std::set<std::string> beklenen{"ajans-logo.png", "marka.json"};
  // Each of the two months has twelve files across the first four customers. Çömlekada has no bank
  // file in September.
  for (const char* ay : {"2026-09", "2026-10"}) {
    const std::string a = ay;
    beklenen.insert({lv + a + tr, lv + a + tr2, lv + a + "/odeme/iyzico-hakedis.csv",
                     lv + a + "/banka/banka-hesap-hareketleri.xlsx", pr + a + hb,
                     pr + a + "/banka/hesap-ekstresi.csv", yb + a + tr, yb + a + tr2, yb + a + hb,
                     yb + a + "/banka/hesap-hareketleri.xlsx", cs + a + tr, cs + a + tr2});
  }
  // Only October has Çömlekada's bank ledger, matching the September with no statement.
  beklenen.insert(cs + "2026-10/banka/hesap-hareketleri.xlsx");
  // Kalemkuşu's two months cross a year end.
  for (const char* ay : {"2025-12", "2026-01"})
    beklenen.insert({kk + ay + tr, kk + ay + tr2, kk + ay + "/banka/hesap-hareketleri.xlsx"});
  // The candidate has three months of Trendyol files and no bank file.
  for (const char* ay : {"2026-07", "2026-08", "2026-09"})
    beklenen.insert({ad + ay + tr, ad + ay + tr2});
  // The settings files: rates and costs for one customer, the audit settings for
  // another, a declaration record for two, VAT rates for all five.
  for (const std::string& m : {lv, pr, yb, cs, kk}) beklenen.insert(m + "kdv.json");
  beklenen.insert({lv + "oranlar.json", lv + "maliyetler.json", lv + "beyan.json",
                   cs + "beyan.json", pr + "denetim.json"});
  // Set equality fails on any missing file and on any extra file.
  EXPECT_EQ(yollar, beklenen);

  EXPECT_EQ(sistem::deneme::dosyaOku(yol() / "marka.json"),
            "{\n"
            "  \"ad\": \"Yönbilir Dijital Ajans (örnek)\",\n"
            "  \"logo\": \"ajans-logo.png\",\n"
            "  \"not\": \"Bu rapor örnek veriyle hazırlandı. Sorularınız için bize "
            "yazabilirsiniz.\"\n"
            "}\n");
  // The stored logo must equal a fresh Logo() byte for byte, so Logo has to be deterministic.
  EXPECT_EQ(sistem::deneme::dosyaOku(yol() / "ajans-logo.png"), Logo());
}

TEST_F(AjansTesti, TheSettingsReadBackThroughTheWorkingFolder) {
  auto k = calisma::AcMevcut(yol().string());
  ASSERT_TRUE(k) << k.error().Metin();
  const auto lv = (*k)->GirdileriOku("Lavantacık Kozmetik");
  ASSERT_TRUE(lv) << lv.error().Metin();
  // Four rates are stored. Index 2 is the raised LVB-1003 rate, the one carrying a notice day and
  // a change label.
  ASSERT_EQ(lv->Oranlar.size(), 4u);
  EXPECT_EQ(lv->Oranlar[2].Oran, 1750);
  EXPECT_EQ(lv->Oranlar[2].Degisim, "artış");
  // Five cost entries; the third, LVB-1003, has its cargo flag set.
  EXPECT_EQ(lv->Maliyetler.size(), 5u);
  EXPECT_TRUE(lv->Maliyetler[2].KargoVar);
  // There is one declaration figure for each of the two months.
  EXPECT_EQ(lv->Beyan.Rakamlar.size(), 2u);
  EXPECT_TRUE(lv->Beyan.Tanim.IadeDusulmus);
  const auto pr = (*k)->GirdileriOku("Pırılcık Mutfak Eşyaları");
  ASSERT_TRUE(pr) << pr.error().Metin();
  EXPECT_EQ(pr->Denetim.ItirazSuresi, (std::map<std::string, std::int64_t>{{"hepsiburada", 15}}));
  const auto yb = (*k)->KDVOranlariOku("Yıldızbaz Oyuncak");
  ASSERT_TRUE(yb);
  // Yıldızbaz stores per-product VAT rates instead of a single rate.
  EXPECT_FALSE(yb->TekVar);
  EXPECT_EQ(yb->Urun.at("KYO-3005"), 1000);
  EXPECT_EQ(yb->Urun.at("KYO-3001"), 2000);
  EXPECT_TRUE((*k)->Kapat());
}

TEST(Logo, DrawsTheCompassOnATransparentSquare) {
  const std::string png = Logo();
  png_image resim{};
  resim.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&resim, png.data(), png.size()));
  EXPECT_EQ(resim.width, 240u);
  EXPECT_EQ(resim.height, 240u);
  EXPECT_TRUE(resim.format & PNG_FORMAT_FLAG_ALPHA);
  resim.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> p(PNG_IMAGE_SIZE(resim));
  ASSERT_TRUE(png_image_finish_read(&resim, nullptr, p.data(), 0, nullptr));
  const auto piksel = [&](int x, int y) {
    const unsigned char* c = &p[static_cast<std::size_t>((y * 240 + x) * 4)];
    return std::vector<int>{c[0], c[1], c[2], c[3]};
  };
  const std::vector<int> koyu{11, 107, 102, 255}, acik{124, 196, 189, 255}, bos{0, 0, 0, 0};
  // The pixel centre is at dx 0.5, dy -111.5, so r ≈ 111.5, inside the 100–114 ring.
  EXPECT_EQ(piksel(120, 8), koyu);    // the ring
  EXPECT_EQ(piksel(232, 120), koyu);  // the ring, east
  // dy -117.5 gives r ≈ 117.5, beyond the ring's outer edge.
  EXPECT_EQ(piksel(120, 2), bos);     // outside the ring
  // At dy -59.5 the needle's half width is 13 × (1 − 59.5/84) ≈ 3.8, which covers dx 0.5.
  EXPECT_EQ(piksel(120, 60), koyu);   // the north needle
  EXPECT_EQ(piksel(120, 180), acik);  // the south needle
  EXPECT_EQ(piksel(120, 112), koyu);  // the hub
  EXPECT_EQ(piksel(60, 120), bos);    // between the hub and the ring
  // dx 8.5 exceeds that half width of about 3.8, so the pixel stays transparent.
  EXPECT_EQ(piksel(128, 60), bos);    // beside the narrowing needle
  EXPECT_EQ(piksel(0, 0), bos);       // a corner
  EXPECT_EQ(piksel(239, 239), bos);
}

// Read as a working folder, every month runs; the irregularities planted in the data
// show in the summaries.
TEST_F(AjansTesti, EveryMonthRunsInABatch) {
  auto k = calisma::AcMevcut(yol().string());
  ASSERT_TRUE(k) << k.error().Metin();
  calisma::Secenek secenek;
  // Fixing the run time keeps the batch result the same on every run.
  secenek.Simdi = temel::Zaman::Tarih(2026, 11, 20, 9, 0, 0, 0, temel::TRT);
  const auto toplu = (*k)->TopluCalistir(secenek);
  ASSERT_TRUE(toplu) << toplu.error().Metin();

  std::vector<std::string> aylar;
  const calisma::Ozet* ekim = nullptr;
  for (const calisma::Sonuc& s : toplu->Sonuclar) {
    const calisma::Ozet& o = s.Ozet;
    aylar.push_back(o.Musteri + " " + o.Ay + " " + o.Durum);
    EXPECT_EQ(s.YazmaHatasi, "") << o.Musteri << " " << o.Ay;
    if (o.Musteri == "Çömlekada Seramik" && o.Ay == "2026-09") {
      // Çömlekada's September is the month written without a bank file.
      EXPECT_EQ(o.Eksik, (std::vector<std::string>{"banka ekstresi"}));
    }
    if (o.Musteri == "Lavantacık Kozmetik" && o.Ay == "2026-10") ekim = &o;
  }
  // This fixes both which months run and the order the batch returns them in.
  EXPECT_EQ(aylar, (std::vector<std::string>{
                       "Çömlekada Seramik 2026-09 eksik",
                       "Çömlekada Seramik 2026-10 tamam",
                       "Kalemkuşu Kırtasiye 2025-12 tamam",
                       "Kalemkuşu Kırtasiye 2026-01 tamam",
                       "Lavantacık Kozmetik 2026-09 tamam",
                       "Lavantacık Kozmetik 2026-10 tamam",
                       "Pırılcık Mutfak Eşyaları 2026-09 tamam",
                       "Pırılcık Mutfak Eşyaları 2026-10 tamam",
                       "Yıldızbaz Oyuncak 2026-09 tamam",
                       "Yıldızbaz Oyuncak 2026-10 tamam",
                   }));

  // October of the first customer: its first order paid late, the second 450,00 TL
  // short, the fourth not at all.
  ASSERT_NE(ekim, nullptr);
  // October's orders are numbered from 410105, so 410105, 410106 and 410108 are the first, second
  // and fourth orders, which were made late, short by 45000 and missing. The paid third order
  // raises no open item.
  std::map<std::string, std::string> emirler;
  for (const calisma::OzetKalem& kalem : ekim->AcikKalemler) {
    if (kalem.Kaynak != "beklenen ödeme") continue;
    // Only open items from the expected-payment source are keyed, by order reference.
    emirler[kalem.Ref] = kalem.Tur;
    if (kalem.Tur == "kısmi ödeme") {
      EXPECT_EQ(kalem.FarkKurus, -45000);
    }
  }
  EXPECT_EQ(emirler, (std::map<std::string, std::string>{{"410105", "zamanlama farkı"},
                                                         {"410106", "kısmi ödeme"},
                                                         {"410108", "karşılığı yok"}}));
  std::vector<std::int64_t> siniflar;
  for (const calisma::OzetSinif& s : ekim->Siniflar) siniflar.push_back(s.Adet);
  // One count per summary class, in the order the summary lists them.
  EXPECT_EQ(siniflar, (std::vector<std::int64_t>{1, 1, 0, 1}));
  EXPECT_GT(ekim->BulguSayisi, 0);
  EXPECT_TRUE((*k)->Kapat());
}

}  // namespace
}  // namespace ornek::ajans
