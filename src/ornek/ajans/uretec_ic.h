#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stopaj/stopaj.h"
#include "temel/hata.h"
#include "temel/zaman.h"

// The seeded generator of the sample agency's months: sales, payment orders, statement
// rows and bank movements that add up and repeat exactly. Amounts are kuruş; commission
// and VAT rates hundredths of a percent. Every date is a UTC midnight unless said.
namespace ornek::ajans {

// A 64-bit xorshift generator. Every use draws exactly once per call, so the order of
// the calls is part of the data.
class zar {
 public:
  explicit zar(std::uint64_t tohum) : x_(tohum) {}
  // A number in 0 … k − 1 (k > 0).
  std::int64_t n(std::int64_t k);

 private:
  std::uint64_t x_;
};

struct mal {
  std::string barkod;
  std::int64_t fiyat = 0;
  std::int64_t oran = 0;  // the catalogue commission rate
  std::int64_t kdv = 0;
};

// The mark of a sale that must get no payment order, until `kur` clears it.
inline constexpr std::string_view kEmirsiz = "-";

struct satis {
  std::string no;
  std::string paket;
  temel::Zaman tarih;
  mal urun;
  std::int64_t tutar = 0;
  std::int64_t oran = 0;
  temel::Zaman iade;  // zero without a return
  std::string emir;   // empty: no payment order
  std::int64_t kupon = 0;
};

struct emir {
  std::string no;
  temel::Zaman bas, son;  // the first and last day of its week
  temel::Zaman oda;       // the payment date
  std::int64_t odenen = 0;
  std::int64_t stopaj = 0;
  std::int64_t satisMatrah = 0;
};

struct fatura {
  temel::Zaman tarih;
  std::string no;
  std::int64_t tutar = 0;
  int hafta = 0;  // the week (0 to 3) whose payment order deducts it
  std::string ad;
};

struct sapma {
  int gec = 0;  // days late
  std::int64_t eksik = 0;
  bool yok = false;
};

struct bankaSatiri {
  temel::Zaman tarih;
  std::string aciklama;
  std::int64_t tutar = 0;  // money going out is negative
  friend bool operator==(const bankaSatiri&, const bankaSatiri&) = default;
};

struct hbSatiri {
  temel::Zaman tarih;
  std::string tip;
  bool gelir = false;
  std::string siparis;
  std::string paket;
  std::string barkod;
  std::int64_t oran = 0;  // only on the order-amount row
  std::int64_t tutar = 0;
  temel::Zaman oda;  // the payment date of the order that settles the row
};

// The four weeks of a month: days 1–7, 8–14, 15–21 and 22 to the month's end.
using haftaListesi = std::array<std::pair<temel::Zaman, temel::Zaman>, 4>;

struct trendyolAyi {
  std::vector<satis> satislar;
  std::vector<emir> emirler;
  std::vector<fatura> faturalar;
  std::int64_t kargo = 0;  // per sale
  std::int64_t sayac = 0;  // the last record id handed out
  std::string faturaOneki;
  bool komisyonSatirda = false;

  // The month's payment orders, one a week from the number `ilk` on, and the sales'.
  void kur(int yil, int ay, std::int64_t ilk);
  // The next record id as JSON text.
  std::string id();
  // The settlement page and the other-financials page.
  std::pair<std::string, std::string> dosyalar();
};

struct hbAyi {
  std::vector<satis> satislar;
  std::int64_t kargo = 0;
  std::set<std::string, std::less<>> komisyonIadesiz;
  std::vector<hbSatiri> ekSatirlar;
  std::vector<emir> emirler;

  // The month's statement rows; fills `emirler`.
  std::vector<hbSatiri> satirlar(int yil, int ay);
  // The accounting workbook, its record numbers from `ilk` on.
  std::string dosya(int yil, int ay, std::int64_t ilk);
};

struct iyzicoSonucu {
  std::string csv;
  std::vector<bankaSatiri> hareketler;  // the two payouts, in period order
};

temel::Zaman gunu(int yil, int ay, int gun);

std::vector<satis> satislar(zar& z, std::string_view onek, std::span<const mal> urunler, int yil,
                            int ay, int adet, std::span<const std::int64_t> agirliklar);

haftaListesi haftalar(int yil, int ay);
// The index of the week holding the date, or −1.
int hafta(const haftaListesi& haftalar, const temel::Zaman& tarih);

// The positions of the sales from that day of the month on, the latest first.
std::vector<std::size_t> sonGunler(std::span<const satis> satislar, int ilkGun);
// The latest `adet` of those sales get no payment order, return or coupon.
void emirsizBirak(std::span<satis> satislar, int ilkGun, int adet);

// The position of the sale of that product after `atla` others, counting only sales
// without a return that will get a payment order.
temel::HataVeya<std::size_t> ilkUrunlu(std::span<const satis> satislar, std::string_view barkod,
                                       int atla);

std::int64_t komisyon(std::int64_t tutar, std::int64_t oran);

// The built-in withholding rate in force on the month's first day; a rate that withholds
// nothing when none is.
stopaj::Oran stopajOrani(int yil, int ay);

iyzicoSonucu iyzicoAyi(zar& z, int yil, int ay, std::string_view onek);
std::vector<bankaSatiri> digerHareketler(zar& z, const temel::Zaman& taban);

using aciklamaIslevi = std::function<std::string(const emir&)>;
std::vector<bankaSatiri> odemeler(std::span<const emir> emirler, const aciklamaIslevi& aciklama,
                                  const std::map<std::string, sapma, std::less<>>& sapmalar);
std::string trendyolAciklamasi(const emir& e);
std::string hepsiburadaAciklamasi(const emir& e);

std::int64_t stopajMatrahi(const trendyolAyi& ay);
std::int64_t emirsizMatrah(std::span<const satis> satislar);

}  // namespace ornek::ajans
