#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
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

// A record as the receiver of the split is handed it.
struct alinanKayit {
  std::vector<std::string> alanlar;
  std::int64_t satir = 0;
  bool satirli = false;
  bool operator==(const alinanKayit&) const = default;
};

struct alinanKayitlar {
  std::vector<alinanKayit> liste;
  std::int64_t durum = 0;
  bool operator==(const alinanKayitlar&) const = default;
};

// The rules a character at a time, as plainly as they can be written down: what the
// splitter, which takes fields many bytes at a time, must agree with.
alinanKayitlar karakterle(std::string_view metin, char ayrac) {
  alinanKayitlar k;
  enum class hal { alanBasi, tirnaksiz, tirnakli, tirnakSonrasi } h = hal::alanBasi;
  alinanKayit simdiki{.alanlar = {}, .satir = 1};
  std::string alan;
  std::int64_t satir = 1;
  std::int64_t tirnakSatiri = 0;
  const auto satirSonu = [&](std::size_t i) {
    return metin[i] == '\n' ||
           (metin[i] == '\r' && (i + 1 == metin.size() || metin[i + 1] != '\n'));
  };
  const auto alanBitir = [&] {
    simdiki.alanlar.push_back(alan);
    alan.clear();
    h = hal::alanBasi;
  };
  const auto kayitBitir = [&] {
    alanBitir();
    simdiki.satirli = satir > simdiki.satir;
    k.liste.push_back(simdiki);
    simdiki = {.alanlar = {}, .satir = satir + 1};
  };
  for (std::size_t i = 0; i < metin.size(); ++i) {
    const char c = metin[i];
    if (h == hal::tirnakli) {
      if (c == '"') {
        h = hal::tirnakSonrasi;
        continue;
      }
      if (satirSonu(i)) ++satir;
      alan += c;
    } else if (c == '"' && h == hal::alanBasi) {
      h = hal::tirnakli;
      tirnakSatiri = satir;
    } else if (c == '"' && h == hal::tirnakSonrasi) {
      alan += c;
      h = hal::tirnakli;
    } else if (c == ayrac) {
      alanBitir();
    } else if (satirSonu(i)) {
      kayitBitir();
      ++satir;
    } else if (c != '\r') {  // the CR of a CR LF belongs to no field
      alan += c;
      h = hal::tirnaksiz;
    }
  }
  k.durum = h == hal::tirnakli ? tirnakSatiri : 0;
  if (h != hal::alanBasi || !simdiki.alanlar.empty()) kayitBitir();
  return k;
}

alinanKayitlar bolunen(std::string_view metin, char ayrac) {
  alinanKayitlar k;
  k.durum =
      csvKayitlari(metin, ayrac, [&](gorunumSatiri alanlar, std::int64_t satir, bool satirli) {
        alinanKayit& yeni =
            k.liste.emplace_back(alinanKayit{.alanlar = {}, .satir = satir, .satirli = satirli});
        for (const hucreGorunumu& h : alanlar) yeni.alanlar.emplace_back(h.v);
      });
  return k;
}

// Texts made of the characters that steer the split, among plain and two-byte letters,
// so that quotes, delimiters and line breaks of every kind fall at every place of the
// blocks the splitter looks at, and at their edges: the split agrees with the rules
// taken a character at a time, and its bounds hold it.
TEST(CsvBol, AgreesWithTheRulesTakenACharacterAtATime) {
  const std::string_view harfler[] = {"a", "a", "a", "ş", ";", ";", "\"", "\r", "\n", "\r\n", ","};
  std::mt19937 uret(20261216);
  std::vector<std::string> ornekler;
  for (int n = 0; n < 1000; ++n) {
    std::string metin;
    const std::size_t boy = std::uniform_int_distribution<std::size_t>(0, 300)(uret);
    std::uniform_int_distribution<std::size_t> harf(0, std::size(harfler) - 1);
    while (metin.size() < boy) metin += harfler[harf(uret)];
    ornekler.push_back(std::move(metin));
  }
  for (const std::string_view parca :
       {"\r\n", "\r", "\n", ";\"", "\"\"", "\";", "\"\r\n\"", "\r\r\n\n"})
    for (std::size_t yer = 0; yer <= 140; ++yer) {
      std::string metin(150, 'a');
      metin.insert(yer, parca);
      ornekler.push_back(metin);
      ornekler.push_back("\"" + metin + "\"");
      ornekler.push_back(metin.substr(0, yer + parca.size()));
    }
  for (const std::string& metin : ornekler)
    for (const char ayrac : {';', ','}) {
      const alinanKayitlar beklenen = karakterle(metin, ayrac);
      ASSERT_EQ(bolunen(metin, ayrac), beklenen) << testing::PrintToString(metin);
      const csvBolumu b = csvBol(metin, ayrac);
      ASSERT_EQ(b.durum, beklenen.durum);
      ASSERT_EQ(b.kayitlar.size(), beklenen.liste.size());
      std::int64_t alanlar = 0;
      for (const izgaraSatiri& k : b.kayitlar) alanlar += static_cast<std::int64_t>(k.size());
      // The bounds follow no quotes: exact without them, never below the split with them.
      const csvUstSinir ust = csvUstSiniri(metin, ayrac);
      const auto kayitSayisi = static_cast<std::int64_t>(b.kayitlar.size());
      if (metin.find('"') == std::string::npos && !metin.empty()) {
        EXPECT_EQ(ust.alanlar, alanlar) << testing::PrintToString(metin);
        EXPECT_EQ(ust.kayitlar, kayitSayisi) << testing::PrintToString(metin);
      } else {
        EXPECT_GE(ust.alanlar, alanlar) << testing::PrintToString(metin);
        EXPECT_GE(ust.kayitlar, kayitSayisi) << testing::PrintToString(metin);
      }
    }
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
  // At the limit the records are taken as they complete, not as a grid: the split and its
  // count are the grid's own, and a grid of four million texts would only cost time.
  std::vector<std::size_t> alanSayilari;
  const std::int64_t sinirda = csvKayitlari(
      dort + "x", ';',
      [&](gorunumSatiri alanlar, std::int64_t, bool) { alanSayilari.push_back(alanlar.size()); });
  EXPECT_EQ(sinirda, 0);
  EXPECT_EQ(alanSayilari, std::vector<std::size_t>{static_cast<std::size_t>(kHucreSiniri) + 1});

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
      // More of each than the counts kept in bytes can hold between their sums.
      {std::string(20'000, ';') + "x", 20'001, 1},
      {[] {
         std::string s;
         for (int i = 0; i < 3'000; ++i) s += "\r\n\r;\n";
         return s;
       }(),
       12'000, 9'000},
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
