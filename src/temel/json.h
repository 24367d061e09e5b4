#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "temel/hata.h"
#include "temel/zaman.h"

// The program's JSON files. The same value always gives the same bytes, on every run
// and machine, so files can be compared and hashed by their bytes.
//
// Writing: build an nlohmann::ordered_json with the members in the file's order, times
// as Zaman::Rfc3339 text, and the members of each map put in key order by AnahtarSirala:
//
//   nlohmann::ordered_json j;
//   j["surum"] = 2;
//   j["zaman"] = a.Zaman.Rfc3339();
//   j["deger"] = std::move(deger);
//   temel::AnahtarSirala(j["deger"]);
//   const std::string baytlar = temel::JsonYaz(j);
//
// Reading: JsonOku parses the bytes; typed getters read the values, finding members by
// name under simple case folding, the last matching member winning. A missing member
// and null read as the zero value (0, "", false, the zero time, an empty array or
// object); a value of another type is an error.
//
//   TEMEL_ATA(const temel::JsonDeger kok, temel::JsonOku(baytlar));
//   TEMEL_ATA(const temel::JsonNesne nesne, kok.Nesne());
//   TEMEL_ATA(a.Surum, nesne.Tamsayi("surum"));
//   TEMEL_ATA(const std::vector<temel::JsonDeger> dosyalar, nesne.Dizi("dosyalar"));
//   TEMEL_ATA(const temel::JsonNesne deger, nesne.Nesne("deger"));
//   for (const temel::JsonNesne::Uye& u : deger.Uyeler()) ...
namespace temel {

// Two-space indentation, no final line break. Text is written as UTF-8, with only '"',
// '\' and control characters escaped; each invalid byte becomes U+FFFD.
std::string JsonYaz(const nlohmann::ordered_json& deger);
// The same on one line, without spaces.
std::string JsonYazTekSatir(const nlohmann::ordered_json& deger);

// Puts the members of an object in ascending byte order of their names, as the members
// of a map are written. Anything but an object is left as it is.
void AnahtarSirala(nlohmann::ordered_json& nesne);

struct JsonAgaci;
class JsonNesne;

// One value of a parsed text; it keeps the text's values alive.
class JsonDeger {
 public:
  JsonDeger() = default;  // null

  bool BosMu() const;  // null or a missing member

  // Only a JSON integer within 64 bits: 1.5, 1e2, "12" and 2^63 are errors.
  HataVeya<std::int64_t> Tamsayi() const;
  HataVeya<std::string> Metin() const;
  HataVeya<bool> Mantik() const;
  // An RFC 3339 text, with the offset it was written in.
  HataVeya<temel::Zaman> Zaman() const;
  HataVeya<std::vector<JsonDeger>> Dizi() const;
  HataVeya<JsonNesne> Nesne() const;

 private:
  friend class JsonNesne;
  friend HataVeya<JsonDeger> JsonOku(std::string_view baytlar);
  JsonDeger(std::shared_ptr<const JsonAgaci> agac, std::uint32_t dugum)
      : agac_(std::move(agac)), dugum_(dugum) {}

  std::shared_ptr<const JsonAgaci> agac_;  // none for null
  std::uint32_t dugum_ = 0;
};

// An object whose members are found by name under simple case folding (as
// KatlanmisEsit compares); members of other names are ignored.
class JsonNesne {
 public:
  struct Uye {
    std::string_view ad;  // valid while the value lives
    JsonDeger deger;
  };

  JsonNesne() = default;  // empty

  // The last member of the name that is not null, or null when there is none.
  JsonDeger Bul(std::string_view ad) const;
  bool Var(std::string_view ad) const { return !Bul(ad).BosMu(); }

  // The member's value read as JsonDeger reads it; an error names the member.
  HataVeya<std::int64_t> Tamsayi(std::string_view ad) const;
  HataVeya<std::string> Metin(std::string_view ad) const;
  HataVeya<bool> Mantik(std::string_view ad) const;
  HataVeya<temel::Zaman> Zaman(std::string_view ad) const;
  HataVeya<std::vector<JsonDeger>> Dizi(std::string_view ad) const;
  HataVeya<JsonNesne> Nesne(std::string_view ad) const;

  // Every member in the order of the text, repeated names included: the members of a
  // map, whose names are exact keys, and the check of a reader that refuses unknown
  // members.
  std::vector<Uye> Uyeler() const;

 private:
  friend class JsonDeger;
  explicit JsonNesne(JsonDeger deger) : deger_(std::move(deger)) {}

  JsonDeger deger_;
};

// Parses a whole JSON text (nothing but white space after the value). Each invalid
// UTF-8 byte reads as U+FFFD; nesting deeper than 512 arrays and objects is refused.
HataVeya<JsonDeger> JsonOku(std::string_view baytlar);

}  // namespace temel
