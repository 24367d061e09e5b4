/*
 * Implements Dosya's amount and date readers. Each looks up the field's column and reads cells the
 * sheet stored as numbers or dates directly. Otherwise it uses the user's decimal mark or date
 * layout, and failing that a guess. The guess is made once per field over the whole column and
 * then cached. The file also turns a layout back into the tokens users type, for the advice on
 * dates that did not read.
 */
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/dosya.h"
#include "donustur/hucre/hucre_ic.h"
#include "donustur/hucre/tarih.h"
#include "donustur/hucre/tutar.h"
#include "donustur/hucre/tutar_ic.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"
#include "temel/duzen.h"
#include "temel/metin.h"
#include "temel/ondalik.h"

namespace donustur {

namespace {

// Excel serials of 1954-10-03 up to 2119-01-10: a number cell in this range is a date
// stored with a plain number format; outside it, a number is read as text (a Unix time,
// say).
constexpr double kIlkSeri = 20'000;
constexpr double kSonSeri = 80'000;

// The cells of a column, those stored as numbers left out when asked.
std::vector<std::string> sutunHucreleri(const tablo::Tablo& tablo, std::size_t sutun,
                                        bool sayilarHaric) {
  std::vector<std::string> degerler;
  degerler.reserve(tablo.Satirlar.size());
  for (std::size_t i = 0; i < tablo.Satirlar.size(); ++i)
    if (!sayilarHaric || !tablo.SayiMi(i, sutun)) degerler.emplace_back(tablo.Satirlar[i][sutun]);
  return degerler;
}

}  // namespace

std::string_view Dosya::ondalikTahmini(std::string_view alan, int sutunNo) {
  // The cache is keyed by field and also keeps empty guesses, so a column is scanned at most once
  // per field.
  auto tahmin = ondalik.find(alan);
  if (tahmin == ondalik.end()) {
    // Number cells are left out of the decimal guess because para reads them through SayiKurus
    // without any mark.
    const auto degerler = sutunHucreleri(Tablo, static_cast<std::size_t>(sutunNo), true);
    tahmin = ondalik.emplace(alan, OndalikTahmini(degerler)).first;
  }
  return tahmin->second;
}

std::string_view Dosya::bicimTahmini(std::string_view alan, int sutunNo) {
  auto tahmin = bicim.find(alan);
  if (tahmin == bicim.end()) {
    const auto degerler = sutunHucreleri(Tablo, static_cast<std::size_t>(sutunNo), false);
    tahmin = bicim.emplace(alan, TarihBicimiTahmini(degerler)).first;
  }
  return tahmin->second;
}

temel::HataVeya<std::int64_t> Dosya::para(std::size_t satir, std::string_view alan) {
  const int s = sutun(alan);
  // An amount field without a column reads as zero rather than failing, unlike a date field.
  if (s < 0) return 0;
  const std::string_view deger = hucreAl(satir, s);
  // Number cells need no mark, and a mark the user chose always beats the guess.
  if (Tablo.SayiMi(satir, static_cast<std::size_t>(s))) return SayiKurus(deger);
  if (!Esleme.Ondalik.empty()) return Kurus(deger, Esleme.Ondalik);
  const std::string_view isaret = ondalikTahmini(alan, s);
  // 1,234 in a column guessed comma-decimal may be a thousand or one lira; only the
  // user can say which.
  if (binlikGibi(deger, isaret)) return std::unexpected(belirsizTutar(deger));
  return Kurus(deger, isaret);
}

temel::HataVeya<temel::Zaman> Dosya::gun(std::size_t satir, std::string_view alan) {
  const int s = sutun(alan);
  if (s < 0) return std::unexpected(temel::Hata("tarih sütunu seçilmedi"));
  const std::string_view deger = hucreAl(satir, s);
  const auto sutunSira = static_cast<std::size_t>(s);
  // Cells typed as dates need no layout. A number such as 45000 falls in the serial range and is
  // converted with the workbook's date base. A number such as 1700000000 falls through to be read
  // as text.
  if (Tablo.TarihMi(satir, sutunSira)) return Gun(deger, "");
  if (Tablo.SayiMi(satir, sutunSira)) {
    const auto seri = temel::OndalikOku(deger);
    if (seri && *seri >= kIlkSeri && *seri < kSonSeri)
      return Gun(tablo::ExcelTarihi(Tablo.Tarih1904, *seri), "");
  }
  std::string_view duzen = yazilanBicim(alan);
  if (duzen.empty()) duzen = bicimTahmini(alan, s);
  return Gun(deger, duzen);
}

std::string_view Dosya::yazilanBicim(std::string_view alan) const {
  return alan == "odemeTarihi" ? Esleme.OdemeTarihiBicimi : Esleme.TarihBicimi;
}

std::string Dosya::tarihIpucu(std::size_t satir, std::string_view alan) const {
  const std::string_view etiket = alan == "odemeTarihi" ? "Ödeme tarihi biçimi" : "Tarih biçimi";
  const std::string_view duzen = yazilanBicim(alan);
  // A blank cell gets advice about missing data first, since no layout can read it.
  if (temel::Kirp(metin(satir, alan)).empty())
    return "satırın tarihini dosyada yazın ya da satırı silin";
  // With an empty box or kAbdDuzeni there is no layout text to echo back, so the user is asked to
  // type one.
  if (duzen.empty() || duzen == kAbdDuzeni)
    return temel::Bicimle("sayfadaki %s kutusuna dosyanın biçimini yazın, ör. GG.AA.YYYY SS:DK",
                          etiket);
  return temel::Bicimle("%s kutusundaki %s bu değere uymuyor; kutuyu düzeltin ya da boşaltın",
                        etiket, turkceBicim(duzen));
}

namespace {

// The token the user types for a date or time field; empty for anything else.
std::string_view turkceOge(temel::DuzenOgesi oge) {
  using enum temel::DuzenOgesi;
  switch (oge) {
    case Yil:
      return "YYYY";
    case YilIkiHane:
      return "YY";
    case Gun:
    case GunIkiHane:
      return "GG";
    case Ay:
    case AyIkiHane:
      return "AA";
    case Saat:
      return "SS";
    case Dakika:
    case DakikaIkiHane:
      return "DK";
    case Saniye:
    case SaniyeIkiHane:
      return "SN";
    default:
      return {};
  }
}

}  // namespace

std::string turkceBicim(std::string_view duzen) {
  std::string sonuc;
  // Each part of the layout becomes its typed token; parts without one, such as separators, are
  // copied as written.
  for (const temel::DuzenParcasi& parca : temel::DuzenParcala(duzen)) {
    const std::string_view oge = turkceOge(parca.oge);
    sonuc += oge.empty() ? parca.metin : oge;
  }
  return sonuc;
}

}  // namespace donustur
