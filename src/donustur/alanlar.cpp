/*
 * Defines constant field tables for three statement kinds: marketplace statements,
 * payment-institution reports and bank statements. Each entry pairs a field key and its Turkish
 * label with a required flag, the header words that select its column, and the words that rule a
 * header out. The word arrays and tables have static storage in an unnamed namespace. Only the
 * three spans at the end expose them, keeping the entries' order. The currency entry is built by
 * one function and placed last in every table.
 */
#include <span>
#include <string_view>

#include "donustur/alan.h"

namespace donustur {

namespace {

// The currency field reads the same in every kind of file; amount, rate and exchange
// rate headers that mention a currency are not its column.
constexpr std::string_view kParaBirimiKelime[] = {
    "currency",    "currencyCode", "settlementCurrency",
    "Para Birimi", "Döviz Cinsi",  "Döviz Kodu",
    "Döviz Türü",  "=Döviz",       "=PB",
};
// These words are written in upper case without Turkish letters, the folded form in which headers
// are compared.
constexpr std::string_view kParaBirimiHaric[] = {"KUR", "TUTAR", "ORAN"};

// Each table gets its own copy of this entry, but every copy views the same two word arrays, so
// the same words choose the currency column in every file kind.
constexpr Alan paraBirimi() {
  return {"paraBirimi", "Para birimi", false, kParaBirimiKelime, kParaBirimiHaric};
}

// Marketplace statements.
constexpr std::string_view kPTarih[] = {
    "transactionDate", "İşlem Tarihi", "Tarih",      "Islem Tarihi",
    "İşlem Zamanı",    "Kayıt Tarihi", "=orderDate",
};
constexpr std::string_view kPTur[] = {
    "transactionType", "İşlem Tipi", "İşlem Türü", "Fiş Türü", "Tip", "Tür", "Kayıt Tipi",
};
// Rules number columns out of the type field, whose words such as Tip and Tür match by
// containment.
constexpr std::string_view kPTurHaric[] = {"NUMARA", "NO"};
constexpr std::string_view kPBorc[] = {"debt", "Borç", "Borc", "Borç Tutarı"};
constexpr std::string_view kPAlacak[] = {"credit", "Alacak", "Alacak Tutarı"};
// Every word here is exact, because a contained Tutar would also select headers such as Komisyon
// Tutarı.
constexpr std::string_view kPTutar[] = {
    "=Tutar", "=amount", "=amount.value", "=İşlem Tutarı", "=Tutar (TL)",
};
constexpr std::string_view kPYon[] = {
    "=Kayıt Türü", "=Gelir/Gider", "=Gelir Gider", "=B/A", "=Borç/Alacak", "=isIncome",
};
constexpr std::string_view kPOdemeEmri[] = {
    "paymentOrderId", "Ödeme Emri No", "Ödeme Emri Numarası", "Ödeme Emri",
    "Ödeme Numarası", "Ödeme No",      "Hakediş No",
};
constexpr std::string_view kPOdemeTarihi[] = {"paymentDate", "Ödeme Tarihi", "Hakediş Tarihi"};
constexpr std::string_view kPSatirNo[] = {"id", "Kayıt No", "Satır No", "Hareket No"};
constexpr std::string_view kPSiparisNo[] = {"orderNumber", "Sipariş No", "Sipariş Numarası"};
constexpr std::string_view kPBarkod[] = {"barcode", "Barkod", "=sku"};
constexpr std::string_view kPFaturaNo[] = {"=invoiceNumber", "=Fatura No", "=Fatura Numarası"};
constexpr std::string_view kPKomisyonFaturaNo[] = {"=commissionInvoiceSerialNumber"};
constexpr std::string_view kPPaketNo[] = {
    "shipmentPackageId",
    "packageNumber",
    "Paket No",
    "Paket Numarası",
};
// These words are exact only, so headers that merely mention commission are not taken for the rate
// or the amount.
constexpr std::string_view kPKomisyonOrani[] = {"=commissionRate", "=Komisyon Oranı"};
constexpr std::string_view kPKomisyonTutari[] = {"=commissionAmount", "=Komisyon Tutarı"};
constexpr std::string_view kPCezaTipi[] = {"=Ceza Tipi"};
constexpr std::string_view kPHakedis[] = {"=sellerRevenue", "=Satıcı Hakediş Tutarı"};

// Only tarih and tur are required; a row's amount may come from borc and alacak, or from tutar
// with yon, so none of those is required on its own.
constexpr Alan kPazaryeri[] = {
    {"tarih", "İşlem tarihi", true, kPTarih, {}},
    {"tur", "İşlem türü", true, kPTur, kPTurHaric},
    {"borc", "Borç", false, kPBorc, {}},
    {"alacak", "Alacak", false, kPAlacak, {}},
    {"tutar", "Tutar (işaretli ya da yönüyle)", false, kPTutar, {}},
    {"yon", "Gelir/gider ya da borç/alacak işareti", false, kPYon, {}},
    {"odemeEmri", "Ödeme emri no", false, kPOdemeEmri, {}},
    {"odemeTarihi", "Ödeme tarihi", false, kPOdemeTarihi, {}},
    {"satirNo", "Satır kimliği (mükerrer ayıklamak için)", false, kPSatirNo, {}},
    {"siparisNo", "Sipariş no", false, kPSiparisNo, {}},
    {"barkod", "Barkod ya da ürün kodu", false, kPBarkod, {}},
    {"faturaNo", "Fatura no", false, kPFaturaNo, {}},
    {"komisyonFaturaNo", "Komisyon faturası seri no", false, kPKomisyonFaturaNo, {}},
    {"paketNo", "Paket no", false, kPPaketNo, {}},
    {"komisyonOrani", "Komisyon oranı (%)", false, kPKomisyonOrani, {}},
    {"komisyonTutari", "Komisyon tutarı (satırda)", false, kPKomisyonTutari, {}},
    {"cezaTipi", "Ceza tipi", false, kPCezaTipi, {}},
    {"hakedis", "Satır içi satıcı hakedişi (varsa)", false, kPHakedis, {}},
    paraBirimi(),
};

// Payment-institution reports.
constexpr std::string_view kORef[] = {
    "settlementReferenceCode", "Hakediş Referans", "Hakediş Referans Kodu", "Referans",
    "Ödeme Referansı",         "Transfer No",
};
constexpr std::string_view kOTarih[] = {
    "settlementDate", "settlementResolveDate", "Hakediş Tarihi",
    "Ödeme Tarihi",   "Transfer Tarihi",       "=Tarih",
    "=date_paid",
};
// Rules out headers of transaction dates, leaving the settlement date to this field.
constexpr std::string_view kOTarihHaric[] = {"ISLEM"};
constexpr std::string_view kOTutar[] = {
    "settlementAmount",
    "merchantPayoutAmount",
    "Üye İşyerine Aktarılacak Tutar",
    "Aktarılacak Tutar",
    "Hakediş Tutarı",
    "Net Hakediş",
    "Net Tutar",
    "Ödenecek Tutar",
    "Transfer Tutarı",
    "=Tutar",
    "=net",
};
// Rate, percent, payment, sale, gross, transaction and commission headers are refused, so the
// contained word Tutar does not pick, for example, a Komisyon Tutarı or Brüt Tutar column.
constexpr std::string_view kOTutarHaric[] = {
    "ORAN", "YUZDE", "ODEME", "SATIS", "BRUT", "ISLEM", "KOMISYON",
};
constexpr std::string_view kOKomisyon[] = {
    "iyziCommissionRateAmount",
    "Komisyon",
    "Komisyon Tutarı",
    "Kesinti",
};
// Shared by both commission fields, so that a rate or percentage column is not read as an amount.
constexpr std::string_view kOranHaric[] = {"ORAN", "YUZDE"};
constexpr std::string_view kOUcret[] = {
    "=iyziCommissionFee",
    "=İşlem Ücreti",
    "=Islem Ucreti",
    "=Hizmet Bedeli",
};
constexpr std::string_view kOTur[] = {"=transactionType", "=İşlem Tipi", "=İşlem Türü"};
constexpr std::string_view kOSatirNo[] = {
    "=paymentTxId",
    "=paymentTransactionId",
    "=İşlem No",
    "=Kayıt No",
};

// Only the date and the amount are required here; the reference comes first in the guess order.
constexpr Alan kOdeme[] = {
    {"ref", "Hakediş referansı", false, kORef, {}},
    {"tarih", "Hakediş tarihi", true, kOTarih, kOTarihHaric},
    {"tutar", "Hakediş tutarı", true, kOTutar, kOTutarHaric},
    {"komisyon", "Komisyon", false, kOKomisyon, kOranHaric},
    {"ucret", "Komisyon ücreti ya da işlem ücreti", false, kOUcret, kOranHaric},
    {"tur", "İşlem türü (iade ve iptali tanımak için)", false, kOTur, {}},
    {"satirNo", "İşlem kimliği (mükerrer ayıklamak için)", false, kOSatirNo, {}},
    paraBirimi(),
};

// Bank statements.
constexpr std::string_view kBTarih[] = {
    "Tarih", "İşlem Tarihi", "Valör", "Valör Tarihi", "Islem Tarihi", "Date",
};
constexpr std::string_view kBAciklama[] = {
    "Açıklama", "İşlem Açıklaması", "Aciklama", "Açıklamalar", "Detay", "Description",
};
constexpr std::string_view kBTutar[] = {"Tutar", "İşlem Tutarı", "Tutar (TL)", "Amount"};
// BORC and ALACAK keep debit and credit columns, such as Borç Tutarı which contains Tutar, out of
// the signed amount; BAKIYE keeps balance columns out.
constexpr std::string_view kBTutarHaric[] = {"BAKIYE", "ORAN", "BORC", "ALACAK"};
constexpr std::string_view kBBorc[] = {
    "Borç", "Borc", "Çıkan", "Borç Tutarı", "Giden", "Giden Tutar",
};
constexpr std::string_view kBAlacak[] = {"Alacak", "Giren", "Alacak Tutarı", "Gelen",
                                         "Gelen Tutar"};
constexpr std::string_view kBYon[] = {
    "B/A", "BA", "Borç/Alacak", "Borç Alacak", "İşlem Yönü", "Yön",
};
constexpr std::string_view kBKarsiTaraf[] = {
    "Gönderen",       "Gönderen Adı",   "Karşı Taraf", "Karşı Hesap Adı",
    "Gönderen/Alıcı", "Alıcı/Gönderen", "Muhatap",     "Counterparty",
};
// Keeps the counterparty's IBAN, number, identifier and bank columns from being taken for its
// name, for example a Gönderen IBAN header.
constexpr std::string_view kBKarsiTarafHaric[] = {"IBAN", "NO", "VKN", "TCKN", "BANKA"};

// Only date and description are required; the amount may come from tutar, or from borc and alacak.
constexpr Alan kBanka[] = {
    {"tarih", "Tarih", true, kBTarih, {}},
    {"aciklama", "Açıklama", true, kBAciklama, {}},
    {"tutar", "Tutar (işaretli)", false, kBTutar, kBTutarHaric},
    {"borc", "Borç (çıkan)", false, kBBorc, {}},
    {"alacak", "Alacak (giren)", false, kBAlacak, {}},
    {"yon", "Borç/alacak işareti", false, kBYon, {}},
    {"karsiTaraf", "Gönderen ya da karşı taraf (varsa)", false, kBKarsiTaraf, kBKarsiTarafHaric},
    paraBirimi(),
};

}  // namespace

// Each span's length follows its array, so an entry added to a table needs no other change here.
const std::span<const Alan> PazaryeriAlanlari{kPazaryeri};
const std::span<const Alan> OdemeAlanlari{kOdeme};
const std::span<const Alan> BankaAlanlari{kBanka};

}  // namespace donustur
