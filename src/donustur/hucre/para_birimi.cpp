/*
 * Recognizes currency units. tlDisiBirim keeps a unit text only when it is no spelling of Turkish
 * lira, and dovizBirimi tells whether a text names a foreign currency by sign, ISO 4217 code or
 * currency word. The code lists are split and sorted once, on first use, into function-local
 * statics and then searched by binary search. Dosya::tlDisi applies tlDisiBirim to a row's
 * "paraBirimi" cell.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/dosya.h"
#include "donustur/hucre/para_birimi_ic.h"
#include "donustur/katla.h"
#include "donustur/katla_ic.h"
#include "temel/kelime.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// ISO 4217 alphabetic codes; TRY is not among them.
constexpr std::string_view kHarfKodlari =
    "AED AFN ALL AMD AOA ARS AUD AWG AZN BAM BBD BDT BHD BIF BMD BND BOB BOV BRL BSD BTN "
    "BWP BYN BZD CAD CDF CHE CHF CHW CLF CLP CNY COP COU CRC CUP CVE CZK DJF DKK DOP DZD "
    "EGP ERN ETB EUR FJD FKP GBP GEL GHS GIP GMD GNF GTQ GYD HKD HNL HTG HUF IDR ILS INR "
    "IQD IRR ISK JMD JOD JPY KES KGS KHR KMF KPW KRW KWD KYD KZT LAK LBP LKR LRD LSL LYD "
    "MAD MDL MGA MKD MMK MNT MOP MRU MUR MVR MWK MXN MXV MYR MZN NAD NGN NIO NOK NPR NZD "
    "OMR PAB PEN PGK PHP PKR PLN PYG QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLE "
    "SOS SRD SSP STN SVC SYP SZL THB TJS TMT TND TOP TTD TWD TZS UAH UGX USD USN UYI UYU "
    "UYW UZS VED VES VND VUV WST XAD XAF XCD XCG XOF XPF YER ZAR ZMW ZWG";

// ISO 4217 numeric codes; 949, the lira's, is not among them.
constexpr std::string_view kSayiKodlari =
    "008 012 032 036 044 048 050 051 052 060 064 068 072 084 090 096 104 108 116 124 132 "
    "136 144 152 156 170 174 188 192 203 208 214 222 230 232 238 242 262 270 292 320 324 "
    "328 332 340 344 348 352 356 360 364 368 376 388 392 396 398 400 404 408 410 414 417 "
    "418 422 426 430 434 446 454 458 462 480 484 496 498 504 512 516 524 532 533 548 554 "
    "558 566 578 586 590 598 600 604 608 634 643 646 654 682 690 702 704 706 710 728 748 "
    "752 756 760 764 776 780 784 788 800 807 818 826 834 840 858 860 882 886 901 924 925 "
    "926 927 928 929 930 933 934 936 938 940 941 943 944 946 947 948 950 951 952 953 967 "
    "968 969 970 971 972 973 976 977 978 979 980 981 984 985 986 990 997";

// Compared with sade's form of the text; the tests show "T.L." and "Türk Lirası" reaching one of
// these.
constexpr std::array<std::string_view, 6> kTLYazilari{"TL",  "TRL", "TRY",
                                                      "YTL", "949", "TURKLIRASI"};
// Matched against the text with its spaces removed, so "US $" and "$ US" hit "US$" and "$US".
constexpr std::array<std::string_view, 7> kDovizIsaretleri{"$",      "£",   "¥",  "€",
                                                           "\u20BD", "$US", "US$"};
// A word of the folded text counts when it begins with one of these; the tests take "Dolarlık" as
// a currency word.
constexpr std::array<std::string_view, 10> kDovizSozOnekleri{
    "DOLAR", "DOLLAR", "EURO", "AVRO", "STERLIN", "POUND", "FRANG", "FRANC", "RUBLE", "RIYAL",
};

// The codes of a list, sorted for lookup.
class kodKumesi {
 public:
  // The views point into the list text, and both lists given here are constants; binary_search in
  // icerir needs the sort.
  explicit kodKumesi(std::string_view liste) : kodlar(temel::Parcala(liste)) {
    std::ranges::sort(kodlar);
  }
  bool icerir(std::string_view kod) const { return std::ranges::binary_search(kodlar, kod); }

 private:
  std::vector<std::string_view> kodlar;
};

const kodKumesi& harfKodlari() {
  static const kodKumesi kume(kHarfKodlari);
  return kume;
}

const kodKumesi& sayiKodlari() {
  static const kodKumesi kume(kSayiKodlari);
  return kume;
}

}  // namespace

std::string tlDisiBirim(std::string_view metin) {
  metin = temel::Kirp(metin);
  // " ₺ " trims to the sign and gives empty, but "₺₺" and "TL/USD" are no lira spelling and come
  // back as written.
  if (metin.empty() || metin == "₺" || temel::Icinde(kTLYazilari, sade(metin))) return {};
  return std::string(metin);
}

bool dovizBirimi(std::string_view metin) {
  std::string bosluksuz(metin);
  std::erase(bosluksuz, ' ');
  if (temel::Icinde(kDovizIsaretleri, bosluksuz)) return true;
  if (harfKodlari().icerir(sade(metin))) return true;
  // The numeric code is only trimmed, so " 840 " matches while "8 40" and "84" do not.
  if (sayiKodlari().icerir(temel::Kirp(metin))) return true;
  const std::string katli = Katla(metin);
  // Last comes each word of letters and digits in the folded text: it counts when it is an
  // alphabetic code, as EUR in "Döviz: EUR", or when it begins with a currency word.
  return std::ranges::any_of(
      temel::Kelimeler(katli, temel::kHarfVeRakamlar), [](std::string_view kelime) {
        return harfKodlari().icerir(kelime) ||
               std::ranges::any_of(kDovizSozOnekleri,
                                   [&](std::string_view onek) { return kelime.starts_with(onek); });
      });
}

std::string Dosya::tlDisi(std::size_t satir) const {
  return tlDisiBirim(metin(satir, "paraBirimi"));
}

}  // namespace donustur
