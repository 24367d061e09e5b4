/*
 * Builds the built-in counterparty list, reads a payout reference with a party's pattern, and
 * turns channel keys into display names.
 */
#include "donustur/taraf.h"

#include <re2/re2.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/taraf_ic.h"

namespace donustur {

namespace {

// Compiled once and shared by every copy of the default list.
std::shared_ptr<const RE2> odemeEmriDeseni() {
  // A function-local static: the pattern is compiled on the first call, then the same shared
  // pointer is handed to every list.
  static const auto desen =
      std::make_shared<const RE2>(R"(ODEME\s*EMRI\s*(?:NO)?\s*[:.]?\s*(\d+))");
  return desen;
}

}  // namespace

std::vector<Taraf> VarsayilanTaraflar() {
  return {
      {"trendyol", {"TRENDYOL", "DSM GRUP"}, odemeEmriDeseni()},
      {"hepsiburada", {"HEPSIBURADA", "D-MARKET", "DMARKET", "D MARKET"}, nullptr},
      {"iyzico", {"IYZICO", "IYZI"}, nullptr},
      {"paytr", {"PAYTR"}, nullptr},
  };
}

std::optional<std::string> desenEslesmesi(const Taraf& taraf, std::string_view katli) {
  if (!taraf.Desen) return std::nullopt;
  std::array<re2::StringPiece, 2> gruplar;
  // A pattern without groups is asked for the whole match only, so group 1 stays empty and an
  // empty reference is returned.
  const int adet = taraf.Desen->NumberOfCapturingGroups() > 0 ? 2 : 1;
  if (!taraf.Desen->Match(katli, 0, katli.size(), RE2::UNANCHORED, gruplar.data(), adet))
    return std::nullopt;
  return std::string(gruplar[1].data(), gruplar[1].size());
}

std::string TarafAdi(std::string_view kanal) {
  struct Ad {
    std::string_view kanal, ad;
  };
  static constexpr std::array<Ad, 4> kAdlar{{
      {"trendyol", "Trendyol"},
      {"hepsiburada", "Hepsiburada"},
      {"paytr", "PayTR"},
      {"iyzico", "iyzico"},
  }};
  for (const Ad& a : kAdlar)
    if (a.kanal == kanal) return std::string(a.ad);
  // Any key not in the table, the empty key included, comes back unchanged.
  return std::string(kanal);
}

}  // namespace donustur
