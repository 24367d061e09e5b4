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

struct okunacakSayfa {
  std::string ad;
  std::uint64_t parca = 0;
};

// An opened workbook: what every sheet is read against, and the sheets to read in
// workbook order, each part once.
struct acikKitap {
  xlsxParcalari parcalar;
  std::unique_ptr<const metinListesi> ortak;
  std::vector<bool> stiller;
  bool tarih1904 = false;
  std::vector<okunacakSayfa> sayfalar;

  hucreBaglami baglam() const { return {*ortak, stiller, tarih1904}; }
};

temel::HataVeya<acikKitap> kitapAc(std::string_view icerik) {
  auto parcalar = xlsxParcalari::Ac(icerik);
  if (!parcalar)
    return std::unexpected(temel::Hata(
        "dosya bir .xlsx çalışma kitabı değil ya da bozuk; eski bir .xls ya da web sayfası .xlsx "
        "adıyla kaydedilmiş olabilir. Dosyayı Excel'de açıp .xlsx olarak yeniden kaydedin"));

  TEMEL_ATA(auto ortak, ortakMetinler(*parcalar));
  // Without readable styles the workbook still reads; its dates stay serial numbers.
  std::vector<bool> stiller = tarihStilleri(*parcalar).value_or(std::vector<bool>());
  TEMEL_ATA(auto liste, sayfaYollari(*parcalar));
  std::vector<okunacakSayfa> sayfalar;
  std::set<std::string, std::less<>> okunanlar;
  for (sayfaYolu& sayfa : liste.sayfalar) {
    const auto parca = parcalar->Bul(sayfa.yol);
    if (!parca || !okunanlar.insert(sayfa.yol).second) continue;
    sayfalar.push_back({std::move(sayfa.ad), *parca});
  }
  return acikKitap{std::move(*parcalar), std::make_unique<const metinListesi>(std::move(ortak)),
                   std::move(stiller), liste.tarih1904, std::move(sayfalar)};
}

// The chosen sheet with the shared strings its cells point into.
struct xlsxKitabi {
  std::unique_ptr<const metinListesi> ortak;
  secilenSayfa<xlsxSayfasi> secilen;
  bool tarih1904 = false;
};

temel::HataVeya<xlsxKitabi> sayfaSec(acikKitap kitap, std::string_view istenen) {
  const hucreBaglami baglam = kitap.baglam();
  sayfaSecici<xlsxSayfasi> secici(istenen);
  // Every sheet is read, also when one is asked for, so that the list of other sheets
  // holding a table is complete and a broken sheet anywhere is reported.
  for (okunacakSayfa& sayfa : kitap.sayfalar) {
    TEMEL_ATA(auto okunan, sayfaOku(kitap.parcalar, sayfa.parca, baglam));
    secici.ekle(std::move(sayfa.ad), std::move(okunan));
  }
  TEMEL_ATA(auto secilen, std::move(secici).bitir("XLSX içinde sayfa yok"));
  return xlsxKitabi{std::move(kitap.ortak), std::move(secilen), kitap.tarih1904};
}

}  // namespace

temel::HataVeya<kitapSonucu> xlsxOku(std::string_view icerik, std::string_view istenen) {
  TEMEL_ATA(auto acik, kitapAc(icerik));
  TEMEL_ATA(auto kitap, sayfaSec(std::move(acik), istenen));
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
  TEMEL_ATA(auto acik, kitapAc(icerik));
  Tablo t;
  // A workbook of one sheet (the usual export) that is to be read: there is nothing to
  // choose and no other sheet to list, so its rows go to the table as they are read.
  if (acik.sayfalar.size() == 1 && (istenen.empty() || acik.sayfalar[0].ad == istenen)) {
    TEMEL_ATA(auto izgarasi, sayfaTablosu(acik.parcalar, acik.sayfalar[0].parca, acik.baglam()));
    t = std::move(izgarasi.tablo);
    t.Sayfa = std::move(acik.sayfalar[0].ad);
  } else {
    TEMEL_ATA(auto kitap, sayfaSec(std::move(acik), istenen));
    TEMEL_ATA(auto izgarasi, kaynaktan(kitap.secilen.sayfa));
    t = std::move(izgarasi.tablo);
    t.Sayfa = std::move(kitap.secilen.ad);
    t.DigerSayfalar = std::move(kitap.secilen.digerSayfalar);
  }
  t.Tarih1904 = acik.tarih1904;
  return t;
}

}  // namespace tablo
