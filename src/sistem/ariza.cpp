/*
 * Turns a system failure into the one sentence a user reads for its kind, with the path in place
 * of %s. It then builds a temel::Hata that keeps the kind and carries the failure attached.
 * YolIcin re-words an error carrying such a failure for another path name. platform::hata sends a
 * platform Sorun through the same route.
 */
#include <utility>

#include "sistem/kok.h"
#include "sistem/platform_ic.h"
#include "temel/bicim.h"

namespace sistem {

namespace {

// One sentence for each kind, whichever system reported it; %s is the user's path.
struct KindCumlesi {
  const temel::HataTuru* tur;
  const char* cumle;
};

// Entries are matched by the address of their kind, and the first match wins.
constexpr KindCumlesi kCumleler[] = {
    {&Yok, "%s bulunamadı; silinmiş ya da taşınmış olabilir, yerini denetleyin"},
    {&ZatenVar, "%s zaten var; başka bir ad verin ya da önce onu kaldırın"},
    {&YolGecersiz,
     "%s bir bağlantı (kısayol) üzerinden gidiyor; bağlantının gösterdiği dosyayı ya da "
     "klasörü kullanın"},
    {&Degisti, "%s okunurken değişti; onu yazan program bitince yeniden deneyin"},
    {&Tutuluyor,
     "%s başka bir program tarafından kullanılıyor; o programı kapatıp yeniden deneyin"},
    {&IzinYok,
     "%s için izniniz yok; dosyanın ya da klasörün izinlerini denetleyin ya da başka bir "
     "klasör seçin"},
    {&SaltOkunur,
     "%s salt okunur bir diskte; yazma korumasını kaldırın ya da yazılabilir bir klasöre "
     "taşıyın"},
    {&DiskDolu, "%s yazılırken disk doldu; diskte yer açıp yeniden deneyin"},
    {&KlasorDegil, "%s bir klasör değil ya da yolundaki bir öğe klasör değil; yolu denetleyin"},
    {&DosyaDegil, "%s bir dosya değil, bir klasör; dosyanın kendisini seçin"},
    {&AdUzun, "%s için ad ya da yol çok uzun; daha kısa bir ad ya da daha üst bir klasör seçin"},
    {&AdGecersiz, "%s bu sistemde bir dosya adı olarak kullanılamaz; başka bir ad verin"},
    {&AdresKullaniliyor,
     "%s adresini başka bir program kullanıyor; o programı kapatın ya da başka bir bağlantı "
     "noktası seçin"},
};

}  // namespace

std::string Cumle(const Ariza& ariza, std::string_view ad) {
  for (const KindCumlesi& k : kCumleler)
    if (k.tur == ariza.Tur) return temel::Bicimle(k.cumle, ad);
  // A kind with no sentence, or no kind at all, gets the generic sentence with the numeric code.
  return temel::Bicimle(
      "%s üzerinde sistem bir hata bildirdi (hata kodu %d); dosyayı ve diski denetleyip "
      "yeniden deneyin",
      ad, ariza.Kod);
}

temel::Hata ArizaHatasi(const Ariza& ariza, std::string_view ad) {
  temel::Hata h = ariza.Tur != nullptr ? temel::Hata(Cumle(ariza, ad), *ariza.Tur)
                                       : temel::Hata(Cumle(ariza, ad));
  // The failure stays attached so that YolIcin can find it later with Bul and re-word it for
  // another path.
  h.Ek(ariza);
  return h;
}

temel::Hata YolIcin(const temel::Hata& hata, std::string_view ad) {
  // The new error is built from the failure alone, so any wrapping text is dropped. An error with
  // no attached failure is returned unchanged.
  if (const Ariza* a = hata.Bul<Ariza>()) return ArizaHatasi(*a, ad);
  return hata;
}

temel::Hata platform::hata(std::string_view yol, const Sorun& sorun) {
  return ArizaHatasi(sorun, yol);
}

}  // namespace sistem
