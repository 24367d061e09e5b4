#include <zip.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "paket/paket.h"
#include "paket/zip_ic.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"

namespace paket {

namespace {

constexpr std::size_t kParca = 64 * 1024;

// An archive without entries is its end record alone; libzip writes nothing at all for
// it.
constexpr std::string_view kBosArsiv{"PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

// A DOS date and time, two-second steps. Times outside the years the format can hold
// (1980 to 2107) are held at its first or last moment.
struct dosZamani {
  std::uint16_t saat = 0;
  std::uint16_t tarih = 0;
};

dosZamani dosZamaniOf(const temel::Zaman& z) {
  int yil = z.Yil(), ay = z.Ay(), gun = z.Gun(), saat = z.Saat(), dakika = z.Dakika(),
      saniye = z.Saniye();
  if (yil < 1980) {
    yil = 1980, ay = 1, gun = 1, saat = 0, dakika = 0, saniye = 0;
  } else if (yil > 2107) {
    yil = 2107, ay = 12, gun = 31, saat = 23, dakika = 59, saniye = 59;
  }
  return {
      .saat = static_cast<std::uint16_t>(saat << 11 | dakika << 5 | saniye / 2),
      .tarih = static_cast<std::uint16_t>((yil - 1980) << 9 | ay << 5 | gun),
  };
}

// The archive being built in memory. The files' bytes are read only when it is closed,
// so they must outlive it.
class arsiv {
 public:
  arsiv() { zip_error_init(&hata_); }
  ~arsiv() {
    if (zip_ != nullptr) zip_discard(zip_);
    if (bellek_ != nullptr) zip_source_free(bellek_);
    zip_error_fini(&hata_);
  }
  arsiv(const arsiv&) = delete;
  arsiv& operator=(const arsiv&) = delete;

  temel::Durum ac() {
    bellek_ = zip_source_buffer_create(nullptr, 0, 0, &hata_);
    if (bellek_ == nullptr) return std::unexpected(zipHatasi(&hata_));
    // The archive frees its source when it closes; the bytes are read after that.
    zip_source_keep(bellek_);
    zip_ = zip_open_from_source(bellek_, ZIP_TRUNCATE, &hata_);
    if (zip_ == nullptr) return std::unexpected(zipHatasi(&hata_));
    return {};
  }

  temel::Durum ekle(const Dosya& d, dosZamani zaman) {
    zip_source_t* kaynak = zip_source_buffer(zip_, d.Veri.data(), d.Veri.size(), 0);
    if (kaynak == nullptr) return std::unexpected(zipHatasi(zip_get_error(zip_)));
    const zip_int64_t i = zip_file_add(zip_, d.Ad.c_str(), kaynak, 0);
    if (i < 0) {
      zip_source_free(kaynak);
      return std::unexpected(zipHatasi(zip_get_error(zip_)));
    }
    const auto girdi = static_cast<zip_uint64_t>(i);
    if (zip_set_file_compression(zip_, girdi, ZIP_CM_DEFLATE, 0) != 0 ||
        zip_file_set_dostime(zip_, girdi, zaman.saat, zaman.tarih, 0) != 0)
      return std::unexpected(zipHatasi(zip_get_error(zip_)));
    return {};
  }

  temel::Durum kapat() {
    if (zip_close(zip_) != 0) return std::unexpected(zipHatasi(zip_get_error(zip_)));
    zip_ = nullptr;
    return {};
  }

  // Hands the finished archive to the writer piece by piece.
  temel::Durum aktar(const Yazici& yazici) {
    if (zip_source_open(bellek_) != 0) return std::unexpected(zipHatasi(zip_source_error(bellek_)));
    std::array<char, kParca> tampon;
    temel::Durum sonuc;
    for (;;) {
      const zip_int64_t n = zip_source_read(bellek_, tampon.data(), tampon.size());
      if (n < 0) {
        sonuc = std::unexpected(zipHatasi(zip_source_error(bellek_)));
        break;
      }
      if (n == 0) break;
      sonuc = yazici(std::string_view(tampon.data(), static_cast<std::size_t>(n)));
      if (!sonuc) break;
    }
    zip_source_close(bellek_);
    return sonuc;
  }

 private:
  zip_error_t hata_;
  zip_source_t* bellek_ = nullptr;
  zip_t* zip_ = nullptr;
};

}  // namespace

temel::Hata zipHatasi(zip_error_t* hata) {
  return temel::Hataf("ZIP arşivi yazılamadı: %s", tablo::ZipHataMetni(zip_error_code_zip(hata)));
}

temel::Durum Zip(const Yazici& yazici, std::span<const Dosya> dosyalar, const temel::Zaman& zaman) {
  TEMEL_DENE(adlariDenetle(dosyalar));
  if (dosyalar.empty()) return yazici(kBosArsiv);
  const dosZamani dos = dosZamaniOf(zaman);
  arsiv a;
  TEMEL_DENE(a.ac());
  for (const Dosya& d : dosyalar) TEMEL_DENE(a.ekle(d, dos));
  TEMEL_DENE(a.kapat());
  return a.aktar(yazici);
}

}  // namespace paket
