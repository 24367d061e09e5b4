/*
 * Tests the month summary. Klasor::ozetYaz writes it to ozet.json in the month folder, and OzetOku
 * reads it back. The tests also cover read refusals, the file's trace, the per-month and barcode
 * readers, and the figure helpers that work on an Ozet alone. Each OzetTest case starts from
 * customer A with two empty month folders. dolu() supplies a fully set summary that several cases
 * write or alter.
 */
#include "calisma/ozet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calisma/deneme_test.h"
#include "calisma/klasor.h"
#include "sistem/gecici_test.h"
#include "temel/ozet.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using sistem::deneme::dosyaOku;
using sistem::deneme::dosyaYaz;
using sistem::deneme::GeciciKlasor;

// A finished month with every member set, amounts of 0 among them.
Ozet dolu() {
  Ozet o;
  o.Musteri = "A";
  o.Ay = "2026-10";
  o.Zaman = temel::Zaman::Tarih(2026, 11, 2, 9, 30, 0, 120000000, temel::TRT);
  o.Durum = "tamam";
  o.Hata = "";
  o.Eksik = {"odeme"};
  OzetDosya d;
  d.Tur = uygula::TurBanka;
  d.Ad = "ekstre.csv";
  d.Satir = 12;
  d.SHA256 = std::string(64, 'a');
  d.Boyut = 345;
  d.Degisim = "2026-10-31T21:00:00Z";
  o.Dosyalar = {d};
  o.Toplamlar = Toplamlar{1000, 900, 100};
  o.BeklenenSayisi = 3;
  o.BankaSayisi = 2;
  o.AcikKalemSayisi = 1;
  o.AcikKalemler = {{"beklenen", "trendyol", "T", "R1", "2026-10-05", 100, 0, "", "satır 4"}};
  o.Dikkat = {"bir uyarı"};
  o.Profil.Uygulanan = {"banka: sütunlar"};
  // The first class carries an amount of 0 and the third carries none. The round-trip test relies
  // on both, to prove that 0 and absent stay distinct after a write and a read.
  o.Siniflar = {{"Bankada bulundu ama geç geldi", 0, 0},
                {"Eksik yattı", 1, 100},
                {"Adayı var, kararınızı bekliyor", 0, std::nullopt},
                {"Bu dönemin dosyalarında karşılığı görünmüyor", 2, 300}};
  o.BankaGrubu = OzetSinif{"Banka", 1, 50};
  o.BankaSonrasi = OzetSinif{"Sonra", 1, 120};
  o.AyarIzi = std::string(24, 'b');
  // The last member is left absent, and the round trip checks that the read BorcKurus is still
  // absent.
  o.Saglama = {{"banka", "", "yatan", 2, 900, std::nullopt}};
  o.KapsamUyarisi = "kapsam";
  o.BulguSayisi = 1;
  o.AyriSayisi = 1;
  o.Bulgular = {{"aynı pakete ikinci kargo bedeli", "trendyol", "S1", "", "2026-10-03", 12, 0, "",
                 "p.xlsx", "satır 9", ""}};
  o.DenetimTutarKurus = 0;
  o.KomisyonKurus = 4500;
  o.KomisyonVarsayim = true;
  o.Barkodlar = {"111", "222"};
  o.Yapi = std::string(24, 'c');
  return o;
}

// yol is the October summary path that ozetYaz writes and OzetOku reads for customer A and month
// 2026-10.
class OzetTest : public deneme::KlasorTesti {
 protected:
  void SetUp() override { ac({"musteriler/A/2026-10", "musteriler/A/2026-11"}); }
  const std::string yol = "musteriler/A/2026-10/ozet.json";
};

// The expected text pins the on-disk form. It is version 7 with two-space indents and a fixed
// member order. An unset time is written as 0001-01-01T00:00:00Z. The file and class lists are
// written as null, but the open items as []. Optional members that were never set, such as the
// audit or commission amounts, are left out entirely.
TEST_F(OzetTest, AnEmptySummaryIsWrittenInTheFileForm) {
  Ozet o;
  o.Musteri = "A";
  o.Ay = "2026-10";
  o.Durum = "durdu";
  o.Hata = "okunamadı";
  ASSERT_TRUE(k->ozetYaz(o));
  EXPECT_EQ(dosyaOku(g / yol),
            "{\n"
            "  \"surum\": 7,\n"
            "  \"musteri\": \"A\",\n"
            "  \"ay\": \"2026-10\",\n"
            "  \"zaman\": \"0001-01-01T00:00:00Z\",\n"
            "  \"durum\": \"durdu\",\n"
            "  \"hata\": \"okunamadı\",\n"
            "  \"dosyalar\": null,\n"
            "  \"beklenenSayisi\": 0,\n"
            "  \"bankaSayisi\": 0,\n"
            "  \"acikKalemSayisi\": 0,\n"
            "  \"acikKalemler\": [],\n"
            "  \"profil\": {},\n"
            "  \"siniflar\": null,\n"
            "  \"bulguSayisi\": 0\n"
            "}");
}

// Writing what was read must give identical bytes, so every member, absent optionals included, has
// to survive the read and serialize back unchanged.
TEST_F(OzetTest, WrittenReadAndWrittenAgainGivesTheSameBytes) {
  const Ozet o = dolu();
  ASSERT_TRUE(k->ozetYaz(o));
  const std::string ilk = dosyaOku(g / yol);
  // Amounts of 0 stay present; the time keeps its offset and fraction.
  for (const char* parca : {"\"denetimTutarKurus\": 0", "\"farkKurus\": 0",
                            "\"zaman\": \"2026-11-02T09:30:00.12+03:00\"", "\"tutarKurus\": 0"})
    EXPECT_NE(ilk.find(parca), std::string::npos) << parca;
  auto okunan = k->OzetOku("A", "2026-10");
  ASSERT_TRUE(okunan) << okunan.error().Metin();
  EXPECT_EQ(okunan->Zaman, o.Zaman);
  // Class 2 was written without an amount and class 0 with an amount of 0; reading must not turn
  // one into the other.
  EXPECT_FALSE(okunan->Siniflar[2].TutarKurus.has_value());
  EXPECT_EQ(okunan->Siniflar[0].TutarKurus, std::optional<std::int64_t>(0));
  EXPECT_FALSE(okunan->Saglama[0].BorcKurus.has_value());
  ASSERT_TRUE(k->ozetYaz(*okunan));
  EXPECT_EQ(dosyaOku(g / yol), ilk);
}

// Member names match regardless of case, so "SURUM" 7 passes the version check. Unknown members
// such as "baska" are skipped rather than refused.
TEST_F(OzetTest, MembersAreFoundWhateverTheirCaseAndOthersIgnored) {
  dosyaYaz(g / yol, R"({"SURUM": 7, "Durum": "tamam", "baska": [1], "Siniflar": [{"AD": "x"}]})");
  auto o = k->OzetOku("A", "2026-10");
  ASSERT_TRUE(o) << o.error().Metin();
  EXPECT_EQ(o->Durum, "tamam");
  ASSERT_EQ(o->Siniflar.size(), 1u);
  EXPECT_EQ(o->Siniflar[0].Ad, "x");
}

// Each case runs in its own temporary folder, opened with AcMevcut, so a file or link left by one
// case never affects the next. Only a version of 6 or a missing version is the old-version error.
// Malformed content, a list, or a member of the wrong type all give the plain "okunamadı" text.
TEST_F(OzetTest, ReadRefusals) {
  const std::string cokBuyuk =
      "A/2026-10/ozet.json okunamadı: bir dosya değil, bir bağlantı ya da çok büyük";
  const std::string eski = "A/2026-10/ozet.json: özet programın önceki bir sürümüyle yazılmış";
  const std::string bozuk = "A/2026-10/ozet.json okunamadı";
  const struct {
    const char* ad;
    void (*kur)(const fs::path& dosya);
    std::string hata;
    bool eskiSurum;
  } durumlar[] = {
      {"version 6", [](const fs::path& d) { dosyaYaz(d, R"({"surum": 6, "durum": "tamam"})"); },
       eski, true},
      {"no version", [](const fs::path& d) { dosyaYaz(d, R"({"durum": "tamam"})"); }, eski, true},
      {"not JSON", [](const fs::path& d) { dosyaYaz(d, "{"); }, bozuk, false},
      {"a list", [](const fs::path& d) { dosyaYaz(d, "[]"); }, bozuk, false},
      {"a member of another type",
       [](const fs::path& d) { dosyaYaz(d, R"({"surum": 7, "bulguSayisi": "1"})"); }, bozuk, false},
      {"one byte over 16 MiB",
       [](const fs::path& d) {
         std::string s = R"({"surum": 7})";
         // 16u << 20 is 16,777,216 bytes, and padding with spaces to one byte more keeps the JSON
         // valid while exceeding the limit. The next test pads to exactly 16,777,216 and is
         // accepted, so the limit is inclusive.
         s.resize((16u << 20) + 1, ' ');
         dosyaYaz(d, s);
       },
       cokBuyuk, false},
      {"a folder", [](const fs::path& d) { fs::create_directory(d); }, cokBuyuk, false},
      {"a link to a summary",
       [](const fs::path& d) {
         // Even a link to a valid summary in the same folder is refused, with the same text as a
         // too-large file.
         dosyaYaz(d.parent_path() / "gercek.json", R"({"surum": 7})");
         sistem::deneme::BaglantiYap("gercek.json", d);
       },
       cokBuyuk, false},
  };
  sistem::deneme::BaglantiliSatirlar baglantili;
  for (const auto& d : durumlar) {
    GeciciKlasor kendi;
    fs::create_directories(kendi / "musteriler/A/2026-10");
    // Cases that need a link go through baglantili, and a false return skips that case instead of
    // failing it.
    if (!baglantili.Kur(d.ad, [&] { d.kur(kendi / yol); })) continue;
    auto klasor = AcMevcut(kendi.yol().string());
    ASSERT_TRUE(klasor) << d.ad;
    auto o = (*klasor)->OzetOku("A", "2026-10");
    ASSERT_FALSE(o) << d.ad;
    EXPECT_EQ(o.error().Metin(), d.hata) << d.ad;
    EXPECT_EQ(o.error().Mi(EskiSurumHatasi), d.eskiSurum) << d.ad;
  }
  baglantili.Bitir();
}

// This is the boundary partner of the "one byte over" case above: exactly 16 MiB is still read.
TEST_F(OzetTest, ASummaryOfExactly16MiBIsRead) {
  std::string s = R"({"surum": 7, "durum": "eksik"})";
  s.resize(16u << 20, ' ');
  dosyaYaz(g / yol, s);
  auto o = k->OzetOku("A", "2026-10");
  ASSERT_TRUE(o) << o.error().Metin();
  EXPECT_EQ(o->Durum, "eksik");
}

// A missing file is reported as sistem::Yok, not as the "okunamadı" refusal, so callers can tell
// "no summary yet" from "broken summary".
TEST_F(OzetTest, AMissingSummaryIsTheNotExistError) {
  auto o = k->OzetOku("A", "2026-10");
  ASSERT_FALSE(o);
  EXPECT_TRUE(o.error().Mi(sistem::Yok));
}

// With no regular file, including when a folder sits at the path, OzetIzi returns "yok". After a
// write it returns the SHA-256 hex of the file's bytes. OzetYazildi is true only when a summary
// exists and its trace differs from the one given. A given trace of "" is always answered false
// here, with or without a file.
TEST_F(OzetTest, TraceAndWhetherAnotherSummaryWasWritten) {
  EXPECT_EQ(k->OzetIzi("A", "2026-10"), "yok");
  EXPECT_FALSE(k->OzetYazildi("A", "2026-10", "yok"));
  EXPECT_FALSE(k->OzetYazildi("A", "2026-10", ""));
  fs::create_directory(g / yol);
  EXPECT_EQ(k->OzetIzi("A", "2026-10"), "yok");
  fs::remove(g / yol);

  ASSERT_TRUE(k->ozetYaz(dolu()));
  const std::string iz = k->OzetIzi("A", "2026-10");
  EXPECT_EQ(iz, temel::Sha256Hex(dosyaOku(g / yol)));
  EXPECT_TRUE(k->OzetYazildi("A", "2026-10", "yok"));
  EXPECT_FALSE(k->OzetYazildi("A", "2026-10", iz));
  EXPECT_FALSE(k->OzetYazildi("A", "2026-10", ""));
}

TEST_F(OzetTest, SummariesOfScannedMonths) {
  ASSERT_TRUE(k->ozetYaz(dolu()));
  // The scan found no summary in 2026-11, so the file put there afterwards is not read.
  dosyaYaz(g / "musteriler/A/2026-11/ozet.json", "bozuk");
  // The result has one entry per given month, keyed by the month text. A month whose OzetVar is
  // false gets Yok without its file being opened.
  Ay ekim;
  ekim.Ay = "2026-10";
  ekim.OzetVar = true;
  Ay kasim;
  kasim.Ay = "2026-11";
  auto sonuc = k->OzetlerOku("A", {ekim, kasim});
  ASSERT_EQ(sonuc.size(), 2u);
  EXPECT_FALSE(sonuc["2026-10"].Hata.has_value());
  EXPECT_EQ(sonuc["2026-10"].Ozet.KomisyonKurus, std::optional<std::int64_t>(4500));
  ASSERT_TRUE(sonuc["2026-11"].Hata.has_value());
  EXPECT_TRUE(sonuc["2026-11"].Hata->Mi(sistem::Yok));

  // For customer B, which has no folder, every requested month still gets an entry, each with the
  // Yok error.
  auto yok = k->OzetlerOku("B", {ekim, kasim});
  ASSERT_EQ(yok.size(), 2u);
  for (const auto& [ay, s] : yok) EXPECT_TRUE(s.Hata.has_value() && s.Hata->Mi(sistem::Yok)) << ay;
}

// Barkodlar merges the barcodes of every readable summary of the customer into one sorted list
// without duplicates. In this test the lists {333,111} and {222,111} give 111,222,333. The
// version-6 summary in 2026-12 is skipped instead of failing the call, and an unknown customer
// gives an empty list.
TEST_F(OzetTest, BarcodesOfAllReadableSummaries) {
  Ozet ekim = dolu();
  ekim.Barkodlar = {"333", "111"};
  ASSERT_TRUE(k->ozetYaz(ekim));
  Ozet kasim = dolu();
  kasim.Ay = "2026-11";
  kasim.Barkodlar = {"222", "111"};
  ASSERT_TRUE(k->ozetYaz(kasim));
  fs::create_directories(g / "musteriler/A/2026-12");
  dosyaYaz(g / "musteriler/A/2026-12/ozet.json", R"({"surum": 6, "barkodlar": ["999"]})");
  EXPECT_EQ(k->Barkodlar("A"), (std::vector<std::string>{"111", "222", "333"}));
  EXPECT_TRUE(k->Barkodlar("B").empty());
}

// AyniRakamlar compares figures only. Time, settings trail, files, build, attention notes,
// profile, coverage warning, error and missing list may all differ. State, class amounts, the
// audit total, open items, barcodes and the commission assumption may not, and there an amount of
// 0 versus absent counts as a difference.
TEST(Ozet, SameFiguresIgnoresTimeTrailsAndFiles) {
  const Ozet a = dolu();
  const struct {
    const char* ad;
    void (*degistir)(Ozet&);
    bool ayni;
  } durumlar[] = {
      {"time", [](Ozet& o) { o.Zaman = temel::Zaman::Unix(5); }, true},
      {"settings trail", [](Ozet& o) { o.AyarIzi = std::string(24, 'f'); }, true},
      {"files", [](Ozet& o) { o.Dosyalar.clear(); }, true},
      {"build, attention, profile, warning",
       [](Ozet& o) {
         o.Yapi.clear();
         o.Dikkat.clear();
         o.Profil = {};
         o.KapsamUyarisi.clear();
         o.Hata = "x";
         o.Eksik.clear();
       },
       true},
      {"a class amount of 0 made absent", [](Ozet& o) { o.Siniflar[0].TutarKurus.reset(); }, false},
      {"audit total of 0 made absent", [](Ozet& o) { o.DenetimTutarKurus.reset(); }, false},
      {"state", [](Ozet& o) { o.Durum = "eksik"; }, false},
      {"an open item", [](Ozet& o) { o.AcikKalemler[0].TutarKurus = 101; }, false},
      {"barcodes", [](Ozet& o) { o.Barkodlar.pop_back(); }, false},
      {"commission assumption", [](Ozet& o) { o.KomisyonVarsayim = false; }, false},
  };
  for (const auto& d : durumlar) {
    Ozet b = dolu();
    d.degistir(b);
    EXPECT_EQ(AyniRakamlar(a, b), d.ayni) << d.ad;
  }
}

// figurlu builds a summary with only state, classes, after-statement class, audit total and
// finding count set, which are the members the next test varies.
Ozet figurlu(std::string durum, std::vector<OzetSinif> siniflar,
             std::optional<OzetSinif> bankaSonrasi, std::optional<std::int64_t> denetim,
             std::int64_t bulgu) {
  Ozet o;
  o.Durum = std::move(durum);
  o.Siniflar = std::move(siniflar);
  o.BankaSonrasi = std::move(bankaSonrasi);
  o.DenetimTutarKurus = denetim;
  o.BulguSayisi = bulgu;
  return o;
}

// The rows fit these rules. ItirazOdemesi is the second class's count plus the fourth class's
// count beyond the after-statement count: 2 + (3 − 1) = 4, and 2 + 0 when 9 payments came after
// the statement. SorulacakKurus is second + fourth + audit − after-statement: 200 + 300 + 7 − 40 =
// 467, or 0 − 40 = −40. It is absent for a state other than "tamam" or when any of those amounts
// is missing. AcikKalan sums every class: count 4 + 2 + 1 + 3 = 10 and amount 10 + 200 + 5 + 300 =
// 515. Tam is set only for "tamam" with every class amount present.
TEST(Ozet, DisputeAndOpenFigures) {
  const auto siniflar = [](std::optional<std::int64_t> ikinci,
                           std::optional<std::int64_t> dorduncu) {
    return std::vector<OzetSinif>{{"g", 4, 10}, {"e", 2, ikinci}, {"a", 1, 5}, {"k", 3, dorduncu}};
  };
  const std::vector<OzetSinif> bos{{"g", 0, 0}, {"e", 0, 0}, {"a", 0, 0}, {"k", 0, 0}};
  const OzetSinif sonrasi{"s", 1, 40};
  const struct {
    const char* ad;
    Ozet ozet;
    std::int64_t itiraz;
    bool itirazVar;
    std::optional<std::int64_t> sorulacak;
    std::int64_t adet, tutar;
    bool tam;
  } durumlar[] = {
      {"finished, all amounts", figurlu("tamam", siniflar(200, 300), sonrasi, 7, 0), 2 + 2, true,
       200 + 300 + 7 - 40, 10, 515, true},
      {"more payments after the bank statement than without counterpart",
       figurlu("tamam", siniflar(0, 0), OzetSinif{"s", 9, 0}, 0, 0), 2, true, 0, 10, 15, true},
      {"no payment to dispute, one finding", figurlu("tamam", bos, sonrasi, 0, 1), 0, true, 0 - 40,
       0, 0, true},
      {"no payment to dispute, no finding", figurlu("tamam", bos, std::nullopt, 0, 0), 0, false,
       std::nullopt, 0, 0, true},
      {"after-statement class without amount",
       figurlu("tamam", bos, OzetSinif{"s", 0, std::nullopt}, 0, 0), 0, false, std::nullopt, 0, 0,
       true},
      {"no audit total", figurlu("tamam", bos, sonrasi, std::nullopt, 0), 0, false, std::nullopt, 0,
       0, true},
      {"a class amount missing", figurlu("tamam", siniflar(std::nullopt, 300), sonrasi, 7, 0), 4,
       true, std::nullopt, 10, 315, false},
      {"missing files", figurlu("eksik", {}, std::nullopt, std::nullopt, 0), 0, false, std::nullopt,
       0, 0, false},
      {"missing files with classes", figurlu("eksik", siniflar(200, 300), sonrasi, 7, 0), 4, true,
       std::nullopt, 10, 515, false},
      {"stopped with findings", figurlu("durdu", {}, std::nullopt, std::nullopt, 2), 0, true,
       std::nullopt, 0, 0, false},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(d.ozet.ItirazOdemesi(), d.itiraz) << d.ad;
    EXPECT_EQ(d.ozet.ItirazVar(), d.itirazVar) << d.ad;
    EXPECT_EQ(d.ozet.SorulacakKurus(), d.sorulacak) << d.ad;
    const Ozet::Kalan kalan = d.ozet.AcikKalan();
    EXPECT_EQ(kalan.Adet, d.adet) << d.ad;
    EXPECT_EQ(kalan.Tutar, d.tutar) << d.ad;
    EXPECT_EQ(kalan.Tam, d.tam) << d.ad;
  }
}

// ozetKalemi renders the date as YYYY-MM-DD, and a zero time becomes 0001-01-01. FarkKurus follows
// FarkVar, not Fark: a Fark of 0 is kept when FarkVar is set, and a Fark of 7 is dropped when it
// is not.
TEST(Ozet, AnOpenItemOfTheReport) {
  rapor::Kalem kalem;
  kalem.Tur = "eksik yatan";
  kalem.Kaynak = "trendyol";
  kalem.KarsiTaraf = "T";
  kalem.Ref = "R1";
  kalem.Tarih = temel::Zaman::Tarih(2026, 10, 5, 0, 0, 0, 0, temel::UTC);
  kalem.Tutar = -250;
  kalem.Fark = 0;
  kalem.FarkVar = true;
  kalem.Not = "not";
  kalem.Yer = "satır 3";
  kalem.Hesap = "banka.csv";
  kalem.BankaSonrasi = true;
  OzetKalem k = ozetKalemi(kalem);
  EXPECT_EQ(k.Tarih, "2026-10-05");
  EXPECT_EQ(k.TutarKurus, -250);
  EXPECT_EQ(k.FarkKurus, std::optional<std::int64_t>(0));
  EXPECT_EQ(k.Tur + k.Kaynak + k.KarsiTaraf + k.Ref + k.Not + k.Yer,
            "eksik yatantrendyolTR1notsatır 3");

  kalem.Tarih = temel::Zaman();
  kalem.Fark = 7;
  kalem.FarkVar = false;
  k = ozetKalemi(kalem);
  EXPECT_EQ(k.Tarih, "0001-01-01");
  EXPECT_FALSE(k.FarkKurus.has_value());
}

// A zero time gives the empty text. Any other time is shown in UTC with a Z: 00:30 at +03:00
// becomes 21:30 on the previous day. The fraction keeps up to seven digits with trailing zeros
// dropped, so 500 ns shows as .0000005.
TEST(Ozet, ModificationTimeText) {
  EXPECT_EQ(degisimMetni(temel::Zaman()), "");
  EXPECT_EQ(degisimMetni(temel::Zaman::Tarih(2026, 11, 1, 0, 30, 0, 0, temel::TRT)),
            "2026-10-31T21:30:00Z");
  EXPECT_EQ(degisimMetni(temel::Zaman::Unix(1, 500)), "1970-01-01T00:00:01.0000005Z");
}

// ayniListe checks the stored entries against the scan in order: count, kind, size, modification
// text and party subfolder. The seven-argument OzetDosyasiOf records what a run read (side, sheet,
// rows, hash) while keeping the scanned entry's subfolder. DosyalarAyni ignores the side the run
// used.
TEST(Ozet, StoredFilesMatchTheScanInOrder) {
  const Dosya banka{uygula::TurBanka,          "b.csv", "musteriler/A/2026-10/banka/b.csv", "", 10,
                    temel::Zaman::Unix(100, 7)};
  const Dosya pazar{
      uygula::TurPazaryeri, "p.xlsx", "musteriler/A/2026-10/pazaryeri/hb/p.xlsx", "hb", 20,
      temel::Zaman()};
  const std::vector<Dosya> tarama{banka, pazar};
  const std::vector<OzetDosya> kayit{OzetDosyasiOf(banka), OzetDosyasiOf(pazar)};
  EXPECT_EQ(kayit[1].Taraf, "hb");
  EXPECT_EQ(kayit[1].AltKlasor, "hb");
  EXPECT_EQ(kayit[1].Degisim, "");
  EXPECT_TRUE(ayniListe(kayit, tarama));
  // What a run read goes beside the scanned entry, which keeps the folder's side of it.
  const OzetDosya okunan =
      OzetDosyasiOf(uygula::TurPazaryeri, "p.xlsx", "trendyol", "Ekim", 42, "ab12", pazar);
  EXPECT_EQ(okunan.Taraf, "trendyol");
  EXPECT_EQ(okunan.AltKlasor, "hb");
  EXPECT_EQ(okunan.Sayfa, "Ekim");
  EXPECT_EQ(okunan.Satir, 42);
  EXPECT_EQ(okunan.SHA256, "ab12");
  EXPECT_TRUE(ayniListe({kayit[0], okunan}, tarama));

  const struct {
    const char* ad;
    void (*degistir)(std::vector<OzetDosya>&);
  } farklar[] = {
      {"another order", [](std::vector<OzetDosya>& l) { std::swap(l[0], l[1]); }},
      {"one file fewer", [](std::vector<OzetDosya>& l) { l.pop_back(); }},
      {"another size", [](std::vector<OzetDosya>& l) { l[0].Boyut = 11; }},
      {"another time", [](std::vector<OzetDosya>& l) { l[0].Degisim = "1970-01-01T00:01:40Z"; }},
      {"another party folder", [](std::vector<OzetDosya>& l) { l[1].AltKlasor = ""; }},
      {"another kind", [](std::vector<OzetDosya>& l) { l[0].Tur = uygula::TurOdeme; }},
  };
  for (const auto& f : farklar) {
    std::vector<OzetDosya> l = kayit;
    f.degistir(l);
    EXPECT_FALSE(ayniListe(l, tarama)) << f.ad;
  }
  // The side the run used plays no part.
  Ozet o;
  o.Dosyalar = kayit;
  o.Dosyalar[1].Taraf = "trendyol";
  Ay ay;
  ay.Dosyalar = tarama;
  EXPECT_TRUE(DosyalarAyni(o, ay));
}

}  // namespace
}  // namespace calisma
