#include "temel/bicim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace temel {
namespace {

// A kind given to the inner error so the tests can ask, with Mi, whether it is still found through
// wrapping.
inline constexpr HataTuru kYokTuru{"klasör yok"};

struct Beklenti {
  std::string alinan;
  std::string beklenen;
};

void Karsilastir(const std::vector<Beklenti>& tablo) {
  for (std::size_t i = 0; i < tablo.size(); ++i)
    EXPECT_EQ(tablo[i].alinan, tablo[i].beklenen) << "satır " << i;
}

TEST(Tirnakla, EscapesWhatIsNotPrintable) {
  Karsilastir({
      {Tirnakla("a\"b\t"), R"("a\"b\t")"},
      {Tirnakla("\u00a0"), R"("\u00a0")"},
      {Tirnakla("ş"), R"("ş")"},
      {Tirnakla("\xff"), R"("\xff")"},
      {Tirnakla(""), R"("")"},
      {Tirnakla("a\\b'c"), R"("a\\b'c")"},
      {Tirnakla("\a\b\f\n\r\v"), R"("\a\b\f\n\r\v")"},
      {Tirnakla(std::string_view("\0\x1f\x7f", 3)), R"("\x00\x1f\x7f")"},
      {Tirnakla("\u0085"), R"("\u0085")"},                          // C1 control
      {Tirnakla("\u200b\u2028\u3000"), R"("\u200b\u2028\u3000")"},  // Cf, Zl, Zs
      {Tirnakla("\ue000\u0378"), R"("\ue000\u0378")"},              // private use, unassigned
      {Tirnakla("\U000E0001"), R"("\U000e0001")"},
      {Tirnakla("e\u0301 ½ € 😀 İı"), "\"e\u0301 ½ € 😀 İı\""},  // marks, numbers, symbols, letters
      {Tirnakla("\xe2\x82"), R"("\xe2\x82")"},                 // a cut sequence is two bytes
      {Tirnakla("\xed\xa0\x80"), R"("\xed\xa0\x80")"},         // an encoded surrogate
      {Tirnakla("\xc0\xaf"), R"("\xc0\xaf")"},                 // an overlong form
      {Tirnakla("\xef\xbf\xbd"), "\"\ufffd\""},                // a real U+FFFD is printable
  });
}

TEST(Bicimle, Integers) {
  // %d of the largest uint64 shows unsigned digits because the formatter picks u for unsigned
  // types, and U'A' under %d prints its code point, 65.
  Karsilastir({
      {Bicimle("%d", -5), "-5"},
      {Bicimle("%02d", 7), "07"},
      {Bicimle("%02d", 123), "123"},
      {Bicimle("%03d", -3), "-03"},
      {Bicimle("%04d", 2026), "2026"},
      {Bicimle("%5d|%-5d|", 42, 42), "   42|42   |"},
      {Bicimle("%+d % d", 3, 3), "+3  3"},
      {Bicimle("%.3d", 5), "005"},
      {Bicimle("%v", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {Bicimle("%d", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {Bicimle("%d %d", std::int16_t{-2}, std::size_t{9}), "-2 9"},
      {Bicimle("%d", U'A'), "65"},
  });
}

TEST(Bicimle, TextsPadAndCutByCodePoints) {
  // Width and %.N count code points, not bytes: ağaç is four code points, so %-6s adds exactly two
  // spaces though its UTF-8 form is longer.
  Karsilastir({
      {Bicimle("%s", "ş"), "ş"},
      {Bicimle("%s/%v", std::string("a"), std::string_view("b")), "a/b"},
      {Bicimle("%-6s|", "ağaç"), "ağaç  |"},
      {Bicimle("%6s|", "ağaç"), "  ağaç|"},
      {Bicimle("%.2s", "şeker"), "şe"},
      {Bicimle("%q", "a\"b\t"), R"("a\"b\t")"},
      {Bicimle("%6q", "ş"), R"(   "ş")"},
      {Bicimle("%.1q", "şeker"), R"("ş")"},
      {Bicimle("100%% %s", "tam"), "100% tam"},
      {Bicimle("yalnız metin"), "yalnız metin"},
  });
}

TEST(Bicimle, SingleCharacterInSingleQuotes) {
  // A surrogate and a value above 0x10FFFF are not characters, and both are expected to come out
  // quoted as U+FFFD.
  Karsilastir({
      {Bicimle("%q", U'\t'), R"('\t')"},
      {Bicimle("%q", U'ş'), "'ş'"},
      {Bicimle("%q", U'\''), R"('\'')"},
      {Bicimle("%q", U'"'), R"('"')"},
      {Bicimle("%q", U'\u00a0'), R"('\u00a0')"},
      {Bicimle("%q", char32_t{0xD800}), "'\ufffd'"},
      {Bicimle("%q", char32_t{0x110000}), "'\ufffd'"},
  });
}

TEST(Bicimle, Floats) {
  const double inf = std::numeric_limits<double>::infinity();
  // %v turns to an exponent once the decimal exponent reaches 6, so 123456.0 stays plain while 1e6
  // prints 1e+06. %08.2f of -3.14159 puts the sign first and zero-pads the digits to the remaining
  // width 7, giving -0003.14. %06.1f of infinity ignores the zero flag and pads +Inf with spaces
  // to 6.
  Karsilastir({
      {Bicimle("%v", 1.5), "1.5"},
      {Bicimle("%v", 0.1 + 0.2), "0.30000000000000004"},
      {Bicimle("%v", 123456.0), "123456"},
      {Bicimle("%v", 1e6), "1e+06"},
      {Bicimle("%v", 1234567.0), "1.234567e+06"},
      {Bicimle("%v", 0.0001), "0.0001"},
      {Bicimle("%v", 0.00001234), "1.234e-05"},
      {Bicimle("%v", 1e21), "1e+21"},
      {Bicimle("%v", 5e-324), "5e-324"},
      {Bicimle("%v %v", 0.0, -0.0), "0 -0"},
      {Bicimle("%v %v %v", inf, -inf, std::nan("")), "+Inf -Inf NaN"},
      {Bicimle("%v", 2.5f), "2.5"},
      {Bicimle("%g", 1e6), "1e+06"},
      {Bicimle("%.3g", 1234.5), "1.23e+03"},
      {Bicimle("%.2f", 3.14159), "3.14"},
      {Bicimle("%f", 1.0), "1.000000"},
      {Bicimle("%e", 1234.5678), "1.234568e+03"},
      {Bicimle("%8.2f|%-8.2f|", 3.14159, 3.14159), "    3.14|3.14    |"},
      {Bicimle("%08.2f", -3.14159), "-0003.14"},
      {Bicimle("%+.1f", 2.0), "+2.0"},
      {Bicimle("%06.1f", inf), "  +Inf"},
  });
}

TEST(Bicimle, BooleansAndErrors) {
  // An error argument formats as its text under %v and %s, and %q quotes that text.
  const Hata hata("dosya açılamadı");
  Karsilastir({
      {Bicimle("%v %t", true, false), "true false"},
      {Bicimle("%v", hata), "dosya açılamadı"},
      {Bicimle("%s", hata), "dosya açılamadı"},
      {Bicimle("%q", hata), R"("dosya açılamadı")"},
  });
}

TEST(Bicimle, MismatchThrows) {
  // Texts that are not literals: a literal with such a fault does not compile.
  using namespace std::literals;
  const Hata hata("h");
  // %99999999d passes the width limit of 10000 while its digits are still being read; %x and %z
  // are refused because no kind of argument accepts them.
  const std::vector<std::function<void()>> hatalilar = {
      [] { Bicimle("%d"sv, "metin"); },
      [] { Bicimle("%s"sv, 5); },
      [] { Bicimle("%q"sv, 5); },
      [] { Bicimle("%d"sv, 1.5); },
      [] { Bicimle("%f"sv, 1); },
      [] { Bicimle("%s"sv, true); },
      [] { Bicimle("%s"sv, U'a'); },
      [&] { Bicimle("%d"sv, hata); },
      [] { Bicimle("%d"sv); },
      [] { Bicimle("%d %s"sv, 1); },
      [] { Bicimle("%d"sv, 1, 2); },
      [] { Bicimle("metin"sv, 1); },
      [] { Bicimle("sonda %"sv); },
      [] { Bicimle("%z"sv, 1); },
      [] { Bicimle("%x"sv, 1); },
      [] { Bicimle("%+s"sv, "a"); },
      [] { Bicimle("%99999999d"sv, 1); },
      [&] { Bicimle("%w"sv, hata); },  // only an error can wrap
      [] { Hataf("%w"sv, "metin"); },
      [&] { Hataf("%w %w"sv, hata, hata); },
  };
  for (std::size_t i = 0; i < hatalilar.size(); ++i)
    EXPECT_THROW(hatalilar[i](), std::invalid_argument) << "satır " << i;
}

// %w keeps the inner error as the cause, so Neden is set and Mi sees its kind; %v only copies its
// text and leaves no cause.
TEST(Hataf, WrapsOnlyWithW) {
  const Hata ic("klasör yok", kYokTuru);
  const Hata sarili = Hataf("%s: %w", "musteriler", ic);
  EXPECT_EQ(sarili.Metin(), "musteriler: klasör yok");
  ASSERT_NE(sarili.Neden(), nullptr);
  EXPECT_TRUE(sarili.Mi(kYokTuru));

  const Hata yalin = Hataf("beklenmeyen bir hata: %v", ic);
  EXPECT_EQ(yalin.Metin(), "beklenmeyen bir hata: klasör yok");
  EXPECT_EQ(yalin.Neden(), nullptr);
  EXPECT_FALSE(yalin.Mi(kYokTuru));
}

TEST(Hataf, KindAndPayloadSurviveThreeWrappings) {
  struct Satir {
    int no;
  };
  Hata ic("klasör yok", kYokTuru);
  ic.Ek(Satir{3});
  // Each Hataf wraps the previous result, so the kind and the Satir payload attached with Ek must
  // be found three causes deep.
  const Hata dis = Hataf("c: %w", Hataf("b: %w", Hataf("a: %w", ic)));
  EXPECT_EQ(dis.Metin(), "c: b: a: klasör yok");
  EXPECT_TRUE(dis.Mi(kYokTuru));
  ASSERT_NE(dis.Bul<Satir>(), nullptr);
  EXPECT_EQ(dis.Bul<Satir>()->no, 3);
}

}  // namespace
}  // namespace temel
