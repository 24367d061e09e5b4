#include "donustur/taraf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/katla.h"
#include "donustur/taraf_ic.h"

namespace donustur {
namespace {

// The key of the party found, or "-" when there is none.
std::string bulunan(std::string_view aciklama, const std::vector<Taraf>& taraflar) {
  const Taraf* taraf = tarafBul(aciklama, taraflar);
  return taraf ? taraf->Ad : "-";
}

TEST(TarafBul, FindsTheDefaultPartiesAtWordStarts) {
  struct Durum {
    std::string_view aciklama, taraf;
  };
  const std::vector<Durum> durumlar{
      {"EFT TRENDYOL ODEME EMRI NO: 123456", "trendyol"},
      {"Trendyol Ödeme Emri 45", "trendyol"},
      {"HAVALE IYZI PAYMENT", "iyzico"},
      {"İyzico ödemesi", "iyzico"},
      {"D MARKET ODEME", "hepsiburada"},
      {"d-market elektronik", "hepsiburada"},
      {"DSMGRUP", "-"},
      {"dsm grup as", "trendyol"},
      // List order beats text order.
      {"PAYTR VE TRENDYOL", "trendyol"},
      // Only the character before the word counts; the word may run on.
      {"XTRENDYOL", "-"},
      {"5TRENDYOL", "-"},
      {"1TRENDYOL", "-"},
      {"*TRENDYOL", "trendyol"},
      {"TRENDYOLTR", "trendyol"},
      {"TRENDYOLODEME", "trendyol"},
      {"ABC/TRENDYOL", "trendyol"},
      {"ABC-PAYTR", "paytr"},
      // A later occurrence at a word start is still found.
      {"XTRENDYOL TRENDYOL", "trendyol"},
      {"XTRENDYOLTRENDYOL", "-"},
      // Letters and digits of any script hold a word together.
      {"ÇTRENDYOL", "-"},
      {"ЖTRENDYOL", "-"},
      {"٣TRENDYOL", "-"},
      {"€TRENDYOL", "trendyol"},
      {"\u00A0TRENDYOL", "trendyol"},
      // An invalid byte before the word is no letter.
      {"\xC3TRENDYOL", "trendyol"},
      {"", "-"},
      {"HAVALE", "-"},
  };
  const std::vector<Taraf> taraflar = VarsayilanTaraflar();
  for (const auto& d : durumlar) EXPECT_EQ(bulunan(d.aciklama, taraflar), d.taraf) << d.aciklama;
}

TEST(TarafBul, PointsIntoTheCallersListAndSkipsEmptyWords) {
  const std::vector<Taraf> taraflar{
      {"bos", {"", ""}, nullptr},
      {"amazon", {"", "Amazon"}, nullptr},
      {"ikinci", {"AMAZON"}, nullptr},
  };
  EXPECT_EQ(tarafBul("HAVALE AMAZON EU", taraflar), &taraflar[1]);
  EXPECT_EQ(tarafBul("HAVALE", taraflar), nullptr);
  EXPECT_EQ(tarafBul("TRENDYOL", {}), nullptr);
}

TEST(TarafArayici, AGrowingTextFindsWhatTheWholeTextFinds) {
  const std::vector<Taraf> varsayilan = VarsayilanTaraflar();
  const std::vector<Taraf> uzunKelime{{"uzun", {"ABCDEFGHIJ KLMNOP"}, nullptr},
                                      {"kisa", {"Q"}, nullptr}};
  const std::string uzun(300, 'A');
  struct Durum {
    const std::vector<Taraf>* taraflar;
    std::vector<std::string> parcalar;
    std::string_view sonTaraf;
  };
  const std::vector<Durum> durumlar{
      {&varsayilan, {"EFT DSM", " GRUP ODEMESI"}, "trendyol"},
      {&varsayilan, {"EFT TREND", " YOL"}, "-"},
      // A party earlier in the list, found only in a later piece, comes first.
      {&varsayilan, {"PAYTR", " X", " TRENDYOL"}, "trendyol"},
      {&varsayilan, {"TRENDYOL", " PAYTR"}, "trendyol"},
      {&varsayilan, {"X", "TRENDYOL"}, "-"},
      {&varsayilan, {"X", "İyzico"}, "-"},
      {&varsayilan, {uzun + " D", "-MARKET"}, "hepsiburada"},
      {&varsayilan, {uzun + "Ж", "IYZI"}, "-"},
      {&varsayilan, {uzun + "€", "IYZI"}, "iyzico"},
      // The text searched again reaches back a whole word before the join.
      {&uzunKelime, {uzun + " ABCDEFGHIJ", " KLMNOP"}, "uzun"},
      {&uzunKelime, {uzun + "ABCDEFGHIJ", " KLMNOP"}, "-"},
      {&uzunKelime, {uzun + " Q", " ABCDEFGHIJ", " KLMNOP"}, "uzun"},
      // The word's last byte alone is joined: the character before it must stay whole.
      {&uzunKelime, {uzun + " ABCDEFGHIJ KLMNO", "P"}, "uzun"},
      {&uzunKelime, {uzun + "ЖABCDEFGHIJ KLMNO", "P"}, "-"},
  };
  for (const auto& d : durumlar) {
    const tarafArayici arayici(*d.taraflar);
    std::string katli = Katla(d.parcalar[0]);
    const Taraf* taraf = arayici.bul(katli);
    for (std::size_t i = 1; i < d.parcalar.size(); ++i) {
      const std::string ek = Katla(d.parcalar[i]);
      taraf = arayici.ekleyince(katli, taraf, ek);
      katli += ek;
      EXPECT_EQ(taraf, arayici.bul(katli)) << d.parcalar[i];
    }
    EXPECT_EQ(taraf ? taraf->Ad : "-", d.sonTaraf) << d.parcalar.back();
  }
}

TEST(SozcukBasinda, TestsOnlyTheCharacterBeforeEachOccurrence) {
  EXPECT_TRUE(sozcukBasinda("IYZI", "IYZI"));
  EXPECT_TRUE(sozcukBasinda("ABIYZI IYZI", "IYZI"));
  EXPECT_TRUE(sozcukBasinda("A.IYZI", "IYZI"));
  EXPECT_FALSE(sozcukBasinda("ABIYZI", "IYZI"));
  EXPECT_FALSE(sozcukBasinda("IYZ", "IYZI"));
  EXPECT_FALSE(sozcukBasinda("", "IYZI"));
  // Overlapping occurrences: the search goes on one byte after the last start.
  EXPECT_TRUE(sozcukBasinda("XA-A-A", "A-A"));
  EXPECT_FALSE(sozcukBasinda("XAAA", "AA"));
  // The character before is decoded backwards; a stray continuation byte is no letter.
  EXPECT_FALSE(sozcukBasinda("\xC3\x87IYZI", "IYZI"));
  EXPECT_FALSE(sozcukBasinda("\xF0\x9D\x90\x80IYZI", "IYZI"));
  EXPECT_TRUE(sozcukBasinda("A\x80IYZI", "IYZI"));
  EXPECT_TRUE(sozcukBasinda("\xC3IYZI", "IYZI"));
}

TEST(DesenEslesmesi, ReadsThePaymentOrderFromTheFoldedDescription) {
  struct Durum {
    std::string_view aciklama;
    std::optional<std::string> referans;
  };
  const std::vector<Durum> durumlar{
      {"EFT TRENDYOL ODEME EMRI NO: 123456", "123456"},
      {"Trendyol Ödeme Emri 45", "45"},
      {"Ödeme emri no: 4711", "4711"},
      {"ODEMEEMRI4711", "4711"},
      {"odeme emri no.0012 ve odeme emri 99", "0012"},
      {"ODEME EMRI NO", std::nullopt},
      {"ODEME EMRI: X1", std::nullopt},
      {"TRENDYOL", std::nullopt},
  };
  const Taraf trendyol = VarsayilanTaraflar()[0];
  for (const auto& d : durumlar)
    EXPECT_EQ(desenEslesmesi(trendyol, Katla(d.aciklama)), d.referans) << d.aciklama;
  EXPECT_EQ(desenEslesmesi(VarsayilanTaraflar()[1], "ODEME EMRI 1"), std::nullopt);
}

TEST(VarsayilanTaraflar, GivesAFreshListEachCall) {
  std::vector<Taraf> ilk = VarsayilanTaraflar();
  ilk[0].Kelime.clear();
  ilk.pop_back();
  const std::vector<Taraf> ikinci = VarsayilanTaraflar();
  ASSERT_EQ(ikinci.size(), 4u);
  EXPECT_EQ(ikinci[0].Kelime, (std::vector<std::string>{"TRENDYOL", "DSM GRUP"}));
  EXPECT_EQ(ikinci[3].Ad, "paytr");
}

TEST(TarafAdi, GivesDisplayNames) {
  EXPECT_EQ(TarafAdi("trendyol"), "Trendyol");
  EXPECT_EQ(TarafAdi("hepsiburada"), "Hepsiburada");
  EXPECT_EQ(TarafAdi("paytr"), "PayTR");
  EXPECT_EQ(TarafAdi("iyzico"), "iyzico");
  EXPECT_EQ(TarafAdi("amazon"), "amazon");
  EXPECT_EQ(TarafAdi("Trendyol"), "Trendyol");
  EXPECT_EQ(TarafAdi(""), "");
}

}  // namespace
}  // namespace donustur
