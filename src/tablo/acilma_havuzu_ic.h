#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace tablo {

// The decompressed bytes of all workbooks being read at once in the process, together:
// uploads, the settings page's lists and a batch's workers may each open a workbook at
// the same moment, and what a read holds grows with what it inflates.
//
// A read reserves up front what its archive claims and waits for it holding nothing; it
// never waits once it holds a share, so no read can wait on another that waits in turn.
// Bytes beyond the claim (an archive that lies about its sizes) are taken only from
// what is free at that moment, and count twice.
class acilmaHavuzu {
 public:
  explicit acilmaHavuzu(std::int64_t kapasite) : bos_(kapasite) {}

  // Waits until `bayt` (at most the capacity) is free and every read that came to wait
  // earlier has been served, then takes it.
  void SirayaGirerekAl(std::int64_t bayt);
  // Takes `bayt` when it is free now and no read is waiting; false otherwise.
  bool HemenAl(std::int64_t bayt);
  void Birak(std::int64_t bayt);

  std::int64_t Bos() const;
  // How many reads wait for their share now.
  std::uint64_t Bekleyen() const;

 private:
  mutable std::mutex kilit_;
  std::condition_variable degisti_;
  std::int64_t bos_;
  // Waiting reads are served in the order they came: a large one is not passed for ever
  // by small ones.
  std::uint64_t siradaki_ = 0;
  std::uint64_t verilen_ = 0;
};

// The one pool of the process, as large as one workbook's own budget, so that a read
// alone always gets what it may inflate.
acilmaHavuzu& ortakHavuz();

// One workbook read's share of the pool, given back when the read ends.
class acilmaPayi {
 public:
  // Waits for `ayrilan` bytes (what the archive claims, within one workbook's budget).
  acilmaPayi(acilmaHavuzu& havuz, std::int64_t ayrilan);
  acilmaPayi(acilmaPayi&& diger) noexcept;
  acilmaPayi& operator=(acilmaPayi&&) = delete;
  ~acilmaPayi();

  // Counts `bayt` more inflated: within the claim, else taken twice from what is free
  // now. False when neither holds.
  bool Say(std::int64_t bayt);

 private:
  acilmaHavuzu* havuz_;
  std::int64_t iddia_;
  std::int64_t ayrilan_;
  std::int64_t sayilan_ = 0;
};

}  // namespace tablo
