#include "tablo/ole2_ic.h"
#include "tablo/xls_ic.h"

namespace tablo {

temel::HataVeya<ortakDizeler> sstOku(std::vector<std::string_view> parcalar) {
  biffParcalar p(std::move(parcalar));
  TEMEL_DENE(p.u32());  // the workbook's count of string cells; the list holds the distinct ones
  TEMEL_ATA(auto adet, p.u32());
  // Both checks come before the list is made: a forged count must not reserve memory
  // that the file does not back (a string takes at least 3 bytes).
  if (adet > kHucreSiniri) return std::unexpected(hucreSiniri());
  if (3 * std::uint64_t{adet} > p.toplam()) return std::unexpected(okunamaz());

  ortakDizeler dizeler;
  dizeler.sonlar_.reserve(adet);
  // Their text is about as long as the bytes that carry it.
  dizeler.metin_.reserve(p.toplam());
  for (std::uint32_t i = 0; i < adet; ++i) {
    TEMEL_ATA(auto harf, p.u16());
    TEMEL_ATA(auto secenek, p.bayt());
    std::uint64_t atlanacak = 0;
    if (secenek & 0x08) {
      TEMEL_ATA(auto bicimler, p.u16());
      atlanacak += 4 * std::uint64_t{bicimler};
    }
    if (secenek & 0x04) {
      TEMEL_ATA(auto ek, p.u32());
      atlanacak += ek;
    }
    TEMEL_DENE(p.karakterlerEkle(harf, secenek, dizeler.metin_));
    TEMEL_DENE(p.atla(atlanacak));
    dizeler.sonlar_.push_back(dizeler.metin_.size());
  }
  return dizeler;
}

}  // namespace tablo
