#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "invariants/invariants.h"

namespace {

// A book that passes the money checks, drawn from the fuzzer's bytes: few
// counterparties, references and base amounts, so that rows compete, pair, split,
// group and reverse; days and small amount changes so that windows and tolerances
// decide.
std::vector<domain::Transaction> defter(FuzzedDataProvider& girdi) {
  const std::array<domain::SourceType, 3> kaynaklar = {domain::Psp, domain::Bank,
                                                       domain::Marketplace};
  const std::array<std::string, 3> taraflar = {"trendyol", "iyzico", "paytr"};
  const std::array<std::string, 6> refler = {"", "", "PO1", "PO2", "TY-3", "po1"};
  const std::array<std::int64_t, 5> tutarlar = {0, 1, 99'900, 100'000, 2'500'000};
  const std::size_t adet = girdi.ConsumeIntegralInRange<std::size_t>(0, 48);
  std::vector<domain::Transaction> out;
  for (std::size_t i = 0; i < adet && girdi.remaining_bytes() > 0; ++i) {
    domain::Transaction t;
    t.ID = static_cast<std::int64_t>(i) + 1;
    t.Source = girdi.PickValueInArray(kaynaklar);
    t.CounterpartyRef = girdi.PickValueInArray(taraflar);
    t.ExternalRef = girdi.PickValueInArray(refler);
    t.AmountKurus =
        girdi.PickValueInArray(tutarlar) + girdi.ConsumeIntegralInRange<std::int64_t>(-600, 600);
    if (t.AmountKurus < 0) t.AmountKurus = 0;
    t.Currency = girdi.ConsumeIntegralInRange(0, 7) == 0 ? "USD" : "TRY";
    t.OccurredAt =
        temel::Zaman::Tarih(2026, 10, 1, 0, 0, 0, 0, temel::TRT)
            .Ekle(std::chrono::seconds(girdi.ConsumeIntegralInRange<std::int64_t>(0, 45 * 86400)));
    t.Direction = girdi.ConsumeBool() ? domain::Credit : domain::Debit;
    t.Status = domain::Unmatched;
    if (t.Source == domain::Marketplace) {
      t.CommissionKurus = girdi.ConsumeIntegralInRange<std::int64_t>(0, 30'000);
      t.GrossKurus = t.AmountKurus + t.CommissionKurus;
    }
    out.push_back(std::move(t));
  }
  return out;
}

// Each row of the book is in one match at most; a row in no match has exactly one
// entry of its own; entries and candidates name rows and matches that exist.
bool tutarli(const std::vector<domain::Transaction>& kitap, const engine::Result& sonuc) {
  std::map<std::int64_t, int> eslesen;
  std::map<std::int64_t, int> kayitli;
  for (const domain::Transaction& t : kitap) eslesen[t.ID] = kayitli[t.ID] = 0;
  for (const matching::Match& m : sonuc.Matches) {
    for (std::int64_t id : m.TxIDs) {
      const auto it = eslesen.find(id);
      if (it == eslesen.end() || ++it->second > 1) return false;
    }
  }
  for (const classification::Discrepancy& d : sonuc.Discrepancies) {
    if (d.MatchIdx) {
      if (*d.MatchIdx >= sonuc.Matches.size()) return false;
      continue;
    }
    if (!d.TxID || !kayitli.contains(*d.TxID)) return false;
    ++kayitli[*d.TxID];
  }
  for (const auto& [id, kez] : eslesen)
    if (kez + kayitli[id] != 1) return false;
  for (const auto& [id, adaylar] : sonuc.Candidates) {
    if (!eslesen.contains(id) || adaylar.size() > 64) return false;
    for (std::size_t i = 0; i < adaylar.size(); ++i)
      if (!eslesen.contains(adaylar[i]) || (i > 0 && adaylar[i - 1] >= adaylar[i])) return false;
  }
  return sonuc.TxCount == kitap.size() &&
         invariants::Check(kitap, sonuc.Matches, sonuc.Discrepancies).has_value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  FuzzedDataProvider girdi(veri, boyut);
  engine::Options secenek;
  secenek.Policy.Currencies = {"TRY", "USD"};
  secenek.Policy.MatchWindowDays = girdi.ConsumeIntegralInRange<std::int64_t>(1, 3);
  secenek.Policy.AmountToleranceBP = girdi.ConsumeIntegralInRange<std::int64_t>(1, 100);
  const std::vector<domain::Transaction> kitap = defter(girdi);
  // Every row passes the money checks, so a refusal here is a fault of the run itself.
  const temel::HataVeya<engine::Result> sonuc = engine::RunWith(kitap, secenek);
  if (!sonuc || !tutarli(kitap, *sonuc)) std::abort();
  return 0;
}
