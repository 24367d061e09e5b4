#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>

#include "arayuz/ay/kayitli_rapor_ic.h"
#include "beyan/beyan.h"
#include "stopaj/stopaj.h"
#include "temel/hata.h"

namespace arayuz {

// A stored report as the pages that follow the customer's settings see it: the stored
// record, shared and unchanged, with the VAT rates, declaration record and settings note
// that stand in for its own beside it.
struct guncelKayit {
  std::shared_ptr<const kayitliRapor> Kayit;
  stopaj::KDVOranlari KDV;
  beyan::Kayit Beyan;
  std::string AyarNotu;  // why the run-time settings are shown; empty when they are current
};

// The stored report with the customer's current VAT rates and declaration record; a
// report of uploaded files or of a candidate keeps its own.
temel::HataVeya<guncelKayit> guncelRapor(std::shared_ptr<const kayitliRapor> k);

// The customer's rates with a single rate typed on a page in place of their single rate;
// the per-product rates stay. Without a typed rate, the customer's rates unchanged.
stopaj::KDVOranlari tekOranla(stopaj::KDVOranlari kdv, const stopaj::KDVOranlari& yazilan);

// The declaration record without its figures when they also cover a channel that the
// month's files lack, with the warning that says so; otherwise the record unchanged and
// no warning.
std::pair<beyan::Kayit, std::string> kayitliKanalSuzgeci(std::span<const std::string> okunan,
                                                         beyan::Kayit kayit);

}  // namespace arayuz
