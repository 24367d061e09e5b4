// The sample customers as the generator builds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ornek/ajans/musteriler_ic.h"
#include "temel/ozet.h"

namespace ornek::ajans {
namespace {

TEST(Musteriler, AreTheSameOnEveryCall) {
  const auto ilk = Musteriler();
  ASSERT_TRUE(ilk) << ilk.error().Metin();
  const auto ikinci = Musteriler();
  ASSERT_TRUE(ikinci);
  ASSERT_EQ(ilk->size(), 5u);
  for (std::size_t i = 0; i < ilk->size(); ++i) {
    EXPECT_EQ((*ilk)[i].ad, (*ikinci)[i].ad);
    EXPECT_EQ((*ilk)[i].aylar, (*ikinci)[i].aylar) << (*ilk)[i].ad;
    EXPECT_EQ((*ilk)[i].beyan, (*ikinci)[i].beyan);
  }
  const auto adayAylari = aday();
  ASSERT_TRUE(adayAylari) << adayAylari.error().Metin();
  EXPECT_EQ(*adayAylari, *aday());

  // The files of one month, pinned: any change of a draw, a sum or a layout shows here.
  const ayDosyalari& eylul = (*ilk)[0].aylar[0];
  EXPECT_EQ(eylul.ay, "2026-09");
  std::string izler;
  for (const dosya& d : eylul.dosyalar) izler += d.yol + " " + temel::Sha256Hex(d.veri) + "\n";
  EXPECT_EQ(temel::Sha256Hex(izler),
            "b80eb2e1bebcac9029c6c61f6069183c27c73af9e2aa8967a544a3e48540b2c1");
}

}  // namespace
}  // namespace ornek::ajans
