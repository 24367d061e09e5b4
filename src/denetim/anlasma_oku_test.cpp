#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "denetim/anlasma.h"
#include "denetim/anlasma_ic.h"
#include "denetim/satirlar_test.h"
#include "tablo/deneme_dosyasi_test.h"
#include "tablo/tablo.h"
#include "temel/zaman.h"

namespace denetim {
namespace {

using deneme::gun;
constexpr auto kayit = deneme::anlasma;

// Lines joined into the text of a CSV file.
std::string csv(std::initializer_list<std::string_view> satirlar) {
  std::string metin;
  // Every line, the last included, ends with a newline.
  for (std::string_view s : satirlar) (metin += s) += "\n";
  return metin;
}

// A list read whole, or the error's text.
struct Okunan {
  std::vector<AnlasmaOrani> liste;
  std::string hata;
};

Okunan oku(std::string_view ad, const std::string& icerik) {
  auto sonuc = AnlasmaOku(ad, icerik);
  // On error the list is left empty, so checking the list also shows that no partial list came
  // back.
  if (!sonuc) return {{}, sonuc.error().Metin()};
  return {*sonuc, ""};
}

// Eight columns, matching the eight cells of every case row, so no header claims another's column.
constexpr std::string_view kBaslik =
    "Pazar yeri;Barkod;Kategori;Oran;Başlangıç;Bildirim günü;Değişiklik türü;Süre";
constexpr std::string_view kIyiSatir = "Trendyol;111;;12;01.09.2026;;;";

// One row below a sound row, so that a failure is on line 3 and the sound row must not
// come back with it.
struct SatirDurumu {
  std::string ad;
  std::string satir;
  AnlasmaOrani beklenen;  // when no error is expected
  std::string hata;       // the text after "oranlar.csv satır 3: "
};

void satirlariDene(const std::vector<SatirDurumu>& durumlar) {
  for (const SatirDurumu& d : durumlar) {
    const Okunan o = oku("oranlar.csv", csv({kBaslik, kIyiSatir, d.satir}));
    if (!d.hata.empty()) {
      EXPECT_EQ(o.hata, "oranlar.csv satır 3: " + d.hata) << d.ad;
      EXPECT_TRUE(o.liste.empty()) << d.ad;
      continue;
    }
    EXPECT_EQ(o.hata, "") << d.ad;
    // Success must return both rows with the sound one first, so a case cannot pass by dropping or
    // reordering rows.
    ASSERT_EQ(o.liste.size(), 2u) << d.ad;
    EXPECT_EQ(o.liste[0], kayit("trendyol", "111", 1200, gun(2026, 9, 1))) << d.ad;
    EXPECT_EQ(o.liste[1], d.beklenen) << d.ad;
  }
}

// Copies an entry and sets one member through a member pointer; the value's type is deduced on its
// own and must be assignable to that member.
AnlasmaOrani ile(AnlasmaOrani a, auto AnlasmaOrani::*alan, auto deger) {
  a.*alan = deger;
  return a;
}

// What every "Trendyol;222;;12,5;15.10.2026" row should give: 12,5 % is 1250 hundredths.
const AnlasmaOrani kTemel = kayit("trendyol", "222", 1250, gun(2026, 10, 15));

TEST(AnlasmaOku, Oranlar) {
  const std::string oranHatasi = "oran okunamadı (yüzde olarak yazın, ör. 12,5)";
  // "99,99" is the top value, 9999. "100" reads as 10000, and "0" or "-5" fall under 1; both get
  // the same message as unreadable text. A lone "%" leaves an empty rate, yet the row is still
  // read because it has a barcode.
  satirlariDene({
      {"percent sign before", "Trendyol;222;;%12,5;15.10.2026;;;", kTemel, ""},
      {"percent sign after a blank", "Trendyol;222;;12,5 %;15.10.2026;;;", kTemel, ""},
      {"bare", "Trendyol;222;;12,5;15.10.2026;;;", kTemel, ""},
      {"highest", "Trendyol;222;;99,99;15.10.2026;;;", ile(kTemel, &AnlasmaOrani::Oran, 9999), ""},
      {"zero", "Trendyol;222;;0;15.10.2026;;;", {}, oranHatasi},
      {"a hundred", "Trendyol;222;;100;15.10.2026;;;", {}, oranHatasi},
      {"negative", "Trendyol;222;;-5;15.10.2026;;;", {}, oranHatasi},
      {"no number", "Trendyol;222;;on iki;15.10.2026;;;", {}, oranHatasi},
      {"a lone percent sign reads as no rate", "Trendyol;222;;%;15.10.2026;;;", {}, oranHatasi},
  });
}

TEST(AnlasmaOku, KanalBarkodVeTarihler) {
  // Channel names are found anywhere in the cell and in any case, but only written in full. A
  // category-only row keeps an empty barcode. Dotted and ISO start dates both read.
  satirlariDene({
      {"both channels named: trendyol first", "Trendyol ve Hepsiburada;222;;12,5;15.10.2026;;;",
       kTemel, ""},
      {"hepsiburada in any case", "HEPSİBURADA mağaza;222;;12,5;15.10.2026;;;",
       ile(kTemel, &AnlasmaOrani::Kanal, std::string("hepsiburada")), ""},
      {"an abbreviation",
       "HB;222;;12,5;15.10.2026;;;",
       {},
       "pazar yeri Trendyol ya da Hepsiburada olmalı"},
      {"no channel",
       ";222;;12,5;15.10.2026;;;",
       {},
       "pazar yeri Trendyol ya da Hepsiburada olmalı"},
      {"category only", "Trendyol;;Elektronik;12,5;15.10.2026;;;",
       [] {
         AnlasmaOrani a = kTemel;
         a.Barkod = "";
         a.Kategori = "Elektronik";
         return a;
       }(),
       ""},
      {"neither barcode nor category",
       "Trendyol;;;12,5;15.10.2026;;;",
       {},
       "barkod da kategori de yok"},
      {"ISO start date", "Trendyol;222;;12,5;2026-10-15;;;", kTemel, ""},
      {"no start date",
       "Trendyol;222;;12,5;;;;",
       {},
       "başlangıç tarihi okunamadı (ör. 15.10.2026)"},
      {"start date unreadable",
       "Trendyol;222;;12,5;15 Ekim;;;",
       {},
       "başlangıç tarihi okunamadı (ör. 15.10.2026)"},
      {"notice day", "Trendyol;222;;12,5;15.10.2026;01.10.2026;;",
       ile(kTemel, &AnlasmaOrani::BildirimGunu, gun(2026, 10, 1)), ""},
      {"notice day unreadable",
       "Trendyol;222;;12,5;15.10.2026;geçen ay;;",
       {},
       "bildirim günü okunamadı (ör. 01.10.2026)"},
  });
}

TEST(AnlasmaOku, DegisimVeSure) {
  const std::string tamSayi = "süre gün sayısı olarak yazılmalı";
  const auto degisim = [](std::string tur) { return ile(kTemel, &AnlasmaOrani::Degisim, tur); };
  const auto sure = [](std::int64_t g) { return ile(kTemel, &AnlasmaOrani::Sure, g); };
  // Kind cells match by keyword, not by the exact kind text. Periods of 30 and 90 are kept and 29
  // has its own message, while 0, "-5", "30 gün" and a 20-digit number are not day counts.
  satirlariDene({
      {"increase", "Trendyol;222;;12,5;15.10.2026;;Oran artışı;", degisim("artış"), ""},
      {"campaign end", "Trendyol;222;;12,5;15.10.2026;;Kampanya sona erdi;",
       degisim("kampanya bitişi"), ""},
      {"in the seller's favour", "Trendyol;222;;12,5;15.10.2026;;Lehe değişiklik;",
       degisim("satıcı lehine"), ""},
      {"an authority", "Trendyol;222;;12,5;15.10.2026;;Kurum kararı;",
       degisim("düzenleyici kurum kararı"), ""},
      {"unknown kind",
       "Trendyol;222;;12,5;15.10.2026;;indirim;",
       {},
       "değişiklik türü artış, kampanya bitişi, düzenleyici kurum kararı ya da satıcı lehine "
       "olmalı"},
      {"thirty days", "Trendyol;222;;12,5;15.10.2026;;;30", sure(30), ""},
      {"ninety days", "Trendyol;222;;12,5;15.10.2026;;;90", sure(90), ""},
      {"under thirty days",
       "Trendyol;222;;12,5;15.10.2026;;;29",
       {},
       "süre yalnız sözleşme 30 günden uzun bir süre veriyorsa yazılır"},
      {"zero", "Trendyol;222;;12,5;15.10.2026;;;0", {}, tamSayi},
      {"negative", "Trendyol;222;;12,5;15.10.2026;;;-5", {}, tamSayi},
      {"with its unit", "Trendyol;222;;12,5;15.10.2026;;;30 gün", {}, tamSayi},
      {"beyond 64 bits", "Trendyol;222;;12,5;15.10.2026;;;99999999999999999999", {}, tamSayi},
  });
}

// The first failing check of a row decides the message, in the order a user fixes them.
TEST(AnlasmaOku, IlkHataKazanir) {
  // Each row breaks its own check and every later one. For example, "Trendyol;1;;5;;x;x;x" has a
  // sound channel, barcode and rate (500), so the empty start is reported, not the unreadable
  // notice day, kind or period.
  satirlariDene({
      {"channel before barcode", "n11;;;0;;;;", {}, "pazar yeri Trendyol ya da Hepsiburada olmalı"},
      {"barcode before rate", "Trendyol;;;0;;x;x;x", {}, "barkod da kategori de yok"},
      {"rate before start",
       "Trendyol;1;;0;;x;x;x",
       {},
       "oran okunamadı (yüzde olarak yazın, ör. 12,5)"},
      {"start before notice day",
       "Trendyol;1;;5;;x;x;x",
       {},
       "başlangıç tarihi okunamadı (ör. 15.10.2026)"},
      {"notice day before kind",
       "Trendyol;1;;5;15.10.2026;x;x;x",
       {},
       "bildirim günü okunamadı (ör. 01.10.2026)"},
      {"kind before period",
       "Trendyol;1;;5;15.10.2026;;x;x",
       {},
       "değişiklik türü artış, kampanya bitişi, düzenleyici kurum kararı ya da satıcı lehine "
       "olmalı"},
  });
}

TEST(AnlasmaOku, Sutunlar) {
  struct Durum {
    std::string ad;
    std::string baslik;
    std::string satir;
    AnlasmaOrani beklenen;
    std::string hata;
  };
  // Missing columns are reported against the file alone, with no row location.
  const std::string eksik =
      "oranlar.csv: Pazar yeri, Barkod (ya da Kategori), Oran ve Başlangıç sütunları gerekli; "
      "dosyadaki başlıklar bunları karşılamıyor";
  const AnlasmaOrani bildirimli = ile(kTemel, &AnlasmaOrani::BildirimGunu, gun(2026, 10, 1));
  // The notice day claims "Bildirim tarihi" before the start date looks for TARIH. "Bildirim
  // süresi" is claimed as the notice day, so its 45 fails as a day. "Ürün" matches neither Barkod
  // nor Kategori.
  const std::vector<Durum> durumlar{
      {"notice date beside a validity start",
       "Kanal;Barcode;Bildirim tarihi;Geçerlilik başlangıcı;Rate",
       "Trendyol;222;01.10.2026;15.10.2026;12,5", bildirimli, ""},
      {"the notice day claims a date header before the start date does",
       "Pazaryeri;Barkod;Bildirim tarihi;Tarih;Oran", "Trendyol;222;01.10.2026;15.10.2026;12,5",
       bildirimli, ""},
      {"a notice period header is taken as the notice day",
       "Pazar Yeri;Barkod;Oran;Başlangıç;Bildirim süresi",
       "Trendyol;222;12,5;15.10.2026;45",
       {},
       "oranlar.csv satır 2: bildirim günü okunamadı (ör. 01.10.2026)"},
      {"a period beside a notice day", "Pazar Yeri;Barkod;Oran;Başlangıç;Bildirim günü;Süre",
       "Trendyol;222;12,5;15.10.2026;01.10.2026;45",
       ile(bildirimli, &AnlasmaOrani::Sure, std::int64_t{45}), ""},
      {"rate header holding its unit", "Pazar yeri;Barkod;Komisyon oranı (%);Geçerli olduğu gün",
       "Trendyol;222;12,5;15.10.2026", kTemel, ""},
      {"no channel", "Barkod;Oran;Başlangıç", "222;12,5;15.10.2026", {}, eksik},
      {"no rate", "Pazar yeri;Barkod;Başlangıç", "Trendyol;222;15.10.2026", {}, eksik},
      {"no start", "Pazar yeri;Barkod;Oran", "Trendyol;222;12,5", {}, eksik},
      {"neither barcode nor category",
       "Pazar yeri;Ürün;Oran;Başlangıç",
       "Trendyol;222;12,5;15.10.2026",
       {},
       eksik},
  };
  for (const Durum& d : durumlar) {
    const Okunan o = oku("oranlar.csv", csv({d.baslik, d.satir}));
    EXPECT_EQ(o.hata, d.hata) << d.ad;
    if (d.hata.empty()) {
      EXPECT_EQ(o.liste, std::vector<AnlasmaOrani>{d.beklenen}) << d.ad;
    } else {
      EXPECT_TRUE(o.liste.empty()) << d.ad;
    }
  }
}

TEST(AnlasmaOku, OndalikIsaretiDosyaBasinaBirKezTahminEdilir) {
  // Alone, "1,250" could be a thousand and a quarter; beside "12,5" it is a rate of 1,25.
  const Okunan o =
      oku("oranlar.csv", csv({"Pazar yeri;Barkod;Oran;Başlangıç", "Trendyol;1;12,5;01.10.2026",
                              "Trendyol;2;1,250;01.10.2026"}));
  ASSERT_EQ(o.hata, "");
  ASSERT_EQ(o.liste.size(), 2u);
  EXPECT_EQ(o.liste[0].Oran, 1250);
  EXPECT_EQ(o.liste[1].Oran, 125);

  // Points in most rates make a comma-less "12.5" the rate it looks like.
  const Okunan nokta =
      oku("oranlar.csv", csv({"Pazar yeri;Barkod;Oran;Başlangıç", "Trendyol;1;%12.5;01.10.2026",
                              "Trendyol;2;8.75 %;01.10.2026"}));
  ASSERT_EQ(nokta.hata, "");
  ASSERT_EQ(nokta.liste.size(), 2u);
  EXPECT_EQ(nokta.liste[0].Oran, 1250);
  EXPECT_EQ(nokta.liste[1].Oran, 875);
}

// A workbook's rates as the user sees them: percentage cells, whose stored values are
// fractions written with float noise, and plain number cells beside comma texts.
TEST(AnlasmaOku, KitaptakiYuzdeVeSayiHucreleri) {
  using H = deneme::KitapHucresi;
  const H trendyol{"Trendyol"}, baslangic{"01.09.2026"};
  // The percentage cell's fraction 0.125 gives 1250, and the noisy 8.5000000000000006E-2 still
  // gives 850; the comma texts "7,5" and "%12,25" give 750 and 1225.
  const std::string kitap = deneme::kitapYaz({
      {{"Pazar yeri"}, {"Barkod"}, {"Oran"}, {"Başlangıç"}},
      {trendyol, {"1"}, {"0.125", H::Yuzde}, baslangic},
      {trendyol, {"2"}, {"0.2", H::YerlesikYuzde}, baslangic},
      {trendyol, {"3"}, {"8.5000000000000006E-2", H::Yuzde}, baslangic},
      {trendyol, {"4"}, {"9.75", H::Genel}, baslangic},
      {trendyol, {"5"}, {"7,5"}, baslangic},
      {trendyol, {"6"}, {"%12,25"}, baslangic},
  });
  const Okunan o = oku("oranlar.xlsx", kitap);
  ASSERT_EQ(o.hata, "");
  std::vector<std::int64_t> oranlar;
  for (const AnlasmaOrani& a : o.liste) oranlar.push_back(a.Oran);
  EXPECT_EQ(oranlar, (std::vector<std::int64_t>{1250, 2000, 850, 975, 750, 1225}));

  // Among whole percentages, one of three decimals is no thousands group.
  const Okunan tam = oku("oranlar.xlsx", deneme::kitapYaz({
                                             {{"Pazar yeri"}, {"Barkod"}, {"Oran"}, {"Başlangıç"}},
                                             {trendyol, {"1"}, {"0.12", H::Yuzde}, baslangic},
                                             {trendyol, {"2"}, {"0.2", H::Yuzde}, baslangic},
                                             {trendyol, {"3"}, {"0.12125", H::Yuzde}, baslangic},
                                         }));
  ASSERT_EQ(tam.hata, "");
  oranlar.clear();
  for (const AnlasmaOrani& a : tam.liste) oranlar.push_back(a.Oran);
  // 0.12125 is 12,125 %, that is 1212,5 hundredths, which comes back as 1213 rather than being
  // read as a thousands group.
  EXPECT_EQ(oranlar, (std::vector<std::int64_t>{1200, 2000, 1213}));
}

TEST(AnlasmaOku, BosSatirlar) {
  // The second line holds only blanks and a lone "%", and the third only a channel; all are
  // skipped and none is an error.
  const Okunan bos =
      oku("oranlar.csv", csv({kBaslik, ";;;;;;;", ";; ; % ;;;;", "Trendyol;;;;;;;"}));
  EXPECT_EQ(bos.hata, "");
  EXPECT_TRUE(bos.liste.empty());

  // A row with only a channel is skipped, but one with a barcode must carry its date.
  const Okunan tarihsiz =
      oku("oranlar.csv", csv({kBaslik, "Trendyol;;;;;;;", "Trendyol;333;;12;;;;"}));
  EXPECT_EQ(tarihsiz.hata, "oranlar.csv satır 3: başlangıç tarihi okunamadı (ör. 15.10.2026)");
}

TEST(AnlasmaOku, TabloHatasiAynenGecer) {
  // tablo::Oku refuses this file type, and AnlasmaOku must pass that error's text on unchanged.
  const std::string icerik = "Pazar yeri;Barkod;Oran;Başlangıç\n";
  const auto tablo = tablo::Oku("oranlar.pdf", icerik);
  ASSERT_FALSE(tablo.has_value());
  EXPECT_EQ(oku("oranlar.pdf", icerik).hata, tablo.error().Metin());
}

// The same list as users bring it: saved by a spreadsheet with real date and number
// cells, and as its CSV twin; and a JSON export whose places count records.
TEST(AnlasmaOku, Dosyalar) {
  AnlasmaOrani artis = kayit("trendyol", "8690000000011", 1400, gun(2026, 10, 15));
  artis.BildirimGunu = gun(2026, 10, 1);
  artis.Degisim = "artış";
  artis.Sure = 45;
  AnlasmaOrani kategori = kayit("hepsiburada", "", 975, gun(2026, 1, 1));
  kategori.Kategori = "Elektronik";
  AnlasmaOrani kampanya = kayit("hepsiburada", "HB-KILIF-7", 1800, gun(2026, 11, 1));
  kampanya.BildirimGunu = gun(2026, 10, 20);
  kampanya.Degisim = "kampanya bitişi";
  // The CSV and xlsx fixtures must both give these four entries in this order. The JSON's second
  // record fails its channel check, and the message counts records, not lines.
  const std::vector<AnlasmaOrani> beklenen{
      kayit("trendyol", "8690000000011", 1250, gun(2026, 9, 1)), artis, kategori, kampanya};

  for (std::string_view ad : {"oranlar.csv", "oranlar.xlsx"}) {
    const Okunan o = oku(ad, tablo::deneme::DosyaOku(ad));
    EXPECT_EQ(o.hata, "") << ad;
    EXPECT_EQ(o.liste, beklenen) << ad;
  }

  const Okunan json = oku("oranlar.json", tablo::deneme::DosyaOku("oranlar.json"));
  EXPECT_EQ(json.hata, "oranlar.json kayıt 2: pazar yeri Trendyol ya da Hepsiburada olmalı");
  EXPECT_TRUE(json.liste.empty());
}

TEST(AnlasmaOku, DegisimTuru) {
  // Pairs of a cell and its expected kind; "indirim" and the empty cell both give empty.
  const std::vector<std::pair<std::string_view, std::string_view>> durumlar{
      {"ARTIŞ", "artış"},
      {"kampanya artışı", "artış"},  // an increase outranks the other words
      {"Kampanya bitti", "kampanya bitişi"},
      {"Düzenleyici karar", "düzenleyici kurum kararı"},
      {"kurum", "düzenleyici kurum kararı"},
      {"satıcı LEHİNE", "satıcı lehine"},
      {"lehe", "satıcı lehine"},
      {"indirim", ""},
      {"", ""},
  };
  for (const auto& [hucre, tur] : durumlar) EXPECT_EQ(degisimTuru(hucre), tur) << hucre;
}

}  // namespace
}  // namespace denetim
