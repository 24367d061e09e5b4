/*
 * Tests the date-pattern converter and the column page's submit against a live server. Each
 * CalistirTesti starts from one upload of a marketplace statement and a bank statement, reads the
 * column page's form back and posts it, usually with a few fields changed. Results are checked
 * through the redirect, the error box of the page it leads to, and the session and report store,
 * which Erisim reads or replaces directly. buyukIkinciSayfa builds workbooks big enough to pass
 * the cell budget only when two are read together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/ay/tarih_bicimi.h"
#include "arayuz/canli_test.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "tablo/xlsx_yazici_test.h"

namespace arayuz {
namespace {

using deneme::Alanlar;
using deneme::AyrikSayfa;
using deneme::DosyaParcasi;
using deneme::Ekstre;
using deneme::HamCevap;
using deneme::Koy;
using Erisim = deneme::SunucuErisimi;

TEST(GoBicimi, TurkishPatternsBecomeLayouts) {
  struct Durum {
    std::string_view kalip, duzen, hata;
  };
  // This hint follows only messages that start with "tarih biçimi ", i.e. unreadable patterns, not
  // repeated parts.
  const std::string anlasilmadi = "; GG, AA, YYYY, SS, DK ve SN kullanın, ör. GG.AA.YYYY SS:DK";
  const Durum durumlar[] = {
      {"gg.aa.yyyy ss:dk", "02.01.2006 15:04", ""},
      {"AA/GG/YY", "01/02/06", ""},
      {"YYYY-AA-GG", "2006-01-02", ""},
      {"GG.AA.YYYY SS:DK:SN", "02.01.2006 15:04:05", ""},
      {" gg.aa.yyyy sn ", "02.01.2006 05", ""},
      {"", "", ""},
      {"  \t", "", ""},
      {"GG.GG.YYYY", "", "tarih biçiminde GG iki kez geçiyor"},
      {"YY.AA.YYYY", "", "tarih biçiminde YYYY iki kez geçiyor"},
      {"DD.MM.YYYY", "", "tarih biçimi anlaşılmadı (\"DD.MM.YYYY\")"},
      {"GG.AA.2024", "", "tarih biçimi anlaşılmadı (\"GG.AA.2024\")"},
      {" GG.AA.YYYY ş", "", "tarih biçimi anlaşılmadı (\"GG.AA.YYYY ş\")"},
  };
  for (const Durum& d : durumlar) {
    const auto duzen = GoBicimi(d.kalip);
    if (d.hata.empty()) {
      ASSERT_TRUE(duzen) << d.kalip << ": " << duzen.error().Metin();
      EXPECT_EQ(*duzen, d.duzen) << d.kalip;
    } else {
      ASSERT_FALSE(duzen) << d.kalip;
      const std::string beklenen =
          std::string(d.hata) + (d.hata.starts_with("tarih biçimi ") ? anlasilmadi : std::string());
      EXPECT_EQ(duzen.error().Metin(), beklenen);
    }
  }
}

// October's Trendyol statement and bank statement uploaded, then run from the column page.
class CalistirTesti : public ::testing::Test {
 protected:
  void SetUp() override { yukle({}); }
  // Extra parts follow the two base files. A successful upload redirects to the new session's
  // column page.
  void yukle(std::vector<deneme::Parca> ek) {
    std::vector<deneme::Parca> parcalar{
        deneme::Alan("pazaryeriTaraf", "trendyol"),
        DosyaParcasi("pazaryeri", "trendyol_ekim.csv", Ekstre("trendyol_ekim.csv")),
        DosyaParcasi("banka", "banka_ekim.csv", Ekstre("banka_ekim.csv"))};
    parcalar.insert(parcalar.end(), ek.begin(), ek.end());
    const HamCevap c = canli.Yukle("yukle", parcalar);
    ASSERT_EQ(c.durum, 303);
    ASSERT_EQ(*c.Baslik("Location"), adres());
  }
  // The column page's address of the current state.
  std::string adres() {
    return canli.Kok() + "sutunlar?oturum=" + Erisim::oturumu(canli.sunucu())->Kimlik;
  }
  // The column page's form as the browser would send it.
  Alanlar form() {
    // Reads the fields of the "calistir" form from the column page, with the values the page
    // filled in.
    return deneme::FormAlanlari(canli.Iste("GET", canli.Kok() + "sutunlar").govde, "calistir");
  }
  HamCevap gonder(const Alanlar& alanlar) { return canli.Gonder("calistir", alanlar); }
  // The message at the top of the column page after a submit that went back to it.
  std::string geriDonus(const Alanlar& alanlar) {
    const HamCevap c = gonder(alanlar);
    EXPECT_EQ(c.durum, 303);
    EXPECT_EQ(*c.Baslik("Location"), adres());
    AyrikSayfa s(canli.Izle(c).govde);
    const auto kutu = s.Sinifli(GUMBO_TAG_DIV, "hata");
    return kutu.empty() ? "<yok>" : AyrikSayfa::Metin(kutu[0]);
  }
  // at() makes an index past the session's files fail the test instead of reading out of range.
  const yuklu& dosya(std::size_t i) { return Erisim::oturumu(canli.sunucu())->Dosyalar.at(i); }
  std::string kok() const { return canli.Kok(); }

  deneme::CanliSunucu canli;
};

TEST_F(CalistirTesti, ASuccessfulRunIsStoredAndOpened) {
  const Alanlar alanlar = form();
  const HamCevap c = gonder(alanlar);
  ASSERT_EQ(c.durum, 303);
  const std::string yer = *c.Baslik("Location");
  ASSERT_TRUE(yer.starts_with(kok() + "rapor/")) << yer;
  const std::string id = yer.substr((kok() + "rapor/").size());
  // Report ids are 16 characters, which the sub-page checks below rely on.
  EXPECT_EQ(id.size(), 16u);
  const auto raporlar = Erisim::raporlar(canli.sunucu());
  ASSERT_EQ(raporlar.size(), 1u);
  EXPECT_EQ(raporlar[0].first, id);
  const kayitliRapor& r = *raporlar[0].second;
  EXPECT_EQ(r.Ay, "2026-10");  // the upload's single month
  EXPECT_EQ(r.Oturum, Erisim::oturumu(canli.sunucu())->Kimlik);
  EXPECT_FALSE(r.Ornek);
  EXPECT_TRUE(r.Klasor.empty());
  EXPECT_FALSE(r.Rapor.Kapsam.empty());

  struct Alt {
    std::string deger, sonek;
  };
  for (const Alt& a :
       {Alt{"itiraz", "/itiraz"}, Alt{"stopaj-cizelgesi", "/stopaj-cizelgesi"},
        Alt{"paket.zip", "/paket.zip"}, Alt{"panel", ""}, Alt{"ayarlar", ""}, Alt{"../x", ""}}) {
    Alanlar altli = alanlar;
    Koy(altli, "alt", a.deger);
    const HamCevap ac = gonder(altli);
    ASSERT_EQ(ac.durum, 303);
    const std::string* y = ac.Baslik("Location");
    EXPECT_EQ(y->substr(0, (kok() + "rapor/").size()), kok() + "rapor/");
    // Everything after the prefix and the 16-character id must be exactly the expected suffix.
    EXPECT_EQ(y->substr((kok() + "rapor/").size() + 16), a.sonek) << a.deger;
  }

  // The store keeps the last twenty: a 21st run pushes out the first.
  while (Erisim::raporlar(canli.sunucu()).size() < 20) ASSERT_EQ(gonder(alanlar).durum, 303);
  const std::string ilk = Erisim::raporlar(canli.sunucu()).front().first;
  ASSERT_EQ(gonder(alanlar).durum, 303);
  const auto son = Erisim::raporlar(canli.sunucu());
  EXPECT_EQ(son.size(), 20u);
  for (const auto& [kimlik, kayit] : son) EXPECT_NE(kimlik, ilk);
}

// Two bad patterns in file 0 and one in file 1 give a single "Tarih biçimi: " message joined with
// "; ".
TEST_F(CalistirTesti, DatePatternsOfTwoFilesGiveOneMessageInFileOrder) {
  Alanlar alanlar = form();
  Koy(alanlar, "d0_tarihBicimi", "GG.GG.YYYY");
  Koy(alanlar, "d0_odemeTarihiBicimi", "GG.AA.2024");
  Koy(alanlar, "d1_tarihBicimi", "DD.MM.YYYY");
  EXPECT_EQ(geriDonus(alanlar),
            "Tarih biçimi: trendyol_ekim.csv: tarih biçiminde GG iki kez geçiyor; "
            "trendyol_ekim.csv, ödeme tarihi: tarih biçimi anlaşılmadı (\"GG.AA.2024\"); GG, AA, "
            "YYYY, SS, DK ve SN kullanın, ör. GG.AA.YYYY SS:DK; banka_ekim.csv: tarih biçimi "
            "anlaşılmadı (\"DD.MM.YYYY\"); GG, AA, YYYY, SS, DK ve SN kullanın, ör. GG.AA.YYYY "
            "SS:DK");
  // The patterns stay as typed, so the page shows them again.
  EXPECT_EQ(dosya(0).TarihMetni, "GG.GG.YYYY");
  EXPECT_EQ(dosya(1).TarihMetni, "DD.MM.YYYY");
  // A date error stops the submit before any run, so nothing is stored.
  EXPECT_TRUE(Erisim::raporlar(canli.sunucu()).empty());
}

TEST_F(CalistirTesti, AColumnNumberOutsideTheHeadersLeavesTheFieldUnmapped) {
  const std::size_t basliklar = dosya(0).Tablo->Basliklar.size();
  // In turn: one past the last header, a negative number, empty, letters, and a number with
  // trailing text.
  for (const std::string& deger : {std::to_string(basliklar), std::string("-1"), std::string(""),
                                   std::string("x"), std::string("2x")}) {
    Alanlar alanlar = form();
    Koy(alanlar, "d0_siparisNo", deger);
    Koy(alanlar, "d0_tarihBicimi", "GG.GG");  // stops the run once the choices are kept
    geriDonus(alanlar);
    EXPECT_FALSE(dosya(0).Esleme.Alanlar.contains("siparisNo")) << deger;
  }
  Alanlar alanlar = form();
  Koy(alanlar, "d0_siparisNo", "3");
  Koy(alanlar, "d0_tarihBicimi", "GG.GG");
  geriDonus(alanlar);
  // "3" maps the field to the fourth header.
  EXPECT_EQ(dosya(0).Esleme.Alanlar.at("siparisNo"), dosya(0).Tablo->Basliklar[3]);
}

TEST_F(CalistirTesti, ASheetChangeNeedsTheKeptWorkbook) {
  // The workbook becomes file 2, after the CSV marketplace and bank files.
  yukle({DosyaParcasi("banka", "iki.xlsx", deneme::Kitap({"Ekim", "Kasım"}))});
  Alanlar alanlar = form();
  Koy(alanlar, "d0_sayfa", "Başka");  // a CSV file keeps no bytes: ignored, and it runs
  EXPECT_TRUE(gonder(alanlar).Baslik("Location")->starts_with(kok() + "rapor/"));

  alanlar = form();
  Koy(alanlar, "d2_sayfa", "Kasım");
  // These choices are ignored because the sheet changed: the file gets a fresh mapping and an
  // empty date text.
  Koy(alanlar, "d2_tutar", "");
  Koy(alanlar, "d2_tarihBicimi", "GG.AA.YYYY");
  EXPECT_EQ(geriDonus(alanlar),
            "iki.xlsx: artık \"Kasım\" sayfası okunuyor. Sütunları kontrol edip yeniden "
            "çalıştırın.");
  const yuklu& d = dosya(2);
  EXPECT_EQ(d.Tablo->Sayfa, "Kasım");
  EXPECT_EQ(d.Esleme, uygula::OtomatikEsleme(d.Tur, *d.Tablo));  // a fresh guess
  EXPECT_TRUE(d.TarihMetni.empty());

  alanlar = form();
  Koy(alanlar, "d2_sayfa", "Yok");
  const std::string mesaj = geriDonus(alanlar);
  EXPECT_TRUE(mesaj.starts_with("iki.xlsx")) << mesaj;
  // An unreadable sheet skips the rest of that file's form, so no date message is added.
  EXPECT_EQ(mesaj.find("Tarih biçimi"), std::string::npos);
  EXPECT_EQ(dosya(2).Tablo->Sayfa, "Kasım");
}

TEST_F(CalistirTesti, AChangedTypeColumnAsksForAFreshLookThenRuns) {
  Alanlar alanlar = form();
  // The mapped type column differs from this empty value, so the typed payment type is replaced.
  Koy(alanlar, "d0_turOnceki", "");  // as if the page had shown no type column
  Koy(alanlar, "d0_odemeTuru", "elle yazılan");
  EXPECT_EQ(geriDonus(alanlar),
            "İşlem türü sütununu değiştirdiniz; ödeme satırının türünü yeni listeden kontrol "
            "edip yeniden çalıştırın.");
  const yuklu& d = dosya(0);
  EXPECT_EQ(d.Esleme.OdemeTuru, donustur::OdemeTuruTahmini(donustur::FarkliDegerler(
                                    *d.Tablo, d.Esleme.Alanlar.at("tur"), 500)));
  EXPECT_NE(d.Esleme.OdemeTuru, "elle yazılan");
  // A freshly read form carries the current type column as turOnceki, so this submit runs.
  const HamCevap c = gonder(form());
  ASSERT_EQ(c.durum, 303);
  EXPECT_TRUE(c.Baslik("Location")->starts_with(kok() + "rapor/"));
}

TEST_F(CalistirTesti, AFailedRunMarksTheFileItNames) {
  Alanlar alanlar = form();
  // The description as the credit column: no row's amount reads.
  const auto& basliklar = dosya(0).Tablo->Basliklar;
  // The column index of "Açıklama", posted as the credit column, so no amount reads.
  const auto aciklama = std::ranges::find(basliklar, "Açıklama") - basliklar.begin();
  Koy(alanlar, "d0_alacak", std::to_string(aciklama));
  const std::string mesaj = geriDonus(alanlar);
  EXPECT_NE(mesaj.find("trendyol_ekim.csv"), std::string::npos) << mesaj;
  AyrikSayfa s(canli.Iste("GET", kok() + "sutunlar").govde);
  const std::string not_ = AyrikSayfa::Metin(s.Sinifli(GUMBO_TAG_PRE, "tani").at(0));
  EXPECT_NE(not_.find("\nSonuç: satırlar okunamadı, rapor hazırlanmadı\n"), std::string::npos);
  EXPECT_NE(not_.find("\nDosya 1: Pazar yeri ekstresi, kaynak Trendyol, tür .csv, tarih "
                      "tarayıcı bildirmedi, sorun bu dosyada\n"),
            std::string::npos)
      << not_;
  // Only the file the error names is flagged; file 2's line must not end with a problem mark.
  EXPECT_EQ(not_.find("Dosya 2: Banka ekstresi, kaynak banka, tür .csv, tarih tarayıcı "
                      "bildirmedi, sorun"),
            std::string::npos)
      << not_;
  EXPECT_TRUE(Erisim::raporlar(canli.sunucu()).empty());
}

TEST_F(CalistirTesti, StaleFormsGetTheHomeOrTheStatusPage) {
  Alanlar alanlar = form();
  // An id no session has, and with no folder, customer or month the home page answers.
  Koy(alanlar, "oturum", "0000000000000000");
  const auto hata = [&](const Alanlar& a) {
    AyrikSayfa s(canli.Izle(gonder(a)).govde);
    const auto kutu = s.Sinifli(GUMBO_TAG_DIV, "hata");
    return kutu.empty() ? "<yok>" : AyrikSayfa::Metin(kutu[0]);
  };
  EXPECT_EQ(hata(alanlar),
            "Bu sütun sayfası eski: daha önceki bir yüklemeye ait. Dosyaları yeniden seçin.");

  Koy(alanlar, "klasor", "/ajans");
  Koy(alanlar, "musteri", "Deniz Ticaret");
  Koy(alanlar, "ay", "2026-10");
  // With folder, customer and month the status page answers. The session has no customer yet, so
  // the second wording is shown.
  AyrikSayfa s(canli.Izle(gonder(alanlar)).govde);
  EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_H1).at(0)),
            "Deniz Ticaret, Ekim 2026: sütun sayfası eski");
  EXPECT_EQ(AyrikSayfa::Metin(s.Sinifli(GUMBO_TAG_DIV, "hata").at(0)),
            "Bu sütun sayfası eski: Deniz Ticaret, Ekim 2026 için açılmıştı, program artık başka "
            "bir dosya grubunun sütunlarını tutuyor.");
  EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_TITLE).at(0)), "Eski sütun sayfası · Norvak");

  // Once the held session names a customer and month, the message names the month now open.
  oturum klasorAyi = *Erisim::oturumu(canli.sunucu());
  klasorAyi.Klasor = "/ajans";
  klasorAyi.Musteri = "Ada";
  klasorAyi.Ay = "2026-09";
  Erisim::oturumu(canli.sunucu(), klasorAyi);
  AyrikSayfa s2(canli.Izle(gonder(alanlar)).govde);
  EXPECT_EQ(AyrikSayfa::Metin(s2.Sinifli(GUMBO_TAG_DIV, "hata").at(0)),
            "Bu sütun sayfası eski: Deniz Ticaret, Ekim 2026 için açılmıştı, bu arada Ada, Eylül "
            "2026 açıldı. Program her seferinde bir ayın sütunlarını tutar.");
}

// A server with no session at all asks for files first.
TEST(CalistirDurumsuz, WithoutAnyStateTheFilesAreAskedFor) {
  deneme::CanliSunucu canli;
  AyrikSayfa s(canli.Izle(canli.Gonder("calistir", {{"oturum", "x"}})).govde);
  EXPECT_EQ(AyrikSayfa::Metin(s.Sinifli(GUMBO_TAG_DIV, "hata").at(0)), "Önce dosyaları seçin.");
}

TEST_F(CalistirTesti, AnUnofferedDecimalMarkKeepsTheFilesChoice) {
  const HamCevap duz = gonder(form());
  ASSERT_EQ(duz.durum, 303);
  Alanlar alanlar = form();
  // "0" is not offered, so each file keeps its own mark, which here is empty, and the totals match
  // the plain run.
  Koy(alanlar, "d1_ondalik", "0");
  Koy(alanlar, "d0_ondalik", "0");
  const HamCevap sifir = gonder(alanlar);
  ASSERT_EQ(sifir.durum, 303);
  ASSERT_TRUE(sifir.Baslik("Location")->starts_with(kok() + "rapor/"));
  EXPECT_EQ(dosya(0).Esleme.Ondalik, "");
  EXPECT_EQ(dosya(1).Esleme.Ondalik, "");
  const auto raporlar = Erisim::raporlar(canli.sunucu());
  ASSERT_EQ(raporlar.size(), 2u);
  EXPECT_EQ(raporlar[1].second->Rapor.ToplamYatan, raporlar[0].second->Rapor.ToplamYatan);
  EXPECT_GT(raporlar[1].second->Rapor.ToplamYatan, 0);

  // "," is an offered mark and replaces the file's choice.
  Koy(alanlar, "d1_ondalik", ",");
  ASSERT_EQ(gonder(alanlar).durum, 303);
  EXPECT_EQ(dosya(1).Esleme.Ondalik, ",");
}

// A workbook whose first sheet is a small bank statement and whose second holds
// `satir` rows under 1,000 headers, written without holding them. Each row has one number,
// in the first column: the budget counts headers × rows, so every row weighs 1,000 cells
// while the reader parses one.
std::string buyukIkinciSayfa(std::int64_t satir) {
  namespace t = tablo::deneme;
  t::Kitap k;
  k.sayfalar.push_back(
      {"Ekim",
       t::Satir(1, t::MetinHucresi("A1", "Tarih") + t::MetinHucresi("B1", "Açıklama") +
                       t::MetinHucresi("C1", "Tutar")) +
           t::Satir(2, t::MetinHucresi("A2", "01.10.2026") + t::MetinHucresi("B2", "TRENDYOL") +
                           t::MetinHucresi("C2", "100,00"))});
  // The second sheet is written below as one 1,000-cell header row and a one-cell body row
  // repeated `satir` times.
  k.sayfalar.push_back({"Dokum", ""});
  auto parcalar = t::Parcalar(k);
  t::ZipGirdisi& sayfa = t::Parca(parcalar, "xl/worksheets/sheet2.xml");
  std::string baslik = "<row>";
  for (int i = 0; i < 1'000; ++i)
    baslik += "<c t=\"inlineStr\"><is><t>S" + std::to_string(i) + "</t></is></c>";
  sayfa.bas = std::string(t::kSayfaBasi) + baslik + "</row>";
  sayfa.govde = "<row><c><v>1</v></c></row>";
  // For example, 2,050 rows weigh 2,050,000 cells and 2,000 rows weigh 2,000,000.
  sayfa.tekrar = static_cast<std::uint64_t>(satir);
  sayfa.son = std::string(t::kSayfaSonu);
  return t::ZipYaz(parcalar);
}

TEST_F(CalistirTesti, ChosenSheetsCountAgainstTheCellBudget) {
  // Two workbooks with a small first sheet, as an upload leaves them; each second sheet
  // alone fits, together they pass 4,000,000 cells.
  oturum o = *Erisim::oturumu(canli.sunucu());
  // Only the small first sheet is read here, so the session holds these files as an upload would
  // leave them.
  for (const auto& [ad, satir] : {std::pair{"bir.xlsx", 2'050}, std::pair{"iki.xlsx", 2'000}}) {
    const std::string veri = buyukIkinciSayfa(satir);
    auto tablo = tablo::OkuSayfa(ad, veri, "Ekim");
    ASSERT_TRUE(tablo) << tablo.error().Metin();
    yuklu y;
    y.Tur = uygula::TurBanka;
    y.Esleme = uygula::OtomatikEsleme(y.Tur, *tablo);
    y.Tablo = std::make_shared<const tablo::Tablo>(std::move(*tablo));
    y.Veri = std::make_shared<const std::string>(veri);
    o.Dosyalar.push_back(std::move(y));
  }
  Erisim::oturumu(canli.sunucu(), o);
  // The unread second sheet is listed, so the form can offer it.
  ASSERT_EQ(dosya(2).Tablo->DigerSayfalar, (std::vector<std::string>{"Dokum"}));
  Alanlar alanlar = form();
  Koy(alanlar, "d2_sayfa", "Dokum");
  Koy(alanlar, "d3_sayfa", "Dokum");
  // Straight through the gate: reading the sheets takes longer than a test client waits.
  Istek istek;
  istek.yontem = "POST";
  istek.yol = istek.hedef = kok() + "calistir";
  istek.basliklar = {{"Host", canli.Host()}};
  istek.govde = Form{alanlar, {}};
  const Cevap c = canli.sunucu().ServeHTTP(istek);
  ASSERT_EQ(c.durum, 303);
  AyrikSayfa s(canli.Iste("GET", kok() + "sutunlar").govde);
  const std::string mesaj = AyrikSayfa::Metin(s.Sinifli(GUMBO_TAG_DIV, "hata").at(0));
  // Only the budget message is shown, and no sheet note, since that note would contain "artık".
  EXPECT_TRUE(mesaj.starts_with("Yüklenen dosyalar birlikte çok büyük: toplam ")) << mesaj;
  EXPECT_EQ(mesaj.find("artık"), std::string::npos) << mesaj;
  // The first sheet fitted, the second did not: neither is taken.
  EXPECT_EQ(dosya(2).Tablo->Sayfa, "Ekim");
  EXPECT_EQ(dosya(3).Tablo->Sayfa, "Ekim");
}

}  // namespace
}  // namespace arayuz
