/*
 * Runs siparisSiniri on hand-made Hepsiburada rows and findings with a least amount of 100,
 * checking both the findings it leaves and the note it returns. Each case lists the rows' order,
 * barcode and commission, the findings going in and those expected out. A second test runs
 * siparisListesi on its own for the empty, five-order and six-order lists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "denetim/denetci_ic.h"
#include "denetim/denetle.h"

namespace denetim {
namespace {

// A row of an order that carries commission; only its keys matter to the cap.
struct Komisyonlu {
  std::string siparis;
  std::string barkod;
  // Kuruş. Negative values, as in the refund cases, lower the pool.
  std::int64_t komisyon;
};

// Sets only the fields the cap reads or writes. The channel is fixed to hepsiburada to match the
// rows built in the loop.
Bulgu bulguOf(std::string_view kontrol, std::string siparis, std::string urun, std::int64_t tutar,
              std::string not_ = "") {
  Bulgu b;
  b.Kontrol = kontrol;
  b.Kanal = "hepsiburada";
  b.SiparisNo = std::move(siparis);
  b.Urun = std::move(urun);
  b.Tutar = tutar;
  b.Not = std::move(not_);
  return b;
}

// The remark added to a lowered finding, olcu being its measured amount in TL.
std::string soruldu(std::string olcu) {
  return "siparişin bu kalemlerden sonra kalan komisyonu kadar soruldu (ölçüye göre " + olcu +
         " TL)";
}

// The note returned when adet findings were dropped, with the order list as siparisListesi writes
// it.
std::string alinmadi(int adet, std::string siparisler) {
  return std::to_string(adet) +
         " kalem sorulacaklara alınmadı: siparişin bu dosyalardaki komisyonu iadeyle geri "
         "verilmiş ya da aynı siparişin başka bir kalemiyle zaten soruluyor (" +
         siparisler + ").";
}

TEST(SiparisSiniri, Durumlar) {
  struct Durum {
    std::string ad;
    std::vector<Komisyonlu> satirlar;
    std::vector<Bulgu> bulgular;
    std::vector<Bulgu> beklenen;
    std::string not_ = "";
  };
  // In the first case the pool is 2000 + 3000 = 5000. It takes the 3000 finding whole and leaves
  // 2000, so the 4000 finding is lowered to 2000. In the return case, the pool of 2500 serves the
  // return finding of 2000 first although it is listed second. That leaves 500 for the rate
  // finding.
  const std::vector<Durum> durumlar{
      {"the second finding is lowered to what is left",
       {{"S1", "A", 2000}, {"S1", "A", 3000}},
       {bulguOf(KontrolAnlasilanOran, "S1", "A", 3000), bulguOf(KontrolSikOran, "S1", "A", 4000)},
       {bulguOf(KontrolAnlasilanOran, "S1", "A", 3000),
        bulguOf(KontrolSikOran, "S1", "A", 2000, soruldu("40,00"))}},
      {"too little left: the finding is dropped",
       {{"S1", "A", 3050}},
       {bulguOf(KontrolAnlasilanOran, "S1", "A", 3000), bulguOf(KontrolSikOran, "S1", "A", 4000)},
       {bulguOf(KontrolAnlasilanOran, "S1", "A", 3000)},
       alinmadi(1, "S1")},
      {"commission refunded within the run",
       {{"S1", "A", 5000}, {"S1", "A", -5000}},
       {bulguOf(KontrolAnlasilanOran, "S1", "A", 3000)},
       {},
       alinmadi(1, "S1")},
      {"a return finding is capped first",
       {{"S1", "A", 2500}},
       {bulguOf(KontrolAnlasilanOran, "S1", "A", 3000),
        bulguOf(KontrolIadeKomisyonu, "S1", "A", 2000)},
       {bulguOf(KontrolAnlasilanOran, "S1", "A", 500, soruldu("30,00")),
        bulguOf(KontrolIadeKomisyonu, "S1", "A", 2000)}},
      {"a remark already written is kept",
       {{"S1", "A", 2500}},
       {bulguOf(KontrolAnlasilanOran, "S1", "A", 3000, "iade dönem sonuna yakın")},
       {bulguOf(KontrolAnlasilanOran, "S1", "A", 2500,
                "iade dönem sonuna yakın; " + soruldu("30,00"))}},
      {"per product unless the order is pooled",
       {{"S1", "A", 2000}, {"S1", "B", 2000}},
       {bulguOf(KontrolSikOran, "S1", "A", 2000), bulguOf(KontrolSikOran, "S1", "B", 2000)},
       {bulguOf(KontrolSikOran, "S1", "A", 2000), bulguOf(KontrolSikOran, "S1", "B", 2000)}},
      {"commission without a product pools the whole order",
       {{"S1", "A", 2000}, {"S1", "", 1000}},
       {bulguOf(KontrolSikOran, "S1", "A", 2500), bulguOf(KontrolSikOran, "S1", "B", 1000)},
       {bulguOf(KontrolSikOran, "S1", "A", 2500),
        bulguOf(KontrolSikOran, "S1", "B", 500, soruldu("10,00"))}},
      {"left alone: no pool, no order number, a cargo finding",
       {{"S1", "A", 100}, {"", "A", 100}},
       {bulguOf(KontrolSikOran, "S2", "A", 3000), bulguOf(KontrolSikOran, "", "A", 3000),
        bulguOf(KontrolIkinciKargo, "S1", "A", 3000)},
       {bulguOf(KontrolSikOran, "S2", "A", 3000), bulguOf(KontrolSikOran, "", "A", 3000),
        bulguOf(KontrolIkinciKargo, "S1", "A", 3000)}},
      {"seven dropped orders",
       {{"S1", "A", -1},
        {"S2", "A", -1},
        {"S3", "A", -1},
        {"S4", "A", -1},
        {"S5", "A", -1},
        {"S6", "A", -1},
        {"S7", "A", -1}},
       {bulguOf(KontrolSikOran, "S1", "A", 100), bulguOf(KontrolSikOran, "S2", "A", 100),
        bulguOf(KontrolSikOran, "S3", "A", 100), bulguOf(KontrolSikOran, "S4", "A", 100),
        bulguOf(KontrolSikOran, "S5", "A", 100), bulguOf(KontrolSikOran, "S6", "A", 100),
        bulguOf(KontrolSikOran, "S7", "A", 100)},
       {},
       alinmadi(7, "S1, S2, S3, S4, S5 ve 2 sipariş daha")},
  };
  // Each row keeps only channel, order and barcode. The commissions go in a parallel vector of the
  // same length, because siparisSiniri indexes both with one i.
  for (const Durum& d : durumlar) {
    std::vector<donustur::Satir> satirlar;
    std::vector<std::int64_t> komisyonlar;
    for (const Komisyonlu& k : d.satirlar) {
      donustur::Satir s;
      s.Kanal = "hepsiburada";
      s.SiparisNo = k.siparis;
      s.Barkod = k.barkod;
      satirlar.push_back(s);
      komisyonlar.push_back(k.komisyon);
    }
    std::vector<Bulgu> bulgular = d.bulgular;
    // In the pooled case, S1's barcode-less 1000 joins A's 2000 in one pool of 3000. A's 2500
    // fits, and B's 1000 is lowered to the 500 left. In the seven-order case each pool of −1
    // counts as 0, so every finding drops.
    EXPECT_EQ(siparisSiniri(bulgular, satirlar, komisyonlar, 100), d.not_) << d.ad;
    EXPECT_EQ(bulgular, d.beklenen) << d.ad;
  }
}

// An empty list gives an empty text. Duplicates are not merged, and only the sixth order goes into
// the count.
TEST(SiparisSiniri, Liste) {
  EXPECT_EQ(siparisListesi({}), "");
  const std::vector<std::string> bes{"1", "2", "2", "3", "4"};
  EXPECT_EQ(siparisListesi(bes), "1, 2, 2, 3, 4");
  const std::vector<std::string> alti{"1", "2", "2", "3", "4", "5"};
  EXPECT_EQ(siparisListesi(alti), "1, 2, 2, 3, 4 ve 1 sipariş daha");
}

}  // namespace
}  // namespace denetim
