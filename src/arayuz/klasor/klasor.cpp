#include "arayuz/ag_ic.h"
#include "arayuz/klasor/hatirlanan_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "sistem/sistem.h"
#include "temel/metin.h"

namespace arayuz {

namespace {

constexpr std::string_view kOnek = "Çalışma klasörü: ";
constexpr std::string_view kKutuyuIsaretle =
    "\"Bu klasör yoksa oluştur\" kutusunu işaretleyip yeniden deneyin.";

// Whether the folder at the path is there and holds nothing; a listing that fails
// counts as not empty, so the user is never told to let the program fill a folder
// it could not look into.
bool bosKlasor(const std::string& yol) {
  auto kok = sistem::Kok::Ac(yol);
  if (!kok) return false;
  auto girdiler = kok->Listele();
  return girdiler.Durum && girdiler.Deger.empty();
}

// Whether the path is to become a working folder: nothing is there, it cannot be listed,
// or it is an empty folder.
bool olusturulacak(const std::string& yol) {
  auto kok = sistem::Kok::Ac(yol);
  if (!kok) return true;
  auto girdiler = kok->Listele();
  return !girdiler.Durum || girdiler.Deger.empty();
}

}  // namespace

temel::HataVeya<std::unique_ptr<calisma::Klasor>> klasorAcik(const std::string& yol) {
  if (yol.empty())
    return std::unexpected(temel::Hata("klasörün yolunu yapıştırın (ör. C:\\Ajans\\Calisma)"));
  return calisma::AcMevcut(yol);
}

std::string klasorHatasiMetni(const std::string& yol, const temel::Hata& hata, bool olustur) {
  std::string metin(kOnek);
  if (hata.Mi(calisma::ErrKlasorYok) && !olustur) {
    metin += hata.Metin();
    metin += ". Klasörü program oluştursun istiyorsanız ";
    metin += kKutuyuIsaretle;
  } else if (!hata.Mi(calisma::ErrCalismaKlasoruDegil)) {
    metin += hata.Metin();
  } else if (!bosKlasor(yol)) {
    metin += yol;
    metin +=
        " klasöründe başka dosyalar var ve bir çalışma klasörü değil. Program dolu bir klasörü "
        "çalışma klasörü yapmaz. Yeni ya da boş bir klasörün yolunu yazın.";
  } else {
    metin += yol;
    metin +=
        " boş bir klasör, henüz bir çalışma klasörü değil. Program onu hazırlasın istiyorsanız ";
    metin += kKutuyuIsaretle;
  }
  return metin;
}

std::string varsayilanKlasor(const Sunucu::KlasorBul& evKlasoru) {
  if (!evKlasoru) return {};
  auto ev = evKlasoru();
  if (!ev || ev->empty()) return {};
  return sistem::YolBirlestir(*ev, kVarsayilanKlasorAdi);
}

void KlasorYolu::klasorOlustur(Yazici& w, const Istek& istek) {
  if (!istek.govde) return ana(w, istek.govde.error().Metin());
  std::string yol(temel::Kirp(istek.FormDegeri("klasor")));
  if (istek.FormDegeri("varsayilan") == "1") yol = varsayilanKlasor(evKlasoru);
  // A relative path would land wherever the program happened to start.
  if (yol.empty() || !sistem::YolMutlak(yol)) return ana(w, std::string(kYolYazin));

  // Any other folder is only opened: the program never fills a folder of the user's with
  // its own.
  const auto ac = olusturulacak(yol) ? &calisma::Ac : &calisma::AcMevcut;
  const auto acilan = ac(yol);
  // Windows makes "Yeni Ajans." as "Yeni Ajans": from here on the folder that exists is
  // the one named, not the text typed.
  const std::string acilanYol = acilan ? (*acilan)->Yol : yol;
  hatirlanan.Hatirla(acilanYol);
  if (!acilan) {
    sablon::AnaVerisi veri;
    veri.Hata = klasorHatasiMetni(yol, acilan.error(), true);
    veri.OlusturSecili = true;
    return anaGoster(w, std::move(veri));
  }
  panoyaDon(w, acilanYol);
}

}  // namespace arayuz
