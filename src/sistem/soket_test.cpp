#include "sistem/soket.h"

#include <gtest/gtest.h>

#include <utility>

#include "sistem/baglanti_test.h"

namespace sistem {
namespace {

TEST(DinlemeSoketi, ListensOnAFreePortThatNoOtherSocketTakesMeanwhile) {
  auto ilk = DinlemeSoketi::Ac(0);
  ASSERT_TRUE(ilk) << ilk.error().Metin();
  const int port = ilk->Port();
  EXPECT_GT(port, 0);
  EXPECT_GE(ilk->Tanitici(), 0);

  // A client reaches it over the loopback address.
  EXPECT_TRUE(deneme::Baglanti(port).Bagli());

  auto ikinci = DinlemeSoketi::Ac(port);
  ASSERT_FALSE(ikinci);
  EXPECT_TRUE(ikinci.error().Mi(AdresKullaniliyor)) << ikinci.error().Metin();
  EXPECT_TRUE(ikinci.error().Metin().starts_with("127.0.0.1:" + std::to_string(port) + " "))
      << ikinci.error().Metin();

  // The socket moves with its owner and is closed once: the port is free again.
  DinlemeSoketi tasinan = std::move(*ilk);
  EXPECT_EQ(tasinan.Port(), port);
  EXPECT_GE(tasinan.Tanitici(), 0);
  tasinan = std::move(*DinlemeSoketi::Ac(0));
  auto yeniden = DinlemeSoketi::Ac(port);
  EXPECT_TRUE(yeniden) << yeniden.error().Metin();
}

TEST(DinlemeSoketi, RefusesAPortOutOfRange) {
  for (const int port : {-1, 65536}) {
    auto s = DinlemeSoketi::Ac(port);
    ASSERT_FALSE(s) << port;
    EXPECT_EQ(s.error().Metin(),
              std::to_string(port) +
                  " geçerli bir bağlantı noktası değil; 0 ile 65535 arasında bir sayı verin");
  }
}

}  // namespace
}  // namespace sistem
