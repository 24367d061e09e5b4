/*
 * Turns raw transaction type codes, amounts, messages and file places into the Turkish texts shown
 * on screen. Type names pass through two tables. kResmiAdlar maps the upper-cased code to an
 * official name. kEkranAdlari maps that official name, after donustur::Katla, to a plainer screen
 * name. ekranTurAdi shows the screen name with the official name and the raw text in parentheses
 * when they differ, and faturaTurAdi recognises one such wrapping so it is not wrapped twice.
 * iyelikEki and sonKelimeEki choose the possessive suffix that follows a number from the way its
 * last spoken word ends.
 */
#include <re2/re2.h>

#include <algorithm>
#include <array>
#include <optional>

#include "arayuz/ortak/ekran_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace arayuz {

namespace {

struct Ad {
  std::string_view anahtar, ad;
};

// Codes are matched after trimming and temel::Buyut. Two spellings of the partial refund codes map
// to the same official name.
constexpr std::array<Ad, 28> kResmiAdlar{{
    {"SALE", "Satış"},
    {"RETURN", "İade"},
    {"DISCOUNT", "İndirim"},
    {"DISCOUNTCANCEL", "İndirim İptal"},
    {"COUPON", "Kupon"},
    {"COUPONCANCEL", "Kupon İptal"},
    {"PROVISIONPOSITIVE", "Provizyon +"},
    {"PROVISIONNEGATIVE", "Provizyon -"},
    {"MANUALREFUND", "Kısmi İade"},
    {"MANUALREFUNDCANCEL", "Kısmi İade İptal"},
    {"MANUELREFUND", "Kısmi İade"},
    {"MANUELREFUNDCANCEL", "Kısmi İade İptal"},
    {"PAYBYLINK", "Satış"},
    {"TYDISCOUNT", "Kurumsal Fatura - TY Promosyon"},
    {"TYCOUPON", "Kurumsal Fatura - TY Kupon"},
    {"TYDISCOUNTCANCEL", "Kurumsal Fatura - TY Promosyon İptali"},
    {"TYCOUPONCANCEL", "Kurumsal Fatura - TY Kupon İptali"},
    {"SELLERREVENUEPOSITIVE", "Hakediş Pozitif Düzeltme"},
    {"SELLERREVENUENEGATIVE", "Hakediş Negatif Düzeltme"},
    {"COMMISSIONPOSITIVE", "Komisyon Pozitif Düzeltme"},
    {"COMMISSIONNEGATIVE", "Komisyon Negatif Düzeltme"},
    {"DELIVERYFEE", "Teslimat Ücreti"},
    {"DELIVERYFEECANCEL", "Teslimat Ücreti İptal"},
    {"PAYMENTORDER", "Ödeme"},
    {"STOPPAGE", "Stopaj"},
    {"DEDUCTIONINVOICES", "Kesinti Faturaları"},
    {"COMMISSIONAGREEMENTINVOICE", "Komisyon Mutabakat Faturası"},
    {"RETURNINVOICE", "İade Faturası"},
}};

// Keyed by the folded official name.
constexpr std::array<Ad, 15> kEkranAdlari{{
    {"KOMISYON POZITIF DUZELTME", "Komisyon kesintisi"},
    {"KOMISYON NEGATIF DUZELTME", "Komisyon iadesi"},
    {"KOMISYON POZITIF DUZELTME IPTAL", "Komisyon kesintisinin iptali"},
    {"KOMISYON NEGATIF DUZELTME IPTAL", "Komisyon iadesinin iptali"},
    {"KURUMSAL FATURA - TY KUPON", "Trendyol'un karşıladığı kupon"},
    {"KURUMSAL FATURA - TY KUPON IPTALI", "Trendyol'un karşıladığı kuponun iptali"},
    {"KURUMSAL FATURA - TY PROMOSYON", "Trendyol'un karşıladığı promosyon"},
    {"KURUMSAL FATURA - TY PROMOSYON IPTALI", "Trendyol'un karşıladığı promosyonun iptali"},
    {"KESINTI FATURALARI", "Trendyol'un kestiği faturalar"},
    {"KARGO FATURA", "Kargo faturası"},
    {"KARGO FATURASI", "Kargo faturası"},
    {"ODEME", "Hakediş ödemesi"},
    {"KOMISYON MUTABAKAT FATURASI", "Komisyon faturası"},
    {"MP STOPAJ", "Stopaj"},
    {"MP STOPAJ IADE", "Stopaj iadesi"},
}};

template <std::size_t N>
std::optional<std::string_view> bul(const std::array<Ad, N>& tablo, std::string_view anahtar) {
  // A linear search that returns the first matching key, or none when no key matches.
  const auto it = std::ranges::find(tablo, anahtar, &Ad::anahtar);
  if (it == tablo.end()) return std::nullopt;
  return it->ad;
}

bool rakamlarMi(std::string_view s) {
  return !s.empty() && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

// Index 0 is unused: a last non-zero digit is 1 to 9.
constexpr std::array<std::string_view, 10> kBirler{"",   "'i",  "'si", "'ü", "'ü",
                                                   "'i", "'sı", "'si", "'i", "'u"};
// Used when exactly one zero follows that digit, so the number ends in a tens word: 50 looks up
// index 5, giving "'si", and 40 gives "'ı".
constexpr std::array<std::string_view, 10> kOnlar{"",    "'u", "'si", "'u", "'ı",
                                                  "'si", "'ı", "'i",  "'i", "'ı"};

}  // namespace

// Formats the kuruş amount with donustur::TL, then swaps a leading hyphen for the minus sign.
std::string ekranTL(std::int64_t kurus) { return ekranEksi(donustur::TL(kurus)); }

std::string ekranEksi(std::string sayi) {
  // Only a leading hyphen is replaced. The minus sign U+2212 takes three bytes in UTF-8, so the
  // string grows by two bytes.
  if (!sayi.empty() && sayi.front() == '-') sayi.replace(0, 1, "\u2212");
  return sayi;
}

std::string ekranMetni(std::string_view mesaj) {
  // The pattern is compiled once, on first use. Every occurrence of a "(komut satırında …)" note,
  // with an optional space before it, is removed, and nothing else changes.
  static const RE2 kIpucu(" ?\\(komut satırında[^)]*\\)");
  std::string metin(mesaj);
  RE2::GlobalReplace(&metin, kIpucu, "");
  return metin;
}

std::string resmiTurAdi(std::string_view tur) {
  const std::string_view kirpik = temel::Kirp(tur);
  // An unknown code comes back trimmed but in its original case.
  return std::string(bul(kResmiAdlar, temel::Buyut(kirpik)).value_or(kirpik));
}

std::string saticiTurAdi(std::string_view tur) {
  std::string resmi = resmiTurAdi(tur);
  const std::string katli = donustur::Katla(resmi);
  // This folded name is checked before the screen table, so it always reads "Hakediş".
  if (katli == "HAKEDIS SATIRI") return "Hakediş";
  if (auto ad = bul(kEkranAdlari, katli)) return std::string(*ad);
  return resmi;
}

// Example: "COMMISSIONPOSITIVE" has the official name "Komisyon Pozitif Düzeltme", whose folded
// form is a key of the screen table. Its screen name folds differently, and the raw text differs
// from the official name, so the result is "Komisyon kesintisi (Komisyon Pozitif Düzeltme,
// COMMISSIONPOSITIVE)".
std::string ekranTurAdi(std::string_view tur) {
  const std::string_view kirpik = temel::Kirp(tur);
  const std::string resmi = resmiTurAdi(kirpik);
  const std::string katliResmi = donustur::Katla(resmi);
  const std::string ad(bul(kEkranAdlari, katliResmi).value_or(resmi));
  std::string ekler;
  const auto ekle = [&](std::string_view ek) {
    if (!ekler.empty()) ekler += ", ";
    ekler += ek;
  };
  if (donustur::Katla(ad) != katliResmi) ekle(resmi);
  if (kirpik != resmi) ekle(kirpik);
  if (ekler.empty()) return ad;
  return ad + " (" + ekler + ")";
}

std::string faturaTurAdi(std::string_view metin) {
  const std::size_t ayrim = metin.find(" (");
  // The inner text runs from after the first " (" up to the final ")". It is taken for the raw
  // code only when its official name equals the outer text; a text like "Stopaj (STOPPAGE)" is
  // then rebuilt from "STOPPAGE" rather than wrapped again.
  if (ayrim != std::string_view::npos && metin.ends_with(')')) {
    const std::string_view dis = metin.substr(0, ayrim);
    const std::string_view ic = metin.substr(ayrim + 2, metin.size() - ayrim - 3);
    if (resmiTurAdi(ic) == dis) return ekranTurAdi(ic);
  }
  return ekranTurAdi(metin);
}

std::string yerMetni(std::string_view dosya, std::string_view yer) {
  std::string metin(dosya);
  if (yer.empty()) return metin;
  metin += ", ";
  for (std::string_view kelime : {std::string_view("kayıt"), std::string_view("satır")}) {
    // The size check and rakamlarMi together need one or more digits after the space, so "kayıt
    // 12" becomes "12. kayıt". Any other place is appended as it stands.
    if (yer.size() > kelime.size() + 1 && yer.starts_with(kelime) && yer[kelime.size()] == ' ' &&
        rakamlarMi(yer.substr(kelime.size() + 1))) {
      metin += yer.substr(kelime.size() + 1);
      metin += ". ";
      metin += kelime;
      return metin;
    }
  }
  metin += yer;
  return metin;
}

std::string iyelikEki(std::string_view sayi) {
  const std::size_t virgul = sayi.find(',');
  if (virgul != std::string_view::npos) {
    const std::string_view ondalik = sayi.substr(virgul + 1);
    // Example: "12,50" has the decimals "50", whose suffix is that of 50, "'si". Decimals that are
    // all zeros, or not digits, give "'ı"; an empty decimal part falls back to the integer part.
    if (rakamlarMi(ondalik) && ondalik.find_first_not_of('0') != std::string_view::npos)
      return sonKelimeEki(ondalik);
    // The decimals are spoken last; all zeros, or not digits, end in "sıfır".
    if (!ondalik.empty()) return "'ı";
    sayi = sayi.substr(0, virgul);
  }
  std::string rakamlar;
  // Grouping dots and any other non-digits are dropped, so "1.250" is read as 1250 and gets "'si".
  for (char c : sayi)
    if (c >= '0' && c <= '9') rakamlar += c;
  if (rakamlar.empty()) return {};
  return sonKelimeEki(rakamlar);
}

std::string sonKelimeEki(std::string_view rakamlar) {
  const std::size_t bas = rakamlar.find_first_not_of('0');
  // All zeros, or an empty text, read as "sıfır", hence "'ı"; otherwise leading zeros are removed.
  if (bas == std::string_view::npos) return "'ı";
  rakamlar.remove_prefix(bas);
  const std::size_t son = rakamlar.find_last_not_of('0');
  // The count of trailing zeros decides the last spoken word. For example, "1500" has two, so the
  // number ends in "yüz" and gets "'ü". Three to five zeros end in "bin", six to eight in
  // "milyon", and more in "'ı".
  const std::size_t sifirlar = rakamlar.size() - 1 - son;
  const auto d = static_cast<std::size_t>(rakamlar[son] - '0');
  if (sifirlar == 0) return std::string(kBirler[d]);
  if (sifirlar == 1) return std::string(kOnlar[d]);
  if (sifirlar == 2) return "'ü";
  if (sifirlar <= 5) return "'i";
  if (sifirlar <= 8) return "'u";
  return "'ı";
}

std::string toleransCumlesi(const beyan::Satir& satir) {
  // A zero tolerance is read as a period without any withholding rows. Otherwise ToleransAsildi
  // chooses between the two sentences, which both give the row count and the tolerance in TL.
  if (satir.Tolerans == 0) return "kalan için yuvarlama payı yok: dönemde stopaj satırı yok";
  if (satir.ToleransAsildi)
    return temel::Bicimle(
        "kalan yuvarlamadan değil: %d stopaj satırının yuvarlaması en çok %s TL fark yaratır; "
        "nedenini mali müşavirle konuşun",
        satir.StopajSatiri, donustur::TL(satir.Tolerans));
  return temel::Bicimle(
      "kalan yuvarlamadan olabilir: %d stopaj satırının yuvarlaması en çok %s TL fark yaratır; "
      "bir şey yapmanız gerekmez",
      satir.StopajSatiri, donustur::TL(satir.Tolerans));
}

std::string kapsananMetni(const beyan::Aralik& aralik) {
  std::string metin = donustur::TarafAdi(aralik.Kanal);
  // A zero first date means the channel's files have no row in this month; otherwise the range is
  // written as dd.mm.yyyy with an en dash.
  if (aralik.Ilk.SifirMi()) return metin + " dosyalarında bu ayın satırı yok";
  return metin + " dosyaları " + aralik.Ilk.Bicimle("02.01.2006") + "–" +
         aralik.Son.Bicimle("02.01.2006") + " arasını kapsıyor";
}

}  // namespace arayuz
