/*
 * Trace texts for a day and a payout cell: a parsed day in the fixed layout, else the trimmed raw
 * text; a readable payout as its integer, else the trimmed cell, and a blank cell as empty.
 */
#include <cstddef>
#include <string>
#include <string_view>

#include "donustur/kopya_ic.h"
#include "temel/metin.h"

namespace donustur {

std::string gunIzi(const temel::HataVeya<temel::Zaman>& tarih, std::string_view ham) {
  if (tarih) return tarih->Bicimle("2006-01-02");
  return std::string(temel::Kirp(ham));
}

std::string hakedisIzi(Dosya& dosya, std::size_t no) {
  const std::string_view hucre = temel::Kirp(dosya.metin(no, "hakedis"));
  if (hucre.empty()) return {};
  const temel::HataVeya<std::int64_t> tutar = dosya.para(no, "hakedis");
  if (tutar) return std::to_string(*tutar);
  return std::string(hucre);
}

}  // namespace donustur
