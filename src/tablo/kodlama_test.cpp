#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tablo/okuyucu_ic.h"

namespace tablo {
namespace {

using namespace std::string_literals;

TEST(Kodlama, ByteOrderMarksChooseTheEncoding) {
  const struct {
    std::string baytlar;
    std::string metin;
  } ornekler[] = {
      {"", ""},
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB\xBFÖdeme", "Ödeme"},
      {"Ödeme", "Ödeme"},
      {"\xFF\xFE\xD6\x00"
       "d\x00"
       "\x3D\xD8\x00\xDE"s,
       "Öd😀"},
      {"\xFE\xFF\x00\xD6\x00"
       "d\xD8\x3D\xDE\x00"s,
       "Öd😀"},
      {"\xFF\xFE"
       "a\x00"
       "\x00\xD8"
       "b\x00"
       "c"s,
       "a\uFFFDb"},  // a lone surrogate; an odd byte
      {"\xFF\xFE", ""},
      {"\xFF", "\u00FF"},
      // Only the first bytes can be a UTF-16 mark.
      {"\xEF\xBB\xBF\xFF\xFE", "ÿş"},
  };
  for (const auto& o : ornekler) EXPECT_EQ(metin(o.baytlar), o.metin) << o.baytlar;
}

TEST(Kodlama, InvalidUtf8IsTheTurkishWindowsCodePage) {
  const struct {
    std::string baytlar;
    std::string metin;
  } ornekler[] = {
      {"\xD6\x64\x65\x6D\x65\x20\x54\x75\x74\x61\x72\xFD", "Ödeme Tutarı"},
      {"\xD0\xDD\xDE\xF0\xFD\xFE\xC7\xE7\xD6\xF6\xDC\xFC", "ĞİŞğışÇçÖöÜü"},
      {"\x80\x8A\x9A\x9F\xA0\xFF", "€ŠšŸ\u00A0ÿ"},
      // Bytes the code page leaves unassigned decode to the control characters of the
      // same value instead of failing.
      {"\x81\x8D\x8E\x8F\x90\x9D\x9E", "\u0081\u008D\u008E\u008F\u0090\u009D\u009E"},
      {"\xEF\xBB\xBF\xFD", "ı"},
  };
  for (const auto& o : ornekler) EXPECT_EQ(metin(o.baytlar), o.metin) << o.baytlar;
}

TEST(Kodlama, MostlyValidUtf8KeepsItsLettersAroundBrokenBytes) {
  const auto tekrar = [](std::string_view s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  const struct {
    std::string baytlar;
    std::string metin;
  } ornekler[] = {
      // Twenty multi-byte sequences and one cut letter: UTF-8, the stray byte replaced.
      {tekrar("ç", 20) + "\xC4;", tekrar("ç", 20) + "\uFFFD;"},
      {tekrar("ç", 19) + "\xC4;", tekrar("\u00C3\u00A7", 19) + "\u00C4;"},
      // Twenty sequences for each invalid byte, four-byte ones counting alike.
      {tekrar("😀", 20) + "\xFF", tekrar("😀", 20) + "\uFFFD"},
      {tekrar("ş", 39) + "\xE2\x82" + "x", tekrar("\u00C5\u0178", 39) + "\u00E2\u201Ax"},
      {tekrar("ş", 40) + "\xE2\x82" + "x", tekrar("ş", 40) + "\uFFFD\uFFFDx"},
      {tekrar("ş", 19) + "\xFE", tekrar("\u00C5\u0178", 19) + "ş"},
      // Windows-1254 full of letters that no UTF-8 sequence is made of.
      {tekrar("\xD6\xDE\xFD", 20), tekrar("ÖŞı", 20)},
  };
  for (const auto& o : ornekler) EXPECT_EQ(metin(o.baytlar), o.metin) << o.baytlar;
}

}  // namespace
}  // namespace tablo
