/*
 * Tests the tool picker through a live server over a working folder set up by CalismaKlasoru. sec
 * asks for a tool's picker by name for the test folder. aracSatirlari turns each table body row
 * into its cell texts, and kartMetni gives the card's paragraphs. The tests cover an unknown tool,
 * a stopped month left out of the list, and the order of months. They also check the empty dispute
 * note, the fields of the open forms, and the customer list.
 */
#include <gtest/gtest.h>
#include <gumbo.h>

#include <string>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/sayfa_test.h"
#include "calisma/calisma.h"

namespace arayuz {
namespace {

using deneme::AyrikSayfa;
using deneme::CalismaKlasoru;
using deneme::CanliSunucu;
using deneme::HamCevap;

class AracSecimi : public CalismaKlasoru {
 protected:
  HamCevap sec(std::string_view ad) const {
    return canli.Iste("GET",
                      canli.Kok() + "arac?ad=" + SorguKodla(ad) + "&klasor=" + SorguKodla(yol()));
  }
  // The table rows of the picker: the texts of their cells.
  static std::vector<std::vector<std::string>> aracSatirlari(const AyrikSayfa& s) {
    std::vector<std::vector<std::string>> m;
    for (const GumboNode* tbody : s.Hepsi(GUMBO_TAG_TBODY))
      for (const GumboNode* tr : s.Hepsi(GUMBO_TAG_TR, tbody))
        m.push_back(s.Metinler(GUMBO_TAG_TD, tr));
    return m;
  }
  static std::vector<std::string> kartMetni(const AyrikSayfa& s) {
    return s.Metinler(GUMBO_TAG_P, s.Sinifli(GUMBO_TAG_SECTION, "kart").at(0));
  }

  CanliSunucu canli;
};

TEST_F(AracSecimi, NoToolNoPage) {
  musteri("Ada");
  // Both an unknown name and an empty name get 404.
  EXPECT_EQ(sec("adaylar").durum, 404);
  EXPECT_EQ(sec("").durum, 404);
}

TEST_F(AracSecimi, MonthsThatStoppedAreNotOffered) {
  tamAy("Ada", "2026-10");
  // The same statement twice stops the month.
  koy("Ada", "2026-10", "banka/kopya.csv", deneme::ornekDosya("banka_ekim.csv"));
  isle();
  ASSERT_EQ(ac()->OzetOku("Ada", "2026-10")->Durum, calisma::kDurumDurdu);
  const HamCevap c = sec("beyan");
  ASSERT_EQ(c.durum, 200);
  const AyrikSayfa s(c.govde);
  EXPECT_EQ(s.Metinler(GUMBO_TAG_H1).at(0), "Beyan sağlaması: müşteri ve ay seçin");
  // The stopped month is the only one, so the card shows the no-ready-month note instead of a
  // table.
  EXPECT_EQ(kartMetni(s),
            std::vector<std::string>{"Raporu hazır bir ay yok. Panodaki \"Bütün ayları işle\" "
                                     "düğmesiyle ayları işleyin; işlenen aylar burada "
                                     "listelenir."});
}

TEST_F(AracSecimi, MonthsByCustomerNewestFirstAndTheEmptyDisputeFile) {
  tamAy("Bora", "2026-10");
  tamAy("Ada", "2026-09");
  tamAy("Ada", "2026-10");
  isle();
  // A month whose summary holds nothing to ask the platform about.
  auto k = ac();
  auto ozet = k->OzetOku("Ada", "2026-09");
  ASSERT_TRUE(ozet);
  // Zeroing these counts and the finding count leaves the month's dispute file empty. The picker
  // then shows the note in place of the open button.
  ozet->Siniflar[1].Adet = ozet->Siniflar[3].Adet = 0;
  ozet->BulguSayisi = 0;
  ASSERT_TRUE(k->ozetYaz(*ozet));

  const AyrikSayfa s(sec("itiraz").govde);
  const auto m = aracSatirlari(s);
  // Ada comes before Bora, and within Ada Ekim comes before Eylül: the customer's place first,
  // then the newest month.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0][0] + " " + m[0][1], "Ada Ekim 2026");
  EXPECT_EQ(m[1][0] + " " + m[1][1], "Ada Eylül 2026");
  EXPECT_EQ(m[2][0] + " " + m[2][1], "Bora Ekim 2026");
  EXPECT_EQ(m[1].back(), "itiraz dosyasında kalem yok");
  // The third cell is the payment count, which is zero for the emptied month.
  EXPECT_EQ(m[1][2], "0");
  // An open month goes to the tool's page of the month.
  std::vector<std::string> alanlar;
  for (const GumboNode* f : s.Hepsi(GUMBO_TAG_FORM))
    if (AyrikSayfa::Nitelik(f, "action") == canli.Kok() + "klasor-ac")
      for (const GumboNode* girdi : s.Hepsi(GUMBO_TAG_INPUT, f))
        alanlar.push_back(AyrikSayfa::Nitelik(girdi, "name") + "=" +
                          AyrikSayfa::Nitelik(girdi, "value"));
  // Only two forms appear, because the emptied Ada Eylül row has none. Each form carries the
  // folder, customer, month and tool code in that order.
  EXPECT_EQ(alanlar, (std::vector<std::string>{"klasor=" + yol(), "musteri=Ada", "ay=2026-10",
                                               "alt=itiraz", "klasor=" + yol(), "musteri=Bora",
                                               "ay=2026-10", "alt=itiraz"}));
  const HamCevap acildi = canli.Gonder(
      "klasor-ac", {{"klasor", yol()}, {"musteri", "Ada"}, {"ay", "2026-10"}, {"alt", "itiraz"}});
  ASSERT_EQ(acildi.durum, 303);
  // Opening a month redirects to that month's page of the tool.
  EXPECT_TRUE(acildi.Baslik("Location")->ends_with("/itiraz")) << *acildi.Baslik("Location");

  // A customer tool lists every customer in the scan's order.
  const auto musteriler = aracSatirlari(AyrikSayfa(sec("ayarlar").govde));
  ASSERT_EQ(musteriler.size(), 2u);
  EXPECT_EQ(musteriler[0], (std::vector<std::string>{"Ada", "Ayarları aç"}));
  EXPECT_EQ(musteriler[1][0], "Bora");
}

}  // namespace
}  // namespace arayuz
