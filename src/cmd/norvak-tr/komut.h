#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "temel/hata.h"

// The command line: the single run over files named by flags, the folder and panel modes
// over a working folder, the server mode that opens the web interface, and the printing of every
// mode's error.
namespace komut {

// The values of one start's flags, but -port and -tarayici; filled once by the parser.
struct cliAyar {
  std::string pazaryeri;
  std::string odeme;
  std::string banka;
  std::string pTaraf = "trendyol";
  std::string oTaraf = "iyzico";
  std::string cikti = "rapor.html";
  bool devam = false;
  std::vector<std::string> devamDosyalari;
  std::string taraflar;
  std::vector<std::string> tarihBicimleri;
  std::vector<std::string> odemeTarihiBicimleri;
  std::vector<std::string> ondaliklar;
  std::vector<std::string> sutunlar;
  std::vector<std::string> odemeTurleri;
  std::vector<std::string> sayfalar;
  std::string klasor;
  std::string ay;
  std::string panel;
};

// One start of the program: parses the arguments that follow its name, runs the mode
// they choose and gives the exit code: 0 done, 1 a mode's error, 2 a flag that does not
// parse. Results go to `cikti`; errors, the usage text and the Enter prompt to `hata`.
int ana(std::span<const std::string> argumanlar, std::istream& girdi, std::ostream& cikti,
        std::ostream& hata);

// The problem lies in a column, format or option choice that the user can change by
// flags or on the web page.
inline constexpr temel::HataTuru secimHatasi{"seçim hatası"};
// An input file did not turn into a table; the error carries an okunamadiNotu.
inline constexpr temel::HataTuru okunamadi{"okunamadı"};

// The diagnostic note of a file that did not read, for support: nothing of the file's
// name or content.
struct okunamadiNotu {
  std::string metin;
};

// The error as a choice error, its text unchanged.
temel::Hata secimHatasiOlarak(temel::Hata err);
// The error as an unreadable file with its note, its text unchanged.
temel::Hata okunamadiOlarak(temel::Hata err, std::string not_);

// The single run: reads the files the flags name, runs them and writes one report file;
// its lines go to `cikti`. Nothing is written on failure.
temel::Durum tekSefer(std::ostream& cikti, const cliAyar& ayar);

// The folder mode: runs every customer month of the working folder at `klasor` (or the
// months of `ay`) through the folder's batch, reusing the summaries still current, and
// prints one line per month and a summary line on `cikti`. A month that stopped, an entry
// left unread or a summary not written makes the error, after all lines are out.
temel::Durum klasorKipi(std::ostream& cikti, const cliAyar& ayar);

// The panel mode: writes the panel of the customer `panel` of the working folder at
// `klasor` from its months' last runs, running none, and prints what it wrote on `cikti`.
temel::Durum panelKipi(std::ostream& cikti, const cliAyar& ayar);

// The server mode: serves the web interface on the loopback address at the port (0: any
// free port), prints its address on `cikti`, opens it in the browser when asked, and
// returns once the user has closed it from the page.
temel::Durum sunucu(std::ostream& cikti, int port, bool tarayici);

// Prints a mode's error: the prefixed line, then the hint on column flags for a choice
// error, then the heading and the note of an unreadable file.
void hataYaz(std::ostream& w, const temel::Hata& err, bool komutSatiri);

}  // namespace komut
