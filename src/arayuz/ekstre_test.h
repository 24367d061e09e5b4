#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arayuz/ay/kayitli_rapor_ic.h"
#include "arayuz/canli_test.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/sunucu_test.h"
#include "beyan/beyan.h"
#include "sistem/gecici_test.h"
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

// October's report of the customer "Deniz" in a working folder, the declaration record
// kept for it and the server that shows the report's pages.
class DenizEkimi : public ::testing::Test {
 protected:
  // The report of the statements as October of "Deniz" in the folder, whose customer
  // folder the fixture makes.
  void ekimRaporu(const std::vector<PazaryeriDosyasi>& dosyalar,
                  const std::filesystem::path& klasor = "musteriler/Deniz") {
    std::filesystem::create_directories(g / klasor);
    rapor = PazaryeriRaporu(dosyalar);
    rapor.Klasor = g.yol().string();
    rapor.Musteri = "Deniz";
    rapor.Ay = "2026-10";
  }
  void kaydet(const beyan::Kayit& k) {
    auto acik = klasorAcik(g.yol().string());
    ASSERT_TRUE(acik) << acik.error().Metin();
    ASSERT_TRUE((*acik)->BeyanKaydiYaz("Deniz", k));
  }
  std::string sakla(kayitliRapor k) {
    return SunucuErisimi::raporSakla(canli.sunucu(), std::move(k));
  }
  HamCevap al(const std::string& yol) { return canli.Iste("GET", canli.Kok() + "rapor/" + yol); }
  // The declaration page's form as the browser posts it, with the changes, to the sub part.
  HamCevap gonder(const std::string& id, const Alanlar& degisiklik,
                  std::string_view alt = "beyan") {
    Alanlar a = FormAlanlari(al(id + "/beyan").govde, "/beyan");
    for (const auto& [ad, deger] : degisiklik) Koy(a, ad, deger);
    return canli.Gonder("rapor/" + id + "/" + std::string(alt), a);
  }

  sistem::deneme::GeciciKlasor g;
  kayitliRapor rapor;
  CanliSunucu canli;
};

}  // namespace arayuz::deneme
