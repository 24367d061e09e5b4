/*
 * Decides which commission figure each marketplace row carries: its inline amount, its declared
 * commission column, or a commission row's debit minus credit. All rows are first indexed into the
 * orders that have their own commission row or a commission refund row. That index lets an
 * undetermined column reading be dropped when a commission row of the same order already counts.
 * KomisyonToplamiOkumayla sets every undetermined row to a chosen reading on a copy and totals
 * that.
 */
#include "donustur/pazar/komisyon.h"

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "donustur/pazar/komisyon_ic.h"
#include "donustur/pazar/tur.h"
#include "temel/sayi.h"

namespace donustur {

namespace {

constexpr std::string_view kAnlasmaFaturasi = "CommissionAgreementInvoice";

// An order number and a payment order of the same text are different orders.
using SiparisAnahtari = std::tuple<bool, std::string, std::string>;

// The bool keeps an order number apart from a payment order of the same text, and the channel
// keeps channels apart.
SiparisAnahtari siparisAnahtari(const Satir& s) {
  if (!s.SiparisNo.empty()) return {true, s.Kanal, s.SiparisNo};
  return {false, s.Kanal, s.OdemeEmri};
}

SiparisAnahtari emirAnahtari(const Satir& s) { return {false, s.Kanal, s.OdemeEmri}; }

struct KomisyonluSiparisler {
  std::set<SiparisAnahtari> komisyon;  // orders with a commission row of their own
  std::set<SiparisAnahtari> iade;      // orders with a commission refund row

  explicit KomisyonluSiparisler(std::span<const Satir> satirlar) {
    for (const Satir& s : satirlar) {
      const komisyonSatiri k = komisyonSatiriMi(s);
      if (k.siparisin) komisyon.insert(siparisAnahtari(s));
      if (k.iadesi) iade.insert(siparisAnahtari(s));
    }
  }

  bool var(const std::set<SiparisAnahtari>& kume, const Satir& s) const {
    // The payment-order key also finds a commission row that has only a payment order, as for a
    // sale with order S1 and a commission row with only payment order 7.
    return kume.contains(siparisAnahtari(s)) || kume.contains(emirAnahtari(s));
  }
};

// The column commission that counts for the row, by its column reading.
std::optional<std::int64_t> sutunKomisyonu(const Satir& s, const KomisyonluSiparisler& ks) {
  const std::optional<std::int64_t> c = beyanKomisyonu(s);
  if (!c) return std::nullopt;
  switch (s.Sutun) {
    case SutunOkumasi::Sayilir:
      return c;
    case SutunOkumasi::Sayilmaz:
      return std::nullopt;
    case SutunOkumasi::Belirsiz:
      break;
  }
  // An undetermined column is hidden when the order has its own commission row. A return's column
  // is also hidden by a commission refund row, but a sale's column is not.
  if (ks.var(ks.komisyon, s)) return std::nullopt;
  if (s.Sinif == SinifIade && ks.var(ks.iade, s)) return std::nullopt;
  return c;
}

}  // namespace

std::optional<std::int64_t> beyanKomisyonu(const Satir& s) {
  if (!s.Bilinen || s.SatirIciVar || !s.KomisyonTutariVar) return std::nullopt;
  if (s.Sinif == SinifSatis) return s.KomisyonTutari;
  // A return's declared commission is given back, so it is negated by taking it from 0; any other
  // class declares none.
  if (s.Sinif == SinifIade) return temel::SarmalCikar(0, s.KomisyonTutari);
  return std::nullopt;
}

komisyonSatiri komisyonSatiriMi(const Satir& s) {
  const bool komisyon = s.Sinif == SinifKomisyon;
  const bool iadesi = s.Sinif == SinifKomisyonIadesi;
  // Copies, unknown types and other classes stand for nothing. A type that TurBul does not know
  // still counts as charged.
  if (!s.Bilinen || s.KomisyonKopyasi || !(komisyon || iadesi)) return {};
  const std::optional<TurBilgisi> bilgi = TurBul(s.Kanal, s.Tur);
  return {
      .sayilir = !bilgi || !bilgi->SaticiKeser,
      .siparisin = komisyon && !(bilgi && bilgi->Ad == kAnlasmaFaturasi),
      .iadesi = iadesi,
  };
}

SatirKomisyonlari Komisyonlar(std::span<const Satir> satirlar) {
  const KomisyonluSiparisler ks(satirlar);
  SatirKomisyonlari sonuc;
  sonuc.Tutarlar.reserve(satirlar.size());
  for (const Satir& s : satirlar) {
    std::int64_t tutar = 0;
    bool tasir = false;
    if (s.Bilinen) {
      // The inline figure wins over the column. A counting commission row's debit minus credit is
      // added on top. Carrying is tracked apart from the amount, so a declared 0 still sets Var.
      if (s.SatirIciVar) {
        tutar = s.SatirIci;
        tasir = true;
      } else if (const std::optional<std::int64_t> c = sutunKomisyonu(s, ks)) {
        tutar = *c;
        tasir = true;
      }
      if (komisyonSatiriMi(s).sayilir) {
        tutar = temel::SarmalTopla(tutar, temel::SarmalCikar(s.Borc, s.Alacak));
        tasir = true;
      }
    }
    sonuc.Tutarlar.push_back(tutar);
    sonuc.Var = sonuc.Var || tasir;
  }
  return sonuc;
}

KomisyonToplam KomisyonToplami(std::span<const Satir> satirlar) {
  const SatirKomisyonlari komisyonlar = Komisyonlar(satirlar);
  KomisyonToplam toplam{.Var = komisyonlar.Var};
  for (const std::int64_t t : komisyonlar.Tutarlar)
    toplam.Tutar = temel::SarmalTopla(toplam.Tutar, t);
  return toplam;
}

std::int64_t KomisyonToplamiOkumayla(std::span<const Satir> satirlar, SutunOkumasi okuma) {
  // The rows are copied, so the caller's rows keep Belirsiz.
  std::vector<Satir> kopya(satirlar.begin(), satirlar.end());
  for (Satir& s : kopya)
    if (s.Sutun == SutunOkumasi::Belirsiz) s.Sutun = okuma;
  return KomisyonToplami(kopya).Tutar;
}

}  // namespace donustur
