#include "domain/transaction.h"

#include <algorithm>
#include <array>

#include "temel/bicim.h"
#include "temel/ozet.h"

namespace domain {

std::string DedupKey(const SourceType& source, std::string_view counterparty,
                     std::string_view reference, std::int64_t amount, std::string_view currency,
                     const temel::Zaman& at, const domain::Direction& direction) {
  // Whole seconds in UTC, so that neither the zone a row was written in nor a
  // sub-second part makes two equal rows differ; each free text is preceded by its
  // length so that no separator inside a text can shift the fields.
  const std::string when = at.Utc().Bicimle("2006-01-02T15:04:05Z07:00");
  return temel::Sha256Hex(temel::Bicimle(
      "v2|%s|%d:%s|%d:%s|%d|%d:%s|%s|%s", source.value, counterparty.size(), counterparty,
      reference.size(), reference, amount, currency.size(), currency, when, direction.value));
}

std::string OccurrenceKey(std::string_view key, std::int64_t occurrence) {
  return temel::Sha256Hex(temel::Bicimle("%s#%d", key, occurrence));
}

std::string KeyOf(const Transaction& row) {
  return DedupKey(row.Source, row.CounterpartyRef, row.ExternalRef, row.AmountKurus, row.Currency,
                  row.OccurredAt, row.Direction);
}

temel::Durum Transaction::ValidateMoneyIn(std::span<const std::string> currencies) const {
  if (std::ranges::find(currencies, Currency) == currencies.end()) {
    std::string accepted;
    for (std::size_t i = 0; i < currencies.size(); ++i) {
      if (i > 0) accepted += ", ";
      accepted += currencies[i];
    }
    return std::unexpected(
        temel::Hataf("unsupported currency %q: the book accepts %s", Currency, accepted));
  }
  if (AmountKurus < 0 || GrossKurus < 0 || CommissionKurus < 0)
    return std::unexpected(
        temel::Hata("money amounts must be nonnegative; use direction for debits"));
  // Both are non-negative here, so the difference cannot overflow.
  if (Source == Marketplace &&
      (CommissionKurus > GrossKurus || AmountKurus != GrossKurus - CommissionKurus))
    return std::unexpected(temel::Hata("marketplace gross minus commission must equal net"));
  return {};
}

temel::Durum Transaction::ValidateMoney() const {
  static const std::array<std::string, 1> kTry{"TRY"};
  return ValidateMoneyIn(kTry);
}

}  // namespace domain
