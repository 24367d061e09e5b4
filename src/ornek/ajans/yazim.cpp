/*
 * Renders the texts that the sample statements are built from: a paged JSON API reply, semicolon
 * or comma CSV lines, and the money, date, integer and column-letter texts their fields hold. Each
 * function returns a fresh string. apiYaniti quotes its keys with metin, and sutun supplies the
 * cell references for the workbook writer.
 */
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ornek/ajans/yazim_ic.h"
#include "temel/bicim.h"
#include "temel/zaman.h"

namespace ornek::ajans {

namespace {

// Fields are joined without quoting, and son follows every row, the last one included; an empty
// table gives an empty string.
std::string birlestir(const satirlar_t& satirlar, std::string_view ayrac, std::string_view son) {
  std::string sonuc;
  for (const auto& satir : satirlar) {
    for (std::size_t i = 0; i < satir.size(); ++i) {
      if (i > 0) sonuc += ayrac;
      sonuc += satir[i];
    }
    sonuc += son;
  }
  return sonuc;
}

}  // namespace

std::string apiYaniti(std::span<const kayit> kayitlar) {
  const std::size_t n = kayitlar.size();
  // size is at least 1000, so 434 records report 1000 and 1500 records report 1500. Each value is
  // pasted in as finished JSON text.
  std::string sonuc = temel::Bicimle(
      "{\n \"page\": 0,\n \"size\": %d,\n \"totalPages\": 1,\n \"totalElements\": %d,\n "
      "\"content\": [",
      std::max<std::size_t>(1000, n), n);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) sonuc += ',';
    sonuc += "\n  {";
    for (std::size_t j = 0; j < kayitlar[i].size(); ++j) {
      if (j > 0) sonuc += ',';
      sonuc += "\n   ";
      sonuc += metin(kayitlar[i][j].ad);
      sonuc += ": ";
      sonuc += kayitlar[i][j].deger;
    }
    sonuc += "\n  }";
  }
  sonuc += "\n ]\n}\n";
  return sonuc;
}

std::string csvDosyasi(const satirlar_t& satirlar) { return birlestir(satirlar, ";", "\r\n"); }
std::string csvVirgul(const satirlar_t& satirlar) { return birlestir(satirlar, ",", "\n"); }

std::string sayi(std::int64_t kurus) {
  // The magnitude as unsigned, so that the most negative amount has one too.
  const std::uint64_t mutlak =
      kurus < 0 ? 0 - static_cast<std::uint64_t>(kurus) : static_cast<std::uint64_t>(kurus);
  // For -5, mutlak is 5; 5 / 100 = 0 and 5 % 100 = 5, which gives "-0.05".
  return temel::Bicimle("%s%d.%02d", kurus < 0 ? "-" : "", mutlak / 100, mutlak % 100);
}

std::string metin(std::string_view s) {
  std::string sonuc = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') sonuc += '\\';
    sonuc += c;
  }
  sonuc += '"';
  return sonuc;
}

std::string zaman(const temel::Zaman& tarih) {
  const temel::Zaman u = tarih.Utc();
  return tamsayi(
      temel::Zaman::Tarih(u.Yil(), u.Ay(), u.Gun(), 9, 0, 0, 0, temel::UTC).UnixMilisaniye());
}

std::string gun(const temel::Zaman& tarih) { return tarih.Bicimle("02.01.2006"); }

std::string tamsayi(std::int64_t n) { return std::to_string(n); }

std::string sutun(int n) {
  std::string harfler;
  // For 27: (27 - 1) % 26 = 0 gives "A" and n becomes 1, which prepends another "A" to make "AA".
  for (; n > 0; n = (n - 1) / 26)
    harfler.insert(harfler.begin(), static_cast<char>('A' + (n - 1) % 26));
  return harfler;
}

}  // namespace ornek::ajans
