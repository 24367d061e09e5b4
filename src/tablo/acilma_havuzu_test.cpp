#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tablo/acilma_havuzu_ic.h"
#include "tablo/xlsx_ic.h"
#include "tablo/xlsx_yazici_test.h"

namespace tablo {
namespace {

using namespace std::chrono_literals;

// Until the pool has that many reads waiting: a thread's wait is seen, not guessed from
// a pause, which a loaded machine may outlast.
void bekleyeneKadar(const acilmaHavuzu& havuz, std::uint64_t sayi) {
  while (havuz.Bekleyen() < sayi) std::this_thread::sleep_for(1ms);
}

// A share asked for on a thread of its own: made once it was granted or waits in line.
struct bekleyenPay {
  bekleyenPay(acilmaHavuzu& havuz, std::int64_t bayt)
      : onceki(havuz.Bekleyen()), is([this, &havuz, bayt] {
          pay.emplace(havuz, bayt);
          alindi = true;
        }) {
    while (!alindi && havuz.Bekleyen() <= onceki) std::this_thread::sleep_for(1ms);
  }

  std::atomic<bool> alindi = false;
  const std::uint64_t onceki;
  std::optional<acilmaPayi> pay;
  std::jthread is;  // last, so that it starts once the rest is made
};

TEST(AcilmaHavuzu, PayBirakilincaBekleyenAlir) {
  acilmaHavuzu havuz(100);
  std::optional<acilmaPayi> ilk(std::in_place, havuz, 70);
  bekleyenPay ikinci(havuz, 60);
  EXPECT_FALSE(ikinci.alindi);
  ilk.reset();
  ikinci.is.join();
  EXPECT_TRUE(ikinci.alindi);
  EXPECT_EQ(havuz.Bos(), 40);
  ikinci.pay.reset();
  EXPECT_EQ(havuz.Bos(), 100);
}

TEST(AcilmaHavuzu, SiraylaVerilir) {
  // A large read that came first is not passed by a small one that would fit now.
  acilmaHavuzu havuz(100);
  std::optional<acilmaPayi> tutan(std::in_place, havuz, 50);
  std::vector<int> sira;
  std::mutex kilit;
  std::jthread buyuk([&] {
    acilmaPayi p(havuz, 100);
    const std::lock_guard k(kilit);
    sira.push_back(100);
  });
  bekleyeneKadar(havuz, 1);
  std::jthread kucuk([&] {
    acilmaPayi p(havuz, 10);
    const std::lock_guard k(kilit);
    sira.push_back(10);
  });
  bekleyeneKadar(havuz, 2);
  {
    const std::lock_guard k(kilit);
    EXPECT_TRUE(sira.empty());
  }
  tutan.reset();
  buyuk.join();
  kucuk.join();
  EXPECT_EQ(sira, (std::vector<int>{100, 10}));
  EXPECT_EQ(havuz.Bos(), 100);
}

TEST(AcilmaHavuzu, IddiadanFazlasiYalnizBostanAlinir) {
  acilmaHavuzu havuz(100);
  {
    acilmaPayi p(havuz, 30);
    EXPECT_TRUE(p.Say(30));
    EXPECT_TRUE(p.Say(25));  // 25 beyond the claim, counted twice, free now
    EXPECT_EQ(havuz.Bos(), 20);
    EXPECT_FALSE(p.Say(11));  // never waited for
  }
  EXPECT_EQ(havuz.Bos(), 100);

  // Nor taken while another read waits its turn.
  std::optional<acilmaPayi> tutan(std::in_place, havuz, 60);
  acilmaPayi yalanci(havuz, 0);
  bekleyenPay bekleyen(havuz, 50);
  ASSERT_FALSE(bekleyen.alindi);
  EXPECT_FALSE(yalanci.Say(10));
  tutan.reset();
  bekleyen.is.join();
  EXPECT_EQ(havuz.Bos(), 50);
}

const std::string kHavuzunAcilmaSiniri =
    "dosya açılınca çok büyük (.xlsx içi 512 MB'ı aşıyor); yalnız ilgili dönemi içeren bir "
    "dosya deneyin ya da sayfayı CSV olarak kaydedin";

// A workbook whose shared strings inflate to 2 MiB and claim 1,000 bytes.
std::string yalanciKitap() {
  std::string zip = deneme::OrtakMetinBombasi(2 << 20);
  deneme::ZipYamala(zip, "xl/sharedStrings.xml", deneme::ZipAlani::Boyut, 1'000);
  return zip;
}

TEST(AcilmaHavuzu, YalanciKitapBosYokkenButceSozleriyleReddedilir) {
  const std::string zip = yalanciKitap();
  acilmaHavuzu havuz(1 << 20);
  {
    auto parcalar = xlsxParcalari::Ac(zip, havuz);
    ASSERT_TRUE(parcalar);
    const auto ortak = ortakMetinler(*parcalar);
    ASSERT_FALSE(ortak);
    EXPECT_EQ(ortak.error().Metin(), "sharedStrings: " + kHavuzunAcilmaSiniri);
  }
  EXPECT_EQ(havuz.Bos(), 1 << 20);

  // With room for what it inflates, twice, the same workbook reads.
  acilmaHavuzu genis(5 << 20);
  auto parcalar = xlsxParcalari::Ac(zip, genis);
  ASSERT_TRUE(parcalar);
  const auto ortak = ortakMetinler(*parcalar);
  ASSERT_TRUE(ortak) << ortak.error().Metin();
  EXPECT_EQ(ortak->Boyut(), (2U << 20) / 131'016 + 1);
}

}  // namespace
}  // namespace tablo
