#include "matching/key_table.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace matching {
namespace {

// Every key on one slot: each look-up walks the whole run of taken slots.
struct oneSlot {
  std::size_t operator()(std::uint64_t) const { return 7; }
};

constexpr std::uint32_t kSkipped = 0xfffffffe;

// The numbers a batch call hands over, by place; kSkipped where it hands none.
template <class Call>
std::vector<std::uint32_t> handedOver(std::size_t n, Call&& call) {
  std::vector<std::uint32_t> got(n, kSkipped);
  call([&](std::size_t i, std::uint32_t id) { got[i] = id; });
  return got;
}

// Numbers a sequence with addEach and with one add per key on a twin table, then looks
// a second sequence up both ways: the numbers, the skipped places and the tables' sizes
// must agree.
template <class Key, class Hash>
void expectLikeOneByOne(const std::vector<std::optional<Key>>& adds,
                        const std::vector<std::optional<Key>>& finds, std::size_t reserved) {
  keyTable<Key, Hash> batch;
  keyTable<Key, Hash> single;
  batch.reserve(reserved);
  single.reserve(reserved);
  const auto keyOf = [](const std::vector<std::optional<Key>>& keys) {
    return [&keys](std::size_t i) { return keys[i]; };
  };
  std::vector<std::uint32_t> want;
  for (const std::optional<Key>& key : adds) want.push_back(key ? single.add(*key) : kSkipped);
  EXPECT_EQ(
      handedOver(adds.size(), [&](auto take) { batch.addEach(adds.size(), keyOf(adds), take); }),
      want);
  EXPECT_EQ(batch.size(), single.size());
  want.clear();
  for (const std::optional<Key>& key : finds) want.push_back(key ? single.find(*key) : kSkipped);
  EXPECT_EQ(handedOver(finds.size(),
                       [&](auto take) { batch.findEach(finds.size(), keyOf(finds), take); }),
            want);
}

TEST(KeyTable, NumbersABatchAsAddingOneKeyAtATime) {
  // Repeats near and far apart, gaps, and more keys than the look-ahead holds, so the
  // tables grow in the middle of a batch unless reserved; small tables are probed in
  // turn, large ones with their slots fetched ahead.
  std::vector<std::optional<std::uint64_t>> numbers;
  for (std::uint64_t i = 0; i < 300; ++i) {
    if (i % 7 == 3) {
      numbers.emplace_back();
    } else {
      numbers.emplace_back(i % 5 == 0 ? i / 5 : (i * 2654435761U) % 97);
    }
  }
  std::vector<std::optional<std::uint64_t>> probes(numbers.begin(), numbers.begin() + 40);
  for (std::uint64_t i = 0; i < 30; ++i) probes.emplace_back(1000 + i);  // unknown
  probes.emplace_back();
  struct Case {
    const char* name;
    std::ptrdiff_t take;  // how many of the numbers
    std::size_t reserved;
  };
  const Case cases[] = {
      {"empty batch", 0, 0},
      {"one key", 1, 0},
      {"shorter than the look-ahead", 11, 0},
      {"grows on the way", 300, 0},
      {"reserved", 300, 300},
      {"a table too large for the caches, which fetches ahead", 300, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::optional<std::uint64_t>> adds(numbers.begin(), numbers.begin() + c.take);
    expectLikeOneByOne<std::uint64_t, packedHash>(adds, probes, c.reserved);
    expectLikeOneByOne<std::uint64_t, oneSlot>(adds, probes, c.reserved);
  }

  std::vector<std::string> texts;
  for (int i = 0; i < 120; ++i) texts.push_back("T" + std::to_string(i % 45));
  std::vector<std::optional<std::string_view>> views(texts.begin(), texts.end());
  views[10].reset();
  std::vector<std::optional<std::string_view>> lookups(views.begin(), views.begin() + 20);
  lookups.emplace_back("T45");
  for (std::size_t reserved : {std::size_t{0}, std::size_t{20000}})
    expectLikeOneByOne<std::string_view, std::hash<std::string_view>>(views, lookups, reserved);
}

}  // namespace
}  // namespace matching
