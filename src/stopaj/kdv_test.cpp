/*
 * Tests the VAT rate readers: single rate texts, lookups by barcode, list files in CSV and in a
 * generated workbook, their refusal messages, and the JSON settings round trip. CSV cases load
 * fixture files from the NORVAK_TESTDATA directory, while the workbook is built in memory by the
 * xlsx test writer. Expected rate sets are built with the kdv helper, and refusal messages are
 * compared word for word.
 */
#include "stopaj/kdv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "stopaj/kdv_ic.h"
#include "tablo/xlsx_yazici_test.h"
#include "temel/json.h"

namespace stopaj {
namespace {

// Kept word for word equal to the reader's message, since error texts are compared exactly.
constexpr const char* kOranHatasi =
    "KDV oranı yüzde olarak yazılmalı, 0 ile 100 arasında (ör. 20 ya da 10)";

// A nullopt tek gives TekVar false and Tek 0, the form KDVOku returns when no barcode-less row
// exists.
KDVOranlari kdv(std::optional<std::int64_t> tek,
                std::map<std::string, std::int64_t, std::less<>> urun = {}) {
  KDVOranlari k;
  k.Tek = tek.value_or(0);
  k.TekVar = tek.has_value();
  k.Urun = std::move(urun);
  return k;
}

std::string testMetni(const std::string& ad) {
  // Binary mode passes the fixture's bytes and line endings to the readers unchanged.
  std::ifstream girdi(std::string(NORVAK_TESTDATA) + "/" + ad, std::ios::binary);
  std::ostringstream metin;
  metin << girdi.rdbuf();
  return metin.str();
}

TEST(OranOku, PercentTexts) {
  const struct {
    const char* metin;
    std::int64_t oran;
  } iyiler[] = {
      {"%20 ", 2000}, {"20%", 2000}, {" %18", 1800}, {"20,5", 2050}, {"1,5", 150},
      {"0", 0},       {"", 0},       {"100", 10000}, {"%%8%%", 800},
  };
  for (const auto& d : iyiler) {
    const auto oran = oranOku(d.metin);
    ASSERT_TRUE(oran.has_value()) << d.metin;
    EXPECT_EQ(*oran, d.oran) << d.metin;
  }
  // Each is out of range or not one number, and all give the same message.
  for (const char* kotu : {"101", "-5", "yirmi", "100,01", "20 30"}) {
    const auto oran = oranOku(kotu);
    ASSERT_FALSE(oran.has_value()) << kotu;
    EXPECT_EQ(oran.error().Metin(), kOranHatasi) << kotu;
  }
}

TEST(TekOranOku, NothingTypedIsNoRate) {
  for (const char* bos : {"", " % ", "%", "  "}) {
    const auto oranlar = TekOranOku(bos);
    ASSERT_TRUE(oranlar.has_value()) << bos;
    EXPECT_TRUE(oranlar->Bos()) << bos;
  }
  const auto tek = TekOranOku(" %10 ");
  ASSERT_TRUE(tek.has_value());
  EXPECT_EQ(*tek, kdv(1000));
  const auto harf = TekOranOku("abc");
  ASSERT_FALSE(harf.has_value());
  EXPECT_EQ(harf.error().Metin(), kOranHatasi);
}

TEST(KDVOranlari, RateOfAProduct) {
  // The empty key is set by hand here; KDVOku never stores it, and Oran never reaches it.
  const KDVOranlari yalnizUrun = kdv(std::nullopt, {{"A", 1000}, {"", 100}});
  EXPECT_TRUE(KDVOranlari{}.Bos());
  EXPECT_FALSE(yalnizUrun.Bos());
  EXPECT_FALSE(kdv(0).Bos());
  EXPECT_EQ(yalnizUrun.Oran("A"), 1000);
  EXPECT_EQ(yalnizUrun.Oran(" A "), 1000);
  EXPECT_EQ(yalnizUrun.Oran("B"), std::nullopt);
  EXPECT_EQ(yalnizUrun.Oran(""), std::nullopt);  // the empty key is never a barcode
  const KDVOranlari ikisi = kdv(0, {{"A", 1000}, {"", 100}});
  EXPECT_EQ(ikisi.Oran("A"), 1000);
  // With no product rate, the single 0 % answers, for a blank barcode too.
  EXPECT_EQ(ikisi.Oran("B"), 0);
  EXPECT_EQ(ikisi.Oran(""), 0);
}

TEST(KDVOku, ReadsAList) {
  const auto oranlar = KDVOku("kdv.csv", testMetni("kdv_barkodlu.csv"));
  ASSERT_TRUE(oranlar.has_value()) << oranlar.error().Metin();
  // A barcode with an empty rate cell gets 0 %; the same barcode at the same rate twice
  // is accepted.
  EXPECT_EQ(*oranlar, kdv(100, {{"8690001", 2000}, {"8690002", 1000}, {"8690003", 0}}));
}

// A list saved by a spreadsheet program whose rates are percentage cells: 0.2 shown as
// 20 % is a rate of 20.
TEST(KDVOku, PercentageCellsOfAWorkbook) {
  using tablo::deneme::DegerHucresi;
  using tablo::deneme::MetinHucresi;
  using tablo::deneme::Satir;
  tablo::deneme::Kitap kitap;
  // Cell formats: 0 General, 1 built-in "0.00%", 2 custom "0%", 3 custom "0.0%".
  kitap.stiller = tablo::deneme::StilXml({{164, "0%"}, {165, "0.0%"}}, {0, 10, 164, 165});
  // Each data row holds a text barcode in column A and a numeric rate in column B with the given
  // style index.
  const auto satir = [](int no, std::string_view barkod, std::string_view oran, int stil) {
    const std::string n = std::to_string(no);
    return Satir(no, MetinHucresi("A" + n, barkod) +
                         DegerHucresi("B" + n, oran, "s=\"" + std::to_string(stil) + "\""));
  };
  // Percentage-styled cells hold fractions, so 0.2 becomes 2000 and the float noise of
  // 1.0000000000000001E-2 still rounds to 100. The General cell 18 stays 18 %, and row 7, with a
  // rate but no barcode, sets the single rate.
  kitap.sayfalar.push_back(
      {"Sayfa1", Satir(1, MetinHucresi("A1", "Barkod") + MetinHucresi("B1", "KDV")) +
                     satir(2, "8690001", "0.2", 1) + satir(3, "8690002", "0.1", 2) +
                     satir(4, "8690003", "1.0000000000000001E-2", 3) +
                     satir(5, "8690004", "5.0000000000000001E-3", 3) +
                     satir(6, "8690005", "18", 0) + Satir(7, MetinHucresi("B7", "%10"))});
  const auto oranlar = KDVOku("kdv.xlsx", tablo::deneme::KitapYaz(kitap));
  ASSERT_TRUE(oranlar.has_value()) << oranlar.error().Metin();
  EXPECT_EQ(*oranlar, kdv(1000, {{"8690001", 2000},
                                 {"8690002", 1000},
                                 {"8690003", 100},
                                 {"8690004", 50},
                                 {"8690005", 1800}}));
}

// Each fixture stops the read at its first problem; row messages carry the place text such as
// "satır 3".
TEST(KDVOku, Refusals) {
  const struct {
    const char* dosya;
    std::string hata;
  } durumlar[] = {
      {"kdv_fiyat.csv", "kdv_fiyat.csv: KDV oranı sütunu bulunamadı (başlığında KDV yazmalı)"},
      {"kdv_barkodsuz.csv",
       "kdv_barkodsuz.csv satır 3: barkodsuz ikinci oran; bütün ürünler için tek oran "
       "yazılabilir"},
      {"kdv_iki_oran.csv", "kdv_iki_oran.csv satır 3: aynı barkod iki farklı oranla yazılmış"},
      {"kdv_yuz_bir.csv", std::string("kdv_yuz_bir.csv satır 3: ") + kOranHatasi},
  };
  for (const auto& d : durumlar) {
    const auto oranlar = KDVOku(d.dosya, testMetni(d.dosya));
    ASSERT_FALSE(oranlar.has_value()) << d.dosya;
    EXPECT_EQ(oranlar.error().Metin(), d.hata);
  }
}

TEST(KDVOku, EmptyListAndUnreadableFile) {
  // A header row alone is a valid, empty list.
  const auto bos = KDVOku("kdv.csv", "Barkod;KDV\n");
  ASSERT_TRUE(bos.has_value()) << bos.error().Metin();
  EXPECT_TRUE(bos->Bos());
  // The table reader's error comes back as it is, naming the file.
  const auto okunamaz = KDVOku("kdv.pdf", "%PDF-1.4");
  ASSERT_FALSE(okunamaz.has_value());
  // Only the leading file name is checked; the rest of the message belongs to the table reader.
  EXPECT_EQ(okunamaz.error().Metin().rfind("kdv.pdf", 0), 0u) << okunamaz.error().Metin();
}

temel::HataVeya<KDVOranlari> jsondan(std::string_view metin) {
  TEMEL_ATA(const temel::JsonDeger deger, temel::JsonOku(metin));
  return KDVJsonOku(deger);
}

// The keys mix digits, both letter cases and a non-ASCII letter to pin byte order: "10", "B", "b",
// then "Ş1".
TEST(KDVJson, RoundTrip) {
  const struct {
    KDVOranlari oranlar;
    std::string metin;
  } durumlar[] = {
      {kdv(std::nullopt), R"({
  "tek": 0,
  "tekVar": false
})"},
      {kdv(0, {{"b", 1000}, {"B", 2000}, {"Ş1", 0}, {"10", 100}}), R"({
  "tek": 0,
  "tekVar": true,
  "urun": {
    "10": 100,
    "B": 2000,
    "b": 1000,
    "Ş1": 0
  }
})"},
  };
  for (const auto& d : durumlar) {
    const std::string yazilan = temel::JsonYaz(KDVJsonu(d.oranlar));
    EXPECT_EQ(yazilan, d.metin);
    const auto okunan = jsondan(yazilan);
    ASSERT_TRUE(okunan.has_value()) << okunan.error().Metin();
    EXPECT_EQ(*okunan, d.oranlar);
  }
}

TEST(KDVJson, ReadsMembersInAnyCase) {
  // Member names match in any case and the unknown member "x" is ignored.
  const auto okunan = jsondan(R"({"TEK": 1800, "tekvar": true, "x": 1})");
  ASSERT_TRUE(okunan.has_value()) << okunan.error().Metin();
  EXPECT_EQ(*okunan, kdv(1800));
  // A fractional rate, a string rate and a top-level array are each refused.
  EXPECT_FALSE(jsondan(R"({"tek": 18.5, "tekVar": true})").has_value());
  EXPECT_FALSE(jsondan(R"({"tek": 18, "urun": {"A": "20"}})").has_value());
  EXPECT_FALSE(jsondan(R"([1800])").has_value());
}

}  // namespace
}  // namespace stopaj
