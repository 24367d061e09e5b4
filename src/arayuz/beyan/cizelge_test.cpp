/*
 * Runs the schedule end to end on a live server. Each test stores a report built from statement
 * lines, requests the page or the CSV by its path, then parses the HTML with the Gumbo-based page
 * helper or splits the CSV body into lines. Small helpers collect card headings and box texts and
 * rebuild CSV lines as quoted fields joined by ";". The cases cover channel blocks, a month
 * without withholding, typed VAT rates including a refused one, a sale crossing the year, undated
 * withholding, and the exact CSV bytes and file name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/canli_test.h"
#include "arayuz/ekstre_test.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "stopaj/stopaj.h"

namespace arayuz {
namespace {

using deneme::AyrikSayfa;
using deneme::HamCevap;
using Erisim = deneme::SunucuErisimi;

// Reports of marketplace statements run for real without a bank file and kept on a live
// server.
class CizelgeTesti : public ::testing::Test {
 protected:
  // The report is stored directly in the server; the returned id is the path segment after
  // "rapor/".
  std::string sakla(kayitliRapor k) { return Erisim::raporSakla(canli.sunucu(), std::move(k)); }
  HamCevap iste(std::string_view yontem, const std::string& yol) {
    return canli.Iste(yontem, canli.Kok() + "rapor/" + yol);
  }

  deneme::CanliSunucu canli;
};

// The card headings of a page.
std::vector<std::string> basliklar(const AyrikSayfa& s) {
  std::vector<std::string> b;
  // Only h2 elements are taken, since each card's title is an h2.
  for (const GumboNode* h : s.Hepsi(GUMBO_TAG_H2)) b.push_back(AyrikSayfa::Metin(h));
  return b;
}

// The texts of the boxes of the class.
std::vector<std::string> kutular(const AyrikSayfa& s, std::string_view sinif) {
  std::vector<std::string> k;
  for (const GumboNode* d : s.Sinifli(GUMBO_TAG_DIV, sinif)) k.push_back(AyrikSayfa::Metin(d));
  return k;
}

// The body's lines after the byte-order mark.
std::vector<std::string> csvSatirlari(const std::string& govde) {
  // CSV bodies begin with the three-byte UTF-8 byte-order mark, so line scanning starts at offset
  // 3.
  EXPECT_TRUE(govde.starts_with("\xEF\xBB\xBF"));
  std::vector<std::string> satirlar;
  std::size_t bas = 3;
  // Each line ends at a '\n'; bas reaches the body's size only if the last line is terminated too.
  for (std::size_t son; (son = govde.find('\n', bas)) != std::string::npos; bas = son + 1)
    satirlar.push_back(govde.substr(bas, son - bas));
  EXPECT_EQ(bas, govde.size()) << "the last line has no line feed";
  return satirlar;
}

// A CSV line as a spreadsheet program reads it: quoted fields between ";".
std::string satir(std::initializer_list<std::string_view> alanlar) {
  std::string s;
  // Fields are quoted as they are and joined by ";", for example {"a","b"} becomes "a";"b" with
  // the quotes. Fields containing quotes would not be doubled, so the expectations avoid them.
  for (std::string_view a : alanlar) (((s += s.empty() ? "" : ";") += '"') += a) += '"';
  return s;
}

// This must match the header that cizelgeCSV writes, field for field.
const std::string kCSVBasligi =
    satir({"Kanal", "Satış ayı", "Kesinti ayı", "Geçici vergi dönemi (satış ayının)",
           "Yıl (satış ayının)", "Stopaj (TL)", "Matrah (TL)",
           "Dağıtımdan gelen tahmini kısım (TL)", "Not"});

// One order of October: 1.200 TL of sales with 10 TL withheld, exactly 1 % of the sales
// without 20 % VAT.
const std::string kEkim = deneme::PazaryeriEkstresi({"01.10.2026;Satış;0;1200,00;601;",
                                                     "05.10.2026;Stopaj;10,00;0;601;06.10.2026",
                                                     "05.10.2026;Ödeme;1190,00;0;601;06.10.2026"});
// The second channel has one order with 600 TL of sales and 5 TL withheld.
const std::string kHepsiburada = deneme::PazaryeriEkstresi(
    {"02.10.2026;Sipariş tutarı;0;600,00;HB-1;", "03.10.2026;MP Stopaj;5,00;0;HB-1;04.10.2026"});

TEST_F(CizelgeTesti, OneBlockPerChannelAndTheBlockOfAllOnlyForTwo) {
  struct Durum {
    std::vector<deneme::PazaryeriDosyasi> ekstreler;
    std::vector<std::string> bloklar;
  };
  // One channel gives one block. Two channels give both blocks in the schedule's channel order,
  // followed by the all-channels block.
  const std::vector<Durum> durumlar = {
      {{{"trendyol", kEkim}}, {"Trendyol: dönem ve yıl toplamları"}},
      {{{"trendyol", kEkim}, {"hepsiburada", kHepsiburada}},
       {"Hepsiburada: dönem ve yıl toplamları", "Trendyol: dönem ve yıl toplamları",
        "Bütün kanallar: dönem ve yıl toplamları"}},
  };
  for (const Durum& d : durumlar) {
    const HamCevap c =
        iste("GET", sakla(deneme::PazaryeriRaporu(d.ekstreler)) + "/stopaj-cizelgesi");
    ASSERT_EQ(c.durum, 200);
    AyrikSayfa s(c.govde);
    std::vector<std::string> bloklar;
    std::vector<const GumboNode*> kartlar;
    for (const GumboNode* k : s.Sinifli(GUMBO_TAG_SECTION, "kart")) {
      const auto h2 = s.Hepsi(GUMBO_TAG_H2, k);
      if (!h2.empty() && AyrikSayfa::Metin(h2[0]).ends_with(": dönem ve yıl toplamları")) {
        bloklar.push_back(AyrikSayfa::Metin(h2[0]));
        kartlar.push_back(k);
      }
    }
    EXPECT_EQ(bloklar, d.bloklar);
    ASSERT_FALSE(kartlar.empty());
    // Named channels show their months; the block of all has its totals alone.
    for (std::size_t i = 0; i < kartlar.size(); ++i) {
      // The last card is the all-channels block only when more than one block is expected.
      const bool hepsi = d.bloklar.size() > 1 && i + 1 == kartlar.size();
      // A named channel has three tables (totals, deduction months, sale months); the all-channels
      // block has the totals table alone.
      EXPECT_EQ(s.Hepsi(GUMBO_TAG_TABLE, kartlar[i]).size(), hepsi ? 1u : 3u) << bloklar[i];
      // The year's line and the quarter's: "2026 yılı" in bold.
      const auto donem = s.Hepsi(GUMBO_TAG_TR, s.Hepsi(GUMBO_TAG_TBODY, kartlar[i]).at(0));
      std::vector<std::string> adlar;
      for (const GumboNode* tr : donem)
        adlar.push_back(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_TD, tr)[0]));
      // The whole-year line comes before the quarter line in the first tbody.
      EXPECT_EQ(adlar, (std::vector<std::string>{"2026 yılı", "2026 4. dönem (Ekim-Aralık)"}))
          << bloklar[i];
    }
  }
}

// The statement has a sale and a payment but no withholding line, so there are no deduction
// months.
TEST_F(CizelgeTesti, AMonthWithoutWithholdingSaysSoAndItsCSVIsTheHeader) {
  const std::string id = sakla(deneme::PazaryeriRaporu(
      {{"trendyol", deneme::PazaryeriEkstresi({"01.10.2026;Satış;0;1200,00;601;",
                                               "05.10.2026;Ödeme;1200,00;0;601;06.10.2026"})}}));
  AyrikSayfa s(iste("GET", id + "/stopaj-cizelgesi").govde);
  bool bos = false;
  for (const GumboNode* k : s.Sinifli(GUMBO_TAG_SECTION, "kart"))
    bos |= AyrikSayfa::Metin(k) == "Bu dosyalarda stopaj satırı yok.";
  EXPECT_TRUE(bos);
  EXPECT_TRUE(basliklar(s).empty());
  // The CSV still has its byte-order mark and header, followed by no rows.
  EXPECT_EQ(csvSatirlari(iste("GET", id + "/stopaj-cizelgesi.csv").govde),
            std::vector<std::string>{kCSVBasligi});
}

TEST_F(CizelgeTesti, ATypedRateRebuildsTheScheduleForPageAndCSV) {
  const std::string id = sakla(deneme::PazaryeriRaporu({{"trendyol", kEkim}}));
  // The expected error text is taken from the parser itself, so the test does not hard-code its
  // wording.
  const std::string yuzYirmi = stopaj::TekOranOku("120").error().Metin();
  struct Durum {
    std::string kdv;  // as typed
    std::string sorgu;
    std::string hata;
    bool haric;  // the split is VAT-exclusive
  };
  // Empty text means no rate. "20" gives a VAT-exclusive split. "%" is sent encoded as "%25" and
  // gives no error box but no exclusive split. "120" is refused with an error box.
  const std::vector<Durum> durumlar = {
      {"", "", "", false},
      {"20", "20", "", true},
      {"%", "%25", "", false},
      {"120", "120", "KDV oranı okunamadı: " + yuzYirmi, false},
  };
  for (const Durum& d : durumlar) {
    const std::string ek = d.sorgu.empty() ? "" : "?kdv=" + d.sorgu;
    const HamCevap c = iste("GET", id + "/stopaj-cizelgesi" + ek);
    ASSERT_EQ(c.durum, 200) << d.kdv;
    AyrikSayfa s(c.govde);
    EXPECT_EQ(kutular(s, "hata"),
              d.hata.empty() ? std::vector<std::string>{} : std::vector<std::string>{d.hata})
        << d.kdv;
    const auto bilgi = kutular(s, "bilgi");
    const auto uyari = kutular(s, "uyari");
    if (d.haric) {
      EXPECT_EQ(bilgi, std::vector<std::string>{
                           "KDV oranları verildi: dağıtım KDV hariç tutarlarla yapıldı ve her "
                           "ödeme emrinin stopajı oran tablosundaki oranla karşılaştırıldı."});
      EXPECT_TRUE(uyari.empty());
      EXPECT_TRUE(std::ranges::count(basliklar(s), "Stopajın orana göre kontrolü") == 1);
    } else {
      ASSERT_EQ(uyari.size(), 1u) << d.kdv;
      EXPECT_TRUE(uyari[0].starts_with("Satış ayına göre sütun tahminidir.")) << uyari[0];
      EXPECT_EQ(std::ranges::count(basliklar(s), "Stopajın orana göre kontrolü"), 0);
    }
    // The form keeps the text as typed, and the CSV link carries it.
    std::vector<std::string> kdv;
    // The form must show the text exactly as typed, including a refused one.
    for (const GumboNode* g : s.Hepsi(GUMBO_TAG_INPUT))
      if (AyrikSayfa::Nitelik(g, "name") == "kdv") kdv.push_back(AyrikSayfa::Nitelik(g, "value"));
    EXPECT_EQ(kdv, std::vector<std::string>{d.kdv});
    std::string csv;
    for (const GumboNode* a : s.Hepsi(GUMBO_TAG_A))
      if (AyrikSayfa::Metin(a) == "Çizelge (CSV)") csv = AyrikSayfa::Nitelik(a, "href");
    EXPECT_EQ(csv, canli.Kok() + "rapor/" + id + "/stopaj-cizelgesi.csv" + ek);
    // The root plus "rapor/", 6 characters, is cut off so that iste can add it back.
    const auto satirlar = csvSatirlari(iste("GET", csv.substr(canli.Kok().size() + 6)).govde);
    // There are three lines: the header, the single cell and the single deduction-month total.
    ASSERT_EQ(satirlar.size(), 3u);
    const std::string_view not_ = d.haric ? "satış ayına dağıtım, KDV hariç tutarlarla"
                                          : "satış ayına dağıtım, KDV dahil tutarlarla (tahmini)";
    EXPECT_TRUE(satirlar[1].ends_with(satir({not_}))) << satirlar[1];
  }
}

// A December sale is withheld in January of the following year, so the cell crosses the year.
TEST_F(CizelgeTesti, ADecemberSaleWithheldInJanuaryCrossesTheYear) {
  const std::string id = sakla(deneme::PazaryeriRaporu(
      {{"trendyol", deneme::PazaryeriEkstresi({"20.12.2025;Satış;0;1200,00;701;",
                                               "05.01.2026;Stopaj;10,00;0;701;06.01.2026",
                                               "05.01.2026;Ödeme;1190,00;0;701;06.01.2026"})}}));
  AyrikSayfa s(iste("GET", id + "/stopaj-cizelgesi").govde);
  const auto satirlar = s.Tablo("Kanal");
  ASSERT_EQ(satirlar.size(), 1u);
  // The estimate column is blank because a zero estimate prints as an empty cell.
  EXPECT_EQ(satirlar[0], (std::vector<std::string>{"Trendyol", "Aralık 2025", "Ocak 2026 yıl devri",
                                                   "2025 4. dönem (Ekim-Aralık)", "2025", "10,00",
                                                   "1.000,00", ""}));
  EXPECT_EQ(s.Sinifli(GUMBO_TAG_SPAN, "etiket").size(), 1u);
  EXPECT_EQ(std::ranges::count(basliklar(s), "Bir yılda satılıp ertesi yıl kesilenler"), 1);
  // The second table whose first header is "Kanal" belongs to the year-crossing card.
  EXPECT_EQ(
      s.Tablo("Kanal", 1),
      (std::vector<std::vector<std::string>>{{"Trendyol", "Aralık 2025", "Ocak 2026", "10,00"}}));
  const auto csv = csvSatirlari(iste("GET", id + "/stopaj-cizelgesi.csv").govde);
  ASSERT_EQ(csv.size(), 3u);
  EXPECT_TRUE(csv[1].ends_with(satir(
      {"satış ayına dağıtım, KDV dahil tutarlarla (tahmini); satış ve kesinti ayrı yıllarda"})))
      << csv[1];
}

// The withholding line has no date, so it can be placed in no sale month and counts as
// undistributable.
TEST_F(CizelgeTesti, UndatedWithholdingHasNoDeductionMonth) {
  const std::string id = sakla(deneme::PazaryeriRaporu(
      {{"trendyol",
        deneme::PazaryeriEkstresi({"01.10.2026;Satış;0;1200,00;601;", ";Stopaj;10,00;0;601;",
                                   "05.10.2026;Ödeme;1190,00;0;601;06.10.2026"})}}));
  AyrikSayfa s(iste("GET", id + "/stopaj-cizelgesi").govde);
  // The first table headed "Ay" is the deduction-month list; its undated month gets the fixed
  // name.
  EXPECT_EQ(s.Tablo("Ay").at(0).at(0), "tarihi okunamadı");
  const auto dagitilamayan = s.Tablo("Kanal", 1);
  ASSERT_EQ(dagitilamayan.size(), 1u);
  EXPECT_EQ(dagitilamayan[0].at(1), "601");
  EXPECT_EQ(dagitilamayan[0].at(2), "tarihi okunamadı");
  // The last column joins the file name and the place of the line.
  EXPECT_EQ(dagitilamayan[0].at(5), "trendyol.csv satır 3");
  const auto csv = csvSatirlari(iste("GET", id + "/stopaj-cizelgesi.csv").govde);
  ASSERT_EQ(csv.size(), 3u);
  EXPECT_TRUE(csv[1].starts_with(
      satir({"Trendyol", "dağıtılamadı", "tarihi okunamadı", "", "", "10,00", "", ""})))
      << csv[1];
  EXPECT_EQ(csv[2], satir({"Trendyol", "kesinti ayı toplamı", "tarihi okunamadı", "", "", "10,00",
                           "", "", "dosyadan: 1 satır, kesilen 10,00, iptal 0,00"}));
}

TEST_F(CizelgeTesti, TheCSVsBytesAndName) {
  kayitliRapor k = deneme::PazaryeriRaporu({{"trendyol", kEkim}, {"hepsiburada", kHepsiburada}});
  // A sample report makes the CSV start with a sample-data line before the header.
  k.Ornek = true;
  k.Musteri = "Deniz Ticaret";
  k.Ay = "2026-10";
  const HamCevap c = iste("GET", sakla(std::move(k)) + "/stopaj-cizelgesi.csv");
  ASSERT_EQ(c.durum, 200);
  EXPECT_EQ(*c.Baslik("Content-Type"), "text/csv; charset=utf-8");
  // The file name is built from the customer, the month, the file's name and the run's time.
  EXPECT_EQ(*c.Baslik("Content-Disposition"),
            "attachment; filename=Deniz-Ticaret-2026-10-stopaj-cizelgesi-20261005-1403.csv");
  const std::string dahil = "satış ayına dağıtım, KDV dahil tutarlarla (tahmini)";
  const std::string ekim = "2026 4. dönem (Ekim-Aralık)";
  // Cell rows come first and then the deduction-month totals; undistributable rows are absent
  // because every withholding found its order.
  EXPECT_EQ(
      c.govde,
      "\xEF\xBB\xBF" +
          satir({"Örnek veri: bu dosyadaki rakamlar programla gelen örnek aydandır, gerçek bir "
                 "satıcıya ait değildir."}) +
          "\n" + kCSVBasligi + "\n" +
          satir({"Hepsiburada", "Ekim 2026", "Ekim 2026", ekim, "2026", "5,00", "500,00", "0,00",
                 dahil}) +
          "\n" +
          satir({"Trendyol", "Ekim 2026", "Ekim 2026", ekim, "2026", "10,00", "1.000,00", "0,00",
                 dahil}) +
          "\n" +
          satir({"Hepsiburada", "kesinti ayı toplamı", "Ekim 2026", "", "", "5,00", "", "",
                 "dosyadan: 1 satır, kesilen 5,00, iptal 0,00"}) +
          "\n" +
          satir({"Trendyol", "kesinti ayı toplamı", "Ekim 2026", "", "", "10,00", "", "",
                 "dosyadan: 1 satır, kesilen 10,00, iptal 0,00"}) +
          "\n");
}

}  // namespace
}  // namespace arayuz
