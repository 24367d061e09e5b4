#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "denetim/denetim.h"
#include "donustur/donustur.h"
#include "rapor/rapor.h"
#include "stopaj/stopaj.h"
#include "temel/hata.h"
#include "temel/zaman.h"
#include "urun/urun.h"

namespace uygula {

// The input of one run: the read and column-mapped files of one seller and the settings
// the audit and the schedules use.
struct Girdi {
  std::vector<donustur::Dosya> Pazaryeri;
  std::string PazaryeriTaraf;  // the side of a marketplace file that names none
  std::vector<donustur::Dosya> Odeme;
  std::string OdemeTaraf;  // the side of a payment file that names none
  std::vector<donustur::Dosya> Banka;
  // The counterparties sought in bank descriptions; none given: the built-in list.
  std::optional<std::vector<donustur::Taraf>> Taraflar;
  std::vector<denetim::AnlasmaOrani> Anlasmalar;
  denetim::Esikler Esikler;
  stopaj::KDVOranlari KDV;
  std::vector<urun::Maliyet> Maliyetler;
  bool BankaGerekmez = false;  // a run without any bank file is allowed
};

// One whole run, from the files to the report with its audit, invoice list, withholding
// schedule and profit table. The input is taken by value: the converters keep per-file
// guesses in its files. zaman is the moment of the run. The refusals' texts are read by
// the callers (the command line looks for "sütun seçimi", "şu satırlar okunamadı" and
// "sütunlarını kontrol edin"). Keeps no state and writes no files.
temel::HataVeya<rapor::Rapor> Calistir(const temel::Zaman& zaman, Girdi girdi);

// The attention lines on pages missing from the API exports among the files.
std::vector<std::string> eksikSayfalar(std::span<const donustur::Dosya> dosyalar);

// The names, each quoted as %q quotes a text, joined by ", ".
std::string tirnakli(std::span<const std::string> adlar);

}  // namespace uygula
