#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tablo/tablo.h"

namespace {

constexpr std::string_view kDosya = NORVAK_FUZZ_DOSYA;

// Beyond memory faults, a read must keep the promises its callers build on: errors
// name the file, and a table is rectangular, with one flag per cell and, where the
// reader numbers them, one source row per data row.
bool tutarli(const temel::HataVeya<tablo::Tablo>& sonuc) {
  if (!sonuc) return sonuc.error().Metin().starts_with(kDosya);
  const tablo::Tablo& t = *sonuc;
  if (t.Ad != kDosya) return false;
  if (!t.Kaynak.empty() && t.Kaynak.size() != t.Satirlar.size()) return false;
  for (const auto& satir : t.Satirlar)
    if (satir.size() != t.Basliklar.size()) return false;
  for (const auto* bayraklar : {&t.Sayi, &t.Tarih}) {
    if (!bayraklar->has_value()) continue;
    if ((*bayraklar)->size() != t.Satirlar.size()) return false;
    for (const auto& satir : **bayraklar)
      if (satir.size() != t.Basliklar.size()) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  const std::string_view icerik(reinterpret_cast<const char*>(veri), boyut);
  if (!tutarli(tablo::OkuSayfa(kDosya, icerik, ""))) std::abort();
  return 0;
}
