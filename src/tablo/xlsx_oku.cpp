#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tablo/xlsx.h"
#include "temel/bicim.h"

namespace tablo {
namespace {

std::string virgulle(const std::vector<std::string>& adlar) {
  std::string metin;
  for (const std::string& ad : adlar) {
    if (!metin.empty()) metin += ", ";
    metin += ad;
  }
  return metin;
}

// Whether header detection finds a table with at least one data row in the sheet.
bool tabloVar(const sayfaIzgarasi& izgarasi) {
  const auto tablo = izgaradan(izgarasi.satirlar, izgarasi.kaynak);
  return tablo && !tablo->tablo.Satirlar.empty();
}

}  // namespace

temel::HataVeya<kitapSonucu> xlsxOku(std::string_view icerik, std::string_view istenen) {
  auto parcalar = xlsxParcalari::Ac(icerik);
  if (!parcalar)
    return std::unexpected(temel::Hata(
        "dosya bir .xlsx çalışma kitabı değil ya da bozuk; eski bir .xls ya da web sayfası .xlsx "
        "adıyla kaydedilmiş olabilir. Dosyayı Excel'de açıp .xlsx olarak yeniden kaydedin"));

  const auto ortak = ortakMetinler(*parcalar);
  if (!ortak) return std::unexpected(ortak.error());
  // Without readable styles the workbook still reads; its dates stay serial numbers.
  const std::vector<bool> stiller = tarihStilleri(*parcalar).value_or(std::vector<bool>());
  auto liste = sayfaYollari(*parcalar);
  if (!liste) return std::unexpected(std::move(liste).error());
  const hucreBaglami baglam{*ortak, stiller, liste->tarih1904};

  kitapSonucu sonuc;
  bool secildi = false;
  std::int64_t seciliDolu = -1;
  std::vector<std::string> tabloSayfalari;
  std::set<std::string, std::less<>> okunanlar;
  // Every sheet is read, also when one is asked for, so that the list of other sheets
  // holding a table is complete and a broken sheet anywhere is reported.
  for (sayfaYolu& sayfa : liste->sayfalar) {
    const auto parca = parcalar->Bul(sayfa.yol);
    if (!parca || !okunanlar.insert(sayfa.yol).second) continue;
    auto izgarasi = sayfaOku(*parcalar, *parca, baglam);
    if (!izgarasi) return std::unexpected(std::move(izgarasi).error());

    std::int64_t dolu = 0;
    for (const izgaraSatiri& satir : izgarasi->satirlar)
      if (doluSay(satir) > 0) ++dolu;
    if (tabloVar(*izgarasi)) tabloSayfalari.push_back(sayfa.ad);

    const bool sec = istenen.empty() ? dolu > seciliDolu : sayfa.ad == istenen;
    if (!sec) continue;
    secildi = true;
    seciliDolu = dolu;
    sonuc.satirlar = std::move(izgarasi->satirlar);
    sonuc.kaynak = std::move(izgarasi->kaynak);
    sonuc.sayfa = std::move(sayfa.ad);
  }

  if (!secildi) {
    if (istenen.empty()) return std::unexpected(temel::Hata("XLSX içinde sayfa yok"));
    return std::unexpected(temel::Hataf("dosyada %q sayfası yok (tablo olan sayfalar: %s)", istenen,
                                        virgulle(tabloSayfalari)));
  }
  sonuc.tarih1904 = liste->tarih1904;
  for (std::string& ad : tabloSayfalari)
    if (ad != sonuc.sayfa) sonuc.digerSayfalar.push_back(std::move(ad));
  return sonuc;
}

}  // namespace tablo
