#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace tablo
