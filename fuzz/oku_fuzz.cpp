#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tablo/tablo.h"

namespace {

constexpr std::string_view kDosya = NORVAK_FUZZ_DOSYA;

// Beyond memory faults, a read must keep the promises its callers build on: errors
// name the file, and a table is rectangular, with marks only where the source marks
// cells and, where the reader numbers them, one source row per data row.
bool tutarli(const temel::HataVeya<tablo::Tablo>& sonuc) {
  if (!sonuc) return sonuc.error().Metin().starts_with(kDosya);
  const tablo::Tablo& t = *sonuc;
  if (t.Ad != kDosya) return false;
  if (!t.Kaynak.empty() && t.Kaynak.size() != t.Satirlar.size()) return false;
  for (std::size_t i = 0; i < t.Satirlar.size(); ++i) {
    if (t.Satirlar[i].size() != t.Basliklar.size()) return false;
    if (t.Satirlar.Isaretli()) continue;
    for (std::size_t j = 0; j < t.Basliklar.size(); ++j)
      if (t.SayiMi(i, j) || t.TarihMi(i, j)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  const std::string_view icerik(reinterpret_cast<const char*>(veri), boyut);
  if (!tutarli(tablo::OkuSayfa(kDosya, icerik, ""))) std::abort();
  return 0;
}
