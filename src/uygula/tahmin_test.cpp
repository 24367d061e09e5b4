/*
 * Tests the guessing functions of tahmin.h and the kind helpers of tur.h with table-driven cases.
 * Each case builds a small table from headers and optional rows, calls one function and compares
 * the result with the expected value, printing the case name on a mismatch. Expected user messages
 * are compared word for word, so changing any text in the guessing code means editing these cases
 * too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uygula/uygula.h"

namespace uygula {
namespace {

// Builds a test table with a fixed file name. Rows default to empty, so header-only cases need not
// spell them out.
tablo::Tablo tablo(std::vector<std::string> basliklar,
                   std::vector<std::vector<std::string>> satirlar = {}) {
  tablo::Tablo t;
  t.Ad = "ekstre.csv";
  t.Basliklar = std::move(basliklar);
  t.Satirlar = std::move(satirlar);
  return t;
}

// The cases pin header order as the deciding rule. "Kayıt Türü" before "Ödeme Numarası" gives
// hepsiburada, while "Ödeme Numarası" alone gives trendyol. A header only counts when it matches
// whole, so "Ödeme Numarası Eski" gives empty. A bank kind gives empty even with a marketplace
// word in its headers.
TEST(TarafTahmini, TheFirstMarketplaceWordAmongTheHeadersDecides) {
  struct Durum {
    const char* ad;
    Tur tur;
    std::vector<std::string> basliklar;
    std::string taraf;
  };
  const std::vector<Durum> durumlar = {
      {"hepsiburada word",
       TurPazaryeri,
       {"Kayıt Türü", "Tarih", "Tutar", "Ödeme No", "İşlem Tipi"},
       "hepsiburada"},
      {"hepsiburada before trendyol",
       TurPazaryeri,
       {"Kayıt Türü", "Ödeme Numarası"},
       "hepsiburada"},
      {"trendyol before hepsiburada", TurPazaryeri, {"Vade Tarihi", "isIncome"}, "trendyol"},
      {"trendyol word alone", TurPazaryeri, {"Ödeme Numarası"}, "trendyol"},
      {"a word only inside a header", TurPazaryeri, {"Ödeme Numarası Eski"}, ""},
      {"no side word", TurPazaryeri, {"Tarih", "Tutar"}, ""},
      {"other kinds have no marketplace side", TurBanka, {"Kayıt Türü"}, ""},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(TarafTahmini(d.tur, tablo(d.basliklar)), d.taraf) << d.ad;
}

// A guess that fails leaves Tur and Taraf empty and puts the user-facing reason in Neden. A
// matching guess leaves Neden empty. A payment report also gets its side, as "iyzico" shows here.
TEST(TurTahmini, KindSideOrReason) {
  struct Durum {
    const char* ad;
    std::vector<std::string> basliklar;
    std::vector<std::vector<std::string>> satirlar;
    Tani tani;
  };
  // The last two cases differ only in Tutar against Borç and Alacak. With debit and credit, the
  // headers fit both marketplace and bank and are refused as ambiguous. With a signed amount and
  // only a payment date, the table falls to a bank statement.
  const std::vector<Durum> durumlar = {
      {"side-free marketplace statement with a payment order column",
       {"İşlem Tarihi", "İşlem Tipi", "Borç", "Alacak", "Komisyon Tutarı", "Ödeme Emri No"},
       {{"01.10.2026", "Satış", "0,00", "10,00", "1,50", "1"}},
       {TurPazaryeri, "", ""}},
      {"marketplace statement with its side word",
       {"Kayıt Türü", "İşlem Tarihi", "İşlem Tipi", "Tutar", "Ödeme Tarihi"},
       {},
       {TurPazaryeri, "hepsiburada", ""}},
      {"payment-institution report",
       {"settlementReferenceCode", "settlementDate", "settlementAmount"},
       {},
       {TurOdeme, "iyzico", ""}},
      {"bank statement", {"Tarih", "Açıklama", "Tutar"}, {}, {TurBanka, "", ""}},
      {"a bank statement with a commission column is no bank statement",
       {"Tarih", "Açıklama", "Tutar", "Komisyon Tutarı"},
       {},
       {{}, "", "başlıkları tanınan bir pazar yeri, ödeme kuruluşu ya da banka dökümüne uymuyor"}},
      {"two payment institutions",
       {"settlementAmount", "date_paid"},
       {},
       {{}, "", "başlıklarında iki ayrı ödeme kuruluşunun sütunları var"}},
      {"payment-institution words without date or amount",
       {"paymentTxId"},
       {},
       {{}, "", "bir ödeme kuruluşu raporuna benziyor ama tarih ya da tutar sütunu tanınmadı"}},
      {"marketplace words without the other columns",
       {"Ödeme Numarası"},
       {},
       {{}, "", "bir pazar yeri ekstresine benziyor ama sütunlarının hepsi tanınmadı"}},
      {"side-free table that passes as marketplace and bank",
       {"Tarih", "İşlem Türü", "Açıklama", "Borç", "Alacak", "Ödeme Tarihi"},
       {},
       {{}, "", "başlıkları iki türe de uyuyor: pazar yeri ekstresi ve banka hesap hareketleri"}},
      {"side-free marketplace with a signed amount and only a payment date is no marketplace",
       {"Tarih", "İşlem Türü", "Açıklama", "Tutar", "Ödeme Tarihi"},
       {},
       {TurBanka, "", ""}},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(TurTahmini(tablo(d.basliklar, d.satirlar)), d.tani) << d.ad;
}

// With Tutar, Borç and Alacak all present, the mapping keeps only debit and credit, leaving no
// "tutar" key at all.
TEST(OtomatikEsleme, DebitAndCreditWinOverASignedAmount) {
  const auto t = tablo({"Tarih", "Açıklama", "Tutar", "Borç", "Alacak"});
  const donustur::Esleme banka = OtomatikEsleme(TurBanka, t);
  EXPECT_FALSE(banka.Alanlar.contains("tutar"));
  EXPECT_EQ(banka.Alanlar.at("borc"), "Borç");
  EXPECT_EQ(banka.Alanlar.at("alacak"), "Alacak");

  // Only an amount with no debit or credit beside it stays.
  const donustur::Esleme tek = OtomatikEsleme(TurBanka, tablo({"Tarih", "Açıklama", "Tutar"}));
  // Without debit or credit beside it, the signed amount column is mapped to "tutar".
  EXPECT_EQ(tek.Alanlar.at("tutar"), "Tutar");
}

// Rows are needed here because the payment-row type is read from the values of the type column.
// The same table guessed as a payment report gets an empty OdemeTuru.
TEST(OtomatikEsleme, GuessesThePaymentRowTypeOfMarketplaceFilesOnly) {
  const auto t =
      tablo({"İşlem Tarihi", "İşlem Tipi", "Tutar"}, {{"01.10.2026", "Satış", "1"},
                                                      {"02.10.2026", "Hakediş Ödemesi", "1"},
                                                      {"03.10.2026", "Ödeme", "1"}});
  EXPECT_EQ(OtomatikEsleme(TurPazaryeri, t).OdemeTuru, "Hakediş Ödemesi");
  EXPECT_EQ(OtomatikEsleme(TurPazaryeri, t).Alanlar.at("tur"), "İşlem Tipi");
  EXPECT_EQ(OtomatikEsleme(TurOdeme, t).OdemeTuru, "");
}

// Expected lists are in order. A required field named but absent in the table shows its plain
// label. An optional one gets the "(sütun dosyada yok)" suffix. A header that differs only in
// letter case counts as absent. An empty header text counts as no column, so the "Hakediş tutarı"
// label is reported.
TEST(Eksikler, ListsTheMissingFieldsInOrder) {
  struct Durum {
    const char* ad;
    Tur tur;
    std::vector<std::string> basliklar;
    donustur::AlanBasliklari alanlar;
    std::vector<std::string> eksikler;
  };
  const std::vector<Durum> durumlar = {
      {"empty marketplace mapping",
       TurPazaryeri,
       {"Tarih", "Tür", "Tutar"},
       {},
       {"İşlem tarihi", "İşlem türü", "Tutar ya da Borç ile Alacak",
        "Ödeme emri no ya da Ödeme tarihi"}},
      {"a required header named but absent gives its label alone",
       TurPazaryeri,
       {"Tür", "Tutar", "Ödeme No"},
       {{"tarih", "Tarih"}, {"tur", "Tür"}, {"tutar", "Tutar"}, {"odemeEmri", "Ödeme No"}},
       {"İşlem tarihi"}},
      {"an optional header named but absent",
       TurPazaryeri,
       {"Tarih", "Tür", "Tutar", "Ödeme No"},
       {{"tarih", "Tarih"},
        {"tur", "Tür"},
        {"tutar", "Tutar"},
        {"odemeEmri", "Ödeme No"},
        {"siparisNo", "Sipariş"}},
       {"Sipariş no (sütun dosyada yok)"}},
      {"a header differing in letter case is absent",
       TurBanka,
       {"Tarih", "Açıklama", "tutar"},
       {{"tarih", "Tarih"}, {"aciklama", "Açıklama"}, {"tutar", "Tutar"}},
       {"Tutar (işaretli) (sütun dosyada yok)", "Tutar ya da Borç ile Alacak"}},
      {"debit alone is no amount",
       TurBanka,
       {"Tarih", "Açıklama", "Borç"},
       {{"tarih", "Tarih"}, {"aciklama", "Açıklama"}, {"borc", "Borç"}},
       {"Tutar ya da Borç ile Alacak"}},
      {"amount with debit",
       TurBanka,
       {"Tarih", "Açıklama", "Tutar", "Borç"},
       {{"tarih", "Tarih"}, {"aciklama", "Açıklama"}, {"tutar", "Tutar"}, {"borc", "Borç"}},
       {"Tutar ile Borç/Alacak birlikte seçilmiş; birini bırakın"}},
      {"complete bank mapping",
       TurBanka,
       {"Tarih", "Açıklama", "Borç", "Alacak"},
       {{"tarih", "Tarih"}, {"aciklama", "Açıklama"}, {"borc", "Borç"}, {"alacak", "Alacak"}},
       {}},
      {"payment reports need no debit or credit",
       TurOdeme,
       {"Tarih", "Tutar"},
       {{"tarih", "Tarih"}, {"tutar", "Tutar"}},
       {}},
      {"an empty header text names no column",
       TurOdeme,
       {"Tarih", "Tutar"},
       {{"tarih", "Tarih"}, {"tutar", ""}},
       {"Hakediş tutarı"}},
  };
  // A fresh Esleme for each case sets only Alanlar, so OdemeTuru keeps its default and cannot leak
  // between cases.
  for (const Durum& d : durumlar) {
    donustur::Esleme esleme;
    esleme.Alanlar = d.alanlar;
    EXPECT_EQ(Eksikler(d.tur, esleme, tablo(d.basliklar)), d.eksikler) << d.ad;
  }
}

// The field counts 19 and 8 pin the sizes of the marketplace and payment field tables, so adding a
// field there means updating these numbers.
TEST(Tur, LabelsFieldsAndSides) {
  EXPECT_EQ(TurPazaryeri.Etiket(), "pazar yeri ekstresi");
  EXPECT_EQ(TurOdeme.Etiket(), "ödeme kuruluşu raporu");
  EXPECT_EQ(TurBanka.Etiket(), "banka hesap hareketleri");
  EXPECT_EQ(Tur{"kasa"}.Etiket(), "");

  EXPECT_EQ(Alanlar(TurPazaryeri).size(), 19u);
  EXPECT_EQ(Alanlar(TurOdeme).size(), 8u);
  // Comparing data pointers checks that an unknown kind such as "kasa" gets the very bank field
  // table, not just an equal-sized one.
  EXPECT_EQ(Alanlar(Tur{"kasa"}).data(), Alanlar(TurBanka).data());

  EXPECT_EQ(std::vector(Taraflar(TurOdeme).begin(), Taraflar(TurOdeme).end()),
            (std::vector<TarafSecenegi>{{"iyzico", "iyzico"}, {"paytr", "PayTR"}}));
  EXPECT_EQ(Taraflar(TurPazaryeri).front().Ad, "Trendyol");
  EXPECT_TRUE(Taraflar(TurBanka).empty());
}

}  // namespace
}  // namespace uygula
