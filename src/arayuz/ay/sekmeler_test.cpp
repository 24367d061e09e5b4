#include <gtest/gtest.h>
#include <gumbo.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <future>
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

// Customers' October exports under the same names, told apart only by their payment
// orders: tab 0's are those of the sample statements, every other tab's the same rows
// under orders of its own.
std::string emirOneki(std::size_t sekme) {
  return sekme == 0 ? "248100"
                    : "3992" + std::string(sekme < 10 ? "0" : "") + std::to_string(sekme);
}
// The tab's first payment order, found in its column page's preview and its report.
std::string emir(std::size_t sekme) { return emirOneki(sekme) + "31"; }

std::string ekstre(const std::string& ad, std::size_t sekme) {
  std::string icerik = deneme::ornekDosya(ad);
  const std::string onek = emirOneki(sekme);
  for (std::size_t i = icerik.find("248100"); i != std::string::npos;
       i = icerik.find("248100", i + onek.size()))
    icerik.replace(i, onek.size(), onek);
  return icerik;
}

constexpr std::string_view kEskiYukleme =
    "Bu sütun sayfası eski: daha önceki bir yüklemeye ait. Dosyaları yeniden seçin.";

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
// then loads the column page it was sent to and runs it. Two customers' months lie in the
// working folder, tab 0's and tab 1's.
class Sekmeler : public deneme::CalismaKlasoru {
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
    if (!klasordan) return std::string(kEskiYukleme);
    return t == 0 ? "Bu sütun sayfası eski: Ada, Ekim 2026 için açılmıştı, bu arada Bora, Ekim "
                    "2026 açıldı. Program her seferinde bir ayın sütunlarını tutar."
                  : "Bu sütun sayfası eski: Bora, Ekim 2026 için açılmıştı, bu arada Ada, Ekim "
                    "2026 açıldı. Program her seferinde bir ayın sütunlarını tutar.";
  }

  // Tab t of `sayi` loads its column page: the page's form when it shows the tab's own
  // files, none when it says the page is stale. Never another tab's files.
  static std::optional<Alanlar> sayfa(const CanliSunucu& canli, const std::string& adres,
                                      std::size_t t, std::size_t sayi, std::string_view eski) {
    const HamCevap c = canli.Iste("GET", adres);
    EXPECT_EQ(c.durum, 200);
    for (std::size_t u = 0; u < sayi; ++u)
      EXPECT_TRUE(u == t || c.govde.find(emir(u)) == std::string::npos) << "tab " << u;
    Alanlar form = deneme::FormAlanlari(c.govde, "calistir");
    if (c.govde.find(emir(t)) != std::string::npos) {
      EXPECT_FALSE(form.empty());
      return form;
    }
    EXPECT_EQ(AyrikSayfa(c.govde).Kutu("hata"), eski);
    EXPECT_TRUE(form.empty());
    return std::nullopt;
  }

  // Tab t of `sayi` runs its page's form: true for a report of its own files, false when
  // told its page is stale. Never another tab's report.
  static bool calistir(const CanliSunucu& canli, const Alanlar& form, std::size_t t,
                       std::size_t sayi, std::string_view eski) {
    const HamCevap c = canli.Gonder("calistir", form);
    EXPECT_EQ(c.durum, 303);
    const std::string* yer = c.Baslik("Location");
    if (yer == nullptr || !yer->starts_with(canli.Kok() + "rapor/")) {
      EXPECT_EQ(AyrikSayfa(canli.Izle(c).govde).Kutu("hata"), eski);
      return false;
    }
    const std::string eslesenler = canli.Iste("GET", *yer + "/eslesenler.csv").govde;
    EXPECT_NE(eslesenler.find(emir(t)), std::string::npos);
    for (std::size_t u = 0; u < sayi; ++u)
      EXPECT_TRUE(u == t || eslesenler.find(emir(u)) == std::string::npos) << "tab " << u;
    return true;
  }

  // The two tabs' steps in the order given: a tab's page and run are its own exactly when
  // no other opening came after its own.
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
      const std::size_t t = harf == 'a' ? 0 : 1;
      sekme& s = sekmeler[t];
      SCOPED_TRACE(testing::Message() << "tab " << harf << " step " << s.adim);
      if (s.adim == 0) {
        const HamCevap c = ac(canli, klasordan, t);
        ASSERT_EQ(c.durum, 303);
        s.adres = *c.Baslik("Location");
        sonAcan = t;
      } else if (s.adim == 1) {
        s.form = sayfa(canli, s.adres, t, 2, eskiMesaj(klasordan, t));
        EXPECT_EQ(s.form.has_value(), sonAcan == t);
      } else if (s.form) {  // a tab told its page is stale has no form to run
        EXPECT_EQ(calistir(canli, *s.form, t, 2, eskiMesaj(klasordan, t)), sonAcan == t);
      }
      ++s.adim;
    }
  }

  static constexpr std::array<const char*, 2> kMusteriler{"Ada", "Bora"};
};

TEST_F(Sekmeler, EachTabRunsItsOwnUploadOrIsToldItsPageIsStale) {
  for (const std::string& sira : siralar()) {
    SCOPED_TRACE(sira);
    sirayla(false, sira);
  }
}

TEST_F(Sekmeler, EachTabRunsItsOwnFolderMonthOrIsToldItsPageIsStale) {
  for (const std::string& sira : siralar()) {
    SCOPED_TRACE(sira);
    sirayla(true, sira);
  }
}

TEST_F(Sekmeler, TabsAtOnceRunTheirOwnUploadsOrAreToldTheirPagesAreStale) {
  constexpr std::size_t kSayi = 8;
  const CanliSunucu canli;
  std::vector<std::future<bool>> raporlar;
  for (std::size_t t = 0; t < kSayi; ++t)
    raporlar.push_back(std::async(std::launch::async, [&, t] {
      const HamCevap c = ac(canli, false, t);
      EXPECT_EQ(c.durum, 303);
      const std::string* adres = c.Baslik("Location");
      if (adres == nullptr) return false;
      const auto form = sayfa(canli, *adres, t, kSayi, kEskiYukleme);
      return form && calistir(canli, *form, t, kSayi, kEskiYukleme);
    }));
  // Nothing replaces the files of the upload that came last: its tab gets its report.
  int rapor = 0;
  for (auto& r : raporlar) rapor += r.get() ? 1 : 0;
  EXPECT_GE(rapor, 1);
}

}  // namespace
}  // namespace arayuz
