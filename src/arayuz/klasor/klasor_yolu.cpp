/*
 * The constructor enters the road into the shared batch slot. The destructor clears it under the
 * slot's lock, so a batch that outlives the road finds null there.
 */
#include <utility>

#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/klasor/toplu_ic.h"

namespace arayuz {

KlasorYolu::KlasorYolu(const SayfaCercevesi& cerceve, std::mutex& yukleKilidi_,
                       std::shared_ptr<Toplu> toplu_, MusteriYolu& musteriYolu_)
    : SayfaCercevesi(cerceve),
      yukleKilidi(yukleKilidi_),
      musteriYolu(musteriYolu_),
      toplu(std::move(toplu_)) {
  toplu->klasorYolu = this;
}

KlasorYolu::~KlasorYolu() {
  std::lock_guard kilit(toplu->yolMu);
  toplu->klasorYolu = nullptr;
}

}  // namespace arayuz
