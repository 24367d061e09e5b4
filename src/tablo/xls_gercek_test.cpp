/*
 * Checks the .xls reader on real workbook files. Each workbook is also read from its .xlsx copy,
 * and the two readers must give equal tables. Further cases check dates, the 1904 date mode,
 * formula results, long shared strings, and formula texts that run on into CONTINUE records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tablo/deneme_dosyasi_test.h"
#include "tablo/tablo.h"

namespace tablo {
namespace {

using deneme::DosyaOku;

// Workbooks saved by a spreadsheet program as Excel 97-2003 and as .xlsx from one
// source: both readers must give the same table of every sheet.
TEST(XlsGercek, ReadsLikeTheSameWorkbookSavedAsXlsx) {
  const struct {
    const char* ad;
    std::vector<std::string> sayfalar;
  } kitaplar[] = {
      {"kitap", {"", "Hareketler", "Özet"}},
      {"tarih1904", {""}},
  };
  for (const auto& k : kitaplar) {
    const std::string xls = DosyaOku(std::string(k.ad) + ".xls");
    const std::string xlsx = DosyaOku(std::string(k.ad) + ".xlsx");
    ASSERT_FALSE(xls.empty());
    ASSERT_FALSE(xlsx.empty());
    // The empty sheet name leaves the choice to the reader; the named ones pick each sheet
    // directly.
    for (const std::string& sayfa : k.sayfalar) {
      SCOPED_TRACE(std::string(k.ad) + " " + sayfa);
      auto a = OkuSayfa("k.xls", xls, sayfa);
      ASSERT_TRUE(a) << a.error().Metin();
      auto b = OkuSayfa("k.xlsx", xlsx, sayfa);
      ASSERT_TRUE(b) << b.error().Metin();
      // Ad is copied from the .xlsx result because each file is read under its own name, so that
      // field alone may differ before the whole tables are compared.
      a->Ad = b->Ad;
      EXPECT_EQ(*a, *b);
    }
  }
}

TEST(XlsGercek, DatesFormulasAndLongSharedStrings) {
  auto t = OkuSayfa("kitap.xls", DosyaOku("kitap.xls"), "");
  ASSERT_TRUE(t) << t.error().Metin();
  // Given no name, the reader picks this sheet and lists the other one in DigerSayfalar.
  EXPECT_EQ(t->Sayfa, "Hareketler");
  EXPECT_EQ(t->DigerSayfalar, (std::vector<std::string>{"Özet"}));
  EXPECT_EQ(t->Basliklar, (std::vector<std::string>{"Tarih", "İşlem Zamanı", "Açıklama", "Tutar",
                                                    "Komisyon", "Net", "Onay", "Durum"}));
  ASSERT_EQ(t->Satirlar.size(), 121u);
  EXPECT_EQ(t->Satirlar[1],
            (std::vector<std::string>{"2024-01-02", "2024-02-02 09:01:00",
                                      "İade kesintisi no 100001 — Çağrı Öztürk, Işıl Şahin ğüşiöç",
                                      "37.25", "1", "36.25", "FALSE", "olağan"}));
  EXPECT_TRUE(t->TarihMi(1, 0));
  EXPECT_TRUE(t->SayiMi(1, 5));
  EXPECT_EQ(t->Satirlar[119][2],
            "Hakediş aktarımı (şubat dönemi) no 100119 — Çağrı Öztürk, Işıl Şahin ğüşiöç");
  // Sheet rows 5 to 126 span 122 rows but give only 121 table rows, so one sheet row between them
  // makes no row.
  EXPECT_EQ(t->Kaynak.front(), 5);
  EXPECT_EQ(t->Kaynak.back(), 126);

  auto t1904 = OkuSayfa("tarih1904.xls", DosyaOku("tarih1904.xls"), "");
  ASSERT_TRUE(t1904) << t1904.error().Metin();
  EXPECT_TRUE(t1904->Tarih1904);
  // Only a correct 1904 base gives this date; read with the 1900 base, the same serial would land
  // on a different day.
  EXPECT_EQ(t1904->Satirlar[0][0], "2024-03-10");
}

// Text results of 9,000 characters: the STRING record goes on in CONTINUE records,
// 8-bit in the first cell, 16-bit in the second.
TEST(XlsGercek, LongFormulaTextsAcrossContinueRecords) {
  auto t = OkuSayfa("uzun_formul.xls", DosyaOku("uzun_formul.xls"), "");
  ASSERT_TRUE(t) << t.error().Metin();
  std::string karisik;
  // That makes 4,000 plus 5,000, or 9,000 characters; each ğ takes two UTF-8 bytes, so the text is
  // 14,000 bytes.
  for (int i = 0; i < 2000; ++i) karisik += "ab";
  for (int i = 0; i < 5000; ++i) karisik += "ğ";
  EXPECT_EQ(t->Satirlar,
            (std::vector<std::vector<std::string>>{{std::string(9000, 'a'), "1"}, {karisik, "2"}}));
}

}  // namespace
}  // namespace tablo
