/*
 * Tests the dispute pages of a stored report and the helpers behind them. The helpers covered are
 * group numbers in addresses, the customer's wording of each check, the channel's part of a file
 * name, and the days left before a channel's dispute period runs out. The pages covered are the
 * dispute file, the group page and the group CSV that the live server answers. Reports come either
 * from a Hepsiburada fixture run through the real conversion, or from the built-in sample month
 * run from the column page. Each is stored on the server and fetched at rapor/<id>/itiraz plus a
 * suffix. The server's clock stands at 05.10.2026 14:03, which the day counts and file names below
 * depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/beyan/itiraz_ic.h"
#include "arayuz/canli_test.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "denetim/denetim.h"
#include "tablo/tablo.h"
#include "uygula/uygula.h"

namespace arayuz {
namespace {

using deneme::AyrikSayfa;
using deneme::HamCevap;
using Erisim = deneme::SunucuErisimi;

// A moment at 09:00 Turkey's time on a day of 2026, used both as a finding's date and as a clock.
temel::Zaman gun(int ay, int g) { return temel::Zaman::Tarih(2026, ay, g, 9, 0, 0, 0, temel::TRT); }

// Whether the list holds the text as a whole element, not as part of one.
bool var(const std::vector<std::string>& v, std::string_view m) {
  return std::ranges::find(v, m) != v.end();
}

// The lines of a CSV body after its byte-order mark, each split at ";" with the quotes
// taken off; no field of these files holds ";" or a quote.
std::vector<std::vector<std::string>> csvAlanlari(std::string_view govde) {
  // The files start with the UTF-8 byte-order mark; a body without it fails the test, and its
  // first three bytes are dropped anyway.
  EXPECT_TRUE(govde.starts_with("\xEF\xBB\xBF"));
  govde.remove_prefix(3);
  std::vector<std::vector<std::string>> satirlar;
  while (!govde.empty()) {
    const std::size_t son = govde.find('\n');
    std::string_view satir = govde.substr(0, son);
    // A last line without a newline takes the rest of the body; a body ending in a newline gives
    // no empty last line, since the loop stops once the body is empty.
    govde.remove_prefix(son == std::string_view::npos ? govde.size() : son + 1);
    std::vector<std::string> alanlar;
    // The bound is inclusive so that the field after the last ";" is kept: a line of two quoted
    // fields gives two fields, and an empty line gives one empty field.
    for (std::size_t i = 0; i <= satir.size();) {
      const std::size_t ara = std::min(satir.find(';', i), satir.size());
      std::string_view alan = satir.substr(i, ara - i);
      // Takes off the first and last byte of any field of two or more bytes without checking that
      // they are quotes, so a quoted 29,99 becomes 29,99 while a one-byte unquoted field stays as
      // it is.
      if (alan.size() >= 2) alan = alan.substr(1, alan.size() - 2);
      alanlar.emplace_back(alan);
      i = ara + 1;
    }
    satirlar.push_back(std::move(alanlar));
  }
  return satirlar;
}

// Only the plain decimal form of an index below the group count is a number: leading zeros, signs,
// spaces, exponents, the empty text and a number too large for any index are refused, as is "0"
// when there are no groups.
TEST(Itiraz, GroupNumbersAreExactlyTheDecimalFormOfAnIndex) {
  const struct {
    std::string_view metin;
    std::optional<std::size_t> no;
  } durumlar[] = {
      {"0", 0},
      {"2", 2},
      {"3", std::nullopt},
      {"00", std::nullopt},
      {"01", std::nullopt},
      {"+0", std::nullopt},
      {" 0", std::nullopt},
      {"0 ", std::nullopt},
      {"-0", std::nullopt},
      {"", std::nullopt},
      {"1e0", std::nullopt},
      {"99999999999999999999999999", std::nullopt},
  };
  for (const auto& d : durumlar) EXPECT_EQ(grupNumarasi(d.metin, 3), d.no) << d.metin;
  EXPECT_EQ(grupNumarasi("0", 0), std::nullopt);
}

// Every known check gets a customer wording different from its own name, and an unknown one passes
// through unchanged. For file names the cases show ASCII letters lowered, digits and '-' kept, and
// spaces, slashes, dots and non-ASCII letters dropped, so a name of Turkish capitals alone leaves
// nothing.
TEST(Itiraz, NamesForTheCustomerAndForFiles) {
  for (std::string_view k : denetim::Kontroller) EXPECT_NE(musteriKontrolu(k), k) << k;
  EXPECT_EQ(musteriKontrolu(denetim::KontrolIkinciKargo),
            "Aynı pakete ikinci kargo bedeli yansıtılmış görünüyor");
  EXPECT_EQ(musteriKontrolu("başka bir kontrol"), "başka bir kontrol");

  EXPECT_EQ(dosyaAdiParcasi("Trendyol"), "trendyol");
  EXPECT_EQ(dosyaAdiParcasi("çiçeksepeti"), "ieksepeti");
  EXPECT_EQ(dosyaAdiParcasi("N11-Mağaza 2/../x"), "n11-maaza2x");
  EXPECT_EQ(dosyaAdiParcasi("ĞÜŞÖÇ"), "");
}

// A period's last day leaves 0 days and is not past; the next day is. A finding without
// a date has neither.
TEST(Itiraz, DaysLeftAtTheEndOfThePeriod) {
  denetim::Sonuc sonuc;
  sonuc.Bulgular = {
      {std::string(denetim::KontrolIkinciKargo), "hepsiburada", "H1", "", gun(10, 1), 0, 2999,
       "ölçü", "hb.csv", "satır 6", ""},
      {std::string(denetim::KontrolIkinciKargo),
       "hepsiburada",
       "H2",
       "",
       {},
       0,
       1000,
       "ölçü",
       "hb.csv",
       "satır 9",
       ""},
  };
  // A 10-day period for the channel: the item dated 01.10.2026 has its last day on 11.10.2026.
  const itiraz::Sureler sureler{{"hepsiburada", 10}};
  // Both findings share a check and a channel, so they make one group, viewed here as group 0 of
  // October 2026 at the given clock.
  const auto kalemler = [&](const temel::Zaman& an) {
    const auto gruplar = itiraz::Hazirla(sureler, an, sonuc);
    EXPECT_EQ(gruplar.size(), 1u);
    return itirazGrubuOf(0, "Ekim 2026", gruplar.at(0));
  };
  const itirazGrubu son = kalemler(gun(10, 11));
  EXPECT_EQ(son.Gecen, 0);
  EXPECT_EQ(son.Kalemler[0].Tarih, "01.10.2026");
  EXPECT_TRUE(son.Kalemler[0].KalanVar);
  EXPECT_EQ(son.Kalemler[0].Kalan, 0);
  EXPECT_FALSE(son.Kalemler[0].Gecti);

  // A day later the dated item is 1 day past and counts toward the group's past items; the total
  // still adds both items, 29,99 + 10,00 = 39,99.
  const itirazGrubu sonra = kalemler(gun(10, 12));
  EXPECT_EQ(sonra.Gecen, 1);
  EXPECT_EQ(sonra.Kalemler[0].Kalan, -1);
  EXPECT_TRUE(sonra.Kalemler[0].Gecti);
  EXPECT_EQ(sonra.Toplam, "39,99");
  // The undated item has no date text and no days left, and it is not past on either day.
  for (const itirazGrubu& g : {son, sonra}) {
    EXPECT_EQ(g.Kalemler[1].Tarih, "");
    EXPECT_FALSE(g.Kalemler[1].KalanVar);
    EXPECT_FALSE(g.Kalemler[1].Gecti);
  }
}

// Each test has its own live server; sayfa stores a report on it and asks for the dispute page
// under the stored report's id.
class ItirazTesti : public ::testing::Test {
 protected:
  // A Hepsiburada month with a second cargo charge and a return without its commission:
  // two groups of one finding each, dated 09.10.2026 and 12.10.2026.
  kayitliRapor hepsiburada() {
    // A marketplace-only month: the fixture's columns are mapped automatically, the bank statement
    // is waived and the run is given the server's fixed clock.
    uygula::Girdi g;
    donustur::Dosya d;
    auto t = tablo::Oku("hb.csv", deneme::Fikstur("itiraz_hepsiburada.csv"));
    EXPECT_TRUE(t);
    d.Tablo = std::move(*t);
    d.Esleme = uygula::OtomatikEsleme(uygula::TurPazaryeri, d.Tablo);
    d.Taraf = "hepsiburada";
    g.Pazaryeri.push_back(std::move(d));
    g.BankaGerekmez = true;
    auto r = uygula::Calistir(deneme::CanliSunucu::Saat(), std::move(g));
    EXPECT_TRUE(r) << r.error().Metin();
    kayitliRapor k;
    k.Rapor = std::move(*r);
    k.Ay = "2026-10";
    EXPECT_EQ(k.Rapor.Denetim.Bulgular.size(), 2u);
    return k;
  }
  // The built-in sample month, run from the column page: one payout paid short.
  kayitliRapor ornek() {
    // Loading the sample answers with a redirect; then the column page's run form is sent as it
    // stands, and the newest stored report is the sample's.
    EXPECT_EQ(canli.Iste("POST", canli.Kok() + "ornek").durum, 303);
    const auto form =
        deneme::FormAlanlari(canli.Iste("GET", canli.Kok() + "sutunlar").govde, "calistir");
    EXPECT_EQ(canli.Gonder("calistir", form).durum, 303);
    kayitliRapor k = *Erisim::raporlar(canli.sunucu()).back().second;
    EXPECT_EQ(k.Rapor.EksikYatanlar().size(), 1u);
    return k;
  }
  // Stores the report afresh and fetches its dispute page with `alt` appended, such as "/0" or
  // "/1.csv".
  HamCevap sayfa(const kayitliRapor& k, std::string_view alt) {
    return canli.Iste("GET", canli.Kok() + "rapor/" + Erisim::raporSakla(canli.sunucu(), k) +
                                 "/itiraz" + std::string(alt));
  }

  deneme::CanliSunucu canli;
};

// Groups 0 and 1 exist with and without .csv. Any other spelling of a number, a third group, a
// trailing slash or a POST gets 404. The CSV is named for the month, the channel, the 1-based
// group number and the clock as 20261005-1403.
TEST_F(ItirazTesti, AddressesOfTheGroupsAndTheirFiles) {
  const std::string id = Erisim::raporSakla(canli.sunucu(), hepsiburada());
  const auto iste = [&](std::string_view alt) {
    return canli.Iste("GET", canli.Kok() + "rapor/" + id + "/itiraz" + std::string(alt));
  };
  for (std::string_view alt : {"", "/", "/0", "/1", "/0.csv", "/1.csv"})
    EXPECT_EQ(iste(alt).durum, 200) << alt;
  for (std::string_view alt : {"/2", "/2.csv", "/00", "/+0", "/%200", "/.csv", "/0.csv.csv",
                               "/01.csv", "/-1", "/x", "/0/"}) {
    const HamCevap c = iste(alt);
    EXPECT_EQ(c.durum, 404) << alt;
  }
  EXPECT_EQ(canli.Iste("POST", canli.Kok() + "rapor/" + id + "/itiraz").durum, 404);

  const HamCevap csv = iste("/0.csv");
  EXPECT_EQ(*csv.Baslik("Content-Type"), "text/csv; charset=utf-8");
  EXPECT_EQ(*csv.Baslik("Content-Disposition"),
            "attachment; filename=2026-10-itiraz-hepsiburada-1-20261005-1403.csv");

  // The group page for index 1 links back to the dispute file and to its own CSV.
  AyrikSayfa s(iste("/1").govde);
  EXPECT_EQ(s.Metinler(GUMBO_TAG_H1).at(0),
            "Hepsiburada: iade edilen siparişte komisyon iadesi görünmüyor");
  std::vector<std::string> iz;
  for (const GumboNode* a : s.Hepsi(GUMBO_TAG_A))
    if (AyrikSayfa::Metin(a) == "İtiraz dosyasına dön" ||
        AyrikSayfa::Metin(a) == "CSV olarak indir")
      iz.push_back(AyrikSayfa::Nitelik(a, "href"));
  EXPECT_EQ(iz, (std::vector<std::string>{canli.Kok() + "rapor/" + id + "/itiraz",
                                          canli.Kok() + "rapor/" + id + "/itiraz/1.csv"}));
}

TEST_F(ItirazTesti, TheDisputeFileWithItsGroupsLettersAndPeriods) {
  kayitliRapor k = hepsiburada();
  k.Musteri = "Deniz Ticaret";
  k.Klasor = "/klasor/ajans & co";
  k.Rapor.Denetim.Bulgular[0].Tarih = gun(9, 1);  // 34 days before the clock
  {
    // With no periods set, the first table has a header, one row per group and a total row; the
    // period cell points to the customer's settings.
    AyrikSayfa s(sayfa(k, "").govde);
    EXPECT_EQ(s.Metinler(GUMBO_TAG_H1).at(0), "İtiraz dosyası: Deniz Ticaret, Ekim 2026");
    const auto h2 = s.Metinler(GUMBO_TAG_H2);
    EXPECT_EQ(h2, (std::vector<std::string>{
                      "Kesinti: Hepsiburada, aynı pakete ikinci kargo bedeli",
                      "Kesinti: Hepsiburada, iade edilen siparişte komisyon iadesi görünmüyor",
                      "Süreler"}));
    const auto tablo = s.Hepsi(GUMBO_TAG_TABLE).at(0);
    const auto satirlar = s.Hepsi(GUMBO_TAG_TR, tablo);
    ASSERT_EQ(satirlar.size(), 4u);
    EXPECT_EQ(s.Metinler(GUMBO_TAG_TD, satirlar[1]).at(4),
              "girilmemiş (müşteri ayarlarında girin)");
    const auto ayar = s.Hepsi(GUMBO_TAG_A, satirlar[1]).at(0);
    // Customer and folder go into the query form-encoded, with spaces as '+', '/' as %2F and '&'
    // as %26, followed by the #esikler fragment.
    EXPECT_EQ(
        AyrikSayfa::Nitelik(ayar, "href"),
        canli.Kok() + "musteri-ayar?musteri=Deniz+Ticaret&klasor=%2Fklasor%2Fajans+%26+co#esikler");
    EXPECT_EQ(s.Metinler(GUMBO_TAG_TH, satirlar[3]).at(0), "Toplam");
    // The total row: two items worth 65,99 TL in all.
    EXPECT_EQ(s.Metinler(GUMBO_TAG_TD, satirlar[3]),
              (std::vector<std::string>{"", "2", "65,99", "", ""}));
    // Each letter stands in the element its copy button names.
    const auto dugmeler = s.Sinifli(GUMBO_TAG_BUTTON, "kopyala");
    const auto mektuplar = s.Hepsi(GUMBO_TAG_PRE);
    ASSERT_EQ(dugmeler.size(), 2u);
    ASSERT_EQ(mektuplar.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(AyrikSayfa::Metin(dugmeler[i]), "Metni kopyala");
      EXPECT_EQ(AyrikSayfa::Nitelik(dugmeler[i], "data-hedef"),
                AyrikSayfa::Nitelik(mektuplar[i], "id"));
    }
    // The first letter is, word for word, the first group's text for the month, made here with no
    // periods at the same clock.
    const auto gruplar = itiraz::Hazirla({}, deneme::CanliSunucu::Saat(), k.Rapor.Denetim);
    EXPECT_EQ(AyrikSayfa::Metin(mektuplar[0]), gruplar[0].Metin("Ekim 2026"));
  }

  // With a period of 30 days the first item is past it, the second not yet dated past.
  k.ItirazSuresi = {{"hepsiburada", 30}};
  AyrikSayfa s(sayfa(k, "").govde);
  const auto satirlar = s.Hepsi(GUMBO_TAG_TR, s.Hepsi(GUMBO_TAG_TABLE).at(0));
  EXPECT_EQ(s.Metinler(GUMBO_TAG_TD, satirlar[1]).at(4), "30 gün");
  // The first group's card counts its one item and notes that it is past, since 01.09.2026 plus 30
  // days is 01.10.2026, before the clock.
  const auto p = s.Metinler(GUMBO_TAG_P, s.Hepsi(GUMBO_TAG_SECTION).at(1));
  EXPECT_EQ(p.at(0),
            "1 kalem · sorulacak tutar 29,99 TL · panele yapıştırılacak metin. Kalemler "
            "ve kanıt satırları · itiraz süresi geçmiş 1 kalem metinde de var");

  // Group 0's page gains a "Kalan gün" column; its item, 34 days from its line, shows "süresi
  // geçti" with the eksi class, and a warning names the one past item.
  AyrikSayfa grup(sayfa(k, "/0").govde);
  const auto th = grup.Metinler(GUMBO_TAG_TH);
  EXPECT_EQ(th, (std::vector<std::string>{"Sipariş", "Ürün", "Tarih", "Sorulacak tutar (TL)",
                                          "Karşılaştırma ölçüsü", "Kanıt satırı",
                                          "Satırdan bu yana gün", "Kalan gün"}));
  const auto td = grup.Hepsi(GUMBO_TAG_TD);
  ASSERT_EQ(td.size(), 8u);
  EXPECT_EQ(AyrikSayfa::Metin(td[0]), "H1");
  EXPECT_EQ(AyrikSayfa::Nitelik(td[0], "class"), "ref");
  // An empty product shows as a dash.
  EXPECT_EQ(AyrikSayfa::Metin(td[1]), "–");
  EXPECT_EQ(AyrikSayfa::Metin(td[6]), "34");
  EXPECT_EQ(AyrikSayfa::Metin(td[7]), "süresi geçti");
  EXPECT_TRUE(AyrikSayfa::SinifVar(td[7], "eksi"));
  EXPECT_EQ(AyrikSayfa::Metin(grup.Sinifli(GUMBO_TAG_DIV, "uyari").at(0)),
            "İtiraz süresi geçmiş 1 kalem metinde de var; göndermeden önce çıkarmak "
            "isteyebilirsiniz. Kalemler tablosunda \"süresi geçti\" diye işaretli.");

  // Without a period for its channel no item has days left and the column is gone.
  k.ItirazSuresi = {{"trendyol", 30}};
  AyrikSayfa suresiz(sayfa(k, "/0").govde);
  EXPECT_FALSE(var(suresiz.Metinler(GUMBO_TAG_TH), "Kalan gün"));
  EXPECT_EQ(suresiz.Hepsi(GUMBO_TAG_TD).size(), 7u);
  EXPECT_TRUE(suresiz.Sinifli(GUMBO_TAG_DIV, "uyari").empty());
}

// Fields starting with '=' or '+' are written with a leading apostrophe in the CSV, and the
// channel's '=' and non-ASCII letters are left out of the file name.
TEST_F(ItirazTesti, TheGroupCSVGuardsStatementTextAndNamesItsChannelSafely) {
  kayitliRapor k = hepsiburada();
  for (denetim::Bulgu& b : k.Rapor.Denetim.Bulgular) b.Kanal = "=çiçeksepeti";
  k.Rapor.Denetim.Bulgular[0].SiparisNo = "+H1";
  k.Rapor.Denetim.Bulgular[0].Tarih = {};
  k.ItirazSuresi = {{"=çiçeksepeti", 30}};
  const HamCevap c = sayfa(k, "/0.csv");
  ASSERT_EQ(c.durum, 200);
  EXPECT_EQ(*c.Baslik("Content-Disposition"),
            "attachment; filename=2026-10-itiraz-ieksepeti-1-20261005-1403.csv");
  const auto satirlar = csvAlanlari(c.govde);
  ASSERT_EQ(satirlar.size(), 2u);  // no total line
  EXPECT_EQ(satirlar[0],
            (std::vector<std::string>{"Kanal", "Kontrol", "Sipariş no", "Ürün", "Tarih",
                                      "Sorulacak tutar (TL)", "Karşılaştırma ölçüsü", "Dosya",
                                      "Satır", "Satırdan bu yana gün", "Kalan gün"}));
  // The undated item leaves its date, days since and days left empty even though its channel has a
  // period.
  EXPECT_EQ(satirlar[1],
            (std::vector<std::string>{"'=çiçeksepeti", "aynı pakete ikinci kargo bedeli", "'+H1",
                                      "", "", "29,99",
                                      "P1 paketinin 02.10.2026 tarihli kargo bedeli "
                                      "(hb.csv satır 6)",
                                      "hb.csv", "satır 7", "", ""}));

  // The second group is number 2 in the name. Dated 12.10.2026, it lies 7 days after the clock
  // (-7), and its 30-day period ends 11.11.2026, 37 days after 05.10.2026.
  const HamCevap iade = sayfa(k, "/1.csv");
  EXPECT_EQ(*iade.Baslik("Content-Disposition"),
            "attachment; filename=2026-10-itiraz-ieksepeti-2-20261005-1403.csv");
  const auto iadeSatirlari = csvAlanlari(iade.govde);
  ASSERT_EQ(iadeSatirlari.size(), 2u);
  EXPECT_EQ(iadeSatirlari[1].at(4), "12.10.2026");
  EXPECT_EQ(iadeSatirlari[1].at(9), "-7");
  EXPECT_EQ(iadeSatirlari[1].at(10), "37");
}

// With no report items the page keeps only its intro and the deadlines section: no group headings,
// no table and no letter.
TEST_F(ItirazTesti, NothingToAskLeavesTheSentenceAndTheDeadlines) {
  kayitliRapor k = ornek();
  k.Rapor.Kalemler.clear();
  AyrikSayfa s(sayfa(k, "").govde);
  EXPECT_EQ(s.Metinler(GUMBO_TAG_H2), std::vector<std::string>{"Süreler"});
  const auto ilk = s.Hepsi(GUMBO_TAG_SECTION).at(0);
  EXPECT_EQ(s.Metinler(GUMBO_TAG_P, ilk),
            (std::vector<std::string>{"Rapora dön", "Örnek veri: programla gelen bir ay.",
                                      "Bu ayın kesinti denetiminde sorulacak kalem yok."}));
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_TABLE).empty());
  EXPECT_TRUE(s.Hepsi(GUMBO_TAG_PRE).empty());
}

// The letters for the short payout and for payouts the bank does not show, fixed word for word;
// among the unseen payouts only the positive amount gets a letter.
TEST_F(ItirazTesti, PayoutLettersWordForWord) {
  kayitliRapor k = ornek();
  // The short payout again as payouts the bank shows nothing of, of three signs.
  rapor::Kalem eksik = k.Rapor.EksikYatanlar().at(0);
  // Amounts in kuruş, giving 1.234,56 TL, zero and -5,00 TL; the zero one also carries a note that
  // the page repeats.
  for (std::int64_t tutar : {123456, 0, -500}) {
    rapor::Kalem g = eksik;
    g.Tur = rapor::TurKarsiligiYok;
    g.Tutar = tutar;
    g.FarkVar = false;
    g.Fark = 0;
    g.Not = tutar == 0 ? "sıfır tutarlı emir" : "";
    k.Rapor.Kalemler.push_back(g);
  }
  ASSERT_EQ(k.Rapor.KarsiligiSorulanlar().size(), 3u);

  const std::string eksikMetni =
      "9002 numaralı ödeme için 16.09.2026 tarihinde 382.667,45 TL ödeme bekliyorduk; hesabımıza "
      "232.667,45 TL geçti, 150.000,00 TL eksik. Bu farkın nedenini ve eksik kalan tutarın "
      "ödenip ödenmeyeceğini bildirmenizi rica ederiz. Teşekkürler.";
  const std::string gorunmeyenMetni =
      "9002 numaralı ödemenin 16.09.2026 tarihinde 1.234,56 TL olarak hesabımıza geçmesini "
      "bekliyorduk. Ancak bu tutarı banka hesabımızın hareketlerinde göremedik. Ödemenin "
      "yapılıp yapılmadığını, yapıldıysa hangi tarihte ve hangi hesaba gönderildiğini "
      "bildirmenizi rica ederiz. Teşekkürler.";
  // The greeting names the period when the report has a month ("2026-09" gives Eylül 2026) and is
  // the plain greeting when it has none.
  for (const auto& [ay, selam] :
       {std::pair<std::string, std::string>{"2026-09", "Merhaba, Eylül 2026 dönemine ait "},
        {"", "Merhaba, "}}) {
    SCOPED_TRACE(ay);
    k.Ay = ay;
    AyrikSayfa s(sayfa(k, "").govde);
    EXPECT_EQ(s.Metinler(GUMBO_TAG_PRE),
              (std::vector<std::string>{selam + eksikMetni, selam + gorunmeyenMetni}));
    // Of the four sections, the third holds the unseen payouts. Each is headed with its kind and
    // expected amount, and the zero and negative ones explain why no text was made. It has one
    // copy button, for the positive one.
    const auto kartlar = s.Hepsi(GUMBO_TAG_SECTION);
    ASSERT_EQ(kartlar.size(), 4u);
    const auto strong = s.Metinler(GUMBO_TAG_STRONG, kartlar[2]);
    EXPECT_EQ(strong,
              (std::vector<std::string>{
                  "Bankada görünmeyen ödeme: Trendyol · 9002 · 16.09.2026: beklenen "
                  "1.234,56 TL",
                  "Sıfır tutarlı ödeme emri: Trendyol · 9002 · 16.09.2026: beklenen 0,00 TL",
                  "Eksi tutarlı ödeme emri: Trendyol · 9002 · 16.09.2026: beklenen -5,00 TL"}));
    const auto p = s.Metinler(GUMBO_TAG_P, kartlar[2]);
    EXPECT_TRUE(var(p, "Rapordaki not: sıfır tutarlı emir"));
    for (std::string_view isaret : {"sıfır", "eksi"})
      EXPECT_TRUE(var(p, "Bu ödeme emrinin tutarı " + std::string(isaret) +
                             ". Dosyalara göre pazar yerinin bu emirde size ödeyeceği bir tutar "
                             "yok, bu yüzden metin hazırlanmadı."))
          << isaret;
    EXPECT_EQ(s.Sinifli(GUMBO_TAG_BUTTON, "kopyala", kartlar[2]).size(), 1u);
  }
}

}  // namespace
}  // namespace arayuz
