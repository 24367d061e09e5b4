/*
 * Checks YolTemizle and YolMutlak against tables of inputs and expected answers. Expected paths
 * are written with "/" and passed through yerel, so one table serves both systems. The drive and
 * network cases run only where the separator is a backslash.
 */
#include <gtest/gtest.h>

#include <string>

#include "sistem/kok.h"
#include "sistem/platform_ic.h"

namespace sistem {
namespace {

// The path with this system's separator in place of every "/".
std::string yerel(std::string yol) {
  // The copy taken by value is rewritten in place; where the separator is already "/", the text
  // comes back unchanged.
  for (char& c : yol)
    if (c == '/') c = platform::ayirac();
  return yol;
}

TEST(YolTemizle, GivesTheShortestPathOfTheSamePlace) {
  const struct {
    const char* yol;
    const char* temiz;
  } durumlar[] = {
      {"", "."},
      {".", "."},
      {"./", "."},
      {"a/b", "a/b"},
      {"a//b///", "a/b"},
      {"a/./b/.", "a/b"},
      {"a/b/..", "a"},
      {"a/../..", ".."},
      {"../../a", "../../a"},
      {"a/b/../../..", ".."},
      {"/", "/"},
      {"//", "/"},
      {"/..", "/"},
      {"/../a/./b/../", "/a"},
      {"/ev/Ajans Ş/", "/ev/Ajans Ş"},
  };
  // Only the expected side goes through yerel, so the cleaner must also accept "/" in its input on
  // a backslash system. The input is streamed into the failure message so a failing row names
  // itself.
  for (const auto& d : durumlar) EXPECT_EQ(YolTemizle(d.yol), yerel(d.temiz)) << d.yol;
}

TEST(YolTemizle, KeepsTheDriveAndTheNetworkStartOnWindows) {
  // A backslash separator is this test's sign of Windows path rules.
  if (platform::ayirac() != '\\') GTEST_SKIP() << "no drives on this system";
  EXPECT_EQ(YolTemizle("C:\\Ajans\\..\\.."), "C:\\");
  EXPECT_EQ(YolTemizle("c:/Ajans//Calisma/"), "c:\\Ajans\\Calisma");
  // A bare drive has no root, so it cleans to the drive plus "."; in the rooted case above, ".."
  // instead stops at "C:\".
  EXPECT_EQ(YolTemizle("C:"), "C:.");
  EXPECT_EQ(YolTemizle("\\\\sunucu\\pay\\.\\Ajans"), "\\\\sunucu\\pay\\Ajans");
}

TEST(YolMutlak, ByTheRulesOfThisSystem) {
  const bool windows = platform::ayirac() == '\\';
  const struct {
    const char* yol;
    bool posix;
    bool windows;
  } durumlar[] = {
      {"", false, false},
      {"Ajans/Calisma", false, false},
      {"./Ajans", false, false},
      {"/ev/Ajans", true, false},
      {"C:\\Ajans\\Calisma", false, true},
      {"c:/Ajans", false, true},
      {"C:Ajans", false, false},
      {"C:", false, false},
      {"\\\\sunucu\\pay", false, true},
      {"//sunucu/pay", true, true},
      {"\\Ajans", false, false},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(YolMutlak(d.yol), windows ? d.windows : d.posix) << d.yol;
}

}  // namespace
}  // namespace sistem
