#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ag_ic.h"
#include "rapor/rapor.h"
#include "temel/hata.h"
#include "temel/zaman.h"

// The one CSV convention of the web interface: UTF-8 with a byte-order mark, every field
// quoted, ";" between fields, a line feed after every line, and text from statements
// guarded against being read as a formula.
namespace arayuz {

// One line: each field in double quotes with its quotes doubled, ";" between, "\n" after.
std::string csvSatir(std::span<const std::string> alanlar);

// A text cell from a statement, with line breaks as spaces and an apostrophe before a
// formula sign that starts the value or follows a comma (past spaces and quotes).
std::string hucre(std::string_view metin);

// Writes lines into a sink and keeps the first failure: after it nothing more is written.
class csvYazici {
 public:
  using Cikis = std::function<temel::Durum(std::string_view)>;
  explicit csvYazici(Cikis w) : w_(std::move(w)) {}

  temel::Durum Write(std::span<const std::string> alanlar);
  temel::Durum Write(std::initializer_list<std::string> alanlar) {
    return Write(std::span<const std::string>(alanlar.begin(), alanlar.size()));
  }

 private:
  Cikis w_;
  std::optional<temel::Hata> err_;
};

// The name of every downloaded file: any byte but a letter, digit, ".", "_" or "-"
// becomes "-", so the name can stand unquoted in a header.
std::string indirmeAdi(std::string ad);
// The name of a file downloaded from a report: prefix, base name, "-", the time as
// "20060102-1504" and the extension (".zip"), through the one above.
std::string indirmeAdi(std::string_view onek, std::string_view taban, const temel::Zaman& zaman,
                       std::string_view uzanti);
// The same name of a CSV file.
std::string csvDosyaAdi(std::string_view onek, std::string_view taban, const temel::Zaman& zaman);

// Starts a download in the answer (its type, its file name, the byte-order mark and the
// sample line when there is one), then lets the writer write its rows into the body.
void csvIndir(Cevap& cevap, std::string_view dosyaAdi, std::string_view ornekSatiri,
              const std::function<void(csvYazici&)>& yaz);

// The four files of a report.
void kalemlerCSV(csvYazici& w, const rapor::Rapor& r);
void eslesenlerCSV(csvYazici& w, const rapor::Rapor& r);
void dokumCSV(csvYazici& w, const rapor::Rapor& r);
void stopajCSV(csvYazici& w, const rapor::Rapor& r);

}  // namespace arayuz
