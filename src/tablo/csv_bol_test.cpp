#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tablo/csv_ic.h"
#include "tablo/okuyucu_ic.h"

namespace tablo {
namespace {

using MetinIzgarasi = std::vector<std::vector<std::string>>;

MetinIzgarasi metinler(const izgara& g) {
  MetinIzgarasi k;
  for (const izgaraSatiri& satir : g) {
    auto& alanlar = k.emplace_back();
    for (const hucre& h : satir) {
      EXPECT_FALSE(h.sayi || h.tarih);
      alanlar.push_back(h.v);
    }
  }
  return k;
}

TEST(CsvBol, SplitsQuotedFieldsAndNumbersLines) {
  const struct {
    std::string ad;
    std::string metin;
    MetinIzgarasi beklenen;
    std::vector<std::int64_t> satirlar;
  } ornekler[] = {
      {"line breaks of every kind",
       "a;b\r\nc\rd\ne",
       {{"a", "b"}, {"c"}, {"d"}, {"e"}},
       {1, 2, 3, 4}},
      {"a blank line is one empty field", "a\n\nb\n", {{"a"}, {""}, {"b"}}, {1, 2, 3}},
      {"a trailing delimiter ends an empty field", "a;\n;", {{"a", ""}, {"", ""}}, {1, 2}},
      {"a quoted break stays in the field and counts as a line",
       "\"Kargo\r\niadesi\";1\r\n\"x\ny\rz\";2\r\nson",
       {{"Kargo\r\niadesi", "1"}, {"x\ny\rz", "2"}, {"son"}},
       {1, 3, 6}},
      {"doubled quotes and delimiters inside quotes",
       "\"a \"\"b\"\" c\";\"d;e\"",
       {{"a \"b\" c", "d;e"}},
       {1}},
      {"text after a closing quote joins the field", "\"ab\"c;\"\"x", {{"abc", "x"}}, {1}},
      {"a quote after the first character is text", " \"a\";b\"c\"", {{" \"a\"", "b\"c\""}}, {1}},
      {"a closing quote before a break", "\"a\"\r\n\"b\"\n\"\"", {{"a"}, {"b"}, {""}}, {1, 2, 3}},
      {"an empty text has no records", "", {}, {}},
      {"only line breaks", "\r\n\n", {{""}, {""}}, {1, 2}},
  };
  for (const auto& o : ornekler) {
    const csvBolumu b = csvBol(o.metin, ';');
    EXPECT_EQ(b.durum, 0) << o.ad;
    EXPECT_EQ(metinler(b.kayitlar), o.beklenen) << o.ad;
    EXPECT_EQ(b.satirlar, o.satirlar) << o.ad;
  }
}

// The splitter looks for the bytes that end a field many at a time: fields of every
// length, with line breaks of every kind, put each kind of stop at every place in such
// a look, and at its edges.
TEST(CsvBol, LongTextsSplitTheSameWhereverTheStopsFall) {
  const std::string sonlar[] = {"\n", "\r\n", "\r"};
  std::string metin;
  MetinIzgarasi beklenen;
  std::vector<std::int64_t> satirlar;
  for (std::size_t n = 0; n < 150; ++n) {
    const std::string duz = n % 2 == 0 ? std::string(n, 'a') : std::string(n / 2, 'x') + "ş";
    const std::string tirnakli = std::string(n % 70, 'b') + ";\r\n\"";
    metin += duz + ";\"" + tirnakli + "\"\";d\"e;" + sonlar[n % 3];
    beklenen.push_back({duz, tirnakli, "d\"e", ""});
    // Each record takes two lines: one break stands inside its quotes.
    satirlar.push_back(static_cast<std::int64_t>(2 * n + 1));
  }
  metin += "son";
  beklenen.push_back({"son"});
  satirlar.push_back(301);

  const csvBolumu b = csvBol(metin, ';');
  EXPECT_EQ(b.durum, 0);
  EXPECT_EQ(metinler(b.kayitlar), beklenen);
  EXPECT_EQ(b.satirlar, satirlar);
}

TEST(CsvBol, OtherDelimitersLeaveSemicolonsInFields) {
  const csvBolumu b = csvBol("a;b\tc|d\n", '\t');
  EXPECT_EQ(metinler(b.kayitlar), (MetinIzgarasi{{"a;b", "c|d"}}));
}

TEST(CsvBol, AnUnclosedQuoteGivesTheLineItOpensOn) {
  const struct {
    std::string metin;
    std::int64_t durum;
  } ornekler[] = {
      {"a;b\nc\nd\n\"e;f\r\ng\nh", 4},
      {"\"", 1},
      {"a;\"b\"", 0},    // closed just before the end
      {"a;\"b\"\"", 1},  // the doubled quote is text, so it stays open
  };
  for (const auto& o : ornekler) EXPECT_EQ(csvBol(o.metin, ';').durum, o.durum) << o.metin;
}

TEST(CsvBol, StopsOnceMoreThanFourMillionFieldsAreComplete) {
  const std::string dort(kHucreSiniri, ';');
  const csvBolumu sinirda = csvBol(dort + "x", ';');
  EXPECT_EQ(sinirda.durum, 0);
  ASSERT_EQ(sinirda.kayitlar.size(), 1u);
  EXPECT_EQ(sinirda.kayitlar[0].size(), static_cast<std::size_t>(kHucreSiniri) + 1);

  // The count stops the split before a quote that never closes is reached.
  const csvBolumu fazla = csvBol(dort + ";x\n\"", ';');
  EXPECT_EQ(fazla.durum, kHucreSiniriAsildi);
  EXPECT_TRUE(fazla.kayitlar.empty());
  EXPECT_TRUE(fazla.satirlar.empty());
}

// The bounds let a text skip the counting pass, so they must never fall below the
// split's own counts; without quotes they are exact.
TEST(CsvBol, BoundsFromTheBytesHoldEveryFieldAndRecord) {
  const struct {
    std::string metin;
    std::int64_t alanlar;
    std::int64_t kayitlar;
  } ornekler[] = {
      {"a;b\r\nc\rd\ne", 5, 4},
      {"a;\n;", 4, 2},
      {"a\n\nb\n", 3, 3},
      {"\r", 1, 1},
      {"\"x\ny\";2\r\n", 3, 2},  // the quoted break ends no field
      {"\"a\n", 1, 1},           // a quoted break at the end stands for the last field
      {"\"a;b\";c", 3, 1},       // a quoted delimiter ends no field
      {"", 1, 1},
      // Counted in blocks: a CR LF across a block's end, and more than a byte can count.
      {std::string(254, 'a') + "\r\nb", 2, 2},
      {std::string(600, ';') + "\n", 601, 1},
  };
  for (const auto& o : ornekler) {
    const csvUstSinir ust = csvUstSiniri(o.metin, ';');
    EXPECT_EQ(ust.alanlar, o.alanlar) << o.metin;
    EXPECT_EQ(ust.kayitlar, o.kayitlar) << o.metin;
    const csvBolumu b = csvBol(o.metin, ';');
    std::int64_t alanlar = 0;
    for (const izgaraSatiri& k : b.kayitlar) alanlar += static_cast<std::int64_t>(k.size());
    EXPECT_GE(ust.alanlar, alanlar) << o.metin;
    EXPECT_GE(ust.kayitlar, static_cast<std::int64_t>(b.kayitlar.size())) << o.metin;
  }
}

}  // namespace
}  // namespace tablo
