/*
 * Tests Klasor::Oner, which takes a batch of incoming files (name, contents and whether the file
 * came from the folder) for one owner folder and returns one Oneri per file. Each Oneri carries a
 * block reason (Engel), kind, party, month, candidate months, a state against the month folder and
 * open questions. The expected lists show the results ordered by name, upper case before lower
 * case. The fixture opens a working folder holding one customer and one candidate, and wraps Oner
 * so that a failure is reported and an empty list comes back. Separate tests cover name and
 * content clashes, guessing kind and month, profile defaults, files already in a month, and owners
 * that cannot take files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calisma/deneme_test.h"
#include "calisma/gelen.h"
#include "calisma/klasor.h"
#include "sistem/gecici_test.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;

using deneme::ornek;

// Both dates, 1 and 9 November 2026, fall in the first ten days of the month, so the month stays
// undecided between November and the tail of October.
const std::string kKasimBasi =
    "Tarih;Açıklama;Tutar\n01.11.2026;HAVALE;10,00\n09.11.2026;EFT;-5,00\n";

class OneriTest : public deneme::KlasorTesti {
 protected:
  // Veli exists only under adaylar, so "musteriler/Veli" is missing and
  // TheOwnerMustBeAUsableFolder relies on that.
  void SetUp() override { ac({"musteriler/Ayşe", "adaylar/Veli"}); }

  // On failure the error text is reported and an empty vector is returned, so the caller's ASSERT
  // on the size stops the test before any indexing.
  std::vector<Oneri> oner(std::vector<Gelen> gelenler, std::string_view ust = "musteriler",
                          std::string_view ad = "Ayşe") {
    auto o = k->Oner(ust, ad, gelenler);
    EXPECT_TRUE(o) << o.error().Metin();
    return o.value_or(std::vector<Oneri>{});
  }
};

// The names differ only by a precomposed ş against an s with a combining cedilla, and by a
// fullwidth e. Oner treats all three as one name, so every one of them is blocked and none is
// kept.
TEST_F(OneriTest, NamesThatOnlyLookDifferentBlockEachOther) {
  const std::string ikiAd =
      "aynı adı taşıyan iki ayrı dosya geldi; birinin adını değiştirip yeniden getirin";
  const auto o = oner({
      {"ekstre-ş.csv", "Tarih;Tutar\n01.11.2026;1\n", false},
      {"ekstre-s\u0327.csv", "Tarih;Tutar\n01.11.2026;2\n", false},
      {"\uFF45kstre-ş.csv", "Tarih;Tutar\n01.11.2026;3\n", false},
  });
  ASSERT_EQ(o.size(), 3U);
  for (const Oneri& oneri : o) EXPECT_EQ(oneri.Engel, ikiAd) << oneri.Ad;
}

// One batch triggers each block rule. It has a case-only name clash, the same contents under
// another name, a folder copy that duplicates an incoming file, names the program keeps for
// itself, a PDF, a trailing space and a device name. TABLO.XLSM is not a duplicate because its
// contents carry an extra space.
TEST_F(OneriTest, NamesAndRepeatedContentsBlockAFile) {
  const std::string ekstre = ornek("tablo", "ekstre.xlsx");
  const std::string kitap = ornek("tablo", "kitap.xlsx");
  const std::string banka = ornek("donustur", "banka_ekim.csv");
  const std::string ikiAd =
      "aynı adı taşıyan iki ayrı dosya geldi; birinin adını değiştirip yeniden getirin";
  const std::string yok = "bu ad programın kendi dosyalarından birinin adı";
  const auto o = oner({
      {"ekstre.xlsx", ekstre, false},
      {"EKSTRE.xlsx", kitap, false},
      {"kopya.xlsx", ekstre, false},
      {"hesap.csv", banka, true},
      {"hesap.csv", banka, false},
      {"ozet.json", "{}", false},
      {"ozet.json.yeni", "{}", false},
      {"dekont.pdf", "%PDF", false},
      {"son.csv ", "a", false},
      {"aux.xlsx", "b", false},
      {"TABLO.XLSM", kitap + " ", false},
  });
  const struct {
    std::string ad;
    bool klasorden;
    std::string engel;
  } beklenen[] = {
      {"EKSTRE.xlsx", false, ikiAd},
      {"TABLO.XLSM", false, ""},
      {"aux.xlsx", false, "bu adda bir dosyayı program okumaz"},
      {"dekont.pdf", false, "PDF okunmaz; dökümü Excel ya da CSV olarak indirin"},
      {"ekstre.xlsx", false, ikiAd},
      {"hesap.csv", false, ""},
      {"hesap.csv", true, "hesap.csv ile aynı dosya; bir kez yerleştirilir"},
      // The blocked ekstre.xlsx did not claim its contents.
      {"kopya.xlsx", false, ""},
      {"ozet.json", false, yok},
      {"ozet.json.yeni", false, yok},
      {"son.csv ", false, "dosya adı boşlukla ya da noktayla bitiyor ya da boşlukla başlıyor"},
  };
  // A blocked file is not compared with the month, so its Durum must stay empty.
  ASSERT_EQ(o.size(), std::size(beklenen));
  for (std::size_t i = 0; i < o.size(); ++i) {
    EXPECT_EQ(o[i].Ad, beklenen[i].ad) << i;
    EXPECT_EQ(o[i].Klasorden, beklenen[i].klasorden) << i;
    EXPECT_EQ(o[i].Engel, beklenen[i].engel) << o[i].Ad;
    if (!o[i].Engel.empty()) {
      EXPECT_EQ(o[i].Durum, "") << o[i].Ad;
    }
  }
  // Entry 8 is ozet.json with the two bytes "{}". Its size and hash are filled even though the
  // file is blocked.
  EXPECT_EQ(o[8].Boyut, 2);
  EXPECT_EQ(o[8].SHA256, "44136fa355b3678a1146ad16f7e8649e94fb4fc21fe77e8310c060f61caaff8a");
}

// Unlike the case-only clash in NamesAndRepeatedContentsBlockAFile, equal contents keep the first
// name in order and mark the other as the same file, instead of blocking both.
TEST_F(OneriTest, EqualContentsUnderNamesThatDifferInCase) {
  const std::string ekstre = ornek("tablo", "ekstre.xlsx");
  const auto o = oner({{"ekstre.xlsx", ekstre, false}, {"EKSTRE.xlsx", ekstre, false}});
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].Ad, "EKSTRE.xlsx");
  EXPECT_EQ(o[0].Engel, "");
  EXPECT_EQ(o[1].Engel, "EKSTRE.xlsx ile aynı dosya; bir kez yerleştirilir");
}

// The payment report is given one month and state "yeni". The bank file's dates, 1 to 9 November,
// leave Ay and Durum empty, list both October and November as candidates, and raise one question.
TEST_F(OneriTest, KindPartyAndMonthOfRealStatements) {
  const auto o =
      oner({{"iyzico.csv", deneme::iyzicoRaporu(), false}, {"kasim.csv", kKasimBasi, false}});
  ASSERT_EQ(o.size(), 2u);
  const Oneri& odeme = o[0];
  EXPECT_EQ(odeme.Tur, uygula::TurOdeme);
  EXPECT_EQ(odeme.Taraf, "iyzico");
  EXPECT_EQ(odeme.Ay, "2026-10");
  EXPECT_EQ(odeme.Aylar, std::vector<std::string>{"2026-10"});
  EXPECT_EQ(odeme.Durum, "yeni");
  EXPECT_EQ(odeme.Sorular, std::vector<std::string>{});
  EXPECT_EQ(odeme.Engel, "");

  const Oneri& kasim = o[1];
  EXPECT_EQ(kasim.Tur, uygula::TurBanka);
  EXPECT_EQ(kasim.Ay, "");
  EXPECT_EQ(kasim.Durum, "");
  EXPECT_EQ(kasim.Aylar, (std::vector<std::string>{"2026-10", "2026-11"}));
  EXPECT_EQ(kasim.Ilk, temel::Zaman::Tarih(2026, 11, 1, 0, 0, 0, 0, temel::UTC));
  EXPECT_EQ(kasim.Son, temel::Zaman::Tarih(2026, 11, 9, 0, 0, 0, 0, temel::UTC));
  EXPECT_EQ(kasim.Sorular,
            std::vector<std::string>{
                "Ayı: hareketleri 01.11.2026 ile 09.11.2026 arasında, ayın ilk 10 günü içinde: bu "
                "ayın başı da olabilir, önceki ayın devamı da."});
}

// The sample's headers do not name the marketplace, so Taraf stays empty with a question. Once the
// profile sets PazaryeriTaraf, the party is filled and the question goes away.
TEST_F(OneriTest, AMarketplaceWithoutItsNameTakesTheProfileDefault) {
  const Gelen trendyol{"ekim.csv", ornek("donustur", "trendyol_ekim.csv"), false};
  auto o = oner({trendyol});
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].Tur, uygula::TurPazaryeri);
  EXPECT_EQ(o[0].Taraf, "");
  EXPECT_EQ(o[0].Ay, "2026-10");
  EXPECT_EQ(o[0].Sorular, std::vector<std::string>{
                              "Pazar yeri: başlıkları hangi pazar yerinden geldiğini söylemiyor."});

  musteri::Ayar ayar;
  ayar.Surum = 2;
  ayar.PazaryeriTaraf = "hepsiburada";
  ASSERT_TRUE(k->AyarYaz("Ayşe", ayar));
  o = oner({trendyol});
  EXPECT_EQ(o[0].Taraf, "hepsiburada");
  EXPECT_EQ(o[0].Ay, "2026-10");
  EXPECT_TRUE(o[0].Sorular.empty());
  // A candidate has no profile.
  EXPECT_EQ(oner({trendyol}, "adaylar", "Veli")[0].Taraf, "");
}

// Without a kind, no month is chosen and Ilk stays zero, but Aylar is still gathered by trying
// every converter. The iyzico sample gives October, while the one-column list gives nothing.
TEST_F(OneriTest, AnUnknownKindGetsMonthsFromEveryConverter) {
  const auto o = oner({{"iyzico.csv", ornek("donustur", "iyzico_ekim.csv"), false},
                       {"liste.csv", "Gün;Not\n05.10.2026;a\n", false}});
  ASSERT_EQ(o.size(), 2u);
  for (const Oneri& oneri : o) {
    EXPECT_TRUE(oneri.Tur.ad.empty());
    EXPECT_EQ(oneri.Ay, "");
    EXPECT_TRUE(oneri.Ilk.SifirMi());
    EXPECT_EQ(oneri.Sorular,
              (std::vector<std::string>{"Türü: başlıkları tanınan bir pazar yeri, ödeme kuruluşu "
                                        "ya da banka dökümüne uymuyor.",
                                        "Ayı: tür belli olmadan ay seçilmez."}));
  }
  EXPECT_EQ(o[0].Aylar, std::vector<std::string>{"2026-10"});
  EXPECT_TRUE(o[1].Aylar.empty());
}

// The month already holds the sample as ekim.csv and another file as Trendyol.csv. Identical
// contents under a new name give "ayni". Changed contents whose name matches Trendyol.csv apart
// from case give "adDolu".
TEST_F(OneriTest, AFileAlreadyInTheMonthOrItsName) {
  const std::string trendyol = ornek("donustur", "trendyol_ekim.csv");
  const fs::path ay = g / "musteriler/Ayşe/2026-10/pazaryeri/trendyol";
  fs::create_directories(ay);
  sistem::deneme::dosyaYaz(ay / "ekim.csv", trendyol);
  sistem::deneme::dosyaYaz(ay / "Trendyol.csv", "başka");
  std::string degisik = trendyol;
  // One amount is changed so the contents match neither file already in the month.
  degisik.replace(degisik.find("1.250,00"), 8, "1.251,00");
  const auto o = oner({{"kopya.csv", trendyol, false}, {"trendyol.csv", degisik, false}});
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].Durum, "ayni");
  EXPECT_EQ(o[1].Durum, "adDolu");
}

// The cases are a parent that takes no files, a name ending in a dot, a name holding a path
// separator, and a customer that does not exist.
TEST_F(OneriTest, TheOwnerMustBeAUsableFolder) {
  const struct {
    std::string ust, ad, hata;
  } durumlar[] = {
      {"panel", "Ayşe", "\"panel\" dosya konan bir klasör değil"},
      {"musteriler", "Ayşe.", "\"Ayşe.\" bir müşteri klasörünün adı olamaz"},
      {"musteriler", "Ayşe/2026-10", "\"Ayşe/2026-10\" bir müşteri klasörünün adı olamaz"},
      {"musteriler", "Veli", "\"Veli\" adlı klasör musteriler içinde yok"},
  };
  for (const auto& d : durumlar) {
    auto o = k->Oner(d.ust, d.ad, {});
    ASSERT_FALSE(o) << d.ad;
    EXPECT_EQ(o.error().Metin(), d.hata);
  }
}

}  // namespace
}  // namespace calisma
