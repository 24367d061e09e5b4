#pragma once

#include <cstdint>
#include <functional>
#include <map>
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

}  // namespace donustur
