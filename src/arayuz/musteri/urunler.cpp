/*
 * Turns the product table of a stored report into the rows of the product profitability page. Each
 * product becomes a display row with its trace lines. A total row sums the products, an unbound
 * row is added when one exists, and ads, tax and payments become customer-level rows of debit
 * minus credit. saglamaKarsilastir puts the raw totals the table accounted for beside the
 * marketplace entries of the report's reconciliation. urunler gathers all of this, adds agreed
 * rates by barcode and hands it to the page template.
 */
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/musteri/karsilastirma_ic.h"
#include "arayuz/musteri/musteri_yolu_ic.h"
#include "arayuz/musteri/urunler_ic.h"
#include "arayuz/musteri/urunler_sablon_ic.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/sunucu.h"
#include "stopaj/stopaj.h"
#include "temel/sayi.h"

namespace arayuz {

namespace {

// Adds count, credit and debit, each through temel::SarmalTopla.
void toplamaEkle(urun::Toplam& t, const urun::Toplam& e) {
  t.Adet = temel::SarmalTopla(t.Adet, e.Adet);
  t.Alacak = temel::SarmalTopla(t.Alacak, e.Alacak);
  t.Borc = temel::SarmalTopla(t.Borc, e.Borc);
}

izSatiri izSatiriOf(const urun::Iz& iz) {
  return {donustur::TarafAdi(iz.Kanal),
          iz.Dosya,
          iz.Yer,
          ekranTurAdi(iz.Tur),
          iz.SiparisNo,
          iz.Tarih.SifirMi() ? std::string() : tarih(iz.Tarih),
          ekranTL(iz.Alacak),
          ekranTL(iz.Borc)};
}

// A customer-level row: debit minus credit with its row count.
std::pair<std::string, std::int64_t> duzeySatiri(const urun::Toplam& t) {
  // For example, debit 1500 and credit 200 show as 1300 TL, with the row count beside it.
  return {donustur::TL(temel::SarmalCikar(t.Borc, t.Alacak)), t.Adet};
}

}  // namespace

// The amounts become display strings here. The ratio strings come from the raw kuruş and counts,
// not from the display strings.
urunSatiri urunSatiriOf(const urun::Urun& u) {
  urunSatiri s;
  s.Barkod = u.Barkod;
  for (const std::string& k : u.Kanallar)
    s.Kanallar += (s.Kanallar.empty() ? "" : ", ") + donustur::TarafAdi(k);
  s.SatisAdet = u.SatisAdet;
  s.IadeAdet = u.IadeAdet;
  s.Bilinmeyen = u.Bilinmeyen;
  s.Satis = ekranTL(u.Satis);
  s.Komisyon = ekranTL(u.Komisyon);
  s.Indirim = ekranTL(u.PlatformIndirimi);
  s.Iade = ekranTL(u.Iade);
  s.Diger = ekranTL(u.Diger);
  s.Net = ekranTL(u.Net);
  s.KomisyonOrani = yuzde(u.Komisyon, u.Satis);
  // The return ratio is left empty when nothing was sold, rather than dividing by zero.
  if (u.SatisAdet > 0) s.IadeOrani = yuzde(u.IadeAdet, u.SatisAdet);
  // Cost fields stay empty unless the product has a cost. KalanEksi lets the template mark a
  // negative remainder.
  if (u.MaliyetVar) {
    s.Maliyet = ekranTL(u.Maliyet);
    s.IadeMaliyeti = ekranTL(u.IadeMaliyeti);
    s.Kalan = ekranTL(u.Kalan);
    s.KalanEksi = u.Kalan < 0;
  }
  if (u.Kopya != 0) s.Kopya = ekranTL(u.Kopya);
  s.Satirlar.reserve(u.Satirlar.size());
  for (const urun::Iz& iz : u.Satirlar) s.Satirlar.push_back(izSatiriOf(iz));
  s.SatirSayisi = u.Ham.Adet;
  // Raw rows minus the trace rows kept. For example, 120 raw rows with 50 kept gives 70 not shown.
  s.GosterilmeyenSatir =
      temel::SarmalCikar(u.Ham.Adet, static_cast<std::int64_t>(u.Satirlar.size()));
  return s;
}

// Sums the products' amounts and raw totals. Barcode, channels, trace rows and cost fields are not
// summed, so the total row built from this shows no trace lines and reports every raw row as not
// shown.
urun::Urun urunToplami(std::span<const urun::Urun> urunler) {
  using temel::SarmalTopla;
  urun::Urun t;
  for (const urun::Urun& u : urunler) {
    t.SatisAdet = SarmalTopla(t.SatisAdet, u.SatisAdet);
    t.IadeAdet = SarmalTopla(t.IadeAdet, u.IadeAdet);
    t.Satis = SarmalTopla(t.Satis, u.Satis);
    t.Komisyon = SarmalTopla(t.Komisyon, u.Komisyon);
    t.PlatformIndirimi = SarmalTopla(t.PlatformIndirimi, u.PlatformIndirimi);
    t.Iade = SarmalTopla(t.Iade, u.Iade);
    t.Diger = SarmalTopla(t.Diger, u.Diger);
    t.SatirIci = SarmalTopla(t.SatirIci, u.SatirIci);
    t.Kopya = SarmalTopla(t.Kopya, u.Kopya);
    t.Net = SarmalTopla(t.Net, u.Net);
    toplamaEkle(t.Ham, u.Ham);
  }
  return t;
}

// The table side is every product's raw total plus the unbound, ad, tax and payment totals. The
// reconciliation side takes only entries whose source is "pazaryeri", so the two should match when
// every marketplace row was placed.
saglamaKarsilastirmasi saglamaKarsilastir(const rapor::Rapor& r) {
  saglamaKarsilastirmasi s;
  const urun::Tablo& t = r.Urunler;
  for (const urun::Urun& u : t.Urunler) toplamaEkle(s.Tablo, u.Ham);
  for (const urun::Toplam* e : {&t.Baglanmayan.Ham, &t.Reklam, &t.Vergi, &t.Odeme})
    toplamaEkle(s.Tablo, *e);
  for (const donustur::TurSaglama& d : r.Saglama)
    if (d.Kaynak == "pazaryeri") toplamaEkle(s.Saglama, {d.Adet, d.Alacak, d.Borc});
  return s;
}

void MusteriYolu::urunler(Yazici& w, const kayitliRapor& k, std::string_view id) {
  const urun::Tablo& t = k.Rapor.Urunler;
  std::map<std::string, std::string> anlasilan;
  // Agreed rates need an open folder. If the folder cannot be opened, or anlasilanOranlar returns
  // nothing, the map stays empty and rows get no agreed rate.
  if (!k.Klasor.empty())
    if (auto acik = klasorAcik(k.Klasor)) {
      // An unreadable list only leaves the agreed rates out.
      auto oranlar = (*acik)->OranlarOku(k.Musteri);
      if (auto metinler =
              anlasilanOranlar(oranlar ? *oranlar : std::vector<calisma::Oran>{}, k.Ay, t.Urunler))
        anlasilan = std::move(*metinler);
    }

  sablon::UrunlerVerisi v;
  v.Ornek = k.Ornek;
  v.Id = id;
  v.Satirlar.reserve(t.Urunler.size());
  for (const urun::Urun& u : t.Urunler) {
    urunSatiri s = urunSatiriOf(u);
    // Only products whose barcode has an agreed rate get one, so the template shows only rates
    // that were worked out.
    if (const auto o = anlasilan.find(u.Barkod); o != anlasilan.end()) s.Anlasilan = o->second;
    v.Satirlar.push_back(std::move(s));
  }
  v.UrunSayisi = static_cast<std::int64_t>(t.Urunler.size());
  v.MaliyetsizUrun = t.MaliyetsizUrun;
  v.Musteri = k.Musteri;
  v.Ay = stopaj::AyAdi(k.Ay);
  v.Klasor = k.Klasor;
  v.Toplam = urunSatiriOf(urunToplami(t.Urunler));
  // The unbound row is added only when some raw row went unbound.
  if (t.Baglanmayan.Ham.Adet > 0) v.Baglanmayan = urunSatiriOf(t.Baglanmayan);
  std::tie(v.Reklam, v.ReklamAdet) = duzeySatiri(t.Reklam);
  std::tie(v.Vergi, v.VergiAdet) = duzeySatiri(t.Vergi);
  std::tie(v.Odeme, v.OdemeAdet) = duzeySatiri(t.Odeme);
  v.Saglama = saglamaKarsilastir(k.Rapor);

  sablon::Cerceve c;
  const std::string kim = k.kim();
  // An empty kim gives the bare title instead of a trailing colon.
  c.SayfaAdi = kim.empty() ? "Ürün kârlılığı" : "Ürün kârlılığı: " + kim;
  c.Iz = k.iz(id, "Ürün kârlılığı", {});
  c.Klasor = k.Klasor;
  c.Id = id;
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::urunler(h, cc, v); },
      std::move(c));
}

}  // namespace arayuz
