/*
 * Turns batch counts into the Turkish messages shown after a batch. parcalar joins only the
 * non-zero counts with ", ". topluMesaji chooses between a failed customer scan, a batch in which
 * nothing changed, and the usual counts. The two automatic texts describe months the program
 * processed on its own.
 */
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "arayuz/klasor/toplu_ic.h"

namespace arayuz {

namespace {

// The counts of the recomputed months, each part only when it counts something.
std::string parcalar(std::size_t hazir, std::size_t eksik, std::size_t durdu,
                     std::size_t yazilamayan) {
  std::vector<std::string> p;
  if (hazir > 0) p.push_back(std::to_string(hazir) + " ayın raporu hazır");
  if (eksik > 0) p.push_back(std::to_string(eksik) + " ayda dosya eksik");
  if (durdu > 0) p.push_back(std::to_string(durdu) + " ay durdu (nedeni sayfanın başında)");
  if (yazilamayan > 0)
    p.push_back(std::to_string(yazilamayan) + " ayın özeti yazılamadı (nedeni sayfanın başında)");
  std::string metin;
  for (const std::string& s : p) {
    if (!metin.empty()) metin += ", ";
    metin += s;
  }
  return metin;
}

}  // namespace

std::string sureMetni(Sure sure) {
  using std::chrono::nanoseconds;
  // Whole seconds, halves away from zero.
  const std::int64_t ns = std::chrono::duration_cast<nanoseconds>(sure).count();
  const std::int64_t yarim = 500'000'000;
  // Example: 1.5 s gives (1.5e9 + 0.5e9) / 1e9 = 2, "2 sn"; 0.4 s gives 0, "1 sn'den kısa"; 125.6
  // s gives 126, "2 dk 6 sn".
  const std::int64_t sn = ns >= 0 ? (ns + yarim) / 1'000'000'000 : -((yarim - ns) / 1'000'000'000);
  if (sn <= 0) return "1 sn'den kısa";
  if (sn < 60) return std::to_string(sn) + " sn";
  return std::to_string(sn / 60) + " dk " + std::to_string(sn % 60) + " sn";
}

std::string topluMesaji(std::size_t sonuc, std::size_t degismeyen, std::size_t eksik,
                        std::size_t durdu, std::size_t yazilamayan, bool klasorHatasi, Sure sure) {
  const std::string son = ". Süre " + sureMetni(sure) + ".";
  // Not a batch in which nothing changed: no month was reached at all.
  if (klasorHatasi && sonuc == 0)
    return "Aylar işlenemedi: çalışma klasöründeki müşteriler okunamadı (nedeni sayfanın "
           "başında)" +
           son;
  // Also taken when no month was reached without a scan error, giving "0 ayın hiçbirinde...".
  if (sonuc == degismeyen)
    return std::to_string(sonuc) +
           " ayın hiçbirinde dosya ya da ayar değişmemiş: rakamlar olduğu gibi duruyor" + son;
  const std::size_t hesaplanan = sonuc - degismeyen;
  // Example: 5 results, 1 unchanged, 1 missing and 1 unwritten give 4 recomputed and 2 ready, "4
  // ay işlendi: 2 ayın raporu hazır, 1 ayda dosya eksik, 1 ayın özeti yazılamadı..."; "işlenemedi"
  // is used once missing plus stopped reach the recomputed count.
  std::string metin =
      std::to_string(hesaplanan) +
      (eksik + durdu < hesaplanan ? " ay işlendi: " : " ay işlenemedi: ") +
      parcalar(hesaplanan - eksik - durdu - yazilamayan, eksik, durdu, yazilamayan) + son;
  if (degismeyen > 0)
    metin += " " + std::to_string(degismeyen) +
             " ayın dosyaları ve ayarları değişmemişti; onlar yeniden hesaplanmadı.";
  return metin;
}

std::string kendiligindenOzeti(std::size_t hesaplanan, std::size_t eksik, std::size_t durdu,
                               std::size_t yazilamayan) {
  return "Program yeni ya da değişen " + std::to_string(hesaplanan) +
         " ayı kendiliğinden işledi: " +
         parcalar(hesaplanan - eksik - durdu - yazilamayan, eksik, durdu, yazilamayan) + ".";
}

std::string kendiligindenMetni(std::span<const std::string> adlar, std::size_t yazilamayan) {
  constexpr std::size_t kGosterilen = 4;
  std::string liste;
  for (std::size_t i = 0; i < adlar.size() && i < kGosterilen; ++i) {
    if (i > 0) liste += ", ";
    liste += adlar[i];
  }
  // Six names show the first four followed by " ve 2 ay daha".
  if (adlar.size() > kGosterilen)
    liste += " ve " + std::to_string(adlar.size() - kGosterilen) + " ay daha";
  std::string metin = "Yeni ya da değişen " + std::to_string(adlar.size()) +
                      " ay kendiliğinden işlendi: " + liste + ".";
  if (yazilamayan > 0) metin += " " + std::to_string(yazilamayan) + " ayın özeti yazılamadı.";
  return metin;
}

}  // namespace arayuz
