/*
 * Holds the out-of-line parts of the cell store and of Tablo. It builds Hucreler from nested
 * string vectors and looks up cells through hucreNo, which turns any out-of-range position into an
 * empty or false answer. It also holds the growable text arena with its copy and move, and the row
 * place, header search and header summary that messages use.
 */
#include "tablo/tablo.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tablo/okuyucu_ic.h"
#include "temel/bicim.h"

namespace tablo {

namespace {

// Beyond this many headers a summary names only how many more there are.
constexpr std::size_t kOzetBaslik = 60;

}  // namespace

Hucreler::Hucreler(std::initializer_list<std::vector<std::string>> satirlar)
    : Hucreler(std::vector<std::vector<std::string>>(satirlar)) {}

// Each inner vector becomes a row, an empty one included; these cells carry no number or date
// marks.
Hucreler::Hucreler(const std::vector<std::vector<std::string>>& satirlar) {
  for (const std::vector<std::string>& satir : satirlar) {
    SatirAc();
    for (const std::string& h : satir) Ekle(h);
  }
}

bool operator==(SatirGorunumu satir, const std::vector<std::string>& metinler) {
  return std::ranges::equal(satir, metinler);
}

bool operator==(const Hucreler& hucreler, const std::vector<std::vector<std::string>>& metinler) {
  return std::ranges::equal(
      hucreler, metinler,
      [](SatirGorunumu a, const std::vector<std::string>& b) { return a == b; });
}

SatirGorunumu Hucreler::operator[](std::size_t satir) const {
  // A row ends where the next begins, and the last row ends at the last cell: satirBasi_ {0,3,3}
  // with 5 cells gives cells 0–2, none, then 3–4. Nothing here checks satir against size().
  const std::size_t son = satir + 1 < satirBasi_.size() ? satirBasi_[satir + 1] : son_.size();
  return SatirGorunumu(this, satirBasi_[satir], son);
}

std::size_t Hucreler::hucreNo(std::size_t satir, std::size_t sutun) const {
  // son_.size() stands for no cell, so a row past the last or a column past its row's end reads as
  // empty and unmarked.
  if (satir >= satirBasi_.size()) return son_.size();
  const std::size_t son = satir + 1 < satirBasi_.size() ? satirBasi_[satir + 1] : son_.size();
  const std::size_t hucre = satirBasi_[satir] + sutun;
  return hucre < son ? hucre : son_.size();
}

std::string_view Hucreler::Hucre(std::size_t satir, std::size_t sutun) const {
  const std::size_t hucre = hucreNo(satir, sutun);
  return hucre < son_.size() ? metin(hucre) : std::string_view();
}

bool Hucreler::SayiMi(std::size_t satir, std::size_t sutun) const {
  const std::size_t hucre = hucreNo(satir, sutun);
  return hucre < son_.size() && (son_[hucre] & kSayi) != 0;
}

bool Hucreler::TarihMi(std::size_t satir, std::size_t sutun) const {
  const std::size_t hucre = hucreNo(satir, sutun);
  return hucre < son_.size() && (son_[hucre] & kTarih) != 0;
}

void Hucreler::tasti() {
  throw std::length_error("tablo 1 GiB metin ya da 4 Gi hücre sınırını aşıyor");
}

void Hucreler::YerAc(std::size_t satir, std::size_t hucre, std::size_t bayt) {
  satirBasi_.reserve(satir);
  son_.reserve(hucre);
  metin_.yerAc(bayt);
}

Hucreler::metinAlani::metinAlani(const metinAlani& diger) {
  // The copy gets exactly the used bytes as room, not the other arena's spare room.
  yerAc(diger.boy_);
  ekle(diger.gorunum());
}

Hucreler::metinAlani& Hucreler::metinAlani::operator=(const metinAlani& diger) {
  // The copy is built first and then moved in, so a failing allocation leaves this arena
  // unchanged.
  if (this != &diger) *this = metinAlani(diger);
  return *this;
}

Hucreler::metinAlani::metinAlani(metinAlani&& diger) noexcept
    : veri_(std::move(diger.veri_)),
      boy_(std::exchange(diger.boy_, 0)),
      yer_(std::exchange(diger.yer_, 0)) {}

Hucreler::metinAlani& Hucreler::metinAlani::operator=(metinAlani&& diger) noexcept {
  veri_ = std::move(diger.veri_);
  boy_ = std::exchange(diger.boy_, 0);
  yer_ = std::exchange(diger.yer_, 0);
  return *this;
}

void Hucreler::metinAlani::yerAc(std::size_t bayt) {
  // Clamping means an oversized request reserves up to the limit instead of throwing; the throw
  // comes from buyut only when text is actually appended past it.
  bayt = std::min(bayt, kEnCokMetin - boy_);
  if (bayt > yer_ - boy_) buyut(bayt);
}

// Room doubles as the texts outgrow it, so that a table built without a size given
// beforehand still copies each byte a bounded number of times.
void Hucreler::metinAlani::buyut(std::size_t eklenecek) {
  if (eklenecek > kEnCokMetin - boy_) tasti();
  // With 100 bytes used in 128 of room, adding 50 gives max(150, 256) = 256, capped at
  // kEnCokMetin.
  const std::size_t yeni = std::min(std::max(boy_ + eklenecek, 2 * yer_), kEnCokMetin);
  auto veri = std::make_unique_for_overwrite<char[]>(yeni);
  // Only the used bytes are copied, as the rest of the old room was never written.
  if (boy_ > 0) std::memcpy(veri.get(), veri_.get(), boy_);
  veri_ = std::move(veri);
  yer_ = yeni;
}

std::string Tablo::Yer(std::size_t satir) const {
  // Records are counted from 1.
  if (Kayit) return temel::Bicimle("kayıt %d", satir + 1);
  if (satir < Kaynak.size()) return temel::Bicimle("satır %d", Kaynak[satir]);
  // The row number of a table with one header row and no gaps.
  return temel::Bicimle("satır %d", satir + 2);
}

// The first equal header wins, and -1 means none matched.
int Tablo::Sutun(std::string_view baslik) const {
  for (std::size_t i = 0; i < Basliklar.size(); ++i)
    if (Basliklar[i] == baslik) return static_cast<int>(i);
  return -1;
}

std::string Tablo::BaslikOzeti() const {
  std::string ozet;
  const std::size_t gosterilen = std::min(Basliklar.size(), kOzetBaslik);
  for (std::size_t i = 0; i < gosterilen; ++i) {
    if (i > 0) ozet += " | ";
    ozet += kisaDeger(Basliklar[i]);
  }
  // With 65 headers, the first 60 are shown, followed by " | ve 5 başlık daha".
  if (Basliklar.size() > kOzetBaslik)
    ozet += temel::Bicimle(" | ve %d başlık daha", Basliklar.size() - kOzetBaslik);
  return ozet;
}

}  // namespace tablo
