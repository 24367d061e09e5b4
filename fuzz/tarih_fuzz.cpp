#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "donustur/donustur.h"

namespace {

// The layouts a user picks most, the month-first list and the default list.
constexpr std::array<std::string_view, 10> kDuzenler = {"",           donustur::kAbdDuzeni,
                                                        "02.01.2006", "02.01.2006 15:04",
                                                        "2006-01-02", "02/01/2006",
                                                        "2.1.06",     "Jan 2, 2006",
                                                        "20060102",   "2006-01-02T15:04:05Z07:00"};

bool ayni(const temel::HataVeya<temel::Zaman>& a, const temel::HataVeya<temel::Zaman>& b) {
  if (a.has_value() != b.has_value()) return false;
  return a ? *a == *b && a->bolge() == b->bolge() : a.error().Metin() == b.error().Metin();
}

}  // namespace

// Date cells. The first byte picks a layout; past the listed ones, the layout is the
// text up to the first line break, as a user may type any layout.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  if (boyut == 0) return 0;
  std::string_view metin(reinterpret_cast<const char*>(veri) + 1, boyut - 1);
  std::string_view duzen;
  if (const std::size_t secim = veri[0] % (kDuzenler.size() + 1); secim < kDuzenler.size()) {
    duzen = kDuzenler[secim];
  } else {
    const std::size_t son = metin.find('\n');
    if (son == std::string_view::npos) return 0;
    duzen = metin.substr(0, son);
    metin.remove_prefix(son + 1);
  }

  const temel::HataVeya<temel::Zaman> gun = donustur::Gun(metin, duzen);
  if (!ayni(gun, donustur::Gun(metin, duzen))) std::abort();
  if (!gun) {
    if (gun.error().Metin().empty()) std::abort();
    return 0;
  }
  // A day of the calendar the program reads: midnight UTC of a year 1 to 9999.
  if (gun->bolge() != temel::UTC || gun->Yil() < 1 || gun->Yil() > 9999 || gun->Saat() != 0 ||
      gun->Dakika() != 0 || gun->Saniye() != 0 || gun->Nanosaniye() != 0)
    std::abort();
  return 0;
}
