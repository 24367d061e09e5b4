/*
 * Suggests where files brought in by the user belong. Klasor::Oner first finds the owner folder,
 * its profile and its counterparties. It then walks the files in a sorted order, blocking bad
 * names, names carried by more than one content and repeated contents. For each remaining file,
 * oner reads its table, guesses its kind and side, and asks kapsam for the days its rows cover;
 * ayKurali then picks a month or gives the reason it cannot. Every file is charged to one budget,
 * and a chosen month is checked against what the owner's folders already hold.
 */
#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>

#include "calisma/adlar.h"
#include "calisma/gelen.h"
#include "calisma/gelen_ic.h"
#include "calisma/klasor.h"
#include "calisma/okuma.h"
#include "temel/bicim.h"
#include "temel/ozet.h"

namespace calisma {

namespace {

musteri::Ayar bosProfil() {
  // A profile with nothing set but version 2. It is used when there is no customer profile and
  // when a file's kind is unknown.
  musteri::Ayar profil;
  profil.Surum = 2;
  return profil;
}

}  // namespace

std::optional<uygula::Gunler> kapsam(const uygula::Tur& tur, std::string_view veri,
                                     std::string_view taraf, const tablo::Tablo& tablo,
                                     const musteri::Ayar& profil,
                                     const std::vector<donustur::Taraf>& taraflar,
                                     tablo::Butce& butce) {
  // The table is opened the way the profile would open it. Nothing is taken from a party folder,
  // since TarafKlasorden is false.
  musteri::Acilis acilis{.Tur = tur,
                         .Tablo = tablo,
                         .Veri = std::nullopt,
                         .Taraf = std::string(taraf),
                         .TarafKlasorden = false,
                         .Taraflar = taraflar};
  // A saved sheet choice can only be followed by reading the workbook again.
  if (!tablo.DigerSayfalar.empty()) acilis.Veri = std::string(veri);
  auto acilan = profil.Ac(acilis, butce);
  // A table that fits the converter badly only leaves the month to the user.
  if (!acilan || !uygula::Eksikler(tur, acilan->Esleme, acilan->Tablo).empty()) return std::nullopt;
  donustur::Dosya dosya;
  dosya.Tablo = std::move(acilan->Tablo);
  dosya.Esleme = std::move(acilan->Esleme);
  dosya.Taraf = std::move(acilan->Taraf);
  // On success the day range comes from the converter's reading of the mapped table.
  return uygula::Kapsam(tur, taraflar, std::move(dosya));
}

void oner(Oneri& oneri, std::string_view veri, const musteri::Ayar& profil,
          const std::vector<donustur::Taraf>& taraflar, tablo::Butce& butce) {
  auto tablo = tablo::OkuSayfa(oneri.Ad, veri, "");
  if (!tablo) {
    oneri.Engel = "okunamadı: " + tablo.error().Metin();
    return;
  }
  // A table over the shared budget is blocked like an unreadable one.
  if (auto say = butce.Say(*tablo); !say) {
    oneri.Engel = say.error().Metin();
    return;
  }
  uygula::Tani tani = uygula::TurTahmini(*tablo);
  oneri.Tur = tani.Tur;
  oneri.Taraf = tani.Taraf;
  if (!oneri.Tur.ad.empty()) {
    // A marketplace file whose headers name no marketplace takes the profile's marketplace, else a
    // question is asked.
    if (oneri.Tur == uygula::TurPazaryeri && oneri.Taraf.empty()) {
      if (!profil.PazaryeriTaraf.empty())
        oneri.Taraf = profil.PazaryeriTaraf;
      else
        oneri.Sorular.push_back(
            "Pazar yeri: başlıkları hangi pazar yerinden geldiğini söylemiyor.");
    }
    const auto gunler = kapsam(oneri.Tur, veri, oneri.Taraf, *tablo, profil, taraflar, butce);
    if (!gunler) {
      oneri.Sorular.push_back("Ayı: satırlarından tarih okunamadı.");
      return;
    }
    oneri.Ilk = gunler->Ilk;
    oneri.Son = gunler->Son;
    // ayKurali decides the month from the kind and the days. An empty month carries its reason
    // into the questions.
    AyKarari karar = ayKurali(oneri.Tur, *gunler);
    oneri.Ay = std::move(karar.Ay);
    oneri.Aylar = std::move(karar.Aylar);
    if (oneri.Ay.empty()) oneri.Sorular.push_back("Ayı: " + karar.Neden + ".");
    return;
  }
  oneri.Sorular.push_back("Türü: " + tani.Neden + ".");
  // With the kind unknown, each of the three kinds is tried with the empty profile and no side.
  // The months covered by every kind that reads are merged as candidates, but no month is chosen.
  const musteri::Ayar bos = bosProfil();
  for (const uygula::Tur* tur : {&uygula::TurPazaryeri, &uygula::TurOdeme, &uygula::TurBanka})
    if (const auto gunler = kapsam(*tur, veri, "", *tablo, bos, taraflar, butce))
      oneri.Aylar = aylariBirlestir(std::move(oneri.Aylar), aylarArasi(gunler->Ilk, gunler->Son));
  oneri.Sorular.push_back("Ayı: tür belli olmadan ay seçilmez.");
}

temel::HataVeya<std::vector<Oneri>> Klasor::Oner(std::string_view ust, std::string_view ad,
                                                 std::span<const Gelen> gelenler) const {
  TEMEL_ATA(const Musteri sahibi, sahip(ust, ad));
  musteri::Ayar profil = bosProfil();
  // Only a customer owner has a profile read. A failing ProfilAc keeps the empty profile.
  if (ust == kMusteriler)
    if (auto acilan = ProfilAc(ad)) profil = std::move(*acilan);
  std::vector<donustur::Taraf> taraflar;
  // Here counterparty text that fails to parse falls back to the built-in list instead of stopping
  // the call.
  if (auto v = Varsayilanlar(profil))
    taraflar = std::move(v->Taraflar);
  else
    taraflar = donustur::VarsayilanTaraflar();

  std::vector<std::string> ozler;
  ozler.reserve(gelenler.size());
  for (const Gelen& g : gelenler) ozler.push_back(temel::Sha256Hex(g.Veri));
  std::vector<std::size_t> sira(gelenler.size());
  std::iota(sira.begin(), sira.end(), 0uz);
  // Files are handled by name, then Klasorden, then digest. The sort is stable, so equal keys keep
  // their input order, and the result follows this order, not the input order.
  std::ranges::stable_sort(sira, [&](std::size_t a, std::size_t b) {
    return std::tie(gelenler[a].Ad, gelenler[a].Klasorden, ozler[a]) <
           std::tie(gelenler[b].Ad, gelenler[b].Klasorden, ozler[b]);
  });
  // The distinct contents carried by each name of this call, names that look alike as one.
  std::map<std::string, std::set<std::string_view>, std::less<>> adIcerikleri;
  // Every incoming name is inserted here, so the find below always succeeds.
  for (std::size_t i = 0; i < gelenler.size(); ++i)
    adIcerikleri[adAnahtari(gelenler[i].Ad)].insert(ozler[i]);

  tablo::Butce butce = tablo::YeniButce();
  AyIcerikleri aylar(kok_, sahibi);
  // Keys and values are views into ozler and gelenler, which outlive the loop.
  std::map<std::string_view, std::string_view> ilkler;  // contents -> first name bearing them
  std::vector<Oneri> oneriler;
  oneriler.reserve(gelenler.size());
  for (std::size_t i : sira) {
    const Gelen& g = gelenler[i];
    Oneri o;
    o.Ad = g.Ad;
    o.Boyut = static_cast<std::int64_t>(g.Veri.size());
    o.SHA256 = ozler[i];
    o.Klasorden = g.Klasorden;
    if (auto uygun = DosyaAdiUygun(g.Ad); !uygun) {
      o.Engel = uygun.error().Metin();
    } else if (adIcerikleri.find(adAnahtari(g.Ad))->second.size() > 1) {
      o.Engel = "aynı adı taşıyan iki ayrı dosya geldi; birinin adını değiştirip yeniden getirin";
    } else if (auto [yer, yeni] = ilkler.try_emplace(ozler[i], g.Ad); !yeni) {
      o.Engel = temel::Bicimle("%s ile aynı dosya; bir kez yerleştirilir", yer->second);
    } else {
      oner(o, g.Veri, profil, taraflar, butce);
      // A placement status is looked up only for a file that was not blocked and got a month.
      if (o.Engel.empty() && !o.Ay.empty()) o.Durum = aylar.yerDurumu(o.Ay, o.Ad, o.SHA256);
    }
    oneriler.push_back(std::move(o));
  }
  return oneriler;
}

}  // namespace calisma
