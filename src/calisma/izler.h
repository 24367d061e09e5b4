#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calisma/girdi.h"
#include "calisma/ozet.h"
#include "calisma/tarama.h"
#include "musteri/musteri.h"
#include "temel/hata.h"

// What shaped a month summary, so that a stored one is reused only while nothing of it
// changed: the program, the customer's settings that change the figures, and the files.
namespace calisma {

// The two parts of a customer's settings trail, as plain text.
struct IzParcalari {
  std::string Profil;    // the profile
  std::string Girdiler;  // the agreed rates and the audit thresholds
};

// The settings trail: 24 hexadecimal characters over both parts.
std::string AyarIzi(std::string_view profil, std::string_view girdiler);

// The settings a month run uses, each read once, and the trail made of exactly what was
// read: a summary records the settings its figures came from, whatever is saved meanwhile.
struct AyAyarlari {
  temel::HataVeya<musteri::Ayar> Profil;
  temel::HataVeya<calisma::Girdiler> Girdiler;
  IzParcalari Izler;

  std::string Iz() const { return AyarIzi(Izler.Profil, Izler.Girdiler); }
};

// The profile part of the trail of a profile as read or as written.
std::string ProfilIzi(const musteri::Ayar& profil);

// The fingerprint of the running program's file, 24 hexadecimal characters; empty when
// the file cannot be read. Made once per process.
std::string yapiIzi();

// A month that automatic processing must run, and the signature of its inputs.
struct Islenecek {
  std::string Musteri;
  std::string Ay;
  std::string Imza;  // 64 hexadecimal characters
  friend bool operator==(const Islenecek&, const Islenecek&) = default;
};

// Whether automatic processing must run the month, from names, sizes and times alone;
// `kayitli` is the stored summary, null when there is none.
std::optional<Islenecek> Islenmeli(std::string_view musteri, const Ozet* kayitli,
                                   std::string_view iz, const Ay& ay);

}  // namespace calisma
