#include <iterator>
#include <map>

#include "tablo/ole2_ic.h"
#include "tablo/sayfa_secici_ic.h"
#include "tablo/xls_ic.h"

namespace tablo {

namespace {

temel::HataVeya<std::string_view> kitapAkisi(const ole2& kap, std::string& tampon, bool& kitapAdi) {
  auto akis = kap.akis("Workbook", tampon);
  kitapAdi = akis && akis->empty();
  if (kitapAdi) akis = kap.akis("Book", tampon);
  if (akis && akis->empty())
    return std::unexpected(temel::Hata(
        "dosyada bir Excel çalışma kitabı yok; dosyayı Excel'de açıp .xlsx olarak kaydedin"));
  return akis;
}

}  // namespace

temel::HataVeya<Tablo> xlsTablo(std::string_view icerik, std::string_view sayfa) {
  TEMEL_ATA(auto kap, ole2Ac(icerik));
  // The workbook stream, in the file's bytes or put together here.
  std::string tampon;
  bool kitapAdi = false;
  TEMEL_ATA(const std::string_view akis, kitapAkisi(kap, tampon, kitapAdi));
  TEMEL_ATA(auto genel, genelOku(akis, kitapAdi));

  sayfaSecici<xlsSayfasi> secici(sayfa);
  std::int64_t hucre = 0;
  // Stream spans of the worksheets read, start to end. A forged workbook may list one
  // worksheet offset many times: it is read once, and a repeat is neither read, nor
  // chosen, nor listed. Worksheets that overlap otherwise are damage; refusing them
  // keeps every byte of the stream walked at most once.
  std::map<std::size_t, std::size_t> okunanlar;
  for (biffSayfa& s : genel.sayfalar) {
    if (okunanlar.contains(s.pos)) continue;
    const auto sonraki = okunanlar.upper_bound(s.pos);
    if (sonraki != okunanlar.begin() && std::prev(sonraki)->second > s.pos)
      return std::unexpected(okunamaz());
    const std::size_t sinir = sonraki == okunanlar.end() ? akis.size() : sonraki->first;
    TEMEL_ATA(auto okunan, biffSayfaOku(akis.substr(0, sinir), s.pos, genel, hucre));
    okunanlar.emplace(s.pos, okunan.son);
    secici.ekle(std::move(s.ad), std::move(okunan.sayfa));
  }
  TEMEL_ATA(auto secilen, std::move(secici).bitir("dosyada okunacak sayfa yok"));
  TEMEL_ATA(auto izgarasi, kaynaktan(secilen.sayfa));
  Tablo& t = izgarasi.tablo;
  t.Tarih1904 = genel.tarih1904;
  t.Sayfa = std::move(secilen.ad);
  t.DigerSayfalar = std::move(secilen.digerSayfalar);
  return std::move(t);
}

}  // namespace tablo
