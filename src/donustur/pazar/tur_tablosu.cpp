/*
 * Holds the row types that each marketplace channel exports, with their labels and classes, in a
 * table built once on first use. Each entry is brace-initialised in the field order of TurBilgisi:
 * name, labels, class and seller flag. Entries that leave out the flag get its default of false.
 * Order within a channel matters, because the lookup index lets a later entry replace an earlier
 * one when their keys fold alike.
 */
#include <map>
#include <string_view>
#include <vector>

#include "donustur/pazar/tur.h"
#include "donustur/pazar/tur_ic.h"

namespace donustur {

namespace {

// Marks the types for which the seller, not the marketplace, issues the invoice.
constexpr bool kSatici = true;

// An entry with an empty label list can be found only by its name. The last entry uses a Turkish
// text as its name. ReturnInvoice is the only seller-invoiced type in this list.
// CommissionAgreementInvoice keeps the commission class, so KomisyonAdli counts it, while its
// invoice wording keeps it out of KomisyonTuru. The tests fold "Provizyon +" and "Provizyon -" to
// one key, so a label lookup lands on ProvisionNegative. Both entries carry the correction class,
// so the class read back is the same either way.
std::vector<TurBilgisi> trendyolTurleri() {
  // Return and Stoppage also appear as names in the Hepsiburada list. turHerhangi searches this
  // list first, so those names resolve to the entries here.
  return {
      {"Sale", {"Satış"}, SinifSatis},
      {"PayByLink", {}, SinifSatis},
      {"Return", {"İade"}, SinifIade},
      {"ManualRefund", {"ManuelRefund", "Kısmi İade"}, SinifIade},
      {"ManualRefundCancel", {"ManuelRefundCancel", "Kısmi İade İptal"}, SinifIade},
      {"Discount", {"İndirim"}, SinifSaticiIndirimi},
      {"DiscountCancel", {"İndirim İptal"}, SinifSaticiIndirimi},
      {"Coupon", {"Kupon"}, SinifSaticiIndirimi},
      {"CouponCancel", {"Kupon İptal"}, SinifSaticiIndirimi},
      {"TyDiscount", {"Kurumsal Fatura - TY Promosyon"}, SinifPlatformIndirimi},
      {"TyDiscountCancel", {"Kurumsal Fatura - TY Promosyon İptali"}, SinifPlatformIndirimi},
      {"TyCoupon", {"Kurumsal Fatura - TY Kupon"}, SinifPlatformIndirimi},
      {"TyCouponCancel", {"Kurumsal Fatura - TY Kupon İptali"}, SinifPlatformIndirimi},
      {"ProvisionPositive", {"Provizyon +"}, SinifDuzeltme},
      {"ProvisionNegative", {"Provizyon -"}, SinifDuzeltme},
      {"SellerRevenuePositive", {"Hakediş Pozitif Düzeltme"}, SinifDuzeltme},
      {"SellerRevenueNegative", {"Hakediş Negatif Düzeltme"}, SinifDuzeltme},
      {"SellerRevenuePositiveCancel", {"Hakediş Pozitif Düzeltme İptal"}, SinifDuzeltme},
      {"SellerRevenueNegativeCancel", {"Hakediş Negatif Düzeltme İptal"}, SinifDuzeltme},
      {"CommissionPositive", {"Komisyon Pozitif Düzeltme"}, SinifKomisyon},
      {"CommissionNegative", {"Komisyon Negatif Düzeltme"}, SinifKomisyon},
      {"CommissionPositiveCancel", {"Komisyon Pozitif Düzeltme İptal"}, SinifKomisyon},
      {"CommissionNegativeCancel", {"Komisyon Negatif Düzeltme İptal"}, SinifKomisyon},
      {"DeliveryFee", {"Teslimat Ücreti"}, SinifDiger},
      {"DeliveryFeeCancel", {"Teslimat Ücreti İptal"}, SinifDiger},
      {"Stoppage", {"Stopaj"}, SinifStopaj},
      {"CashAdvance", {}, SinifErkenOdeme},
      {"WireTransfer", {}, SinifTransfer},
      {"IncomingTransfer", {}, SinifTransfer},
      {"ReturnInvoice", {"İade Faturası"}, SinifSaticiFaturasi, kSatici},
      {"CommissionAgreementInvoice", {"Komisyon Mutabakat Faturası"}, SinifKomisyon},
      {"PaymentOrder", {"Ödeme"}, SinifHakedisOdemesi},
      {"DeductionInvoices", {"Kesinti Faturaları"}, SinifKesintiFaturasi},
      {"FinancialItem", {}, SinifDuzeltme},
      {"Kargo Faturası", {"Kargo Fatura"}, SinifKargoFaturasi},
  };
}

// Withholding comes in three classes here: Stoppage is the e-commerce withholding, StoppageRefund
// is its cancellation, and the gold-labour pair falls under the other withholding, which
// StopajAdli leaves out. The penalty, commission-refund and advertising classes occur in this list
// and not in the Trendyol one, and SinifVar reports such differences per channel.
std::vector<TurBilgisi> hepsiburadaTurleri() {
  // The seller flag can split a pair that shares a class. For example, CampaignDiscount carries
  // kSatici while CampaignDiscountRefund keeps the default false.
  return {
      {"Payment", {"Sipariş tutarı"}, SinifSatis},
      {"BnplOrder", {"BNPL Sipariş Tutarı"}, SinifSatis},
      {"Return", {"İade tutarı"}, SinifIade},
      {"BnplRefund", {"BNPL İade Tutarı"}, SinifIade},
      {"Commission", {"Komisyon tutarı"}, SinifKomisyon},
      {"CommissionCorrection", {"Komisyon düzeltme"}, SinifKomisyon},
      {"CommissionRefund", {"Komisyon iade tutarı"}, SinifKomisyonIadesi},
      {"CommissionInvoiceRefund", {"Komisyon iadesi"}, SinifKomisyonIadesi, kSatici},
      {"OverseasCommissionRefund", {"Yurtdışı komisyon iadesi"}, SinifKomisyonIadesi},
      {"CampaignDiscount", {"Kampanya indirimleri"}, SinifPlatformIndirimi, kSatici},
      {"CampaignDiscountRefund", {"Kampanya indirimleri iadesi"}, SinifPlatformIndirimi},
      {"ShipmentCostSharingExpense", {"Kargo katkı payı gideri"}, SinifGonderiKargosu},
      {"ShipmentCostSharingIncome", {"Kargo katkı payı iadesi"}, SinifGonderiKargosu},
      {"DropShipmentCostSharingExpense", {"Drop kargo katkı payı gideri"}, SinifGonderiKargosu},
      {"DropShipmentCostSharingIncome", {"Drop kargo katkı payı geliri"}, SinifGonderiKargosu},
      {"CargoMargin", {"Kargo marj"}, SinifGonderiKargosu},
      {"CargoCostRefund", {"Kargo iade"}, SinifGonderiKargosu, kSatici},
      {"ReturnShipmentCostSharingExpense", {"Kargo Bedeli (İade Sipariş)"}, SinifIadeKargosu},
      {"DeliveryProcessingFee", {"İşlem Bedeli"}, SinifHizmetBedeli},
      {"DeliveryProcessingFeeRefund", {"İşlem Bedeli İadesi"}, SinifHizmetBedeli},
      {"ReturnDeliveryProcessingFee", {"İşlem Bedeli (İade Sipariş)"}, SinifHizmetBedeli},
      {"ProcessingFeeExpense", {"Hizmet bedeli"}, SinifHizmetBedeli},
      {"ProcessingFeeExpenseRefund", {"Hizmet bedeli iadesi"}, SinifHizmetBedeli},
      {"ReturnProcessingFeeExpense", {"Hizmet Bedeli (İade Sipariş)"}, SinifHizmetBedeli},
      {"PaymentServiceCostReflection", {"Ödeme Servisi Maliyet Yansıtma"}, SinifHizmetBedeli},
      {"PaymentServiceCostReflectionRefund",
       {"Ödeme Servisi Maliyet Yansıtma İadesi"},
       SinifHizmetBedeli},
      // The fee carries the refund's label and the refund the fee's, as the channel
      // writes them.
      {"BnplProcessingFee", {"BNPL İşlem Ücreti İadesi"}, SinifHizmetBedeli},
      {"BnplProcessingFeeRefund", {"BNPL İşlem Ücreti"}, SinifHizmetBedeli},
      {"MpCompensationIncome", {"MP operasyon departmanı tazmin geliri"}, SinifHizmetBedeli},
      {"CustomerSatisfaction", {"Müşteri memnuniyeti yansıtma"}, SinifCeza},
      {"CustomerSatisfactionRefund", {"Müşteri memnuniyeti yansıtma iadesi"}, SinifCeza},
      {"LineItemTransferExpense", {"Sipariş transfer gideri"}, SinifCeza},
      {"LineItemTransferIncome", {"Sipariş transfer geliri"}, SinifCeza},
      {"CargoCompensationIncomeRefund", {"Kargo tazmin geliri iadesi"}, SinifTazmin, kSatici},
      {"CargoLimitExcessCompensationIncome",
       {"Kargo limit aşımı tazmin geliri"},
       SinifTazmin,
       kSatici},
      {"CargoCompensationSellerSatisfactionIncome",
       {"Kargo tazmin satıcı memnuniyet geliri"},
       SinifTazmin},
      {"CargoCompensationExpenseRefund", {"Kargo tazmin gideri iadesi"}, SinifTazmin, kSatici},
      {"MpScrapIncome", {"Hurda geliri"}, SinifTazmin, kSatici},
      {"RefusedInvoiceExpense", {"Reddedilen fatura bedeli"}, SinifReddedilenFatura},
      {"RefusedInvoiceExpenseRefund", {"Reddedilen faturalar"}, SinifReddedilenFatura},
      {"Stoppage", {"MP Stopaj"}, SinifStopaj},
      {"StoppageRefund", {"MP Stopaj İade"}, SinifStopajIptali},
      {"GoldLaborStoppage", {"Altın İşçilik Bedeli Stopajı"}, SinifBaskaStopaj},
      {"GoldLaborStoppageRefund", {"Altın İşçilik Bedeli Stopajı İadesi"}, SinifBaskaStopaj},
      {"AdSharingExpense", {"Reklam katılım gideri"}, SinifReklam},
      {"AdSharingExpenseRefund", {"Reklam katılım gideri iadesi"}, SinifReklam},
      {"MarketingExpense", {"Pazarlama bedeli"}, SinifReklam},
      {"MarketingExpenseRefund", {"Pazarlama bedeli iadesi"}, SinifReklam},
      {"FacebookAdExpense", {"MP Facebook reklam gideri"}, SinifReklam},
      {"MarketingSupportParticipation", {"Pazarlama Destek Katılım"}, SinifReklam},
      {"MarketingSupportParticipationRefund",
       {"Pazarlama Destek Katılım İptal / İade"},
       SinifReklam},
      {"AdBalanceTopUpFromAllowance", {"Reklam Bakiye Yüklemesi"}, SinifReklam},
      {"AdBalanceTopUpFromAllowanceRefund", {"Reklam bakiye iadesi"}, SinifReklam},
      {"SponsorshipFee", {"Sponsorluk bedeli"}, SinifReklam},
      {"BalanceCorrection", {"Düzeltme kaydı"}, SinifDuzeltme},
      {"Deposit", {"Depozito tutarı"}, SinifTransfer},
      {"RevenueExpense", {"Ciro gideri"}, SinifDiger},
      {"RevenueIncome", {"Ciro geliri"}, SinifDiger},
      {"Chargeout", {"Masraf yansıtma tutarı"}, SinifDiger},
      {"StudioExpense", {"Stüdyo kullanım bedeli"}, SinifDiger},
      {"PriceDifferenceExpense", {"Fiyat farkı bedeli"}, SinifDiger},
      {"PriceDifferenceRefund", {"Fiyat farkı iadesi"}, SinifDiger},
      {"LateInterestExpense", {"Vade farkı gideri"}, SinifDiger},
      {"SfsInterest", {"TFS vade farkı"}, SinifDiger},
      {"RoadAssistanceExpense", {"Yol yardım bedeli"}, SinifDiger},
      {"RoadAssistanceExpenseRefund", {"Yol yardım iadesi"}, SinifDiger},
      {"MpScrapExpense", {"Hurda gideri"}, SinifDiger},
      {"VAT", {"KDV"}, SinifDiger},
      {"ProductsReportedByService", {"MP servis raporlu ürünler"}, SinifDiger},
      // Crosswise too: the sales carry the outlet label, the outlet expense the sales'.
      {"EInvoiceSales", {"Mp outlet gider kalemi"}, SinifDiger},
      {"EInvoiceSalesRefund", {"E-Fatura Satış Tutarı İadesi"}, SinifDiger},
      {"MpOutletProductExpense", {"E-Fatura Satış Tutarı"}, SinifDiger},
      {"TransportExpense", {"Taşıma Gideri"}, SinifDiger},
      {"TransportExpenseRefund", {"Taşıma Gideri İadesi"}, SinifDiger},
  };
}

}  // namespace

// The function-local static is initialised once, on the first call, and never changed afterwards.
// This is why dizinler may keep pointers to its entries. The keys are string literals, so the
// views the map holds stay valid.
const std::map<std::string_view, std::vector<TurBilgisi>>& turTablosu() {
  // Each list is built by value and becomes the mapped vector. For a channel that has no list
  // here, TurBul finds nothing and SinifVar gives false.
  static const std::map<std::string_view, std::vector<TurBilgisi>> tablo{
      {"trendyol", trendyolTurleri()},
      {"hepsiburada", hepsiburadaTurleri()},
  };
  // Callers get a reference to the one static table, so every caller shares it.
  return tablo;
}

}  // namespace donustur
