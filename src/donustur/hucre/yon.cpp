/*
 * Gives an amount its direction from the statement's direction column. Yon maps a marker to 1
 * (in), -1 (out) or 0 (empty cell). Dosya::yon settles a lone C from the rest of the column, once
 * per file, in cBakildi and cYonu. Dosya::yonluTutar reads the amount, applies the direction to
 * its magnitude and attaches advice to each refusal.
 */
#include "donustur/hucre/yon.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "donustur/dosya.h"
#include "donustur/hucre/hucre_ic.h"
#include "donustur/hucre/tl.h"
#include "donustur/katla.h"
#include "temel/bicim.h"
#include "temel/kelime.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// Matched against Katla's output for the whole text, so an entry counts only as the entire cell,
// never as part of it.
constexpr std::array<std::string_view, 7> kGirenSozler{
    "CR", "ALACAK", "CREDIT", "GIREN", "GIRIS", "GELEN", "GELIR",
};
constexpr std::array<std::string_view, 7> kCikanSozler{
    "DR", "BORC", "DEBIT", "GIDEN", "GIDER", "CIKAN", "CIKIS",
};

constexpr std::string_view kYonTavsiyesi = "Borç/alacak ya da gelir/gider sütununu kontrol edin";

temel::Hata taninmadi(std::string_view metin) {
  return temel::Hataf("borç/alacak işareti tanınmadı: %q", metin);
}

// The text trimmed and upper-cased is exactly this one letter.
bool tekHarf(std::string_view hucre, std::string_view harf) {
  return temel::Buyut(temel::Kirp(hucre)) == harf;
}

}  // namespace

temel::HataVeya<int> Yon(std::string_view metin) {
  metin = temel::Kirp(metin);
  if (metin.empty()) return 0;
  std::size_t i = 0;
  const char32_t ilk = temel::KodNoktasiOku(metin, i);
  // KodNoktasiOku moved i past the first code point, so i equal to the size means the text is that
  // one letter or sign.
  if (i == metin.size()) {
    // Dosya::yon answers a lone C itself, so this C case is reached only by other callers.
    switch (temel::BuyukHarf(ilk)) {
      case U'+':
      case U'A':
      case U'C':
      case U'G':
        return 1;
      case U'-':
      case U'B':
      case U'D':
      case U'Ç':
        return -1;
      default:
        return std::unexpected(taninmadi(metin));
    }
  }
  const std::string katli = Katla(metin);
  if (temel::Icinde(kGirenSozler, katli)) return 1;
  if (temel::Icinde(kCikanSozler, katli)) return -1;
  return std::unexpected(taninmadi(metin));
}

bool gelirBasligi(std::string_view baslik) {
  const std::string katli = Katla(baslik);
  return katli.find("INCOME") != std::string::npos || katli.find("GELIR") != std::string::npos;
}

temel::HataVeya<int> yonMantiksal(std::string_view hucre) {
  const std::string deger = temel::Kucult(temel::Kirp(hucre));
  if (deger == "true") return 1;
  if (deger == "false") return -1;
  return std::unexpected(taninmadi(hucre));
}

// A lone C is Credit where the column's other marker is D, and Çıkış where it is G.
// The column is searched once, at the first lone C of the file.
temel::HataVeya<int> Dosya::yon(std::string_view hucre) {
  if (!tekHarf(hucre, "C")) return Yon(hucre);
  if (!cBakildi) {
    cBakildi = true;
    // The scan stops at the first row that is D or G; with rows "C", "G", "D" the G wins and a
    // lone C is outgoing.
    for (std::size_t i = 0; i < Tablo.Satirlar.size() && cYonu == 0; ++i) {
      const std::string_view deger = metin(i, "yon");
      if (tekHarf(deger, "D")) cYonu = 1;
      if (tekHarf(deger, "G")) cYonu = -1;
    }
  }
  // With no D or G, cYonu stays 0, and cBakildi keeps every later lone C failing without a second
  // scan.
  if (cYonu != 0) return cYonu;
  return std::unexpected(temel::Hata(
      "yön hücresi \"C\" tek başına belirsiz (Çıkış mı Credit mi); sütunda G ya da D de yoksa "
      "Borç/Alacak sütunlarını seçin"));
}

std::expected<std::int64_t, TutarHatasi> Dosya::yonluTutar(std::size_t satir) {
  const temel::HataVeya<std::int64_t> tutar = para(satir, "tutar");
  if (!tutar) return std::unexpected(TutarHatasi{tutar.error(), kOndalikTavsiyesi});
  const int s = sutun("yon");
  if (s < 0) return *tutar;

  const std::string_view hucre = hucreAl(satir, s);
  temel::HataVeya<int> yonu = yon(hucre);
  // True/false cells are tried only after the marker fails and only under an income header.
  if (!yonu && gelirBasligi(Tablo.Basliklar[static_cast<std::size_t>(s)]))
    yonu = yonMantiksal(hucre);
  if (!yonu) return std::unexpected(TutarHatasi{yonu.error(), kYonTavsiyesi});
  // An empty direction cell keeps the amount's own sign.
  if (*yonu == 0) return *tutar;
  // A negative amount marked outgoing is allowed: -500 and 500 under "B" both give -500.
  if (*tutar < 0 && *yonu > 0)
    return std::unexpected(TutarHatasi{
        temel::Hataf("tutar %s eksi yazılmış, yön sütunu ise %q", TL(*tutar), temel::Kirp(hucre)),
        kYonTavsiyesi});
  // Within the readers' limit of 10^14 kuruş the magnitude cannot overflow.
  const std::int64_t buyukluk = *tutar < 0 ? -*tutar : *tutar;
  return *yonu * buyukluk;
}

}  // namespace donustur
