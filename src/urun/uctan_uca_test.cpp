// From the bytes of a statement and of a cost list to the profit table, as a run reads
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "tablo/deneme_dosyasi_test.h"
#include "tablo/tablo.h"
#include "urun/urun.h"

namespace urun {
namespace {

TEST(UctanUca, HepsiburadaEkstresi) {
  auto tablo = tablo::Oku("hepsiburada.csv", tablo::deneme::DosyaOku("hepsiburada.csv"));
  ASSERT_TRUE(tablo.has_value()) << tablo.error().Metin();
  std::vector<donustur::Dosya> dosyalar(1);
  dosyalar[0].Tablo = std::move(*tablo);
  // The marketplace columns are guessed from the statement's headers, as a run does when the user
  // picks none.
  dosyalar[0].Esleme.Alanlar = donustur::Tahmin(donustur::PazaryeriAlanlari, dosyalar[0].Tablo);
  donustur::Sonuc sonuc;
  donustur::Pazaryeri(sonuc, dosyalar, "hepsiburada");
  ASSERT_TRUE(sonuc.EslemeHatalari.empty());
  ASSERT_TRUE(sonuc.Hatalar.empty());

  const auto maliyetler = MaliyetOku("maliyet.csv", tablo::deneme::DosyaOku("maliyet.csv"));
  ASSERT_TRUE(maliyetler.has_value()) << maliyetler.error().Metin();
  // The converter's rows and the cost file's list go in just as Calistir passes the report rows.
  const Tablo t = Hesapla(sonuc.Satirlar, *maliyetler);

  ASSERT_EQ(t.Urunler.size(), 2u);
  const Urun& ba = t.Urunler[0];
  EXPECT_EQ(ba.Barkod, "BA");
  EXPECT_EQ(ba.Satis, 30'000);
  EXPECT_EQ(ba.Iade, 10'000);
  EXPECT_EQ(ba.Komisyon, 4'500);
  // The same figures the hand-built test reaches, here from a statement file.
  EXPECT_EQ(ba.Net, 15'500);
  EXPECT_EQ(ba.Maliyet, 13'500);
  EXPECT_EQ(ba.IadeMaliyeti, 4'000);
  EXPECT_EQ(ba.Kalan, 6'000);
  // Seven statement rows land on BA, each one traced.
  EXPECT_EQ(ba.Ham.Adet, 7);
  ASSERT_EQ(ba.Satirlar.size(), 7u);
  // The seventh trace keeps the file row number, type and order number the converter set.
  EXPECT_EQ(ba.Satirlar[6].Yer, "satır 9");
  EXPECT_EQ(ba.Satirlar[6].Tur, "İade tutarı");
  EXPECT_EQ(ba.Satirlar[6].SiparisNo, "H3");

  const Urun& bb = t.Urunler[1];
  EXPECT_EQ(bb.Barkod, "BB");
  EXPECT_EQ(bb.Satis, 25'000);
  EXPECT_EQ(bb.Ham.Adet, 1);
  EXPECT_FALSE(bb.MaliyetVar);
  EXPECT_EQ(t.MaliyetsizUrun, 1);

  // A cargo charge without a barcode goes to Baglanmayan, whose Net is therefore -2 999.
  EXPECT_EQ(t.Baglanmayan.Diger, 2'999);
  EXPECT_EQ(t.Baglanmayan.Net, -2'999);
  // Withholding, advertising and payment rows are kept outside every product.
  EXPECT_EQ(t.Vergi, (Toplam{1, 0, 250}));
  EXPECT_EQ(t.Reklam, (Toplam{1, 0, 5'000}));
  EXPECT_EQ(t.Odeme, (Toplam{1, 1'000, 0}));
}

}  // namespace
}  // namespace urun
