/*
 * Tests the start-up end to end through ana, and piece by piece through the parser, the usage text
 * and the mode checks. Server-mode starts run ana on a thread and wait for the address line in a
 * shared buffer. They then stop the server with a request to its page so that the thread can
 * finish. Other starts go through calistir and compare the exit code, the output and the error
 * text. The expected messages are written out in full, so any change to wording, flag order or
 * exit code shows up here.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ag/ag.h"
#include "arayuz/arayuz.h"
#include "cmd/norvak-tr/ana_ic.h"
#include "cmd/norvak-tr/deneme_test.h"
#include "cmd/norvak-tr/komut.h"
#include "sistem/gecici_test.h"

namespace komut {
namespace {

using deneme::adresBekle;
using deneme::Calisma;
using deneme::calistir;
using deneme::iste;
using deneme::OrtakTampon;

// A clean server start must end its output with this line, after the address line.
constexpr std::string_view kSunucuSatiri =
    "Sayfa açılmazsa bu adresi tarayıcıya yapıştırın. Kapatmak için bu pencereyi kapatın.\n";

// A start in server mode, closed from its page once its two lines are out.
Calisma sunucuKapat(const std::vector<std::string>& argumanlar) {
  // The buffer is shared with the thread that runs ana, so the address can be read while the
  // server is still running.
  OrtakTampon tampon;
  std::ostream cikti(&tampon);
  std::istringstream g;
  std::ostringstream h;
  int kod = -1;
  // ana blocks for as long as the server runs, and it sets kod only when it returns.
  std::jthread kip([&] { kod = ana(argumanlar, g, cikti, h); });
  const std::string adres = adresBekle(tampon);
  EXPECT_FALSE(adres.empty()) << h.str();
  if (!adres.empty()) {
    const std::size_t bolu = adres.find('/', std::string_view("http://").size());
    const int port = std::stoi(adres.substr(adres.rfind(':', bolu) + 1));
    // The page's path followed by "kapat" asks the server to stop, and status 200 means it
    // accepted the request.
    EXPECT_EQ(iste(port, "POST", adres.substr(bolu) + "kapat").durum, 200);
  }
  // The join comes before kod and the buffer are read, so both hold the finished start's values.
  kip.join();
  return {kod, tampon.Metin(), h.str()};
}

TEST(Ana, ChoosesTheModeAndTheExitCode) {
  // The server starts; -cikti alone makes no single run.
  for (const auto& argumanlar : std::vector<std::vector<std::string>>{
           {"-tarayici=false"}, {"-cikti", "x", "--tarayici=false"}}) {
    // A clean server start prints the address line first, then the closing hint, and writes
    // nothing to the error stream.
    const Calisma s = sunucuKapat(argumanlar);
    EXPECT_EQ(s.kod, 0);
    EXPECT_TRUE(s.cikti.starts_with("Norvak açık: http://127.0.0.1:")) << s.cikti;
    EXPECT_TRUE(s.cikti.ends_with(kSunucuSatiri)) << s.cikti;
    EXPECT_EQ(s.hata, "");
  }

  // Parsing stops at banka.xlsx, so the "-banka" after it is positional as well. Both are named in
  // the error, and the code is 1 rather than 2 because this is no flag error.
  const Calisma bayraksiz = calistir({"-devam", "banka.xlsx", "-banka"});
  EXPECT_EQ(bayraksiz.kod, 1);
  EXPECT_EQ(bayraksiz.hata,
            "norvak-tr: bayraksız dosya: banka.xlsx, -banka; dosyayı -banka, -pazaryeri ya da "
            "-odeme ile verin\n");

  // -devam alone makes a single run, which fails because no bank file was given. The run prints
  // nothing to output and shows no prompt.
  const Calisma devam = calistir({"-devam"});
  EXPECT_EQ(devam.kod, 1);
  EXPECT_EQ(devam.hata, "norvak-tr: banka ekstresi seçilmedi\n");
  EXPECT_EQ(devam.cikti, "");

  // Each parse error exits with 2, and its line is followed by the whole usage text.
  for (const auto& [argumanlar, satir] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"-bilinmeyen"}, "norvak-tr: tanımsız bayrak: -bilinmeyen\n"},
           {{"-port", "x"}, "norvak-tr: -port için geçersiz değer \"x\": tam sayı olmalı\n"},
           {{"-tarayici=belki"},
            "norvak-tr: -tarayici için geçersiz değer \"belki\": true ya da false olmalı\n"},
           {{"-banka"}, "norvak-tr: -banka bir değer bekliyor\n"},
           {{"---x"}, "norvak-tr: bayrak yazımı hatalı: ---x\n"},
       }) {
    const Calisma s = calistir(argumanlar);
    EXPECT_EQ(s.kod, 2) << satir;
    EXPECT_EQ(s.hata, satir + kullanimMetni());
  }
  // "--h" is help too, since two dashes act as one. Help goes to the error stream with code 0.
  for (const char* yardim : {"-h", "-help", "--h"}) {
    const Calisma s = calistir({yardim});
    EXPECT_EQ(s.kod, 0);
    EXPECT_EQ(s.hata, kullanimMetni());
  }
}

#ifndef _WIN32
// Started with nothing, as by a double click: the server mode, and the browser opened at
// its address (a stand-in first in PATH records what it was given).
TEST(Ana, NoArgumentsOpenTheWebInterface) {
  // A script with the opener's name is put first in PATH. It writes its arguments one per line to
  // a side file and then renames that file, so the record appears only when it is complete.
  sistem::deneme::GeciciKlasor k;
  const std::string kayit = (k / "kayit").string();
  sistem::deneme::dosyaYaz(k / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + kayit +
                                               ".yeni\"\nmv \"" + kayit + ".yeni\" \"" + kayit +
                                               "\"\n");
  std::filesystem::permissions(k / "xdg-open", std::filesystem::perms::owner_all);
  const char* eski = ::getenv("PATH");
  const std::string eskiYol = eski != nullptr ? eski : "";
  ::setenv("PATH", (k.yol().string() + ":" + eskiYol).c_str(), 1);
  const Calisma s = sunucuKapat({});
  ::setenv("PATH", eskiYol.c_str(), 1);
  EXPECT_EQ(s.kod, 0);
  const std::string adres =
      s.cikti.substr(0, s.cikti.find('\n')).substr(std::string_view("Norvak açık: ").size());
  // The opener may still be running after the server closes, so the test waits up to 500 × 10 ms,
  // that is 5 s, for the record.
  for (int i = 0; i < 500 && !std::filesystem::exists(kayit); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The opener got exactly one argument: the address named on the first output line.
  EXPECT_EQ(sistem::deneme::dosyaOku(kayit), adres + "\n");
}
#endif

TEST(Ana, ServerModeErrorWaitsForOneLine) {
  // Holding this port open makes the server fail to listen on it.
  const auto sahip = ag::Dinleyici::Ac(0);
  ASSERT_TRUE(sahip);
  const std::string port = std::to_string(sahip->Port());
  // One input has a line to read and one is empty. The error must neither read past one line nor
  // block at end of input.
  for (const char* girdi : {"\nikinci satır\n", ""}) {
    std::istringstream g(girdi);
    std::ostringstream c, h;
    EXPECT_EQ(ana(std::vector<std::string>{"-port", port, "-tarayici=false"}, g, c, h), 1);
    const std::string yazilan = h.str();
    EXPECT_EQ(yazilan, "norvak-tr: 127.0.0.1:" + port +
                           " adresini başka bir program kullanıyor; o programı kapatın ya da "
                           "başka bir bağlantı noktası seçin\nKapatmak için Enter'a basın.\n");
    EXPECT_EQ(c.str(), "");
    // One line taken, the rest left.
    std::string kalan;
    std::getline(g, kalan);
    // The first, empty line was the one consumed, so the second line is still there to read.
    EXPECT_EQ(kalan, *girdi == '\0' ? "" : "ikinci satır");
  }
}

TEST(Ayristir, FollowsTheFlagRules) {
  // Traced through: -sayfa appends twice, 0x1F is 31, -devam then -devam=false leaves false,
  // -tarayici=0 is false, -cikti takes "-x" as its value, and -banka splits at the first '='. "--"
  // then turns the rest into positional arguments even though they look like flags.
  const ayristirma a = ayristir(std::vector<std::string>{
      "-sayfa", "a.xlsx:Sayfa1", "--sayfa=b.xlsx:Veri", "-port=0x1F", "-devam", "-devam=false",
      "-tarayici=0", "-cikti", "-x", "-banka=b=c.csv", "--", "-odeme", "y"});
  ASSERT_EQ(a.hata, "");
  EXPECT_EQ(a.b.ayar.sayfalar, (std::vector<std::string>{"a.xlsx:Sayfa1", "b.xlsx:Veri"}));
  EXPECT_EQ(a.b.port, 31);
  EXPECT_FALSE(a.b.ayar.devam);
  EXPECT_FALSE(a.b.tarayici);
  EXPECT_EQ(a.b.ayar.cikti, "-x");
  EXPECT_EQ(a.b.ayar.banka, "b=c.csv");
  EXPECT_EQ(a.b.ayar.odeme, "");
  EXPECT_EQ(a.b.konumlu, (std::vector<std::string>{"-odeme", "y"}));
  // A lone dash is an argument, not a flag.
  EXPECT_EQ(ayristir(std::vector<std::string>{"-", "-devam"}).b.konumlu,
            (std::vector<std::string>{"-", "-devam"}));
}

TEST(CliKipi, OnlyTheSingleRunsFlagsMakeOne) {
  cliAyar a;
  a.cikti = "x.html";
  a.pTaraf = "hepsiburada";
  // The output file and a -taraf flag alone make no command-line run.
  EXPECT_FALSE(cliKipi({}, a).first);
  // Each change adds a single-run flag of text, on/off or list kind, and each one alone must start
  // a command-line run with no error.
  for (const auto& degistir : std::vector<void (*)(cliAyar&)>{
           [](cliAyar& c) { c.taraflar = "x: Y"; }, [](cliAyar& c) { c.devam = true; },
           [](cliAyar& c) { c.odemeTurleri = {"a:b"}; }, [](cliAyar& c) { c.odeme = "x"; }}) {
    cliAyar b = a;
    degistir(b);
    const auto [komutSatiri, hata] = cliKipi({}, b);
    EXPECT_TRUE(komutSatiri);
    EXPECT_FALSE(hata);
  }
}

TEST(KlasorBayraklari, ChecksTheFolderModesFlagsInOrder) {
  struct durum {
    const char* ad;
    void (*degistir)(cliAyar&);
    const char* hata;  // nullptr: the flags pass
  };
  const std::vector<durum> durumlar = {
      {"a folder alone", [](cliAyar&) {}, nullptr},
      {"a month of the folder", [](cliAyar& a) { a.ay = "2026-10"; }, nullptr},
      {"a month without the folder",
       [](cliAyar& a) {
         a.klasor.clear();
         a.ay = "2026-10";
       },
       "-ay yalnız -klasor ile verilir"},
      {"a panel without the folder",
       [](cliAyar& a) {
         a.klasor.clear();
         a.panel = "Müşteri";
         a.ay = "2026-10";
       },
       "-musteri-paneli yalnız -klasor ile verilir"},
      {"a panel and a month",
       [](cliAyar& a) {
         // A single-run flag is set too, yet the panel-and-month message comes first.
         a.panel = "Müşteri";
         a.ay = "2026-10";
         a.banka = "b.csv";
       },
       "-musteri-paneli ile -ay verilmez: panel müşterinin son 12 ayını kapsar"},
      {"single-run flags",
       [](cliAyar& a) {
         // The names are reported in the check's fixed order rather than the order set here. The
         // bad month goes unreported because flag conflicts are checked first.
         a.sutunlar = {"b.csv:tutar=Tutar"};
         a.banka = "b.csv";
         a.ay = "2026-1";
       },
       "-klasor ile -banka, -sutun verilmez: klasör kipinde dosyalar klasörden, seçimleri "
       "müşterinin profilinden gelir"},
      {"every single-run flag",
       [](cliAyar& a) {
         // Every single-run flag at once, which pins down both the full list and its order.
         a.pazaryeri = a.odeme = a.banka = a.taraflar = "x";
         a.devam = true;
         for (auto* liste : {&a.devamDosyalari, &a.tarihBicimleri, &a.odemeTarihiBicimleri,
                             &a.ondaliklar, &a.sutunlar, &a.odemeTurleri, &a.sayfalar})
           liste->push_back("x");
       },
       "-klasor ile -pazaryeri, -odeme, -banka, -taraflar, -devam, -devam-dosya, -tarih-bicimi, "
       "-odeme-tarihi-bicimi, -ondalik, -sutun, -odeme-turu, -sayfa verilmez: klasör kipinde "
       "dosyalar klasörden, seçimleri müşterinin profilinden gelir"},
      {"a one-digit month", [](cliAyar& a) { a.ay = "2026-1"; },
       "-ay \"2026-1\": ay klasörleri gibi YYYY-AA yazılır (ör. 2026-10)"},
      {"month 13", [](cliAyar& a) { a.ay = "2026-13"; },
       "-ay \"2026-13\": ay klasörleri gibi YYYY-AA yazılır (ör. 2026-10)"},
      {"a month with a space", [](cliAyar& a) { a.ay = " 2026-10"; },
       "-ay \" 2026-10\": ay klasörleri gibi YYYY-AA yazılır (ör. 2026-10)"},
  };
  for (const durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Each case starts from the folder "K" plus one change. The cases that clear the folder set
    // -ay or -musteri-paneli, so cliKipi still runs the folder checks.
    cliAyar a;
    a.klasor = "K";
    d.degistir(a);
    const auto [komutSatiri, hata] = cliKipi({}, a);
    EXPECT_TRUE(komutSatiri);
    if (d.hata == nullptr) {
      EXPECT_FALSE(hata) << hata->Metin();
    } else {
      ASSERT_TRUE(hata);
      EXPECT_EQ(hata->Metin(), d.hata);
    }
  }
}

// A flag error of the folder mode ends the start before any mode, with no Enter prompt.
TEST(Ana, RefusesTheFolderModesFlagsBeforeAnyMode) {
  for (const auto& [argumanlar, satir] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"-ay", "2026-10"}, "norvak-tr: -ay yalnız -klasor ile verilir\n"},
           {{"-klasor", "K", "-ay=2026-13"},
            "norvak-tr: -ay \"2026-13\": ay klasörleri gibi YYYY-AA yazılır (ör. 2026-10)\n"},
           {{"-klasor", "K", "-musteri-paneli", "M", "-ay", "2026-10"},
            "norvak-tr: -musteri-paneli ile -ay verilmez: panel müşterinin son 12 ayını "
            "kapsar\n"},
       }) {
    // The input holds a line so that a wait for Enter, if one happened, could not block the test.
    const Calisma s = calistir(argumanlar, "\n");
    EXPECT_EQ(s.kod, 1);
    EXPECT_EQ(s.hata, satir);
    EXPECT_EQ(s.cikti, "");
  }
}

// The usage text for the flags the program has, byte for byte.
TEST(KullanimMetni, ListsTheFlagsInByteOrder) {
  // Every flag's help text, value word, default and place in the sort is pinned here. A name sorts
  // before a longer name it is a prefix of, as -odeme before -odeme-taraf.
  EXPECT_EQ(
      kullanimMetni(),
      "Dosya vermeden açılırsa sayfa tarayıcıda açılır. -banka ile verilen dosyalar komut "
      "satırında çalışır;\n"
      "orada sütunlar, tarih biçimi ve ondalık işareti otomatik seçilir ve aşağıdaki seçeneklerle "
      "değiştirilir.\n"
      "Dosya adı klasörsüz (banka.xlsx) ya da verildiği gibi yazılır; alan adları: tarih, "
      "aciklama, tutar, borc, alacak, yon, karsiTaraf, tur,\n"
      "odemeEmri, odemeTarihi, satirNo, hakedis, ref, komisyon, ucret, paraBirimi.\n"
      "  -ay string\n    \tklasör kipinde yalnız bu ay, YYYY-AA (ör. 2026-10)\n"
      "  -banka string\n    \tbanka ekstreleri, virgülle\n"
      "  -cikti string\n    \tkomut satırı çalıştırmasında rapor dosyası (default "
      "\"rapor.html\")\n"
      "  -devam\n    \tbanka açıklamaları alt satıra devam ediyor (sayfadaki kutu)\n"
      "  -devam-dosya value\n    \taçıklamaları alt satıra devam eden banka dosyası, dosya adı; "
      "tekrarlanabilir\n"
      "  -klasor string\n    \tçalışma klasörü: her müşterinin her ayı çalıştırılır, özetler "
      "ayların klasörüne yazılır; bir ay durursa ya da bir klasör okunmazsa program 1 koduyla "
      "çıkar\n"
      "  -musteri-paneli string\n    \tklasör kipinde bu müşterinin panel dosyasını, ayların "
      "son işlenişinden, müşterinin panel klasörüne yazar; aylar işlenmez\n"
      "  -odeme string\n    \tödeme kuruluşu dosyaları, virgülle; ör. paytr=ozet.json\n"
      "  -odeme-taraf string\n    \tiyzico ya da paytr (default \"iyzico\")\n"
      "  -odeme-tarihi-bicimi value\n    \tpazar yeri dosyasındaki ödeme tarihinin biçimi, "
      "dosya:biçim; tekrarlanabilir\n"
      "  -odeme-turu value\n    \tpazar yeri dosyasında ödeme satırının türü, dosya:tür; "
      "tekrarlanabilir\n"
      "  -ondalik value\n    \tyazıyla girilmiş tutarların ondalık işareti, dosya:, ya da "
      "dosya:.; tekrarlanabilir\n"
      "  -pazaryeri string\n    \tpazar yeri dosyaları, virgülle; dosyanın kimden olduğu önüne "
      "yazılabilir: hepsiburada=hb.xlsx\n"
      "  -pazaryeri-taraf string\n    \ttrendyol ya da hepsiburada (default \"trendyol\")\n"
      "  -port int\n    \tdinlenecek port (0: boş bir port)\n"
      "  -sayfa value\n    \tokunacak çalışma sayfası, dosya:ad; tekrarlanabilir\n"
      "  -sutun value\n    \tbir alanın sütunu, dosya:alan=başlık (başlık boşsa alan seçilmez); "
      "tekrarlanabilir\n"
      "  -taraflar string\n    \tbanka açıklamasında aranacak kelimeler, sayfadaki kutu gibi; "
      "satırlar ; ile ayrılır: \"trendyol: TRENDYOL, DSM GRUP; iyzico: IYZICO\"\n"
      "  -tarayici\n    \tsayfayı tarayıcıda aç (default true)\n"
      "  -tarih-bicimi value\n    \tyazıyla girilmiş tarihlerin biçimi, dosya:biçim, sayfadaki "
      "gibi (GG.AA.YYYY SS:DK); tekrarlanabilir\n");
}

}  // namespace
}  // namespace komut
