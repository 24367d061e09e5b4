#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "donustur/donustur.h"

// Amount cells. The first byte picks the decimal mark the user chose ("," or ".", or
// none so that the cell decides); the rest is the cell text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  if (boyut == 0) return 0;
  constexpr std::array<std::string_view, 3> kIsaretler = {",", ".", ""};
  const std::string_view ondalik = kIsaretler[veri[0] % kIsaretler.size()];
  const std::string_view metin(reinterpret_cast<const char*>(veri) + 1, boyut - 1);

  for (const temel::HataVeya<std::int64_t>& sonuc :
       {donustur::Kurus(metin, ondalik), donustur::SayiKurus(metin)}) {
    if (!sonuc) {
      // A refusal is shown to the user beside the cell, so it must say something.
      if (sonuc.error().Metin().empty()) std::abort();
      continue;
    }
    // What the program writes back of an amount it read must read to the same kuruş.
    const temel::HataVeya<std::int64_t> geri = donustur::Kurus(donustur::TL(*sonuc), ",");
    if (!geri || *geri != *sonuc) std::abort();
  }
  return 0;
}
