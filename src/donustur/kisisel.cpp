#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/katla.h"
#include "donustur/tahmin.h"
#include "temel/kelime.h"
#include "temel/metin.h"

namespace donustur {

namespace {

constexpr std::array<std::string_view, 4> kSayiSozleri{"SAYISI", "SAYI", "ADEDI", "ADET"};

constexpr std::array<std::string_view, 32> kKisiselSozler{
    "ALICI",     "MUSTERI",     "ISIM",     "ISMI",   "MAIL",     "EMAIL",     "EPOSTA", "POSTA",
    "TELEFON",   "TELEFONU",    "CEP",      "PHONE",  "MOBILE",   "GSM",       "TCKN",   "TC",
    "TCKIMLIK",  "KIMLIK",      "IDENTITY", "BUYER",  "CUSTOMER", "SOYAD",     "SOYADI", "ADSOYAD",
    "ADISOYADI", "ISIMSOYISIM", "ADRES",    "ADRESI", "ADDRESS",  "RECIPIENT", "HOLDER", "ALICISI",
};

constexpr std::array<std::string_view, 2> kKisiselIkililer{"KART SAHIBI", "TESLIM ALAN"};

// The header's words, folded: letters and digits form words, everything else separates
// them, and a capital after a small letter begins a new word (buyerName).
std::vector<std::string> sozcukler(std::string_view baslik) {
  std::vector<std::string> sonuc;
  std::string kelime;
  const auto bitir = [&] {
    if (!kelime.empty()) sonuc.push_back(Katla(kelime));
    kelime.clear();
  };
  bool oncekiKucuk = false;
  for (std::size_t i = 0; i < baslik.size();) {
    const char32_t kod = temel::KodNoktasiOku(baslik, i);
    if (oncekiKucuk && temel::BuyukHarfMi(kod)) bitir();
    if (temel::HarfMi(kod) || temel::RakamMi(kod)) {
      temel::Utf8Ekle(kelime, kod);
    } else {
      bitir();
    }
    oncekiKucuk = temel::KucukHarfMi(kod);
  }
  bitir();
  return sonuc;
}

}  // namespace

bool KisiselMi(std::string_view baslik) {
  const std::vector<std::string> sozler = sozcukler(baslik);
  bool kisisel = false;
  for (std::size_t i = 0; i < sozler.size(); ++i) {
    // A count of buyers or customers is no personal data, wherever the count stands.
    if (temel::Icinde(kSayiSozleri, sozler[i])) return false;
    if (temel::Icinde(kKisiselSozler, sozler[i]) ||
        (i + 1 < sozler.size() && temel::Icinde(kKisiselIkililer, sozler[i] + " " + sozler[i + 1])))
      kisisel = true;
  }
  return kisisel;
}

}  // namespace donustur
