#include "donustur/hucre/tutar.h"

#include <re2/re2.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <iterator>
#include <string>
#include <string_view>

#include "donustur/hucre/tutar_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// Compiled on first use, so that a reader called while another file's statics start
// up finds them ready.
struct TutarDesenleri {
  RE2 noktaGruplama{R"(^[1-9]\d{0,2}(\.\d{3})+$)"};
  RE2 virgulGruplama{R"(^[1-9]\d{0,2}(,\d{3})+$)"};
  RE2 borcAlacakEki{R"(^(.*\d)\s*([ABab])$)"};
  RE2 virgulKurus{R"(,\d{1,2}$)"};
  RE2 noktaKurus{R"(\.\d{1,2}$)"};
};

const TutarDesenleri& tutarDesenleri() {
  static const TutarDesenleri desenler;
  return desenler;
}

// Characters that statements put inside amounts for the reader's eye; at each position
// the first that matches is removed.
constexpr std::array<std::string_view, 7> kSusler{
    " ", "\u00A0", "\u202F", "\u2009", "TL", "TRY", "₺",
};

// The text trimmed and rid of spaces and currency signs. The patterns run through RE2,
// which needs valid UTF-8; an invalid byte is never part of an amount, so it is replaced.
std::string temizle(std::string_view metin) {
  metin = temel::Kirp(metin);
  std::string sonuc;
  sonuc.reserve(metin.size());
  for (std::size_t i = 0; i < metin.size();) {
    const auto sus = std::ranges::find_if(
        kSusler, [&](std::string_view s) { return metin.substr(i).starts_with(s); });
    if (sus != kSusler.end()) {
      i += sus->size();
    } else {
      sonuc += metin[i++];
    }
  }
  return temel::GecerliUtf8(sonuc) ? sonuc : temel::Utf8Duzelt(sonuc);
}

// The cleaned text without the signs and debit/credit letters around the number, as the
// column guess looks at it.
std::string isaretsiz(std::string_view metin) {
  std::string sonuc = temizle(metin);
  const std::size_t bas = std::min(sonuc.find_first_not_of("-+("), sonuc.size());
  const std::size_t son = sonuc.find_last_not_of("-)AaBb");
  return son == std::string::npos || son < bas ? std::string() : sonuc.substr(bas, son + 1 - bas);
}

std::string_view etiket(std::string_view ondalik) {
  return ondalik == "," ? "virgül (1.234,56)" : "nokta (1,234.56)";
}

// The decimal mark of one text when none is given; empty when the text is ambiguous.
std::string_view ondalikSec(std::string_view metin) {
  const std::size_t virgul = metin.rfind(','), nokta = metin.rfind('.');
  if (virgul != std::string_view::npos && nokta != std::string_view::npos)
    return virgul > nokta ? "," : ".";
  if (RE2::PartialMatch(metin, tutarDesenleri().virgulGruplama)) return {};
  if (virgul != std::string_view::npos || RE2::PartialMatch(metin, tutarDesenleri().noktaGruplama))
    return ",";
  return ".";
}

}  // namespace

temel::Hata belirsizTutar(std::string_view metin) {
  return temel::Hataf(
      "tutar belirsiz: %q (binlik mi, kuruş mu belli değil); sayfadaki ondalık işaretini seçin",
      metin);
}

bool rakamMi(std::string_view metin) {
  return std::ranges::all_of(metin, [](char c) { return c >= '0' && c <= '9'; });
}

bool gruplu(std::string_view metin, char ayirici) {
  std::size_t parca = 0;
  for (std::size_t bas = 0;; ++parca) {
    const std::size_t son = std::min(metin.find(ayirici, bas), metin.size());
    const std::string_view p = metin.substr(bas, son - bas);
    const bool uygun = parca == 0 ? !p.empty() && p.size() <= 3 && p[0] != '0' : p.size() == 3;
    if (!uygun || !rakamMi(p)) return false;
    if (son == metin.size()) return parca >= 1;
    bas = son + 1;
  }
}

temel::HataVeya<std::int64_t> Kurus(std::string_view metin, std::string_view ondalik) {
  std::string s = temizle(metin);
  if (s.empty() || s == "-") return 0;

  // Each marker is looked at once; any of them makes the amount negative.
  bool eksi = false;
  std::string rakamlar, harf;
  if (RE2::PartialMatch(s, tutarDesenleri().borcAlacakEki, &rakamlar, &harf)) {
    s = rakamlar;
    eksi = harf == "B" || harf == "b";
  }
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    s = s.substr(1, s.size() - 2);
    eksi = true;
  }
  if (s.ends_with('-')) {
    s.pop_back();
    eksi = true;
  }
  if (s.starts_with('-')) {
    s.erase(0, 1);
    eksi = true;
  } else if (s.starts_with('+')) {
    s.erase(0, 1);
  }

  if (ondalik.empty()) {
    ondalik = ondalikSec(s);
    if (ondalik.empty()) return std::unexpected(belirsizTutar(metin));
  }
  const char ayirici = ondalik == "," ? '.' : ',';

  const std::size_t yer = s.find(ondalik);
  const bool isaretVar = yer != std::string::npos;
  const std::string_view tam = std::string_view(s).substr(0, yer);
  const std::string_view kesir =
      isaretVar ? std::string_view(s).substr(yer + ondalik.size()) : std::string_view();
  if (!rakamMi(kesir) || (!rakamMi(tam) && !gruplu(tam, ayirici)) || (tam.empty() && !isaretVar))
    return std::unexpected(
        temel::Hataf("tutar okunamadı: %q (ondalık işareti %s sayıldı)", metin, etiket(ondalik)));

  std::string ondalikMetin = tam.empty() ? "0" : "";
  std::ranges::copy_if(tam, std::back_inserter(ondalikMetin), [&](char c) { return c != ayirici; });
  if (isaretVar) ondalikMetin.append(".").append(kesir);
  auto kurus = yuvarla(ondalikMetin);
  if (kurus && eksi) *kurus = -*kurus;
  return kurus;
}

temel::HataVeya<std::int64_t> SayiKurus(std::string_view metin) {
  return yuvarla(temel::Kirp(metin));
}

std::string OndalikTahmini(std::span<const std::string> degerler) {
  int virgul = 0, nokta = 0, virgulIpucu = 0, noktaIpucu = 0;
  for (const std::string& deger : degerler) {
    const std::string s = isaretsiz(deger);
    const std::size_t sonVirgul = s.rfind(','), sonNokta = s.rfind('.');
    if (sonVirgul != std::string::npos && sonNokta != std::string::npos) {
      ++(sonNokta > sonVirgul ? nokta : virgul);
    } else if (RE2::PartialMatch(s, tutarDesenleri().virgulKurus)) {
      ++virgul;
    } else if (RE2::PartialMatch(s, tutarDesenleri().noktaKurus) &&
               std::ranges::count(s, '.') == 1) {
      ++nokta;
    } else if (RE2::PartialMatch(s, tutarDesenleri().virgulGruplama)) {
      ++noktaIpucu;
    } else if (RE2::PartialMatch(s, tutarDesenleri().noktaGruplama)) {
      ++virgulIpucu;
    }
  }
  // Grouping alone is weak evidence: it decides only when no value showed its cents.
  if (virgul == 0 && nokta == 0) {
    virgul = virgulIpucu;
    nokta = noktaIpucu;
  }
  if (virgul > nokta) return ",";
  if (nokta > virgul) return ".";
  return {};
}

bool binlikGibi(std::string_view metin, std::string_view ondalik) {
  const std::string s = isaretsiz(metin);
  if (ondalik == ",") return RE2::PartialMatch(s, tutarDesenleri().virgulGruplama);
  if (ondalik == ".") return RE2::PartialMatch(s, tutarDesenleri().noktaGruplama);
  return false;
}

}  // namespace donustur
