/*
 * Tests the server mode and the error printer of the command. The first test runs `sunucu` on a
 * background thread and learns its address only from the printed text, which `adresBekle` reads
 * from the shared buffer. It then serves one GET on the printed root, checks that a second server
 * on the same port fails without printing, and posts to the close path, expecting the thread to
 * return successfully soon after. The second test fixes `hataYaz`'s layout: the error line first,
 * then the hint for a choice error (even one wrapped further with %w), then the unreadable-file
 * note.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>

#include "arayuz/arayuz.h"
#include "cmd/norvak-tr/deneme_test.h"
#include "cmd/norvak-tr/komut.h"
#include "temel/bicim.h"

namespace komut {
namespace {

using Saat = std::chrono::steady_clock;
using deneme::adresBekle;
using deneme::iste;
using deneme::OrtakTampon;

TEST(Sunucu, PrintsTheTwoLinesServesAndReturnsSoonAfterClosing) {
  // The server thread writes through `cikti` while `adresBekle` reads the same buffer on this
  // thread.
  OrtakTampon tampon;
  std::ostream cikti(&tampon);
  temel::Durum sonuc;
  Saat::time_point bitti;
  // With port 0 the real port is known only from the printed address; the result and the end time
  // are written by the thread and read after the join.
  std::jthread kip([&] {
    sonuc = sunucu(cikti, 0, false);
    bitti = Saat::now();
  });
  const std::string adres = adresBekle(tampon);
  ASSERT_FALSE(adres.empty()) << tampon.Metin();
  EXPECT_EQ(tampon.Metin(),
            "Norvak açık: " + adres +
                "\nSayfa açılmazsa bu adresi tarayıcıya yapıştırın. Kapatmak için bu pencereyi "
                "kapatın.\n");
  // "http://127.0.0.1:<port>/<token>/"
  const std::string onek = "http://127.0.0.1:";
  ASSERT_TRUE(adres.starts_with(onek));
  const std::size_t bolu = adres.find('/', onek.size());
  const int port = std::stoi(adres.substr(onek.size(), bolu - onek.size()));
  const std::string kok = adres.substr(bolu);
  // 34 is the leading and the trailing slash around a 32-character token.
  EXPECT_EQ(kok.size(), 34u);

  EXPECT_EQ(iste(port, "GET", kok).durum, 200);

  // A second server on the same port cannot listen.
  std::ostringstream ikinci;
  // The first server still holds `port`, so this call must fail, and it must not print the two
  // lines.
  const auto mesgul = sunucu(ikinci, port, false);
  ASSERT_FALSE(mesgul);
  EXPECT_TRUE(ikinci.str().empty());

  // Taken before the close request is sent, so the bound below covers the request as well as the
  // server's shutdown.
  const auto kapat = Saat::now();
  EXPECT_EQ(iste(port, "POST", kok + "kapat").durum, 200);
  // Joined before `sonuc` and `bitti` are read, since the thread writes both.
  kip.join();
  EXPECT_TRUE(sonuc) << sonuc.error().Metin();
  EXPECT_LT(bitti - kapat, std::chrono::milliseconds(2300));
}

TEST(HataYaz, PrintsTheLineTheHintAndTheNoteInOrder) {
  // Wrapped twice: first marked as a choice error, then as unreadable with a two-line note. The
  // expected text puts the note last.
  const temel::Hata okunamayan =
      okunamadiOlarak(secimHatasiOlarak(temel::Hata("banka.xlsx: bozuk")), "not 1\nnot 2\n");
  std::ostringstream w;
  hataYaz(w, okunamayan, true);
  EXPECT_EQ(w.str(),
            "norvak-tr: banka.xlsx: bozuk\n"
            "Komut satırında sütunlar ve biçimler otomatik seçilir; -sutun, -tarih-bicimi, "
            "-ondalik, -devam, -devam-dosya, -odeme-turu ve -sayfa ile değiştirilir (-h), ya da "
            "programı dosya vermeden açıp sayfadaki kutuları kullanın.\n"
            "Dosya okunamadı. Destek isterseniz aşağıdaki notu iletin; dosyanın kendisini "
            "göndermeyin:\n"
            "not 1\nnot 2\n");

  std::ostringstream tek;
  // An error without either mark prints its line only.
  hataYaz(tek, temel::Hata("banka ekstresi seçilmedi"), true);
  EXPECT_EQ(tek.str(), "norvak-tr: banka ekstresi seçilmedi\n");

  // Wrapped further, a choice error still brings its hint.
  std::ostringstream sarili;
  // The choice mark survives a further %w wrapping, so the hint still follows the prefixed line.
  hataYaz(sarili, temel::Hataf("x: %w", secimHatasiOlarak(temel::Hata("y"))), false);
  EXPECT_TRUE(sarili.str().starts_with("norvak-tr: x: y\nKomut satırında")) << sarili.str();
}

}  // namespace
}  // namespace komut
