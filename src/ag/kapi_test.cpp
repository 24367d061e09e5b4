#include "ag/kapi.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ag/istemci_test.h"
#include "temel/bicim.h"

namespace ag {
namespace {

TEST(HostKabul, ThePrintedAddressOrPort80WithoutIt) {
  struct Durum {
    std::string_view host, adres;
    bool kabul;
  };
  const Durum durumlar[] = {
      {"127.0.0.1:8123", "127.0.0.1:8123", true},   {"127.0.0.1", "127.0.0.1:8123", false},
      {"localhost:8123", "127.0.0.1:8123", false},  {"127.0.0.1:80", "127.0.0.1:80", true},
      {"127.0.0.1", "127.0.0.1:80", true},          {"localhost", "127.0.0.1:80", false},
      {"127.0.0.1:8080", "127.0.0.1:80", false},    {"127.0.0.1:80", "127.0.0.1:8080", false},
      {"127.0.0.1.", "127.0.0.1:80", false},        {"", "127.0.0.1:80", false},
      {"127.0.0.1:8123 ", "127.0.0.1:8123", false},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(hostKabul(d.host, d.adres), d.kabul) << d.host << " " << d.adres;
}

// The gate served over a real socket; its route and its body cap count the requests
// that reach them, the cap being asked right before the body is read.
class KapiSoketTesti : public ::testing::Test {
 protected:
  void SetUp() override {
    KapiAyari ayar;
    ayar.yonlendir = [this](Yazici& w, const Istek&, std::string_view rota) {
      ++yonlendirilen_;
      duzMetin(w.cevap, 200, "rota=" + std::string(rota));
    };
    ayar.govdeSiniri = [this](std::string_view, std::string_view) {
      ++govdesiOkunan_;
      return kVarsayilanGovdeSiniri;
    };
    ayar.jetonsuz = [](HtmlYazici& w) { w.Metin("jetonsuz"); };
    kapi_ = std::make_unique<Kapi>(std::string(32, 'a'), std::move(ayar));
    auto dinleyici = kapi_->Dinle(0);
    ASSERT_TRUE(dinleyici) << dinleyici.error().Metin();
    port_ = dinleyici->Port();
    auto sunucu = kapi_->Sun(std::move(*dinleyici));
    ASSERT_TRUE(sunucu) << sunucu.error().Metin();
    sunucu_ = std::move(*sunucu);
  }
  void TearDown() override {
    if (sunucu_) sunucu_->Durdur();
  }

  std::unique_ptr<Kapi> kapi_;
  std::unique_ptr<HttpSunucusu> sunucu_;
  int port_ = 0;
  std::atomic<int> yonlendirilen_ = 0;
  std::atomic<int> govdesiOkunan_ = 0;
};

using deneme::HamBaglanti;

// A POST whose body is 100,000 bytes long and of which two have come.
std::string TutulanGovde(std::string_view host, std::string_view hedef,
                         std::string_view basliklar = "") {
  return temel::Bicimle(
      "POST %s HTTP/1.1\r\nHost: %s\r\n%sContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 100000\r\n\r\nab",
      hedef, host, basliklar);
}

TEST_F(KapiSoketTesti, ARefusedRequestIsAnsweredOnItsHeadAndClosedBeforeItsBody) {
  const std::string kok = kapi_->Kok();
  const std::string host = kapi_->Adres();
  struct Durum {
    const char* ad;
    std::string istek;
    int durum;
  };
  const Durum durumlar[] = {
      {"a foreign Host", TutulanGovde("localhost", kok + "x/"), 403},
      {"no Host", "POST " + kok + "x/ HTTP/1.0\r\nContent-Length: 100000\r\n\r\nab", 403},
      {"no token", TutulanGovde(host, "/x/"), 404},
      {"a wrong token", TutulanGovde(host, "/" + std::string(32, 'b') + "/x/"), 404},
      {"another site's page", TutulanGovde(host, kok + "x/", "Sec-Fetch-Site: cross-site\r\n"),
       403},
      {"another origin", TutulanGovde(host, kok + "x/", "Origin: http://127.0.0.1:1\r\n"), 403},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    HamBaglanti b(port_);
    ASSERT_TRUE(b.Gonder(d.istek));
    // The rest of the body never comes: only an answer on the head can arrive.
    const auto cevap = b.Oku(std::chrono::seconds(30));
    ASSERT_TRUE(cevap);
    EXPECT_EQ(cevap->durum, d.durum);
    EXPECT_TRUE(b.Kapandi());
  }
  EXPECT_EQ(yonlendirilen_, 0);
  EXPECT_EQ(govdesiOkunan_, 0);

  // The same request through the gate is held for its body, then routed.
  HamBaglanti b(port_);
  ASSERT_TRUE(b.Gonder(
      temel::Bicimle("POST %sx/ HTTP/1.1\r\nHost: %s\r\nContent-Length: 4\r\n\r\nab", kok, host)));
  EXPECT_FALSE(b.Oku(std::chrono::milliseconds(300)));
  ASSERT_TRUE(b.Gonder("cd"));
  const auto cevap = b.Oku();
  ASSERT_TRUE(cevap);
  EXPECT_EQ(cevap->govde, "rota=x/\n");
  EXPECT_EQ(yonlendirilen_, 1);
  EXPECT_EQ(govdesiOkunan_, 1);
}

TEST_F(KapiSoketTesti, TokenlessBodiesHeldOnEverySlotNeverLockThePageOut) {
  const std::string host = kapi_->Adres();
  const std::string sayfa =
      temel::Bicimle("GET %s HTTP/1.1\r\nHost: %s\r\n\r\n", kapi_->Kok(), host);
  // Another program on this computer opens more connections than there are slots, each
  // holding a body back, and keeps them open.
  std::vector<std::unique_ptr<HamBaglanti>> tutulan;
  for (int i = 0; i < 300; ++i) {
    tutulan.push_back(std::make_unique<HamBaglanti>(port_));
    tutulan.back()->Gonder(TutulanGovde(host, "/x/"));
  }
  for (int tur = 0; tur < 20; ++tur) {
    SCOPED_TRACE(tur);
    HamBaglanti b(port_);
    ASSERT_TRUE(b.Gonder(sayfa));
    // Well within the held bodies' two minutes of silence: a page that had to wait for a
    // slot to time out would miss it, and one dropped for want of a slot gets nothing.
    const auto cevap = b.Oku(std::chrono::seconds(30));
    ASSERT_TRUE(cevap);
    EXPECT_EQ(cevap->govde, "rota=\n");
  }
}

}  // namespace
}  // namespace ag
