#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tablo/deneme_dosyasi_test.h"
#include "tablo/tablo.h"
#include "urun/maliyet.h"

namespace urun {
namespace {

temel::HataVeya<std::vector<Maliyet>> oku(const std::string& ad) {
  return MaliyetOku(ad, tablo::deneme::DosyaOku(ad));
}

TEST(MaliyetOku, SutunlarVeTutarlar) {
  struct Durum {
    std::string dosya;
    std::vector<Maliyet> beklenen;
  };
  const std::vector<Durum> durumlar{
      // Kargo Maliyeti is the cargo share; the blank row is passed over; the barcode is
      // trimmed; an empty cost is 0; 1.250 reads with the comma the other cells use.
      {"maliyet.csv", {{"BA", 4000, 500, true}, {"BC", 0, 0, false}, {"BD", 125000, 0, true}}},
      // "Barkod No" is found before the SKU column that stands before it.
      {"sku.csv", {{"869001", 1250, 0, false}, {"869002", 700, 125, true}}},
  };
  for (const Durum& d : durumlar) {
    const auto liste = oku(d.dosya);
    ASSERT_TRUE(liste.has_value()) << d.dosya << ": " << liste.error().Metin();
    EXPECT_EQ(*liste, d.beklenen) << d.dosya;
  }
}

TEST(MaliyetOku, Hatalar) {
  struct Durum {
    std::string dosya;
    std::string mesaj;
  };
  const std::vector<Durum> durumlar{
      {"fiyat.csv",
       "fiyat.csv: Barkod ve Maliyet sütunları gerekli; dosyadaki başlıklar bunları karşılamıyor"},
      {"kargo_maliyeti.csv",
       "kargo_maliyeti.csv: Barkod ve Maliyet sütunları gerekli; dosyadaki başlıklar bunları "
       "karşılamıyor"},
      {"barkodsuz.csv", "barkodsuz.csv satır 2: barkod yok"},
      {"tekrar.csv",
       "tekrar.csv satır 4: bu barkod satır 2 satırında da var; her ürün bir kez yazılır"},
      {"eksi.csv", "eksi.csv satır 2: maliyet okunamadı (TL olarak yazın, ör. 12,50)"},
      {"kargo.csv", "kargo.csv satır 2: kargo payı okunamadı (TL olarak yazın, ör. 3,00)"},
  };
  for (const Durum& d : durumlar) {
    const auto liste = oku(d.dosya);
    ASSERT_FALSE(liste.has_value()) << d.dosya;
    EXPECT_EQ(liste.error().Metin(), d.mesaj);
  }
}

TEST(MaliyetOku, TabloHatasiAynen) {
  const std::string veri = "Barkod;Maliyet\nBA;1\n";
  const auto tablo = tablo::Oku("liste.pdf", veri);
  ASSERT_FALSE(tablo.has_value());
  const auto liste = MaliyetOku("liste.pdf", veri);
  ASSERT_FALSE(liste.has_value());
  EXPECT_EQ(liste.error().Metin(), tablo.error().Metin());
}

// The row limit is checked on the whole table first: a list one row too long is refused
// even though its first row would fail on its own.
TEST(MaliyetOku, SatirSiniri) {
  const auto liste = [](int satir) {
    std::string veri = "Barkod;Maliyet\n;1\n";
    for (int i = 1; i < satir; ++i) veri += "B" + std::to_string(i) + ";1,00\n";
    return veri;
  };
  const auto fazla = MaliyetOku("buyuk.csv", liste(50'001));
  ASSERT_FALSE(fazla.has_value());
  EXPECT_EQ(fazla.error().Metin(), "buyuk.csv: en çok 50000 ürün okunur; listeyi bölün");

  std::string tam = liste(50'000);
  tam.replace(tam.find("\n;1\n"), 4, "\nB0;1,00\n");
  const auto okunan = MaliyetOku("buyuk.csv", tam);
  ASSERT_TRUE(okunan.has_value()) << okunan.error().Metin();
  ASSERT_EQ(okunan->size(), 50'000u);
  EXPECT_EQ(okunan->back(), (Maliyet{"B49999", 100, 0, false}));
}

}  // namespace
}  // namespace urun
