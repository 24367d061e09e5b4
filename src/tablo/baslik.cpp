#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tablo/okuyucu_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/ondalik.h"

namespace tablo {

namespace {

// Titles, account details and period lines above a table stay within this many rows.
constexpr std::size_t kAranan = 50;

// Cells of a grid row or views of one: the same rules for both.
template <class Hucre>
bool bos(const Hucre& h) {
  return temel::Kirp(h.v).empty();
}

template <class Satir>
std::size_t doluHucreler(const Satir& satir) {
  std::size_t n = 0;
  for (const auto& h : satir)
    if (!bos(h)) ++n;
  return n;
}

// Thousands points dropped and a decimal comma read as a point, so 1.234,56 is a number.
bool sayiGibi(const hucre& h) {
  if (h.sayi) return true;
  std::string yalin;
  for (const char c : temel::Kirp(h.v)) {
    if (c == '.') continue;
    yalin += c == ',' ? '.' : c;
  }
  return temel::OndalikOku(yalin).has_value();
}

struct basliklar {
  std::vector<std::string> adlar;
  std::vector<std::size_t> sutunlar;  // the grid column of each name
  // Per cell of the header row: it names a column (bytes, read once per data cell).
  std::vector<std::uint8_t> adli;
};

basliklar adlandir(const izgaraSatiri& satir) {
  basliklar b;
  std::unordered_set<std::string> alinan;
  std::unordered_map<std::string, std::int64_t> sonraki;
  for (std::size_t sutun = 0; sutun < satir.size(); ++sutun) {
    std::string ad = temel::BoslukDaralt(satir[sutun].v);
    b.adli.push_back(ad.empty() ? 0 : 1);
    if (ad.empty()) continue;
    if (alinan.contains(ad)) {
      auto [yer, _] = sonraki.try_emplace(ad, 2);
      std::string aday;
      for (;; ++yer->second) {
        aday = temel::Bicimle("%s (%d)", ad, yer->second);
        if (!alinan.contains(aday)) break;
      }
      ++yer->second;
      ad = std::move(aday);
    }
    alinan.insert(ad);
    b.adlar.push_back(std::move(ad));
    b.sutunlar.push_back(sutun);
  }
  return b;
}

temel::Hata genisSatirHatasi(genisSatir g) {
  temel::Hata hata = temel::Hataf(
      "satır %d: başlığı olmayan %s sütununda değer var (%q); sütuna başlık yazın ya da "
      "hücreyi boşaltın",
      g.satir, sutunAdi(g.sutun), kisaDeger(g.deger));
  hata.Ek(std::move(g));
  return hata;
}

// The first of the top rows that holds at least the threshold of non-blank cells, all
// of them text: the widest row's count first, then 60 % of it rounded up.
std::optional<std::size_t> baslikBul(const izgara& satirlar, std::size_t aranan,
                                     std::size_t enGenis) {
  for (const std::size_t esik : {enGenis, (6 * enGenis + 9) / 10})
    for (std::size_t i = 0; i < aranan; ++i) {
      const std::size_t dolu = doluSay(satirlar[i]);
      if (dolu >= 2 && dolu >= esik && yalnizMetin(satirlar[i])) return i;
    }
  return std::nullopt;
}

}  // namespace

std::size_t doluSay(const izgaraSatiri& satir) { return doluHucreler(satir); }
std::size_t doluSay(gorunumSatiri satir) { return doluHucreler(satir); }

izgaraSatiri izgarayaAl(gorunumSatiri satir) {
  izgaraSatiri cizgi;
  cizgi.reserve(satir.size());
  for (const hucreGorunumu& h : satir) cizgi.push_back(hucre{std::string(h.v), h.sayi, h.tarih});
  return cizgi;
}

bool yalnizMetin(const izgaraSatiri& satir) {
  for (const hucre& h : satir)
    if (!bos(h) && sayiGibi(h)) return false;
  return true;
}

namespace {

// The header row and its names, found among the top rows.
struct baslikSatiri {
  std::size_t satir = 0;
  basliklar b;
  std::int64_t gen = 0;
};

temel::HataVeya<baslikSatiri> baslikAra(const izgara& satirlar) {
  const std::size_t aranan = std::min(satirlar.size(), kAranan);
  std::size_t enGenis = 0;
  for (std::size_t i = 0; i < aranan; ++i) enGenis = std::max(enGenis, doluSay(satirlar[i]));
  if (enGenis < 2) return std::unexpected(temel::Hata("dosyada tablo bulunamadı"));
  const auto baslik = baslikBul(satirlar, aranan, enGenis);
  if (!baslik) return std::unexpected(temel::Hata("başlık satırı bulunamadı"));
  basliklar b = adlandir(satirlar[*baslik]);
  const auto gen = static_cast<std::int64_t>(b.sutunlar.back() + 1);
  return baslikSatiri{.satir = *baslik, .b = std::move(b), .gen = gen};
}

std::int64_t kaynakNo(const std::vector<std::int64_t>& kaynak, std::size_t i) {
  return i < kaynak.size() ? kaynak[i] : static_cast<std::int64_t>(i + 1);
}

// Whether every cell of the row is blank: such a row is no data row.
template <class Satir>
bool bosSatir(const Satir& satir) {
  return std::ranges::all_of(satir, [](const auto& h) { return bos(h); });
}

// Hands the cells of a row below the header to `al` trimmed, one per named column in
// their order, with an empty one for each named column past the row's end; a value in a
// column without a header is refused.
template <class Satir, class Al>
temel::Durum veriHucreleri(const Satir& satir, const baslikSatiri& baslik, std::int64_t no,
                           Al&& al) {
  const std::vector<std::uint8_t>& adli = baslik.b.adli;
  std::size_t verilen = 0;
  for (std::size_t sutun = 0; sutun < satir.size(); ++sutun) {
    const auto& h = satir[sutun];
    const std::string_view metin = temel::Kirp(h.v);
    if (sutun < adli.size() && adli[sutun]) {
      al(metin, h.sayi, h.tarih);
      ++verilen;
    } else if (!metin.empty()) {
      return std::unexpected(
          genisSatirHatasi({.satir = no,
                            .sutun = static_cast<std::int64_t>(sutun),
                            .deger = std::string(h.v),
                            .baslikGen = baslik.gen,
                            .satirGen = static_cast<std::int64_t>(satir.size())}));
    }
  }
  for (; verilen < baslik.b.sutunlar.size(); ++verilen) al(std::string_view(), false, false);
  return {};
}

}  // namespace

bool tabloVar(satirKaynagi& satirlar) {
  const std::size_t n = satirlar.SatirSayisi();
  izgara ust;
  for (std::size_t i = 0; i < std::min(n, kAranan); ++i)
    ust.push_back(izgarayaAl(satirlar.Satir(i)));
  const auto baslik = baslikAra(ust);
  if (!baslik) return false;
  bool veri = false;
  for (std::size_t i = baslik->satir + 1; i < n; ++i) {
    const gorunumSatiri satir = satirlar.Satir(i);
    if (bosSatir(satir)) continue;
    if (!veriHucreleri(satir, *baslik, satirlar.No(i), [](std::string_view, bool, bool) {}))
      return false;
    veri = true;
  }
  return veri;
}

std::int64_t doluSatirSay(satirKaynagi& satirlar) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < satirlar.SatirSayisi(); ++i)
    if (doluSay(satirlar.Satir(i)) > 0) ++n;
  return n;
}

struct tabloKurucu::durum {
  // The top rows while the header is still to be found among them.
  izgara ust;
  std::vector<std::int64_t> ustNo;
  std::optional<baslikSatiri> baslik;
  izgaraSonucu sonuc;
  std::optional<temel::Hata> hata;

  bool isaretler = true;
  std::size_t enCok = 0;
  std::size_t bayt = 0;

  void ustSatirlardan() {
    auto bulunan = baslikAra(ust);
    if (!bulunan) {
      hata = std::move(bulunan.error());
      return;
    }
    baslik = std::move(*bulunan);
    sonuc.baslikSatiri = baslik->satir;
    sonuc.baslikGen = baslik->gen;
    Tablo& t = sonuc.tablo;
    t.Basliklar = baslik->b.adlar;
    // Room for every row below the header, so that the row lists never move while they
    // grow to millions.
    const std::size_t yer = enCok > baslik->satir ? enCok - baslik->satir - 1 : 0;
    t.Satirlar.YerAc(yer, yer * t.Basliklar.size(), bayt);
    t.Satirlar.Isaretle(isaretler);
    t.Kaynak.reserve(yer);
    for (std::size_t i = baslik->satir + 1; i < ust.size() && !hata; ++i)
      satirEkle(ust[i], ustNo[i]);
    izgara().swap(ust);
  }

  template <class Satir>
  void satirEkle(Satir& satir, std::int64_t no) {
    if (bosSatir(satir)) return;
    Tablo& t = sonuc.tablo;
    t.Kaynak.push_back(no);
    t.Satirlar.SatirAc();
    // The cells go into the table as they are found good: after a fault the table is
    // never handed out, so a row left half-filled by one does no harm.
    auto alinan =
        veriHucreleri(satir, *baslik, no, [&](std::string_view metin, bool sayi, bool tarih) {
          t.Satirlar.Ekle(metin, isaretler && sayi, isaretler && tarih);
        });
    if (!alinan) {
      hata = std::move(alinan.error());
      return;
    }
    // The table now holds the row's texts; its cells go at once to keep the peak low.
    if constexpr (std::is_same_v<Satir, izgaraSatiri>) izgaraSatiri().swap(satir);
  }
};

tabloKurucu::tabloKurucu(bool isaretler) : d_(std::make_unique<durum>()) {
  d_->isaretler = isaretler;
}
tabloKurucu::tabloKurucu(tabloKurucu&&) noexcept = default;
tabloKurucu::~tabloKurucu() = default;

void tabloKurucu::yerAc(std::size_t satirSayisi, std::size_t bayt) {
  d_->enCok = satirSayisi;
  d_->bayt = bayt;
}

void tabloKurucu::ekle(izgaraSatiri satir, std::int64_t no) {
  if (d_->hata) return;
  if (d_->baslik) {
    d_->satirEkle(satir, no);
    return;
  }
  d_->ust.push_back(std::move(satir));
  d_->ustNo.push_back(no);
  if (d_->ust.size() == kAranan) d_->ustSatirlardan();
}

void tabloKurucu::ekle(gorunumSatiri satir, std::int64_t no) {
  if (d_->hata) return;
  if (d_->baslik) {
    d_->satirEkle(satir, no);
    return;
  }
  // The top rows wait as a grid of their own: they are few.
  ekle(izgarayaAl(satir), no);
}

temel::HataVeya<izgaraSonucu> tabloKurucu::bitir() && {
  if (!d_->baslik && !d_->hata) d_->ustSatirlardan();
  if (d_->hata) return std::unexpected(std::move(*d_->hata));
  return std::move(d_->sonuc);
}

temel::HataVeya<izgaraSonucu> izgaradan(izgara satirlar, const std::vector<std::int64_t>& kaynak) {
  tabloKurucu kurucu;
  kurucu.yerAc(satirlar.size());
  for (std::size_t i = 0; i < satirlar.size(); ++i)
    kurucu.ekle(std::move(satirlar[i]), kaynakNo(kaynak, i));
  return std::move(kurucu).bitir();
}

temel::HataVeya<izgaraSonucu> kaynaktan(satirKaynagi& satirlar) {
  tabloKurucu kurucu;
  kurucu.yerAc(satirlar.SatirSayisi(), satirlar.MetinBayti());
  for (std::size_t i = 0; i < satirlar.SatirSayisi(); ++i) {
    kurucu.ekle(satirlar.Satir(i), satirlar.No(i));
    // The table holds the row's texts now.
    satirlar.Birak(i + 1);
  }
  return std::move(kurucu).bitir();
}

}  // namespace tablo
