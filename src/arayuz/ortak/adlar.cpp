/*
 * Builds the short Turkish texts that pages show: month lists, customer-and-month labels,
 * file-safe names, the single month a report covers, rate texts, and per-barcode summaries of
 * agreed rates. Month keys always go through stopaj::AyAdi, which returns a text unchanged when it
 * is not a month key; ayinGunleri relies on that to reject bad keys. anlasilanOranlar then uses
 * the key's first and last day to pick, for each product channel, the rate in force and the
 * changes within the month. The functions keep no state between calls.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "arayuz/ortak/adlar_ic.h"
#include "donustur/donustur.h"
#include "stopaj/stopaj.h"
#include "temel/ozet.h"
#include "temel/zaman.h"

namespace arayuz {

namespace {

constexpr std::size_t kAdSiniri = 60;
// 53 leaves room for the "-" and six hex characters of the hash: 53 + 1 + 6 = 60, exactly
// kAdSiniri.
constexpr std::size_t kKesik = 53;

struct Harf {
  std::string_view tr;
  char ascii;
};
// Each entry is a two-byte UTF-8 letter, matched with starts_with and folded to one ASCII byte, so
// a Turkish letter counts as a letter rather than as two separator bytes.
constexpr std::array<Harf, 12> kTurkceHarfler{{
    {"ç", 'c'},
    {"Ç", 'C'},
    {"ğ", 'g'},
    {"Ğ", 'G'},
    {"ı", 'i'},
    {"İ", 'I'},
    {"ö", 'o'},
    {"Ö", 'O'},
    {"ş", 's'},
    {"Ş", 'S'},
    {"ü", 'u'},
    {"Ü", 'U'},
}};

bool asciiHarfRakam(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The first and last day of a month key as "2006-01-02" texts; none for another text.
std::optional<std::pair<std::string, std::string>> ayinGunleri(std::string_view ay) {
  // AyAdi returning its input unchanged marks a text that is not a month key, so the digit reads
  // below may assume the "YYYY-MM" layout.
  if (stopaj::AyAdi(ay) == ay) return std::nullopt;
  const int yil = stopaj::Yil(ay);
  const int no = (ay[5] - '0') * 10 + (ay[6] - '0');
  const int son = temel::AyinGunleri(yil, no);
  // The last day is always two digits, so both texts are "YYYY-MM-DD" and compare as dates under
  // plain string ordering in anlasilanOranlar.
  return std::pair{std::string(ay) + "-01", std::string(ay) + "-" + std::to_string(son)};
}

}  // namespace

std::string aylarMetni(std::span<const std::string> aylar) {
  // An empty span takes the loop and yields just " ayları", with a leading space.
  if (aylar.size() == 1) return stopaj::AyAdi(aylar.front()) + " ayı";
  std::string metin;
  for (const std::string& ay : aylar) {
    if (!metin.empty()) metin += ", ";
    metin += stopaj::AyAdi(ay);
  }
  return metin + " ayları";
}

std::string kimOf(std::string_view musteri, std::string_view ay) {
  std::string metin(musteri);
  if (!ay.empty()) {
    if (!metin.empty()) metin += ", ";
    metin += stopaj::AyAdi(ay);
  }
  return metin;
}

std::string guvenliAd(std::string_view ad) {
  std::string sonuc;
  bool ayrac = false;
  for (std::size_t i = 0; i < ad.size();) {
    char c = ad[i];
    std::size_t uzunluk = 1;
    for (const Harf& h : kTurkceHarfler) {
      if (ad.substr(i).starts_with(h.tr)) {
        c = h.ascii;
        uzunluk = h.tr.size();
        break;
      }
    }
    i += uzunluk;
    if (!asciiHarfRakam(c)) {
      // A separator is only remembered once something has been written, so leading junk is
      // dropped. Trailing junk is dropped too, because the dash is added only before the next kept
      // character.
      ayrac = !sonuc.empty();
      continue;
    }
    if (ayrac) sonuc += '-';
    ayrac = false;
    sonuc += c;
  }
  if (sonuc.size() <= kAdSiniri) return sonuc;
  // Example: 52 "c", a space and 20 "d" fold to 73 bytes. The cut to 53 ends in "-", which is
  // popped, so the result is 52 + 1 + 6 = 59 bytes. The hash is taken of the original input, so
  // inputs that fold alike still differ.
  sonuc.resize(kKesik);
  while (sonuc.ends_with('-')) sonuc.pop_back();
  return sonuc + "-" + temel::Sha256Hex(ad).substr(0, 6);
}

std::string raporAyi(const rapor::Rapor& rapor) {
  std::optional<std::string> ay;
  for (const donustur::DosyaKapsami& k : rapor.Kapsam) {
    // Bank coverages are ignored even when they run past the month, as are files with no rows.
    if (k.Kaynak == "banka" || k.Satir == 0) continue;
    for (const temel::Zaman* tarih : {&k.Ilk, &k.Son}) {
      std::string anahtar = stopaj::TarihAyi(*tarih);
      // The first date seen fixes the month; any later date in another month makes the answer
      // empty, including one file running from 30 October to 1 November.
      if (!ay)
        ay = std::move(anahtar);
      else if (*ay != anahtar)
        return {};
    }
  }
  return ay.value_or("");
}

std::string oranMetni(std::int64_t oran) {
  // Negating in unsigned arithmetic keeps the most negative int64 from overflowing.
  const std::uint64_t mutlak = oran < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(oran)
                                        : static_cast<std::uint64_t>(oran);
  std::string metin = oran < 0 ? "-" : "";
  // 1255 gives 12, then 1255/10%10 = 5, then 5 as hundredths: "12,55". 5 gives "0,0" plus "5".
  metin += std::to_string(mutlak / 100) + "," + std::to_string(mutlak / 10 % 10);
  if (mutlak % 10 != 0) metin += std::to_string(mutlak % 10);
  return metin;
}

std::optional<std::map<std::string, std::string>> anlasilanOranlar(
    const std::vector<calisma::Oran>& oranlar, std::string_view ay,
    const std::vector<urun::Urun>& urunler) {
  const auto gunler = ayinGunleri(ay);
  if (!gunler || oranlar.empty()) return std::nullopt;
  const auto& [ilk, son] = *gunler;

  // The rates of each (channel, barcode) in list order, so that each product looks up
  // its own instead of walking every rate.
  struct Baslayan {
    std::string gun;
    const calisma::Oran* oran;
  };
  // The keys are views into the strings of oranlar, which outlives the map. Rates with an empty
  // barcode, which are by category only, never enter the map.
  std::map<std::pair<std::string_view, std::string_view>, std::vector<Baslayan>> dizin;
  for (const calisma::Oran& o : oranlar)
    if (!o.Barkod.empty())
      dizin[{o.Kanal, o.Barkod}].push_back({o.Baslangic.Bicimle("2006-01-02"), &o});

  std::map<std::string, std::string> sonuc;
  for (const urun::Urun& u : urunler) {
    std::string urunMetni;
    for (const std::string& kanal : u.Kanallar) {
      const auto bulunan = dizin.find({kanal, u.Barkod});
      if (bulunan == dizin.end()) continue;
      const Baslayan* gecerli = nullptr;
      std::vector<const Baslayan*> degisenler;
      for (const Baslayan& b : bulunan->second) {
        // Start days are compared as "YYYY-MM-DD" texts. A rate starting on the month's first day
        // counts as in force. Only a strictly later day replaces the current pick, so among rates
        // of the same day the first in the list wins.
        if (b.gun <= ilk) {
          if (gecerli == nullptr || b.gun > gecerli->gun) gecerli = &b;
        } else if (b.gun <= son) {
          degisenler.push_back(&b);
        }
      }
      if (gecerli == nullptr && degisenler.empty()) continue;
      // A stable sort keeps list order among changes on the same day.
      std::ranges::stable_sort(degisenler, {}, &Baslayan::gun);

      std::string kanalMetni;
      // The channel's name is shown only when the product sells on two or more channels.
      if (u.Kanallar.size() >= 2) kanalMetni = donustur::TarafAdi(kanal) + " ";
      std::string parcalar;
      const auto ekle = [&](std::string parca) {
        if (!parcalar.empty()) parcalar += "; ";
        parcalar += parca;
      };
      if (gecerli != nullptr) ekle(oranMetni(gecerli->oran->Oran));
      for (const Baslayan* d : degisenler)
        ekle(d->oran->Baslangic.Bicimle("02.01.2006") + " tarihinden " + oranMetni(d->oran->Oran));
      kanalMetni += parcalar;

      if (!urunMetni.empty()) urunMetni += "; ";
      urunMetni += kanalMetni;
    }
    if (!urunMetni.empty()) sonuc[u.Barkod] = std::move(urunMetni);
  }
  return sonuc;
}

}  // namespace arayuz
