/*
 * Checks the accountant package end to end through the running server. It covers the zip download
 * from the report page and from the declaration form, how declared figures are marked by source,
 * and the effect of a typed VAT rate. It also covers form errors, the policy tag and sample-agency
 * marks, writing twice into the month folder, refusing non-folder reports, and the invoice CSV on
 * its own. The fixture saves an October report of two channels under a working folder. Helpers
 * pick zip entries by name and read the explanation page's reading notes.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "arayuz/beyan/beyan_ic.h"
#include "arayuz/canli_test.h"
#include "arayuz/csv_test.h"
#include "arayuz/ekstre_test.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/klasor/paket_ic.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "paket/zip_oku_test.h"
#include "sistem/gecici_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::Alanlar;
using deneme::AyrikSayfa;
using deneme::HamCevap;
using Erisim = deneme::SunucuErisimi;

using paket::deneme::ZipGirdisi;

// Throws instead of returning an empty entry, so a missing file fails the test with its name.
const ZipGirdisi& girdi(const std::vector<ZipGirdisi>& g, std::string_view ad) {
  const auto bulunan = std::ranges::find(g, ad, &ZipGirdisi::Ad);
  if (bulunan == g.end()) throw std::runtime_error("no entry " + std::string(ad));
  return *bulunan;
}

std::vector<std::string> adlar(const std::vector<ZipGirdisi>& g) {
  std::vector<std::string> a;
  for (const ZipGirdisi& z : g) a.push_back(z.Ad);
  return a;
}

// The items of the explanation page's "Okurken" list.
std::vector<std::string> okurken(const std::string& aciklama) {
  // Takes the page's last ul, since the reading notes are the last list on the explanation page. A
  // page with no list gives an empty vector.
  AyrikSayfa s(aciklama);
  const auto listeler = s.Hepsi(GUMBO_TAG_UL);
  return listeler.empty() ? std::vector<std::string>{} : s.Metinler(GUMBO_TAG_LI, listeler.back());
}

std::string beyanMaddesi(const std::vector<ZipGirdisi>& g) {
  for (const std::string& m : okurken(girdi(g, "00-aciklama.html").Veri))
    if (m.starts_with("Beyan sağlaması:")) return m;
  // Returns a visible placeholder so a missing item shows up plainly in the failed comparison.
  return "<yok>";
}

// The eleven names in package order, including the withholding summary.
const std::vector<std::string> kOnBir = {
    "00-aciklama.html",        "01-stopaj-cizelgesi.html",         "01-stopaj-cizelgesi.csv",
    "02-beyan-saglamasi.html", "02-beyan-saglamasi.csv",           "03-kesinti-faturalari.csv",
    "04-eslesen-odemeler.csv", "05-aciklama-isteyen-kalemler.csv", "06-odeme-emri-dokumu.csv",
    "07-stopaj-ozeti.csv",     "08-mutabakat-raporu.html"};

const std::string kBeyanSadece = "Beyan sağlaması: " + std::string(kBeyanBasligi);

// October of two channels in the working folder of the customer "Deniz", each statement
// running through the month.
class PaketTesti : public deneme::DenizEkimi {
 protected:
  void SetUp() override {
    // The first channel has a 1200,00 sale, a 10,00 withholding, a 1190,00 payment and a late
    // 120,00 sale. The second has 600,00, a 5,00 withholding and a late 60,00. So both channels
    // have withholding rows and run to the month's end.
    ekimRaporu(
        {{"trendyol",
          deneme::PazaryeriEkstresi(
              {"01.10.2026;Satış;0;1200,00;601;", "05.10.2026;Stopaj;10,00;0;601;06.10.2026",
               "05.10.2026;Ödeme;1190,00;0;601;06.10.2026", "30.10.2026;Satış;0;120,00;602;"})},
         {"hepsiburada", deneme::PazaryeriEkstresi({"02.10.2026;Sipariş tutarı;0;600,00;HB-1;",
                                                    "03.10.2026;MP Stopaj;5,00;0;HB-1;04.10.2026",
                                                    "30.10.2026;Sipariş tutarı;0;60,00;HB-2;"})}},
        "musteriler/Deniz/2026-10");
  }
  // The declaration page's form with the changes, posted to the package.
  HamCevap formdan(const std::string& id, const Alanlar& degisiklik) {
    return gonder(id, degisiklik, "paket.zip");
  }
  std::vector<ZipGirdisi> zipli(const HamCevap& c) {
    // Checks status and type but still parses the body, so later expectations report what actually
    // came back.
    EXPECT_EQ(c.durum, 200) << c.govde.substr(0, 200);
    const std::string* tur = c.Baslik("Content-Type");
    EXPECT_TRUE(tur != nullptr && *tur == "application/zip");
    return paket::deneme::ZipOku(c.govde);
  }
};

beyan::Kayit paketinEkimKaydi() {
  beyan::Kayit k;
  k.Tanim.Kanallar = {"trendyol", "hepsiburada"};
  k.Tanim.IadeDusulmus = true;
  // Covers both channels with returns already deducted. Its one figure of 120000 shows as
  // "1.200,00" in the declaration CSV.
  k.Rakamlar = {{{2026, 0, 10}, 120000, 0}};
  return k;
}

TEST_F(PaketTesti, TheDownloadOfACustomerWithoutASavedRecord) {
  ASSERT_FALSE(rapor.Rapor.Stopaj.empty());
  // There is no saved record here, so the declaration item must be the heading sentence alone.
  const HamCevap c = al(sakla(rapor) + "/paket.zip");
  EXPECT_EQ(*c.Baslik("Content-Disposition"),
            "attachment; filename=Deniz-2026-10-musavir-paketi-20261005-1403.zip");
  const auto girdiler = zipli(c);
  EXPECT_EQ(adlar(girdiler), kOnBir);
  for (const ZipGirdisi& z : girdiler) {
    // Every entry must be deflated and stamped with the report's time, not the download time.
    EXPECT_EQ(z.Yontem, ZIP_CM_DEFLATE) << z.Ad;
    // 05.10.2026 14:03 in the report's own zone; a DOS time holds even seconds.
    EXPECT_EQ(std::vector<int>({z.Zaman.tm_year + 1900, z.Zaman.tm_mon + 1, z.Zaman.tm_mday,
                                z.Zaman.tm_hour, z.Zaman.tm_min}),
              std::vector<int>({2026, 10, 5, 14, 3}))
        << z.Ad;
    EXPECT_EQ(z.Zaman.tm_sec % 2, 0);
  }
  EXPECT_EQ(beyanMaddesi(girdiler), kBeyanSadece);
  // The explanation page lists the files beside it, in the package's order.
  AyrikSayfa s(girdi(girdiler, "00-aciklama.html").Veri);
  std::vector<std::string> baglantilar;
  for (const GumboNode* a : s.Hepsi(GUMBO_TAG_A))
    baglantilar.push_back(AyrikSayfa::Nitelik(a, "href"));
  EXPECT_EQ(baglantilar, kOnBir);
  // The declaration page of the package shows the statement side with the default edge days.
  AyrikSayfa beyan(girdi(girdiler, "02-beyan-saglamasi.html").Veri);
  // The packaged declaration page is static: no form and no links into the running program.
  EXPECT_TRUE(beyan.Hepsi(GUMBO_TAG_FORM).empty());
  EXPECT_TRUE(beyan.Hepsi(GUMBO_TAG_A).empty());
  bool kenar = false;
  for (const std::string& p : beyan.Metinler(GUMBO_TAG_P))
    kenar |= p.find("Ayın başında ve sonunda 3 güne kadar") != std::string::npos;
  EXPECT_TRUE(kenar);
}

TEST_F(PaketTesti, FromTheDeclarationPageTheFiguresAreMarkedByWhereTheyCameFrom) {
  // With a saved record, even the plain report-page download uses it and marks it saved, which is
  // why its expected item is given in the check.
  kaydet(paketinEkimKaydi());
  const std::string id = sakla(rapor);
  struct Durum {
    std::string ad;
    Alanlar degisiklik;
    std::string madde;
  };
  const std::vector<Durum> durumlar = {
      {"report page", {}, ""},
      {"saved unchanged",
       {},
       kBeyanSadece + " Tablodaki 1 beyan rakamı müşteri ayarlarında "
                      "kayıtlı rakamlardır."},
      {"one figure changed",
       {{"tutar_0", "1.300,00"}},
       kBeyanSadece + " Tabloda yazılan 1 beyan rakamı, paketi hazırlayanın sayfaya yazdığı gibi "
                      "durur; program onları saklamadı."},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto girdiler =
        zipli(d.ad == "report page" ? al(id + "/paket.zip") : formdan(id, d.degisiklik));
    // From the report page the saved record is the one used, and marked so.
    EXPECT_EQ(beyanMaddesi(girdiler), d.madde.empty()
                                          ? kBeyanSadece +
                                                " Tablodaki 1 beyan rakamı müşteri ayarlarında "
                                                "kayıtlı rakamlardır."
                                          : d.madde);
    const auto csv = deneme::CSVSatirlari(girdi(girdiler, "02-beyan-saglamasi.csv").Veri);
    bool ekim = false;
    // Column 11 of the 14-column row for October's covered channels carries the figure: 1.200,00
    // saved, 1.300,00 after the edit. Each matching row resets the flag, so the last match
    // decides.
    for (const auto& r : csv)
      if (r.size() == 14 && r[0] == "Ekim 2026" && r[1] == "beyanın kapsadığı kanallar")
        ekim = r[11] == (d.degisiklik.empty() ? "1.200,00" : "1.300,00");
    EXPECT_TRUE(ekim);
  }
}

TEST_F(PaketTesti, ATypedVATRateMakesTheScheduleExact) {
  const std::string id = sakla(rapor);
  const auto tahmini = [](const std::vector<ZipGirdisi>& paket) {
    return okurken(girdi(paket, "00-aciklama.html").Veri).at(0).find("tahmini") !=
           std::string::npos;
  };
  const auto notu = [](const std::vector<ZipGirdisi>& paket) {
    return deneme::CSVSatirlari(girdi(paket, "01-stopaj-cizelgesi.csv").Veri).at(1).back();
  };
  // Without a typed rate, the first reading note and the schedule's first data row both say the
  // spread is estimated. A 20 rate removes that.
  const auto once = zipli(formdan(id, {}));
  EXPECT_TRUE(tahmini(once));
  EXPECT_EQ(notu(once), "satış ayına dağıtım, KDV dahil tutarlarla (tahmini)");
  const auto sonra = zipli(formdan(id, {{"kdv", "20"}}));
  EXPECT_FALSE(tahmini(sonra));
  EXPECT_EQ(notu(sonra), "satış ayına dağıtım, KDV hariç tutarlarla");
}

TEST_F(PaketTesti, FormErrorsGiveTheDeclarationPageAndNoFile) {
  const std::string id = sakla(rapor);
  // A threshold of 0 is rejected. The 303 leads to the declaration page showing exactly one error
  // and no zip.
  const HamCevap c = formdan(id, {{"netEsik", "0"}});
  ASSERT_EQ(c.durum, 303);
  const HamCevap sayfa = canli.Izle(c);
  EXPECT_EQ(*sayfa.Baslik("Content-Type"), "text/html; charset=utf-8");
  AyrikSayfa s(sayfa.govde);
  std::vector<std::string> hatalar;
  for (const GumboNode* d : s.Sinifli(GUMBO_TAG_DIV, "hata"))
    hatalar.push_back(AyrikSayfa::Metin(d));
  EXPECT_EQ(hatalar, std::vector<std::string>{
                         "Net tutar notunun eşiği yüzde olarak, 0 ile 50 arasında yazılmalı."});
  EXPECT_EQ(s.Metinler(GUMBO_TAG_H1).at(0), "Beyan sağlaması (ön kontrol): Deniz, Ekim 2026");
}

TEST_F(PaketTesti, EveryPageCarriesThePolicyOnceAndTheSampleAgencyMarksEveryCSV) {
  // Marks the folder as the sample agency's. The report also has no withholding rows, so the
  // package holds ten files.
  Erisim::ornekAjans(canli.sunucu(), g.yol().string());
  kayitliRapor stopajsiz = rapor;
  stopajsiz.Rapor.Stopaj.clear();
  const auto girdiler = zipli(al(sakla(stopajsiz) + "/paket.zip"));
  std::vector<std::string> on = kOnBir;
  std::erase(on, "07-stopaj-ozeti.csv");
  EXPECT_EQ(adlar(girdiler), on);
  AyrikSayfa aciklama(girdi(girdiler, "00-aciklama.html").Veri);
  // Ten table rows: the explanation page itself plus the nine files beside it.
  EXPECT_EQ(aciklama.Tablo("Dosya").size(), 10u);
  const std::string meta =
      "<meta charset=\"utf-8\">\n<meta http-equiv=\"Content-Security-Policy\" "
      "content=\"" +
      HtmlKacir(guvenlikPolitikasi()) + "\">\n";
  const std::string ornek =
      "Örnek veri: bu dosyadaki müşteri, dosyalar ve rakamlar programla gelen örnek ajansa "
      "aittir, gerçek bir satıcıya ait değildir.";
  for (const ZipGirdisi& z : girdiler) {
    if (z.Ad.ends_with(".html")) {
      EXPECT_NE(z.Veri.find(meta), std::string::npos) << z.Ad;
      // The first and last match are equal, so the policy appears exactly once; the line above
      // rules out zero.
      EXPECT_EQ(z.Veri.find("Content-Security-Policy"), z.Veri.rfind("Content-Security-Policy"))
          << z.Ad;
      AyrikSayfa s(z.Veri);
      EXPECT_TRUE(s.Hepsi(GUMBO_TAG_SCRIPT).empty()) << z.Ad;
      EXPECT_EQ(AyrikSayfa::Metin(s.Sinifli(GUMBO_TAG_DIV, "ornek-bant").at(0)).substr(0, 12),
                "Örnek veri.")
          << z.Ad;
    } else {
      // Each CSV's first row is the sample line as a single cell, before the BOM-stripped header.
      EXPECT_EQ(deneme::CSVSatirlari(z.Veri).at(0), std::vector<std::string>{ornek}) << z.Ad;
    }
  }
}

TEST_F(PaketTesti, WritingIntoTheFolderTwiceReplacesTheEarlierPackage) {
  kaydet(paketinEkimKaydi());
  const std::string id = sakla(rapor);
  // Before any write the result route leads back to the report.
  const HamCevap once = al(id + "/paket-klasore");
  EXPECT_EQ(once.durum, 303);
  EXPECT_EQ(*once.Baslik("Location"), canli.Kok() + "rapor/" + id);

  const HamCevap ilk = canli.Gonder("rapor/" + id + "/paket-klasore", {});
  ASSERT_EQ(ilk.durum, 303);
  EXPECT_EQ(*ilk.Baslik("Location"), canli.Kok() + "rapor/" + id + "/paket-klasore");
  const fs::path klasor = g / "musteriler" / "Deniz" / "2026-10" / "musavir-paketi";
  for (const std::string& ad : kOnBir) EXPECT_TRUE(fs::exists(klasor / ad)) << ad;
  // A user file placed in the package folder must survive the next write.
  sistem::deneme::dosyaYaz(klasor / "notlarim.txt", "benim");

  // A second report of the same month without withholding rows must replace the first package,
  // delete its withholding summary and leave the user file.
  kayitliRapor stopajsiz = rapor;
  stopajsiz.Rapor.Stopaj.clear();
  const std::string id2 = sakla(stopajsiz);
  AyrikSayfa s(canli.Izle(canli.Gonder("rapor/" + id2 + "/paket-klasore", {})).govde);
  EXPECT_EQ(s.Metinler(GUMBO_TAG_H1).at(0), "Mali müşavir paketi: Deniz, Ekim 2026");
  const std::string bilgi = AyrikSayfa::Metin(s.Sinifli(GUMBO_TAG_DIV, "bilgi").at(0));
  EXPECT_TRUE(bilgi.starts_with(
      "Paket müşterinin bu ayının klasörüne yazıldı; klasördeki önceki paketin yerine geçti ("))
      << bilgi;
  const auto paragraflar = s.Metinler(GUMBO_TAG_P);
  const auto var = [&paragraflar](std::string_view p) {
    return std::ranges::find(paragraflar, p) != paragraflar.end();
  };
  EXPECT_TRUE(
      var("Beyan sağlamasına müşteri ayarlarındaki 1 beyan rakamı girdi. Paketin "
          "dosyaları:"));
  EXPECT_TRUE(var("Önceki paketin bu sefer yazılmayan dosyaları silindi: 07-stopaj-ozeti.csv."));
  EXPECT_TRUE(var("Klasördeki pakete ait olmayan dosyalara dokunulmadı: notlarim.txt."));
  std::vector<std::string> yazilan = kOnBir;
  std::erase(yazilan, "07-stopaj-ozeti.csv");
  std::ranges::sort(yazilan);
  // The file list under the card is the written names in byte order, not package order.
  EXPECT_EQ(s.Metinler(GUMBO_TAG_LI, s.Sinifli(GUMBO_TAG_SECTION, "kart").at(0)), yazilan);
  EXPECT_FALSE(fs::exists(klasor / "07-stopaj-ozeti.csv"));
  EXPECT_TRUE(fs::exists(klasor / "notlarim.txt"));
  // The first report keeps its own result.
  AyrikSayfa ilkSonuc(al(id + "/paket-klasore").govde);
  EXPECT_TRUE(AyrikSayfa::Metin(ilkSonuc.Sinifli(GUMBO_TAG_DIV, "bilgi").at(0))
                  .starts_with("Paket müşterinin bu ayının klasörüne yazıldı ("));
}

TEST_F(PaketTesti, OnlyAWorkingFolderMonthIsWrittenIntoAFolder) {
  kayitliRapor ornek;
  ornek.Ornek = true;
  kayitliRapor aday = rapor;
  aday.Aday = true;
  // A sample report, an empty report, a candidate and an unknown id must all get 404 on POST, and
  // nothing may be written.
  const std::vector<std::string> idler = {sakla(ornek), sakla(kayitliRapor{}), sakla(aday),
                                          "0000000000000000"};
  for (const std::string& id : idler) {
    const HamCevap c = canli.Gonder("rapor/" + id + "/paket-klasore", {});
    EXPECT_EQ(c.durum, 404) << id;
  }
  EXPECT_EQ(al("0000000000000000/paket-klasore").durum, 404);
  EXPECT_FALSE(fs::exists(g / "musteriler" / "Deniz" / "2026-10" / "musavir-paketi"));
}

TEST(FaturaCSV, UndatedInvoicesAndNotesAreWrittenAsTheListHoldsThem) {
  fatura::Dokum d;
  fatura::Fatura f{"trendyol",
                   "=TY1",
                   "sipariş satırı",
                   "Komisyon",
                   temel::Zaman::Tarih(2025, 12, 31, 10, 0, 0, 0, temel::TRT),
                   1234,
                   2,
                   "a.csv",
                   "satır 3"};
  fatura::Fatura tarihsiz = f;
  tarihsiz.No = "TY2";
  tarihsiz.Tarih = {};
  // The first group is marked previous-year, so its invoice gets the deadline note. The year-0
  // group prints "tarihi okunamayan" in both its year and month cells.
  d.Yillar = {{2025, true, {{"2025-12", "Aralık 2025", {f}, 1234}}, 1234},
              {0, false, {{"", "tarihi okunamayan", {tarihsiz}, 1234}}, 1234}};
  d.Notlar = {"-bir not"};
  // Starts with the BOM so CSVSatirlari reads the output the same way it reads packaged files.
  std::string cikti = "\xEF\xBB\xBF";
  csvYazici w([&cikti](std::string_view satir) -> temel::Durum {
    cikti += satir;
    return {};
  });
  faturaCSV(w, d);
  const std::vector<std::vector<std::string>> beklenen = {
      {"Yıl", "Ay", "Kanal", "Fatura no", "Numaranın kaynağı", "Tarih", "Tür", "Tutar (TL)",
       "Satır", "İlk satır", "Not"},
      {"2025", "Aralık 2025", "Trendyol", "'=TY1", "sipariş satırı", "31.12.2025", "Komisyon",
       "12,34", "2", "a.csv satır 3",
       "önceki yıla ait: KDV indirim süresi bu yılın sonunda bitiyor"},
      {"tarihi okunamayan", "tarihi okunamayan", "Trendyol", "TY2", "sipariş satırı", "",
       "Komisyon", "12,34", "2", "a.csv satır 3", ""},
      {"not", "", "", "", "", "", "", "", "", "", "'-bir not"},
  };
  EXPECT_EQ(deneme::CSVSatirlari(cikti), beklenen);
}

}  // namespace
}  // namespace arayuz
