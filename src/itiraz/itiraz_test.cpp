// Dispute groups of an audit's findings and their letters.
#include "itiraz/itiraz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace itiraz {
namespace {

// Midnight UTC, so calendar dates and elapsed days agree for findings built from it.
temel::Zaman gun(int yil, int ay, int g) {
  return temel::Zaman::Tarih(yil, ay, g, 0, 0, 0, 0, temel::UTC);
}

// Fixed Dosya and Yer let tests check that these fields are copied into the Kalem.
denetim::Bulgu bulgu(std::string kanal, std::string_view kontrol, std::string siparis,
                     temel::Zaman tarih, std::int64_t tutar, std::string olcu = "") {
  denetim::Bulgu b;
  b.Kanal = std::move(kanal);
  b.Kontrol = kontrol;
  b.SiparisNo = std::move(siparis);
  b.Tarih = tarih;
  b.Tutar = tutar;
  b.Olcu = std::move(olcu);
  b.Dosya = "ekstre.csv";
  b.Yer = "satır 2";
  return b;
}

// The finding sits only in Ayri, which Hazirla does not read, so no group forms even with a period
// known.
TEST(Hazirla, NoFindingsNoGroups) {
  denetim::Sonuc sonuc;
  sonuc.Ayri.push_back(bulgu("trendyol", denetim::KontrolSikOran, "1", gun(2025, 3, 1), 500));
  EXPECT_TRUE(Hazirla({{"trendyol", 15}}, gun(2025, 3, 20), sonuc).empty());
}

TEST(Hazirla, GroupsByChannelAndCheckWithDaysLeft) {
  denetim::Sonuc sonuc;
  // T1 and T3 share a channel and check, so they form one group; T3 has no date, and n11 brings an
  // unknown check with a negative period.
  sonuc.Bulgular = {
      bulgu("trendyol", denetim::KontrolAnlasilanOran, "T1", gun(2025, 3, 1), 1'000),
      bulgu("trendyol", denetim::KontrolIkinciKargo, "T2", gun(2025, 3, 5), 2'000),
      bulgu("hepsiburada", denetim::KontrolAnlasilanOran, "H1", gun(2025, 3, 2), 3'000),
      bulgu("trendyol", denetim::KontrolAnlasilanOran, "T3", temel::Zaman(), 4'000),
      bulgu("n11", "yeni bir kontrol", "N1", gun(2025, 3, 19), 5),
  };
  // Now is 21 March: T1 is 20 days old, H1 19, T2 16 and N1 2.
  const std::vector<Grup> gruplar =
      Hazirla({{"trendyol", 15}, {"n11", -3}}, gun(2025, 3, 21), sonuc);
  std::vector<std::string> sira;
  for (const Grup& g : gruplar) sira.push_back(g.Kanal + " / " + g.Kontrol);
  // Channels sort bytewise, hepsiburada before n11 before trendyol; trendyol's groups keep
  // first-finding order, so the agreed rate comes before the second shipping fee.
  EXPECT_EQ(sira,
            (std::vector<std::string>{"hepsiburada / " + std::string(denetim::KontrolAnlasilanOran),
                                      "n11 / yeni bir kontrol",
                                      "trendyol / " + std::string(denetim::KontrolAnlasilanOran),
                                      "trendyol / " + std::string(denetim::KontrolIkinciKargo)}));
  ASSERT_EQ(gruplar.size(), 4u);
  // No period for hepsiburada, and a negative one counts as none.
  EXPECT_EQ(gruplar[0].Sure, 0);
  EXPECT_EQ(gruplar[0].Kalemler.at(0).Gecen, 19);
  EXPECT_FALSE(gruplar[0].Kalemler[0].KalanVar);
  EXPECT_EQ(gruplar[1].Sure, 0);
  EXPECT_FALSE(gruplar[1].Kalemler.at(0).KalanVar);
  // 20 days old with 15 allowed: 5 days too late.
  const Grup& oran = gruplar[2];
  EXPECT_EQ(oran.Sure, 15);
  // 1000 plus 4000: the undated finding still counts toward the total.
  EXPECT_EQ(oran.Toplam, 5'000);
  ASSERT_EQ(oran.Kalemler.size(), 2u);
  EXPECT_EQ(oran.Kalemler[0].Gecen, 20);
  EXPECT_EQ(oran.Kalemler[0].Kalan, -5);
  EXPECT_TRUE(oran.Kalemler[0].KalanVar);
  EXPECT_EQ(oran.Kalemler[0].Dosya, "ekstre.csv");
  EXPECT_EQ(oran.Kalemler[0].Yer, "satır 2");
  // Without a date: nothing passed, nothing left.
  EXPECT_EQ(oran.Kalemler[1].Gecen, 0);
  EXPECT_FALSE(oran.Kalemler[1].KalanVar);
  // T2 is 16 days old against 15 allowed.
  EXPECT_EQ(gruplar[3].Kalemler.at(0).Kalan, -1);
}

TEST(Hazirla, PlainSumsWrap) {
  denetim::Sonuc sonuc;
  const std::int64_t enBuyuk = std::numeric_limits<std::int64_t>::max();
  sonuc.Bulgular = {bulgu("trendyol", denetim::KontrolSikOran, "1", gun(2025, 3, 1), enBuyuk),
                    bulgu("trendyol", denetim::KontrolSikOran, "2", gun(2025, 3, 1), 2)};
  // Now is 28 days before the findings, so Gecen is -28, and Kalan is max minus -28, wrapping to
  // min + 27; the amounts max and 2 wrap to min + 1.
  const auto gruplar = Hazirla({{"trendyol", enBuyuk}}, gun(2025, 2, 1), sonuc);
  ASSERT_EQ(gruplar.size(), 1u);
  EXPECT_EQ(gruplar[0].Toplam, std::numeric_limits<std::int64_t>::min() + 1);
  // The finding is 28 days in the future: the period and its days add past 64 bits.
  EXPECT_EQ(gruplar[0].Kalemler[0].Kalan, std::numeric_limits<std::int64_t>::min() + 27);
}

// Each case states its expected count; in the last, now is read at +03:00, where 23:00 UTC on 1
// March is already 2 March.
TEST(GecenGun, CountsCalendarDaysInEachTimesZone) {
  const temel::Bolge istanbul = temel::OfsetBolgesi(3 * 3600);
  struct Durum {
    temel::Zaman tarih, simdi;
    std::int64_t gun;
  };
  // 23:30 to 00:10 is 40 minutes but one date apart; 00:05 to 23:55 is nearly a day but zero; 28
  // February 2024 to 1 March 2025 spans the leap day, hence 367.
  for (const auto& [tarih, simdi, g] : std::vector<Durum>{
           {temel::Zaman::Tarih(2025, 3, 12, 23, 30, 0, 0, istanbul),
            temel::Zaman::Tarih(2025, 3, 13, 0, 10, 0, 0, istanbul), 1},
           {temel::Zaman::Tarih(2025, 3, 13, 0, 5, 0, 0, istanbul),
            temel::Zaman::Tarih(2025, 3, 13, 23, 55, 0, 0, istanbul), 0},
           {gun(2025, 3, 20), gun(2025, 3, 13), -7},
           {gun(2024, 2, 28), gun(2025, 3, 1), 367},
           {gun(2025, 3, 1),
            temel::Zaman::Tarih(2025, 3, 1, 23, 0, 0, 0, temel::UTC).Bolgede(istanbul), 1},
       })
    EXPECT_EQ(GecenGun(tarih, simdi), g) << tarih.Rfc3339() << " " << simdi.Rfc3339();
  // gunBasi keeps the zone's own date and rebuilds it as midnight UTC.
  EXPECT_EQ(gunBasi(temel::Zaman::Tarih(2025, 3, 12, 23, 30, 0, 0, istanbul)), gun(2025, 3, 12));
}

// Every listed check must have its own sentence, and anything else passes through unchanged.
TEST(Cumle, UnknownChecksAreTheirOwnSentence) {
  EXPECT_EQ(Cumle(denetim::KontrolIkinciKargo),
            "aynı pakete ikinci bir kargo bedeli yansıtılmış görünüyor");
  for (const std::string_view kontrol : denetim::Kontroller) EXPECT_NE(Cumle(kontrol), kontrol);
  EXPECT_EQ(Cumle("yeni bir kontrol"), "yeni bir kontrol");
}

TEST(Metin, WholeLetters) {
  denetim::Sonuc tek;
  // 12345 kuruş prints as 123,45, and the date prints with the 02.01.2006 layout as 01.10.2026.
  tek.Bulgular = {bulgu("trendyol", denetim::KontrolAnlasilanOran, "10455238710", gun(2026, 10, 1),
                        12'345, "anlaşılan oran %15,00, uygulanan %18,00")};
  const auto tekGrup = Hazirla({{"trendyol", 30}}, gun(2026, 10, 31), tek);
  ASSERT_EQ(tekGrup.size(), 1u);
  // A single item takes the singular wording, and a named period adds the dönem phrase.
  EXPECT_EQ(tekGrup[0].Metin("Ekim 2026"),
            "Merhaba,\n"
            "\n"
            "Ekim 2026 dönemine ait Trendyol ekstremizde 1 siparişte uygulanan komisyon oranı, "
            "mağazamız için anlaşılan orandan yüksek görünüyor. Bu siparişte sorduğumuz tutar "
            "123,45 TL. Sipariş ve karşılaştırdığımız ölçü aşağıdadır:\n"
            "\n"
            "- 10455238710 (01.10.2026): 123,45 TL; anlaşılan oran %15,00, uygulanan %18,00\n"
            "\n"
            "Kontrol edilmesini rica ederiz.");

  denetim::Sonuc iki;
  // The first item has no order number and gets the placeholder; the second has no date, so no
  // parentheses, and its Olcu is appended.
  iki.Bulgular = {
      bulgu("hepsiburada", denetim::KontrolIkinciKargo, "", gun(2026, 9, 7), 4'990),
      bulgu("hepsiburada", denetim::KontrolIkinciKargo, "HB-77", temel::Zaman(), 123'456,
            "aynı paketin ilk kargo bedeli 49,90 TL"),
  };
  // No periods are known, and an empty period name drops the dönem phrase; the total 4990 + 123456
  // = 128446 kuruş prints as 1.284,46.
  const auto ikiGrup = Hazirla({}, gun(2026, 10, 31), iki);
  ASSERT_EQ(ikiGrup.size(), 1u);
  EXPECT_EQ(ikiGrup[0].Metin(""),
            "Merhaba,\n"
            "\n"
            "Hepsiburada ekstremizde 2 siparişte aynı pakete ikinci bir kargo bedeli yansıtılmış "
            "görünüyor. Bu siparişlerde sorduğumuz tutar toplam 1.284,46 TL. Siparişler ve "
            "karşılaştırdığımız ölçü aşağıdadır:\n"
            "\n"
            "- sipariş numarası yok (07.09.2026): 49,90 TL\n"
            "- HB-77: 1.234,56 TL; aynı paketin ilk kargo bedeli 49,90 TL\n"
            "\n"
            "Kontrol edilmesini rica ederiz.");
}

}  // namespace
}  // namespace itiraz
