#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "donustur/donustur.h"
#include "tablo/tablo.h"

namespace {

// The guess proposes only fields of its table and headers of the file, each header
// for one field at most, and proposes the same again for the same table.
bool tutarli(std::span<const donustur::Alan> alanlar, const tablo::Tablo& tablo) {
  const donustur::AlanBasliklari tahmin = donustur::Tahmin(alanlar, tablo);
  if (tahmin != donustur::Tahmin(alanlar, tablo)) return false;
  std::set<std::string_view> kullanilan;
  for (const auto& [alan, baslik] : tahmin) {
    bool bilinen = false;
    for (const donustur::Alan& a : alanlar) bilinen = bilinen || a.Ad == alan;
    if (!bilinen || tablo.Sutun(baslik) < 0 || !kullanilan.insert(baslik).second) return false;
  }
  return true;
}

}  // namespace

// Column guesses over any table the CSV reader returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  const std::string_view icerik(reinterpret_cast<const char*>(veri), boyut);
  const temel::HataVeya<tablo::Tablo> tablo = tablo::OkuSayfa("girdi.csv", icerik, "");
  if (!tablo) return 0;
  for (std::span<const donustur::Alan> alanlar :
       {donustur::PazaryeriAlanlari, donustur::OdemeAlanlari, donustur::BankaAlanlari})
    if (!tutarli(alanlar, *tablo)) std::abort();
  return 0;
}
