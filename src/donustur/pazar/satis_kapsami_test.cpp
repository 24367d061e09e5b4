/*
 * Checks SatisKapsami on small tables. Only rows with a readable date and a known sale or return
 * type set the period, Hepsiburada's Payment included.
 */
#include "donustur/pazar/satis_kapsami.h"

#include <gtest/gtest.h>

#include "donustur/dosya_test.h"

namespace donustur {
namespace {

const AlanBasliklari kTarihVeTur{{"tarih", "Tarih"}, {"tur", "Tür"}};

TEST(SatisKapsami, TheDatesOfSaleAndReturnRows) {
  const Dosya dosya = testDosyasi({"Tarih", "Tür"},
                                  {
                                      {"05.01.2024", "Satış"},
                                      {"01.01.2024", "Komisyon Pozitif Düzeltme"},
                                      {"03.01.2024", "Return"},
                                      {"09.01.2024", "Payment"},       // a Hepsiburada sale
                                      {"31.02.2024", "Sale"},          // no such day
                                      {"12.01.2024", "Satış Bedeli"},  // not a known type
                                      {"", "Sale"},
                                  },
                                  kTarihVeTur);
  // The commission row's 1 January and the unknown type's 12 January would widen the period if
  // they counted. Without them the period runs from the return on the 3rd to the Payment on the
  // 9th.
  EXPECT_EQ(SatisKapsami(dosya), (SatisDonemi{testGunu(2024, 1, 3), testGunu(2024, 1, 9), true}));
}

TEST(SatisKapsami, CommissionRowsAloneFindNothing) {
  const Dosya dosya =
      testDosyasi({"Tarih", "Tür"},
                  {{"05.01.2024", "Komisyon Pozitif Düzeltme"}, {"06.01.2024", "CommissionRefund"}},
                  kTarihVeTur);
  // When no row counts, both dates stay zero and Bulundu stays false.
  EXPECT_EQ(SatisKapsami(dosya), SatisDonemi{});
}

}  // namespace
}  // namespace donustur
