#include <gtest/gtest.h>

#include "arayuz/ay/oturum_ic.h"
#include "arayuz/ay/tani_ic.h"

namespace arayuz {
namespace {

const temel::Zaman kZaman = temel::Zaman::Tarih(2026, 10, 5, 14, 3, 0, 0, temel::TRT);

TEST(MesajdaDosya, TheNameCountsOnlyAsAWordOfItsOwn) {
  struct Durum {
    std::string_view mesaj, ad;
    bool var;
  };
  const Durum durumlar[] = {
      {"a.csv: 4. satırdaki tutar okunamadı", "a.csv", true},
      {"tutar okunamadı (a.csv, satır 4)", "a.csv", true},
      {"banka.csv: satır okunamadı", "a.csv", false},
      {"xa.csv ve a.csvx; sonra a.csv", "a.csv", true},  // the third occurrence counts
      {"\"a.csv\" okunamadı", "a.csv", true},
      {"'a.csv' okunamadı", "a.csv", true},
      {"a.csv", "a.csv", true},
      {"a.csv.bak okunamadı", "a.csv", false},
      {"dosya: a.csv;", "a.csv", true},
      {"her şey yolunda", "", false},
      {"", "", false},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(mesajdaDosya(d.mesaj, d.ad), d.var) << d.mesaj;
}

TEST(DosyaTuru, TheEndingAfterTheLastFolderInLowerCase) {
  struct Durum {
    std::string_view ad, tur;
  };
  const Durum durumlar[] = {
      {"Ekstre.XLSX", ".xlsx"},
      {"a.xlsm", ".xlsm"},
      {"eski.Xls", ".xls"},
      {"b.csv", ".csv"},
      {"c.TXT", ".txt"},
      {"d.json", ".json"},
      {"rapor.pdf", "bilinmeyen"},
      {"rapor", "bilinmeyen"},
      {"klasor.v2/rapor", "bilinmeyen"},
      {"C:\\a.b\\rapor", "bilinmeyen"},
      {"x/y/ekstre.csv", ".csv"},
      {"arsiv.tar.json", ".json"},
      {".csv", ".csv"},
      {"", "bilinmeyen"},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(dosyaTuru(d.ad), d.tur) << d.ad;
}

TEST(Siradaki, TrimmedItemOrEmpty) {
  EXPECT_EQ(siradaki("2026-10-01, 2026-10-02 ,2026-10-03", 1), "2026-10-02");
  EXPECT_EQ(siradaki("2026-10-01,2026-10-02", 2), "");
  EXPECT_EQ(siradaki("", 0), "");
  EXPECT_EQ(siradaki("a,,b", 1), "");
  EXPECT_EQ(siradaki("a,,b", 2), "b");
}

TEST(DosyaTarihi, OnlyARealDayInTheBrowsersForm) {
  EXPECT_EQ(dosyaTarihi("2026-10-03"), "03.10.2026");
  for (std::string_view metin : {"", "2026-13-01", "2026-02-30", "03.10.2026", "2026-1-03",
                                 " 2026-10-03", "2026-10-03T10:00"})
    EXPECT_EQ(dosyaTarihi(metin), "tarayıcı bildirmedi") << metin;
}

TEST(TaniNotu, AnUnreadableBankFileOnTheWeb) {
  const std::string not_ = TaniNotu("banka", "", "Ekstre.XLSX", "2026-10-01,2026-10-02", 1, kZaman);
  EXPECT_EQ(not_,
            "Norvak TR 1.3 tanılama notu\n"
            "Not zamanı: 05.10.2026 14:03\n"
            "Yüklendiği kutu: Banka ekstresi\n"
            "Kaynak: banka (kaynak seçilmez)\n"
            "Dosya türü: .xlsx\n"
            "Dosyanın tarihi: 02.10.2026 (bilgisayardaki son değişiklik günü)\n"
            "Sonuç: program dosyayı tabloya çeviremedi.\n"
            "Bu not dosyanın adından ve içeriğinden hiçbir şey taşımaz.");
  EXPECT_EQ(not_.find("Ekstre"), std::string::npos);
}

TEST(TaniNotu, SourceAndDateLinesByKindAndList) {
  const std::string pazar = TaniNotu("pazaryeri", "trendyol", "a.csv", "", 0, kZaman);
  EXPECT_NE(pazar.find("\nKaynak: Trendyol (sayfada seçili olan)\n"), std::string::npos);
  EXPECT_NE(pazar.find("\nDosyanın tarihi: tarayıcı bildirmedi\n"), std::string::npos);
  const std::string odeme = TaniNotu("odeme", "", "b.json", "2026-10-01", 2, kZaman);
  EXPECT_NE(odeme.find("\nYüklendiği kutu: Ödeme kuruluşu raporu\nKaynak: seçilmedi\n"),
            std::string::npos);
  EXPECT_NE(odeme.find("\nDosyanın tarihi: tarayıcı bildirmedi\n"), std::string::npos);
  EXPECT_NE(TaniNotu("x", "", "c", "", 0, kZaman).find("\nYüklendiği kutu: bilinmeyen kutu\n"),
            std::string::npos);

  const std::string komut =
      KomutSatiriTaniNotu("odeme", "paytr", "/ev/dosyalar/paytr.xlsx",
                          temel::Zaman::Tarih(2026, 9, 30, 23, 0, 0, 0, temel::TRT), kZaman);
  EXPECT_NE(komut.find("\nVerildiği yer: komut satırı, Ödeme kuruluşu raporu\n"
                       "Kaynak: PayTR (komut satırında verilen ya da varsayılan)\n"
                       "Dosya türü: .xlsx\n"
                       "Dosyanın tarihi: 30.09.2026 (bilgisayardaki son değişiklik günü)\n"),
            std::string::npos)
      << komut;
  EXPECT_EQ(komut.find("paytr.xlsx"), std::string::npos);
}

TEST(OturumTanisi, OneLinePerFileWithMissingFieldsAndMarks) {
  oturum o;
  const auto ekle = [&](uygula::Tur tur, std::string ad, std::vector<std::string> basliklar,
                        std::string taraf, std::string gun) {
    yuklu y;
    y.Tur = tur;
    tablo::Tablo t;
    t.Ad = std::move(ad);
    t.Basliklar = std::move(basliklar);
    y.Esleme = uygula::OtomatikEsleme(tur, t);
    y.Tablo = std::make_shared<const tablo::Tablo>(std::move(t));
    y.Taraf = std::move(taraf);
    y.DosyaTarihi = std::move(gun);
    o.Dosyalar.push_back(std::move(y));
  };
  ekle(uygula::TurPazaryeri, "gizli-ad.csv", {"Bir", "Iki"}, "", "2026-10-01");
  ekle(uygula::TurBanka, "banka.XLS", {"Tarih", "Açıklama", "Tutar"}, "", "");
  ekle(uygula::TurOdeme, "iyzico.json", {"x"}, "iyzico", "2026-10-03");
  const std::string not_ = oturumTanisi(o, "satırlar okunamadı, rapor hazırlanmadı", {1}, kZaman);
  const std::string eksik = ", eksik alan: " + [&] {
    std::string s;
    for (const std::string& e :
         uygula::Eksikler(o.Dosyalar[0].Tur, o.Dosyalar[0].Esleme, *o.Dosyalar[0].Tablo))
      s += (s.empty() ? "" : ", ") + e;
    return s;
  }();
  EXPECT_EQ(not_.substr(0, not_.find("\nDosya 1")),
            "Norvak TR 1.3 tanılama notu\nNot zamanı: 05.10.2026 14:03\n"
            "Sonuç: satırlar okunamadı, rapor hazırlanmadı");
  EXPECT_NE(not_.find("\nDosya 1: Pazar yeri ekstresi, kaynak seçilmedi, tür .csv, tarih "
                      "01.10.2026" +
                      eksik + "\n"),
            std::string::npos)
      << not_;
  EXPECT_NE(not_.find("\nDosya 2: Banka ekstresi, kaynak banka, tür .xls, tarih tarayıcı "
                      "bildirmedi, sorun bu dosyada\n"),
            std::string::npos)
      << not_;
  EXPECT_NE(not_.find("\nDosya 3: Ödeme kuruluşu raporu, kaynak iyzico, tür .json, tarih "
                      "03.10.2026, eksik alan: "),
            std::string::npos);
  EXPECT_TRUE(not_.ends_with(
      "\nTarih, dosyanın bilgisayardaki son değişiklik günüdür. Bu not dosyaların adından ve "
      "içeriğinden hiçbir şey taşımaz."));
  EXPECT_EQ(not_.find("gizli-ad"), std::string::npos);
}

}  // namespace
}  // namespace arayuz
