#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/dosya.h"
#include "donustur/sonuc.h"
#include "donustur/taraf.h"
#include "temel/hata.h"
#include "temel/zaman.h"

// Users often load overlapping statements; these recognise the rows and whole
// settlements that several input files of one converter call hold, so that each is
// counted once.
namespace donustur {

// The day part of a row trace: YYYY-MM-DD when the date read, else the trimmed cell.
std::string gunIzi(const temel::HataVeya<temel::Zaman>& tarih, std::string_view ham);
// The hakediş part of a row trace: the amount in kuruş when it reads, else the trimmed
// cell.
std::string hakedisIzi(Dosya& dosya, std::size_t no);

// Single rows repeated across the files of one call.
class kopyaSayaci {
 public:
  // Shows a row to the counter; false when it repeats a row of another file with the
  // same id and trace and is to be dropped. Rows without id have an empty `kimlik`.
  bool gor(std::size_t dosya, std::string_view kimlik, std::string_view iz, std::string_view yer);
  // Reports what was counted; `onek` names the kind of files.
  void bildir(Sonuc& sonuc, std::string_view onek) const;

 private:
  struct kimlikIzi {
    std::string iz;
    std::size_t dosya = 0;
  };
  std::map<std::string, std::size_t, std::less<>> izler;
  std::map<std::string, kimlikIzi, std::less<>> kimlikler;
  std::int64_t ayni = 0;
  std::int64_t farkli = 0;
  std::int64_t birebir = 0;
  std::string ilkFarkli;
  std::string ilkBirebir;
};

// One row of the cross-file step.
struct kopyaAdayi {
  std::size_t dosya = 0;
  std::string ref;  // rows without reference take no part
  std::string iz;
  bool kanit = false;  // a payment row
};

// The references held by several files and what was decided for them.
struct tekKez {
  std::set<std::size_t> atla;         // candidate indexes whose rows are skipped
  std::vector<std::string> tekrar;    // counted from one file
  std::vector<std::string> belirsiz;  // skipped in every file
  std::map<std::string, std::vector<std::size_t>, std::less<>> dosyalari;

  // `ad` the side's display name, `isim` what a reference is called, `ifade` how the
  // files share it.
  void bildir(Sonuc& sonuc, std::span<const Dosya> dosyalar, std::string_view ad,
              std::string_view isim, std::string_view ifade) const;
};

// Settlement mode skips a file's group when it repeats a kept file's group exactly;
// payment-order mode keeps the file whose group covers all others, judged only when a
// payment row repeats.
tekKez ikinciKopyalar(std::span<const kopyaAdayi> adaylar, bool hakedisKipi);

// How a converter's groups are judged and named when several files hold them.
struct kopyaKipi {
  bool hakedis = false;    // settlement mode, else payment-order mode
  std::string_view isim;   // what a group's reference is called
  std::string_view ifade;  // how the files share a group
};

// The cross-file step over the kept rows of a converter call (each carrying its `aday`),
// reported under the display name of the side.
template <class Satir>
tekKez tekrarlananGruplar(Sonuc& sonuc, std::span<const Dosya> dosyalar,
                          const std::vector<Satir>& satirlar, std::string_view taraf,
                          const kopyaKipi& kip) {
  std::vector<kopyaAdayi> adaylar;
  adaylar.reserve(satirlar.size());
  for (const Satir& s : satirlar) adaylar.push_back(s.aday);
  tekKez tek = ikinciKopyalar(adaylar, kip.hakedis);
  tek.bildir(sonuc, dosyalar, TarafAdi(taraf), kip.isim, kip.ifade);
  return tek;
}

}  // namespace donustur
