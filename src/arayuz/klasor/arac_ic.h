#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "arayuz/klasor/pano_ic.h"
#include "arayuz/ortak/gezinti_ic.h"

// The tool picker: the processed months, or the customers, a tool of the job cards
// opens with.
namespace arayuz {

// A processed month the picker offers.
struct aracAyi {
  std::string Musteri;
  std::string Ay;
  std::string AyAdi;
  std::int64_t Kalem = 0;  // deduction items to ask about
  std::int64_t Odeme = 0;  // payments short or not seen in the bank
  std::string Sorulacak;
  bool Bos = false;  // the month's dispute file would hold nothing
};

struct aracVerisi {
  const arac* Arac = nullptr;
  std::string Baslik;
  std::string Klasor;
  std::vector<aracAyi> Aylar;  // by the customer's place in the scan, newest month first
  std::vector<std::string> Musteriler;
};

// The months and customers of the folder's reading that the tool offers.
aracVerisi aracVerisiOf(const arac& a, std::string klasor, const panoOkuma& okunan);

}  // namespace arayuz
