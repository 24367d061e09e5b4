#include "calisma/adlar.h"

#include <array>
#include <cstddef>

#include "musteri/musteri.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace calisma {

namespace {

constexpr std::size_t kEnUzunAd = 80;

bool yasakIsaret(char32_t kod) {
  constexpr std::u32string_view yasak = U"<>:\"/\\|?*";
  return yasak.find(kod) != std::u32string_view::npos;
}

bool kontrolIsareti(char32_t kod) { return kod <= 0x1F || (kod >= 0x7F && kod <= 0x9F); }

// Any code point of the text for which the test holds.
template <class Test>
bool herhangi(std::string_view metin, Test test) {
  for (std::size_t i = 0; i < metin.size();)
    if (test(temel::KodNoktasiOku(metin, i))) return true;
  return false;
}

std::string_view temizle(std::string_view ad) {
  ad = temel::Kirp(ad);
  while (!ad.empty() && (ad.back() == '.' || ad.back() == ' ')) ad.remove_suffix(1);
  return ad;
}

bool rakamMi(char c) { return c >= '0' && c <= '9'; }

}  // namespace

temel::HataVeya<std::string> KlasorAdi(std::string_view ad) {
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
  if (aygitAdi(temiz))
    return std::unexpected(
        temel::Hataf("%q Windows'ta bir aygıtın adı ve klasör adı olamaz; adı uzatın", temiz));
  if (musteri::DosyaAdi(temiz).empty())
    return std::unexpected(H("müşteri adında harf ya da rakam yok"));
  return std::string(temiz);
}

bool aygitAdi(std::string_view ad) {
  std::string_view govde = ad.substr(0, ad.find('.'));
  while (govde.ends_with(' ')) govde.remove_suffix(1);
  const std::string buyuk = temel::Buyut(govde);
  constexpr std::array<std::string_view, 6> tekAdlar = {"CON", "PRN",    "AUX",
                                                        "NUL", "CONIN$", "CONOUT$"};
  for (std::string_view a : tekAdlar)
    if (buyuk == a) return true;
  if (!buyuk.starts_with("COM") && !buyuk.starts_with("LPT")) return false;
  const std::string_view sira = std::string_view(buyuk).substr(3);
  return (sira.size() == 1 && rakamMi(sira[0])) || sira == "¹" || sira == "²" || sira == "³";
}

bool ayAdi(std::string_view ad) {
  if (ad.size() != 7 || ad[4] != '-') return false;
  for (std::size_t i = 0; i < ad.size(); ++i)
    if (i != 4 && !rakamMi(ad[i])) return false;
  const int yil = (ad[0] - '0') * 1000 + (ad[1] - '0') * 100 + (ad[2] - '0') * 10 + (ad[3] - '0');
  const int ay = (ad[5] - '0') * 10 + (ad[6] - '0');
  return yil >= 1 && ay >= 1 && ay <= 12;
}

bool cop(std::string_view ad) {
  const std::string kucuk = temel::Kucult(ad);
  return kucuk == "desktop.ini" || kucuk == "thumbs.db" || ad.starts_with("~$") ||
         ad.starts_with('.');
}

}  // namespace calisma
