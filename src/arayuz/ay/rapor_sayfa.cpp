/*
 * Fills the report page's data from a computed or stored report and renders it in one of two ways.
 * RaporHTML builds the file form (Dosya set) and returns the HTML with any rendering error.
 * raporSayfasi copies a stored report's fields into RaporVerisi and serves the page on screen
 * through goster. Both use sorulacakOf for the amount to ask.
 */
#include <algorithm>
#include <mutex>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/ay_yolu_ic.h"
#include "arayuz/ay/csv_ic.h"
#include "arayuz/ay/esleme_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/ay/oturum_ic.h"
#include "arayuz/ay/rapor_deposu_ic.h"
#include "arayuz/ay/rapor_sablon_ic.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/ortak/cerceve_ic.h"
#include "arayuz/sunucu.h"
#include "calisma/calisma.h"
#include "donustur/donustur.h"
#include "temel/sayi.h"

namespace arayuz {

// Leaves Toplam empty when the summary has no amount to ask. The beyond-bank-end count needs the
// BankaSonrasi amount and a fourth class amount. Parts appear only when they add up exactly: eksik
// 100, class-4 500, sonrasi 200 and denetim 50 give 100 + 300 + 50 = 450, shown only if the total
// is 450.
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

std::pair<std::string, std::optional<temel::Hata>> AyYolu::RaporHTML(const rapor::Rapor& r) const {
  sablon::RaporVerisi v;
  v.R = &r;
  v.Sorulacak = sorulacakOf(r);
  v.Simdi = simdi();
  sablon::Cerceve c;
  c.Dosya = true;
  HtmlYazici h;
  std::optional<temel::Hata> hata;
  // An exception during rendering is caught; the partly written page is still finished and
  // returned together with the error message.
  try {
    sablon::rapor(h, c, v);
  } catch (const std::exception& e) {
    hata = temel::Hata(e.what());
  }
  return {politikaEkle(std::move(h).Bitir()), std::move(hata)};
}

void AyYolu::raporSayfasi(Yazici& w, const kayitliRapor& k, std::string_view id) {
  const rapor::Rapor& r = k.Rapor;
  sablon::RaporVerisi v;
  {
    // mu guards oturum. A column-editor address is set only for a folderless report made by the
    // current session.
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
  // The bank is treated as missing only when there are no bank rows and no coverage entry comes
  // from a "banka" file.
  v.BankaYok = r.BankaSayisi == 0 &&
               std::ranges::none_of(r.Kapsam, [](const auto& d) { return d.Kaynak == "banka"; });
  // Writing to the folder needs a folder and a month and is withheld for preview reports.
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
