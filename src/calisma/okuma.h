#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calisma/tarama.h"
#include "donustur/donustur.h"
#include "musteri/musteri.h"
#include "sistem/sistem.h"
#include "tablo/tablo.h"
#include "temel/hata.h"

namespace calisma {

// One statement file of a month, read.
struct Okunan {
  calisma::Dosya Dosya;  // the scan's entry
  tablo::Tablo Tablo;
  // The file's bytes, kept only when the workbook has further sheets holding a table,
  // so that a sheet chosen later is read from the same bytes.
  std::string Veri;
  std::string SHA256;  // 32 bytes

  // The side of the file: its party folder, else the side its headers name, else the
  // default of its kind; empty for a bank file.
  std::string Taraf(std::string_view pazaryeriVarsayilan, std::string_view odemeVarsayilan) const;
};

// The limit of one month's files together and of each of them.
inline constexpr std::size_t kAySiniri = 64u << 20;

// The default sides and bank counterparties of a customer's profile.
struct Varsayilan {
  std::string Pazaryeri;
  std::string Odeme;
  std::vector<donustur::Taraf> Taraflar;
};
temel::HataVeya<Varsayilan> Varsayilanlar(const musteri::Ayar& ayar);

// Reads a file whose status was taken earlier, refusing one swapped or grown past the
// limit since, with the texts a user is shown.
temel::HataVeya<std::string> dosyaOku(const sistem::Kok& kok, std::string_view yol,
                                      const sistem::Bilgi& onceki, std::size_t sinir);

// The root through which one month's files are opened: the month folder itself when it
// can be opened, else the working folder's root.
class AyKoku {
 public:
  AyKoku(const sistem::Kok& ortak, const Ay& ay);
  // The path of a file of the month relative to `kok`.
  std::string_view yol(std::string_view tamYol) const;
  const sistem::Kok& kok() const { return ayri_ ? kendi_ : ortak_; }
  void kapat();

 private:
  const sistem::Kok& ortak_;
  sistem::Kok kendi_;
  std::string onek_;
  bool ayri_ = false;
};

}  // namespace calisma
