/*
 * Tests the .xls reader end to end. Most tests build a workbook in memory with the helpers of the
 * yazici namespace, write it out as bytes and read it back through OkuSayfa. They then check the
 * rows, the source row numbers and the number and date flags, or the exact error text and its
 * kind. Cases cover refused and damaged files, cell records cut short, value kinds under their
 * number formats, cells out of order, texts split over CONTINUE pieces, which sheet is chosen, and
 * the cell limit that spans all sheets. Two tests drive biffParcalar directly to check reads that
 * cross piece boundaries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

#include "tablo/isaret_test.h"
#include "tablo/ole2_ic.h"
#include "tablo/tablo.h"
#include "tablo/xls_ic.h"
#include "tablo/xls_yazici_test.h"
#include "temel/bicim.h"

namespace tablo {
namespace {

using namespace yazici;

// Every expected error text starts with this name, so the tests compare messages through onekli.
constexpr std::string_view kKitapAdi = "ekstre.xls";

// Builds an expected message as it is read back: the file name, a colon and a space, then the
// text, e.g. "ekstre.xls: " followed by the unreadable message.
std::string onekli(std::string_view metin) {
  return std::string(kKitapAdi) + ": " + std::string(metin);
}

// An empty sheet name leaves the choice to the reader; SheetChoice shows what it picks.
temel::HataVeya<Tablo> oku(const kitap& k, std::string_view sayfa = "") {
  return OkuSayfa(kKitapAdi, xlsYaz(k), sayfa);
}

// The records go into the single sheet named Sayfa1. `genel` goes into the workbook globals, which
// is where the tests put their FORMAT, XF, SST and date-mode records.
kitap tekSayfa(std::string kayitlar, std::string genel = "") {
  kitap k;
  k.genel = std::move(genel);
  k.sayfalar = {{.ad = "Sayfa1", .kayitlar = std::move(kayitlar)}};
  return k;
}

// Two header cells over rows of two cells: enough for header detection.
std::string tablo(std::uint16_t satirlar, std::string_view ilk = "Ad") {
  // Row 0 holds the headers `ilk` and "Tutar", then rows 1 to `satirlar` hold "x" in column A and
  // the row number as a number in B. So tablo(3) fills four sheet rows, and the read gives source
  // rows 2 to 4.
  std::string k = etiket(0, 0, ilk) + etiket(0, 1, "Tutar");
  for (std::uint16_t r = 1; r <= satirlar; ++r) k += etiket(r, 0, "x") + sayi(r, 1, r);
  return k;
}

// A record of the given type with a body of `n` zero bytes.
std::string sifirKayit(std::uint16_t tur, std::size_t n) {
  // Called with one byte fewer than a record type's minimum, this gives a body the reader must
  // refuse before it reads any field.
  return kayit(tur, std::string(n, '\0'));
}

// Integer form: the value is shifted two bits left, bit 1 marks an integer and bit 0 marks
// hundredths. rkSayi undoes this with an arithmetic shift, so rkTam(-4, false) reads -4 and
// rkTam(12345, true) reads 12345 / 100 = 123.45.
std::uint32_t rkTam(std::int32_t v, bool yuzde) {
  return static_cast<std::uint32_t>(v) << 2 | 2 | (yuzde ? 1 : 0);
}
// Float form: the high 32 bits of the double, with bit 1 left clear. rkSayi clears the two low
// bits again, so this is exact only for values whose dropped bits are zero. 1.5 has high word
// 0x3FF80000 and zero low bits.
std::uint32_t rkKayan(double v, bool yuzde) {
  return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(v) >> 32) | (yuzde ? 1 : 0);
}

// Each case gives a name for the trace, the file bytes and the full message expected. The ones
// that expect the unreadable text must also carry the kOkunamaz kind.
TEST(Xls, RefusalsAndDamage) {
  const std::string okunamazMetni = onekli(okunamaz().Metin());
  const std::string eski = onekli(
      "bu Excel 5/95 biçiminde bir .xls; program Excel 97-2003 biçimini okur. Dosyayı Excel'de "
      "açıp .xlsx olarak kaydedin");
  // The BIFF5 version number must give the same message as a file whose main stream is named Book.
  kitap eskiSurum = tekSayfa(tablo(1));
  eskiSurum.surum = 0x0500;
  // The password record sits in the globals, so the password message must come before any sheet is
  // reached.
  kitap parolali = tekSayfa(tablo(1), kayit(0x002F, std::string(54, '\x01')));
  parolali.sayfalar[0].kaydir = 100000;  // a sheet that would fail if it were read
  kitap eofsuz = tekSayfa(tablo(1));
  eofsuz.sayfalar[0].eofsuz = true;
  kitap bofsuz = tekSayfa(tablo(1));
  bofsuz.sayfalar[0].kaydir = 20;  // past the sheet's BOF, onto its first cell
  kitap disarida = tekSayfa(tablo(1));
  disarida.sayfalar[0].kaydir = 100000;
  // A text-result formula with no EOF after it: the search for its STRING record runs off the
  // stream. The failed record read then gives the unreadable error, not the missing-text message.
  kitap formulSonu = tekSayfa(tablo(1) + formulSonucu(2, 1, 0));
  formulSonu.sayfalar[0].eofsuz = true;
  kitap yalnizGrafik = tekSayfa(tablo(1));
  // A sheet of type 2 is a chart. It is not read as a worksheet, which leaves no sheet to read.
  yalnizGrafik.sayfalar[0].tur = 2;

  std::string sstFazla;  // ten strings claimed, the bytes of three
  ek32(sstFazla, 10);
  ek32(sstFazla, 10);
  sstFazla += std::string(22, 'a');
  // The count 4,000,001 is over the cell limit and no string bytes follow. The limit message is
  // expected, not the unreadable one, so sstOku must check the count against the limit before it
  // checks the bytes.
  std::string sstCok;
  ek32(sstCok, 4'000'001);
  ek32(sstCok, 4'000'001);

  // `bayt` is a whole file, since some cases write the compound file themselves to name or fill
  // its streams directly.
  struct durum {
    const char* ad;
    std::string bayt;
    std::string mesaj;
  };
  const std::vector<durum> durumlar = {
      {"Book stream", bilesikYaz({{"Book", tekSayfa(tablo(1)).akis()}}).bayt, eski},
      {"BIFF5 BOF", xlsYaz(eskiSurum), eski},
      {"password before any sheet", xlsYaz(parolali),
       onekli("dosya parola korumalı; parolayı kaldırıp Excel'de .xlsx olarak kaydedin")},
      {"first record no BOF", bilesikYaz({{"Workbook", eof() + tablo(1)}}).bayt, okunamazMetni},
      {"BOF body of 3 bytes", bilesikYaz({{"Workbook", kayit(0x0809, "\x00\x06\x05")}}).bayt,
       okunamazMetni},
      {"globals without EOF", bilesikYaz({{"Workbook", bof(0x0600, 5) + xf(0)}}).bayt,
       okunamazMetni},
      {"sheet without EOF", xlsYaz(eofsuz), okunamazMetni},
      {"sheet offset not at a BOF", xlsYaz(bofsuz), okunamazMetni},
      {"sheet offset past the stream", xlsYaz(disarida), okunamazMetni},
      {"XF of 3 bytes", xlsYaz(tekSayfa(tablo(1), sifirKayit(0x00E0, 3))), okunamazMetni},
      {"FORMAT of 4 bytes", xlsYaz(tekSayfa(tablo(1), sifirKayit(0x041E, 4))), okunamazMetni},
      {"FORMAT code running out of bytes",
       xlsYaz(tekSayfa(tablo(1), kayit(0x041E, std::string("\xA4\x00\x09\x00\x00", 5) + "d.m"))),
       okunamazMetni},
      {"BOUNDSHEET of 7 bytes", xlsYaz(tekSayfa(tablo(1), sifirKayit(0x0085, 7))), okunamazMetni},
      {"SST count beyond its bytes", xlsYaz(tekSayfa(tablo(1), kayit(0x00FC, sstFazla))),
       okunamazMetni},
      {"SST count beyond the cell limit", xlsYaz(tekSayfa(tablo(1), kayit(0x00FC, sstCok))),
       onekli(hucreSiniri().Metin())},
      {"shared string index beyond the list",
       xlsYaz(tekSayfa(tablo(1) + ortakEtiket(2, 0, 5), sst({"Ad"}))),
       onekli(okunamaz().Metin() + ": ortak metin 5 yok")},
      {"formula text result without STRING",
       xlsYaz(tekSayfa(tablo(5) + formulSonucu(6, 1, 0) + sayi(7, 0, 1))),
       onekli("B7 hücresindeki formülün metin sonucu dosyada yok; dosyayı Excel'de açıp .xlsx "
              "olarak kaydedin")},
      {"formula text result at the end of the stream", xlsYaz(formulSonu), okunamazMetni},
      {"formula text longer than its STRING and CONTINUE records",
       xlsYaz(tekSayfa(tablo(1) + formulSonucu(2, 1, 0) +
                       kayit(0x0207, std::string("\x09\x00\x00", 3) + "abc") +
                       kayit(0x003C, std::string("\x00", 1) + "de") + sayi(3, 0, 1))),
       okunamazMetni},
      {"value beyond the 1,024th column", xlsYaz(tekSayfa(tablo(3) + etiket(4, 1024, "x"))),
       onekli("AMK5 hücresi tablonun okunabileceğinden sağda ve dolu; hücreyi boşaltın ya da "
              "sayfayı CSV olarak kaydedin")},
      {"cell text longer than Excel allows",
       xlsYaz(tekSayfa(tablo(1) + etiket(2, 0, std::string(32'768, 'a')))),
       onekli(hucreMetniSiniri().Metin())},
      {"no worksheet, only a chart", xlsYaz(yalnizGrafik), onekli("dosyada okunacak sayfa yok")},
  };
  for (const durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    auto t = OkuSayfa(kKitapAdi, d.bayt, "");
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error().Metin(), d.mesaj);
    // This also covers the case of the missing shared string: its message wraps the unreadable
    // error through %w and adds detail, and it must still test as that kind.
    if (d.mesaj.starts_with(okunamazMetni)) {
      EXPECT_TRUE(t.error().Mi(kOkunamaz));
    }
  }
}

// Each pair is a cell record type and the smallest body enAzGovde allows it. A body one byte
// shorter must make the whole read fail with the unreadable kind.
TEST(Xls, CellRecordsShorterThanTheirMinimumAreUnreadable) {
  const std::pair<std::uint16_t, std::size_t> kayitlar[] = {
      {0x0204, 9},  {0x00D6, 9},  {0x00FD, 10}, {0x0203, 14},
      {0x027E, 10}, {0x00BD, 12}, {0x0205, 8},  {0x0006, 14},
  };
  for (auto [tur, enAz] : kayitlar) {
    SCOPED_TRACE(tur);
    auto t = oku(tekSayfa(tablo(1) + sifirKayit(tur, enAz - 1)));
    ASSERT_FALSE(t);
    EXPECT_TRUE(t.error().Mi(kOkunamaz));
  }
}

// Each case writes its cell at B2 under a header row and an "x" in A2. The only data row is
// therefore read, and its second column is the cell under test, with its number and date flags and
// the workbook's 1904 mode.
TEST(Xls, CellValues) {
  // XF 0 General, XF 1 built-in date 14, XF 2 custom date, XF 3 custom number.
  const std::string xfler =
      bicim(164, "dd.mm.yyyy") + bicim(165, "0.00") + xf(0) + xf(14) + xf(164) + xf(165);
  enum tur { kMetin, kSayi, kTarih };
  struct durum {
    std::string ad;
    std::string hucre;
    std::string metin;
    tur t;
    std::string genel;
  };
  std::vector<durum> durumlar = {
      {"General number", sayi(1, 1, 1234.5, 0), "1234.5", kSayi, ""},
      {"negative number", sayi(1, 1, -15.25, 0), "-15.25", kSayi, ""},
      {"small number without exponent", sayi(1, 1, 0.0000001, 0), "0.0000001", kSayi, ""},
      {"large number without exponent", sayi(1, 1, 1e21, 0), "1000000000000000000000", kSayi, ""},
      {"built-in date format", sayi(1, 1, 45000, 1), "2023-03-15", kTarih, ""},
      {"date with a time of day", sayi(1, 1, 45000.75, 1), "2023-03-15 18:00:00", kTarih, ""},
      {"custom date format", sayi(1, 1, 45000, 2), "2023-03-15", kTarih, ""},
      {"custom number format", sayi(1, 1, 45000, 3), "45000", kSayi, ""},
      {"XF index beyond the list", sayi(1, 1, 45000, 9), "45000", kSayi, ""},
      {"custom non-date code under a built-in date id", sayi(1, 1, 45000, 1), "2023-03-15", kTarih,
       bicim(14, "0.00")},
      {"1904 date system", sayi(1, 1, 0, 1), "1904-01-01", kTarih, tarihModu(true)},
      {"RK integer in hundredths", rk(1, 1, rkTam(12345, true), 0), "123.45", kSayi, ""},
      {"RK negative integer", rk(1, 1, rkTam(-4, false), 0), "-4", kSayi, ""},
      {"RK float", rk(1, 1, rkKayan(1.5, false), 0), "1.5", kSayi, ""},
      {"RK float in hundredths", rk(1, 1, rkKayan(1.5, true), 0), "0.015", kSayi, ""},
      {"RK date", rk(1, 1, rkTam(45000, false), 1), "2023-03-15", kTarih, ""},
      {"BOOLERR true", boolerr(1, 1, 1, false), "TRUE", kMetin, ""},
      {"BOOLERR false", boolerr(1, 1, 0, false), "FALSE", kMetin, ""},
      {"LABEL", etiket(1, 1, "Kira ödemesi"), "Kira ödemesi", kMetin, ""},
      {"RSTRING", kayit(0x00D6, hucreBasi(1, 1, 0) + dize("Kalın") + "\x01\x00\x00\x00\x01\x00"),
       "Kalın", kMetin, ""},
      {"formula number", formulSayi(1, 1, 2.5, 0), "2.5", kSayi, ""},
      {"formula date", formulSayi(1, 1, 45000, 1), "2023-03-15", kTarih, ""},
      {"formula boolean", formulSonucu(1, 1, 1, 1), "TRUE", kMetin, ""},
      {"formula error", formulSonucu(1, 1, 2, 0x2A), "#N/A", kMetin, ""},
      {"formula empty text", formulSonucu(1, 1, 3), "", kMetin, ""},
      {"formula text", formulSonucu(1, 1, 0) + formulMetni("Toplam"), "Toplam", kMetin, ""},
      {"formula text going on in CONTINUE records, switching width both ways",
       formulSonucu(1, 1, 0) + formulMetni({"Ödeme ", "Şubat", " kira"}), "Ödeme Şubat kira",
       kMetin, ""},
      {"formula text after SHRFMLA, ARRAY and TABLE",
       formulSonucu(1, 1, 0) + sifirKayit(0x04BC, 10) + sifirKayit(0x0221, 14) +
           sifirKayit(0x0236, 16) + formulMetni("ortak"),
       "ortak", kMetin, ""},
      {"later cell at the same place replaces", etiket(1, 1, "eski") + sayi(1, 1, 7, 0), "7", kSayi,
       ""},
  };
  // Codes Excel names map to their texts; any other code falls to the default form. For example,
  // 0x50 gives "#HATA(80)".
  const std::pair<std::uint8_t, const char*> hatalar[] = {
      {0x00, "#NULL!"}, {0x07, "#DIV/0!"}, {0x0F, "#VALUE!"}, {0x17, "#REF!"},
      {0x1D, "#NAME?"}, {0x24, "#NUM!"},   {0x2A, "#N/A"},    {0x50, "#HATA(80)"},
  };
  for (auto [kod, metin] : hatalar)
    durumlar.push_back(
        {std::string("BOOLERR error ") + metin, boolerr(1, 1, kod, true), metin, kMetin, ""});

  for (const durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // `d.genel` comes after the four XFs, so a FORMAT that redefines id 14 is still read while XF
    // 1 points at it. The expected date shows that built-in id 14 stays a date whatever code the
    // file gives.
    auto t = oku(tekSayfa(etiket(0, 0, "Ad") + etiket(0, 1, "Değer") + etiket(1, 0, "x") + d.hucre,
                          xfler + d.genel));
    ASSERT_TRUE(t) << t.error().Metin();
    ASSERT_EQ(t->Satirlar.size(), 1u);
    EXPECT_EQ(t->Satirlar[0][1], d.metin);
    EXPECT_EQ(t->SayiMi(0, 1), d.t == kSayi);
    EXPECT_EQ(t->TarihMi(0, 1), d.t == kTarih);
    // Only the case that writes the 1904 date mode may turn the flag on. Its serial 0 then reads
    // as 1904-01-01.
    EXPECT_EQ(t->Tarih1904, !d.genel.empty() && d.genel == tarihModu(true));
  }
}

// As in a workbook of the newer format: the percentage the user sees, decimal comma.
TEST(Xls, PercentageCellsReadAsTheirPercentage) {
  // XF 0 General, XF 1 built-in 10 "0.00%", XF 2 custom "0.0%", XF 3 built-in 9 "0%",
  // XF 4 a quoted "%".
  const std::string xfler =
      bicim(164, "0.0%") + bicim(165, "0\"%\"") + xf(0) + xf(10) + xf(164) + xf(9) + xf(165);
  // `sayi` tells whether the cell should still be flagged as a number. Percentages are read as
  // text, so the flag is false for them.
  struct durum {
    std::string ad;
    std::string hucre;
    std::string metin;
    bool sayi;
  };
  // The text drops trailing zeros, whatever decimals the format asks for: 0.125 under 0.00% gives
  // "12,5", and 0.5 gives "50". MULRK entries pair an XF with an RK value, so XF 2 applies here. A
  // "%" in quotes is literal text, so the value stays a plain number.
  const durum durumlar[] = {
      {"NUMBER under 0.00%", sayi(1, 1, 0.125, 1), "12,5", false},
      {"NUMBER under a custom 0.0%", sayi(1, 1, 0.085, 2), "8,5", false},
      {"NUMBER under 0%", sayi(1, 1, 0.2, 3), "20", false},
      {"RK in hundredths under 0%", rk(1, 1, rkTam(20, true), 3), "20", false},
      {"MULRK", mulrk(1, 1, {{2, rkKayan(0.5, false)}}), "50", false},
      {"formula number", formulSayi(1, 1, 0.0125, 2), "1,25", false},
      {"General", sayi(1, 1, 0.125, 0), "0.125", true},
      {"quoted %", sayi(1, 1, 0.125, 4), "0.125", true},
  };
  for (const durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    auto t = oku(
        tekSayfa(etiket(0, 0, "Ad") + etiket(0, 1, "Değer") + etiket(1, 0, "x") + d.hucre, xfler));
    ASSERT_TRUE(t) << t.error().Metin();
    ASSERT_EQ(t->Satirlar.size(), 1u);
    EXPECT_EQ(t->Satirlar[0][1], d.metin);
    EXPECT_EQ(t->SayiMi(0, 1), d.sayi);
    EXPECT_FALSE(t->TarihMi(0, 1));
  }
}

// Row 6 comes first, so the cells arrive out of order and must be sorted at the end. Only rows
// that hold cells come out: sheet rows 3 and 7, numbered from 1. Each row is padded with empty
// places to the header's four columns.
TEST(Xls, GridKeepsSheetRowNumbersAndFillsGaps) {
  // Rows written out of order; a MULRK for B to D of row 3 leaves A3 blank.
  auto t = oku(
      tekSayfa(etiket(6, 0, "son") + etiket(0, 0, "A") + etiket(0, 1, "B") + etiket(0, 2, "C") +
               etiket(0, 3, "D") +
               mulrk(2, 1, {{0, rkTam(1, false)}, {0, rkTam(2, false)}, {0, rkTam(3, false)}})));
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Satirlar,
            (std::vector<std::vector<std::string>>{{"", "1", "2", "3"}, {"son", "", "", ""}}));
  EXPECT_EQ(t->Kaynak, (std::vector<std::int64_t>{3, 7}));
  EXPECT_EQ(deneme::SayiBayraklari(*t),
            (deneme::IsaretSatirlari{{false, true, true, true}, {false, false, false, false}}));
}

// A file may write cells out of sheet order, go back to a row it left, or write a place
// twice: each cell lands where it belongs, and the last one written at a place is read.
TEST(Xls, CellsOutOfSheetOrderLandInPlace) {
  // Tracing the places: A3 gets "eski" then "yeni", B3 gets "x" then "z", and B4 gets the number 7
  // then "son". In each case the last write wins, with its own kind. A2 gets the number 5 and is
  // the only cell flagged as a number.
  auto t =
      oku(tekSayfa(etiket(0, 1, "B") + etiket(0, 0, "A") + etiket(2, 1, "x") + etiket(1, 1, "y") +
                   etiket(2, 0, "eski") + sayi(1, 0, 5, 0) + etiket(2, 0, "yeni") +
                   etiket(2, 1, "z") + sayi(3, 1, 7, 0) + etiket(3, 1, "son")));
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Satirlar,
            (std::vector<std::vector<std::string>>{{"5", "y"}, {"yeni", "z"}, {"", "son"}}));
  EXPECT_EQ(t->Kaynak, (std::vector<std::int64_t>{2, 3, 4}));
  EXPECT_EQ(deneme::SayiBayraklari(*t),
            (deneme::IsaretSatirlari{{true, false}, {false, false}, {false, false}}));

  // Rows in order at first, then a cell of an earlier row.
  auto sonraki = oku(tekSayfa(etiket(0, 0, "A") + etiket(0, 1, "B") + etiket(1, 0, "a1") +
                              etiket(2, 0, "a2") + etiket(3, 0, "a3") + etiket(1, 1, "b1")));
  ASSERT_TRUE(sonraki) << sonraki.error().Metin();
  EXPECT_EQ(sonraki->Satirlar,
            (std::vector<std::vector<std::string>>{{"a1", "b1"}, {"a2", ""}, {"a3", ""}}));
  EXPECT_EQ(sonraki->Kaynak, (std::vector<std::int64_t>{2, 3, 4}));
}

// Dates of one day in a row, then another day, a time on it, a number and the day again.
TEST(Xls, ConsecutiveDatesEachReadTheirOwn) {
  // Column A is read under XF 1, a date, and column B under XF 0, so the raw serial sits next to
  // each date. Each repeat and each return to an earlier day must give its own day's text, and
  // 45001.5 adds the time 12:00:00.
  const double seriler[] = {45000, 45000, 45001, 45001.5, 45001, 45000};
  std::string kayitlar = etiket(0, 0, "Tarih") + etiket(0, 1, "Tutar");
  for (std::uint16_t r = 1; r <= std::size(seriler); ++r)
    kayitlar += sayi(r, 0, seriler[r - 1], 1) + sayi(r, 1, seriler[r - 1], 0);
  auto t = oku(tekSayfa(kayitlar, xf(0) + xf(14)));
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Satirlar, (std::vector<std::vector<std::string>>{{"2023-03-15", "45000"},
                                                                {"2023-03-15", "45000"},
                                                                {"2023-03-16", "45001"},
                                                                {"2023-03-16 12:00:00", "45001.5"},
                                                                {"2023-03-16", "45001"},
                                                                {"2023-03-15", "45000"}}));
  EXPECT_EQ(deneme::TarihBayraklari(*t),
            (deneme::IsaretSatirlari(6, std::vector<bool>{true, false})));
}

TEST(Xls, EmptyCellBeyondTheLastReadColumnIsPassedOver) {
  // An empty text past the column limit is dropped without error and adds no row, so only sheet
  // rows 2 and 3 from tablo(2) remain. A non-empty one would fail the read, as the column case in
  // RefusalsAndDamage shows.
  auto t = oku(tekSayfa(tablo(2) + etiket(1, 1024, "") + etiket(5, 2000, "")));
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Kaynak, (std::vector<std::int64_t>{2, 3}));
}

// A record body and its CONTINUE bodies read as one: numbers may run across the cut.
TEST(Xls, NumbersReadAcrossRecordPieces) {
  // Numbers are little-endian across cuts: 0x01 from the first piece and 0x02 from the second make
  // 0x0201. Once the bytes run out, a read returns an error value.
  biffParcalar p({"\x01", "\x02\x03", "\x04\x05\x06\x07", "\x08\x09"});
  EXPECT_EQ(p.u16(), 0x0201);
  EXPECT_EQ(p.u16(), 0x0403);
  EXPECT_EQ(p.u16(), 0x0605);
  EXPECT_EQ(p.u16(), 0x0807);
  EXPECT_EQ(p.bayt(), 0x09);
  EXPECT_FALSE(p.bayt());

  // After four bytes only 0x05 is left, so a two-byte read fails rather than returning half a
  // number.
  biffParcalar q({"\x01\x02\x03", "\x04\x05"});
  EXPECT_EQ(q.u32(), 0x04030201u);
  EXPECT_FALSE(q.u16());
}

// Characters are decoded in place when they lie whole in one piece and gathered across
// pieces otherwise; both must give the same text. Each text is cut before every one of
// its code units, the piece after the cut starting with its own option byte, each piece
// in 8-bit characters when they all fit, as Excel writes them.
TEST(Xls, CharactersReadTheSameWhereverThePiecesAreCut) {
  const struct {
    std::u16string_view birimler;
    std::string_view metin;
  } tablo[] = {
      {u"kira", "kira"},
      {u"Ödeme ÿ×\u0080", "Ödeme ÿ×\u0080"},
      {u"Şubat ödemesi ıİğ", "Şubat ödemesi ıİğ"},
      {u"\u07FF\u0800€\uFFFF", "\u07FF\u0800€\uFFFF"},
      {u"a😀b", "a😀b"},
      {u"\xD83D"
       u"a\xDE00",
       "\uFFFD"
       "a\uFFFD"},  // surrogates without their pair
      {u"", ""},
  };
  // Excel's rule for a piece: 8-bit characters with option byte 0 when every unit is at most 0xFF,
  // otherwise 16-bit units with option byte 1.
  const auto parca = [](std::u16string_view birimler) {
    const bool dar = std::ranges::all_of(birimler, [](char16_t c) { return c <= 0xFF; });
    std::string b;
    for (const char16_t c : birimler)
      if (dar)
        b += static_cast<char>(c);
      else
        ek16(b, c);
    return std::pair{b, static_cast<std::uint8_t>(dar ? 0 : 1)};
  };
  // Cuts fall between the halves of a surrogate pair too: for "a😀b", cutting at 2 splits the
  // emoji. The pair must still join into one character across the pieces.
  for (const auto& t : tablo)
    for (std::size_t kes = 0; kes <= t.birimler.size(); ++kes) {
      SCOPED_TRACE(testing::Message() << t.metin << " cut at " << kes);
      const auto [once, onceSecenek] = parca(t.birimler.substr(0, kes));
      const auto [sonra, sonraSecenek] = parca(t.birimler.substr(kes));
      const std::string devam = static_cast<char>(sonraSecenek) + sonra;
      biffParcalar p({once, devam});
      // The prefix checks that karakterlerEkle appends to the text it is given and leaves what was
      // there.
      std::string metin = "önce ";
      ASSERT_TRUE(
          p.karakterlerEkle(static_cast<std::uint16_t>(t.birimler.size()), onceSecenek, metin));
      EXPECT_EQ(metin, "önce " + std::string(t.metin));
    }
}

// The strings arrive in three pieces. The first holds the two counts of 3, then length 11 and
// option 0 for "Ödeme Şubat", and its six 8-bit characters. The second opens with option 1 for
// "Şubat" in 16 bits, then "Tutar" with two runs (8 bytes) and a 3-byte extension. An empty
// CONTINUE comes before the third piece, which holds "kira".
TEST(Xls, SharedStringsAcrossContinueRecords) {
  // "Ödeme Şubat": six 8-bit characters, then a CONTINUE whose option byte switches
  // to 16 bits for the rest; "Tutar" follows in the same piece with runs and an
  // extension to pass over; a third string starts in a piece of its own.
  std::string ilk;
  ek32(ilk, 3);
  ek32(ilk, 3);
  ek16(ilk, 11);
  ilk += '\0';
  ilk +=
      "\xD6"
      "deme ";
  std::string ikinci(1, '\x01');
  for (char16_t c : std::u16string_view(u"Şubat")) ek16(ikinci, c);
  ek16(ikinci, 5);
  ikinci += '\x0C';  // runs and extension, 8-bit characters
  ek16(ikinci, 2);
  ek32(ikinci, 3);
  ikinci += "Tutar";
  ikinci += std::string(8 + 3, '\x7F');
  std::string ucuncu;
  ek16(ucuncu, 4);
  ucuncu += '\0';
  ucuncu += "kira";
  const std::string sstKayitlari =
      kayit(0x00FC, ilk) + kayit(0x003C, ikinci) + kayit(0x003C, "") + kayit(0x003C, ucuncu);

  auto t = oku(tekSayfa(
      ortakEtiket(0, 0, 0) + ortakEtiket(0, 1, 1) + ortakEtiket(1, 0, 2) + sayi(1, 1, 3, 0),
      sstKayitlari));
  ASSERT_TRUE(t) << t.error().Metin();
  // The shared strings at A1 and B1 become the headers. A2's string is "kira", and the number 3 at
  // B2 makes row 2 a data row.
  EXPECT_EQ(t->Basliklar, (std::vector<std::string>{"Ödeme Şubat", "Tutar"}));
  EXPECT_EQ(t->Satirlar[0][0], "kira");
}

TEST(Xls, WrittenSharedStringTableSplitsLikeExcel) {
  // Many strings with Turkish letters run the table over several CONTINUE records.
  std::vector<std::string> dizeler = {"Açıklama", "Tutar"};
  std::string kayitlar = ortakEtiket(0, 0, 0) + ortakEtiket(0, 1, 1);
  for (std::uint16_t i = 0; i < 600; ++i) {
    dizeler.push_back("Sipariş ödemesi " + std::to_string(i) + " — ğüşiöç");
    kayitlar += ortakEtiket(i + 1, 0, i + 2u) + sayi(i + 1, 1, i, 0);
  }
  const std::string s = sst(dizeler);
  // 8,224 bytes is the largest body a BIFF8 record may have. A table this long must therefore be
  // written, and read back, as an SST record followed by CONTINUE records.
  ASSERT_GT(s.size(), 2 * 8224u);
  auto t = oku(tekSayfa(kayitlar, s));
  ASSERT_TRUE(t) << t.error().Metin();
  ASSERT_EQ(t->Satirlar.size(), 600u);
  for (std::size_t i = 0; i < 600; ++i) EXPECT_EQ(t->Satirlar[i][0], dizeler[i + 2]);
}

TEST(Xls, SheetChoice) {
  // A NUMBER record of 3 bytes, short of its minimum of 14, so any sheet that holds it would fail
  // the whole read.
  const std::string bozuk = sifirKayit(0x0203, 3);
  kitap k;
  // Ocak has four rows, and Şubat and Gizli six each. The macro and chart sheets are never read,
  // and a hidden sheet is still chosen when asked for and listed among the others.
  k.sayfalar = {
      {.ad = "Grafik", .kayitlar = bozuk, .tur = 2},  // never read: it would fail
      {.ad = "Ocak", .kayitlar = tablo(3)},
      {.ad = "Makro", .kayitlar = bozuk, .tur = 1},
      {.ad = "Şubat", .kayitlar = tablo(5)},
      {.ad = "Gizli", .kayitlar = tablo(5), .gizli = true},
  };
  auto t = oku(k);
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Sayfa, "Şubat");  // the earliest of the two with most rows
  EXPECT_EQ(t->DigerSayfalar, (std::vector<std::string>{"Ocak", "Gizli"}));

  t = oku(k, "Gizli");
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Sayfa, "Gizli");
  EXPECT_EQ(t->DigerSayfalar, (std::vector<std::string>{"Ocak", "Şubat"}));

  // Sheet names match case for case, so "ocak" is not found. "Grafik" is missing because only
  // sheets that hold a table count as sheets here.
  for (const char* istenen : {"ocak", "Grafik"}) {
    t = oku(k, istenen);
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error().Metin(),
              onekli(temel::Bicimle("dosyada %q sayfası yok (tablo olan sayfalar: Ocak, Şubat, "
                                    "Gizli)",
                                    istenen)));
  }
}

// Notlar has the most rows but only one column, so it holds no table. It is still chosen over
// Tablo, and the read fails. Asked for by name, Tablo reads, and Notlar is not listed among the
// other sheets.
TEST(Xls, SheetWithMostRowsIsChosenEvenWithoutATable) {
  std::string notlar;
  for (std::uint16_t r = 0; r < 6; ++r) notlar += etiket(r, 0, "not");
  kitap k;
  k.sayfalar = {{.ad = "Tablo", .kayitlar = tablo(2)}, {.ad = "Notlar", .kayitlar = notlar}};
  auto t = oku(k);
  ASSERT_FALSE(t);
  EXPECT_EQ(t.error().Metin(), onekli("dosyada tablo bulunamadı"));
  t = oku(k, "Tablo");
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_TRUE(t->DigerSayfalar.empty());
}

// Every worksheet is read even when one is asked for by name, so the broken sheet, which has no
// EOF, makes the whole read fail.
TEST(Xls, ErrorInAnotherSheetEndsTheRead) {
  kitap k;
  k.sayfalar = {{.ad = "Ocak", .kayitlar = tablo(2)},
                {.ad = "Bozuk", .kayitlar = tablo(2), .eofsuz = true}};
  auto t = oku(k, "Ocak");
  ASSERT_FALSE(t);
  EXPECT_TRUE(t.error().Mi(kOkunamaz));
}

TEST(Xls, RepeatedSheetOffsetIsReadOnce) {
  // Every repeat that were read would add this sheet's 4 × 1,024 cells to the
  // workbook's count and pass the cell limit long before the last one.
  std::string genis = tablo(3);
  // Rows 0 to 3 reach column 1024 through an empty text, and empty cells still count toward the
  // row's width: 4 × 1,024 = 4,096 cells. A thousand extra reads would add 4,096,000 cells.
  for (std::uint16_t r = 0; r < 4; ++r) genis += etiket(r, 1023, "");
  kitap k;
  k.sayfalar = {{.ad = "Ocak", .kayitlar = genis}};
  for (int i = 0; i < 1000; ++i) k.sayfalar.push_back({.ad = "Kopya", .ayniKonum = 0});
  auto t = oku(k);
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Sayfa, "Ocak");
  EXPECT_TRUE(t->DigerSayfalar.empty());

  // The copies share Ocak's offset, so they are not read again and do not count as sheets; asking
  // for one by name fails.
  t = oku(k, "Kopya");
  ASSERT_FALSE(t);
  EXPECT_EQ(t.error().Metin(), onekli("dosyada \"Kopya\" sayfası yok (tablo olan sayfalar: Ocak)"));
}

TEST(Xls, OverlappingSheetsAreUnreadable) {
  // A worksheet holding a second BOF, which another BOUNDSHEET names.
  const std::string icteBof = tablo(2) + bof() + tablo(3);
  // The shift from the outer sheet's start to its second BOF. `ayniKonum` names whichever sheet is
  // Dış in that order, so İç starts inside Dış in both orders.
  const std::uint32_t icKonum = static_cast<std::uint32_t>(bof().size() + tablo(2).size());
  for (bool icerdekiOnce : {false, true}) {
    SCOPED_TRACE(icerdekiOnce);
    kitap k;
    const sayfa dis{.ad = "Dış", .kayitlar = icteBof};
    const sayfa ic{.ad = "İç", .ayniKonum = icerdekiOnce ? 1 : 0, .kaydir = icKonum};
    k.sayfalar = icerdekiOnce ? std::vector<sayfa>{ic, dis} : std::vector<sayfa>{dis, ic};
    auto t = oku(k);
    ASSERT_FALSE(t);
    EXPECT_TRUE(t.error().Mi(kOkunamaz));
  }
}

TEST(Xls, CellLimitCountsAllSheetsOfTheWorkbook) {
  // Rows reaching column 1,024: one of them in the first sheet, 3,906 in the second
  // (3,999,744 cells, within the limit alone); together they pass it.
  std::string buyuk;
  // Each row reaches column 1,024 with a single number: 3,906 × 1,024 = 3,999,744 cells. Sheet Bir
  // adds 1,024 for row 0 and 2 for row 1. The total of 4,000,770 counts against one limit shared
  // by every sheet.
  for (std::uint16_t r = 0; r < 3906; ++r) buyuk += sayi(r, 1023, r, 0);
  kitap k;
  k.sayfalar = {{.ad = "Bir", .kayitlar = tablo(1) + sayi(0, 1023, 1, 0)},
                {.ad = "İki", .kayitlar = buyuk}};
  auto t = oku(k);
  ASSERT_FALSE(t);
  EXPECT_EQ(t.error().Metin(), onekli(hucreSiniri().Metin()));
}

}  // namespace
}  // namespace tablo
