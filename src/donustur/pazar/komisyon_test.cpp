/*
 * Checks row by row which commission figure Komisyonlar picks, and the totals under either reading
 * of undetermined columns. Each row gets its class the way conversion does, from TurBul on its
 * channel and type.
 */
#include "donustur/pazar/komisyon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/pazar/tur.h"

namespace donustur {
namespace {

// A row of the channel's type, classified as the converter classifies it.
Satir satirYap(std::string_view kanal, std::string_view tur, std::int64_t alacak, std::int64_t borc,
               std::string_view emir, std::string_view siparis = "") {
  Satir s;
  s.Kanal = kanal;
  s.Tur = tur;
  s.Alacak = alacak;
  s.Borc = borc;
  s.OdemeEmri = emir;
  s.SiparisNo = siparis;
  // Only a type TurBul knows makes the row Bilinen, so a row with an unknown type carries nothing.
  if (const std::optional<TurBilgisi> b = TurBul(kanal, tur)) {
    s.Sinif = b->Sinif;
    s.Bilinen = true;
  }
  return s;
}

Satir sutunlu(Satir s, std::int64_t komisyon, SutunOkumasi okuma = SutunOkumasi::Belirsiz) {
  s.KomisyonTutari = komisyon;
  s.KomisyonTutariVar = true;
  s.Sutun = okuma;
  return s;
}

TEST(Komisyonlar, DecidesWhichFigureEachRowCarries) {
  const Satir satis = sutunlu(satirYap("trendyol", "Sale", 10000, 0, "7", "S1"), 3000);
  const Satir komisyon = satirYap("trendyol", "CommissionPositive", 0, 3000, "7", "S1");
  const Satir iade = sutunlu(satirYap("hepsiburada", "Return", 0, 10000, "7", "S2"), 3000);
  const Satir hbKomisyon = satirYap("hepsiburada", "Commission", 0, 3000, "7", "S2");
  const Satir hbIadesi = satirYap("hepsiburada", "CommissionRefund", 3000, 0, "7", "S2");
  Satir satirIci = satirYap("trendyol", "Sale", 8800, 0, "7", "S1");
  satirIci.SatirIci = 1200;
  satirIci.SatirIciVar = true;
  Satir kopya = komisyon;
  kopya.KomisyonKopyasi = true;
  // Each case lists its rows, the expected amounts in row order and the expected Var. In the
  // order-number case, the sale's order "5" does not match the commission row's payment order "5",
  // and the sale's own payment order is 9, so both rows carry 3000. A seller-invoiced refund and a
  // column read as not counting give Var false.
  const struct {
    std::string_view ad;
    std::vector<Satir> satirlar;
    std::vector<std::int64_t> tutarlar;
    bool var;
  } durumlar[] = {
      {"sale with its order's commission row", {satis, komisyon}, {0, 3000}, true},
      {"sale alone", {satis}, {3000}, true},
      {"sale whose commission row is a copy", {satis, kopya}, {3000, 0}, true},
      {"commission row found by payment order",
       {satis, satirYap("trendyol", "CommissionPositive", 0, 3000, "7")},
       {0, 3000},
       true},
      {"order number never matches a payment order of the same text",
       {sutunlu(satirYap("trendyol", "Sale", 10000, 0, "9", "5"), 3000),
        satirYap("trendyol", "CommissionPositive", 0, 3000, "5")},
       {3000, 3000},
       true},
      {"return with only a commission refund row", {iade, hbIadesi}, {0, -3000}, true},
      {"return with a commission row", {iade, hbKomisyon}, {0, 3000}, true},
      {"return alone", {iade}, {-3000}, true},
      {"a commission refund row does not hide a sale's column",
       {sutunlu(satirYap("hepsiburada", "Payment", 10000, 0, "7", "S2"), 3000), hbIadesi},
       {3000, -3000},
       true},
      {"agreement invoice does not hide the column",
       {satis, satirYap("trendyol", "CommissionAgreementInvoice", 0, 10000, "7", "S1")},
       {3000, 10000},
       true},
      {"seller-invoiced commission refund",
       {satirYap("hepsiburada", "CommissionInvoiceRefund", 500, 0, "7")},
       {0},
       false},
      {"column read as counting",
       {sutunlu(satis, 3000, SutunOkumasi::Sayilir), komisyon},
       {3000, 3000},
       true},
      {"column read as not counting", {sutunlu(satis, 3000, SutunOkumasi::Sayilmaz)}, {0}, false},
      {"hakediş wins over the column", {sutunlu(satirIci, 3000)}, {1200}, true},
      {"unknown type carries nothing",
       {sutunlu(satirYap("trendyol", "Bilinmeyen", 0, 3000, "7"), 3000)},
       {0},
       false},
      {"carrying an amount of 0", {sutunlu(satis, 0)}, {0}, true},
  };
  for (const auto& d : durumlar) {
    const SatirKomisyonlari k = Komisyonlar(d.satirlar);
    EXPECT_EQ(k.Tutarlar, d.tutarlar) << d.ad;
    EXPECT_EQ(k.Var, d.var) << d.ad;
  }
}

TEST(Komisyonlar, TotalsUnderEitherReadingOfUndeterminedRows) {
  // The sale and the commission row share payment order 7. While undetermined, the sale's 3000
  // column is hidden by the commission row, giving 2000. Read as counting, it gives 3000 + 2000 =
  // 5000.
  const Satir satis = sutunlu(satirYap("trendyol", "Sale", 10000, 0, "7"), 3000);
  const Satir komisyon = satirYap("trendyol", "CommissionPositive", 0, 2000, "7");
  const std::vector<Satir> satirlar = {satis, komisyon};
  EXPECT_EQ(KomisyonToplami(satirlar), (KomisyonToplam{2000, true}));
  EXPECT_EQ(KomisyonToplamiOkumayla(satirlar, SutunOkumasi::Sayilir), 5000);
  EXPECT_EQ(KomisyonToplamiOkumayla(satirlar, SutunOkumasi::Sayilmaz), 2000);
  // KomisyonToplamiOkumayla works on a copy, so the caller's row stays undetermined.
  EXPECT_EQ(satirlar[0].Sutun, SutunOkumasi::Belirsiz);

  // Rows already read keep their reading under both.
  const std::vector<Satir> okunmus = {sutunlu(satis, 3000, SutunOkumasi::Sayilir), komisyon};
  for (const SutunOkumasi o : {SutunOkumasi::Sayilir, SutunOkumasi::Sayilmaz})
    EXPECT_EQ(KomisyonToplamiOkumayla(okunmus, o), KomisyonToplami(okunmus).Tutar);
  // No rows give a zero total that carries nothing.
  EXPECT_EQ(KomisyonToplami(std::vector<Satir>{}), (KomisyonToplam{0, false}));
}

}  // namespace
}  // namespace donustur
