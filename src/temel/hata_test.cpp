/*
 * Checks that a Hata's kind and typed payload stay reachable through wrappings, and that TEMEL_ATA
 * and TEMEL_DENE pass a value on or return the error early.
 */
#include "temel/hata.h"

#include <gtest/gtest.h>

namespace temel {
namespace {

// Mi compares kinds by address, so these are two different kinds.
inline constexpr HataTuru kKlasorYok{"klasör yok"};
inline constexpr HataTuru kBaska{"başka"};

struct Konum {
  int satir;
};

TEST(Hata, KindIsFoundThroughEveryWrapping) {
  Hata ic("klasör yok", kKlasorYok);
  Hata dis("c: b: a: klasör yok", Hata("b: a: klasör yok", Hata("a: klasör yok", ic)));
  EXPECT_TRUE(dis.Mi(kKlasorYok));
  EXPECT_FALSE(dis.Mi(kBaska));
  EXPECT_EQ(dis.Metin(), "c: b: a: klasör yok");
  ASSERT_NE(dis.Neden(), nullptr);
  EXPECT_EQ(dis.Neden()->Metin(), "b: a: klasör yok");
}

TEST(Hata, TypedPayloadIsFoundThroughWrapping) {
  Hata ic("satır 7: bozuk");
  ic.Ek(Konum{7});
  Hata dis("dosya.csv: satır 7: bozuk", ic);
  ASSERT_NE(dis.Bul<Konum>(), nullptr);
  EXPECT_EQ(dis.Bul<Konum>()->satir, 7);
  EXPECT_EQ(Hata("yalın").Bul<Konum>(), nullptr);
}

// Fails with kind kKlasorYok, which the propagation test then looks for after the macros have
// moved the error out.
HataVeya<int> sayiOf(bool basarili) {
  if (!basarili) return std::unexpected(Hata("sayı yok", kKlasorYok));
  return 7;
}

// On success 7 is bound to `sayi` and 14 is returned; on failure the function returns before the
// multiplication.
HataVeya<int> ikiKati(bool basarili) {
  TEMEL_ATA(int sayi, sayiOf(basarili));
  return sayi * 2;
}

Durum denetle(bool basarili) {
  TEMEL_DENE(sayiOf(basarili));
  return {};
}

TEST(Hata, PropagationHelpersPassTheValueOrTheErrorOn) {
  EXPECT_EQ(ikiKati(true), 14);
  ASSERT_FALSE(ikiKati(false));
  EXPECT_TRUE(ikiKati(false).error().Mi(kKlasorYok));
  EXPECT_TRUE(denetle(true));
  ASSERT_FALSE(denetle(false));
  EXPECT_EQ(denetle(false).error().Metin(), "sayı yok");
}

}  // namespace
}  // namespace temel
