#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tablo/csv.h"
#include "tablo/okuyucu.h"

namespace tablo {

namespace {

// The quote, the delimiters and the line breaks are ASCII, and in UTF-8 an ASCII byte
// is never part of a longer character, so walking bytes is walking characters here.
class bolucu {
 public:
  bolucu(std::string_view metin, char ayrac) : metin_(metin), ayrac_(ayrac) {}

  csvBolumu bol() {
    for (i_ = 0; i_ < metin_.size(); ++i_) {
      if (tamamlanan_ > kHucreSiniri)
        return {.kayitlar = {}, .satirlar = {}, .durum = kHucreSiniriAsildi};
      const char c = metin_[i_];
      switch (durum_) {
        case durum::alanBasi:
          if (c == '"') {
            durum_ = durum::tirnakli;
            tirnakSatiri_ = satir_;
          } else {
            tirnaksiz(c);
          }
          break;
        case durum::tirnaksiz:
          tirnaksiz(c);
          break;
        case durum::tirnakli:
          if (c == '"') {
            durum_ = durum::tirnakSonrasi;
          } else {
            alan_ += c;
            if (satirSonuMu(c)) ++satir_;
          }
          break;
        case durum::tirnakSonrasi:
          if (c == '"') {
            alan_ += '"';
            durum_ = durum::tirnakli;
          } else {
            tirnaksiz(c);
          }
          break;
      }
    }
    // A last line without a line break is a record; an empty line after the last
    // break is not.
    if (durum_ != durum::alanBasi || !alan_.empty() || !kayit_.empty()) kayitBitir();
    if (durum_ == durum::tirnakli) sonuc_.durum = tirnakSatiri_;
    return std::move(sonuc_);
  }

 private:
  enum class durum { alanBasi, tirnaksiz, tirnakli, tirnakSonrasi };

  // A CR ends a line unless an LF follows, which then ends it.
  bool satirSonuMu(char c) const {
    return c == '\n' || (c == '\r' && (i_ + 1 == metin_.size() || metin_[i_ + 1] != '\n'));
  }

  void tirnaksiz(char c) {
    if (c == ayrac_) {
      alanBitir();
      durum_ = durum::alanBasi;
    } else if (c == '\r' || c == '\n') {
      if (!satirSonuMu(c)) return;
      kayitBitir();
      ++satir_;
      durum_ = durum::alanBasi;
    } else {
      alan_ += c;
      durum_ = durum::tirnaksiz;
    }
  }

  void alanBitir() {
    kayit_.push_back(std::move(alan_));
    alan_.clear();
    ++tamamlanan_;
  }

  void kayitBitir() {
    alanBitir();
    sonuc_.kayitlar.push_back(std::move(kayit_));
    sonuc_.satirlar.push_back(kayitSatiri_);
    kayit_.clear();
    kayitSatiri_ = satir_ + 1;
  }

  std::string_view metin_;
  char ayrac_;
  std::size_t i_ = 0;
  durum durum_ = durum::alanBasi;
  std::string alan_;
  std::vector<std::string> kayit_;
  std::int64_t satir_ = 1;
  std::int64_t kayitSatiri_ = 1;
  std::int64_t tirnakSatiri_ = 0;
  std::int64_t tamamlanan_ = 0;
  csvBolumu sonuc_;
};

}  // namespace

csvBolumu csvBol(std::string_view metin, char ayrac) { return bolucu(metin, ayrac).bol(); }

}  // namespace tablo
