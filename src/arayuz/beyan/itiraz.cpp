/*
 * Builds the dispute pages of a stored report on every request. itirazGruplari turns the report's
 * audit findings into groups, using the report's dispute periods and one clock reading.
 * itirazGrubuOf flattens each group into display text. eksikYatanlar and gorunmeyenOdemeler turn
 * the report's short and unseen payouts into rows, each with a ready letter. itirazSayfasi
 * dispatches on the rest of the address: empty shows the whole file, a bare number shows that
 * group's page, and a number with ".csv" sends that group as CSV. Group numbers are plain indexes
 * into the list rebuilt on each request.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/beyan/beyan_yolu_ic.h"
#include "arayuz/beyan/itiraz_ic.h"
#include "arayuz/beyan/itiraz_sablon_ic.h"
#include "arayuz/ortak/adlar_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/sunucu.h"
#include "denetim/denetim.h"
#include "donustur/donustur.h"
#include "stopaj/stopaj.h"
#include "temel/metin.h"
#include "temel/sayi.h"

namespace arayuz {

namespace {

using Kontroller = std::array<std::pair<std::string_view, std::string_view>, 5>;

// Keyed by the audit's own names, so that a renamed check cannot lose its wording.
constexpr Kontroller kMusteriKontrolleri{{
    {denetim::KontrolSikOran, "Komisyon oranı ürünün olağan oranından yüksek görünüyor"},
    {denetim::KontrolAnlasilanOran, "Komisyon oranı anlaşılan orandan yüksek görünüyor"},
    {denetim::KontrolIkinciKargo, "Aynı pakete ikinci kargo bedeli yansıtılmış görünüyor"},
    {denetim::KontrolIadeKomisyonu, "İade edilen siparişte komisyon iadesi görünmüyor"},
    {denetim::KontrolBildirimSuresi, "Bildirim süresi sorulacak"},
}};

// A zero time gives empty text rather than a formatted date. The empty Tarih is what later turns
// off the day counts in the CSV and the "–" cells on the page.
std::string tarihMetni(const temel::Zaman& z) { return z.SifirMi() ? std::string() : tarih(z); }

// "Merhaba, " and the period's phrase when there is a period.
std::string selam(std::string_view donem) {
  // With "Ekim 2026" the opening reads "Merhaba, Ekim 2026 dönemine ait ". With an empty period it
  // stays "Merhaba, " and the letter goes straight on to the reference.
  std::string metin = "Merhaba, ";
  if (!donem.empty()) metin += std::string(donem) + " dönemine ait ";
  return metin;
}

}  // namespace

// Copies the group field by field, formats money with donustur::TL and dates with tarihMetni, and
// counts the items past their period into g.Gecen while it walks them.
itirazGrubu itirazGrubuOf(std::size_t no, std::string_view donem, const itiraz::Grup& grup) {
  itirazGrubu g;
  g.No = no;
  g.Kanal = donustur::TarafAdi(grup.Kanal);
  g.Kontrol = grup.Kontrol;
  g.Adet = static_cast<std::int64_t>(grup.Kalemler.size());
  g.Sure = grup.Sure;
  g.Toplam = donustur::TL(grup.Toplam);
  // The letter is worded by the group itself; the period name is passed so it can use the same
  // opening.
  g.Metin = grup.Metin(donem);
  g.Kalemler.reserve(grup.Kalemler.size());
  for (const itiraz::Kalem& k : grup.Kalemler) {
    itirazKalemi i;
    i.SiparisNo = k.SiparisNo;
    i.Urun = k.Urun;
    i.Tarih = tarihMetni(k.Tarih);
    i.Tutar = donustur::TL(k.Tutar);
    i.Olcu = k.Olcu;
    i.Dosya = k.Dosya;
    i.Yer = k.Yer;
    i.Gecen = k.Gecen;
    i.Kalan = k.Kalan;
    i.KalanVar = k.KalanVar;
    // Kalan only means something when KalanVar is set, so the default 0 cannot mark an item. Kalan
    // -1 counts as past; Kalan 0 does not.
    i.Gecti = k.KalanVar && k.Kalan < 0;
    if (i.Gecti) ++g.Gecen;
    g.Kalemler.push_back(std::move(i));
  }
  return g;
}

std::vector<eksikYatan> eksikYatanlar(std::string_view donem, const rapor::Rapor& r) {
  std::vector<eksikYatan> liste;
  for (const rapor::Kalem& k : r.EksikYatanlar()) {
    eksikYatan e;
    e.Kanal = donustur::TarafAdi(k.KarsiTaraf);
    e.Ref = k.Ref;
    e.Tarih = tarihMetni(k.Tarih);
    e.Beklenen = donustur::TL(k.Tutar);
    // Gelen is Tutar plus Fark, and Eksik is 0 minus Fark. For an expected 1000 with Fark -150,
    // Gelen reads 850 and Eksik 150.
    e.Gelen = donustur::TL(temel::SarmalTopla(k.Tutar, k.Fark));
    e.Eksik = donustur::TL(temel::SarmalCikar(0, k.Fark));
    // The letter is built from the already formatted texts, so its amounts and date read exactly
    // as the row's columns.
    e.Metin = selam(donem) + e.Ref + " numaralı ödeme için " + e.Tarih + " tarihinde " +
              e.Beklenen + " TL ödeme bekliyorduk; hesabımıza " + e.Gelen + " TL geçti, " +
              e.Eksik +
              " TL eksik. Bu farkın nedenini ve eksik kalan tutarın ödenip ödenmeyeceğini "
              "bildirmenizi rica ederiz. Teşekkürler.";
    liste.push_back(std::move(e));
  }
  return liste;
}

std::vector<gorunmeyenOdeme> gorunmeyenOdemeler(std::string_view donem, const rapor::Rapor& r) {
  std::vector<gorunmeyenOdeme> liste;
  for (const rapor::Kalem& k : r.KarsiligiSorulanlar()) {
    gorunmeyenOdeme o;
    o.Kanal = donustur::TarafAdi(k.KarsiTaraf);
    o.Ref = k.Ref;
    o.Tarih = tarihMetni(k.Tarih);
    o.Tutar = donustur::TL(k.Tutar);
    o.Not = k.Not;
    // Eksi and Sifir pick the heading on the page. Only a positive amount gets a letter, so Metin
    // stays empty for zero or negative amounts.
    o.Eksi = k.Tutar < 0;
    o.Sifir = k.Tutar == 0;
    if (k.Tutar > 0)
      o.Metin = selam(donem) + o.Ref + " numaralı ödemenin " + o.Tarih + " tarihinde " + o.Tutar +
                " TL olarak hesabımıza geçmesini bekliyorduk. Ancak bu tutarı banka hesabımızın "
                "hareketlerinde göremedik. Ödemenin yapılıp yapılmadığını, yapıldıysa hangi "
                "tarihte ve hangi hesaba gönderildiğini bildirmenizi rica ederiz. Teşekkürler.";
    liste.push_back(std::move(o));
  }
  return liste;
}

// The header goes first. The first failed Write stops the file there, so a broken output gets a
// cut-off file and no further writes. Only the free-text fields pass through hucre; Kontrol, Tarih
// and Tutar go in as they are.
void itirazCSV(csvYazici& w, const itirazGrubu& g) {
  if (!w.Write({"Kanal", "Kontrol", "Sipariş no", "Ürün", "Tarih", "Sorulacak tutar (TL)",
                "Karşılaştırma ölçüsü", "Dosya", "Satır", "Satırdan bu yana gün", "Kalan gün"}))
    return;
  for (const itirazKalemi& k : g.Kalemler)
    // A day count since a date the finding lacks would read as "today".
    if (!w.Write({hucre(g.Kanal), g.Kontrol, hucre(k.SiparisNo), hucre(k.Urun), k.Tarih, k.Tutar,
                  hucre(k.Olcu), hucre(k.Dosya), hucre(k.Yer),
                  k.Tarih.empty() ? std::string() : std::to_string(k.Gecen),
                  k.KalanVar ? std::to_string(k.Kalan) : std::string()}))
      return;
}

// "3" with sayi 5 gives 3. "03", "", "+3", " 3" and "5" each give nothing, and "0" alone is
// accepted. The leading-zero rule gives each group exactly one address.
std::optional<std::size_t> grupNumarasi(std::string_view metin, std::size_t sayi) {
  if (metin.empty() || (metin.size() > 1 && metin.front() == '0') ||
      !std::ranges::all_of(metin, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::size_t n = 0;
  // Only digits remain, so the one failure left is a number too large for the type.
  if (std::from_chars(metin.data(), metin.data() + metin.size(), n).ec != std::errc() || n >= sayi)
    return std::nullopt;
  return n;
}

std::string_view musteriKontrolu(std::string_view kontrol) {
  // A linear search of the five pairs by their first member. The returned view points either into
  // the constant table or into the caller's text, so in the second case it lives only as long as
  // the argument.
  const auto it = std::ranges::find(kMusteriKontrolleri, kontrol, &Kontroller::value_type::first);
  return it == kMusteriKontrolleri.end() ? kontrol : it->second;
}

std::string dosyaAdiParcasi(std::string_view metin) {
  std::string parca;
  // Lower-casing runs before the filter. Spaces, punctuation other than "-" and any byte outside
  // a-z and 0-9 are then dropped, so "kanal 2" becomes "kanal2". A name with none of these bytes
  // yields "", which makes the file base "itiraz--1".
  for (char c : temel::Kucult(metin))
    if (c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) parca += c;
  return parca;
}

std::vector<itiraz::Grup> BeyanYolu::itirazGruplari(const kayitliRapor& k,
                                                    const temel::Zaman& an) const {
  // The dispute periods are copied from the stored report into itiraz::Sureler. The moment is
  // passed on so that the days since and the days left are counted against it.
  const itiraz::Sureler sureler(k.ItirazSuresi.begin(), k.ItirazSuresi.end());
  return itiraz::Hazirla(sureler, an, k.Rapor.Denetim);
}

void BeyanYolu::itirazSayfasi(Yazici& w, const kayitliRapor& k, std::string_view id,
                              std::string_view kalan) {
  // One clock reading serves both the grouping and the printed "Bugun", so the day counts and the
  // date shown beside them agree.
  const temel::Zaman an = simdi();
  const std::vector<itiraz::Grup> gruplar = itirazGruplari(k, an);
  const std::string donem = k.Ay.empty() ? std::string() : stopaj::AyAdi(k.Ay);
  const std::string kim = k.kim();

  // An empty rest of the address means the whole dispute file.
  if (kalan.empty()) {
    sablon::ItirazVerisi v;
    v.Ornek = k.Ornek;
    v.Klasor = k.Klasor;
    v.Id = id;
    // The raw totals are summed with temel::SarmalTopla and formatted once at the end, not per
    // group.
    std::int64_t toplam = 0;
    for (std::size_t i = 0; i < gruplar.size(); ++i) {
      v.Gruplar.push_back(itirazGrubuOf(i, donem, gruplar[i]));
      v.KalemSayisi += v.Gruplar.back().Adet;
      toplam = temel::SarmalTopla(toplam, gruplar[i].Toplam);
      // OR-ed over all groups, so the definition note shows if any group uses that check.
      v.EnSik |= enSik(gruplar[i].Kontrol);
    }
    v.GrupToplami = donustur::TL(toplam);
    v.EksikYatan = eksikYatanlar(donem, k.Rapor);
    v.Gorunmeyen = gorunmeyenOdemeler(donem, k.Rapor);
    // Only the count of the items the audit keeps apart reaches the page; the items themselves
    // stay in the report.
    v.Ayri = static_cast<std::int64_t>(k.Rapor.Denetim.Ayri.size());
    v.Musteri = k.Musteri;
    v.Ay = donem;
    v.Bugun = bugun(an);
    sablon::Cerceve c;
    c.SayfaAdi = kim.empty() ? "İtiraz dosyası" : "İtiraz dosyası: " + kim;
    c.Iz = k.iz(id, "İtiraz dosyası", {});
    goster(
        w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::itirazDosyasi(h, cc, v); },
        std::move(c));
    return;
  }

  constexpr std::string_view kCSV = ".csv";
  // The length must be strictly above four, so a bare ".csv" is not read as the CSV of an empty
  // number. It goes to grupNumarasi whole and fails. "2.csv" gives CSV of group 2; "2" gives its
  // page.
  const bool csv = kalan.size() > kCSV.size() && kalan.ends_with(kCSV);
  const std::optional<std::size_t> no =
      grupNumarasi(csv ? kalan.substr(0, kalan.size() - kCSV.size()) : kalan, gruplar.size());
  // Malformed numbers and numbers past the last group both end in the not-found page.
  if (!no) {
    sayfaYok(w);
    return;
  }
  const itiraz::Grup& grup = gruplar[*no];
  if (csv) {
    const itirazGrubu g = itirazGrubuOf(*no, donem, grup);
    // The file counts its groups from 1, as people do; the address from 0.
    const std::string taban =
        "itiraz-" + dosyaAdiParcasi(grup.Kanal) + "-" + std::to_string(*no + 1);
    csvBaslat(w, taban, k, [&g](csvYazici& y) { itirazCSV(y, g); });
    return;
  }
  sablon::ItirazGrubuVerisi v;
  v.Id = id;
  v.G = itirazGrubuOf(*no, donem, grup);
  v.Musteri = k.Musteri;
  v.Ay = donem;
  v.Bugun = bugun(an);
  // "Kanal: Kontrol" serves as the page title, with the customer added when known. It is also the
  // last step of the trail, which links back to the dispute file.
  const std::string ad = v.G.Kanal + ": " + v.G.Kontrol;
  sablon::Cerceve c;
  c.SayfaAdi = kim.empty() ? ad : ad + ": " + kim;
  c.Iz = k.iz(id, ad, {{"İtiraz dosyası", "rapor/" + std::string(id) + "/itiraz"}});
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::itirazGrubuSayfasi(h, cc, v); },
      std::move(c));
}

}  // namespace arayuz
