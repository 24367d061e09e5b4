/*
 * Tests the JSON writer and reader together. Each case in the first test builds an ordered_json,
 * checks the exact bytes from JsonYaz and JsonYazTekSatir, then parses both outputs and reads the
 * values back through JsonNesne and JsonDeger. The other tests cover member lookup under case
 * folding, the range an integer may take, values of the wrong type, malformed or too-deep texts,
 * and invalid UTF-8 inside parsed text. The helpers oku and nesne record a failed parse or a
 * non-object as a test failure and return null or an empty object, so a case keeps checking
 * instead of stopping.
 */
#include "temel/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace temel {
namespace {

using nlohmann::ordered_json;

constexpr std::int64_t kEnBuyukTamsayi = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kEnKucukTamsayi = std::numeric_limits<std::int64_t>::min();
// The UTF-8 bytes of U+FFFD, which every invalid byte is expected to become.
constexpr std::string_view kFffd = "\xEF\xBF\xBD";

// On a failed parse the error text goes into the failure message, and the null value returned
// makes every later read give its zero value.
JsonDeger oku(std::string_view metin) {
  HataVeya<JsonDeger> d = JsonOku(metin);
  EXPECT_TRUE(d.has_value()) << metin << ": " << (d ? "" : d.error().Metin());
  return d.value_or(JsonDeger());
}

JsonNesne nesne(const JsonDeger& d) {
  HataVeya<JsonNesne> n = d.Nesne();
  EXPECT_TRUE(n.has_value());
  return n.value_or(JsonNesne());
}

// Every value is written both ways, and what was written reads back to what was put in.
TEST(Json, ValuesToExactBytesAndBack) {
  struct Durum {
    const char* ad;
    ordered_json deger;
    std::string girintili, tekSatir;
    std::function<void(const JsonDeger&)> geriOku;
  };

  ordered_json ic;
  ic["bos"] = ordered_json::object();
  ic["liste"] = ordered_json::array();
  // Both extremes of int64 must survive writing and reading with no digit lost.
  ic["sayilar"] = {kEnKucukTamsayi, kEnBuyukTamsayi};
  ic["evet"] = true;
  ordered_json kayit;
  kayit["surum"] = 2;
  kayit["ad"] = "";
  kayit["ic"] = ic;
  kayit["yok"] = nullptr;

  // Inserted as b, B, a, ä; sorting by bytes gives B (0x42), a (0x61), b (0x62), then ä (lead byte
  // 0xC3), so upper case comes before lower case and the non-ASCII key comes last.
  ordered_json harita;
  for (const auto& [anahtar, deger] : {std::pair{"b", 1}, {"B", 2}, {"a", 3}, {"ä", 4}})
    harita[anahtar] = deger;
  AnahtarSirala(harita);

  ordered_json metin;
  // The key holds a lone 0xFF; the value holds another 0xFF and "\xE2\x82", a three-byte form cut
  // short, which gives two replacements, one per byte. '<', '&', '>' and 0x7F are written as they
  // are, while the quote, backslash, newline, tab and 0x01 are escaped.
  metin["k\xFF"] = std::string("<&> \"x\" \\ a\xFF") + "b\xE2\x82" + "\n\t\x01\x7F ğİ";

  const Zaman trt = Zaman::Tarih(2026, 10, 5, 14, 3, 0, 123456789, TRT);
  // 120000000 ns is expected as ".12", with trailing zeros dropped, and the offset of -3600 s as
  // "-01:00"; Unix(0) is expected as "Z" with no fraction.
  const Zaman kesir = Zaman::Tarih(2026, 1, 2, 3, 4, 5, 120000000, OfsetBolgesi(-3600));
  const ordered_json zamanlar = {trt.Rfc3339(), Zaman::Unix(0).Rfc3339(), kesir.Rfc3339()};

  const Durum durumlar[] = {
      {"nested objects and empty members", kayit,
       "{\n"
       "  \"surum\": 2,\n"
       "  \"ad\": \"\",\n"
       "  \"ic\": {\n"
       "    \"bos\": {},\n"
       "    \"liste\": [],\n"
       "    \"sayilar\": [\n"
       "      -9223372036854775808,\n"
       "      9223372036854775807\n"
       "    ],\n"
       "    \"evet\": true\n"
       "  },\n"
       "  \"yok\": null\n"
       "}",
       R"({"surum":2,"ad":"","ic":{"bos":{},"liste":[],)"
       R"("sayilar":[-9223372036854775808,9223372036854775807],"evet":true},"yok":null})",
       [](const JsonDeger& d) {
         const JsonNesne n = nesne(d);
         EXPECT_EQ(n.Tamsayi("surum"), 2);
         EXPECT_TRUE(n.Var("ad"));
         EXPECT_EQ(n.Metin("ad"), "");
         EXPECT_FALSE(n.Var("yok"));
         const JsonNesne i = n.Nesne("ic").value_or(JsonNesne());
         EXPECT_TRUE(i.Var("bos"));
         EXPECT_TRUE(i.Nesne("bos").value().Uyeler().empty());
         EXPECT_TRUE(i.Dizi("liste").value().empty());
         const std::vector<JsonDeger> sayilar =
             i.Dizi("sayilar").value_or(std::vector<JsonDeger>());
         ASSERT_EQ(sayilar.size(), 2u);
         EXPECT_EQ(sayilar[0].Tamsayi(), kEnKucukTamsayi);
         EXPECT_EQ(sayilar[1].Tamsayi(), kEnBuyukTamsayi);
         EXPECT_EQ(i.Mantik("evet"), true);
       }},
      {"a map in byte order of its keys", harita,
       "{\n  \"B\": 2,\n  \"a\": 3,\n  \"b\": 1,\n  \"ä\": 4\n}", R"({"B":2,"a":3,"b":1,"ä":4})",
       [](const JsonDeger& d) {
         std::vector<std::pair<std::string, std::int64_t>> uyeler;
         for (const JsonNesne::Uye& u : nesne(d).Uyeler())
           uyeler.emplace_back(u.ad, u.deger.Tamsayi().value_or(-1));
         EXPECT_EQ(uyeler, (std::vector<std::pair<std::string, std::int64_t>>{
                               {"B", 2}, {"a", 3}, {"b", 1}, {"ä", 4}}));
       }},
      {"text as it is, invalid bytes replaced one by one", metin,
       "{\n  \"k" + std::string(kFffd) + "\": \"<&> \\\"x\\\" \\\\ a" + std::string(kFffd) + "b" +
           std::string(kFffd) + std::string(kFffd) + "\\n\\t\\u0001\x7F ğİ\"\n}",
       "{\"k" + std::string(kFffd) + "\":\"<&> \\\"x\\\" \\\\ a" + std::string(kFffd) + "b" +
           std::string(kFffd) + std::string(kFffd) + "\\n\\t\\u0001\x7F ğİ\"}",
       [](const JsonDeger& d) {
         const std::vector<JsonNesne::Uye> uyeler = nesne(d).Uyeler();
         ASSERT_EQ(uyeler.size(), 1u);
         EXPECT_EQ(uyeler[0].ad, "k" + std::string(kFffd));
         EXPECT_EQ(uyeler[0].deger.Metin(), "<&> \"x\" \\ a" + std::string(kFffd) + "b" +
                                                std::string(kFffd) + std::string(kFffd) +
                                                "\n\t\x01\x7F ğİ");
       }},
      {"times with their offsets and nanoseconds", zamanlar,
       "[\n  \"2026-10-05T14:03:00.123456789+03:00\",\n  \"1970-01-01T00:00:00Z\",\n"
       "  \"2026-01-02T03:04:05.12-01:00\"\n]",
       R"(["2026-10-05T14:03:00.123456789+03:00","1970-01-01T00:00:00Z",)"
       R"("2026-01-02T03:04:05.12-01:00"])",
       [&](const JsonDeger& d) {
         const std::vector<JsonDeger> z = d.Dizi().value_or(std::vector<JsonDeger>());
         ASSERT_EQ(z.size(), 3u);
         const Zaman beklenen[] = {trt, Zaman::Unix(0), kesir};
         for (std::size_t i = 0; i < z.size(); ++i) {
           const HataVeya<Zaman> okunan = z[i].Zaman();
           ASSERT_TRUE(okunan.has_value()) << i;
           EXPECT_EQ(*okunan, beklenen[i]) << i;
           // The offset is checked apart from the instant, so a time read back at the right
           // instant but under another offset fails.
           EXPECT_EQ(okunan->bolge().ofset, beklenen[i].bolge().ofset) << i;
         }
       }},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    EXPECT_EQ(JsonYaz(d.deger), d.girintili);
    EXPECT_EQ(JsonYazTekSatir(d.deger), d.tekSatir);
    // The indented bytes and the one-line bytes must each parse back to the same values.
    d.geriOku(oku(d.girintili));
    d.geriOku(oku(d.tekSatir));
  }
}

TEST(Json, MembersMatchUnderCaseFoldingAndTheLastOneWins) {
  const JsonNesne n = nesne(oku(R"({
    "Surum": 1, "SURUM": 2, "sürüm": 9,
    "ad": "ilk", "AD": null,
    "a": 1, "A": 2, "a": 3,
    "\u212Aod": "kelvin", "ÄDRES": "Ankara",
    "bilinmeyen": {"x": [1, 2]}
  })"));
  // Both spellings match "surum", and the later one, 2, wins.
  EXPECT_EQ(n.Tamsayi("surum"), 2);
  EXPECT_EQ(n.Tamsayi("sürüm"), 9);
  // A null member counts as absent, so an earlier value of the name stays.
  EXPECT_EQ(n.Metin("ad"), "ilk");
  // Of "a", "A" and "a", the last member wins, so 3 is read.
  EXPECT_EQ(n.Tamsayi("a"), 3);
  // The Kelvin sign folds to 'k'.
  EXPECT_EQ(n.Metin("kod"), "kelvin");
  EXPECT_EQ(n.Metin("ädres"), "Ankara");
  EXPECT_FALSE(n.Var("yok"));
  // An absent member reads as the zero value without an error.
  EXPECT_EQ(n.Tamsayi("yok"), 0);
  EXPECT_EQ(n.Metin("yok"), "");

  // Map members keep their exact names and every repetition, in the order of the text.
  std::vector<std::string> adlar;
  for (const JsonNesne::Uye& u : n.Uyeler()) adlar.emplace_back(u.ad);
  EXPECT_EQ(adlar, (std::vector<std::string>{"Surum", "SURUM", "sürüm", "ad", "AD", "a", "A", "a",
                                             "\u212Aod", "ÄDRES", "bilinmeyen"}));
}

TEST(Json, AnIntegerTakesOnlyA64BitJsonInteger) {
  struct Durum {
    const char* deger;
    HataVeya<std::int64_t> beklenen;  // an error where it is refused
  };
  // Only whether an error is present is compared; the error's text is checked below by its prefix.
  const auto reddedilir = std::unexpected(Hata(""));
  const Durum durumlar[] = {
      {"9223372036854775807", kEnBuyukTamsayi},
      {"-9223372036854775808", kEnKucukTamsayi},
      {"-0", 0},
      {"null", 0},
      {"1.5", reddedilir},
      {"1.0", reddedilir},
      {"1e2", reddedilir},
      {"\"12\"", reddedilir},
      {"true", reddedilir},
      {"9223372036854775808", reddedilir},
      {"-9223372036854775809", reddedilir},
      {"18446744073709551616", reddedilir},
  };
  for (const Durum& d : durumlar) {
    const std::string metin = std::string(R"({"n": )") + d.deger + "}";
    const HataVeya<std::int64_t> n = nesne(oku(metin)).Tamsayi("n");
    ASSERT_EQ(n.has_value(), d.beklenen.has_value()) << d.deger;
    if (n)
      EXPECT_EQ(*n, *d.beklenen) << d.deger;
    else
      EXPECT_EQ(n.error().Metin().rfind("\"n\": JSON değeri", 0), 0u) << n.error().Metin();
  }
  // Beyond a double the parser refuses the whole text.
  EXPECT_FALSE(JsonOku(R"({"n": 1e400})").has_value());
}

TEST(Json, AValueOfAnotherTypeIsAnError) {
  struct Durum {
    const char* deger;
    std::function<bool(const JsonNesne&)> okur;
  };
  const Durum durumlar[] = {
      {"1", [](const JsonNesne& n) { return n.Metin("v").has_value(); }},
      {"\"true\"", [](const JsonNesne& n) { return n.Mantik("v").has_value(); }},
      {"0", [](const JsonNesne& n) { return n.Mantik("v").has_value(); }},
      {"\"dün\"", [](const JsonNesne& n) { return n.Zaman("v").has_value(); }},
      {"1700000000", [](const JsonNesne& n) { return n.Zaman("v").has_value(); }},
      {"{}", [](const JsonNesne& n) { return n.Dizi("v").has_value(); }},
      {"[]", [](const JsonNesne& n) { return n.Nesne("v").has_value(); }},
      {"\"x\"", [](const JsonNesne& n) { return n.Nesne("v").has_value(); }},
  };
  for (const Durum& d : durumlar)
    EXPECT_FALSE(d.okur(nesne(oku(std::string(R"({"v": )") + d.deger + "}")))) << d.deger;
}

TEST(Json, MalformedTextsAreRefused) {
  // 512 nested arrays parse, but 513 do not. derinNesne puts the 512 arrays inside an object,
  // making 513 levels, which shows that objects count toward the depth too.
  const std::string derin512 = std::string(512, '[') + std::string(512, ']');
  const std::string derin513 = std::string(513, '[') + std::string(513, ']');
  EXPECT_TRUE(JsonOku(derin512).has_value());
  const std::string derinNesne = std::string(R"({"a":)") + derin512 + "}";

  // The cases are empty and white-space-only texts, an unclosed object, text after the value, a
  // trailing comma, a missing comma and a cut-short literal.
  for (const std::string& metin :
       {std::string(""), std::string("  "), std::string("{"), std::string(R"({"a":1}x)"),
        std::string(R"({"a":1,})"), std::string("[1 2]"), std::string("nul"), derin513,
        derinNesne}) {
    const HataVeya<JsonDeger> d = JsonOku(metin);
    ASSERT_FALSE(d.has_value()) << metin;
    // Every parse failure's message must begin with "JSON okunamadı: ".
    EXPECT_EQ(d.error().Metin().rfind("JSON okunamadı: ", 0), 0u) << d.error().Metin();
  }
}

TEST(Json, InvalidBytesInTheTextReadAsReplacements) {
  // The two adjacent invalid bytes 0xFF and 0xFE give two replacements, not one.
  EXPECT_EQ(nesne(oku("{\"a\": \"x\xFF\xFEy\"}")).Metin("a"),
            "x" + std::string(kFffd) + std::string(kFffd) + "y");
}

}  // namespace
}  // namespace temel
