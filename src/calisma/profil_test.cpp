/*
 * Tests reading and writing a customer's profile through AyarOku, ProfilAc and AyarYaz. Each
 * refusal case builds its own temporary working folder, so one case's setup cannot affect another.
 * The cases cover a missing profile, a write that is read back, entries that are not readable
 * files, a profile of another version and an invalid customer name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calisma/deneme_test.h"
#include "calisma/klasor.h"
#include "sistem/gecici_test.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::dosyaYaz;

class ProfilTest : public deneme::KlasorTesti {
 protected:
  void SetUp() override { ac({"musteriler/A"}); }
};

TEST_F(ProfilTest, AnAbsentProfileIsTheEmptyOne) {
  // Pointers to members run the same checks on both reading entry points.
  for (auto oku : {&Klasor::AyarOku, &Klasor::ProfilAc}) {
    auto ayar = ((*k).*oku)("A");
    ASSERT_TRUE(ayar) << ayar.error().Metin();
    EXPECT_EQ(ayar->Surum, 2);
    // A missing profile must serialise like a default-constructed Ayar.
    EXPECT_EQ(ayar->JSON(), musteri::Ayar{}.JSON());
  }
}

TEST_F(ProfilTest, WrittenAndReadBack) {
  musteri::Ayar ayar;
  ayar.PazaryeriTaraf = "hepsiburada";
  ayar.Taraflar = "Banka A";
  ASSERT_TRUE(k->AyarYaz("A", ayar));
  EXPECT_EQ(sistem::deneme::dosyaOku(g / "musteriler/A/profil.json"), ayar.JSON());
  for (auto oku : {&Klasor::AyarOku, &Klasor::ProfilAc}) {
    auto okunan = ((*k).*oku)("A");
    ASSERT_TRUE(okunan) << okunan.error().Metin();
    EXPECT_EQ(okunan->JSON(), ayar.JSON());
    EXPECT_EQ(okunan->PazaryeriTaraf, "hepsiburada");
  }
  // The customer folder must be there already.
  auto yaz = k->AyarYaz("B", ayar);
  ASSERT_FALSE(yaz);
  EXPECT_EQ(yaz.error().Metin(),
            "musteriler/B/profil.json yazılamadı: musteriler/B bulunamadı; silinmiş ya da taşınmış "
            "olabilir, yerini denetleyin");
}

TEST_F(ProfilTest, ReadRefusals) {
  const std::string degil = "profil.json okunamadı: bir dosya değil, bir bağlantı ya da çok büyük";
  // Each case gives a name, a setup run on the customer folder, and the error text expected from
  // AyarOku.
  const struct {
    const char* ad;
    void (*kur)(const fs::path& musteri);
    std::string hata;
  } durumlar[] = {
      {"a folder", [](const fs::path& m) { fs::create_directory(m / "profil.json"); }, degil},
      {"a link to a readable profile",
       [](const fs::path& m) {
         dosyaYaz(m / "baska.json", musteri::Ayar{}.JSON());
         // The link target is itself a readable profile, so the refusal comes from the link and
         // not from its contents.
         sistem::deneme::BaglantiYap("baska.json", m / "profil.json");
       },
       degil},
      {"over 16 MiB",
       [](const fs::path& m) {
         std::string s = musteri::Ayar{}.JSON();
         // One byte past 16 MiB, padded with spaces after the JSON.
         s.resize((16u << 20) + 1, ' ');
         dosyaYaz(m / "profil.json", s);
       },
       degil},
      {"another version", [](const fs::path& m) { dosyaYaz(m / "profil.json", R"({"surum": 1})"); },
       "müşteri profili okunamadı: sürümü 1, bu program 2 okur"},
  };
  sistem::deneme::BaglantiliSatirlar baglantili;
  for (const auto& d : durumlar) {
    sistem::deneme::GeciciKlasor kendi;
    fs::create_directories(kendi / "musteriler/A");
    // When Kur returns false, the case is skipped and the loop goes on to the next one.
    if (!baglantili.Kur(d.ad, [&] { d.kur(kendi / "musteriler/A"); })) continue;
    auto klasor = AcMevcut(kendi.yol().string());
    ASSERT_TRUE(klasor) << d.ad;
    auto ayar = (*klasor)->AyarOku("A");
    ASSERT_FALSE(ayar) << d.ad;
    EXPECT_EQ(ayar.error().Metin(), d.hata) << d.ad;
  }
  // The trailing space fails the name check before any path is built.
  auto ayar = k->AyarOku("A ");
  ASSERT_FALSE(ayar);
  EXPECT_EQ(ayar.error().Metin(), "müşteri adı geçersiz: \"A \"");
  baglantili.Bitir();
}

}  // namespace
}  // namespace calisma
