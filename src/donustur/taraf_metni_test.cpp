/*
 * Tests the text form of the party list: TaraflarMetni writes each party as a "key: word, word"
 * line, and TaraflariOku reads such text back into parties or refuses it with a single message.
 * The helpers hata, satirlar and kelimeler turn a result into one comparable string and build
 * inputs at and just past the limits of 50 lines, 50 words a party and 100 characters a word. The
 * cases show that reading lower-cases keys, trims words, drops empty words and blank lines, and
 * gives trendyol a pattern but not an unknown key such as amazon.
 */
#include <gtest/gtest.h>
#include <re2/re2.h>

#include <string>
#include <string_view>
#include <vector>

#include "donustur/taraf.h"

namespace donustur {
namespace {

// The pattern text of a party, or "-" without one.
std::string desen(const Taraf& taraf) { return taraf.Desen ? taraf.Desen->pattern() : "-"; }

// Success maps to "-" and failure to the error's message, so accepted and refused inputs compare
// as plain strings.
std::string hata(std::string_view metin) {
  const auto sonuc = TaraflariOku(metin);
  return sonuc ? "-" : sonuc.error().Metin();
}

// Each party line is followed by ara: satirlar(2, "\n\n") gives "t0: K\n\n\nt1: K\n\n\n", so the
// limit tests can add blank lines that must not count.
std::string satirlar(int adet, std::string_view ara) {
  std::string metin;
  for (int i = 0; i < adet; ++i) metin += "t" + std::to_string(i) + ": K\n" + std::string(ara);
  return metin;
}

// The trailing comma leaves an empty last word, and kelimeler(50) being accepted shows it is
// dropped before the 50-word limit is counted.
std::string kelimeler(int adet) {
  std::string metin = "trendyol:";
  for (int i = 0; i < adet; ++i) metin += " K" + std::to_string(i) + ",";
  return metin;
}

TEST(TaraflarMetni, WritesOneLineAParty) {
  EXPECT_EQ(TaraflarMetni(VarsayilanTaraflar()),
            "trendyol: TRENDYOL, DSM GRUP\n"
            "hepsiburada: HEPSIBURADA, D-MARKET, DMARKET, D MARKET\n"
            "iyzico: IYZICO, IYZI\n"
            "paytr: PAYTR\n");
  EXPECT_EQ(TaraflarMetni({}), "");
}

TEST(TaraflariOku, ReadsBackTheDefaultList) {
  const std::vector<Taraf> varsayilan = VarsayilanTaraflar();
  const auto okunan = TaraflariOku(TaraflarMetni(varsayilan));
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  ASSERT_EQ(okunan->size(), varsayilan.size());
  for (std::size_t i = 0; i < varsayilan.size(); ++i) {
    EXPECT_EQ((*okunan)[i].Ad, varsayilan[i].Ad);
    EXPECT_EQ((*okunan)[i].Kelime, varsayilan[i].Kelime);
    EXPECT_EQ(desen((*okunan)[i]), desen(varsayilan[i]));
  }
  // The first default party carries a pattern, so the loop above cannot pass merely by comparing
  // "-" with "-".
  EXPECT_NE(desen((*okunan)[0]), "-");
}

// The first line tests trimming around the key, the colon and each word, an empty word between
// doubled commas being dropped, inner double spaces being kept, and the \r of Windows line ends.
TEST(TaraflariOku, ReadsKeysWordsAndPatterns) {
  const auto okunan = TaraflariOku(
      "\r\n  Trendyol : TRENDYOL ,, Ödeme  Alanı \r\n"
      "amazon: AMAZON\n"
      "IYZICO: iyzi\n"
      "trendyol: TY, TY\n"
      "x: a:b");
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  ASSERT_EQ(okunan->size(), 5u);
  EXPECT_EQ((*okunan)[0].Ad, "trendyol");
  EXPECT_EQ((*okunan)[0].Kelime, (std::vector<std::string>{"TRENDYOL", "Ödeme  Alanı"}));
  EXPECT_NE(desen((*okunan)[0]), "-");
  EXPECT_EQ((*okunan)[1].Ad, "amazon");
  EXPECT_EQ(desen((*okunan)[1]), "-");
  // The ordinary lower-case mapping: I becomes i, not ı.
  EXPECT_EQ((*okunan)[2].Ad, "iyzico");
  EXPECT_EQ((*okunan)[2].Kelime, (std::vector<std::string>{"iyzi"}));
  // Repeated keys and words stay, in their order.
  EXPECT_EQ((*okunan)[3].Ad, "trendyol");
  EXPECT_EQ((*okunan)[3].Kelime, (std::vector<std::string>{"TY", "TY"}));
  EXPECT_NE(desen((*okunan)[3]), "-");
  // Only the first colon cuts the line.
  EXPECT_EQ((*okunan)[4].Kelime, (std::vector<std::string>{"a:b"}));
}

TEST(TaraflariOku, AcceptsTheLimits) {
  EXPECT_EQ(hata(satirlar(50, "\n\n")), "-");
  EXPECT_EQ(hata(kelimeler(50)), "-");
  EXPECT_EQ(hata("t: " + std::string(100, 'A')), "-");
  EXPECT_EQ(hata("t: " + std::string(50, 'A') + std::string(50, 'B') + "\n"), "-");
  std::string turkce;
  // Ş takes two bytes in UTF-8, so 100 of them pass only because the limit counts characters, not
  // bytes.
  for (int i = 0; i < 100; ++i) turkce += "Ş";
  EXPECT_EQ(hata("t: " + turkce), "-");
}

TEST(TaraflariOku, RefusesWithTheFirstProblem) {
  std::string uzunTurkce;
  for (int i = 0; i < 101; ++i) uzunTurkce += "ğ";
  struct Durum {
    std::string metin, mesaj;
  };
  const std::vector<Durum> durumlar{
      {"", "karşı taraf listesi boş"},
      {"\n \r\n\t\n", "karşı taraf listesi boş"},
      {satirlar(51, ""), "karşı taraf listesi en çok 50 satır olabilir"},
      {satirlar(51, "\n \n"), "karşı taraf listesi en çok 50 satır olabilir"},
      // The line limit comes before the line is read.
      {satirlar(50, "") + "bozuk", "karşı taraf listesi en çok 50 satır olabilir"},
      {"trendyol:", "trendyol için banka açıklamasında aranacak kelime yok"},
      {"Trendyol: , ,", "trendyol için banka açıklamasında aranacak kelime yok"},
      {"a: A\n\ntrendyol TRENDYOL\n:",
       "karşı taraf listesinin 3. satırı \"ad: kelime, kelime\" biçiminde değil"},
      {": TRENDYOL", "karşı taraf listesinin 1. satırı \"ad: kelime, kelime\" biçiminde değil"},
      {" \t: TRENDYOL", "karşı taraf listesinin 1. satırı \"ad: kelime, kelime\" biçiminde değil"},
      {kelimeler(51), "trendyol için en çok 50 kelime yazılabilir"},
      {"t: " + std::string(101, 'A'), "t için bir kelime en çok 100 karakter olabilir"},
      {"t: " + uzunTurkce, "t için bir kelime en çok 100 karakter olabilir"},
      // Line by line: the word problem of line 1 comes before the format of line 2.
      {"t: " + std::string(101, 'A') + "\nbozuk", "t için bir kelime en çok 100 karakter olabilir"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(hata(d.metin), d.mesaj) << d.metin;
}

}  // namespace
}  // namespace donustur
