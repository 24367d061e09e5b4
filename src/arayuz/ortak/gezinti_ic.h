#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where a page is and where it leads: the breadcrumb with the neighbouring months, the
// pages of a processed month, and the job cards with their tools.
namespace arayuz {

struct izAdimi {
  std::string Ad;
  std::string Yol;  // route path under the token; empty for no link
};

struct ayGecis {
  std::string Ay;  // "2006-01"
  std::string Ad;
};

struct aySayfasi {
  std::string Ad;
  std::string Yol;
  bool Simdi = false;
};

struct sayfaGrubu {
  std::string Ad;
  std::string Simge;
  std::vector<aySayfasi> Sayfalar;
};

// The pages of one processed month.
struct ayGezintisi {
  aySayfasi Rapor;
  std::vector<sayfaGrubu> Gruplar;
};

struct gezintiVerisi {
  std::string Kok;
  ayGezintisi Gezinti;
};

// The breadcrumb of a page.
struct yolIzi {
  std::string Klasor;
  std::string Kim;    // the customer and month
  std::string Rapor;  // report id
  std::string Sayfa;  // the sub page; empty on the report page itself
  std::vector<izAdimi> Once;
  std::vector<izAdimi> Ara;
  std::string Musteri;  // set only when the month switch is offered
  std::optional<ayGecis> Onceki, Sonraki;
  std::optional<ayGezintisi> Gezinti;

  // The steps shown after "Ajans panosu".
  std::vector<izAdimi> Adimlar() const;
};

// The main button of a report page.
struct birincilIs {
  std::string Ad;
  std::string Yol;
  std::string Neden;
  std::string Simge;
};

struct isAraci {
  std::string_view Ad;
  std::string_view Kod;
};

struct isKarti {
  std::string_view Kimlik;
  std::string_view Ad;
  std::string_view Aciklama;
  std::span<const isAraci> Araclar;
};

struct isKartlariVerisi {
  std::string Kok;
  std::string Klasor;  // empty without a working folder
  std::span<const isKarti> Kartlar;
  bool Pano = false;
  bool Ornekle = false;  // the tools open the sample agency
  bool Islenmis = false;
  std::int64_t Kalem = 0;
};

// A tool of the job cards that the tool picker offers by month or by customer.
struct arac {
  std::string_view Kod;
  std::string_view Ad;
  std::string_view Aciklama;
  bool Ay = false;  // chosen per processed month, else per customer
};

// The job cards in their fixed order.
std::span<const isKarti> isKartlari();
// The tool of that code, if it is one.
const arac* aracBul(std::string_view kod);

// The complete months before and after the month of the customer in the working folder,
// read afresh on every call; none where the folder or the customer cannot be read.
std::pair<std::optional<ayGecis>, std::optional<ayGecis>> komsuAylar(const std::string& klasor,
                                                                     std::string_view musteri,
                                                                     std::string_view ay);

gezintiVerisi gezintiOf(std::string kok, ayGezintisi gezinti);

// `klasor` empty stands for no working folder.
isKartlariVerisi isKartlariOf(std::string kok, std::string klasor, bool pano, bool islenmis,
                              std::int64_t kalem);

}  // namespace arayuz
