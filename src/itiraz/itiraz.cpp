/*
 * Turns an audit's findings into dispute groups, one per channel and check, and writes each
 * group's letter. Hazirla reads sonuc.Bulgular once and routes each finding through a map from its
 * (channel, check) pair to a group index. It copies the finding into a Kalem with its day counts
 * and adds its amount to the group's wrapping total. The groups are then stably sorted by channel,
 * and Grup::Metin renders a prepared group with the check's wording from Cumle.
 */
#include "itiraz/itiraz.h"

#include <algorithm>
#include <array>
#include <utility>

#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/sayi.h"
#include "temel/takvim.h"

namespace itiraz {
namespace {

using Cumleler = std::array<std::pair<std::string_view, std::string_view>, 5>;

// Check name to its letter sentence; Cumle searches these five entries linearly, and a check not
// listed here is written as its own name.
constexpr Cumleler kCumleler{{
    {denetim::KontrolSikOran,
     "uygulanan komisyon oranı, aynı ürünün bu dönemdeki öbür siparişlerinde en sık uygulanan "
     "orandan yüksek görünüyor"},
    {denetim::KontrolAnlasilanOran,
     "uygulanan komisyon oranı, mağazamız için anlaşılan orandan yüksek görünüyor"},
    {denetim::KontrolIkinciKargo, "aynı pakete ikinci bir kargo bedeli yansıtılmış görünüyor"},
    {denetim::KontrolIadeKomisyonu,
     "sipariş iade edilmiş, ancak ekstrede komisyon iadesi satırı görünmüyor"},
    {denetim::KontrolBildirimSuresi,
     "yeni komisyon oranı, değişikliğin bize bildirildiği günden sonraki süre dolmadan "
     "uygulanmış görünüyor"},
}};

// The day count of t's calendar date in its own zone.
std::int64_t gunSirasi(const temel::Zaman& t) {
  // Reads the date fields in t's own zone, so day counts compare calendar dates: 23:30 and 00:10
  // the next day differ by one.
  return temel::takvim::GunSirasi(t.Yil(), t.Ay(), t.Gun());
}

}  // namespace

temel::Zaman gunBasi(const temel::Zaman& t) {
  return temel::Zaman::Tarih(t.Yil(), t.Ay(), t.Gun(), 0, 0, 0, 0, temel::UTC);
}

std::int64_t GecenGun(const temel::Zaman& tarih, const temel::Zaman& simdi) {
  return gunSirasi(simdi) - gunSirasi(tarih);
}

std::string_view Cumle(std::string_view kontrol) {
  const auto it = std::ranges::find(kCumleler, kontrol, &Cumleler::value_type::first);
  return it == kCumleler.end() ? kontrol : it->second;
}

std::vector<Grup> Hazirla(const Sureler& sureler, const temel::Zaman& simdi,
                          const denetim::Sonuc& sonuc) {
  std::vector<Grup> gruplar;
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> sira;
  for (const denetim::Bulgu& b : sonuc.Bulgular) {
    // The new group's index is the vector's size before the push below; a repeated pair finds its
    // earlier index instead.
    const auto [it, yeni] = sira.try_emplace({b.Kanal, b.Kontrol}, gruplar.size());
    if (yeni) {
      Grup g;
      g.Kanal = b.Kanal;
      g.Kontrol = b.Kontrol;
      // A missing, zero or negative period leaves Sure at 0, which later keeps Kalan unset.
      if (const auto sure = sureler.find(b.Kanal); sure != sureler.end() && sure->second > 0)
        g.Sure = sure->second;
      gruplar.push_back(std::move(g));
    }
    // Taken after any push_back, so a reallocation cannot leave it dangling.
    Grup& g = gruplar[it->second];
    Kalem k;
    k.SiparisNo = b.SiparisNo;
    k.Urun = b.Urun;
    k.Tarih = b.Tarih;
    k.Tutar = b.Tutar;
    k.Olcu = b.Olcu;
    k.Dosya = b.Dosya;
    k.Yer = b.Yer;
    if (!b.Tarih.SifirMi()) {
      k.Gecen = GecenGun(b.Tarih, simdi);
      if (g.Sure > 0) {
        // Wrapping subtraction: 15 allowed and 20 passed gives -5, five days late.
        k.Kalan = temel::SarmalCikar(g.Sure, k.Gecen);
        k.KalanVar = true;
      }
    }
    g.Toplam = temel::SarmalTopla(g.Toplam, k.Tutar);
    g.Kalemler.push_back(std::move(k));
  }
  // Stable, so each channel's groups keep the order of their first finding; std::string compares
  // bytewise.
  std::ranges::stable_sort(gruplar, {}, &Grup::Kanal);
  return gruplar;
}

std::string Grup::Metin(std::string_view donem) const {
  const std::string kanal = donustur::TarafAdi(Kanal);
  std::string metin = "Merhaba,\n\n";
  if (!donem.empty())
    metin += temel::Bicimle("%s dönemine ait %s ekstremizde ", donem, kanal);
  else
    metin += temel::Bicimle("%s ekstremizde ", kanal);
  // Singular or plural wording by item count; Toplam is in kuruş, and TL prints 12345 as 123,45.
  if (Kalemler.size() == 1)
    metin += temel::Bicimle(
        "%d siparişte %s. Bu siparişte sorduğumuz tutar %s TL. Sipariş ve karşılaştırdığımız "
        "ölçü aşağıdadır:",
        Kalemler.size(), Cumle(Kontrol), donustur::TL(Toplam));
  else
    metin += temel::Bicimle(
        "%d siparişte %s. Bu siparişlerde sorduğumuz tutar toplam %s TL. Siparişler ve "
        "karşılaştırdığımız ölçü aşağıdadır:",
        Kalemler.size(), Cumle(Kontrol), donustur::TL(Toplam));
  metin += "\n\n";
  for (const Kalem& k : Kalemler) {
    metin += "- ";
    metin += k.SiparisNo.empty() ? "sipariş numarası yok" : k.SiparisNo;
    if (!k.Tarih.SifirMi()) metin += " (" + k.Tarih.Bicimle("02.01.2006") + ")";
    metin += ": " + donustur::TL(k.Tutar) + " TL";
    if (!k.Olcu.empty()) metin += "; " + k.Olcu;
    metin += "\n";
  }
  metin += "\nKontrol edilmesini rica ederiz.";
  return metin;
}

}  // namespace itiraz
