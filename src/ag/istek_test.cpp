/*
 * Runs Istek::Cerez over a table of Cookie headers and expects the "tema" cookie's value, or none.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "ag/http.h"

namespace ag {
namespace {

TEST(IstekCerez, TheNamedCookieIsFoundAmongOthersHoweverTheyAreWritten) {
  struct Durum {
    const char* ad;
    Ciftler basliklar;
    std::optional<std::string_view> tema;
  };
  // An empty optional means "no such cookie"; "" means a cookie that is present with an empty
  // value.
  const Durum durumlar[] = {
      {"alone", {{"Cookie", "tema=koyu"}}, "koyu"},
      {"among others, spaces around", {{"Cookie", "a=1;  tema = koyu ;b=2"}}, "koyu"},
      {"the first of two", {{"Cookie", "tema=koyu; tema=acik"}}, "koyu"},
      {"a name that only begins or ends the same", {{"Cookie", "xtema=koyu; temax=koyu"}}, {}},
      {"the name only as a value", {{"Cookie", "a=tema; tema"}}, {}},
      {"empty value", {{"Cookie", "tema="}}, ""},
      {"value with an equals sign", {{"Cookie", "tema=a=b"}}, "a=b"},
      {"a second Cookie header, header name in any case",
       {{"Cookie", "a=1"}, {"cOOKIE", "tema=koyu"}},
       "koyu"},
      {"names compare exactly", {{"Cookie", "Tema=koyu"}}, {}},
      {"empty pieces and a nameless cookie", {{"Cookie", ";;=x; ;tema=koyu;"}}, "koyu"},
      {"no Cookie header", {{"X-Cookie", "tema=koyu"}}, {}},
  };
  // SCOPED_TRACE puts the case's name on any failure in this iteration.
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Istek istek;
    istek.basliklar = d.basliklar;
    // Comparing optionals: an expected "" matches only a present empty value, never nullopt.
    EXPECT_EQ(istek.Cerez("tema"), d.tema);
  }
}

}  // namespace
}  // namespace ag
