#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tablo/csv_ic.h"
#include "tablo/deneme_dosyasi_test.h"
#include "tablo/okuyucu_ic.h"

namespace tablo {
namespace {

using ::testing::ElementsAre;

TEST(CsvOku, KayitGibiNeedsALineBreakAndDelimitersForTheHeaderWidth) {
  const struct {
    std::string alan;
    std::int64_t baslikGen;
    bool kayit;
  } ornekler[] = {
      {"x;y;z;w\n", 4, true}, {"x;y;z\r", 4, false},
      {"x;y;z;w", 4, false},  {"x\r\ny;z;w;v", 4, true},
      {"x;y\n", 2, true},     {"x;y\n", 1, true},
      {"x\ny", 1, false},     {"x\ny", 0, false},
      {"x,y,z\n", 2, false},  // another character than the delimiter
  };
  for (const auto& o : ornekler)
    EXPECT_EQ(kayitGibi(o.alan, ';', o.baslikGen), o.kayit) << o.alan << " " << o.baslikGen;
}

TEST(CsvOku, ReadsTextCellsWithoutFlags) {
  const auto t = csvOku("Tarih;Tutar\n05.01.2024; 1.234,56 \n\n06.01.2024;-5\n");
  ASSERT_TRUE(t.has_value()) << t.error().Metin();
  EXPECT_THAT(t->Basliklar, ElementsAre("Tarih", "Tutar"));
  EXPECT_THAT(t->Satirlar,
              ElementsAre(ElementsAre("05.01.2024", "1.234,56"), ElementsAre("06.01.2024", "-5")));
  EXPECT_THAT(t->Kaynak, ElementsAre(2, 4));
  EXPECT_FALSE(t->Satirlar.Isaretli());
  EXPECT_FALSE(t->SayiMi(1, 1));
}

// A bank file cut at a byte count keeps its letters, the cut one read as U+FFFD, and
// reads like the same statement saved as Windows-1254.
TEST(CsvOku, OneCutLetterDoesNotGarbleAUtf8File) {
  const std::vector<std::vector<std::string>> satirlar = {
      {"02.01.2024", "HAVALE GELEN ÖZGÜR ŞAHİN İNŞAAT", "1.250,00", "11.250,00"},
      {"03.01.2024", "TRENDYOL HAKEDİŞ ÖDEMESİ", "8.420,55", "19.670,55"},
      {"04.01.2024", "KOMİSYON KESİNTİSİ İŞLEM ÜCRETİ", "-35,40", "19.635,15"},
      {"05.01.2024", "İADE ÜCRETİ ÇİĞDEM GÖKÇE", "-120,00", "19.515,15"},
  };
  auto kesik = satirlar;
  kesik[1][1] = "TRENDYOL HAKEDİŞ ÖDEMES\uFFFD";
  const struct {
    std::string dosya;
    std::vector<std::vector<std::string>> satirlar;
  } ornekler[] = {{"banka_utf8_kesik.csv", kesik}, {"banka_1254.csv", satirlar}};
  for (const auto& o : ornekler) {
    const auto t = OkuSayfa(o.dosya, deneme::DosyaOku(o.dosya), "");
    ASSERT_TRUE(t) << o.dosya << ": " << t.error().Metin();
    EXPECT_THAT(t->Basliklar, ElementsAre("Tarih", "Açıklama", "Tutar", "Bakiye")) << o.dosya;
    EXPECT_EQ(t->Satirlar, o.satirlar) << o.dosya;
  }
}

// The swallowed-record check looks below the header only, with the width of the
// header's last named column.
TEST(CsvOku, SwallowedRecordsAreLookedForBelowTheHeader) {
  const struct {
    std::string metin;
    bool kabul;
  } ornekler[] = {
      {"\"Not\na;b;c;d\"\nTarih;Tutar;Tür;Açıklama\n1;2;3;4\n", true},
      {"Tarih;Tutar;Tür;Açıklama\n1;2;3;\"x;y;z\nw\"\n", true},
      {"Tarih;Tutar;Tür;Açıklama\n1;2;3;\"x;y;z;\nw\"\n", false},
      {"Tarih;Tutar;;\n1;2;;\n3;\"a;\nb\";;\n", false},
  };
  for (const auto& o : ornekler) EXPECT_EQ(csvOku(o.metin).has_value(), o.kabul) << o.metin;
}

TEST(CsvOku, AcceptsRecordsAndFieldsUpToTheLimits) {
  std::string enGenis = "A;B\n1;2\n" + std::string(kSutunSiniri - 1, ';') + "\n";
  EXPECT_TRUE(csvOku(enGenis).has_value());
  std::string enUzun = "A;B\n" + std::string(kSatirSiniri - 1, '\n');
  // The last blank line is no record: records = header + blank lines. They are counted as
  // they complete, by the split the reader uses, without a grid of a million rows.
  std::int64_t kayitlar = 0;
  csvKayitlari(enUzun, ';', [&](gorunumSatiri, std::int64_t, bool) { ++kayitlar; });
  EXPECT_EQ(kayitlar, kSatirSiniri);
  enUzun.replace(4, 1, "1;2\n");
  EXPECT_TRUE(csvOku(enUzun).has_value());
}

}  // namespace
}  // namespace tablo
