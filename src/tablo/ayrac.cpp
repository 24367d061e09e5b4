#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "tablo/csv_ic.h"
#include "temel/metin.h"

namespace tablo {

namespace {

// The guess looks at the top of the file only.
constexpr std::size_t kBakilanBayt = 1 << 20;
constexpr std::size_t kBakilanSatir = 30;
// In order of preference: ties go to the earlier one.
constexpr char kAdaylar[] = {';', '\t', ',', '|'};

// The first non-blank lines; CR LF, a lone CR and a lone LF each end a line.
std::vector<std::string_view> doluSatirlar(std::string_view metin) {
  std::vector<std::string_view> satirlar;
  std::size_t bas = 0;
  while (bas <= metin.size() && satirlar.size() < kBakilanSatir) {
    std::size_t son = metin.find_first_of("\r\n", bas);
    if (son == std::string_view::npos) son = metin.size();
    const std::string_view satir = metin.substr(bas, son - bas);
    if (!temel::Kirp(satir).empty()) satirlar.push_back(satir);
    bas = son + (metin.substr(son, 2) == "\r\n" ? 2 : 1);
  }
  return satirlar;
}

// The largest n × (lines of n fields) over lines that split into one record of at
// least two fields.
std::int64_t puan(const std::vector<std::string_view>& satirlar, char ayrac) {
  std::map<std::size_t, std::int64_t> sayac;
  for (const std::string_view satir : satirlar) {
    const csvBolumu b = csvBol(satir, ayrac);
    if (b.kayitlar.size() == 1 && b.kayitlar[0].size() >= 2) ++sayac[b.kayitlar[0].size()];
  }
  std::int64_t en = 0;
  for (const auto& [alan, kac] : sayac) en = std::max(en, static_cast<std::int64_t>(alan) * kac);
  return en;
}

}  // namespace

char ayracBul(std::string_view metin) {
  const std::vector<std::string_view> satirlar = doluSatirlar(metin.substr(0, kBakilanBayt));
  char secilen = kAdaylar[0];
  std::int64_t enIyi = 0;
  for (const char aday : kAdaylar)
    if (const std::int64_t p = puan(satirlar, aday); p > enIyi) {
      secilen = aday;
      enIyi = p;
    }
  return secilen;
}

}  // namespace tablo
