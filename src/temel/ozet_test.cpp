/*
 * Checks the SHA-256 functions against published digests, Hex and Base64 on padding and byte edge
 * values, that feeding a stream in pieces matches hashing it at once, and that RastgeleBaytlar
 * gives the asked length.
 */
#include "temel/ozet.h"

#include <gtest/gtest.h>

namespace temel {
namespace {

TEST(Ozet, Sha256OfKnownTexts) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Ozet, RawDigestAndHexText) {
  // The digest as a security policy names it: Base64 of the raw bytes.
  EXPECT_EQ(Base64(Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
  // The explicit length 4 keeps the leading zero byte, which a C string would end at.
  EXPECT_EQ(Hex(std::string("\x00\x0f\xa5\xff", 4)), "000fa5ff");
  EXPECT_EQ(Hex(""), "");
}

TEST(Ozet, StreamedHashEqualsOneShot) {
  std::string veri(100'000, 'x');
  // i * 31 wraps within char, so the data covers many byte values.
  for (std::size_t i = 0; i < veri.size(); ++i) veri[i] = static_cast<char>(i * 31);
  Sha256Akisi akis;
  // The last piece holds 100000 - 24 * 4096 = 1696 bytes; substr clamps the count.
  for (std::size_t i = 0; i < veri.size(); i += 4096)
    akis.Ekle(std::string_view(veri).substr(i, 4096));
  EXPECT_EQ(akis.HexBitir(), Sha256Hex(veri));
}

TEST(Ozet, Base64Padding) {
  EXPECT_EQ(Base64(""), "");
  EXPECT_EQ(Base64("f"), "Zg==");
  EXPECT_EQ(Base64("fo"), "Zm8=");
  EXPECT_EQ(Base64("foo"), "Zm9v");
  EXPECT_EQ(Base64("\xff\xfe\xfd\xfc"), "//79/A==");
}

TEST(Ozet, RandomBytesHaveTheAskedLengthAndDiffer) {
  auto a = RastgeleBaytlar(16);
  auto b = RastgeleBaytlar(16);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), 16u);
  EXPECT_NE(*a, *b);
}

}  // namespace
}  // namespace temel
