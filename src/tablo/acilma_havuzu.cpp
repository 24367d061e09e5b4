#include <utility>

#include "tablo/acilma_havuzu_ic.h"
#include "tablo/xlsx_parca_ic.h"

namespace tablo {

void acilmaHavuzu::SirayaGirerekAl(std::int64_t bayt) {
  std::unique_lock kilit(kilit_);
  const std::uint64_t sira = siradaki_++;
  degisti_.wait(kilit, [&] { return sira == verilen_ && bos_ >= bayt; });
  bos_ -= bayt;
  ++verilen_;
  // The next in line may fit in what is left.
  degisti_.notify_all();
}

bool acilmaHavuzu::HemenAl(std::int64_t bayt) {
  const std::lock_guard kilit(kilit_);
  if (siradaki_ != verilen_ || bos_ < bayt) return false;
  bos_ -= bayt;
  return true;
}

void acilmaHavuzu::Birak(std::int64_t bayt) {
  {
    const std::lock_guard kilit(kilit_);
    bos_ += bayt;
  }
  degisti_.notify_all();
}

std::int64_t acilmaHavuzu::Bos() const {
  const std::lock_guard kilit(kilit_);
  return bos_;
}

std::uint64_t acilmaHavuzu::Bekleyen() const {
  const std::lock_guard kilit(kilit_);
  return siradaki_ - verilen_;
}

acilmaHavuzu& ortakHavuz() {
  static acilmaHavuzu havuz(kAcilmaSiniri);
  return havuz;
}

acilmaPayi::acilmaPayi(acilmaHavuzu& havuz, std::int64_t ayrilan)
    : havuz_(&havuz), iddia_(ayrilan), ayrilan_(ayrilan) {
  havuz_->SirayaGirerekAl(ayrilan_);
}

acilmaPayi::acilmaPayi(acilmaPayi&& diger) noexcept
    : havuz_(std::exchange(diger.havuz_, nullptr)),
      iddia_(diger.iddia_),
      ayrilan_(std::exchange(diger.ayrilan_, 0)),
      sayilan_(std::exchange(diger.sayilan_, 0)) {}

acilmaPayi::~acilmaPayi() {
  if (havuz_ != nullptr) havuz_->Birak(ayrilan_);
}

bool acilmaPayi::Say(std::int64_t bayt) {
  sayilan_ += bayt;
  // Room for a part is made from its claim; bytes beyond it land in containers that grow
  // by copying, which hold them twice for a moment.
  const std::int64_t gereken = sayilan_ <= iddia_ ? iddia_ : iddia_ + 2 * (sayilan_ - iddia_);
  if (gereken <= ayrilan_) return true;
  if (!havuz_->HemenAl(gereken - ayrilan_)) return false;
  ayrilan_ = gereken;
  return true;
}

}  // namespace tablo
