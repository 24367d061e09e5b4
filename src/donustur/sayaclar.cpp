#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/sayaclar_ic.h"

namespace donustur {

void kapsamSayaci::gor(const temel::Zaman& tarih) {
  if (kapsam.Ilk.SifirMi() || tarih < kapsam.Ilk) kapsam.Ilk = tarih;
  if (tarih > kapsam.Son) kapsam.Son = tarih;
  ++kapsam.Satir;
}

void saglamaSayaci::ekle(Sonuc& sonuc, std::string_view kaynak, std::string_view taraf,
                         std::string_view tur, std::int64_t alacak, std::int64_t borc) {
  auto kayit = turler.find(tur);
  if (kayit == turler.end())
    kayit = turler
                .emplace(tur, TurSaglama{.Kaynak = std::string(kaynak),
                                         .Taraf = std::string(taraf),
                                         .Tur = std::string(tur)})
                .first;
  TurSaglama& toplam = kayit->second;
  ++toplam.Adet;
  sonuc.ekle(toplam.Alacak, alacak, "sağlama satırı");
  sonuc.ekle(toplam.Borc, borc, "sağlama satırı");
}

// std::map orders its std::string keys byte by byte, as unsigned bytes.
void saglamaSayaci::bitir(std::vector<TurSaglama>& liste) const {
  for (const auto& [tur, toplam] : turler) liste.push_back(toplam);
}

}  // namespace donustur
