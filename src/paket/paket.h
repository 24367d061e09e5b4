#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "temel/hata.h"
#include "temel/zaman.h"

// The accountant package of a customer month as named files: the rule for their names
// and the ZIP archive that carries them to the user.
namespace paket {

// One file of a package.
struct Dosya {
  std::string Ad;    // the name inside the package; must pass AdGecerli
  std::string Veri;  // the content
  friend bool operator==(const Dosya&, const Dosya&) = default;
};

// The rule a package file name follows, so that the same name is safe as a file on
// every system and as a ZIP entry: 1 to 100 bytes of "a" to "z", "0" to "9", "-", "_"
// and ".", not beginning or ending with ".", without "..", and not a reserved device
// name before its first ".".
temel::Durum AdGecerli(std::string_view ad);

// Every name valid and none repeated, judged in list order: the first fault found.
temel::Durum adlariDenetle(std::span<const Dosya> dosyalar);

// Takes the bytes of an archive piece by piece; an error stops the writing.
using Yazici = std::function<temel::Durum(std::string_view parca)>;

// Writes the files as a ZIP archive to the writer, one Deflate entry per file in list
// order, each dated with the wall-clock reading of the time in its own zone. With a name
// at fault nothing is written; the writer's first error is returned unchanged and the
// archive is then incomplete. The same files and time always give the same bytes.
temel::Durum Zip(const Yazici& yazici, std::span<const Dosya> dosyalar, const temel::Zaman& zaman);

}  // namespace paket
