#include "matching/tolerant.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "matching/stages_ic.h"
#include "matching/tolerant_call_ic.h"

namespace matching {
namespace {

// Whether left row i pairs with its first admitted candidate. A reversal needs only
// the debit to have no other admitted candidate; a bank row must have none either, and
// without agreeing references no same-amount rival may lie within the horizon.
bool pairs(const tolerantCall& call, std::size_t i, const candidate& c,
           const std::vector<int>& degL, const std::vector<int>& degR) {
  if (!c.usable) return false;
  if (c.left) return degL[c.j] == 1;
  return degR[c.j] == 1 && (c.kind == 0 || !call.hasRival(i, c));
}

// One pass: kind 0 candidates in pass 0, kinds 0 and 1 in pass 1. Only a row with
// exactly one admitted candidate is paired. The counters are fixed for the pass, so a
// row whose only candidate was taken earlier in it stays unmatched in that pass.
void matchPass(tolerantCall& call, int pass, std::vector<Match>& matches) {
  std::vector<int> degL(call.leftCount());
  std::vector<int> degR(call.rightCount());
  call.countAdmitted(pass, degL, degR);

  for (std::size_t i = 0; i < call.leftCount(); ++i) {
    if (degL[i] != 1) continue;
    std::optional<candidate> chosen;
    call.walkAdmitted(i, pass, [&](const candidate& c) {
      if (pairs(call, i, c, degL, degR)) chosen = c;
      return false;
    });
    if (chosen) matches.push_back(chosen->left ? call.reverse(i, *chosen) : call.pair(i, *chosen));
  }
}

}  // namespace

TolerantResult MatchTolerant(Pool& pool) {
  tolerantCall call(pool);
  TolerantResult out;
  for (int pass = 0; pass <= 1; ++pass) matchPass(call, pass, out.matches);
  out.contest = call.contest();
  call.takeOut();
  return out;
}

}  // namespace matching
