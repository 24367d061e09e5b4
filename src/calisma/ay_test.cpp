/*
 * Tests the running of one month: which statement kinds a month lacks, how a stop reason is cut,
 * how an exception inside a month's steps ends it, and which barcodes a report's summary keeps.
 * The fixture tests then drive Klasor::ayCalistir, AyRaporu and AyOzetiYaz on a working folder
 * built with koy, tamAy and ay. They check the summary's state, error text, file entries and
 * figures, and that the page's report and a run of the same month agree.
 */
#include "calisma/ay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calisma/ay_ic.h"
#include "calisma/klasor.h"
#include "calisma/ornek_test.h"
#include "sistem/gecici_test.h"
#include "temel/bicim.h"
#include "temel/ozet.h"

namespace calisma {
namespace {

namespace fs = std::filesystem;
using deneme::ornek;

// The second required kind is met by either a marketplace statement or a payment report, so both
// of those kinds share this one name when missing.
const std::string kPazarYaDaOdeme = "pazar yeri ekstresi ya da ödeme kuruluşu raporu";

// Only the kind varies between cases; every entry gets the same name.
Dosya dosyaOf(const uygula::Tur& tur) {
  Dosya d;
  d.Tur = tur;
  d.Ad = "a.csv";
  return d;
}

// No files lack both kinds, and two bank files still lack the second kind, so a duplicate never
// stands in for it. The bank is named first, and the order of the files does not matter.
TEST(Eksikler, NameTheMissingKindsInOrder) {
  struct Durum {
    std::vector<uygula::Tur> turler;
    std::vector<std::string> eksik;
  };
  const std::vector<Durum> durumlar{
      {{}, {"banka ekstresi", kPazarYaDaOdeme}},
      {{uygula::TurBanka, uygula::TurBanka}, {kPazarYaDaOdeme}},
      {{uygula::TurPazaryeri}, {"banka ekstresi"}},
      {{uygula::TurBanka, uygula::TurOdeme}, {}},
      {{uygula::TurPazaryeri, uygula::TurBanka}, {}},
  };
  for (const Durum& d : durumlar) {
    Ay ay;
    for (const uygula::Tur& t : d.turler) ay.Dosyalar.push_back(dosyaOf(t));
    EXPECT_EQ(ay.Eksikler(), d.eksik) << d.turler.size();
  }
}

TEST(NedenKes, KeepsTwoThousandCharactersAndMarksTheCut) {
  const std::string iki = std::string(1999, 'a') + "ş";  // 2000 characters, 2001 bytes
  struct Durum {
    std::string metin;
    std::string beklenen;
  };
  // A 2000-character text passes whole although it is 2001 bytes, so the limit counts characters.
  // One character more is cut back to 2000 with "…" added. In the last case each invalid 0xff byte
  // counts as one character, so 1999 letters and one 0xff are kept.
  const std::vector<Durum> durumlar{
      {"kısa", "kısa"},
      {iki, iki},
      {iki + "b", iki + "…"},
      {std::string(1999, 'a') + "\xff" + "\xff", std::string(1999, 'a') + "\xff" + "…"},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(nedenKes(d.metin), d.beklenen) << d.metin.size();
}

// A std::exception gives its message to the error, and anything else thrown, here an int, gives a
// fixed text. The customer and the files filled before the throw stay, while the totals and the
// open items are dropped.
TEST(AyiKoru, AnExceptionStopsTheMonthAndDropsTheFigures) {
  struct Durum {
    std::function<void()> at;
    std::string hata;
  };
  const std::vector<Durum> durumlar{
      {[] { throw std::runtime_error("bozuk tablo"); }, "beklenmeyen bir hata: bozuk tablo"},
      {[] { throw 7; }, "beklenmeyen bir hata: bilinmeyen bir hata"},
  };
  for (const Durum& d : durumlar) {
    Ozet o;
    o.Musteri = "A";
    ayiKoru(o, [&] {
      o.Dosyalar.emplace_back();
      o.Toplamlar = Toplamlar{1, 2, 3};
      o.AcikKalemler.push_back(OzetKalem{});
      d.at();
    });
    EXPECT_EQ(o.Durum, kDurumDurdu);
    EXPECT_EQ(o.Hata, d.hata);
    EXPECT_FALSE(o.Toplamlar);
    EXPECT_TRUE(o.AcikKalemler.empty());
    ASSERT_EQ(o.Dosyalar.size(), 1u);
    EXPECT_EQ(o.Musteri, "A");
  }
  Ozet o;
  ayiKoru(o, [&] { o.Durum = kDurumTamam; });
  EXPECT_EQ(o.Durum, kDurumTamam);
}

TEST(RaporOzeti, KeepsTheFirstFiveThousandBarcodesSorted) {
  rapor::Rapor r;
  // Walking downward keeps the 5000 largest barcodes, met in descending order, so the result shows
  // both the cut and the sort. Each multiple of seven, 0 included, has no barcode and is skipped.
  for (int i = 5999; i >= 0; --i) {
    urun::Urun u;
    u.Barkod = i % 7 == 0 ? "" : temel::Bicimle("B%05d", i);
    r.Urunler.Urunler.push_back(u);
  }
  std::vector<std::string> beklenen;
  for (const urun::Urun& u : r.Urunler.Urunler)
    if (!u.Barkod.empty() && beklenen.size() < 5000) beklenen.push_back(u.Barkod);
  std::ranges::sort(beklenen);
  const Ozet o = RaporOzeti(r);
  EXPECT_EQ(o.Barkodlar, beklenen);
  // 5142 barcodes; the 142 walked last (B00001 to B00165 less the sevens) are dropped.
  EXPECT_EQ(o.Barkodlar.front(), "B00166");
  EXPECT_EQ(o.Barkodlar.back(), "B05998");  // 5999 is a seven
  EXPECT_EQ(o.Durum, kDurumTamam);
  EXPECT_TRUE(o.Toplamlar);
}

class AyCalistirTest : public deneme::OrnekTesti {};

// 2026-09 holds only bank files and 2026-10 nothing. 2026-11 holds a bank file plus an unknown
// folder and a file outside any kind folder, and their two problems are joined by "; " into one
// stop reason.
TEST_F(AyCalistirTest, StatesWithoutARun) {
  koy("A", "2026-09", "banka/a.csv", ornek("banka_ekim.csv"));
  koy("A", "2026-09", "banka/b.csv", "Tarih;Açıklama;Tutar\n01.10.2026;X;1,00\n");
  fs::create_directories(g / "musteriler/A/2026-10");
  koy("A", "2026-11", "banka/a.csv", ornek("banka_ekim.csv"));
  fs::create_directories(g / "musteriler/A/2026-11/diger");
  koy("A", "2026-11", "ozet.txt", "");

  struct Durum {
    std::string ay;
    std::string durum;
    std::vector<std::string> eksik;
    std::string hata;
  };
  const std::vector<Durum> durumlar{
      {"2026-09", "eksik", {kPazarYaDaOdeme}, ""},
      {"2026-10", "eksik", {"banka ekstresi", kPazarYaDaOdeme}, ""},
      {"2026-11",
       "durdu",
       {},
       "diger: tanınmayan klasör; dosyalar pazaryeri, odeme ya da banka klasörüne konur; ozet.txt: "
       "türü belli değil; pazaryeri, odeme ya da banka klasörüne koyun"},
  };
  for (const Durum& d : durumlar) {
    const Ay a = ay("A", d.ay);
    // No file of these months is read, as the empty hashes below show, so default settings and
    // inputs are enough here.
    const Ozet o = k->ayCalistir("A", musteri::Ayar{}, Girdiler{}, a, secenek());
    EXPECT_EQ(o.Durum, d.durum) << d.ay;
    EXPECT_EQ(o.Eksik, d.eksik) << d.ay;
    EXPECT_EQ(o.Hata, d.hata) << d.ay;
    EXPECT_EQ(o.Musteri, "A");
    EXPECT_EQ(o.Ay, d.ay);
    EXPECT_EQ(o.Zaman, kSimdi);
    EXPECT_FALSE(o.Toplamlar);
    // Every scanned file is listed, none of them read.
    ASSERT_EQ(o.Dosyalar.size(), a.Dosyalar.size()) << d.ay;
    for (const OzetDosya& e : o.Dosyalar) EXPECT_TRUE(e.SHA256.empty()) << e.Ad;
  }
}

// tamAy fills a whole month whose three files are listed bank first, then iyzico and trendyol.
// Each carries the hash of its sample contents and a row count, and only the bank's party is
// empty.
TEST_F(AyCalistirTest, AFinishedMonthHoldsTheReportsFigures) {
  tamAy("A", "2026-10");
  const Ay a = ay("A", "2026-10");
  const Ozet o = k->ayCalistir("A", musteri::Ayar{}, Girdiler{}, a, secenek());
  ASSERT_EQ(o.Durum, kDurumTamam) << o.Hata;
  ASSERT_TRUE(o.Toplamlar);
  EXPECT_EQ(o.Siniflar.size(), 4u);
  EXPECT_TRUE(o.BankaGrubu && o.BankaSonrasi && o.DenetimTutarKurus);
  EXPECT_GT(o.BeklenenSayisi, 0);
  EXPECT_GT(o.BankaSayisi, 0);

  const std::vector<std::string> adlar{"banka_ekim.csv", "iyzico_ekim.csv", "trendyol_ekim.csv"};
  const std::vector<std::string> taraflar{"", "iyzico", "trendyol"};
  ASSERT_EQ(o.Dosyalar.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const OzetDosya& e = o.Dosyalar[i];
    EXPECT_EQ(e.Ad, adlar[i]);
    EXPECT_EQ(e.Taraf, taraflar[i]);
    EXPECT_EQ(e.SHA256, temel::Sha256Hex(ornek(adlar[i])));
    EXPECT_GT(e.Satir, 0) << e.Ad;
  }

  // The page's report of the same month gives the same figures and file entries.
  const AyRaporuSonucu r = k->AyRaporu("A", kSimdi, a);
  ASSERT_TRUE(r.Durum) << r.Durum.error().Metin();
  EXPECT_TRUE(AyniRakamlar(RaporOzeti(r.Rapor), o));
  EXPECT_EQ(r.Dosyalar.size(), 3u);
  for (std::size_t i = 0; i < r.Dosyalar.size(); ++i)
    EXPECT_EQ(r.Dosyalar[i].SHA256, o.Dosyalar[i].SHA256);
}

// A trendyol file lacking a column its kind needs stops the month, and the reason gives its name
// and its headers. The three entries before it carry 64-character hashes and rows; the last entry,
// the failing file, has neither.
TEST_F(AyCalistirTest, AnUnmappedColumnStopsAtItsFile) {
  tamAy("A", "2026-10");
  koy("A", "2026-10", "pazaryeri/trendyol/a.csv",
      "İşlem Tarihi;İşlem Tipi;Sipariş No;Borç;Alacak\n01.10.2026;Satış;1;0,00;10,00\n");
  const Ozet o = k->ayCalistir("A", musteri::Ayar{}, Girdiler{}, ay("A", "2026-10"), secenek());
  EXPECT_EQ(o.Durum, kDurumDurdu);
  EXPECT_EQ(o.Hata,
            "a.csv: sütun bulunamadı: Ödeme emri no ya da Ödeme tarihi (başlıklar: İşlem Tarihi | "
            "İşlem Tipi | Sipariş No | Borç | Alacak)");
  EXPECT_FALSE(o.Toplamlar);
  ASSERT_EQ(o.Dosyalar.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const bool okundu = i < 3;
    EXPECT_EQ(o.Dosyalar[i].SHA256.size(), okundu ? 64u : 0u) << i;
    EXPECT_EQ(o.Dosyalar[i].Satir > 0, okundu) << i;
  }
}

// A folder standing where the customer's oranlar.json goes makes GirdileriOku fail, and ayCalistir
// turns that failure into a stopped summary rather than an error of its own.
TEST_F(AyCalistirTest, FailuresOfTheInputEndInTheSummary) {
  tamAy("A", "2026-10");
  fs::create_directories(g / "musteriler/A/oranlar.json");
  Ozet o = k->ayCalistir("A", musteri::Ayar{}, k->GirdileriOku("A"), ay("A", "2026-10"), secenek());
  EXPECT_EQ(o.Durum, kDurumDurdu);
  EXPECT_TRUE(o.Hata.starts_with("müşterinin ayarları okunamadı: ")) << o.Hata;

  fs::remove(g / "musteriler/A/oranlar.json");
  // Once that folder is removed, a profile whose Taraflar text cannot be parsed stops the month
  // under its own prefix.
  musteri::Ayar bozuk;
  bozuk.Taraflar = "iki nokta yok";
  o = k->ayCalistir("A", bozuk, Girdiler{}, ay("A", "2026-10"), secenek());
  EXPECT_EQ(o.Durum, kDurumDurdu);
  EXPECT_TRUE(o.Hata.starts_with("profildeki banka kelimeleri okunamadı")) << o.Hata;
}

// A month with only a marketplace file fails for the missing bank statement and gives no file
// entries. The problems of a scanned month are joined with "; " into the error.
TEST_F(AyCalistirTest, AyRaporuReturnsItsFailures) {
  koy("A", "2026-10", "pazaryeri/trendyol/trendyol_ekim.csv", ornek("trendyol_ekim.csv"));
  AyRaporuSonucu r = k->AyRaporu("A", kSimdi, ay("A", "2026-10"));
  ASSERT_FALSE(r.Durum);
  EXPECT_EQ(r.Durum.error().Metin(), "eksik dosya: banka ekstresi");
  EXPECT_TRUE(r.Dosyalar.empty());

  r = k->AyRaporu("A", kSimdi,
                  Ay{.Ay = "2026-10", .Dosyalar = {}, .OzetVar = false, .Sorunlar = {"a", "b"}});
  ASSERT_FALSE(r.Durum);
  EXPECT_EQ(r.Durum.error().Metin(), "a; b");
}

TEST_F(AyCalistirTest, AyOzetiYazWritesOnlyIntoAnExistingMonth) {
  tamAy("A", "2026-10");
  // A snapshot of the whole folder, taken before the refused write, shows that the refusal leaves
  // nothing behind.
  const auto once = sistem::deneme::resim(g.yol());
  // A month absent from the customer's folder is refused, and the error lists the months that do
  // exist.
  auto yazildi = k->AyOzetiYaz("A", "2026-11", {}, {}, rapor::Rapor{}, kSimdi, "iz");
  ASSERT_FALSE(yazildi);
  EXPECT_EQ(yazildi.error().Metin(), "A klasöründe 2026-11 ayı yok; olanlar: 2026-10");
  EXPECT_EQ(sistem::deneme::resim(g.yol()), once);

  const Ay a = ay("A", "2026-10");
  const AyRaporuSonucu r = k->AyRaporu("A", kSimdi, a);
  ASSERT_TRUE(r.Durum) << r.Durum.error().Metin();
  // The written summary reads back as finished, with the given settings trail, the current
  // structure trail, the three file entries and the report's figures.
  ASSERT_TRUE(k->AyOzetiYaz("A", "2026-10", r.Dosyalar, {}, r.Rapor, kSimdi, "iz"));
  auto o = k->OzetOku("A", "2026-10");
  ASSERT_TRUE(o) << o.error().Metin();
  EXPECT_EQ(o->Durum, kDurumTamam);
  EXPECT_EQ(o->AyarIzi, "iz");
  EXPECT_EQ(o->Yapi, yapiIzi());
  EXPECT_EQ(o->Dosyalar.size(), 3u);
  EXPECT_TRUE(AyniRakamlar(*o, RaporOzeti(r.Rapor)));
}

}  // namespace
}  // namespace calisma
