#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tablo/sayfa_secici_ic.h"
#include "tablo/xlsx_ic.h"
#include "temel/bicim.h"

namespace tablo {

namespace {

// The chosen sheet with the shared strings its cells point into, and the parts, whose
// share of the pool is held until the table is made of them.
struct xlsxKitabi {
  xlsxParcalari parcalar;
  std::unique_ptr<const metinListesi> ortak;
  secilenSayfa<xlsxSayfasi> secilen;
  bool tarih1904 = false;
};

temel::HataVeya<xlsxKitabi> kitapOku(std::string_view icerik, std::string_view istenen) {
  auto parcalar = xlsxParcalari::Ac(icerik);
  if (!parcalar)
    return std::unexpected(temel::Hata(
        "dosya bir .xlsx çalışma kitabı değil ya da bozuk; eski bir .xls ya da web sayfası .xlsx "
        "adıyla kaydedilmiş olabilir. Dosyayı Excel'de açıp .xlsx olarak yeniden kaydedin"));

  TEMEL_ATA(auto ortakOkunan, ortakMetinler(*parcalar));
  // The cells point into the shared strings, which therefore stay in one place.
  auto ortak = std::make_unique<const metinListesi>(std::move(ortakOkunan));
  // Without readable styles the workbook still reads; its dates stay serial numbers.
  const std::vector<sayiBicimi> stiller =
      tarihStilleri(*parcalar).value_or(std::vector<sayiBicimi>());
  TEMEL_ATA(auto liste, sayfaYollari(*parcalar));
  const hucreBaglami baglam{*ortak, stiller, liste.tarih1904};

  sayfaSecici<xlsxSayfasi> secici(istenen);
  std::set<std::string, std::less<>> okunanlar;
  // Every sheet is read, also when one is asked for, so that the list of other sheets
  // holding a table is complete and a broken sheet anywhere is reported.
  for (sayfaYolu& sayfa : liste.sayfalar) {
    const auto parca = parcalar->Bul(sayfa.yol);
    if (!parca || !okunanlar.insert(sayfa.yol).second) continue;
    TEMEL_ATA(auto okunan, sayfaOku(*parcalar, *parca, baglam));
    secici.ekle(std::move(sayfa.ad), std::move(okunan));
  }
  TEMEL_ATA(auto secilen, std::move(secici).bitir("XLSX içinde sayfa yok"));
  return xlsxKitabi{std::move(*parcalar), std::move(ortak), std::move(secilen), liste.tarih1904};
}

}  // namespace

temel::HataVeya<kitapSonucu> xlsxOku(std::string_view icerik, std::string_view istenen) {
  TEMEL_ATA(auto kitap, kitapOku(icerik, istenen));
  xlsxSayfasi& sayfa = kitap.secilen.sayfa;
  kitapSonucu sonuc{.satirlar = {},
                    .kaynak = {},
                    .tarih1904 = kitap.tarih1904,
                    .sayfa = std::move(kitap.secilen.ad),
                    .digerSayfalar = std::move(kitap.secilen.digerSayfalar)};
  for (std::size_t i = 0; i < sayfa.SatirSayisi(); ++i) {
    sonuc.satirlar.push_back(izgarayaAl(sayfa.Satir(i)));
    sonuc.kaynak.push_back(sayfa.No(i));
  }
  return sonuc;
}

temel::HataVeya<Tablo> xlsxTablo(std::string_view icerik, std::string_view istenen) {
  TEMEL_ATA(auto kitap, kitapOku(icerik, istenen));
  TEMEL_ATA(auto izgarasi, kaynaktan(kitap.secilen.sayfa));
  Tablo& t = izgarasi.tablo;
  t.Tarih1904 = kitap.tarih1904;
  t.Sayfa = std::move(kitap.secilen.ad);
  t.DigerSayfalar = std::move(kitap.secilen.digerSayfalar);
  return std::move(t);
}

}  // namespace tablo
