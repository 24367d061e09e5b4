/*
 * Builds the row table the report looks rows up in, along with small wording helpers and
 * overflow-checked arithmetic. SatirTablosu gives each transaction a signed amount, with debits
 * negated, and keeps two index orders. The ID order is skipped when IDs already run 1..n by
 * position, so bul can index directly. The other order is by source, counterparty, amount,
 * direction and date, so benzerAdaylari can binary-search a window of rows sharing that key. The
 * table stores pointers into the span, so the transactions must outlive it.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

#include "rapor/olustur_ic.h"
#include "temel/sayi.h"

namespace rapor {
namespace {

// Days are rounded half up, so a row 30 days away by the day test lies less than 30.5
// days away; a day more is a safe bound for the index walk.
constexpr std::chrono::hours kBenzerPencere{31 * 24 + 1};

// These are the fields two rows must share to be candidates for each other. std::tie holds
// references, so comparisons read the rows in place.
auto benzerAnahtari(const satir& s) {
  return std::tie(s.tx->Source.value, s.tx->CounterpartyRef, s.tx->AmountKurus,
                  s.tx->Direction.value);
}

}  // namespace

SatirTablosu::SatirTablosu(std::span<const domain::Transaction> islemler) {
  satirlar_.reserve(islemler.size());
  bool sirali = true;
  for (std::size_t i = 0; i < islemler.size(); ++i) {
    const domain::Transaction& tx = islemler[i];
    std::int64_t k = tx.AmountKurus;
    if (tx.Direction == domain::Debit) k = temel::SarmalCikar(0, k);
    satirlar_.push_back({&tx, k, tx.OccurredAt});
    // sirali stays true only if every ID equals its position plus one, for example IDs 1, 2, 3 at
    // positions 0, 1, 2. In that case idSirasi_ is left empty.
    if (tx.ID != static_cast<std::int64_t>(i) + 1) sirali = false;
  }
  const auto sira = [this](std::vector<std::size_t>& v, auto&& once) {
    v.resize(satirlar_.size());
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = i;
    // stable_sort keeps the input order among rows with equal keys.
    std::ranges::stable_sort(v, once);
  };
  if (!sirali)
    sira(idSirasi_, [this](std::size_t a, std::size_t b) {
      return satirlar_[a].tx->ID < satirlar_[b].tx->ID;
    });
  sira(benzerSirasi_, [this](std::size_t a, std::size_t b) {
    const satir& x = satirlar_[a];
    const satir& y = satirlar_[b];
    // The date is compared last, so rows with the same key lie in time order. The window walk in
    // benzerAdaylari depends on this.
    return std::tuple_cat(benzerAnahtari(x), std::tie(x.tarih)) <
           std::tuple_cat(benzerAnahtari(y), std::tie(y.tarih));
  });
}

const satir* SatirTablosu::bul(std::int64_t id) const {
  // An empty idSirasi_ means IDs match positions, so id 3 is at index 2. Any id outside 1..size
  // gives nullptr.
  if (idSirasi_.empty()) {
    if (id < 1 || id > static_cast<std::int64_t>(satirlar_.size())) return nullptr;
    return &satirlar_[static_cast<std::size_t>(id - 1)];
  }
  const auto it = std::ranges::lower_bound(idSirasi_, id, {},
                                           [this](std::size_t i) { return satirlar_[i].tx->ID; });
  // lower_bound only finds the first ID not below id, so a different ID there means id is absent.
  if (it == idSirasi_.end() || satirlar_[*it].tx->ID != id) return nullptr;
  return &satirlar_[*it];
}

void SatirTablosu::benzerAdaylari(const satir& s,
                                  const std::function<void(const satir&)>& f) const {
  const temel::Zaman alt = s.tarih.Ekle(-kBenzerPencere);
  const temel::Zaman ust = s.tarih.Ekle(kBenzerPencere);
  const auto once = [&](std::size_t i) {
    const satir& r = satirlar_[i];
    return std::tuple_cat(benzerAnahtari(r), std::tie(r.tarih)) <
           std::tuple_cat(benzerAnahtari(s), std::tie(alt));
  };
  // Because the order is lexicographic, this is the first row whose key equals s's key and whose
  // date is at or after alt.
  auto it = std::ranges::partition_point(benzerSirasi_, once);
  for (; it != benzerSirasi_.end(); ++it) {
    const satir& r = satirlar_[*it];
    // Within one key the dates ascend, so the first row with another key or a date past ust ends
    // the walk. s itself is skipped by address.
    if (benzerAnahtari(r) != benzerAnahtari(s) || ust < r.tarih) break;
    if (&r != &s) f(r);
  }
}

const donustur::Beklenen* beklenenOf(const donustur::Sonuc& sonuc, std::int64_t id) {
  if (id < 1 || id > static_cast<std::int64_t>(sonuc.Beklenen.size())) return nullptr;
  return &sonuc.Beklenen[static_cast<std::size_t>(id - 1)];
}

const donustur::BankaSatiri* bankaSatiriOf(const donustur::Sonuc& sonuc, std::int64_t id) {
  // Bank rows are numbered after the expected rows. With 5 expected rows, id 6 maps to Banka[0]
  // and id 5 gives nullptr.
  const std::int64_t i = id - static_cast<std::int64_t>(sonuc.Beklenen.size()) - 1;
  if (i < 0 || i >= static_cast<std::int64_t>(sonuc.Banka.size())) return nullptr;
  return &sonuc.Banka[static_cast<std::size_t>(i)];
}

bool beklenenMi(const satir& s) { return s.tx->Source == domain::Psp; }
bool bankaMi(const satir& s) { return s.tx->Source == domain::Bank; }

std::int64_t gunFarki(const temel::Zaman& a, const temel::Zaman& b) {
  // The absolute difference in days plus 0.5 is truncated, which rounds half up. For example, 36
  // hours is 1.5 days and gives 2, while 35 hours is about 1.96 after adding 0.5 and gives 1.
  const double gun = std::abs(temel::SaatCinsinden(a.Fark(b)) / 24) + 0.5;
  return static_cast<std::int64_t>(gun);
}

std::string refYaz(std::string_view ref) {
  return ref.empty() ? "(referanssız)" : std::string(ref);
}

std::string tarih(const temel::Zaman& t) { return t.Bicimle("02.01.2006"); }

std::string odemeAdi(std::string_view ref, std::string_view ek) {
  constexpr std::string_view kOdemesi = " ödemesi";
  // One trailing " ödemesi" is stripped so it is not doubled when re-added. Only one is stripped,
  // so "A ödemesi ödemesi" stays as it is.
  if (ref.ends_with(kOdemesi)) ref.remove_suffix(kOdemesi.size());
  std::string ad(ref);
  ad += kOdemesi;
  ad += ek;
  return ad;
}

std::vector<Sayi> sirali(const Sayac& sayac) {
  std::vector<Sayi> liste;
  liste.reserve(sayac.size());
  // The list follows the counter's own iteration order.
  for (const auto& [ad, adet] : sayac) liste.push_back({ad, adet});
  return liste;
}

void ekle(std::int64_t& toplam, std::int64_t deger, bool& tasma) {
  // On overflow the total is left unchanged. The flag is only ever set here, never cleared, so one
  // flag can cover many sums.
  if (const auto t = temel::Topla(toplam, deger))
    toplam = *t;
  else
    tasma = true;
}

std::int64_t fark(std::int64_t a, std::int64_t b, bool& tasma) {
  // On overflow the result is 0 and the flag is set.
  if (const auto f = temel::Cikar(a, b)) return *f;
  tasma = true;
  return 0;
}

}  // namespace rapor
