/*
 * Runs two checks on Hepsiburada rows only: a second shipping charge on one package, and a
 * returned order with no commission refund. Each check reads the audit's known rows in bilinen_
 * and groups them by a key of channel and package or order number. Groups are kept in vectors
 * indexed by the order in which their keys first appear, so findings come out in that order.
 * Findings go to sonuc_.Bulgular through bulgu and are measured against esikler_. iadeDenetle also
 * reads komisyonlar_ at the same index as bilinen_, so the two must stay aligned row for row.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "denetim/denetci_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace denetim {

namespace {

// Only Hepsiburada statements carry the package and return rows these checks read.
constexpr std::string_view kKanal = "hepsiburada";

// Takes the absolute gap between debit and credit with wrapping subtraction. A charge of Borc 2999
// and a credit of Alacak 2999 both give 2999, which lets a credit find the charge it reverses.
std::int64_t kargoTutari(const donustur::Satir& s) {
  return s.Borc > s.Alacak ? temel::SarmalCikar(s.Borc, s.Alacak)
                           : temel::SarmalCikar(s.Alacak, s.Borc);
}

// What one returned order carries, in the order of its first row.
struct siparis {
  // Wrapped sum of every commission row of the order except commission refunds.
  std::int64_t komisyon = 0;
  // Commission per barcode; rows without a product sum under the empty barcode.
  std::map<std::string, std::int64_t> barkodKomisyonu;
  std::set<std::string> iadeBarkodlari;  // byte order, as the measure lists them
  // The earliest return row in row order; the finding is filed on it, so its place and age are the
  // ones reported.
  const donustur::Satir* ilkIade = nullptr;
  // Any commission refund row for the order suppresses the finding, whatever its amount.
  bool komisyonIadesi = false;
  // Some commission or return of the order names no product.
  bool ayrilamaz = false;
};

// Joins the set's entries with ", ". An empty set gives an empty string.
std::string virgulle(const std::set<std::string>& metinler) {
  std::string liste;
  for (const std::string& m : metinler) {
    if (!liste.empty()) liste += ", ";
    liste += m;
  }
  return liste;
}

}  // namespace

void denetci::kargoDenetle() {
  std::vector<std::vector<const donustur::Satir*>> paketler;
  std::unordered_map<std::string, std::size_t> paketNo;
  for (const donustur::Satir& s : bilinen_) {
    // Only shipping rows with a package number count; rows with an empty package number are
    // ignored.
    if (s.Sinif != donustur::SinifGonderiKargosu || s.Kanal != kKanal || s.PaketNo.empty())
      continue;
    // try_emplace keeps the first index for a key, so later rows of a package join the group made
    // by its first row.
    const auto [yer, yeni] = paketNo.try_emplace(anahtar({s.Kanal, s.PaketNo}), paketler.size());
    if (yeni) paketler.emplace_back();
    paketler[yer->second].push_back(&s);
  }

  for (const std::vector<const donustur::Satir*>& paket : paketler) {
    std::vector<const donustur::Satir*> borclar;
    // Only rows whose debit exceeds their credit are charges. A row of 500/500 is neither a charge
    // nor a credit.
    for (const donustur::Satir* s : paket)
      if (s->Borc > s->Alacak) borclar.push_back(s);
    // Charges go by date; a stable sort keeps row order among charges of the same date.
    std::ranges::stable_sort(borclar, {}, [](const donustur::Satir* s) { return s->Tarih; });

    // The charges of one amount stay in date order, so the first remaining one is the
    // only one a credit can cancel: a later one is dated later still. A package of many
    // rows is thus cancelled in linear time.
    std::unordered_map<std::int64_t, std::deque<std::size_t>> tutarlar;
    for (std::size_t i = 0; i < borclar.size(); ++i)
      tutarlar[kargoTutari(*borclar[i])].push_back(i);
    std::vector<bool> iptal(borclar.size(), false);
    // Credits are taken in row order. Each one cancels at most one charge of its own amount.
    for (const donustur::Satir* s : paket) {
      if (s->Alacak <= s->Borc) continue;
      const auto kuyruk = tutarlar.find(kargoTutari(*s));
      if (kuyruk == tutarlar.end() || kuyruk->second.empty()) continue;
      const std::size_t ilk = kuyruk->second.front();
      // If even the earliest remaining charge of that amount is dated after the credit, the credit
      // cancels nothing. With charges on 2 and 9, a credit on 1 leaves both.
      if (borclar[ilk]->Tarih > s->Tarih) continue;
      iptal[ilk] = true;
      kuyruk->second.pop_front();
    }

    // The earliest charge that is not cancelled is taken as the package's rightful charge. Every
    // later one is a finding measured against it.
    const donustur::Satir* mesru = nullptr;
    for (std::size_t i = 0; i < borclar.size(); ++i) {
      if (iptal[i]) continue;
      const donustur::Satir& s = *borclar[i];
      if (mesru == nullptr) {
        mesru = &s;
        continue;
      }
      // A small later charge is skipped without a finding. A small first charge still becomes the
      // rightful one.
      if (kargoTutari(s) < esikler_.EnAzTutar) continue;
      sonuc_.Bulgular.push_back(
          bulgu(KontrolIkinciKargo, s, kargoTutari(s),
                temel::Bicimle("%s paketinin %s tarihli kargo bedeli (%s %s)", s.PaketNo,
                               tarihMetni(mesru->Tarih), mesru->Dosya, mesru->Yer)));
    }
  }
}

void denetci::iadeDenetle() {
  std::vector<siparis> siparisler;
  std::unordered_map<std::string, std::size_t> siparisNo;
  for (std::size_t i = 0; i < bilinen_.size(); ++i) {
    const donustur::Satir& s = bilinen_[i];
    if (s.Kanal != kKanal || s.SiparisNo.empty()) continue;
    const auto [yer, yeni] =
        siparisNo.try_emplace(anahtar({s.Kanal, s.SiparisNo}), siparisler.size());
    if (yeni) siparisler.emplace_back();
    siparis& o = siparisler[yer->second];

    // Rows with a recorded commission count toward the order, except commission refunds, which
    // would otherwise offset what they are meant to prove.
    if (komisyonlar_[i] != 0 && s.Sinif != donustur::SinifKomisyonIadesi) {
      o.komisyon = temel::SarmalTopla(o.komisyon, komisyonlar_[i]);
      std::int64_t& urun = o.barkodKomisyonu[s.Barkod];
      urun = temel::SarmalTopla(urun, komisyonlar_[i]);
      // Once one commission row lacks a barcode, the returned product's share can no longer be
      // separated.
      o.ayrilamaz = o.ayrilamaz || s.Barkod.empty();
    }
    // Only rows whose debit exceeds their credit count as returns. A return row fully credited
    // back does not.
    if (s.Sinif == donustur::SinifIade && s.Alacak < s.Borc) {
      if (o.ilkIade == nullptr) o.ilkIade = &s;
      if (s.Barkod.empty()) {
        o.ayrilamaz = true;
      } else {
        o.iadeBarkodlari.insert(s.Barkod);
      }
    }
    if (s.Sinif == donustur::SinifKomisyonIadesi) o.komisyonIadesi = true;
  }

  std::int64_t komisyonsuz = 0;
  for (const siparis& o : siparisler) {
    if (o.ilkIade == nullptr || o.komisyonIadesi) continue;
    // Returns whose order has no positive commission cannot be checked. They are counted for the
    // note instead of filed.
    if (o.komisyon <= 0) {
      ++komisyonsuz;
      continue;
    }
    std::int64_t tutar = o.komisyon;
    std::string olcu;
    if (o.ayrilamaz) {
      olcu = temel::Bicimle(
          "siparişin tamamının komisyon satırları %s TL (iade edilen ürünün komisyonu "
          "satırlardan ayrılamadı), komisyon iadesi satırı yok",
          donustur::TL(o.komisyon));
    } else {
      std::int64_t iadeler = 0;
      for (const std::string& barkod : o.iadeBarkodlari)
        if (const auto urun = o.barkodKomisyonu.find(barkod); urun != o.barkodKomisyonu.end())
          iadeler = temel::SarmalTopla(iadeler, urun->second);
      // If the returned products carry the order's whole commission, the measure names the order.
      // With A 2000 and B 2500 both returned, iadeler is 4500, which equals komisyon.
      if (iadeler == o.komisyon) {
        olcu = temel::Bicimle("siparişin komisyon satırları %s TL, komisyon iadesi satırı yok",
                              donustur::TL(o.komisyon));
      } else {
        // Otherwise only the returned products' commission is asked for. Returning A alone gives
        // 2000 out of 4500.
        tutar = iadeler;
        olcu = temel::Bicimle(
            "iade edilen ürünün (%s) komisyon satırları %s TL, komisyon iadesi satırı yok",
            virgulle(o.iadeBarkodlari), donustur::TL(iadeler));
      }
    }
    // A returned product with no commission row of its own gives iadeler 0. Such an order joins
    // the count for the note.
    if (tutar < 1) {
      ++komisyonsuz;
      continue;
    }
    // Amounts under the least amount are dropped silently, without any note.
    if (tutar < esikler_.EnAzTutar) continue;
    Bulgu b = bulgu(KontrolIadeKomisyonu, *o.ilkIade, tutar, std::move(olcu));
    // A return within IadeSonGun days of the channel's last row gets the remark. On 24.10 against
    // a last row on 31.10, Yas is 7 and 7 >= 7.
    if (esikler_.IadeSonGun >= b.Yas)
      b.Not = "iade dönem sonuna yakın: komisyon iadesi sonraki dönemde gelebilir";
    sonuc_.Bulgular.push_back(std::move(b));
  }
  // One note counts every return that could not be checked.
  if (komisyonsuz > 0)
    not_(temel::Bicimle(
        "İade edilen %d siparişin komisyon satırı bu dosyalarda yok; komisyon iadesi kontrol "
        "edilemedi.",
        komisyonsuz));
}

}  // namespace denetim
