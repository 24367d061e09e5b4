/*
 * Builds the main page of a stored report. sorulacakOf breaks the amount to ask about into parts
 * from the report's summary; raporSayfasi gathers the page data from the stored record, and
 * raporGoster splits "id/rest", finds the record under mu, and renders it or a not-found page.
 */
#include <algorithm>
#include <mutex>

#include "arayuz/adlar_ic.h"
#include "arayuz/kayitli_rapor_ic.h"
#include "arayuz/oturum_ic.h"
#include "arayuz/sablon/rapor_ic.h"
#include "arayuz/sunucu.h"
#include "arayuz/yazici_ic.h"
#include "calisma/calisma.h"
#include "donustur/donustur.h"
#include "temel/sayi.h"

namespace arayuz {

// Stops early at each missing figure: with no total the view is empty; with no after-bank amount,
// or fewer than four classes, only the total is set. The three parts are listed only when eksik +
// (class 3 − after-bank) + denetim equals the total, computed with the wrapping operations.
// Example: total 1000, eksik 300, class 3 500, after-bank 200, denetim 400 gives 300 + 300 + 400 =
// 1000, so the parts are shown.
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
  g.Parcalar = {{"eksik yatan ödemelerde yatmayan kısım", donustur::TL(*eksik)},
                {"bu dönemin dosyalarında karşılığı görünmeyen ödemeler", donustur::TL(gorunmeyen)},
                {"kesinti denetiminin sorulacak kalemleri", donustur::TL(*denetim)}};
  return g;
}

void Sunucu::raporGoster(Yazici& w, std::string_view kalan) {
  const std::size_t bolu = kalan.find('/');
  const std::string_view id = kalan.substr(0, bolu);
  const std::string_view alt = bolu == std::string_view::npos ? "" : kalan.substr(bolu + 1);
  std::shared_ptr<const kayitliRapor> kayit;
  {
    // The shared pointer is copied under the lock, so the record is held for the rest of the
    // render.
    std::lock_guard kilit(mu);
    if (const auto* k = raporlar.Bul(id)) kayit = *k;
  }
  if (!kayit) {
    raporYok(w);
    return;
  }
  if (alt.empty())
    raporSayfasi(w, *kayit, id);
  else
    sayfaYok(w);
}

void Sunucu::raporSayfasi(Yazici& w, const kayitliRapor& k, std::string_view id) {
  const rapor::Rapor& r = k.Rapor;
  sablon::RaporVerisi v;
  {
    std::lock_guard kilit(mu);
    // Columns are offered only for a report with no folder that belongs to the current session.
    v.Sutunlar = k.Klasor.empty() && oturum && oturum->Kimlik == k.Oturum;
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
  // Bank data counts as missing only when the bank count is zero and no coverage entry has source
  // "banka".
  v.BankaYok = r.BankaSayisi == 0 &&
               std::ranges::none_of(r.Kapsam, [](const auto& d) { return d.Kaynak == "banka"; });
  v.KlasoreYaz = !k.Klasor.empty() && !k.Ay.empty() && !k.Aday;
  v.Gezinti = k.ayGezintisiOf(id, "");
  v.Birincil = k.birincil(id);
  v.Simdi = simdi();
  sablon::Cerceve c;
  const std::string kim = k.kim();
  // The page name adds the record's kim() text when it is not empty.
  c.SayfaAdi = kim.empty() ? "Mutabakat raporu" : "Mutabakat raporu: " + kim;
  c.Iz = k.iz(id, "", {});
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::rapor(h, cc, v); }, std::move(c));
}

}  // namespace arayuz
