#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ay/oturum_ic.h"
#include "uygula/uygula.h"

// The column page's view of the files of a mapping state.
namespace arayuz {

// The column page's address of the state, from the root. It names the state, and for a
// folder month the month, so that a tab whose state another upload or month replaced is
// told its page is stale instead of being shown, and running, the other one's files.
std::string sutunAdresi(const oturum& o);

// A text of more than 200 characters as its first 200 and "…"; shorter text unchanged.
std::string onizlemeMetni(std::string_view metin);

// A header offered for a field.
struct secenek {
  std::size_t No = 0;  // the column, from 0
  std::string Ad;      // the header, cut by onizlemeMetni
};

struct alanGorunum {
  std::string Ad;  // the field key
  std::string Etiket;
  int Secili = -1;  // the chosen header's column, -1 for none
  bool Zorunlu = false;
  std::string Kayitli;  // the day of the saved decision for the field, or empty
};

struct dosyaGorunum {
  std::size_t No = 0;  // numbers the file's form fields
  std::string Tur;
  std::string TurAdi;
  std::string Ad;
  std::size_t SatirSayisi = 0;
  std::vector<secenek> Secenekler;
  std::vector<alanGorunum> Alanlar;
  std::string TurSutunu;  // the header chosen for "tur"
  std::string Ondalik;
  std::string TarihMetni;
  std::string OdemeTarihMetni;
  bool DevamBirlestir = false;
  std::vector<std::string> Turler;  // payment-row type choices (marketplace files)
  std::string OdemeTuru;
  std::vector<std::string> Onizlemeler;            // preview headers
  std::vector<std::vector<std::string>> Onizleme;  // at most 3 preview rows
  std::vector<std::string> Eksik;
  std::string Sayfa;
  std::vector<std::string> DigerSayfalar;
  std::vector<std::string> Sayfalar;  // Sayfa, then the others; only when there are others
  std::string Taraf;
  std::span<const uygula::TarafSecenegi> Taraflar;
  std::map<std::string, std::string, std::less<>>
      Kayitli;  // choice key → day of the saved decision
};

// The view of file number `no`. `kayitli` gives the days of the saved decisions still in
// force for the file, by choice key.
dosyaGorunum dosyaGorunumOf(const yuklu& d, std::size_t no,
                            std::map<std::string, std::string, std::less<>> kayitli);

}  // namespace arayuz
