/*
 * Tests the readers and views behind the customer settings page. It checks oranlarOku on rate
 * forms built field by field, the way the page posts them, and esikOku on threshold forms changed
 * from their defaults. It also checks the conversions from saved settings back to shown text. Most
 * tests run a table of cases under SCOPED_TRACE, so a failure names its case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "arayuz/musteri/ayar_ic.h"
#include "temel/bicim.h"

namespace arayuz {
namespace {

using Alanlar = std::vector<std::pair<std::string, std::string>>;

// A form of the rows, each a list of (field, value) of one row, counted as the page counts.
Form oranFormu(const std::vector<Alanlar>& satirlar, std::string sayi = "") {
  Form f;
  // An empty sayi posts the real row count. A given sayi, such as "600" with 500 rows or "abc", is
  // posted as it is, so the count check can be tested on its own.
  f.alanlar.emplace_back("oranSayisi", sayi.empty() ? std::to_string(satirlar.size()) : sayi);
  for (std::size_t i = 0; i < satirlar.size(); ++i)
    for (const auto& [ad, deger] : satirlar[i])
      f.alanlar.emplace_back(temel::Bicimle("o%d_%s", i, ad), deger);
  return f;
}

// A row that reads cleanly. The barcode and rate can be swapped to make distinct rows or a row
// with a bad rate; a rate of 12,5 reads as 1250.
Alanlar iyiSatir(std::string barkod = "869001", std::string oran = "12,5") {
  return {{"kanal", "trendyol"},
          {"barkod", std::move(barkod)},
          {"oran", std::move(oran)},
          {"baslangic", "01.10.2026"}};
}

TEST(OranlarOku, RowsAsTableOfCases) {
  const std::string oranMesaji = "oranı yüzde olarak yazın, ör. 12,5";
  const std::string baslangicMesaji = "başlangıç tarihini GG.AA.YYYY olarak yazın";
  struct Durum {
    std::string ad;
    std::vector<Alanlar> satirlar;
    std::string hata;            // empty: read
    std::size_t oran = 0;        // rates read
    std::size_t gosterilen = 0;  // rows given back
  };
  // A row marked sil is dropped with all its mistakes, and the rows after it are renumbered. In
  // the second case the bad row is reported as "2. satır", and only 2 rows come back.
  Alanlar silinen = {{"kanal", "x"}, {"barkod", ""}, {"oran", "abc"}, {"sil", "1"}};
  // A row with only a channel, a change kind and a period is dropped as blank. A row with only a
  // barcode is kept and checked, and it fails on rate and start.
  Alanlar yalnizDegisim = {{"kanal", "trendyol"}, {"degisim", "artış"}, {"sure", "45"}};
  Alanlar yalnizBarkod = {{"kanal", "trendyol"}, {"barkod", "869"}};
  // Rate abc, and no start once the last field is popped. Both messages are joined with a comma
  // after one row number.
  Alanlar yanlis = iyiSatir("869002", "abc");
  yanlis.pop_back();  // no start
  // Rates 0 and 100 are both refused. A category row with no barcode fails only on its empty
  // channel. A notice written as 2026-10-01 and the kind "Artış" with a capital letter are
  // refused, while "artış" is accepted.
  const std::vector<Durum> durumlar = {
      {"good", {iyiSatir()}, "", 1, 1},
      {"deleted rows, mistakes and all, do not count",
       {silinen, iyiSatir(), yanlis},
       "2. satır: " + oranMesaji + ", " + baslangicMesaji,
       0,
       2},
      {"a row with only a change kind is dropped", {yalnizDegisim, iyiSatir()}, "", 1, 1},
      {"barcode alone", {yalnizBarkod}, "1. satır: " + oranMesaji + ", " + baslangicMesaji, 0, 1},
      {"rate 0", {iyiSatir("1", "0")}, "1. satır: " + oranMesaji, 0, 1},
      {"rate 100", {iyiSatir("1", "100")}, "1. satır: " + oranMesaji, 0, 1},
      {"no channel",
       {{{"kanal", ""}, {"kategori", "Elektronik"}, {"oran", "9"}, {"baslangic", "01.01.2026"}}},
       "1. satır: pazar yerini seçin",
       0,
       1},
      {"period 29",
       {[] {
         Alanlar a = iyiSatir();
         a.emplace_back("sure", "29");
         return a;
       }()},
       "1. satır: süre 30 ile 365 arasında bir tam sayı olmalı",
       0,
       1},
      {"notice and kind",
       {[] {
         Alanlar a = iyiSatir();
         a.emplace_back("bildirim", "2026-10-01");
         a.emplace_back("degisim", "Artış");
         return a;
       }()},
       "1. satır: bildirim gününü GG.AA.YYYY olarak yazın, değişiklik türünü listeden seçin",
       0,
       1},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const oranOkumasi o = oranlarOku(oranFormu(d.satirlar));
    if (d.hata.empty()) {
      // gtest evaluates the streamed message only when the assertion fails, so error() is read
      // only when reading failed.
      ASSERT_TRUE(o.Oranlar) << o.Oranlar.error().Metin();
      EXPECT_EQ(o.Oranlar->size(), d.oran);
    } else {
      ASSERT_FALSE(o.Oranlar);
      EXPECT_EQ(o.Oranlar.error().Metin(), d.hata);
    }
    // Rows come back whether or not reading fails, so the form can be shown again as typed.
    EXPECT_EQ(o.Satirlar.size(), d.gosterilen);
  }
  // Percent signs before or after the rate, and blanks around it, are accepted. Each text reads as
  // 1250, that is 12,5 in hundredths of a percent.
  for (const std::string metin : {"%12,5", "12,5 %", " 12,5 "}) {
    const oranOkumasi o = oranlarOku(oranFormu({iyiSatir("1", metin)}));
    ASSERT_TRUE(o.Oranlar) << metin;
    EXPECT_EQ(o.Oranlar->at(0).Oran, 1250) << metin;
  }
}

TEST(OranlarOku, ReadsEveryFieldAndMarksTheWrongOnes) {
  Alanlar tam = iyiSatir();
  // The notice is typed with blanks around it, and the row given back holds it trimmed.
  tam.insert(tam.end(), {{"bildirim", " 01.09.2026 "}, {"degisim", "artış"}, {"sure", "45"}});
  // The channel amazon gets the same message as an empty channel.
  const oranOkumasi o = oranlarOku(oranFormu({tam, {{"kanal", "amazon"}, {"oran", "x"}}}));
  ASSERT_FALSE(o.Oranlar);
  EXPECT_EQ(o.Oranlar.error().Metin(),
            "2. satır: pazar yerini seçin, barkod yazın, oranı yüzde olarak yazın, ör. 12,5, "
            "başlangıç tarihini GG.AA.YYYY olarak yazın");
  ASSERT_EQ(o.Satirlar.size(), 2u);
  EXPECT_EQ(o.Satirlar[0].Bildirim, "01.09.2026");
  EXPECT_TRUE(o.Satirlar[0].Hata.empty());
  // Each wrong field carries a shorter message than the joined error; for example, oran gets only
  // the example "ör. 12,5".
  EXPECT_EQ(o.Satirlar[1].Hata, (alanHatalari{{"kanal", "pazar yerini seçin"},
                                              {"barkod", "barkod yazın"},
                                              {"oran", "ör. 12,5"},
                                              {"baslangic", "GG.AA.YYYY"}}));
  // The full row fails above only because the row beside it is wrong; on its own it reads.
  const oranOkumasi iyi = oranlarOku(oranFormu({tam}));
  ASSERT_TRUE(iyi.Oranlar);
  const calisma::Oran& r = iyi.Oranlar->at(0);
  EXPECT_EQ(r.Oran, 1250);
  EXPECT_EQ(r.Baslangic.Bicimle("02.01.2006"), "01.10.2026");
  EXPECT_EQ(r.BildirimGunu.Bicimle("02.01.2006"), "01.09.2026");
  EXPECT_EQ(r.Degisim, "artış");
  EXPECT_EQ(r.Sure, 45);
  // Shown again, the saved rate reads as it was typed.
  const oranSatiri geri = oranSatiriOf(r);
  EXPECT_EQ(std::vector<std::string>({geri.Kanal, geri.Barkod, geri.Oran, geri.Baslangic,
                                      geri.Bildirim, geri.Degisim, geri.Sure}),
            std::vector<std::string>(
                {"trendyol", "869001", "12,5", "01.10.2026", "01.09.2026", "artış", "45"}));
}

TEST(OranlarOku, AFormTooLongOrWithAnUnreadableCountSavesNothing) {
  const std::string uzun =
      "formda en çok 500 oran tutulur; daha uzun bir listeyi dosyadan yükleyin";
  // Distinct rows with barcodes 0 to 499, exactly kFormdaEnCokOran.
  std::vector<Alanlar> bes(500);
  for (std::size_t i = 0; i < bes.size(); ++i) bes[i] = iyiSatir(std::to_string(i));
  std::vector<Alanlar> besYuzBir = bes;
  besYuzBir.push_back(iyiSatir("son"));
  // The page shows 3 blank rows after the saved ones.
  std::vector<Alanlar> bosluklu = bes;
  // resize appends three rows with no fields, so 503 rows are posted and counted. They read as
  // 500, so blank rows do not count toward the limit, while 501 filled rows do exceed it.
  bosluklu.resize(503);
  struct Durum {
    std::vector<Alanlar> satirlar;
    std::string sayi;
    std::string hata;
  };
  // A posted count of 600 is refused with the limit message even though only 500 rows carry
  // fields. A count that is not a whole number, such as abc or -1, gives the unreadable-rows
  // message instead.
  const std::vector<Durum> durumlar = {
      {bosluklu, "", ""},
      {besYuzBir, "", uzun},
      {bes, "600", uzun},
      {bes, "abc", "oran satırları okunamadı"},
      {bes, "-1", "oran satırları okunamadı"},
      {bes, "", ""},
  };
  for (const Durum& d : durumlar) {
    const oranOkumasi o = oranlarOku(oranFormu(d.satirlar, d.sayi));
    if (d.hata.empty()) {
      ASSERT_TRUE(o.Oranlar) << o.Oranlar.error().Metin();
      EXPECT_EQ(o.Oranlar->size(), 500u);
    } else {
      ASSERT_FALSE(o.Oranlar) << d.sayi;
      EXPECT_EQ(o.Oranlar.error().Metin(), d.hata) << d.sayi;
    }
  }
}

TEST(EsikOku, FieldsAsTableOfCases) {
  // Each case starts from the form of the default thresholds with no periods, and the lambda
  // changes only the fields under test.
  const auto form = [](std::function<void(esikFormu&)> degistir) {
    esikFormu f = esikFormuOf({}, {});
    degistir(f);
    return f;
  };
  struct Durum {
    std::string ad;
    esikFormu f;
    std::string hata;
    alanHatalari alanlar;
  };
  const std::vector<Durum> durumlar = {
      {"defaults", form([](esikFormu&) {}), "", {}},
      {"the two refusals",
       form([](esikFormu& f) {
         f.EnAzSatir = "0";
         // Two refusals are joined with "; ". Each field's own message also lands in Hata under
         // the field's name.
         f.BaskinPay = "120";
       }),
       "En az satır 1 ile 100000 arasında bir tam sayı olmalı; En sık oranın satırlardaki payı 50 "
       "ile 100 arasında bir tam sayı olmalı",
       {{"enAzSatir", "1 ile 100000 arasında bir tam sayı yazın"},
        {"baskinPay", "50 ile 100 arasında bir tam sayı yazın"}}},
      {"least amount 0,00",
       form([](esikFormu& f) { f.EnAzTutar = "0,00"; }),
       "en az tutar TL olarak, en az 0,01 yazılmalı, ör. 1,00",
       {{"enAzTutar", "en az 0,01 TL, ör. 1,00"}}},
      {"objection period 0",
       form([](esikFormu& f) { f.ItirazTrendyol = "0"; }),
       "Trendyol itiraz süresi 1 ile 365 arasında bir tam sayı olmalı",
       {{"itirazTrendyol", "1 ile 365 arasında bir tam sayı yazın"}}},
      {"late return day 91",
       form([](esikFormu& f) { f.IadeSonGun = " 91 "; }),
       "Dönem sonuna yakın iade günü 1 ile 90 arasında bir tam sayı olmalı",
       {{"iadeSonGun", "1 ile 90 arasında bir tam sayı yazın"}}},
  };
  // Each Durum is copied because esikOku writes into the form's Hata, which the case then
  // compares.
  for (Durum d : durumlar) {
    SCOPED_TRACE(d.ad);
    const auto e = esikOku(d.f);
    if (d.hata.empty())
      EXPECT_TRUE(e) << e.error().Metin();
    else
      EXPECT_EQ(e ? std::string() : e.error().Metin(), d.hata);
    EXPECT_EQ(d.f.Hata, d.alanlar);
  }

  esikFormu f = form([](esikFormu& e) {
    // "0,01" reads as 1, so amounts are held in hundredths.
    e.EnAzTutar = "0,01";
    e.ItirazHepsiburada = "60";
  });
  const auto e = esikOku(f);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Esikler.EnAzTutar, 1);
  // An empty period leaves its channel out.
  EXPECT_EQ(e->ItirazSuresi, (std::map<std::string, std::int64_t>{{"hepsiburada", 60}}));
  // The defaults shown are the audit's own.
  EXPECT_EQ(e->Esikler.EnAzSatir, denetim::Doldur({}).EnAzSatir);
}

TEST(AyarGorunumleri, RatesThresholdsPeriodsAndVATRows) {
  calisma::Oran o;
  // Rates are hundredths of a percent, shown with a decimal comma and only the decimals needed:
  // 1200 shows as 12, 1205 as 12,05 and 5 as 0,05.
  for (const auto& [oran, metin] : std::vector<std::pair<std::int64_t, std::string>>{
           {1250, "12,5"}, {1200, "12"}, {1205, "12,05"}, {5, "0,05"}}) {
    o.Oran = oran;
    EXPECT_EQ(oranSatiriOf(o).Oran, metin) << oran;
  }
  denetim::Esikler e;
  e.BaskinPay = 90;
  // A period of 0 for hepsiburada shows as an empty field.
  const esikFormu f = esikFormuOf(e, {{"trendyol", 30}, {"hepsiburada", 0}});
  EXPECT_EQ(std::vector<std::string>({f.EnAzSatir, f.BaskinPay, f.EnAzTutar, f.IadeSonGun,
                                      f.ItirazTrendyol, f.ItirazHepsiburada}),
            std::vector<std::string>({"10", "90", "1,00", "7", "30", ""}));

  beyan::Kayit k;
  k.Rakamlar = {{{2023, 2, 0}, 1, 0}};
  k.Mahsup = beyan::EkranToplami{{2026, 0, 3}, 1};
  const auto secenekler = yilSecenekleri(2026, k);
  // The years are 2023 from the record, 2025 as the year before, and 2026 as this year and from
  // the record. Each year gives 17 options: the year, four quarters and twelve months. That makes
  // 51 options in ascending years, with each year first, so 2026 starts at index 34, 2026-D1
  // follows at 35, and 2026-12 ends at 50.
  ASSERT_EQ(secenekler.size(), 51u);
  EXPECT_EQ(secenekler[0].Deger, "2023");
  EXPECT_EQ(secenekler[17].Deger, "2025");
  EXPECT_EQ(secenekler[34].Ad, "2026 yılı");
  EXPECT_EQ(secenekler[35].Deger, "2026-D1");
  EXPECT_EQ(secenekler[50].Deger, "2026-12");

  stopaj::KDVOranlari kdv;
  kdv.Urun = {{"b2", 1000}, {"a1", 2000}, {"c3", 100}};
  // The rates are sorted by barcode and cut to n = 2, giving a1 then b2; 2000 is shown as 20,00.
  const auto urunler = kdvUrunleri(kdv, 2);
  ASSERT_EQ(urunler.size(), 2u);
  EXPECT_EQ(urunler[0].Barkod, "a1");
  EXPECT_EQ(urunler[0].Oran, "20,00");
  EXPECT_EQ(urunler[1].Barkod, "b2");
}

}  // namespace
}  // namespace arayuz
