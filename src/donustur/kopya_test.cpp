/*
 * Tests the row-trace helpers, the per-row copy counter, and the cross-file step in both modes.
 * They also check how tekKez words its notes. Each table-driven case names its scenario, and that
 * name is printed when an expectation fails.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/dosya_test.h"
#include "donustur/kopya_ic.h"
#include "donustur/sonuc.h"

namespace donustur {
namespace {

TEST(Izler, DayAndHakedisParts) {
  // A readable date wins over the raw cell, which is ignored here.
  EXPECT_EQ(gunIzi(testGunu(2026, 10, 5), " x "), "2026-10-05");
  // An unreadable date falls back to the trimmed cell text, whatever it holds.
  EXPECT_EQ(gunIzi(std::unexpected(temel::Hata("okunamadı")), "  31/02/2026 "), "31/02/2026");

  // The third argument maps the hakedis field to the Hakediş column; without it the field is
  // unmapped.
  Dosya dosya = testDosyasi({"Hakediş"}, {{" 12,50 "}, {"abc "}, {"  "}, {"-3,00"}},
                            {{"hakedis", "Hakediş"}});
  // "12,50" reads as 1250 kuruş, and "-3,00" as -300.
  EXPECT_EQ(hakedisIzi(dosya, 0), "1250");
  EXPECT_EQ(hakedisIzi(dosya, 1), "abc");
  EXPECT_EQ(hakedisIzi(dosya, 2), "");
  EXPECT_EQ(hakedisIzi(dosya, 3), "-300");
  Dosya secilmemis = testDosyasi({"Hakediş"}, {{"12,50"}});
  // The column exists but is not mapped to hakedis, so the trace is empty.
  EXPECT_EQ(hakedisIzi(secilmemis, 0), "");
}

TEST(KopyaSayaci, DropsRowsRepeatedWithTheirIdAndReportsTheRest) {
  kopyaSayaci sayac;
  EXPECT_TRUE(sayac.gor(0, "K1", "a", "a.csv satır 2"));
  EXPECT_TRUE(sayac.gor(0, "K1", "b", "a.csv satır 3"));  // same file: not a copy
  EXPECT_FALSE(sayac.gor(1, "K1", "a", "b.csv satır 2"));
  EXPECT_TRUE(sayac.gor(1, "K2", "c", "b.csv satır 3"));
  // K2 is first seen in file 1 with "c", so file 2's "d" and "e" both differ. The differing count
  // becomes 2, and c.csv satır 4 is named as the first.
  EXPECT_TRUE(sayac.gor(2, "K2", "d", "c.csv satır 4"));
  EXPECT_TRUE(sayac.gor(2, "K2", "e", "c.csv satır 5"));
  EXPECT_TRUE(sayac.gor(0, "", "x", "a.csv satır 4"));
  EXPECT_TRUE(sayac.gor(0, "", "x", "a.csv satır 5"));  // same file: nothing counted
  // The id-less trace "x" came first from file 0, so b.csv and c.csv each add one. That makes 2,
  // with b.csv satır 7 named first; this count goes to Dikkat, not to the warnings.
  EXPECT_TRUE(sayac.gor(1, "", "x", "b.csv satır 7"));
  EXPECT_TRUE(sayac.gor(2, "", "x", "c.csv satır 8"));
  Sonuc sonuc;
  sayac.bildir(sonuc, "pazar yeri dosyalarında");
  EXPECT_EQ(
      sonuc.Uyarilar,
      (std::vector<std::string>{
          "pazar yeri dosyalarında 1 satır iki dosyada aynı kimlik ve aynı değerlerle var; "
          "bir kez sayıldı",
          "pazar yeri dosyalarında 2 satırın kimliği başka bir dosyada değerleri farklı bir "
          "satırda da geçiyor (ilki c.csv satır 4); değerleri farklı olduğu için iki satır da "
          "sayıldı. Kimlikler dosyaya özel olabilir ya da sonraki dosyada aynı işlemin iadesi "
          "gelmiş olabilir"}));
  EXPECT_EQ(sonuc.Dikkat,
            (std::vector<std::string>{
                "pazar yeri dosyalarında 2 satır iki dosyada birebir aynı ve iki kez sayıldı (ilki "
                "b.csv satır 7). Aynı dönem iki kez yüklendiyse dosyalardan birini çıkarın; ayrı "
                "işlemlerse toplamlar doğrudur."}));

  Sonuc bos;
  kopyaSayaci().bildir(bos, "x");
  // With nothing counted, bildir adds no message at all.
  EXPECT_EQ(bos, Sonuc());
}

kopyaAdayi aday(std::size_t dosya, std::string ref, std::string iz, bool kanit = false) {
  return {dosya, std::move(ref), std::move(iz), kanit};
}

// In this mode a file's rows for a reference are judged only when a payment row (kanit) also
// appears in another file.
TEST(IkinciKopyalar, PaymentOrderMode) {
  const struct {
    std::string_view ad;
    std::vector<kopyaAdayi> adaylar;
    std::set<std::size_t> atla;
    std::vector<std::string> tekrar, belirsiz;
  } durumlar[] = {
      {"the later file holds every row and one more",
       {aday(0, "7", "o", true), aday(0, "7", "s"), aday(1, "7", "o", true), aday(1, "7", "s"),
        aday(1, "7", "t")},
       {0, 1},
       {"7"},
       {}},
      {"the earlier file covers the later",
       {aday(0, "7", "o", true), aday(0, "7", "s"), aday(1, "7", "o", true)},
       {2},
       {"7"},
       {}},
      {"no shared payment row",
       {aday(0, "7", "o", true), aday(0, "7", "s"), aday(1, "7", "p", true), aday(1, "7", "s")},
       {},
       {},
       {}},
      {"each file lacks a row of the other",
       {aday(0, "7", "o", true), aday(0, "7", "s"), aday(1, "7", "o", true), aday(1, "7", "t"),
        aday(1, "", "t")},
       {0, 1, 2, 3},
       {},
       {"7"}},
      {"a row repeated more often is not covered",
       {aday(0, "7", "o", true), aday(0, "7", "s"), aday(0, "7", "s"), aday(1, "7", "o", true),
        aday(1, "7", "s"), aday(1, "7", "t")},
       {0, 1, 2, 3, 4, 5},
       {},
       {"7"}},
  };
  for (const auto& d : durumlar) {
    const tekKez t = ikinciKopyalar(d.adaylar, false);
    EXPECT_EQ(t.atla, d.atla) << d.ad;
    EXPECT_EQ(t.tekrar, d.tekrar) << d.ad;
    EXPECT_EQ(t.belirsiz, d.belirsiz) << d.ad;
  }
}

TEST(IkinciKopyalar, SettlementMode) {
  const struct {
    std::string_view ad;
    std::vector<kopyaAdayi> adaylar;
    std::set<std::size_t> atla;
    std::vector<std::string> tekrar;
  } durumlar[] = {
      {"the same settlement twice",
       {aday(0, "H", "a"), aday(0, "H", "a"), aday(0, "H", "b"), aday(1, "H", "a"),
        aday(1, "H", "b")},
       {3, 4},
       {"H"}},
      {"a trace the first file lacks",
       {aday(0, "H", "a"), aday(1, "H", "a"), aday(1, "H", "c")},
       {},
       {}},
      {"three files, the third equal to the second",
       {aday(0, "H", "a"), aday(1, "H", "b"), aday(2, "H", "b")},
       {2},
       {"H"}},
  };
  for (const auto& d : durumlar) {
    const tekKez t = ikinciKopyalar(d.adaylar, true);
    EXPECT_EQ(t.atla, d.atla) << d.ad;
    EXPECT_EQ(t.tekrar, d.tekrar) << d.ad;
    EXPECT_TRUE(t.belirsiz.empty()) << d.ad;
  }
}

// Only table names are set, since these tests need bildir just to name the files.
std::vector<Dosya> dosyalar(std::vector<std::string> adlar) {
  std::vector<Dosya> sonuc;
  for (std::string& ad : adlar) {
    sonuc.emplace_back();
    sonuc.back().Tablo.Ad = std::move(ad);
  }
  return sonuc;
}

TEST(TekKez, ReportsOrdersCountedOnceAndUndecided) {
  std::vector<kopyaAdayi> adaylar;
  // Refs 120, 99 and 3–7 share their single payment row between files 0 and 2, so each is counted
  // once. kisaOnce orders them 3, 4, 5, 6, 7, 99, 120.
  for (const char* ref : {"120", "99", "3", "4", "5", "6", "7"})
    for (const std::size_t d : {0uz, 2uz}) adaylar.push_back(aday(d, ref, "o", true));
  // Ref 8 shares payment row o between files 1 and 3, but x and y differ, so it is undecided and
  // reported as an error.
  for (const std::size_t d : {1uz, 3uz}) adaylar.push_back(aday(d, "8", "o", true));
  adaylar.push_back(aday(1, "8", "x"));
  adaylar.push_back(aday(3, "8", "y"));
  const tekKez t = ikinciKopyalar(adaylar, false);
  EXPECT_EQ(t.tekrar, (std::vector<std::string>{"3", "4", "5", "6", "7", "99", "120"}));
  EXPECT_EQ(t.dosyalari.at("8"), (std::vector<std::size_t>{1, 3}));
  Sonuc sonuc;
  t.bildir(sonuc, dosyalar({"a.xlsx", "b.xlsx", "c.xlsx", "d.xlsx"}), "Trendyol", "ödeme emri",
           "aynı ödeme satırıyla");
  // Seven references are listed by ilkBesi as five plus "2 tane daha".
  EXPECT_EQ(sonuc.Dikkat,
            (std::vector<std::string>{
                "Trendyol: 7 ödeme emri (3, 4, 5, 6, 7 ve 2 tane daha) a.xlsx ve c.xlsx "
                "dosyalarında aynı ödeme satırıyla geçiyor; aynı dönem birden çok dosyada "
                "indirilmiş görünüyor. Bunların satırları bir dosyadan, bir kez sayıldı."}));
  EXPECT_EQ(sonuc.Hatalar,
            (std::vector<std::string>{
                "ödeme emri 8, b.xlsx ve d.xlsx dosyalarında aynı ödeme satırıyla geçiyor ama "
                "öteki satırları farklı; hangilerinin kopya olduğu belli değil, satırlar "
                "toplanmadı. Dönemleri çakışmayan dosyalarla yeniden çalıştırın ya da dosyalardan "
                "birini çıkarın"}));
}

// Three file names are joined with commas and a final "ve"; the single reference is named in
// parentheses.
TEST(TekKez, NamesThreeFilesWithCommasAndVe) {
  const std::vector<kopyaAdayi> adaylar = {aday(0, "H", "a"), aday(1, "H", "a"), aday(2, "H", "a")};
  Sonuc sonuc;
  ikinciKopyalar(adaylar, true)
      .bildir(sonuc, dosyalar({"a.xlsx", "b.xlsx", "c.xlsx"}), "iyzico", "hakediş",
              "aynı satırlarla");
  ASSERT_EQ(sonuc.Dikkat.size(), 1U);
  EXPECT_EQ(sonuc.Dikkat[0],
            "iyzico: 1 hakediş (H) a.xlsx, b.xlsx ve c.xlsx dosyalarında aynı satırlarla "
            "geçiyor; aynı dönem birden çok dosyada indirilmiş görünüyor. Bunların satırları bir "
            "dosyadan, bir kez sayıldı.");
  EXPECT_TRUE(sonuc.Hatalar.empty());
}

}  // namespace
}  // namespace donustur
