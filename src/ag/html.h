#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The writer that every page is built with. A value can only enter a page escaped for
// its place; markup enters only as Guvenli, which fixed text of the program and the
// embedded page assets make, never a value that came in from outside.
namespace ag {

class Guvenli {
 public:
  // Markup written into the program: a string literal, checked at compile time.
  template <std::size_t N>
  consteval Guvenli(const char (&metin)[N]) : metin_(metin, N - 1) {}

  std::string_view Metin() const { return metin_; }

 private:
  explicit Guvenli(std::string_view gomulu) : metin_(gomulu) {}
  friend Guvenli betik();
  friend Guvenli ortakStil();
  friend Guvenli temaStili();
  friend Guvenli gezintiStili();

  std::string_view metin_;
};

// A value as element text or inside a double-quoted attribute: & < > " ' become
// character references, so the value can end neither; a NUL byte becomes U+FFFD.
std::string HtmlKacir(std::string_view deger);

// A value as one value of a URL query: every byte but letters, digits and "-_.~"
// percent-encoded, a space as "+". The result needs no further escaping in an attribute.
std::string SorguKodla(std::string_view deger);

class HtmlYazici {
 public:
  HtmlYazici& operator<<(Guvenli isaret) {
    cikti_ += isaret.Metin();
    return *this;
  }
  // Element text or a double-quoted attribute value.
  HtmlYazici& Metin(std::string_view deger) {
    cikti_ += HtmlKacir(deger);
    return *this;
  }
  // One value of a link's query, inside its attribute: "pano?klasor=" then this.
  HtmlYazici& Sorgu(std::string_view deger) {
    cikti_ += SorguKodla(deger);
    return *this;
  }

  const std::string& Sonuc() const { return cikti_; }
  std::string Bitir() && { return std::move(cikti_); }

 private:
  std::string cikti_;
};

}  // namespace ag
