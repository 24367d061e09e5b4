/*
 * Tests the column page through a live server. Each fixture state is made current, the page is
 * fetched at "sutunlar", and helpers read selects, options and preview tables from the parsed
 * tree. dosya builds a loaded file whose mapping is the automatic guess for its kind, so what the
 * page shows is checked against guessed mappings. The last two tests cover the redirect back to
 * the page and the answers for addresses that name a state other than the current one.
 */
#include <gtest/gtest.h>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/esleme_ic.h"
#include "arayuz/canli_test.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"

namespace arayuz {
namespace {

using deneme::AyrikSayfa;
using Erisim = deneme::SunucuErisimi;

// Concatenates s n times; when n is 0 or less the result is empty.
std::string tekrar(std::string_view s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

yuklu dosya(uygula::Tur tur, std::string ad, std::vector<std::string> basliklar,
            std::vector<std::vector<std::string>> satirlar) {
  tablo::Tablo t;
  t.Ad = std::move(ad);
  t.Basliklar = std::move(basliklar);
  t.Satirlar = std::move(satirlar);
  yuklu y;
  y.Tur = std::move(tur);
  // The mapping is guessed from t before t is moved into the shared pointer; swapping these steps
  // would guess from a moved-from table.
  y.Esleme = uygula::OtomatikEsleme(y.Tur, t);
  y.Tablo = std::make_shared<const tablo::Tablo>(std::move(t));
  return y;
}

class EslemeTesti : public ::testing::Test {
 protected:
  // The column page of a state made current.
  std::string sayfa(oturum o) {
    // A fixed id, so tests can look for it in the form's hidden field and in addresses.
    o.Kimlik = "0123456789abcdef";
    Erisim::oturumu(canli.sunucu(), std::move(o));
    // The body is returned even when the 200 expectation fails, so later checks still run on it.
    const deneme::HamCevap c = canli.Iste("GET", canli.Kok() + "sutunlar");
    EXPECT_EQ(c.durum, 200);
    return c.govde;
  }
  // Returns the first select with that name, or null when there is none.
  static const GumboNode* secimKutusu(const AyrikSayfa& s, std::string_view ad) {
    for (const GumboNode* sec : s.Hepsi(GUMBO_TAG_SELECT))
      if (AyrikSayfa::Nitelik(sec, "name") == ad) return sec;
    return nullptr;
  }
  // The texts of a select's options, and the value of the selected one.
  static std::vector<std::string> secenekler(const AyrikSayfa& s, std::string_view ad) {
    std::vector<std::string> metinler;
    if (const GumboNode* sec = secimKutusu(s, ad))
      for (const GumboNode* o : s.Hepsi(GUMBO_TAG_OPTION, sec))
        metinler.push_back(AyrikSayfa::Metin(o));
    return metinler;
  }
  // Returns the value of the first option that has a selected attribute, or "<yok>" when there is
  // no such select or option.
  static std::string secili(const AyrikSayfa& s, std::string_view ad) {
    if (const GumboNode* sec = secimKutusu(s, ad))
      for (const GumboNode* o : s.Hepsi(GUMBO_TAG_OPTION, sec))
        if (AyrikSayfa::Nitelik(o, "selected") != "<yok>") return AyrikSayfa::Nitelik(o, "value");
    return "<yok>";
  }
  // The preview of the n-th file card: its header texts and rows of cell texts.
  static std::pair<std::vector<std::string>, std::vector<std::vector<std::string>>> onizleme(
      const AyrikSayfa& s, std::size_t n) {
    // Only details whose summary reads "İlk satırlar" are counted, so n indexes file cards and
    // skips the diagnostic note's details.
    std::vector<const GumboNode*> onizlemeler;
    for (const GumboNode* d : s.Hepsi(GUMBO_TAG_DETAILS))
      if (AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_SUMMARY, d).at(0)) == "İlk satırlar")
        onizlemeler.push_back(d);
    // .at throws when n is past the last card.
    const GumboNode* d = onizlemeler.at(n);
    std::vector<std::string> basliklar;
    for (const GumboNode* th : s.Hepsi(GUMBO_TAG_TH, d)) basliklar.push_back(AyrikSayfa::Metin(th));
    std::vector<std::vector<std::string>> satirlar;
    // Rows come only from tbody, so the header cells never form a row.
    for (const GumboNode* tb : s.Hepsi(GUMBO_TAG_TBODY, d))
      for (const GumboNode* tr : s.Hepsi(GUMBO_TAG_TR, tb)) {
        auto& satir = satirlar.emplace_back();
        for (const GumboNode* td : s.Hepsi(GUMBO_TAG_TD, tr))
          satir.push_back(AyrikSayfa::Metin(td));
      }
    return {basliklar, satirlar};
  }

  deneme::CanliSunucu canli;
};

// The cut counts code points, not bytes. "ş" is two bytes in UTF-8, so 200 of them (400 bytes)
// stay whole, and a 201st is cut off and replaced by "…".
TEST(OnizlemeMetni, CutsAfter200CodePoints) {
  EXPECT_EQ(onizlemeMetni(tekrar("ş", 200)), tekrar("ş", 200));
  EXPECT_EQ(onizlemeMetni(tekrar("ş", 201)), tekrar("ş", 200) + "…");
  EXPECT_EQ(onizlemeMetni(""), "");
}

TEST_F(EslemeTesti, LongHeadersAreCutInTheSelectsAndThePreview) {
  // uzun is 250 two-byte letters and is cut; tam is exactly 200 one-byte letters and is kept
  // whole.
  const std::string uzun = tekrar("ğ", 250), tam = tekrar("x", 200);
  oturum o;
  o.Dosyalar.push_back(dosya(uygula::TurBanka, "banka.csv", {"Tarih", uzun, tam, "Tutar"},
                             {{"01.10.2026", uzun, "a", "5,00"}}));
  AyrikSayfa s(sayfa(std::move(o)));
  const std::string kesik = tekrar("ğ", 200) + "…";
  EXPECT_EQ(secenekler(s, "d0_aciklama"),
            (std::vector<std::string>{"(seçilmedi)", "Tarih", kesik, tam, "Tutar"}));
  const auto [basliklar, satirlar] = onizleme(s, 0);
  EXPECT_EQ(basliklar, (std::vector<std::string>{"Tarih", kesik, tam, "Tutar"}));
  EXPECT_EQ(satirlar, (std::vector<std::vector<std::string>>{{"01.10.2026", kesik, "a", "5,00"}}));
  // The form carries every field of the kind by the file's number, and the state's id.
  for (const donustur::Alan& a : uygula::Alanlar(uygula::TurBanka))
    EXPECT_NE(secimKutusu(s, "d0_" + std::string(a.Ad)), nullptr) << a.Ad;
  bool kimlik = false;
  for (const GumboNode* g : s.Hepsi(GUMBO_TAG_INPUT))
    kimlik |= AyrikSayfa::Nitelik(g, "name") == "oturum" &&
              AyrikSayfa::Nitelik(g, "value") == "0123456789abcdef";
  EXPECT_TRUE(kimlik);
}

TEST_F(EslemeTesti, APersonalColumnIsNeverPreviewedAndOnlyABankFileOffersIt) {
  // "Alıcı Adı" is a personal header. The test expects the marketplace file's select and both
  // previews to leave it out, while the bank file's karsiTaraf select still offers it.
  const std::vector<std::string> basliklar{"İşlem Tarihi", "Alıcı Adı", "Borç", "Alacak"};
  const std::vector<std::vector<std::string>> satirlar{{"01.10.2026", "Ayşe Yılmaz", "0", "5"}};
  oturum o;
  o.Dosyalar.push_back(dosya(uygula::TurPazaryeri, "p.csv", basliklar, satirlar));
  o.Dosyalar.push_back(dosya(uygula::TurBanka, "b.csv", basliklar, satirlar));
  AyrikSayfa s(sayfa(std::move(o)));
  EXPECT_EQ(secenekler(s, "d0_tarih"),
            (std::vector<std::string>{"(seçilmedi)", "İşlem Tarihi", "Borç", "Alacak"}));
  EXPECT_EQ(
      secenekler(s, "d1_karsiTaraf"),
      (std::vector<std::string>{"(seçilmedi)", "İşlem Tarihi", "Alıcı Adı", "Borç", "Alacak"}));
  for (std::size_t n : {0u, 1u}) {
    const auto [ustler, hucreler] = onizleme(s, n);
    EXPECT_EQ(ustler, (std::vector<std::string>{"İşlem Tarihi", "Borç", "Alacak"}));
    EXPECT_EQ(hucreler, (std::vector<std::vector<std::string>>{{"01.10.2026", "0", "5"}}));
  }
  // The option's value is the column's place among all headers.
  const GumboNode* alacak = s.Hepsi(GUMBO_TAG_OPTION, secimKutusu(s, "d0_tarih")).back();
  EXPECT_EQ(AyrikSayfa::Nitelik(alacak, "value"), "3");
}

TEST_F(EslemeTesti, ATypedPaymentTypeOutsideTheListShowsSelectedLast) {
  std::vector<std::vector<std::string>> satirlar;
  // 61 distinct types, TUR100 to TUR160, one per row.
  for (int i = 0; i < 61; ++i)
    satirlar.push_back({"01.10.2026", "TUR" + std::to_string(100 + i), "1,00", "7"});
  yuklu d = dosya(uygula::TurPazaryeri, "p.csv",
                  {"İşlem Tarihi", "İşlem Tipi", "Tutar", "Ödeme Emri No"}, satirlar);
  ASSERT_EQ(d.Esleme.Alanlar["tur"], "İşlem Tipi");
  d.Esleme.OdemeTuru = "TUR160";  // sorts 61st, so past the 60 values offered
  oturum o;
  o.Dosyalar.push_back(std::move(d));
  AyrikSayfa s(sayfa(std::move(o)));
  const auto turler = secenekler(s, "d0_odemeTuru");
  // 62 options: the no-payment option, the 60 values offered, and the typed value added at the
  // end.
  ASSERT_EQ(turler.size(), 62u);
  EXPECT_EQ(turler.front(), "(dosyada ödeme satırı yok)");
  // Index 0 is the no-payment option, so index 60 holds the 60th value, TUR159.
  EXPECT_EQ(turler[60], "TUR159");
  EXPECT_EQ(turler.back(), "TUR160");
  EXPECT_EQ(secili(s, "d0_odemeTuru"), "TUR160");
  // The hidden turOnceki must carry the header that the guess chose for "tur".
  for (const GumboNode* g : s.Hepsi(GUMBO_TAG_INPUT))
    if (AyrikSayfa::Nitelik(g, "name") == "d0_turOnceki") {
      EXPECT_EQ(AyrikSayfa::Nitelik(g, "value"), "İşlem Tipi");
    }
}

TEST_F(EslemeTesti, ADoubledHeaderSelectsItsFirstPlaceAndRowCountsShape) {
  oturum o;
  // bos.csv has two "Tutar" headers and no rows.
  o.Dosyalar.push_back(
      dosya(uygula::TurBanka, "bos.csv", {"Tarih", "Açıklama", "Tutar", "Tutar"}, {}));
  o.Dosyalar.push_back(dosya(uygula::TurBanka, "bir.csv", {"Tarih", "Açıklama", "Tutar"},
                             {{"01.10.2026", "TRENDYOL", "5,00"}}));
  ASSERT_EQ(o.Dosyalar[0].Esleme.Alanlar["tutar"], "Tutar");
  AyrikSayfa s(sayfa(std::move(o)));
  // The guessed header "Tutar" selects its first place, column 2, not column 3.
  EXPECT_EQ(secili(s, "d0_tutar"), "2");
  EXPECT_EQ(onizleme(s, 0).second.size(), 0u);
  // The preview keeps all four headers even when there are no rows.
  EXPECT_EQ(onizleme(s, 0).first.size(), 4u);
  EXPECT_EQ(onizleme(s, 1).second.size(), 1u);
  const auto kartlar = s.Sinifli(GUMBO_TAG_SECTION, "kart");
  EXPECT_EQ(AyrikSayfa::Metin(s.Hepsi(GUMBO_TAG_H2, kartlar[0]).at(0)),
            "Banka ekstresi: bos.csv (0 satır)");
}

// Neither header of p.csv names a known field, so the diagnostic note must describe the first
// file's missing fields.
TEST_F(EslemeTesti, MissingColumnsBringTheNoteOverTheUpload) {
  oturum o;
  o.Dosyalar.push_back(dosya(uygula::TurPazaryeri, "p.csv", {"Bir", "Iki"}, {{"a", "b"}}));
  o.Dosyalar.push_back(dosya(uygula::TurBanka, "b.csv", {"Tarih", "Açıklama", "Tutar"}, {}));
  AyrikSayfa s(sayfa(std::move(o)));
  const auto pre = s.Sinifli(GUMBO_TAG_PRE, "tani");
  ASSERT_EQ(pre.size(), 1u);
  const std::string not_ = AyrikSayfa::Metin(pre[0]);
  EXPECT_NE(not_.find("\nNot zamanı: 05.10.2026 14:03\nSonuç: sütunlar bulunamadı\n"
                      "Dosya 1: Pazar yeri ekstresi, kaynak seçilmedi, tür .csv, tarih tarayıcı "
                      "bildirmedi, eksik alan: "),
            std::string::npos)
      << not_;
  // The note must not blame a single file.
  EXPECT_EQ(not_.find("sorun bu dosyada"), std::string::npos);
  bool eksik = false;
  for (const GumboNode* p : s.Sinifli(GUMBO_TAG_P, "uyari"))
    eksik |= AyrikSayfa::Metin(p).starts_with("Eksik: ");
  EXPECT_TRUE(eksik);
}

TEST_F(EslemeTesti, AMessageBackStaysOnReloadUnlessANewerStateCame) {
  // With no state, the page asks for files first.
  EXPECT_NE(canli.Iste("GET", canli.Kok() + "sutunlar").govde.find("Önce dosyaları seçin."),
            std::string::npos);
  oturum o;
  o.Dosyalar.push_back(dosya(uygula::TurBanka, "b.csv", {"Tarih", "Açıklama", "Tutar"}, {}));
  const std::string govde = sayfa(o);
  o.Kimlik = "0123456789abcdef";
  Yazici w;
  // Answers 303 to the address built from the state's id; the loop below checks that the message
  // and note survive two loads.
  Erisim::sutunlaraDon(canli.sunucu(), w, o, "b.csv okunamadı", "NOT");
  EXPECT_EQ(w.cevap.durum, 303);
  const std::string adres = canli.Kok() + "sutunlar?oturum=0123456789abcdef";
  EXPECT_EQ(*baslikBul(w.cevap.basliklar, "Location"), adres);
  for (int i = 0; i < 2; ++i) {
    AyrikSayfa s(canli.Iste("GET", adres).govde);
    EXPECT_EQ(AyrikSayfa::Metin(s.Sinifli(GUMBO_TAG_DIV, "hata").at(0)), "b.csv okunamadı");
    EXPECT_EQ(AyrikSayfa::Metin(s.Sinifli(GUMBO_TAG_PRE, "tani").at(0)), "NOT");
  }
  // A newer state with another id becomes current. A redirect for the old state must leave it
  // current, show the stale answer at the old address, and show no message and a runnable form at
  // the new one.
  oturum yeni = o;
  yeni.Kimlik = "fedcba9876543210";
  yeni.Hata.clear();
  yeni.Tani.clear();
  Erisim::oturumu(canli.sunucu(), yeni);
  Yazici w2;
  Erisim::sutunlaraDon(canli.sunucu(), w2, o, "eski", "");
  EXPECT_EQ(Erisim::oturumu(canli.sunucu())->Kimlik, "fedcba9876543210");
  // The tab that ran the old state is told so; the newer state's page carries no message.
  EXPECT_EQ(*baslikBul(w2.cevap.basliklar, "Location"), adres);
  EXPECT_EQ(AyrikSayfa(canli.Iste("GET", adres).govde).Kutu("hata"),
            "Bu sütun sayfası eski: daha önceki bir yüklemeye ait. Dosyaları yeniden seçin.");
  const std::string yeniSayfa =
      canli.Iste("GET", canli.Kok() + "sutunlar?oturum=fedcba9876543210").govde;
  EXPECT_EQ(AyrikSayfa(yeniSayfa).Kutu("hata"), "<yok>");
  EXPECT_FALSE(deneme::FormAlanlari(yeniSayfa, "calistir").empty());
}

TEST_F(EslemeTesti, AnAddressNamingAnotherStateGetsTheStalePageAnswer) {
  const std::string eskiYukleme =
      "Bu sütun sayfası eski: daha önceki bir yüklemeye ait. Dosyaları yeniden seçin.";
  const std::string adaAdresi =
      "sutunlar?oturum=fedcba9876543210&klasor=%2Fk&musteri=Ada&ay=2026-10";
  // The cases: no state, a plain state, and a folder state for Bora in September, each against
  // addresses with no id, the current id, another id, and another folder state's id and month.
  const struct {
    std::string musteri;  // of the current state; "-": no state
    std::string adres;
    std::string hata;  // empty: the current state's column page
  } durumlar[] = {
      {"-", "sutunlar", "Önce dosyaları seçin."},
      {"-", "sutunlar?oturum=0123456789abcdef", "Önce dosyaları seçin."},
      {"-", adaAdresi,
       "Bu sütun sayfası eski: Ada, Ekim 2026 için açılmıştı, program artık başka bir dosya "
       "grubunun sütunlarını tutuyor."},
      {"", "sutunlar", ""},
      {"", "sutunlar?oturum=0123456789abcdef", ""},
      {"", "sutunlar?oturum=fedcba9876543210", eskiYukleme},
      {"", adaAdresi,
       "Bu sütun sayfası eski: Ada, Ekim 2026 için açılmıştı, program artık başka bir dosya "
       "grubunun sütunlarını tutuyor."},
      {"Bora", adaAdresi,
       "Bu sütun sayfası eski: Ada, Ekim 2026 için açılmıştı, bu arada Bora, Eylül 2026 açıldı. "
       "Program her seferinde bir ayın sütunlarını tutar."},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.musteri + " " + d.adres);
    // A fresh server per case, so no state carries over between cases.
    deneme::CanliSunucu sunucu;
    if (d.musteri != "-") {
      oturum o;
      o.Kimlik = "0123456789abcdef";
      o.Dosyalar.push_back(dosya(uygula::TurBanka, "b.csv", {"Tarih", "Açıklama", "Tutar"}, {}));
      if (!d.musteri.empty()) {
        o.Klasor = "/k";
        o.Musteri = d.musteri;
        o.Ay = "2026-09";
      }
      Erisim::oturumu(sunucu.sunucu(), std::move(o));
    }
    const deneme::HamCevap c = sunucu.Iste("GET", sunucu.Kok() + d.adres);
    EXPECT_EQ(c.durum, 200);
    EXPECT_EQ(AyrikSayfa(c.govde).Kutu("hata"), d.hata.empty() ? "<yok>" : d.hata);
    // The run form must appear exactly when no error box does.
    EXPECT_EQ(deneme::FormAlanlari(c.govde, "calistir").empty(), !d.hata.empty());
  }
}

}  // namespace
}  // namespace arayuz
