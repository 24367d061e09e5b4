/*
 * Table-driven tests of the currency helpers: which spellings count as Turkish lira, which texts
 * name a foreign currency, and how Dosya::tlDisi takes the unit from a row's mapped currency cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "donustur/dosya.h"
#include "donustur/dosya_test.h"
#include "donustur/hucre/para_birimi_ic.h"

namespace donustur {
namespace {

TEST(TlDisiBirim, TurkishLiraIsNoForeignUnit) {
  const struct {
    std::string_view metin, birim;
  } durumlar[] = {
      {"tl", ""},  {"T.L.", ""},   {"Türk Lirası", ""}, {"YTL", ""},          {"949", ""},
      {"₺", ""},   {" ₺ ", ""},    {"TRY", ""},         {"trl", ""},          {"", ""},
      {" \t", ""}, {"USD", "USD"}, {" usd ", "usd"},    {"TL/USD", "TL/USD"}, {"₺₺", "₺₺"},
  };
  // The trimmed text comes back with its case kept, so " usd " gives "usd".
  for (const auto& d : durumlar) EXPECT_EQ(tlDisiBirim(d.metin), d.birim) << d.metin;
}

TEST(DovizBirimi, KnownForeignCurrencies) {
  const struct {
    std::string_view metin;
    bool doviz;
  } durumlar[] = {
      {"usd", true},      {"840", true},   {" 840 ", true},      {"US Dollar", true},
      {"Euro", true},     {"Avro", true},  {"Dolar kuru", true}, {"£", true},
      {"US $", true},     {"$ US", true},  {"€", true},          {"₽", true},
      {"ZWG", true},      {"aed", true},   {"Döviz: EUR", true}, {"İsviçre Frangı", true},
      {"TRY", false},     {"949", false},  {"XAU", false},       {"ABC", false},
      {"84", false},      {"8 40", false}, {"", false},          {"$$", false},
      {"Dolarlık", true}, {"TL", false},
  };
  // TRY, 949 and XAU are absent from the code lists, so none of them counts as a foreign currency.
  for (const auto& d : durumlar) EXPECT_EQ(dovizBirimi(d.metin), d.doviz) << d.metin;
}

TEST(TlDisi, TheRowsCurrencyCell) {
  Dosya dosya = testDosyasi({"PB"}, {{"USD"}, {"TL"}}, {{"paraBirimi", "PB"}});
  EXPECT_EQ(dosya.tlDisi(0), "USD");
  EXPECT_EQ(dosya.tlDisi(1), "");
  // With no field mapped, the row has no currency cell, and that reads as lira.
  dosya.Esleme.Alanlar.clear();
  EXPECT_EQ(dosya.tlDisi(0), "");
}

}  // namespace
}  // namespace donustur
