// The sample statement files as their readers see them.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "ornek/ajans/uretec_ic.h"
#include "ornek/ajans/yazim_ic.h"
#include "tablo/tablo.h"
#include "uygula/uygula.h"

namespace ornek::ajans {
namespace {

// The single product of every sale below. satisOf copies its fiyat as the sale amount and its oran
// as the rate, which the workbooks show as 349,90 and 15,00.
const mal kMal{"LVB-1001", 34990, 1500, 2000};

// The package number is "P" before the order number, so "HB2090001" gives "PHB2090001"; the date
// is the given day of September 2026.
satis satisOf(std::string no, int gun) {
  satis s;
  s.no = std::move(no);
  s.paket = "P" + s.no;
  s.tarih = gunu(2026, 9, gun);
  s.urun = kMal;
  s.tutar = kMal.fiyat;
  s.oran = kMal.oran;
  return s;
}

// A read error is thrown with the reader's own message, so a failing test shows why the file did
// not read.
tablo::Tablo oku(std::string_view ad, const std::string& veri) {
  auto t = tablo::OkuSayfa(ad, veri, "");
  if (!t) throw std::runtime_error(t.error().Metin());
  return std::move(*t);
}

TEST(Metinler, WriteNumbersMoneyAndDates) {
  EXPECT_EQ(sayi(34990), "349.90");
  EXPECT_EQ(sayi(-12050), "-120.50");
  EXPECT_EQ(sayi(1800), "18.00");
  EXPECT_EQ(sayi(0), "0.00");
  EXPECT_EQ(sayi(-5), "-0.05");
  // The most negative amount still prints its full magnitude, which depends on the unsigned
  // negation in sayi.
  EXPECT_EQ(sayi(INT64_MIN), "-92233720368547758.08");
  EXPECT_EQ(donustur::TL(123456), "1.234,56");
  EXPECT_EQ(donustur::TL(-5), "-0,05");
  EXPECT_EQ(donustur::TL(100000000), "1.000.000,00");
  EXPECT_EQ(metin("a\"b\\c Ödeme"), "\"a\\\"b\\\\c Ödeme\"");
  // 09:00 UTC on 01.09.2026, in Unix milliseconds.
  EXPECT_EQ(zaman(gunu(2026, 9, 1)), "1788253200000");
  EXPECT_EQ(gun(gunu(2026, 9, 1)), "01.09.2026");
  EXPECT_EQ(tamsayi(-42), "-42");
  // 702 yields "Z" with n = 26, then "Z" again, giving "ZZ"; 703 yields "A" with n = 27, which is
  // "AA", giving "AAA".
  const std::pair<int, std::string> sutunlar[] = {{1, "A"},   {26, "Z"},   {27, "AA"},
                                                  {52, "AZ"}, {702, "ZZ"}, {703, "AAA"}};
  for (const auto& [n, harf] : sutunlar) EXPECT_EQ(sutun(n), harf) << n;
}

TEST(ApiYaniti, WritesThePageByteForByte) {
  // An empty list still writes the whole frame, with size 1000 and an empty content array.
  EXPECT_EQ(apiYaniti({}),
            "{\n \"page\": 0,\n \"size\": 1000,\n \"totalPages\": 1,\n \"totalElements\": 0,\n"
            " \"content\": [\n ]\n}\n");
  // Values go in unquoted as given, so "null" stays a JSON null and "\"1\"" stays a string.
  const std::vector<kayit> iki{{{"id", "\"1\""}, {"a", "null"}}, {{"id", "\"2\""}}};
  EXPECT_EQ(apiYaniti(iki),
            "{\n \"page\": 0,\n \"size\": 1000,\n \"totalPages\": 1,\n \"totalElements\": 2,\n"
            " \"content\": [\n  {\n   \"id\": \"1\",\n   \"a\": null\n  },\n  {\n   \"id\": "
            "\"2\"\n  }\n ]\n}\n");
  // Reading each page back checks that the reader sees size raised to 1000 only below that count,
  // and that every record becomes a row.
  for (const auto& [n, boyut] : {std::pair{434, 1000}, std::pair{1500, 1500}}) {
    const std::vector<kayit> kayitlar(static_cast<std::size_t>(n), kayit{{"id", "\"1\""}});
    const tablo::Tablo t = oku("sayfa.json", apiYaniti(kayitlar));
    EXPECT_EQ(t.APISayfa, (tablo::APISayfa{.No = 0, .Boyut = boyut, .Toplam = 1, .Kayit = n}));
    EXPECT_EQ(t.Satirlar.size(), static_cast<std::size_t>(n));
  }
}

// A month of four sales: one in a payment order, one returned, one with a coupon and
// one left without an order.
trendyolAyi trendyolOrnegi(bool komisyonSatirda) {
  trendyolAyi ay;
  ay.kargo = 3499;
  ay.faturaOneki = "TYK2026";
  ay.komisyonSatirda = komisyonSatirda;
  ay.satislar = {satisOf("S1", 2), satisOf("S2", 3), satisOf("S3", 9), satisOf("S4", 29)};
  // S2's return on 5 September produces the Return and CommissionNegative records expected below.
  ay.satislar[1].iade = gunu(2026, 9, 5);
  // The coupon on S3 produces the TyCoupon record that follows its commission.
  ay.satislar[2].kupon = 2500;
  ay.faturalar = {{gunu(2026, 9, 10), "TYR2026004815", 450000, 1, "Reklam hizmet bedeli"}};
  emirsizBirak(ay.satislar, 29, 1);
  // The payment order gets number 410101, which the test expects as paymentOrderId, in the order's
  // description, and after faturaOneki in the commission invoice serial.
  ay.kur(2026, 9, 410101);
  return ay;
}

using anahtarlar = std::vector<std::string>;

// Each content record's transactionType is paired with its keys in order. ordered_json keeps the
// order in which the writer put them, so the tests check key order as well.
std::vector<std::pair<std::string, anahtarlar>> kayitAnahtarlari(const nlohmann::ordered_json& j) {
  std::vector<std::pair<std::string, anahtarlar>> sonuc;
  for (const auto& k : j.at("content")) {
    anahtarlar a;
    for (const auto& [ad, deger] : k.items()) a.push_back(ad);
    sonuc.emplace_back(k.at("transactionType"), a);
  }
  return sonuc;
}

TEST(TrendyolDosyalari, WriteEachRecordWithItsKeys) {
  trendyolAyi ay = trendyolOrnegi(false);
  // hesap is the settlements page and diger the other-financials page; both are parsed as JSON.
  const auto [hesap, diger] = ay.dosyalar();
  const auto h = nlohmann::ordered_json::parse(hesap);
  const auto d = nlohmann::ordered_json::parse(diger);

  const anahtarlar satis{"id",
                         "transactionDate",
                         "barcode",
                         "transactionType",
                         "orderNumber",
                         "shipmentPackageId",
                         "paymentOrderId",
                         "paymentDate",
                         "commissionRate",
                         "commissionAmount",
                         "sellerRevenue",
                         "commissionInvoiceSerialNumber",
                         "credit",
                         "debt"};
  const anahtarlar komisyon{"id",          "transactionDate",
                            "barcode",     "transactionType",
                            "orderNumber", "paymentOrderId",
                            "paymentDate", "commissionRate",
                            "credit",      "debt"};
  const anahtarlar kupon{"id",          "transactionDate", "barcode",     "transactionType",
                         "orderNumber", "paymentOrderId",  "paymentDate", "credit",
                         "debt"};
  const anahtarlar iade{"id",
                        "transactionDate",
                        "barcode",
                        "transactionType",
                        "orderNumber",
                        "shipmentPackageId",
                        "paymentOrderId",
                        "paymentDate",
                        "credit",
                        "debt"};
  // The sale left without an order drops both payment keys from its sale record and its commission
  // record.
  anahtarlar emirsizSatis = satis;
  std::erase(emirsizSatis, "paymentOrderId");
  std::erase(emirsizSatis, "paymentDate");
  anahtarlar emirsizKomisyon = komisyon;
  std::erase(emirsizKomisyon, "paymentOrderId");
  std::erase(emirsizKomisyon, "paymentDate");
  // Each sale is followed by its commission, the return by a CommissionNegative, and the coupon
  // comes after S3's commission.
  EXPECT_EQ(kayitAnahtarlari(h), (std::vector<std::pair<std::string, anahtarlar>>{
                                     {"Sale", satis},
                                     {"CommissionPositive", komisyon},
                                     {"Sale", satis},
                                     {"CommissionPositive", komisyon},
                                     {"Return", iade},
                                     {"CommissionNegative", komisyon},
                                     {"Sale", satis},
                                     {"CommissionPositive", komisyon},
                                     {"TyCoupon", kupon},
                                     {"Sale", emirsizSatis},
                                     {"CommissionPositive", emirsizKomisyon},
                                 }));
  const auto& icerik = h.at("content");
  EXPECT_EQ(icerik[0].at("commissionInvoiceSerialNumber"), "TYK2026410101");
  // The unordered sale at index 9 has a null serial, while an ordered sale joins faturaOneki to
  // its order's number.
  EXPECT_TRUE(icerik[9].at("commissionInvoiceSerialNumber").is_null());
  EXPECT_EQ(icerik[0].at("paymentOrderId"), 410101);
  EXPECT_EQ(icerik[0].at("paymentDate"), 1789376400000);  // 14.09.2026, a week after the first week
  EXPECT_EQ(icerik[4].at("transactionDate"), 1788598800000);  // the return's day, 05.09.2026
  // dump prints the JSON number, so 349.90 appears as "349.9"; the return is a debt of the full
  // price.
  EXPECT_EQ(icerik[4].at("debt").dump(), "349.9");
  // 15% of 349.90 is 52.485, written as 52.49; the negative commission gives it back as credit.
  EXPECT_EQ(icerik[5].at("credit").dump(), "52.49");

  EXPECT_EQ(kayitAnahtarlari(d),
            (std::vector<std::pair<std::string, anahtarlar>>{
                {"Kargo Faturası",
                 {"id", "transactionDate", "transactionType", "credit", "debt", "paymentOrderId",
                  "paymentDate", "description"}},
                {"Stoppage",
                 {"id", "transactionDate", "transactionType", "credit", "debt", "paymentOrderId",
                  "paymentDate", "description"}},
                {"PaymentOrder",
                 {"id", "transactionDate", "transactionType", "credit", "debt", "paymentOrderId",
                  "paymentDate", "description"}},
                {"Kargo Faturası",
                 {"id", "transactionDate", "transactionType", "credit", "debt", "paymentOrderId",
                  "paymentDate", "description"}},
                {"DeductionInvoices",
                 {"id", "transactionDate", "transactionType", "credit", "debt", "invoiceNumber",
                  "paymentOrderId", "paymentDate", "description"}},
                {"Stoppage",
                 {"id", "transactionDate", "transactionType", "credit", "debt", "paymentOrderId",
                  "paymentDate", "description"}},
                {"PaymentOrder",
                 {"id", "transactionDate", "transactionType", "credit", "debt", "paymentOrderId",
                  "paymentDate", "description"}},
            }));
  const auto& od = d.at("content");
  // Two sales at 34.99 of cargo each make 69.98.
  EXPECT_EQ(od[0].at("debt").dump(), "69.98");  // two sales in the first order
  EXPECT_EQ(od[1].at("description"), "Stopaj %1");
  EXPECT_EQ(od[2].at("description"), "Ödeme emri 410101");
  // The order's debt is the amount the order paid out, in the form sayi writes.
  EXPECT_EQ(od[2].at("debt").dump(), sayi(ay.emirler[0].odenen));
  EXPECT_EQ(od[4].at("invoiceNumber"), "TYR2026004815");
  EXPECT_EQ(od[4].at("description"), "Reklam hizmet bedeli");
  // The ids run on through both files.
  std::int64_t kimlik = 0;
  for (const auto* liste : {&icerik, &od})
    for (const auto& k : *liste) EXPECT_EQ(k.at("id"), std::to_string(++kimlik));
  EXPECT_EQ(kimlik, ay.sayac);
}

// When commission is carried on the rows, no commission records are written. Sale and return
// records gain commissionRate, commissionAmount and sellerRevenue, and the return still has no
// invoice serial.
TEST(TrendyolDosyalari, CarryTheCommissionOnSaleAndReturnWhenAsked) {
  trendyolAyi ay = trendyolOrnegi(true);
  const auto h = nlohmann::ordered_json::parse(ay.dosyalar().first);
  std::vector<std::string> turler;
  for (const auto& k : h.at("content")) turler.push_back(k.at("transactionType"));
  EXPECT_EQ(turler,
            (std::vector<std::string>{"Sale", "Sale", "Return", "Sale", "TyCoupon", "Sale"}));
  anahtarlar a;
  for (const auto& [ad, deger] : h.at("content")[2].items()) a.push_back(ad);
  EXPECT_EQ(a, (anahtarlar{"id", "transactionDate", "barcode", "transactionType", "orderNumber",
                           "shipmentPackageId", "paymentOrderId", "paymentDate", "commissionRate",
                           "commissionAmount", "sellerRevenue", "credit", "debt"}));
  // The return's revenue is -(349.90 - 52.49) = -297.41.
  EXPECT_EQ(h.at("content")[2].at("sellerRevenue").dump(), "-297.41");
}

TEST(BankaDosyasi, RunsTheBalanceInDateOrder) {
  // The rows are given out of date order. They come out in date order, with GELEN still before
  // HAKEDIS on the same day.
  const std::vector<bankaSatiri> hareketler{
      {gunu(2026, 9, 12), "GELEN", 0},
      {gunu(2026, 9, 3), "KIRA", -1123456},
      {gunu(2026, 9, 12), "HAKEDIS", 1000},
  };
  // The opening balance of 1000000 kuruş is 10.000,00. KIRA's -11.234,56 leaves -1.234,56, GELEN's
  // zero keeps it there, and HAKEDIS's 10,00 brings it to -1.224,56. A negative amount fills Borç,
  // and a zero or positive one fills Alacak.
  const tablo::Tablo t = oku("banka.xlsx", bankaDosyasi(hareketler, 1000000, true));
  EXPECT_EQ(t.Sayfa, "Hesap Hareketleri");
  EXPECT_EQ(t.Basliklar,
            (std::vector<std::string>{"Tarih", "Açıklama", "Borç", "Alacak", "Bakiye"}));
  EXPECT_EQ(t.Satirlar, (std::vector<std::vector<std::string>>{
                            {"03.09.2026", "KIRA", "11.234,56", "", "-1.234,56"},
                            {"12.09.2026", "GELEN", "", "0,00", "-1.234,56"},
                            {"12.09.2026", "HAKEDIS", "", "10,00", "-1.224,56"},
                        }));
  // The CSV form has a single signed Tutar column, semicolons between fields and CR LF line ends.
  EXPECT_EQ(bankaDosyasi(hareketler, 1000000, false),
            "Tarih;Açıklama;Tutar;Bakiye\r\n"
            "03.09.2026;KIRA;-11.234,56;-1.234,56\r\n"
            "12.09.2026;GELEN;0,00;-1.234,56\r\n"
            "12.09.2026;HAKEDIS;10,00;-1.224,56\r\n");
}

TEST(XlsxDosyasi, HoldsFiveDeflateEntriesOfTextCells) {
  // The first field of the second row holds every character that xmlMetni escapes, and it must
  // read back unchanged.
  const satirlar_t satirlar{{"Başlık", "b", "c", "d"}, {"a&b<c>\"d'e\tf\ng\rh", "1", "", "2,50"}};
  const std::string kitap = xlsxDosyasi("Sayfa & Bir", satirlar);
  // Writing twice gives the same bytes, because the fixed entry time leaves the input as the only
  // thing the output depends on.
  EXPECT_EQ(kitap, xlsxDosyasi("Sayfa & Bir", satirlar));

  zip_error_t hata;
  zip_source_t* kaynak = zip_source_buffer_create(kitap.data(), kitap.size(), 0, &hata);
  ASSERT_NE(kaynak, nullptr);
  // ZIP_CHECKCONS makes libzip check the archive's consistency when it opens it.
  zip_t* arsiv = zip_open_from_source(kaynak, ZIP_RDONLY | ZIP_CHECKCONS, &hata);
  ASSERT_NE(arsiv, nullptr);
  std::vector<std::string> adlar;
  for (zip_int64_t i = 0; i < zip_get_num_entries(arsiv, 0); ++i) {
    zip_stat_t bilgi;
    ASSERT_EQ(zip_stat_index(arsiv, static_cast<zip_uint64_t>(i), 0, &bilgi), 0);
    adlar.push_back(bilgi.name);
    EXPECT_EQ(bilgi.comp_method, ZIP_CM_DEFLATE) << bilgi.name;
  }
  zip_close(arsiv);
  EXPECT_EQ(adlar,
            (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml",
                                      "xl/_rels/workbook.xml.rels", "xl/worksheets/sheet1.xml"}));

  const tablo::Tablo t = oku("kitap.xlsx", kitap);
  EXPECT_EQ(t.Sayfa, "Sayfa & Bir");
  EXPECT_EQ(t.Basliklar, satirlar[0]);
  EXPECT_EQ(t.Satirlar, (std::vector<std::vector<std::string>>{satirlar[1]}));
  // Numbers stay text.
  EXPECT_FALSE(t.SayiMi(0, 1));
}

TEST(HbDosyasi, WritesTheAccountingWorkbook) {
  hbAyi ay;
  ay.kargo = 2950;
  ay.satislar = {satisOf("HB2090001", 4)};
  const tablo::Tablo t = oku("hepsiburada-muhasebe.xlsx", ay.dosya(2026, 9, 880000));
  EXPECT_EQ(t.Sayfa, "Muhasebe");
  EXPECT_EQ(t.Basliklar,
            (std::vector<std::string>{"Kayıt Tarihi", "Kayıt No", "Kayıt Tipi", "Kayıt Türü",
                                      "Sipariş No", "Paket No", "Barkod", "Komisyon Oranı", "Tutar",
                                      "Para Birimi", "Ödeme Tarihi"}));
  // Record numbers run on from 880000, one per row. Amounts are written unsigned, with Gelir or
  // Gider telling the side, and the cargo share of 2950 kuruş appears as 29,50.
  EXPECT_EQ(t.Satirlar, (std::vector<std::vector<std::string>>{
                            {"04.09.2026", "880000", "Sipariş tutarı", "Gelir", "HB2090001",
                             "PHB2090001", "LVB-1001", "15,00", "349,90", "TRY", "14.09.2026"},
                            {"04.09.2026", "880001", "Komisyon tutarı", "Gider", "HB2090001",
                             "PHB2090001", "LVB-1001", "", "52,49", "TRY", "14.09.2026"},
                            {"04.09.2026", "880002", "Kargo katkı payı gideri", "Gider",
                             "HB2090001", "PHB2090001", "", "", "29,50", "TRY", "14.09.2026"},
                            {"14.09.2026", "880003", "MP Stopaj", "Gider", "", "", "", "", "2,92",
                             "TRY", "14.09.2026"},
                        }));
}

// Every kind of generated file reads as a table whose headers tell its kind and side.
TEST(UretilenDosyalar, ReadAndShowTheirKindAndSide) {
  // A fixed seed makes the generated months the same on every run.
  zar z(1592590337);
  const std::vector<mal> urunler{kMal};
  trendyolAyi ty;
  ty.kargo = 3499;
  ty.faturaOneki = "TYK2026";
  ty.satislar = satislar(z, "TY1", urunler, 2026, 9, 40, std::vector<std::int64_t>{1});
  ty.kur(2026, 9, 410101);
  const auto [hesap, diger] = ty.dosyalar();
  hbAyi hb;
  hb.kargo = 2950;
  hb.satislar = satislar(z, "HB2", urunler, 2026, 9, 40, std::vector<std::int64_t>{1});
  const std::string hbKitap = hb.dosya(2026, 9, 880000);
  const iyzicoSonucu iyz = iyzicoAyi(z, 2026, 9, "LV");
  const std::vector<bankaSatiri> banka = digerHareketler(z, gunu(2026, 9, 8));

  struct durum {
    std::string ad, veri;
    uygula::Tur tur;
    std::string taraf;
  };
  // Each file is listed with the kind and side the guessers must find. The payment and bank files
  // have no side, hence the empty string.
  const durum durumlar[] = {
      {"trendyol-settlements.json", hesap, uygula::TurPazaryeri, "trendyol"},
      {"trendyol-otherfinancials.json", diger, uygula::TurPazaryeri, "trendyol"},
      {"hepsiburada-muhasebe.xlsx", hbKitap, uygula::TurPazaryeri, "hepsiburada"},
      {"iyzico-hakedis.csv", iyz.csv, uygula::TurOdeme, ""},
      {"banka-hesap-hareketleri.xlsx", bankaDosyasi(banka, 8640000, true), uygula::TurBanka, ""},
      {"hesap-ekstresi.csv", bankaDosyasi(banka, 5230000, false), uygula::TurBanka, ""},
  };
  for (const durum& d : durumlar) {
    const tablo::Tablo t = oku(d.ad, d.veri);
    EXPECT_FALSE(t.Satirlar.empty()) << d.ad;
    const uygula::Tani tani = uygula::TurTahmini(t);
    // tani.Neden is printed on failure to show why that kind was chosen.
    EXPECT_EQ(tani.Tur, d.tur) << d.ad << ": " << tani.Neden;
    EXPECT_EQ(uygula::TarafTahmini(d.tur, t), d.taraf) << d.ad;
  }
}

}  // namespace
}  // namespace ornek::ajans
