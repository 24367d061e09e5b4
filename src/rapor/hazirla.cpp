/*
 * Builds the report of one run. Hazirla turns the conversion result into engine transactions,
 * refuses inputs with too many row pairs, runs the engine and passes its result to olustur.
 * olustur copies the result's counts and lists, and marks the rows that matches and timing pairs
 * use. It then makes items from tolerant and group matches and from each discrepancy, sums the
 * totals, and totals withholding and the waiting net under the overflow flag. Classification comes
 * last, after every field it reads is set.
 */
#include "rapor/hazirla.h"

#include <algorithm>
#include <unordered_set>

#include "engine/engine.h"
#include "rapor/olustur_ic.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace rapor {
namespace {

constexpr temel::Int128 kEnCokCift = 100'000'000;
constexpr temel::Int128 kEnCokTanimsizCift = 5'000'000'000;

}  // namespace

// Rows whose Source is domain::Bank count as bank rows, and every other row counts as expected.
// Both products are taken in Int128, so multiplying two sizes cannot overflow before the
// comparison.
temel::Durum ciftSiniri(std::span<const domain::Transaction> islemler, std::size_t tanimsiz) {
  const auto banka = static_cast<std::size_t>(
      std::ranges::count(islemler, domain::Bank, &domain::Transaction::Source));
  const std::size_t beklenen = islemler.size() - banka;
  const auto carpim = [beklenen](std::size_t n) {
    return static_cast<temel::Int128>(beklenen) * static_cast<temel::Int128>(n);
  };
  // Example: 10,000 expected × 10,001 bank rows = 100,010,000, which exceeds kEnCokCift and gives
  // the first error.
  if (carpim(banka) > kEnCokCift)
    return std::unexpected(temel::Hataf(
        "dosyalarda %d beklenen ödeme ve pazar yerinin ya da ödeme kuruluşunun adının geçtiği "
        "%d banka satırı var. Program bu kadar çok satırı birbiriyle karşılaştırmaz. Dosyaların "
        "doğru müşteriye ve doğru aya ait olduğuna bakın",
        beklenen, banka));
  // Unidentified bank entries are counted apart from the bank rows of the transactions, and they
  // get the larger limit.
  if (carpim(tanimsiz) > kEnCokTanimsizCift)
    return std::unexpected(temel::Hataf(
        "dosyalarda %d beklenen ödeme ve gönderen adı tanınmayan %d banka girişi var. Program bu "
        "kadar çok satırı birbiriyle karşılaştırmaz. Dosyaların doğru müşteriye ve doğru aya ait "
        "olduğuna bakın",
        beklenen, tanimsiz));
  return {};
}

temel::HataVeya<Rapor> Hazirla(donustur::Sonuc sonuc, std::vector<std::string> dosyalar,
                               const temel::Zaman& zaman) {
  // Built once and shared by the limit check, the engine and olustur. The SatirTablosu and
  // pspRefler inside olustur point into this vector, so it must outlive that call.
  const std::vector<domain::Transaction> islemler = donustur::Islemler(sonuc);
  // The limit is checked before engine::Run, so an oversized input is never matched.
  TEMEL_DENE(ciftSiniri(islemler, sonuc.BankaTanimsiz.size()));
  auto motor = engine::Run(islemler);
  // %w keeps the engine's error as the cause, and Neden() returns it.
  if (!motor) return std::unexpected(temel::Hataf("mutabakat çalıştırılamadı: %w", motor.error()));
  return olustur(std::move(sonuc), islemler, std::move(dosyalar), *motor, zaman);
}

Rapor olustur(donustur::Sonuc sonuc, std::span<const domain::Transaction> islemler,
              std::vector<std::string> dosyalar, const engine::Result& motor,
              const temel::Zaman& zaman) {
  // The caller's Rapor is filled step by step, and later steps read fields set by earlier ones.
  Rapor r;
  r.Zaman = zaman;
  r.Dosyalar = std::move(dosyalar);
  r.BeklenenSayisi = static_cast<std::int64_t>(sonuc.Beklenen.size());
  r.BankaSayisi = static_cast<std::int64_t>(sonuc.Banka.size());
  r.BankaDiger = sonuc.BankaDiger;
  r.Bekleyen = sonuc.Bekleyen;
  r.BankaSon = sonuc.BankaSon;
  r.Dikkat = sonuc.Dikkat;

  const SatirTablosu tablo(islemler);
  KullanilanSet kullanildi;
  // Rows in any match are marked used, so they are never offered as candidates for an open item.
  for (const matching::Match& m : motor.Matches) kullanildi.insert(m.TxIDs.begin(), m.TxIDs.end());
  std::vector<classification::Discrepancy> farklar = motor.Discrepancies;
  // Sorted by Type name; stable_sort keeps the engine's order within each type, and items are
  // appended in this order.
  std::ranges::stable_sort(farklar, {}, &classification::Discrepancy::Type);
  for (const classification::Discrepancy& d : farklar)
    if (d.Type == classification::Timing && d.TxID) kullanildi.insert(*d.TxID);
  std::unordered_set<std::string_view> pspRefler;
  // The string_views point into islemler, which stays alive for this whole call.
  for (const satir& s : tablo.hepsi())
    if (beklenenMi(s)) pspRefler.insert(s.tx->ExternalRef);

  for (const matching::Match& m : motor.Matches) {
    // Only these two kinds can pair amounts that differ. Their items come before every discrepancy
    // item in Kalemler.
    if (m.Kind != "tolerant" && m.Kind != "group") continue;
    if (auto [kalem, var] = toleransKalemi(m, tablo); var) r.Kalemler.push_back(std::move(kalem));
  }

  auto [eslesenler, uyarilar] = eslesmeler(sonuc, motor.Matches, tablo);
  r.Eslesmeler = std::move(eslesenler);
  Sayac turler;
  for (const Eslesme& e : r.Eslesmeler) {
    ++turler[e.Tur];
    // TutarlaSayisi counts the matches whose bank description repeats no reference of the payout.
    if (!e.Referansli) ++r.TutarlaSayisi;
  }
  r.Eslesen = sirali(turler);
  r.Uyarilar = sonuc.Uyarilar;
  // The conversion's warnings come first, then the warnings about matches.
  r.Uyarilar.insert(r.Uyarilar.end(), uyarilar.begin(), uyarilar.end());

  // These are wrapping sums. In the exact-match test, 125,000 + 98,000 gives 223,000 on both
  // sides, so ToplamAcik is 0.
  for (const donustur::Beklenen& b : sonuc.Beklenen)
    r.ToplamBeklenen = temel::SarmalTopla(r.ToplamBeklenen, b.Kurus);
  for (const Eslesme& e : r.Eslesmeler)
    r.ToplamYatan = temel::SarmalTopla(r.ToplamYatan, e.BankaTutar);
  r.ToplamAcik = temel::SarmalCikar(r.ToplamBeklenen, r.ToplamYatan);

  const AdayDizini beklenenler(tablo.hepsi(), domain::Psp.value, kullanildi);
  const AdayDizini bankalar(tablo.hepsi(), domain::Bank.value, kullanildi);
  const TanimsizDizini tanimsizlar(sonuc.BankaTanimsiz);
  // Holds references to locals of this function, so it must not escape it.
  const KalemBaglami baglam{sonuc,    tablo,       motor.Candidates, beklenenler,
                            bankalar, tanimsizlar, pspRefler};
  for (const classification::Discrepancy& d : farklar)
    if (auto kalem = kalemOf(d, baglam)) r.Kalemler.push_back(std::move(*kalem));
  Sayac kalemTurleri;
  // These counts include the tolerance items appended before the discrepancy items.
  for (const Kalem& k : r.Kalemler) ++kalemTurleri[k.Tur];
  r.TurSayilari = sirali(kalemTurleri);

  r.Ozetler = sonuc.Ozetler;
  std::ranges::stable_sort(r.Ozetler, {}, &donustur::Ozet::Ref);
  r.PazaryeriVar = std::ranges::any_of(r.Ozetler, &donustur::Ozet::Pazaryeri);

  auto [stopajAylari, stopajTasma] = stopajOzeti(r.Ozetler);
  r.Stopaj = std::move(stopajAylari);
  // Only ever set here, never cleared; ekle and fark below may also set it.
  if (stopajTasma) r.Tasma = true;
  for (const StopajAyi& a : r.Stopaj) {
    ekle(r.StopajKesilen, a.Kesilen, r.Tasma);
    ekle(r.StopajIptal, a.Iptal, r.Tasma);
    ekle(r.StopajNet, a.Net, r.Tasma);
  }
  for (const donustur::TurToplam& t : r.Bekleyen)
    ekle(r.BekleyenNet, fark(t.Alacak, t.Borc, r.Tasma), r.Tasma);

  // Called only now, because it needs the items, totals, summaries and waiting net already in
  // place.
  siniflandir(r, sonuc, tablo, motor.Matches);
  if (r.Tasma)
    r.Dikkat.push_back(
        "Toplamlar sayı sınırını aştı: dosyada gerçek olmayan büyüklükte tutarlar var; toplam "
        "satırlarına güvenmeyin.");
  // Moved only after every step that reads sonuc has run.
  r.Satirlar = std::move(sonuc.Satirlar);
  return r;
}

}  // namespace rapor
