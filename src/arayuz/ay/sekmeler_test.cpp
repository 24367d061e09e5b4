#include <gtest/gtest.h>
#include <gumbo.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/sayfa_test.h"

namespace arayuz {
namespace {

using deneme::Alanlar;
using deneme::AyrikSayfa;
using deneme::CanliSunucu;
using deneme::HamCevap;
namespace fs = std::filesystem;

// Two customers' October exports under the same names, told apart only by their payment
// orders: tab 0's are those of the sample statements, tab 1's the same rows under others.
constexpr std::array<std::string_view, 2> kEmirler{"24810031", "39920031"};

std::string ekstre(const std::string& ad, std::size_t sekme) {
  std::string icerik = deneme::ornekDosya(ad);
  if (sekme == 1)
    for (std::size_t i = icerik.find("248100"); i != std::string::npos;
         i = icerik.find("248100", i))
      icerik.replace(i, 6, "399200");
  return icerik;
}

// Every order of two tabs' three steps, each tab's steps in their own order. In "abbaab"
// tab a opens its files, tab b opens its own and loads its column page, a loads its page,
// a runs, b runs.
std::vector<std::string> siralar() {
  std::string sira = "aaabbb";
  std::vector<std::string> hepsi;
  do hepsi.push_back(sira);
  while (std::ranges::next_permutation(sira).found);
  return hepsi;
}

// Each tab opens its own month for the columns, by an upload or from the working folder,
// then loads the column page it was sent to and runs it.
class IkiSekme : public deneme::CalismaKlasoru {
 protected:
  void SetUp() override {
    CalismaKlasoru::SetUp();
    for (std::size_t t : {0u, 1u}) {
      tamAy(kMusteriler[t], "2026-10");
      for (const char* ad : {"banka/banka_ekim.csv", "pazaryeri/trendyol/trendyol_ekim.csv"})
        koy(kMusteriler[t], "2026-10", ad, ekstre(fs::path(ad).filename().string(), t));
    }
  }

  HamCevap ac(const CanliSunucu& canli, bool klasordan, std::size_t t) const {
    if (klasordan)
      return canli.Gonder(
          "klasor-ac",
          {{"klasor", yol()}, {"musteri", kMusteriler[t]}, {"ay", "2026-10"}, {"sutunlar", "1"}});
    return canli.Yukle(
        "yukle",
        {deneme::Alan("pazaryeriTaraf", "trendyol"),
         deneme::DosyaParcasi("pazaryeri", "trendyol_ekim.csv", ekstre("trendyol_ekim.csv", t)),
         deneme::DosyaParcasi("banka", "banka_ekim.csv", ekstre("banka_ekim.csv", t))});
  }

  // What tab t is told when the other tab's files replaced its own.
  static std::string eskiMesaj(bool klasordan, std::size_t t) {
    if (!klasordan)
      return "Bu sütun sayfası eski: daha önceki bir yüklemeye ait. Dosyaları yeniden seçin.";
    return t == 0 ? "Bu sütun sayfası eski: Ada, Ekim 2026 için açılmıştı, bu arada Bora, Ekim "
                    "2026 açıldı. Program her seferinde bir ayın sütunlarını tutar."
                  : "Bu sütun sayfası eski: Bora, Ekim 2026 için açılmıştı, bu arada Ada, Ekim "
                    "2026 açıldı. Program her seferinde bir ayın sütunlarını tutar.";
  }

  void sirayla(bool klasordan, std::string_view sira) const {
    const CanliSunucu canli;
    struct sekme {
      int adim = 0;
      std::string adres;            // the column page its opening sent it to
      std::optional<Alanlar> form;  // that page's form, when it loaded as one
    };
    std::array<sekme, 2> sekmeler;
    std::size_t sonAcan = 2;  // the tab whose files the program holds
    for (const char harf : sira) {
      const std::size_t t = harf == 'a' ? 0 : 1, diger = 1 - t;
      sekme& s = sekmeler[t];
      SCOPED_TRACE(testing::Message() << "tab " << harf << " step " << s.adim);
      if (s.adim == 0) {
        const HamCevap c = ac(canli, klasordan, t);
        ASSERT_EQ(c.durum, 303);
        s.adres = *c.Baslik("Location");
        sonAcan = t;
      } else if (s.adim == 1) {
        const HamCevap c = canli.Iste("GET", s.adres);
        ASSERT_EQ(c.durum, 200);
        EXPECT_EQ(c.govde.find(kEmirler[diger]), std::string::npos);
        if (sonAcan == t) {
          EXPECT_NE(c.govde.find(kEmirler[t]), std::string::npos);
          s.form = deneme::FormAlanlari(c.govde, "calistir");
        } else {
          EXPECT_EQ(AyrikSayfa(c.govde).Kutu("hata"), eskiMesaj(klasordan, t));
          EXPECT_TRUE(deneme::FormAlanlari(c.govde, "calistir").empty());
        }
      } else if (s.form) {
        const HamCevap c = canli.Gonder("calistir", *s.form);
        ASSERT_EQ(c.durum, 303);
        const std::string yer = *c.Baslik("Location");
        if (sonAcan == t) {
          ASSERT_TRUE(yer.starts_with(canli.Kok() + "rapor/")) << yer;
          const std::string eslesenler = canli.Iste("GET", yer + "/eslesenler.csv").govde;
          EXPECT_NE(eslesenler.find(kEmirler[t]), std::string::npos);
          EXPECT_EQ(eslesenler.find(kEmirler[diger]), std::string::npos);
        } else {
          EXPECT_FALSE(yer.starts_with(canli.Kok() + "rapor/")) << yer;
          EXPECT_EQ(AyrikSayfa(canli.Izle(c).govde).Kutu("hata"), eskiMesaj(klasordan, t));
        }
      }
      ++s.adim;
    }
  }

  static constexpr std::array<const char*, 2> kMusteriler{"Ada", "Bora"};
};

TEST_F(IkiSekme, EachTabRunsItsOwnUploadOrIsToldItsPageIsStale) {
  for (const std::string& sira : siralar()) {
    SCOPED_TRACE(sira);
    sirayla(false, sira);
  }
}

TEST_F(IkiSekme, EachTabRunsItsOwnFolderMonthOrIsToldItsPageIsStale) {
  for (const std::string& sira : siralar()) {
    SCOPED_TRACE(sira);
    sirayla(true, sira);
  }
}

}  // namespace
}  // namespace arayuz
