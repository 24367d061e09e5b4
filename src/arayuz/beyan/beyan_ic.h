#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/csv_ic.h"
#include "beyan/beyan.h"
#include "rapor/rapor.h"
#include "stopaj/stopaj.h"

// The declaration check of a stored report: its form as typed and as read, the table
// under the record used, the table's view and its CSV file. The settings page and the
// accountant package read the same form and build the same table.
namespace arayuz {

struct guncelKayit;

// The heading sentence of the page and of the CSV file: whose figures these are.
inline constexpr std::string_view kBeyanBasligi =
    "Bu tablodaki rakamlar yüklenen ekstrelerden hesaplanmıştır; pazar yerinin Gelir "
    "İdaresi'ne yaptığı bildirim ya da Gelir İdaresi'nin kaydı değildir. Tablo yalnız ekstre "
    "tarafını gösterir; izahı mali müşavir yazar.";

// One figure row of the form as typed.
struct beyanRakamAlani {
  std::string Donem;  // period key
  std::string Tutar;
  std::string PazarDisi;
};

// The declaration form as typed, so that a wrong entry is shown back as it was.
struct beyanFormu {
  std::string KDV;
  bool KDVDahil = false;
  std::string Iade;                   // "dusulmus", "dusulmemis" or empty
  std::vector<std::string> Kanallar;  // ticked channel keys
  std::array<beyanRakamAlani, beyan::kEnCokRakam> Rakamlar;
  std::string BeyanGunu, NetEsik, KenarGun;
  std::string KesintiDonem, KesintiTutar, MahsupDonem, MahsupTutar;
  std::map<std::string, std::string, std::less<>> Hata;  // field → its first message

  bool Secili(std::string_view kanal) const;
  // The field's message, empty without one.
  std::string_view HataOf(std::string_view alan) const;
};

// The form read: as typed, the record it gives, the typed single VAT rate (none when
// none was typed or it was refused) and every message in order. With a message the
// record has no figures and no screen totals.
struct beyanOkumasi {
  beyanFormu Form;
  beyan::Kayit Kayit;
  stopaj::KDVOranlari KDV;
  std::vector<std::string> Hatalar;
};

// The form of the request's body, checked against the channels this month's files hold;
// anything but a POST gives the defaults. The body must have been read.
beyanOkumasi beyanFormuOku(const Istek& istek, std::span<const std::string> okunan);
// The form filled from a saved record.
beyanFormu kayitFormu(std::span<const std::string> okunan, const beyan::Kayit& kayit);
// Whether a record says anything a user saved: figures, a screen total, a declaration day,
// a threshold or a channel. Edge days and the definition's flags alone do not count.
bool kayitliVar(const beyan::Kayit& kayit);
// Whether the typed figures are the saved record's, with the same definition flags.
bool kayittakiRakamlar(const beyan::Kayit& yazilan, const beyan::Kayit& kayitli);

// A percentage as typed ("%12,5", "12,5 %", "2"), in hundredths; "%" signs and blanks
// around it allowed.
temel::HataVeya<std::int64_t> yuzdeOku(std::string_view metin);

// The distinct channels of the report's marketplace rows, in text order.
std::vector<std::string> okunanKanallar(const rapor::Rapor& r);

// The table of the report's rows under the customer's VAT rates, the typed single rate in
// place of the customer's single rate, and the record.
beyan::Tablo beyanHazirla(const guncelKayit& g, const stopaj::KDVOranlari& yazilan,
                          const beyan::Kayit& kayit);

// The one view of a declaration table.
struct beyanGorunum {
  beyan::Tablo T;
  std::string Tanim;
};
beyanGorunum beyanGorunumu(beyan::Tablo t);
// "KDV hariç, iadeler düşülmüş; kanallar: Trendyol, Hepsiburada".
std::string beyanTanimi(const beyan::Tablo& t);
// The column title of an explaining item's amount, by the table's definition.
std::string kalemTutari(const beyan::Tablo& t);

// One option of the period pickers.
struct donemSecenegi {
  std::string Deger;
  std::string Ad;
};
// Per year of the table's rows, in order: the year, its quarters, its months.
std::vector<donemSecenegi> donemSecenekleri(const beyan::Tablo& t);
// The same options for the years given, in their order.
std::vector<donemSecenegi> yillarinSecenekleri(std::span<const int> yillar);

void beyanCSV(csvYazici& w, const beyan::Tablo& t);

// Month keys as their names, joined with ", ".
std::string ayAdlari(std::span<const std::string> aylar);
// The names of a payment order's sale months, joined with ", ".
std::string emirAylari(const stopaj::Emir& e);

// What the declaration page and its CSV file of one request stand on: the month's channels,
// the form as read, whose record the table used and the table.
struct beyanHesabi {
  std::vector<std::string> Okunan;
  beyanOkumasi Okuma;         // on a GET of a saved record, its form is the record's
  bool Kayitli = false;       // a GET that shows the saved record
  bool KayitliSonuc = false;  // the form had errors and the saved record stands in
  std::vector<std::string> Uyarilar;
  beyan::Tablo Tablo;
};
// The request's body must have been read.
beyanHesabi beyanHesapla(const Istek& istek, const guncelKayit& g);
// False, with the plain-text answer written, when a POST's body could not be read.
bool beyanGovdesi(Cevap& cevap, const Istek& istek);

}  // namespace arayuz
