#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calisma/ozet.h"
#include "calisma/tarama.h"
#include "temel/zaman.h"

// Running many months of the working folder at once.
namespace calisma {

// The options of one batch.
struct Secenek {
  temel::Zaman Simdi;  // the time of every run and summary of the batch
  std::string Ay;      // when set, only months of this text
  std::string Musteri;
  std::vector<std::string> Aylar;  // when not empty, only these months
  // When given, exactly these (customer, month) pairs; the three above are ignored.
  std::optional<std::set<std::pair<std::string, std::string>>> Yalniz;
  bool Hepsi = false;  // no stored summary is reused
  // Called with (months done, months in all): once with 0 before any month starts, then
  // after each month, under the batch's lock. It must return quickly.
  std::function<void(std::size_t, std::size_t)> Ilerleme;

  // Whether the batch takes the month of the customer.
  bool ayVar(std::string_view musteri, std::string_view ay) const;
};

// The outcome of one month of a batch.
struct Sonuc {
  calisma::Ozet Ozet;       // the reused summary, or the new one, written or not
  std::string YazmaHatasi;  // why the new summary could not be written
  std::string Kalan;        // then: the trace of the summary file left ("yok": none)
  bool Degismedi = false;   // the stored summary was current and reused
};

// How many workers a batch starts: no more than it has jobs, the processors it may use
// (at least one) or four. The dashboard reads its customers with as many.
std::size_t isciSayisi(std::size_t isler, std::size_t islemciler);

// A batch's scan of the customers and its months' outcomes in job order.
struct TopluSonuc {
  calisma::Tarama Tarama;
  std::vector<Sonuc> Sonuclar;
};

}  // namespace calisma
