/*
 * Reads period keys into Donem values and writes them back. DonemOku splits the trimmed text at
 * its first dash and takes a four-digit year, then either a D with a quarter number or a two-digit
 * month. Anahtar writes exactly those forms, so a key round-trips. Aylar expands a period to its
 * month keys, Ad names it through the stopaj naming helpers, and gecerli checks the same ranges
 * that DonemOku enforces.
 */
#include "beyan/donem.h"

#include <cstdint>
#include <expected>
#include <optional>

#include "beyan/donem_ic.h"
#include "stopaj/stopaj.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/sayi.h"

namespace beyan {

namespace {

// Zero-padded to a fixed width, so keys for years 2000..2100 compare as text in calendar order:
// 2025 and 3 give "2025-03".
std::string ayAnahtari(int yil, int ay) { return temel::Bicimle("%04d-%02d", yil, ay); }

// The decimal integer of the text when it lies in en..enCok. Digits only: the integer
// reader would take a leading sign, and "2025-+3" is no month.
std::optional<int> aralikta(std::string_view metin, int en, int enCok) {
  if (metin.empty() || metin.front() < '0' || metin.front() > '9') return std::nullopt;
  const std::optional<std::int64_t> sayi = temel::TamSayiOku(metin);
  // A number outside the bounds fails like a non-number: "2025-D5" gives 5, which is above enCok
  // 4.
  if (!sayi || *sayi < en || *sayi > enCok) return std::nullopt;
  return static_cast<int>(*sayi);
}

}  // namespace

std::vector<std::string> Donem::Aylar() const {
  std::vector<std::string> aylar;
  if (AyMi()) {
    aylar.push_back(ayAnahtari(Yil, Ay));
  } else if (CeyrekMi()) {
    // Quarter q covers months 3q-2 through 3q: quarter 2 gives months 4, 5 and 6.
    for (int ay = 3 * Ceyrek - 2; ay <= 3 * Ceyrek; ++ay) aylar.push_back(ayAnahtari(Yil, ay));
  } else {
    for (int ay = 1; ay <= 12; ++ay) aylar.push_back(ayAnahtari(Yil, ay));
  }
  return aylar;
}

std::string Donem::Anahtar() const {
  if (AyMi()) return ayAnahtari(Yil, Ay);
  if (CeyrekMi()) return temel::Bicimle("%04d-D%d", Yil, Ceyrek);
  return temel::Bicimle("%04d", Yil);
}

std::string Donem::Ad() const {
  if (AyMi()) return stopaj::AyAdi(Anahtar());
  if (CeyrekMi()) return stopaj::CeyrekAdi(Yil, Ceyrek);
  return temel::Bicimle("%d yılı", Yil);
}

bool gecerli(const Donem& d) {
  return d.Yil >= 2000 && d.Yil <= 2100 && d.Ay >= 0 && d.Ay <= 12 && d.Ceyrek >= 0 &&
         d.Ceyrek <= 4 && (d.Ay == 0 || d.Ceyrek == 0);
}

temel::HataVeya<Donem> DonemOku(std::string_view metin) {
  const std::string_view kirpik = temel::Kirp(metin);
  const auto anlasilmadi = [&] {
    // The message quotes the trimmed text, not the raw input.
    return std::unexpected(temel::Hataf("dönem anlaşılmadı: %q", kirpik));
  };
  // Only the first dash splits. In "2025-03-01" the rest is "03-01", which has five characters and
  // fails the month test.
  const std::size_t tire = kirpik.find('-');
  const std::string_view yilMetni = kirpik.substr(0, tire);
  const std::string_view kalan =
      tire == std::string_view::npos ? std::string_view() : kirpik.substr(tire + 1);

  Donem d;
  const std::optional<int> yil =
      yilMetni.size() == 4 ? aralikta(yilMetni, 2000, 2100) : std::nullopt;
  if (!yil) return anlasilmadi();
  d.Yil = *yil;
  // A dash with nothing after it, as in "2025-", still reads as the whole year.
  if (kalan.empty()) return d;
  if (kalan.starts_with('D')) {
    // substr(1) keeps leading zeros, so "D0001" reads as quarter 1. A bare "D" leaves empty text,
    // which fails.
    const std::optional<int> ceyrek = aralikta(kalan.substr(1), 1, 4);
    if (!ceyrek) return anlasilmadi();
    d.Ceyrek = *ceyrek;
    return d;
  }
  // The month must be exactly two characters, so "2025-3" and "2025-003" fail even though 3 is a
  // valid month.
  const std::optional<int> ay = kalan.size() == 2 ? aralikta(kalan, 1, 12) : std::nullopt;
  if (!ay) return anlasilmadi();
  d.Ay = *ay;
  return d;
}

}  // namespace beyan
