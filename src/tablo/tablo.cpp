#include "tablo/tablo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tablo/okuyucu_ic.h"
#include "temel/bicim.h"

namespace tablo {

namespace {

// Beyond this many headers a summary names only how many more there are.
constexpr std::size_t kOzetBaslik = 60;

bool bayrak(const std::optional<std::vector<std::vector<bool>>>& bayraklar, std::size_t satir,
            std::size_t sutun) {
  return bayraklar && satir < bayraklar->size() && sutun < (*bayraklar)[satir].size() &&
         (*bayraklar)[satir][sutun];
}

}  // namespace

std::string Tablo::Yer(std::size_t satir) const {
  if (Kayit) return temel::Bicimle("kayıt %d", satir + 1);
  if (satir < Kaynak.size()) return temel::Bicimle("satır %d", Kaynak[satir]);
  // The row number of a table with one header row and no gaps.
  return temel::Bicimle("satır %d", satir + 2);
}

int Tablo::Sutun(std::string_view baslik) const {
  for (std::size_t i = 0; i < Basliklar.size(); ++i)
    if (Basliklar[i] == baslik) return static_cast<int>(i);
  return -1;
}

bool Tablo::SayiMi(std::size_t satir, std::size_t sutun) const {
  return bayrak(Sayi, satir, sutun);
}

bool Tablo::TarihMi(std::size_t satir, std::size_t sutun) const {
  return bayrak(Tarih, satir, sutun);
}

std::string Tablo::BaslikOzeti() const {
  std::string ozet;
  const std::size_t gosterilen = std::min(Basliklar.size(), kOzetBaslik);
  for (std::size_t i = 0; i < gosterilen; ++i) {
    if (i > 0) ozet += " | ";
    ozet += kisaDeger(Basliklar[i]);
  }
  if (Basliklar.size() > kOzetBaslik)
    ozet += temel::Bicimle(" | ve %d başlık daha", Basliklar.size() - kOzetBaslik);
  return ozet;
}

}  // namespace tablo
