/*
 * Checks that what the page writer emits reads back unchanged. Pages are parsed with gumbo as a
 * browser would parse them. Values are compared after escaping into text and attributes, and after
 * a query value is sent through a live server and decoded there. The embedded script and
 * stylesheet are compared with the asset file and an expected palette.
 */
#include "ag/html.h"

#include <gtest/gtest.h>
#include <gumbo.h>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ag/http.h"
#include "ag/istemci_test.h"
#include "ag/varlik.h"
#include "temel/ozet.h"

namespace ag {
namespace {

// A page parsed as a browser would, for reading back what the writer put in.
class Ayristirilmis {
 public:
  // gumbo_parse needs a NUL-terminated string, so c_str() is used. The output is freed in the
  // destructor, so copying is deleted to keep it from being freed twice.
  explicit Ayristirilmis(const std::string& sayfa) : cikti_(gumbo_parse(sayfa.c_str())) {}
  ~Ayristirilmis() { gumbo_destroy_output(&kGumboDefaultOptions, cikti_); }
  Ayristirilmis(const Ayristirilmis&) = delete;
  Ayristirilmis& operator=(const Ayristirilmis&) = delete;

  // Depth-first search, so the match is the first element in document order; nullptr when no
  // element has the tag.
  const GumboElement* Ilk(GumboTag etiket) const { return bul(cikti_->root, etiket); }
  std::string Nitelik(GumboTag etiket, const char* ad) const {
    const GumboElement* e = Ilk(etiket);
    const GumboAttribute* n = e == nullptr ? nullptr : gumbo_get_attribute(&e->attributes, ad);
    // A missing element or attribute gives "<yok>", which no tested value equals, so an absence
    // fails the comparison instead of matching.
    return n == nullptr ? "<yok>" : n->value;
  }
  std::string Metin(GumboTag etiket) const {
    const GumboElement* e = Ilk(etiket);
    std::string s;
    if (e == nullptr) return "<yok>";
    // Only direct text children are joined; text under nested elements is skipped, so a value that
    // turned into markup would not read back whole.
    for (unsigned i = 0; i < e->children.length; ++i) {
      auto* cocuk = static_cast<const GumboNode*>(e->children.data[i]);
      if (cocuk->type == GUMBO_NODE_TEXT) s += cocuk->v.text.text;
    }
    return s;
  }

 private:
  static const GumboElement* bul(const GumboNode* dugum, GumboTag etiket) {
    if (dugum->type != GUMBO_NODE_ELEMENT) return nullptr;
    if (dugum->v.element.tag == etiket) return &dugum->v.element;
    for (unsigned i = 0; i < dugum->v.element.children.length; ++i)
      if (auto* e = bul(static_cast<const GumboNode*>(dugum->v.element.children.data[i]), etiket))
        return e;
    return nullptr;
  }
  GumboOutput* cikti_;
};

// Read in binary so the bytes compare exactly; a file that cannot be opened gives an empty string.
std::string Oku(const std::string& yol) {
  std::ifstream girdi(yol, std::ios::binary);
  std::ostringstream icerik;
  icerik << girdi.rdbuf();
  return icerik.str();
}

TEST(Html, ValuesReadBackUnchangedFromTextAndAttributes) {
  EXPECT_EQ(HtmlKacir("<>&\"'"), "&lt;&gt;&amp;&#34;&#39;");
  // Built with an explicit length, since a literal would end at the NUL.
  EXPECT_EQ(HtmlKacir(std::string("a\0b", 3)), "a\uFFFDb");
  const std::string degerler[] = {
      "<>&\"'",
      "</p><script>alert(1)</script>",
      "\" onmouseover=\"alert(1)",
      "' autofocus x='",
      "&amp; zaten kaçmış",
      "Şirket Çalışma Ğİ",
  };
  for (const std::string& deger : degerler) {
    SCOPED_TRACE(deger);
    HtmlYazici w;
    w << "<!doctype html>\n<html lang=\"tr\"><body><p title=\"";
    // The same value goes into an attribute and into element text; both must decode back to it,
    // and no script element may appear.
    w.Metin(deger) << "\">";
    w.Metin(deger) << "</p></body></html>";
    const Ayristirilmis sayfa(w.Sonuc());
    EXPECT_EQ(sayfa.Nitelik(GUMBO_TAG_P, "title"), deger);
    EXPECT_EQ(sayfa.Metin(GUMBO_TAG_P), deger);
    EXPECT_EQ(sayfa.Ilk(GUMBO_TAG_SCRIPT), nullptr);
  }
}

TEST(Html, AFolderPathAsAQueryValueReadsBackUnchangedAfterDecoding) {
  // Space becomes "+", '+' "%2B", '&' "%26", '\' "%5C"; 'ş' is the two UTF-8 bytes C5 9F; '~' is
  // kept.
  EXPECT_EQ(SorguKodla("a b+c&d\\ş~"), "a+b%2Bc%26d%5C%C5%9F~");
  // The server decodes the query of the link the browser would follow.
  auto dinleyici = Dinleyici::Ac(0);
  ASSERT_TRUE(dinleyici);
  const int port = dinleyici->Port();
  auto sunucu = HttpSunucusu::Baslat(std::move(*dinleyici), [](const Istek& istek) {
    // The handler echoes the decoded "klasor" query value as the body.
    return Cevap{200, {}, {}, istek.FormDegeri("klasor")};
  });
  ASSERT_TRUE(sunucu);
  const std::string yollar[] = {
      "C:\\Ajans\\Çalışma Klasörü",
      "/ev/ayşe/Müşteriler & Ortaklar/a+b=c",
      "D:\\Yedek #2\\%41?x=1",
  };
  for (const std::string& yol : yollar) {
    SCOPED_TRACE(yol);
    HtmlYazici w;
    w << "<!doctype html>\n<html lang=\"tr\"><body><a href=\"/jeton/pano?klasor=";
    w.Sorgu(yol) << "\">Pano</a></body></html>";
    // The href is taken from the parsed page, so character references are already decoded, as a
    // browser would decode them before following the link.
    const std::string hedef = Ayristirilmis(w.Sonuc()).Nitelik(GUMBO_TAG_A, "href");
    const auto sonuc = deneme::HamIstek(
        port, "GET " + hedef + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    ASSERT_TRUE(sonuc.cevap);
    EXPECT_EQ(sonuc.cevap->govde, yol);
  }
}

TEST(Varlik, ThePolicyHashAndThePageCarryTheScriptFileByteForByte) {
  const std::string dosya = Oku(NORVAK_VARLIK "/betik.js");
  ASSERT_FALSE(dosya.empty());
  EXPECT_EQ(betik().Metin(), dosya);
  // The hash must be the Base64 of the SHA-256 of the file's bytes.
  EXPECT_EQ(betikOzeti(), temel::Base64(temel::Sha256(dosya)));

  HtmlYazici w;
  w << "<!doctype html>\n<html lang=\"tr\"><head><script>" << betik()
    << "</script></head><body></body></html>";
  EXPECT_EQ(Ayristirilmis(w.Sonuc()).Metin(GUMBO_TAG_SCRIPT), dosya);
}

// The custom properties declared in the first rule whose selector is exactly this.
std::map<std::string, std::string> Degiskenler(std::string_view css, std::string_view secici) {
  std::map<std::string, std::string> sonuc;
  // Matching the selector followed by " {" keeps ":root" from matching the ":root[data-tema…]"
  // rule.
  const std::size_t bas = css.find(std::string(secici) + " {");
  if (bas == std::string_view::npos) return sonuc;
  const std::size_t ac = css.find('{', bas), kapa = css.find('}', ac);
  // The body runs from the first '{' to the next '}', so a nested brace would cut it short.
  std::string_view govde = css.substr(ac + 1, kapa - ac - 1);
  while (!govde.empty()) {
    const std::size_t son = govde.find(';');
    std::string_view bildirim = govde.substr(0, son);
    const std::size_t ikiNokta = bildirim.find(':');
    if (ikiNokta != std::string_view::npos) {
      auto kirp = [](std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
          s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return std::string(s);
      };
      const std::string ad = kirp(bildirim.substr(0, ikiNokta));
      // Names and values are trimmed, and only "--" names are kept: "  --kart: #fff" gives
      // "--kart" mapped to "#fff".
      if (ad.starts_with("--")) sonuc[ad] = kirp(bildirim.substr(ikiNokta + 1));
    }
    // A last declaration with no ';' is still read before the loop ends.
    if (son == std::string_view::npos) break;
    govde.remove_prefix(son + 1);
  }
  return sonuc;
}

TEST(Varlik, ThePaletteIsLightOnTheRootAndDarkOnlyOnScreensThatAskForIt) {
  const std::string_view css = ortakStil().Metin();
  const auto acik = Degiskenler(css, ":root");
  const auto koyu = Degiskenler(css, ":root[data-tema=\"koyu\"]");
  // The dark rule lives inside the screen-only block, so paper stays light.
  const std::size_t ekran = css.find("@media screen {");
  ASSERT_NE(ekran, std::string_view::npos);
  // Only the order is checked: the dark rule comes after the start of the screen block.
  EXPECT_LT(ekran, css.find(":root[data-tema=\"koyu\"]"));
  struct Renk {
    const char* ad;
    const char* acik;
    const char* koyu;
  };
  const Renk renkler[] = {
      {"--zemin", "#f5f6f8", "#11151b"},
      {"--kart", "#fff", "#1a2029"},
      {"--metin", "#1c2330", "#e7eaef"},
      {"--soluk", "#5d6677", "#a7b0bd"},
      {"--cizgi", "#dfe3e9", "#2f3743"},
      {"--vurgu", "#0b6b66", "#5cc8bd"},
      {"--vurgu-acik", "#e3f2f0", "#133a37"},
      {"--vurgu-ustu", "#fff", "#0b1f1d"},
      {"--uyari", "#8a5300", "#f2b968"},
      {"--uyari-zemin", "#fff4e0", "#33270f"},
      {"--uyari-cizgi", "#f0d9b0", "#6e5524"},
      {"--hata", "#b42318", "#ff9b91"},
      {"--hata-zemin", "#fdecea", "#3d1b1a"},
      {"--hata-ustu", "#fff", "#2a0b09"},
      {"--kenar", "#7d8797", "#8590a2"},
      {"--baslik-zemin", "#fafbfc", "#212833"},
      {"--etiket-zemin", "#eef0f3", "#2b3340"},
      {"--adim-cizgi", "#c5ccd6", "#4a5466"},
      {"--golge", "rgba(28,35,48,.35)", "rgba(0,0,0,.55)"},
  };
  for (const Renk& r : renkler) {
    SCOPED_TRACE(r.ad);
    EXPECT_EQ(acik.count(r.ad) ? acik.at(r.ad) : "<yok>", r.acik);
    EXPECT_EQ(koyu.count(r.ad) ? koyu.at(r.ad) : "<yok>", r.koyu);
  }
  // Equal counts mean neither rule declares a property beyond the listed ones.
  EXPECT_EQ(acik.size(), std::size(renkler));
  EXPECT_EQ(koyu.size(), std::size(renkler));
}

}  // namespace
}  // namespace ag
