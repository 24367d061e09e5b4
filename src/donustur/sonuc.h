#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/banka_satiri.h"
#include "donustur/beklenen.h"
#include "donustur/komisyon_kopya.h"
#include "donustur/satir.h"
#include "temel/bicim.h"
#include "temel/zaman.h"

namespace donustur {

// The date scope of one converted file.
struct DosyaKapsami {
  std::string Dosya;   // the file name
  std::string Kaynak;  // "pazaryeri", "odeme" or "banka"
  std::string Taraf;   // empty for bank files
  temel::Zaman Ilk;    // the earliest row date; zero when none
  temel::Zaman Son;    // the latest row date; zero when none
  std::int64_t Satir = 0;
  friend bool operator==(const DosyaKapsami&, const DosyaKapsami&) = default;
};

// The check total of one row type of one source and side.
struct TurSaglama {
  std::string Kaynak;  // "pazaryeri" or "odeme"
  std::string Taraf;
  std::string Tur;
  std::int64_t Adet = 0;
  std::int64_t Alacak = 0;  // kuruş
  std::int64_t Borc = 0;    // kuruş
  friend bool operator==(const TurSaglama&, const TurSaglama&) = default;
};

// Everything the converters of one run find, appended to by each in turn and closed by
// `Tamamla`. An empty value is ready for use.
class Sonuc {
 public:
  std::vector<donustur::Beklenen> Beklenen;
  std::vector<Ozet> Ozetler;
  std::vector<TurToplam> Bekleyen;
  std::vector<BankaSatiri> Banka;
  std::int64_t BankaDiger = 0;
  std::vector<BankaSatiri> BankaTanimsiz;
  temel::Zaman BankaSon;
  std::int64_t BankaHareket = 0;
  std::vector<DosyaKapsami> Kapsam;
  std::vector<TurSaglama> Saglama;
  donustur::KomisyonKopya KomisyonKopya;
  std::vector<std::string> SutunBelirsiz;
  bool SutunBeklenen = false;
  std::vector<Satir> Satirlar;
  std::vector<TurSaglama> BilinmeyenTurler;
  std::vector<std::string> Dikkat;          // attention notes; no cap
  std::vector<std::string> EslemeHatalari;  // column-mapping conflicts; no cap
  std::vector<std::string> Uyarilar;        // the first warnings, then a closing line
  std::vector<std::string> Hatalar;         // the first row errors, then a closing line

  static constexpr std::size_t kEnCokUyari = 50;
  static constexpr std::size_t kEnCokHata = 10;

  // A row error: counted always, its text kept while fewer than kEnCokHata are kept.
  template <class... A>
  void hata(std::string_view kalip, const A&... a) {
    ++hataSayisi;
    if (Hatalar.size() < kEnCokHata) Hatalar.push_back(temel::Bicimle(kalip, a...));
  }
  // A warning: counted always, its text kept while fewer than kEnCokUyari are kept.
  template <class... A>
  void uyar(std::string_view kalip, const A&... a) {
    ++uyariSayisi;
    if (Uyarilar.size() < kEnCokUyari) Uyarilar.push_back(temel::Bicimle(kalip, a...));
  }
  template <class... A>
  void eslemeHatasi(std::string_view kalip, const A&... a) {
    EslemeHatalari.push_back(temel::Bicimle(kalip, a...));
  }

  // a - b, or 0 when the difference leaves 64 bits; the first overflow of the run is
  // reported as a row error under the label.
  std::int64_t fark(std::int64_t a, std::int64_t b, std::string_view etiket);
  // Adds a to the sum when the result fits; otherwise leaves the sum, returns false and
  // reports as `fark` does.
  bool ekle(std::int64_t& toplam, std::int64_t a, std::string_view etiket);

  // Closes the message lists with the number of warnings and row errors not kept.
  void Tamamla();

  friend bool operator==(const Sonuc&, const Sonuc&) = default;

 private:
  void tasmaBildir(std::string_view etiket);

  std::int64_t hataSayisi = 0;
  std::int64_t uyariSayisi = 0;
  bool tasma = false;
};

}  // namespace donustur
