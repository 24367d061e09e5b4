#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "tablo/xlsx_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/ondalik.h"
#include "temel/sayi.h"

namespace tablo {
namespace {

bool dizinde(std::int64_t i, std::size_t boyut) {
  return i >= 0 && static_cast<std::uint64_t>(i) < boyut;
}

// A number written as one to nine digits and nothing else, the form in which a sheet
// writes its string indexes, styles and whole days: read here at once, where the general
// parsers, which every other form is left to, would cost more than the rest of the cell.
std::optional<std::int64_t> rakamlar(std::string_view metin) {
  if (metin.empty() || metin.size() > 9) return std::nullopt;
  std::int64_t n = 0;
  for (const char c : metin) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

temel::Durum sinirli(std::string& hedef, std::string_view parca, std::size_t onceki) {
  hedef += parca;
  if (static_cast<std::int64_t>(onceki + hedef.size()) > kHucreBaytSiniri)
    return std::unexpected(hucreMetniSiniri());
  return {};
}

temel::HataVeya<std::int64_t> sutunNo(std::string_view referans) {
  std::int64_t no = 0;
  std::size_t i = 0;
  for (; i < referans.size() && referans[i] >= 'A' && referans[i] <= 'Z'; ++i) {
    no = no * 26 + (referans[i] - 'A' + 1);
    if (no > kExcelSutunSayisi) break;
  }
  if (i == 0 || no > kExcelSutunSayisi)
    return std::unexpected(temel::Hataf("geçersiz hücre adresi %q", referans));
  return no - 1;
}

hucreTuru hucreTuruOku(std::string_view t) {
  if (adMi(t, "s")) return hucreTuru::ortak;
  if (adMi(t, "b")) return hucreTuru::mantiksal;
  if (adMi(t, "e")) return hucreTuru::hata;
  if (adMi(t, "str")) return hucreTuru::formulMetni;
  if (adMi(t, "inlineStr")) return hucreTuru::satirIci;
  return hucreTuru::sayi;
}

sayiBicimi stilBicimi(std::string_view s, const hucreBaglami& baglam) {
  auto no = rakamlar(s);
  if (!no) no = temel::TamSayiOku(s);
  return no && dizinde(*no, baglam.tarihStilleri.size())
             ? baglam.tarihStilleri[static_cast<std::size_t>(*no)]
             : sayiBicimi::sayi;
}

temel::HataVeya<hucreGorunumu> hucreDegeri(hucreTuru tur, sayiBicimi bicim, std::string_view deger,
                                           const hucreBaglami& baglam, tarihMetinleri& tarihler,
                                           std::string& yapilan) {
  switch (tur) {
    case hucreTuru::mantiksal:
      return hucreGorunumu{deger == "1" ? "TRUE" : "FALSE"};
    case hucreTuru::hata:
    case hucreTuru::formulMetni:
    case hucreTuru::satirIci:
      return hucreGorunumu{deger};
    case hucreTuru::ortak: {
      auto i = rakamlar(deger);
      if (!i) {
        const std::string_view sira = temel::Kirp(deger);
        if (sira.empty()) return hucreGorunumu{};
        i = temel::TamSayiOku(sira);
      }
      if (!i || !dizinde(*i, baglam.ortakMetinler.Boyut()))
        return std::unexpected(temel::Hataf("XLSX bozuk: ortak metin %q yok", deger));
      return hucreGorunumu{baglam.ortakMetinler[static_cast<std::size_t>(*i)]};
    }
    case hucreTuru::sayi:
      break;
  }
  if (deger.empty()) return hucreGorunumu{};
  if (bicim == sayiBicimi::tarih) {
    const auto gun = rakamlar(deger);
    if (const auto seri =
            gun ? std::optional<double>(static_cast<double>(*gun)) : temel::OndalikOku(deger))
      return hucreGorunumu{tarihler.Metin(*seri), false, true};
  }
  // A percentage is read as the user sees it, a text like a typed rate.
  if (bicim == sayiBicimi::yuzde)
    if (const auto sayi = temel::OndalikOku(deger); sayi && std::isfinite(*sayi)) {
      yapilan = yuzdeMetni(*sayi);
      return hucreGorunumu{yapilan, false, false};
    }
  // Every other format leaves the stored value.
  return hucreGorunumu{deger, true, false};
}

}  // namespace tablo
