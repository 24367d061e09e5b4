#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "matching/rows_test.h"

// Generated months for the tests that hold the indexed stages against plain walks: few
// counterparties, amounts and references, so that rows meet many rivals, conflicting
// references, amounts within the tolerance, late and early partners, reversals, splits,
// groups and duplicates.
namespace matching::testrows {

class monthMaker {
 public:
  // `crowd` is the percentage of amounts drawn from the handful of values.
  explicit monthMaker(std::uint64_t seed, int crowd = 70) : random_(seed), crowd_(crowd) {}

  std::vector<domain::Transaction> month(int events) {
    std::vector<domain::Transaction> book;
    for (int k = 0; k < events; ++k) event(book);
    return book;
  }

 private:
  std::int64_t draw(std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random_);
  }
  bool chance(int percent) { return draw(1, 100) <= percent; }

  // Amounts from a handful of values, two of them within the default tolerance of
  // each other, or drawn freely.
  std::int64_t amount() {
    static constexpr std::int64_t kValues[] = {100'000, 100'400, 250'000, 0, 99'700};
    if (chance(crowd_)) return kValues[draw(0, 4)];
    return draw(1, 500'000);
  }
  std::string ref() {
    if (chance(45)) return "";
    return "R" + std::to_string(draw(1, 30));
  }
  std::string party() { return chance(70) ? "trendyol" : "hepsiburada"; }
  temel::Zaman when(int day) {
    return at(day, static_cast<int>(draw(0, 23)), static_cast<int>(draw(0, 59)));
  }
  domain::Transaction make(const domain::SourceType& source, std::string reference,
                           std::int64_t sum, int day, const domain::Direction& direction,
                           std::string counterparty) {
    return row(++id_, source, std::move(reference), sum, when(day), direction,
               std::move(counterparty));
  }

  void event(std::vector<domain::Transaction>& book) {
    const int day = static_cast<int>(draw(10, 40));
    const std::string cp = party();
    const std::string r = ref();
    const std::int64_t a = amount();
    const domain::Direction dir = chance(85) ? domain::Credit : domain::Debit;
    switch (draw(0, 9)) {
      case 0:  // one payout in two transfers
        book.push_back(make(domain::Psp, r, a, day, dir, cp));
        book.push_back(make(domain::Bank, r, a / 3, day + static_cast<int>(draw(0, 5)), dir, cp));
        book.push_back(
            make(domain::Bank, r, a - a / 3, day + static_cast<int>(draw(0, 5)), dir, cp));
        break;
      case 1:  // a payout taken back
        book.push_back(make(domain::Psp, r, a, day, domain::Credit, cp));
        book.push_back(make(domain::Psp, chance(50) ? r : ref(), a,
                            day + static_cast<int>(draw(0, 4)), domain::Debit, cp));
        break;
      case 2: {  // a marketplace payout covering a few expected rows
        std::int64_t gross = 0;
        for (int m = static_cast<int>(draw(1, 3)); m > 0; --m) {
          const std::int64_t part = amount();
          gross += part;
          book.push_back(make(domain::Psp, ref(), part, day - static_cast<int>(draw(0, 10)),
                              domain::Credit, cp));
        }
        const std::int64_t commission = gross / 10;
        domain::Transaction payout = payoutRow(++id_, r, gross, commission, when(day));
        payout.CounterpartyRef = cp;
        book.push_back(payout);
        if (chance(70))
          book.push_back(make(domain::Bank, chance(50) ? r : "", gross - commission,
                              day + static_cast<int>(draw(-2, 6)), domain::Credit, party()));
        break;
      }
      case 3:  // a row alone
        book.push_back(make(chance(50) ? domain::Psp : domain::Bank, r, a, day, dir, cp));
        break;
      default: {  // a payout and its bank row: on time or late, whole, short or within the
                  // tolerance
        book.push_back(make(domain::Psp, r, a, day, dir, cp));
        std::int64_t paid = a;
        if (chance(20)) paid = a - a / 10;
        if (chance(15)) paid = a - a / 300;
        const std::int64_t pick = draw(0, 3);
        const int delay = static_cast<int>(pick < 2    ? draw(-1, 3)
                                           : pick == 2 ? draw(4, 35)
                                                       : draw(-9, -2));
        const domain::Transaction bank =
            make(domain::Bank, chance(60) ? r : ref(), paid, day + delay, dir, cp);
        book.push_back(bank);
        if (chance(10)) {  // the statement lists it twice
          book.push_back(bank);
          book.back().ID = ++id_;
        }
        break;
      }
    }
  }

  std::mt19937_64 random_;
  int crowd_;
  std::int64_t id_ = 0;
};

}  // namespace matching::testrows
