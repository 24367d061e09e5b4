#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/donustur.h"
#include "tablo/tablo.h"

namespace {

constexpr std::string_view kAd = "girdi.csv";

// The places of the table's data rows as the converters write them.
std::set<std::string> yerler(const tablo::Tablo& tablo) {
  std::set<std::string> out;
  for (std::size_t i = 0; i < tablo.Satirlar.size(); ++i) out.insert(tablo.Yer(i));
  return out;
}

// The file's date scope: at most one, counting no more rows than the table has.
const donustur::DosyaKapsami* kapsam(const donustur::Sonuc& s, const tablo::Tablo& tablo) {
  const donustur::DosyaKapsami* bulunan = nullptr;
  for (const donustur::DosyaKapsami& k : s.Kapsam) {
    if (k.Dosya != kAd || bulunan != nullptr) std::abort();
    if (k.Satir < 0 || static_cast<std::size_t>(k.Satir) > tablo.Satirlar.size()) std::abort();
    if (k.Satir > 0 && k.Son < k.Ilk) std::abort();
    bulunan = &k;
  }
  return bulunan;
}

void pazaryeri(const donustur::Sonuc& s, const tablo::Tablo& tablo, std::string_view kanal) {
  const std::set<std::string> yer = yerler(tablo);
  for (const donustur::Satir& satir : s.Satirlar)
    if (satir.Dosya != kAd || satir.Kanal != kanal || !yer.contains(satir.Yer)) std::abort();
  kapsam(s, tablo);
}

// Every expected payout comes with the summary of its reference, of the same amount.
void odeme(const donustur::Sonuc& s, const tablo::Tablo& tablo) {
  if (s.Beklenen.size() != s.Ozetler.size()) std::abort();
  std::int64_t satirlar = 0;
  for (std::size_t i = 0; i < s.Beklenen.size(); ++i) {
    const donustur::Beklenen& b = s.Beklenen[i];
    const donustur::Ozet& o = s.Ozetler[i];
    if (b.Ref != o.Ref || b.Kurus != o.Hesaplanan || b.Tarih != o.Tarih || o.Satir < 1)
      std::abort();
    satirlar += o.Satir;
  }
  if (static_cast<std::size_t>(satirlar) > tablo.Satirlar.size()) std::abort();
  kapsam(s, tablo);
}

// Bank rows name rows of the table and lie in the file's scope; every movement kept
// or counted as another party's was counted as a dated movement first.
void banka(const donustur::Sonuc& s, const tablo::Tablo& tablo) {
  std::set<std::string> yer;
  for (const std::string& y : yerler(tablo)) yer.insert(std::string(kAd) + " " + y);
  const donustur::DosyaKapsami* k = kapsam(s, tablo);
  const std::int64_t sayilan = k == nullptr ? 0 : k->Satir;
  if (s.BankaHareket != sayilan) std::abort();
  if (static_cast<std::int64_t>(s.Banka.size()) + s.BankaDiger > s.BankaHareket) std::abort();
  if (static_cast<std::int64_t>(s.BankaTanimsiz.size()) > s.BankaDiger) std::abort();
  for (const auto* liste : {&s.Banka, &s.BankaTanimsiz}) {
    for (const donustur::BankaSatiri& b : *liste) {
      if (b.Dosya != kAd || !yer.contains(b.Yer) || b.Tarih < k->Ilk || k->Son < b.Tarih ||
          s.BankaSon < b.Tarih)
        std::abort();
    }
  }
  for (const donustur::BankaSatiri& b : s.BankaTanimsiz)
    if (b.Kurus <= 0 || !b.KarsiTaraf.empty()) std::abort();
}

// One conversion of the file with the columns the guess proposes.
donustur::Sonuc cevir(const tablo::Tablo& tablo, std::uint8_t secim) {
  // Compiling the parties' patterns would cost more than most conversions.
  static const std::vector<donustur::Taraf> taraflar = donustur::VarsayilanTaraflar();
  donustur::Dosya dosya;
  dosya.Tablo = tablo;
  donustur::Sonuc s;
  switch (secim % 4) {
    case 0:
    case 1: {
      const std::string_view kanal = secim % 4 == 0 ? "trendyol" : "hepsiburada";
      dosya.Esleme.Alanlar = donustur::Tahmin(donustur::PazaryeriAlanlari, tablo);
      dosya.Taraf = kanal;
      donustur::Pazaryeri(s, std::span(&dosya, 1), kanal);
      break;
    }
    case 2:
      dosya.Esleme.Alanlar = donustur::Tahmin(donustur::OdemeAlanlari, tablo);
      dosya.Taraf = "iyzico";
      donustur::Odeme(s, std::span(&dosya, 1), "iyzico");
      break;
    default:
      dosya.Esleme.Alanlar = donustur::Tahmin(donustur::BankaAlanlari, tablo);
      donustur::Banka(s, taraflar, dosya);
      break;
  }
  s.Tamamla();
  return s;
}

}  // namespace

// The three conversions over any table the CSV reader returns. The first byte picks
// the conversion; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  if (boyut == 0) return 0;
  const std::string_view icerik(reinterpret_cast<const char*>(veri) + 1, boyut - 1);
  const temel::HataVeya<tablo::Tablo> tablo = tablo::OkuSayfa(kAd, icerik, "");
  if (!tablo) return 0;
  const donustur::Sonuc s = cevir(*tablo, veri[0]);
  // The same file converts to the same result: nothing may hang on memory or hash order.
  if (!(s == cevir(*tablo, veri[0]))) std::abort();
  switch (veri[0] % 4) {
    case 0:
      pazaryeri(s, *tablo, "trendyol");
      break;
    case 1:
      pazaryeri(s, *tablo, "hepsiburada");
      break;
    case 2:
      odeme(s, *tablo);
      break;
    default:
      banka(s, *tablo);
      break;
  }
  return 0;
}
