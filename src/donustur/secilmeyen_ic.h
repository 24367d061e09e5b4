#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "donustur/alan.h"
#include "donustur/dosya.h"
#include "donustur/sayaclar_ic.h"
#include "donustur/sonuc.h"

namespace donustur {

// The watch on a column that the user did not choose for a field but that the column
// guess would have chosen: it counts what choosing it would have changed, so the user
// can be told. The rows themselves are converted as if the column were not there.
class secilmeyenSutun {
 public:
  // The watched cell of the row; empty when nothing is watched.
  std::string_view deger(const Dosya& dosya, std::size_t satir) const;
  // One more row, with its value.
  void say(const Dosya& dosya, std::size_t satir, std::string_view deger);
  // The currency watch: counts the rows whose watched cell names a foreign currency,
  // and apart from them the rows whose cell is neither TL nor a known currency.
  void doviz(const Dosya& dosya, std::size_t satir);
  // The currency watch's note, when it counted a row.
  void dovizBildir(Sonuc& sonuc, std::string_view dosyaAdi) const;
  // The type watch's note on refunds written positive, when it counted a row.
  void iadeBildir(Sonuc& sonuc, std::string_view dosyaAdi) const;

 private:
  friend secilmeyenSutun secilmeyen(const Dosya&, std::span<const Alan>, std::string_view);

  std::string digerNotu() const;

  int sutun = -1;
  std::string baslik;
  std::int64_t sayilan = 0;
  std::string ilkYer;
  degerSayaci degerler;
  std::int64_t digerSayilan = 0;
  degerSayaci digerDegerler;
};

// The watch on the field's column as the column guess over the file's field table
// would choose it; nothing is watched when the field has a column in the file.
secilmeyenSutun secilmeyen(const Dosya& dosya, std::span<const Alan> alanlar,
                           std::string_view alan);

}  // namespace donustur
