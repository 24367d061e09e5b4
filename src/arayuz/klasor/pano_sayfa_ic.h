#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/klasor/pano_ic.h"

// The agency dashboard: the customers of a working folder with their newest months, what
// the bookkeeper is to do next, the totals, and the state of the batch that runs them.
namespace arayuz {

// A listed customer with its visible rows, newest month first.
struct panoMusterisi {
  std::string Ad;
  std::vector<panoSatiri> Satirlar;
  std::size_t Gizli = 0;  // older rows left out of the list
  std::int64_t Bekleyen = 0;
};

// One to-do item; `Tur` is "islenecek", "gelen", "aysiz", "durdu" or "eksik".
struct beklenen {
  std::string Musteri;
  std::string Ay;
  std::string AyAdi;
  std::string Tur;
  std::string Metin;
  std::string Yer;
};

// The filters of a dashboard request, as typed.
struct panoSuzgeci {
  std::string Ara;  // trimmed
  bool Acik = false;
  bool Tum = false;
  std::string Ac;  // the customer whose months are all shown
};

inline constexpr std::size_t kSonAy = 3;

struct panoVerisi {
  std::string Klasor;
  std::vector<panoMusterisi> Musteriler;
  std::vector<beklenen> Beklenenler;
  std::vector<std::string> Notlar;
  std::string Hata;
  std::size_t MusteriSayisi = 0;
  std::size_t AySayisi = 0;  // before the three-month cut
  std::size_t GizliAy = 0;
  panoSuzgeci Suzgec;
  std::string Toplam;  // empty when the sum does not fit
  std::string ToplamAcik;
  bool TutarVar = false;
  std::int64_t ToplamAdet = 0;
  std::int64_t ToplamKalem = 0;
  std::size_t EskiAySayisi = 0;
  bool IslenmisVar = false;
  bool Otomatik = false;
  bool OtomatikVar = false;
  std::size_t Islenecek = 0;
  std::vector<GunlukSatiri> Gunluk;
  std::vector<std::string> Yazilamayanlar;
  bool Calisiyor = false;
  std::size_t Bitti = 0;
  std::size_t ToplamAy = 0;
  std::string Mesaj;

  bool SuzgecVar() const { return !Suzgec.Ara.empty() || Suzgec.Acik; }
};

// The rows, to-do items, notes and totals of the folder's records under the filters;
// `otomatik` tells whether the folder processes its months on its own.
panoVerisi panoVerisiOf(std::string klasor, const panoOkuma& okunan, panoSuzgeci suzgec,
                        bool otomatik);

// A customer name and a month key joined by "/", split at the last "/"; none when there
// is none or it stands first or last.
std::optional<std::pair<std::string, std::string>> kimCoz(std::string_view kim);

}  // namespace arayuz
