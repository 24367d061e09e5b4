#include <re2/re2.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "donustur/dosya.h"
#include "donustur/katla.h"
#include "donustur/satir_eleme_ic.h"
#include "temel/kelime.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// Totals, carried-over balances and page lines, on the folded cell; \b is an ASCII word
// boundary, so "Toplamlar" and "Aratoplam" are not among them.
const RE2& ozetKalibi() {
  static const RE2 kalip(
      R"(^((GENEL|ARA) )?TOPLAM\b|\bTOPLAM$|^NAKLI YEKUN\b|^DEVIR\b|^KAPANIS\b|^ACILIS\b|)"
      R"(^BAKIYE\b|^ONCEKI BAKIYE\b|^DONEM SONU\b|^SAYFA\b)");
  return kalip;
}

// A balance brought or carried forward, on the folded cell's words joined by single
// spaces; the whole cell must say so, perhaps with a date after it, so that a fee or a
// transfer that only mentions a balance stays a movement.
const RE2& bakiyeKalibi() {
  static const RE2 kalip(
      R"((((ONCEKI( (GUN|DONEM|AY|SAYFA|EKSTRE))?|DEVREDEN|DEVREDILEN|DEVIR|ACILIS|KAPANIS|)"
      R"(DONEM (BASI|SONU)|GUN SONU|AY SONU|SON) )?BAKIYE(SI)?|)"
      R"(((ONCEKI (DONEMDEN|SAYFADAN|AYDAN)|SONRAKI SAYFAYA) )?DEVIR|DEVREDEN|NAKLI YEKUN|)"
      R"(((OPENING|CLOSING|PREVIOUS) )?BALANCE|(BALANCE )?(BROUGHT|CARRIED) FORWARD)( [0-9]+)*)");
  return kalip;
}

}  // namespace

bool Dosya::bakiyeSatiri(std::size_t satir) const {
  const std::string katli = Katla(metin(satir, "aciklama"));
  std::string kelimeler;
  for (std::string_view kelime : temel::Kelimeler(katli, temel::kHarfVeRakamlar)) {
    if (!kelimeler.empty()) kelimeler += ' ';
    kelimeler += kelime;
  }
  return RE2::FullMatch(kelimeler, bakiyeKalibi());
}

bool Dosya::ozetHucresi(std::size_t satir, std::initializer_list<std::string_view> alanlar) const {
  for (std::string_view alan : alanlar) {
    const std::string katli = Katla(metin(satir, alan));
    if (RE2::PartialMatch(temel::Kirp(katli), ozetKalibi())) return true;
  }
  return false;
}

bool Dosya::baslikTekrari(std::size_t satir) const {
  const auto secim = Esleme.Alanlar.find("tarih");
  if (secim == Esleme.Alanlar.end() || secim->second.empty()) return false;
  return temel::Kirp(metin(satir, "tarih")) == secim->second;
}

bool kimlikTekil(const Dosya& dosya) {
  std::set<std::string_view> gorulen;
  for (std::size_t i = 0; i < dosya.Tablo.Satirlar.size(); ++i) {
    const std::string_view kimlik = temel::Kirp(dosya.metin(i, "satirNo"));
    if (!kimlik.empty() && !gorulen.insert(kimlik).second) return false;
  }
  return true;
}

bool kimlikKullanilir(std::span<const Dosya> dosyalar) {
  return std::ranges::all_of(dosyalar,
                             [](const Dosya& d) { return d.eslendi("satirNo") && kimlikTekil(d); });
}

}  // namespace donustur
