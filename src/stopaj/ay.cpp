/*
 * Makes and reads the "YYYY-MM" month keys. TarihAyi writes a key from a date's UTC year and
 * month. cozumle is the one parser that AyAdi, Ceyrek and Yil share, so all three reject exactly
 * the same texts. Month and quarter names come from fixed tables indexed by the number minus one.
 */
#include "stopaj/ay.h"

#include <array>
#include <optional>

#include "stopaj/ay_ic.h"
#include "temel/bicim.h"

namespace stopaj {

namespace {

constexpr std::array<std::string_view, 12> kAylar = {"Ocak",  "Şubat",   "Mart",   "Nisan",
                                                     "Mayıs", "Haziran", "Temmuz", "Ağustos",
                                                     "Eylül", "Ekim",    "Kasım",  "Aralık"};

constexpr std::array<std::string_view, 4> kCeyrekler = {"Ocak-Mart", "Nisan-Haziran",
                                                        "Temmuz-Eylül", "Ekim-Aralık"};

struct YilAy {
  int yil;
  int ay;
};

bool rakam(char c) { return c >= '0' && c <= '9'; }

// The year and month of a text that is exactly a month key.
std::optional<YilAy> cozumle(std::string_view metin) {
  // Seven characters, a dash at index 4 and digits everywhere else; "2025-1", "2025/01" and
  // "-025-01" stop here.
  if (metin.size() != 7 || metin[4] != '-') return std::nullopt;
  for (std::size_t i = 0; i < metin.size(); ++i)
    if (i != 4 && !rakam(metin[i])) return std::nullopt;
  auto sayi = [&](std::size_t bas, std::size_t son) {
    int deger = 0;
    // Only digits reach here, so at most four of them give no more than 9999.
    for (std::size_t i = bas; i < son; ++i) deger = deger * 10 + (metin[i] - '0');
    return deger;
  };
  const YilAy sonuc{sayi(0, 4), sayi(5, 7)};
  // Month 00 or 13 fails, while any four-digit year, 0000 included, passes.
  if (sonuc.ay < 1 || sonuc.ay > 12) return std::nullopt;
  return sonuc;
}

}  // namespace

// at() throws std::out_of_range for a month outside 1..12 instead of reading past the table.
std::string_view ayIsmi(int ay) { return kAylar.at(static_cast<std::size_t>(ay - 1)); }

std::string TarihAyi(const temel::Zaman& tarih) {
  if (tarih.SifirMi()) return {};
  const temel::Zaman utc = tarih.Utc();
  // Written by hand: the schedule and the invoice list key every row by it.
  const int yil = utc.Yil();
  const int ay = utc.Ay();
  std::string anahtar(7, '-');
  // Fills the four year places from the right, so year 987 becomes "0987" and the key keeps its
  // seven characters.
  for (int i = 3, kalan = yil; i >= 0; --i, kalan /= 10)
    anahtar[static_cast<std::size_t>(i)] = static_cast<char>('0' + kalan % 10);
  // Two digits for the month: 3 gives '0' then '3'.
  anahtar[5] = static_cast<char>('0' + ay / 10);
  anahtar[6] = static_cast<char>('0' + ay % 10);
  return anahtar;
}

std::string AyAdi(std::string_view ay) {
  const auto yilAy = cozumle(ay);
  if (!yilAy) return std::string(ay);
  return temel::Bicimle("%s %s", ayIsmi(yilAy->ay), ay.substr(0, 4));
}

int Ceyrek(std::string_view ay) {
  const auto yilAy = cozumle(ay);
  // (ay - 1) / 3 + 1 maps months 1-3 to 1 and 4-6 to 2; July gives 6 / 3 + 1 = 3.
  return yilAy ? (yilAy->ay - 1) / 3 + 1 : 0;
}

int Yil(std::string_view ay) {
  const auto yilAy = cozumle(ay);
  return yilAy ? yilAy->yil : 0;
}

std::string CeyrekAdi(int yil, int ceyrek) {
  // Any quarter outside 1..4 yields the bare year, which also keeps the table index in range.
  if (ceyrek < 1 || ceyrek > 4) return temel::Bicimle("%d", yil);
  return temel::Bicimle("%d %d. dönem (%s)", yil, ceyrek,
                        kCeyrekler[static_cast<std::size_t>(ceyrek - 1)]);
}

}  // namespace stopaj
