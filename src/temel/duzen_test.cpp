/*
 * Checks DuzenParcala against sample layouts, written as the kind and text of each expected piece
 * in order, and then checks the fraction digit count and offset fields on layouts of a single
 * element. The first test uses only kind and text, so the extra fields play no part there, while
 * the second asserts them directly. The cases cover full layouts, words that merely begin like an
 * element, the "_2006" rule, fractions running into a further digit, every offset form and the
 * empty layout, which gives no pieces.
 */
#include "temel/duzen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace temel {
namespace {

using enum DuzenOgesi;
using Beklenen = std::vector<std::pair<DuzenOgesi, std::string_view>>;

// Keeps only the kind and text of each piece, so expected lists can be written as plain pairs; the
// texts view into `duzen`, which here is always a string literal that outlives the result.
Beklenen Parcalar(std::string_view duzen) {
  Beklenen sonuc;
  for (const DuzenParcasi& p : DuzenParcala(duzen)) sonuc.emplace_back(p.oge, p.metin);
  return sonuc;
}

TEST(Duzen, CutsLayoutsIntoElementsAndLiterals) {
  // Traces of the less obvious cases: in ".0001" the fraction is refused because "1" follows the
  // zeros, and no element matches at ".", "0001" or "001", so ".00" stays literal and "01" is the
  // month. In ".90", "0" follows "9", so there is no fraction and nothing else begins there.
  const std::pair<std::string_view, Beklenen> durumlar[] = {
      {"02.01.2006 15:04",
       {{GunIkiHane, "02"},
        {Metin, "."},
        {AyIkiHane, "01"},
        {Metin, "."},
        {Yil, "2006"},
        {Metin, " "},
        {Saat, "15"},
        {Metin, ":"},
        {DakikaIkiHane, "04"}}},
      {"20060102-1504",
       {{Yil, "2006"},
        {AyIkiHane, "01"},
        {GunIkiHane, "02"},
        {Metin, "-"},
        {Saat, "15"},
        {DakikaIkiHane, "04"}}},
      {"2006-01-02T15:04:05.999999999Z07:00",
       {{Yil, "2006"},
        {Metin, "-"},
        {AyIkiHane, "01"},
        {Metin, "-"},
        {GunIkiHane, "02"},
        {Metin, "T"},
        {Saat, "15"},
        {Metin, ":"},
        {DakikaIkiHane, "04"},
        {Metin, ":"},
        {SaniyeIkiHane, "05"},
        {KesirKirpik, ".999999999"},
        {OfsetZ, "Z07:00"}}},
      {"Monday, January 2 3:4:5 PM MST",
       {{HaftaGunu, "Monday"},
        {Metin, ", "},
        {AyAdi, "January"},
        {Metin, " "},
        {Gun, "2"},
        {Metin, " "},
        {Saat12, "3"},
        {Metin, ":"},
        {Dakika, "4"},
        {Metin, ":"},
        {Saniye, "5"},
        {Metin, " "},
        {OgledenSonra, "PM"},
        {Metin, " "},
        {BolgeAdi, "MST"}}},
      {"Mon Jan _2 03pm 06 002 __2",
       {{HaftaGunuKisa, "Mon"},
        {Metin, " "},
        {AyAdiKisa, "Jan"},
        {Metin, " "},
        {GunBosluklu, "_2"},
        {Metin, " "},
        {Saat12IkiHane, "03"},
        {OgledenSonraKucuk, "pm"},
        {Metin, " "},
        {YilIkiHane, "06"},
        {Metin, " "},
        {YilinGunu, "002"},
        {Metin, " "},
        {YilinGunuBosluklu, "__2"}}},
      // Words that only begin like an element stay literal.
      {"Janet Month", {{Metin, "Janet Month"}}},
      {"_2006", {{Metin, "_"}, {Yil, "2006"}}},
      {"Jan_2", {{AyAdiKisa, "Jan"}, {GunBosluklu, "_2"}}},
      {"789", {{Metin, "789"}}},
      // A fraction's digits may not run on into another digit.
      {".0001", {{Metin, ".00"}, {AyIkiHane, "01"}}},
      {",000x", {{Kesir, ",000"}, {Metin, "x"}}},
      {".9", {{KesirKirpik, ".9"}}},
      {".90", {{Metin, ".90"}}},
      {"-070000 -07:00:00 -0700 -07:00 -07",
       {{Ofset, "-070000"},
        {Metin, " "},
        {Ofset, "-07:00:00"},
        {Metin, " "},
        {Ofset, "-0700"},
        {Metin, " "},
        {Ofset, "-07:00"},
        {Metin, " "},
        {Ofset, "-07"}}},
      {"Z07Z0700", {{OfsetZ, "Z07"}, {OfsetZ, "Z0700"}}},
      {"", {}},
  };
  // The layout is streamed into the failure message so that a failing case names itself.
  for (const auto& [duzen, beklenen] : durumlar) EXPECT_EQ(Parcalar(duzen), beklenen) << duzen;
}

// Each layout here must give exactly one piece; ASSERT_EQ stops the loop before parcalar[0] is
// read from a vector of another size. For ",999999999" the run of 9s ends at index 10, so
// kesirHanesi is 10 − 1 = 9.
TEST(Duzen, OffsetAndFractionForms) {
  struct Durum {
    std::string_view duzen;
    int kesirHanesi, ofsetAlanlari;
    bool ofsetIkiNoktali;
  };
  // Fractions expect zero offset fields and offsets expect zero fraction digits, since
  // DuzenParcasi leaves the fields an element does not use at their defaults.
  const Durum durumlar[] = {
      {".000", 3, 0, false},     {",999999999", 9, 0, false}, {"-07", 0, 1, false},
      {"-0700", 0, 2, false},    {"Z07:00", 0, 2, true},      {"-070000", 0, 3, false},
      {"Z07:00:00", 0, 3, true},
  };
  for (const auto& d : durumlar) {
    const auto parcalar = DuzenParcala(d.duzen);
    ASSERT_EQ(parcalar.size(), 1u) << d.duzen;
    EXPECT_EQ(parcalar[0].kesirHanesi, d.kesirHanesi) << d.duzen;
    EXPECT_EQ(parcalar[0].ofsetAlanlari, d.ofsetAlanlari) << d.duzen;
    EXPECT_EQ(parcalar[0].ofsetIkiNoktali, d.ofsetIkiNoktali) << d.duzen;
  }
}

}  // namespace
}  // namespace temel
