/*
 * Tests the declaration check page and its CSV download end to end against a live server holding
 * one October report of two marketplaces, and tests beyanCSV alone on a hand-built table. The page
 * tests parse the HTML and read form values, ticked channel boxes, message boxes and the result
 * card through the helpers at the top. Each test stores the customer's saved record with kaydet,
 * or an empty one, before fetching, since that record decides what the form and the result show.
 * POSTs are answered with a redirect, which the tests follow to read the stored page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "arayuz/beyan/beyan_ic.h"
#include "arayuz/canli_test.h"
#include "arayuz/csv_test.h"
#include "arayuz/ekstre_test.h"
#include "arayuz/sayfa_test.h"

namespace arayuz {
namespace {

using deneme::Alanlar;
using deneme::AyrikSayfa;
using deneme::HamCevap;

// October of two channels, each statement running through the month: Trendyol withheld
// 10 TL on 1.200 TL of sales, Hepsiburada 5 TL on 600 TL; a late order of each has no
// withholding yet.
const std::string kTrendyolEkim = deneme::PazaryeriEkstresi(
    {"01.10.2026;Satış;0;1200,00;601;", "05.10.2026;Stopaj;10,00;0;601;06.10.2026",
     "05.10.2026;Ödeme;1190,00;0;601;06.10.2026", "30.10.2026;Satış;0;120,00;602;"});
const std::string kHepsiburadaEkim = deneme::PazaryeriEkstresi(
    {"02.10.2026;Sipariş tutarı;0;600,00;HB-1;", "03.10.2026;MP Stopaj;5,00;0;HB-1;04.10.2026",
     "30.10.2026;Sipariş tutarı;0;60,00;HB-2;"});

// On a GET without a saved record this sentence and kIpucu form the result card's single
// paragraph.
constexpr std::string_view kYapilmadi =
    "Karşılaştırma henüz yapılmadı: beyan edilen rakam girilmedi.";
constexpr std::string_view kIpucu =
    " Mali müşavirin beyan ettiği rakamı aşağıdaki forma yazıp Hesapla'ya basın; rakamı müşteri "
    "ayarlarına kaydederseniz sayfa onu kendiliğinden getirir.";
constexpr std::string_view kKayitliKutu =
    "Bu müşterinin ayarlarında kayıtlı beyan rakamları forma ve tabloya yazıldı. Burada "
    "değiştirdikleriniz yalnız bu sayfada durur; kalıcı değişiklik müşteri ayarları "
    "sayfasındadır.";

// The values the page's form sends, by name.
std::map<std::string, std::string> degerler(const std::string& sayfa) {
  std::map<std::string, std::string> d;
  // emplace keeps the first value when a name repeats.
  for (const auto& [ad, deger] : deneme::FormAlanlari(sayfa, "/beyan")) d.emplace(ad, deger);
  return d;
}

// The values of the ticked channel boxes.
std::vector<std::string> secilenKanallar(const AyrikSayfa& s) {
  std::vector<std::string> k;
  for (const GumboNode* g : s.Hepsi(GUMBO_TAG_INPUT))
    if (AyrikSayfa::Nitelik(g, "name") == "kanal" && AyrikSayfa::Nitelik(g, "checked") != "<yok>")
      k.push_back(AyrikSayfa::Nitelik(g, "value"));
  return k;
}

std::vector<std::string> beyanKutulari(const AyrikSayfa& s, std::string_view sinif) {
  std::vector<std::string> k;
  // Texts of every div of the given class in page order, used for the "hata", "bilgi" and "uyari"
  // boxes.
  for (const GumboNode* d : s.Sinifli(GUMBO_TAG_DIV, sinif)) k.push_back(AyrikSayfa::Metin(d));
  return k;
}

// The paragraphs of the result card, the difference blocks' titles apart.
struct sonucBolumu {
  std::vector<std::string> farklar;
  std::vector<std::string> paragraflar;
  std::vector<std::string> baglantilar;
};
sonucBolumu sonucOf(const AyrikSayfa& s) {
  sonucBolumu b;
  for (const GumboNode* k : s.Hepsi(GUMBO_TAG_SECTION)) {
    // Only the section with id sonuc is read.
    if (AyrikSayfa::Nitelik(k, "id") != "sonuc") continue;
    // Each difference block gives the text of its first strong element, its title; at(0) throws if
    // a block has none.
    for (const GumboNode* f : s.Sinifli(GUMBO_TAG_DIV, "fark", k))
      b.farklar.push_back(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_STRONG, f).at(0)));
    // Only direct p children are read, so text inside the difference blocks stays out of
    // paragraflar.
    for (unsigned i = 0; i < k->v.element.children.length; ++i) {
      const auto* c = static_cast<const GumboNode*>(k->v.element.children.data[i]);
      if (c->type == GUMBO_NODE_ELEMENT && c->v.element.tag == GUMBO_TAG_P)
        b.paragraflar.push_back(AyrikSayfa::Metin(c));
    }
    // Links are kept as text, a space and the href, e.g. "Forma git #beyan-formu".
    for (const GumboNode* a : s.Hepsi(GUMBO_TAG_A, k))
      b.baglantilar.push_back(AyrikSayfa::Metin(a) + " " + AyrikSayfa::Nitelik(a, "href"));
  }
  return b;
}

// A working folder with the customer "Deniz" and October's report of its two channels.
class BeyanTesti : public deneme::DenizEkimi {
 protected:
  void SetUp() override {
    ekimRaporu({{"trendyol", kTrendyolEkim}, {"hepsiburada", kHepsiburadaEkim}});
  }
};

beyan::Kayit ekimKaydi() {
  beyan::Kayit k;
  k.Tanim.Kanallar = {"trendyol", "hepsiburada"};
  k.Tanim.IadeDusulmus = true;
  // One October 2026 figure of 120000, which the form shows as 1.200,00 TL; both channels, returns
  // deducted, declaration day 20.
  k.Rakamlar = {{{2026, 0, 10}, 120000, 0}};
  k.BeyanGunu = 20;
  return k;
}

TEST_F(BeyanTesti, AGetWithoutASavedRecordShowsTheDefaultsAndNoResult) {
  // An empty record and one holding only edge days must both count as no saved record and give the
  // defaults: day 26, threshold 2, edge days 3.
  for (const beyan::Kayit& kayit : {beyan::Kayit{}, [] {
                                      beyan::Kayit k;
                                      k.KenarGun = 7;  // edge days alone are no saved record
                                      return k;
                                    }()}) {
    kaydet(kayit);
    const HamCevap c = al(sakla(rapor) + "/beyan");
    ASSERT_EQ(c.durum, 200);
    AyrikSayfa s(c.govde);
    EXPECT_EQ(secilenKanallar(s), (std::vector<std::string>{"hepsiburada", "trendyol"}));
    const auto d = degerler(c.govde);
    EXPECT_EQ(d.at("beyanGunu"), "26");
    EXPECT_EQ(d.at("netEsik"), "2");
    EXPECT_EQ(d.at("kenarGun"), "3");
    EXPECT_EQ(d.at("tutar_0"), "");
    const sonucBolumu b = sonucOf(s);
    EXPECT_TRUE(b.farklar.empty());
    EXPECT_EQ(b.paragraflar,
              std::vector<std::string>{std::string(kYapilmadi) + std::string(kIpucu)});
    EXPECT_TRUE(beyanKutulari(s, "hata").empty());
    EXPECT_EQ(beyanKutulari(s, "bilgi").size(), 1u);  // the heading sentence alone
    // Rows from the third on stay closed while empty.
    EXPECT_EQ(s.Sinifli(GUMBO_TAG_TR, "ek").size(), 10u);
  }
}

TEST_F(BeyanTesti, ASavedRecordFillsTheFormAndTheResult) {
  kaydet(ekimKaydi());
  const std::string sayfa = al(sakla(rapor) + "/beyan").govde;
  AyrikSayfa s(sayfa);
  EXPECT_EQ(secilenKanallar(s), (std::vector<std::string>{"hepsiburada", "trendyol"}));
  const auto d = degerler(sayfa);
  EXPECT_EQ(d.at("beyanGunu"), "20");
  EXPECT_EQ(d.at("netEsik"), "");
  EXPECT_EQ(d.at("kenarGun"), "3");
  EXPECT_EQ(d.at("donem_0"), "2026-10");
  EXPECT_EQ(d.at("tutar_0"), "1.200,00");
  EXPECT_EQ(d.at("iade"), "dusulmus");
  EXPECT_EQ(d.at("kdvDahil"), "haric");
  const auto bilgi = beyanKutulari(s, "bilgi");
  ASSERT_EQ(bilgi.size(), 2u);
  EXPECT_EQ(bilgi[1], kKayitliKutu);
  // 1.000 TL of Trendyol and 500 TL of Hepsiburada by the withholding, 1.200 TL declared.
  const sonucBolumu b = sonucOf(s);
  // Declared 1.200 TL minus the computed 1.500 TL gives −300, written on the page with the Unicode
  // minus sign while the CSV uses '-'.
  EXPECT_EQ(b.farklar, std::vector<std::string>{"Ekim 2026: açıklanacak fark −300,00 TL"});
  const auto donemler = s.Tablo("Dönem");
  ASSERT_FALSE(donemler.empty());
  EXPECT_EQ(donemler.back().at(0), "Ekim 2026");
  EXPECT_EQ(donemler.back().at(3), "1.500,00");
  EXPECT_EQ(donemler.back().at(4), "1.200,00");
  EXPECT_EQ(donemler.back().at(5), "−300,00");
  // Both channels read: the per-channel card follows.
  EXPECT_EQ(s.Tablo("Kanal").size(), 2u * donemler.size());
}

TEST_F(BeyanTesti, FieldErrorsKeepTheTypedTextAndUseTheSavedRecord) {
  const std::string id = sakla(rapor);
  // A second-row amount without its period and a threshold of 0 each give one field error; the
  // first row stays empty.
  const Alanlar hatali = {{"tutar_1", "5.000,00"}, {"netEsik", "0"}, {"iade", "dusulmus"}};
  struct Durum {
    bool kayitli;
    std::string paragraf;
  };
  for (const Durum& d :
       {Durum{false,
              "Formda düzeltilecek bir alan var, bu yüzden sonuç hesaplanmadı. Alanı düzeltip "
              "Hesapla'ya basın. Forma git"},
        Durum{true,
              "Formda düzeltilecek bir alan var, bu yüzden bu sonuç müşteri ayarlarındaki kayıtlı "
              "rakamlarla. Alanı düzeltip Hesapla'ya basınca yeniden hesaplanır. Forma git"}}) {
    kaydet(d.kayitli ? ekimKaydi() : beyan::Kayit{});
    const HamCevap c = gonder(id, hatali);
    ASSERT_EQ(c.durum, 303) << "a POST page is stored and redirected to";
    const std::string sayfa = canli.Izle(c).govde;
    AyrikSayfa s(sayfa);
    const std::vector<std::string> hatalar = {
        "2. satır: dönemi seçin.",
        "Net tutar notunun eşiği yüzde olarak, 0 ile 50 arasında yazılmalı."};
    EXPECT_EQ(beyanKutulari(s, "hata"), hatalar);
    std::vector<std::string> alanda;
    for (const GumboNode* p : s.Sinifli(GUMBO_TAG_P, "alan-hatasi"))
      alanda.push_back(AyrikSayfa::Metin(p));
    // Each under its field, in the page's order of fields.
    std::ranges::sort(alanda);
    EXPECT_EQ(alanda, hatalar);
    const auto v = degerler(sayfa);
    EXPECT_EQ(v.at("tutar_1"), "5.000,00");
    EXPECT_EQ(v.at("netEsik"), "0");
    const sonucBolumu b = sonucOf(s);
    EXPECT_EQ(b.paragraflar, std::vector<std::string>{d.paragraf});
    EXPECT_EQ(b.baglantilar, std::vector<std::string>{"Forma git #beyan-formu"});
    // With a saved record the result stands on it, so its one October difference shows; without
    // one nothing is computed.
    EXPECT_EQ(b.farklar.size(), d.kayitli ? 1u : 0u);
    // A POST shows what was typed, never the saved record's box.
    EXPECT_EQ(beyanKutulari(s, "bilgi").size(), 1u);
  }
}

TEST_F(BeyanTesti, ATypedFigureGivesTheDifferenceAndTheCSVFollowsTheForm) {
  const std::string id = sakla(rapor);
  const Alanlar rakam = {{"donem_0", "2026-10"}, {"tutar_0", "1.600,00"}, {"iade", "dusulmus"}};
  AyrikSayfa s(canli.Izle(gonder(id, rakam)).govde);
  EXPECT_TRUE(beyanKutulari(s, "hata").empty());
  // Declared 1.600 TL against the computed 1.500 TL leaves 100 TL.
  EXPECT_EQ(sonucOf(s).farklar, std::vector<std::string>{"Ekim 2026: açıklanacak fark 100,00 TL"});

  const HamCevap c = gonder(id, rakam, "beyan.csv");
  ASSERT_EQ(c.durum, 200);
  // The file name carries the customer, the period and the name passed to csvBaslat.
  EXPECT_EQ(*c.Baslik("Content-Disposition"),
            "attachment; filename=Deniz-2026-10-beyan-saglamasi-20261005-1403.csv");
  const auto satirlar = deneme::CSVSatirlari(c.govde);
  ASSERT_GE(satirlar.size(), 4u);
  EXPECT_EQ(satirlar[1], std::vector<std::string>{"Beyan edilen rakamın tanımı: KDV hariç, iadeler "
                                                  "düşülmüş; kanallar: Hepsiburada, Trendyol"});
  std::vector<std::string> ekim;
  for (const auto& r : satirlar)
    if (r.size() == 14 && r[0] == "Ekim 2026" && r[1] == "beyanın kapsadığı kanallar") ekim = r;
  ASSERT_EQ(ekim.size(), 14u);
  EXPECT_EQ(ekim[11], "1.600,00");
  EXPECT_EQ(ekim[12], "100,00");
}

TEST_F(BeyanTesti, TheCSVOfAFormWithErrorsIsTheOneThePageComputes) {
  kaydet(ekimKaydi());
  const std::string id = sakla(rapor);
  // kenarGun 11 is a field error, so this download must match the GET download byte for byte.
  const HamCevap hatali = gonder(id, {{"kenarGun", "11"}}, "beyan.csv");
  ASSERT_EQ(hatali.durum, 200);
  EXPECT_EQ(*hatali.Baslik("Content-Type"), "text/csv; charset=utf-8");
  // The saved record stands in, as on the page.
  const HamCevap kayitli = al(id + "/beyan.csv");
  EXPECT_EQ(hatali.govde, kayitli.govde);
  bool farkli = false;
  for (const auto& r : deneme::CSVSatirlari(kayitli.govde))
    farkli |= r.size() == 14 && r[0] == "Ekim 2026" && r[12] == "-300,00";
  EXPECT_TRUE(farkli);
}

TEST_F(BeyanTesti, WithoutFiguresTheCSVHasTheHeadingThePeriodsAndTheEmptyExplanation) {
  const auto satirlar = deneme::CSVSatirlari(al(sakla(rapor) + "/beyan.csv").govde);
  ASSERT_GE(satirlar.size(), 5u);
  EXPECT_EQ(satirlar[0], std::vector<std::string>{std::string(kBeyanBasligi)});
  EXPECT_EQ(satirlar[2].size(), 14u);
  EXPECT_EQ(satirlar[2][0], "Dönem");
  // The combined periods, then each channel's: the year, the quarter and the month.
  std::vector<std::string> kanallar;
  std::size_t i = 3;
  // Period rows run from just after the column header to the first empty row, which separates
  // blocks.
  for (; i < satirlar.size() && !satirlar[i].empty(); ++i) kanallar.push_back(satirlar[i][1]);
  const std::string birlikte = "beyanın kapsadığı kanallar";
  EXPECT_EQ(kanallar,
            (std::vector<std::string>{birlikte, birlikte, birlikte, "Hepsiburada", "Hepsiburada",
                                      "Hepsiburada", "Trendyol", "Trendyol", "Trendyol"}));
  // i is that empty row and i + 1 the explanation's header, so nothing may follow it.
  ASSERT_EQ(satirlar.size(), i + 2) << "no block after the explanation's header";
  EXPECT_EQ(satirlar[i + 1].at(0), "Dönem");
  EXPECT_EQ(satirlar[i + 1].at(2), "Tutar, KDV hariç (TL)");
}

TEST_F(BeyanTesti, AMonthOfOneChannelDropsAFigureOfTwoAndNamesTheChannelItLacks) {
  kaydet(ekimKaydi());
  kayitliRapor tek = rapor;
  // The month keeps only Trendyol's files while the saved record covers both channels, so no
  // difference is computed and Hepsiburada is named as missing.
  tek.Rapor = deneme::PazaryeriRaporu({{"trendyol", kTrendyolEkim}}).Rapor;
  AyrikSayfa s(al(sakla(tek) + "/beyan").govde);
  const auto uyari = beyanKutulari(s, "uyari");
  ASSERT_EQ(uyari.size(), 1u);
  EXPECT_TRUE(uyari[0].starts_with("Kayıtlı beyan rakamı Hepsiburada satışlarını da kapsıyor"))
      << uyari[0];
  EXPECT_TRUE(sonucOf(s).farklar.empty());
  std::vector<std::string> etiketler;
  for (const GumboNode* l : s.Hepsi(GUMBO_TAG_LABEL))
    if (!s.Hepsi(GUMBO_TAG_INPUT, l).empty() &&
        AyrikSayfa::Nitelik(s.Hepsi(GUMBO_TAG_INPUT, l)[0], "name") == "kanal")
      etiketler.push_back(AyrikSayfa::Metin(l));
  EXPECT_EQ(etiketler,
            (std::vector<std::string>{" Trendyol", " Hepsiburada (bu ayın dosyalarında yok)"}));
}

TEST_F(BeyanTesti, ATableWithoutRowsOffersNoPeriod) {
  kayitliRapor bos;
  AyrikSayfa s(al(sakla(bos) + "/beyan").govde);
  std::map<std::string, std::vector<std::string>> secenekler;
  for (const GumboNode* sec : s.Hepsi(GUMBO_TAG_SELECT))
    secenekler[AyrikSayfa::Nitelik(sec, "name")] = s.Metinler(GUMBO_TAG_OPTION, sec);
  // 14 selects in all, and with no rows each offers only its empty first option.
  EXPECT_EQ(secenekler.size(), 14u);
  EXPECT_EQ(secenekler.at("donem_0"), std::vector<std::string>{"seçin"});
  EXPECT_EQ(secenekler.at("kesintiDonem"), std::vector<std::string>{"dönem"});
  EXPECT_EQ(secenekler.at("mahsupDonem"), std::vector<std::string>{"dönem"});
  // With rows, each year offers itself, its quarters and its months.
  const auto ekim = donemSecenekleri(
      beyan::Hazirla(rapor.Rapor.Satirlar, rapor.Rapor.Kapsam, {}, std::nullopt, {}));
  ASSERT_EQ(ekim.size(), 17u);
  EXPECT_EQ(ekim[0].Deger, "2026");
  EXPECT_EQ(ekim[1].Ad, "2026 1. dönem (Ocak-Mart)");
  EXPECT_EQ(ekim[16].Deger, "2026-12");
}

TEST_F(BeyanTesti, UnreadableAndOverlongBodiesAreAnsweredInPlainText) {
  const std::string id = sakla(rapor);
  struct Durum {
    std::string alt;
    std::string govde;
    std::string basliklar;
    int durum;
    std::string metin;
  };
  // 70 KiB in one field passes the body limit and gives 413 on both routes; a multipart body is
  // not read as this form and gives 400.
  const std::string uzun = "tutar_0=" + std::string(70 * 1024, '1');
  const std::string url = "Content-Type: application/x-www-form-urlencoded\r\n";
  const std::string sinirsiz = "Content-Type: multipart/form-data\r\n";
  for (const Durum& d : {Durum{"beyan", uzun, url, 413, "gönderilen form çok uzun\n"},
                         Durum{"beyan.csv", uzun, url, 413, "gönderilen form çok uzun\n"},
                         Durum{"beyan", "a=1", sinirsiz, 400, "form okunamadı\n"},
                         Durum{"beyan.csv", "a=1", sinirsiz, 400, "form okunamadı\n"}}) {
    const HamCevap c =
        canli.Iste("POST", canli.Kok() + "rapor/" + id + "/" + d.alt, d.govde, d.basliklar);
    EXPECT_EQ(c.durum, d.durum) << d.alt;
    EXPECT_EQ(c.govde, d.metin) << d.alt;
    // Both failures come back as plain text with a trailing newline, the CSV route included.
    EXPECT_EQ(*c.Baslik("Content-Type"), "text/plain; charset=utf-8");
  }
}

// A table made by hand, so that every block and every guarded cell is present.
TEST(BeyanCSV, GuardsExactlyTheNamedCellsAndWritesEveryBlock) {
  beyan::Tablo t;
  // KDV dahil, returns not deducted, Trendyol only, as the CSV's second line shows.
  t.Tanim = {{"trendyol"}, true, false};
  t.Kanallar = {"trendyol"};
  beyan::Satir s;
  s.Donem = {2026, 0, 10};
  s.Kapsanan = {{"trendyol", "2026-10", temel::Zaman{}, temel::Zaman{}}};
  s.Beyan = beyan::Rakam{s.Donem, 100, 0};
  s.FarkVar = true;
  // Amounts are in kuruş: -500 prints as -5,00, Tolerans 100 as 1,00, and Kalan -7 as the -0,07
  // remainder line.
  s.Fark = -500;
  s.Tolerans = 100;
  s.StopajSatiri = 1;
  s.Kalan = -7;
  beyan::Kalem k;
  k.Ad = "iade";
  k.Tutar = -500;
  // The order "=1+1" and payment "-7" (and "+9" below) are written with a leading apostrophe,
  // while computed amounts such as -5,00 are not.
  k.Kaynaklar = {{"trendyol", "=1+1", "-7",
                  temel::Zaman::Tarih(2026, 10, 3, 0, 0, 0, 0, temel::TRT), -500, "a.csv",
                  "satır 2"}};
  s.Kalemler = {k};
  s.Notlar = {"bir not"};
  t.Satirlar = {s};
  t.Kayma = {{"trendyol", "2026-09", "2026-10", 10, 1000, 0, false}};
  stopaj::Emir e;
  e.Kanal = "trendyol";
  e.No = "+9";
  e.SatisDahil = 300;
  // The net sale 300 − 500 = −200 prints as -2,00 in the mixed-rate block.
  e.IadeDahil = 500;
  e.AyNet = {{"2026-09", 1}, {"2026-10", 2}};
  t.Karisik = {e};
  beyan::Kontrol kontrol;
  kontrol.Donem = s.Donem;
  kontrol.EksikAylar = {"2026-10"};
  t.Kesintiler = kontrol;
  // kontrol was already copied into Kesintiler, so clearing it here leaves the missing month only
  // in the withholding block, and Mahsup carries Fark -3 alone.
  kontrol.EksikAylar.clear();
  kontrol.Fark = -3;
  t.Mahsup = kontrol;

  // The expected output starts with the UTF-8 byte order mark, and the callback appends each line
  // and reports success.
  std::string cikti = "\xEF\xBB\xBF";
  csvYazici w([&cikti](std::string_view satir) -> temel::Durum {
    cikti += satir;
    return {};
  });
  beyanCSV(w, t);
  const std::string ay = "Ekim 2026";
  const std::vector<std::vector<std::string>> beklenen = {
      {std::string(kBeyanBasligi)},
      {"Beyan edilen rakamın tanımı: KDV dahil, iadeler düşülmemiş; kanallar: Trendyol"},
      {"Dönem", "Kanal", "Stopajdan hesaplanan matrah, kesinti ayına göre (TL)",
       "Dağıtılamayan (TL)", "Dönem kayması (TL)", "Satış ayına göre matrah (TL)",
       "Tahmini kısım (TL)", "Dönem sınırını aşan emirlerden (TL)", "Tolerans (TL)",
       "Ekstredeki satış, KDV dahil (TL)", "İade ve iptal, KDV dahil (TL)", "Beyan edilen (TL)",
       "Açıklanacak fark (TL)", "Durum"},
      {ay, "beyanın kapsadığı kanallar", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "1,00",
       "0,00", "0,00", "1,00", "-5,00",
       "Trendyol dosyalarında bu ayın satırı yok; kalan yuvarlamadan olabilir: 1 stopaj "
       "satırının yuvarlaması en çok 1,00 TL fark yaratır; bir şey yapmanız gerekmez"},
      {},
      {"Dönem", "Satır", "Tutar, KDV dahil (TL)", "KDV dahil, çevrilmedi (TL)", "Sipariş",
       "Ödeme emri", "Tarih", "Satırın tutarı, KDV dahil (TL)", "Dosya ve satır"},
      {ay, "iade", "-5,00", "0,00", "", "", "", "", ""},
      {ay, "iade", "", "", "'=1+1", "'-7", "03.10.2026", "-5,00", "a.csv satır 2"},
      {ay, "ekstreden nedeni belirlenemeyen kalan", "-0,07", "", "", "", "", "", ""},
      {ay, "not: bir not", "", "", "", "", "", "", ""},
      {},
      {"Dönem kayması", "Kanal", "Satış ayı", "Kesinti ayı", "Stopaj (TL)", "Matrah (TL)"},
      {"", "Trendyol", "Eylül 2026", "Ekim 2026", "0,10", "10,00"},
      {},
      {"Karışık oranlı ödeme emirleri", "Kanal", "Ödeme emri", "KDV dahil net satış (TL)",
       "Stopajdan hesaplanan matrah (TL)", "Aylar"},
      {"", "Trendyol", "'+9", "-2,00", "0,00", "Eylül 2026, Ekim 2026"},
      {},
      {"Adıma Yapılan Kesintiler", "Dönem", "Yazılan (TL)", "Kesinti ayına göre (TL)",
       "Satış ayına göre (TL)", "Satış ayına dağıtılamayan (TL)", "Fark (TL)"},
      {"", ay, "0,00", "0,00", "0,00", "0,00", "eksik dosya: Ekim 2026"},
      {},
      {"Mahsup (yılbaşından birikimli)", "Dönem", "Yazılan (TL)", "Kesinti ayına göre (TL)",
       "Satış ayına göre (TL)", "Satış ayına dağıtılamayan (TL)", "Fark (TL)"},
      {"", ay, "0,00", "0,00", "0,00", "0,00", "-0,03"},
  };
  EXPECT_EQ(deneme::CSVSatirlari(cikti), beklenen);
}

}  // namespace
}  // namespace arayuz
