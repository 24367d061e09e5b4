// One whole run, from the read files to the report.
#include "uygula/calistir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fatura/fatura.h"
#include "tablo/xlsx_yazici_test.h"
#include "temel/kelime.h"

namespace uygula {
namespace {

namespace x = tablo::deneme;

// The single run moment given to every Calistir call and to the hand-made report, so the compared
// reports see the same time.
const temel::Zaman kZaman = temel::Zaman::Tarih(2026, 11, 2, 9, 0, 0, 0, temel::TRT);

// A file read from its bytes, its columns as the column guess proposes them.
donustur::Dosya dosya(std::string_view ad, const std::string& icerik,
                      std::span<const donustur::Alan> alanlar) {
  donustur::Dosya d;
  // A read failure is only recorded as a test failure; the file comes back with an empty table, so
  // the case still runs and its assertions show the outcome.
  auto tablo = tablo::Oku(ad, icerik);
  if (tablo)
    d.Tablo = std::move(*tablo);
  else
    ADD_FAILURE() << tablo.error().Metin();
  // Only the column guess is applied; side and payment-row type stay empty, and callers set them
  // where a case needs them.
  d.Esleme.Alanlar = donustur::Tahmin(alanlar, d.Tablo);
  return d;
}

std::string ornekMetni(const std::string& ad) {
  // Samples are read from the directory the build passes as DONUSTUR_TESTDATA; binary mode hands
  // the bytes to the reader unchanged. A missing sample gives an empty text, which then fails in
  // tablo::Oku.
  std::ifstream girdi(std::string(DONUSTUR_TESTDATA) + "/" + ad, std::ios::binary);
  std::ostringstream metin;
  metin << girdi.rdbuf();
  return metin.str();
}

// October's Trendyol statement under another file name, its payment rows marked.
donustur::Dosya trendyol(std::string ad = "trendyol_ekim.csv") {
  // The content always comes from the same sample and only the name varies, so several calls give
  // identical statements under distinct names.
  donustur::Dosya d = dosya(ad, ornekMetni("trendyol_ekim.csv"), donustur::PazaryeriAlanlari);
  // The type value that marks payment rows is set by hand here instead of guessed.
  d.Esleme.OdemeTuru = "Ödeme";
  return d;
}

donustur::Dosya banka() {
  return dosya("banka_ekim.csv", ornekMetni("banka_ekim.csv"), donustur::BankaAlanlari);
}

TEST(Calistir, RefusesInputThatCannotGiveAReport) {
  struct Durum {
    std::string ad;
    std::function<Girdi()> girdi;
    std::string hata;
  };
  // Each refused input is checked by its exact text. The empty input fails on the missing bank
  // file first; bank files alone fail on the missing marketplace or payment file; a header-only
  // bank file fails even with BankaGerekmez, because a given bank file must yield a movement.
  const std::vector<Durum> durumlar{
      {"no file", [] { return Girdi{}; }, "banka ekstresi seçilmedi"},
      {"only bank files",
       [] {
         Girdi g;
         g.Banka.push_back(banka());
         return g;
       },
       "pazar yeri ya da ödeme kuruluşu dosyası seçilmedi"},
      {"a bank file without a readable movement",
       [] {
         Girdi g;
         g.Pazaryeri.push_back(trendyol());
         g.BankaGerekmez = true;
         g.Banka.push_back(dosya("bos.csv", "Tarih;Açıklama;Tutar\n", donustur::BankaAlanlari));
         return g;
       },
       "banka dosyalarında okunabilen hiçbir hareket yok; Tarih ve tutar sütunlarını kontrol "
       "edin"},
      {"mapping and row errors",
       [] {
         Girdi g;
         g.PazaryeriTaraf = "trendyol";
         g.Pazaryeri.push_back(dosya("bozuk.csv",
                                     "İşlem Tarihi;İşlem Tipi;Borç;Alacak;Ödeme Emri No\n"
                                     "01.10.2026;Satış;0,00;abc;1\n",
                                     donustur::PazaryeriAlanlari));
         donustur::Dosya b = banka();
         // Adds an amount column to a mapping that, by the expected text, already names debit and
         // credit. The marketplace file also has an unreadable amount, yet only the mapping error
         // is returned, so mapping errors come before row errors.
         b.Esleme.Alanlar["tutar"] = "Bakiye";
         g.Banka.push_back(std::move(b));
         return g;
       },
       "sütun seçimi: banka_ekim.csv: hem Tutar hem Borç/Alacak sütunu seçilmiş; birini "
       "bırakın"},
  };
  for (const Durum& d : durumlar) {
    const auto r = Calistir(kZaman, d.girdi());
    ASSERT_FALSE(r.has_value()) << d.ad;
    EXPECT_EQ(r.error().Metin(), d.hata) << d.ad;
  }

  // The same broken marketplace file beside a correctly mapped bank file: now the row error is
  // reported, checked by prefix because the rest lists rows.
  Girdi satirHatasi;
  satirHatasi.PazaryeriTaraf = "trendyol";
  satirHatasi.Pazaryeri.push_back(dosya("bozuk.csv",
                                        "İşlem Tarihi;İşlem Tipi;Borç;Alacak;Ödeme Emri No\n"
                                        "01.10.2026;Satış;0,00;abc;1\n",
                                        donustur::PazaryeriAlanlari));
  satirHatasi.Banka.push_back(banka());
  const auto r = Calistir(kZaman, std::move(satirHatasi));
  ASSERT_FALSE(r.has_value());
  EXPECT_TRUE(r.error().Metin().starts_with("şu satırlar okunamadı, rapor hazırlanmadı: bozuk.csv"))
      << r.error().Metin();
}

TEST(Calistir, WithoutABankFileEveryPayoutStaysOpen) {
  Girdi g;
  g.Pazaryeri.push_back(trendyol());
  g.PazaryeriTaraf = "trendyol";
  g.BankaGerekmez = true;
  const auto r = Calistir(kZaman, std::move(g));
  ASSERT_TRUE(r.has_value()) << r.error().Metin();
  // The sample yields five expected payouts; with no bank movement each one is an item without a
  // counterpart, nothing counts as paid in, and the whole expected sum stays open.
  EXPECT_EQ(r->BeklenenSayisi, 5);
  EXPECT_EQ(r->Kalemler.size(), 5u);
  for (const rapor::Kalem& k : r->Kalemler) EXPECT_EQ(k.Tur, rapor::TurKarsiligiYok);
  EXPECT_EQ(r->ToplamYatan, 0);
  EXPECT_EQ(r->ToplamAcik, r->ToplamBeklenen);
}

TEST(Calistir, FilesOfOneSideAreConvertedTogetherInFirstMetOrder) {
  Girdi g;
  g.PazaryeriTaraf = "trendyol";
  g.Pazaryeri.push_back(trendyol("a.csv"));
  g.Pazaryeri.push_back(trendyol("b.csv"));
  // Only b.csv names its own side; a.csv and c.csv take PazaryeriTaraf.
  g.Pazaryeri.back().Taraf = "hepsiburada";
  g.Pazaryeri.push_back(trendyol("c.csv"));
  g.Banka.push_back(banka());
  const auto r = Calistir(kZaman, std::move(g));
  ASSERT_TRUE(r.has_value()) << r.error().Metin();
  std::vector<std::string> kapsam;
  for (const donustur::DosyaKapsami& k : r->Kapsam) kapsam.push_back(k.Dosya + " " + k.Taraf);
  // Coverage groups files by side in the order a side is first met, so c.csv joins a.csv ahead of
  // b.csv, and the bank file follows with an empty side; Dosyalar keeps the names in the given
  // order.
  EXPECT_EQ(kapsam, (std::vector<std::string>{"a.csv trendyol", "c.csv trendyol",
                                              "b.csv hepsiburada", "banka_ekim.csv "}));
  EXPECT_EQ(r->Dosyalar, (std::vector<std::string>{"a.csv", "b.csv", "c.csv", "banka_ekim.csv"}));
}

TEST(Calistir, NoExpectedPayoutButPendingRows) {
  // Without the payment-order column no row belongs to a payout: all wait.
  donustur::Dosya d = trendyol();
  // With neither payment-order nor payment-date column and no payment type, no row can belong to a
  // payout.
  d.Esleme.Alanlar.erase("odemeEmri");
  d.Esleme.Alanlar.erase("odemeTarihi");
  d.Esleme.OdemeTuru.clear();
  Girdi g;
  g.Pazaryeri.push_back(std::move(d));
  g.PazaryeriTaraf = "trendyol";
  g.Banka.push_back(banka());
  const auto r = Calistir(kZaman, std::move(g));
  ASSERT_TRUE(r.has_value()) << r.error().Metin();
  // The first attention line explains the empty expectation, and BeklenenSayisi is zero.
  ASSERT_FALSE(r->Dikkat.empty());
  EXPECT_EQ(r->Dikkat[0],
            "Dosyalardan beklenen ödeme çıkmadı: pazar yeri satırlarının hiçbiri bir ödeme emrine "
            "bağlı değil ya da ödeme kuruluşu dosyasında hakediş yok; ödeme emri bekleyen "
            "satırlar 4. bölümde. Sütun seçimleri doğruysa bu rapor bankadaki girişleri "
            "gösterir; yanlışsa Geri ile düzeltin.");
  EXPECT_EQ(r->BeklenenSayisi, 0);
}

TEST(Calistir, AnotherSheetOfTheWorkbookIsNoted) {
  const std::string hareketler =
      x::Satir(1, x::MetinHucresi("A1", "Tarih") + x::MetinHucresi("B1", "Açıklama") +
                      x::MetinHucresi("C1", "Tutar")) +
      x::Satir(2, x::MetinHucresi("A2", "09.10.2026") +
                      x::MetinHucresi("B2", "FAST GELEN DSM GRUP ÖDEME EMRİ NO:24810031") +
                      x::MetinHucresi("C2", "3.731,03"));
  // Each other sheet holds a small table, so the run has data on them to note.
  const std::string baska =
      x::Satir(1, x::MetinHucresi("A1", "Tarih") + x::MetinHucresi("B1", "Tutar")) +
      x::Satir(2, x::MetinHucresi("A2", "01.01.2026") + x::MetinHucresi("B2", "1,00"));
  x::Kitap k;
  k.sayfalar = {{"Ocak", baska}, {"Hareketler", hareketler}, {"Şubat", baska}};
  // Only the named middle sheet is read into the table.
  auto tablo = tablo::OkuSayfa("kitap.xlsx", x::KitapYaz(k), "Hareketler");
  ASSERT_TRUE(tablo.has_value()) << tablo.error().Metin();
  donustur::Dosya b;
  b.Tablo = std::move(*tablo);
  b.Esleme.Alanlar = donustur::Tahmin(donustur::BankaAlanlari, b.Tablo);
  Girdi g;
  g.Pazaryeri.push_back(trendyol());
  g.PazaryeriTaraf = "trendyol";
  g.Banka.push_back(std::move(b));
  const auto r = Calistir(kZaman, std::move(g));
  ASSERT_TRUE(r.has_value()) << r.error().Metin();
  // The note lists the unread sheets in workbook order, each quoted as tirnakli quotes names.
  EXPECT_TRUE(temel::Icinde(
      r->Dikkat,
      "kitap.xlsx: yalnız \"Hareketler\" sayfası okundu; \"Ocak\", \"Şubat\" sayfasında da "
      "tablo var. Okunması gereken sayfa o ise kartta sayfayı değiştirin (komut satırında -sayfa "
      "dosya:sayfa ile); ayrı bir hesap ya da dönemse ayrı bir .xlsx olarak kaydedip ekleyin."))
      << testing::PrintToString(r->Dikkat);
}

TEST(Calistir, AttachesTheAuditTheListsAndTheSchedules) {
  // The input is built twice, once for Calistir and once for the conversion by hand, because
  // Calistir takes it by value and the converters change the files.
  const auto girdi = [] {
    Girdi g;
    g.Pazaryeri.push_back(trendyol());
    g.PazaryeriTaraf = "trendyol";
    g.Banka.push_back(banka());
    denetim::AnlasmaOrani a;
    a.Kanal = "trendyol";
    a.Kategori = "Ev Tekstili";
    a.Oran = 1'200;
    a.Baslangic = temel::Zaman::Tarih(2026, 1, 1, 0, 0, 0, 0, temel::UTC);
    g.Anlasmalar = {a};
    g.Esikler.EnAzTutar = 1;
    g.KDV.Tek = 2'000;
    g.KDV.TekVar = true;
    urun::Maliyet m;
    m.Barkod = "8690000000001";
    m.MaliyetKurus = 25'000;
    g.Maliyetler = {m};
    return g;
  };
  const auto r = Calistir(kZaman, girdi());
  ASSERT_TRUE(r.has_value()) << r.error().Metin();

  // The same files converted by hand, reported, and the four attachments made by hand.
  Girdi g = girdi();
  donustur::Sonuc sonuc;
  donustur::Pazaryeri(sonuc, g.Pazaryeri, "trendyol");
  // Taraflar is left unset, so the by-hand path uses the built-in counterparty list, as the run
  // does.
  donustur::Banka(sonuc, donustur::VarsayilanTaraflar(), g.Banka[0]);
  // Tamamla runs on the conversion result before rapor::Hazirla reads it.
  sonuc.Tamamla();
  auto beklenen = rapor::Hazirla(sonuc, {"trendyol_ekim.csv", "banka_ekim.csv"}, kZaman);
  ASSERT_TRUE(beklenen.has_value());
  // rapor::Hazirla alone leaves the audit empty; the audit, invoice list, withholding schedule and
  // profit table are added after it.
  EXPECT_EQ(beklenen->Denetim, denetim::Sonuc{});
  beklenen->Denetim = denetim::Denetle(sonuc.Satirlar, g.Esikler, g.Anlasmalar);
  beklenen->Faturalar = fatura::Listele(sonuc.Satirlar, kZaman);
  beklenen->KDV = g.KDV;
  beklenen->Cizelge = stopaj::Hazirla(sonuc.Satirlar, g.KDV);
  beklenen->Urunler = urun::Hesapla(sonuc.Satirlar, g.Maliyetler);
  // The run's report must equal this one as a whole, so Calistir performs exactly these steps with
  // these inputs.
  EXPECT_TRUE(*r == *beklenen);
  // These checks make sure the attachments are not empty, so the equality above compares real
  // content.
  EXPECT_FALSE(r->Denetim.Son.SifirMi());
  EXPECT_TRUE(r->Cizelge.KDVVerildi);
  EXPECT_NE(r->Urunler, urun::Tablo{});
  EXPECT_EQ(r->KDV.Tek, 2'000);
}

// A file with only a name and paging data; no is a zero-based page index, as the expected texts
// show.
donustur::Dosya sayfa(std::string ad, std::int64_t no, std::int64_t toplam, std::int64_t kayit) {
  donustur::Dosya d;
  d.Tablo.Ad = std::move(ad);
  d.Tablo.APISayfa = tablo::APISayfa{no, 100, toplam, kayit};
  return d;
}

TEST(EksikSayfalar, ListsTheMissingPagesOfEachWindow) {
  const std::string sonu =
      ". Eksik sayfaları da indirip ekleyin; bu haliyle ödemeler eksik hesaplanır.";
  struct Durum {
    std::string ad;
    std::vector<donustur::Dosya> dosyalar;
    std::vector<std::string> satirlar;
  };
  std::vector<Durum> durumlar;
  // Files join one window by equal page and record counts; names are listed sorted, and indices 0
  // and 2 of 3 leave page 2 missing.
  durumlar.push_back({"3 pages, the first and the third loaded",
                      {sayfa("b", 0, 3, 250), sayfa("a", 2, 3, 250)},
                      {"a, b: API yanıtı 3 sayfa ve 250 kayıt, eksik: 2. sayfa" + sonu}});
  // Indices 2 to 14 are missing, 13 pages: ten are listed and the last three are counted.
  durumlar.push_back({"15 pages, 2 loaded",
                      {sayfa("x", 0, 15, 1'500), sayfa("y", 1, 15, 1'500)},
                      {"x, y: API yanıtı 15 sayfa ve 1500 kayıt, eksik: 3. sayfa, 4. sayfa, 5. "
                       "sayfa, 6. sayfa, 7. sayfa, 8. sayfa, 9. sayfa, 10. sayfa, 11. sayfa, 12. "
                       "sayfa, ve 3 sayfa daha" +
                       sonu}});
  // A one-page window and a file without paging data give no line.
  durumlar.push_back(
      {"a single page and a file without paging", {sayfa("tek", 0, 1, 40), donustur::Dosya{}}, {}});
  // p and q carry the same index of one window, so that window gets the ambiguity note instead of
  // a missing-page list; r alone misses pages 2 to 5.
  durumlar.push_back(
      {"one page in two files",
       {sayfa("p", 1, 4, 400), sayfa("q", 1, 4, 400), sayfa("r", 0, 5, 500)},
       {"p ile q aynı API penceresinin 2. sayfasını taşıyor; sayfa ve kayıt sayısı aynı olan iki "
        "ayrı pencere de olabilir, bu dosyalar için eksik sayfa denetimi yapılamadı. Pencereleri "
        "ayrı ayrı yükleyip Dikkat notlarına bakın.",
        "r: API yanıtı 5 sayfa ve 500 kayıt, eksik: 2. sayfa, 3. sayfa, 4. sayfa, 5. sayfa" +
            sonu}});
  // Index 7 lies outside a three-page window and fills nothing; indices 0 and 1 leave page 3
  // missing.
  durumlar.push_back({"a page number beyond the window hides no missing page",
                      {sayfa("k", 0, 3, 300), sayfa("l", 1, 3, 300), sayfa("m", 7, 3, 300)},
                      {"k, l, m: API yanıtı 3 sayfa ve 300 kayıt, eksik: 3. sayfa" + sonu}});
  // One page of 10^18 loaded: 10^18 − 1 missing, ten listed, 10^18 − 11 = 999999999999999989
  // counted, without walking every page.
  durumlar.push_back(
      {"a window of 10^18 pages",
       {sayfa("dev", 0, 1'000'000'000'000'000'000, 5)},
       {"dev: API yanıtı 1000000000000000000 sayfa ve 5 kayıt, eksik: 2. sayfa, 3. sayfa, 4. "
        "sayfa, 5. sayfa, 6. sayfa, 7. sayfa, 8. sayfa, 9. sayfa, 10. sayfa, 11. sayfa, ve "
        "999999999999999989 sayfa daha" +
        sonu}});
  for (const Durum& d : durumlar) EXPECT_EQ(eksikSayfalar(d.dosyalar), d.satirlar) << d.ad;
}

// Quote and backslash are escaped; no names give an empty text.
TEST(Tirnakli, QuotesEachNameLikePercentQ) {
  EXPECT_EQ(tirnakli(std::vector<std::string>{"Ocak", "Şubat", "a\"b\\c"}),
            "\"Ocak\", \"Şubat\", \"a\\\"b\\\\c\"");
  EXPECT_EQ(tirnakli(std::vector<std::string>{}), "");
}

}  // namespace
}  // namespace uygula
