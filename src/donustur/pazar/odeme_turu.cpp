/*
 * Guesses payment-related columns and values from a marketplace file's own contents.
 * FarkliDegerler tallies a column's distinct texts, and OdemeTuruTahmini picks from such values
 * the one that marks payment rows by a ranked word list. odemeNoBasligi finds a header, not chosen
 * for any field, that looks like a payment number. Matching runs on the sade form of each text,
 * which the tests show folds "Ödeme Emri" to ODEMEEMRI.
 */
#include "donustur/pazar/odeme_turu.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/katla_ic.h"
#include "donustur/pazar/pazar_ic.h"

namespace donustur {

namespace {

// In order of preference: a specific name beats the bare "payment".
constexpr std::array<std::string_view, 5> kOdemeTuruKelimeleri = {
    "PAYMENTORDER", "ODEMEEMRI", "HAKEDISODEMESI", "SATICIODEMESI", "ODEME"};

// Both a payment word and a number mark are needed. "Ödeme Tarihi" has only the first and "Sipariş
// No" only the second, while "Hakediş ID" has both.
bool odemeNumarasi(std::string_view s) {
  const bool odeme = s.find("ODEME") != std::string_view::npos ||
                     s.find("HAKEDIS") != std::string_view::npos ||
                     s.find("PAYMENT") != std::string_view::npos;
  const bool numara = s.ends_with("NO") || s.ends_with("ID") ||
                      s.find("NUMARA") != std::string_view::npos ||
                      s.find("NUMBER") != std::string_view::npos;
  return odeme && numara;
}

}  // namespace

std::vector<std::string> FarkliDegerler(const tablo::Tablo& tablo, std::string_view baslik,
                                        std::size_t n) {
  const int sutun = tablo.Sutun(baslik);
  if (sutun < 0) return {};
  // Keys are views into the table's cells, so they stay valid only while the table lives. They are
  // copied to strings before returning.
  std::map<std::string_view, std::int64_t> sayilar;
  for (const auto& satir : tablo.Satirlar) {
    // A table built by hand may hold short rows; their missing cells are empty.
    if (static_cast<std::size_t>(sutun) >= satir.size()) continue;
    const std::string_view hucre = satir[static_cast<std::size_t>(sutun)];
    if (!hucre.empty()) ++sayilar[hucre];
  }
  std::vector<std::pair<std::string_view, std::int64_t>> sirali(sayilar.begin(), sayilar.end());
  // The map gives byte order; a stable sort by count keeps it among equal counts.
  std::ranges::stable_sort(sirali, std::greater{},
                           &std::pair<std::string_view, std::int64_t>::second);
  std::vector<std::string> degerler;
  // A zero n gives an empty list.
  for (std::size_t i = 0; i < sirali.size() && i < n; ++i) degerler.emplace_back(sirali[i].first);
  return degerler;
}

// The word list is the outer loop, so a higher-ranked word wins wherever its value sits. Only an
// exact folded match counts, and the value is returned as the file spells it.
std::string OdemeTuruTahmini(std::span<const std::string> degerler) {
  std::vector<std::string> sadeler;
  sadeler.reserve(degerler.size());
  for (const std::string& d : degerler) sadeler.push_back(sade(d));
  for (const std::string_view kelime : kOdemeTuruKelimeleri)
    for (std::size_t i = 0; i < degerler.size(); ++i)
      if (sadeler[i] == kelime) return degerler[i];
  return {};
}

// Headers are scanned in file order, so the first match wins. A header already chosen for any
// field is skipped.
std::string odemeNoBasligi(const Dosya& dosya) {
  for (const std::string& baslik : dosya.Tablo.Basliklar) {
    const bool secili = std::ranges::any_of(
        dosya.Esleme.Alanlar, [&](const auto& alan) { return alan.second == baslik; });
    if (!secili && odemeNumarasi(sade(baslik))) return baslik;
  }
  return {};
}

}  // namespace donustur
