#include <algorithm>
#include <bit>

#include "matching/subset_ic.h"

namespace matching {
namespace {

// Entry j (a bit set over the values) is the sum of the values its bits select; each
// entry extends an earlier one by the value of its lowest set bit.
void subsetSums(std::span<const std::int64_t> values, std::vector<std::int64_t>& sums) {
  sums.assign(std::size_t{1} << values.size(), 0);
  for (std::size_t j = 1; j < sums.size(); ++j) {
    sums[j] = sums[j & (j - 1)] + values[static_cast<std::size_t>(std::countr_zero(j))];
  }
}

void appendBits(std::vector<std::size_t>& out, std::uint64_t bits, std::size_t offset) {
  for (; bits != 0; bits &= bits - 1)
    out.push_back(offset + static_cast<std::size_t>(std::countr_zero(bits)));
}

}  // namespace

subsetSolutions mitmBuffers::search(std::span<const std::int64_t> values, std::int64_t target) {
  const std::size_t h = values.size() / 2;
  // The first half's buffer holds the second half's sums for a moment, so that no
  // search allocates once the buffers have grown.
  subsetSums(values.subspan(h), firstHalf_);
  secondHalf_.resize(firstHalf_.size());
  for (std::size_t j = 0; j < firstHalf_.size(); ++j) {
    secondHalf_[j] = {firstHalf_[j], static_cast<std::uint32_t>(j)};
  }
  subsetSums(values.first(h), firstHalf_);
  std::sort(secondHalf_.begin(), secondHalf_.end(), [](const halfSum& a, const halfSum& b) {
    return a.sum != b.sum ? a.sum < b.sum : a.mask < b.mask;
  });

  subsetSolutions found;
  for (std::size_t j = 0; j < firstHalf_.size(); ++j) {
    const std::int64_t need = target - firstHalf_[j];
    auto it = std::lower_bound(secondHalf_.begin(), secondHalf_.end(), need,
                               [](const halfSum& e, std::int64_t n) { return e.sum < n; });
    for (; it != secondHalf_.end() && it->sum == need; ++it) {
      std::vector<std::size_t> positions;
      appendBits(positions, j, 0);
      appendBits(positions, it->mask, h);
      found.record(std::move(positions));
      if (found.count == 2) return found;
    }
  }
  return found;
}

}  // namespace matching
