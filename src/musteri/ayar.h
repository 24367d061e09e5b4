#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/donustur.h"
#include "musteri/ac.h"
#include "tablo/tablo.h"
#include "temel/hata.h"
#include "temel/zaman.h"
#include "uygula/uygula.h"

namespace musteri {

// The value of one decision by sub-key; an entry is present only when its text is not.
using Deger = std::map<std::string, std::string, std::less<>>;

// One file's own value of a decision.
struct DosyaKarari {
  musteri::Deger Deger;
  bool Etkili = false;  // leaving the columns empty changed the file's rows
  bool Tahmin = false;  // the file kept the guess; the decision is not applied to it
  friend bool operator==(const DosyaKarari&, const DosyaKarari&) = default;
};

// One saved decision of a layout.
struct Karar {
  // The common value; for a column decision an empty value leaves the columns empty.
  musteri::Deger Deger;
  // Leaving the columns empty changed the rows of at least one file of the save.
  bool Etkili = false;
  temel::Zaman Zaman;  // the save that last wrote the decision
  // Per file name, when the save's files did not all take the same changed value.
  std::map<std::string, DosyaKarari, std::less<>> Dosyalar;
  bool YeniAdlara = false;  // Deger also applies to names not in Dosyalar
  friend bool operator==(const Karar&, const Karar&) = default;
};

// One saved statement layout: a kind and a header row with its decisions.
struct Duzen {
  uygula::Tur Tur;
  std::vector<std::string> Basliklar;                  // never empty
  std::map<std::string, Karar, std::less<>> Kararlar;  // never empty
  friend bool operator==(const Duzen&, const Duzen&) = default;
};

// One file's final selection on the column page.
struct Secim {
  uygula::Tur Tur;
  tablo::Tablo Tablo;    // as finally read, on the sheet finally used
  std::string IlkSayfa;  // the sheet read when the file was first opened
  donustur::Esleme Son;  // the final mapping
  std::string Taraf;
  std::string TahminTaraf;  // the side before any saved decision
  // Decision keys whose saved decision was not applied when the file was opened.
  std::vector<std::string> Uygulanmayan;
};

// A customer's profile: the column and format decisions that differ from the guess,
// per statement layout, applied to the next months' files of that layout.
struct Ayar {
  std::int64_t Surum = 0;
  std::string PazaryeriTaraf;  // the default sides; no save changes them
  std::string OdemeTaraf;
  std::string Taraflar;         // bank counterparties in their text form; empty: the built-in ones
  std::vector<Duzen> Duzenler;  // in the order first saved

  // The profile file's bytes: members in their fixed order, map members in byte order
  // of their keys, so one profile always gives the same bytes.
  std::string JSON() const;

  // Records one save's selections: decisions that differ from the guess are stored or
  // replaced, decisions the files now leave to the guess are dropped.
  void Kaydet(std::span<const Secim> secimler, const std::vector<donustur::Taraf>& taraflar,
              const temel::Zaman& zaman);

  // Applies the saved layout matching the file, as far as its decisions fit the file.
  // A sheet read in place of the given table is counted against the budget; past it,
  // the budget's error.
  temel::HataVeya<Acilan> Ac(const Acilis& acilis, tablo::Butce& butce) const;

  // The first layout of the kind whose header row equals the given one.
  std::optional<std::size_t> duzen(const uygula::Tur& tur,
                                   std::span<const std::string> basliklar) const;
};

// A profile file; any fault gives the Turkish message shown to the user.
temel::HataVeya<Ayar> AyarOku(std::string_view veri);

// The header rows have the same headers in the same places, blanks at their ends aside.
bool EsitBasliklar(std::span<const std::string> a, std::span<const std::string> b);

}  // namespace musteri
