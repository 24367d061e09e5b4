// The built-in sample month: the files as the readers see them, and the month they make.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "ornek/ornek.h"
#include "rapor/rapor.h"
#include "tablo/tablo.h"
#include "temel/zaman.h"
#include "uygula/uygula.h"

namespace ornek {
namespace {

// Searches a fresh copy from Dosyalar() and moves the found element out of that local vector; an
// unknown name throws, so a mistyped name fails the test loudly.
Dosya dosyasi(std::string_view ad) {
  std::vector<Dosya> dosyalar = Dosyalar();
  const auto d = std::ranges::find(dosyalar, ad, &Dosya::Ad);
  if (d == dosyalar.end()) throw std::invalid_argument("örnek dosya yok: " + std::string(ad));
  return std::move(*d);
}

// Reads the named sample through tablo::OkuSayfa; a read error is rethrown with its text so the
// test stops instead of checking an empty table.
tablo::Tablo tablosu(std::string_view ad) {
  const Dosya d = dosyasi(ad);
  auto t = tablo::OkuSayfa(d.Ad, d.Veri, "");
  if (!t) throw std::runtime_error(t.error().Metin());
  return std::move(*t);
}

// The cells of one column, row by row.
std::vector<std::string> sutun(const tablo::Tablo& t, std::string_view baslik) {
  // A negative index from Sutun means the header is absent, which is turned into an exception.
  const int s = t.Sutun(baslik);
  if (s < 0) throw std::invalid_argument("sütun yok: " + std::string(baslik));
  std::vector<std::string> hucreler;
  // Takes cell s from every row, so every row must have at least s + 1 cells.
  for (const auto& satir : t.Satirlar) hucreler.emplace_back(satir[static_cast<std::size_t>(s)]);
  return hucreler;
}

// An ordered map, so a comparison with a literal map checks both the count of each value and that
// no other value occurs.
std::map<std::string, int> sayim(const std::vector<std::string>& hucreler) {
  std::map<std::string, int> adet;
  for (const std::string& h : hucreler) ++adet[h];
  return adet;
}

// Turns a decimal text into an integer of kuruş with the given decimal mark, throwing on text
// donustur::Kurus refuses; the bank sheet uses "," and the other files ".".
std::int64_t kurus(std::string_view metin, std::string_view ondalik) {
  const auto k = donustur::Kurus(metin, ondalik);
  if (!k) throw std::invalid_argument(k.error().Metin());
  return *k;
}

// Four files in a fixed order with their kinds, equal across calls, and independent: changing one
// result must leave later calls untouched.
TEST(Dosyalar, EveryCallGivesTheFourFilesInOrderInItsOwnCopy) {
  std::vector<Dosya> ilk = Dosyalar();
  const std::vector<Dosya> ikinci = Dosyalar();
  ASSERT_EQ(ilk.size(), 4u);
  const std::pair<std::string, uygula::Tur> beklenen[] = {
      {"trendyol-settlements.json", uygula::TurPazaryeri},
      {"trendyol-otherfinancials.json", uygula::TurPazaryeri},
      {"iyzico-hakedis.csv", uygula::TurOdeme},
      {"banka.xlsx", uygula::TurBanka},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ilk[i].Ad, beklenen[i].first);
    EXPECT_EQ(ilk[i].Tur, beklenen[i].second);
    EXPECT_FALSE(ilk[i].Veri.empty());
  }
  EXPECT_EQ(ilk, ikinci);

  // One copy is overwritten and another emptied; the fresh call at the end must still equal the
  // untouched second copy.
  ilk[0].Veri[0] = 'X';
  ilk[3].Veri.clear();
  EXPECT_EQ(Dosyalar(), ikinci);
}

TEST(Dosyalar, TheSettlementPageHoldsTheMonthsSalesReturnsAndCommissions) {
  const tablo::Tablo t = tablosu("trendyol-settlements.json");
  // The month comes as one page of 434 records.
  EXPECT_EQ(t.APISayfa, (tablo::APISayfa{.No = 0, .Boyut = 1000, .Toplam = 1, .Kayit = 434}));
  ASSERT_EQ(t.Satirlar.size(), 434u);
  // 206 + 194 + 17 + 17 = 434; the 12 sales without a positive commission are the late sales of
  // the next test.
  EXPECT_EQ(
      sayim(sutun(t, "transactionType")),
      (std::map<std::string, int>{
          {"Sale", 206}, {"CommissionPositive", 194}, {"Return", 17}, {"CommissionNegative", 17}}));
  EXPECT_EQ(sayim(sutun(t, "commissionRate")), (std::map<std::string, int>{{"15.0", 434}}));
  EXPECT_EQ(sayim(sutun(t, "country")), (std::map<std::string, int>{{"TR", 434}}));
  EXPECT_EQ(sayim(sutun(t, "affiliate")), (std::map<std::string, int>{{"TRENDYOLTR", 434}}));
  // A single seller id across all records.
  EXPECT_EQ(sayim(sutun(t, "sellerId")).size(), 1u);

  const std::vector<std::string> turler = sutun(t, "transactionType");
  const std::vector<std::string> siparisler = sutun(t, "orderNumber");
  std::set<std::string> satilan;
  for (std::size_t i = 0; i < turler.size(); ++i) {
    const std::string& no = siparisler[i];
    // Every order number is "TY" followed by ten digits.
    EXPECT_TRUE(no.size() == 12 && no.starts_with("TY") &&
                std::all_of(no.begin() + 2, no.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << no;
    if (turler[i] == "Sale") {
      // insert reports false for a number already seen, so each sale must have its own order
      // number.
      EXPECT_TRUE(satilan.insert(no).second) << no << " iki kez satılmış";
    }
  }
  EXPECT_EQ(satilan.size(), 206u);

  // Ids from "1000" up, in file order.
  const std::vector<std::string> kimlikler = sutun(t, "id");
  // 434 records give ids "1000" to "1433".
  for (std::size_t i = 0; i < kimlikler.size(); ++i)
    EXPECT_EQ(kimlikler[i], std::to_string(1000 + i));

  // Every date is 09:00 UTC on a day of September 2026; payouts fall on the four
  // Wednesdays, one payment order each.
  const std::int64_t eylul = temel::Zaman::Tarih(2026, 9, 1, 9, 0, 0, 0, temel::UTC).UnixSaniye();
  // Turns epoch milliseconds into the day of the month: 16 September 09:00 UTC lies 15 × 86400
  // seconds after eylul, giving day 16; any time off 09:00 fails the modulo check.
  const auto gunu = [&](const std::string& ms) {
    const std::int64_t s = std::stoll(ms) / 1000 - eylul;
    EXPECT_EQ(s % 86400, 0) << ms;
    return 1 + s / 86400;
  };
  for (const std::string& ms : sutun(t, "transactionDate")) {
    const std::int64_t gun = gunu(ms);
    EXPECT_TRUE(gun >= 1 && gun <= 30) << ms;
  }
  const std::vector<std::string> emirler = sutun(t, "paymentOrderId");
  const std::vector<std::string> odemeler = sutun(t, "paymentDate");
  const std::map<std::string, std::int64_t> odemeGunu{
      {"9001", 9}, {"9002", 16}, {"9003", 23}, {"9004", 30}};
  for (std::size_t i = 0; i < emirler.size(); ++i) {
    // A record outside any payment order has neither the order nor its date.
    if (emirler[i].empty()) {
      EXPECT_EQ(odemeler[i], "");
      continue;
    }
    // ASSERT stops the test here, so the .at below never meets an unknown order.
    ASSERT_TRUE(odemeGunu.contains(emirler[i])) << emirler[i];
    EXPECT_EQ(gunu(odemeler[i]), odemeGunu.at(emirler[i]));
  }
}

// The twelve sales of the month's last days are not in a payment order yet: no order,
// no payment date and no commission.
TEST(Dosyalar, TheLateSalesAwaitTheirPaymentOrder) {
  // Parsed again from the raw JSON with ordered_json, which keeps keys in file order, so the key
  // lists below check both which keys each record has and their order.
  const auto sayfa = nlohmann::ordered_json::parse(dosyasi("trendyol-settlements.json").Veri);
  const std::vector<std::string> ortak{"transactionDate", "orderNumber",    "paymentOrderId",
                                       "paymentDate",     "commissionRate", "sellerId",
                                       "country",         "affiliate",      "id",
                                       "transactionType", "credit",         "debt"};
  // The same twelve keys followed by the two commission fields.
  std::vector<std::string> komisyonlu = ortak;
  komisyonlu.insert(komisyonlu.end(), {"commissionAmount", "sellerRevenue"});

  const std::int64_t eylul27 =
      temel::Zaman::Tarih(2026, 9, 27, 9, 0, 0, 0, temel::UTC).UnixSaniye();
  int gecler = 0;
  for (const auto& kayit : sayfa.at("content")) {
    std::vector<std::string> anahtarlar;
    for (const auto& [anahtar, deger] : kayit.items()) anahtarlar.push_back(anahtar);
    // at throws on a missing key, so every record must carry paymentOrderId even when it is null.
    const bool gec = kayit.at("paymentOrderId").is_null();
    const bool satis = kayit.at("transactionType") == "Sale";
    // Only sales inside a payment order carry the two commission fields; returns, commission
    // records and late sales have the common twelve.
    EXPECT_EQ(anahtarlar, satis && !gec ? komisyonlu : ortak) << kayit.dump();
    if (!gec) continue;
    ++gecler;
    EXPECT_TRUE(satis) << kayit.dump();
    EXPECT_TRUE(kayit.at("paymentDate").is_null());
    // Late sales fall on or after 27 September 09:00 UTC.
    EXPECT_GE(kayit.at("transactionDate").get<std::int64_t>() / 1000, eylul27);
  }
  // 12 = 206 sales − 194 positive commissions.
  EXPECT_EQ(gecler, 12);
}

TEST(Dosyalar, EachOrdersRecordsMakeItsPayoutExceptTheOneThatIsOff) {
  const tablo::Tablo hesaplar = tablosu("trendyol-settlements.json");
  const tablo::Tablo diger = tablosu("trendyol-otherfinancials.json");
  // 74 records = 64 + 4 + 4 + 1 + 1 of the kinds counted below.
  EXPECT_EQ(diger.APISayfa, (tablo::APISayfa{.No = 0, .Boyut = 500, .Toplam = 1, .Kayit = 74}));
  EXPECT_EQ(diger.Basliklar,
            (std::vector<std::string>{"id", "transactionDate", "transactionType", "credit", "debt",
                                      "paymentOrderId", "paymentDate", "description"}));
  EXPECT_EQ(sayim(sutun(diger, "transactionType")),
            (std::map<std::string, int>{{"Kargo Faturası", 64},
                                        {"Stoppage", 4},
                                        {"PaymentOrder", 4},
                                        {"CommissionAgreementInvoice", 1},
                                        {"DeductionInvoices", 1}}));
  // The ids go on from the settlement page's.
  EXPECT_EQ(sutun(diger, "id").front(), "1434");

  std::map<std::string, std::int64_t> toplam;  // credit less debit by payment order
  // The amount each order pays out, taken from the debt of its PaymentOrder record.
  std::map<std::string, std::int64_t> odenen;
  std::set<std::string> kesintiler;  // the other-financials records apart from the payouts
  // Walked through pointers so that the comparison below can tell the other-financials table
  // apart.
  for (const tablo::Tablo* t : {&hesaplar, &diger}) {
    const auto emir = sutun(*t, "paymentOrderId");
    const auto tur = sutun(*t, "transactionType");
    const auto alacak = sutun(*t, "credit");
    const auto borc = sutun(*t, "debt");
    for (std::size_t i = 0; i < emir.size(); ++i) {
      // Late sales belong to no order and count nowhere.
      if (emir[i].empty()) continue;
      // The PaymentOrder record is kept out of the sum; added in, it would cancel the very amount
      // it is compared with.
      if (tur[i] == "PaymentOrder")
        odenen[emir[i]] = kurus(borc[i], ".");
      else
        toplam[emir[i]] += kurus(alacak[i], ".") - kurus(borc[i], ".");
      if (t == &diger) {
        // Column 7 is "description" in the header list checked above.
        const std::string aciklama(t->Satirlar[i][7]);
        // Cargo texts hold no order number, so all 64 cargo invoices collapse into one set entry,
        // which also shows they share one description and amount; the two invoices carry their
        // amount, stoppage and payout records only their order and description.
        kesintiler.insert(
            tur[i] == "Kargo Faturası"
                ? tur[i] + ": " + aciklama + " " + borc[i]
                : tur[i] + " " + emir[i] + ": " + aciklama +
                      (tur[i] == "CommissionAgreementInvoice" || tur[i] == "DeductionInvoices"
                           ? " " + borc[i]
                           : ""));
      }
    }
  }
  EXPECT_EQ(odenen,
            (std::map<std::string, std::int64_t>{
                {"9001", 48717662}, {"9002", 38266745}, {"9003", 48902423}, {"9004", 50405092}}));
  // Order 9003's records add up to 10000 kuruş (100,00) more than it pays out; every other order
  // balances exactly.
  EXPECT_EQ(
      toplam,
      (std::map<std::string, std::int64_t>{
          {"9001", 48717662}, {"9002", 38266745}, {"9003", 48902423 + 10000}, {"9004", 50405092}}));
  EXPECT_EQ(kesintiler, (std::set<std::string>{
                            "Kargo Faturası: Kargo faturası 499.0",
                            "CommissionAgreementInvoice 9002: Komisyon anlaşma faturası 1200.0",
                            "DeductionInvoices 9004: Kesinti faturası 750.0",
                            "Stoppage 9001: Stopaj %1",
                            "Stoppage 9002: Stopaj %1",
                            "Stoppage 9003: Stopaj %1",
                            "Stoppage 9004: Stopaj %1",
                            "PaymentOrder 9001: Ödeme emri 9001",
                            "PaymentOrder 9002: Ödeme emri 9002",
                            "PaymentOrder 9003: Ödeme emri 9003",
                            "PaymentOrder 9004: Ödeme emri 9004",
                        }));
  // Cargo invoices on every order.
  EXPECT_EQ(sayim(sutun(diger, "paymentOrderId")),
            (std::map<std::string, int>{{"9001", 18}, {"9002", 19}, {"9003", 18}, {"9004", 19}}));
}

TEST(Dosyalar, TheIyzicoReportHoldsTwoSettlements) {
  const std::string veri = dosyasi("iyzico-hakedis.csv").Veri;
  // No UTF-8 byte order mark, LF line ends only, a final newline and no quoted fields.
  EXPECT_FALSE(veri.starts_with("\xEF\xBB\xBF"));
  EXPECT_EQ(veri.find('\r'), std::string::npos);
  EXPECT_TRUE(veri.ends_with("\n"));
  EXPECT_EQ(veri.find('"'), std::string::npos);

  const tablo::Tablo t = tablosu("iyzico-hakedis.csv");
  EXPECT_EQ(t.Basliklar, (std::vector<std::string>{
                             "transactionDate", "paymentTxId", "paidPrice",
                             "iyziCommissionRateAmount", "buyerName", "buyerEmail", "buyerPhone",
                             "settlementReferenceCode", "settlementDate", "settlementAmount"}));
  ASSERT_EQ(t.Satirlar.size(), 20u);
  std::map<std::string, std::int64_t> toplam;
  std::map<std::string, std::set<std::string>> tarih;
  for (const auto& s : t.Satirlar) {
    // Plain string comparison is enough because the fixed-width date text sorts like time.
    EXPECT_TRUE(s[0] >= "2026-09-10 00:00:00" && s[0] <= "2026-09-29 00:00:00" &&
                s[0].ends_with(" 00:00:00"))
        << s[0];
    // For every row, paid price less the commission equals the settled amount.
    EXPECT_EQ(kurus(s[2], ".") - kurus(s[3], "."), kurus(s[9], ".")) << s[1];
    // Exactly two decimals in each amount.
    for (const std::size_t i : {2u, 3u, 9u}) EXPECT_EQ(s[i][s[i].size() - 3], '.') << s[i];
    for (const std::size_t i : {4u, 5u, 6u}) EXPECT_FALSE(s[i].empty());
    // Sums per settlement: 6934290 comes to the 69.342,90 of 16.09 in the bank, while 8461510
    // against the 84.490,10 of 01.10 leaves 12500 kuruş short.
    toplam[std::string(s[7])] += kurus(s[9], ".");
    tarih[std::string(s[7])].insert(std::string(s[8]));
  }
  EXPECT_EQ(toplam, (std::map<std::string, std::int64_t>{{"S-20260915-1", 6934290},
                                                         {"S-20260930-1", 8461510}}));
  // One settlement date per reference.
  EXPECT_EQ(tarih, (std::map<std::string, std::set<std::string>>{
                       {"S-20260915-1", {"2026-09-15"}}, {"S-20260930-1", {"2026-09-30"}}}));
  EXPECT_EQ(sayim(sutun(t, "settlementReferenceCode")),
            (std::map<std::string, int>{{"S-20260915-1", 10}, {"S-20260930-1", 10}}));
}

TEST(Dosyalar, TheBankSheetRunsItsBalanceFromTheOpening) {
  const tablo::Tablo t = tablosu("banka.xlsx");
  EXPECT_EQ(t.Sayfa, "Hesap Hareketleri");
  EXPECT_TRUE(t.DigerSayfalar.empty());
  EXPECT_EQ(t.Basliklar,
            (std::vector<std::string>{"Tarih", "Açıklama", "Borç", "Alacak", "Bakiye"}));
  struct hareket {
    std::string tarih, borc, alacak;
    std::string_view aciklamada;
  };
  // Each row's date, debit and credit exactly, and a piece its description must contain.
  const hareket beklenen[] = {
      {"01.09.2026", "45.000,00", "", "KIRA"},
      {"03.09.2026", "", "398.512,40",
       "DSM GRUP DANISMANLIK ILETISIM VE SATIS TIC. A.S. ODEME EMRI 8999"},
      {"10.09.2026", "", "487.176,62",
       "DSM GRUP DANISMANLIK ILETISIM VE SATIS TIC. A.S. ODEME EMRI 9001"},
      {"12.09.2026", "", "12.500,00", "EFT"},
      {"16.09.2026", "", "69.342,90", "IYZI"},
      {"17.09.2026", "", "232.667,45",
       "DSM GRUP DANISMANLIK ILETISIM VE SATIS TIC. A.S. ODEME EMRI 9002"},
      {"25.09.2026", "38.742,15", "", "SGK"},
      {"29.09.2026", "", "489.024,23", "DSM GRUP"},
      {"01.10.2026", "", "84.490,10", "IYZI"},
  };
  ASSERT_EQ(t.Satirlar.size(), std::size(beklenen));
  // The opening balance in kuruş: after the rent of 45.000,00 the first Bakiye must read as
  // donustur::TL(95500000).
  std::int64_t bakiye = 100000000;
  for (std::size_t i = 0; i < t.Satirlar.size(); ++i) {
    const auto& s = t.Satirlar[i];
    EXPECT_EQ(s[0], beklenen[i].tarih);
    EXPECT_NE(s[1].find(beklenen[i].aciklamada), std::string::npos) << s[1];
    EXPECT_EQ(s[2], beklenen[i].borc);
    EXPECT_EQ(s[3], beklenen[i].alacak);
    // Each row fills either the debit or the credit cell and leaves the other empty.
    bakiye += kurus(s[3], ",") - kurus(s[2], ",");
    EXPECT_EQ(s[4], donustur::TL(bakiye));
    // SayiMi must be false for every cell of the sheet.
    for (std::size_t j = 0; j < s.size(); ++j) EXPECT_FALSE(t.SayiMi(i, j));
  }
  // The transfer of 29.09 names no payment order.
  EXPECT_EQ(t.Satirlar[7][1].find("EMRI"), std::string::npos);
}

// Read as one customer's month with the guessed columns, the sample shows each kind of
// result the report has.
TEST(Dosyalar, TheMonthRunsToAReportOfEveryKindOfResult) {
  uygula::Girdi g;
  g.PazaryeriTaraf = "trendyol";
  g.OdemeTaraf = "iyzico";
  for (const Dosya& d : Dosyalar()) {
    auto t = tablo::Oku(d.Ad, d.Veri);
    ASSERT_TRUE(t) << t.error().Metin();
    donustur::Dosya dosya;
    // Column mapping and party come from the same guesses the program offers, with no manual
    // correction.
    dosya.Esleme = uygula::OtomatikEsleme(d.Tur, *t);
    dosya.Taraf = uygula::TarafTahmini(d.Tur, *t);
    dosya.Tablo = std::move(*t);
    // Each file goes to the input list of its kind.
    if (d.Tur == uygula::TurPazaryeri)
      g.Pazaryeri.push_back(std::move(dosya));
    else if (d.Tur == uygula::TurOdeme)
      g.Odeme.push_back(std::move(dosya));
    else
      g.Banka.push_back(std::move(dosya));
  }
  // Run on 5 October, after the month and after the 01.10 bank credit.
  const auto r =
      uygula::Calistir(temel::Zaman::Tarih(2026, 10, 5, 9, 0, 0, 0, temel::TRT), std::move(g));
  ASSERT_TRUE(r) << r.error().Metin();

  // Matched outright: 9001 by its number, the 15 September settlement by its amount.
  ASSERT_EQ(r->Eslesmeler.size(), 2u);
  EXPECT_EQ(r->Eslesmeler[0].Ref, "9001");
  EXPECT_TRUE(r->Eslesmeler[0].Referansli);
  EXPECT_EQ(r->Eslesmeler[0].BankaTutar, 48717662);
  EXPECT_EQ(r->Eslesmeler[1].Ref, "S-20260915-1");
  // The bank credit of 16.09 matches the settlement of 15.09 by its amount alone.
  EXPECT_EQ(r->Eslesmeler[1].BankaTutar, 6934290);
  EXPECT_EQ(r->Eslesmeler[1].BankaTarih, temel::Zaman::Tarih(2026, 9, 16, 0, 0, 0, 0, temel::UTC));

  struct kalem {
    std::string tur, kaynak, taraf, ref;
    std::int64_t tutar, fark;
  };
  std::vector<kalem> kalemler;
  for (const rapor::Kalem& k : r->Kalemler)
    kalemler.push_back({k.Tur, k.Kaynak, k.KarsiTaraf, k.Ref, k.Tutar, k.FarkVar ? k.Fark : 0});
  // Looks for an item equal in all six fields; the order of the items does not matter.
  const auto var = [&](const kalem& b) {
    return std::ranges::any_of(kalemler, [&](const kalem& k) {
      return k.tur == b.tur && k.kaynak == b.kaynak && k.taraf == b.taraf && k.ref == b.ref &&
             k.tutar == b.tutar && k.fark == b.fark;
    });
  };
  // 9002 paid 150.000,00 short.
  EXPECT_TRUE(var({"kısmi ödeme", "beklenen ödeme", "trendyol", "9002", 38266745, -15000000}));
  // 9003 found only by its amount, in a transfer that names no order.
  EXPECT_TRUE(var({"zamanlama farkı", "beklenen ödeme", "trendyol", "9003", 48902423, 0}));
  // The same 9003 payout also shows from the bank side, with no reference to name.
  EXPECT_TRUE(var({"zamanlama farkı", "banka", "trendyol", "(referanssız)", 48902423, 0}));
  // 9004 never reached the bank.
  EXPECT_TRUE(var({"karşılığı yok", "beklenen ödeme", "trendyol", "9004", 50405092, 50405092}));
  // The payout of August's order 8999.
  EXPECT_TRUE(var({"nedeni belirlenemeyen fark", "banka", "trendyol", "8999", 39851240, 39851240}));
  // The 30 September settlement came 125,00 short.
  EXPECT_TRUE(var({"tek aday", "beklenen ödeme", "iyzico", "S-20260930-1", 8461510, -12500}));
  // Six items are checked above; this fixes the total at eight.
  EXPECT_EQ(kalemler.size(), 8u);

  // Six of the nine movements come from the marketplace or the payment institution;
  // rent, the person's transfer and the social-security premium have no counterpart.
  EXPECT_EQ(r->BankaSayisi, 6);
  // 6 + 3 covers all nine bank rows.
  EXPECT_EQ(r->BankaDiger, 3);
  const auto ozet = std::ranges::find(r->Ozetler, "9003", &donustur::Ozet::Ref);
  ASSERT_NE(ozet, r->Ozetler.end());
  // The same 10000 kuruş surplus of order 9003 found in the record sums above.
  EXPECT_EQ(ozet->Hesaplanan - ozet->Odenen.value_or(0), 10000);
}

}  // namespace
}  // namespace ornek
