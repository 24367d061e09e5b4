/*
 * Reads a ZIP archive held in memory through libzip and turns libzip's numeric error codes into
 * the program's own messages. zipArsivi::Ac wraps the caller's bytes in a buffer source that does
 * not own them and opens it read-only. The archive then answers count, name and size queries by
 * entry index, and GirdiAc hands out a zipGirdisi that streams one entry's decompressed bytes.
 * Each failure text names the entry and ends with ZipHataMetni's text for libzip's code.
 */
#include <utility>

#include "tablo/tablo.h"
#include "tablo/zip_arsivi_ic.h"
#include "temel/bicim.h"

namespace tablo {

// A code with no case of its own falls to the numbered text, so code 99 reads as error number 99;
// ZIP_ER_OK gets the generic text, so a failure that recorded no code still yields a message.
std::string ZipHataMetni(int kod) {
  switch (kod) {
    case ZIP_ER_OK:
      return "bilinmeyen bir hata";
    case ZIP_ER_MULTIDISK:
      return "birden çok parçaya bölünmüş arşivler okunamaz";
    case ZIP_ER_RENAME:
      return "geçici dosyanın adı değiştirilemedi";
    case ZIP_ER_CLOSE:
      return "arşiv kapatılamadı";
    case ZIP_ER_SEEK:
      return "arşivde konum değiştirilemedi";
    case ZIP_ER_READ:
      return "okuma hatası";
    case ZIP_ER_WRITE:
      return "yazma hatası";
    case ZIP_ER_CRC:
      return "sağlama değeri (CRC) tutmuyor";
    case ZIP_ER_ZIPCLOSED:
      return "arşiv kapatılmış";
    case ZIP_ER_NOENT:
      return "böyle bir girdi yok";
    case ZIP_ER_EXISTS:
      return "aynı adda bir girdi zaten var";
    case ZIP_ER_OPEN:
      return "dosya açılamadı";
    case ZIP_ER_TMPOPEN:
      return "geçici dosya oluşturulamadı";
    // Several codes share one message here and for the three password codes below.
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
      return "sıkıştırılmış veri açılamıyor";
    case ZIP_ER_MEMORY:
      return "bellek yetmedi";
    case ZIP_ER_CHANGED:
      return "girdi değiştirilmiş";
    case ZIP_ER_COMPNOTSUPP:
      return "desteklenmeyen sıkıştırma yöntemi";
    case ZIP_ER_EOF:
      return "veri yarıda bitiyor";
    case ZIP_ER_INVAL:
      return "geçersiz değer";
    case ZIP_ER_NOZIP:
      return "ZIP arşivi değil";
    case ZIP_ER_INTERNAL:
      return "arşiv kütüphanesinde iç hata";
    case ZIP_ER_INCONS:
      return "arşivin kayıtları birbirini tutmuyor";
    case ZIP_ER_REMOVE:
      return "dosya silinemedi";
    case ZIP_ER_DELETED:
      return "girdi silinmiş";
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
      return "girdi parola korumalı";
    case ZIP_ER_RDONLY:
      return "arşiv yalnız okunabilir";
    case ZIP_ER_OPNOTSUPP:
      return "işlem desteklenmiyor";
    case ZIP_ER_INUSE:
      return "arşiv hâlâ kullanımda";
    case ZIP_ER_TELL:
      return "konum okunamadı";
    case ZIP_ER_CANCELLED:
      return "işlem iptal edildi";
    default:
      return temel::Bicimle("arşiv kütüphanesinin %d numaralı hatası", kod);
  }
}

// Only libzip's own code is used; any system error number recorded alongside it is left out of the
// message.
std::string zipHataMetni(zip_error_t* hata) { return ZipHataMetni(zip_error_code_zip(hata)); }

std::optional<zipArsivi> zipArsivi::Ac(std::string_view baytlar) {
  // libzip takes no bytes as an empty archive, but an archive has at least its
  // end record, so no bytes are no archive.
  if (baytlar.empty()) return std::nullopt;
  zip_error_t hata;
  zip_error_init(&hata);
  // The final 0 tells libzip not to free the buffer, which is why the caller's bytes must outlive
  // the archive.
  zip_source_t* kaynak = zip_source_buffer_create(baytlar.data(), baytlar.size(), 0, &hata);
  // The error struct is released after each call without being read; failure is seen only from the
  // null result.
  zip_error_fini(&hata);
  if (kaynak == nullptr) return std::nullopt;
  zip_error_init(&hata);
  zip_t* arsiv = zip_open_from_source(kaynak, ZIP_RDONLY, &hata);
  zip_error_fini(&hata);
  // After a failed open the source is still this code's to free; after a successful one the
  // archive owns it, and zip_discard in the deleter releases both.
  if (arsiv == nullptr) {
    zip_source_free(kaynak);
    return std::nullopt;
  }
  return zipArsivi(arsiv);
}

std::uint64_t zipArsivi::GirdiSayisi() const {
  return static_cast<std::uint64_t>(zip_get_num_entries(arsiv_.get(), 0));
}

std::string_view zipArsivi::Ad(std::uint64_t girdi) const {
  // ZIP_FL_ENC_RAW returns the stored bytes unconverted; the view points into libzip's memory,
  // lives only as long as the archive, and is empty for a bad index.
  const char* ad = zip_get_name(arsiv_.get(), girdi, ZIP_FL_ENC_RAW);
  return ad == nullptr ? std::string_view() : std::string_view(ad);
}

std::uint64_t zipArsivi::Boyut(std::uint64_t girdi) const {
  zip_stat_t bilgi;
  zip_stat_init(&bilgi);
  // zip_stat_init clears the valid mask, so a size the archive did not record comes back as 0.
  if (zip_stat_index(arsiv_.get(), girdi, ZIP_FL_ENC_RAW, &bilgi) != 0 ||
      (bilgi.valid & ZIP_STAT_SIZE) == 0)
    return 0;
  return bilgi.size;
}

temel::HataVeya<zipGirdisi> zipArsivi::GirdiAc(std::uint64_t girdi) const {
  // Copied into an owned string because it goes into the error texts and is then moved into the
  // zipGirdisi.
  std::string ad(Ad(girdi));
  zip_stat_t bilgi;
  zip_stat_init(&bilgi);
  if (zip_stat_index(arsiv_.get(), girdi, ZIP_FL_ENC_RAW, &bilgi) != 0)
    return std::unexpected(temel::Hataf("ZIP girdisi %q okunamadı: %s", ad,
                                        zipHataMetni(zip_get_error(arsiv_.get()))));
  // Workbooks use only these two; every other method is refused rather than handed to
  // a decompressor the format never needs.
  if ((bilgi.valid & ZIP_STAT_COMP_METHOD) == 0 ||
      (bilgi.comp_method != ZIP_CM_STORE && bilgi.comp_method != ZIP_CM_DEFLATE))
    return std::unexpected(
        temel::Hataf("ZIP girdisi %q desteklenmeyen bir yöntemle sıkıştırılmış", ad));
  // Flags 0 opens the entry decompressed; the check above has already limited it to stored or
  // Deflate data.
  zip_file_t* dosya = zip_fopen_index(arsiv_.get(), girdi, 0);
  if (dosya == nullptr)
    return std::unexpected(temel::Hataf("ZIP girdisi %q açılamadı: %s", ad,
                                        zipHataMetni(zip_get_error(arsiv_.get()))));
  return zipGirdisi(std::move(ad), dosya);
}

temel::HataVeya<std::size_t> zipGirdisi::Oku(char* tampon, std::size_t boyut) {
  // zip_fread gives the byte count, 0 at the entry's end and -1 on failure, whose cause is read
  // from the file handle, not the archive.
  const zip_int64_t n = zip_fread(dosya_.get(), tampon, boyut);
  if (n < 0)
    return std::unexpected(temel::Hataf("ZIP girdisi %q bozuk: %s", ad_,
                                        zipHataMetni(zip_file_get_error(dosya_.get()))));
  return static_cast<std::size_t>(n);
}

}  // namespace tablo
