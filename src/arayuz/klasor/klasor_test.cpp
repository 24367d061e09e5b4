/*
 * Tests the folder helpers against real temporary folders. An empty path is refused before the
 * disk is touched. Paths reach the opener untrimmed. The failure text is chosen by the error's
 * kind, by whether creation was asked for, and by what the disk holds when the text is made. The
 * default folder is built under a home folder that is given, and is empty when that folder is
 * missing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "arayuz/klasor/klasor_ic.h"
#include "sistem/gecici_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::GeciciKlasor;

// Only the quoted checkbox label is kept here. The expected texts are rebuilt around it, so a
// change to the label or to the sentence around it shows up.
constexpr std::string_view kKutu = "\"Bu klasör yoksa oluştur\"";

TEST(KlasorAcik, AnEmptyPathAsksForOne) {
  auto k = klasorAcik("");
  ASSERT_FALSE(k);
  EXPECT_EQ(k.error().Metin(), "klasörün yolunu yapıştırın (ör. C:\\Ajans\\Calisma)");
  // The empty-path error is not a missing-folder error. So klasorHatasiMetni shows its text as it
  // is and does not offer the checkbox.
  EXPECT_FALSE(k.error().Mi(calisma::ErrKlasorYok));
}

TEST(KlasorAcik, HandsThePathOnUntrimmed) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows cannot hold a folder whose name ends in a blank";
#endif
  GeciciKlasor g;
  // A folder whose name ends in a blank opens only when the blank is kept.
  fs::create_directories(g / "ajans " / "musteriler");
  const std::string yol = (g / "ajans ").string();
  auto k = klasorAcik(yol);
  ASSERT_TRUE(k) << k.error().Metin();
  EXPECT_EQ((*k)->Yol, yol);

  // A leading blank is kept as well. It then names a folder that does not exist, not the one made
  // above.
  auto bosluklu = klasorAcik(" " + yol);
  ASSERT_FALSE(bosluklu);
  EXPECT_TRUE(bosluklu.error().Mi(calisma::ErrKlasorYok)) << bosluklu.error().Metin();

  auto eksik = klasorAcik((g / "yok").string());
  ASSERT_FALSE(eksik);
  EXPECT_TRUE(eksik.error().Mi(calisma::ErrKlasorYok));
}

TEST(KlasorHatasiMetni, FourTextsByTheKindOfTheFailure) {
  GeciciKlasor g;
  fs::create_directories(g / "bos");
  fs::create_directories(g / "dolu");
  sistem::deneme::dosyaYaz(g / "dolu" / "not.txt", "x");
  sistem::deneme::dosyaYaz(g / "dosya", "x");

  // Opens the path expecting it to fail and returns the error. An unexpected success becomes a
  // plain error, so the comparisons below fail and do not crash.
  const auto hatasi = [](const fs::path& yol) {
    auto k = klasorAcik(yol.string());
    EXPECT_FALSE(k) << yol;
    return k ? temel::Hata("açıldı") : k.error();
  };

  const std::string yok = (g / "yok").string();
  const temel::Hata yokHata = hatasi(yok);
  EXPECT_EQ(klasorHatasiMetni(yok, yokHata, false),
            "Çalışma klasörü: " + yokHata.Metin() + ". Klasörü program oluştursun istiyorsanız " +
                std::string(kKutu) + " kutusunu işaretleyip yeniden deneyin.");
  // When creation was asked for, a missing folder gets only the opener's own text, with no hint
  // about the checkbox.
  EXPECT_EQ(klasorHatasiMetni(yok, yokHata, true), "Çalışma klasörü: " + yokHata.Metin());

  // A file where the folder should be is "no folder" as well.
  const std::string dosya = (g / "dosya").string();
  const temel::Hata dosyaHata = hatasi(dosya);
  EXPECT_EQ(klasorHatasiMetni(dosya, dosyaHata, true), "Çalışma klasörü: " + dosyaHata.Metin());

  const std::string dolu = (g / "dolu").string();
  // A folder that holds files gets the same refusal whether or not creation was asked for. The
  // checkbox branch is taken only for a missing folder that was not asked to be made.
  for (bool olustur : {false, true})
    EXPECT_EQ(klasorHatasiMetni(dolu, hatasi(dolu), olustur),
              "Çalışma klasörü: " + dolu +
                  " klasöründe başka dosyalar var ve bir çalışma klasörü değil. Program dolu bir "
                  "klasörü çalışma klasörü yapmaz. Yeni ya da boş bir klasörün yolunu yazın.");

  const std::string bos = (g / "bos").string();
  EXPECT_EQ(klasorHatasiMetni(bos, hatasi(bos), false),
            "Çalışma klasörü: " + bos +
                " boş bir klasör, henüz bir çalışma klasörü değil. Program onu hazırlasın "
                "istiyorsanız " +
                std::string(kKutu) + " kutusunu işaretleyip yeniden deneyin.");

  // The folder is listed when the message is made, not when the opening failed.
  const temel::Hata bosHata = hatasi(bos);
  sistem::deneme::dosyaYaz(g / "bos" / "yeni.txt", "x");
  EXPECT_NE(klasorHatasiMetni(bos, bosHata, false).find("başka dosyalar var"), std::string::npos);

  // An error of any other kind passes through after the prefix, even when the path is an empty
  // folder.
  EXPECT_EQ(klasorHatasiMetni(bos, temel::Hata("çalışma klasörü açılamadı: izin yok"), false),
            "Çalışma klasörü: çalışma klasörü açılamadı: izin yok");
}

TEST(VarsayilanKlasor, UnderTheHomeFolderWhenItIsKnown) {
  using Sonuc = temel::HataVeya<std::string>;
#ifdef _WIN32
  EXPECT_EQ(varsayilanKlasor([] { return Sonuc("C:\\Users\\ali"); }),
            "C:\\Users\\ali\\Norvak Ajans");
#else
  EXPECT_EQ(varsayilanKlasor([] { return Sonuc("/home/ali"); }), "/home/ali/Norvak Ajans");
#endif
  // A trailing separator on the home folder gives no doubled separator in the joined path.
  EXPECT_EQ(varsayilanKlasor([] { return Sonuc("/home/ali/"); }), "/home/ali/Norvak Ajans");
  // An empty home folder, a failed lookup and a missing lookup function all give an empty path.
  // klasorOlustur answers an empty path by asking for one.
  EXPECT_EQ(varsayilanKlasor([] { return Sonuc(""); }), "");
  EXPECT_EQ(varsayilanKlasor([] { return Sonuc(std::unexpected(temel::Hata("HOME yok"))); }), "");
  EXPECT_EQ(varsayilanKlasor(nullptr), "");
}

}  // namespace
}  // namespace arayuz
