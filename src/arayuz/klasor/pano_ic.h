#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calisma/calisma.h"
#include "temel/hata.h"

// The working folder as the dashboard sees it: one record per customer month, read afresh
// on every view, and the row with its state that the pages show of it. Nothing here keeps
// state or writes.
namespace arayuz {

// One customer month as read from the folder.
struct ayKaydi {
  std::string Musteri;
  std::string Ay;  // empty for the one record of a customer without months
  std::optional<calisma::Ozet> Ozet;
  std::string OzetHata;            // why there is no summary
  bool OzetEski = false;           // the summary was written by an earlier version
  std::vector<std::string> Eksik;  // the kinds of file the month lacks now
  bool Eskidi = false;             // settings or files changed after the summary
  bool DosyaDegisti = false;       // the files did; only with Eskidi
  calisma::Ay Klasordeki;          // the month as scanned now
  std::string Iz;                  // the customer's current settings trail
};

// A month as a dashboard row.
struct panoSatiri {
  std::string Musteri;
  std::string Ay;
  std::string AyAdi;
  std::string Durum;  // a key of the state table
  std::string DurumAdi;
  std::string Aciklama;
  std::int64_t AcikAdet = 0;
  std::string Acik;  // empty unless every class carries its amount
  std::int64_t DenetimKalemi = 0;
  std::string Sorulacak;
  std::string SonCalisma;  // "02.01.2006 15:04"
  bool Acilir = false;
  std::string EksikYeri;
  std::string EksikNot;
  std::string KomisyonArtisi;  // the dashboard page fills it
  std::string Gorunen;
  std::string Bakilacak;
};

// The folder's customers and the records of all their months, customer by customer in
// the scan's order.
struct panoOkuma {
  calisma::Tarama Tarama;
  std::vector<ayKaydi> Kayitlar;
};

// Only the scan of the customers can fail; its error comes back unchanged.
temel::HataVeya<panoOkuma> panoOku(const calisma::Klasor& klasor);

// The records of one customer's scanned months; a customer without months gives one
// record with the name alone.
std::vector<ayKaydi> musteriKayitlari(const calisma::Klasor& klasor, std::string_view musteri,
                                      const std::vector<calisma::Ay>& aylar);

panoSatiri panoSatiriOf(const ayKaydi& kayit);

// The name of a state key; empty for another text.
std::string_view panoDurumAdi(std::string_view durum);

// Where the missing kinds of file go, as advice.
std::string eksikYeri(std::span<const std::string> eksik);

// The months automatic processing would run, with the signature of their inputs.
std::vector<calisma::Islenecek> islenecekler(std::span<const ayKaydi> kayitlar);

// The row of a customer without months, for its state icon.
panoSatiri aysiz();

// Calls `is` once for every index below `adet` on at most `isci` tasks of its own, each
// taking the next index as it finishes one; returns when all are done.
void paralelYap(std::size_t adet, std::size_t isci, const std::function<void(std::size_t)>& is);

}  // namespace arayuz
