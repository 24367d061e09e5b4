/*
 * Table tests for the second-shipping-charge check and the commission-refund check on Hepsiburada
 * rows. The helpers build statement rows with a place in ekstre.csv, a debit and credit, and a
 * package or an order with a barcode. Each case runs Denetle with default thresholds and no
 * agreements. It compares only the findings of one check, reduced to amount, measure, place and
 * remark, and for returns it also compares the notes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "denetim/denetle.h"
#include "denetim/satirlar_test.h"

namespace denetim {
namespace {

using namespace deneme;

// A row of a Hepsiburada package or order, at its place in ekstre.csv.
donustur::Satir hb(donustur::TurSinifi sinif, temel::Zaman tarih, std::string yer,
                   std::int64_t borc, std::int64_t alacak) {
  donustur::Satir s = satir("hepsiburada", sinif, tarih);
  s.Yer = std::move(yer);
  s.Borc = borc;
  s.Alacak = alacak;
  return s;
}

// A shipping row on October day g. A charge sets borc; a credit sets alacak with borc 0.
donustur::Satir kargo(std::string paket, int g, std::string yer, std::int64_t borc,
                      std::int64_t alacak = 0) {
  donustur::Satir s =
      hb(donustur::SinifGonderiKargosu, gun(2026, 10, g), std::move(yer), borc, alacak);
  s.PaketNo = std::move(paket);
  return s;
}

// An order row of any class on October day g, tied to an order and a barcode.
donustur::Satir siparisSatiri(donustur::TurSinifi sinif, std::string siparis, std::string barkod,
                              int g, std::string yer, std::int64_t borc, std::int64_t alacak) {
  donustur::Satir s = hb(sinif, gun(2026, 10, g), std::move(yer), borc, alacak);
  s.SiparisNo = std::move(siparis);
  s.Barkod = std::move(barkod);
  return s;
}

// A commission debit of order H1 on 1.10, with no place given.
donustur::Satir komisyon(std::string barkod, std::int64_t tutar) {
  return siparisSatiri(donustur::SinifKomisyon, "H1", std::move(barkod), 1, "", tutar, 0);
}
// A return of order H1 with a 30000 debit, enough to count as a return.
donustur::Satir iade(std::string barkod, int g, std::string yer) {
  return siparisSatiri(donustur::SinifIade, "H1", std::move(barkod), g, std::move(yer), 30000, 0);
}

// Whatever the check makes, as (amount, measure, place, remark).
struct Beklenen {
  // Only these fields are compared, so dates, files and channels can differ without failing a
  // case.
  std::int64_t tutar;
  std::string olcu;
  std::string yer;
  std::string not_ = "";
  friend bool operator==(const Beklenen&, const Beklenen&) = default;
  // Lets googletest print a mismatch as one readable line.
  friend void PrintTo(const Beklenen& b, std::ostream* os) {
    *os << b.tutar << " | " << b.olcu << " | " << b.yer << " | " << b.not_;
  }
};

// Keeps findings of the given check in their result order.
std::vector<Beklenen> bulgular(const Sonuc& s, std::string_view kontrol) {
  std::vector<Beklenen> b;
  for (const Bulgu& f : s.Bulgular)
    if (f.Kontrol == kontrol) b.push_back({f.Tutar, f.Olcu, f.Yer, f.Not});
  return b;
}

TEST(KargoDenetimi, Durumlar) {
  struct Durum {
    std::string ad;
    std::vector<donustur::Satir> satirlar;
    std::vector<Beklenen> beklenen;
  };
  // Rebuilds the measure text the check writes for the rightful charge.
  const auto olcu = [](std::string paket, std::string tarih, std::string yer) {
    return paket + " paketinin " + tarih + " tarihli kargo bedeli (ekstre.csv " + yer + ")";
  };
  // Same package and amount as the first charge, but on trendyol, so it must not pair with it.
  donustur::Satir trendyol = kargo("P1", 9, "satır 3", 2999);
  trendyol.Kanal = "trendyol";
  // Traces: charges on 2, 3 (1999) and 9 with a 2999 credit on 5 cancel the charge on 2. That
  // leaves 3 as rightful and 9 as a finding. With charges on 10 and 12 and a credit on 11, the
  // charge on 10 is cancelled and 12 stands alone. A last charge of 50 is under 100 and is not
  // filed.
  const std::vector<Durum> durumlar{
      {"one charge", {kargo("P1", 2, "satır 2", 2999)}, {}},
      {"two charges",
       {kargo("P1", 2, "satır 2", 2999), kargo("P1", 9, "satır 3", 2999)},
       {{2999, olcu("P1", "02.10.2026", "satır 2"), "satır 3"}}},
      {"the earlier charge is the first one, wherever its row",
       {kargo("P1", 9, "satır 2", 2999), kargo("P1", 2, "satır 3", 2999)},
       {{2999, olcu("P1", "02.10.2026", "satır 3"), "satır 2"}}},
      {"a credit after both cancels the earlier",
       {kargo("P1", 2, "satır 2", 2999), kargo("P1", 9, "satır 3", 2999),
        kargo("P1", 12, "satır 4", 0, 2999)},
       {}},
      {"a credit before both cancels nothing",
       {kargo("P1", 2, "satır 2", 2999), kargo("P1", 9, "satır 3", 2999),
        kargo("P1", 1, "satır 4", 0, 2999)},
       {{2999, olcu("P1", "02.10.2026", "satır 2"), "satır 3"}}},
      {"a credit of another amount cancels nothing",
       {kargo("P1", 2, "satır 2", 2999), kargo("P1", 9, "satır 3", 2999),
        kargo("P1", 12, "satır 4", 0, 1999)},
       {{2999, olcu("P1", "02.10.2026", "satır 2"), "satır 3"}}},
      {"a credit cancels the first charge of its amount not after it",
       {kargo("P1", 2, "satır 2", 2999), kargo("P1", 3, "satır 3", 1999),
        kargo("P1", 9, "satır 4", 2999), kargo("P1", 5, "satır 5", 0, 2999)},
       {{2999, olcu("P1", "03.10.2026", "satır 3"), "satır 4"}}},
      {"a credit dated between two charges of its amount",
       {kargo("P1", 10, "satır 2", 2999), kargo("P1", 12, "satır 3", 2999),
        kargo("P1", 11, "satır 4", 0, 2999)},
       {}},
      {"three charges, the last under the least amount",
       {kargo("P1", 2, "satır 2", 2999), kargo("P1", 9, "satır 3", 2999),
        kargo("P1", 10, "satır 4", 2999), kargo("P1", 11, "satır 5", 50)},
       {{2999, olcu("P1", "02.10.2026", "satır 2"), "satır 3"},
        {2999, olcu("P1", "02.10.2026", "satır 2"), "satır 4"}}},
      {"packages apart; a row without a package; a row that is neither charge nor credit",
       {kargo("P1", 2, "satır 2", 2999), kargo("P2", 3, "satır 3", 1999),
        kargo("", 4, "satır 4", 2999), kargo("P1", 5, "satır 5", 500, 500),
        kargo("P2", 9, "satır 6", 1999)},
       {{1999, olcu("P2", "03.10.2026", "satır 3"), "satır 6"}}},
      {"Trendyol packages are not checked", {kargo("P1", 2, "satır 2", 2999), trendyol}, {}},
  };
  // The case name is streamed so a failure shows which table row broke.
  for (const Durum& d : durumlar)
    EXPECT_EQ(bulgular(Denetle(d.satirlar, {}, {}), KontrolIkinciKargo), d.beklenen) << d.ad;
}

TEST(IadeDenetimi, Durumlar) {
  struct Durum {
    std::string ad;
    std::vector<donustur::Satir> satirlar;
    std::vector<Beklenen> beklenen;
    std::vector<std::string> notlar = {};
  };
  // The channel's last row, so that returns in mid-October are not near the period's end.
  const donustur::Satir son = hb(donustur::SinifDiger, gun(2026, 10, 31), "satır 99", 0, 0);
  // Commissions of 20,00 TL for A and 25,00 TL for B in order H1.
  const donustur::Satir a = komisyon("A", 2000), b = komisyon("B", 2500);
  // The note for exactly one order that could not be checked.
  const std::string eksik =
      "İade edilen 1 siparişin komisyon satırı bu dosyalarda yok; komisyon iadesi kontrol "
      "edilemedi.";
  // A return whose credit equals its debit, so it is not treated as a return.
  donustur::Satir iptal = iade("A", 15, "satır 9");
  iptal.Alacak = iptal.Borc;
  // The first case's rows moved to trendyol must give no finding.
  std::vector<donustur::Satir> trendyol{a, b, iade("A", 15, "satır 9"), son};
  for (donustur::Satir& s : trendyol) s.Kanal = "trendyol";

  // Traces: in byte order "B" sorts before "b", so the list reads "B, b". There, b 2000 + B 2500 =
  // 4500 differs from the order's 5000, so the measure names the products. A product-less 2500
  // commission makes the whole 4500 the measure. A 50 kuruş commission gives neither a finding nor
  // a note.
  const std::vector<Durum> durumlar{
      {"one product of two returned",
       {a, b, iade("A", 15, "satır 9"), son},
       {{2000, "iade edilen ürünün (A) komisyon satırları 20,00 TL, komisyon iadesi satırı yok",
         "satır 9"}}},
      {"both returned: the order's commission, capped at the first return's product",
       {a, b, iade("A", 15, "satır 9"), iade("B", 16, "satır 10"), son},
       {{2000, "siparişin komisyon satırları 45,00 TL, komisyon iadesi satırı yok", "satır 9",
         "siparişin bu kalemlerden sonra kalan komisyonu kadar soruldu (ölçüye göre 45,00 TL)"}}},
      {"both returned, listed in byte order",
       {komisyon("b", 2000), b, komisyon("C", 500), iade("b", 15, "satır 9"),
        iade("B", 16, "satır 10"), son},
       {{2000, "iade edilen ürünün (B, b) komisyon satırları 45,00 TL, komisyon iadesi satırı yok",
         "satır 9",
         "siparişin bu kalemlerden sonra kalan komisyonu kadar soruldu (ölçüye göre 45,00 TL)"}}},
      {"commission without a product",
       {a, komisyon("", 2500), iade("A", 15, "satır 9"), son},
       {{4500,
         "siparişin tamamının komisyon satırları 45,00 TL (iade edilen ürünün komisyonu "
         "satırlardan ayrılamadı), komisyon iadesi satırı yok",
         "satır 9"}}},
      {"a commission refund was seen",
       {a, iade("A", 15, "satır 9"),
        siparisSatiri(donustur::SinifKomisyonIadesi, "H1", "A", 20, "", 0, 2000), son},
       {}},
      {"no commission rows", {iade("A", 15, "satır 9"), son}, {}, {eksik}},
      {"the returned product carries no commission",
       {a, iade("C", 15, "satır 9"), son},
       {},
       {eksik}},
      {"a commission under the least amount",
       {komisyon("A", 50), iade("A", 15, "satır 9"), son},
       {}},
      {"near the period's end",
       {a, iade("A", 24, "satır 9"), son},
       {{2000, "siparişin komisyon satırları 20,00 TL, komisyon iadesi satırı yok", "satır 9",
         "iade dönem sonuna yakın: komisyon iadesi sonraki dönemde gelebilir"}}},
      {"credit on a return row is no return", {a, iptal, son}, {}},
      {"Trendyol orders are not checked", trendyol, {}},
  };
  // Every case also checks Notlar, so an unexpected note fails the case as well.
  for (const Durum& d : durumlar) {
    const Sonuc s = Denetle(d.satirlar, {}, {});
    EXPECT_EQ(bulgular(s, KontrolIadeKomisyonu), d.beklenen) << d.ad;
    EXPECT_EQ(s.Notlar, d.notlar) << d.ad;
  }
}

}  // namespace
}  // namespace denetim
