/*
 * Turns a month's report into the figures and wording a customer sees, and serves the customer
 * report page. Agency labels are mapped to the seller's words through one table; musteriOzetiOf,
 * gelmeyenOf and musteriAyiOf derive the summary, the table of unarrived amounts and the page's
 * month data from the same rapor::Rapor. Type lines are grouped by channel, products are totalled
 * and split into the first n and the rest, and a brand logo becomes a data URL. The route opens
 * the folder, reads brand and agreed rates, releases the folder, then builds the data and renders
 * it. Sums go through temel::SarmalTopla.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/musteri/musteri_ic.h"
#include "arayuz/musteri/musteri_sablon_ic.h"
#include "arayuz/musteri/musteri_yolu_ic.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/sunucu.h"
#include "temel/ozet.h"

namespace arayuz {

namespace {

// Agency label → the seller's words. The labels are the report's and the report page's
// own constants, so that a label changed there cannot silently miss its wording here.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kMusteriDili{{
    {kParcaEksikYatan, "Eksik yatan hakedişlerin yatmayan kısmı"},
    {kParcaGorunmeyen, "Bankada görünmesi gerekirken görünmeyen ödemeler"},
    {kParcaDenetim, "Platforma sorulacak kesintiler"},
    {rapor::TurZamanlama, "geç yattı"},
    {rapor::TurKismi, "eksik yattı"},
    {rapor::TurKomisyon, "eksik yattı"},
    {rapor::TurTolerans, "küçük tutar farkı"},
    {rapor::TurKarsiligiYok, "bankada görünmüyor"},
    {rapor::TurTekAday, "kontrol ediliyor"},
    {rapor::TurBirdenCokAday, "kontrol ediliyor"},
    {rapor::TurBelirsiz, "kontrol ediliyor"},
    {rapor::TurMukerrer, "iki kez görünüyor"},
    {rapor::TurIade, "ters yönde bir hareket"},
    {rapor::KaynakBeklenen, "pazar yerinin bildirdiği ödeme"},
    {rapor::KaynakBanka, "bankanızdaki hareket"},
    {rapor::SinifAdlari[2], "Karşılığı olabilecek bir banka hareketi var, kontrol ediliyor"},
}};

// Adet counts products, while SatisAdet and IadeAdet add up the products' own counts.
void urunEkle(urunOzeti& o, const urun::Urun& u) {
  using temel::SarmalTopla;
  ++o.Adet;
  o.SatisAdet = SarmalTopla(o.SatisAdet, u.SatisAdet);
  o.IadeAdet = SarmalTopla(o.IadeAdet, u.IadeAdet);
  o.Satis = SarmalTopla(o.Satis, u.Satis);
  o.Komisyon = SarmalTopla(o.Komisyon, u.Komisyon);
  o.Net = SarmalTopla(o.Net, u.Net);
  o.Kalan = SarmalTopla(o.Kalan, u.Kalan);
}

}  // namespace

// Searches the 16 pairs in order; an unknown label is returned unchanged, so the returned view
// then refers to the caller's text and lives only as long as it does.
std::string_view musteriAdiOf(std::string_view etiket) {
  for (const auto& [ajans, musteri] : kMusteriDili)
    if (ajans == etiket) return musteri;
  return etiket;
}

musteriOzeti musteriOzetiOf(const rapor::Rapor& r) {
  using temel::SarmalTopla;
  musteriOzeti o;
  o.Beklenen = r.ToplamBeklenen;
  o.GecGelen = r.Siniflar[0].Tutar;
  // Arrived is the paid total plus class 0's amount plus class 1's paid part, e.g. 900 + 50 + 30 =
  // 980.
  o.Gelen = SarmalTopla(SarmalTopla(r.ToplamYatan, r.Siniflar[0].Tutar), r.Siniflar[1].Yatan);
  o.Sorulacak = r.Sorulacak();
  o.BankaSonrasi = r.BankaSonrasi;
  return o;
}

// Classes 1 and 3 always get a row, class 2 only with payments, the excess only when positive. The
// total is the summary's Yatmayan, not the sum of the rows; when they differ, a row with count 0
// takes the gap, e.g. total 500 and rows 450 add a row of 50.
gelmeyenTablosu gelmeyenOf(const rapor::Rapor& r) {
  gelmeyenTablosu t;
  const auto satir = [&t](std::string_view ad, const rapor::Sinif& s) {
    t.Satirlar.push_back({std::string(ad), s.Odeme, s.Tutar});
  };
  satir(musteriAdiOf(kParcaEksikYatan), r.Siniflar[1]);
  satir("Bankada henüz görünmeyen ödemeler", r.Siniflar[3]);
  if (r.Siniflar[2].Odeme > 0) satir(musteriAdiOf(rapor::SinifAdlari[2]), r.Siniflar[2]);
  if (r.Fazla.Odeme > 0) satir("Beklenenden biraz fazla yatan ödemelerin fazlası", r.Fazla);
  std::int64_t toplam = 0;
  for (const gelmeyenSatiri& s : t.Satirlar) {
    t.Adet = temel::SarmalTopla(t.Adet, s.Adet);
    toplam = temel::SarmalTopla(toplam, s.Tutar);
  }
  t.Tutar = musteriOzetiOf(r).Yatmayan();
  // The table must add up to what it says has not arrived.
  if (toplam != t.Tutar)
    t.Satirlar.push_back({"Sınıfı belirlenemeyen kısım (ayrıntısı ajansınızda)", 0,
                          temel::SarmalCikar(t.Tutar, toplam)});
  return t;
}

std::vector<turGrubu> turGruplari(std::span<const donustur::TurSaglama> satirlar) {
  std::vector<turGrubu> gruplar;
  // Few channels per month: a look over the groups so far keeps the first-seen order.
  for (const donustur::TurSaglama& s : satirlar) {
    // Groups are keyed by the pair of source and party; a line of a known pair joins the group
    // made when that pair was first seen.
    auto g = std::ranges::find_if(
        gruplar, [&s](const turGrubu& t) { return t.Kaynak == s.Kaynak && t.Taraf == s.Taraf; });
    if (g == gruplar.end()) {
      gruplar.push_back({s.Taraf, s.Kaynak, {}, 0, 0, 0});
      // After push_back the new group is the last element, so g is taken again from the vector.
      g = std::prev(gruplar.end());
    }
    g->Satirlar.push_back(s);
    g->Adet = temel::SarmalTopla(g->Adet, s.Adet);
    g->Alacak = temel::SarmalTopla(g->Alacak, s.Alacak);
    g->Borc = temel::SarmalTopla(g->Borc, s.Borc);
  }
  return gruplar;
}

bool stopajSatiriVar(std::span<const donustur::TurSaglama> satirlar) {
  return std::ranges::any_of(
      satirlar, [](const donustur::TurSaglama& s) { return donustur::StopajAdli(s.Tur); });
}

urunOzeti urunOzetiOf(std::span<const urun::Urun> urunler) {
  urunOzeti o;
  for (const urun::Urun& u : urunler) urunEkle(o, u);
  // An empty list gives MaliyetVar false, where all_of alone would give true.
  o.MaliyetVar = !urunler.empty() &&
                 std::ranges::all_of(urunler, [](const urun::Urun& u) { return u.MaliyetVar; });
  return o;
}

// n past the end is clamped, so asking for 10 of 3 products gives all 3.
std::span<const urun::Urun> ilkUrun(std::size_t n, std::span<const urun::Urun> urunler) {
  return urunler.first(std::min(n, urunler.size()));
}

urunOzeti sonrakiUrun(std::size_t n, std::span<const urun::Urun> urunler) {
  // The products after the first n are totalled; when n covers them all the summary is zero with
  // MaliyetVar false.
  return urunOzetiOf(urunler.subspan(std::min(n, urunler.size())));
}

std::string logoAdresi(const calisma::Marka& marka) {
  // Only non-empty PNG or JPEG bytes give an address; otherwise the empty text leaves the page
  // without a logo.
  if (marka.Logo.empty() || (marka.LogoTuru != "image/png" && marka.LogoTuru != "image/jpeg"))
    return {};
  return "data:" + marka.LogoTuru + ";base64," + temel::Base64(marka.Logo);
}

musteriAyi musteriAyiOf(const rapor::Rapor& r, std::map<std::string, std::string> anlasilan) {
  musteriAyi a;
  // Only the address of r is kept, so the report must outlive the returned month.
  a.R = &r;
  a.Ozet = musteriOzetiOf(r);
  a.Sorulacak = sorulacakOf(r);
  a.Gruplar = itiraz::Hazirla({}, r.Zaman, r.Denetim);
  a.Anlasilan = std::move(anlasilan);
  return a;
}

void MusteriYolu::musteriRaporu(Yazici& w, const kayitliRapor& k, std::string_view id) {
  // Without a folder, or for an Aday record, the page is not found rather than an error.
  if (k.Klasor.empty() || k.Aday) {
    sayfaYok(w);
    return;
  }
  constexpr std::string_view kHata = "Müşteri raporu hazırlanamadı: ";
  auto acik = klasorAcik(k.Klasor);
  if (!acik) {
    ana(w, std::string(kHata) + acik.error().Metin());
    return;
  }
  auto marka = (*acik)->MarkaOku();
  if (!marka) {
    ana(w, std::string(kHata) + marka.error().Metin());
    return;
  }
  // Unreadable agreed rates only leave the rates out.
  auto oranlar = (*acik)->OranlarOku(k.Musteri);
  auto anlasilan = anlasilanOranlar(oranlar ? *oranlar : std::vector<calisma::Oran>{}, k.Ay,
                                    k.Rapor.Urunler.Urunler);
  // The folder is released before the page is built, since brand and rates have already been read.
  acik->reset();

  sablon::MusteriRaporuVerisi v;
  v.Ay = musteriAyiOf(k.Rapor, anlasilan ? std::move(*anlasilan) : decltype(v.Ay.Anlasilan){});
  // Parts that do not add up to the total shown would mislead more than no parts.
  if (v.Ay.Sorulacak.Toplam != donustur::TL(v.Ay.Ozet.Sorulacak)) v.Ay.Sorulacak.Parcalar.clear();
  v.Id = id;
  v.Musteri = k.Musteri;
  v.AyAdi = stopaj::AyAdi(k.Ay);
  v.Logo = logoAdresi(*marka);
  v.Marka = std::move(*marka);
  sablon::Cerceve c;
  c.SayfaAdi = "Müşteri raporu";
  c.Iz = k.iz(id, "Müşteri raporu", {});
  c.Klasor = k.Klasor;
  c.Id = id;
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::musteriRaporu(h, cc, v); },
      std::move(c));
}

}  // namespace arayuz
