#pragma once

#include <string>
#include <vector>

#include "calisma/calisma.h"
#include "temel/hata.h"

// The dashboard's summary of a folder month that was run from the pages.
namespace arayuz {

// The run used choices the profile does not hold and they gave other figures than the
// saved ones: the summary stays as it was.
inline constexpr temel::HataTuru ErrKaydedilmemisSecimler{
    "kaydedilmemiş seçimlerin rakamları özete yazılmadı"};

struct ayOzetiSonucu {
  std::string FarkNotu;                // how the figures differ from the stored summary
  std::vector<std::string> EskiAylar;  // the customer's months run with older choices
  temel::Durum Durum;
};

// How the new summary's figures differ from the stored one's, as a note; empty when the
// stored one did not finish or nothing differs.
std::string ozetFarki(const calisma::Ozet& onceki, const calisma::Ozet& yeni);

}  // namespace arayuz
