#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "temel/hata.h"
#include "temel/zaman.h"

namespace domain {

// Kinds are texts whose value is the word itself. They stay texts rather than enums
// because rows may carry words the engine does not know, and the pool orders rows by
// the bytes of these words.
struct SourceType {
  std::string value;

  // Only "psp" rows are payouts (or debits) the seller is owed.
  bool IsExpected() const { return value == "psp"; }

  friend bool operator==(const SourceType&, const SourceType&) = default;
  friend std::strong_ordering operator<=>(const SourceType&, const SourceType&) = default;
};

struct Direction {
  std::string value;

  friend bool operator==(const Direction&, const Direction&) = default;
  friend std::strong_ordering operator<=>(const Direction&, const Direction&) = default;
};

struct TxStatus {
  std::string value;

  friend bool operator==(const TxStatus&, const TxStatus&) = default;
};

inline const SourceType Psp{"psp"};
inline const SourceType Bank{"bank"};
inline const SourceType Marketplace{"marketplace"};
inline const Direction Credit{"credit"};
inline const Direction Debit{"debit"};
inline const TxStatus Unmatched{"unmatched"};

// One ledger row of a book. Amounts are in kuruş and never negative; the sign of the
// movement is the direction.
struct Transaction {
  std::int64_t ID = 0;
  std::int64_t BatchID = 0;
  SourceType Source;
  std::string ExternalRef;
  std::string CounterpartyRef;
  std::int64_t AmountKurus = 0;
  std::string Currency;
  temel::Zaman OccurredAt;
  domain::Direction Direction;
  std::string DedupKey;
  TxStatus Status;
  std::int64_t GrossKurus = 0;
  std::int64_t CommissionKurus = 0;
  std::string Narrative;

  // The first failing money check of the row: its currency must be one of the
  // accepted codes, its amounts non-negative, and a marketplace row's net must be its
  // gross minus its commission.
  temel::Durum ValidateMoneyIn(std::span<const std::string> currencies) const;
  // ValidateMoneyIn with "TRY" as the only accepted code.
  temel::Durum ValidateMoney() const;

  friend bool operator==(const Transaction&, const Transaction&) = default;
};

// The duplicate key of a row: the same for rows that agree on these values, whatever
// their number, sub-second part or time zone.
std::string DedupKey(const SourceType& source, std::string_view counterparty,
                     std::string_view reference, std::int64_t amount, std::string_view currency,
                     const temel::Zaman& at, const domain::Direction& direction);

// The key of the n-th identical row of one list (n from 2; the first keeps its key).
std::string OccurrenceKey(std::string_view key, std::int64_t occurrence);

std::string KeyOf(const Transaction& row);

}  // namespace domain
