#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calisma/calisma.h"
#include "donustur/donustur.h"
#include "musteri/musteri.h"
#include "tablo/tablo.h"
#include "uygula/uygula.h"

// The one column-mapping state of the web interface: the files of an upload, the sample
// month or a folder month, each read into a table with its kind, side and mapping.
namespace arayuz {

// One loaded file. The table and the raw bytes are shared, never changed: a handler
// that changes a state works on a copy, and a copy must not double an upload's memory.
struct yuklu {
  uygula::Tur Tur;
  std::shared_ptr<const tablo::Tablo> Tablo;  // its Ad is the file name
  // Kept only when the workbook has further sheets with a table (always for the sample
  // month), so that another sheet can be read later; null otherwise.
  std::shared_ptr<const std::string> Veri;
  donustur::Esleme Esleme;
  std::string TarihMetni;       // the date pattern as typed; empty: automatic
  std::string OdemeTarihMetni;  // the payment-date pattern as typed
  std::string Taraf;            // the side; empty for a bank file
  // Filled only for a folder month:
  std::string IlkSayfa;
  std::map<std::string, musteri::KayitliSecim> Kayitli;
  std::string TahminTaraf;
  std::vector<std::string> Uygulanmayan;
  std::string DosyaTarihi;  // "2006-01-02" as the browser reported it, or empty
  std::string SHA256;       // folder months only
  calisma::Dosya Klasordeki;
};

struct oturum {
  std::string Kimlik;
  std::vector<yuklu> Dosyalar;
  std::string PazaryeriTaraf;
  std::string OdemeTaraf;
  bool Ornek = false;
  std::string Taraflar;  // the bank words; empty: the built-in ones
  // Filled only for a folder month:
  std::string Klasor;
  std::string Musteri;
  std::string Ay;
  bool ProfilKaydet = false;
  int ProfilUygulanan = 0;
  std::vector<std::string> ProfilNotlari;
  calisma::Girdiler Girdiler;  // an upload fills only the rates and the costs
  std::vector<std::string> ProfilUygulananlar;
  std::string Hata;  // shown at the top of the column page
  std::string Tani;
  calisma::IzParcalari Izler;  // of the settings read when the month was opened
};

// The run input of a state, and the missing columns as "file: label" entries in file
// order. The sides of the bank words are left to the caller; a bank file is required.
std::pair<std::vector<std::string>, uygula::Girdi> oturumGirdisi(const oturum& o);

}  // namespace arayuz
