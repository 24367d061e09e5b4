/*
 * Runs the upload route against a live server: each test posts multipart parts, follows the 303
 * answer to the stored page, and reads the parsed HTML or the server's current session through
 * SunucuErisimi. The refusal cases go through one server in sequence, and afterwards no session
 * may exist. Each case checks the order in which the checks fire, the exact message and its
 * suffix, and which side stays selected. Further tests cover a chunked body past the cap, a
 * diagnostic note for an unreadable file, the session a successful upload leaves, when raw bytes
 * are kept, and that the sample route answers while the upload lock is held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>

#include "arayuz/canli_test.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/sayfa_test.h"
#include "arayuz/sunucu_test.h"
#include "ornek/ornek.h"

namespace arayuz {
namespace {

using deneme::Alan;
using deneme::AyrikSayfa;
using deneme::DosyaParcasi;
using deneme::Ekstre;
using deneme::HamCevap;
using deneme::Parca;
using Erisim = deneme::SunucuErisimi;

// What a refusal of an upload adds: the sides that stay chosen, and the files to choose
// again.
constexpr std::string_view kYeniden =
    " Seçtiğiniz pazar yeri duruyor; tarayıcı dosya kutularını boşalttığı için dosyaları yeniden "
    "seçin.";
// The suffix depends on what was submitted: one side, both sides (kIkisiYeniden) or none
// (kSecimsizYeniden).
constexpr std::string_view kIkisiYeniden =
    " Seçtiğiniz pazar yeri ve ödeme kuruluşu duruyor; tarayıcı dosya kutularını boşalttığı için "
    "dosyaları yeniden seçin.";
constexpr std::string_view kSecimsizYeniden =
    " Tarayıcı dosya kutularını boşalttığı için dosyaları yeniden seçin.";

// gtest builds a new fixture, and so a new live server, for each TEST_F.
class YukleTesti : public ::testing::Test {
 protected:
  // The stored page a POST's answer leads to.
  HamCevap yukle(const std::vector<Parca>& parcalar) {
    // Every upload answer, refusal or success, is a 303. Izle follows it, so the helper returns
    // the page it leads to.
    const HamCevap c = canli.Yukle("yukle", parcalar);
    EXPECT_EQ(c.durum, 303);
    return canli.Izle(c);
  }
  // "<yok>" stands for an absent element, so comparing with it asserts absence.
  static std::string hataKutusu(const AyrikSayfa& s) {
    const auto kutu = s.Sinifli(GUMBO_TAG_DIV, "hata");
    return kutu.empty() ? "<yok>" : AyrikSayfa::Metin(kutu[0]);
  }
  static std::string tani(const AyrikSayfa& s) {
    const auto pre = s.Sinifli(GUMBO_TAG_PRE, "tani");
    return pre.empty() ? "<yok>" : AyrikSayfa::Metin(pre[0]);
  }
  // Returns the value of the first option carrying a selected attribute in the select named ad;
  // "<yok>" if there is none.
  static std::string secili(const AyrikSayfa& s, std::string_view ad) {
    for (const GumboNode* sec : s.Hepsi(GUMBO_TAG_SELECT))
      if (AyrikSayfa::Nitelik(sec, "name") == ad)
        for (const GumboNode* o : s.Hepsi(GUMBO_TAG_OPTION, sec))
          if (AyrikSayfa::Nitelik(o, "selected") != "<yok>") return AyrikSayfa::Nitelik(o, "value");
    return "<yok>";
  }

  deneme::CanliSunucu canli;
};

// If the checks fired in another order, the cases that pair two faults would get the other
// message.
TEST_F(YukleTesti, RefusalsComeInTheirOrderAndKeepTheChosenSides) {
  const std::string trendyol = Ekstre("trendyol_ekim.csv");
  const std::string banka = Ekstre("banka_ekim.csv");
  struct Durum {
    std::string ad;
    std::vector<Parca> parcalar;
    std::string mesaj;
    std::string_view yeniden;  // what follows for the sides that stay chosen
  };
  // "Trendyol" fails the exact side match and gets no suffix, because that refusal does not echo
  // the sides. "IYZICO" is refused before the broken cost list is read. In the third case the
  // broken list wins over the duplicate, and only its message prefix is checked because the rest
  // comes from the list reader. In the "empty file boxes" case, parts with an empty name and empty
  // bytes give the bank message, not the duplicate one.
  const std::vector<Durum> durumlar = {
      {"a side in other letter case",
       {Alan("pazaryeriTaraf", "Trendyol"), Alan("odemeTaraf", "iyzico"),
        DosyaParcasi("pazaryeri", "t.csv", trendyol), DosyaParcasi("banka", "b.csv", banka)},
       "Pazar yeri ya da ödeme kuruluşu seçimi tanınmadı; sayfayı yenileyip yeniden seçin.",
       {}},
      {"the side before an unreadable list",
       {Alan("odemeTaraf", "IYZICO"), DosyaParcasi("maliyet", "m.csv", "bozuk")},
       "Pazar yeri ya da ödeme kuruluşu seçimi tanınmadı; sayfayı yenileyip yeniden seçin.",
       {}},
      {"the list before a duplicate",
       {Alan("pazaryeriTaraf", "hepsiburada"), DosyaParcasi("maliyet", "m.csv", "bozuk"),
        DosyaParcasi("pazaryeri", "a.csv", trendyol), DosyaParcasi("banka", "b.csv", trendyol)},
       "",
       kYeniden},
      {"one content in two boxes, names without their folders",
       {Alan("pazaryeriTaraf", "hepsiburada"),
        DosyaParcasi("pazaryeri", "C:\\fakepath\\a.csv", trendyol),
        DosyaParcasi("banka", "x/b.csv", trendyol)},
       "a.csv ile b.csv aynı dosya; birini çıkarın, yoksa her satır iki kez sayılır.",
       kYeniden},
      {"no files", {Alan("pazaryeriTaraf", "hepsiburada")}, "Banka ekstresini seçin.", kYeniden},
      {"nothing chosen", {}, "Banka ekstresini seçin.", kSecimsizYeniden},
      {"both sides chosen",
       {Alan("pazaryeriTaraf", "trendyol"), Alan("odemeTaraf", "iyzico"),
        DosyaParcasi("pazaryeri", "t.csv", trendyol)},
       "Banka ekstresini seçin.",
       kIkisiYeniden},
      {"empty file boxes",
       {Alan("pazaryeriTaraf", "hepsiburada"), DosyaParcasi("pazaryeri", "", ""),
        DosyaParcasi("banka", "", "")},
       "Banka ekstresini seçin.",
       kYeniden},
      {"no bank file",
       {Alan("pazaryeriTaraf", "hepsiburada"), DosyaParcasi("pazaryeri", "t.csv", trendyol)},
       "Banka ekstresini seçin.",
       kYeniden},
      {"only a bank file",
       {Alan("pazaryeriTaraf", "hepsiburada"), DosyaParcasi("banka", "b.csv", banka)},
       "Pazar yeri ekstresini ya da ödeme kuruluşu raporunu seçin.",
       kYeniden},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    AyrikSayfa s(yukle(d.parcalar).govde);
    const std::string kutu = hataKutusu(s);
    // An empty mesaj means the case expects the cost-list error, whose text is checked by prefix
    // only.
    if (d.mesaj.empty()) {
      EXPECT_TRUE(kutu.starts_with("Maliyet listesi okunamadı: ")) << kutu;
    } else {
      EXPECT_EQ(kutu, d.mesaj + std::string(d.yeniden));
    }
    // None of these refusals carries a diagnostic note; only an unreadable statement file gets
    // one.
    EXPECT_EQ(tani(s), "<yok>");
    // Only cases that chose "hepsiburada" and got the one-side suffix check that the option stays
    // selected.
    if (d.yeniden == kYeniden) {
      EXPECT_EQ(secili(s, "pazaryeriTaraf"), "hepsiburada");
    }
  }
  // Every case was refused, so no session became current.
  EXPECT_EQ(Erisim::oturumu(canli.sunucu()), nullptr);
}

// Without a Content-Length the size cannot be judged up front, so the limit must trip while the
// body is being read.
TEST_F(YukleTesti, ABodyOverTheCapWithoutALengthGetsTheLimitMessage) {
  // Chunked, so that the gate cannot refuse it early: the cap trips while reading. The
  // file's bytes are sent a chunk at a time as they are made.
  deneme::HamBaglanti b(canli.Port());
  b.Gonder("POST " + canli.Kok() + "yukle HTTP/1.1\r\nHost: " + canli.Host() +
           "\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n" + deneme::CokParcaliTuru() +
           "\r\n");
  // Writes a chunk-size line in hex, e.g. 1048576 becomes "100000\r\n".
  const auto yiginBasi = [&b](std::uint64_t boy) {
    char satir[32];
    std::snprintf(satir, sizeof satir, "%llx\r\n", static_cast<unsigned long long>(boy));
    b.Gonder(satir);
  };
  // The padding is (64u << 20) + 1 = 67,108,865 bytes, placed inside a "banka" file part.
  const deneme::DolguluGovde govde =
      deneme::Dolgulu(DosyaParcasi("banka", "b.csv", ""), (64u << 20) + 1);
  yiginBasi(govde.bas.size());
  b.Gonder(govde.bas + "\r\n");
  // At 1 MiB per chunk the padding goes out as 64 full chunks and then a 1-byte chunk.
  constexpr std::uint64_t kParca = 1u << 20;
  for (std::uint64_t kalan = govde.dolgu; kalan > 0;) {
    const std::uint64_t n = std::min(kalan, kParca);
    yiginBasi(n);
    b.Tekrarla(govde.blok, n);
    b.Gonder("\r\n");
    kalan -= n;
  }
  yiginBasi(govde.son.size());
  // The zero-size chunk and the empty line end the chunked body.
  b.Gonder(govde.son + "\r\n0\r\n\r\n");
  const std::optional<HamCevap> cevap = b.Oku();
  ASSERT_TRUE(cevap);
  // Going over the cap is still answered with a redirect to the home page, not an error status.
  ASSERT_EQ(cevap->durum, 303);
  AyrikSayfa s(canli.Izle(*cevap).govde);
  // The body was not read: no side stays chosen.
  EXPECT_EQ(hataKutusu(s), sinirMesaji() + std::string(kSecimsizYeniden));
  EXPECT_EQ(tani(s), "<yok>");
}

// The bank file's bytes are not a table, so the read fails and okunamadi builds the note from the
// "banka" box, file position 0 and the "banka-tarih" value.
TEST_F(YukleTesti, AnUnreadableFileGetsItsErrorAndANoteWithoutItsName) {
  AyrikSayfa s(yukle({Alan("pazaryeriTaraf", "trendyol"), Alan("banka-tarih", "2026-10-04"),
                      DosyaParcasi("pazaryeri", "t.csv", Ekstre("trendyol_ekim.csv")),
                      DosyaParcasi("banka", "Ekstre.XLSX", "bu bir tablo değil")})
                   .govde);
  const std::string kutu = hataKutusu(s);
  EXPECT_TRUE(kutu.starts_with("Ekstre.XLSX")) << kutu;
  // The reader's message ends its sentence before the next one.
  EXPECT_TRUE(kutu.ends_with("." + std::string(kYeniden))) << kutu;
  EXPECT_FALSE(kutu.ends_with(".." + std::string(kYeniden))) << kutu;
  // The note shows the extension in lower case and the date as 04.10.2026. It names neither the
  // file nor any of its content.
  EXPECT_EQ(tani(s),
            "Norvak TR 1.3 tanılama notu\nNot zamanı: 05.10.2026 14:03\n"
            "Yüklendiği kutu: Banka ekstresi\nKaynak: banka (kaynak seçilmez)\n"
            "Dosya türü: .xlsx\n"
            "Dosyanın tarihi: 04.10.2026 (bilgisayardaki son değişiklik günü)\n"
            "Sonuç: program dosyayı tabloya çeviremedi.\n"
            "Bu not dosyanın adından ve içeriğinden hiçbir şey taşımaz.");
  EXPECT_EQ(Erisim::oturumu(canli.sunucu()), nullptr);
}

// Three marketplace files, one payment file, one bank file and a cost list go in a single upload,
// which should become the current session.
TEST_F(YukleTesti, AnUploadBecomesTheCurrentStateWithGuessedSidesAndDays) {
  const HamCevap c = canli.Yukle(
      "yukle", {Alan("pazaryeriTaraf", "trendyol"), Alan("odemeTaraf", "paytr"),
                Alan("pazaryeri-tarih", "2026-10-01, 2026-10-02"),
                DosyaParcasi("pazaryeri", "trendyol_ekim.csv", Ekstre("trendyol_ekim.csv")),
                DosyaParcasi("pazaryeri", "hb.csv", deneme::Fikstur("hepsiburada_ekim.csv")),
                DosyaParcasi("pazaryeri", "odemeli.csv", Ekstre("trendyol_odemeli.csv")),
                DosyaParcasi("odeme", "iyzico.csv", Ekstre("iyzico_ekim.csv")),
                DosyaParcasi("banka", "banka.csv", Ekstre("banka_ekim.csv")),
                DosyaParcasi("maliyet", "maliyet.csv", "Barkod;Maliyet (TL)\nBA;40,00\n")});
  ASSERT_EQ(c.durum, 303);
  const auto o = Erisim::oturumu(canli.sunucu());
  ASSERT_NE(o, nullptr);
  // A 16-character id, which the redirect must point to.
  EXPECT_EQ(o->Kimlik.size(), 16u);
  EXPECT_EQ(*c.Baslik("Location"), canli.Kok() + "sutunlar?oturum=" + o->Kimlik);
  EXPECT_FALSE(o->Ornek);
  std::vector<std::string> adlar, taraflar, gunler;
  for (const yuklu& y : o->Dosyalar) {
    adlar.push_back(y.Tablo->Ad);
    taraflar.push_back(y.Taraf);
    gunler.push_back(y.DosyaTarihi);
    // CSV files hold no further sheets, so no raw bytes are kept.
    EXPECT_EQ(y.Veri, nullptr) << y.Tablo->Ad;
    EXPECT_EQ(y.Esleme, uygula::OtomatikEsleme(y.Tur, *y.Tablo));
  }
  // The order follows kKutular and then the order within each box.
  EXPECT_EQ(adlar, (std::vector<std::string>{"trendyol_ekim.csv", "hb.csv", "odemeli.csv",
                                             "iyzico.csv", "banka.csv"}));
  // The Hepsiburada headers win over the chosen marketplace; a payment file always takes
  // the chosen institution.
  EXPECT_EQ(taraflar,
            (std::vector<std::string>{"trendyol", "hepsiburada", "trendyol", "paytr", ""}));
  // The dates belong to the "pazaryeri" box, so only its first two files get one; its third file
  // and the other boxes get "".
  EXPECT_EQ(gunler, (std::vector<std::string>{"2026-10-01", "2026-10-02", "", "", ""}));
  ASSERT_EQ(o->Girdiler.Maliyetler.size(), 1u);
  // "40,00" in the cost list is stored as 4000 in MaliyetKurus.
  EXPECT_EQ(o->Girdiler.Maliyetler[0].MaliyetKurus, 4000);

  // The column page shows it.
  AyrikSayfa s(canli.Izle(c).govde);
  EXPECT_EQ(s.Sinifli(GUMBO_TAG_SECTION, "kart").size(), 6u);  // five files and the bank words
}

// No side fields are sent, yet the upload is accepted, since empty sides are allowed.
TEST_F(YukleTesti, RawBytesStayOnlyForAWorkbookWithAnotherTableSheet) {
  const std::string iki = deneme::Kitap({"Ekim", "Kasım"});
  const HamCevap c =
      canli.Yukle("yukle", {DosyaParcasi("pazaryeri", "t.csv", Ekstre("trendyol_ekim.csv")),
                            DosyaParcasi("banka", "iki.xlsx", iki),
                            DosyaParcasi("banka", "tek.xlsx", deneme::Kitap({"Ekim2"}))});
  ASSERT_EQ(c.durum, 303);
  const auto o = Erisim::oturumu(canli.sunucu());
  ASSERT_NE(o, nullptr);
  ASSERT_EQ(o->Dosyalar.size(), 3u);
  // The CSV and the one-sheet workbook keep no bytes; only the two-sheet workbook does, and it
  // lists "Kasım" as its other sheet.
  EXPECT_EQ(o->Dosyalar[0].Veri, nullptr);
  ASSERT_NE(o->Dosyalar[1].Veri, nullptr);
  EXPECT_EQ(*o->Dosyalar[1].Veri, iki);
  EXPECT_EQ(o->Dosyalar[1].Tablo->DigerSayfalar, (std::vector<std::string>{"Kasım"}));
  EXPECT_EQ(o->Dosyalar[2].Veri, nullptr);
}

TEST_F(YukleTesti, TheSampleMonthAnswersWhileAnUploadHoldsTheLock) {
  // The test holds the upload lock itself. If the sample route took that lock, this request would
  // block and never answer.
  std::unique_lock yukleniyor(Erisim::yukleKilidi(canli.sunucu()));
  const HamCevap c = canli.Iste("POST", canli.Kok() + "ornek");
  ASSERT_EQ(c.durum, 303);
  yukleniyor.unlock();
  const auto o = Erisim::oturumu(canli.sunucu());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(*c.Baslik("Location"), canli.Kok() + "sutunlar?oturum=" + o->Kimlik);
  EXPECT_TRUE(o->Ornek);
  EXPECT_EQ(o->PazaryeriTaraf, "trendyol");
  EXPECT_EQ(o->OdemeTaraf, "iyzico");
  const auto dosyalar = ornek::Dosyalar();
  ASSERT_EQ(o->Dosyalar.size(), dosyalar.size());
  for (std::size_t i = 0; i < dosyalar.size(); ++i) {
    const yuklu& y = o->Dosyalar[i];
    EXPECT_EQ(y.Tablo->Ad, dosyalar[i].Ad);
    EXPECT_EQ(y.Tur, dosyalar[i].Tur);
    // Sample files always keep their raw bytes, unlike uploads.
    ASSERT_NE(y.Veri, nullptr);
    EXPECT_EQ(*y.Veri, dosyalar[i].Veri);
    EXPECT_EQ(y.Taraf, y.Tur == uygula::TurPazaryeri ? "trendyol"
                       : y.Tur == uygula::TurOdeme   ? "iyzico"
                                                     : "");
  }
  AyrikSayfa s(canli.Izle(c).govde);
  bool ornekNotu = false;
  for (const GumboNode* p : s.Sinifli(GUMBO_TAG_P, "bilgi"))
    ornekNotu |= AyrikSayfa::Metin(p) == "Örnek veri: dosyalar programın içinden geldi.";
  EXPECT_TRUE(ornekNotu);
}

}  // namespace
}  // namespace arayuz
