/*
 * Tests for the declaration form reader and its helpers. Every case posts plain name/value pairs
 * through oku. The expected record is then built from temelKayit, changed by a per-case lambda and
 * compared whole with what beyanFormuOku returned, along with its ordered messages. Further tests
 * fill a form from a record and post it back to the same record, and check kayitliVar and
 * kayittakiRakamlar.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "arayuz/beyan/beyan_ic.h"

namespace arayuz {
namespace {

using Alanlar = std::vector<std::pair<std::string, std::string>>;

// Builds a POST request, since any other method makes beyanFormuOku return the defaults and ignore
// the body (see AGetGivesTheDefaults).
beyanOkumasi oku(const Alanlar& alanlar, const std::vector<std::string>& okunan) {
  Istek istek;
  istek.yontem = "POST";
  istek.govde = Form{alanlar, {}};
  return beyanFormuOku(istek, okunan);
}

// A form that reads without a message: Trendyol ticked, returns deducted, VAT excluded.
Alanlar temelForm(Alanlar ek) {
  // The base pairs come first and the case's pairs are appended after them. So a case that adds
  // another "kanal" value gives a field with several values, such as trendyol followed by amazon.
  Alanlar a = {{"kanal", "trendyol"}, {"iade", "dusulmus"}};
  a.insert(a.end(), ek.begin(), ek.end());
  return a;
}

// The record the base form reads to: the trendyol channel with returns deducted, everything else
// default. Cases with a message still expect this definition, because a message drops only figures
// and screen totals.
beyan::Kayit temelKayit() {
  beyan::Kayit k;
  k.Tanim.Kanallar = {"trendyol"};
  k.Tanim.IadeDusulmus = true;
  return k;
}

// The channels this month's files hold; "amazon" is not among them, so ticking it draws the
// unread-channel message.
const std::vector<std::string> kIkiKanal = {"hepsiburada", "trendyol"};
// The period "2026-D4" reads to this key. In the cases below, the month "2026-10" reads to {2026,
// 0, 10} and the year "2026" to {2026, 0, 0}.
const beyan::Donem kD4{2026, 4, 0};

// Thresholds are read in hundredths of a percent and must be above 0 and at most 50: "0,01" gives
// 1, " 50 " gives 5000, "%2,5" and "2,5 %" give 250, and "0", "50,01" and a lone "%" are refused.
// Days must be 1–28 and edge days 0–10.
TEST(BeyanFormuOku, FieldsAsTableOfCases) {
  const std::string esikHatasi =
      "Net tutar notunun eşiği yüzde olarak, 0 ile 50 arasında yazılmalı.";
  const std::string gunHatasi = "Pazar yerinin beyan günü 1 ile 28 arasında bir gün olmalı.";
  const std::string kenarHatasi =
      "Ay başı ve sonunda satırsız kabul edilen gün 0 ile 10 arasında olmalı.";
  const std::string yabanci =
      "Kanal: bu dosyalarda okunmayan bir kanal seçilmiş. Programın okumadığı kanaldaki satışı "
      "\"pazar yeri dışındaki satış\" alanına yazın.";
  const std::string kanalsiz = "Kanal: beyan rakamının kapsadığı en az bir kanalı seçin.";
  // One case: its form, the channels read, the exact messages in order, and the change from
  // temelKayit to the expected record.
  struct Durum {
    std::string ad;
    Alanlar alanlar;
    std::vector<std::string> okunan;
    std::vector<std::string> hatalar;
    std::function<void(beyan::Kayit&)> kayit;  // the expected record, from the base one
  };
  // bos expects the base record unchanged, which every case with a message relies on. rakamli
  // expects one figure: "1.000,00" or "1.000" read as 100000 in kuruş, with no outside sales.
  const auto bos = [](beyan::Kayit&) {};
  const auto rakamli = [&](beyan::Kayit& k) { k.Rakamlar = {{kD4, 100000, 0}}; };
  const std::vector<Durum> durumlar = {
      {"base", temelForm({}), kIkiKanal, {}, bos},
      {"threshold 0", temelForm({{"netEsik", "0"}}), kIkiKanal, {esikHatasi}, bos},
      {"threshold 0,00", temelForm({{"netEsik", "0,00"}}), kIkiKanal, {esikHatasi}, bos},
      {"threshold 0,01",
       temelForm({{"netEsik", "0,01"}}),
       kIkiKanal,
       {},
       [](beyan::Kayit& k) { k.NetEsik = 1; }},
      {"threshold 50",
       temelForm({{"netEsik", " 50 "}}),
       kIkiKanal,
       {},
       [](beyan::Kayit& k) { k.NetEsik = 5000; }},
      {"threshold 50,01", temelForm({{"netEsik", "50,01"}}), kIkiKanal, {esikHatasi}, bos},
      {"threshold %2,5",
       temelForm({{"netEsik", "%2,5"}}),
       kIkiKanal,
       {},
       [](beyan::Kayit& k) { k.NetEsik = 250; }},
      {"threshold 2,5 %",
       temelForm({{"netEsik", "2,5 %"}}),
       kIkiKanal,
       {},
       [](beyan::Kayit& k) { k.NetEsik = 250; }},
      {"threshold % alone", temelForm({{"netEsik", "%"}}), kIkiKanal, {esikHatasi}, bos},
      {"day 28",
       temelForm({{"beyanGunu", "28"}}),
       kIkiKanal,
       {},
       [](beyan::Kayit& k) { k.BeyanGunu = 28; }},
      {"day 29", temelForm({{"beyanGunu", "29"}}), kIkiKanal, {gunHatasi}, bos},
      {"day 0", temelForm({{"beyanGunu", "0"}}), kIkiKanal, {gunHatasi}, bos},
      {"day 1x", temelForm({{"beyanGunu", "1x"}}), kIkiKanal, {gunHatasi}, bos},
      {"edge 0",
       temelForm({{"kenarGun", "0"}}),
       kIkiKanal,
       {},
       [](beyan::Kayit& k) { k.KenarGun = 0; }},
      {"edge 11", temelForm({{"kenarGun", "11"}}), kIkiKanal, {kenarHatasi}, bos},
      {"edge -1", temelForm({{"kenarGun", "-1"}}), kIkiKanal, {kenarHatasi}, bos},
      {"figure",
       temelForm({{"donem_0", "2026-D4"}, {"tutar_0", " 1.000,00 "}}),
       kIkiKanal,
       {},
       rakamli},
      {"figure in the last row",
       temelForm({{"donem_11", "2026-D4"}, {"tutar_11", "1.000"}}),
       kIkiKanal,
       {},
       rakamli},
      {"only outside sales",
       temelForm({{"donem_0", "2026-D4"}, {"pazarDisi_0", "5"}}),
       kIkiKanal,
       {"1. satır, beyan edilen: tutar boş."},
       bos},
      {"no period", temelForm({{"tutar_1", "5"}}), kIkiKanal, {"2. satır: dönemi seçin."}, bos},
      {"bad outside sales",
       temelForm({{"donem_0", "2026-D4"}, {"tutar_0", "5"}, {"pazarDisi_0", "x"}}),
       kIkiKanal,
       {"1. satır, pazar yeri dışındaki satış: tutar yalnız rakam, nokta ve virgülden oluşmalı "
        "(ör. 1.234.567,89)."},
       bos},
      {"period without amounts",
       temelForm({{"donem_0", "2026-D4"}, {"kesintiDonem", "2026-10"}}),
       kIkiKanal,
       {},
       bos},
      {"two figures for one quarter",
       temelForm({{"donem_0", "2026-D4"},
                  {"tutar_0", "1"},
                  {"donem_1", "2026-D4"},
                  {"tutar_1", "2"},
                  {"mahsupDonem", "2026-D3"},
                  {"mahsupTutar", "3"}}),
       kIkiKanal,
       {"2026 4. dönem (Ekim-Aralık) için iki rakam yazılmış."},
       bos},
      {"screen totals",
       temelForm({{"kesintiDonem", "2026-10"},
                  {"kesintiTutar", "7,5"},
                  {"mahsupDonem", "2026"},
                  {"mahsupTutar", "3"}}),
       kIkiKanal,
       {},
       [](beyan::Kayit& k) {
         // "7,5" becomes 750 kuruş under the month key "2026-10".
         k.Kesintiler = beyan::EkranToplami{{2026, 0, 10}, 750};
         // A bare year is a valid screen-total period; "3" becomes 300.
         k.Mahsup = beyan::EkranToplami{{2026, 0, 0}, 300};
       }},
      {"screen total without period",
       temelForm({{"kesintiTutar", "7"}}),
       kIkiKanal,
       {"Adıma Yapılan Kesintiler: dönemi seçin."},
       bos},
      {"screen total unreadable",
       temelForm({{"mahsupDonem", "2026"}, {"mahsupTutar", "-3"}}),
       kIkiKanal,
       {"Mahsup: tutar yalnız rakam, nokta ve virgülden oluşmalı (ör. 1.234.567,89)."},
       bos},
      {"unread channel once per value",
       {{"kanal", "amazon"}, {"kanal", "trendyol"}, {"kanal", "amazon"}, {"iade", "dusulmus"}},
       kIkiKanal,
       {yabanci, yabanci},
       bos},
      {"figures without a channel",
       {{"donem_0", "2026-D4"}, {"tutar_0", "1"}, {"iade", "x"}},
       kIkiKanal,
       {kanalsiz, "İadeler: beyan edilen rakamdan iadelerin düşülüp düşülmediğini seçin."},
       [](beyan::Kayit& k) {
         // A form with no channel and an unknown "iade" value keeps an empty channel list and
         // false returns flag in its definition, while the message drops the figure.
         k.Tanim.Kanallar.clear();
         k.Tanim.IadeDusulmus = false;
       }},
      {"screen total without a channel",
       {{"mahsupDonem", "2026"}, {"mahsupTutar", "1"}},
       kIkiKanal,
       {kanalsiz},
       [](beyan::Kayit& k) {
         // A screen total alone, with no figure, also needs a channel.
         k.Tanim.Kanallar.clear();
         k.Tanim.IadeDusulmus = false;
       }},
      {"no channel read",
       {{"donem_0", "2026-D4"}, {"tutar_0", "1.000"}, {"iade", "dusulmemis"}},
       {},
       {},
       [&](beyan::Kayit& k) {
         // With no channels read at all, a form without a channel draws no message and keeps its
         // figure; "dusulmemis" leaves returns not deducted.
         k.Tanim.Kanallar.clear();
         k.Tanim.IadeDusulmus = false;
         rakamli(k);
       }},
      {"VAT included and a rate",
       temelForm({{"kdvDahil", "dahil"}, {"kdv", "%10"}}),
       kIkiKanal,
       {},
       [](beyan::Kayit& k) { k.Tanim.KDVDahil = true; }},
      {"rate refused",
       temelForm({{"kdv", "101"}}),
       kIkiKanal,
       {"KDV oranı: KDV oranı yüzde olarak yazılmalı, 0 ile 100 arasında (ör. 20 ya da 10)"},
       bos},
  };
  // SCOPED_TRACE puts the case's name on any failure inside the loop.
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const beyanOkumasi o = oku(d.alanlar, d.okunan);
    // Messages are compared as a whole ordered list, so an extra, missing or reordered message
    // fails the case.
    EXPECT_EQ(o.Hatalar, d.hatalar);
    beyan::Kayit beklenen = temelKayit();
    d.kayit(beklenen);
    EXPECT_EQ(o.Kayit, beklenen);
  }
}

TEST(BeyanFormuOku, KeepsTheTextAsTypedAndTheFirstMessagePerField) {
  // The form holds one unreadable amount, two ticks of an unread channel and a valid deduction
  // total. The checks below show what survives such a form.
  const beyanOkumasi o = oku(temelForm({{"kdvDahil", "dahil"},
                                        {"kdv", "%10"},
                                        {"tutar_2", " 12,5x "},
                                        {"donem_2", "2026-10"},
                                        {"kanal", "amazon"},
                                        {"kanal", "amazon"},
                                        {"kesintiDonem", "2026-10"},
                                        {"kesintiTutar", " 4 "}}),
                             kIkiKanal);
  EXPECT_TRUE(o.Kayit.Tanim.KDVDahil);
  EXPECT_TRUE(o.KDV.TekVar);
  // "%10" read in hundredths gives 1000.
  EXPECT_EQ(o.KDV.Tek, 1000);
  EXPECT_EQ(o.Form.KDV, "%10");
  // Surrounding blanks are trimmed but the bad character is kept, so the user sees their entry
  // back.
  EXPECT_EQ(o.Form.Rakamlar[2].Tutar, "12,5x");
  EXPECT_EQ(o.Form.Rakamlar[2].Donem, "2026-10");
  // The unread channel is not kept among the ticked channels.
  EXPECT_EQ(o.Form.Kanallar, std::vector<std::string>{"trendyol"});
  // One message for each of the two "amazon" values and one for tutar_2.
  EXPECT_EQ(o.Hatalar.size(), 3u);
  // Both channel messages belong to "kanal", and the field keeps the first of them.
  EXPECT_EQ(o.Form.HataOf("kanal"), o.Hatalar[0]);
  EXPECT_EQ(o.Form.HataOf("tutar_2"), o.Hatalar[2]);
  // With any message the screen totals are dropped too; the definition stays.
  EXPECT_FALSE(o.Kayit.Kesintiler);
  EXPECT_EQ(o.Kayit.Tanim.Kanallar, std::vector<std::string>{"trendyol"});

  // A refused rate gives no rate, whatever else the form says.
  EXPECT_FALSE(oku(temelForm({{"kdv", "abc"}}), kIkiKanal).KDV.TekVar);
}

// The body's "netEsik" of 7 is ignored. A GET shows every channel read ticked, day 26, threshold 2
// and edge 3, with an empty record and no messages.
TEST(BeyanFormuOku, AGetGivesTheDefaults) {
  Istek istek;
  istek.yontem = "GET";
  istek.govde = Form{{{"netEsik", "7"}}, {}};
  const beyanOkumasi o = beyanFormuOku(istek, kIkiKanal);
  EXPECT_EQ(o.Form.Kanallar, kIkiKanal);
  EXPECT_EQ(o.Form.BeyanGunu, "26");
  EXPECT_EQ(o.Form.NetEsik, "2");
  EXPECT_EQ(o.Form.KenarGun, "3");
  EXPECT_EQ(o.Kayit, beyan::Kayit{});
  EXPECT_TRUE(o.Hatalar.empty());
}

TEST(KayitFormu, FillsTheFormFromTheRecordAndReadsBackToIt) {
  beyan::Kayit k;
  // The definition is {channels, VAT included, returns deducted}, which the form shows as KDVDahil
  // true and Iade "dusulmemis".
  k.Tanim = {{"hepsiburada"}, true, false};
  // The second figure is for month 9, with 250 kuruş of outside sales shown as "2,50".
  k.Rakamlar = {{kD4, 123456, 0}, {{2026, 0, 9}, 1000, 250}};
  k.NetEsik = 250;
  k.Kesintiler = beyan::EkranToplami{{2026, 0, 10}, 99};
  const beyanFormu f = kayitFormu(kIkiKanal, k);
  EXPECT_EQ(f.Kanallar, std::vector<std::string>{"hepsiburada"});
  EXPECT_TRUE(f.KDVDahil);
  EXPECT_EQ(f.Iade, "dusulmemis");
  // An unset declaration day is shown empty, not as the GET default of 26.
  EXPECT_EQ(f.BeyanGunu, "");
  EXPECT_EQ(f.NetEsik, "2,50");
  EXPECT_EQ(f.KenarGun, "3");
  EXPECT_EQ(f.Rakamlar[0].Donem, "2026-D4");
  EXPECT_EQ(f.Rakamlar[0].Tutar, "1.234,56");
  EXPECT_EQ(f.Rakamlar[0].PazarDisi, "");
  EXPECT_EQ(f.Rakamlar[1].PazarDisi, "2,50");
  EXPECT_EQ(f.KesintiDonem, "2026-10");
  EXPECT_EQ(f.KesintiTutar, "0,99");

  // Posted back as a browser posts it, the form gives the same record.
  Alanlar a = {
      {"kanal", "hepsiburada"},         {"kdvDahil", "dahil"},           {"iade", f.Iade},
      {"netEsik", f.NetEsik},           {"beyanGunu", f.BeyanGunu},      {"kenarGun", f.KenarGun},
      {"kesintiDonem", f.KesintiDonem}, {"kesintiTutar", f.KesintiTutar}};
  // Every row is posted, empty ones included, as a browser sends every input of the table.
  for (std::size_t i = 0; i < f.Rakamlar.size(); ++i) {
    a.emplace_back("donem_" + std::to_string(i), f.Rakamlar[i].Donem);
    a.emplace_back("tutar_" + std::to_string(i), f.Rakamlar[i].Tutar);
    a.emplace_back("pazarDisi_" + std::to_string(i), f.Rakamlar[i].PazarDisi);
  }
  beyan::Kayit geri = k;
  // The form showed "3" for edge days, so the record read back carries 3 where k kept its default.
  geri.KenarGun = 3;
  const beyanOkumasi o = oku(a, kIkiKanal);
  // gtest evaluates the streamed front() only when the check fails, that is when Hatalar is not
  // empty.
  EXPECT_TRUE(o.Hatalar.empty()) << o.Hatalar.front();
  EXPECT_EQ(o.Kayit, geri);
  EXPECT_TRUE(kayittakiRakamlar(o.Kayit, k));

  // A record that names no channel ticks every channel read.
  EXPECT_EQ(kayitFormu(kIkiKanal, beyan::Kayit{}).Kanallar, kIkiKanal);
  EXPECT_EQ(kayitFormu(kIkiKanal, beyan::Kayit{}).Iade, "");
}

TEST(KayitliVar, OnlyWhatAUserSavedCounts) {
  struct Durum {
    std::string ad;
    std::function<void(beyan::Kayit&)> degistir;
    bool kayitli;
  };
  const std::vector<Durum> durumlar = {
      {"empty", [](beyan::Kayit&) {}, false},
      {"edge days", [](beyan::Kayit& k) { k.KenarGun = 5; }, false},
      {"definition flags",
       [](beyan::Kayit& k) {
         k.Tanim.KDVDahil = true;
         k.Tanim.IadeDusulmus = true;
       },
       false},
      {"figure",
       [](beyan::Kayit& k) {
         k.Rakamlar = {{kD4, 1, 0}};
       },
       true},
      {"deductions total",
       [](beyan::Kayit& k) {
         k.Kesintiler = beyan::EkranToplami{kD4, 1};
       },
       true},
      {"offset total",
       [](beyan::Kayit& k) {
         k.Mahsup = beyan::EkranToplami{kD4, 1};
       },
       true},
      {"declaration day", [](beyan::Kayit& k) { k.BeyanGunu = 3; }, true},
      {"threshold", [](beyan::Kayit& k) { k.NetEsik = 3; }, true},
      {"channel", [](beyan::Kayit& k) { k.Tanim.Kanallar = {"trendyol"}; }, true},
  };
  // Each case starts from a default record and changes one thing. Edge days and the definition
  // flags alone do not make a record count as saved.
  for (const Durum& d : durumlar) {
    beyan::Kayit k;
    d.degistir(k);
    EXPECT_EQ(kayitliVar(k), d.kayitli) << d.ad;
  }
}

TEST(KayittakiRakamlar, FiguresAndDefinitionFlagsMustAgree) {
  beyan::Kayit kayitli;
  kayitli.Tanim.Kanallar = {"trendyol"};
  kayitli.Rakamlar = {{kD4, 100, 0}};
  beyan::Kayit ayni = kayitli;
  ayni.Tanim.Kanallar = {"hepsiburada"};  // channels are not compared
  EXPECT_TRUE(kayittakiRakamlar(ayni, kayitli));
  beyan::Kayit tutar = kayitli;
  tutar.Rakamlar[0].Tutar = 101;
  beyan::Kayit dahil = kayitli;
  dahil.Tanim.KDVDahil = true;
  beyan::Kayit iade = kayitli;
  iade.Tanim.IadeDusulmus = true;
  beyan::Kayit rakamsiz = kayitli;
  rakamsiz.Rakamlar.clear();
  // Each record differs from the saved one in a single way: the amount, the VAT flag, the returns
  // flag, or having no figures.
  for (const beyan::Kayit& k : {tutar, dahil, iade, rakamsiz})
    EXPECT_FALSE(kayittakiRakamlar(k, kayitli));
  // Nothing typed matches an empty saved record.
  EXPECT_FALSE(kayittakiRakamlar(rakamsiz, rakamsiz));
}

}  // namespace
}  // namespace arayuz
