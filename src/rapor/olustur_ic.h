#pragma once

// The inner contract of building a report: the rows as the report sees them, the
// helpers that word amounts, dates and references, the overflow rule, and the steps
// that olustur calls one after another.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "classification/classification.h"
#include "domain/domain.h"
#include "donustur/donustur.h"
#include "engine/engine.h"
#include "matching/matching.h"
#include "rapor/model.h"
#include "temel/hata.h"
#include "temel/zaman.h"

namespace rapor {

// One engine row as the report sees it: the row, its signed amount and its date.
struct satir {
  const domain::Transaction* tx = nullptr;
  std::int64_t k = 0;  // AmountKurus, negative for a debit
  temel::Zaman tarih;
};

// The rows of the book by ID, in the book's order. It points into the book, which must
// outlive it.
class SatirTablosu {
 public:
  explicit SatirTablosu(std::span<const domain::Transaction> islemler);

  // The row of an ID; nullptr when the book has none.
  const satir* bul(std::int64_t id) const;
  std::span<const satir> hepsi() const { return satirlar_; }

  // Calls f with every row other than s of the same source, counterparty, amount and
  // direction whose date may lie within 31 days of s's; the caller applies the exact
  // day test. Rows come in date order.
  void benzerAdaylari(const satir& s, const std::function<void(const satir&)>& f) const;

 private:
  std::vector<satir> satirlar_;
  // Positions ordered by ID, used when the IDs are not 1..n in book order.
  std::vector<std::size_t> idSirasi_;
  // Positions ordered by source, counterparty, amount, direction and date.
  std::vector<std::size_t> benzerSirasi_;
};

// Row identity: the result entry behind an expected row or a bank row; nullptr when the
// ID lies outside the result's list.
const donustur::Beklenen* beklenenOf(const donustur::Sonuc& sonuc, std::int64_t id);
const donustur::BankaSatiri* bankaSatiriOf(const donustur::Sonuc& sonuc, std::int64_t id);

bool beklenenMi(const satir& s);
bool bankaMi(const satir& s);

// Whole days between two times, rounded half up, never negative: 36 hours give 2.
std::int64_t gunFarki(const temel::Zaman& a, const temel::Zaman& b);
// The reference, or "(referanssız)" when it is empty.
std::string refYaz(std::string_view ref);
// 31.10.2026
std::string tarih(const temel::Zaman& t);
// "<ref> ödemesi<ek>", with one " ödemesi" already ending ref taken off first.
std::string odemeAdi(std::string_view ref, std::string_view ek);

using Sayac = std::map<std::string, std::int64_t, std::less<>>;
// The counts by name in byte order of the names.
std::vector<Sayi> sirali(const Sayac& sayac);

// The overflow rule of the report's checked sums: ekle leaves the sum as it was, and fark
// gives 0, when the result leaves 64 bits; both then set the flag.
void ekle(std::int64_t& toplam, std::int64_t deger, bool& tasma);
std::int64_t fark(std::int64_t a, std::int64_t b, bool& tasma);

// Refuses a comparison too large to make: expected × bank rows above 100,000,000, or
// expected rows × unidentified bank rows above 5,000,000,000.
temel::Durum ciftSiniri(std::span<const domain::Transaction> islemler, std::size_t tanimsiz);

// The matched payouts with their evidence, sorted by date and reference, and the
// warnings on bank descriptions that name another payout.
std::pair<std::vector<Eslesme>, std::vector<std::string>> eslesmeler(
    const donustur::Sonuc& sonuc, std::span<const matching::Match> eslesenler,
    const SatirTablosu& tablo);
// The evidence of a match without a shared reference: what the bank descriptions hold,
// and how many movements of the same amount lie within 30 days.
std::string yalnizTutarKaniti(const matching::Match& eslesme,
                              std::span<const std::string> bankaRefleri, const SatirTablosu& tablo);
// The item of a tolerant or group match whose two sides differ; false when they agree
// or the match has no expected row.
std::pair<Kalem, bool> toleransKalemi(const matching::Match& eslesme, const SatirTablosu& tablo);

using KullanilanSet = std::unordered_set<std::int64_t>;

// The rows of one source that may be named as candidates for an open item: those not
// used by a match or a timing pair, grouped by counterparty and sign and ordered by
// amount, so that the nearest amounts are read first.
class AdayDizini {
 public:
  // The rows of the source (an engine source word) in book order, less the used ones.
  AdayDizini(std::span<const satir> satirlar, std::string_view kaynak,
             const KullanilanSet& kullanildi);

  struct Giris {
    std::int64_t k;
    std::size_t sira;  // the row's position among the source's rows
    const satir* s;
  };
  // The rows of the counterparty and sign, by amount and then position.
  std::span<const Giris> grup(std::string_view karsiTaraf, bool negatif) const;

 private:
  // Per counterparty: the rows of amounts of at least 0, then those below.
  std::map<std::string, std::array<std::vector<Giris>, 2>, std::less<>> gruplar_;
};

// The at most two rows of the index nearest to s: same counterparty and sign, at most
// 10 days away; nearest amount first, then nearest date, then the earlier row.
std::vector<const satir*> enYakinlar(const AdayDizini& dizin, const satir& s);

// The unidentified incoming bank rows by amount, each amount's rows in result order.
class TanimsizDizini {
 public:
  explicit TanimsizDizini(std::span<const donustur::BankaSatiri> satirlar);
  // Calls f with the rows of the amount in result order until f returns false.
  void tutarla(std::int64_t kurus,
               const std::function<bool(const donustur::BankaSatiri&)>& f) const;

 private:
  std::span<const donustur::BankaSatiri> satirlar_;
  std::vector<std::pair<std::int64_t, std::size_t>> sira_;  // amount and position, ascending
};

// The first two unidentified bank rows of s's amount at most 10 days from it.
std::vector<const donustur::BankaSatiri*> tanimsiz(const TanimsizDizini& dizin, const satir& s);

// What the item of one discrepancy is worded from.
struct KalemBaglami {
  const donustur::Sonuc& sonuc;
  const SatirTablosu& tablo;
  const engine::CandidateMap& adaylar;  // the engine's rivals of ambiguous rows
  const AdayDizini& beklenenler;        // candidates of the expected side
  const AdayDizini& bankalar;           // candidates of the bank side
  const TanimsizDizini& tanimsizlar;
  const std::unordered_set<std::string_view>& pspRefler;  // references of expected rows
};

// The item of a discrepancy about one row, with its note; nothing for a finding about a
// match or a row the book lacks.
std::optional<Kalem> kalemOf(const classification::Discrepancy& d, const KalemBaglami& b);

// Withholding by payout month of the marketplace summaries, sorted by month, and whether
// a sum overflowed.
std::pair<std::vector<StopajAyi>, bool> stopajOzeti(std::span<const donustur::Ozet> ozetler);

// Fills the classes, the subtotals and the commission views of a report whose items,
// totals, summaries and waiting net are in place.
void siniflandir(Rapor& rapor, const donustur::Sonuc& sonuc, const SatirTablosu& tablo,
                 std::span<const matching::Match> eslesenler);

// Builds the report of a result and its engine run.
Rapor olustur(donustur::Sonuc sonuc, std::span<const domain::Transaction> islemler,
              std::vector<std::string> dosyalar, const engine::Result& sonucMotor,
              const temel::Zaman& zaman);

}  // namespace rapor
