#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/sonuc.h"
#include "temel/zaman.h"

namespace donustur {

// The date scope of one file under construction.
struct kapsamSayaci {
  kapsamSayaci(std::string_view dosya, std::string_view kaynak, std::string_view taraf)
      : kapsam{std::string(dosya), std::string(kaynak), std::string(taraf), {}, {}, 0} {}

  DosyaKapsami kapsam;

  void gor(const temel::Zaman& tarih);
  // Always adds the scope, also when no row date was seen.
  void bitir(Sonuc& sonuc) const { sonuc.Kapsam.push_back(kapsam); }
};

// The check totals of one source and side, one per row type text.
class saglamaSayaci {
 public:
  void ekle(Sonuc& sonuc, std::string_view kaynak, std::string_view taraf, std::string_view tur,
            std::int64_t alacak, std::int64_t borc);
  // Appends the totals to the list in the byte order of their type texts.
  void bitir(std::vector<TurSaglama>& liste) const;

 private:
  std::map<std::string, TurSaglama, std::less<>> turler;
};

// The distinct values given to it, the first five kept in order to name them in a
// message.
class degerSayaci {
 public:
  void ekle(std::string_view deger);
  std::size_t farkli() const { return gorulen.size(); }
  // The first values joined by ", ", quoted as %q quotes when asked, then
  // " ve N başka <isim>" for the values not named.
  std::string metin(bool tirnakli, std::string_view isim) const;

 private:
  static constexpr std::size_t kAdlanan = 5;

  std::set<std::string, std::less<>> gorulen;
  std::vector<std::string> ilkler;
};

// The rows of one file left out for being in a foreign currency.
class dovizSayaci {
 public:
  // One more row; the payout reference may be empty.
  void ekle(std::string_view birim, std::string_view yer, std::string_view hakedis);
  // The file's note on its foreign-currency rows, when it has any.
  void bildir(Sonuc& sonuc, std::string_view dosyaAdi) const;

 private:
  static constexpr std::size_t kAdlananHakedis = 5;

  std::int64_t sayilan = 0;
  degerSayaci birimler;
  std::string ilkYer;
  std::vector<std::string> hakedisler;
};

}  // namespace donustur
