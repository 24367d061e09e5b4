/*
 * Builds one expected payment and one summary per payment-order group of marketplace readings.
 * topla sums a group: payment rows go into the paid amount, and every other row goes into per-type
 * totals whose net is the computed amount. When the files have payment rows, a group without one
 * is moved to the pending rows. Groups without a payment row are instead lowered by the declared
 * column commissions of their order. After the groups, sutunOkumalari receives the differences and
 * declarations, and the pending readings are totalled by type into sonuc.Bekleyen.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/hucre/tl.h"
#include "donustur/liste_ic.h"
#include "donustur/pazar/komisyon.h"
#include "donustur/pazar/komisyon_ic.h"
#include "donustur/pazar/odeme_emirleri_ic.h"
#include "donustur/pazar/sutun_okumasi_ic.h"
#include "donustur/pazar/tur.h"
#include "donustur/taraf.h"
#include "temel/bicim.h"
#include "temel/zaman.h"

namespace donustur {

namespace {

// Adds a reading's credit and debit to the totals of its type.
void turaEkle(Sonuc& sonuc, std::vector<TurToplam>& turler, const satirOku& okuma,
              std::string_view etiket) {
  // A linear search; a new type is appended, so the list keeps first-seen order until turSirala.
  auto it = std::ranges::find(turler, okuma.tur, &TurToplam::Tur);
  if (it == turler.end()) it = turler.insert(turler.end(), TurToplam{.Tur = okuma.tur});
  ++it->Adet;
  sonuc.ekle(it->Alacak, okuma.alacak, etiket);
  sonuc.ekle(it->Borc, okuma.borc, etiket);
}

void turSirala(std::vector<TurToplam>& turler) {
  // The sort is stable, so Bekleyen entries of the same type added by earlier calls stay ahead of
  // later ones.
  std::ranges::stable_sort(turler, {}, &TurToplam::Tur);
}

// The column commission that no payment row will confirm is deducted from the payout of
// its order, as long as no other commission figure of the row counts instead.
EmirTutarlari beyanKomisyonlari(Sonuc& sonuc, std::size_t ilk) {
  EmirTutarlari beyanlar;
  // Only rows from index ilk are looked at.
  const std::span<const Satir> satirlar = std::span(sonuc.Satirlar).subspan(ilk);
  const SatirKomisyonlari komisyonlar = Komisyonlar(satirlar);
  for (std::size_t i = 0; i < satirlar.size(); ++i) {
    const std::int64_t tutar = komisyonlar.Tutarlar[i];
    // A row that passes both checks carries its column figure here. An inline amount yields no
    // declaration, and only commission-class rows add debit minus credit, so a nonzero amount is
    // the column commission that counted.
    if (tutar == 0 || !beyanKomisyonu(satirlar[i])) continue;
    const std::string& emirNo = satirlar[i].OdemeEmri;
    sonuc.ekle(beyanlar[emirNo], tutar, "ödeme emri " + emirNo);
  }
  return beyanlar;
}

// What the readings of one reference add up to.
struct emirToplami {
  std::vector<TurToplam> turler;  // the non-payment rows, types in first-seen order
  std::int64_t odenen = 0;
  bool odemeSatiri = false;
  temel::Zaman odemeZamani;  // the latest payment row
  temel::Zaman odemeTarihi;  // the latest payment date of any row
  temel::Zaman tarih;        // the latest row date
  std::int64_t komisyon = 0;
  bool komisyonVar = false;
  std::int64_t kopya = 0;
  std::string tarihHatasi;  // the first one
};

emirToplami topla(Sonuc& sonuc, const std::vector<satirOku>& okumalar, std::string_view etiket) {
  emirToplami t;
  for (const satirOku& o : okumalar) {
    // Only the first non-empty date error is kept, for the message when the group has no date.
    if (t.tarihHatasi.empty()) t.tarihHatasi = o.tarihHatasi;
    if (o.komisyonVar) {
      sonuc.ekle(t.komisyon, o.komisyon, etiket);
      t.komisyonVar = true;
    }
    sonuc.ekle(t.kopya, o.kopya, etiket);
    t.tarih = std::max(t.tarih, o.tarih);
    t.odemeTarihi = std::max(t.odemeTarihi, o.odemeTarihi);
    if (o.odeme) {
      sonuc.ekle(t.odenen, sonuc.fark(o.borc, o.alacak, etiket), etiket);
      // A payment row without its own payment date is timed by its row date.
      t.odemeZamani = std::max(t.odemeZamani, o.odemeTarihi.SifirMi() ? o.tarih : o.odemeTarihi);
      t.odemeSatiri = true;
    } else {
      turaEkle(sonuc, t.turler, o, etiket);
    }
  }
  return t;
}

std::int64_t hesapla(Sonuc& sonuc, const std::vector<TurToplam>& turler, std::string_view etiket) {
  std::int64_t toplam = 0;
  for (const TurToplam& tur : turler)
    sonuc.ekle(toplam, sonuc.fark(tur.Alacak, tur.Borc, etiket), etiket);
  return toplam;
}

temel::Zaman odemeGunu(const emirToplami& t) {
  if (!t.odemeZamani.SifirMi()) return t.odemeZamani;
  if (!t.odemeTarihi.SifirMi()) return t.odemeTarihi;
  return t.tarih;
}

}  // namespace

void odemeEmirleri(Sonuc& sonuc, const RefGruplari& gruplar, std::vector<satirOku> bekleyenler,
                   std::size_t ilk, bool odemeVar, std::string_view kanal) {
  // Declared commissions are gathered only when no payment rows were loaded.
  const EmirTutarlari beyanlar = odemeVar ? EmirTutarlari{} : beyanKomisyonlari(sonuc, ilk);
  EmirTutarlari farklar;
  std::vector<std::string> odemesizler;
  for (const auto& [ref, okumalar] : gruplar) {
    const std::string etiket = "ödeme emri " + ref;
    emirToplami t = topla(sonuc, okumalar, etiket);
    // A group without a payment row is not an expected payment here. Its readings join the pending
    // rows, its copy amounts join the pending copy total, and its reference joins the note below.
    if (odemeVar && !t.odemeSatiri) {
      bekleyenler.insert(bekleyenler.end(), okumalar.begin(), okumalar.end());
      for (const satirOku& o : okumalar)
        sonuc.ekle(sonuc.KomisyonKopya.Bekleyen, o.kopya, "komisyon kopyaları");
      odemesizler.push_back(ref);
      continue;
    }
    // The sum does not depend on order, so the types are sorted only afterwards, for the summary.
    std::int64_t hesaplanan = hesapla(sonuc, t.turler, etiket);
    turSirala(t.turler);
    if (const auto beyan = beyanlar.find(ref);
        !t.odemeSatiri && beyan != beyanlar.end() && beyan->second != 0) {
      hesaplanan = sonuc.fark(hesaplanan, beyan->second, etiket);
      sonuc.ekle(t.komisyon, beyan->second, etiket);
      t.komisyonVar = true;
    }
    // The difference between computed and paid is kept only where a payment row exists, for
    // sutunOkumalari.
    if (t.odemeSatiri) farklar[ref] = sonuc.fark(hesaplanan, t.odenen, etiket);
    const std::int64_t odeme = t.odemeSatiri ? t.odenen : hesaplanan;
    const temel::Zaman gun = odemeGunu(t);
    if (gun.SifirMi()) {
      sonuc.hata("ödeme emri %s: hiçbir satırda okunabilen tarih yok (ilki %s)", ref,
                 t.tarihHatasi);
      continue;
    }
    // A non-positive payment only warns; the group is still recorded.
    if (odeme <= 0)
      sonuc.uyar(
          "ödeme emri %s: ödeme %s TL çıktı; ödeme satırı türünü ve borç/alacak sütunlarını "
          "kontrol edin",
          ref, TL(odeme));
    donustur::Beklenen beklenen{.Ref = ref,
                                .KarsiTaraf = std::string(kanal),
                                .Kurus = odeme,
                                .Tarih = gun,
                                .Satirlardan = !t.odemeSatiri && !t.komisyonVar};
    for (const TurToplam& tur : t.turler) {
      // Only commission-named types feed KomisyonSatirlari, each by credit minus debit.
      if (!KomisyonAdli(tur.Tur)) continue;
      beklenen.KomisyonSatiriVar = true;
      sonuc.ekle(beklenen.KomisyonSatirlari, sonuc.fark(tur.Alacak, tur.Borc, etiket), etiket);
    }
    sonuc.Beklenen.push_back(std::move(beklenen));
    sonuc.Ozetler.push_back(
        Ozet{.Ref = ref,
             .Tarih = gun,
             .Satir = static_cast<std::int64_t>(okumalar.size()),
             .Hesaplanan = hesaplanan,
             .Odenen = t.odemeSatiri ? std::optional(t.odenen) : std::nullopt,
             .Komisyon = t.komisyonVar ? std::optional(t.komisyon) : std::nullopt,
             .Ucret = std::nullopt,
             .Turler = std::move(t.turler),
             .Pazaryeri = true,
             .KomisyonKopyasi = t.kopya});
  }
  if (!odemesizler.empty())
    sonuc.Dikkat.push_back(temel::Bicimle(
        "%s: %d ödeme emrinin ödeme satırı yüklenen dosyalarda yok (%s). Bu emirler beklenen ödeme "
        "sayılmadı; satırları \"Bu dosyalarda ödemesi görünmeyen pazar yeri satırları\" bölümünde. "
        "Ödeme sonraki döneme düşmüş olabilir; o dönemin ekstresiyle kontrol edin.",
        TarafAdi(kanal), odemesizler.size(), ilkBesi(odemesizler, " ve %d emir daha")));
  // This runs after every group, so it sees every difference and declaration of the channel.
  sutunOkumalari(sonuc, ilk, kanal, farklar, beyanlar);
  std::vector<TurToplam> bekleyenTurler;
  // The readings passed in and the ones moved here are totalled together under one label, then the
  // whole Bekleyen list is re-sorted.
  for (const satirOku& o : bekleyenler) turaEkle(sonuc, bekleyenTurler, o, "bekleyen satırlar");
  sonuc.Bekleyen.insert(sonuc.Bekleyen.end(), bekleyenTurler.begin(), bekleyenTurler.end());
  turSirala(sonuc.Bekleyen);
}

}  // namespace donustur
