#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calisma/izler_ic.h"
#include "calisma/klasor.h"

namespace calisma::deneme {

// While it lives, the first run that has read the settings of `musteri` is held there
// until `adim` has run: a save landing between a run's reading and its summary.
class AyarlarOkununca {
 public:
  AyarlarOkununca(std::string musteri, std::function<void()> adim)
      : musteri_(std::move(musteri)), adim_(std::move(adim)) {
    ayarlarOkundu = [this](std::string_view okunan) {
      if (okunan == musteri_ && !oldu_.exchange(true)) adim_();
    };
  }
  ~AyarlarOkununca() { ayarlarOkundu = nullptr; }
  AyarlarOkununca(const AyarlarOkununca&) = delete;
  AyarlarOkununca& operator=(const AyarlarOkununca&) = delete;

  bool oldu() const { return oldu_; }

 private:
  std::string musteri_;
  std::function<void()> adim_;
  std::atomic<bool> oldu_{false};
};

// A save of one of the settings a summary's trail covers; `rakam`: it surely changes the
// figures of a month made of the October sample statements.
struct AraKayit {
  std::string ad;
  std::function<temel::Durum(const Klasor&, std::string_view musteri)> kaydet;
  bool rakam;
};

inline std::vector<AraKayit> araKayitlar() {
  const auto oranlar = [](std::string kanal) {
    return [kanal](const Klasor& k, std::string_view m) {
      struct Oran o;
      o.Kanal = kanal;
      o.Kategori = "Giyim";
      o.Oran = 1000;
      o.Baslangic = temel::Zaman::Tarih(2026, 1, 1, 0, 0, 0, 0, temel::UTC);
      return k.OranlarYaz(m, {o});
    };
  };
  return {
      {"audit thresholds",
       [](const Klasor& k, std::string_view m) {
         DenetimAyari ayar;
         ayar.Esikler.EnAzTutar = 100000;
         return k.DenetimAyariYaz(m, ayar);
       },
       false},
      {"agreed rates", oranlar("trendyol"), false},
      // Rates without their channel cannot be read: the month stops.
      {"unreadable rates", oranlar(""), true},
      {"profile",
       [](const Klasor& k, std::string_view m) {
         musteri::Ayar ayar;
         ayar.Surum = 2;
         ayar.Taraflar = "Kargo A.Ş.: kargo";
         return k.AyarYaz(m, ayar);
       },
       true},
  };
}

// The settings every save above changes, back to none.
inline temel::Durum ayarlariSil(const Klasor& k, std::string_view musteri) {
  TEMEL_DENE(k.DenetimAyariYaz(musteri, {}));
  TEMEL_DENE(k.OranlarYaz(musteri, {}));
  musteri::Ayar bos;
  bos.Surum = 2;
  return k.AyarYaz(musteri, bos);
}

// The month's summary as a forced batch makes it under the settings now saved.
inline Ozet temizOzet(const Klasor& k, const std::string& musteri, const std::string& ay) {
  Secenek s;
  s.Simdi = temel::Zaman::Tarih(2026, 11, 2, 9, 0, 0, 0, temel::TRT);
  s.Hepsi = true;
  s.Yalniz = std::set<std::pair<std::string, std::string>>{{musteri, ay}};
  auto toplu = k.TopluCalistir(s);
  EXPECT_TRUE(toplu && toplu->Sonuclar.size() == 1);
  return toplu && toplu->Sonuclar.size() == 1 ? toplu->Sonuclar[0].Ozet : Ozet{};
}

// For each save above: `calistir` runs the month through one road while the save lands
// right after the run read its settings. The summary it leaves must hold the figures and
// the trail of the settings it read; the next batch must run the month again, now under
// the saved settings, and the one after must reuse that summary when it is finished.
inline void araKayitlaDene(const std::string& yol, const std::string& musteri,
                           const std::string& ay, const std::function<void()>& calistir) {
  auto acilan = AcMevcut(yol);
  ASSERT_TRUE(acilan) << acilan.error().Metin();
  const Klasor& k = **acilan;
  for (const AraKayit& kayit : araKayitlar()) {
    SCOPED_TRACE(kayit.ad);
    ASSERT_TRUE(kayit.kaydet(k, musteri));
    const Ozet sonra = temizOzet(k, musteri, ay);
    ASSERT_TRUE(ayarlariSil(k, musteri));
    const Ozet once = temizOzet(k, musteri, ay);
    ASSERT_EQ(once.Durum, kDurumTamam) << once.Hata;
    ASSERT_NE(once.AyarIzi, sonra.AyarIzi);
    if (kayit.rakam) {
      ASSERT_FALSE(AyniRakamlar(once, sonra));
    }

    {
      AyarlarOkununca tut(musteri, [&] { ASSERT_TRUE(kayit.kaydet(k, musteri)); });
      calistir();
      ASSERT_TRUE(tut.oldu());
    }
    auto yazilan = k.OzetOku(musteri, ay);
    ASSERT_TRUE(yazilan) << yazilan.error().Metin();
    EXPECT_EQ(yazilan->AyarIzi, once.AyarIzi);
    EXPECT_TRUE(AyniRakamlar(*yazilan, once));

    Secenek s;
    s.Simdi = once.Zaman;
    s.Yalniz = std::set<std::pair<std::string, std::string>>{{musteri, ay}};
    for (const bool degismedi : {false, sonra.Durum == kDurumTamam}) {
      auto toplu = k.TopluCalistir(s);
      ASSERT_TRUE(toplu && toplu->Sonuclar.size() == 1);
      const Sonuc& sonuc = toplu->Sonuclar[0];
      EXPECT_EQ(sonuc.Degismedi, degismedi);
      EXPECT_EQ(sonuc.Ozet.AyarIzi, sonra.AyarIzi);
      EXPECT_TRUE(AyniRakamlar(sonuc.Ozet, sonra));
    }
    ASSERT_TRUE(ayarlariSil(k, musteri));
  }
}

}  // namespace calisma::deneme
