/*
 * Builds the figures of a candidate's pre-review from a stored report and serves its page.
 * onIncelemeHazirla fills one onInceleme in steps: the period text, the deductions split into
 * groups by row class, paid and computed payouts, the bank coverage, the audit findings and
 * receivables with their largest five, withholding by month, and the statement's row types cut to
 * the largest eight. onIncelemeGoster reads the folder's brand, calls onIncelemeHazirla on the
 * kept report and hands both to the page template. Every sum goes through SarmalTopla or
 * SarmalCikar, so it wraps instead of failing.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/guncel_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/musteri/karsilastirma_ic.h"
#include "arayuz/musteri/musteri_yolu_ic.h"
#include "arayuz/musteri/on_inceleme_ic.h"
#include "arayuz/musteri/on_inceleme_sablon_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "arayuz/sunucu.h"
#include "stopaj/stopaj.h"
#include "temel/metin.h"
#include "temel/sayi.h"

namespace arayuz {

namespace {

using donustur::TurSinifi;
using temel::SarmalCikar;
using temel::SarmalTopla;

// How many findings and receivables the pre-review keeps, largest first, in EnBuyuk and
// EnBuyukAlacak.
constexpr std::size_t kEnBuyuk = 5;
// Row types kept for the types table; how many were dropped goes into SaglamaFazla.
constexpr std::size_t kTurSatiri = 8;

// Row classes of each deduction group; kesintiler books a row under the first group whose list
// holds its class, so a class placed in two lists counts only in the earlier one.
constexpr TurSinifi kKomisyonSiniflari[] = {donustur::SinifKomisyon, donustur::SinifKomisyonIadesi};
constexpr TurSinifi kKargoSiniflari[] = {donustur::SinifGonderiKargosu, donustur::SinifIadeKargosu,
                                         donustur::SinifKargoFaturasi};
constexpr TurSinifi kHizmetSiniflari[] = {donustur::SinifHizmetBedeli};
constexpr TurSinifi kCezaSiniflari[] = {donustur::SinifCeza};
constexpr TurSinifi kReklamSiniflari[] = {donustur::SinifReklam};
constexpr TurSinifi kFaturaSiniflari[] = {donustur::SinifKesintiFaturasi};
constexpr TurSinifi kIndirimSiniflari[] = {donustur::SinifSaticiIndirimi};
constexpr TurSinifi kErkenSiniflari[] = {donustur::SinifErkenOdeme};
constexpr TurSinifi kStopajSiniflari[] = {donustur::SinifStopaj, donustur::SinifStopajIptali};

// A group of deduction rows, shown always or only when not 0.
struct kesintiGrubu {
  std::string_view Ad;
  std::span<const TurSinifi> Siniflar;
  // When true the group gets a row even with a 0 sum; when false a 0 sum is left out of the table.
  bool Her;
};

// kesintiEtiketi compares against this same constant to give the seller's wording, so the two stay
// matched.
constexpr std::string_view kStopajGrubu =
    "Stopaj (satıcının vergisi, beyannamede mahsup edilebilir)";

// A group's position is its slot in kesintiler's tutarlar array and its place in the table.
// Commission must stay first: slot 0 is filled from KomisyonToplami, and commission rows are
// skipped in the row loop so they are not counted twice.
constexpr kesintiGrubu kKesintiGruplari[] = {
    {"Komisyon", kKomisyonSiniflari, true},
    {"Kargo", kKargoSiniflari, true},
    {"Hizmet bedelleri", kHizmetSiniflari, false},
    {"Cezalar", kCezaSiniflari, true},
    {"Reklam", kReklamSiniflari, false},
    {"Kesinti faturaları", kFaturaSiniflari, false},
    {"Satıcının karşıladığı indirimler", kIndirimSiniflari, false},
    {"Erken ödeme", kErkenSiniflari, false},
    {kStopajGrubu, kStopajSiniflari, true},
};

// A linear search; the lists hold one to three classes.
bool sinifta(std::span<const TurSinifi> siniflar, TurSinifi s) {
  return std::ranges::find(siniflar, s) != siniflar.end();
}

// The largest amounts first, equal ones in their order; the first five.
template <class T>
std::vector<T> enBuyukBes(const std::vector<T>& hepsi) {
  std::vector<T> sirali = hepsi;
  // stable_sort with greater on Tutar keeps the given order among equal amounts, so the same input
  // always gives the same five.
  std::ranges::stable_sort(sirali, std::ranges::greater{}, &T::Tutar);
  if (sirali.size() > kEnBuyuk) sirali.resize(kEnBuyuk);
  return sirali;
}

// |credit − debit| without overflow, for ordering only.
temel::Int128 mutlakNet(const donustur::TurSaglama& s) {
  // Widened to 128 bits before subtracting, since Alacak − Borc of two int64 values can fall
  // outside int64.
  const temel::Int128 net = temel::Int128{s.Alacak} - s.Borc;
  return net < 0 ? -net : net;
}

void kesintiler(onInceleme& o, const rapor::Rapor& r) {
  // One sum per group, indexed like kKesintiGruplari.
  std::array<std::int64_t, std::size(kKesintiGruplari)> tutarlar{};
  tutarlar[0] = donustur::KomisyonToplami(r.Satirlar).Tutar;
  std::int64_t obur = 0;
  bool oburVar = false;
  for (const donustur::Satir& s : r.Satirlar) {
    // Debit less credit: a deduction is positive, a refund of one negative.
    const std::int64_t borc = SarmalCikar(s.Borc, s.Alacak);
    // Rows of a type the table does not know are counted apart and kept out of every total below,
    // net sales included.
    if (!s.Bilinen) {
      o.TuruBilinmeyen.Tutar = SarmalTopla(o.TuruBilinmeyen.Tutar, borc);
      ++o.TuruBilinmeyenSatir;
      continue;
    }
    // Returns add debit − credit to Iade and sales add credit − debit to Satis; neither is a
    // deduction.
    if (s.Sinif == donustur::SinifIade) {
      o.Iade = SarmalTopla(o.Iade, borc);
      continue;
    }
    if (s.Sinif == donustur::SinifSatis) {
      o.Satis = SarmalTopla(o.Satis, SarmalCikar(s.Alacak, s.Borc));
      continue;
    }
    // Commission is already in slot 0; payout and transfer rows are left out of every group.
    if (sinifta(kKomisyonSiniflari, s.Sinif) || s.Sinif == donustur::SinifHakedisOdemesi ||
        s.Sinif == donustur::SinifTransfer)
      continue;
    // Invoice-tied receivables: the audit lists them; they are no deductions.
    if (s.Sinif == donustur::SinifPlatformIndirimi) continue;
    // Types the table marks SaticiKeser are left out as well.
    if (const auto tur = donustur::TurBul(s.Kanal, s.Tur); tur && tur->SaticiKeser) continue;
    const auto grup = std::ranges::find_if(
        kKesintiGruplari, [&s](const kesintiGrubu& g) { return sinifta(g.Siniflar, s.Sinif); });
    // A known class that no group lists goes to the catch-all sum.
    if (grup == std::end(kKesintiGruplari)) {
      obur = SarmalTopla(obur, borc);
      oburVar = true;
      continue;
    }
    std::int64_t& t = tutarlar[static_cast<std::size_t>(grup - std::begin(kKesintiGruplari))];
    t = SarmalTopla(t, borc);
  }
  // NetSatis must be set before the shares below, which divide by it.
  o.NetSatis = SarmalCikar(o.Satis, o.Iade);
  for (std::size_t i = 0; i < tutarlar.size(); ++i) {
    o.KesintiToplam = SarmalTopla(o.KesintiToplam, tutarlar[i]);
    // For example a Reklam sum of 0 adds no row, while Cezalar at 0 still shows as 0; every
    // group's sum enters the total either way.
    if (kKesintiGruplari[i].Her || tutarlar[i] != 0)
      o.Kesintiler.push_back(
          {std::string(kKesintiGruplari[i].Ad), tutarlar[i], oran(tutarlar[i], o.NetSatis)});
  }
  // The catch-all row comes last and appears whenever such a row was seen, even if those rows
  // cancel to 0.
  if (oburVar) {
    o.KesintiToplam = SarmalTopla(o.KesintiToplam, obur);
    o.Kesintiler.push_back({"Öbür kesinti satırları", obur, oran(obur, o.NetSatis)});
  }
  if (o.TuruBilinmeyenSatir > 0)
    o.TuruBilinmeyen.Ad = "Türü tür tablosunda olmayan satırlar (toplama katılmadı)";
  // Empty when NetSatis is 0 or below, as oran gives.
  o.KesintiOrani = oran(o.KesintiToplam, o.NetSatis);
}

// Copies the report's bank figures, finds the span the bank files cover and moves unmatched
// payments dated outside it into a row of their own.
void banka(onInceleme& o, const rapor::Rapor& r) {
  o.Yatan = r.ToplamYatan;
  o.Siniflar = r.Siniflar;
  o.KapsamUyarisi = r.KapsamUyarisi;
  // Only bank files with rows count; the earliest first date and latest last date among them form
  // the span, a zero time meaning not yet set.
  for (const donustur::DosyaKapsami& k : r.Kapsam) {
    if (k.Kaynak != "banka" || k.Satir == 0) continue;
    if (o.BankaIlk.SifirMi() || k.Ilk < o.BankaIlk) o.BankaIlk = k.Ilk;
    if (o.BankaSon.SifirMi() || k.Son > o.BankaSon) o.BankaSon = k.Son;
  }
  o.KapsamDisi.Ad = "Banka dosyasının tarihleri dışında";
  // With no bank dates nothing is moved and KapsamDisi stays at 0 payments, so the page shows no
  // row for it.
  if (o.BankaIlk.SifirMi()) return;
  // The bank was not searched for payments outside its dates: they are not missing.
  const temel::Zaman ilk = gunBasi(o.BankaIlk);
  rapor::Sinif& gorunmeyen = o.Siniflar[3];
  // Only non-bank items of type TurKarsiligiYok are checked.
  for (const rapor::Kalem& k : r.Kalemler) {
    if (k.Kaynak == rapor::KaynakBanka || k.Tur != rapor::TurKarsiligiYok) continue;
    if (k.Tarih >= ilk && k.Tarih <= o.BankaSon) continue;
    // Each moved item lowers Siniflar[3]'s count and amount by as much as KapsamDisi gains, so the
    // two rows together keep the report's figures.
    --gorunmeyen.Odeme;
    gorunmeyen.Tutar = SarmalCikar(gorunmeyen.Tutar, k.Tutar);
    ++o.KapsamDisi.Odeme;
    o.KapsamDisi.Tutar = SarmalTopla(o.KapsamDisi.Tutar, k.Tutar);
  }
}

void stopajSatirlari(onInceleme& o, std::span<const std::string> aylar, const rapor::Rapor& r) {
  // Keyed by month text, so the map iterates in sorted order and rbegin holds the largest key.
  std::map<std::string, oiStopaj> aylik;
  for (const stopaj::KesintiAyi& k : r.Cizelge.Kesinti) {
    if (k.Ay.empty()) continue;
    oiStopaj& s = aylik[k.Ay];
    s.Matrah = SarmalTopla(s.Matrah, k.Matrah);
    // Several entries of one month add their bases; one entry without a rate marks the whole
    // month.
    s.OranYok = s.OranYok || k.OranYok;
  }
  const auto okundu = [&aylar](std::string_view ay) {
    return std::ranges::find(aylar, ay) != aylar.end();
  };
  // True when withholding falls in a month after the last month read; the comparison is on the
  // month text.
  o.StopajSonra = !aylar.empty() && !aylik.empty() && aylik.rbegin()->first > aylar.back();
  // Only months that were read get a row. With StopajSonra set, a read month whose previous month
  // was not read is marked Eksik: for consecutive read months A and B, A is marked when the month
  // before A is absent, B is not.
  for (auto& [ay, s] : aylik) {
    if (!okundu(ay)) continue;
    s.Ay = stopaj::AyAdi(ay);
    s.Eksik = o.StopajSonra && !okundu(oncekiAy(ay));
    o.Stopaj.push_back(std::move(s));
  }
}

}  // namespace

// Takes yuzde's text, drops any minus from it and puts the sign of a before the "%" instead, so a
// negative a reads "-%" and then the digits; an empty text from yuzde stays empty.
std::string oran(std::int64_t a, std::int64_t b) {
  std::string pay = yuzde(a, b);
  if (pay.empty()) return pay;
  if (pay.starts_with('-')) pay.erase(0, 1);
  return (a < 0 ? "-%" : "%") + pay;
}

// True for zero or one month; otherwise each month's oncekiAy must equal the month before it in
// the list.
bool ardisik(std::span<const std::string> aylar) {
  for (std::size_t i = 1; i < aylar.size(); ++i)
    if (oncekiAy(aylar[i]) != aylar[i - 1]) return false;
  return true;
}

temel::Zaman gunBasi(const temel::Zaman& t) {
  return temel::Zaman::Tarih(t.Yil(), t.Ay(), t.Gun(), 0, 0, 0, 0, t.bolge());
}

// Matched on the group's text, so renaming "Kesinti faturaları" in kKesintiGruplari would lose its
// seller wording.
std::string_view kesintiEtiketi(std::string_view grup) {
  if (grup == "Kesinti faturaları") return "Trendyol'un kestiği faturalar";
  if (grup == kStopajGrubu) return "Stopaj (satıcının vergisi; beyannamede vergiden düşülebilir)";
  return grup;
}

std::string turEtiketi(std::string_view kanal, std::string_view tur) {
  std::string_view metin = tur;
  // The table's first label is used only when the trimmed type is exactly the table's name and
  // that name has no space; any other text is passed on as written.
  if (const auto bilgi = donustur::TurBul(kanal, tur); bilgi && temel::Kirp(tur) == bilgi->Ad &&
                                                       bilgi->Ad.find(' ') == std::string::npos &&
                                                       !bilgi->Etiketler.empty())
    return saticiTurAdi(bilgi->Etiketler.front());
  return saticiTurAdi(metin);
}

onInceleme onIncelemeHazirla(std::string aday, std::span<const std::string> aylar,
                             const rapor::Rapor& r) {
  onInceleme o;
  o.Aday = std::move(aday);
  o.BankaVar = r.BankaSayisi > 0;
  std::vector<std::string> adlar;
  for (const std::string& ay : aylar) adlar.push_back(stopaj::AyAdi(ay));
  // Two or more consecutive months read as "first – last"; one month, or months with a gap, are
  // joined with commas.
  o.Donem = adlar.size() >= 2 && ardisik(aylar) ? adlar.front() + " – " + adlar.back()
                                                : birlestir(adlar, ", ");
  o.KomisyonSutunu = r.KomisyonSutunu;
  // Runs before the rest because it sets NetSatis and the deduction share.
  kesintiler(o, r);
  for (const donustur::Ozet& ozet : r.Ozetler) {
    // Only marketplace summaries count: one with a paid amount adds to Odenen and marks that
    // payment rows exist, one without adds its computed payout to Hesaplanan.
    if (!ozet.Pazaryeri) continue;
    if (ozet.Odenen) {
      o.Odenen = SarmalTopla(o.Odenen, *ozet.Odenen);
      o.OdemeSatiriVar = true;
    } else {
      o.Hesaplanan = SarmalTopla(o.Hesaplanan, ozet.Hesaplanan);
    }
  }
  o.Bekleyen = r.BekleyenNet;
  // Without bank files the bank fields keep their defaults.
  if (o.BankaVar) banka(o, r);

  const denetim::Sonuc& d = r.Denetim;
  o.BulguSayisi = static_cast<std::int64_t>(d.Bulgular.size());
  for (const denetim::Bulgu& b : d.Bulgular) o.BulguToplam = SarmalTopla(o.BulguToplam, b.Tutar);
  o.AyriSayisi = static_cast<std::int64_t>(d.Ayri.size());
  for (const denetim::Bulgu& b : d.Ayri) o.AyriToplam = SarmalTopla(o.AyriToplam, b.Tutar);
  o.EnBuyuk = enBuyukBes(d.Bulgular);
  // True when enSik holds for any of the largest five's checks; the page then adds tanim's text
  // once.
  o.EnSikOran = std::ranges::any_of(o.EnBuyuk, [](const auto& b) { return enSik(b.Kontrol); });
  o.AlacakSayisi = static_cast<std::int64_t>(d.Alacaklar.size());
  for (const denetim::Alacak& a : d.Alacaklar)
    o.AlacakToplam = SarmalTopla(o.AlacakToplam, a.Tutar);
  o.EnBuyukAlacak = enBuyukBes(d.Alacaklar);

  stopajSatirlari(o, aylar, r);

  o.Saglama = r.Saglama;
  // Group totals are taken before sorting and cutting, so they cover every type, not only the
  // eight shown.
  o.SaglamaToplam = turGruplari(o.Saglama);
  // Largest absolute net first via mutlakNet; e.g. 12 types keep 8 and SaglamaFazla becomes 4.
  std::ranges::stable_sort(o.Saglama, std::ranges::greater{}, mutlakNet);
  if (o.Saglama.size() > kTurSatiri) {
    o.SaglamaFazla = static_cast<std::int64_t>(o.Saglama.size() - kTurSatiri);
    o.Saglama.resize(kTurSatiri);
  }
  // Sums each unknown type's row count, so Bilinmeyen counts rows, not types.
  for (const donustur::TurSaglama& t : r.BilinmeyenTurler)
    o.Bilinmeyen = SarmalTopla(o.Bilinmeyen, t.Adet);
  return o;
}

void MusteriYolu::onIncelemeGoster(Yazici& w, const Istek&, const guncelKayit& g,
                                   std::string_view id) {
  const kayitliRapor& k = *g.Kayit;
  // Only a candidate's run has a pre-review; any other kept report gets the not-found page.
  if (!k.Aday) {
    sayfaYok(w);
    return;
  }
  // The folder is open only while the brand is read.
  auto marka = [&k]() -> temel::HataVeya<calisma::Marka> {
    TEMEL_ATA(const auto acik, klasorAcik(k.Klasor));
    return acik->MarkaOku();
  }();
  // A failure to open the folder or read the brand ends here with its error text instead of the
  // page.
  if (!marka) {
    ana(w, "Ön inceleme raporu hazırlanamadı: " + marka.error().Metin());
    return;
  }
  sablon::OnIncelemeVerisi v;
  v.O = onIncelemeHazirla(k.Musteri, k.Aylar, k.Rapor);
  // v.R points into the kept report, which has to stay alive until goster returns.
  v.R = &k.Rapor;
  // The logo address is read from the brand before the brand is moved into v; in the other order
  // it would read a moved-from value.
  v.Logo = logoAdresi(*marka);
  v.Marka = std::move(*marka);
  sablon::Cerceve c;
  c.SayfaAdi = "Ön inceleme";
  yolIzi iz;
  iz.Klasor = k.Klasor;
  iz.Once = {{"Aday müşteriler", "adaylar?klasor=" + SorguKodla(k.Klasor)}};
  iz.Kim = k.Musteri;
  iz.Rapor = id;
  iz.Sayfa = "Ön inceleme";
  iz.Gezinti = k.ayGezintisiOf(id, "Ön inceleme");
  c.Iz = std::move(iz);
  c.Klasor = k.Klasor;
  c.Id = id;
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::onIncelemeSayfasi(h, cc, v); },
      std::move(c));
}

}  // namespace arayuz
