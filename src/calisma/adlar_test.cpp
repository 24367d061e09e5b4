/*
 * Table-driven tests of the name checks. Each row gives an input and the expected outcome, and
 * each failure report names the input. The folder and file name tables walk the checks in their
 * order, so each expected message is that of the first test the name fails. The last tests cover
 * the device, month and junk predicates and the temporary names of the safe write.
 */
#include "calisma/adlar.h"

#include <gtest/gtest.h>

#include <string>

namespace calisma {
namespace {

// Builds names of a chosen length in code points; for example, 80 copies of the two-byte 'ş' sit
// exactly on the folder limit.
std::string tekrar(std::string_view parca, int kez) {
  std::string s;
  for (int i = 0; i < kez; ++i) s += parca;
  return s;
}

// Each case gives either the cleaned name or the message of the first failing test.
TEST(KlasorAdi, CleansOrRefusesAName) {
  const std::string harfYok = "müşteri adında harf ya da rakam yok";
  // The device message follows the quoted cleaned name, so each device case below prepends that
  // quoted name.
  const std::string aygit = " Windows'ta bir aygıtın adı ve klasör adı olamaz; adı uzatın";
  // The no-break space before 'Işık' is trimmed as white space and the trailing dot removed, while
  // the inner 'Ltd.' stays. 'COM10' passes because only a single digit makes a device name. U+0085
  // is a C1 control, U+200B a format character and U+0327 a combining mark, and each meets its own
  // message.
  const struct {
    std::string ad;
    std::string temiz;
    std::string hata;
  } durumlar[] = {
      {"  Ali Veli.  ", "Ali Veli", ""},
      {"\u00a0Işık Ltd. Şti.", "Işık Ltd. Şti", ""},
      {". . .  ", "", harfYok},
      {"---", "", harfYok},
      {tekrar("ş", 80), tekrar("ş", 80), ""},
      {tekrar("ş", 81), "", "müşteri adı çok uzun (en çok 80 harf)"},
      {".gizli", "", "müşteri adı nokta ile başlayamaz"},
      {"con", "", "\"con\"" + aygit},
      {"  Con.Ltd ", "", "\"Con.Ltd\"" + aygit},
      {"LPT9", "", "\"LPT9\"" + aygit},
      {"com³", "", "\"com³\"" + aygit},
      {"COM10", "COM10", ""},
      {"a\tb", "", "müşteri adında görünmeyen bir işaret var"},
      {"a\u0085b", "", "müşteri adında görünmeyen bir işaret var"},
      {"a\u200bb", "",
       "müşteri adında ekranda görünmeyen bir işaret var (ad başka bir yerden kopyalanırken "
       "karışmış olabilir). Adı silip klavyeden yeniden yazın"},
      {"Kac\u0327ar", "",
       "müşteri adındaki harflerden biri iki parçalı yazılmış (ör. c ile ayrı bir çengel); adı "
       "klavyeden yeniden yazın"},
      {"A/B", "", "müşteri adında < > : \" / \\ | ? * işaretleri olamaz"},
      {"A:B", "", "müşteri adında < > : \" / \\ | ? * işaretleri olamaz"},
      {"Ali\xff", "", "müşteri adı okunamadı"},
  };
  for (const auto& d : durumlar) {
    const auto sonuc = KlasorAdi(d.ad);
    if (d.hata.empty()) {
      // ASSERT ends the test at the first wrong case, so *sonuc below is read only from a success.
      ASSERT_TRUE(sonuc) << d.ad << ": " << sonuc.error().Metin();
      EXPECT_EQ(*sonuc, d.temiz) << d.ad;
    } else {
      // Likewise, error() is read only after the result is known to have failed.
      ASSERT_FALSE(sonuc) << d.ad;
      EXPECT_EQ(sonuc.error().Metin(), d.hata) << d.ad;
    }
  }
}

// Each case gives the message of the first failing test, or none for a usable name.
TEST(DosyaAdiUygun, RefusesNamesTheFolderCannotTake) {
  const std::string isaret = "dosya adında < > : \" / \\ | ? * ya da görünmeyen bir işaret var";
  const std::string kenar = "dosya adı boşlukla ya da noktayla bitiyor ya da boşlukla başlıyor";
  const std::string okumaz = "bu adda bir dosyayı program okumaz";
  const std::string kendi = "bu ad programın kendi dosyalarından birinin adı";
  const std::string bicim = "bu biçim okunmaz (okunanlar .xlsx, .xls, .csv, .txt, .json)";
  // 146 'ş' plus '.csv' makes exactly 150 code points and passes; one more is refused. The
  // no-break space and U+3000 at the edges are caught by the code point scan, not by the ASCII
  // checks. 'Ozet.json' passes because the own-name test is case-sensitive.
  const struct {
    std::string ad;
    std::string hata;
  } durumlar[] = {
      {"ekstre.XLSM", ""},
      {"Ekim ödemeleri.csv", ""},
      {tekrar("ş", 146) + ".csv", ""},
      {tekrar("ş", 147) + ".csv", "dosya adı çok uzun (en çok 150 harf)"},
      {"", "dosya adı okunamadı"},
      {"ekstre\xff.csv", "dosya adı okunamadı"},
      {"a/b.csv", isaret},
      {"a?.csv", isaret},
      {"a\tb.csv", isaret},
      {"a\u0085b.csv", isaret},
      {"a\u200bb.csv",
       "dosya adında ekranda görünmeyen bir işaret var. Dosyanın adını elle yeniden yazın, sonra "
       "dosyayı yeniden getirin"},
      {"ekstre.csv ", kenar},
      {"ekstre.csv.", kenar},
      {" ekstre.csv", kenar},
      {"\u00a0ekstre.csv", kenar},
      {"ekstre.csv\u3000", kenar},
      {"~$ekstre.xlsx", okumaz},
      {".ekstre.csv", okumaz},
      {"nul.csv", okumaz},
      {"COM1.xlsx", okumaz},
      {"ozet.json", kendi},
      {"profil.json.yeni", kendi},
      {"Ozet.json", ""},
      {"ekstre.PDF", "PDF okunmaz; dökümü Excel ya da CSV olarak indirin"},
      {"ekstre.ods", bicim},
      {"ekstre", bicim},
  };
  for (const auto& d : durumlar) {
    const auto sonuc = DosyaAdiUygun(d.ad);
    // An empty string stands for success, so one comparison covers both outcomes.
    EXPECT_EQ(sonuc ? "" : sonuc.error().Metin(), d.hata) << d.ad;
  }
}

TEST(Adlar, DeviceMonthAndJunkNames) {
  // Each row checks all three predicates at once. The empty name is none of them, 'nul .x' is a
  // device because spaces before the first dot are dropped, and '2026-10 ' fails the month test on
  // its length.
  const struct {
    std::string ad;
    bool aygit, ay, cop;
  } durumlar[] = {
      {"com1.txt", true, false, false},    {"Lpt²", true, false, false},
      {"nul .x", true, false, false},      {"CONOUT$", true, false, false},
      {"COM10", false, false, false},      {"CONSOLE", false, false, false},
      {"LPT", false, false, false},        {"2026-10", false, true, false},
      {"0001-01", false, true, false},     {"9999-12", false, true, false},
      {"0000-01", false, false, false},    {"2026-1", false, false, false},
      {"2026-00", false, false, false},    {"2026-13", false, false, false},
      {"2026/10", false, false, false},    {"26-10", false, false, false},
      {"2026-10 ", false, false, false},   {"Thumbs.DB", false, false, true},
      {"DESKTOP.INI", false, false, true}, {"~$rapor.xlsx", false, false, true},
      {".x", false, false, true},          {"desktop.ini.bak", false, false, false},
      {"x~$", false, false, false},        {"", false, false, false},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(aygitAdi(d.ad), d.aygit) << d.ad;
    EXPECT_EQ(ayAdi(d.ad), d.ay) << d.ad;
    EXPECT_EQ(cop(d.ad), d.cop) << d.ad;
  }
}

TEST(Adlar, TemporaryFilesOfTheSafeWrite) {
  // The tag sits between the target name and '.yeni', with a dot of its own.
  EXPECT_EQ(geciciAdi("ozet.json", "0123456789abcdef"), "ozet.json.0123456789abcdef.yeni");
  const struct {
    const char* ad;
    // An upper-case tag, one of 15 or 17 digits, one with 'g', or one after a dash fails both
    // checks. 'xozet.json...' and 'kdv.json...' are new-form names that belong to other targets.
    bool yeniBicim;  // geciciAdiMi
    bool ozetin;     // geciciMi of "ozet.json"
  } durumlar[] = {
      {"ozet.json.0123456789abcdef.yeni", true, true},
      {"ozet.json.yeni", false, true},
      {"kdv.json.0123456789abcdef.yeni", true, false},
      {"xozet.json.0123456789abcdef.yeni", true, false},
      {"ozet.json.0123456789ABCDEF.yeni", false, false},
      {"ozet.json.0123456789abcde.yeni", false, false},
      {"ozet.json.0123456789abcdefa.yeni", false, false},
      {"ozet.json.0123456789abcdeg.yeni", false, false},
      {"ozet.json-0123456789abcdef.yeni", false, false},
      {"ozet.json.0123456789abcdef.yeni.yeni", false, false},
      {".0123456789abcdef.yeni", false, false},
      {"ozet.json", false, false},
      {"ozet.json.yeni.bak", false, false},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(geciciAdiMi(d.ad), d.yeniBicim) << d.ad;
    EXPECT_EQ(geciciMi(d.ad, "ozet.json"), d.ozetin) << d.ad;
  }
}

}  // namespace
}  // namespace calisma
