#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/pazar/tur.h"
#include "temel/bicim.h"
#include "temel/zaman.h"

namespace donustur {

// The totals of commission rows that repeat a commission already inside sale rows.
struct KomisyonKopya {
  std::int64_t Adet = 0;
  std::int64_t Tutar = 0;     // kuruş
  std::int64_t Bekleyen = 0;  // kuruş, of rows still waiting for a payment
  friend bool operator==(const KomisyonKopya&, const KomisyonKopya&) = default;
};

// One bank movement.
struct BankaSatiri {
  std::string Ref;
  std::string KarsiTaraf;
  std::string Aciklama;
  std::int64_t Kurus = 0;  // incoming positive, outgoing negative
  temel::Zaman Tarih;
  std::string Yer;
  std::string Dosya;
  friend bool operator==(const BankaSatiri&, const BankaSatiri&) = default;
};

// The totals of one row type of a payment order, or of the rows still waiting for a
// payment.
struct TurToplam {
  std::string Tur;  // "?" for rows without type
  std::int64_t Adet = 0;
  std::int64_t Alacak = 0;  // kuruş
  std::int64_t Borc = 0;    // kuruş
  friend bool operator==(const TurToplam&, const TurToplam&) = default;
};

// One expected payout of a payment order or settlement.
struct Beklenen {
  std::string Ref;
  std::string KarsiTaraf;
  std::int64_t Kurus = 0;
  temel::Zaman Tarih;
  bool Satirlardan = false;
  bool KomisyonSatiriVar = false;
  std::int64_t KomisyonSatirlari = 0;  // kuruş
  friend bool operator==(const Beklenen&, const Beklenen&) = default;
};

// The summary of one payment order or settlement.
struct Ozet {
  std::string Ref;
  temel::Zaman Tarih;
  std::int64_t Satir = 0;
  std::int64_t Hesaplanan = 0;           // kuruş
  std::optional<std::int64_t> Odenen;    // kuruş
  std::optional<std::int64_t> Komisyon;  // kuruş
  std::optional<std::int64_t> Ucret;     // kuruş
  std::vector<TurToplam> Turler;
  bool Pazaryeri = false;
  std::int64_t KomisyonKopyasi = 0;  // kuruş
  friend bool operator==(const Ozet&, const Ozet&) = default;
};

// Whether the commission column of a payment order's sale and return rows was deducted
// from the payment on top of the rows.
enum class SutunOkumasi : std::uint8_t {
  Belirsiz = 0,  // undetermined
  Sayilir = 1,   // deducted on top: the column amount counts
  Sayilmaz = 2,  // the payment equals what the rows leave: it does not count
};

// One converted marketplace row.
struct Satir {
  std::string Kanal;
  std::string Dosya;
  std::string Yer;
  std::string SatirNo;
  std::string Tur;
  TurSinifi Sinif;  // empty when the type is not in the row-type table
  bool Bilinen = false;
  std::int64_t Alacak = 0;  // kuruş, as read
  std::int64_t Borc = 0;    // kuruş, as read
  temel::Zaman Tarih;       // zero when the date did not read
  std::string OdemeEmri;
  std::string SiparisNo;
  std::string Barkod;
  std::string FaturaNo;
  std::string KomisyonFaturaNo;
  std::string PaketNo;
  std::string CezaTipi;
  std::int64_t KomisyonOrani = 0;  // hundredths of a percent
  bool OranVar = false;
  std::int64_t KomisyonTutari = 0;  // kuruş
  bool KomisyonTutariVar = false;
  bool KomisyonKopyasi = false;
  std::int64_t SatirIci = 0;  // kuruş
  bool SatirIciVar = false;
  bool Odeme = false;
  SutunOkumasi Sutun = SutunOkumasi::Belirsiz;
  friend bool operator==(const Satir&, const Satir&) = default;
};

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
