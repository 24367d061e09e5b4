#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "tablo/tablo.h"
#include "tablo/xlsx_yazici_test.h"

namespace tablo {
namespace {

using deneme::DegerHucresi;
using deneme::Kitap;
using deneme::Satir;

// The header Değer | Not over one data row: the cell under test in A2 and a note in B2,
// so that the row stays even when the cell is blank.
Kitap tekHucre(std::string_view hucre) {
  Kitap kitap;
  kitap.sayfalar.push_back(
      {"Sayfa1", Satir(1, deneme::MetinHucresi("A1", "Değer") + deneme::MetinHucresi("B1", "Not")) +
                     Satir(2, std::string(hucre) + deneme::MetinHucresi("B2", "not"))});
  kitap.ortakMetinler =
      "<si><t>Sıfır</t></si>"
      "<si><r><t>Ab</t></r><r><rPr><b/></rPr><t>c</t></r></si>"
      "<si><t>Kana</t><rPh sb=\"0\" eb=\"1\"><t>カナ</t></rPh></si>"
      // The reference cuts the escape into pieces of character data.
      "<si><t>a_x00&#52;1_b</t></si>"
      // Each run's text is escaped on its own.
      "<si><r><t>_x005F_x0041_</t></r><r><t>_x00</t></r><r><t>41_</t></r></si>";
  // Cell formats: 0 General, 1 built-in date 14, 2 custom dd.mm.yyyy, 3 custom h:mm,
  // 4 built-in time 20.
  kitap.stiller = deneme::StilXml({{164, "dd.mm.yyyy"}, {165, "h:mm"}}, {0, 14, 164, 165, 20});
  return kitap;
}

struct okunanHucre {
  std::string metin;
  bool sayi = false;
  bool tarih = false;
  friend bool operator==(const okunanHucre&, const okunanHucre&) = default;
};

void PrintTo(const okunanHucre& h, std::ostream* os) {
  *os << '"' << h.metin << "\" sayı=" << h.sayi << " tarih=" << h.tarih;
}

okunanHucre ilkHucre(const Kitap& kitap) {
  const auto tablo = OkuSayfa("ekstre.xlsx", deneme::KitapYaz(kitap), "");
  if (!tablo) return {"HATA: " + tablo.error().Metin()};
  if (tablo->Satirlar.size() != 1) return {"HATA: satır sayısı"};
  return {std::string(tablo->Hucre(0, 0)), tablo->SayiMi(0, 0), tablo->TarihMi(0, 0)};
}

TEST(XlsxHucre, TuruneVeBicimineGoreOkunur) {
  struct ornek {
    std::string hucre;
    okunanHucre beklenen;
  };
  const ornek ornekler[] = {
      {DegerHucresi("A2", "1", "t=\"b\""), {"TRUE"}},
      {DegerHucresi("A2", "0", "t=\"b\""), {"FALSE"}},
      {DegerHucresi("A2", "true", "t=\"b\""), {"FALSE"}},
      {DegerHucresi("A2", "#DIV/0!", "t=\"e\""), {"#DIV/0!"}},
      // Only the stored result counts, never the formula.
      {"<c r=\"A2\" t=\"str\"><f>B2&amp;\"x\"</f><v>notx</v></c>", {"notx"}},
      {DegerHucresi("A2", "1.5E-3"), {"1.5E-3", true}},
      {DegerHucresi("A2", "-1234.50", "t=\"n\""), {"-1234.50", true}},
      {DegerHucresi("A2", "2024-01-31T00:00:00", "t=\"d\""), {"2024-01-31T00:00:00", true}},
      {"<c r=\"A2\"/>", {""}},
      {DegerHucresi("A2", "", "s=\"1\""), {""}},
      {DegerHucresi("A2", "0", "t=\"s\""), {"Sıfır"}},
      {DegerHucresi("A2", "1", "t=\"s\""), {"Abc"}},
      {DegerHucresi("A2", " 2 ", "t=\"s\""), {"Kana"}},
      {DegerHucresi("A2", " ", "t=\"s\""), {""}},
      // Indexes, styles and days written other than as bare digits read as before.
      {DegerHucresi("A2", "01", "t=\"s\""), {"Abc"}},
      {DegerHucresi("A2", "+1", "t=\"s\""), {"Abc"}},
      {DegerHucresi("A2", "00000000001", "t=\"s\""), {"Abc"}},
      {DegerHucresi("A2", "1.0", "t=\"s\""),
       {"HATA: ekstre.xlsx: XLSX bozuk: ortak metin \"1.0\" yok"}},
      {DegerHucresi("A2", "45292", "s=\"01\""), {"2024-01-01", false, true}},
      {DegerHucresi("A2", "45292", "s=\"+1\""), {"2024-01-01", false, true}},
      {DegerHucresi("A2", "45292", "s=\" 1\""), {"45292", true}},
      {DegerHucresi("A2", "045292", "s=\"1\""), {"2024-01-01", false, true}},
      {DegerHucresi("A2", "45292.0", "s=\"1\""), {"2024-01-01", false, true}},
      {DegerHucresi("A2", "+45292", "s=\"1\""), {"2024-01-01", false, true}},
      // A serial past the calendar keeps its number, under the date mark as any date cell.
      {DegerHucresi("A2", "1000000000", "s=\"1\""), {"1000000000", false, true}},
      // A shared string keeps its text whatever the cell's format.
      {DegerHucresi("A2", "1", "t=\"s\" s=\"1\""), {"Abc"}},
      {DegerHucresi("A2", "45292", "s=\"1\""), {"2024-01-01", false, true}},
      {DegerHucresi("A2", "45292.5", "t=\"n\" s=\"1\""), {"2024-01-01 12:00:00", false, true}},
      {DegerHucresi("A2", "45292", "s=\"2\""), {"2024-01-01", false, true}},
      // A custom time-only format is no date; the built-in time formats are.
      {DegerHucresi("A2", "0.5", "s=\"3\""), {"0.5", true}},
      {DegerHucresi("A2", "0.5", "s=\"4\""), {"1899-12-30 12:00:00", false, true}},
      {DegerHucresi("A2", "abc", "s=\"1\""), {"abc", true}},
      {DegerHucresi("A2", "45292", "s=\"5\""), {"45292", true}},
      {DegerHucresi("A2", "45292", "s=\"bir\""), {"45292", true}},
      {"<c r=\"A2\" t=\"inlineStr\"><is><t>Ön</t><r><t>e</t></r><r><t>k</t></r></is></c>",
       {"Önek"}},
      // The inline string's own text comes before its runs, wherever they stand.
      {"<c r=\"A2\" t=\"inlineStr\"><is><r><t>b</t></r><t>a</t></is></c>", {"ab"}},
      {"<c r=\"A2\" t=\"inlineStr\"><v>saklı</v></c>", {""}},
      {"<c r=\"A2\" t=\"inlineStr\"><is><t>a&amp;b &#x131;</t></is></c>", {"a&b ı"}},
      {DegerHucresi("A2", "3", "t=\"s\""), {"aAb"}},
      {DegerHucresi("A2", "4", "t=\"s\""), {"_x0041__x0041_"}},
      {"<c r=\"A2\" "
       "t=\"inlineStr\"><is><t>a_x000D_b</t><r><t>_x00</t></r><r><t>e7_</t></r></is></c>",
       {"a\rb_x00e7_"}},
      {"<c r=\"A2\" t=\"inlineStr\"><is><r><t>_x0001_</t></r><t>_x00E7_</t></is></c>", {"ç\x01"}},
      // Only shared and inline strings carry escapes; a stored value is taken as it is.
      {"<c r=\"A2\" t=\"str\"><v>a_x000D_b</v></c>", {"a_x000D_b"}},
  };
  for (const ornek& o : ornekler) EXPECT_EQ(ilkHucre(tekHucre(o.hucre)), o.beklenen) << o.hucre;
}

// A number under a percentage format reads as the percentage the user sees, with a
// decimal comma as every rate reader takes it; the stored value's float noise goes.
TEST(XlsxHucre, YuzdeBicimindekiSayiGorulenYuzdedir) {
  Kitap kitap = tekHucre("");
  // Cell formats: 0 General, 1 built-in 9 "0%", 2 built-in 10 "0.00%", 3 custom "0.0%",
  // 4 a quoted "%", 5 an escaped "%", 6 a "%" among format words, 7 a date beside "%".
  kitap.stiller = deneme::StilXml({{164, "0.0%"},
                                   {165, "0.0\"%\""},
                                   {166, "0.0\\%"},
                                   {167, "[Red][<0]-0.0%;0.0%"},
                                   {168, "dd.mm.yyyy %"}},
                                  {0, 9, 10, 164, 165, 166, 167, 168});
  struct ornek {
    std::string deger;
    std::string stil;
    okunanHucre beklenen;
  };
  const ornek ornekler[] = {
      {"0.125", "3", {"12,5"}},
      {"0.2", "2", {"20"}},
      {"0.2", "1", {"20"}},
      {"8.5000000000000006E-2", "3", {"8,5"}},
      {"0.12345", "3", {"12,3450"}},
      {"1.5E-3", "2", {"0,15"}},
      {"1", "3", {"100"}},
      {"12.5", "3", {"1250"}},
      {"0", "3", {"0"}},
      {"-0.05", "6", {"-5"}},
      {"0.125", "6", {"12,5"}},
      // A "%" that is only shown changes nothing.
      {"0.125", "4", {"0.125", true}},
      {"0.125", "5", {"0.125", true}},
      // Other number cells keep today's reading.
      {"0.125", "0", {"0.125", true}},
      {"45292", "7", {"2024-01-01", false, true}},
      {"yüzde", "3", {"yüzde", true}},
  };
  for (const ornek& o : ornekler) {
    kitap.sayfalar[0].veri =
        Satir(1, deneme::MetinHucresi("A1", "Değer") + deneme::MetinHucresi("B1", "Not")) +
        Satir(2, DegerHucresi("A2", o.deger, "s=\"" + o.stil + "\"") +
                     deneme::MetinHucresi("B2", "not"));
    EXPECT_EQ(ilkHucre(kitap), o.beklenen) << o.deger << " s=" << o.stil;
  }
}

TEST(XlsxHucre, OkunamayanBicimlerdeTarihYoktur) {
  const std::optional<std::string> stiller[] = {
      std::nullopt,
      "<styleSheet><cellXfs><xf numFmtId=\"14\"/>",
      "<styleSheet><cellXfs><xf numFmtId=\"14\"/><xf numFmtId=\"ondört\"/></cellXfs></styleSheet>",
      // A custom format that reuses a built-in id decides for that id.
      deneme::StilXml({{14, "0.00"}}, {14}),
  };
  for (const auto& stil : stiller) {
    Kitap kitap = tekHucre(DegerHucresi("A2", "45292", "s=\"0\""));
    kitap.stiller = stil;
    EXPECT_EQ(ilkHucre(kitap), (okunanHucre{"45292", true})) << stil.value_or("(yok)");
  }
  Kitap kitap = tekHucre(DegerHucresi("A2", "45292", "s=\"0\""));
  kitap.stiller = "<styleSheet><cellXfs><xf numFmtId=\" 14 \"/></cellXfs></styleSheet>";
  EXPECT_EQ(ilkHucre(kitap), (okunanHucre{"2024-01-01", false, true}));
}

// The dates of one sheet, days that come again among others, days a whole number of
// slots apart, and a day with a time of day: each reads as on its own.
TEST(XlsxHucre, TarihlerTekrarlandiklarindaDaAyniOkunur) {
  struct ornek {
    std::string deger;
    std::string tarih;
  };
  const ornek ornekler[] = {
      {"45292", "2024-01-01"},
      {"45293", "2024-01-02"},
      {"45804", "2025-05-27"},
      {"45292", "2024-01-01"},
      {"45292.5", "2024-01-01 12:00:00"},
      {"46316", "2026-10-21"},
      {"45804", "2025-05-27"},
      {"45292", "2024-01-01"},
      {"-1", "1899-12-29"},
      {"45293", "2024-01-02"},
  };
  std::string veri =
      Satir(1, deneme::MetinHucresi("A1", "Tarih") + deneme::MetinHucresi("B1", "No"));
  for (std::size_t i = 0; i < std::size(ornekler); ++i) {
    const std::string r = std::to_string(i + 2);
    veri += Satir(static_cast<std::int64_t>(i + 2),
                  DegerHucresi("A" + r, ornekler[i].deger, "s=\"1\"") + DegerHucresi("B" + r, r));
  }
  Kitap kitap = tekHucre("");
  kitap.sayfalar[0].veri = veri;
  const auto tablo = OkuSayfa("ekstre.xlsx", deneme::KitapYaz(kitap), "");
  ASSERT_TRUE(tablo) << tablo.error().Metin();
  ASSERT_EQ(tablo->Satirlar.size(), std::size(ornekler));
  for (std::size_t i = 0; i < std::size(ornekler); ++i) {
    EXPECT_EQ(tablo->Hucre(i, 0), ornekler[i].tarih) << ornekler[i].deger;
    EXPECT_TRUE(tablo->TarihMi(i, 0)) << ornekler[i].deger;
  }
}

TEST(XlsxHucre, TarihSistemiKitaptanGelir) {
  struct ornek {
    std::string nitelik;
    bool tarih1904;
    std::string tarih;
  };
  const ornek ornekler[] = {
      {"", false, "2024-01-01"},
      {"date1904=\"0\"", false, "2024-01-01"},
      {"date1904=\"false\"", false, "2024-01-01"},
      {"date1904=\"evet\"", false, "2024-01-01"},
      {"date1904=\"1\"", true, "2028-01-02"},
      {"date1904=\"True\"", true, "2028-01-02"},
  };
  for (const ornek& o : ornekler) {
    Kitap kitap = tekHucre(DegerHucresi("A2", "45292", "s=\"1\""));
    kitap.kitapNitelikleri = o.nitelik;
    const auto tablo = OkuSayfa("ekstre.xlsx", deneme::KitapYaz(kitap), "");
    ASSERT_TRUE(tablo) << tablo.error().Metin();
    EXPECT_EQ(tablo->Tarih1904, o.tarih1904) << o.nitelik;
    EXPECT_EQ(tablo->Satirlar[0][0], o.tarih) << o.nitelik;
  }
}

}  // namespace
}  // namespace tablo
