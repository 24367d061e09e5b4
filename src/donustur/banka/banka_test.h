#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/banka/banka.h"
#include "donustur/dosya.h"
#include "donustur/dosya_test.h"
#include "donustur/sonuc.h"
#include "donustur/taraf.h"
#include "tablo/tablo.h"
#include "temel/zaman.h"

namespace donustur {

using Metinler = std::vector<std::string>;

inline void PrintTo(const BankaSatiri& s, std::ostream* os) {
  *os << "{" << s.Ref << " | " << s.KarsiTaraf << " | " << s.Aciklama << " | " << s.Kurus << " | "
      << s.Tarih.Bicimle("2006-01-02") << " | " << s.Yer << " | " << s.Dosya << "}";
}

// The columns of a bank statement with a signed amount column.
inline const AlanBasliklari kTutarSutunu{
    {"tarih", "Tarih"}, {"aciklama", "Açıklama"}, {"tutar", "Tutar"}};

// The bank statement of that name in the test data, read as the program reads a file.
inline Dosya bankaDosyasiOku(std::string_view ad, AlanBasliklari alanlar = kTutarSutunu,
                             bool devamBirlestir = false) {
  auto tablo = tablo::Oku(ad, testMetni(ad));
  Dosya dosya;
  if (tablo) {
    dosya.Tablo = std::move(*tablo);
  } else {
    ADD_FAILURE() << tablo.error().Metin();
  }
  dosya.Esleme.Alanlar = std::move(alanlar);
  dosya.Esleme.DevamBirlestir = devamBirlestir;
  return dosya;
}

// One bank file converted with the default counterparties into a fresh result.
inline Sonuc bankaCevir(std::string_view ad, AlanBasliklari alanlar = kTutarSutunu,
                        bool devamBirlestir = false) {
  Sonuc sonuc;
  Dosya dosya = bankaDosyasiOku(ad, std::move(alanlar), devamBirlestir);
  Banka(sonuc, VarsayilanTaraflar(), dosya);
  return sonuc;
}

// A movement of 2026 as the converter keeps it.
inline BankaSatiri hareket(std::string ref, std::string taraf, std::string aciklama,
                           std::int64_t kurus, int ay, int gun, std::string dosya, int satir) {
  return BankaSatiri{
      std::move(ref), std::move(taraf),        std::move(aciklama),
      kurus,          testGunu(2026, ay, gun), dosya + " satır " + std::to_string(satir),
      dosya};
}

// The note on a bank file without a movement of any known party.
inline std::string adsizNotu(const std::string& ad) {
  return ad +
         " dosyasında pazar yeri ya da ödeme kuruluşundan gelen hiçbir hareket bulunamadı. Bu "
         "hesaba ödeme gelmiyorsa doğru; gelmesi gerekiyorsa Açıklama sütununu ve aranacak "
         "kelimeleri kontrol edin.";
}

// An incoming movement of no known party.
inline BankaSatiri tanimsiz(std::int64_t kurus, int ay, int gun, std::string dosya, int satir) {
  return hareket("", "", "", kurus, ay, gun, std::move(dosya), satir);
}

}  // namespace donustur
