#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "beyan/tablo.h"
#include "temel/sayi.h"

namespace beyan {

// A payment order of the schedule, by channel and order number. The texts belong to the
// schedule, which the context keeps unchanged while it lives.
struct emirAnahtari {
  std::string_view kanal, no;
  friend auto operator<=>(const emirAnahtari&, const emirAnahtari&) = default;
};

// A payment order of the schedule with its deduction month, the latest deduction month
// of its shares (empty when it has none).
struct emirBilgisi {
  const stopaj::Emir* emir = nullptr;
  std::string_view sonKesinti;
};

// Days covered by one channel's statement files, both ends included, at 00:00 UTC.
struct gunAraligi {
  temel::Zaman bas, son;
};

// The kinds of period, as the index into the sums that depend on the period's extent.
enum donemTuru : std::size_t { kAy, kCeyrek, kYil, kDonemTuruSayisi };

// The sums of one channel and month that the row computation adds up. They wrap, so a
// period's sum is the same whatever order its months are added in; an order's shares
// count as estimated or spread by whether the order reaches outside the month's month,
// quarter or year.
struct ayToplami {
  std::int64_t kesintiMatrah = 0;
  std::int64_t stopajSatiri = 0;
  std::int64_t dagitilamayan = 0;
  std::int64_t satisMatrah = 0;
  std::array<std::int64_t, kDonemTuruSayisi> tahmini{};
  std::array<std::int64_t, kDonemTuruSayisi> yayilan{};
  std::int64_t satisDahil = 0;
  std::int64_t iadeDahil = 0;
  bool oranYok = false;
};

struct eksikSonucu {
  std::vector<std::string> aylar;  // incomplete months, in month order
  std::vector<Kenar> kenarlar;     // in month order, then channel order
};

// The calculation context of one Hazirla call: its inputs, the table being built with
// its schedule, and the indexes that the rows and the explanations look things up in.
struct hesap {
  hesap(std::span<const donustur::Satir> satirlar_, const stopaj::KDVOranlari& kdv_,
        const Kayit& kayit_)
      : satirlar(satirlar_), kdv(kdv_), kayit(kayit_) {}

  std::span<const donustur::Satir> satirlar;
  const stopaj::KDVOranlari& kdv;
  const Kayit& kayit;
  Tablo tablo;
  std::vector<std::string> kanallar;  // every channel found, sorted
  std::map<emirAnahtari, emirBilgisi> emirler;
  std::vector<bool> gec;  // by statement row: a return that came after the declaration
  std::map<std::string, std::vector<gunAraligi>, std::less<>> araliklar;  // by channel
  std::map<std::string, std::map<std::string, ayToplami, std::less<>>, std::less<>>
      toplamlar;  // by channel, then month
  // Known, dated statement rows by month, in row order.
  std::map<std::string, std::vector<std::size_t>, std::less<>> ayinSatirlari;

  void hazirla(std::span<const donustur::DosyaKapsami> kapsam);
  void gecIadeleri();
  std::vector<Donem> donemler() const;
  Satir satir(const Donem& donem, std::span<const std::string> kanalKumesi) const;
  eksikSonucu eksik(std::span<const std::string> aylar,
                    std::span<const std::string> kanalKumesi) const;
  std::vector<Aralik> kapsanan(const std::string& ay,
                               std::span<const std::string> kanalKumesi) const;
  void fark(Satir& satir) const;
  std::optional<Kontrol> kesintiKontrolu() const;
  std::optional<Kontrol> mahsupKontrolu() const;

 private:
  void kapsamKur(std::span<const donustur::DosyaKapsami> kapsam);
  void ayToplamlari();
  // The indexes of the known, dated rows of the months, in row order.
  std::vector<std::size_t> satirSiralari(std::span<const std::string> aylar) const;
  // A row's amount in the terms of the declared figures; nothing without a VAT rate.
  std::optional<std::int64_t> cevir(std::int64_t tutar, std::string_view barkod) const;
  void netNotu(Satir& satir, std::int64_t odenen) const;
  Kontrol kontrol(const EkranToplami& ekran, const std::vector<std::string>& aylar) const;
};

// Whether a sorted list of channel or month keys holds the key.
inline bool icinde(std::span<const std::string> sirali, std::string_view anahtar) {
  return std::ranges::binary_search(sirali, anahtar);
}

// The table's sums are plain 64-bit sums: they wrap rather than overflow.
inline void ekle(std::int64_t& toplam, std::int64_t tutar) {
  toplam = temel::SarmalTopla(toplam, tutar);
}

// The calendar date as recorded, at 00:00 UTC.
temel::Zaman gunu(const temel::Zaman& t);

// Whole days from a to b, rounded; 0 unless b is later than a.
int gunSayisi(const temel::Zaman& a, const temel::Zaman& b);
// a as a percentage of b with one decimal, Turkish style: 1234 of 10000 is "%12,3".
std::string payMetni(std::int64_t a, std::int64_t b);

}  // namespace beyan
