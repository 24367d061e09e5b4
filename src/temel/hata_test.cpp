#include "temel/hata.h"

#include <gtest/gtest.h>

namespace temel {
namespace {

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

}  // namespace
}  // namespace temel
