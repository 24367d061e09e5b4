/*
 * Turns the engine's matches into the report's list of matched payouts. For each match it sums the
 * expected and the bank sides, takes the date and party from the earliest expected row, and lists
 * the bank rows by their places in the files. It then checks whether the bank descriptions carry
 * the expected references; a reference found elsewhere raises a warning, and evidence based on
 * amount alone counts look-alike rows within 30 days. Matches lacking either side are dropped.
 * toleransKalemi turns a match whose sides differ into an open item.
 */
#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "donustur/donustur.h"
#include "rapor/adlar.h"
#include "rapor/olustur_ic.h"
#include "temel/bicim.h"
#include "temel/kelime.h"
#include "temel/sayi.h"

namespace rapor {
namespace {

constexpr std::int64_t kBenzerGun = 30;

}  // namespace

std::pair<std::vector<Eslesme>, std::vector<std::string>> eslesmeler(
    const donustur::Sonuc& sonuc, std::span<const matching::Match> eslesenler,
    const SatirTablosu& tablo) {
  std::vector<Eslesme> liste;
  std::vector<std::string> uyarilar;
  for (const matching::Match& m : eslesenler) {
    Eslesme e;
    std::vector<std::string> refler;
    // The references the expected rows carry, without the stand-in for none: a bank
    // description can only repeat a real one.
    std::vector<std::string_view> dolu;
    std::vector<std::string> yerler;
    std::vector<std::string> bankaSatirlari;
    std::vector<std::string> bankaRefleri;
    std::vector<std::string_view> aciklamalar;
    bool beklenenVar = false;
    bool bankaVar = false;
    for (const std::int64_t id : m.TxIDs) {
      const satir* s = tablo.bul(id);
      if (s == nullptr) continue;
      if (beklenenMi(*s)) {
        // The earliest expected row gives the date and the counterparty; a later row with the same
        // date leaves the first one in place.
        if (!beklenenVar || s->tarih < e.Tarih) {
          e.Tarih = s->tarih;
          e.KarsiTaraf = s->tx->CounterpartyRef;
        }
        beklenenVar = true;
        refler.push_back(refYaz(s->tx->ExternalRef));
        if (!s->tx->ExternalRef.empty()) dolu.push_back(s->tx->ExternalRef);
        e.Tutar = temel::SarmalTopla(e.Tutar, s->k);
      } else if (bankaMi(*s)) {
        e.BankaTutar = temel::SarmalTopla(e.BankaTutar, s->k);
        // The bank date comes from the first bank row in TxIDs order, which need not be the
        // earliest.
        if (!bankaVar) e.BankaTarih = s->tarih;
        bankaVar = true;
        // A bank row with no file line still adds to the amount, but it adds no place and no
        // description.
        if (const donustur::BankaSatiri* b = bankaSatiriOf(sonuc, id)) {
          yerler.push_back(b->Yer);
          bankaSatirlari.push_back(
              temel::Bicimle("%s (%s, %s)", b->Yer, tarih(s->tarih), donustur::TL(s->k)));
          aciklamalar.push_back(b->Aciklama);
        }
        if (!s->tx->ExternalRef.empty()) bankaRefleri.push_back(s->tx->ExternalRef);
      }
    }
    // A match with rows of only one side, or whose IDs are not in the table, gives no entry.
    if (!beklenenVar || !bankaVar) continue;

    e.Ref = fmt::format("{}", fmt::join(refler, " + "));
    // A single file place is shown bare; with two or more, each place carries its date and amount,
    // as in "satır 2 (11.10.2026, 60,00); satır 3 (...)". Notes of other references go onto
    // whichever list is shown.
    std::vector<std::string>& yer = yerler.size() > 1 ? bankaSatirlari : yerler;
    std::vector<std::string_view> ortak;
    // A bank reference that an expected row carries counts once as evidence; any other reference
    // is noted and warned about each time it appears.
    for (const std::string& r : bankaRefleri) {
      if (temel::Icinde(dolu, r)) {
        if (!temel::Icinde(ortak, r)) ortak.push_back(r);
        continue;
      }
      yer.push_back("(açıklamada " + r + " yazıyor)");
      uyarilar.push_back(temel::Bicimle(
          "%s eşleşmesinde banka açıklaması başka bir referans yazıyor (%s); ödemenin bu "
          "olduğundan emin olun",
          e.Ref, r));
    }
    e.BankaYer = fmt::format("{}", fmt::join(yer, "; "));
    e.Tur = eslesmeAdiOf(m.Kind);
    // A tolerant match whose sides came out equal is named tutarla instead of toleranslı.
    if (m.Kind == "tolerant" && e.Tutar == e.BankaTutar) e.Tur = EslesmeTutarla;
    e.BankaAciklama = fmt::format("{}", fmt::join(aciklamalar, " | "));
    e.Referansli = !ortak.empty();
    if (e.Referansli)
      e.Kanit =
          fmt::format("banka açıklamasında ödemenin referansı var ({})", fmt::join(ortak, ", "));
    else
      e.Kanit = "yalnız tutar ve tarih; " + yalnizTutarKaniti(m, bankaRefleri, tablo);
    liste.push_back(std::move(e));
  }
  // The sort is stable, so matches with the same date and reference keep the engine's order.
  std::ranges::stable_sort(liste, [](const Eslesme& a, const Eslesme& b) {
    if (a.Tarih != b.Tarih) return a.Tarih < b.Tarih;
    return a.Ref < b.Ref;
  });
  return {std::move(liste), std::move(uyarilar)};
}

std::string yalnizTutarKaniti(const matching::Match& eslesme,
                              std::span<const std::string> bankaRefleri,
                              const SatirTablosu& tablo) {
  std::string metin = bankaRefleri.empty()
                          ? std::string("banka açıklamasında referans yok")
                          : fmt::format("banka açıklamasında başka bir referans var ({})",
                                        fmt::join(bankaRefleri, ", "));
  const std::unordered_set<std::int64_t> icinde(eslesme.TxIDs.begin(), eslesme.TxIDs.end());
  std::unordered_set<std::int64_t> benzer;
  for (const std::int64_t id : eslesme.TxIDs) {
    const satir* s = tablo.bul(id);
    if (s == nullptr) continue;
    // A row offered by benzerAdaylari counts when it lies outside the match and within 30 days of
    // the member it was found for; the set counts it once even when several members find it.
    tablo.benzerAdaylari(*s, [&](const satir& r) {
      if (!icinde.contains(r.tx->ID) && gunFarki(r.tarih, s->tarih) <= kBenzerGun)
        benzer.insert(r.tx->ID);
    });
  }
  if (benzer.empty())
    return temel::Bicimle("%s; ±%d gün içinde aynı tutarda başka hareket yok", metin, kBenzerGun);
  return temel::Bicimle("%s; ±%d gün içinde aynı tutarda %d hareket daha var", metin, kBenzerGun,
                        benzer.size());
}

std::pair<Kalem, bool> toleransKalemi(const matching::Match& eslesme, const SatirTablosu& tablo) {
  std::int64_t beklenen = 0;
  std::int64_t banka = 0;
  const satir* ilkBeklenen = nullptr;
  const satir* ilkBanka = nullptr;
  for (const std::int64_t id : eslesme.TxIDs) {
    const satir* s = tablo.bul(id);
    if (s == nullptr) continue;
    if (beklenenMi(*s)) {
      beklenen = temel::SarmalTopla(beklenen, s->tx->AmountKurus);
      if (ilkBeklenen == nullptr) ilkBeklenen = s;
    } else if (bankaMi(*s)) {
      banka = temel::SarmalTopla(banka, s->tx->AmountKurus);
      if (ilkBanka == nullptr) ilkBanka = s;
    }
  }
  // Equal sides need no item, and with no expected row there is no row to take the party,
  // reference and date from.
  if (beklenen == banka || ilkBeklenen == nullptr) return {Kalem{}, false};
  Kalem k;
  k.Not = temel::Bicimle("bankaya %s yattı", donustur::TL(banka));
  // With no bank row the note shows 0,00 and no date.
  if (ilkBanka != nullptr) k.Not += temel::Bicimle(" (%s)", tarih(ilkBanka->tarih));
  k.Not += "; fark açıklanmalı";
  k.Tur = TurTolerans;
  k.Kaynak = KaynakBeklenen;
  k.KarsiTaraf = ilkBeklenen->tx->CounterpartyRef;
  k.Ref = refYaz(ilkBeklenen->tx->ExternalRef);
  k.Tarih = ilkBeklenen->tarih;
  k.Tutar = beklenen;
  // The difference is bank minus expected: 9,950 against 10,000 gives -50.
  k.Fark = temel::SarmalCikar(banka, beklenen);
  k.FarkVar = true;
  return {std::move(k), true};
}

}  // namespace rapor
