/*
 * Checks that a three-entry SiraliDepo drops its oldest entry on the fourth add, even right after
 * that entry was read, and that iteration runs oldest first.
 */
#include "ag/depo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ag {
namespace {

TEST(SiraliDepo, DropsTheOldestEvenJustAfterItWasRead) {
  SiraliDepo<int> depo(3);
  depo.Ekle("a", 1);
  depo.Ekle("b", 2);
  depo.Ekle("c", 3);
  ASSERT_NE(depo.Bul("a"), nullptr);
  EXPECT_EQ(*depo.Bul("a"), 1);  // reading does not make "a" any younger
  depo.Ekle("d", 4);
  EXPECT_EQ(depo.Bul("a"), nullptr);
  EXPECT_EQ(*depo.Bul("d"), 4);
  std::vector<std::string> sira;
  for (const auto& [id, deger] : depo) sira.push_back(id);
  EXPECT_EQ(sira, (std::vector<std::string>{"b", "c", "d"}));
}

}  // namespace
}  // namespace ag
