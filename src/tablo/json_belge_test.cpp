/*
 * Checks, input by input, that jsonCoz accepts exactly the texts the JSON library's SAX parser
 * accepts, across byte-order marks, white space, literals, numbers, escapes, UTF-8 and containers.
 * The handler kabul accepts every event and only notes whether a failure was the library's
 * out-of-range number error. kutuphaneOkur counts such a failure as acceptance, since the reader
 * keeps numbers as text. The test compares the two verdicts per input and reports any input where
 * they differ.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tablo/json_ic.h"

namespace tablo {
namespace {

// The JSON library as the reference for which texts are JSON: its parser, reading the
// first value only, fails or succeeds. A number no float can hold is the one fault of
// the library's that the reader does not share: it keeps numbers as written.
struct kabul final : nlohmann::json_sax<nlohmann::json> {
  // Set only by parse_error; it stays false when the parse succeeds.
  bool sayiTasmasi = false;
  // Every event returns true so the parse runs to the end of the value; the values are dropped
  // because only acceptance is compared.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    // Returning false stops the parse, so this records the one error that ended it.
    sayiTasmasi = e.id == 406;
    return false;
  }
};

bool kutuphaneOkur(const std::string& metin) {
  kabul k;
  // With strict set to false the parse stops after the first value and ignores what follows, as
  // jsonCoz does: "[]]" and "[] x" pass both.
  return nlohmann::json::sax_parse(metin.begin(), metin.end(), &k,
                                   nlohmann::json::input_format_t::json, false) ||
         k.sayiTasmasi;
}

TEST(JsonCoz, AcceptsWhatTheLibraryAccepts) {
  // Inputs holding a NUL byte are built with an explicit length, since a plain literal would end
  // at the NUL.
  const std::string ornekler[] = {
      // Byte-order marks, white space, the end of the content.
      "",
      " ",
      "\xEF\xBB\xBF[]",
      "\xEF\xBB[]",
      "\xEF[]",
      "\xBB\xBF[]",
      " \xEF\xBB\xBF[]",
      "\t\r\n [ ]\n",
      "[]]",
      "[] x",
      "\f[]",
      "\v1",
      "\xC2\xA0[]",
      std::string("[\0]", 3),
      std::string("\0", 1),
      // Literals.
      "true",
      "truex",
      "tru",
      "nul",
      "null",
      "false",
      "fals",
      "True",
      "[true,false,null]",
      "[nan]",
      "[Infinity]",
      // Numbers.
      "0",
      "-0",
      "01",
      "-01",
      "[01]",
      "[-01]",
      "1.",
      "[1.]",
      ".5",
      "[.5]",
      "-",
      "[-]",
      "+1",
      "[1e]",
      "[1e+]",
      "[1E-7]",
      "[1e07]",
      "[0.0e0]",
      "[-a]",
      "[1.5.3]",
      "1.5.3",
      "[0x10]",
      "[18446744073709551616]",
      "[-9223372036854775809]",
      "[1e400]",
      "[-1e400]",
      "[1e-400]",
      "[" + std::string(1000, '9') + "]",
      // Strings and escapes.
      R"(["a"])",
      R"(["a)",
      R"(["\"])",
      R"(["\/\b\f\n\r\t\\"])",
      R"(["\a"])",
      R"(["\x41"])",
      R"(["\u00e9"])",
      R"(["\u00E9"])",
      R"(["\u00g9"])",
      R"(["\u00e"])",
      R"(["\u0000"])",
      R"(["\ud83d\ude00"])",
      R"(["\ud83d"])",
      R"(["\ud83d\u0041"])",
      R"(["\ud83dx"])",
      R"(["\ude00"])",
      R"(["\ud83d\ud83d"])",
      R"(["\ud83d\"])",
      "[\"\\",
      "[\"\t\"]",
      "[\"\x1f\"]",
      "[\"\x7f\"]",
      // UTF-8 inside a string: well-formed, cut short, overlong, surrogates, beyond U+10FFFF.
      "[\"\xC3\xA7\"]",
      "[\"\xC3\"]",
      "[\"\xC0\x80\"]",
      "[\"\xC1\xBF\"]",
      "[\"\xE0\x9F\xBF\"]",
      "[\"\xE0\xA0\x80\"]",
      "[\"\xED\x9F\xBF\"]",
      "[\"\xED\xA0\x80\"]",
      "[\"\xEF\xBF\xBF\"]",
      "[\"\xF0\x8F\xBF\xBF\"]",
      "[\"\xF0\x90\x80\x80\"]",
      "[\"\xF4\x8F\xBF\xBF\"]",
      "[\"\xF4\x90\x80\x80\"]",
      "[\"\xF5\x80\x80\x80\"]",
      "[\"\x80\"]",
      "[\"\xFF\"]",
      "[\"\xE2\x82\"]",
      "\xC3\xA7",
      // Containers.
      "[",
      "[1",
      "[1,",
      "[1,]",
      "[,1]",
      "[1 2]",
      "[[[]]]",
      "[[[]]",
      "{",
      "{}",
      "{\"a\"}",
      "{\"a\":}",
      "{\"a\":1}",
      "{\"a\":1,}",
      "{\"a\" :1 , \"b\":[{}]}",
      "{a:1}",
      "{1:1}",
      "{\"a\":1 \"b\":2}",
      "{\"a\"::1}",
      "{\"a\":1]",
      "[1}",
      "{\"\xC3\":1}",
      "{\"a\":1,\"a\":2}",
      "{,}",
      "[{\"a\":{\"b\":[1,{\"c\":null}]}}]",
  };
  // The input is streamed into the failure message so a mismatch names the text that caused it.
  for (const std::string& o : ornekler) EXPECT_EQ(jsonCoz(o).has_value(), kutuphaneOkur(o)) << o;
}

}  // namespace
}  // namespace tablo
