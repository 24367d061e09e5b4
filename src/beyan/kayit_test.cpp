/*
 * Tests the record's validation order, the effective slack days, TutarOku's reading of Turkish
 * amounts and the JSON round trip. Each Denetle case edits a fresh default record and compares the
 * first error's text, with an empty string meaning the record passes. The JSON cases write with
 * JsonYazTekSatir and compare exact single-line text, then read it back through JsonOku and
 * KayitJsonOku and compare with the defaulted operator==.
 */
#include "beyan/kayit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "temel/json.h"

namespace beyan {
namespace {

// March 2025 as a month period, shared by the figure, screen-total and duplicate cases.
constexpr Donem kMart{.Yil = 2025, .Ay = 3};

// The error's text, or empty for a valid record.
std::string denetle(const Kayit& k) {
  // The status converts to true when the record is valid, so the error text is only read on
  // failure.
  const temel::Durum d = k.Denetle();
  return d ? std::string() : d.error().Metin();
}

// The cases are laid out so that a record failing several checks shows which one is reported:
// figure count, then channel names, then screen-total periods, then figure periods, duplicates and
// negative amounts, then declaration day, slack, threshold and finally screen amounts.
TEST(Denetle, ChecksInOrderAndReturnsTheFirstFailure) {
  struct Durum {
    std::string_view ad;
    std::function<void(Kayit&)> degistir;
    std::string beklenen;
  };
  const std::vector<Durum> durumlar{
      {"empty record", [](Kayit&) {}, ""},
      {"year, quarter and month side by side",
       [](Kayit& k) {
         // A year, a quarter and a month of the same year may stand side by side, a repeated
         // channel name passes, and PazarDisi larger than Tutar is not rejected.
         k.Rakamlar = {{.Donem = {.Yil = 2025}},
                       {.Donem = {.Yil = 2025, .Ceyrek = 1}},
                       {.Donem = kMart, .Tutar = 5, .PazarDisi = 9}};
         k.Tanim.Kanallar = {"trendyol", "hepsiburada", "trendyol"};
       },
       ""},
      {"13 figures before anything else",
       [](Kayit& k) {
         // Thirteen figures are reported even though every figure, the channel and the day would
         // also fail.
         k.Rakamlar.assign(13, {.Donem = {.Yil = 1999}, .Tutar = -1});
         k.Tanim.Kanallar = {"Trendyol"};
         k.BeyanGunu = 40;
       },
       "en çok 12 beyan rakamı yazılır"},
      {"channel with a capital letter",
       [](Kayit& k) {
         // Channel names are compared with their letter case: the lowercase one passes and the
         // capitalised one is quoted in the message.
         k.Tanim.Kanallar = {"trendyol", "Trendyol"};
       },
       R"(kanal Trendyol ya da Hepsiburada olmalı: "Trendyol")"},
      {"screen total of month and quarter before any figure",
       [](Kayit& k) {
         // The screen total sets both quarter and month, and its failure is reported before the
         // figure's year 1999 is looked at.
         k.Rakamlar = {{.Donem = {.Yil = 1999}}};
         k.Mahsup = EkranToplami{.Donem = {.Yil = 2025, .Ceyrek = 1, .Ay = 3}};
       },
       "ekran toplamının dönemi geçersiz"},
      {"figure with an invalid period",
       [](Kayit& k) { k.Rakamlar = {{.Donem = {.Yil = 2025, .Ay = 13}}}; },
       "bir beyan rakamının dönemi geçersiz"},
      {"two figures for March",
       [](Kayit& k) {
         // The duplicate message names the month as "Mart 2025", so it is keyed by period, not by
         // amount.
         k.Rakamlar = {{.Donem = kMart, .Tutar = 1}, {.Donem = kMart, .Tutar = 2}};
       },
       "Mart 2025 için iki rakam yazılmış"},
      {"negative outside amount",
       [](Kayit& k) { k.Rakamlar = {{.Donem = kMart, .PazarDisi = -1}}; },
       "Mart 2025: tutar eksi olamaz"},
      {"negative figure", [](Kayit& k) { k.Rakamlar = {{.Donem = {.Yil = 2025}, .Tutar = -1}}; },
       "2025 yılı: tutar eksi olamaz"},
      {"declaration day 28", [](Kayit& k) { k.BeyanGunu = 28; }, ""},
      {"declaration day 29", [](Kayit& k) { k.BeyanGunu = 29; },
       "beyan günü 1 ile 28 arasında olmalı"},
      {"declaration day -1", [](Kayit& k) { k.BeyanGunu = -1; },
       "beyan günü 1 ile 28 arasında olmalı"},
      {"slack 0", [](Kayit& k) { k.KenarGun = 0; }, ""},
      {"slack 10", [](Kayit& k) { k.KenarGun = 10; }, ""},
      {"slack 11", [](Kayit& k) { k.KenarGun = 11; },
       "ay başı ve sonundaki satırsız gün 0 ile 10 arasında olmalı"},
      {"threshold 5000", [](Kayit& k) { k.NetEsik = 5000; }, ""},
      {"threshold 5001", [](Kayit& k) { k.NetEsik = 5001; }, "eşik yüzde 0 ile 50 arasında olmalı"},
      {"negative screen total",
       [](Kayit& k) { k.Kesintiler = EkranToplami{.Donem = kMart, .Tutar = -1}; },
       "tutar eksi olamaz"},
      {"threshold before screen amount",
       [](Kayit& k) {
         // Both the screen amount and the threshold fail here; the threshold message comes out, so
         // the threshold is checked first.
         k.Kesintiler = EkranToplami{.Donem = kMart, .Tutar = -1};
         k.NetEsik = -1;
       },
       "eşik yüzde 0 ile 50 arasında olmalı"},
  };
  // Every case starts from a fresh default record, so no case's edits leak into the next.
  for (const Durum& d : durumlar) {
    Kayit k;
    d.degistir(k);
    EXPECT_EQ(denetle(k), d.beklenen) << d.ad;
  }
}

TEST(Kayit, KenarGunuDefaultsOnlyWhenAbsent) {
  Kayit k;
  // An absent KenarGun gives 3, while an explicit 0 stays 0 rather than falling back to the
  // default.
  EXPECT_EQ(k.KenarGunu(), 3);
  k.KenarGun = 0;
  EXPECT_EQ(k.KenarGunu(), 0);
  k.KenarGun = 7;
  EXPECT_EQ(k.KenarGunu(), 7);
}

TEST(TutarOku, ReadsTurkishAmounts) {
  // The expected error texts shared by several cases, so one wording change is made in one place.
  const std::string ikiHane =
      "tutar okunamadı: virgülden sonra en çok iki hane olur; Türkçe yazımla yazın (ör. 12.345 ya "
      "da 1.234.567,89)";
  const std::string karakter = "tutar yalnız rakam, nokta ve virgülden oluşmalı (ör. 1.234.567,89)";
  // "1 234,5" shows spaces are accepted as digit grouping and one decimal digit means tens of
  // kuruş (123450); "12,345" has three decimals and is refused; amounts over 1.000.000.000.000,00
  // TL give the too-large message however long the digit string is.
  const std::vector<std::pair<std::string_view, std::string>> durumlar{
      {"1.234,56 TL", "123456"},
      {"1.234,56₺", "123456"},
      {" 12 ", "1200"},
      {"5 tl", "500"},
      {"5 tl TL", "500"},
      {"5 TL tl", karakter},  // each unit is cut once, in a fixed order
      {"1 234,5", "123450"},
      {"12,345", ikiHane},
      {"12, 34 ", "1234"},
      {"-5", karakter},
      {"₺5", karakter},
      {"5 EUR", karakter},
      {"", "tutar boş"},
      {"TL", "tutar boş"},
      {" ₺ ", "tutar boş"},
      {"1.23.4", "tutar okunamadı; Türkçe yazımla yazın (ör. 1.234.567,89)"},
      {"1.000.000.000.000,00", "100000000000000"},
      {"1.000.000.000.000,01", "tutar çok büyük"},
      {"99.999.999.999.999", "tutar çok büyük"},
      // However many digits: the too-large answer, not the unreadable one.
      {"100000000000000000000000000000000", "tutar çok büyük"},
      {"100.000.000.000.000.000.000.000.000.000.000 TL", "tutar çok büyük"},
      {"100000000000000000000000000000,00", "tutar çok büyük"},
      {"100.000.000.000.000.000.000.000.000.000,99₺", "tutar çok büyük"},
  };
  for (const auto& [metin, beklenen] : durumlar) {
    // Success and failure are turned into one string so a single expected column covers both.
    const auto kurus = TutarOku(metin);
    EXPECT_EQ(kurus ? std::to_string(*kurus) : kurus.error().Metin(), beklenen) << metin;
  }
}

// Every field is set, including zero amounts on the March figure and on Mahsup, to show that zero
// amounts are still written while zero settings are not.
Kayit tamKayit() {
  Kayit k;
  k.Tanim = {.Kanallar = {"trendyol", "hepsiburada"}, .KDVDahil = true, .IadeDusulmus = true};
  k.Rakamlar = {{.Donem = {.Yil = 2025}, .Tutar = 1'000'000},
                {.Donem = {.Yil = 2025, .Ceyrek = 2}, .Tutar = 50'000, .PazarDisi = 1'200},
                {.Donem = kMart, .Tutar = 0}};
  k.BeyanGunu = 20;
  k.NetEsik = 350;
  k.KenarGun = 5;
  k.Kesintiler = EkranToplami{.Donem = kMart, .Tutar = 99'000};
  k.Mahsup = EkranToplami{.Donem = {.Yil = 2025, .Ceyrek = 2}, .Tutar = 0};
  return k;
}

// Parses the text into a JSON value and reads the record from it, returning the first error of
// either step.
temel::HataVeya<Kayit> geriOku(std::string_view metin) {
  TEMEL_ATA(const temel::JsonDeger deger, temel::JsonOku(metin));
  return KayitJsonOku(deger);
}

TEST(KayitJson, FullRecordRoundTripsInTableOrder) {
  const Kayit k = tamKayit();
  // The expected text fixes both the member order and that PazarDisi appears only on the figure
  // where it is nonzero.
  const std::string metin = temel::JsonYazTekSatir(KayitJsonu(k));
  EXPECT_EQ(
      metin,
      R"({"tanim":{"kanallar":["trendyol","hepsiburada"],"kdvDahil":true,"iadeDusulmus":true},)"
      R"("rakamlar":[{"donem":{"yil":2025},"tutar":1000000},)"
      R"({"donem":{"yil":2025,"ceyrek":2},"tutar":50000,"pazarDisi":1200},)"
      R"({"donem":{"yil":2025,"ay":3},"tutar":0}],)"
      R"("beyanGunu":20,"netEsik":350,"kenarGun":5,)"
      R"("kesintiler":{"donem":{"yil":2025,"ay":3},"tutar":99000},)"
      R"("mahsup":{"donem":{"yil":2025,"ceyrek":2},"tutar":0}})");
  const auto okunan = geriOku(metin);
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  EXPECT_EQ(*okunan, k);
}

TEST(KayitJson, EmptyRecordWritesOnlyTheDefinition) {
  // A default record writes nothing but the tanim object with its two false flags.
  EXPECT_EQ(temel::JsonYazTekSatir(KayitJsonu({})),
            R"({"tanim":{"kdvDahil":false,"iadeDusulmus":false}})");
  for (std::string_view metin : {"{}", R"({"tanim":{"kdvDahil":false,"iadeDusulmus":false}})",
                                 R"({"kenarGun":null,"kesintiler":null,"baska":[1]})"}) {
    const auto okunan = geriOku(metin);
    ASSERT_TRUE(okunan) << metin;
    EXPECT_EQ(*okunan, Kayit{}) << metin;
  }
}

TEST(KayitJson, ReadsPresentZeroSlackAndNamesInAnyCase) {
  // Member names are matched in any letter case, and a Mahsup without "tutar" reads with Tutar 0;
  // writing it back uses the canonical lower-camel names.
  const auto okunan = geriOku(R"({"KENARGUN":0,"Mahsup":{"Donem":{"YIL":2025}},"netesik":7})");
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  EXPECT_EQ(okunan->KenarGun, 0);
  EXPECT_EQ(okunan->NetEsik, 7);
  ASSERT_TRUE(okunan->Mahsup);
  EXPECT_EQ(okunan->Mahsup->Donem, (Donem{.Yil = 2025}));
  EXPECT_FALSE(okunan->Kesintiler);
  EXPECT_EQ(temel::JsonYazTekSatir(KayitJsonu(*okunan)),
            R"({"tanim":{"kdvDahil":false,"iadeDusulmus":false},"netEsik":7,"kenarGun":0,)"
            R"("mahsup":{"donem":{"yil":2025},"tutar":0}})");
}

TEST(KayitJson, OutOfRangeNumbersStayInvalid) {
  // 2^32 + 2025 must not turn into the year 2025 on its way into an int.
  const auto okunan =
      geriOku(R"({"rakamlar":[{"donem":{"yil":4294969321}}],"beyanGunu":-4294967296})");
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  EXPECT_EQ(denetle(*okunan), "bir beyan rakamının dönemi geçersiz");
  // A string where an integer is expected makes the read fail rather than be converted.
  EXPECT_FALSE(geriOku(R"({"rakamlar":[{"tutar":"5"}]})"));
  EXPECT_FALSE(geriOku(R"({"tanim":{"kanallar":[1]}})"));
}

}  // namespace
}  // namespace beyan
