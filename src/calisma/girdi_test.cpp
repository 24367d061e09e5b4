/*
 * Tests for the customer settings files. Covered: missing files read as empty content; reading
 * everything together stops at the first failure; each file round-trips, with its exact on-disk
 * text; refusals for bad envelopes, links, folders and oversize files; the VAT range; and
 * customer-name checks. Most tests use customer A under the fixture's root. The refusal table
 * builds a separate temporary root for every case.
 */
#include "calisma/girdi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calisma/deneme_test.h"
#include "calisma/klasor.h"
#include "sistem/gecici_test.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::dosyaOku;
using sistem::deneme::dosyaYaz;
using sistem::deneme::GeciciKlasor;
using sistem::deneme::resim;

class GirdiTest : public deneme::KlasorTesti {
 protected:
  void SetUp() override { ac({"musteriler/A"}); }
};

// No file exists yet, so every reader succeeds with its default value.
TEST_F(GirdiTest, MissingFilesAreTheEmptyContent) {
  auto oranlar = k->OranlarOku("A");
  ASSERT_TRUE(oranlar) << oranlar.error().Metin();
  EXPECT_TRUE(oranlar->empty());
  auto denetim = k->DenetimAyariOku("A");
  ASSERT_TRUE(denetim);
  EXPECT_EQ(*denetim, DenetimAyari{});
  auto kdv = k->KDVOranlariOku("A");
  ASSERT_TRUE(kdv);
  EXPECT_TRUE(kdv->Bos());
  auto maliyetler = k->MaliyetlerOku("A");
  ASSERT_TRUE(maliyetler);
  EXPECT_TRUE(maliyetler->empty());
}

TEST_F(GirdiTest, AllSettingsTogether) {
  auto bos = k->GirdileriOku("A");
  ASSERT_TRUE(bos) << bos.error().Metin();
  EXPECT_TRUE(bos->Oranlar.empty() && bos->Maliyetler.empty() && bos->KDV.Bos());
  EXPECT_EQ(bos->Beyan, beyan::Kayit{});
  EXPECT_TRUE(bos->Anlasmalar().empty());

  struct Oran oran;
  oran.Kanal = "trendyol";
  oran.Oran = 1500;
  // Two equal rates are both kept, and the audit form preserves their order.
  ASSERT_TRUE(k->OranlarYaz("A", {oran, oran}));
  beyan::Kayit kayit;
  kayit.BeyanGunu = 20;
  ASSERT_TRUE(k->BeyanKaydiYaz("A", kayit));
  auto girdiler = k->GirdileriOku("A");
  ASSERT_TRUE(girdiler) << girdiler.error().Metin();
  EXPECT_EQ(girdiler->Beyan, kayit);
  EXPECT_EQ(girdiler->Anlasmalar(),
            (std::vector<denetim::AnlasmaOrani>{oran.Anlasma(), oran.Anlasma()}));

  // The first file that fails ends the reading.
  dosyaYaz(g / "musteriler/A/kdv.json", R"({"surum": 1, "veri": {"tek": 10001}})");
  dosyaYaz(g / "musteriler/A/beyan.json", "bozuk");
  girdiler = k->GirdileriOku("A");
  ASSERT_FALSE(girdiler);
  EXPECT_EQ(girdiler.error().Metin(), "kdv.json okunamadı: bir KDV oranı 0 ile 100 arasında değil");
}

TEST_F(GirdiTest, AnInvalidDeclarationRecordIsNeitherWrittenNorRead) {
  beyan::Kayit kayit;
  // A declaration day of 29 is refused by Denetle, while 20 above passes.
  kayit.BeyanGunu = 29;
  // The expected text comes from Denetle itself, so the test does not pin its wording.
  const std::string hata = kayit.Denetle().error().Metin();
  auto yaz = k->BeyanKaydiYaz("A", kayit);
  ASSERT_FALSE(yaz);
  EXPECT_EQ(yaz.error().Metin(), hata);
  EXPECT_FALSE(fs::exists(g / "musteriler/A/beyan.json"));

  dosyaYaz(g / "musteriler/A/beyan.json", R"({"surum": 1, "veri": {"beyanGunu": 29}})");
  auto oku = k->BeyanKaydiOku("A");
  ASSERT_FALSE(oku);
  EXPECT_EQ(oku.error().Metin(), "beyan.json okunamadı: " + hata);
}

TEST_F(GirdiTest, CostsWrittenAndReadBack) {
  const std::vector<urun::Maliyet> maliyetler{{"869", 1500, 0, true}, {"870", 990, 0, false}};
  ASSERT_TRUE(k->MaliyetlerYaz("A", maliyetler));
  auto okunan = k->MaliyetlerOku("A");
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  EXPECT_EQ(*okunan, maliyetler);
  // A barcode given as a number makes the cost content corrupt.
  dosyaYaz(g / "musteriler/A/maliyetler.json", R"({"surum": 1, "veri": [{"barkod": 5}]})");
  okunan = k->MaliyetlerOku("A");
  ASSERT_FALSE(okunan);
  EXPECT_EQ(okunan.error().Metin(),
            "maliyetler.json okunamadı: dosya bozuk ya da başka bir sürümün");
}

TEST_F(GirdiTest, RatesWrittenAndReadBack) {
  // One rate fills every optional field. The other leaves barcode, change and duration empty and
  // the notice day zero, so those keys disappear from the file.
  struct Oran barkodlu {
    "trendyol", "869", "", 1250, temel::Zaman::Tarih(2026, 1, 1, 0, 0, 0, 0, temel::UTC),
        temel::Zaman::Tarih(2025, 11, 20, 0, 0, 0, 0, temel::UTC), "artis", 30
  };
  struct Oran kategorili {
    "hepsiburada", "", "Elektronik", 800,
        temel::Zaman::Tarih(2026, 2, 1, 0, 0, 0, 0, temel::UTC), temel::Zaman(), "", 0
  };
  ASSERT_TRUE(k->OranlarYaz("A", {barkodlu, kategorili}));
  EXPECT_EQ(dosyaOku(g / "musteriler/A/oranlar.json"),
            "{\n"
            "  \"surum\": 1,\n"
            "  \"veri\": [\n"
            "    {\n"
            "      \"kanal\": \"trendyol\",\n"
            "      \"barkod\": \"869\",\n"
            "      \"oran\": 1250,\n"
            "      \"baslangic\": \"2026-01-01T00:00:00Z\",\n"
            "      \"bildirimGunu\": \"2025-11-20T00:00:00Z\",\n"
            "      \"degisim\": \"artis\",\n"
            "      \"sure\": 30\n"
            "    },\n"
            "    {\n"
            "      \"kanal\": \"hepsiburada\",\n"
            "      \"kategori\": \"Elektronik\",\n"
            "      \"oran\": 800,\n"
            "      \"baslangic\": \"2026-02-01T00:00:00Z\",\n"
            "      \"bildirimGunu\": \"0001-01-01T00:00:00Z\"\n"
            "    }\n"
            "  ]\n"
            "}");
  auto okunan = k->OranlarOku("A");
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  EXPECT_EQ(*okunan, (std::vector<struct Oran>{barkodlu, kategorili}));
  EXPECT_TRUE((*okunan)[1].BildirimGunu.SifirMi());
  // The stored form and the audit's form carry the same fields.
  EXPECT_EQ(OranOf(barkodlu.Anlasma()), barkodlu);
  EXPECT_EQ(barkodlu.Anlasma().Kategori, "");
  EXPECT_EQ(kategorili.Anlasma().Kategori, "Elektronik");

  ASSERT_TRUE(k->OranlarYaz("A", {}));
  // An empty list is stored as null content.
  EXPECT_EQ(dosyaOku(g / "musteriler/A/oranlar.json"), "{\n  \"surum\": 1,\n  \"veri\": null\n}");
  okunan = k->OranlarOku("A");
  ASSERT_TRUE(okunan);
  EXPECT_TRUE(okunan->empty());
}

TEST_F(GirdiTest, AuditSettingsWrittenAndReadBack) {
  DenetimAyari ayar;
  // A zero threshold is still written, and the channels come out sorted by name.
  ayar.Esikler = {12, 0, 500, 3};
  ayar.ItirazSuresi = {{"trendyol", 15}, {"hepsiburada", 30}};
  ASSERT_TRUE(k->DenetimAyariYaz("A", ayar));
  EXPECT_EQ(dosyaOku(g / "musteriler/A/denetim.json"),
            "{\n"
            "  \"surum\": 1,\n"
            "  \"veri\": {\n"
            "    \"esikler\": {\n"
            "      \"EnAzSatir\": 12,\n"
            "      \"BaskinPay\": 0,\n"
            "      \"EnAzTutar\": 500,\n"
            "      \"IadeSonGun\": 3\n"
            "    },\n"
            "    \"itirazSuresi\": {\n"
            "      \"hepsiburada\": 30,\n"
            "      \"trendyol\": 15\n"
            "    }\n"
            "  }\n"
            "}");
  auto okunan = k->DenetimAyariOku("A");
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  EXPECT_EQ(*okunan, ayar);
}

TEST_F(GirdiTest, ReadRefusals) {
  const std::string bozuk = "oranlar.json okunamadı: dosya bozuk ya da başka bir sürümün";
  const std::string dosyaDegil = "oranlar.json okunamadı: bir dosya değil ya da bir bağlantı";
  // Each case sets up oranlar.json one way. An empty expected message means the read must succeed
  // with no rates.
  const struct {
    const char* ad;
    void (*kur)(const fs::path& dosya);
    std::string hata;  // empty: read without error
  } durumlar[] = {
      {"another version", [](const fs::path& d) { dosyaYaz(d, R"({"surum": 2, "veri": []})"); },
       bozuk},
      {"a bare list", [](const fs::path& d) { dosyaYaz(d, "[]"); }, bozuk},
      {"no content", [](const fs::path& d) { dosyaYaz(d, R"({"surum": 1})"); }, bozuk},
      {"content of another shape",
       [](const fs::path& d) { dosyaYaz(d, R"({"surum": 1, "veri": {"kanal": "x"}})"); }, bozuk},
      {"not JSON", [](const fs::path& d) { dosyaYaz(d, R"({"surum": 1, "veri": [)"); }, bozuk},
      {"null content, names in any case",
       [](const fs::path& d) { dosyaYaz(d, R"({"SURUM": 1, "Veri": null, "x": 1})"); }, ""},
      {"a rate without channel",
       [](const fs::path& d) {
         // The second entry has no channel, so the message names "2.".
         dosyaYaz(d, R"({"surum": 1, "veri": [{"kanal": "trendyol"}, {"oran": 5}]})");
       },
       "oranlar.json okunamadı: 2. oranın pazar yeri yazılı değil; listeyi müşteri ayarları "
       "sayfasında pazar yeriyle yeniden kaydedin"},
      {"a folder", [](const fs::path& d) { fs::create_directory(d); }, dosyaDegil},
      {"a link",
       [](const fs::path& d) {
         dosyaYaz(d.parent_path() / "gercek.json", R"({"surum": 1, "veri": []})");
         // The link target is relative to the link's own folder.
         sistem::deneme::BaglantiYap("gercek.json", d);
       },
       dosyaDegil},
      {"over 16 MiB",
       [](const fs::path& d) {
         std::string s = R"({"surum": 1, "veri": []})";
         // The file is one byte over 16 MiB. The expected message is the one the bounded read
         // gives.
         s.resize((16u << 20) + 1, ' ');
         dosyaYaz(d, s);
       },
       "oranlar.json okunamadı: dosya okunurken büyüdü; yeniden çalıştırın"},
  };
  sistem::deneme::BaglantiliSatirlar baglantili;
  for (const auto& d : durumlar) {
    // A fresh root per case keeps files from one case out of the next.
    GeciciKlasor kendi;
    fs::create_directories(kendi / "musteriler/A");
    // When Kur returns false for a case, that case is passed over.
    if (!baglantili.Kur(d.ad, [&] { d.kur(kendi / "musteriler/A/oranlar.json"); })) continue;
    auto klasor = AcMevcut(kendi.yol().string());
    ASSERT_TRUE(klasor) << d.ad;
    auto oranlar = (*klasor)->OranlarOku("A");
    if (d.hata.empty()) {
      EXPECT_TRUE(oranlar && oranlar->empty()) << d.ad;
    } else {
      ASSERT_FALSE(oranlar) << d.ad;
      EXPECT_EQ(oranlar.error().Metin(), d.hata) << d.ad;
    }
  }
  baglantili.Bitir();
}

TEST_F(GirdiTest, VATRatesLieBetween0And100Percent) {
  const struct {
    const char* veri;
    bool gecerli;
  } durumlar[] = {
      {R"({"tek": 0, "tekVar": true, "urun": {"1": 0, "2": 10000}})", true},
      {R"({"urun": {"1": 10001}})", false},
      {R"({"urun": {"1": -1}})", false},
      {R"({"tek": 10001, "tekVar": true})", false},
      {R"({"tek": -1, "tekVar": false})", false},
  };
  for (const auto& d : durumlar) {
    dosyaYaz(g / "musteriler/A/kdv.json", std::string(R"({"surum": 1, "veri": )") + d.veri + "}");
    auto kdv = k->KDVOranlariOku("A");
    EXPECT_EQ(kdv.has_value(), d.gecerli) << d.veri;
    // The message is compared only when the read failed as expected, so an unexpected success does
    // not touch a missing error.
    if (!d.gecerli && !kdv) {
      EXPECT_EQ(kdv.error().Metin(), "kdv.json okunamadı: bir KDV oranı 0 ile 100 arasında değil");
    }
  }
  stopaj::KDVOranlari oranlar;
  oranlar.Tek = 2000;
  oranlar.TekVar = true;
  oranlar.Urun = {{"869", 100}};
  ASSERT_TRUE(k->KDVOranlariYaz("A", oranlar));
  auto okunan = k->KDVOranlariOku("A");
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  EXPECT_EQ(*okunan, oranlar);
}

TEST_F(GirdiTest, ACustomerNameIsCheckedBeforeAnyPath) {
  // Comparing snapshots before and after shows that no invalid name created or changed anything
  // under the root.
  const auto once = resim(g.yol());
  for (const std::string ad : {" A", "A ", "A.", "a/b", ""}) {
    const std::string hata = "müşteri adı geçersiz: \"" + ad + "\"";
    auto oku = k->OranlarOku(ad);
    ASSERT_FALSE(oku) << ad;
    EXPECT_EQ(oku.error().Metin(), hata);
    auto yaz = k->DenetimAyariYaz(ad, {});
    ASSERT_FALSE(yaz) << ad;
    EXPECT_EQ(yaz.error().Metin(), hata);
  }
  EXPECT_EQ(resim(g.yol()), once);
  // A space inside a name is allowed.
  EXPECT_TRUE(musteriAdiDenetle("Ayşe Tekstil"));
}

}  // namespace
}  // namespace calisma
