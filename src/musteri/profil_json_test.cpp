/*
 * Tests that a profile read from mixed-up JSON is written in its fixed order, that the written
 * text reads back to the same layouts and bytes, and that each kind of unreadable profile gets its
 * own message.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "musteri/musteri.h"

namespace musteri {
namespace {

// Every member and map of the file, maps written out of byte order ("a.csv" before
// "B.csv", "tutarlar" before "ondalik") and member names in another letter case.
constexpr std::string_view kKarisik = R"({
  "SURUM": 2,
  "bilinmeyen": [1, 2],
  "duzenler": [
    {"tur": "pazaryeri", "basliklar": ["İşlem Tarihi", "İşlem Tipi"],
     "kararlar": {"taraf": {"deger": {"taraf": "hepsiburada"}, "zaman": "2026-11-03T10:30:00.123456789+03:00"},
                  "odemeTuru": {"zaman": "2026-11-03T10:30:00.5+03:00", "deger": {"odemeTuru": "Hakediş <&>"}}}},
    {"tur": "odeme", "basliklar": ["Tarih", "Tutar"],
     "kararlar": {"ondalik": {"zaman": "2026-11-01T07:30:00Z", "yeniAdlara": false,
                              "dosyalar": {"a.csv": {"deger": {"ondalik": ","}}, "B.csv": {"deger": {"ondalik": "."}}}}}},
    {"tur": "banka", "basliklar": ["Tarih", "Açıklama", "Giren", "Çıkan"],
     "kararlar": {"tutarlar": {"deger": {"borc": "Çıkan", "alacak": "Giren"}, "etkili": true,
                               "zaman": "2026-11-02T10:30:00+03:00",
                               "dosyalar": {"b.csv": {"tahmin": true}, "a.csv": {"deger": {"borc": "Çıkan", "alacak": "Giren"}, "etkili": true}},
                               "yeniAdlara": true},
                  "devam": {"deger": {"devam": "1"}, "zaman": "2026-11-02T10:30:00+03:00", "etkili": false}}}
  ],
  "Taraflar": "trendyol: dsm\nziraat: ziraat\n",
  "odemeTaraf": "iyzico",
  "pazaryeriTaraf": "trendyol"
})";

// Fixed members come first, layouts keep the order read, and map keys go by bytes, so "B.csv"
// precedes "a.csv" and "devam" precedes "tutarlar". The unknown member and false flags are gone,
// names are in their own case, times keep their fractions and offsets as read, and "<&>" is
// written as is.
constexpr std::string_view kYazilan = R"({
  "surum": 2,
  "pazaryeriTaraf": "trendyol",
  "odemeTaraf": "iyzico",
  "taraflar": "trendyol: dsm\nziraat: ziraat\n",
  "duzenler": [
    {
      "tur": "pazaryeri",
      "basliklar": [
        "İşlem Tarihi",
        "İşlem Tipi"
      ],
      "kararlar": {
        "odemeTuru": {
          "deger": {
            "odemeTuru": "Hakediş <&>"
          },
          "zaman": "2026-11-03T10:30:00.5+03:00"
        },
        "taraf": {
          "deger": {
            "taraf": "hepsiburada"
          },
          "zaman": "2026-11-03T10:30:00.123456789+03:00"
        }
      }
    },
    {
      "tur": "odeme",
      "basliklar": [
        "Tarih",
        "Tutar"
      ],
      "kararlar": {
        "ondalik": {
          "zaman": "2026-11-01T07:30:00Z",
          "dosyalar": {
            "B.csv": {
              "deger": {
                "ondalik": "."
              }
            },
            "a.csv": {
              "deger": {
                "ondalik": ","
              }
            }
          }
        }
      }
    },
    {
      "tur": "banka",
      "basliklar": [
        "Tarih",
        "Açıklama",
        "Giren",
        "Çıkan"
      ],
      "kararlar": {
        "devam": {
          "deger": {
            "devam": "1"
          },
          "zaman": "2026-11-02T10:30:00+03:00"
        },
        "tutarlar": {
          "deger": {
            "alacak": "Giren",
            "borc": "Çıkan"
          },
          "etkili": true,
          "zaman": "2026-11-02T10:30:00+03:00",
          "dosyalar": {
            "a.csv": {
              "deger": {
                "alacak": "Giren",
                "borc": "Çıkan"
              },
              "etkili": true
            },
            "b.csv": {
              "tahmin": true
            }
          },
          "yeniAdlara": true
        }
      }
    }
  ]
})";

TEST(AyarOku, ReadsAndWritesTheWholeProfileInItsOwnOrder) {
  const auto ayar = AyarOku(kKarisik);
  // The input mixes member name case and has an unknown member, and must still read.
  ASSERT_TRUE(ayar.has_value()) << ayar.error().Metin();
  const std::string yazilan = ayar->JSON();
  EXPECT_EQ(yazilan, kYazilan);

  // What was written reads back to the same profile and the same bytes.
  const auto tekrar = AyarOku(yazilan);
  ASSERT_TRUE(tekrar.has_value()) << tekrar.error().Metin();
  EXPECT_EQ(tekrar->Duzenler, ayar->Duzenler);
  // Writing is stable: the second write matches the first byte for byte.
  EXPECT_EQ(tekrar->JSON(), yazilan);
  // A decision time keeps its offset.
  EXPECT_EQ(ayar->Duzenler[0].Kararlar.at("taraf").Zaman.bolge().ofset, 3 * 3600);
}

// Every refusal is one of three messages: broken file, unsupported version, or a layout without
// headers or decisions.
TEST(AyarOku, RefusesWhatItCannotRead) {
  struct Durum {
    std::string_view veri;
    std::string_view hata;
  };
  // The cases show the check order: a read failure first, then the version, then the layout
  // contents. An absent version reads as 0.
  const Durum durumlar[] = {
      {R"({"surum": 1})", "müşteri profili okunamadı: sürümü 1, bu program 2 okur"},
      {R"({"surum": 3, "duzenler": []})", "müşteri profili okunamadı: sürümü 3, bu program 2 okur"},
      {R"({})", "müşteri profili okunamadı: sürümü 0, bu program 2 okur"},
      {R"({"surum": 2, "duzenler": [{"tur": "banka", "basliklar": [],
          "kararlar": {"ondalik": {"deger": {"ondalik": ","}, "zaman": "2026-11-01T07:30:00Z"}}}]})",
       "müşteri profili okunamadı: başlıksız ya da seçimsiz bir düzen var"},
      {R"({"surum": 2, "duzenler": [{"tur": "banka", "basliklar": ["Tarih"], "kararlar": {}}]})",
       "müşteri profili okunamadı: başlıksız ya da seçimsiz bir düzen var"},
      {R"({"surum": 2, "duzenler": [)", "müşteri profili okunamadı: dosya bozuk"},
      {R"({"surum": "2"})", "müşteri profili okunamadı: dosya bozuk"},
      {R"({"surum": 2, "duzenler": [{"tur": "banka", "basliklar": "Tarih"}]})",
       "müşteri profili okunamadı: dosya bozuk"},
      {R"({"surum": 1, "taraflar": 5})", "müşteri profili okunamadı: dosya bozuk"},
  };
  // Each case must fail with exactly its message; the input text is printed on failure.
  for (const Durum& d : durumlar) {
    const auto ayar = AyarOku(d.veri);
    ASSERT_FALSE(ayar.has_value()) << d.veri;
    EXPECT_EQ(ayar.error().Metin(), d.hata) << d.veri;
  }
}

// JSON writes the version constant, not Surum, so a default profile still writes version 2 and
// nothing else.
TEST(Ayar, AnEmptyProfileIsItsVersionAlone) { EXPECT_EQ(Ayar{}.JSON(), "{\n  \"surum\": 2\n}"); }

}  // namespace
}  // namespace musteri
