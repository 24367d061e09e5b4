/*
 * Tests for HttpSunucusu. Each test starts a real server on a free port through the HttpTest
 * fixture, sends raw bytes with HamIstek or HamBaglanti, and checks four things: the status, the
 * body, whether the connection was closed, and what the handler saw. The cases cover refused
 * ambiguous framing, kept connections, body caps read to their end, the header deadline, stopping
 * with a running or stuck handler, form and query parsing, and response headers with cookies. The
 * shortened deadlines of Kisa keep the timing tests within seconds.
 */
#include "arayuz/http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "arayuz/istemci_test.h"

namespace arayuz {
namespace {

using deneme::HamBaglanti;
using deneme::HamIstek;

constexpr std::uint64_t kMiB = 1024 * 1024;

// A server on a free port with shortened deadlines; the handler is the test's.
class HttpTest : public ::testing::Test {
 protected:
  // Port 0 lets the system choose a free port, which is read before the listener is moved into the
  // server. A failed ASSERT returns only from this helper, so sunucu_ stays null and the calling
  // test goes on.
  void Baslat(Isleyici isleyici, HttpAyarlari ayarlar = Kisa()) {
    auto dinleyici = Dinleyici::Ac(0);
    ASSERT_TRUE(dinleyici) << dinleyici.error().Metin();
    port_ = dinleyici->Port();
    auto sunucu =
        HttpSunucusu::Baslat(std::move(*dinleyici), std::move(isleyici), std::move(ayarlar));
    ASSERT_TRUE(sunucu) << sunucu.error().Metin();
    sunucu_ = std::move(*sunucu);
  }
  // The header deadline is 1 s, the idle timeout 5 s and the stop deadline 300 ms. These are short
  // enough for the slow-header and stuck-handler tests to end quickly, and long enough for
  // ordinary requests to finish.
  static HttpAyarlari Kisa() {
    HttpAyarlari a;
    a.baslikSuresi = std::chrono::milliseconds(1000);
    a.bostaSuresi = std::chrono::seconds(5);
    a.durmaSuresi = std::chrono::milliseconds(300);
    return a;
  }
  // Records every request the handler sees and answers 200 with the path.
  void Kaydeden() {
    // The server runs handlers on one thread per connection, so gorulen_ is guarded by mu_ and
    // Gorulen returns a copy under the same lock.
    Baslat([this](const Istek& istek) {
      std::lock_guard kilit(mu_);
      gorulen_.push_back(istek.yol);
      return Cevap{200, {{"Content-Type", "text/plain"}}, {}, "yol=" + istek.yol};
    });
  }
  std::vector<std::string> Gorulen() {
    std::lock_guard kilit(mu_);
    return gorulen_;
  }

  int port_ = 0;
  std::unique_ptr<HttpSunucusu> sunucu_;
  std::mutex mu_;
  std::vector<std::string> gorulen_;
};

TEST_F(HttpTest, AmbiguousOrOddRequestsAreRefusedAndClosedBeforeAnyHandler) {
  Kaydeden();
  const std::string gizli = "GET /gizli HTTP/1.1\r\nHost: h\r\n\r\n";
  struct Durum {
    const char* ad;
    std::string istek;
  };
  // CL.TE and TE.CL carry a whole second request (gizli) inside the body, so a reading that split
  // the framing differently would answer it with "yol=/gizli". "gzip, chunked" fails the exact
  // "chunked" match. The absolute and asterisk targets do not start with '/'. %00 is searched in
  // the raw target, query included. "3x" and "-1" are rejected by SayiOku.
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
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto sonuc = HamIstek(port_, d.istek);
    // Whether the refusal comes from Kabul or from the library itself, each case must get a 400
    // followed by the end of the stream.
    ASSERT_TRUE(sonuc.cevap);
    EXPECT_EQ(sonuc.cevap->durum, 400);
    EXPECT_TRUE(sonuc.kapandi);
    // The smuggled request got no answer of its own. (The library's own answer to a
    // malformed Content-Length repeats its header block, so the bytes after the first
    // answer are not always empty.)
    EXPECT_EQ(sonuc.artan.find("yol="), std::string::npos);
  }
  // No case reached the handler, not even the smuggled /gizli.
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
  // This request has a body, yet the connection must stay open: only a body past its cap makes
  // Cevapla ask Gonder to close.
  ASSERT_TRUE(b.Gonder(
      "POST /iki HTTP/1.1\r\nHost: h\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 3\r\n\r\na=b"));
  auto iki = b.Oku();
  ASSERT_TRUE(iki);
  EXPECT_EQ(iki->durum, 200);
  EXPECT_EQ(iki->govde, "yol=/iki");
  // No end of stream within 200 ms counts as a kept connection.
  EXPECT_FALSE(b.Kapandi(std::chrono::milliseconds(200)));
}

// The fixed multipart framing around one file under "dosya". Yukleme subtracts both lengths from
// the body size to get the file's length.
constexpr std::string_view kDosyaOnu =
    "--SINIR\r\nContent-Disposition: form-data; name=\"dosya\"; filename=\"a.csv\"\r\n\r\n";
constexpr std::string_view kDosyaSonu = "\r\n--SINIR--\r\n";

// n bytes of a pattern that a shifted or cut copy would not match.
std::string Desen(std::size_t n) {
  std::string parca;
  // The cycle is 251 bytes, which does not divide any power-of-two buffer size, so a copy shifted
  // or cut at a buffer edge compares unequal.
  for (int i = 0; i < 251; ++i) parca += static_cast<char>(i);
  std::string s;
  s.reserve(n);
  while (s.size() + parca.size() <= n) s += parca;
  // For example, Desen(600) is two whole cycles (502 bytes) followed by the first 98 bytes of a
  // third.
  s.append(parca, 0, n - s.size());
  return s;
}

// A multipart upload whose body is exactly govdeBoyu bytes, one file under "dosya".
std::string Yukleme(std::size_t govdeBoyu) {
  // govdeBoyu must be at least the two framing lengths together, or the size passed to Desen wraps
  // around.
  std::string istek =
      "POST /yukle HTTP/1.1\r\nHost: h\r\nContent-Type: multipart/form-data; boundary=SINIR\r\n"
      "Content-Length: " +
      std::to_string(govdeBoyu) + "\r\n\r\n";
  istek.reserve(istek.size() + govdeBoyu);
  istek += kDosyaOnu;
  istek += Desen(govdeBoyu - kDosyaOnu.size() - kDosyaSonu.size());
  istek += kDosyaSonu;
  return istek;
}

TEST_F(HttpTest, ABodyPastItsCapIsReadToItsEndThenAnsweredAndClosed) {
  std::atomic<int> asilan = 0;
  std::atomic<bool> tamGeldi = false;
  HttpAyarlari ayarlar = Kisa();
  // Deadlines this test does not examine are long: a loaded machine under the sanitizers
  // can stall the server's thread for seconds in the middle of 70 MiB.
  ayarlar.baslikSuresi = std::chrono::seconds(10);
  ayarlar.bostaSuresi = std::chrono::seconds(60);
  // Only POST /yukle may send 64 MiB; every other request keeps 64 KiB.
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
        tamGeldi = dosyalar.size() == 1 && dosyalar[0]->baytlar == Desen(tamBoy);
        return Cevap{200, {}, {}, "tamam"};
      },
      ayarlar);

  struct Durum {
    const char* ad;
    std::size_t boy;
    const char* cevap;
    bool kapanir;
  };
  // Oku refuses only when alinan > sinir, so a 64 MiB body passes exactly at the cap. The 70 MiB
  // body goes over it: it sets asildi and drops what was parsed. It is still under the 1 GiB drop
  // limit, so it is read to its end, answered, and then closed.
  const Durum durumlar[] = {
      {"exactly the cap arrives whole and the connection stays", 64 * kMiB, "tamam", false},
      {"past the cap: all of it taken, then the answer, then the close", 70 * kMiB, "sinir", true},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Built before the connection opens: the header deadline runs from its start.
    const std::string istek = Yukleme(d.boy);
    HamBaglanti b(port_);
    EXPECT_TRUE(b.Gonder(istek));
    // Generous: a loaded machine parses 64 MiB slowly under the sanitizers.
    auto cevap = b.Oku(std::chrono::seconds(60));
    ASSERT_TRUE(cevap);
    EXPECT_EQ(cevap->govde, d.cevap);
    if (d.kapanir)
      EXPECT_TRUE(b.Kapandi());
    else
      EXPECT_FALSE(b.Kapandi(std::chrono::milliseconds(200)));
  }
  // Across both cases the handler saw the whole file once and the cap error once.
  EXPECT_TRUE(tamGeldi);
  EXPECT_EQ(asilan, 1);
  {  // a body declared beyond what is ever read to its end: dropped unanswered
    HamBaglanti b(port_);
    // 2147483648 is 2 GiB, past kAtmaSiniri of 1 GiB, so IlkCagri returns MHD_NO and the
    // connection is dropped with no answer.
    b.Gonder("POST /yukle HTTP/1.1\r\nHost: h\r\nContent-Length: 2147483648\r\n\r\nabc");
    EXPECT_FALSE(b.Oku(std::chrono::milliseconds(2000)));
    EXPECT_TRUE(b.Kapandi());
  }
}

TEST_F(HttpTest, ASlowHeaderIsCutAtTheHeaderDeadline) {
  Kaydeden();
  HamBaglanti b(port_);
  ASSERT_TRUE(b.Gonder("GET / HTTP/1.1\r\nHost: h\r\n"));
  // Each line keeps the library's inactivity timer alive; only the deadline ends it.
  int gonderilen = 0;
  // A header line goes out about every 100 ms, so the 1 s deadline should cut the socket after
  // roughly ten lines. Sixty lines take about 6 s, so reaching 60 would mean the watchdog never
  // fired.
  while (gonderilen < 60 && b.Gonder("X-Yavas: 1\r\n") &&
         !b.Kapandi(std::chrono::milliseconds(100)))
    ++gonderilen;
  EXPECT_LT(gonderilen, 60);
  EXPECT_TRUE(b.Kapandi());
  // The cut comes before the request reaches any handler, so not a single byte is answered.
  EXPECT_EQ(b.Artan(), "");
  EXPECT_EQ(Gorulen(), std::vector<std::string>{});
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
  // Durdur waits up to 300 ms for aktif to drop to zero, which covers the 100 ms handler, so its
  // answer is still sent.
  sunucu_->Durdur();
  auto cevap = b.Oku();
  ASSERT_TRUE(cevap);
  EXPECT_EQ(cevap->govde, "bitti");
  // Durdur closes the listening socket, so a new connection is refused.
  EXPECT_FALSE(HamBaglanti(port_).Bagli());
}

TEST_F(HttpTest, StopWithAStuckHandlerEndsTheProcessAtItsDeadline) {
  // The threadsafe style runs the child by re-executing the test binary, which suits a body that
  // starts server threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Durdur calls std::_Exit(0) when a handler outlives the stop deadline. If Durdur returns
  // instead, the body ends with exit code 3 and the test fails.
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

// A null dosyaAdi leaves out filename and makes a plain field. An empty one sends filename="",
// which FormParcasi also stores as a field, not a file.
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
  // Two files share the name "pazaryeri", and the second one has a name but no bytes; it still
  // counts as a file. "banka" has an empty file name and so yields no file.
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
  // "tur" is in both the query and the body, and the body's value is the one returned. "yalniz" is
  // only in the query, and its percent and plus escapes are decoded.
  EXPECT_EQ(istek.FormDegeri("tur"), "gövde");
  EXPECT_EQ(istek.FormDegeri("yalniz"), "sü t+");
  EXPECT_EQ(istek.FormDegeri("yok"), "");
  EXPECT_EQ(istek.hedef, "/yukle?tur=sorgu&yalniz=s%C3%BC+t%2B");
  EXPECT_EQ(istek.yol, "/yukle");
  EXPECT_EQ(istek.uzunluk, govde.size());
  // IlkCagri drops the cookie with an empty name and keeps the others in order.
  EXPECT_EQ(istek.cerezler, (Ciftler{{"tema", "koyu"}, {"a", "1"}}));
}

TEST_F(HttpTest, AnswersCarryHeadersAndCookiesAndAThrowingHandlerGives500) {
  Baslat([](const Istek& istek) -> Cevap {
    if (istek.yol == "/at") throw std::runtime_error("rastgele bayt üretilemedi");
    Cevap c{204, {{"X-Deneme", "1"}}, {}, ""};
    // The quote and semicolon in the value do not reach the header, as the expected Set-Cookie
    // below shows.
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

  // Cevapla catches the exception and answers 500 with its text and a line feed.
  sonuc = HamIstek(port_, "GET /at HTTP/1.1\r\nHost: h\r\n\r\n");
  ASSERT_TRUE(sonuc.cevap);
  EXPECT_EQ(sonuc.cevap->durum, 500);
  EXPECT_EQ(sonuc.cevap->govde, "beklenmeyen bir hata: rastgele bayt üretilemedi\n");
}

}  // namespace
}  // namespace arayuz
