/*
 * Makes two passes over the matches. The first gathers every id that a group names, and the bank
 * row of each payout match whose payout is one of those ids. The second copies all other matches
 * in order, appending to each group the bank row of its first id that has one.
 */
#include "matching/join.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace matching {

std::vector<Match> JoinPayouts(std::span<const Match> matches) {
  std::unordered_set<std::int64_t> grouped;
  for (const Match& m : matches) {
    if (m.Kind == "group") grouped.insert(m.TxIDs.begin(), m.TxIDs.end());
  }
  // A payout match names the payout, then its bank row.
  const auto joins = [&grouped](const Match& m) {
    return m.Kind == "payout" && m.TxIDs.size() == 2 && grouped.contains(m.TxIDs[0]);
  };
  std::unordered_map<std::int64_t, std::int64_t> bankOfPayout;
  for (const Match& m : matches) {
    // A payout named by two such matches keeps the later match's bank row.
    if (joins(m)) bankOfPayout.insert_or_assign(m.TxIDs[0], m.TxIDs[1]);
  }

  std::vector<Match> out;
  out.reserve(matches.size());
  for (const Match& m : matches) {
    if (joins(m)) continue;
    Match& copy = out.emplace_back(m);
    if (m.Kind != "group") continue;
    for (std::int64_t id : m.TxIDs) {
      if (const auto bank = bankOfPayout.find(id); bank != bankOfPayout.end()) {
        copy.TxIDs.push_back(bank->second);
        break;
      }
    }
  }
  return out;
}

}  // namespace matching
