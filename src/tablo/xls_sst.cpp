#include "tablo/ole2_ic.h"
#include "tablo/xls_ic.h"

namespace tablo {

temel::HataVeya<std::vector<std::string>> sstOku(std::vector<std::string_view> parcalar) {
  biffParcalar p(std::move(parcalar));
  auto toplam = p.u32();
  if (!toplam) return std::unexpected(toplam.error());
  auto adet = p.u32();
  if (!adet) return std::unexpected(adet.error());
  // Both checks come before the list is made: a forged count must not reserve memory
  // that the file does not back (a string takes at least 3 bytes).
  if (*adet > kHucreSiniri) return std::unexpected(hucreSiniri());
  if (3 * std::uint64_t{*adet} > p.toplam()) return std::unexpected(okunamaz());

  std::vector<std::string> dizeler;
  dizeler.reserve(*adet);
  for (std::uint32_t i = 0; i < *adet; ++i) {
    auto harf = p.u16();
    if (!harf) return std::unexpected(harf.error());
    auto secenek = p.bayt();
    if (!secenek) return std::unexpected(secenek.error());
    std::uint64_t atlanacak = 0;
    if (*secenek & 0x08) {
      auto bicimler = p.u16();
      if (!bicimler) return std::unexpected(bicimler.error());
      atlanacak += 4 * std::uint64_t{*bicimler};
    }
    if (*secenek & 0x04) {
      auto ek = p.u32();
      if (!ek) return std::unexpected(ek.error());
      atlanacak += *ek;
    }
    auto dize = p.karakterler(*harf, *secenek);
    if (!dize) return std::unexpected(dize.error());
    if (auto d = p.atla(atlanacak); !d) return std::unexpected(d.error());
    dizeler.push_back(std::move(*dize));
  }
  return dizeler;
}

}  // namespace tablo
