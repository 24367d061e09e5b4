#include "calisma/klasor.h"

#include <algorithm>
#include <utility>

#include "calisma/adlar.h"
#include "musteri/musteri.h"
#include "temel/bicim.h"

namespace calisma {

namespace {

// The error of a folder that cannot be used: its text is the message alone, and its
// cause carries the kind so that the kind is found through any further wrapping.
temel::Hata klasorHatasi(const temel::HataTuru& neden, std::string mesaj) {
  return temel::Hata(std::move(mesaj), temel::Hata(std::string(neden.ad), neden));
}

bool gercekKlasor(const sistem::Kok& kok, std::string_view yol) {
  auto bilgi = kok.Bilgi(yol);
  return bilgi && bilgi->Tur == sistem::Tur::Klasor;
}

}  // namespace

temel::HataVeya<std::unique_ptr<Klasor>> Ac(const std::string& yol) {
  if (auto yap = sistem::KlasorleriYap(yol, kKlasorIzni); !yap)
    return std::unexpected(temel::Hataf("çalışma klasörü açılamadı: %w", yap.error()));
  auto kok = sistem::Kok::Ac(yol);
  if (!kok) return std::unexpected(temel::Hataf("çalışma klasörü açılamadı: %w", kok.error()));
  if (auto yap = kok->KlasorYap(kMusteriler, kKlasorIzni);
      !yap && !yap.error().Mi(sistem::ZatenVar))
    return std::unexpected(temel::Hataf("çalışma klasörü açılamadı: %w", yap.error()));
  if (!gercekKlasor(*kok, kMusteriler))
    return std::unexpected(
        temel::Hataf("çalışma klasöründeki %s bir klasör değil ya da bir bağlantı", kMusteriler));
  return std::unique_ptr<Klasor>(new Klasor(std::move(*kok), sistem::AcilanYol(yol)));
}

temel::HataVeya<std::unique_ptr<Klasor>> AcMevcut(const std::string& yol) {
  // The working folder itself may be reached through a link; nothing inside it may.
  if (auto bilgi = sistem::YolBilgisi(yol); !bilgi || bilgi->Tur != sistem::Tur::Klasor)
    return std::unexpected(klasorHatasi(ErrKlasorYok, "klasör bulunamadı: " + yol));
  auto kok = sistem::Kok::Ac(yol);
  if (!kok) return std::unexpected(temel::Hataf("çalışma klasörü açılamadı: %w", kok.error()));
  if (!gercekKlasor(*kok, kMusteriler))
    return std::unexpected(klasorHatasi(
        ErrCalismaKlasoruDegil,
        temel::Bicimle("%s bir çalışma klasörü değil: içinde %s klasörü yok. Yeni bir çalışma "
                       "klasörü için önce içinde %s adında bir klasör açın",
                       yol, kMusteriler, kMusteriler)));
  return std::unique_ptr<Klasor>(new Klasor(std::move(*kok), sistem::AcilanYol(yol)));
}

temel::Durum Klasor::Kapat() { return kok_.Kapat(); }

sistem::Kismi<std::vector<sistem::Girdi>> dizin(const sistem::Kok& kok, std::string_view yol) {
  return yol.empty() ? kok.Listele() : kok.Listele(yol);
}

std::string adiKullanan(const std::vector<sistem::Girdi>& girdiler, std::string_view ad) {
  const std::string anahtar = musteri::DosyaAdi(ad);
  for (const sistem::Girdi& g : girdiler)
    if (musteri::DosyaAdi(g.Ad) == anahtar) return g.Ad;
  return {};
}

temel::HataVeya<std::string> Klasor::MusteriEkle(std::string_view ad) const {
  TEMEL_ATA(std::string temiz, KlasorAdi(ad));
  auto girdiler = dizin(kok_, kMusteriler);
  if (!girdiler.Durum)
    return std::unexpected(
        temel::Hataf("müşteri klasörleri okunamadı: %w", girdiler.Durum.error()));
  if (const std::string kullanan = adiKullanan(girdiler.Deger, temiz); !kullanan.empty())
    return std::unexpected(temel::Hataf(
        "%q adı %q müşterisinin klasörüyle karışır; o müşteriyi kullanın ya da adı ayırt "
        "edilecek biçimde yazın",
        temiz, kullanan));
  if (auto yap = kok_.KlasorYap(std::string(kMusteriler) + "/" + temiz, kKlasorIzni); !yap)
    return std::unexpected(temel::Hataf("müşteri klasörü oluşturulamadı: %w", yap.error()));
  return temiz;
}

bool Klasor::MusteriVar(std::string_view ad) const { return adiylaVar(kMusteriler, ad); }

bool Klasor::adiylaVar(std::string_view ust, std::string_view ad) const {
  // A name holding "/" would reach a folder deeper down, such as a customer's month.
  if (ad.empty() || ad.find('/') != std::string_view::npos) return false;
  // Windows opens "musteriler/ayşe" for the folder "Ayşe": asked by path, it would let a
  // name typed in another letter case stand for the customer in what is then written.
  // The listing gives each name as it is, sorted by bytes.
  const auto girdiler = dizin(kok_, ust);
  const auto bulunan = std::ranges::lower_bound(girdiler.Deger, ad, {}, &sistem::Girdi::Ad);
  return bulunan != girdiler.Deger.end() && bulunan->Ad == ad &&
         bulunan->Tur == sistem::Tur::Klasor;
}

temel::HataVeya<Klasor> Klasor::altKlasor(std::string_view yol, std::string_view gorunen) const {
  if (auto yap = kok_.KlasorYap(yol, kKlasorIzni); !yap && !yap.error().Mi(sistem::ZatenVar))
    return std::unexpected(std::move(yap).error());
  if (auto b = kok_.Bilgi(yol); !b || b->Tur != sistem::Tur::Klasor)
    return std::unexpected(temel::Hataf("%s bir klasör değil ya da bir bağlantı", gorunen));
  auto alt = kok_.AltKok(yol);
  if (!alt) return std::unexpected(temel::Hataf("%s açılamadı: %w", gorunen, alt.error()));
  return Klasor(std::move(*alt), std::string(yol));
}

}  // namespace calisma
