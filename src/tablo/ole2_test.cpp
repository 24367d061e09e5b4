/*
 * Tests the container reader through OkuSayfa on a .xls name. Each test writes a container around
 * a small workbook stream with the test writer, sometimes damages its header, FAT, mini FAT or
 * directory bytes, then checks the table or the exact message. The tests cover bytes that are not
 * a container, both sector sizes, a FAT listed in DIFAT sectors, damage that must give kOkunamaz,
 * and the mini-stream cutoff. They also cover chains that end early or jump about, name matching,
 * and the fallback from an empty Workbook stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "tablo/ole2_ic.h"
#include "tablo/tablo.h"
#include "tablo/xls_yazici_test.h"

namespace tablo {
namespace {

using namespace yazici;

constexpr std::string_view kAd = "ekstre.xls";

// Damage shows up as the okunamaz text behind the file name.
const std::string kOkunamazMetni = std::string(kAd) + ": " + okunamaz().Metin();
const std::string kKitapYok =
    "ekstre.xls: dosyada bir Excel çalışma kitabı yok; dosyayı Excel'de açıp .xlsx olarak "
    "kaydedin";

// A workbook stream with one small table: headers Ad and Tutar over one row.
std::string kitapAkisi() {
  kitap k;
  k.sayfalar = {{.ad = "Sayfa1",
                 .kayitlar = etiket(0, 0, "Ad") + etiket(0, 1, "Tutar") + etiket(1, 0, "kira") +
                             sayi(1, 1, 1250.5)}};
  return k.akis();
}

// The same stream padded with zeros (never read: they lie past the last EOF).
std::string dolgulu(std::size_t boyut) {
  std::string a = kitapAkisi();
  a.resize(boyut, '\0');
  return a;
}

// Reads the one-row table; the stored number 1250.5 comes back as the text "1250.5".
void tabloBekle(const std::string& bayt) {
  auto t = OkuSayfa(kAd, bayt, "");
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Basliklar, (std::vector<std::string>{"Ad", "Tutar"}));
  EXPECT_EQ(t->Satirlar, (std::vector<std::vector<std::string>>{{"kira", "1250.5"}}));
}

void hataBekle(const std::string& bayt, const std::string& metin) {
  auto t = OkuSayfa(kAd, bayt, "");
  ASSERT_FALSE(t);
  EXPECT_EQ(t.error().Metin(), metin);
}

void okunamazBekle(const std::string& bayt) {
  auto t = OkuSayfa(kAd, bayt, "");
  ASSERT_FALSE(t);
  EXPECT_TRUE(t.error().Mi(kOkunamaz));
  EXPECT_EQ(t.error().Metin(), kOkunamazMetni);
}

TEST(Ole2, OtherFilesAreNoExcel97Workbook) {
  // One byte short of the 512-byte header, so the size check refuses it. The zip and HTML bytes
  // are padded past that size so that only the signature refuses them.
  std::string kesik = bilesikYaz({{"Workbook", kitapAkisi()}}).bayt;
  kesik.resize(511);
  std::string zip = "PK\x03\x04";
  zip.resize(2048, 'x');
  std::string sayfa = "<!DOCTYPE html><html><body><table><tr><td>Tarih</td></tr></table>";
  sayfa.resize(1024, ' ');
  for (const std::string& bayt : {kesik, zip, sayfa})
    hataBekle(bayt,
              "ekstre.xls: bu bir Excel 97-2003 (.xls) dosyası değil; başka bir programın .xls "
              "adıyla kaydettiği bir dosya olabilir. Dosyayı Excel'de açıp .xlsx olarak "
              "kaydedin");
}

TEST(Ole2, BothSectorSizesOpen) {
  for (const std::uint16_t kaydirma : {std::uint16_t{9}, std::uint16_t{12}}) {
    SCOPED_TRACE(kaydirma);
    // Large enough for regular sectors, so the sector size decides where bytes lie.
    tabloBekle(bilesikYaz({{"Workbook", dolgulu(10000)}}, {.kaydirma = kaydirma}).bayt);
  }
}

TEST(Ole2, FatListedInDifatSectorsIsRead) {
  tabloBekle(bilesikYaz({{"Workbook", dolgulu(10000)}}, {.difattaFat = true}).bayt);
}

TEST(Ole2, DamagedStructuresAreUnreadable) {
  struct durum {
    const char* ad;
    std::string akis;
    secenek sec;
    std::function<void(bilesik&)> boz;
  };
  // "Shift 10" and "mini shift 7" fall outside the accepted 9, 12 and 6. The 1000-byte stream lies
  // below the 4096 cutoff, so it sits in the mini stream. Cut after piece 12, it gives 13 × 64 =
  // 832 bytes, and akis refuses that although the records fit. Sector 0x10000000 meets the sector
  // limit. size / sektor - 1 names a sector starting exactly at the file's end. 0x0FFFFFFF passes
  // the limit but lies beyond the FAT. A directory start of kSon yields no bytes, fewer than one
  // entry.
  const std::vector<durum> durumlar = {
      {"sector shift 10", kitapAkisi(), {}, [](bilesik& c) { c.bayt[30] = 10; }},
      {"mini sector shift 7", kitapAkisi(), {}, [](bilesik& c) { c.bayt[32] = 7; }},
      {"FAT chain back to its own start",
       dolgulu(5000),
       {},
       [](bilesik& c) { c.fatYaz(c.zincirler[0][3], c.zincirler[0][0]); }},
      {"mini FAT chain back to its own start",
       kitapAkisi(),
       {},
       [](bilesik& c) { c.miniFatYaz(c.zincirler[0].back(), c.zincirler[0].front()); }},
      {"mini chain ending early, past the workbook's records",
       dolgulu(1000),
       {},
       [](bilesik& c) { c.miniFatYaz(c.zincirler[0][12], kSon); }},
      {"mini chain beyond the mini FAT",
       kitapAkisi(),
       {},
       [](bilesik& c) { c.miniFatYaz(c.zincirler[0].front(), 5000); }},
      {"directory at sector 0x10000000",
       kitapAkisi(),
       {},
       [](bilesik& c) { yaz32(c.bayt, 48, 0x10000000); }},
      {"directory past the end of the file",
       kitapAkisi(),
       {},
       [](bilesik& c) {
         yaz32(c.bayt, 48, static_cast<std::uint32_t>(c.bayt.size() / c.sektor - 1));
       }},
      {"FAT chain beyond the FAT",
       dolgulu(5000),
       {},
       [](bilesik& c) { c.fatYaz(c.zincirler[0].front(), 0x0FFFFFFF); }},
      {"no directory", kitapAkisi(), {}, [](bilesik& c) { yaz32(c.bayt, 48, kSon); }},
      {"listed FAT sector outside the file",
       kitapAkisi(),
       {},
       [](bilesik& c) { yaz32(c.bayt, 76 + 4 * c.fatSektorleri.size(), 4000); }},
      {"DIFAT sector outside the file",
       kitapAkisi(),
       {.difattaFat = true},
       [](bilesik& c) { yaz32(c.bayt, 68, 4000); }},
      {"DIFAT count 0 leaves the FAT empty",
       kitapAkisi(),
       {.difattaFat = true},
       [](bilesik& c) { yaz32(c.bayt, 72, 0); }},
  };
  for (const durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    bilesik c = bilesikYaz({{"Workbook", d.akis}}, d.sec);
    d.boz(c);
    okunamazBekle(c.bayt);
  }
}

TEST(Ole2, StreamsBelowTheCutoffLieInTheMiniStream) {
  // 4095 bytes must land in the mini stream and 4096 in regular sectors; both must read.
  for (std::size_t boyut : {4095u, 4096u}) {
    SCOPED_TRACE(boyut);
    bilesik c = bilesikYaz({{"Workbook", dolgulu(boyut)}});
    ASSERT_EQ(c.mini[0], boyut < 4096);
    tabloBekle(c.bayt);
  }
}

TEST(Ole2, RegularChainEndingEarlyGivesWhatItHolds) {
  const std::size_t kitapBoyu = kitapAkisi().size();
  ASSERT_LT(kitapBoyu, 512u);
  // The workbook fits in the first sector: a chain cut after it still holds it all.
  bilesik c = bilesikYaz({{"Workbook", dolgulu(8192)}});
  c.fatYaz(c.zincirler[0][0], kSon);
  tabloBekle(c.bayt);
  // A chain that ends before its first sector holds nothing.
  bilesik bos = bilesikYaz({{"Workbook", dolgulu(8192)}});
  // With directory entry 1 starting at the end marker, the stream is empty, and the reader reports
  // no workbook.
  yaz32(bos.bayt, bos.dizinKonumu(1) + 116, kSon);
  hataBekle(bos.bayt, kKitapYok);
}

// Writers lay a stream's sectors out in order, and the reader takes such a stream in
// place; a chain that jumps about the file must give the very same bytes.
TEST(Ole2, SectorsOutOfOrderReadAsInOrder) {
  kitap k;
  k.sayfalar = {{.ad = "Sayfa1", .kayitlar = etiket(0, 0, "Ad") + etiket(0, 1, "Tutar")}};
  for (std::uint16_t r = 1; r <= 200; ++r)
    k.sayfalar[0].kayitlar += etiket(r, 0, "satır " + std::to_string(r)) + sayi(r, 1, r + 0.25);
  // Not a whole number of sectors, so the last one is cut.
  const std::string akis = k.akis() + std::string(100, '\0');
  const bilesik sirali = bilesikYaz({{"Workbook", akis}});
  const std::vector<std::uint32_t>& z = sirali.zincirler[0];
  ASSERT_GT(z.size(), 8u);
  // The stream is not a whole number of sectors, so the last sector is partial and the result must
  // still be cut to size.
  ASSERT_NE(akis.size() % sirali.sektor, 0u);
  const auto beklenen = OkuSayfa(kAd, sirali.bayt, "");
  ASSERT_TRUE(beklenen) << beklenen.error().Metin();

  // Each order gives, per piece of the stream, the sector of the chain that holds it.
  std::vector<std::uint32_t> ters(z.rbegin(), z.rend());
  std::vector<std::uint32_t> ikiliDegisik = z;
  std::swap(ikiliDegisik[3], ikiliDegisik[4]);
  std::vector<std::uint32_t> sonuOnde = z;
  std::rotate(sonuOnde.begin(), sonuOnde.end() - 1, sonuOnde.end());
  std::vector<std::uint32_t> ilkSonda = z;
  std::rotate(ilkSonda.begin(), ilkSonda.begin() + 1, ilkSonda.end());
  // Each order moves every piece's bytes to its new sector, relinks the FAT along the new order
  // and points the entry at the new first sector. The table must match the in-order reading.
  for (const auto& sira : {ters, ikiliDegisik, sonuOnde, ilkSonda}) {
    bilesik c = sirali;
    for (std::size_t i = 0; i < z.size(); ++i) {
      c.bayt.replace(c.sektorKonumu(sira[i]), c.sektor, sirali.bayt, sirali.sektorKonumu(z[i]),
                     c.sektor);
      c.fatYaz(sira[i], i + 1 < z.size() ? sira[i + 1] : kSon);
    }
    yaz32(c.bayt, c.dizinKonumu(1) + 116, sira[0]);
    const auto t = OkuSayfa(kAd, c.bayt, "");
    ASSERT_TRUE(t) << t.error().Metin();
    EXPECT_EQ(*t, *beklenen);
  }
}

TEST(Ole2, StreamLookupIgnoresLetterCaseAndTakesOnlyStreams) {
  tabloBekle(bilesikYaz({{"WORKBOOK", kitapAkisi()}}).bayt);
  tabloBekle(bilesikYaz({{"workbook", kitapAkisi()}}).bayt);
  // The first entry matches by name but is passed over, so the lookup goes on to the later,
  // differently cased one.
  tabloBekle(bilesikYaz({{"Workbook", "", 1}, {"wORKBOOK", kitapAkisi()}}).bayt);
  hataBekle(bilesikYaz({{"Workbook", "", 1}}).bayt, kKitapYok);
  hataBekle(bilesikYaz({{"Sayfa", kitapAkisi()}}).bayt, kKitapYok);
}

TEST(Ole2, EntriesWithBadNameLengthsArePassedOver) {
  // Lengths 0 and 1 fall below 2 and 66 above 64, so the only entry is skipped.
  for (const std::uint16_t uzunluk : {std::uint16_t{0}, std::uint16_t{1}, std::uint16_t{66}}) {
    SCOPED_TRACE(uzunluk);
    bilesik c = bilesikYaz({{"Workbook", kitapAkisi()}});
    c.bayt[c.dizinKonumu(1) + 64] = static_cast<char>(uzunluk);
    hataBekle(c.bayt, kKitapYok);
  }
}

TEST(Ole2, EmptyWorkbookStreamFallsBackToBook) {
  // An empty Workbook stream has no sectors. It counts as no workbook, and a Book stream, when
  // present, is tried and refused as the older format.
  bilesik c = bilesikYaz({{"Workbook", ""}});
  ASSERT_EQ(c.zincirler[0].size(), 0u);
  hataBekle(c.bayt, kKitapYok);
  hataBekle(bilesikYaz({{"Workbook", ""}, {"Book", kitapAkisi()}}).bayt,
            "ekstre.xls: bu Excel 5/95 biçiminde bir .xls; program Excel 97-2003 biçimini "
            "okur. Dosyayı Excel'de açıp .xlsx olarak kaydedin");
}

}  // namespace
}  // namespace tablo
