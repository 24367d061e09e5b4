#include <algorithm>

#include "tablo/bayt_ic.h"
#include "tablo/ole2_ic.h"
#include "tablo/xls_ic.h"
#include "temel/metin.h"

namespace tablo {

namespace {

// 8-bit characters are the code points U+0000 to U+00FF: ASCII is its own UTF-8, any
// other takes two bytes.
void latin1Ekle(std::string& hedef, std::string_view baytlar) {
  const std::size_t bas = hedef.size();
  hedef.resize_and_overwrite(bas + 2 * baytlar.size(), [&](char* p, std::size_t) {
    char* son = p + bas;
    for (const char c : baytlar) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x80) {
        *son++ = c;
      } else {
        *son++ = static_cast<char>(0xC0 | b >> 6);
        *son++ = static_cast<char>(0x80 | (b & 0x3F));
      }
    }
    return static_cast<std::size_t>(son - p);
  });
}

}  // namespace

temel::HataVeya<biffKayit> biffOku(std::string_view akis, std::size_t konum) {
  if (konum > akis.size() || akis.size() - konum < 4) return std::unexpected(okunamaz());
  const std::size_t uzunluk = le16(akis, konum + 2);
  if (akis.size() - konum - 4 < uzunluk) return std::unexpected(okunamaz());
  return biffKayit{le16(akis, konum), akis.substr(konum + 4, uzunluk), konum + 4 + uzunluk};
}

biffParcalar::biffParcalar(std::vector<std::string_view> parcalar)
    : parcalar_(std::move(parcalar)) {}

bool biffParcalar::ilerle() {
  while (parca_ < parcalar_.size() && konum_ == parcalar_[parca_].size()) {
    if (parca_ + 1 == parcalar_.size()) return false;
    ++parca_;
    konum_ = 0;
  }
  return parca_ < parcalar_.size();
}

temel::HataVeya<std::uint8_t> biffParcalar::bayt() {
  if (!ilerle()) return std::unexpected(okunamaz());
  return static_cast<std::uint8_t>(parcalar_[parca_][konum_++]);
}

temel::HataVeya<std::uint16_t> biffParcalar::u16() {
  // Both bytes in the current piece, as all but the odd number cut by a piece boundary.
  if (parca_ < parcalar_.size() && parcalar_[parca_].size() - konum_ >= 2) {
    konum_ += 2;
    return le16(parcalar_[parca_], konum_ - 2);
  }
  TEMEL_ATA(auto a, bayt());
  TEMEL_ATA(auto b, bayt());
  return static_cast<std::uint16_t>(a | b << 8);
}

temel::HataVeya<std::uint32_t> biffParcalar::u32() {
  TEMEL_ATA(auto a, u16());
  TEMEL_ATA(auto b, u16());
  return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b) << 16;
}

temel::Durum biffParcalar::atla(std::uint64_t n) {
  while (n > 0) {
    if (!ilerle()) return std::unexpected(okunamaz());
    const std::size_t adim = std::min<std::uint64_t>(n, parcalar_[parca_].size() - konum_);
    konum_ += adim;
    n -= adim;
  }
  return {};
}

std::uint64_t biffParcalar::toplam() const {
  std::uint64_t t = 0;
  for (std::string_view p : parcalar_) t += p.size();
  return t;
}

temel::HataVeya<std::string> biffParcalar::karakterler(std::uint16_t adet, std::uint8_t secenek) {
  std::string metin;
  TEMEL_DENE(karakterlerEkle(adet, secenek, metin));
  return metin;
}

temel::Durum biffParcalar::karakterlerEkle(std::uint16_t adet, std::uint8_t secenek,
                                           std::string& hedef) {
  // Characters that lie whole in the current piece, as most do, are decoded in place.
  if (parca_ < parcalar_.size()) {
    const std::string_view kalan = parcalar_[parca_].substr(konum_);
    if ((secenek & 1) == 0 && kalan.size() >= adet) {
      konum_ += adet;
      latin1Ekle(hedef, kalan.substr(0, adet));
      return {};
    }
    if ((secenek & 1) != 0 && kalan.size() / 2 >= adet) {
      konum_ += 2 * std::size_t{adet};
      temel::Utf16Ekle(hedef, kalan.substr(0, 2 * std::size_t{adet}), false);
      return {};
    }
  }
  // UTF-16 little-endian code units, decoded once at the end so that a surrogate
  // pair split by a piece boundary still joins.
  std::string birimler;
  // Sized by what the current piece can hold, never by the count alone.
  if (parca_ < parcalar_.size())
    birimler.reserve(2 * std::min<std::size_t>(adet, parcalar_[parca_].size() - konum_));
  while (adet > 0) {
    while (parca_ < parcalar_.size() && konum_ == parcalar_[parca_].size() &&
           parca_ + 1 < parcalar_.size()) {
      ++parca_;
      konum_ = 0;
      TEMEL_ATA(auto s, bayt());
      secenek = s;
    }
    const std::string_view kalan =
        parca_ < parcalar_.size() ? parcalar_[parca_].substr(konum_) : std::string_view();
    if (secenek & 1) {
      const std::size_t n = std::min<std::size_t>(adet, kalan.size() / 2);
      if (n == 0) {
        // A character cut by the piece boundary, or no bytes left.
        TEMEL_ATA(auto u, u16());
        birimler += static_cast<char>(u & 0xFF);
        birimler += static_cast<char>(u >> 8);
        --adet;
        continue;
      }
      birimler.append(kalan.substr(0, 2 * n));
      konum_ += 2 * n;
      adet = static_cast<std::uint16_t>(adet - n);
    } else {
      const std::size_t n = std::min<std::size_t>(adet, kalan.size());
      if (n == 0) return std::unexpected(okunamaz());
      for (char c : kalan.substr(0, n)) {
        birimler += c;
        birimler += '\0';
      }
      konum_ += n;
      adet = static_cast<std::uint16_t>(adet - n);
    }
  }
  temel::Utf16Ekle(hedef, birimler, false);
  return {};
}

temel::HataVeya<std::string> xlDize(biffParcalar& p) {
  TEMEL_ATA(auto adet, p.u16());
  TEMEL_ATA(auto secenek, p.bayt());
  return p.karakterler(adet, secenek);
}

temel::HataVeya<std::string> xlDize(std::string_view b) {
  biffParcalar p({b});
  return xlDize(p);
}

}  // namespace tablo
