/*
 * Tests how Kaydet turns selections into layouts, and that EsitBasliklar compares headers by
 * position after trimming. Each table case starts a fresh profile from its layouts, saves its
 * selections at one fixed time and compares the whole layout list. Kept decisions therefore retain
 * their old time, while new or replaced ones take the save time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "musteri/deneme_test.h"
#include "musteri/musteri.h"

namespace musteri {
namespace {

using deneme::zaman;

const std::vector<std::string> kPazarBasliklari = {"İşlem Tarihi", "İşlem Tipi",    "Borç",
                                                   "Alacak",       "Ödeme Emri No", "Sipariş No"};

// A file's selection that starts from the column guess and changes what the user changed.
Secim secim(const uygula::Tur& tur, std::string_view ad, std::string_view icerik,
            const std::function<void(Secim&)>& degistir = {}) {
  // The selection begins equal to the guess, so a file the callback leaves untouched changes no
  // decision.
  Secim s;
  s.Tur = tur;
  s.Tablo = deneme::oku(ad, icerik);
  s.Son = uygula::OtomatikEsleme(tur, s.Tablo);
  if (degistir) degistir(s);
  return s;
}

void ondalik(Secim& s, std::string isaret) { s.Son.Ondalik = std::move(isaret); }

// Only a value and a time, with flags and per-file map at their defaults, as a save stores a
// decision every file agrees on when no clearing changed the rows.
Karar karar(Deger deger, temel::Zaman z) {
  Karar k;
  k.Deger = std::move(deger);
  k.Zaman = z;
  return k;
}

TEST(Kaydet, StoresWhatDiffersFromTheGuessAndDropsWhatNoLongerDoes) {
  const temel::Zaman once = zaman(1);
  const temel::Zaman simdi = zaman(3);
  const Duzen eskiBanka{uygula::TurBanka,
                        kBankaBasliklari,
                        {{"ondalik", karar({{"ondalik", ","}}, once)},
                         {"tarihBicimi", karar({{"tarihBicimi", "02.01.2006"}}, once)}}};

  // A cleared column whose clearing changed the rows: empty value, marked etkili.
  Karar bosEtkili = karar({}, simdi);
  bosEtkili.Etkili = true;
  // Two files with two decimal marks: no top-level value, only per-file entries, and YeniAdlara
  // false.
  Karar ikiDeger = karar({}, simdi);
  ikiDeger.Dosyalar = {{"a.csv", {{{"ondalik", ","}}, false, false}},
                       {"b.csv", {{{"ondalik", "."}}, false, false}}};
  // One file set to "," beside one at the guess: the single value is kept, the unchanged file is
  // marked tahmin, and YeniAdlara is set.
  Karar biriTahmin = karar({{"ondalik", ","}}, simdi);
  biriTahmin.Dosyalar = {{"a.csv", {{{"ondalik", ","}}, false, false}},
                         {"b.csv", {{}, false, true}}};
  biriTahmin.YeniAdlara = true;

  // Removing tutar from the final mapping empties the amount decision while the guess still names
  // a column.
  const auto temizle = [](Secim& s) { s.Son.Alanlar.erase("tutar"); };

  struct Durum {
    const char* ad;
    std::vector<Duzen> once;
    std::vector<Secim> secimler;
    std::vector<Duzen> sonra;
  };
  const std::vector<Durum> durumlar = {
      {"every choice is the guess", {}, {secim(uygula::TurBanka, "a.csv", deneme::kBanka)}, {}},
      {"a decision applied to no file of the save survives, an applied one set back to the "
       "guess goes",
       {eskiBanka},
       {secim(uygula::TurBanka, "a.csv", deneme::kBanka,
              [](Secim& s) { s.Uygulanmayan = {"tarihBicimi"}; })},
       {{uygula::TurBanka,
         kBankaBasliklari,
         {{"tarihBicimi", eskiBanka.Kararlar.at("tarihBicimi")}}}}},
      {"a layout goes with its last decision",
       {eskiBanka},
       {secim(uygula::TurBanka, "a.csv", deneme::kBanka)},
       {}},
      {"a decision not applied to one of two files is dropped",
       {eskiBanka},
       {secim(uygula::TurBanka, "a.csv", deneme::kBanka,
              [](Secim& s) {
                // Only this file had both decisions unapplied, so the unchanged b.csv counts
                // against them and both are dropped.
                s.Uygulanmayan = {"tarihBicimi", "ondalik"};
              }),
        secim(uygula::TurBanka, "b.csv", deneme::kBanka)},
       {}},
      {"a cleared amount column that changes the rows",
       {},
       {secim(uygula::TurBanka, "a.csv", deneme::kBanka, temizle)},
       {{uygula::TurBanka, kBankaBasliklari, {{"tutarlar", bosEtkili}}}}},
      {"a cleared amount column that changes nothing",
       {},
       {secim(uygula::TurBanka, "a.csv", deneme::kBankaTutarsiz, temizle)},
       {{uygula::TurBanka, kBankaBasliklari, {{"tutarlar", karar({}, simdi)}}}}},
      {"a new choice replaces the saved one",
       {eskiBanka},
       {secim(uygula::TurBanka, "a.csv", deneme::kBanka,
              [](Secim& s) {
                // Both choices are stored again at the save time, even tarihBicimi whose value
                // equals the old one.
                ondalik(s, ".");
                s.Son.TarihBicimi = "02.01.2006";
              })},
       {{uygula::TurBanka,
         kBankaBasliklari,
         {{"ondalik", karar({{"ondalik", "."}}, simdi)},
          {"tarihBicimi", karar({{"tarihBicimi", "02.01.2006"}}, simdi)}}}}},
      {"two files with two values",
       {},
       {secim(uygula::TurBanka, "a.csv", deneme::kBanka, [](Secim& s) { ondalik(s, ","); }),
        secim(uygula::TurBanka, "b.csv", deneme::kBanka, [](Secim& s) { ondalik(s, "."); })},
       {{uygula::TurBanka, kBankaBasliklari, {{"ondalik", ikiDeger}}}}},
      {"one changed file beside one unchanged",
       {},
       {secim(uygula::TurBanka, "a.csv", deneme::kBanka, [](Secim& s) { ondalik(s, ","); }),
        secim(uygula::TurBanka, "b.csv", deneme::kBanka)},
       {{uygula::TurBanka, kBankaBasliklari, {{"ondalik", biriTahmin}}}}},
      {"the sheet first read is no choice",
       {},
       {secim(uygula::TurPazaryeri, "a.csv", deneme::kPazar,
              [](Secim& s) { s.Tablo.Sayfa = s.IlkSayfa = "Sayfa1"; })},
       {}},
      {"another sheet finally read is",
       {},
       {secim(uygula::TurPazaryeri, "a.csv", deneme::kPazar,
              [](Secim& s) {
                // The sheet differs from the one first read, so it is stored as a choice.
                s.IlkSayfa = "Sayfa1";
                s.Tablo.Sayfa = "Ekim";
              })},
       {{uygula::TurPazaryeri, kPazarBasliklari, {{"sayfa", karar({{"sayfa", "Ekim"}}, simdi)}}}}},
      {"a side other than the guessed one",
       {},
       {secim(uygula::TurPazaryeri, "a.csv", deneme::kPazar,
              [](Secim& s) {
                // The side is compared with the guessed side, not with any saved decision.
                s.TahminTaraf = "trendyol";
                s.Taraf = "hepsiburada";
              })},
       {{uygula::TurPazaryeri,
         kPazarBasliklari,
         {{"taraf", karar({{"taraf", "hepsiburada"}}, simdi)}}}}},
      {"a bank statement never stores a side",
       {},
       {secim(uygula::TurBanka, "a.csv", deneme::kBanka, [](Secim& s) { s.Taraf = "ziraat"; })},
       {}},
      {"a changed column of a marketplace file; other layouts stay",
       {eskiBanka},
       {secim(uygula::TurPazaryeri, "a.csv", deneme::kPazar,
              [](Secim& s) { s.Son.Alanlar["siparisNo"] = "Ödeme Emri No"; })},
       {eskiBanka,
        {uygula::TurPazaryeri,
         kPazarBasliklari,
         {{"siparisNo", karar({{"siparisNo", "Ödeme Emri No"}}, simdi)}}}}},
  };
  // A fresh profile per case, so no case sees another's layouts.
  for (const Durum& d : durumlar) {
    Ayar ayar;
    ayar.Duzenler = d.once;
    ayar.Kaydet(d.secimler, donustur::VarsayilanTaraflar(), simdi);
    EXPECT_EQ(ayar.Surum, 2) << d.ad;
    EXPECT_EQ(ayar.Duzenler, d.sonra) << d.ad;
  }
}

// Kaydet changes only layouts: the default sides and the side list stay, even when an empty side
// list is passed.
TEST(Kaydet, LeavesTheDefaultSidesAlone) {
  Ayar ayar;
  ayar.PazaryeriTaraf = "trendyol";
  ayar.OdemeTaraf = "iyzico";
  ayar.Taraflar = "trendyol: dsm\n";
  ayar.Kaydet(std::vector{secim(uygula::TurBanka, "a.csv", deneme::kBanka,
                                [](Secim& s) { ondalik(s, ","); })},
              {}, zaman(3));
  EXPECT_EQ(ayar.PazaryeriTaraf, "trendyol");
  EXPECT_EQ(ayar.OdemeTaraf, "iyzico");
  EXPECT_EQ(ayar.Taraflar, "trendyol: dsm\n");
  // The "," mark differs from this file's guess, as the table cases also expect, so one bank
  // layout is made.
  ASSERT_EQ(ayar.Duzenler.size(), 1u);
}

TEST(EsitBasliklar, PositionsAndBlanksAtTheEnds) {
  using V = std::vector<std::string>;
  // Blanks at either end, here a leading space and a trailing no-break space, are trimmed.
  EXPECT_TRUE(EsitBasliklar(V{" Tarih", "Tutar\u00a0"}, V{"Tarih", "Tutar"}));
  EXPECT_FALSE(EsitBasliklar(V{"Tarih", "Tutar"}, V{"Tutar", "Tarih"}));
  EXPECT_FALSE(EsitBasliklar(V{"Tarih"}, V{"tarih"}));
  // A trailing empty header still counts toward the length.
  EXPECT_FALSE(EsitBasliklar(V{"Tarih"}, V{"Tarih", ""}));
  // Runs of spaces inside a header are not collapsed.
  EXPECT_FALSE(EsitBasliklar(V{"İşlem  Tarihi"}, V{"İşlem Tarihi"}));
}

}  // namespace
}  // namespace musteri
