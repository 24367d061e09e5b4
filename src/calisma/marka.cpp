/*
 * Reads and checks the agency brand from "marka.json" at the working folder's root and, when it
 * names one, the logo file beside it. Every refusal carries the file's name as prefix. The file
 * must be a plain file within a size limit and parse as a JSON object of text members, with a
 * non-blank name and a note that pass metinGecerli. A named logo must be a bare file name, a plain
 * file within its own limit, start as a PNG or JPEG, and have both sides between 1 and 4000
 * pixels.
 */
#include "calisma/marka.h"

#include <string>

#include "calisma/klasor.h"
#include "calisma/resim_ic.h"
#include "temel/bicim.h"
#include "temel/json.h"
#include "temel/metin.h"

namespace calisma {

namespace {

// 65536 bytes for marka.json; the logo allows 524288 bytes and at most 4000 pixels a side.
constexpr std::size_t kMarkaSiniri = 64u << 10;
constexpr std::size_t kLogoSiniri = 512u << 10;
constexpr std::int64_t kLogoKenari = 4000;
constexpr std::string_view kPngImzasi = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegImzasi = "\xff\xd8\xff";

temel::Hata markaHatasi(std::string metin) {
  return temel::Hata(temel::Bicimle("%s: %s", kMarkaDosyasi, metin));
}

// A bare name only: no separator of either system, no drive colon, not "." or "..", so the logo is
// looked up at the root alone.
bool logoAdiGecerli(std::string_view ad) {
  return ad != "." && ad != ".." && ad.find_first_of("/\\:") == std::string_view::npos;
}

}  // namespace

temel::Durum metinGecerli(std::string_view ad, std::string_view metin, std::size_t enCok,
                          bool satirlar) {
  if (!temel::GecerliUtf8(metin)) return std::unexpected(temel::Hataf("%s okunamadı", ad));
  // Characters, not bytes, are counted, and before the scan: "çşğüöı" is 12 bytes yet fits a limit
  // of 6.
  if (temel::KodNoktasiSay(metin) > enCok)
    return std::unexpected(temel::Hataf("%s çok uzun (en çok %d harf)", ad, enCok));
  // KodNoktasiOku advances i past each character it reads; the loop has no step of its own.
  for (std::size_t i = 0; i < metin.size();) {
    const char32_t k = temel::KodNoktasiOku(metin, i);
    if (k == U'\n' && satirlar) continue;
    // C0 controls, DEL and the C1 range are refused, tab and carriage return included; U+00A0 and
    // above pass.
    if (k <= 0x1F || (k >= 0x7F && k <= 0x9F))
      return std::unexpected(temel::Hataf("%s içinde görünmeyen bir işaret var", ad));
  }
  return {};
}

temel::HataVeya<Marka> Klasor::MarkaOku() const {
  const auto bilgi = kok_.Bilgi(kMarkaDosyasi);
  // An absent file is the empty brand; any other failure to stat it is an error.
  if (!bilgi && bilgi.error().Mi(sistem::Yok)) return Marka{};
  if (!bilgi)
    return std::unexpected(markaHatasi(temel::Bicimle("okunamadı: %v", bilgi.error().Metin())));
  // A link to a valid brand file is refused here as well.
  if (bilgi->Tur != sistem::Tur::Dosya)
    return std::unexpected(markaHatasi("bir dosya değil ya da bir bağlantı (kısayol)"));
  // The size from the file's info is checked before reading, and dosyaOku gets the same limit.
  if (bilgi->Boyut > static_cast<std::int64_t>(kMarkaSiniri))
    return std::unexpected(markaHatasi("çok büyük; yalnız ad, logo dosyasının adı ve not yazılır"));
  const auto baytlar = dosyaOku(kok_, kMarkaDosyasi, *bilgi, kMarkaSiniri);
  if (!baytlar)
    return std::unexpected(markaHatasi(temel::Bicimle("okunamadı: %v", baytlar.error().Metin())));

  std::string ad, logo, not_;
  // Bad JSON, a non-object or a member of another type all give the one example message below; an
  // absent "logo" member reads as empty.
  const auto cozuldu = [&]() -> temel::Durum {
    TEMEL_ATA(const temel::JsonDeger kok, temel::JsonOku(*baytlar));
    TEMEL_ATA(const temel::JsonNesne nesne, kok.Nesne());
    TEMEL_ATA(ad, nesne.Metin("ad"));
    TEMEL_ATA(logo, nesne.Metin("logo"));
    TEMEL_ATA(not_, nesne.Metin("not"));
    return {};
  }();
  if (!cozuldu)
    return std::unexpected(markaHatasi(
        "okunamadı; örnek: {\"ad\": \"Ajansınızın adı\", \"logo\": \"logo.png\", \"not\": "
        "\"rapor altına yazılacak not\"}"));

  Marka marka;
  // Name and note are trimmed before the checks, so the limits count the trimmed text; the logo
  // name is not trimmed.
  marka.Ad = temel::Kirp(ad);
  marka.Not = temel::Kirp(not_);
  if (marka.Ad.empty()) return std::unexpected(markaHatasi("ajansın adı boş"));
  if (auto d = metinGecerli("ajansın adı", marka.Ad, 120, false); !d)
    return std::unexpected(markaHatasi(d.error().Metin()));
  if (auto d = metinGecerli("not", marka.Not, 600, true); !d)
    return std::unexpected(markaHatasi(d.error().Metin()));
  if (logo.empty()) return marka;

  if (!logoAdiGecerli(logo))
    return std::unexpected(markaHatasi(temel::Bicimle(
        "logo, %s ile aynı klasörde duran bir dosyanın adı olmalı (ör. logo.png), %q değil",
        kMarkaDosyasi, logo)));
  const auto logoBilgisi = kok_.Bilgi(logo);
  if (!logoBilgisi && logoBilgisi.error().Mi(sistem::Yok))
    return std::unexpected(
        markaHatasi(temel::Bicimle("logo dosyası %s çalışma klasöründe yok", logo)));
  if (!logoBilgisi)
    return std::unexpected(
        markaHatasi(temel::Bicimle("logo okunamadı: %v", logoBilgisi.error().Metin())));
  if (logoBilgisi->Tur != sistem::Tur::Dosya)
    return std::unexpected(
        markaHatasi(temel::Bicimle("logo %s bir dosya değil ya da bir bağlantı (kısayol)", logo)));
  if (logoBilgisi->Boyut > static_cast<std::int64_t>(kLogoSiniri))
    return std::unexpected(markaHatasi(
        temel::Bicimle("logo %d KB'tan büyük; daha küçük kaydedin", kLogoSiniri >> 10)));
  auto logoBaytlari = dosyaOku(kok_, logo, *logoBilgisi, kLogoSiniri);
  if (!logoBaytlari)
    return std::unexpected(
        markaHatasi(temel::Bicimle("logo okunamadı: %v", logoBaytlari.error().Metin())));

  // Only raster images: an SVG may carry a script into every page that shows the logo.
  const bool png = logoBaytlari->starts_with(kPngImzasi);
  if (!png && !logoBaytlari->starts_with(kJpegImzasi))
    return std::unexpected(
        markaHatasi("logo PNG ya da JPEG olmalı; SVG içinde betik taşıyabildiği için kabul "
                    "edilmez, logoyu PNG olarak kaydedin"));
  // The dimensions come from the image's own header, the format chosen by the signature just
  // matched.
  const auto boyut = png ? pngBoyutu(*logoBaytlari) : jpegBoyutu(*logoBaytlari);
  if (!boyut)
    return std::unexpected(
        markaHatasi(temel::Bicimle("logo okunamadı: %v", boyut.error().Metin())));
  // Zero sides are refused as well as ones over 4000: a 10×0 JPEG fails here.
  if (boyut->En <= 0 || boyut->Boy <= 0 || boyut->En > kLogoKenari || boyut->Boy > kLogoKenari)
    return std::unexpected(
        markaHatasi(temel::Bicimle("logo %d×%d piksel; kenarları en çok %d piksel olabilir",
                                   boyut->En, boyut->Boy, kLogoKenari)));
  marka.Logo = std::move(*logoBaytlari);
  marka.LogoTuru = png ? "image/png" : "image/jpeg";
  return marka;
}

}  // namespace calisma
