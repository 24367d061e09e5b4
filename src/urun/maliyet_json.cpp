/*
 * Turns a cost list into a JSON array with one object per cost, and reads such an array back into
 * costs. Reading stops at the first value of the wrong shape and returns no part of the list.
 */
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "temel/json.h"
#include "urun/maliyet.h"

namespace urun {

nlohmann::ordered_json MaliyetlerJsonu(std::span<const Maliyet> maliyetler) {
  nlohmann::ordered_json liste = nlohmann::ordered_json::array();
  for (const Maliyet& m : maliyetler) {
    nlohmann::ordered_json j;
    j["barkod"] = m.Barkod;
    j["maliyetKurus"] = m.MaliyetKurus;
    // Together with the next line, a cargo share given as 0 writes only "kargoVar", which keeps it
    // apart from a share that was never given.
    if (m.KargoKurus != 0) j["kargoKurus"] = m.KargoKurus;
    if (m.KargoVar) j["kargoVar"] = true;
    liste.push_back(std::move(j));
  }
  return liste;
}

temel::HataVeya<std::vector<Maliyet>> MaliyetlerJsonOku(const temel::JsonDeger& deger) {
  // A top-level value that is not an array fails here.
  TEMEL_ATA(const std::vector<temel::JsonDeger> elemanlar, deger.Dizi());
  std::vector<Maliyet> maliyetler;
  maliyetler.reserve(elemanlar.size());
  for (const temel::JsonDeger& e : elemanlar) {
    // An element that is not an object fails the whole read.
    TEMEL_ATA(const temel::JsonNesne nesne, e.Nesne());
    Maliyet m;
    TEMEL_ATA(m.Barkod, nesne.Metin("barkod"));
    TEMEL_ATA(m.MaliyetKurus, nesne.Tamsayi("maliyetKurus"));
    // A member left out by the writer reads back as 0 or false; the round-trip test bears this out
    // for "BC".
    TEMEL_ATA(m.KargoKurus, nesne.Tamsayi("kargoKurus"));
    TEMEL_ATA(m.KargoVar, nesne.Mantik("kargoVar"));
    maliyetler.push_back(std::move(m));
  }
  return maliyetler;
}

}  // namespace urun
