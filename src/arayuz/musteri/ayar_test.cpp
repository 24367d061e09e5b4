/*
 * Drives the settings page end to end through a live server. Each test seeds customer Deniz's
 * files through the folder API. It then GETs the page or posts multipart forms the way the page
 * does, parses the returned HTML and checks messages, form fields and the files on disk. The
 * helpers find error boxes by class, elements by id, and the hidden section fields. gonder
 * prepends the section, customer and folder fields, and sonra follows a post to the page it leads
 * to. The second fixture checks the reprocessing offer for a month processed earlier.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/calisma_test.h"
#include "arayuz/canli_test.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/sayfa_test.h"
#include "sistem/gecici_test.h"

namespace arayuz {
namespace {

namespace fs = std::filesystem;
using deneme::AyrikSayfa;
using deneme::HamCevap;
using deneme::Parca;

// Collects the text of every div with the class; comparing the whole vector also checks there is
// exactly one box.
std::vector<std::string> ayarKutulari(const AyrikSayfa& s, std::string_view sinif) {
  std::vector<std::string> k;
  for (const GumboNode* d : s.Sinifli(GUMBO_TAG_DIV, sinif)) k.push_back(AyrikSayfa::Metin(d));
  return k;
}

// The text of the element of that id, "<yok>" without one.
std::string kimlikli(const AyrikSayfa& s, std::string_view id) {
  // Searches div elements only and returns the first whose id matches.
  for (const GumboNode* d : s.Hepsi(GUMBO_TAG_DIV))
    if (AyrikSayfa::Nitelik(d, "id") == id) return AyrikSayfa::Metin(d);
  return "<yok>";
}

// The value of every form's hidden "bolum", in page order.
std::vector<std::string> bolumler(const AyrikSayfa& s) {
  // An empty result means the page offers no form that can save a section.
  std::vector<std::string> b;
  for (const GumboNode* g : s.Hepsi(GUMBO_TAG_INPUT))
    if (AyrikSayfa::Nitelik(g, "name") == "bolum") b.push_back(AyrikSayfa::Nitelik(g, "value"));
  return b;
}

// Matches the whole summary text, such as the delete disclosures.
bool ozetVar(const AyrikSayfa& s, std::string_view metin) {
  for (const std::string& m : s.Metinler(GUMBO_TAG_SUMMARY))
    if (m == metin) return true;
  return false;
}

// A working folder with the customer "Deniz" and the live server.
class AyarTesti : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(g / "musteriler" / "Deniz"); }
  // Opens the folder anew on each call, so a read sees what the server wrote.
  std::unique_ptr<calisma::Klasor> klasor() {
    auto k = klasorAcik(g.yol().string());
    EXPECT_TRUE(k) << k.error().Metin();
    return std::move(*k);
  }
  // The customer name is query-encoded, so names with spaces or slashes reach the server as typed.
  std::string sorgu(std::string_view musteri = "Deniz") {
    return "musteri-ayar?klasor=" + SorguKodla(g.yol().string()) +
           "&musteri=" + SorguKodla(musteri);
  }
  HamCevap al(std::string_view ek = "") {
    return canli.Iste("GET", canli.Kok() + sorgu() + std::string(ek));
  }
  // The section posted as the page's multipart forms post it.
  HamCevap gonder(std::string_view bolum, std::vector<Parca> parcalar,
                  std::string_view musteri = "Deniz") {
    // The page's fields go first, ahead of the caller's parts.
    parcalar.insert(parcalar.begin(), {deneme::Alan("bolum", std::string(bolum)),
                                       deneme::Alan("musteri", std::string(musteri)),
                                       deneme::Alan("klasor", g.yol().string())});
    return canli.Yukle("musteri-ayar", parcalar);
  }
  // The page a save leads to.
  AyrikSayfa sonra(std::string_view bolum, std::vector<Parca> parcalar) {
    // Used for saves and refusals alike; a refusal's page is checked the same way.
    return AyrikSayfa(canli.Izle(gonder(bolum, std::move(parcalar))).govde);
  }
  std::string dosya(std::string_view ad) {
    return deneme::DosyaOku((g / "musteriler" / "Deniz" / std::string(ad)).string());
  }

  sistem::deneme::GeciciKlasor g;
  deneme::CanliSunucu canli;
};

TEST_F(AyarTesti, TheSavedMessageShowsAtTheTopOnlyForAKnownSection) {
  // Covers no parameter, a known section and an unknown section.
  const std::vector<std::pair<std::string, std::string>> durumlar = {
      {"", "<yok>"},
      {"&kaydedildi=esikler", "Eşikler kaydedildi."},
      {"&kaydedildi=bilinmeyen", "<yok>"},
  };
  for (const auto& [ek, mesaj] : durumlar) {
    const HamCevap c = al(ek);
    ASSERT_EQ(c.durum, 200);
    EXPECT_EQ(kimlikli(AyrikSayfa(c.govde), "kaydedildi"), mesaj) << ek;
  }
}

TEST_F(AyarTesti, ASaveRedirectsToItsMessageAndAnEmptySingleRateKeepsTheProductRates) {
  stopaj::KDVOranlari kdv;
  kdv.Tek = 2000;
  kdv.TekVar = true;
  kdv.Urun = {{"8690001", 1000}};
  ASSERT_TRUE(klasor()->KDVOranlariYaz("Deniz", kdv));
  // An empty single rate is accepted as "no single rate", so the save redirects.
  const HamCevap c = gonder("kdv", {deneme::Alan("kdvTek", "")});
  ASSERT_EQ(c.durum, 303);
  EXPECT_EQ(*c.Baslik("Location"), canli.Kok() + "musteri-ayar?kaydedildi=kdv&klasor=" +
                                       SorguKodla(g.yol().string()) + "&musteri=Deniz#kaydedildi");
  AyrikSayfa s(canli.Izle(c).govde);
  EXPECT_EQ(kimlikli(s, "kaydedildi"), "KDV oranı kaydedildi.");
  auto okunan = klasor()->KDVOranlariOku("Deniz");
  ASSERT_TRUE(okunan);
  // The single rate is gone, but the product rates survive because the handler starts from the
  // saved ones.
  EXPECT_FALSE(okunan->TekVar);
  EXPECT_EQ(okunan->Urun, kdv.Urun);
  // A refused rate stays as typed, with its message in the card.
  AyrikSayfa red = sonra("kdv", {deneme::Alan("kdvTek", "abc")});
  // The error sits in the VAT card's box and not at the top.
  EXPECT_TRUE(kimlikli(red, "kdv-hata").starts_with("KDV oranı kaydedilmedi: "))
      << kimlikli(red, "kdv-hata");
  std::string yazilan;
  for (const GumboNode* i : red.Hepsi(GUMBO_TAG_INPUT))
    if (AyrikSayfa::Nitelik(i, "name") == "kdvTek") yazilan = AyrikSayfa::Nitelik(i, "value");
  EXPECT_EQ(yazilan, "abc");
}

TEST_F(AyarTesti, RateRowsBlankRowsAndTheirDeleteBoxes) {
  // With 0 and then 2 saved rates, the page has saved + 3 rows, one delete box per saved row, and
  // an "oranSayisi" equal to the row count.
  for (const std::size_t kayitli : {0u, 2u}) {
    std::vector<calisma::Oran> oranlar(kayitli);
    for (calisma::Oran& o : oranlar) {
      o.Kanal = "trendyol";
      // Each barcode gets its row index appended: "8690", "8691".
      o.Barkod = "869" + std::to_string(&o - oranlar.data());
      o.Oran = 1250;
      o.Baslangic = temel::Zaman::Tarih(2026, 10, 1, 0, 0, 0, 0, temel::UTC);
    }
    ASSERT_TRUE(klasor()->OranlarYaz("Deniz", oranlar));
    AyrikSayfa s(al().govde);
    EXPECT_EQ(s.Tablo("Pazar yeri").size(), kayitli + 3);
    std::size_t sil = 0;
    std::string sayi;
    for (const GumboNode* i : s.Hepsi(GUMBO_TAG_INPUT)) {
      const std::string ad = AyrikSayfa::Nitelik(i, "name");
      sil += ad.ends_with("_sil");
      if (ad == "oranSayisi") sayi = AyrikSayfa::Nitelik(i, "value");
    }
    EXPECT_EQ(sil, kayitli);
    EXPECT_EQ(sayi, std::to_string(kayitli + 3));
  }
}

TEST_F(AyarTesti, ARefusedRateListKeepsTheRowsAndACountOutOfBoundsWritesNothing) {
  calisma::Oran o;
  o.Kanal = "hepsiburada";
  o.Barkod = "111";
  o.Oran = 900;
  o.Baslangic = temel::Zaman::Tarih(2026, 1, 1, 0, 0, 0, 0, temel::UTC);
  ASSERT_TRUE(klasor()->OranlarYaz("Deniz", {o}));
  // The file's bytes are kept, to prove that each refusal below writes nothing.
  const std::string once = dosya("oranlar.json");
  const std::string uzun =
      "formda en çok 500 oran tutulur; daha uzun bir listeyi dosyadan "
      "yükleyin";
  // "600" is over the form's limit of 500 and gets its own advice; "abc" and "-1" are not readable
  // counts.
  for (const auto& [sayi, hata] :
       std::vector<std::pair<std::string, std::string>>{{"600", uzun},
                                                        {"abc", "oran satırları okunamadı"},
                                                        {"-1", "oran satırları okunamadı"}}) {
    AyrikSayfa s = sonra("oranlar", {deneme::Alan("oranSayisi", sayi)});
    EXPECT_EQ(ayarKutulari(s, "hata"),
              std::vector<std::string>{"Oran listesi kaydedilmedi: " + hata})
        << sayi;
    EXPECT_EQ(dosya("oranlar.json"), once) << sayi;
  }
  // A row with a bad rate and no start date gets both problems in one message, and both inputs are
  // marked aria-invalid.
  AyrikSayfa s =
      sonra("oranlar", {deneme::Alan("oranSayisi", "1"), deneme::Alan("o0_kanal", "trendyol"),
                        deneme::Alan("o0_barkod", "869"), deneme::Alan("o0_oran", "yanlış")});
  EXPECT_EQ(
      ayarKutulari(s, "hata"),
      std::vector<std::string>{"Oran listesi kaydedilmedi: 1. satır: oranı yüzde olarak "
                               "yazın, ör. 12,5, başlangıç tarihini GG.AA.YYYY olarak yazın"});
  std::vector<std::string> gecersiz;
  for (const GumboNode* i : s.Hepsi(GUMBO_TAG_INPUT))
    if (AyrikSayfa::Nitelik(i, "aria-invalid") == "true")
      gecersiz.push_back(AyrikSayfa::Nitelik(i, "name") + "=" + AyrikSayfa::Nitelik(i, "value"));
  EXPECT_EQ(gecersiz, (std::vector<std::string>{"o0_oran=yanlış", "o0_baslangic="}));
  EXPECT_EQ(dosya("oranlar.json"), once);
}

TEST_F(AyarTesti, DeletingCostsAndRatesWritesTheirEmptyValue) {
  // Two costs give two table rows and the delete disclosure.
  ASSERT_TRUE(klasor()->MaliyetlerYaz("Deniz", {{"869", 1000, 0, false}, {"870", 500, 50, true}}));
  stopaj::KDVOranlari kdv;
  kdv.Tek = 1000;
  kdv.TekVar = true;
  ASSERT_TRUE(klasor()->KDVOranlariYaz("Deniz", kdv));
  AyrikSayfa once(al().govde);
  EXPECT_EQ(once.Tablo("Barkod").size(), 2u);
  EXPECT_TRUE(ozetVar(once, "Maliyet listesini sil…"));
  EXPECT_TRUE(ozetVar(once, "KDV oranlarını sil…"));

  // After the delete, the disclosure and the saved-costs heading are gone.
  AyrikSayfa maliyetsiz = sonra("maliyet-sil", {});
  EXPECT_EQ(kimlikli(maliyetsiz, "kaydedildi"), "Maliyet listesi silindi.");
  EXPECT_FALSE(ozetVar(maliyetsiz, "Maliyet listesini sil…"));
  for (const std::string& h : maliyetsiz.Metinler(GUMBO_TAG_H2))
    EXPECT_FALSE(h.starts_with("Kayıtlı maliyetler")) << h;
  AyrikSayfa kdvsiz = sonra("kdv-sil", {});
  EXPECT_EQ(kimlikli(kdvsiz, "kaydedildi"), "KDV oranları silindi.");
  EXPECT_FALSE(ozetVar(kdvsiz, "KDV oranlarını sil…"));
  // The files stay, holding nothing.
  EXPECT_TRUE(fs::exists(g / "musteriler" / "Deniz" / "maliyetler.json"));
  EXPECT_TRUE(fs::exists(g / "musteriler" / "Deniz" / "kdv.json"));
  EXPECT_TRUE(klasor()->MaliyetlerOku("Deniz")->empty());
  EXPECT_TRUE(klasor()->KDVOranlariOku("Deniz")->Bos());
}

TEST_F(AyarTesti, OnlyASavedDeclarationRecordOffersItsDeletion) {
  // A VAT flag or edge days alone don't count as a saved record; a channel list does.
  struct Durum {
    std::string ad;
    beyan::Kayit kayit;
    bool sil;
  };
  beyan::Kayit dahil;
  dahil.Tanim.KDVDahil = true;
  beyan::Kayit kenar;
  kenar.KenarGun = 5;
  beyan::Kayit kanalli;
  kanalli.Tanim.Kanallar = {"trendyol"};
  for (const Durum& d : {Durum{"VAT flag", dahil, false}, Durum{"edge days", kenar, false},
                         Durum{"channel", kanalli, true}}) {
    ASSERT_TRUE(klasor()->BeyanKaydiYaz("Deniz", d.kayit));
    EXPECT_EQ(ozetVar(AyrikSayfa(al().govde), "Kayıtlı beyan rakamlarını sil…"), d.sil) << d.ad;
  }
  // The declaration form saves what it reads; a refused one stays as typed.
  AyrikSayfa s =
      sonra("beyan", {deneme::Alan("kanal", "trendyol"), deneme::Alan("iade", "dusulmus"),
                      deneme::Alan("donem_0", "2026-D4"), deneme::Alan("tutar_0", "1.000,00")});
  EXPECT_EQ(kimlikli(s, "kaydedildi"), "Beyan rakamları kaydedildi.");
  auto kayit = klasor()->BeyanKaydiOku("Deniz");
  ASSERT_TRUE(kayit);
  EXPECT_EQ(kayit->Rakamlar, (std::vector<beyan::Rakam>{{{2026, 4, 0}, 100000, 0}}));
  // The form never sets the edge days.
  EXPECT_FALSE(kayit->KenarGun);
  // One post with three faults: a row without a period, no returns choice and day 29. They come
  // back as one message in that order, and the saved record stays.
  AyrikSayfa red = sonra("beyan", {deneme::Alan("kanal", "trendyol"), deneme::Alan("tutar_1", "5"),
                                   deneme::Alan("beyanGunu", "29")});
  EXPECT_EQ(ayarKutulari(red, "hata"),
            std::vector<std::string>{"Beyan rakamları kaydedilmedi: 2. satır: dönemi seçin. "
                                     "İadeler: beyan edilen rakamdan iadelerin düşülüp "
                                     "düşülmediğini seçin. Pazar yerinin beyan günü 1 ile 28 "
                                     "arasında bir gün olmalı."});
  EXPECT_EQ(klasor()->BeyanKaydiOku("Deniz")->Rakamlar, kayit->Rakamlar);
}

TEST_F(AyarTesti, NamesUnknownSectionsAndADamagedSettingsFile) {
  // The surrounding spaces are trimmed before the name is checked.
  EXPECT_EQ(AyrikSayfa(canli.Iste("GET", canli.Kok() + sorgu("  Deniz ")).govde)
                .Metinler(GUMBO_TAG_H1)
                .at(0),
            "Müşteri ayarları: Deniz");
  for (const auto& [musteri, hata] : std::vector<std::pair<std::string, std::string>>{
           {"De/niz", "Müşteri ayarları: müşteri adı geçersiz"},
           {"Yok", "Müşteri ayarları: \"Yok\" adlı müşteri klasörü yok"}}) {
    AyrikSayfa s(canli.Iste("GET", canli.Kok() + sorgu(musteri)).govde);
    EXPECT_EQ(ayarKutulari(s, "hata"), std::vector<std::string>{hata}) << musteri;
  }
  // An unknown section gives its own message.
  AyrikSayfa bilinmeyen = sonra("ne", {});
  EXPECT_EQ(ayarKutulari(bilinmeyen, "hata"),
            std::vector<std::string>{"Ayarlar: bilinmeyen istek"});

  // A damaged settings file makes the settings read fail. The GET and a VAT post then show the
  // same page, with no forms, the note and the title.
  sistem::deneme::dosyaYaz(g / "musteriler" / "Deniz" / "denetim.json", "{bozuk");
  const auto okunamadi = klasor()->GirdileriOku("Deniz");
  ASSERT_FALSE(okunamadi);
  const std::string beklenen =
      "Müşterinin ayarlarından biri okunamadı, düzeltilene kadar bu sayfadan kaydedilmez: " +
      okunamadi.error().Metin();
  for (const HamCevap& c : {al(), canli.Izle(gonder("kdv", {deneme::Alan("kdvTek", "20")}))}) {
    AyrikSayfa s(c.govde);
    EXPECT_EQ(ayarKutulari(s, "hata"), std::vector<std::string>{beklenen});
    EXPECT_TRUE(bolumler(s).empty()) << "no section can be saved";
    bool not_ = false;
    for (const std::string& p : s.Metinler(GUMBO_TAG_P))
      not_ |= p.starts_with("Bu ayarlar müşterinin kendi dosyalarında durur");
    EXPECT_TRUE(not_);
    EXPECT_EQ(s.Metinler(GUMBO_TAG_H1).at(0), "Müşteri ayarları: Deniz");
  }
  // No kdv.json was created, so the post never ran.
  EXPECT_FALSE(fs::exists(g / "musteriler" / "Deniz" / "kdv.json"));
}

TEST_F(AyarTesti, ListFilesReplaceTheSavedListsWithinTheirLimits) {
  // A VAT file without a single rate still replaces a saved one.
  stopaj::KDVOranlari kdv;
  kdv.Tek = 2000;
  kdv.TekVar = true;
  ASSERT_TRUE(klasor()->KDVOranlariYaz("Deniz", kdv));
  // A header and one product row, with no single rate.
  AyrikSayfa s = sonra("kdv-dosyasi", {deneme::DosyaParcasi("dosya", "kdv.csv",
                                                            "Ürün Barkodu;KDV Oranı (%)\n"
                                                            "8690001;20\n")});
  EXPECT_EQ(kimlikli(s, "kaydedildi"), "KDV oranları dosyadan yüklendi.");
  auto okunan = klasor()->KDVOranlariOku("Deniz");
  ASSERT_TRUE(okunan);
  EXPECT_FALSE(okunan->TekVar);
  EXPECT_EQ(okunan->Urun.size(), 1u);

  // A file one byte over its limit gets its own message, not the form's. Before the
  // 10,000 rates below are saved: the message does not depend on the saved list, and a
  // page without that list is read back in a fraction of the time.
  AyrikSayfa buyuk =
      sonra("maliyet-dosyasi",
            {deneme::DosyaParcasi("dosya", "maliyet.csv", std::string((4 << 20) + 1, 'a'))});
  EXPECT_EQ(ayarKutulari(buyuk, "hata"), std::vector<std::string>{"Dosya okunamadı: en çok 4 MB"});
  // No file part gives "Dosya seçilmedi.".
  AyrikSayfa dosyasiz = sonra("maliyet-dosyasi", {});
  EXPECT_EQ(ayarKutulari(dosyasiz, "hata"), std::vector<std::string>{"Dosya seçilmedi."});

  // Builds n rate rows with distinct barcodes counting up from 100000.
  const auto oranDosyasi = [](int n) {
    constexpr std::string_view kBaslik =
        "Pazar yeri;Barkod;Kategori;Komisyon oranı (%);Geçerlilik başlangıcı\n";
    constexpr std::string_view kSatirSonu = ";;12,5;01.09.2026\n";
    std::string metin(kBaslik);
    metin.reserve(kBaslik.size() + static_cast<std::size_t>(n) * 40);
    for (int i = 0; i < n; ++i)
      metin.append("Trendyol;").append(std::to_string(100000 + i)).append(kSatirSonu);
    return metin;
  };
  // 10001 rows are refused, and no rate file is created.
  AyrikSayfa fazla =
      sonra("oran-dosyasi", {deneme::DosyaParcasi("dosya", "oranlar.csv", oranDosyasi(10001))});
  EXPECT_EQ(ayarKutulari(fazla, "hata"),
            std::vector<std::string>{"Oran listesi yüklenmedi: en çok 10000 oran okunur"});
  EXPECT_FALSE(fs::exists(g / "musteriler" / "Deniz" / "oranlar.json"));
  // The saved message stands above the cards; the page is read back without the rates
  // card's 10,000 rows, whose parsing alone would take seconds under the sanitizers.
  const std::string tam =
      canli
          .Izle(gonder("oran-dosyasi",
                       {deneme::DosyaParcasi("dosya", "oranlar.csv", oranDosyasi(10000))}))
          .govde;
  // If the marker were missing, find would return npos and substr would keep the whole body.
  const AyrikSayfa kartlardanOnce(
      tam.substr(0, tam.find("<section class=\"kart\" id=\"oranlar-kart\">")));
  EXPECT_EQ(kimlikli(kartlardanOnce, "kaydedildi"), "Oran listesi dosyadan yüklendi.");
  // All 10000 rows are written.
  EXPECT_EQ(klasor()->OranlarOku("Deniz")->size(), 10000u);
}

// A month processed before the settings changed, on a live server.
class AyarEskiAyTesti : public deneme::CalismaKlasoru {
 protected:
  deneme::CanliSunucu canli;
};

// Even with the settings unreadable (a single error box), the month is offered through a form
// posting to pano-calistir with the folder, the customer and the month.
TEST_F(AyarEskiAyTesti, AMonthRunUnderOtherSettingsIsOfferedForReprocessingEvenWhenBlocked) {
  tamAy("Deniz", "2026-10");
  isle();
  sistem::deneme::dosyaYaz(g / "musteriler" / "Deniz" / "denetim.json", "{bozuk");
  ASSERT_EQ(ac()->EskiAylar("Deniz"), std::vector<std::string>{"2026-10"});
  AyrikSayfa s(
      canli.Iste("GET", canli.Kok() + "musteri-ayar?klasor=" + SorguKodla(yol()) + "&musteri=Deniz")
          .govde);
  ASSERT_EQ(ayarKutulari(s, "hata").size(), 1u);
  const GumboNode* form = nullptr;
  for (const GumboNode* f : s.Hepsi(GUMBO_TAG_FORM))
    if (AyrikSayfa::Nitelik(f, "action").ends_with("/pano-calistir")) form = f;
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(s.Metinler(GUMBO_TAG_BUTTON, form), std::vector<std::string>{"Bu ayı yeniden işle"});
  std::vector<std::string> alanlar;
  for (const GumboNode* i : s.Hepsi(GUMBO_TAG_INPUT, form))
    alanlar.push_back(AyrikSayfa::Nitelik(i, "name") + "=" + AyrikSayfa::Nitelik(i, "value"));
  EXPECT_EQ(alanlar, (std::vector<std::string>{"klasor=" + yol(), "musteri=Deniz", "ay=2026-10"}));
}

}  // namespace
}  // namespace arayuz
