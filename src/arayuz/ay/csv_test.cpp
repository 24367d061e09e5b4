/*
 * Tests the CSV side of the web interface in two layers. The first layer checks the pure helpers:
 * hucre's formula guard and line-break folding, csvSatir's quoting, csvYazici's kept first
 * failure, and the download name's byte filter. The second layer uses a fixture that uploads
 * October's marketplace and bank statements to a live server, runs them, and downloads the report
 * files by URL. Those tests check the answer headers, line counts against the stored report, the
 * sample month's notice line, a client that drops mid-download, and the standalone HTML report.
 */
#include <gtest/gtest.h>

#include "arayuz/ay/csv_ic.h"
#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/canli_test.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"

namespace arayuz {
namespace {

using deneme::AyrikSayfa;
using deneme::DosyaParcasi;
using deneme::Ekstre;
using deneme::HamCevap;
using Erisim = deneme::SunucuErisimi;

// Every download must begin with these three bytes; satirlar checks them and splits only what
// follows.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

TEST(Hucre, FormulaSignsGetAnApostropheWhereAValueStarts) {
  struct Durum {
    std::string_view girdi, cikti;
  };
  // Traced cases: in "a, \" -b" the spaces and the quote after the comma are skipped, so the
  // apostrophe lands before "-". "x-y" is left alone because its "-" neither starts the value nor
  // follows a comma. "\r\n=1" folds to one space, and the "=" after it is still guarded. A tab
  // counts as a sign. The invalid byte 0xFF comes out as U+FFFD.
  const Durum durumlar[] = {
      {"=SUM(A1)", "'=SUM(A1)"},
      {"a,=b", "a,'=b"},
      {" -5", " '-5"},
      {"\"+1", "\"'+1"},
      {"x-y", "x-y"},
      {"\tsekme", "'\tsekme"},
      {"@ad", "'@ad"},
      {"a, \" -b", "a, \" '-b"},
      {"satır\r\nsonu", "satır sonu"},
      {"a\rb\nc", "a b c"},
      {"\r\n=1", " '=1"},
      {"-12,00", "'-12,00"},
      {"a\xff", "a\xef\xbf\xbd"},
  };
  // Streaming the input names the failing case in the message.
  for (const Durum& d : durumlar) EXPECT_EQ(hucre(d.girdi), d.cikti) << d.girdi;
}

TEST(CsvSatir, QuotedFieldsWithDoubledQuotes) {
  const std::vector<std::string> alanlar{"a\"b", "", "-12,00"};
  // The empty field is still quoted, and the inner quote of a"b is doubled to "".
  EXPECT_EQ(csvSatir(alanlar), "\"a\"\"b\";\"\";\"-12,00\"\n");
}

TEST(CsvYazici, KeepsTheFirstFailureAndWritesNothingAfter) {
  std::string cikti;
  int yazma = 0;
  // This sink fails only on its second call, so the third Write can fail only because the writer
  // kept the first error.
  csvYazici w([&](std::string_view satir) -> temel::Durum {
    if (++yazma == 2) return std::unexpected(temel::Hata("bağlantı kapandı"));
    cikti += satir;
    return {};
  });
  EXPECT_TRUE(w.Write({"1"}));
  const temel::Durum ikinci = w.Write({"2"});
  ASSERT_FALSE(ikinci);
  EXPECT_EQ(ikinci.error().Metin(), "bağlantı kapandı");
  const temel::Durum ucuncu = w.Write({"3"});
  ASSERT_FALSE(ucuncu);
  EXPECT_EQ(ucuncu.error().Metin(), "bağlantı kapandı");
  // A count of 2 proves the sink was never called for the third line.
  EXPECT_EQ(yazma, 2);
  EXPECT_EQ(cikti, "\"1\"\n");
}

TEST(CsvDosyaAdi, OnlySafeBytesReachTheHeader) {
  // The time is given in TRT, and the name shows it as "20261005-1403".
  const temel::Zaman z = temel::Zaman::Tarih(2026, 10, 5, 14, 3, 0, 0, temel::TRT);
  EXPECT_EQ(csvDosyaAdi("Deniz-Ticaret-2026-10-", "kalemler", z),
            "Deniz-Ticaret-2026-10-kalemler-20261005-1403.csv");
  // '"', ';' and ' ' each become "-", and so do \r and \n: a"; b\r\nc- gives a---b--c-.
  EXPECT_EQ(csvDosyaAdi("a\"; b\r\nc-", "dokum", z), "a---b--c-dokum-20261005-1403.csv");
}

// Reports of October's Trendyol and bank statements, downloaded from the real server.
class CsvTesti : public ::testing::Test {
 protected:
  void SetUp() override {
    // The upload answers with a 303 redirect, and Calistir then yields the id of the report it
    // produced.
    ASSERT_EQ(
        canli
            .Yukle("yukle",
                   {DosyaParcasi("pazaryeri", "trendyol_ekim.csv", Ekstre("trendyol_ekim.csv")),
                    DosyaParcasi("banka", "banka_ekim.csv", Ekstre("banka_ekim.csv"))})
            .durum,
        303);
    id = canli.Calistir();
  }
  HamCevap indir(std::string_view rid, std::string_view dosya) {
    return canli.Iste("GET", canli.Kok() + "rapor/" + std::string(rid) + "/" + std::string(dosya));
  }
  // "<yok>" keeps a missing header visible in the failure message instead of reading a null
  // pointer.
  static std::string baslik(const HamCevap& c, std::string_view ad) {
    const std::string* b = c.Baslik(ad);
    return b == nullptr ? "<yok>" : *b;
  }
  // The lines of a download after its byte-order mark.
  static std::vector<std::string> satirlar(const HamCevap& c) {
    EXPECT_TRUE(c.govde.starts_with(kBom));
    std::vector<std::string> v;
    std::string_view g = std::string_view(c.govde).substr(kBom.size());
    while (!g.empty()) {
      // Every line ends in "\n", so the loop ends on an empty view and adds no empty last line; a
      // line without "\n" would still be kept whole.
      const std::size_t son = g.find('\n');
      v.emplace_back(g.substr(0, son));
      g.remove_prefix(son == std::string_view::npos ? g.size() : son + 1);
    }
    return v;
  }
  // The throw makes a missing id fail the test rather than return a dangling reference.
  const kayitliRapor& kayit(std::string_view rid) {
    for (const auto& [k, r] : Erisim::raporlar(canli.sunucu()))
      if (k == rid) return *r;
    throw std::runtime_error("rapor yok");
  }

  deneme::CanliSunucu canli;
  std::string id;
};

TEST_F(CsvTesti, ADownloadOfAnUploadsReport) {
  const HamCevap c = indir(id, "kalemler.csv");
  ASSERT_EQ(c.durum, 200);
  EXPECT_EQ(baslik(c, "Content-Type"), "text/csv; charset=utf-8");
  EXPECT_EQ(baslik(c, "Content-Security-Policy"), guvenlikPolitikasi());
  EXPECT_EQ(baslik(c, "X-Content-Type-Options"), "nosniff");
  EXPECT_EQ(baslik(c, "Referrer-Policy"), "no-referrer");
  EXPECT_EQ(baslik(c, "Cache-Control"), "no-store");
  EXPECT_EQ(baslik(c, "Content-Disposition"),
            "attachment; filename=2026-10-kalemler-20261005-1403.csv");
  const auto s = satirlar(c);
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s[0],
            "\"Tür\";\"Kaynak\";\"Karşı taraf\";\"Referans\";\"Tarih\";\"Tutar (TL)\";\"Fark "
            "(TL)\";\"Not\"");
  // One header line plus one line per item; the next two files follow the same rule with matches
  // and summaries.
  EXPECT_EQ(s.size(), kayit(id).Rapor.Kalemler.size() + 1);

  const auto e = satirlar(indir(id, "eslesenler.csv"));
  EXPECT_EQ(e.size(), kayit(id).Rapor.Eslesmeler.size() + 1);
  const auto d = satirlar(indir(id, "dokum.csv"));
  EXPECT_EQ(d.size(), kayit(id).Rapor.Ozetler.size() + 1);
  // With no withholding rows the file is still a header plus a "Toplam" line of zero amounts.
  ASSERT_TRUE(kayit(id).Rapor.Stopaj.empty());
  EXPECT_EQ(satirlar(indir(id, "stopaj.csv")),
            (std::vector<std::string>{
                "\"Ay\";\"Ödeme emri\";\"Kesilen (TL)\";\"İptal (TL)\";\"Net (TL)\"",
                "\"Toplam\";\"\";\"0,00\";\"0,00\";\"0,00\""}));

  // Statement texts are guarded, amounts are not.
  kayitliRapor elle = kayit(id);
  // A single hand-made item in a copy of the stored report shows each column's formatting.
  rapor::Kalem k;
  k.Tur = "karşılığı yok";
  k.Kaynak = "pazaryeri";
  k.KarsiTaraf = "trendyol";
  k.Ref = "=HYPERLINK(\"x\")";
  k.Tarih = temel::Zaman::Tarih(2026, 10, 5, 0, 0, 0, 0, temel::UTC);
  k.Tutar = -1200;
  k.Yer = "satır 4";
  k.Not = "a\r\nb";
  elle.Rapor.Kalemler = {k};
  // Expected traces: Ref gets an apostrophe and its quotes doubled; "trendyol" is shown as
  // "Trendyol"; -1200 becomes "-12,00" with no apostrophe; Fark is empty; Yer and Not are joined
  // by "; " with \r\n folded to a space.
  EXPECT_EQ(satirlar(indir(Erisim::raporSakla(canli.sunucu(), elle), "kalemler.csv")).at(1),
            "\"karşılığı yok\";\"pazaryeri\";\"Trendyol\";\"'=HYPERLINK(\"\"x\"\")\";\"05.10."
            "2026\";\"-12,00\";\"\";\"satır 4; a b\"");

  // Without a month the base name comes first.
  kayitliRapor aysiz = kayit(id);
  // With the month cleared the name is the base name and time alone.
  aysiz.Ay.clear();
  const std::string aysizId = Erisim::raporSakla(canli.sunucu(), aysiz);
  EXPECT_EQ(baslik(indir(aysizId, "dokum.csv"), "Content-Disposition"),
            "attachment; filename=dokum-20261005-1403.csv");
}

TEST_F(CsvTesti, TheSampleMonthsFilesSaySoFirst) {
  // The POST loads the bundled sample month, again answered with a redirect.
  ASSERT_EQ(canli.Iste("POST", canli.Kok() + "ornek").durum, 303);
  const std::string ornekId = canli.Calistir();
  ASSERT_TRUE(kayit(ornekId).Ornek);
  const auto s = satirlar(indir(ornekId, "eslesenler.csv"));
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[0],
            "\"Örnek veri: bu dosyadaki rakamlar programla gelen örnek aydandır, gerçek bir "
            "satıcıya ait değildir.\"");
  EXPECT_TRUE(s[1].starts_with("\"Referans\";")) << s[1];
  // An ordinary report has no notice line, so its first line is already the header.
  EXPECT_TRUE(satirlar(indir(id, "eslesenler.csv"))[0].starts_with("\"Referans\";"));
}

TEST_F(CsvTesti, AClientThatLeavesMidDownloadLeavesTheServerServing) {
  {
    // The raw connection sends a full request and is closed without reading the answer; the next
    // download must still be served.
    deneme::HamBaglanti b(canli.Port());
    ASSERT_TRUE(b.Bagli());
    b.Gonder("GET " + canli.Kok() + "rapor/" + id +
             "/kalemler.csv HTTP/1.1\r\nHost: " + canli.Host() + "\r\n\r\n");
  }  // closed before reading anything
  EXPECT_EQ(indir(id, "dokum.csv").durum, 200);
}

TEST_F(CsvTesti, TheStandaloneFileCarriesThePolicyAndTheRunsOwnLines) {
  rapor::Rapor r = kayit(id).Rapor;
  r.Dikkat.push_back("tarih okunamadı (komut satırında -tarih-bicimi ile) yeniden deneyin");
  r.BankaSayisi = 0;
  r.Kapsam.clear();  // as a run without a bank file
  const auto [sayfa, hata] = canli.sunucu().RaporHTML(r);
  EXPECT_FALSE(hata);
  // The page must hold this exact charset line; 23 is its length including the newline, used below
  // to check the policy meta follows directly.
  const std::size_t karakter = sayfa.find("<meta charset=\"utf-8\">\n");
  ASSERT_NE(karakter, std::string::npos);
  AyrikSayfa s(sayfa);
  const auto meta = s.Hepsi(GUMBO_TAG_META);
  ASSERT_GE(meta.size(), 2u);
  EXPECT_EQ(AyrikSayfa::Nitelik(meta[0], "charset"), "utf-8");
  EXPECT_EQ(AyrikSayfa::Nitelik(meta[1], "http-equiv"), "Content-Security-Policy");
  EXPECT_EQ(AyrikSayfa::Nitelik(meta[1], "content"), guvenlikPolitikasi());
  EXPECT_TRUE(sayfa.substr(karakter + 23).starts_with("<meta http-equiv="))
      << sayfa.substr(karakter, 80);
  // The standalone file carries no script and no form.
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_SCRIPT).empty());
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_FORM).empty());
  bool dikkat = false, bankaYok = false;
  for (const GumboNode* k : s.Sinifli(GUMBO_TAG_DIV, "uyari")) {
    const std::string m = AyrikSayfa::Metin(k);
    dikkat |= m == "Dikkat: tarih okunamadı (komut satırında -tarih-bicimi ile) yeniden deneyin";
    bankaYok |= m.starts_with("Banka dosyası verilmedi:");
  }
  EXPECT_TRUE(dikkat);
  // With no bank count and no coverage the missing-bank warning is absent, while the run's own
  // caution line appears with a "Dikkat: " prefix.
  EXPECT_FALSE(bankaYok);
  EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_H1).at(0)), "Mutabakat raporu");
  EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_TITLE).at(0)), "Norvak");
}

}  // namespace
}  // namespace arayuz
