/*
 * Checks direction reading at three levels: `Yon` on single markers and words, the file's `yon`,
 * which settles a lone C from the rest of its column, and `yonluTutar`, which signs a row's amount
 * by its direction cell. File-level cases build small files with `testDosyasi` from headers, rows
 * and a field-to-header mapping, and errors are compared by their full text.
 */
#include "donustur/hucre/yon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/dosya.h"
#include "donustur/dosya_test.h"

namespace donustur {
namespace {

// The direction, or the error's text.
std::string sonuc(const temel::HataVeya<int>& yon) {
  // Success and failure as one string, so each table row needs only one expected column.
  return yon ? std::to_string(*yon) : yon.error().Metin();
}

// The error a lone C gets when its column holds no G or D; two tests share it.
constexpr std::string_view kTekC =
    R"(yön hücresi "C" tek başına belirsiz (Çıkış mı Credit mi); sütunda G ya da D de yoksa )"
    "Borç/Alacak sütunlarını seçin";

TEST(Yon, MarkersAndWords) {
  const struct {
    std::string_view metin;
    std::string beklenen;
  } durumlar[] = {
      {"+", "1"},
      {"A", "1"},
      {"a", "1"},
      {"C", "1"},
      {"g", "1"},
      {"Alacak", "1"},
      {"CR", "1"},
      {"Credit", "1"},
      {"Giriş", "1"},
      {"gelen", "1"},
      {"GELİR", "1"},
      {" Giren ", "1"},
      {"-", "-1"},
      {"B", "-1"},
      {"b", "-1"},
      {"d", "-1"},
      {"Ç", "-1"},
      {"ç", "-1"},
      {"Borç", "-1"},
      {"BORÇ", "-1"},
      {"DR", "-1"},
      {"Debit", "-1"},
      {"Çıkış", "-1"},
      {"gider", "-1"},
      {"Giden", "-1"},
      {"", "0"},
      {" \t", "0"},
      {"X", R"(borç/alacak işareti tanınmadı: "X")"},
      {" Alacaklı ", R"(borç/alacak işareti tanınmadı: "Alacaklı")"},
      {"true", R"(borç/alacak işareti tanınmadı: "true")"},
  };
  // Cells are trimmed before matching, and errors quote the trimmed text, as " Alacaklı " shows; a
  // blank or whitespace-only cell gives 0, not an error.
  for (const auto& d : durumlar) EXPECT_EQ(sonuc(Yon(d.metin)), d.beklenen) << d.metin;
}

// A file whose "Yön" column holds the cells; every C of it is read.
std::vector<std::string> cOkumalari(const std::vector<std::string>& yonler) {
  std::vector<std::vector<std::string>> satirlar;
  for (const std::string& y : yonler) satirlar.push_back({y});
  Dosya dosya = testDosyasi({"Yön"}, satirlar, {{"yon", "Yön"}});
  std::vector<std::string> sonuclar;
  // Every cell is read through one file, so each C is judged against the whole column, not just
  // its own row.
  for (const std::string& y : yonler) sonuclar.push_back(sonuc(dosya.yon(y)));
  return sonuclar;
}

TEST(Yon, ALoneCTakesItsMeaningFromTheColumn) {
  // A D in the column makes C mean +1, padded lower-case c included; with both G and D present C
  // means -1; with only Cs every one of them is an error.
  EXPECT_EQ(cOkumalari({"C", "D", " c "}), (std::vector<std::string>{"1", "-1", "1"}));
  EXPECT_EQ(cOkumalari({"C", "G", "D"}), (std::vector<std::string>{"-1", "1", "-1"}));
  EXPECT_EQ(cOkumalari({"C", "C"}),
            (std::vector<std::string>{std::string(kTekC), std::string(kTekC)}));
}

TEST(Yon, TheColumnIsSearchedOnce) {
  Dosya dosya = testDosyasi({"Yön"}, {{"C"}, {"C"}}, {{"yon", "Yön"}});
  EXPECT_EQ(sonuc(dosya.yon("C")), kTekC);
  // The rows change after the first read, yet the new D is never seen: the verdict of that first
  // search is kept.
  dosya.Tablo.Satirlar = {{"C"}, {"D"}};
  EXPECT_EQ(sonuc(dosya.yon("C")), kTekC);
}

struct YonluDurum {
  std::string_view tutar, yon;
  std::string beklenen;      // the kuruş or the error's text
  std::string_view tavsiye;  // empty on success
};

constexpr std::string_view kYonTavsiyesi = "Borç/alacak ya da gelir/gider sütununu kontrol edin";

void yonluTutarlar(std::string_view yonBasligi, const std::vector<YonluDurum>& durumlar) {
  for (const auto& d : durumlar) {
    Dosya dosya = testDosyasi({"Tutar", std::string(yonBasligi)},
                              {{std::string(d.tutar), std::string(d.yon)}},
                              {{"tutar", "Tutar"}, {"yon", std::string(yonBasligi)}});
    const auto tutar = dosya.yonluTutar(0);
    EXPECT_EQ(tutar ? std::to_string(*tutar) : tutar.error().hata.Metin(), d.beklenen)
        << d.tutar << " " << d.yon;
    EXPECT_EQ(tutar ? "" : tutar.error().tavsiye, d.tavsiye) << d.tutar << " " << d.yon;
  }
}

TEST(YonluTutar, SignsTheAmountByTheDirection) {
  // A minus on the amount agrees with B and gives -5000 once, not doubled; a minus with A is an
  // error, and a blank direction keeps the amount as written.
  yonluTutarlar(
      "Yön",
      {
          {"50,00", "B", "-5000", ""},
          {"-50,00", "B", "-5000", ""},
          {"50,00", "A", "5000", ""},
          {"50,00", "", "5000", ""},
          {"-50,00", "", "-5000", ""},
          {"-50,00", " A ", R"(tutar -50,00 eksi yazılmış, yön sütunu ise "A")", kYonTavsiyesi},
          {"50,00", "X", R"(borç/alacak işareti tanınmadı: "X")", kYonTavsiyesi},
          {"true", "A", R"(tutar okunamadı: "true" (ondalık işareti nokta (1,234.56) sayıldı))",
           "Ondalık işaretini kontrol edin"},
          {"50,00", "true", R"(borç/alacak işareti tanınmadı: "true")", kYonTavsiyesi},
      });
}

TEST(YonluTutar, AnIncomeColumnSaysTrueOrFalse) {
  // An income-question header takes true and false in any letter case, as FALSE shows, and still
  // accepts B; its error quotes the cell untrimmed.
  yonluTutarlar("Gelir mi", {
                                {"50,00", "true", "5000", ""},
                                {"50,00", "FALSE", "-5000", ""},
                                {"-50,00", "false", "-5000", ""},
                                {"50,00", "B", "-5000", ""},
                                // The income reading's error, which quotes the cell as it stands.
                                {"50,00", " evet ", R"(borç/alacak işareti tanınmadı: " evet ")",
                                 kYonTavsiyesi},
                            });
  yonluTutarlar("isIncome", {{"50,00", "true", "5000", ""}});
}

TEST(YonluTutar, WithoutDirectionColumnTheAmountAsWritten) {
  Dosya dosya = testDosyasi({"Tutar", "Yön"}, {{"-50,00", "A"}}, {{"tutar", "Tutar"}});
  // With no direction field mapped, the Yön column's A is ignored, so -50,00 stays negative
  // instead of clashing with it; a mapping to a header the file lacks acts the same.
  EXPECT_EQ(dosya.yonluTutar(0), -5000);
  dosya.Esleme.Alanlar["yon"] = "B/A";
  EXPECT_EQ(dosya.yonluTutar(0), -5000);
}

}  // namespace
}  // namespace donustur
