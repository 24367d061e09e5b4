/*
 * Tests Ayar::Ac against small layouts built in place: switching to another workbook sheet, saved
 * sheets that cannot be used, the budget on a switched sheet, the saved side, column decisions
 * that fit or not, empty amount choices, per-file values, the marketplace payment-row type, and a
 * save followed by the next month's opening. The helpers build an opening from an in-memory
 * workbook or from CSV text, wrap one layout into a profile, and run Ac with a fresh budget. Each
 * case then checks the returned table, mapping, applied lines, notes and field choices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "musteri/deneme_test.h"
#include "musteri/musteri.h"
#include "tablo/xlsx_yazici_test.h"

namespace musteri {
namespace {

namespace x = tablo::deneme;
using deneme::zaman;

// A workbook whose first sheet, "Özet", has more rows than its second, "Hareketler", so
// that the reader picks the first; the bank movements are on the second.
std::string kitap() {
  // Four data rows under "Özet" against one under "Hareketler".
  std::string ozet = x::Satir(1, x::MetinHucresi("A1", "Dönem") + x::MetinHucresi("B1", "Toplam"));
  for (int i = 2; i <= 5; ++i)
    ozet += x::Satir(i, x::MetinHucresi("A" + std::to_string(i), "Ekim") +
                            x::DegerHucresi("B" + std::to_string(i), "1"));
  const std::string hareketler =
      x::Satir(1, x::MetinHucresi("A1", "Tarih") + x::MetinHucresi("B1", "Valör") +
                      x::MetinHucresi("C1", "Açıklama") + x::MetinHucresi("D1", "Tutar")) +
      x::Satir(2, x::MetinHucresi("A2", "01.10.2026") + x::MetinHucresi("B2", "02.10.2026") +
                      x::MetinHucresi("C2", "HAVALE") + x::MetinHucresi("D2", "10,00"));
  x::Kitap k;
  k.sayfalar = {{"Özet", ozet}, {"Hareketler", hareketler}};
  return x::KitapYaz(k);
}

// Keeps the raw bytes, which Ac and the sheet decision need to read the second sheet.
Acilis kitapAcilisi(const std::string& veri) {
  Acilis a;
  a.Tur = uygula::TurBanka;
  a.Tablo = deneme::oku("kitap.xlsx", veri);
  a.Veri = veri;
  return a;
}

// Has no raw bytes, so no other sheet can be read for it.
Acilis csvAcilisi(const uygula::Tur& tur, std::string_view ad, std::string_view icerik) {
  Acilis a;
  a.Tur = tur;
  a.Tablo = deneme::oku(ad, icerik);
  return a;
}

// The day number picks the save time, which shows up as the date on applied lines and in Secimler.
Karar karar(Deger deger, int gun = 1) {
  Karar k;
  k.Deger = std::move(deger);
  k.Zaman = zaman(gun);
  return k;
}

// A profile holding this one layout only.
Ayar profil(Duzen duzen) {
  Ayar ayar;
  ayar.Surum = 2;
  ayar.Duzenler.push_back(std::move(duzen));
  return ayar;
}

// A fresh budget per call. On an error the failure is recorded and an empty result is returned, so
// the expectations that follow fail instead of reading a missing value.
Acilan ac(const Ayar& ayar, const Acilis& acilis) {
  tablo::Butce butce;
  auto acilan = ayar.Ac(acilis, butce);
  if (!acilan) {
    ADD_FAILURE() << acilan.error().Metin();
    return {};
  }
  return std::move(*acilan);
}

TEST(Ac, FindsTheLayoutOnAnotherSheet) {
  const std::string veri = kitap();
  const Acilis acilis = kitapAcilisi(veri);
  ASSERT_EQ(acilis.Tablo.Sayfa, "Özet");

  // The expected results switch to "Hareketler", so this header row matches the second sheet and
  // not "Özet".
  const Duzen duzen{uygula::TurBanka, kBankaBasliklari, {{"ondalik", karar({{"ondalik", ","}})}}};
  const Acilan bulunan = ac(profil(duzen), acilis);
  EXPECT_EQ(bulunan.Tablo.Sayfa, "Hareketler");
  EXPECT_EQ(bulunan.Esleme.Ondalik, ",");
  // With no sheet decision the switch gets ac's own sheet line, then the ondalik line from the
  // decision loop.
  EXPECT_EQ(bulunan.Uygulanan,
            (std::vector<std::string>{
                "kitap.xlsx: Sayfa = Hareketler (bu müşteri için kaydedilen düzen bu sayfada)",
                "kitap.xlsx: Ondalık işareti = , (kayıtlı seçim, 01.11.2026)"}));
  EXPECT_TRUE(bulunan.Notlar.empty());

  Duzen sayfali = duzen;
  // The saved sheet equals the sheet switched to, so sayfa() records the saved choice in place of
  // ac's own sheet line.
  sayfali.Kararlar["sayfa"] = karar({{"sayfa", "Hareketler"}}, 2);
  const Acilan secilen = ac(profil(sayfali), acilis);
  EXPECT_EQ(secilen.Tablo.Sayfa, "Hareketler");
  EXPECT_EQ(secilen.Uygulanan, (std::vector<std::string>{
                                   "kitap.xlsx: Sayfa = Hareketler (kayıtlı seçim, 02.11.2026)",
                                   "kitap.xlsx: Ondalık işareti = , (kayıtlı seçim, 01.11.2026)"}));
  EXPECT_EQ(secilen.Secimler.at("sayfa"), (KayitliSecim{"Hareketler", zaman(2)}));

  // Without the bytes no other sheet can be read: the guess, with the note.
  Acilis baytsiz = acilis;
  baytsiz.Veri.reset();
  const Acilan tahmin = ac(profil(duzen), baytsiz);
  // Without the bytes Ac cannot switch, and the automatic mapping of "Özet" is used.
  EXPECT_EQ(tahmin.Tablo.Sayfa, "Özet");
  EXPECT_EQ(tahmin.Esleme, uygula::OtomatikEsleme(uygula::TurBanka, acilis.Tablo));
  EXPECT_EQ(tahmin.Notlar,
            (std::vector<std::string>{"kitap.xlsx: başlıkları bu müşteri için kaydedilen "
                                      "düzenlerin hiçbirine uymuyor; sütunlar tahminle seçildi"}));
  // No layout of the kind at all: no note.
  Duzen pazar = duzen;
  pazar.Tur = uygula::TurPazaryeri;
  // Only a marketplace layout exists, so the bank file gets the guess without a note.
  EXPECT_TRUE(ac(profil(pazar), baytsiz).Notlar.empty());
}

// The layout matches "Özet", so the file opens on its first sheet and only the saved sheet
// decision is tried.
TEST(Ac, ASavedSheetThatDoesNotFitStaysUnread) {
  const std::vector<std::string> ozetBasliklari = {"Dönem", "Toplam"};
  struct Durum {
    std::string veri;
    std::string sayfa;
    std::string not_;
  };
  // "Kasım" is not in the workbook; "Hareketler" is, but its headers differ from the layout's.
  const Durum durumlar[] = {
      {kitap(), "Kasım", "kitap.xlsx: kayıtlı sayfa \"Kasım\" bu dosyada yok"},
      {kitap(), "Hareketler",
       "kitap.xlsx: kayıtlı sayfa \"Hareketler\" bu dosyada başka başlıklarla duruyor; okunmadı"},
  };
  for (const Durum& d : durumlar) {
    const Duzen duzen{
        uygula::TurBanka,
        ozetBasliklari,
        {{"sayfa", karar({{"sayfa", d.sayfa}})}, {"aciklama", karar({{"aciklama", "Dönem"}})}}};
    const Acilan acilan = ac(profil(duzen), kitapAcilisi(d.veri));
    EXPECT_EQ(acilan.Tablo.Sayfa, "Özet") << d.sayfa;
    EXPECT_EQ(acilan.Notlar, std::vector<std::string>{d.not_});
    EXPECT_EQ(acilan.Uygulanmayan, std::vector<std::string>{"sayfa"});
    // The failed sheet decision does not stop the column decision, which fits "Özet".
    EXPECT_EQ(acilan.Esleme.Alanlar.at("aciklama"), "Dönem");
  }
}

// The layout matches only the second sheet, so Ac must count that sheet, and this budget is
// already full.
TEST(Ac, CountsTheSheetItSwitchesToAgainstTheBudget) {
  const std::string veri = kitap();
  const Ayar ayar =
      profil({uygula::TurBanka, kBankaBasliklari, {{"ondalik", karar({{"ondalik", ","}})}}});
  // Earlier files of the run have used the whole budget.
  tablo::Tablo dolu;
  // 2000 headers and 2000 rows; the expected total of 4000004 is 2000 × 2000 plus 1 × 4 for the
  // single data row under Hareketler's four headers.
  dolu.Basliklar.resize(2000);
  dolu.Satirlar = std::vector<std::vector<std::string>>(2000);
  tablo::Butce butce;
  ASSERT_TRUE(butce.Say(dolu).has_value());

  const auto acilan = ayar.Ac(kitapAcilisi(veri), butce);
  // Going over the budget is an error, not a note.
  ASSERT_FALSE(acilan.has_value());
  EXPECT_TRUE(acilan.error().Metin().starts_with(
      "Yüklenen dosyalar birlikte çok büyük: toplam 4000004 hücre"))
      << acilan.error().Metin();
}

// Each case sets the file's own side, whether it came from a party folder, and the saved side.
TEST(Ac, TheSideOfAPartyFolderWins) {
  struct Durum {
    std::string taraf;
    bool klasorden;
    std::string kayitli;
    std::string sonuc;
    std::vector<std::string> notlar;
  };
  // The cases: a folder side kept over the saved one with a note; a valid saved side applied; a
  // saved side the marketplace kind does not offer, refused with a note; and a saved side equal to
  // the current one, which changes nothing.
  const Durum durumlar[] = {
      {"trendyol",
       true,
       "hepsiburada",
       "trendyol",
       {"ekim.csv: dosya trendyol klasöründe; kayıtlı karşı taraf \"hepsiburada\" yerine "
        "klasörün adı kullanıldı"}},
      {"trendyol", false, "hepsiburada", "hepsiburada", {}},
      {"trendyol",
       false,
       "paytr",
       "trendyol",
       {"ekim.csv: kayıtlı karşı taraf \"paytr\" bu tür dosya için yok"}},
      {"trendyol", true, "trendyol", "trendyol", {}},
  };
  const Acilis temel = csvAcilisi(uygula::TurPazaryeri, "ekim.csv", deneme::kPazar);
  for (const Durum& d : durumlar) {
    const Ayar ayar = profil(
        {uygula::TurPazaryeri, temel.Tablo.Basliklar, {{"taraf", karar({{"taraf", d.kayitli}})}}});
    Acilis acilis = temel;
    acilis.Taraf = d.taraf;
    acilis.TarafKlasorden = d.klasorden;
    const Acilan acilan = ac(ayar, acilis);
    EXPECT_EQ(acilan.Taraf, d.sonuc) << d.kayitli;
    EXPECT_EQ(acilan.Notlar, d.notlar) << d.kayitli;
    // An applied line appears only when the saved side was used and differed from the file's own.
    EXPECT_EQ(acilan.Uygulanan.size(), d.sonuc == d.kayitli && d.sonuc != d.taraf ? 1u : 0u)
        << d.kayitli;
  }
}

// The CSV file has no raw bytes, so the layout must match its first and only sheet.
TEST(Ac, SavedColumnsApplyOnlyWhereTheyFit) {
  const Acilis acilis = csvAcilisi(uygula::TurBanka, "ekim.csv", deneme::kBanka);
  const donustur::Esleme otomatik = uygula::OtomatikEsleme(uygula::TurBanka, acilis.Tablo);

  // A saved amount header the file lacks: the guess stays.
  const Acilan eksik = ac(profil({uygula::TurBanka,
                                  kBankaBasliklari,
                                  {{"tutarlar", karar({{"borc", "Çıkan"}, {"alacak", "Giren"}})}}}),
                          acilis);
  // A missing header leaves the whole amount decision unapplied, so the mapping equals the guess
  // and no field choice is kept.
  EXPECT_EQ(eksik.Esleme, otomatik);
  // The missing headers come sorted by bytes, so "Giren" comes before "Çıkan".
  EXPECT_EQ(eksik.Notlar,
            std::vector<std::string>{"ekim.csv: Tutar sütunları için kayıtlı Giren, "
                                     "Çıkan sütunu bu dosyada yok; tahmin kullanıldı"});
  EXPECT_EQ(eksik.Uygulanmayan, std::vector<std::string>{"tutarlar"});
  EXPECT_TRUE(eksik.Secimler.empty());

  // A saved column that fits.
  const Acilan tarih =
      ac(profil({uygula::TurBanka, kBankaBasliklari, {{"tarih", karar({{"tarih", "Valör"}})}}}),
         acilis);
  EXPECT_EQ(tarih.Esleme.Alanlar.at("tarih"), "Valör");
  EXPECT_EQ(tarih.Uygulanan,
            std::vector<std::string>{"ekim.csv: Tarih = Valör (kayıtlı seçim, 01.11.2026)"});
  // A fitting column both changes the mapping and records the field with the save time.
  EXPECT_EQ(tarih.Secimler, (std::map<std::string, KayitliSecim>{{"tarih", {"Valör", zaman(1)}}}));
}

// The amount decision is saved empty and not marked Etkili, so tutarsizBoslar checks it on each
// file.
TEST(Ac, AnEmptyAmountChoiceIsDroppedWhereItWouldChangeTheRows) {
  const Ayar ayar = profil({uygula::TurBanka,
                            kBankaBasliklari,
                            {{"tutarlar", karar({})}, {"ondalik", karar({{"ondalik", ","}})}}});

  // Saved from a file without amounts; this one has them.
  const Acilan degisen = ac(ayar, csvAcilisi(uygula::TurBanka, "ekim.csv", deneme::kBanka));
  EXPECT_EQ(degisen.Esleme.Alanlar.at("tutar"), "Tutar");
  // The withdrawn choice leaves a note, and its applied line and field choice disappear while the
  // ondalik ones stay.
  EXPECT_EQ(degisen.Notlar,
            std::vector<std::string>{"ekim.csv: Tutar sütunları kayıtta boş bırakılmıştı ama bu "
                                     "dosyada boş bırakmak okunan satırları değiştirirdi; tahmin "
                                     "kullanıldı"});
  EXPECT_EQ(degisen.Uygulanan,
            std::vector<std::string>{"ekim.csv: Ondalık işareti = , (kayıtlı seçim, 01.11.2026)"});
  EXPECT_FALSE(degisen.Secimler.contains("tutar"));
  EXPECT_TRUE(degisen.Secimler.contains("ondalik"));

  // A file that reads the same without its amount column keeps the choice.
  const Acilan ayni = ac(ayar, csvAcilisi(uygula::TurBanka, "ekim.csv", deneme::kBankaTutarsiz));
  EXPECT_FALSE(ayni.Esleme.Alanlar.contains("tutar"));
  EXPECT_TRUE(ayni.Notlar.empty());
  // Lines follow the key order of Kararlar, so ondalik comes before tutarlar.
  EXPECT_EQ(ayni.Uygulanan,
            (std::vector<std::string>{
                "ekim.csv: Ondalık işareti = , (kayıtlı seçim, 01.11.2026)",
                "ekim.csv: Tutar sütunları = boş bırakıldı (kayıtlı seçim, 01.11.2026)"}));
  // An empty choice is still recorded, with empty text.
  EXPECT_EQ(ayni.Secimler.at("tutar"), (KayitliSecim{"", zaman(1)}));
}

TEST(Ac, PerFileDecisions) {
  // Per-file values for two names and no YeniAdlara, so any other name gets no value and a note.
  Karar farkli = karar({});
  farkli.Dosyalar = {{"a.csv", {{{"ondalik", ","}}, false, false}},
                     {"b.csv", {{{"ondalik", "."}}, false, false}}};
  // a.csv has its own value, b.csv kept the guess, and YeniAdlara lets other names use the common
  // value.
  Karar tahminli = karar({{"tarihBicimi", "02.01.2006"}});
  tahminli.Dosyalar = {{"a.csv", {{{"tarihBicimi", "02.01.2006"}}, false, false}},
                       {"b.csv", {{}, false, true}}};
  tahminli.YeniAdlara = true;
  const Ayar ayar = profil(
      {uygula::TurBanka, kBankaBasliklari, {{"ondalik", farkli}, {"tarihBicimi", tahminli}}});

  struct Durum {
    std::string ad;
    std::string ondalik;
    std::string tarihBicimi;
    std::vector<std::string> notlar;
  };
  // b.csv keeps the guessed date layout without a note. c.csv takes the common date layout, but
  // gets a note for ondalik, which stays at the guess.
  const Durum durumlar[] = {
      {"a.csv", ",", "02.01.2006", {}},
      {"b.csv", ".", "", {}},
      {"c.csv",
       "",
       "02.01.2006",
       {"c.csv: Ondalık işareti için son kayıtta bu düzendeki dosyalara farklı seçimler yapılmış "
        "ve bu dosya adı onlardan biri değil; tahmin kullanıldı"}},
  };
  for (const Durum& d : durumlar) {
    const Acilan acilan = ac(ayar, csvAcilisi(uygula::TurBanka, d.ad, deneme::kBanka));
    EXPECT_EQ(acilan.Esleme.Ondalik, d.ondalik) << d.ad;
    EXPECT_EQ(acilan.Esleme.TarihBicimi, d.tarihBicimi) << d.ad;
    EXPECT_EQ(acilan.Notlar, d.notlar) << d.ad;
  }
}

// The layout uses the file's own headers, so the type column does not move and the payment-row
// type starts from the automatic guess.
TEST(Ac, PaymentRowTypeOfAMarketplaceFile) {
  const Acilis acilis = csvAcilisi(uygula::TurPazaryeri, "ekim.csv", deneme::kPazar);
  const auto duzen = [&](std::string tur) {
    return profil({uygula::TurPazaryeri,
                   acilis.Tablo.Basliklar,
                   {{"odemeTuru", karar({{"odemeTuru", tur}})}}});
  };
  // The saved type is one of the file's type values, so it is applied.
  const Acilan var = ac(duzen("Satış"), acilis);
  EXPECT_EQ(var.Esleme.OdemeTuru, "Satış");
  // The saved type is absent from the file, so the guessed type stays and a note explains why.
  const Acilan yok = ac(duzen("Hakediş"), acilis);
  EXPECT_EQ(yok.Esleme.OdemeTuru, "Ödeme");
  EXPECT_EQ(yok.Notlar, std::vector<std::string>{
                            "ekim.csv: kayıtlı ödeme satırı türü \"Hakediş\" bu dosyada yok; "
                            "tahmin kullanıldı"});
}

// Kaydet stores the date column that differs from the guess; the next month's file then opens
// under the same layout.
TEST(Ac, NextMonthOpensWithTheColumnsSavedThisMonth) {
  Ayar ayar;
  Secim ekim;
  ekim.Tur = uygula::TurBanka;
  ekim.Tablo = deneme::oku("ekim.csv", deneme::kBanka);
  ekim.Son = uygula::OtomatikEsleme(ekim.Tur, ekim.Tablo);
  ekim.Son.Alanlar["tarih"] = "Valör";
  ayar.Kaydet(std::vector{ekim}, donustur::VarsayilanTaraflar(), zaman(3));

  const Acilan kasim = ac(ayar, csvAcilisi(uygula::TurBanka, "kasim.csv", deneme::kBankaKasim));
  EXPECT_EQ(kasim.Esleme.Alanlar.at("tarih"), "Valör");
  // The field choice carries the save's time, not the time of the opening.
  EXPECT_EQ(kasim.Secimler.at("tarih"), (KayitliSecim{"Valör", zaman(3)}));
  EXPECT_TRUE(kasim.Notlar.empty());
}

}  // namespace
}  // namespace musteri
