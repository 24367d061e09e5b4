/*
 * Checks `Tahmin`, which assigns table headers to fields, and `KisiselMi`, which tells whether a
 * header names personal data. The guess cases run the built-in bank, payment and marketplace field
 * tables against sample header rows. The rival-field test uses two-field tables of its own to show
 * how exact matches, word length and field order settle who gets a shared header.
 */
#include "donustur/tahmin.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/alan.h"
#include "tablo/tablo.h"

namespace donustur {
namespace {

// Tahmin reads only the headers, so a table with headers and no rows is enough.
AlanBasliklari tahmin(std::span<const Alan> alanlar, std::vector<std::string> basliklar) {
  tablo::Tablo tablo;
  tablo.Basliklar = std::move(basliklar);
  return Tahmin(alanlar, tablo);
}

// One guess case: its label, the field table, the header row and the expected field-to-header map.
struct TahminDurumu {
  std::string_view ne;
  std::span<const Alan> alanlar;
  std::vector<std::string> basliklar;
  AlanBasliklari beklenen;
};

TEST(Tahmin, GuessesTheColumnsOfStatements) {
  const std::vector<TahminDurumu> durumlar{
      {"a bank balance names no amount",
       BankaAlanlari,
       {"Tarih", "Açıklama", "Borç", "Alacak", "Bakiye"},
       {{"tarih", "Tarih"}, {"aciklama", "Açıklama"}, {"borc", "Borç"}, {"alacak", "Alacak"}}},
      {"exact header words, and an IBAN is no counterparty",
       BankaAlanlari,
       {"Tarih", "Açıklama", "İşlem Tutarı", "Borç Tutarı", "Karşı Hesap IBAN", "Karşı Hesap Adı"},
       {{"tarih", "Tarih"},
        {"aciklama", "Açıklama"},
        {"tutar", "İşlem Tutarı"},
        {"borc", "Borç Tutarı"},
        {"karsiTaraf", "Karşı Hesap Adı"}}},
      {"a debit amount is no signed amount, and an IBAN column stays free",
       BankaAlanlari,
       {"Borç Tutar", "Karşı Taraf IBAN"},
       {{"borc", "Borç Tutar"}}},
      {"the longer contained word wins",
       OdemeAlanlari,
       {"Tarih", "Net Tutar Bilgisi", "Aktarılacak Tutar TL"},
       {{"tarih", "Tarih"}, {"tutar", "Aktarılacak Tutar TL"}}},
      {"a payment amount is not the settlement amount",
       OdemeAlanlari,
       {"Ödeme Tarihi", "Ödeme Tutarı"},
       {{"tarih", "Ödeme Tarihi"}}},
      {"an exchange rate is no currency",
       PazaryeriAlanlari,
       {"Döviz Kuru", "Para Birimi Kodu"},
       {{"paraBirimi", "Para Birimi Kodu"}}},
      {"exact matches of every field come before contained words",
       PazaryeriAlanlari,
       {"İşlem Tarihi Saat", "Ödeme Tarihi"},
       {{"tarih", "İşlem Tarihi Saat"}, {"odemeTarihi", "Ödeme Tarihi"}}},
      {"short words match only exactly", PazaryeriAlanlari, {"Tipi", "Kayıt id", "PB Kodu"}, {}},
      {"a table without headers", PazaryeriAlanlari, {}, {}},
      {"headers that name no field", BankaAlanlari, {"Bakiye", "Şube"}, {}},
  };
  // The label is printed with any failing case.
  for (const auto& d : durumlar) EXPECT_EQ(tahmin(d.alanlar, d.basliklar), d.beklenen) << d.ne;
}

// The exclusion word NO rules a header out only as a word of its own. A slash or a digit also
// splits words, while Notu and Nota keep the header eligible.
TEST(Tahmin, NoRulesOutOnlyTheWordNo) {
  const struct {
    std::string baslik;
    bool tur;
  } durumlar[] = {
      {"İşlem Tipi No", false},  {"İşlem Tipi/No", false},  {"İşlem Tipi2No", false},
      {"İşlem Tipi Notu", true}, {"Nota İşlem Tipi", true},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(tahmin(PazaryeriAlanlari, {d.baslik}).contains("tur"), d.tur) << d.baslik;
}

// Two fields after one header: the first field in table order takes an exact match,
// the longer word a contained one, and the loser takes the next free header if any.
TEST(Tahmin, RivalFieldsShareTheHeaders) {
  // A leading "=" makes the word count only as an exact match, because the contained-word pass
  // skips it.
  static constexpr std::string_view kKod[] = {"=Kod"};
  static constexpr std::string_view kTutar[] = {"Tutar"};
  static constexpr std::string_view kNetTutar[] = {"Net Tutar"};
  constexpr Alan kEsit[] = {{"a", "A", false, kKod, {}}, {"b", "B", false, kKod, {}}};
  constexpr Alan kIcerilen[] = {{"a", "A", false, kTutar, {}}, {"b", "B", false, kNetTutar, {}}};

  // Both fields match Kod exactly, and fields are tried in table order, so a takes it and b, with
  // no header left, stays absent.
  EXPECT_EQ(tahmin(kEsit, {"Kod"}), (AlanBasliklari{{"a", "Kod"}}));
  // Tutar is contained in both headers and Net Tutar in the first. The longer word is placed
  // first, so b takes Net Tutar Bilgisi and a takes the remaining Brüt Tutar.
  EXPECT_EQ(tahmin(kIcerilen, {"Net Tutar Bilgisi", "Brüt Tutar"}),
            (AlanBasliklari{{"a", "Brüt Tutar"}, {"b", "Net Tutar Bilgisi"}}));
  // With one header, b wins it by the longer word and a gets nothing.
  EXPECT_EQ(tahmin(kIcerilen, {"Net Tutar Bilgisi"}), (AlanBasliklari{{"b", "Net Tutar Bilgisi"}}));
}

// Only the first 200 characters of a header count, however many bytes they take.
TEST(Tahmin, LooksAtTheFirst200CharactersOfAHeader) {
  std::string dolgu;
  // Each ş is two bytes, so the 195 of them make 390 bytes but only 195 characters.
  for (int i = 0; i < 195; ++i) dolgu += "ş";
  // 195 characters plus Tarih is exactly 200 characters, so the whole word is compared; with the
  // extra x the cut falls before the final h.
  EXPECT_EQ(tahmin(BankaAlanlari, {dolgu + "Tarih"}), (AlanBasliklari{{"tarih", dolgu + "Tarih"}}));
  EXPECT_EQ(tahmin(BankaAlanlari, {dolgu + "xTarih"}), AlanBasliklari{});
}

// Counting words (Sayısı, Adedi) clear a header on either side, and Kart Sahibi counts only in
// that order. A lone Kart or Teslim Tarihi is not personal, and buyerName counts while BUYERNAME
// does not.
TEST(KisiselMi, NamesOfPersonalData) {
  const struct {
    std::string_view baslik;
    bool kisisel;
  } durumlar[] = {
      {"Alıcı Adı Soyadı", true},
      {"buyerName", true},
      {"E-posta", true},
      {"T.C. Kimlik No", true},
      {"Kart Sahibi", true},
      {"Teslim Alan Kişi", true},
      {"customer_phone", true},
      {"Cep Telefonu", true},
      {"Alıcı Sayısı", false},
      {"Müşteri Adedi", false},
      {"Adet Müşteri", false},
      {"Sipariş No", false},
      {"Kart", false},
      {"Sahibi Kart", false},
      {"Teslim Tarihi", false},
      {"Alicilar", false},
      {"BUYERNAME", false},
      {"", false},
  };
  for (const auto& d : durumlar) EXPECT_EQ(KisiselMi(d.baslik), d.kisisel) << d.baslik;
}

}  // namespace
}  // namespace donustur
