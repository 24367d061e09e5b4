/*
 * Checks that written cost lists read back equal, in the writer's exact member order and
 * omissions, and that the reader matches member names in any letter case and rejects misshapen
 * values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "temel/json.h"
#include "urun/maliyet.h"

namespace urun {
namespace {

// A text that does not parse as JSON returns its parse error before the cost reader runs.
temel::HataVeya<std::vector<Maliyet>> geriOku(const std::string& metin) {
  TEMEL_ATA(const temel::JsonDeger deger, temel::JsonOku(metin));
  return MaliyetlerJsonOku(deger);
}

TEST(MaliyetJson, YazilipGeriOkunur) {
  const std::vector<Maliyet> liste{
      {"BA", 4000, 500, true}, {"BC", 0, 0, false}, {"BD", 125000, 0, true}};
  const nlohmann::ordered_json j = MaliyetlerJsonu(liste);
  // No cargo share writes neither "kargoKurus" nor "kargoVar"; a share of 0 that was
  // given keeps "kargoVar".
  EXPECT_EQ(temel::JsonYazTekSatir(j),
            R"([{"barkod":"BA","maliyetKurus":4000,"kargoKurus":500,"kargoVar":true},)"
            R"({"barkod":"BC","maliyetKurus":0},)"
            R"({"barkod":"BD","maliyetKurus":125000,"kargoVar":true}])");
  // Reads back the multi-line form, while the check above compares the single-line form.
  const auto okunan = geriOku(temel::JsonYaz(j));
  ASSERT_TRUE(okunan.has_value()) << okunan.error().Metin();
  EXPECT_EQ(*okunan, liste);
  EXPECT_EQ(temel::JsonYazTekSatir(MaliyetlerJsonu({})), "[]");
}

TEST(MaliyetJson, Okuma) {
  const auto okunan =
      geriOku(R"([{"BARKOD":"BA","MaliyetKurus":7,"kargokurus":2,"KargoVar":true,"not":"x"}])");
  ASSERT_TRUE(okunan.has_value()) << okunan.error().Metin();
  EXPECT_EQ(*okunan, (std::vector<Maliyet>{{"BA", 7, 2, true}}));

  // Each case fails: an object instead of an array, a numeric barcode, a string cost, a numeric
  // flag, and an element that is not an object.
  for (const std::string metin :
       {R"({"barkod":"BA"})", R"([{"barkod":5}])", R"([{"barkod":"BA","maliyetKurus":"5"}])",
        R"([{"barkod":"BA","kargoVar":1}])", R"([3])"})
    EXPECT_FALSE(geriOku(metin).has_value()) << metin;
}

}  // namespace
}  // namespace urun
