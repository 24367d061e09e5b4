/*
 * Tests pass one of the bank conversion on fixture files through bankaCevir. It covers joining
 * description-only continuation rows when the box is checked, and the row errors given when it is
 * not. It also covers refusals when a continuation names another party or would name an outgoing
 * movement, and the summary warnings and attention notes. The helpers rebuild each expected
 * message in full, so every case compares the whole lists of errors, warnings and notes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "donustur/banka/banka_test.h"

namespace donustur {
namespace {

// Must match kKutuIpucu word for word, since several messages embed it.
const std::string kKutu = "sayfadaki \"açıklama alt satıra devam ediyor\" kutusunu işaretleyin";

// The row error for a continuation that names a party while the box is unchecked. The whole
// continuation is quoted.
std::string kutusuzHata(const std::string& yer, const std::string& metin) {
  return yer + ": \"" + metin +
         "\" tarihi ve tutarı olmayan bir satırda, hangi harekete ait olduğu belli değil. Banka "
         "açıklamaları alt satıra taşıyorsa " +
         kKutu + "; değilse açıklamayı dosyada ilgili satıra taşıyın";
}

// The row error for a continuation that names a party with the box checked, but with no movement
// above it to join.
std::string ustsuzHata(const std::string& yer, const std::string& metin) {
  return yer + ": \"" + metin +
         "\" tarihi ve tutarı olmayan bir satırda ve üstünde eklenebileceği bir hareket yok. "
         "Açıklamayı dosyada ilgili satıra taşıyın";
}

// The warning summing up continuations joined to nothing. The box hint is added only when the box
// is unchecked, as in bitir.
std::string eklenmedi(const std::string& ad, int adet, const std::string& ilki, bool kutulu) {
  return ad + ": tarihi ve tutarı olmayan " + std::to_string(adet) +
         " satır hiçbir harekete eklenmedi (ilki " + ilki + ")" +
         (kutulu ? "" : "; açıklamalar alt satıra taşınıyorsa " + kKutu);
}

// The attention note for joins above a nameless incoming movement. notlar is the "; "-joined list
// of named rows.
std::string birlesti(const std::string& ad, int adet, const std::string& notlar) {
  return ad + ": kutu işaretli olduğu için " + std::to_string(adet) +
         " tarihsiz satır üstündeki harekete eklendi, ama altındaki hareket de karşı tarafı "
         "yazmayan bir giriş (" +
         notlar + "). Açıklama alttaki harekete aitse dosyada düzeltip yeniden çalıştırın.";
}

// The continuation on row 3 completes row 2, which gains the party and reference 123. Only one
// movement counts, since the undated row never reaches pass two.
TEST(BankaDevam, JoinsAContinuedDescriptionWithTheBox) {
  const Sonuc sonuc = bankaCevir("devam.csv", kTutarSutunu, true);
  EXPECT_EQ(sonuc.Banka,
            (std::vector<BankaSatiri>{hareket("123", "trendyol", "EFT TRENDYOL ODEME EMRI NO 123",
                                              150000, 3, 1, "devam.csv", 2)}));
  EXPECT_TRUE(sonuc.BankaTanimsiz.empty());
  EXPECT_EQ(sonuc.BankaDiger, 0);
  EXPECT_EQ(sonuc.BankaHareket, 1);
  EXPECT_TRUE(sonuc.Hatalar.empty());
  EXPECT_TRUE(sonuc.Uyarilar.empty());
  EXPECT_TRUE(sonuc.Dikkat.empty());
}

// Without the box, row 2 stays nameless. It is counted and kept as a nameless incoming movement,
// so the file also gets the note for no party rows.
TEST(BankaDevam, WithoutTheBoxTheNamedContinuationIsARowError) {
  const Sonuc sonuc = bankaCevir("devam.csv");
  EXPECT_EQ(sonuc.Hatalar,
            Metinler{kutusuzHata("devam.csv satır 3", "TRENDYOL ODEME EMRI NO 123")});
  EXPECT_TRUE(sonuc.Banka.empty());
  EXPECT_EQ(sonuc.BankaDiger, 1);
  EXPECT_EQ(sonuc.BankaTanimsiz,
            (std::vector<BankaSatiri>{tanimsiz(150000, 3, 1, "devam.csv", 2)}));
  EXPECT_EQ(sonuc.Dikkat, Metinler{adsizNotu("devam.csv")});
}

TEST(BankaDevam, JoinsSeveralContinuationsInOrder) {
  // The second continuation completes the payment order, the third adds nothing to it:
  // only the first two are evidence, so only they are noted.
  const Sonuc sonuc = bankaCevir("devam_cok.csv", kTutarSutunu, true);
  EXPECT_EQ(sonuc.Banka, (std::vector<BankaSatiri>{hareket(
                             "123", "trendyol", "GELEN EFT TRENDYOL ODEME EMRI NO 123 REF 9",
                             100000, 3, 1, "devam_cok.csv", 2)}));
  // Row 6 is the nameless incoming movement below the run. It makes the joins evidence worth
  // noting, and the same row serves the whole run.
  EXPECT_EQ(sonuc.BankaTanimsiz,
            (std::vector<BankaSatiri>{tanimsiz(5000, 3, 2, "devam_cok.csv", 6)}));
  // "REF 9" is no evidence: the party is already named above and its pattern already matches, so
  // desenTamamlar returns false.
  EXPECT_EQ(sonuc.Dikkat,
            Metinler{birlesti("devam_cok.csv", 2,
                              "satır 3 (\"TRENDYOL ODEME EMRI NO\") üstündeki satır 2 ile "
                              "birleştirildi, altındaki satır 6 de adsız bir giriş; satır 4 "
                              "(\"123\") üstündeki satır 2 ile birleştirildi, altındaki satır 6 "
                              "de adsız bir giriş")});
  EXPECT_TRUE(sonuc.Hatalar.empty());
}

// Neither part names a party alone, but joined they do. No pattern matches, so the reference is
// empty.
TEST(BankaDevam, ANameReadAcrossTwoRowsIsJoinedWithTheBox) {
  const Sonuc sonuc = bankaCevir("bolunmus.csv", kTutarSutunu, true);
  EXPECT_EQ(sonuc.Banka, (std::vector<BankaSatiri>{hareket("", "trendyol", "EFT DSM GRUP ODEMESI",
                                                           10000, 3, 1, "bolunmus.csv", 2)}));
  EXPECT_EQ(sonuc.BankaTanimsiz,
            (std::vector<BankaSatiri>{tanimsiz(5000, 3, 5, "bolunmus.csv", 4)}));
}

TEST(BankaDevam, RefusedContinuationsAreNotJoined) {
  // IYZICO differs from trendyol above, so it is refused and the kept description stays
  // "TRENDYOL".
  const Sonuc cakisma = bankaCevir("devam_cakisma.csv", kTutarSutunu, true);
  EXPECT_EQ(cakisma.Banka, (std::vector<BankaSatiri>{hareket("", "trendyol", "TRENDYOL", 100000, 3,
                                                             1, "devam_cakisma.csv", 2)}));
  // The outgoing movement stays nameless and is not kept.
  const Sonuc cikis = bankaCevir("devam_cikis.csv", kTutarSutunu, true);
  EXPECT_TRUE(cikis.Banka.empty());
  EXPECT_TRUE(cikis.BankaTanimsiz.empty());
  EXPECT_EQ(cikis.BankaDiger, 1);
}

// Each case runs the fixture with or without the box and compares all three lists. It also
// requires no mapping error.
TEST(BankaDevam, Messages) {
  struct Durum {
    std::string ad;
    bool kutulu;
    Metinler hatalar, uyarilar, dikkat;
  };
  // Longer than 40 characters: row errors quote it whole, while lists cut it.
  const std::string uzun = "TRENDYOL HAKEDİŞ AKTARIMI MART AYI İKİNCİ HAFTA ŞUBE KODU 00";
  // dort_not.csv has four notes, but only three are spelled out and the rest are given as a count.
  // devam_ustsuz.csv's repeated header is skipped and gives no movement above its continuation.
  const std::vector<Durum> durumlar{
      {"devam_cikis.csv",
       true,
       {"devam_cikis.csv satır 3: \"HEPSIBURADA ODEMESI\" satırı üstündeki satır 2 ile birleşince "
        "hepsiburada hareketi oluyor, ama satır 2 bir çıkış (borç); hangi harekete ait olduğu "
        "belli değil. Açıklamayı dosyada ilgili satıra taşıyın"},
       {},
       {adsizNotu("devam_cikis.csv")}},
      {"devam_cakisma.csv",
       true,
       {"devam_cakisma.csv satır 3: \"IYZICO\" satırı iyzico adını taşıyor, üstündeki satır 2 ise "
        "trendyol hareketi; hangisine ait olduğu belli değil. Açıklamayı dosyada ilgili satıra "
        "taşıyın"},
       {},
       {}},
      {"devam_adsiz.csv",
       true,
       {},
       {},
       {birlesti("devam_adsiz.csv", 1,
                 "satır 3 (\"HEPSIBURADA\") üstündeki satır 2 ile birleştirildi, altındaki satır 4 "
                 "de adsız bir giriş")}},
      // Nothing stands above the first data row; a repeated header row is no movement.
      {"devam_ustsuz.csv",
       true,
       {ustsuzHata("devam_ustsuz.csv satır 2", "TRENDYOL"),
        ustsuzHata("devam_ustsuz.csv satır 5", "DSM GRUP")},
       {"devam_ustsuz.csv: 1 toplam, devir, sayfa ya da tekrar eden başlık satırı atlandı"},
       {adsizNotu("devam_ustsuz.csv")}},
      {"devam_ustsuz_adsiz.csv",
       true,
       {},
       {eklenmedi("devam_ustsuz_adsiz.csv", 1, "satır 2: \"AÇIKLAMA DEVAMI\"", true)},
       {adsizNotu("devam_ustsuz_adsiz.csv")}},
      {"devam_ustsuz_adsiz.csv",
       false,
       {},
       {eklenmedi("devam_ustsuz_adsiz.csv", 1, "satır 2: \"AÇIKLAMA DEVAMI\"", false)},
       {adsizNotu("devam_ustsuz_adsiz.csv")}},
      // EFT DSM and GRUP ODEMESI name a party only together; EFT TREND and YOL never do.
      {"bolunmus.csv",
       false,
       {"bolunmus.csv satır 3: açıklama üstündeki satır 2 ile ikiye bölünmüş görünüyor; birlikte "
        "okununca trendyol adı çıkıyor. Banka açıklamaları alt satıra taşıyorsa " +
        kKutu},
       {eklenmedi("bolunmus.csv", 1, "satır 5: \"YOL\"", false)},
       {adsizNotu("bolunmus.csv")}},
      {"bolunmus.csv",
       true,
       {},
       {},
       {birlesti("bolunmus.csv", 1,
                 "satır 3 (\"GRUP ODEMESI\") üstündeki satır 2 ile birleştirildi, altındaki satır "
                 "4 de adsız bir giriş")}},
      // Row errors quote a continuation whole; lists of rows cut it to 40 characters.
      {"uzun.csv",
       false,
       {kutusuzHata("uzun.csv satır 3", uzun)},
       {eklenmedi("uzun.csv", 1, "satır 4: \"MÜŞTERİ AÇIKLAMASI İKİ SATIRA TAŞMIŞ OLA…\"", false)},
       {adsizNotu("uzun.csv")}},
      {"dort_not.csv",
       true,
       {},
       {},
       {birlesti("dort_not.csv", 4,
                 "satır 3 (\"TRENDYOL HAKEDİŞ AKTARIMI MART AYI İKİNC…\") üstündeki satır 2 ile "
                 "birleştirildi, altındaki satır 4 de adsız bir giriş; satır 5 (\"PAYTR\") "
                 "üstündeki satır 4 ile birleştirildi, altındaki satır 6 de adsız bir giriş; "
                 "satır 7 (\"IYZICO\") üstündeki satır 6 ile birleştirildi, altındaki satır 8 de "
                 "adsız bir giriş; ve 1 satır daha")}},
  };
  // The file name and the box flag are printed on failure, since the same file appears in more
  // than one case.
  for (const auto& d : durumlar) {
    const Sonuc sonuc = bankaCevir(d.ad, kTutarSutunu, d.kutulu);
    EXPECT_EQ(sonuc.Hatalar, d.hatalar) << d.ad << " " << d.kutulu;
    EXPECT_EQ(sonuc.Uyarilar, d.uyarilar) << d.ad << " " << d.kutulu;
    EXPECT_EQ(sonuc.Dikkat, d.dikkat) << d.ad << " " << d.kutulu;
    EXPECT_TRUE(sonuc.EslemeHatalari.empty()) << d.ad;
  }
}

}  // namespace
}  // namespace donustur
