#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arayuz/kapi_ic.h"
#include "arayuz/ortak/gezinti_ic.h"
#include "calisma/calisma.h"
#include "temel/zaman.h"

// Bringing files to a customer or a candidate: the owner a request names, the one pending
// set of brought files with the choices its confirm page offered, and the data of the
// file pages.
namespace arayuz {

inline constexpr std::string_view kUstMusteri = "musteriler";
inline constexpr std::string_view kUstAday = "adaylar";

// What the file page tells of the limits: the upload cap in MB, and the days of the next
// month into which a statement's later rows may run.
inline constexpr std::uint64_t kDosyaSiniriMB = kYuklemeSiniri >> 20;
inline constexpr int kYakinGun = 10;

// Whose files a request brings: the working folder and the owner's top folder and name.
struct dosyaSahibi {
  std::string Klasor;
  std::string Ust;  // "musteriler" or "adaylar"
  std::string Ad;

  bool Aday() const { return Ust == kUstAday; }
  // The owner kind as pages and links write it.
  std::string_view Kime() const { return Aday() ? "aday" : "musteri"; }
};

// What the confirm page offered for one row; placing accepts nothing else.
struct sunulanYer {
  std::set<std::string, std::less<>> Yerler;
  std::set<std::string, std::less<>> Aylar;
  bool YeniAd = false;  // a numbered name may be asked for
};

// The brought files of the latest file check, held until the next check or placing.
struct bekleyenDosyalar {
  std::string Kimlik;
  std::string Klasor;
  std::string Ust;
  std::string Sahip;
  std::vector<calisma::Gelen> Gelenler;  // in the order brought
  std::vector<calisma::Oneri> Oneriler;  // in the order proposed; the index is the row number
  // Rebuilt by every showing of the confirm page, read by placing; both run under the
  // upload lock.
  std::map<std::size_t, sunulanYer> Sunulan;
};

// A place choice or a month choice of a confirm row.
struct yerSecenegi {
  std::string Deger;
  std::string Ad;
  bool Secili = false;
};

// The five places a brought file can go, in their fixed order.
std::span<const yerSecenegi> yerSecenekleri();

// The kind and party of a place value; none for a text that is not one.
struct yerCozumu {
  std::string Tur;
  std::string Taraf;  // empty for "banka"
};
std::optional<yerCozumu> yerCoz(std::string_view deger);

// A size for people: "1023 bayt", "2 KB", "1,2 MB".
std::string boyMetni(std::int64_t bayt);

// The `adet` months that end with the month of the time, oldest first, as "2006-01".
std::vector<std::string> sonAylar(const temel::Zaman& zaman, int adet);

// The breadcrumb of the file pages; `sayfa` names the step after the owner, if any.
yolIzi dosyaIzi(const dosyaSahibi& sahip, std::string sayfa);

struct dosyaEkleVerisi {
  dosyaSahibi Sahip;
  std::string Hata;
  std::vector<std::string> Bekleyen;  // names of the files waiting in "gelen"
  std::vector<std::string> Notlar;
  std::string GelenYolu;
};

// One brought file that can be placed, as the confirm table shows it.
struct onaySatiri {
  std::size_t No = 0;
  std::string Ad;
  std::string Boyu;
  std::string Tarihler;
  std::vector<yerSecenegi> Yerler;
  std::vector<yerSecenegi> Aylar;
  std::vector<std::string> Sorular;
  bool Zaten = false;
  bool AdDolu = false;
  bool YeniAdSecili = false;
  std::string Baska;  // where the same content lies at another customer
};

struct onayVerisi {
  dosyaSahibi Sahip;
  std::string Kimlik;
  std::vector<onaySatiri> Satirlar;
  std::vector<const calisma::Oneri*> Engelliler;
  std::size_t Okunan = 0;
  std::size_t Sorulan = 0;
  std::string Hata;
  bool HepsiVar = false;
  std::size_t Baskada = 0;
};

// What became of one confirmed file.
struct yerlesenSatir {
  std::string Ad;
  std::string Yer;  // where it was written, with the host's separators; empty when not
  std::string Durum;
  std::string Not;
};

// A month that received files, as its run left it.
struct islenenAy {
  std::string Ay;
  std::string AyAdi;
  std::string Durum;  // a dashboard state key
  std::string DurumAdi;
  std::string Aciklama;
  bool Acilir = false;
  std::string Bakilacak;
};

// The ready form that places the name-clashing files under numbered names.
struct numaraliAdFormu {
  std::string Kimlik;
  std::vector<std::pair<std::string, std::string>> Alanlar;
  std::size_t Sayi = 0;
};

struct sonucVerisi {
  dosyaSahibi Sahip;
  std::vector<yerlesenSatir> Satirlar;
  std::size_t Yazilan = 0;
  std::vector<islenenAy> Islenen;
  bool Calisiyor = false;  // the batch slot was taken: the months wait
  bool TekAy = false;
  bool Kendiliginden = false;
  std::optional<numaraliAdFormu> AdDolu;
};

// "; işlenen ay: Ekim 2026 (Tamam), …"; empty without months.
std::string islenenMetni(std::span<const islenenAy> aylar);

}  // namespace arayuz
