#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arayuz/ortak/gezinti_ic.h"
#include "beyan/beyan.h"
#include "rapor/rapor.h"

namespace arayuz {

struct paketKlasoreVerisi;

// A finished run kept in memory under an id. Shared by pointer and never changed once
// stored.
struct kayitliRapor {
  rapor::Rapor Rapor;
  bool Ornek = false;  // made from the built-in sample month
  std::string Klasor;  // working folder; empty for an upload
  std::string Musteri;
  std::string Ay;  // the folder month, or the single month of an upload's files
  std::map<std::string, std::int64_t> ItirazSuresi;  // channel → days
  beyan::Kayit Beyan;
  bool Aday = false;  // a candidate's pre-review run
  std::vector<std::string> Aylar;
  std::string Oturum;  // the mapping state that made it
  std::string OzetNotu;
  std::string FarkNotu;
  std::vector<std::string> EskiAylar;
  // The result of the last writing of its package into the month's folder: the one field
  // written after storing, under the lock of the report store.
  mutable std::shared_ptr<const paketKlasoreVerisi> PaketSonucu;

  std::string kim() const;
  // The start of every downloaded file's name: "Deniz-Ticaret-2026-10-".
  std::string dosyaOneki() const;
  // The breadcrumb of a page of the report, none for an uploaded month.
  std::optional<yolIzi> iz(std::string_view id, std::string_view sayfa,
                           std::vector<izAdimi> ara) const;
  ayGezintisi ayGezintisiOf(std::string_view id, std::string_view simdiki) const;
  std::optional<birincilIs> birincil(std::string_view id) const;
};

}  // namespace arayuz
