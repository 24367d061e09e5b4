/*
 * Opens the compound-file container of a .xls from bytes held in memory. ole2Ac checks the
 * signature and the sector shifts, then builds the FAT from the header's DIFAT slots and any
 * chained DIFAT sectors. Next it reads the directory chain, the mini stream named by the first
 * directory entry, and the mini FAT. sektorOku bounds-checks one sector in place. zincirOku
 * follows a FAT chain, viewing it in place while its sectors sit back to back and copying into the
 * caller's buffer once they jump. Structural faults give the okunamaz error, while bytes that are
 * not a container at all get a separate message.
 */
#include <algorithm>

#include "tablo/bayt_ic.h"
#include "tablo/ole2_ic.h"

namespace tablo {

namespace {

constexpr std::string_view kImza = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::size_t kBaslik = 512;
constexpr std::size_t kBaslikDifat = 109;
// A longer DIFAT chain could list more FAT sectors than any file this program reads.
constexpr std::uint32_t kDifatSiniri = 4096;
// Sector numbers from here up are refused before any offset is computed.
constexpr std::uint32_t kSektorSiniri = 0x10000000;

// Little-endian 32-bit entries; a tail of fewer than 4 bytes is dropped.
std::vector<std::uint32_t> girdiler(std::string_view b) {
  std::vector<std::uint32_t> sonuc;
  sonuc.reserve(b.size() / 4);
  for (std::size_t i = 0; i + 4 <= b.size(); i += 4) sonuc.push_back(le32(b, i));
  return sonuc;
}

// Fills the FAT from the listed FAT sectors in order. The FAT never holds more than
// one entry per sector of the file (plus one), so a forged list cannot make it
// larger than the file justifies; every listed sector must still be readable.
class fatKurucu {
 public:
  // For example, a 10,240-byte file with 512-byte sectors caps the FAT at 10240 / 512 + 1 = 21
  // entries.
  explicit fatKurucu(ole2& o) : o_(o), hedef_(o.veri.size() / o.sektor + 1) {}

  // The sector is read before the cap is checked, so a listed sector outside the file fails even
  // after the FAT is full.
  temel::Durum ekle(std::uint32_t fatSektoru) {
    TEMEL_ATA(auto s, o_.sektorOku(fatSektoru));
    for (std::size_t i = 0; i + 4 <= s.size() && o_.fat.size() < hedef_; i += 4)
      o_.fat.push_back(le32(s, i));
    return {};
  }

 private:
  ole2& o_;
  std::size_t hedef_;
};

// The header's 109 slots come first, in order, with free markers skipped; the DIFAT chain then
// lists the rest.
temel::Durum fatOku(ole2& o) {
  fatKurucu kurucu(o);
  for (std::size_t i = 0; i < kBaslikDifat; ++i) {
    const std::uint32_t fs = le32(o.veri, 76 + 4 * i);
    if (fs == kBosSektor) continue;
    if (auto d = kurucu.ekle(fs); !d) return d;
  }
  // A count of 0 reads no DIFAT sectors, so a FAT that lives only there stays empty and the first
  // chain walk is refused.
  const std::uint32_t adet = std::min(le32(o.veri, 72), kDifatSiniri);
  std::uint32_t difat = le32(o.veri, 68);
  for (std::uint32_t okunan = 0; okunan < adet && !zincirBittiMi(difat); ++okunan) {
    TEMEL_ATA(auto s, o.sektorOku(difat));
    // The last 4 bytes of a DIFAT sector link to the next one; only the entries before them list
    // FAT sectors.
    const std::size_t son = s.size() - 4;
    for (std::size_t i = 0; i < son; i += 4) {
      const std::uint32_t fs = le32(s, i);
      if (fs == kBosSektor) continue;
      if (auto d = kurucu.ekle(fs); !d) return d;
    }
    difat = le32(s, son);
  }
  return {};
}

}  // namespace

temel::Hata okunamaz() {
  return temel::Hata(
      "bu .xls dosyası okunamadı (bozuk ya da beklenmedik yapıda); dosyayı Excel'de açıp "
      ".xlsx olarak kaydedin",
      kOkunamaz);
}

temel::HataVeya<std::string_view> ole2::sektorOku(std::uint32_t n) const {
  if (n >= kSektorSiniri) return std::unexpected(okunamaz());
  // The header takes the first sector-sized slot, so sector 0 starts one sector in: byte 512 for
  // 512-byte sectors, byte 4096 for 4096-byte ones.
  const std::uint64_t bas = (static_cast<std::uint64_t>(n) + 1) * sektor;
  if (bas + sektor > veri.size()) return std::unexpected(okunamaz());
  return veri.substr(bas, sektor);
}

temel::HataVeya<std::string_view> ole2::zincirOku(std::uint32_t ilk, std::uint32_t boyut,
                                                  std::string& tampon) const {
  // The sectors read so far, while each lies right after the one before.
  std::string_view yerinde;
  bool kopya = false;
  // A chain that comes back to a sector would loop forever; the second visit is refused.
  std::vector<bool> gezildi(fat.size());
  for (std::uint32_t s = ilk; !zincirBittiMi(s); s = fat[s]) {
    if (s >= fat.size() || gezildi[s]) return std::unexpected(okunamaz());
    gezildi[s] = true;
    TEMEL_ATA(auto bytes, sektorOku(s));
    // Pointer adjacency tells whether this sector directly follows the bytes gathered so far in
    // the file.
    if (!kopya && (yerinde.empty() || bytes.data() == yerinde.data() + yerinde.size())) {
      yerinde = std::string_view(yerinde.empty() ? bytes.data() : yerinde.data(),
                                 yerinde.size() + bytes.size());
    } else {
      // On the first jump, everything gathered so far moves into `tampon`, and every later sector
      // is appended there, even sectors that follow on again.
      if (!kopya) {
        kopya = true;
        tampon.clear();
        // The reservation is capped at the file's size, so a forged size cannot reserve more than
        // the file holds.
        if (boyut > 0) tampon.reserve(std::min<std::size_t>(boyut, veri.size()));
        tampon.append(yerinde);
      }
      tampon.append(bytes);
    }
    // Stops once the requested size is reached, so sectors past the stream's end are never read.
    if (boyut > 0 && (kopya ? tampon.size() : yerinde.size()) >= boyut) break;
  }
  const std::string_view sonuc = kopya ? std::string_view(tampon) : yerinde;
  return boyut > 0 ? sonuc.substr(0, boyut) : sonuc;
}

temel::HataVeya<ole2> ole2Ac(std::string_view veri) {
  // Too short for a header, or without the signature, gets the not-an-xls message rather than
  // okunamaz.
  if (veri.size() < kBaslik || !veri.starts_with(kImza))
    return std::unexpected(
        temel::Hata("bu bir Excel 97-2003 (.xls) dosyası değil; başka bir programın .xls adıyla "
                    "kaydettiği bir dosya olabilir. Dosyayı Excel'de açıp .xlsx olarak kaydedin"));
  const std::uint16_t kaydirma = le16(veri, 30);
  // Only shifts 9 and 12 (512- or 4096-byte sectors) are taken, and only a mini shift of 6, which
  // matches the 64 in miniSektor.
  if ((kaydirma != 9 && kaydirma != 12) || le16(veri, 32) != 6) return std::unexpected(okunamaz());

  ole2 o;
  o.veri = veri;
  o.sektor = 1u << kaydirma;
  // Streams smaller than this are read from the mini stream by akis.
  o.miniSinir = le32(veri, 56);
  TEMEL_DENE(fatOku(o));

  std::string tampon;
  // Size 0 reads the whole directory chain, which must hold at least one 128-byte entry.
  auto dizin = o.zincirOku(le32(veri, 48), 0, tampon);
  if (!dizin || dizin->size() < kDizinGirdisi) return std::unexpected(okunamaz());
  // Copied into its own string, since the next zincirOku may reuse `tampon` that this view could
  // point into.
  o.dizin = *dizin;

  TEMEL_ATA(auto mini, o.zincirOku(le32(o.dizin, 116), le32(o.dizin, 120), tampon));
  o.miniAkis = mini;

  // Without a mini FAT chain, miniFat stays empty, so any later mini-stream lookup fails its first
  // bounds check.
  if (const std::uint32_t miniFatIlk = le32(veri, 60); !zincirBittiMi(miniFatIlk)) {
    TEMEL_ATA(auto miniFat, o.zincirOku(miniFatIlk, 0, tampon));
    o.miniFat = girdiler(miniFat);
  }
  return o;
}

}  // namespace tablo
