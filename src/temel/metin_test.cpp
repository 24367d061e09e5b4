#include "temel/metin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "temel/bicim.h"

namespace temel {
namespace {

TEST(Metin, InvalidByteCountsAsOneCodePoint) {
  const struct {
    std::string_view metin;
    std::size_t sayi;
  } tablo[] = {
      {"", 0},
      {"abc", 3},
      {"şç", 2},
      {"a\xff"
       "b",
       3},
      {"\xe2\x82", 2},      // a sequence cut short is one code point per byte
      {"\xed\xa0\x80", 3},  // an encoded surrogate
      {"\xc0\xaf", 2},      // an overlong form
      {"a😀", 2},
  };
  for (const auto& s : tablo) EXPECT_EQ(KodNoktasiSay(s.metin), s.sayi) << Tirnakla(s.metin);
}

TEST(Metin, CutsAfterCodePoints) {
  const struct {
    std::string_view metin;
    std::size_t n;
    std::string_view beklenen;
  } tablo[] = {
      {"şeker", 2, "şe"},
      {"ab", 5, "ab"},
      {"ab", 0, ""},
      {"a😀b", 2, "a😀"},
      {"\xff"
       "ab",
       1, "\xff"},
  };
  for (const auto& s : tablo) EXPECT_EQ(IlkKodNoktalari(s.metin, s.n), s.beklenen) << s.metin;
}

TEST(Metin, InvalidBytesAreReplacedOneByOne) {
  const struct {
    std::string_view metin;
    std::string_view duzelmis;
  } tablo[] = {
      {"Ödeme", "Ödeme"},
      {"\xef\xbf\xbd", "\uFFFD"},
      {"a\xff"
       "b",
       "a\uFFFD"
       "b"},
      {"\xe2\x82", "\uFFFD\uFFFD"},
      {"\xc0\xaf", "\uFFFD\uFFFD"},
      {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xf0\x9f\x98\x80", "😀"},
  };
  for (const auto& s : tablo) {
    EXPECT_EQ(Utf8Duzelt(s.metin), s.duzelmis) << Tirnakla(s.metin);
    EXPECT_EQ(GecerliUtf8(s.metin), s.metin == s.duzelmis) << Tirnakla(s.metin);
  }
}

// A long text is judged many bytes at a time: a broken or a whole sequence is seen at
// every offset from a block's start, and across the boundary of two blocks.
TEST(Metin, Utf8IsCheckedAtEveryOffsetOfALongText) {
  const struct {
    std::string_view parca;
    bool gecerli;
  } tablo[] = {
      {"ş", true},
      {"😀", true},
      {"€", true},
      {"şğ", true},
      {"ğüşiöçĞÜŞİÖÇ", true},
      {"ğüş\x80iöç", false},  // a continuation alone among two-byte letters
      {"\xff", false},
      {"\xc0\xaf", false},      // an overlong form
      {"\xc5\xc5", false},      // a lead byte where a continuation belongs
      {"\xc5", false},          // a lead byte without its continuation
      {"\x9f", false},          // a continuation without its lead byte
      {"\xf0\x9f\x98", false},  // a sequence cut short
      {"\xed\xa0\x80", false},  // a surrogate
  };
  for (const auto& s : tablo)
    for (std::size_t yer = 0; yer <= 140; ++yer) {
      std::string metin(150, 'a');
      metin.insert(yer, s.parca);
      EXPECT_EQ(GecerliUtf8(metin), s.gecerli) << Tirnakla(metin);
      // The same part ending the text, so that no block reaches past its end.
      const std::string sonda = metin.substr(0, yer + s.parca.size());
      EXPECT_EQ(GecerliUtf8(sonda), s.gecerli) << Tirnakla(sonda);
    }
}

// The check takes runs of ASCII and two-byte letters many bytes at a time and only the
// rest a character at a time: it must agree with the plain walk over code points
// wherever a broken, overlong or longer sequence falls among letters of either kind,
// across every block boundary, and when the text is cut at any byte.
TEST(Metin, Utf8CheckAgreesWithTheWalkOverCodePoints) {
  const auto yuruyerek = [](std::string_view metin) {
    for (std::size_t i = 0; i < metin.size();)
      if (!KodNoktasiCoz(metin, i)) return false;
    return true;
  };
  const std::string_view zeminler[] = {"a", "ş", "aş", "ğüa", "€ş"};
  const std::string_view parcalar[] = {
      "",
      "\x80",      // a continuation alone
      "\xc5",      // a lead byte without its continuation
      "\xc5\xc5",  // a lead byte where a continuation belongs
      "\xc2\x80",  // the first and the last two-byte character
      "\xdf\xbf",
      "\xc0\xaf",  // overlong forms
      "\xc1\xbf",
      "\xe0\x80\xaf",
      "\xf0\x8f\xbf\xbf",
      "\xe0\xa0\x80",  // three bytes: the first, the last before the surrogates
      "\xed\x9f\xbf",
      "\xed\xa0\x80",      // a surrogate
      "\xef\xbf\xbd",      // U+FFFD itself
      "\xf0\x9f\x98\x80",  // four bytes, whole and cut short
      "\xf0\x9f\x98",
      "\xf4\x8f\xbf\xbf",  // U+10FFFF and beyond it
      "\xf4\x90\x80\x80",
      "\xf5\x80\x80\x80",
      "\xff",
  };

  for (const std::string_view zemin : zeminler) {
    std::string uzun;
    while (uzun.size() < 160) uzun += zemin;
    for (const std::string_view parca : parcalar)
      for (std::size_t yer = 0; yer <= 140; ++yer) {
        std::string metin = uzun;
        metin.insert(yer, parca);
        for (const std::size_t boy : {metin.size(), yer + parca.size(), yer + parca.size() + 1}) {
          const std::string_view kesik = std::string_view(metin).substr(0, boy);
          EXPECT_EQ(GecerliUtf8(kesik), yuruyerek(kesik)) << Tirnakla(kesik);
        }
      }
  }
}

TEST(Metin, Utf16JoinsSurrogatePairs) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view baytlar;
    bool buyukSonlu;
    std::string_view beklenen;
  } tablo[] = {
      {"a\0\x5f\x01"sv, false, "aş"},
      {"\0a\x01\x5f"sv, true, "aş"},
      {"\xe9\0\xff\x07\0\x08\xac\x20\xff\xff"sv, false, "é\u07FF\u0800€\uFFFF"},
      {"\x3d\xd8\x00\xde"sv, false, "😀"},
      {"\xd8\x3d\xde\x00"sv, true, "😀"},
      {"\x3d\xd8"
       "a\0"sv,
       false,
       "\uFFFD"
       "a"},                            // a high surrogate without its pair
      {"\x00\xde"sv, false, "\uFFFD"},  // a low surrogate alone
      {"\x3d\xd8"sv, false, "\uFFFD"},  // a high surrogate at the end
      {"a\0b"sv, false, "a"},           // an odd final byte
  };
  for (const auto& s : tablo) {
    EXPECT_EQ(Utf16Coz(s.baytlar, s.buyukSonlu), s.beklenen) << Tirnakla(s.baytlar);
    // Appended, the text before stays and the decoded text follows it.
    std::string ekli = "öncesi ";
    Utf16Ekle(ekli, s.baytlar, s.buyukSonlu);
    EXPECT_EQ(ekli, "öncesi " + std::string(s.beklenen)) << Tirnakla(s.baytlar);
  }
}

// Every code unit outside the surrogates, in either byte order, between ASCII letters,
// decodes as its own code point written by Utf8Ekle.
TEST(Metin, Utf16DecodesEveryCodeUnitAsItsCodePoint) {
  for (char32_t kod = 0; kod <= 0xFFFF; ++kod) {
    if (kod >= 0xD800 && kod <= 0xDFFF) continue;
    std::string beklenen = "a";
    Utf8Ekle(beklenen, kod);
    beklenen += 'b';
    const auto b0 = static_cast<char>(kod & 0xFF);
    const auto b1 = static_cast<char>(kod >> 8);
    const std::string kucukSonlu = {'a', '\0', b0, b1, 'b', '\0'};
    const std::string buyukSonlu = {'\0', 'a', b1, b0, '\0', 'b'};
    ASSERT_EQ(Utf16Coz(kucukSonlu, false), beklenen) << static_cast<std::uint32_t>(kod);
    ASSERT_EQ(Utf16Coz(buyukSonlu, true), beklenen) << static_cast<std::uint32_t>(kod);
  }
}

TEST(Metin, GeneralCategoriesAndWhiteSpace) {
  const struct {
    char32_t kod;
    bool harf, rakam, sayi, isaret, bicim, noktalama, sembol, bosluk;
  } tablo[] = {
      {U'ğ', true, false, false, false, false, false, false, false},
      {U'٣', false, true, true, false, false, false, false, false},  // Arabic-Indic three
      {U'½', false, false, true, false, false, false, false, false},
      {U'\u0307', false, false, false, true, false, false, false, false},
      {U'\u200b', false, false, false, false, true, false, false, false},  // not white space
      {U'\ufeff', false, false, false, false, true, false, false, false},
      {U'«', false, false, false, false, false, true, false, false},
      {U'₺', false, false, false, false, false, false, true, false},
      {U'\u00a0', false, false, false, false, false, false, false, true},
      {U'\u3000', false, false, false, false, false, false, false, true},
      {U'\u0085', false, false, false, false, false, false, false, true},
      {U'\t', false, false, false, false, false, false, false, true},
  };
  for (const auto& s : tablo) {
    const auto kod = static_cast<std::uint32_t>(s.kod);
    EXPECT_EQ(HarfMi(s.kod), s.harf) << std::hex << kod;
    EXPECT_EQ(RakamMi(s.kod), s.rakam) << std::hex << kod;
    EXPECT_EQ(SayiMi(s.kod), s.sayi) << std::hex << kod;
    EXPECT_EQ(IsaretMi(s.kod), s.isaret) << std::hex << kod;
    EXPECT_EQ(BicimMi(s.kod), s.bicim) << std::hex << kod;
    EXPECT_EQ(NoktalamaMi(s.kod), s.noktalama) << std::hex << kod;
    EXPECT_EQ(SembolMu(s.kod), s.sembol) << std::hex << kod;
    EXPECT_EQ(BoslukMu(s.kod), s.bosluk) << std::hex << kod;
  }
}

// Only non-spacing marks: a spacing or an enclosing mark takes its own place.
TEST(Metin, NonSpacingMarks) {
  const struct {
    char32_t kod;
    bool beklenen;
  } tablo[] = {
      {U'\u0327', true},   // combining cedilla
      {U'\u0903', false},  // Devanagari visarga, a spacing mark
      {U'\u20dd', false},  // enclosing circle
      {U'c', false},
  };
  for (const auto& s : tablo)
    EXPECT_EQ(YerKaplamayanIsaretMi(s.kod), s.beklenen)
        << std::hex << static_cast<std::uint32_t>(s.kod);
}

// Title-case letters such as ǅ are neither; ß is lower case without an upper-case form.
TEST(Metin, UpperAndLowerCaseLetterCategories) {
  const struct {
    char32_t kod;
    bool buyuk, kucuk;
  } tablo[] = {
      {U'A', true, false}, {U'Ş', true, false},  {U'İ', true, false},  {U'ı', false, true},
      {U'ß', false, true}, {U'ǅ', false, false}, {U'7', false, false}, {U'-', false, false},
  };
  for (const auto& s : tablo) {
    EXPECT_EQ(BuyukHarfMi(s.kod), s.buyuk) << static_cast<std::uint32_t>(s.kod);
    EXPECT_EQ(KucukHarfMi(s.kod), s.kucuk) << static_cast<std::uint32_t>(s.kod);
  }
}

TEST(Metin, SimpleCaseMappingIgnoresLanguage) {
  const struct {
    char32_t kod, buyuk, kucuk;
  } tablo[] = {
      {U'i', U'I', U'i'}, {U'ı', U'I', U'ı'}, {U'İ', U'İ', U'i'}, {U'ß', U'ß', U'ß'},
      {U'ş', U'Ş', U'ş'}, {U'ǅ', U'Ǆ', U'ǆ'}, {U'7', U'7', U'7'},
  };
  for (const auto& s : tablo) {
    EXPECT_EQ(BuyukHarf(s.kod), s.buyuk) << static_cast<std::uint32_t>(s.kod);
    EXPECT_EQ(KucukHarf(s.kod), s.kucuk) << static_cast<std::uint32_t>(s.kod);
  }
  EXPECT_EQ(Buyut("ığdır straße"), "IĞDIR STRAßE");
  EXPECT_EQ(Kucult("İZMİR"), "izmir");
  EXPECT_EQ(Buyut("a\xff"), "A\uFFFD");
}

TEST(Metin, SimpleCaseFoldingEquality) {
  const struct {
    std::string_view a, b;
    bool esit;
  } tablo[] = {
      {"Workbook", "WORKBOOK", true},
      {"ſ", "s", true},
      {"\u212a", "k", true},  // Kelvin sign
      {"Ğ", "ğ", true},
      {"İ", "i", false},
      {"ı", "I", false},
      {"ß", "ss", false},
      {"ab", "abc", false},
      {"", "", true},
  };
  for (const auto& s : tablo) EXPECT_EQ(KatlanmisEsit(s.a, s.b), s.esit) << s.a << " " << s.b;
}

TEST(Metin, LookAlikeNamesShareOneForm) {
  struct durum {
    const char* ad;
    std::string metin;
    std::string denk;
  };
  const durum durumlar[] = {
      {"full-width letters", "\uFF21\uFF59\u015Fe Tekstil", "Ay\u015Fe Tekstil"},
      {"full-width digits and punctuation", "Ekim\uFF08\uFF12\uFF10\uFF12\uFF16\uFF09.xlsx",
       "Ekim(2026).xlsx"},
      {"ideographic space", "Ay\u015Fe\u3000Tekstil", "Ay\u015Fe Tekstil"},
      {"s and a separate cedilla", "Ays\u0327e", "Ay\u015Fe"},
      {"I and a separate dot above", "I\u0307zmir", "\u0130zmir"},
      {"marks in another order", "a\u0323\u0302", "\u1EAD"},
      {"full-width s and a separate cedilla", "\uFF53\u0327", "\u015F"},
      {"already composed", "\u00C7a\u011Flar \u00D6z\u00FCt\u00FC",
       "\u00C7a\u011Flar \u00D6z\u00FCt\u00FC"},
      {"letter case kept", "AYSE ayse", "AYSE ayse"},
      {"half-width katakana not folded", "\uFF76", "\uFF76"},
      {"invalid byte", "a\xFF", "a\uFFFD"},
  };
  for (const durum& d : durumlar) EXPECT_EQ(Denk(d.metin), d.denk) << d.ad;
}

TEST(Metin, TrimsAndSplitsByWhiteSpace) {
  const struct {
    std::string_view metin;
    std::string_view kirpik;
    std::vector<std::string_view> parcalar;
  } tablo[] = {
      {"\u00a0 a b\u3000", "a b", {"a", "b"}},
      {"\t\r\n\u0085", "", {}},
      {"", "", {}},
      {"\u200bx\u200b", "\u200bx\u200b", {"\u200bx\u200b"}},
      {"\xff a\u2003\u2003b \xff", "\xff a\u2003\u2003b \xff", {"\xff", "a", "b", "\xff"}},
  };
  for (const auto& s : tablo) {
    EXPECT_EQ(Kirp(s.metin), s.kirpik) << Tirnakla(s.metin);
    EXPECT_EQ(Parcala(s.metin), s.parcalar) << Tirnakla(s.metin);
  }
  EXPECT_EQ(BoslukDaralt("  Ödeme \t\n Tutarı\u00a0(TL)  "), "Ödeme Tutarı (TL)");
}

// Trimming as a walk over every code point asking ICU, which the trimming at the ends
// must match byte for byte.
std::string_view KodNoktasiylaKirp(std::string_view metin) {
  std::size_t bas = 0;
  for (std::size_t i = 0; i < metin.size(); bas = i)
    if (!BoslukMu(KodNoktasiOku(metin, i))) break;
  std::size_t son = bas;
  for (std::size_t i = bas; i < metin.size();)
    if (!BoslukMu(KodNoktasiOku(metin, i))) son = i;
  return metin.substr(bas, son - bas);
}

TEST(Metin, TrimmingAtTheEndsMatchesTheWalkOverCodePoints) {
  const std::string_view zor[] = {
      "",
      " \t\r\n\v\f",
      "\u00a0Tutar\u00a0",
      "\u3000\u3000açıklama\u3000",
      "\u200bx\u200b",      // a zero-width space is no white space
      "\u180ex\u180e",      // nor is the Mongolian vowel separator
      "\x1c\x1dx\x1e\x1f",  // nor are the information separators
      "\xff \xff",
      " \x80\x80 ",
      "\xe2\x80 x \xe2\x80",  // a space's form cut short
      "x\xe2\xe2\x80\x80",    // an invalid byte before a whole space
      "\xf0\xe2\x80\x80x",    // a lead byte a space's form cannot continue
      "\xe3\x80\x80\xe3\x80",
      "\xc2\x85\xc2\xa0x\xc2",
      "ı\u2028\u2029\u202f\u205f\u1680",
      "  \u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a ",
      "ğüşiöç",
      "a\u00a0\u00a0b",
      "\xed\xa0\x80 ",      // an encoded surrogate
      " \xf4\x90\x80\x80",  // beyond U+10FFFF
      "x\u00a0",            // one end visible ASCII, the other white space
      "\u3000x",
      "~\t",
      "\x7f~",
      "a b",
  };
  for (const std::string_view metin : zor)
    EXPECT_EQ(Kirp(metin), KodNoktasiylaKirp(metin)) << Tirnakla(metin);

  // Every code point alone: exactly the white space is trimmed away.
  for (char32_t kod = 0; kod <= 0x10FFFF; ++kod) {
    if (!KodNoktasiMi(kod)) continue;
    std::string tek;
    Utf8Ekle(tek, kod);
    ASSERT_EQ(Kirp(tek).empty(), BoslukMu(kod)) << static_cast<std::uint32_t>(kod);
  }
}

}  // namespace
}  // namespace temel
