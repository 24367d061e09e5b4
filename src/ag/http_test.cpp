#include "ag/http.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "ag/istemci_test.h"
#include "temel/bicim.h"

namespace ag {
namespace {

using deneme::HamBaglanti;
using deneme::HamIstek;
using namespace std::string_literals;

constexpr std::uint64_t kMiB = 1024 * 1024;

// A server on a free port with shortened deadlines; the handler is the test's.
class HttpTest : public ::testing::Test {
 protected:
  void Baslat(Isleyici isleyici, HttpAyarlari ayarlar = Kisa()) {
    ayarlar.hataBildir = [this](const std::string& metin) {
      std::lock_guard kilit(mu_);
      bildirilen_.push_back(metin);
    };
    auto dinleyici = Dinleyici::Ac(0);
    ASSERT_TRUE(dinleyici) << dinleyici.error().Metin();
    port_ = dinleyici->Port();
    auto sunucu =
        HttpSunucusu::Baslat(std::move(*dinleyici), std::move(isleyici), std::move(ayarlar));
    ASSERT_TRUE(sunucu) << sunucu.error().Metin();
    sunucu_ = std::move(*sunucu);
  }
  static HttpAyarlari Kisa() {
    HttpAyarlari a;
    a.baslikSuresi = std::chrono::milliseconds(1000);
    a.bostaSuresi = std::chrono::seconds(5);
    a.durmaSuresi = std::chrono::milliseconds(300);
    return a;
  }
  // Records every request the handler sees and answers 200 with the path.
  void Kaydeden(HttpAyarlari ayarlar = Kisa()) {
    Baslat(
        [this](const Istek& istek) {
          std::lock_guard kilit(mu_);
          gorulen_.push_back(istek.yol);
          return Cevap{200, {{"Content-Type", "text/plain"}}, {}, "yol=" + istek.yol};
        },
        std::move(ayarlar));
  }
  std::vector<std::string> Gorulen() {
    std::lock_guard kilit(mu_);
    return gorulen_;
  }
  // What the server reported of its own faults.
  std::vector<std::string> Bildirilen() {
    std::lock_guard kilit(mu_);
    return bildirilen_;
  }

  int port_ = 0;
  std::unique_ptr<HttpSunucusu> sunucu_;
  std::mutex mu_;
  std::vector<std::string> gorulen_;
  std::vector<std::string> bildirilen_;
};

TEST_F(HttpTest, AmbiguousOrOddRequestsAreRefusedAndClosedBeforeAnyHandler) {
  Kaydeden();
  const std::string gizli = "GET /gizli HTTP/1.1\r\nHost: h\r\n\r\n";
  struct Durum {
    const char* ad;
    std::string istek;
  };
  const Durum durumlar[] = {
      {"two Host headers", "GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n"},
      {"two Content-Length",
       "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\nabc"},
      {"CL.TE",
       "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n"
       "0\r\n\r\n" +
           gizli},
      {"TE.CL",
       "POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\nContent-Length: 4\r\n\r\n"
       "21\r\n" +
           gizli + "\r\n0\r\n\r\n"},
      {"gzip, chunked",
       "POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n"},
      {"absolute-form target", "GET http://127.0.0.1/ HTTP/1.1\r\nHost: h\r\n\r\n"},
      {"asterisk target", "OPTIONS * HTTP/1.1\r\nHost: h\r\n\r\n"},
      {"%00 in path", "GET /a%00b HTTP/1.1\r\nHost: h\r\n\r\n"},
      {"%00 in query", "GET /a?x=%00 HTTP/1.1\r\nHost: h\r\n\r\n"},
      {"Content-Length with a letter",
       "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 3x\r\n\r\nabc"},
      {"negative Content-Length", "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: -1\r\n\r\n"},
      // Header names that are no token, folded lines, and bytes the library would hide or
      // pass on: each could make the length, the host or the path read differently.
      {"space before the colon of Content-Length",
       "POST / HTTP/1.1\r\nHost: h\r\nContent-Length : 3\r\n\r\nabc"},
      {"space before the colon of Transfer-Encoding",
       "POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding : chunked\r\n\r\n0\r\n\r\n"},
      {"Content-Length folded",
       "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 1\r\n 0\r\n\r\n" + std::string(10, '0')},
      {"Transfer-Encoding folded",
       "POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: identity\r\n chunked\r\n\r\n0\r\n\r\n"},
      {"NUL in the target", "GET /T/x\0y HTTP/1.1\r\nHost: h\r\n\r\n"s},
      {"NUL in the method", "G\0T / HTTP/1.1\r\nHost: h\r\n\r\n"s},
      {"NUL in the Host value", "GET / HTTP/1.1\r\nHost: 127.0.0.1\0.evil\r\n\r\n"s},
      {"CR in the target", "GET /T/x\ry HTTP/1.1\r\nHost: h\r\n\r\n"},
      {"CR in the method", "G\rT / HTTP/1.1\r\nHost: h\r\n\r\n"},
      {"CR in a header value", "GET / HTTP/1.1\r\nHost: h\r\nX-A: a\rb\r\n\r\n"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto sonuc = HamIstek(port_, d.istek);
    ASSERT_TRUE(sonuc.cevap);
    EXPECT_EQ(sonuc.cevap->durum, 400);
    EXPECT_TRUE(sonuc.kapandi);
    // The smuggled request got no answer of its own. (The library's own answer to a
    // malformed Content-Length repeats its header block, so the bytes after the first
    // answer are not always empty.)
    EXPECT_EQ(sonuc.artan.find("yol="), std::string::npos);
  }
  EXPECT_EQ(Gorulen(), std::vector<std::string>{});
}

TEST_F(HttpTest, TwoRequestsOnOneConnectionAreBothAnsweredAndTheConnectionKept) {
  Kaydeden();
  HamBaglanti b(port_);
  ASSERT_TRUE(b.Bagli());
  ASSERT_TRUE(b.Gonder("GET /bir HTTP/1.1\r\nHost: h\r\n\r\n"));
  auto bir = b.Oku();
  ASSERT_TRUE(bir);
  EXPECT_EQ(bir->govde, "yol=/bir");
  ASSERT_TRUE(b.Gonder(
      "POST /iki HTTP/1.1\r\nHost: h\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 3\r\n\r\na=b"));
  auto iki = b.Oku();
  ASSERT_TRUE(iki);
  EXPECT_EQ(iki->durum, 200);
  EXPECT_EQ(iki->govde, "yol=/iki");
  // Two more in one write: each request's head is measured on its own.
  ASSERT_TRUE(b.Gonder(
      "GET /uc HTTP/1.1\r\nHost: h\r\nX-Bos: \r\n\r\nGET /dort HTTP/1.1\r\nHost: h\r\n\r\n"));
  for (const char* yol : {"yol=/uc", "yol=/dort"}) {
    auto cevap = b.Oku();
    ASSERT_TRUE(cevap);
    EXPECT_EQ(cevap->govde, yol);
  }
  EXPECT_FALSE(b.Kapandi(std::chrono::milliseconds(200)));
}

constexpr std::string_view kDosyaOnu =
    "--SINIR\r\nContent-Disposition: form-data; name=\"dosya\"; filename=\"a.csv\"\r\n\r\n";
constexpr std::string_view kDosyaSonu = "\r\n--SINIR--\r\n";

// Copies of a pattern that a shifted or cut copy would not match, about 1 MiB of them
// whole, so that the pattern runs on from one block to the next.
const std::string& DesenBlogu() {
  static const std::string blok = [] {
    std::string parca;
    for (int i = 0; i < 251; ++i) parca += static_cast<char>(i);
    std::string s;
    s.reserve(parca.size() * 4096);
    for (int i = 0; i < 4096; ++i) s += parca;
    return s;
  }();
  return blok;
}

// Whether the bytes are the first n of the pattern, compared a block at a time.
bool DesenMi(std::string_view baytlar, std::size_t n) {
  const std::string_view blok = DesenBlogu();
  if (baytlar.size() != n) return false;
  for (std::size_t i = 0; i < n; i += blok.size())
    if (baytlar.substr(i, blok.size()) != blok.substr(0, std::min(blok.size(), n - i)))
      return false;
  return true;
}

// The head of a multipart upload whose body is exactly govdeBoyu bytes, one file under
// "dosya", up to the file's bytes; the pattern's bytes and kDosyaSonu follow.
std::string YuklemeBasi(std::size_t govdeBoyu) {
  return "POST /yukle HTTP/1.1\r\nHost: h\r\nContent-Type: multipart/form-data; boundary=SINIR\r\n"
         "Content-Length: " +
         std::to_string(govdeBoyu) + "\r\n\r\n" + std::string(kDosyaOnu);
}

TEST_F(HttpTest, ABodyPastItsCapIsReadToItsEndThenAnsweredAndClosed) {
  std::atomic<int> asilan = 0;
  std::atomic<bool> tamGeldi = false;
  HttpAyarlari ayarlar = Kisa();
  // Deadlines this test does not examine are long: a loaded machine under the sanitizers
  // can stall the server's thread for seconds in the middle of 70 MiB.
  ayarlar.baslikSuresi = std::chrono::seconds(10);
  ayarlar.bostaSuresi = std::chrono::seconds(60);
  ayarlar.govdeSiniri = [](std::string_view yontem, std::string_view yol) {
    return yontem == "POST" && yol == "/yukle" ? 64 * kMiB : 64 * 1024;
  };
  const std::size_t tamBoy = 64 * kMiB - kDosyaOnu.size() - kDosyaSonu.size();
  Baslat(
      [&](const Istek& istek) {
        if (!istek.govde) {
          if (istek.govde.error().Mi(GovdeSiniriAsildi)) ++asilan;
          return Cevap{200, {}, {}, "sinir"};
        }
        auto dosyalar = istek.govde->Dosyalar("dosya");
        tamGeldi = dosyalar.size() == 1 && DesenMi(dosyalar[0]->baytlar, tamBoy);
        return Cevap{200, {}, {}, "tamam"};
      },
      ayarlar);

  struct Durum {
    const char* ad;
    std::size_t boy;
    const char* cevap;
    bool kapanir;
  };
  const Durum durumlar[] = {
      {"exactly the cap arrives whole and the connection stays", 64 * kMiB, "tamam", false},
      {"past the cap: all of it taken, then the answer, then the close", 70 * kMiB, "sinir", true},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Built before the connection opens: the header deadline runs from its start. The
    // file's bytes go out a block at a time, never held whole.
    const std::string bas = YuklemeBasi(d.boy);
    const std::string_view blok = DesenBlogu();
    HamBaglanti b(port_);
    EXPECT_TRUE(b.Gonder(bas) && b.Tekrarla(blok, d.boy - kDosyaOnu.size() - kDosyaSonu.size()) &&
                b.Gonder(kDosyaSonu));
    // Generous: a loaded machine parses 64 MiB slowly under the sanitizers.
    auto cevap = b.Oku(std::chrono::seconds(60));
    ASSERT_TRUE(cevap);
    EXPECT_EQ(cevap->govde, d.cevap);
    if (d.kapanir)
      EXPECT_TRUE(b.Kapandi());
    else
      EXPECT_FALSE(b.Kapandi(std::chrono::milliseconds(200)));
  }
  EXPECT_TRUE(tamGeldi);
  EXPECT_EQ(asilan, 1);
  {  // a body declared beyond what is ever read to its end: dropped unanswered
    HamBaglanti b(port_);
    b.Gonder("POST /yukle HTTP/1.1\r\nHost: h\r\nContent-Length: 2147483648\r\n\r\nabc");
    EXPECT_FALSE(b.Oku(std::chrono::milliseconds(2000)));
    EXPECT_TRUE(b.Kapandi());
  }
}

TEST_F(HttpTest, ASlowHeaderIsCutAtTheHeaderDeadline) {
  Kaydeden();
  struct Durum {
    const char* ad;
    const char* once;       // a request answered first on the connection
    const char* baslangic;  // then this, and the dripping bytes
    const char* damla;
    std::vector<std::string> gorulen;
  };
  const Durum durumlar[] = {
      {"the first request's header lines",
       nullptr,
       "GET / HTTP/1.1\r\nHost: h\r\n",
       "X-Yavas: 1\r\n",
       {}},
      // The deadline runs from the answer sent, not from a request line never finished.
      {"a kept connection's next request line",
       "GET /bir HTTP/1.1\r\nHost: h\r\n\r\n",
       "GET /",
       "a",
       {"/bir"}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    gorulen_.clear();
    HamBaglanti b(port_);
    if (d.once != nullptr) {
      ASSERT_TRUE(b.Gonder(d.once));
      ASSERT_TRUE(b.Oku());
    }
    ASSERT_TRUE(b.Gonder(d.baslangic));
    // Each byte keeps the library's inactivity timer alive; only the deadline ends it.
    int gonderilen = 0;
    while (gonderilen < 60 && b.Gonder(d.damla) && !b.Kapandi(std::chrono::milliseconds(100)))
      ++gonderilen;
    EXPECT_LT(gonderilen, 60);
    EXPECT_TRUE(b.Kapandi());
    EXPECT_EQ(b.Artan(), "");
    EXPECT_EQ(Gorulen(), d.gorulen);
  }
}

TEST_F(HttpTest, ABodyBehindTheLeastRateIsCutAtItsDeadline) {
  HttpAyarlari ayarlar = Kisa();
  // 200 bytes a second, half a second besides: a declared body of n bytes is due
  // 0.5 s + n / 200 s after its head.
  ayarlar.govdeSuresi = std::chrono::milliseconds(500);
  ayarlar.govdeHizi = 200;
  Kaydeden(ayarlar);
  const auto uzun = [](std::size_t n) {
    return temel::Bicimle("POST /govde HTTP/1.1\r\nHost: h\r\nContent-Length: %d\r\n\r\n", n);
  };
  const std::string parcali =
      "POST /govde HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n";
  struct Durum {
    const char* ad;
    std::string bas;
    std::string parca;  // sent every 100 ms
    int adet;
    std::string son;
    bool kesilir;
  };
  const Durum durumlar[] = {
      // Due at 1.5 s; it would take 20 s.
      {"a declared body one byte at a time", uzun(200), "a", 200, "", true},
      // 2 s, longer than the half second alone, yet far ahead of the 6.5 s its length
      // allows.
      {"a declared body at more than the rate", uzun(1200), std::string(60, 'a'), 20, "", false},
      // Its bytes earn 5 ms each: the half second runs out long before 20 s.
      {"a chunked body one byte at a time", parcali, "1\r\na\r\n", 200, "0\r\n\r\n", true},
      {"a chunked body at more than the rate", parcali, "50\r\n" + std::string(80, 'a') + "\r\n",
       20, "0\r\n\r\n", false},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    gorulen_.clear();
    HamBaglanti b(port_);
    ASSERT_TRUE(b.Gonder(d.bas));
    int gonderilen = 0;
    while (gonderilen < d.adet && b.Gonder(d.parca) && !b.Kapandi(std::chrono::milliseconds(100)))
      ++gonderilen;
    if (d.kesilir) {
      EXPECT_LT(gonderilen, d.adet / 2);
      EXPECT_TRUE(b.Kapandi());
      EXPECT_EQ(b.Artan(), "");
      EXPECT_EQ(Gorulen(), std::vector<std::string>{});
    } else {
      EXPECT_EQ(gonderilen, d.adet);
      ASSERT_TRUE(b.Gonder(d.son));
      const auto cevap = b.Oku();
      ASSERT_TRUE(cevap);
      EXPECT_EQ(cevap->govde, "yol=/govde");
    }
  }
}

TEST_F(HttpTest, StopLetsARunningHandlerFinishItsAnswer) {
  std::promise<void> girdi;
  Baslat([&](const Istek&) {
    girdi.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return Cevap{200, {}, {}, "bitti"};
  });
  HamBaglanti b(port_);
  ASSERT_TRUE(b.Gonder("GET / HTTP/1.1\r\nHost: h\r\n\r\n"));
  girdi.get_future().wait();
  sunucu_->Durdur();
  auto cevap = b.Oku();
  ASSERT_TRUE(cevap);
  EXPECT_EQ(cevap->govde, "bitti");
  EXPECT_FALSE(HamBaglanti(port_).Bagli());
}

TEST_F(HttpTest, StopWithAStuckHandlerEndsTheProcessAtItsDeadline) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::promise<void> girdi;
        Baslat([&](const Istek&) {
          girdi.set_value();
          // Stuck well past the stop deadline, yet bounded, so a stop that waited it
          // out is seen as a wrong exit code instead of a hang.
          std::this_thread::sleep_for(std::chrono::seconds(5));
          return Cevap{};
        });
        HamBaglanti b(port_);
        b.Gonder("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
        girdi.get_future().wait();
        sunucu_->Durdur();
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), "");
}

std::string Parca(const std::string& alan, const char* dosyaAdi, const std::string& icerik) {
  std::string s = "--SINIR\r\nContent-Disposition: form-data; name=\"" + alan + "\"";
  if (dosyaAdi != nullptr) s += std::string("; filename=\"") + dosyaAdi + "\"";
  return s + "\r\n\r\n" + icerik + "\r\n";
}

TEST_F(HttpTest, AFormKeepsFilesInOrderAndReadsBodyBeforeQuery) {
  std::promise<Istek> gelen;
  Baslat([&](const Istek& istek) {
    gelen.set_value(istek);
    return Cevap{};
  });
  const std::string govde = Parca("pazaryeri", "ekim.csv", "a;b\r\n1;2") +
                            Parca("pazaryeri", "kasım.xlsx", "") + Parca("banka", "", "") +
                            Parca("tur", nullptr, "gövde") + "--SINIR--\r\n";
  const auto sonuc =
      HamIstek(port_,
               "POST /yukle?tur=sorgu&yalniz=s%C3%BC+t%2B HTTP/1.1\r\nHost: h\r\n"
               "Cookie: tema=koyu; =bos; a=1\r\n"
               "Content-Type: multipart/form-data; boundary=SINIR\r\nContent-Length: " +
                   std::to_string(govde.size()) + "\r\n\r\n" + govde);
  ASSERT_TRUE(sonuc.cevap);
  const Istek istek = gelen.get_future().get();
  ASSERT_TRUE(istek.govde) << istek.govde.error().Metin();
  const auto pazaryeri = istek.govde->Dosyalar("pazaryeri");
  ASSERT_EQ(pazaryeri.size(), 2u);
  EXPECT_EQ(pazaryeri[0]->ad, "ekim.csv");
  EXPECT_EQ(pazaryeri[0]->baytlar, "a;b\r\n1;2");
  EXPECT_EQ(pazaryeri[1]->ad, "kasım.xlsx");
  EXPECT_EQ(pazaryeri[1]->baytlar, "");
  EXPECT_TRUE(istek.govde->Dosyalar("banka").empty());
  EXPECT_EQ(istek.FormDegeri("tur"), "gövde");
  EXPECT_EQ(istek.FormDegeri("yalniz"), "sü t+");
  EXPECT_EQ(istek.FormDegeri("yok"), "");
  EXPECT_EQ(istek.hedef, "/yukle?tur=sorgu&yalniz=s%C3%BC+t%2B");
  EXPECT_EQ(istek.yol, "/yukle");
  EXPECT_EQ(istek.uzunluk, govde.size());
  EXPECT_EQ(istek.Cerez("tema"), "koyu");
  EXPECT_EQ(istek.Cerez("a"), "1");
}

// Other programs served from 127.0.0.1 set cookies that the browser sends here too: as
// many as a browser keeps for one host, each as large as it allows.
TEST_F(HttpTest, OtherProgramsCookiesNeverKeepARequestFromItsHandler) {
  Baslat([](const Istek& istek) {
    return Cevap{200, {}, {}, std::string(istek.Cerez("tema").value_or("yok"))};
  });
  auto cerezler = [](int adet, std::string_view tema) {
    std::string s;
    for (int i = 0; i < adet; ++i)
      s += temel::Bicimle("yabanci%d=%s; ", i, std::string(4096 - 12, 'x'));
    return s + std::string(tema);
  };
  struct Durum {
    const char* ad;
    std::string cerez;
    const char* tema;
  };
  const Durum durumlar[] = {
      {"45 of 4 KB, then the theme", cerezler(45, "tema=koyu"), "koyu"},
      {"180 of 4 KB, then the theme", cerezler(180, "tema=koyu"), "koyu"},
      {"the theme first, then 45 of 4 KB", "tema=koyu; " + cerezler(45, "son=1"), "koyu"},
      {"180 of 4 KB and no theme", cerezler(180, "son=1"), "yok"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto sonuc = HamIstek(
        port_, "GET / HTTP/1.1\r\nHost: h\r\nConnection: close\r\nCookie: " + d.cerez + "\r\n\r\n");
    ASSERT_TRUE(sonuc.cevap);
    EXPECT_EQ(sonuc.cevap->durum, 200);
    EXPECT_EQ(sonuc.cevap->govde, d.tema);
  }
}

TEST_F(HttpTest, AnswersCarryHeadersAndCookiesAndAThrowingHandlerGives500) {
  Baslat([](const Istek& istek) -> Cevap {
    if (istek.yol == "/at") throw std::runtime_error("rastgele bayt üretilemedi");
    Cevap c{204, {{"X-Deneme", "1"}}, {}, ""};
    c.cerezler.push_back({"tema", "ko\"y;u", "/", 34560000, true, true});
    return c;
  });
  auto sonuc = HamIstek(port_, "GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  ASSERT_TRUE(sonuc.cevap);
  EXPECT_EQ(sonuc.cevap->durum, 204);
  ASSERT_TRUE(sonuc.cevap->Baslik("X-Deneme"));
  ASSERT_TRUE(sonuc.cevap->Baslik("Set-Cookie"));
  EXPECT_EQ(*sonuc.cevap->Baslik("Set-Cookie"),
            "tema=koyu; Path=/; Max-Age=34560000; HttpOnly; SameSite=Strict");

  sonuc = HamIstek(port_, "GET /at HTTP/1.1\r\nHost: h\r\n\r\n");
  ASSERT_TRUE(sonuc.cevap);
  EXPECT_EQ(sonuc.cevap->durum, 500);
  EXPECT_EQ(sonuc.cevap->govde, "beklenmeyen bir hata: rastgele bayt üretilemedi\n");
}

// The form as text, so that two readings of it compare at once.
std::string FormYazisi(const temel::HataVeya<Form>& govde) {
  if (!govde) return "hata: " + govde.error().Metin();
  std::string s;
  for (const auto& [ad, deger] : govde->alanlar) s += temel::Bicimle("alan %q=%q\n", ad, deger);
  for (const auto& [ad, dosya] : govde->dosyalar)
    s += temel::Bicimle("dosya %q %q=%q\n", ad, dosya.ad, dosya.baytlar);
  return s;
}

std::string Post(std::string_view tur, std::string_view govde) {
  return temel::Bicimle(
      "POST /form HTTP/1.1\r\nHost: h\r\nContent-Type: %s\r\nContent-Length: %d\r\n\r\n", tur,
      govde.size());
}

constexpr std::string_view kUrl = "application/x-www-form-urlencoded";
constexpr std::string_view kCokParcali = "multipart/form-data; boundary=SINIR";

TEST_F(HttpTest, AFormIsTheSameHoweverItsBodyIsCut) {
  // Hundreds of requests follow each other on one connection: on a loaded machine (under
  // wine above all) the short head deadline may pass between an answer and the next head,
  // which is not what this test is about.
  HttpAyarlari ayarlar = Kisa();
  ayarlar.baslikSuresi = std::chrono::seconds(30);
  Baslat([](const Istek& istek) { return Cevap{200, {}, {}, FormYazisi(istek.govde)}; }, ayarlar);
  struct Durum {
    const char* ad;
    std::string_view tur;
    std::string govde;
    std::string beklenen;  // the form of the body written at once
  };
  const Durum durumlar[] = {
      {"URL-encoded with escaped Turkish letters", kUrl,
       "firma=%C5%9Eirket+A.%C5%9E.&k=%C3%A7%C4%B1&bos=&&adsiz&=d&x=%2&y=%zz&e=1=2&son=%C4%9F",
       "alan \"firma\"=\"Şirket A.Ş.\"\nalan \"k\"=\"çı\"\nalan \"bos\"=\"\"\n"
       "alan \"adsiz\"=\"\"\nalan \"\"=\"d\"\nalan \"x\"=\"%2\"\nalan \"y\"=\"%zz\"\nalan "
       "\"e\"=\"1=2\"\n"
       "alan \"son\"=\"ğ\"\n"},
      {"multipart with small and empty files", kCokParcali,
       Parca("d", "a.csv", "x;y\r\n1;2") + Parca("d", "bos.csv", "") + Parca("d", "", "") +
           Parca("tur", nullptr, "Şirket") + Parca("bos", nullptr, "") + Parca("d", "b.csv", "\r") +
           "--SINIR--\r\n",
       // A file box left empty sends a part with an empty file name: a field, no file.
       "alan \"d\"=\"\"\nalan \"tur\"=\"Şirket\"\nalan \"bos\"=\"\"\ndosya \"d\" "
       "\"a.csv\"=\"x;y\\r\\n1;2\"\n"
       "dosya \"d\" \"bos.csv\"=\"\"\ndosya \"d\" \"b.csv\"=\"\\r\"\n"},
  };
  std::mt19937 rastgele(62);
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const std::string bas = Post(d.tur, d.govde);
    HamBaglanti b(port_);
    // The body in the given pieces, each after a pause long enough for the server to
    // take the one before on its own.
    auto gonder = [&](std::vector<std::size_t> kesikler) {
      std::size_t onceki = 0;
      kesikler.push_back(d.govde.size());
      EXPECT_TRUE(b.Gonder(bas));
      for (std::size_t kesik : kesikler) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(b.Gonder(std::string_view(d.govde).substr(onceki, kesik - onceki)));
        onceki = kesik;
      }
      auto cevap = b.Oku();
      return cevap ? cevap->govde : "cevap yok";
    };
    ASSERT_EQ(gonder({}), d.beklenen);
    for (std::size_t i = 1; i < d.govde.size(); ++i) ASSERT_EQ(gonder({i}), d.beklenen) << i;
    std::uniform_int_distribution<std::size_t> yer(1, d.govde.size() - 1);
    for (int i = 0; i < 40; ++i) {
      std::size_t a = yer(rastgele), c = yer(rastgele);
      if (a > c) std::swap(a, c);
      ASSERT_EQ(gonder({a, c}), d.beklenen) << a << " " << c;
    }
  }
}

TEST_F(HttpTest, FormsOfManyTinyFieldsMeetTheCap) {
  HttpAyarlari ayarlar = Kisa();
  ayarlar.govdeSiniri = [](std::string_view, std::string_view) { return 1024; };
  Baslat(
      [](const Istek& istek) {
        if (!istek.govde)
          return Cevap{200, {}, {}, istek.govde.error().Mi(GovdeSiniriAsildi) ? "sinir" : "hata"};
        return Cevap{200,
                     {},
                     {},
                     std::to_string(istek.govde->alanlar.size() + istek.govde->dosyalar.size())};
      },
      ayarlar);
  auto tekrar = [](std::string_view parca, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += parca;
    return s;
  };
  // The entries' own memory is charged: 1,024 bytes hold 16 fields of 64 bytes.
  const std::size_t alanBedeli = sizeof(Ciftler::value_type);
  const int sigan = static_cast<int>(1024 / alanBedeli);
  struct Durum {
    const char* ad;
    std::string_view tur;
    std::string govde;
    std::string cevap;
  };
  const Durum durumlar[] = {
      {"URL-encoded, as many fields as fit", kUrl, tekrar("a&", sigan), std::to_string(sigan)},
      {"URL-encoded, one more", kUrl, tekrar("a&", sigan + 1), "sinir"},
      {"multipart, one more", kCokParcali,
       tekrar(Parca("a", nullptr, ""), sigan + 1) + "--SINIR--\r\n", "sinir"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    ASSERT_LE(d.govde.size(), 1024u);
    const auto sonuc = HamIstek(port_, Post(d.tur, d.govde) + d.govde);
    ASSERT_TRUE(sonuc.cevap);
    EXPECT_EQ(sonuc.cevap->govde, d.cevap);
  }
}

TEST_F(HttpTest, AMultipartPartWithoutANameIsAFormErrorAndTheServerServesOn) {
  Baslat([](const Istek& istek) {
    if (!istek.govde) return Cevap{400, {}, {}, istek.govde.error().Metin()};
    return Cevap{200, {}, {}, "tamam"};
  });
  const std::string kAdsiz = "form okunamadı: çok parçalı gövdede adı olmayan bir parça var";
  const std::string durumlar[] = {
      "--XYZ\r\n\r\nv\r\n--XYZ--\r\n",
      "--XYZ\r\nContent-Disposition: form-data; filename=\"x.csv\"\r\n\r\nv\r\n--XYZ--\r\n",
      "--XYZ\r\nContent-Type: text/plain\r\n\r\nv\r\n--XYZ--\r\n",
  };
  for (const std::string& govde : durumlar) {
    SCOPED_TRACE(govde);
    const auto sonuc = HamIstek(port_, Post("multipart/form-data; boundary=XYZ", govde) + govde);
    ASSERT_TRUE(sonuc.cevap);
    EXPECT_EQ(sonuc.cevap->durum, 400);
    EXPECT_EQ(sonuc.cevap->govde, kAdsiz);
  }
  const auto sonuc = HamIstek(port_, "GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  ASSERT_TRUE(sonuc.cevap);
  EXPECT_EQ(sonuc.cevap->govde, "tamam");
}

TEST_F(HttpTest, AnExceptionInsideTheLibrarysCallbackIsReportedNotThrownThroughIt) {
  HttpAyarlari ayarlar = Kisa();
  // The cap is the caller's code, run inside the library's call for a new request.
  ayarlar.govdeSiniri = [](std::string_view, std::string_view yol) -> std::uint64_t {
    if (yol == "/at") throw std::runtime_error("sınır bulunamadı");
    return 64 * 1024;
  };
  Baslat([](const Istek&) { return Cevap{200, {}, {}, "tamam"}; }, ayarlar);
  const auto atan = HamIstek(port_, "GET /at HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_FALSE(atan.cevap);
  EXPECT_TRUE(atan.kapandi);
  EXPECT_EQ(Bildirilen(), std::vector<std::string>{"beklenmeyen bir hata: sınır bulunamadı"});
  const auto sonraki = HamIstek(port_, "GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  ASSERT_TRUE(sonraki.cevap);
  EXPECT_EQ(sonraki.cevap->govde, "tamam");
}

TEST_F(HttpTest, AHeaderTheHandlerSetThatCannotGoOutGives500AndIsReported) {
  Baslat([](const Istek& istek) {
    Cevap c{303, {}, {}, ""};
    if (istek.yol == "/konum") c.basliklar = {{"Location", "/a\r\nSet-Cookie: x=1"}};
    if (istek.yol == "/ad") c.basliklar = {{"X Bozuk", "1"}};
    if (istek.yol == "/nul") c.basliklar = {{"Location", "/a\0/b"s}};
    if (istek.yol == "/cerez") c.cerezler = {{"tema", "koyu", "/\r\nX: 1"}};
    if (istek.yol == "/uzunluk") c.basliklar = {{"Content-Length", "0"}};
    return c;
  });
  struct Durum {
    const char* yol;
    const char* baslik;
  };
  const Durum durumlar[] = {
      {"/konum", "Location"},         {"/ad", "X Bozuk"},
      {"/nul", "Location"},           {"/cerez", "Set-Cookie"},
      {"/uzunluk", "Content-Length"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.yol);
    const auto sonuc = HamIstek(port_, temel::Bicimle("GET %s HTTP/1.1\r\nHost: h\r\n\r\n", d.yol));
    ASSERT_TRUE(sonuc.cevap);
    EXPECT_EQ(sonuc.cevap->durum, 500);
    EXPECT_EQ(sonuc.cevap->Baslik("Location"), nullptr);
    EXPECT_EQ(sonuc.cevap->Baslik("Set-Cookie"), nullptr);
    EXPECT_EQ(sonuc.artan, "");
    const auto bildirilen = Bildirilen();
    ASSERT_FALSE(bildirilen.empty());
    EXPECT_EQ(bildirilen.back(),
              temel::Bicimle("GET %s: cevabın %q başlığı gönderilemiyor; yerine 500 gönderildi",
                             d.yol, d.baslik));
  }
  const auto iyi = HamIstek(port_, "GET /iyi HTTP/1.1\r\nHost: h\r\n\r\n");
  ASSERT_TRUE(iyi.cevap);
  EXPECT_EQ(iyi.cevap->durum, 303);
}

TEST_F(HttpTest, ConnectionsHeldIdleOrMidBodyDoNotLockNewClientsOut) {
#ifdef _WIN32
  // Seen under wine: the connections closed to make room keep their slots, so the new
  // clients wait. Not yet mended there.
  GTEST_SKIP() << "the Windows build does not yet free a held connection's slot in time";
#endif
  constexpr unsigned kSinir = 12;
  constexpr int kYeni = 6;  // a browser's connections opened at once
  HttpAyarlari ayarlar = Kisa();
  // Deadlines far beyond the test: only the slots kept free can let the new clients in.
  ayarlar.baslikSuresi = std::chrono::seconds(60);
  ayarlar.bostaSuresi = std::chrono::seconds(60);
  ayarlar.govdeSuresi = std::chrono::seconds(60);
  ayarlar.durmaSuresi = std::chrono::seconds(10);  // the held bodies just closed end first
  ayarlar.baglantiSiniri = kSinir;
  Kaydeden(ayarlar);
  // Each held connection sends one request, then the first byte of the next one; or it
  // sends a request's head and two bytes of its long body; or one of each in turn.
  std::vector<std::unique_ptr<HamBaglanti>> tutulan;
  int tutulanlar = 0;
  auto bekleyen = [&](HamBaglanti& b) {
    return b.Gonder("GET /tut HTTP/1.1\r\nHost: h\r\n\r\n") && b.Oku() && b.Gonder("G");
  };
  auto govdede = [&](HamBaglanti& b) {
    return b.Gonder("POST /tut HTTP/1.1\r\nHost: h\r\nContent-Length: 100000\r\n\r\nab");
  };
  struct Tutus {
    const char* ad;
    std::function<bool(HamBaglanti&)> tut;
  };
  const Tutus tutuslar[] = {
      {"waiting for a request", bekleyen},
      {"mid-body", govdede},
      {"both", [&](HamBaglanti& b) { return ++tutulanlar % 2 ? bekleyen(b) : govdede(b); }},
  };
  for (int tur = 0; tur < 3 * static_cast<int>(std::size(tutuslar)); ++tur) {
    const Tutus& tutus = tutuslar[tur / 3];
    SCOPED_TRACE(temel::Bicimle("%s, round %d", tutus.ad, tur % 3));
    // Each kind meets a server of its own, which has not yet to see the last kind's
    // connections go.
    if (tur % 3 == 0 && tur > 0) {
      tutulan.clear();
      sunucu_.reset();
      Kaydeden(ayarlar);
    }
    auto tut = [&] {
      auto b = std::make_unique<HamBaglanti>(port_);
      if (!tutus.tut(*b)) return false;
      tutulan.push_back(std::move(b));
      return true;
    };
    // The attack takes every slot it can, opening a new connection for each one closed;
    // the server may close one of them between its request and the next byte, and the
    // last round's clients may still count against the limit while it fills, so it fills
    // again until it holds at least the slots the server keeps for others.
    for (unsigned deneme = 0;; ++deneme) {
      ASSERT_LT(deneme, 10 * kSinir);
      if (tutulan.size() < kSinir) {
        tut();
        continue;
      }
      std::erase_if(tutulan,
                    [](const auto& b) { return b->Kapandi(std::chrono::milliseconds(50)); });
      if (tutulan.size() >= kSinir - kYeni) break;
    }

    const auto bas = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<HamBaglanti>> yeniler;
    for (int i = 0; i < kYeni; ++i) yeniler.push_back(std::make_unique<HamBaglanti>(port_));
    // Closed by the server, so that the next round's attack meets their slots free. One
    // sends a body: with no slot free the library would take the connection and drop it,
    // and the client would see its upload reset midway with no answer.
    for (int i = 0; i + 1 < kYeni; ++i)
      ASSERT_TRUE(yeniler[static_cast<std::size_t>(i)]->Gonder(
          "GET /yeni HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n"));
    ASSERT_TRUE(yeniler.back()->Gonder(
        "POST /yeni HTTP/1.1\r\nHost: h\r\nConnection: close\r\nContent-Length: 60000\r\n\r\n" +
        std::string(60000, 'a')));
    for (auto& yeni : yeniler) {
      const auto cevap = yeni->Oku(std::chrono::seconds(2));
      ASSERT_TRUE(cevap);
      EXPECT_EQ(cevap->govde, "yol=/yeni");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - bas, std::chrono::seconds(2));
    for (auto& yeni : yeniler) EXPECT_TRUE(yeni->Kapandi());
  }
}

}  // namespace
}  // namespace ag
