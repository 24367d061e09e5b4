#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tablo/xlsx_ic.h"
#include "temel/bicim.h"

namespace tablo {

temel::HataVeya<kitapSonucu> xlsxOku(std::string_view icerik, std::string_view istenen) {
  auto parcalar = xlsxParcalari::Ac(icerik);
  if (!parcalar)
    return std::unexpected(temel::Hata(
        "dosya bir .xlsx çalışma kitabı değil ya da bozuk; eski bir .xls ya da web sayfası .xlsx "
        "adıyla kaydedilmiş olabilir. Dosyayı Excel'de açıp .xlsx olarak yeniden kaydedin"));

  TEMEL_ATA(const auto ortak, ortakMetinler(*parcalar));
  // Without readable styles the workbook still reads; its dates stay serial numbers.
  const std::vector<bool> stiller = tarihStilleri(*parcalar).value_or(std::vector<bool>());
  TEMEL_ATA(auto liste, sayfaYollari(*parcalar));
  const hucreBaglami baglam{ortak, stiller, liste.tarih1904};

  sayfaSecici secici(istenen);
  std::set<std::string, std::less<>> okunanlar;
  // Every sheet is read, also when one is asked for, so that the list of other sheets
  // holding a table is complete and a broken sheet anywhere is reported.
  for (sayfaYolu& sayfa : liste.sayfalar) {
    const auto parca = parcalar->Bul(sayfa.yol);
    if (!parca || !okunanlar.insert(sayfa.yol).second) continue;
    TEMEL_ATA(auto izgarasi, sayfaOku(*parcalar, *parca, baglam));
    secici.ekle(std::move(sayfa.ad), std::move(izgarasi));
  }
  return std::move(secici).bitir(liste.tarih1904, "XLSX içinde sayfa yok");
}

}  // namespace tablo
