/*
 * Tests reading a customer's incoming folder, and looking up a file's digest in other customers'
 * summaries. GelenTest opens a root with three customers. Its oku reads Ayşe's incoming folder,
 * and adlar reduces a result to its file names. BaskaMusterideTest adds a month for Bora holding
 * one bank file and a stored summary that lists that file's digest. It then searches for the
 * digest on behalf of a given customer.
 */
#include "calisma/gelen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "calisma/deneme_test.h"
#include "calisma/klasor.h"
#include "sistem/gecici_test.h"
#include "temel/ozet.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::dosyaYaz;

class GelenTest : public deneme::KlasorTesti {
 protected:
  void SetUp() override { ac({"musteriler/Ayşe", "musteriler/Bora", "musteriler/Cem"}); }

  GelenOkunan oku() {
    auto o = k->GelenleriOku("musteriler", "Ayşe");
    EXPECT_TRUE(o) << o.error().Metin();
    // value_or keeps the test running after a failed read, so later expectations report against an
    // empty result instead of touching a missing value.
    return o.value_or(GelenOkunan{});
  }
  std::vector<std::string> adlar(const GelenOkunan& o) {
    std::vector<std::string> a;
    for (const Gelen& gelenDosya : o.Gelenler) a.push_back(gelenDosya.Ad);
    return a;
  }
  // SetUp does not create this subfolder, so a test that never makes it sees a customer without an
  // incoming folder.
  const fs::path gelen = g / "musteriler/Ayşe/gelen";
};

TEST_F(GelenTest, WithoutAFolderOrWithALinkNothingIsRead) {
  GelenOkunan o = oku();
  EXPECT_TRUE(o.Gelenler.empty());
  EXPECT_TRUE(o.Notlar.empty());

  // Making links may not be possible on the host. In that case the reason is reported and the link
  // part of the test is skipped.
  if (const auto neden = sistem::deneme::BaglantisizNeden()) GTEST_SKIP() << *neden;
  fs::create_directories(g / "baska");
  dosyaYaz(g / "baska/a.csv", "a");
  // Here the incoming folder is itself a link to a folder that holds a file. The file is not read,
  // and a single note names the folder.
  sistem::deneme::KlasorBaglantisiYap(g / "baska", gelen);
  o = oku();
  EXPECT_TRUE(o.Gelenler.empty());
  EXPECT_EQ(o.Notlar, std::vector<std::string>{
                          "gelen: bir klasör değil ya da bir bağlantı (kısayol), okunmadı"});
}

TEST_F(GelenTest, ReadsPlainFilesInNameOrderAndNotesTheRest) {
  if (const auto neden = sistem::deneme::BaglantisizNeden()) GTEST_SKIP() << *neden;
  fs::create_directories(gelen / "alt");
  dosyaYaz(gelen / "b.csv", "bbb");
  dosyaYaz(gelen / "a.csv", "aa");
  // A name starting with ~$ appears neither among the files read nor among the notes, as the
  // expectations below show.
  dosyaYaz(gelen / "~$a.xlsx", "kilit");
  dosyaYaz(g / "disarida.csv", "d");
  sistem::deneme::BaglantiYap(g / "disarida.csv", gelen / "bag.csv");
  const GelenOkunan o = oku();
  // Names come back sorted, although b.csv was written first. The subfolder, the link and the lock
  // file are all left out.
  EXPECT_EQ(adlar(o), (std::vector<std::string>{"a.csv", "b.csv"}));
  EXPECT_EQ(o.Gelenler[1].Veri, "bbb");
  EXPECT_TRUE(o.Gelenler[1].Klasorden);
  const std::string tekTek =
      ": bir klasör ya da bağlantı (kısayol), okunmadı; dosyaları gelen klasörünün içine tek tek "
      "koyun";
  // The notes follow name order: alt before bag.csv.
  EXPECT_EQ(o.Notlar, (std::vector<std::string>{"alt" + tekTek, "bag.csv" + tekTek}));
}

// 40 and 30 MiB together exceed the 64 MB limit, so reading stops at b.csv. c.csv is not read
// either, although 1 MiB more would still fit after a.csv.
TEST_F(GelenTest, FilesPastTheTotalLimitStayUnread) {
  fs::create_directories(gelen);
  const struct {
    const char* ad;
    std::uintmax_t mib;
  } dosyalar[] = {{"a.csv", 40}, {"b.csv", 30}, {"c.csv", 1}};
  for (const auto& d : dosyalar) {
    dosyaYaz(gelen / d.ad, "");
    // Shifting by 20 turns MiB into bytes, for example 40 << 20 = 41943040. resize_file pads the
    // empty file with zero bytes to that size.
    fs::resize_file(gelen / d.ad, d.mib << 20);
  }
  const GelenOkunan o = oku();
  EXPECT_EQ(adlar(o), std::vector<std::string>{"a.csv"});
  EXPECT_EQ(o.Gelenler[0].Veri.size(), 40u << 20);
  EXPECT_EQ(o.Notlar, std::vector<std::string>{
                          "b.csv ve sonrakiler: klasördeki dosyalar birlikte 64 MB sınırını "
                          "aşıyor; bu seferlik okunmadılar"});
  // Files left unread stay on disk untouched.
  for (const auto& d : dosyalar) EXPECT_TRUE(fs::exists(gelen / d.ad)) << d.ad;
}

TEST_F(GelenTest, TheOwnerIsChecked) {
  auto o = k->GelenleriOku("adaylar", "Ayşe");
  ASSERT_FALSE(o);
  // Ayşe has a folder only under musteriler, so asking under adaylar fails on the owner.
  EXPECT_EQ(o.error().Metin(), "\"Ayşe\" adlı klasör adaylar içinde yok");
}

// Bora's October holds the sought file, with a summary that lists it.
class BaskaMusterideTest : public GelenTest {
 protected:
  void SetUp() override {
    GelenTest::SetUp();
    fs::create_directories(g / "musteriler/Bora/2026-10/banka");
    dosyaYaz(dosya, veri);
    auto ay = k->AyBul("Bora", "2026-10");
    ASSERT_TRUE(ay) << ay.error().Metin();
    Ozet ozet;
    ozet.Musteri = "Bora";
    ozet.Ay = "2026-10";
    ozet.Durum = "tamam";
    // The summary entry is built from the scanned file, so its size, time and folder agree with
    // the disk. Only the digest is set by hand.
    OzetDosya kayit = OzetDosyasiOf(ay->Dosyalar.at(0));
    kayit.SHA256 = sha;
    ozet.Dosyalar = {kayit};
    ASSERT_TRUE(k->ozetYaz(ozet));
  }
  std::map<std::string, BaskaYer> ara(std::string_view musteri, std::int64_t arananBoyut) {
    // The entry with an empty digest is passed along as well, and it finds nothing.
    const std::vector<Aranan> aranan{{sha, arananBoyut}, {"", 1}};
    return k->BaskaMusteride(musteri, aranan);
  }

  const std::string veri = "Tarih;Açıklama;Tutar\n01.10.2026;HAVALE;10,00\n";
  const std::string sha = temel::Sha256Hex(veri);
  const std::int64_t boyut = static_cast<std::int64_t>(veri.size());
  const fs::path dosya = g / "musteriler/Bora/2026-10/banka/hesap.csv";
};

TEST_F(BaskaMusterideTest, FindsTheFileAtAnotherCustomer) {
  const std::map<std::string, BaskaYer> bulunan = ara("Ayşe", boyut);
  // The file is found at Bora's month under its own name. Searching for Bora finds nothing,
  // because the asking customer's folders are skipped. A size one byte larger never matches.
  EXPECT_EQ(bulunan, (std::map<std::string, BaskaYer>{{sha, {"Bora", "2026-10", "hesap.csv"}}}));
  EXPECT_TRUE(ara("Bora", boyut).empty());
  EXPECT_TRUE(ara("Ayşe", boyut + 1).empty());
}

TEST_F(BaskaMusterideTest, IgnoresAFileReplacedSinceItsSummary) {
  std::string baska = veri;
  // The content changes but its size stays the same. The write time moves 5 seconds, so the
  // scanned file no longer matches the summary entry's time.
  baska.back() = ' ';
  dosyaYaz(dosya, baska);
  fs::last_write_time(dosya, fs::last_write_time(dosya) + std::chrono::seconds(5));
  EXPECT_TRUE(ara("Ayşe", boyut).empty());
}

}  // namespace
}  // namespace calisma
