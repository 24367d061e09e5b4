/*
 * Checks names against the rules of the working folder. A customer name is cleaned and then tested
 * for use as a folder, while an incoming file name is tested exactly as it stands. Smaller
 * predicates tell device, month, junk and temporary names apart. Both checks run their tests in a
 * fixed order and return the message of the first one that fails, so reordering them changes what
 * the user is told. Text is read one code point at a time through temel's UTF-8 helpers, so the
 * length limits count characters rather than bytes.
 */
#include "calisma/adlar.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "musteri/musteri.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace calisma {

namespace {

// The limit counts code points, not bytes: eighty 'ş' pass even though they take 160 bytes.
constexpr std::size_t kEnUzunAd = 80;
constexpr std::string_view kGeciciSonu = ".yeni";
// The length of the hexadecimal write tag that geciciAdi places between the target name and the
// suffix; geciciAdiMi and geciciMi both measure against it.
constexpr std::size_t kEtiketBoyu = 16;

bool yasakIsaret(char32_t kod) {
  constexpr std::u32string_view yasak = U"<>:\"/\\|?*";
  return yasak.find(kod) != std::u32string_view::npos;
}

// Covers the C0 controls, DEL and the whole C1 range, so a pasted U+0085 is caught just as a tab
// is.
bool kontrolIsareti(char32_t kod) { return kod <= 0x1F || (kod >= 0x7F && kod <= 0x9F); }

// Any code point of the text for which the test holds.
template <class Test>
bool herhangi(std::string_view metin, Test test) {
  // The loop has no step of its own; i moves forward only through KodNoktasiOku.
  for (std::size_t i = 0; i < metin.size();)
    if (test(temel::KodNoktasiOku(metin, i))) return true;
  return false;
}

// Surrounding white space is trimmed first, then trailing dots and spaces in any mix are stripped:
// '  Ali Veli.  ' becomes 'Ali Veli', and '. . .  ' becomes empty.
std::string_view temizle(std::string_view ad) {
  ad = temel::Kirp(ad);
  while (!ad.empty() && (ad.back() == '.' || ad.back() == ' ')) ad.remove_suffix(1);
  return ad;
}

bool rakamMi(char c) { return c >= '0' && c <= '9'; }

// The extension after the last dot, the dot included; empty without one.
std::string_view uzanti(std::string_view ad) {
  const std::size_t nokta = ad.rfind('.');
  return nokta == std::string_view::npos ? std::string_view{} : ad.substr(nokta);
}

// Precondition: ad is not empty, since ad.size() - 1 would wrap; DosyaAdiUygun refuses an empty
// name before calling this. Testing whole first and last code points finds multi-byte spaces such
// as U+00A0 or U+3000, which the byte checks for ' ' miss.
bool bosluklaSinirli(std::string_view ad) {
  std::size_t i = 0;
  if (temel::BoslukMu(temel::KodNoktasiOku(ad, i))) return true;
  // The last code point starts at the last byte that is not a continuation byte.
  std::size_t son = ad.size() - 1;
  while (son > 0 && (static_cast<unsigned char>(ad[son]) & 0xC0) == 0x80) --son;
  return temel::BoslukMu(temel::KodNoktasiOku(ad, son));
}

constexpr std::size_t kEnUzunDosyaAdi = 150;

}  // namespace

temel::HataVeya<std::string> KlasorAdi(std::string_view ad) {
  // Every later test sees the cleaned name, and it is also what is returned, so a trailing dot
  // never reaches the device or leading-dot tests.
  const std::string_view temiz = temizle(ad);
  using H = temel::Hata;
  if (!temel::GecerliUtf8(temiz)) return std::unexpected(H("müşteri adı okunamadı"));
  if (temel::KodNoktasiSay(temiz) > kEnUzunAd)
    return std::unexpected(temel::Hataf("müşteri adı çok uzun (en çok %d harf)", kEnUzunAd));
  if (herhangi(temiz, yasakIsaret))
    return std::unexpected(H("müşteri adında < > : \" / \\ | ? * işaretleri olamaz"));
  if (herhangi(temiz, kontrolIsareti))
    return std::unexpected(H("müşteri adında görünmeyen bir işaret var"));
  if (herhangi(temiz, temel::BicimMi))
    return std::unexpected(
        H("müşteri adında ekranda görünmeyen bir işaret var (ad başka bir yerden kopyalanırken "
          "karışmış olabilir). Adı silip klavyeden yeniden yazın"));
  if (herhangi(temiz, temel::YerKaplamayanIsaretMi))
    return std::unexpected(
        H("müşteri adındaki harflerden biri iki parçalı yazılmış (ör. c ile ayrı bir çengel); "
          "adı klavyeden yeniden yazın"));
  if (temiz.starts_with('.')) return std::unexpected(H("müşteri adı nokta ile başlayamaz"));
  // The test runs on the cleaned name, so '  Con.Ltd ' is refused as 'Con.Ltd', whose part before
  // the first dot is CON.
  if (aygitAdi(temiz))
    return std::unexpected(
        temel::Hataf("%q Windows'ta bir aygıtın adı ve klasör adı olamaz; adı uzatın", temiz));
  // This test comes last, so a name of punctuation only, such as '---', or an empty cleaned name
  // still gets a message.
  if (musteri::DosyaAdi(temiz).empty())
    return std::unexpected(H("müşteri adında harf ya da rakam yok"));
  return std::string(temiz);
}

// Unlike KlasorAdi, the name is not cleaned: leading or trailing spaces and dots are refused
// rather than removed.
temel::Durum DosyaAdiUygun(std::string_view ad) {
  using H = temel::Hata;
  if (ad.empty() || !temel::GecerliUtf8(ad)) return std::unexpected(H("dosya adı okunamadı"));
  if (temel::KodNoktasiSay(ad) > kEnUzunDosyaAdi)
    return std::unexpected(temel::Hataf("dosya adı çok uzun (en çok %d harf)", kEnUzunDosyaAdi));
  if (herhangi(ad, yasakIsaret) || herhangi(ad, kontrolIsareti))
    return std::unexpected(H("dosya adında < > : \" / \\ | ? * ya da görünmeyen bir işaret var"));
  if (herhangi(ad, temel::BicimMi))
    return std::unexpected(
        H("dosya adında ekranda görünmeyen bir işaret var. Dosyanın adını elle yeniden yazın, "
          "sonra dosyayı yeniden getirin"));
  if (ad.ends_with('.') || ad.ends_with(' ') || bosluklaSinirli(ad))
    return std::unexpected(H("dosya adı boşlukla ya da noktayla bitiyor ya da boşlukla başlıyor"));
  if (cop(ad) || aygitAdi(ad)) return std::unexpected(H("bu adda bir dosyayı program okumaz"));
  // The comparison is case-sensitive, so 'Ozet.json' passes while 'ozet.json' and any name ending
  // in the temporary suffix are refused.
  if (ad == "ozet.json" || ad.ends_with(".yeni"))
    return std::unexpected(H("bu ad programın kendi dosyalarından birinin adı"));
  // PDF is tested before the general extension check so that it gets its own advice.
  if (temel::Kucult(uzanti(ad)) == ".pdf")
    return std::unexpected(H("PDF okunmaz; dökümü Excel ya da CSV olarak indirin"));
  if (!okunanUzanti(ad)) return std::unexpected(H(std::string(kOkunmayanBicim)));
  return {};
}

std::string adAnahtari(std::string_view ad) { return temel::Kucult(temel::Denk(ad)); }

bool okunanUzanti(std::string_view ad) {
  constexpr std::array<std::string_view, 6> uzantilar = {".xlsx", ".xlsm", ".xls",
                                                         ".csv",  ".txt",  ".json"};
  const std::string kucuk = temel::Kucult(uzanti(ad));
  return std::ranges::find(uzantilar, kucuk) != uzantilar.end();
}

bool aygitAdi(std::string_view ad) {
  // The body is the part before the first dot with trailing spaces dropped, compared in upper
  // case; so 'nul .x' and 'com1.txt' count as device names.
  std::string_view govde = ad.substr(0, ad.find('.'));
  while (govde.ends_with(' ')) govde.remove_suffix(1);
  const std::string buyuk = temel::Buyut(govde);
  constexpr std::array<std::string_view, 6> tekAdlar = {"CON", "PRN",    "AUX",
                                                        "NUL", "CONIN$", "CONOUT$"};
  for (std::string_view a : tekAdlar)
    if (buyuk == a) return true;
  if (!buyuk.starts_with("COM") && !buyuk.starts_with("LPT")) return false;
  const std::string_view sira = std::string_view(buyuk).substr(3);
  // COM or LPT must be followed by exactly one ASCII digit or one superscript one, two or three,
  // so 'COM10' and a bare 'LPT' are not device names.
  return (sira.size() == 1 && rakamMi(sira[0])) || sira == "¹" || sira == "²" || sira == "³";
}

bool ayAdi(std::string_view ad) {
  if (ad.size() != 7 || ad[4] != '-') return false;
  for (std::size_t i = 0; i < ad.size(); ++i)
    if (i != 4 && !rakamMi(ad[i])) return false;
  // For example, '2026-10' gives year 2026 and month 10; year 0000 and months 00 or 13 are refused
  // below.
  const int yil = (ad[0] - '0') * 1000 + (ad[1] - '0') * 100 + (ad[2] - '0') * 10 + (ad[3] - '0');
  const int ay = (ad[5] - '0') * 10 + (ad[6] - '0');
  return yil >= 1 && ay >= 1 && ay <= 12;
}

bool cop(std::string_view ad) {
  const std::string kucuk = temel::Kucult(ad);
  // Only the two fixed names are compared case-insensitively. The '~$' and dot prefixes are tested
  // on the name as given, and 'desktop.ini.bak' is not junk.
  return kucuk == "desktop.ini" || kucuk == "thumbs.db" || ad.starts_with("~$") ||
         ad.starts_with('.');
}

std::string geciciAdi(std::string_view hedef, std::string_view etiket) {
  return temel::Bicimle("%s.%s%s", hedef, etiket, kGeciciSonu);
}

bool geciciAdiMi(std::string_view ad) {
  if (!ad.ends_with(kGeciciSonu)) return false;
  ad.remove_suffix(kGeciciSonu.size());
  // Once the suffix is removed, the tag, its dot and at least one target character must remain, so
  // '.0123456789abcdef.yeni' is refused.
  if (ad.size() < kEtiketBoyu + 2) return false;
  const std::string_view etiket = ad.substr(ad.size() - kEtiketBoyu);
  // Only lower-case hexadecimal digits count, so 'ABCDEF' or a 'g' in the tag fails.
  return ad[ad.size() - kEtiketBoyu - 1] == '.' &&
         std::ranges::all_of(etiket, [](char c) { return rakamMi(c) || (c >= 'a' && c <= 'f'); });
}

bool geciciMi(std::string_view ad, std::string_view hedef) {
  // Apart from the bare old form, the rest must be exactly dot, tag and suffix (22 characters).
  // This puts the tag directly after hedef, so a longer target that merely starts with hedef does
  // not match.
  if (!ad.starts_with(hedef)) return false;
  const std::string_view kalan = ad.substr(hedef.size());
  return kalan == kGeciciSonu ||
         (kalan.size() == 1 + kEtiketBoyu + kGeciciSonu.size() && geciciAdiMi(ad));
}

}  // namespace calisma
