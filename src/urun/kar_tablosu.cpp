/*
 * Builds the per-barcode profit table from converted marketplace rows and the seller's unit costs.
 * Hesapla first sends each row either to an out-of-product total (advertising, withholding,
 * payment) or to a product keyed by its trimmed barcode. Rows without a barcode go to Baglanmayan.
 * Urun::ekle sorts each row's net amount into one figure. Urun::bitir then derives Net from those
 * figures, and maliyetEkle adds the cost and what is left. Net must exist before the cost step
 * runs, and products are sorted only once every index into them has been used.
 */
#include "urun/kar_tablosu.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "donustur/donustur.h"
#include "temel/metin.h"
#include "temel/sayi.h"
#include "urun/maliyet.h"

namespace urun {

namespace {

// Credit minus debit, wrapping on overflow; a sale credit of 10 000 gives 10 000, and a return
// debit of 10 000 gives -10 000.
std::int64_t net(const donustur::Satir& s) { return temel::SarmalCikar(s.Alacak, s.Borc); }

// The sum a row outside every product goes to, or none for a product's row. Rows of
// a type outside the row-type table always belong to a product.
Toplam* urunDisi(Tablo& t, const donustur::Satir& s) {
  if (!s.Bilinen) return nullptr;
  const donustur::TurSinifi c = s.Sinif;
  if (c == donustur::SinifReklam) return &t.Reklam;
  if (c == donustur::SinifStopaj || c == donustur::SinifStopajIptali ||
      c == donustur::SinifBaskaStopaj)
    return &t.Vergi;
  // Payment and payout rows leave the products even when they carry a barcode and a sale amount,
  // so they are never counted twice as product income.
  if (c == donustur::SinifTransfer || c == donustur::SinifHakedisOdemesi) return &t.Odeme;
  return nullptr;
}

// A type missing from the channel's type table counts as not issued by the seller.
bool saticiKeser(const donustur::Satir& s) {
  const std::optional<donustur::TurBilgisi> bilgi = donustur::TurBul(s.Kanal, s.Tur);
  return bilgi && bilgi->SaticiKeser;
}

// Must run after bitir, because Kalan reads Net. SatisAdet and IadeAdet count rows, so each row is
// one unit: 3 sales at 4 000 + 500 cargo give 13 500, 1 return gives 4 000, and Net 15 500 leaves
// 15 500 + 4 000 - 13 500 = 6 000.
void maliyetEkle(Urun& u, const Maliyet& m) {
  u.MaliyetVar = true;
  const std::int64_t birim =
      m.KargoVar ? temel::SarmalTopla(m.MaliyetKurus, m.KargoKurus) : m.MaliyetKurus;
  u.Maliyet = temel::SarmalCarp(u.SatisAdet, birim);
  u.IadeMaliyeti = temel::SarmalCarp(u.IadeAdet, m.MaliyetKurus);
  u.Kalan = temel::SarmalCikar(temel::SarmalTopla(u.Net, u.IadeMaliyeti), u.Maliyet);
}

}  // namespace

void Toplam::ekle(const donustur::Satir& s) {
  ++Adet;
  Alacak = temel::SarmalTopla(Alacak, s.Alacak);
  Borc = temel::SarmalTopla(Borc, s.Borc);
}

// Every row, known or not, is counted in Ham and adds the commission the caller worked out for it,
// whatever its class.
void Urun::ekle(const donustur::Satir& s, std::int64_t komisyon) {
  Ham.ekle(s);
  // A row with an empty channel adds no channel name.
  if (!s.Kanal.empty() && std::ranges::find(Kanallar, s.Kanal) == Kanallar.end())
    Kanallar.push_back(s.Kanal);
  if (Satirlar.size() < kEnCokIz)
    Satirlar.push_back(Iz{s.Kanal, s.Dosya, s.Yer, s.Tur, s.SiparisNo, s.Tarih, s.Alacak, s.Borc});
  Komisyon = temel::SarmalTopla(Komisyon, komisyon);

  const std::int64_t n = net(s);
  // Unknown rows add their debit minus credit to Diger and skip the in-row commission, so a debit
  // of 100 raises Diger by 100.
  if (!s.Bilinen) {
    ++Bilinmeyen;
    Diger = temel::SarmalCikar(Diger, n);
    return;
  }
  // SatirIci is kept only for display; Net does not use it, because the same amount already
  // arrives through the komisyon argument.
  if (s.SatirIciVar) SatirIci = temel::SarmalTopla(SatirIci, s.SatirIci);
  const donustur::TurSinifi c = s.Sinif;
  if (c == donustur::SinifSatis) {
    ++SatisAdet;
    Satis = temel::SarmalTopla(Satis, n);
  } else if (c == donustur::SinifIade) {
    ++IadeAdet;
    // A return is a debit, so its net is negative and subtracting it makes Iade positive: a debit
    // of 10 000 gives Iade 10 000.
    Iade = temel::SarmalCikar(Iade, n);
  } else if (c == donustur::SinifPlatformIndirimi) {
    PlatformIndirimi = temel::SarmalTopla(PlatformIndirimi, n);
  } else if (c == donustur::SinifKomisyon || c == donustur::SinifKomisyonIadesi) {
    // A commission the marketplace charged is already in Komisyon; a copy of commission
    // inside the sale rows and an invoice the seller issued are not commission.
    if (s.KomisyonKopyasi)
      Kopya = temel::SarmalCikar(Kopya, n);
    else if (saticiKeser(s))
      Diger = temel::SarmalCikar(Diger, n);
  } else {
    // Every other known class, such as a cargo contribution charge, goes to Diger as debit minus
    // credit: a debit of 2 999 adds 2 999.
    Diger = temel::SarmalCikar(Diger, n);
  }
}

// Kopya and SatirIci are left out. Example: 20 000 + 1 200 - 2 750 - 0 - 2 699 = 15 751.
void Urun::bitir() {
  std::int64_t n = temel::SarmalTopla(Satis, PlatformIndirimi);
  n = temel::SarmalCikar(n, Komisyon);
  n = temel::SarmalCikar(n, Iade);
  Net = temel::SarmalCikar(n, Diger);
}

Tablo Hesapla(std::span<const donustur::Satir> satirlar, std::span<const Maliyet> maliyetler) {
  // One commission amount per row, read by the row's position, so Tutarlar[i] belongs to
  // satirlar[i].
  const donustur::SatirKomisyonlari komisyonlar = donustur::Komisyonlar(satirlar);
  Tablo t;
  // Keys are views into the rows' own barcodes, which outlive the call.
  std::unordered_map<std::string_view, std::size_t> sira;
  for (std::size_t i = 0; i < satirlar.size(); ++i) {
    const donustur::Satir& s = satirlar[i];
    // An out-of-product row is only counted in its total and never reaches a product.
    if (Toplam* disi = urunDisi(t, s)) {
      disi->ekle(s);
      continue;
    }
    // Trimming merges " BB " with "BB"; a barcode that is empty or only spaces sends the row to
    // Baglanmayan.
    const std::string_view barkod = temel::Kirp(s.Barkod);
    Urun* u = &t.Baglanmayan;
    if (!barkod.empty()) {
      // The map stores an index rather than a pointer, because emplace_back may move every
      // product; the product is looked up again after the insert.
      const auto [yeri, yeni] = sira.try_emplace(barkod, t.Urunler.size());
      if (yeni) {
        t.Urunler.emplace_back();
        t.Urunler.back().Barkod = std::string(barkod);
      }
      u = &t.Urunler[yeri->second];
    }
    u->ekle(s, komisyonlar.Tutarlar[i]);
  }

  std::unordered_map<std::string_view, const Maliyet*> birimler;
  // Later entries overwrite earlier ones for the same trimmed barcode. The stored pointers point
  // into maliyetler, which lives through the call.
  for (const Maliyet& m : maliyetler) birimler.insert_or_assign(temel::Kirp(m.Barkod), &m);
  for (Urun& u : t.Urunler) {
    u.bitir();
    // Only listed products are looked up, so a cost entry with an empty barcode never matches
    // anything, and Baglanmayan never gets a cost.
    if (const auto m = birimler.find(u.Barkod); m != birimler.end())
      maliyetEkle(u, *m->second);
    else
      ++t.MaliyetsizUrun;
  }
  t.Baglanmayan.bitir();

  // The sort runs last because it would invalidate the indexes in sira. Barcodes are unique, so
  // ties on Satis are settled fully by barcode.
  std::ranges::stable_sort(t.Urunler, [](const Urun& a, const Urun& b) {
    if (a.Satis != b.Satis) return a.Satis > b.Satis;
    return a.Barkod < b.Barkod;
  });
  return t;
}

}  // namespace urun
