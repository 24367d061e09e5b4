/*
 * Tests for the reading entry points Oku and OkuSayfa. They check that every refusal comes back
 * behind the file name, with the inner error's payload still findable. They check that the
 * extension, in any letter case, picks the reader, and that UTF-8 with a mark, UTF-16 in either
 * byte order and Windows-1254 bytes of one statement give equal tables. Source row numbers must
 * survive title lines, blank lines and quoted line breaks. The last test shows the run-wide cell
 * budget, fed table by table, refusing the file that takes it past four million cells.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <string>

#include "tablo/okuyucu_ic.h"
#include "tablo/tablo.h"

namespace tablo {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The common tail of both unclosed-quote messages, so the expected texts below are built from one
// copy.
constexpr char kTirnakOgudu[] =
    "tırnağı dosyada düzeltin ya da dosyayı .xlsx olarak yeniden indirin";

// `n` copies of `parca` one after another; an `n` of 0 gives an empty string.
std::string tekrar(std::string_view parca, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += parca;
  return s;
}

// Flattens the result into one string so a table of cases compares with one EXPECT_EQ. A table
// that was read gives "(okundu)", which no expected message equals, so an unexpected success still
// fails with a readable value.
std::string okuHatasi(std::string_view ad, std::string_view icerik) {
  const auto t = Oku(ad, icerik);
  return t.has_value() ? "(okundu)" : t.error().Metin();
}

// Extension cases follow uzanti: "dosya.csv.bak" ends in ".bak" because the last dot wins.
// "ekstre" has no dot, and in "arsiv.eski/ekstre" a separator follows the dot, so both give an
// empty extension and the message shows ": :". In the limit cases, kSutunSiniri semicolons make
// 1025 fields, and a header plus kSatirSiniri newlines makes 1048577 lines. One row of
// kHucreSiniri + 1 separators meets the cell limit, whose message the test expects even though the
// row is also far wider than 1024 columns.
TEST(OkuSayfa, EveryRefusalComesBehindTheFileName) {
  const struct {
    std::string ad;
    std::string icerik;
    std::string hata;
  } ornekler[] = {
      {"dosya.csv.bak", "a;b\n1;2\n",
       "dosya.csv.bak: .bak: desteklenen biçimler .xlsx, .xls, .csv ve .json"},
      {"Ekstre.PDF", "", "Ekstre.PDF: .PDF: desteklenen biçimler .xlsx, .xls, .csv ve .json"},
      {"ekstre", "", "ekstre: : desteklenen biçimler .xlsx, .xls, .csv ve .json"},
      {"arsiv.eski/ekstre", "",
       "arsiv.eski/ekstre: : desteklenen biçimler .xlsx, .xls, .csv ve .json"},
      {"arsiv.eski\\ekstre", "",
       "arsiv.eski\\ekstre: : desteklenen biçimler .xlsx, .xls, .csv ve .json"},
      {"bos.csv", "", "bos.csv: dosyada tablo bulunamadı"},
      {"notlar.txt", "yalnız\nsatırlar\n", "notlar.txt: dosyada tablo bulunamadı"},
      {"yil.csv", "2024;Ocak\n05.01.2024;1,00\n", "yil.csv: başlık satırı bulunamadı"},
      {"bosluk.csv", "Tarih;;Tutar\n05.01.2024;x;5\n",
       "bosluk.csv: satır 2: başlığı olmayan B sütununda değer var (\"x\"); sütuna başlık yazın "
       "ya da hücreyi boşaltın"},
      {"genis.csv", "Tarih;Sipariş;Tutar;Tür;Not\n05.01.2024;S1;10,00;Satış;a; fazla değer \n",
       "genis.csv: satır 2: başlıkta 5 sütun var, bu satırda 6 alan çıktı (fazlası \" fazla değer "
       "\"); ayraç (';') bir tutarın ya da açıklamanın içinde de geçiyor olabilir. Dosyayı .xlsx "
       "olarak yeniden indirin ya da o alanı tırnak içine alın"},
      {"sekme.txt", "A\tB\n\n1\t2\t\"x\"\"y\"\n",
       "sekme.txt: satır 3: başlıkta 2 sütun var, bu satırda 3 alan çıktı (fazlası \"x\\\"y\"); "
       "ayraç ('\\t') bir tutarın ya da açıklamanın içinde de geçiyor olabilir. Dosyayı .xlsx "
       "olarak yeniden indirin ya da o alanı tırnak içine alın"},
      {"tirnak.csv",
       "Tarih;Tutar\n" + tekrar("05.01.2024;1\n", 10) + "06.01.2024;\"açık\n07.01.2024;3\n",
       "tirnak.csv: satır 12: açılan tırnak (\") dosyanın sonuna kadar kapanmıyor, altındaki "
       "satırlar tek bir alana karışıyor; " +
           std::string(kTirnakOgudu)},
      {"yutan.csv", "Tarih;Tutar;Tür;Not\r\n05.01.2024;1;\"x;y;z;w\r\nk\";n\r\n",
       "yutan.csv: satır 2: tırnak içindeki bir alanda kendi başına satır gibi duran satırlar "
       "var, bir tırnak yanlış yerde olabilir; " +
           std::string(kTirnakOgudu)},
      {"sutun.csv", "A;B\n1;2\n" + std::string(kSutunSiniri, ';') + "\n",
       "sutun.csv: satır 3: 1025 sütun var; bu araç bir satırda en çok 1024 sütun okur"},
      {"satir.csv", "A;B\n" + std::string(kSatirSiniri, '\n'),
       "satir.csv: dosyada 1048577 satır var; bu araç en çok 1048576 satır okur"},
      {"hucre.csv", std::string(kHucreSiniri + 1, ';') + "x",
       "hucre.csv: dosya bu araç için çok büyük (bir sayfada 4 milyondan fazla hücre); yalnız "
       "ilgili dönemi içeren bir dosya deneyin ya da sayfayı CSV olarak kaydedin"},
  };
  // The case's name is streamed after the check so a failure tells which case broke.
  for (const auto& o : ornekler) EXPECT_EQ(okuHatasi(o.ad, o.icerik), o.hata) << o.ad;
}

// OkuSayfa wraps the reader's error with "%w", and Bul still finds the genisSatir payload beneath
// the file-name prefix.
TEST(OkuSayfa, TheInnerErrorStaysReachable) {
  const auto t = Oku("bosluk.csv", "Tarih;;Tutar\n05.01.2024;x;5\n");
  ASSERT_FALSE(t.has_value());
  const genisSatir* g = t.error().Bul<genisSatir>();
  ASSERT_NE(g, nullptr);
  // `sutun` is 0-based: 1 is the column the message calls B, while `satir` is the 1-based source
  // line.
  EXPECT_EQ(g->sutun, 1);
  EXPECT_EQ(g->satir, 2);
}

// The name alone picks the reader: a text table under a workbook or JSON name goes to
// that reader, which refuses it.
TEST(OkuSayfa, TheExtensionPicksTheReaderInAnyLetterCase) {
  // Valid CSV text, so the refusals below come only from sending it to the wrong reader.
  const std::string csv = "Tarih;Tutar\n05.01.2024;1,00\n";
  for (const char* ad : {"rapor.XLSX", "rapor.xlsm", "eski.Xls", "liste.JSON"}) {
    EXPECT_FALSE(Oku(ad, csv).has_value()) << ad;
    // The name prefix shows the refusal passed through OkuSayfa rather than coming from some
    // earlier check.
    EXPECT_THAT(okuHatasi(ad, csv), StartsWith(std::string(ad) + ": ")) << ad;
  }
  // "klasör.xlsx/ekstre.csv" still reads as CSV because its last dot starts ".csv". The sheet name
  // "Sayfa1" is passed in, yet Sayfa stays empty, so the CSV path does not carry the requested
  // sheet.
  for (const char* ad : {"Ekstre.CSV", "ekstre.Txt", "klasör.xlsx/ekstre.csv"}) {
    const auto t = OkuSayfa(ad, csv, "Sayfa1");
    ASSERT_TRUE(t.has_value()) << ad;
    EXPECT_EQ(t->Ad, ad);
    EXPECT_EQ(t->Sayfa, "");
    EXPECT_THAT(t->Satirlar, ElementsAre(ElementsAre("05.01.2024", "1,00")));
  }
}

// Builds UTF-16 bytes with the order mark FE FF for big-endian or FF FE for little-endian, then
// writes each code unit as two bytes in that order. Letters outside the basic plane arrive as two
// code units from charAt, so surrogate pairs are written as the encoding needs.
std::string utf16(std::string_view utf8, bool buyukSonlu) {
  const icu::UnicodeString u = icu::UnicodeString::fromUTF8(utf8);
  std::string baytlar = buyukSonlu ? "\xFE\xFF" : "\xFF\xFE";
  for (int i = 0; i < u.length(); ++i) {
    const char16_t c = u.charAt(i);
    const char yuksek = static_cast<char>(c >> 8);
    const char alcak = static_cast<char>(c & 0xFF);
    baytlar += buyukSonlu ? yuksek : alcak;
    baytlar += buyukSonlu ? alcak : yuksek;
  }
  return baytlar;
}

TEST(OkuSayfa, EveryEncodingOfAStatementGivesTheSameTable) {
  const std::string utf8 =
      "Hesap Özeti;;\r\nTarih;Açıklama;Tutar\r\n05.01.2024;Ödeme İADE ğüşıöç ĞÜŞİÖÇ;1.234,56\r\n"
      "06.01.2024;\"Kargo\r\niadesi\";-12,00\r\n";
  const std::string cp1254 =
      "Hesap \xD6zeti;;\r\nTarih;A\xE7\xFDklama;Tutar\r\n05.01.2024;\xD6"
      "deme \xDD"
      "ADE \xF0\xFC\xFE\xFD\xF6\xE7 \xD0\xDC\xDE\xDD\xD6\xC7;1.234,56\r\n"
      "06.01.2024;\"Kargo\r\niadesi\";-12,00\r\n";
  // The UTF-8 reading is the reference every other encoding must equal.
  const auto beklenen = Oku("e.csv", utf8);
  ASSERT_TRUE(beklenen.has_value()) << beklenen.error().Metin();
  EXPECT_THAT(beklenen->Basliklar, ElementsAre("Tarih", "Açıklama", "Tutar"));
  EXPECT_EQ(beklenen->Satirlar[0][1], "Ödeme İADE ğüşıöç ĞÜŞİÖÇ");
  // The quoted field keeps its CRLF inside the cell text.
  EXPECT_EQ(beklenen->Satirlar[1][1], "Kargo\r\niadesi");
  EXPECT_THAT(beklenen->Kaynak, ElementsAre(3, 4));

  const struct {
    std::string ad;
    std::string baytlar;
  } kodlamalar[] = {
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
      {"UTF-16 LE", utf16(utf8, false)},
      {"UTF-16 BE", utf16(utf8, true)},
      {"Windows-1254", cp1254},
  };
  // EXPECT_EQ on whole tables compares the source row numbers too, so an encoding that shifted
  // line counting would fail here.
  for (const auto& k : kodlamalar) {
    const auto t = Oku("e.csv", k.baytlar);
    ASSERT_TRUE(t.has_value()) << k.ad << ": " << t.error().Metin();
    EXPECT_EQ(*t, *beklenen) << k.ad;
  }
}

TEST(OkuSayfa, YerNamesTheSourceLineAcrossTitlesGapsAndQuotedBreaks) {
  const auto t = Oku("banka.csv",
                     "Hesap Özeti\r\n\r\nTarih;Açıklama;Tutar\r\n05.01.2024;EFT;1,00\r\n"
                     "06.01.2024;\"Kargo\r\niadesi\";2,00\r\n\r\n07.01.2024;\"a\rb\nc\";3,00\n"
                     "08.01.2024;Son;4,00");
  ASSERT_TRUE(t.has_value()) << t.error().Metin();
  ASSERT_EQ(t->Satirlar.size(), 4u);
  EXPECT_EQ(t->Yer(0), "satır 4");
  EXPECT_EQ(t->Yer(1), "satır 5");
  EXPECT_EQ(t->Yer(2), "satır 8");
  EXPECT_EQ(t->Yer(3), "satır 11");
}

TEST(OkuSayfa, TheRunBudgetRefusesTheFileThatPassesFourMillionCells) {
  // The budget counts across calls, so the same Butce is fed several tables in a row.
  Butce b = YeniButce();
  Tablo onceki;
  onceki.Basliklar.resize(30);
  // 30 × 133,333 = 3,999,990 cells.
  onceki.Satirlar = std::vector<std::vector<std::string>>(133'333);  // headers × rows only
  ASSERT_TRUE(b.Say(onceki).has_value());
  // One header over one row adds 1, making 3,999,991.
  onceki.Basliklar.resize(1);
  onceki.Satirlar = {{}};
  ASSERT_TRUE(b.Say(onceki).has_value());
  EXPECT_EQ(b.Toplam(), 3'999'991);

  // Two headers over five rows add 10: 3,999,991 + 10 = 4,000,001, one past the limit. The file
  // reads on its own; only Say refuses it.
  const auto t = Oku("son.csv", "A;B\n" + tekrar("1;2\n", 5));
  ASSERT_TRUE(t.has_value());
  const temel::Durum d = b.Say(*t);
  ASSERT_FALSE(d.has_value());
  EXPECT_EQ(d.error().Metin(),
            "Yüklenen dosyalar birlikte çok büyük: toplam 4000001 hücre; bu araç bir "
            "çalıştırmada en çok 4000000 hücre okur. Yalnız ilgili dönemi içeren dosyaları "
            "yükleyin ya da dosyaları aylara bölün");
}

}  // namespace
}  // namespace tablo
