#include "uygula/calistir.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "fatura/fatura.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace uygula {
namespace {

// One side's files for one converter call, in input order.
struct tarafGrubu {
  std::string taraf;
  std::vector<donustur::Dosya> dosyalar;
};

// The files grouped by their side, or the default side when they name none; groups in
// the order their side is first met.
std::vector<tarafGrubu> tarafla(std::vector<donustur::Dosya>& dosyalar,
                                const std::string& varsayilan) {
  std::vector<tarafGrubu> gruplar;
  for (donustur::Dosya& d : dosyalar) {
    const std::string& taraf = d.Taraf.empty() ? varsayilan : d.Taraf;
    auto it = std::ranges::find(gruplar, taraf, &tarafGrubu::taraf);
    if (it == gruplar.end()) it = gruplar.insert(gruplar.end(), {taraf, {}});
    it->dosyalar.push_back(std::move(d));
  }
  return gruplar;
}

// The identity of one API response window: files of one export share all three.
struct yanit {
  std::int64_t boyut = 0;
  std::int64_t toplam = 0;
  std::int64_t kayit = 0;
  friend auto operator<=>(const yanit&, const yanit&) = default;
};

// The notes on one kind's files: sheets left unread, then pages missing from exports.
void dosyaNotlari(std::span<const donustur::Dosya> dosyalar, std::vector<std::string>& notlar) {
  for (const donustur::Dosya& d : dosyalar) {
    const tablo::Tablo& t = d.Tablo;
    if (t.DigerSayfalar.empty()) continue;
    notlar.push_back(temel::Bicimle(
        "%s: yalnız %q sayfası okundu; %s sayfasında da tablo var. Okunması gereken sayfa o ise "
        "kartta sayfayı değiştirin (komut satırında -sayfa dosya:sayfa ile); ayrı bir hesap ya "
        "da dönemse ayrı bir .xlsx olarak kaydedip ekleyin.",
        t.Ad, t.Sayfa, tirnakli(t.DigerSayfalar)));
  }
  for (std::string& satir : eksikSayfalar(dosyalar)) notlar.push_back(std::move(satir));
}

template <class Liste>
std::string birlestir(const Liste& liste, std::string_view ayrac) {
  return fmt::format("{}", fmt::join(liste, ayrac));
}

}  // namespace

std::string tirnakli(std::span<const std::string> adlar) {
  std::vector<std::string> tirnakli;
  tirnakli.reserve(adlar.size());
  for (const std::string& ad : adlar) tirnakli.push_back(temel::Tirnakla(ad));
  return birlestir(tirnakli, ", ");
}

std::vector<std::string> eksikSayfalar(std::span<const donustur::Dosya> dosyalar) {
  constexpr std::size_t kEnCokSayfa = 10;
  struct Pencere {
    yanit kimlik;
    std::map<std::int64_t, std::string> sayfalar;  // page number to the file carrying it
    bool bozuk = false;
  };
  std::vector<Pencere> pencereler;
  std::map<yanit, std::size_t> sira;
  std::vector<std::string> satirlar;
  for (const donustur::Dosya& d : dosyalar) {
    const auto& api = d.Tablo.APISayfa;
    if (!api || api->Toplam < 2) continue;
    const yanit kimlik{api->Boyut, api->Toplam, api->Kayit};
    const auto [it, yeni] = sira.try_emplace(kimlik, pencereler.size());
    if (yeni) pencereler.push_back({kimlik, {}, false});
    Pencere& p = pencereler[it->second];
    const auto [sayfa, eklendi] = p.sayfalar.try_emplace(api->No, d.Tablo.Ad);
    if (eklendi) continue;
    p.bozuk = true;
    satirlar.push_back(temel::Bicimle(
        "%s ile %s aynı API penceresinin %d. sayfasını taşıyor; sayfa ve kayıt sayısı aynı olan "
        "iki ayrı pencere de olabilir, bu dosyalar için eksik sayfa denetimi yapılamadı. "
        "Pencereleri ayrı ayrı yükleyip Dikkat notlarına bakın.",
        sayfa->second, d.Tablo.Ad, temel::SarmalTopla(api->No, 1)));
  }
  for (const Pencere& p : pencereler) {
    if (p.bozuk) continue;
    // Only pages within the window count as carried: a page number beyond it (a damaged
    // export, or one of another listing) must not hide a missing page.
    std::int64_t tasinan = 0;
    std::vector<std::string> adlar;
    for (const auto& [no, ad] : p.sayfalar) {
      adlar.push_back(ad);
      if (no >= 0 && no < p.kimlik.toplam) ++tasinan;
    }
    const std::int64_t eksik = p.kimlik.toplam - tasinan;
    if (eksik <= 0) continue;
    // The first missing pages lie among the carried ones and at most ten past them, so
    // the walk never reads all of a window that declares billions of pages.
    std::vector<std::string> liste;
    auto tasiyan = p.sayfalar.lower_bound(0);
    for (std::int64_t no = 0; no < p.kimlik.toplam && liste.size() < kEnCokSayfa; ++no) {
      if (tasiyan != p.sayfalar.end() && tasiyan->first == no) {
        ++tasiyan;
        continue;
      }
      liste.push_back(temel::Bicimle("%d. sayfa", no + 1));
    }
    const auto listelenen = static_cast<std::int64_t>(liste.size());
    if (eksik > listelenen) liste.push_back(temel::Bicimle("ve %d sayfa daha", eksik - listelenen));
    std::ranges::sort(adlar);
    satirlar.push_back(temel::Bicimle(
        "%s: API yanıtı %d sayfa ve %d kayıt, eksik: %s. Eksik sayfaları da indirip ekleyin; bu "
        "haliyle ödemeler eksik hesaplanır.",
        birlestir(adlar, ", "), p.kimlik.toplam, p.kimlik.kayit, birlestir(liste, ", ")));
  }
  return satirlar;
}

temel::HataVeya<rapor::Rapor> Calistir(const temel::Zaman& zaman, Girdi girdi) {
  if (girdi.Banka.empty() && !girdi.BankaGerekmez)
    return std::unexpected(temel::Hata("banka ekstresi seçilmedi"));
  if (girdi.Pazaryeri.empty() && girdi.Odeme.empty())
    return std::unexpected(temel::Hata("pazar yeri ya da ödeme kuruluşu dosyası seçilmedi"));

  // Names and notes are read before the files move into their side groups.
  std::vector<std::string> adlar;
  for (const auto* liste : {&girdi.Odeme, &girdi.Pazaryeri, &girdi.Banka})
    for (const donustur::Dosya& d : *liste) adlar.push_back(d.Tablo.Ad);
  std::vector<std::string> notlar;
  for (const auto* liste : {&girdi.Pazaryeri, &girdi.Odeme, &girdi.Banka})
    dosyaNotlari(*liste, notlar);

  donustur::Sonuc sonuc;
  for (tarafGrubu& g : tarafla(girdi.Odeme, girdi.OdemeTaraf))
    donustur::Odeme(sonuc, g.dosyalar, g.taraf);
  for (tarafGrubu& g : tarafla(girdi.Pazaryeri, girdi.PazaryeriTaraf))
    donustur::Pazaryeri(sonuc, g.dosyalar, g.taraf);
  const std::vector<donustur::Taraf> taraflar =
      girdi.Taraflar ? std::move(*girdi.Taraflar) : donustur::VarsayilanTaraflar();
  for (donustur::Dosya& d : girdi.Banka) donustur::Banka(sonuc, taraflar, d);
  sonuc.Dikkat.insert(sonuc.Dikkat.end(), notlar.begin(), notlar.end());
  sonuc.Tamamla();

  if (!sonuc.EslemeHatalari.empty())
    return std::unexpected(temel::Hata("sütun seçimi: " + birlestir(sonuc.EslemeHatalari, "; ")));
  if (!sonuc.Hatalar.empty())
    return std::unexpected(temel::Hata("şu satırlar okunamadı, rapor hazırlanmadı: " +
                                       birlestir(sonuc.Hatalar, "; ")));
  if (!girdi.Banka.empty() && sonuc.BankaHareket == 0)
    return std::unexpected(temel::Hata(
        "banka dosyalarında okunabilen hiçbir hareket yok; Tarih ve tutar sütunlarını kontrol "
        "edin"));

  if (sonuc.Beklenen.empty()) {
    std::string satir =
        "Dosyalardan beklenen ödeme çıkmadı: pazar yeri satırlarının hiçbiri bir ödeme emrine "
        "bağlı değil ya da ödeme kuruluşu dosyasında hakediş yok";
    if (!sonuc.Bekleyen.empty()) satir += "; ödeme emri bekleyen satırlar 4. bölümde";
    satir +=
        ". Sütun seçimleri doğruysa bu rapor bankadaki girişleri gösterir; yanlışsa Geri ile "
        "düzeltin.";
    sonuc.Dikkat.insert(sonuc.Dikkat.begin(), std::move(satir));
  }

  TEMEL_ATA(rapor::Rapor r, rapor::Hazirla(std::move(sonuc), std::move(adlar), zaman));
  r.Denetim = denetim::Denetle(r.Satirlar, girdi.Esikler, girdi.Anlasmalar);
  r.Faturalar = fatura::Listele(r.Satirlar, zaman);
  r.KDV = girdi.KDV;
  r.Cizelge = stopaj::Hazirla(r.Satirlar, girdi.KDV);
  r.Urunler = urun::Hesapla(r.Satirlar, girdi.Maliyetler);
  return r;
}

}  // namespace uygula
