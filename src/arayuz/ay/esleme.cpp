/*
 * Backs the column-mapping page of a month or upload. dosyaGorunumOf turns each loaded file into
 * what the template shows. That view holds the selectable headers, the chosen column of each
 * field, the distinct type values and a short preview, with personal columns left out. AyYolu
 * keeps one current session under mu. sutunlaraGit and sutunlaraDon store it and redirect with 303
 * to its address. sutunlar reads it back, sending requests for another session to the stale-page
 * handler before rendering through eslemeGosterTani.
 */
#include <algorithm>
#include <mutex>
#include <set>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/ay_yolu_ic.h"
#include "arayuz/ay/esleme_ic.h"
#include "arayuz/ay/esleme_sablon_ic.h"
#include "arayuz/ay/klasor_ac_ic.h"
#include "arayuz/ay/tani_ic.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/sunucu.h"
#include "donustur/donustur.h"
#include "temel/metin.h"

namespace arayuz {

namespace {

// A preview text is capped at 200 code points, a preview at 3 rows, and type choices at 60
// distinct values.
constexpr std::size_t kOnizlemeSiniri = 200;
constexpr std::size_t kOnizlemeSatiri = 3;
constexpr std::size_t kTurSecenegi = 60;

// The chosen header of the field, empty for none.
std::string_view secilen(const donustur::Esleme& e, std::string_view alan) {
  const auto it = e.Alanlar.find(alan);
  return it == e.Alanlar.end() ? std::string_view() : std::string_view(it->second);
}

}  // namespace

std::string onizlemeMetni(std::string_view metin) {
  // Counting code points rather than bytes keeps multi-byte letters whole: a 250-letter header
  // shows its first 200 and "…".
  if (temel::KodNoktasiSay(metin) <= kOnizlemeSiniri) return std::string(metin);
  return std::string(temel::IlkKodNoktalari(metin, kOnizlemeSiniri)) + "…";
}

std::string sutunAdresi(const oturum& o) {
  // The session id always appears; folder, customer and month are added only for a folder month,
  // each query-encoded.
  std::string adres = "sutunlar?oturum=" + SorguKodla(o.Kimlik);
  if (!o.Klasor.empty())
    adres += "&klasor=" + SorguKodla(o.Klasor) + "&musteri=" + SorguKodla(o.Musteri) +
             "&ay=" + SorguKodla(o.Ay);
  return adres;
}

dosyaGorunum dosyaGorunumOf(const yuklu& d, std::size_t no,
                            std::map<std::string, std::string, std::less<>> kayitli) {
  const tablo::Tablo& t = *d.Tablo;
  dosyaGorunum g;
  g.No = no;
  g.Tur = d.Tur.ad;
  g.TurAdi = kutuAdi(d.Tur.ad);
  g.Ad = t.Ad;
  g.SatirSayisi = t.Satirlar.size();
  g.Ondalik = d.Esleme.Ondalik;
  g.TarihMetni = d.TarihMetni;
  g.OdemeTarihMetni = d.OdemeTarihMetni;
  g.DevamBirlestir = d.Esleme.DevamBirlestir;
  g.TurSutunu = secilen(d.Esleme, "tur");
  g.OdemeTuru = d.Esleme.OdemeTuru;
  g.Eksik = uygula::Eksikler(d.Tur, d.Esleme, t);
  g.Sayfa = t.Sayfa;
  g.DigerSayfalar = t.DigerSayfalar;
  // The sheet list is filled only when other sheets exist, with the current sheet first.
  if (!t.DigerSayfalar.empty()) {
    g.Sayfalar.push_back(t.Sayfa);
    g.Sayfalar.insert(g.Sayfalar.end(), t.DigerSayfalar.begin(), t.DigerSayfalar.end());
  }
  g.Taraf = d.Taraf;
  g.Taraflar = uygula::Taraflar(d.Tur);
  g.Kayitli = std::move(kayitli);

  // Personal columns are never previewed; a bank file may still read one (a
  // counterparty's name), so there it stays selectable.
  const bool banka = d.Tur == uygula::TurBanka;
  // A personal header is offered as an option only for a bank file, and it is never previewed.
  std::vector<std::size_t> onizlenen;
  for (std::size_t i = 0; i < t.Basliklar.size(); ++i) {
    const bool kisisel = donustur::KisiselMi(t.Basliklar[i]);
    if (!kisisel || banka) g.Secenekler.push_back({i, onizlemeMetni(t.Basliklar[i])});
    if (!kisisel) {
      onizlenen.push_back(i);
      g.Onizlemeler.push_back(onizlemeMetni(t.Basliklar[i]));
    }
  }
  for (const donustur::Alan& alan : uygula::Alanlar(d.Tur)) {
    const std::string_view baslik = secilen(d.Esleme, alan.Ad);
    const auto k = g.Kayitli.find(alan.Ad);
    // The column is -1 when no header is chosen for the field, otherwise the position that t.Sutun
    // gives for the header.
    g.Alanlar.push_back({std::string(alan.Ad), std::string(alan.Etiket),
                         baslik.empty() ? -1 : t.Sutun(baslik), alan.Zorunlu,
                         k == g.Kayitli.end() ? std::string() : k->second});
  }
  if (d.Tur == uygula::TurPazaryeri) {
    g.Turler = donustur::FarkliDegerler(t, g.TurSutunu, kTurSecenegi);
    // The chosen payment type is appended when it is not among the first 60 values, so the
    // selection still shows it.
    if (!g.OdemeTuru.empty() && std::ranges::find(g.Turler, g.OdemeTuru) == g.Turler.end())
      g.Turler.push_back(g.OdemeTuru);
  }
  for (std::size_t r = 0; r < std::min(kOnizlemeSatiri, t.Satirlar.size()); ++r) {
    std::vector<std::string>& satir = g.Onizleme.emplace_back();
    for (std::size_t i : onizlenen)
      satir.push_back(i < t.Satirlar[r].size() ? onizlemeMetni(t.Satirlar[r][i]) : std::string());
  }
  return g;
}

void AyYolu::sutunlaraGit(Yazici& w, std::shared_ptr<const arayuz::oturum> o) {
  // The address is built before the session moves into the shared slot.
  std::string adres = kok() + sutunAdresi(*o);
  {
    std::lock_guard kilit(mu);
    oturum = std::move(o);
  }
  w.cevap.durum = 303;
  basligiKoy(w.cevap.basliklar, "Location", std::move(adres));
}

void AyYolu::sutunlaraDon(Yazici& w, arayuz::oturum o, std::string mesaj, std::string tani) {
  o.Hata = std::move(mesaj);
  o.Tani = std::move(tani);
  // When a newer state replaced this one, its page tells the user so: the message belongs
  // to files no longer held.
  std::string adres = kok() + sutunAdresi(o);
  auto yeni = std::make_shared<const arayuz::oturum>(std::move(o));
  {
    std::lock_guard kilit(mu);
    // Only the same session is replaced; a newer one stays, and the redirect still carries the
    // older id, so sutunlar sends it to the stale page.
    if (oturum && oturum->Kimlik == yeni->Kimlik) oturum = std::move(yeni);
  }
  w.cevap.durum = 303;
  basligiKoy(w.cevap.basliklar, "Location", std::move(adres));
}

void AyYolu::sutunlar(Yazici& w, const Istek& istek) {
  std::shared_ptr<const arayuz::oturum> o;
  {
    std::lock_guard kilit(mu);
    // The pointer is copied under the lock and the page is drawn without it.
    o = oturum;
  }
  // The page of an upload or month loaded after another replaced it would show, and its
  // form run, the other one's files under this one's address.
  const std::string kimlik = istek.FormDegeri("oturum");
  // A request without an id is taken as the current session.
  if (!o || (!kimlik.empty() && kimlik != o->Kimlik)) {
    eskiSutunSayfasi(w, istek, o.get());
    return;
  }
  if (!o->Tani.empty())
    eslemeGosterTani(w, *o, o->Hata, o->Tani);
  else
    eslemeGoster(w, *o, o->Hata);
}

void AyYolu::eslemeGoster(Yazici& w, const arayuz::oturum& o, std::string mesaj) {
  // Diagnostics are built only when some file lacks a required column; otherwise the tani text is
  // empty.
  const bool eksik = std::ranges::any_of(o.Dosyalar, [](const yuklu& d) {
    return !uygula::Eksikler(d.Tur, d.Esleme, *d.Tablo).empty();
  });
  eslemeGosterTani(w, o, std::move(mesaj),
                   eksik ? oturumTanisi(o, "sütunlar bulunamadı", {}, simdi()) : std::string());
}

void AyYolu::eslemeGosterTani(Yazici& w, const arayuz::oturum& o, std::string mesaj,
                              std::string tani) {
  sablon::EslemeVerisi v;
  for (std::size_t i = 0; i < o.Dosyalar.size(); ++i)
    v.Dosyalar.push_back(dosyaGorunumOf(o.Dosyalar[i], i, kayitliIsaretleri(o.Dosyalar[i])));
  v.Hata = std::move(mesaj);
  v.Tani = std::move(tani);
  v.Ornek = o.Ornek;
  v.Oturum = o.Kimlik;
  v.PazaryeriTaraf = o.PazaryeriTaraf;
  v.OdemeTaraf = o.OdemeTaraf;
  // With no sides stored, the default sides' text is shown.
  v.Taraflar =
      o.Taraflar.empty() ? donustur::TaraflarMetni(donustur::VarsayilanTaraflar()) : o.Taraflar;
  v.Klasor = o.Klasor;
  v.Musteri = o.Musteri;
  v.Ay = o.Ay;
  v.ProfilKaydet = o.ProfilKaydet;
  v.ProfilUygulanan = o.ProfilUygulanan;
  v.ProfilNotlari = o.ProfilNotlari;

  sablon::Cerceve c;
  const std::string kim = kimOf(o.Musteri, o.Ay);
  // Only a folder month gets the breadcrumb, and it is labelled with the customer and month.
  if (!o.Klasor.empty()) {
    yolIzi iz;
    iz.Klasor = o.Klasor;
    iz.Kim = kim;
    iz.Sayfa = "Sütunlar";
    c.Iz = std::move(iz);
  }
  c.SayfaAdi = kim.empty() ? "Sütunlar" : "Sütunlar: " + kim;
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::esleme(h, cc, v); },
      std::move(c));
}

}  // namespace arayuz
