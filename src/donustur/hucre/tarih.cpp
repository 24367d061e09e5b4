/*
 * Reads the day a statement's date cell writes and guesses a column's slash-date order. Gun trims
 * the text, refuses a blank one, and takes 10 to 13 digits as a Unix time whatever the layout.
 * Otherwise it tries either a built-in list, cached on first use, in order, or the user's layout
 * alone. TarihBicimiTahmini scans a column's values and returns kAbdDuzeni, which Gun accepts as a
 * layout, only when their slash dates must be month-first.
 */
#include "donustur/hucre/tarih.h"

#include <re2/re2.h>

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/hucre/tarih_duzeni_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/sayi.h"

namespace donustur {

namespace {

// Compiled on first use, so that a reader called while another file's statics start
// up finds them ready.
struct TarihDesenleri {
  RE2 unixZamani{R"(^\d{10,13}$)"};
  // Anchored only at the start, so a time may follow; the year needs four digits, so "01/13/24" is
  // not counted.
  RE2 egikTarih{R"(^(\d{1,2})/(\d{1,2})/\d{4})"};
};

const TarihDesenleri& tarihDesenleri() {
  static const TarihDesenleri desenler;
  return desenler;
}

// Larger Unix times are milliseconds.
constexpr std::int64_t kEnBuyukSaniye = 100'000'000'000;

// Tried in this order; the first that reads the whole text wins.
constexpr std::array<std::string_view, 29> kVarsayilanDuzenler{
    "2006-01-02",
    "02.01.2006",
    "2.1.2006",
    "02/01/2006",
    "2/1/2006",
    "02-01-2006",
    "2006/01/02",
    "02.01.06",
    "2006-01-02T15:04:05",
    "2006-01-02T15:04:05Z07:00",
    "2006-01-02T15:04:05.000Z07:00",
    "2006-01-02T15:04:05-0700",
    "2006-01-02 15:04:05",
    "2006-01-02 15:04",
    "2006-01-02 15:04:05.000",
    "2006/01/02 15:04:05",
    "2006/01/02 15:04",
    "02.01.2006 15:04:05",
    "02.01.2006 15:04",
    "2.1.2006 15:04:05",
    "2.1.2006 15:04",
    "02/01/2006 15:04:05",
    "02/01/2006 15:04",
    "2/1/2006 15:04:05",
    "2/1/2006 15:04",
    "02/01/2006-15:04:05",
    "02/01/2006-15:04",
    "02-01-2006 15:04:05",
    "02-01-2006 15:04",
};

constexpr std::array<std::string_view, 5> kAbdDuzenleri{
    "1/2/2006", "1/2/2006 15:04", "1/2/2006 15:04:05", "1/2/2006 3:04:05 PM", "1/2/2006 3:04 PM",
};

// Every statement date goes through one of the built-in lists, so they are cut once.
std::span<const TarihDuzeni> hazirDuzenler(std::string_view duzen) {
  static const std::vector<TarihDuzeni> varsayilan(kVarsayilanDuzenler.begin(),
                                                   kVarsayilanDuzenler.end());
  static const std::vector<TarihDuzeni> abd(kAbdDuzenleri.begin(), kAbdDuzenleri.end());
  return duzen == kAbdDuzeni ? abd : varsayilan;
}

std::optional<temel::Zaman> ilkOkuyan(std::span<const TarihDuzeni> duzenler,
                                      std::string_view metin) {
  // The first layout that reads the text wins, so list order decides between layouts that both
  // fit.
  for (const TarihDuzeni& duzen : duzenler)
    if (auto gun = duzen.Oku(metin)) return gun;
  return std::nullopt;
}

std::optional<temel::Zaman> unixGunu(std::string_view metin) {
  // RE2 reads valid UTF-8 only; a text with an invalid byte is no number anyway.
  if (!temel::GecerliUtf8(metin) || !RE2::PartialMatch(metin, tarihDesenleri().unixZamani))
    return std::nullopt;
  std::int64_t sayi = *temel::TamSayiOku(metin);
  // 10^11 stays seconds, while 100000000001 becomes 100000000 seconds, which falls in 1973.
  if (sayi > kEnBuyukSaniye) sayi /= 1000;
  // 1704490200 is 21:30 UTC on 2024-01-05 and gives 2024-01-06, the day in Turkey.
  return turkiyeGunu(temel::Zaman::Unix(sayi));
}

}  // namespace

temel::HataVeya<temel::Zaman> Gun(std::string_view metin, std::string_view duzen) {
  const std::string_view kirpik = temel::Kirp(metin);
  if (kirpik.empty()) return std::unexpected(temel::Hata("tarih boş"));
  // Tried before any layout, so the user's layout cannot turn a Unix time away.
  if (const auto gun = unixGunu(kirpik)) return *gun;

  // The user's layout is cut anew on each call; only the built-in lists are kept.
  const std::optional<temel::Zaman> gun = duzen.empty() || duzen == kAbdDuzeni
                                              ? ilkOkuyan(hazirDuzenler(duzen), kirpik)
                                              : TarihDuzeni(duzen).Oku(kirpik);
  if (gun) return *gun;
  return std::unexpected(temel::Hataf("tarih okunamadı: %q", kirpik));
}

std::string TarihBicimiTahmini(std::span<const std::string> degerler) {
  bool birinciBuyuk = false, ikinciBuyuk = false;
  for (const std::string& deger : degerler) {
    int birinci = 0, ikinci = 0;
    if (RE2::PartialMatch(temel::Utf8Duzelt(temel::Kirp(deger)), tarihDesenleri().egikTarih,
                          &birinci, &ikinci)) {
      birinciBuyuk = birinciBuyuk || birinci > 12;
      ikinciBuyuk = ikinciBuyuk || ikinci > 12;
    }
  }
  // {"01/13/2024", "02/05/2024"} gives kAbdDuzeni because 13 stands second. Adding "13/01/2024"
  // makes a first number exceed 12 and gives empty, as does a column with no slash dates.
  return ikinciBuyuk && !birinciBuyuk ? std::string(kAbdDuzeni) : std::string();
}

}  // namespace donustur
