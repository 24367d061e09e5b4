#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arayuz/canli_test.h"
#include "arayuz/kayitli_rapor_ic.h"
#include "tablo/tablo.h"
#include "uygula/uygula.h"

// Reports made by real runs of small marketplace statements written in the test.
namespace arayuz::deneme {

// A marketplace statement with its header; each row "date;type;debit;credit;order;payday".
inline std::string PazaryeriEkstresi(std::initializer_list<std::string_view> satirlar) {
  std::string s = "İşlem Tarihi;İşlem Tipi;Borç;Alacak;Ödeme Emri No;Ödeme Tarihi\n";
  for (std::string_view r : satirlar) (s += r) += '\n';
  return s;
}

// A statement and the channel it is read as; its file name is the channel + ".csv".
struct PazaryeriDosyasi {
  std::string taraf;
  std::string icerik;
};

// The report of a run of the statements without a bank file, as the server stores it.
inline kayitliRapor PazaryeriRaporu(const std::vector<PazaryeriDosyasi>& dosyalar) {
  uygula::Girdi g;
  for (const PazaryeriDosyasi& e : dosyalar) {
    donustur::Dosya d;
    auto t = tablo::Oku(e.taraf + ".csv", e.icerik);
    EXPECT_TRUE(t) << t.error().Metin();
    d.Tablo = *t;
    d.Esleme = uygula::OtomatikEsleme(uygula::TurPazaryeri, d.Tablo);
    d.Taraf = e.taraf;
    g.Pazaryeri.push_back(std::move(d));
  }
  g.BankaGerekmez = true;
  auto r = uygula::Calistir(CanliSunucu::Saat(), std::move(g));
  EXPECT_TRUE(r) << r.error().Metin();
  kayitliRapor k;
  k.Rapor = std::move(*r);
  return k;
}

}  // namespace arayuz::deneme
