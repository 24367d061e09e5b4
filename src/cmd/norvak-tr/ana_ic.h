#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cmd/norvak-tr/komut.h"
#include "temel/hata.h"

// The start-up's parts that its tests reach one by one.
namespace komut {

// What the flags of one start say.
struct baslangic {
  cliAyar ayar;
  int port = 0;
  bool tarayici = true;
  std::vector<std::string> konumlu;  // the arguments after the flags
};

// The outcome of parsing: the start, a request for the usage text, or the one line
// naming the flag that did not parse.
struct ayristirma {
  baslangic b;
  bool yardim = false;
  std::string hata;
};

// Parses the arguments after the program's name: a dash (or two) and the name, then
// the value after "=" or as the next argument; the on/off flags need no value. Stops at
// the first argument that is no flag, or after "--".
ayristirma ayristir(std::span<const std::string> argumanlar);

// The usage text: the fixed lines, then every flag in byte order of its name.
std::string kullanimMetni();

// The checks of the folder mode's flags: each of -klasor's companions only with it, no
// single-run flag beside it, and -ay a month as its folders are named.
temel::Durum klasorBayraklari(const cliAyar& ayar);

// Whether this start is a command-line run, and the error that stops it before any mode.
std::pair<bool, std::optional<temel::Hata>> cliKipi(std::span<const std::string> konumlu,
                                                    const cliAyar& ayar);

}  // namespace komut
