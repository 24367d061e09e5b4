/*
 * Drives the candidate routes through a live server over a working folder that keeps its
 * candidates under adaylar. The fixture writes statement files, posts to aday-calistir and parses
 * the candidates table into cell texts and a button flag per candidate. The tests check which
 * months a run reads and what the stored report and its pre-review show. They also check that a
 * failed run returns to the candidates page without storing a report, and that only a candidate's
 * report has a pre-review.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::AyrikSayfa;
using deneme::HamCevap;
using Erisim = deneme::SunucuErisimi;

// A working folder with candidates under "adaylar", and the server.
class AdayTesti : public deneme::CalismaKlasoru {
 protected:
  void adayaKoy(const std::string& aday, const std::string& ay, const std::string& dosya,
                const std::string& icerik) {
    // Parent folders are made first, so any month or file subfolder can be written in one call.
    const fs::path p = g / ("adaylar/" + aday + "/" + ay + "/" + dosya);
    fs::create_directories(p.parent_path());
    sistem::deneme::dosyaYaz(p, icerik);
  }
  // A month of a candidate with its Trendyol statement alone.
  void pazarAyi(const std::string& aday, const std::string& ay) {
    adayaKoy(aday, ay, "pazaryeri/trendyol/trendyol_ekim.csv",
             deneme::ornekDosya("trendyol_ekim.csv"));
  }
  HamCevap calistir(const std::string& aday) {
    // The response is returned raw; each test either checks the 303 itself or follows it with
    // Izle.
    return canli.Gonder("aday-calistir", {{"klasor", yol()}, {"aday", aday}});
  }
  AyrikSayfa sayfa() {
    const HamCevap c = canli.Iste("GET", canli.Kok() + "adaylar?klasor=" + SorguKodla(yol()));
    EXPECT_EQ(c.durum, 200);
    return AyrikSayfa(c.govde);
  }
  // The candidates table: per candidate, its cells' texts and whether it offers the run.
  std::map<std::string, std::pair<std::vector<std::string>, bool>> satirlar(const AyrikSayfa& s) {
    std::map<std::string, std::pair<std::vector<std::string>, bool>> m;
    for (const GumboNode* tr : s.Hepsi(GUMBO_TAG_TR)) {
      const auto td = s.Hepsi(GUMBO_TAG_TD, tr);
      // Only rows with exactly four data cells are treated as candidate rows; the header row and
      // any other row are skipped.
      if (td.size() != 4) continue;
      std::vector<std::string> hucreler;
      for (const GumboNode* d : td) hucreler.push_back(AyrikSayfa::Metin(d));
      bool dugme = false;
      // The flag becomes true if any button in the first cell reads "Ön inceleme".
      for (const GumboNode* b : s.Hepsi(GUMBO_TAG_BUTTON, td[0]))
        dugme = dugme || AyrikSayfa::Metin(b) == "Ön inceleme";
      // Rows are keyed by the text of the first strong element in the first cell, which holds the
      // candidate's name. at(0) throws if a row lacks it.
      m[AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_STRONG, td[0]).at(0))] = {hucreler, dugme};
    }
    return m;
  }

  deneme::CanliSunucu canli;
};

TEST_F(AdayTesti, TheLastThreeMonthsRunOldestFirstWithoutABank) {
  // All four months must be listed on the page, but the run must read only the newest three.
  for (const char* ay : {"2026-07", "2026-08", "2026-09", "2026-10"}) pazarAyi("Ece", ay);
  pazarAyi("Tek", "2026-10");
  const auto tablo = satirlar(sayfa());
  EXPECT_EQ(tablo.at("Ece").first[1], "Temmuz 2026, Ağustos 2026, Eylül 2026, Ekim 2026");
  EXPECT_EQ(tablo.at("Ece").first[3], "hazır");
  EXPECT_TRUE(tablo.at("Ece").second);

  struct Durum {
    std::string aday;
    std::vector<std::string> aylar;
    std::string donem;
  };
  // Ece expects 08 to 10 and a period with two ends. Tek has one month and expects that month
  // alone as its period.
  for (const Durum& d :
       {Durum{"Ece", {"2026-08", "2026-09", "2026-10"}, "Ağustos 2026 – Ekim 2026"},
        Durum{"Tek", {"2026-10"}, "Ekim 2026"}}) {
    const HamCevap c = calistir(d.aday);
    ASSERT_EQ(c.durum, 303) << c.govde;
    // The newest stored report is the one this run made, and its id must match the redirect
    // target.
    const auto raporlar = Erisim::raporlar(canli.sunucu());
    ASSERT_FALSE(raporlar.empty());
    const auto& [id, k] = raporlar.back();
    EXPECT_EQ(*c.Baslik("Location"), canli.Kok() + "rapor/" + id + "/on-inceleme");
    EXPECT_TRUE(k->Aday);
    EXPECT_EQ(k->Musteri, d.aday);
    EXPECT_EQ(k->Klasor, yol());
    EXPECT_EQ(k->Aylar, d.aylar);

    // Following the redirect opens the pre-review, whose heading and title carry the candidate's
    // name.
    const HamCevap on = canli.Izle(c);
    ASSERT_EQ(on.durum, 200);
    const AyrikSayfa s(on.govde);
    EXPECT_EQ(s.Metinler(GUMBO_TAG_H1), std::vector<std::string>{d.aday});
    EXPECT_EQ(s.Metinler(GUMBO_TAG_TITLE), std::vector<std::string>{d.aday + " · ön inceleme"});
    const auto donem = s.Sinifli(GUMBO_TAG_P, "donem");
    ASSERT_EQ(donem.size(), 1u);
    EXPECT_EQ(AyrikSayfa::Metin(donem[0]), d.donem);
    // Marketplace files alone: no bank section.
    EXPECT_TRUE(s.Sinifli(GUMBO_TAG_TABLE, "banka").empty());
    // With marketplace files alone, some paragraph of the pre-review must say that bank arrivals
    // are missing.
    bool bankasiz = false;
    for (const std::string& p : s.Metinler(GUMBO_TAG_P))
      bankasiz =
          bankasiz || p.find(
                          " Banka dosyası verilmediği için ödemelerin bankaya gelişi bu incelemede "
                          "yok.") != std::string::npos;
    EXPECT_TRUE(bankasiz);
  }
}

TEST_F(AdayTesti, ARunThatCannotStartKeepsTheUserOnTheCandidatesPage) {
  // Boş has a candidate folder but no month folders, so its row shows "ay klasörü yok" and offers
  // no run.
  fs::create_directories(g / "adaylar/Boş");
  // A scan problem in a month older than the three that would be read.
  pazarAyi("Sorunlu", "2026-06");
  // The PDF gives 2026-06 a scan problem. The three newer months alone would be readable, yet the
  // row must offer no run.
  adayaKoy("Sorunlu", "2026-06", "pazaryeri/notlar.pdf", "%PDF");
  for (const char* ay : {"2026-08", "2026-09", "2026-10"}) pazarAyi("Sorunlu", ay);
  // The scan reports no problem for Sütunsuz, so its button shows. Its failure comes only at the
  // column guess, with the message naming the month and the bare file name.
  adayaKoy("Sütunsuz", "2026-10", "pazaryeri/trendyol/liste.csv", "a;b;c\n1;2;3\n");

  const auto tablo = satirlar(sayfa());
  EXPECT_EQ(tablo.at("Boş").first[1], "ay klasörü yok");
  EXPECT_FALSE(tablo.at("Boş").second);
  EXPECT_FALSE(tablo.at("Sorunlu").second);
  EXPECT_TRUE(tablo.at("Sorunlu").first[3].starts_with("pazaryeri/notlar.pdf: bu biçim okunmaz"))
      << tablo.at("Sorunlu").first[3];
  EXPECT_TRUE(tablo.at("Sütunsuz").second);

  const std::size_t raporSayisi = Erisim::raporlar(canli.sunucu()).size();
  struct Durum {
    std::string aday;
    std::string hata;  // how the error begins
  };
  // Each case reaches a different early return of adayRaporu: an unknown candidate, a candidate
  // with no months, and columns that cannot be guessed.
  const std::vector<Durum> durumlar = {
      {"Yok", "Yok: aday klasörü bulunamadı"},
      {"Boş", "Boş: ay klasörü yok (ay klasörleri 2026-10 gibi adlandırılır)"},
      {"Sütunsuz", "Sütunsuz: 2026-10/liste.csv: sütunları tahmin edilemedi ("},
  };
  for (const Durum& d : durumlar) {
    // Each failed run is followed to its page. That page must be the candidates page, with exactly
    // one error box that starts with the candidate's name.
    const HamCevap c = canli.Izle(calistir(d.aday));
    ASSERT_EQ(c.durum, 200);
    const AyrikSayfa s(c.govde);
    const auto hata = s.Sinifli(GUMBO_TAG_DIV, "hata");
    ASSERT_EQ(hata.size(), 1u) << d.aday;
    const std::string metin = AyrikSayfa::Metin(hata[0]);
    EXPECT_TRUE(metin.starts_with(d.hata)) << metin;
    if (d.aday == "Sütunsuz") {
      // The column message must also end by telling the user what to do next.
      EXPECT_TRUE(metin.ends_with("); dosyayı tek çalıştırmada yükleyip sütunları seçin")) << metin;
    }
  }
  // The report count taken before the failed runs must be unchanged, so no failed run stored a
  // report.
  EXPECT_EQ(Erisim::raporlar(canli.sunucu()).size(), raporSayisi);
}

TEST_F(AdayTesti, OnlyACandidateRunHasAPreReviewAndItsBrandMustRead) {
  pazarAyi("Ece", "2026-10");
  ASSERT_EQ(calistir("Ece").durum, 303);
  const auto [id, aday] = Erisim::raporlar(canli.sunucu()).back();
  // A copy of the candidate report with Aday cleared is stored under a new id, and the pre-review
  // of that copy must answer 404.
  kayitliRapor musteri = *aday;
  musteri.Aday = false;
  const std::string musteriId = Erisim::raporSakla(canli.sunucu(), musteri);
  EXPECT_EQ(canli.Iste("GET", canli.Kok() + "rapor/" + musteriId + "/on-inceleme").durum, 404);

  // A broken brand file still yields a 200 page, with the error shown in a box in place of the
  // pre-review.
  sistem::deneme::dosyaYaz(g / "marka.json", "{bozuk");
  const HamCevap c = canli.Iste("GET", canli.Kok() + "rapor/" + id + "/on-inceleme");
  EXPECT_EQ(c.durum, 200);
  const AyrikSayfa s(c.govde);
  const auto hata = s.Sinifli(GUMBO_TAG_DIV, "hata");
  ASSERT_EQ(hata.size(), 1u);
  EXPECT_TRUE(AyrikSayfa::Metin(hata[0]).starts_with("Ön inceleme raporu hazırlanamadı: "));
}

}  // namespace
}  // namespace arayuz
