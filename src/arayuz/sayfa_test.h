#pragma once

#include <gtest/gtest.h>
#include <gumbo.h>

#include <string>
#include <string_view>
#include <vector>

// A page parsed as a browser would, for tests that read back elements, attributes and
// texts instead of searching the markup.
namespace arayuz::deneme {

class AyrikSayfa {
 public:
  explicit AyrikSayfa(const std::string& html) : cikti_(gumbo_parse(html.c_str())) {}
  ~AyrikSayfa() { gumbo_destroy_output(&kGumboDefaultOptions, cikti_); }
  AyrikSayfa(const AyrikSayfa&) = delete;
  AyrikSayfa& operator=(const AyrikSayfa&) = delete;

  const GumboNode* Kok() const { return cikti_->root; }

  // Every element of the tag below `ust` (the whole page without one), in page order.
  std::vector<const GumboNode*> Hepsi(GumboTag etiket, const GumboNode* ust = nullptr) const {
    std::vector<const GumboNode*> bulunan;
    topla(ust == nullptr ? Kok() : ust, etiket, bulunan);
    return bulunan;
  }
  // The texts of the elements of the tag below `ust`, in page order.
  std::vector<std::string> Metinler(GumboTag etiket, const GumboNode* ust = nullptr) const {
    std::vector<std::string> m;
    for (const GumboNode* d : Hepsi(etiket, ust)) m.push_back(Metin(d));
    return m;
  }
  // The elements of the tag whose class list holds the class.
  std::vector<const GumboNode*> Sinifli(GumboTag etiket, std::string_view sinif,
                                        const GumboNode* ust = nullptr) const {
    std::vector<const GumboNode*> bulunan;
    for (const GumboNode* d : Hepsi(etiket, ust))
      if (SinifVar(d, sinif)) bulunan.push_back(d);
    return bulunan;
  }

  // The first link whose text is `metin`, null when the page has none.
  const GumboNode* Baglanti(std::string_view metin) const {
    for (const GumboNode* a : Hepsi(GUMBO_TAG_A))
      if (Metin(a) == metin) return a;
    return nullptr;
  }

  // The text of the first message box of the kind (a div of the classes "kutu" and
  // `tur`: "hata", "bilgi" …), "<yok>" when the page has none.
  std::string Kutu(std::string_view tur) const {
    for (const GumboNode* d : Sinifli(GUMBO_TAG_DIV, "kutu"))
      if (SinifVar(d, tur)) return Metin(d);
    return "<yok>";
  }

  // The cells' texts of every body row of the table whose first header is `ilk`, the
  // `sira`-th such table counted from 0; a failure when there is none.
  std::vector<std::vector<std::string>> Tablo(std::string_view ilk, std::size_t sira = 0) const {
    for (const GumboNode* t : Hepsi(GUMBO_TAG_TABLE)) {
      const auto th = Hepsi(GUMBO_TAG_TH, t);
      if (th.empty() || Metin(th[0]) != ilk || sira-- > 0) continue;
      std::vector<std::vector<std::string>> satirlar;
      for (const GumboNode* tr : Hepsi(GUMBO_TAG_TR, Hepsi(GUMBO_TAG_TBODY, t).at(0))) {
        std::vector<std::string> hucreler;
        for (const GumboNode* td : Hepsi(GUMBO_TAG_TD, tr)) hucreler.push_back(Metin(td));
        satirlar.push_back(std::move(hucreler));
      }
      return satirlar;
    }
    ADD_FAILURE() << "no table " << ilk;
    return {};
  }

  // The attribute's value, "<yok>" when the element has none.
  static std::string Nitelik(const GumboNode* d, const char* ad) {
    const GumboAttribute* n = gumbo_get_attribute(&d->v.element.attributes, ad);
    return n == nullptr ? "<yok>" : n->value;
  }
  static bool SinifVar(const GumboNode* d, std::string_view sinif) {
    const std::string siniflar = " " + Nitelik(d, "class") + " ";
    return siniflar.find(" " + std::string(sinif) + " ") != std::string::npos;
  }
  // All text inside the element, joined.
  static std::string Metin(const GumboNode* d) {
    if (d->type == GUMBO_NODE_TEXT || d->type == GUMBO_NODE_WHITESPACE) return d->v.text.text;
    std::string s;
    if (d->type == GUMBO_NODE_ELEMENT)
      for (unsigned i = 0; i < d->v.element.children.length; ++i)
        s += Metin(static_cast<const GumboNode*>(d->v.element.children.data[i]));
    return s;
  }

 private:
  static void topla(const GumboNode* d, GumboTag etiket, std::vector<const GumboNode*>& bulunan) {
    if (d->type != GUMBO_NODE_ELEMENT) return;
    if (d->v.element.tag == etiket) bulunan.push_back(d);
    for (unsigned i = 0; i < d->v.element.children.length; ++i)
      topla(static_cast<const GumboNode*>(d->v.element.children.data[i]), etiket, bulunan);
  }

  GumboOutput* cikti_;
};

}  // namespace arayuz::deneme
