#include "donustur/islemler.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace donustur {
namespace {

// The size of a signed amount. The negation wraps through unsigned arithmetic, so the
// one amount without a positive counterpart stays negative and the engine's money check
// refuses its row instead of the program negating out of range.
std::int64_t buyukluk(std::int64_t kurus) {
  if (kurus >= 0) return kurus;
  return static_cast<std::int64_t>(std::uint64_t{0} - static_cast<std::uint64_t>(kurus));
}

// Appends one row for each record of one source. Equal rows of the list keep their order
// and only the first carries the plain key, so that the engine can tell them apart while
// the key still identifies the row independently of its number.
template <class Kayit>
void kaynakEkle(std::vector<domain::Transaction>& islemler, const domain::SourceType& kaynak,
                const std::vector<Kayit>& kayitlar) {
  std::unordered_map<std::string, std::int64_t> adetler;
  for (const Kayit& kayit : kayitlar) {
    domain::Transaction islem;
    islem.ID = static_cast<std::int64_t>(islemler.size()) + 1;
    islem.Source = kaynak;
    islem.ExternalRef = kayit.Ref;
    islem.CounterpartyRef = kayit.KarsiTaraf;
    islem.AmountKurus = buyukluk(kayit.Kurus);
    islem.Currency = "TRY";
    islem.OccurredAt = kayit.Tarih;
    islem.Direction = kayit.Kurus < 0 ? domain::Debit : domain::Credit;
    islem.Status = domain::Unmatched;
    const std::string anahtar = domain::KeyOf(islem);
    const std::int64_t adet = ++adetler[anahtar];
    islem.DedupKey = adet > 1 ? domain::OccurrenceKey(anahtar, adet) : anahtar;
    islemler.push_back(std::move(islem));
  }
}

}  // namespace

std::vector<domain::Transaction> Islemler(const Sonuc& sonuc) {
  std::vector<domain::Transaction> islemler;
  islemler.reserve(sonuc.Beklenen.size() + sonuc.Banka.size());
  kaynakEkle(islemler, domain::Psp, sonuc.Beklenen);
  kaynakEkle(islemler, domain::Bank, sonuc.Banka);
  return islemler;
}

}  // namespace donustur
