#include <algorithm>
#include <mutex>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/csv_ic.h"
#include "arayuz/ay/esleme_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/ay/oturum_ic.h"
#include "arayuz/ay/rapor_deposu_ic.h"
#include "arayuz/ay/rapor_sablon_ic.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/sunucu.h"
#include "calisma/calisma.h"
#include "donustur/donustur.h"
#include "temel/sayi.h"

namespace arayuz {

sorulacakGorunum sorulacakOf(const rapor::Rapor& r) {
  const calisma::Ozet ozet = calisma::RaporOzeti(r);
  sorulacakGorunum g;
  const std::optional<std::int64_t> toplam = ozet.SorulacakKurus();
  if (!toplam) return g;
  g.Toplam = donustur::TL(*toplam);
  if (!ozet.BankaSonrasi || !ozet.BankaSonrasi->TutarKurus || ozet.Siniflar.size() < 4 ||
      !ozet.Siniflar[3].TutarKurus)
    return g;
  const std::int64_t sonrasi = *ozet.BankaSonrasi->TutarKurus;
  g.DisaridaAdet = ozet.BankaSonrasi->Adet;
  g.DisaridaTutar = donustur::TL(sonrasi);
  const std::optional<std::int64_t> eksik = ozet.Siniflar[1].TutarKurus;
  const std::optional<std::int64_t> denetim = ozet.DenetimTutarKurus;
  if (!eksik || !denetim) return g;
  const std::int64_t gorunmeyen = temel::SarmalCikar(*ozet.Siniflar[3].TutarKurus, sonrasi);
  if (temel::SarmalTopla(temel::SarmalTopla(*eksik, gorunmeyen), *denetim) != *toplam) return g;
  g.Parcalar = {{std::string(kParcaEksikYatan), donustur::TL(*eksik)},
                {std::string(kParcaGorunmeyen), donustur::TL(gorunmeyen)},
                {std::string(kParcaDenetim), donustur::TL(*denetim)}};
  return g;
}

namespace {

// The report's files under "rapor/" + id + "/", by route name.
constexpr std::pair<std::string_view, void (*)(csvYazici&, const rapor::Rapor&)> kRaporCSV[] = {
    {"kalemler.csv", kalemlerCSV},
    {"eslesenler.csv", eslesenlerCSV},
    {"dokum.csv", dokumCSV},
    {"stopaj.csv", stopajCSV},
};

}  // namespace

std::string Sunucu::ornekCSVSatiri(const kayitliRapor& k) {
  std::string alan;
  if (ornekAjansKlasoru(k.Klasor))
    alan =
        "Örnek veri: bu dosyadaki müşteri, dosyalar ve rakamlar programla gelen örnek ajansa "
        "aittir, gerçek bir satıcıya ait değildir.";
  else if (k.Ornek)
    alan =
        "Örnek veri: bu dosyadaki rakamlar programla gelen örnek aydandır, gerçek bir satıcıya "
        "ait değildir.";
  else
    return {};
  return csvSatir(std::span(&alan, 1));
}

void Sunucu::csvBaslat(Yazici& w, std::string_view ad, const kayitliRapor& k,
                       const std::function<void(csvYazici&)>& yaz) {
  csvIndir(w.cevap, csvDosyaAdi(k.dosyaOneki(), ad, k.Rapor.Zaman), ornekCSVSatiri(k), yaz);
}

std::pair<std::string, std::optional<temel::Hata>> Sunucu::RaporHTML(const rapor::Rapor& r) const {
  sablon::RaporVerisi v;
  v.R = &r;
  v.Sorulacak = sorulacakOf(r);
  v.Simdi = simdi();
  sablon::Cerceve c;
  c.Dosya = true;
  HtmlYazici h;
  std::optional<temel::Hata> hata;
  try {
    sablon::rapor(h, c, v);
  } catch (const std::exception& e) {
    hata = temel::Hata(e.what());
  }
  return {politikaEkle(std::move(h).Bitir()), std::move(hata)};
}

void Sunucu::raporGoster(Yazici& w, std::string_view kalan) {
  const std::size_t bolu = kalan.find('/');
  const std::string_view id = kalan.substr(0, bolu);
  const std::string_view alt = bolu == std::string_view::npos ? "" : kalan.substr(bolu + 1);
  const std::shared_ptr<const kayitliRapor> kayit = raporlar->Bul(id);
  if (!kayit) {
    raporYok(w);
    return;
  }
  if (alt.empty()) {
    raporSayfasi(w, *kayit, id);
    return;
  }
  if (alt == "itiraz" || alt.starts_with("itiraz/")) {
    itirazSayfasi(w, *kayit, id,
                  alt.substr(std::min(alt.size(), std::string_view("itiraz/").size())));
    return;
  }
  if (alt == "musteri") {
    musteriRaporu(w, *kayit, id);
    return;
  }
  if (alt == "urunler") {
    urunler(w, *kayit, id);
    return;
  }
  for (const auto& [ad, yaz] : kRaporCSV)
    if (alt == ad) {
      const std::string_view taban = ad.substr(0, ad.size() - std::string_view(".csv").size());
      csvBaslat(w, taban, *kayit, [&](csvYazici& y) { yaz(y, kayit->Rapor); });
      return;
    }
  sayfaYok(w);
}

void Sunucu::raporSayfasi(Yazici& w, const kayitliRapor& k, std::string_view id) {
  const rapor::Rapor& r = k.Rapor;
  sablon::RaporVerisi v;
  {
    std::lock_guard kilit(mu);
    if (k.Klasor.empty() && oturum && oturum->Kimlik == k.Oturum) v.Sutunlar = sutunAdresi(*oturum);
  }
  v.R = &r;
  v.Ornek = k.Ornek;
  v.Id = id;
  v.Klasor = k.Klasor;
  v.Musteri = k.Musteri;
  v.Ay = k.Ay;
  v.FarkNotu = k.FarkNotu;
  v.EskiAylar = k.EskiAylar;
  v.OzetNotu = k.OzetNotu;
  v.Sorulacak = sorulacakOf(r);
  v.OnInceleme = k.Aday;
  v.BankaYok = r.BankaSayisi == 0 &&
               std::ranges::none_of(r.Kapsam, [](const auto& d) { return d.Kaynak == "banka"; });
  v.KlasoreYaz = !k.Klasor.empty() && !k.Ay.empty() && !k.Aday;
  v.Gezinti = k.ayGezintisiOf(id, "");
  v.Birincil = k.birincil(id);
  v.Simdi = simdi();
  sablon::Cerceve c;
  const std::string kim = k.kim();
  c.SayfaAdi = kim.empty() ? "Mutabakat raporu" : "Mutabakat raporu: " + kim;
  c.Iz = k.iz(id, "", {});
  c.Klasor = k.Klasor;
  c.Id = id;
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::rapor(h, cc, v); }, std::move(c));
}

}  // namespace arayuz
