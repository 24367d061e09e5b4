/*
 * Tests the XML reader with in-memory sources that hand out text in small steps and a recorder
 * that writes each event as one string. The cases cover tokens cut across reads, attribute lookup
 * by namespace, refusal of DOCTYPEs and foreign encodings, error messages, empty documents,
 * root-only reads, and errors from handlers and sources.
 */
#include <expat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tablo/xlsx_yazici_test.h"
#include "tablo/xml_okuyucu_ic.h"

namespace tablo {
namespace {

// A source over a text that hands out at most `adim` bytes per read, so that tokens
// straddle the reads.
xmlKaynagi metinKaynagi(const std::string& metin, std::size_t adim = 1 << 16) {
  // The text is held by reference and must outlive the source; a temporary string lives until the
  // end of the full expression, which covers the read. Each call copies the least of the buffer
  // size, `adim` and what is left, and returns 0 at the end.
  return [&metin, adim, konum = std::size_t{0}](char* tampon, std::size_t boyut) mutable {
    const std::size_t n = std::min({boyut, adim, metin.size() - konum});
    std::memcpy(tampon, metin.data() + konum, n);
    konum += n;
    return temel::HataVeya<std::size_t>(n);
  };
}

// The events as one line each: "<ad", ">ad", and the character data gathered between.
struct kayitci {
  std::vector<std::string> olaylar;
  std::string metin;

  // Character data gathers in `metin` and is flushed as one entry at the next start or end, so
  // text Expat delivers in pieces, as around "&amp;" or a character reference, compares as one
  // string.
  xmlOlaylari isleyici() {
    return {.basla =
                [this](std::string_view ad, const xmlNitelikleri&) {
                  bosalt();
                  olaylar.push_back("<" + std::string(ad));
                  return temel::Durum();
                },
            .bitir =
                [this](std::string_view ad) {
                  bosalt();
                  olaylar.push_back(">" + std::string(ad));
                  return temel::Durum();
                },
            .metin =
                [this](std::string_view parca) {
                  metin += parca;
                  return temel::Durum();
                }};
  }
  void bosalt() {
    if (!metin.empty()) olaylar.push_back(std::exchange(metin, ""));
  }
};

// Steps of 1 and 7 cut tokens across reads; the comment and processing instruction give no event,
// and the CDATA content "<e>" arrives as text.
TEST(XmlOkuyucu, OlaylarParcalarArasindaBolunmedenGelir) {
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><a xmlns=\"u\"><b>x &amp; &#x41;&#66;</b>"
      "<c/><!-- not --><?pi ?><d><![CDATA[<e>]]></d></a>";
  for (const std::size_t adim : {std::size_t{1}, std::size_t{7}, xml.size()}) {
    kayitci k;
    ASSERT_TRUE(xmlAkit(metinKaynagi(xml, adim), k.isleyici())) << adim;
    EXPECT_EQ(k.olaylar, (std::vector<std::string>{"<a", "<b", "x & AB", ">b", "<c", ">c", "<d",
                                                   "<e>", ">d", ">a"}))
        << adim;
  }
}

TEST(XmlOkuyucu, NitelikYerelAdlaVeAdUzayiylaBulunur) {
  const std::string xml =
      "<a xmlns:r=\"http://r\" xmlns:x=\"http://x\" x:id=\"1\" r:id=\"2\" name=\"n &lt; m\"/>";
  std::vector<std::string> bulunan;
  auto bul = [&](std::optional<std::string_view> d) {
    bulunan.push_back(d ? std::string(*d) : "(yok)");
  };
  const xmlOlaylari olaylar{.basla = [&](std::string_view, const xmlNitelikleri& n) {
    bul(n.Bul("id"));
    bul(n.Bul("http://r", "id"));
    bul(n.Bul("http://y", "id"));
    bul(n.Bul("name"));
    bul(n.Bul("", "name"));
    return temel::Durum();
  }};
  ASSERT_TRUE(xmlAkit(metinKaynagi(xml), olaylar));
  EXPECT_EQ(bulunan, (std::vector<std::string>{"1", "2", "(yok)", "n < m", "n < m"}));
}

// Entity expansion is what makes a small part huge or reach outside the file: no
// document type declaration, and so no entity, may pass.
TEST(XmlOkuyucu, BelgeTuruVeVarliklarReddedilir) {
  // Nine levels of ten-fold entities; the read must stop at the DOCTYPE, before any expansion.
  const std::string milyarKahkaha =
      "<?xml version=\"1.0\"?>" + deneme::VarlikPatlamasi("l") + "<l>&l9;</l>";
  const std::string belgeler[] = {
      milyarKahkaha,
      "<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>",
      "<!DOCTYPE a [<!ENTITY d SYSTEM \"file:///etc/passwd\">]><a>&d;</a>",
      "<!DOCTYPE a><a/>",
  };
  for (const std::string& belge : belgeler) {
    kayitci k;
    const auto d = xmlAkit(metinKaynagi(belge), k.isleyici());
    ASSERT_FALSE(d) << belge;
    EXPECT_EQ(d.error().hata.Metin(), "XML belge türü ve varlık bildirimleri kabul edilmez");
    EXPECT_TRUE(d.error().okuma);
    // No event reaches the recorder, since each DOCTYPE comes before the root.
    EXPECT_TRUE(k.olaylar.empty()) << belge;
  }
}

TEST(XmlOkuyucu, TanimsizVarlikOkunmaz) {
  kayitci k;
  // Without a DTD only the predefined entities exist, so "&nbsp;" is reported as broken XML, not
  // with the refusal message.
  const auto d = xmlAkit(metinKaynagi("<a>&nbsp;</a>"), k.isleyici());
  ASSERT_FALSE(d);
  EXPECT_TRUE(d.error().okuma);
  EXPECT_NE(d.error().hata.Metin().find("XML bozuk (satır 1"), std::string::npos)
      << d.error().hata.Metin();
}

TEST(XmlOkuyucu, YalnizUtf8Okunur) {
  struct ornek {
    std::string belge;
    std::string hata;  // empty: read
  };
  // Declared UTF-8 in any letter case, no declaration, and a byte order mark are read; other
  // declared encodings are refused by name; the undeclared byte after "<a>" is not UTF-8 and is
  // reported at column 3, counted from 0.
  const ornek ornekler[] = {
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>ş</a>", ""},
      {"<?xml version=\"1.0\" encoding=\"Utf-8\"?><a>ş</a>", ""},
      {"<?xml version=\"1.0\"?><a>ş</a>", ""},
      {"\xEF\xBB\xBF<a>ş</a>", ""},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?><a>x</a>",
       "XML \"ISO-8859-9\" kodlamasıyla yazılmış; yalnız UTF-8 okunur"},
      {"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>x</a>",
       "XML \"UTF-16\" kodlamasıyla yazılmış; yalnız UTF-8 okunur"},
      // Latin-5 bytes that were never declared are no UTF-8 either.
      {"<a>\xFE</a>", "XML bozuk (satır 1, sütun 3): geçersiz karakter ya da işaret"},
  };
  for (const ornek& o : ornekler) {
    kayitci k;
    const auto d = xmlAkit(metinKaynagi(o.belge), k.isleyici());
    if (o.hata.empty()) {
      ASSERT_TRUE(d) << o.belge << ": " << d.error().hata.Metin();
      EXPECT_EQ(k.olaylar, (std::vector<std::string>{"<a", "ş", ">a"}));
    } else {
      ASSERT_FALSE(d) << o.belge;
      EXPECT_EQ(d.error().hata.Metin(), o.hata);
    }
  }
}

// The parser's faults reach the user in the program's own words.
TEST(XmlOkuyucu, HatalarPrograminSozleriyle) {
  const struct {
    std::string belge;
    std::string hata;
  } ornekler[] = {
      {"<a></b>", "satır 1, sütun 5): kapanış etiketi açılan öğeyle eşleşmiyor"},
      {"<a>", "satır 1, sütun 3): belge yarıda bitiyor ya da hiç öğe içermiyor"},
      {"<a x=\"1\" x=\"2\"/>", "satır 1, sütun 9): aynı nitelik bir öğede iki kez yazılmış"},
      {"<a/><b/>", "satır 1, sütun 4): kök öğeden sonra fazladan içerik var"},
      {"<a>&yok;</a>", "satır 1, sütun 3): tanımsız varlık başvurusu"},
      {"<a>&#0;</a>", "satır 1, sütun 3): geçersiz karakter başvurusu"},
      {"<a><b", "satır 1, sütun 3): bir etiket ya da değer kapanmadan bitiyor"},
      {"<a>\xC3", "satır 1, sütun 3): yarım kalmış karakter"},
      {"<a><![CDATA[x", "satır 1, sütun 13): CDATA bölümü kapanmadan bitiyor"},
      {"<a><?xml version=\"1.0\"?></a>", "satır 1, sütun 3): XML bildirimi belgenin başında değil"},
      {"<?xml version=\"1.0\" standalone=\"belki\"?><a/>",
       "satır 1, sütun 32): XML bildirimi bozuk"},
      {"<p:a/>", "satır 1, sütun 0): ad alanı bildirilmemiş bir önek kullanılmış"},
      {"<a xmlns:p=\"\"/>", "satır 1, sütun 0): bir ad alanı öneki boş adrese bağlanmış"},
      {"<a xmlns:xml=\"urn:x\"/>",
       "satır 1, sütun 0): XML'e ayrılmış bir ad alanı öneki ya da adresi başka bir işe bağlanmış"},
      {"<a b=1/>", "satır 1, sütun 5): geçersiz karakter ya da işaret"},
  };
  for (const auto& o : ornekler) {
    kayitci k;
    const auto d = xmlAkit(metinKaynagi(o.belge), k.isleyici());
    ASSERT_FALSE(d) << o.belge;
    EXPECT_EQ(d.error().hata.Metin(), "XML bozuk (" + o.hata) << o.belge;
  }
  // A code without words of the program's own keeps the parser's text.
  EXPECT_EQ(xmlHataMetni(XML_ERROR_SUSPENDED), "parser suspended");
}

TEST(XmlOkuyucu, OgesizBelgeAkistaBosKokteHatadir) {
  // Each literal is copied into its own string, which the source refers to for that iteration. One
  // recorder serves both reads; its events are not checked here.
  for (const std::string belge : {"", "<?xml version=\"1.0\"?>  <!-- yalnız not -->"}) {
    kayitci k;
    EXPECT_TRUE(xmlAkit(metinKaynagi(belge), k.isleyici())) << belge;
    const auto d = xmlCoz(metinKaynagi(belge), k.isleyici());
    ASSERT_FALSE(d) << belge;
    EXPECT_TRUE(d.error().okuma);
  }
  // A document that breaks off inside its root is broken in both.
  kayitci k;
  // "<a><b>" has started elements, so the end-of-input error is kept even in stream mode.
  EXPECT_FALSE(xmlAkit(metinKaynagi("<a><b>"), k.isleyici()));
}

TEST(XmlOkuyucu, CozKoktenSonrasiniOkumaz) {
  kayitci k;
  // The read ends at "</a>", so the broken text after it is never parsed and the result is a
  // success.
  ASSERT_TRUE(xmlCoz(metinKaynagi("<a><b/></a><c/>bozuk<"), k.isleyici()));
  EXPECT_EQ(k.olaylar, (std::vector<std::string>{"<a", "<b", ">b", ">a"}));
}

TEST(XmlOkuyucu, IsleyicininHatasiOkumayiDurdurur) {
  std::vector<std::string> gorulen;
  const xmlOlaylari olaylar{
      .basla = [&](std::string_view ad, const xmlNitelikleri&) -> temel::Durum {
        gorulen.push_back(std::string(ad));
        if (ad == "b") return std::unexpected(temel::Hata("b olmaz"));
        return {};
      },
      .bitir =
          [&](std::string_view ad) {
            gorulen.push_back("/" + std::string(ad));
            return temel::Durum();
          }};
  // The refusal at b stops the read: neither the end of b nor c reaches the handlers, and okuma is
  // clear because the XML was sound.
  const auto d = xmlAkit(metinKaynagi("<a><b/><c/></a>"), olaylar);
  ASSERT_FALSE(d);
  EXPECT_EQ(d.error().hata.Metin(), "b olmaz");
  EXPECT_FALSE(d.error().okuma);
  EXPECT_EQ(gorulen, (std::vector<std::string>{"a", "b"}));
}

TEST(XmlOkuyucu, KaynaginHatasiOkumaHatasidir) {
  // Fails on the first read; the error passes through unchanged with okuma set.
  const xmlKaynagi bozuk = [](char*, std::size_t) -> temel::HataVeya<std::size_t> {
    return std::unexpected(temel::Hata("okunamadı"));
  };
  kayitci k;
  const auto d = xmlAkit(bozuk, k.isleyici());
  ASSERT_FALSE(d);
  EXPECT_EQ(d.error().hata.Metin(), "okunamadı");
  EXPECT_TRUE(d.error().okuma);
}

}  // namespace
}  // namespace tablo
