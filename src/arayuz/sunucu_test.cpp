/*
 * Checks that server tokens and ids are fresh lower-case hex, and that Dinle on port 0 binds a
 * free port whose start address carries the token. It also checks that a second bind on that port
 * fails with a readable reason, and that a Sinyal closed twice still wakes its waiter.
 */
#include "arayuz/sunucu.h"

#include <gtest/gtest.h>

#include "arayuz/ag_ic.h"
#include "arayuz/ham_test.h"

namespace arayuz {
namespace {

bool KucukHex(const std::string& s, std::size_t n) {
  // True only for exactly n characters, all from 0-9a-f; an upper-case digit fails.
  return s.size() == n && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(Sunucu, TokensAndIdsAreFreshLowerCaseHex) {
  auto a = Sunucu::Yeni(temel::Zaman::Simdi);
  auto b = Sunucu::Yeni(temel::Zaman::Simdi);
  ASSERT_TRUE(a && b);
  // 32 characters: the 16 random bytes in hex.
  EXPECT_TRUE(KucukHex((*a)->Jeton(), 32)) << (*a)->Jeton();
  EXPECT_NE((*a)->Jeton(), (*b)->Jeton());
  const std::string k1 = yeniKimlik(), k2 = yeniKimlik();
  EXPECT_TRUE(KucukHex(k1, 16)) << k1;
  EXPECT_NE(k1, k2);
}

TEST(Sunucu, DinleOnPortZeroGivesTheStartAddressOfTheBoundPort) {
  auto s = Sunucu::Yeni(temel::Zaman::Simdi);
  ASSERT_TRUE(s);
  auto dinleme = (*s)->Dinle(0);
  ASSERT_TRUE(dinleme) << dinleme.error().Metin();
  const int port = dinleme->dinleyici.Port();
  EXPECT_GT(port, 0);
  EXPECT_EQ(dinleme->baslangic,
            "http://127.0.0.1:" + std::to_string(port) + "/" + (*s)->Jeton() + "/");

  // The port is taken now: a second listener on it fails with the system's reason.
  auto ikinci = (*s)->Dinle(port);
  ASSERT_FALSE(ikinci);
  EXPECT_EQ(ikinci.error().Metin(),
            "127.0.0.1:" + std::to_string(port) +
                " adresini başka bir program kullanıyor; o programı kapatın ya da başka bir "
                "bağlantı noktası seçin");

  // What Dinle made is served as it is.
  auto http = HttpSunucusu::Baslat(std::move(dinleme->dinleyici), [](const Istek&) {
    return Cevap{200, {}, {}, "merhaba"};
  });
  ASSERT_TRUE(http);
  auto sonuc = deneme::HamIstek(port, "GET / HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n");
  ASSERT_TRUE(sonuc.cevap);
  EXPECT_EQ(sonuc.cevap->govde, "merhaba");
}

TEST(Sinyal, ClosingTwiceIsHarmlessAndWakesWaiters) {
  Sinyal s;
  EXPECT_FALSE(s.KapaliMi());
  // Whether this thread reaches Bekle before or after Kapat, the predicate sees the flag and Bekle
  // returns.
  std::thread bekleyen([&] { s.Bekle(); });
  s.Kapat();
  s.Kapat();
  bekleyen.join();
  EXPECT_TRUE(s.KapaliMi());
}

}  // namespace
}  // namespace arayuz
