// One seller's October, from the statement files to the report the seller reads.
#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "donustur/donustur.h"
#include "rapor/kurgu_test.h"
#include "rapor/rapor.h"
#include "tablo/tablo.h"

namespace rapor {
namespace {

// A sample statement of the conversion, read like any upload with the guessed columns.
donustur::Dosya ornek(const std::string& ad, std::span<const donustur::Alan> alanlar) {
  // Binary mode passes the file's bytes to tablo::Oku without newline translation.
  std::ifstream girdi(std::string(DONUSTUR_TESTDATA) + "/" + ad, std::ios::binary);
  std::ostringstream icerik;
  icerik << girdi.rdbuf();
  donustur::Dosya dosya;
  auto tablo = tablo::Oku(ad, icerik.str());
  // A read failure is recorded but the test goes on with an empty table, so the later checks show
  // what is missing.
  if (tablo)
    dosya.Tablo = std::move(*tablo);
  else
    ADD_FAILURE() << tablo.error().Metin();
  dosya.Esleme.Alanlar = donustur::Tahmin(alanlar, dosya.Tablo);
  return dosya;
}

Kalem kalem(std::string_view tur, std::string_view kaynak, std::string taraf, std::string ref,
            int gun, std::int64_t tutar, std::int64_t fark, bool farkVar, std::string not_,
            std::string yer = "", std::string hesap = "") {
  return {std::string(tur),
          std::string(kaynak),
          std::move(taraf),
          std::move(ref),
          ekim(gun),
          tutar,
          fark,
          farkVar,
          std::move(not_),
          std::move(yer),
          std::move(hesap),
          false};
}

TEST(UctanUca, TrendyolOctoberAgainstTheBankStatement) {
  donustur::Sonuc sonuc;
  std::vector<donustur::Dosya> pazar{ornek("trendyol_ekim.csv", donustur::PazaryeriAlanlari)};
  pazar[0].Esleme.OdemeTuru = "Ödeme";
  donustur::Pazaryeri(sonuc, pazar, "trendyol");
  donustur::Dosya banka = ornek("banka_ekim.csv", donustur::BankaAlanlari);
  donustur::Banka(sonuc, donustur::VarsayilanTaraflar(), banka);
  // Tamamla runs after both sources have been added to sonuc and before the report is prepared
  // from it.
  sonuc.Tamamla();
  ASSERT_TRUE(sonuc.Hatalar.empty());

  const auto r = Hazirla(sonuc, {"trendyol_ekim.csv", "banka_ekim.csv"}, ekim(31));
  ASSERT_TRUE(r.has_value()) << r.error().Metin();
  // Five expected payouts and seven bank rows were read, and the last bank row is dated 30
  // October.
  EXPECT_EQ(r->BeklenenSayisi, 5);
  EXPECT_EQ(r->BankaSayisi, 7);
  EXPECT_EQ(r->BankaSon, ekim(30));

  // Two payouts arrived in full with their payment-order number in the description.
  ASSERT_EQ(r->Eslesmeler.size(), 2u);
  EXPECT_EQ(r->Eslesmeler[0].Ref, "24810031");
  EXPECT_EQ(r->Eslesmeler[0].BankaTarih, ekim(9));
  EXPECT_EQ(r->Eslesmeler[0].BankaTutar, 373'103);
  EXPECT_EQ(r->Eslesmeler[0].BankaYer, "banka_ekim.csv satır 11");
  EXPECT_EQ(r->Eslesmeler[0].Kanit, "banka açıklamasında ödemenin referansı var (24810031)");
  EXPECT_EQ(r->Eslesmeler[1].Ref, "24810033");
  EXPECT_EQ(r->Eslesmeler[1].Tarih, ekim(16));
  EXPECT_EQ(r->Eslesmeler[1].BankaTarih, ekim(18));
  EXPECT_TRUE(r->Eslesmeler[1].Referansli);
  EXPECT_EQ(r->Eslesen, (std::vector<Sayi>{{"birebir", 2}}));
  EXPECT_EQ(r->TutarlaSayisi, 0);

  // The expected total covers all five payouts. Only the two payouts matched in full count as
  // deposited, and the other three are the open amount, 1,872,495.
  EXPECT_EQ(r->ToplamBeklenen, 373'103 + 1'147'175 + 172'812 + 500'280 + 225'040);
  EXPECT_EQ(r->ToplamYatan, 373'103 + 172'812);
  EXPECT_EQ(r->ToplamAcik, 1'147'175 + 500'280 + 225'040);

  const std::string bankaDosyasi = "banka_ekim.csv";
  const std::string iyzicoYok = "±10 gün içinde bu karşı taraf için beklenen ödeme yok";
  // For 24810032, the bank row of 1,097,175 is 50,000 short of 1,147,175. The note on 24810035
  // names that same deposit, and its difference is 1,097,175 − 225,040 = 872,135, shown as
  // 8.721,35.
  EXPECT_EQ(
      r->Kalemler,
      (std::vector<Kalem>{
          // Paid nowhere; the only trendyol deposit within ten days is another order's.
          kalem(TurKarsiligiYok, KaynakBeklenen, "trendyol", "24810035", 23, 225'040, 225'040, true,
                "banka 24810032 10.971,75 (13.10.2026), fark 8.721,35"),
          kalem(TurKismi, KaynakBeklenen, "trendyol", "24810032", 13, 1'147'175, -50'000, true, ""),
          kalem(TurKismi, KaynakBanka, "trendyol", "24810032", 13, 1'097'175, 0, false, "",
                "banka_ekim.csv satır 13", bankaDosyasi),
          kalem(TurZamanlama, KaynakBeklenen, "trendyol", "24810034", 20, 500'280, 0, false,
                "aynı tutar bankaya 27.10.2026 tarihinde yattı, 7 gün gecikme"),
          kalem(TurZamanlama, KaynakBanka, "trendyol", "24810034", 27, 500'280, 0, false,
                "ekstredeki 24810034 ödemesi (20.10.2026) 7 gün sonra yatmış",
                "banka_ekim.csv satır 19", bankaDosyasi),
          kalem(TurBelirsiz, KaynakBanka, "iyzico", "(referanssız)", 6, 201'786, 201'786, true,
                iyzicoYok, "banka_ekim.csv satır 9", bankaDosyasi),
          kalem(TurBelirsiz, KaynakBanka, "iyzico", "(referanssız)", 14, 285'092, 285'092, true,
                iyzicoYok, "banka_ekim.csv satır 14", bankaDosyasi),
          kalem(TurBelirsiz, KaynakBanka, "iyzico", "(referanssız)", 20, 110'156, 110'156, true,
                iyzicoYok, "banka_ekim.csv satır 17", bankaDosyasi),
      }));
  // Kinds are counted and listed in the counter's order, which is not the order of Kalemler.
  EXPECT_EQ(r->TurSayilari, (std::vector<Sayi>{{std::string(TurKarsiligiYok), 1},
                                               {std::string(TurKismi), 2},
                                               {std::string(TurBelirsiz), 3},
                                               {std::string(TurZamanlama), 2}}));

  // The classes account for the whole open amount.
  EXPECT_EQ(r->SinifFarki, 0);
  // Class 0 holds the late payout, class 1 the shortfall and what was paid against it, and class 3
  // the payout with no counterpart.
  EXPECT_EQ(r->Siniflar[0].Tutar, 500'280);
  EXPECT_EQ(r->Siniflar[1].Tutar, 50'000);
  EXPECT_EQ(r->Siniflar[1].Yatan, 1'097'175);
  EXPECT_EQ(r->Siniflar[3].Tutar, 225'040);
  EXPECT_EQ(r->Fazla.Tutar, 0);
  // 500,280 + 50,000 + 1,097,175 + 0 + 225,040 + 0 = 1,872,495, which is the open total. This also
  // requires Siniflar[2] to be empty.
  EXPECT_EQ(r->Siniflar[0].Tutar + r->Siniflar[1].Tutar + r->Siniflar[1].Yatan +
                r->Siniflar[2].Tutar + r->Siniflar[3].Tutar + r->Fazla.Tutar,
            r->ToplamAcik);
  // The three referenceless iyzico deposits with no expected payout make up the bank group.
  EXPECT_EQ(r->BankaGrubu.Tutar, 201'786 + 285'092 + 110'156);
  // There is one per-file total row, for the only bank file.
  EXPECT_EQ(r->HesapAra, (std::vector<HesapToplami>{{bankaDosyasi, 373'103 + 172'812, 500'280,
                                                     1'097'175, 0, 201'786 + 285'092 + 110'156}}));
  // What is asked of the seller is the 50,000 shortfall plus the unpaid 225,040, which is 275,040.
  EXPECT_EQ(r->Sorulacak(), 50'000 + 225'040);
  EXPECT_EQ(r->KarsiligiSorulanlar().size(), 1u);
  EXPECT_TRUE(r->KapsamUyarisi.empty());

  std::vector<std::string> ozetler;
  for (const donustur::Ozet& o : r->Ozetler) ozetler.push_back(o.Ref);
  EXPECT_EQ(ozetler,
            (std::vector<std::string>{"24810031", "24810032", "24810033", "24810034", "24810035"}));
  EXPECT_TRUE(r->PazaryeriVar);
  EXPECT_TRUE(r->Stopaj.empty());
  // The last order's sales wait for a payment order of next month.
  EXPECT_EQ(r->BekleyenNet, 239'900 + 78'990);
  EXPECT_FALSE(r->Tasma);
  // Warnings, notices and rows are passed through from the conversion result unchanged.
  EXPECT_EQ(r->Uyarilar, sonuc.Uyarilar);
  EXPECT_EQ(r->Dikkat, sonuc.Dikkat);
  EXPECT_EQ(r->Satirlar, sonuc.Satirlar);
}

}  // namespace
}  // namespace rapor
