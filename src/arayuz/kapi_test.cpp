/*
 * Tests the request gate from end to end, first the route body caps as plain values and then a
 * real server reached with raw HTTP bytes. The fixture builds the server with a home folder lookup
 * that always fails. It then listens on port 0, serves, and stops the HTTP server in TearDown. The
 * tests cover the host check, the token in the path, the origin check on a POST, the body caps by
 * route, the security headers on every answer and the closing route.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "arayuz/canli_test.h"
#include "arayuz/ham_test.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"

namespace arayuz {
namespace {

using deneme::AyrikSayfa;
using deneme::HamCevap;
using Saat = std::chrono::steady_clock;

TEST(RotaSiniri, ByRoutePathForAPost) {
  // 67108864 is 64 << 20, the upload cap. The same cap applies to both upload routes.
  EXPECT_EQ(rotaSiniri("POST", "yukle"), 67108864u);
  EXPECT_EQ(rotaSiniri("POST", "dosya-ekle"), 67108864u);
  // The settings form carries a list file of up to 4 MiB and the form's other fields.
  EXPECT_EQ(rotaSiniri("POST", "musteri-ayar"), 4194304u + 65536u);
  // Any other POST route falls to the 64 KiB form cap, 65536.
  EXPECT_EQ(rotaSiniri("POST", "tema"), 65536u);
  EXPECT_EQ(rotaSiniri("POST", "yukle/"), 65536u);
  // The method is checked first, so a GET never gets the upload cap, even on the upload's path.
  EXPECT_EQ(rotaSiniri("GET", "yukle"), 65536u);
}

// The program's server on a random port, served as the command line serves it.
class KapiTesti : public ::testing::Test {
 protected:
  void SetUp() override {
    auto s = Sunucu::Yeni(temel::Zaman::Simdi);
    ASSERT_TRUE(s);
    sunucu = std::move(*s);
    // The replaced lookup returns an error, so every page this server builds sees no home folder.
    deneme::SunucuErisimi::evKlasoru(*sunucu, [] {
      return temel::HataVeya<std::string>(std::unexpected(temel::Hata("ev yok")));
    });
    // Port 0 lets the system pick a free port. The real one is read back from the listener, and
    // every request helper uses it.
    auto d = sunucu->Dinle(0);
    ASSERT_TRUE(d) << d.error().Metin();
    port = d->dinleyici.Port();
    auto h = sunucu->Sun(std::move(*d));
    ASSERT_TRUE(h) << h.error().Metin();
    http = std::move(*h);
  }
  void TearDown() override {
    // http stays null when SetUp failed before Sun, so only a started HTTP server is stopped.
    if (http) http->Durdur();
  }

  std::string host() const { return deneme::YerelHost(port); }
  // Every page lives under "/<token>/". Requests built from kok reach the program's routes, and
  // the tests that drop or alter the token reach the fixed page.
  std::string kok() const { return "/" + sunucu->Jeton() + "/"; }

  // One request on a connection of its own, closed after the answer.
  HamCevap iste(std::string_view yontem, std::string_view hedef, std::string_view basliklar = "",
                std::string_view govde = "") const {
    // iste always sends the host the program prints. isteHost lets a test send any other Host
    // header.
    return isteHost(host(), yontem, hedef, basliklar, govde);
  }
  HamCevap isteHost(std::string_view h, std::string_view yontem, std::string_view hedef,
                    std::string_view basliklar = "", std::string_view govde = "") const {
    auto sonuc = deneme::HamIstek(
        port, deneme::IstekBasi(yontem, hedef, h, govde.size(), basliklar) + std::string(govde));
    EXPECT_TRUE(sonuc.cevap) << yontem << " " << hedef;
    // A failed exchange is recorded by the EXPECT, and an empty HamCevap comes back so that the
    // test can go on.
    return sonuc.cevap.value_or(HamCevap{});
  }
  // A multipart POST to the upload whose body is exactly `boy` bytes, of one field: its
  // value is filler sent as it is made.
  HamCevap yukle(std::uint64_t boy) const {
    // The body is first built with only an empty field "x" and no filler. Its size is then
    // subtracted from boy, so the filler makes the body exactly boy bytes long. This needs boy to
    // be at least the field's own size.
    deneme::DolguluGovde g = deneme::Dolgulu(deneme::Alan("x", ""), 0);
    g.dolgu = boy - g.Boy();
    auto sonuc = deneme::DolguluYukle(port, kok() + "yukle", host(), g);
    EXPECT_TRUE(sonuc.cevap) << boy;
    return sonuc.cevap.value_or(HamCevap{});
  }
  static std::string baslik(const HamCevap& c, std::string_view ad) {
    const std::string* b = c.Baslik(ad);
    // "<yok>" marks a missing header, so a comparison shows which header was absent.
    return b == nullptr ? "<yok>" : *b;
  }
  static void guvenlikBasliklari(const HamCevap& c) {
    EXPECT_EQ(baslik(c, "Content-Security-Policy"), guvenlikPolitikasi());
    EXPECT_EQ(baslik(c, "X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(baslik(c, "Referrer-Policy"), "no-referrer");
    EXPECT_EQ(baslik(c, "Cache-Control"), "no-store");
  }
  static std::string hataKutusu(const HamCevap& c) {
    AyrikSayfa s(c.govde);
    const auto kutu = s.Sinifli(GUMBO_TAG_DIV, "kutu");
    // The first div of class "kutu" is the page's error box. A page without one gives "<yok>".
    return kutu.empty() ? "<yok>" : AyrikSayfa::Metin(kutu[0]);
  }

  std::unique_ptr<Sunucu> sunucu;
  std::unique_ptr<HttpSunucusu> http;
  int port = 0;
};

TEST_F(KapiTesti, OnlyThePrintedHostIsServed) {
  // Three near misses are all refused: localhost with the right port, the bare IP with no port,
  // and the printed host with a "0" added to its port. Only the exact printed host is served, as
  // the last line checks.
  for (const std::string& h : {"localhost:" + std::to_string(port), std::string("127.0.0.1"),
                               deneme::YerelHost(port) + "0"}) {
    const HamCevap c = isteHost(h, "GET", kok());
    EXPECT_EQ(c.durum, 403) << h;
    EXPECT_EQ(c.govde,
              "yalnız bu bilgisayardan: adres çubuğuna programın yazdığı adresi yapıştırın\n");
    EXPECT_EQ(baslik(c, "Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(baslik(c, "X-Content-Type-Options"), "nosniff");
  }
  EXPECT_EQ(iste("GET", kok()).durum, 200);
}

TEST_F(KapiTesti, AnAddressWithoutTheTokenGetsTheFixedPage) {
  const std::string jeton = sunucu->Jeton();
  std::string yanlis = jeton;
  // Changing the first character gives a wrong token of the same length.
  yanlis[0] = yanlis[0] == 'a' ? 'b' : 'a';
  // The targets are the token without its trailing slash, a wrong token, the root, the token with
  // one character more, and an ordinary browser request. Each must get the same fixed page for
  // both methods.
  for (const std::string& hedef : {"/" + jeton, "/" + yanlis + "/", std::string("/"),
                                   "/" + jeton + "x/", std::string("/favicon.ico")}) {
    for (std::string_view yontem : {"GET", "POST"}) {
      SCOPED_TRACE(std::string(yontem) + " " + hedef);
      const HamCevap c = iste(yontem, hedef);
      EXPECT_EQ(c.durum, 404);
      EXPECT_EQ(baslik(c, "Content-Security-Policy"), guvenlikPolitikasi());
      EXPECT_EQ(baslik(c, "X-Content-Type-Options"), "nosniff");
      EXPECT_EQ(baslik(c, "Content-Type"), "text/html; charset=utf-8");
      AyrikSayfa s(c.govde);
      // The fixed page carries no script, link or form, so nothing on it can reach the routes
      // under the token.
      EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_TITLE).at(0)), "Sayfa bulunamadı · Norvak");
      EXPECT_TRUE(s.Hepsi(GUMBO_TAG_SCRIPT).empty());
      EXPECT_TRUE(s.Hepsi(GUMBO_TAG_A).empty());
      EXPECT_TRUE(s.Hepsi(GUMBO_TAG_FORM).empty());
      EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_P).back()),
                "Sayfa bulunamadı. Programın siyah penceresinde yazan adresi tarayıcıya "
                "yapıştırın.");
    }
  }
  // The theme cookie is honoured even on the fixed page outside the token.
  const HamCevap koyu = iste("GET", "/", "Cookie: tema=koyu\r\n");
  EXPECT_TRUE(koyu.govde.starts_with("<!doctype html>\n<html lang=\"tr\" data-tema=\"koyu\">"));
}

TEST_F(KapiTesti, APostMustComeFromTheProgramsOwnPage) {
  const std::string tema = "tema=koyu&yerinde=1";
  const std::string tur = "Content-Type: application/x-www-form-urlencoded\r\n";
  const std::string origin = "Origin: http://" + host() + "\r\n";
  for (const std::string& basliklar :
       {"Sec-Fetch-Site: cross-site\r\n" + origin, std::string("Sec-Fetch-Site: same-site\r\n"),
        "Origin: https://" + host() + "\r\n",
        "Origin: http://localhost:" + std::to_string(port) + "\r\n",
        std::string("Origin: http://127.0.0.1:1\r\n"), "Origin: http://" + host() + "/\r\n"}) {
    SCOPED_TRACE(basliklar);
    const HamCevap c = iste("POST", kok() + "tema", tur + basliklar, tema);
    EXPECT_EQ(c.durum, 403);
    EXPECT_EQ(c.govde, "yalnız programın kendi sayfasından\n");
    EXPECT_EQ(baslik(c, "Content-Type"), "text/plain; charset=utf-8");
    // The refused POST sets no cookie, which shows that the theme handler never ran.
    EXPECT_EQ(baslik(c, "Set-Cookie"), "<yok>");
    guvenlikBasliklari(c);
  }
  // Only a POST is checked.
  EXPECT_EQ(iste("GET", kok(), "Sec-Fetch-Site: cross-site\r\n").durum, 200);
  // These are accepted: no headers at all, Origin null, same-origin with the matching Origin, and
  // Sec-Fetch-Site none. With yerinde=1 in the form the theme route answers 204 and sets the
  // cookie.
  for (const std::string& basliklar :
       {std::string(), std::string("Origin: null\r\n"), "Sec-Fetch-Site: same-origin\r\n" + origin,
        std::string("Sec-Fetch-Site: none\r\n")}) {
    SCOPED_TRACE(basliklar);
    const HamCevap c = iste("POST", kok() + "tema", tur + basliklar, tema);
    EXPECT_EQ(c.durum, 204);
    EXPECT_TRUE(baslik(c, "Set-Cookie").starts_with("tema=koyu")) << baslik(c, "Set-Cookie");
    guvenlikBasliklari(c);
  }
}

TEST_F(KapiTesti, BodyCapsByRoute) {
  const std::string tur = "Content-Type: application/x-www-form-urlencoded\r\n";
  // 70 KiB to a 64 KiB route: the handler gets no form, so no theme choice.
  const std::string dolgu = "&x=" + std::string(70 << 10, 'a');
  HamCevap c = iste("POST", kok() + "tema", tur, "tema=koyu" + dolgu);
  EXPECT_EQ(c.durum, 303);
  EXPECT_TRUE(baslik(c, "Set-Cookie").starts_with("tema=acik")) << baslik(c, "Set-Cookie");
  // Cutting the filler to 60 KiB gives 61440 + 9 bytes, under 65536, so the "koyu" choice arrives.
  c = iste("POST", kok() + "tema", tur, "tema=koyu" + dolgu.substr(0, 60 << 10));
  EXPECT_TRUE(baslik(c, "Set-Cookie").starts_with("tema=koyu")) << baslik(c, "Set-Cookie");

  // Exactly 64 MiB reaches the upload, which answers it as no upload of files (the
  // sides stay chosen); one byte more is answered with the limit before any handler.
  // Multipart, the upload form's kind: the cap counts a body's bytes whatever their kind,
  // and a URL-encoded body of 64 MiB, decoded a byte at a time, would take seconds under
  // the sanitizers for a branch the 64 KiB route above already takes.
  c = yukle(64u << 20);
  // At exactly the cap the body reaches the upload handler. Its error box is that handler's own
  // message, not the limit message.
  ASSERT_EQ(c.durum, 303);
  const std::string yuklemeHatasi = hataKutusu(iste("GET", baslik(c, "Location")));
  EXPECT_FALSE(yuklemeHatasi.starts_with("Dosyalar okunamadı: hepsi birlikte")) << yuklemeHatasi;
  EXPECT_TRUE(yuklemeHatasi.ends_with("dosyaları yeniden seçin.")) << yuklemeHatasi;
  // One byte over the cap is refused before any handler. The answer is a 303 to a stored page
  // under "sayfa/" whose box holds sinirMesaji, with 64 MB worked out from the cap.
  c = yukle((64u << 20) + 1);
  ASSERT_EQ(c.durum, 303);
  const std::string yer = baslik(c, "Location");
  ASSERT_TRUE(yer.starts_with(kok() + "sayfa/")) << yer;
  guvenlikBasliklari(c);
  const HamCevap sayfa = iste("GET", yer);
  EXPECT_EQ(sayfa.durum, 200);
  EXPECT_EQ(hataKutusu(sayfa),
            "Dosyalar okunamadı: hepsi birlikte 64 MB sınırını aşıyor. Her "
            "dosyada yalnız mutabakat dönemini bırakın.");
  // The stored page gives the same body on a second GET.
  EXPECT_EQ(iste("GET", yer).govde, sayfa.govde);
}

TEST_F(KapiTesti, EveryAnswerUnderTheTokenCarriesTheSecurityHeaders) {
  struct Durum {
    std::string_view yontem, rota;
    int durum;
  };
  // Under the token only GET of the root answers 200. Every other method and route here, including
  // a PUT and a POST to a stored page, gets 404 with the full headers and an HTML body.
  const Durum durumlar[] = {
      {"GET", "", 200},
      {"POST", "", 404},
      {"GET", "yok", 404},
      {"POST", "yok", 404},
      {"GET", "tema", 404},
      {"GET", "kapat", 404},
      {"GET", "sayfa/0123456789abcdef", 404},
      {"PUT", "", 404},
      {"POST", "sayfa/x", 404},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(std::string(d.yontem) + " " + std::string(d.rota));
    const HamCevap c = iste(d.yontem, kok() + std::string(d.rota));
    EXPECT_EQ(c.durum, d.durum);
    guvenlikBasliklari(c);
    EXPECT_EQ(baslik(c, "Content-Type"), "text/html; charset=utf-8");
    const std::string kutu = hataKutusu(c);
    // The 200 page has no error box. A GET of an unknown stored page says the page is gone, and
    // every other case gets the general not-found box.
    if (d.durum == 200)
      EXPECT_EQ(kutu, "<yok>");
    else if (d.rota.starts_with("sayfa/") && d.yontem == "GET")
      EXPECT_EQ(kutu,
                "Bu sayfa artık yok: program kapatılınca ya da yeni sayfalar açıldıkça "
                "eski sayfalar silinir.");
    else
      EXPECT_EQ(kutu,
                "Sayfa bulunamadı: bu adreste programın bir sayfası yok. Aşağıdan devam "
                "edebilir ya da tarayıcının Geri düğmesiyle dönebilirsiniz.");
  }
  // A HEAD answer has no body, so its bytes are read as they come.
  deneme::HamBaglanti b(port);
  // The HEAD request is written raw with Connection: close, so the test reads until the server
  // closes and searches the header bytes itself.
  ASSERT_TRUE(
      b.Gonder("HEAD " + kok() + " HTTP/1.1\r\nHost: " + host() + "\r\nConnection: close\r\n\r\n"));
  EXPECT_TRUE(b.Kapandi());
  EXPECT_TRUE(b.Artan().starts_with("HTTP/1.1 404 ")) << b.Artan();
  for (const std::string& satir : {"\r\nContent-Security-Policy: " + guvenlikPolitikasi() + "\r\n",
                                   std::string("\r\nX-Content-Type-Options: nosniff\r\n"),
                                   std::string("\r\nReferrer-Policy: no-referrer\r\n"),
                                   std::string("\r\nCache-Control: no-store\r\n")})
    EXPECT_NE(b.Artan().find(satir), std::string::npos) << satir;

  // The theme cookie reaches the page and its theme button.
  const HamCevap koyu = iste("GET", kok() + "?a=1", "Cookie: tema=koyu\r\n");
  EXPECT_TRUE(koyu.govde.starts_with("<!doctype html>\n<html lang=\"tr\" data-tema=\"koyu\">"));
  AyrikSayfa s(koyu.govde);
  const auto tema = s.Sinifli(GUMBO_TAG_FORM, "tema-form").at(0);
  // The theme form carries the current address with its query as a hidden value, so choosing a
  // theme can return to the same page. Its button is marked pressed for the cookie's theme.
  EXPECT_EQ(AyrikSayfa::Nitelik(s.Hepsi(GUMBO_TAG_INPUT, tema).at(0), "value"), kok() + "?a=1");
  EXPECT_EQ(AyrikSayfa::Nitelik(s.Hepsi(GUMBO_TAG_BUTTON, tema).at(0), "aria-pressed"), "true");
}

TEST_F(KapiTesti, KapatShowsTheClosingPageAndClosesOnceAfterAPause) {
  const auto bas = Saat::now();
  std::atomic<Saat::time_point> kapandi{};
  // The thread waits on the server's closing signal and records when it fired. The test then
  // measures that time against the start.
  std::jthread bekleyen([&] {
    sunucu->Kapat.Bekle();
    kapandi = Saat::now();
  });
  for (int i = 0; i < 2; ++i) {
    const HamCevap c = iste("POST", kok() + "kapat");
    // Closing must come after a pause. It is only asserted as not yet closed when the first answer
    // came within 250 ms, so a slow run does not fail for lack of time.
    if (i == 0 && Saat::now() - bas < std::chrono::milliseconds(250)) {
      EXPECT_FALSE(sunucu->Kapat.KapaliMi());
    }
    EXPECT_EQ(c.durum, 200);  // sent directly, not stored
    guvenlikBasliklari(c);
    AyrikSayfa s(c.govde);
    EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_H1).at(0)), "Program kapandı");
    EXPECT_TRUE(s.Sinifli(GUMBO_TAG_FORM, "tema-form").empty());
    EXPECT_TRUE(s.Hepsi(GUMBO_TAG_FOOTER).empty());
  }
  bekleyen.join();
  // The closing signal fires at least 300 ms after the test began.
  EXPECT_GE(kapandi.load() - bas, std::chrono::milliseconds(300));
  // The server goes on answering until the command line stops it.
  EXPECT_EQ(iste("GET", kok()).durum, 200);
}

}  // namespace
}  // namespace arayuz
