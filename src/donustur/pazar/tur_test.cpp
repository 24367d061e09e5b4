/*
 * Checks the row-type lookups against the tables. It covers name and label matches per channel,
 * which entry wins when keys fold alike, the Trendyol-first search, invoice wording, and the
 * wording fallbacks for types outside the tables.
 */
#include "donustur/pazar/tur.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/pazar/tur_ic.h"

namespace donustur {
namespace {

// The name of the entry found, or "-" when nothing is found.
std::string bulunan(const std::optional<TurBilgisi>& bilgi) { return bilgi ? bilgi->Ad : "-"; }

// Each case names the entry expected, or "-" for none. A Hepsiburada lookup of "Sale" finds
// nothing because that name is only in the Trendyol list, and an unknown channel finds nothing at
// all.
TEST(TurBul, FindsByNameOrLabelInTheChannel) {
  struct Durum {
    std::string_view kanal, tur, beklenen;
  };
  const std::vector<Durum> durumlar{
      {"trendyol", "sale", "Sale"},
      {"trendyol", "SALE", "Sale"},
      {"trendyol", "Satış", "Sale"},
      {"trendyol", "satis", "Sale"},
      {"trendyol", "  Kısmi-İade ", "ManualRefund"},
      {"trendyol", "kargo faturası", "Kargo Faturası"},
      {"hepsiburada", "Sale", "-"},
      {"iyzico", "Sale", "-"},
      // Labels that fold alike: the later entry of the table wins.
      {"trendyol", "Provizyon +", "ProvisionNegative"},
      {"trendyol", "Provizyon -", "ProvisionNegative"},
      {"trendyol", "ProvisionPositive", "ProvisionPositive"},
      // The crosswise labels lead to the name that carries them.
      {"hepsiburada", "BNPL İşlem Ücreti", "BnplProcessingFeeRefund"},
      {"hepsiburada", "BNPL İşlem Ücreti İadesi", "BnplProcessingFee"},
      {"hepsiburada", "E-Fatura Satış Tutarı", "MpOutletProductExpense"},
      {"hepsiburada", "Mp outlet gider kalemi", "EInvoiceSales"},
      // Nothing to look up.
      {"trendyol", "", "-"},
      {"trendyol", "---", "-"},
      {"hepsiburada", " / ", "-"},
  };
  // The streamed channel and text show which case failed.
  for (const auto& d : durumlar)
    EXPECT_EQ(bulunan(TurBul(d.kanal, d.tur)), d.beklenen) << d.kanal << " " << d.tur;
}

TEST(TurBul, ReturnsTheWholeEntry) {
  // Comparing whole entries also checks the seller flag, which is false by default here and true
  // for CampaignDiscount.
  EXPECT_EQ(TurBul("trendyol", "Satış"), (TurBilgisi{"Sale", {"Satış"}, SinifSatis, false}));
  EXPECT_EQ(
      TurBul("hepsiburada", "kampanya indirimleri"),
      (TurBilgisi{"CampaignDiscount", {"Kampanya indirimleri"}, SinifPlatformIndirimi, true}));
  // The class holds even where the label leads to the other entry of a folded pair.
  EXPECT_EQ(TurBul("trendyol", "Provizyon +")->Sinif, SinifDuzeltme);
  EXPECT_EQ(TurBul("hepsiburada", "BNPL İşlem Ücreti")->Sinif, SinifHizmetBedeli);
}

TEST(TurHerhangi, TrendyolFirst) {
  // Return is a name in both lists, and the Trendyol entry, with its İade label, comes back.
  EXPECT_EQ(turHerhangi("Return"), (TurBilgisi{"Return", {"İade"}, SinifIade, false}));
  // This label is not in the Trendyol list, so the Hepsiburada entry is found.
  EXPECT_EQ(bulunan(turHerhangi("Komisyon tutarı")), "Commission");
  EXPECT_EQ(bulunan(turHerhangi("Bilinmeyen")), "-");
}

TEST(FaturaAdli, NameOrLabel) {
  EXPECT_TRUE(faturaAdli(*TurBul("trendyol", "CommissionAgreementInvoice")));
  EXPECT_TRUE(faturaAdli(*TurBul("trendyol", "Kesinti Faturaları")));
  EXPECT_TRUE(faturaAdli(*TurBul("hepsiburada", "RefusedInvoiceExpense")));
  // Neither Commission's name nor its label carries an invoice word.
  EXPECT_FALSE(faturaAdli(*TurBul("hepsiburada", "Commission")));
}

struct SozDurumu {
  std::string_view tur;
  bool beklenen;
};

// Table entries pass by class whatever their wording. For unknown texts, "Hizmet Komisyonu" fails
// because it does not start with the word, and the leading space fails because the text is not
// trimmed.
TEST(KomisyonAdli, CommissionOrItsRefund) {
  const std::vector<SozDurumu> durumlar{
      {"CommissionPositive", true},
      {"Komisyon Mutabakat Faturası", true},
      {"CommissionRefund", true},
      {"Komisyon iadesi", true},
      {"Sale", false},
      // Outside the table: by the wording's start.
      {"COMMISSION_FEE", true},
      {"Komisyon Bedeli", true},
      {"Hizmet Komisyonu", false},
      {" Komisyon Bedeli", false},
  };
  for (const auto& d : durumlar) EXPECT_EQ(KomisyonAdli(d.tur), d.beklenen) << d.tur;
}

// CommissionRefund is false because its class is commission refund, not commission. The last two
// cases are outside the table, and their wording carries an invoice word.
TEST(KomisyonTuru, CommissionThatIsNoInvoice) {
  const std::vector<SozDurumu> durumlar{
      {"CommissionAgreementInvoice", false},
      {"Commission", true},
      {"CommissionNegativeCancel", true},
      {"CommissionRefund", false},
      {"Stoppage", false},
      {"COMMISSION_FEE", true},
      {"Komisyon Faturası Bedeli", false},
      {"Commission Invoice Fee", false},
  };
  for (const auto& d : durumlar) EXPECT_EQ(KomisyonTuru(d.tur), d.beklenen) << d.tur;
}

// GoldLaborStoppage and its label are false despite their wording, because the table gives them
// the other-withholding class. Only unknown texts fall back to the wording.
TEST(StopajAdli, EcommerceWithholdingAndItsCancel) {
  const std::vector<SozDurumu> durumlar{
      {"Stoppage", true},
      {"MP Stopaj", true},
      {"StoppageRefund", true},
      {"GoldLaborStoppage", false},
      {"Altın İşçilik Bedeli Stopajı", false},
      {"Stopaj Kesintisi", true},
      {"Ek STOPPAGE kaydı", true},
      {"Sale", false},
  };
  for (const auto& d : durumlar) EXPECT_EQ(StopajAdli(d.tur), d.beklenen) << d.tur;
}

TEST(SinifVar, ClassesOfTheChannel) {
  EXPECT_TRUE(SinifVar("hepsiburada", SinifCeza));
  EXPECT_FALSE(SinifVar("trendyol", SinifCeza));
  EXPECT_TRUE(SinifVar("trendyol", SinifKargoFaturasi));
  EXPECT_FALSE(SinifVar("hepsiburada", SinifKargoFaturasi));
  EXPECT_FALSE(SinifVar("iyzico", SinifSatis));
  // An empty class matches no entry.
  EXPECT_FALSE(SinifVar("trendyol", TurSinifi{}));
}

}  // namespace
}  // namespace donustur
