#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace ag {

// A bounded store in insertion order: adding past the limit drops the oldest entry.
// Reading never refreshes an entry, so what was read a moment ago may be the next to
// go. Limits are a few dozen, so a lookup walks the entries.
template <class T>
class SiraliDepo {
 public:
  explicit SiraliDepo(std::size_t sinir) : sinir_(sinir) {}

  void Ekle(std::string id, T deger) {
    ogeler_.emplace_back(std::move(id), std::move(deger));
    if (ogeler_.size() > sinir_) ogeler_.pop_front();
  }
  // For a store read only in order, such as a log.
  void Ekle(T deger) { Ekle(std::string(), std::move(deger)); }

  const T* Bul(std::string_view id) const {
    for (const auto& [anahtar, deger] : ogeler_)
      if (anahtar == id) return &deger;
    return nullptr;
  }

  // Entries as (id, value), oldest first.
  auto begin() const { return ogeler_.begin(); }
  auto end() const { return ogeler_.end(); }
  std::size_t size() const { return ogeler_.size(); }

 private:
  std::size_t sinir_;
  std::deque<std::pair<std::string, T>> ogeler_;
};

}  // namespace ag
