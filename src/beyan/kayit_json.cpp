/*
 * Converts a declaration record to and from the JSON member layout of "beyan.json". Writing builds
 * an ordered_json whose member order is the order of the assignments below, and leaves out zero
 * and empty settings except the two definition flags. Reading walks the same members through
 * temel's JSON accessors; each TEMEL_ATA returns the first error, so one wrongly typed member
 * fails the whole record. Writer and reader must use the same member names, or a round trip loses
 * the field.
 */
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "beyan/kayit.h"

namespace beyan {

namespace {

// The year is always written; quarter and month only when nonzero, so a year period is
// {"yil":2025} and March 2025 is {"yil":2025,"ay":3}.
nlohmann::ordered_json donemJsonu(const Donem& d) {
  nlohmann::ordered_json j;
  j["yil"] = d.Yil;
  if (d.Ceyrek != 0) j["ceyrek"] = d.Ceyrek;
  if (d.Ay != 0) j["ay"] = d.Ay;
  return j;
}

nlohmann::ordered_json ekranJsonu(const EkranToplami& e) {
  nlohmann::ordered_json j;
  j["donem"] = donemJsonu(e.Donem);
  j["tutar"] = e.Tutar;
  return j;
}

// A whole number kept in an int field. A value beyond int is held at int's limit rather
// than cut to its low bits, so that the validation still sees it out of range.
temel::HataVeya<int> intOku(const temel::JsonNesne& n, std::string_view ad) {
  // The member is read as int64 first so the clamp sees its full value: 4294969321 becomes
  // INT_MAX, which Denetle still rejects as a year.
  TEMEL_ATA(const std::int64_t sayi, n.Tamsayi(ad));
  return static_cast<int>(std::clamp<std::int64_t>(sayi, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Reads the "donem" member of the given object; the three parts go through intOku so an oversized
// part cannot wrap into a valid-looking period.
temel::HataVeya<Donem> donemOku(const temel::JsonNesne& n) {
  TEMEL_ATA(const temel::JsonNesne j, n.Nesne("donem"));
  Donem d;
  TEMEL_ATA(d.Yil, intOku(j, "yil"));
  TEMEL_ATA(d.Ceyrek, intOku(j, "ceyrek"));
  TEMEL_ATA(d.Ay, intOku(j, "ay"));
  return d;
}

temel::HataVeya<std::optional<EkranToplami>> ekranOku(const temel::JsonNesne& n,
                                                      std::string_view ad) {
  // A member that Var reports absent leaves the optional empty; the tests read "kesintiler":null
  // this way.
  if (!n.Var(ad)) return std::nullopt;
  TEMEL_ATA(const temel::JsonNesne j, n.Nesne(ad));
  EkranToplami e;
  TEMEL_ATA(e.Donem, donemOku(j));
  TEMEL_ATA(e.Tutar, j.Tamsayi("tutar"));
  return e;
}

}  // namespace

// The tanim object is always written, with both flags even when false, so an empty record still
// writes {"tanim":{...}}; the round-trip test compares this exact member order.
nlohmann::ordered_json KayitJsonu(const Kayit& k) {
  nlohmann::ordered_json j;
  nlohmann::ordered_json& tanim = j["tanim"];
  if (!k.Tanim.Kanallar.empty()) tanim["kanallar"] = k.Tanim.Kanallar;
  tanim["kdvDahil"] = k.Tanim.KDVDahil;
  tanim["iadeDusulmus"] = k.Tanim.IadeDusulmus;
  if (!k.Rakamlar.empty()) {
    // The array is assigned first and bound by reference, so each figure is appended in the
    // record's own order.
    nlohmann::ordered_json& rakamlar = j["rakamlar"] = nlohmann::ordered_json::array();
    for (const Rakam& r : k.Rakamlar) {
      nlohmann::ordered_json rakam;
      rakam["donem"] = donemJsonu(r.Donem);
      rakam["tutar"] = r.Tutar;
      if (r.PazarDisi != 0) rakam["pazarDisi"] = r.PazarDisi;
      rakamlar.push_back(std::move(rakam));
    }
  }
  if (k.BeyanGunu != 0) j["beyanGunu"] = k.BeyanGunu;
  if (k.NetEsik != 0) j["netEsik"] = k.NetEsik;
  // Written whenever present, even as 0, because a present 0 means no slack while an absent member
  // means the default of 3.
  if (k.KenarGun) j["kenarGun"] = *k.KenarGun;
  if (k.Kesintiler) j["kesintiler"] = ekranJsonu(*k.Kesintiler);
  if (k.Mahsup) j["mahsup"] = ekranJsonu(*k.Mahsup);
  return j;
}

temel::HataVeya<Kayit> KayitJsonOku(const temel::JsonDeger& deger) {
  TEMEL_ATA(const temel::JsonNesne n, deger.Nesne());
  Kayit k;
  TEMEL_ATA(const temel::JsonNesne tanim, n.Nesne("tanim"));
  // Each channel must be a JSON string; a number such as [1] fails the whole read.
  TEMEL_ATA(const std::vector<temel::JsonDeger> kanallar, tanim.Dizi("kanallar"));
  for (const temel::JsonDeger& kanal : kanallar) {
    TEMEL_ATA(std::string metin, kanal.Metin());
    k.Tanim.Kanallar.push_back(std::move(metin));
  }
  TEMEL_ATA(k.Tanim.KDVDahil, tanim.Mantik("kdvDahil"));
  TEMEL_ATA(k.Tanim.IadeDusulmus, tanim.Mantik("iadeDusulmus"));
  TEMEL_ATA(const std::vector<temel::JsonDeger> rakamlar, n.Dizi("rakamlar"));
  for (const temel::JsonDeger& r : rakamlar) {
    TEMEL_ATA(const temel::JsonNesne j, r.Nesne());
    Rakam rakam;
    TEMEL_ATA(rakam.Donem, donemOku(j));
    TEMEL_ATA(rakam.Tutar, j.Tamsayi("tutar"));
    TEMEL_ATA(rakam.PazarDisi, j.Tamsayi("pazarDisi"));
    k.Rakamlar.push_back(rakam);
  }
  TEMEL_ATA(k.BeyanGunu, intOku(n, "beyanGunu"));
  // NetEsik is an int64 field, so it is read directly without the int clamp.
  TEMEL_ATA(k.NetEsik, n.Tamsayi("netEsik"));
  // Read only when present so that an absent member stays nullopt and a present 0 stays 0.
  if (n.Var("kenarGun")) {
    TEMEL_ATA(k.KenarGun, intOku(n, "kenarGun"));
  }
  TEMEL_ATA(k.Kesintiler, ekranOku(n, "kesintiler"));
  TEMEL_ATA(k.Mahsup, ekranOku(n, "mahsup"));
  return k;
}

}  // namespace beyan
