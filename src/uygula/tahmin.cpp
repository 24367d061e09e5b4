/*
 * Guesses a table's file kind and, from headers that only one side carries, its marketplace or
 * payment side, and builds the automatic column mapping of a kind. Headers are compared after
 * donustur::sade folding, so the word tables hold folded forms. TurTahmini tries each kind through
 * tam, which accepts a kind only when OtomatikEsleme leaves nothing for Eksikler to report. Side
 * headers, then the bank-excluding words, narrow the candidates, and only a single remaining
 * candidate is returned; otherwise the result carries a reason text instead of a kind.
 */
#include "uygula/tahmin.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "donustur/donustur.h"

namespace uygula {

namespace {

using Kelime = std::pair<std::string_view, std::string_view>;  // folded header, side

// Headers that only one payment institution's reports carry.
constexpr std::array<Kelime, 9> kOdemeKelimeleri = {{
    {"SETTLEMENTREFERENCECODE", "iyzico"},
    {"SETTLEMENTDATE", "iyzico"},
    {"SETTLEMENTRESOLVEDATE", "iyzico"},
    {"SETTLEMENTAMOUNT", "iyzico"},
    {"MERCHANTPAYOUTAMOUNT", "iyzico"},
    {"IYZICOMMISSIONRATEAMOUNT", "iyzico"},
    {"IYZICOMMISSIONFEE", "iyzico"},
    {"PAYMENTTXID", "iyzico"},
    {"DATEPAID", "paytr"},
}};

// Headers that only one marketplace's statements carry.
constexpr std::array<Kelime, 9> kPazaryeriKelimeleri = {{
    {"KAYITTURU", "hepsiburada"},
    {"KAYITTIPI", "hepsiburada"},
    {"HAKEDISDONEMI", "hepsiburada"},
    {"ISINCOME", "hepsiburada"},
    {"AMOUNTVALUE", "hepsiburada"},
    {"ODEMENUMARASI", "trendyol"},
    {"VADETARIHI", "trendyol"},
    {"PAYMENTORDERID", "trendyol"},
    {"SELLERREVENUE", "trendyol"},
}};

// Parts of a header that a bank statement never has: marketplace and payment columns.
constexpr std::array<std::string_view, 13> kBankaDisiKelimeler = {
    "KOMISYON", "COMMISSION", "HAKEDIS",   "SETTLEMENT",   "SIPARIS", "ORDERNUMBER", "ORDERID",
    "BARKOD",   "BARCODE",    "ODEMEEMRI", "PAYMENTORDER", "SELLER",  "MERCHANT"};

// The type values of a marketplace file searched for the payment-row type.
constexpr std::size_t kTurDegerleri = 500;

// The side of a header among the words, or empty.
std::string_view kelimeTarafi(std::span<const Kelime> kelimeler, std::string_view baslik) {
  // Exact comparison of the folded header; the first matching word gives the side.
  const std::string anahtar = donustur::sade(baslik);
  for (const auto& [kelime, taraf] : kelimeler)
    if (kelime == anahtar) return taraf;
  return {};
}

struct OdemeTarafi {
  std::string_view taraf;
  bool iki = false;  // the headers name two different institutions
};

OdemeTarafi odemeTarafi(const tablo::Tablo& tablo) {
  OdemeTarafi sonuc;
  for (const std::string& baslik : tablo.Basliklar) {
    const std::string_view taraf = kelimeTarafi(kOdemeKelimeleri, baslik);
    if (taraf.empty()) continue;
    // A second, different side ends the scan with iki set and no side; repeats of the same side
    // are accepted.
    if (!sonuc.taraf.empty() && sonuc.taraf != taraf) return {{}, true};
    sonuc.taraf = taraf;
  }
  return sonuc;
}

bool bankaDisiBaslik(const tablo::Tablo& tablo) {
  return std::ranges::any_of(tablo.Basliklar, [](const std::string& baslik) {
    const std::string anahtar = donustur::sade(baslik);
    return std::ranges::any_of(kBankaDisiKelimeler, [&](std::string_view kelime) {
      // A substring match: any header containing one of the words marks the table as no bank
      // statement.
      return anahtar.find(kelime) != std::string::npos;
    });
  });
}

// The header the mapping names for the field; empty when none.
std::string_view secilen(const donustur::Esleme& esleme, std::string_view alan) {
  const auto it = esleme.Alanlar.find(alan);
  // A field missing from the map and a field mapped to an empty header both count as unnamed.
  return it == esleme.Alanlar.end() ? std::string_view() : std::string_view(it->second);
}

bool adlandirir(const donustur::Esleme& esleme, std::string_view alan) {
  return !secilen(esleme, alan).empty();
}

// The automatic mapping of the kind when it lacks nothing.
std::optional<donustur::Esleme> tam(const Tur& tur, const tablo::Tablo& tablo) {
  donustur::Esleme esleme = OtomatikEsleme(tur, tablo);
  // Any missing field rejects the kind as a candidate.
  if (!Eksikler(tur, esleme, tablo).empty()) return std::nullopt;
  return esleme;
}

}  // namespace

std::string TarafTahmini(const Tur& tur, const tablo::Tablo& tablo) {
  // Only marketplace sides are guessed; the first header that matches a word decides.
  if (tur != TurPazaryeri) return {};
  for (const std::string& baslik : tablo.Basliklar) {
    const std::string_view taraf = kelimeTarafi(kPazaryeriKelimeleri, baslik);
    if (!taraf.empty()) return std::string(taraf);
  }
  return {};
}

donustur::Esleme OtomatikEsleme(const Tur& tur, const tablo::Tablo& tablo) {
  donustur::Esleme esleme;
  esleme.Alanlar = donustur::Tahmin(Alanlar(tur), tablo);
  // The payment-row type is guessed from at most kTurDegerleri distinct values of the mapped type
  // column.
  if (tur == TurPazaryeri && adlandirir(esleme, "tur")) {
    const auto degerler = donustur::FarkliDegerler(tablo, esleme.Alanlar["tur"], kTurDegerleri);
    esleme.OdemeTuru = donustur::OdemeTuruTahmini(degerler);
  }
  // When debit and credit are both found, the amount guess is dropped, because Eksikler rejects a
  // mapping that names amount together with either; payment files keep it.
  if (tur != TurOdeme && adlandirir(esleme, "tutar") && adlandirir(esleme, "borc") &&
      adlandirir(esleme, "alacak"))
    esleme.Alanlar.erase("tutar");
  return esleme;
}

std::vector<std::string> Eksikler(const Tur& tur, const donustur::Esleme& esleme,
                                  const tablo::Tablo& tablo) {
  const auto var = [&](std::string_view alan) {
    // A field counts as present only when it is named and that header exists in the table.
    return adlandirir(esleme, alan) && tablo.Sutun(secilen(esleme, alan)) >= 0;
  };
  std::vector<std::string> eksikler;
  for (const donustur::Alan& alan : Alanlar(tur)) {
    if (var(alan.Ad)) continue;
    // A missing required field gives its label; an optional field named but absent from the file
    // gives its label with a note; an unnamed optional field gives nothing.
    if (alan.Zorunlu)
      eksikler.emplace_back(alan.Etiket);
    else if (adlandirir(esleme, alan.Ad))
      eksikler.push_back(std::string(alan.Etiket) + " (sütun dosyada yok)");
  }
  // Marketplace and bank files need either an amount or both debit and credit, never amount
  // together with either of them.
  if (tur != TurOdeme) {
    const bool tutar = var("tutar");
    if (!tutar && !(var("borc") && var("alacak")))
      eksikler.emplace_back("Tutar ya da Borç ile Alacak");
    if (tutar && (var("borc") || var("alacak")))
      eksikler.emplace_back("Tutar ile Borç/Alacak birlikte seçilmiş; birini bırakın");
  }
  // Without a payment order number or a payment date no marketplace row can be tied to a payout.
  if (tur == TurPazaryeri && !var("odemeEmri") && !var("odemeTarihi"))
    eksikler.emplace_back("Ödeme emri no ya da Ödeme tarihi");
  return eksikler;
}

Tani TurTahmini(const tablo::Tablo& tablo) {
  const std::string pazarTarafi = TarafTahmini(TurPazaryeri, tablo);
  const OdemeTarafi odeme = odemeTarafi(tablo);
  // True when no header names a side and the headers do not name two institutions.
  const bool tarafsiz = pazarTarafi.empty() && odeme.taraf.empty() && !odeme.iki;

  std::vector<Tani> adaylar;
  if (const auto esleme = tam(TurPazaryeri, tablo)) {
    const bool sutunlar = adlandirir(*esleme, "odemeEmri") ||
                          (adlandirir(*esleme, "borc") && adlandirir(*esleme, "alacak"));
    // A complete marketplace mapping counts when a side header is found or, with no side header at
    // all, when payment-order or debit-and-credit columns are named.
    if (!pazarTarafi.empty() || (tarafsiz && sutunlar))
      adaylar.push_back({TurPazaryeri, pazarTarafi, {}});
  }
  if (!odeme.taraf.empty() && tam(TurOdeme, tablo))
    adaylar.push_back({TurOdeme, std::string(odeme.taraf), {}});
  // A bank candidate needs no side header and no marketplace or payment word in any header.
  if (tarafsiz && tam(TurBanka, tablo) && !bankaDisiBaslik(tablo))
    adaylar.push_back({TurBanka, {}, {}});

  if (adaylar.size() == 1) return adaylar.front();
  if (adaylar.empty()) {
    // With no candidate, the most specific reason wins: two institutions, then a payment side,
    // then a marketplace side, then none.
    if (odeme.iki) return {{}, {}, "başlıklarında iki ayrı ödeme kuruluşunun sütunları var"};
    if (!odeme.taraf.empty())
      return {
          {}, {}, "bir ödeme kuruluşu raporuna benziyor ama tarih ya da tutar sütunu tanınmadı"};
    if (!pazarTarafi.empty())
      return {{}, {}, "bir pazar yeri ekstresine benziyor ama sütunlarının hepsi tanınmadı"};
    return {
        {}, {}, "başlıkları tanınan bir pazar yeri, ödeme kuruluşu ya da banka dökümüne uymuyor"};
  }
  // Two or more candidates: their labels are joined with " ve " after the fixed opening, and no
  // kind is chosen.
  std::string neden = "başlıkları iki türe de uyuyor: ";
  for (std::size_t i = 0; i < adaylar.size(); ++i) {
    if (i > 0) neden += " ve ";
    neden += adaylar[i].Tur.Etiket();
  }
  return {{}, {}, neden};
}

}  // namespace uygula
