#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tablo/csv_ic.h"
#include "tablo/okuyucu_ic.h"

namespace tablo {

namespace {

// The quote, the delimiters and the line breaks are ASCII, and in UTF-8 an ASCII byte
// is never part of a longer character, so walking bytes is walking characters here.
class bolucu {
 public:
  bolucu(std::string_view metin, char ayrac) : metin_(metin), ayrac_(ayrac) {}

  csvBolumu bol() {
    while (i_ < metin_.size()) {
      if (tamamlanan_ > kHucreSiniri)
        return {.kayitlar = {}, .satirlar = {}, .durum = kHucreSiniriAsildi};
      switch (hal_) {
        case hal::alanBasi:
          if (metin_[i_] == '"') {
            hal_ = hal::tirnakli;
            tirnakSatiri_ = satir_;
            ++i_;
            break;
          }
          tirnaksiz();
          break;
        case hal::tirnaksiz:
          tirnaksiz();
          break;
        case hal::tirnakli:
          tirnakli();
          break;
        case hal::tirnakSonrasi:
          if (metin_[i_] == '"') {
            alan_ += '"';
            hal_ = hal::tirnakli;
            ++i_;
            break;
          }
          tirnaksiz();
          break;
      }
    }
    // A last line without a line break is a record; an empty line after the last
    // break is not.
    if (hal_ != hal::alanBasi || !alan_.empty() || !kayit_.empty()) kayitBitir();
    if (hal_ == hal::tirnakli) sonuc_.durum = tirnakSatiri_;
    return std::move(sonuc_);
  }

 private:
  enum class hal { alanBasi, tirnaksiz, tirnakli, tirnakSonrasi };

  // A CR ends a line unless an LF follows, which then ends it.
  bool satirSonuMu(std::size_t i) const {
    return metin_[i] == '\n' ||
           (metin_[i] == '\r' && (i + 1 == metin_.size() || metin_[i + 1] != '\n'));
  }

  // Takes the field's plain characters up to the next delimiter or line break in one
  // piece, then that character.
  void tirnaksiz() {
    std::size_t son = i_;
    while (son < metin_.size() && metin_[son] != ayrac_ && metin_[son] != '\r' &&
           metin_[son] != '\n')
      ++son;
    if (son > i_) {
      alan_.append(metin_.substr(i_, son - i_));
      hal_ = hal::tirnaksiz;
    }
    i_ = son;
    if (i_ == metin_.size()) return;
    if (metin_[i_] == ayrac_) {
      alanBitir();
      hal_ = hal::alanBasi;
    } else if (satirSonuMu(i_)) {
      kayitBitir();
      ++satir_;
      hal_ = hal::alanBasi;
    }
    ++i_;
  }

  // Takes everything up to the next quote, line breaks included.
  void tirnakli() {
    const std::size_t son = std::min(metin_.find('"', i_), metin_.size());
    for (std::size_t i = i_; i < son; ++i)
      if (satirSonuMu(i)) ++satir_;
    alan_.append(metin_.substr(i_, son - i_));
    i_ = son;
    if (i_ == metin_.size()) return;
    hal_ = hal::tirnakSonrasi;
    ++i_;
  }

  void alanBitir() {
    kayit_.push_back({.v = std::move(alan_)});
    alan_.clear();
    ++tamamlanan_;
  }

  void kayitBitir() {
    alanBitir();
    const std::size_t genislik = kayit_.size();
    sonuc_.kayitlar.push_back(std::move(kayit_));
    sonuc_.satirlar.push_back(kayitSatiri_);
    // Records of a table are mostly as wide as the one before.
    kayit_ = {};
    kayit_.reserve(genislik);
    kayitSatiri_ = satir_ + 1;
  }

  std::string_view metin_;
  char ayrac_;
  std::size_t i_ = 0;
  hal hal_ = hal::alanBasi;
  std::string alan_;
  izgaraSatiri kayit_;
  std::int64_t satir_ = 1;
  std::int64_t kayitSatiri_ = 1;
  std::int64_t tirnakSatiri_ = 0;
  std::int64_t tamamlanan_ = 0;
  csvBolumu sonuc_;
};

}  // namespace

csvBolumu csvBol(std::string_view metin, char ayrac) { return bolucu(metin, ayrac).bol(); }

}  // namespace tablo
