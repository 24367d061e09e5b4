/*
 * Escapes a value for HTML text or a double-quoted attribute, and encodes it as one URL query
 * value; both walk the input byte by byte into a new string reserved at the input's size.
 */
#include "ag/html.h"

namespace ag {

std::string HtmlKacir(std::string_view deger) {
  std::string s;
  s.reserve(deger.size());
  for (char c : deger) {
    switch (c) {
      case '&':
        s += "&amp;";
        break;
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '"':
        s += "&#34;";
        break;
      case '\'':
        s += "&#39;";
        break;
      case '\0':
        s += "\uFFFD";
        break;
      default:
        s += c;
    }
  }
  return s;
}

std::string SorguKodla(std::string_view deger) {
  static constexpr char kRakam[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(deger.size());
  for (char c : deger) {
    // Compared as unsigned so that `b >> 4` below stays within 0 to 15; UTF-8 bytes such as 0xC5
    // fail every test and are percent-encoded.
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      s += c;
    } else if (c == ' ') {
      s += '+';
    } else {
      s += '%';
      // For 0xC5: 0xC5 >> 4 is 12, giving 'C', and 0xC5 & 0xF is 5, giving '5', so the byte goes
      // out as "%C5".
      s += kRakam[b >> 4];
      s += kRakam[b & 0xF];
    }
  }
  return s;
}

}  // namespace ag
