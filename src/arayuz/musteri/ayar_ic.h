#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/beyan/beyan_ic.h"
#include "beyan/beyan.h"
#include "calisma/calisma.h"
#include "denetim/denetim.h"
#include "stopaj/stopaj.h"

// What the customer settings page shows and receives, turned into settings and back.
// Every reader checks every field and keeps the form as typed with a message per field.
namespace arayuz {

using alanHatalari = std::map<std::string, std::string, std::less<>>;

// One row of the agreed-rate table, as shown or typed.
struct oranSatiri {
  std::string Kanal;
  std::string Barkod;
  std::string Kategori;
  std::string Oran;  // percent with a decimal comma
  std::string Baslangic;
  std::string Bildirim;
  std::string Degisim;
  std::string Sure;
  alanHatalari Hata;  // field name → the message under it
};

// The audit thresholds and objection periods as typed.
struct esikFormu {
  std::string EnAzSatir, BaskinPay, EnAzTutar, IadeSonGun, ItirazTrendyol, ItirazHepsiburada;
  alanHatalari Hata;  // form field name → message
};

// One per-barcode VAT rate as the page lists it.
struct kdvUrunu {
  std::string Barkod;
  std::string Oran;  // money text: 20 % is "20,00"
};

// The change kinds of an agreed rate, in the page's order.
inline constexpr std::string_view kDegisimler[] = {"artış", "kampanya bitişi",
                                                   "düzenleyici kurum kararı", "satıcı lehine"};

// The most rate rows the form keeps; a longer list comes from a file.
inline constexpr std::size_t kFormdaEnCokOran = 500;

// A whole number from en to son, blanks around it allowed; 0 for an empty text when
// bosOlabilir.
temel::HataVeya<std::int64_t> sayiOku(std::string_view etiket, std::string_view metin,
                                      std::int64_t en, std::int64_t son, bool bosOlabilir);

struct esikler {
  denetim::Esikler Esikler;
  std::map<std::string, std::int64_t> ItirazSuresi;
};
// The thresholds of the form, whose field messages it fills; an error joins every message.
temel::HataVeya<esikler> esikOku(esikFormu& f);

// The rate rows of the form, and the rows as typed (those kept and counted) in every case.
struct oranOkumasi {
  temel::HataVeya<std::vector<calisma::Oran>> Oranlar;
  std::vector<oranSatiri> Satirlar;
};
oranOkumasi oranlarOku(const Form& form);

oranSatiri oranSatiriOf(const calisma::Oran& o);
esikFormu esikFormuOf(const denetim::Esikler& e, const std::map<std::string, std::int64_t>& sure);
// The period options of the declaration form: the year before, this year and the years of
// the record's periods, each with its quarters and months.
std::vector<donemSecenegi> yilSecenekleri(int buYil, const beyan::Kayit& kayit);
// The first n per-barcode rates by barcode.
std::vector<kdvUrunu> kdvUrunleri(const stopaj::KDVOranlari& kdv, std::size_t n);

}  // namespace arayuz
