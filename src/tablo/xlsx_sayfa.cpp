#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tablo/xlsx_ic.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace tablo {
namespace {

// Where a token inside a cell element sits: only the value, the inline string's texts
// and its runs' texts are read; everything else (the formula among it) is passed over.
enum class hucreYeri : std::uint8_t { diger, deger, satirIci, satirIciMetni, kosu, kosuMetni };

// The cell element being read.
struct hucreKaydi {
  hucreTuru tur = hucreTuru::sayi;
  // What the cell's format makes of a number, for a number.
  sayiBicimi bicim = sayiBicimi::sayi;
  std::string deger;
  // The inline string: texts of its own "t" children, then of its runs.
  std::string satirIciMetin;
  std::string kosuMetni;
  bool satirIciDolu = false;
  // The column, or why the reference gives none; known from the start tag.
  temel::HataVeya<std::int64_t> sutun = 0;
  // The reference as written, kept only for a cell beyond the columns read: should it
  // hold something, its error names it so.
  std::string referans;
  // The inline text is gathered only where the cell can be stored.
  bool satirIciToplanir = false;
};

// One pass over a sheet part. Rows may come in any order; they are put in row order at
// the end.
class sayfaOkuyucu final : public xmlDinleyici {
 public:
  explicit sayfaOkuyucu(const hucreBaglami& baglam)
      : baglam_(baglam), tarihler_(baglam.tarih1904) {}

  temel::Durum basla(std::string_view ad, const xmlNitelikleri& nitelikler) override {
    if (hucreIcinde_) {
      icBasla(ad);
      return {};
    }
    if (adMi(ad, "row")) return satirBasla(nitelikler);
    // A cell before the first row belongs to no row and is passed over.
    if (adMi(ad, "c") && satir_ >= 0) hucreBasla(nitelikler);
    return {};
  }

  temel::Durum bitir(std::string_view) override {
    if (!hucreIcinde_) return {};
    if (!yigin_.empty()) {
      const hucreYeri yer = yigin_.back();
      yigin_.pop_back();
      if (!kayit_.satirIciToplanir) return {};
      if (yer == hucreYeri::satirIciMetni)
        return kacis_.Bitir(kayit_.satirIciMetin, kayit_.kosuMetni.size());
      if (yer == hucreYeri::kosuMetni)
        return kacis_.Bitir(kayit_.kosuMetni, kayit_.satirIciMetin.size());
      return {};
    }
    hucreIcinde_ = false;
    return hucreBitir();
  }

  temel::Durum metin(std::string_view parca) override {
    if (!hucreIcinde_ || yigin_.empty()) return {};
    switch (yigin_.back()) {
      case hucreYeri::deger:
        // The value is refused at the longest cell text, so that one cell cannot hold
        // more of the part than any stored cell may.
        return sinirli(kayit_.deger, parca);
      case hucreYeri::satirIciMetni:
        if (!kayit_.satirIciToplanir) return {};
        return kacis_.Ekle(kayit_.satirIciMetin, parca, kayit_.kosuMetni.size());
      case hucreYeri::kosuMetni:
        if (!kayit_.satirIciToplanir) return {};
        return kacis_.Ekle(kayit_.kosuMetni, parca, kayit_.satirIciMetin.size());
      default:
        return {};
    }
  }

  // Where an element ends is known from the elements open.
  bool bitisAdiIster() const override { return false; }

  bool hucreIcinde() const { return hucreIcinde_; }

  xlsxSayfasi bitti() && {
    if (acik_) kesitKapat();
    if (!sirali_) siraya();
    return xlsxSayfasi(baglam_.ortakMetinler, std::move(hucreler_), std::move(satirlar_),
                       std::move(metinler_), std::move(metinBloklari_));
  }

 private:
  temel::Durum satirBasla(const xmlNitelikleri& nitelikler) {
    if (const auto r = nitelikler.Bul("r")) {
      const auto no = temel::TamSayiOku(*r);
      if (!no || *no < 1 || *no > kSatirSiniri)
        return std::unexpected(temel::Hataf("geçersiz satır numarası %q", *r));
      satir_ = *no - 1;
    } else {
      if (satir_ + 1 >= kSatirSiniri) return std::unexpected(hucreSiniri());
      ++satir_;
    }
    sonrakiSutun_ = 0;
    return {};
  }

  void hucreBasla(const xmlNitelikleri& nitelikler) {
    // The three attributes in one pass; the first of a name counts.
    std::optional<std::string_view> r, t, s;
    nitelikler.Gez([&](std::string_view ad, std::string_view deger) {
      if (adMi(ad, "r") && !r) r = deger;
      if (adMi(ad, "t") && !t) t = deger;
      if (adMi(ad, "s") && !s) s = deger;
    });
    // Type and format are taken apart here, once per cell, for the value read later.
    kayit_.tur = hucreTuruOku(t.value_or(""));
    kayit_.bicim =
        kayit_.tur == hucreTuru::sayi ? stilBicimi(s.value_or(""), baglam_) : sayiBicimi::sayi;
    kayit_.deger.clear();
    kayit_.satirIciMetin.clear();
    kayit_.kosuMetni.clear();
    kayit_.satirIciDolu = false;
    kayit_.referans.clear();
    const std::string_view referans = r.value_or("");
    if (!referans.empty())
      kayit_.sutun = sutunNo(referans);
    else if (sonrakiSutun_ >= kExcelSutunSayisi)
      kayit_.sutun = std::unexpected(hucreSiniri());
    else
      kayit_.sutun = sonrakiSutun_;
    if (kayit_.sutun && *kayit_.sutun >= kSutunSiniri) kayit_.referans = referans;
    kayit_.satirIciToplanir =
        kayit_.tur == hucreTuru::satirIci && kayit_.sutun && *kayit_.sutun < kSutunSiniri;
    hucreIcinde_ = true;
  }

  void icBasla(std::string_view ad) {
    hucreYeri yer = hucreYeri::diger;
    if (yigin_.empty()) {
      if (adMi(ad, "v")) {
        yer = hucreYeri::deger;
        kayit_.deger.clear();
      } else if (adMi(ad, "is")) {
        yer = hucreYeri::satirIci;
      }
    } else if (yigin_.back() == hucreYeri::satirIci) {
      if (adMi(ad, "t")) yer = hucreYeri::satirIciMetni;
      if (adMi(ad, "r")) yer = hucreYeri::kosu;
      kayit_.satirIciDolu = kayit_.satirIciDolu || yer != hucreYeri::diger;
    } else if (yigin_.back() == hucreYeri::kosu && adMi(ad, "t")) {
      yer = hucreYeri::kosuMetni;
    }
    if (yer == hucreYeri::satirIciMetni || yer == hucreYeri::kosuMetni) kacis_ = {};
    yigin_.push_back(yer);
  }

  temel::Durum hucreBitir() {
    if (!kayit_.sutun) return std::unexpected(kayit_.sutun.error());
    const std::int64_t sutun = *kayit_.sutun;
    sonrakiSutun_ = sutun + 1;
    if (sutun >= kSutunSiniri) {
      // Columns this far right are never stored; they only must hold nothing.
      if (kayit_.deger.empty() && !kayit_.satirIciDolu) return {};
      return std::unexpected(
          sagdaDoluHucre(kayit_.referans.empty() ? hucreAdi(satir_, sutun) : kayit_.referans));
    }
    TEMEL_ATA(auto deger,
              hucreDegeri(kayit_.tur, kayit_.bicim, kayit_.deger, baglam_, tarihler_, yapilan_));
    if (kayit_.tur == hucreTuru::satirIci) {
      yapilan_ = kayit_.satirIciMetin;
      yapilan_ += kayit_.kosuMetni;
      deger.v = yapilan_;
    }
    if (auto sayildi = metinSay(metinSayaci_, deger.v); !sayildi) return sayildi;
    if (!acik_ || acikNo_ != static_cast<std::uint32_t>(satir_)) kesitAc();
    const std::uint32_t bayraklar =
        (deger.sayi ? sayfaHucresi::kSayi : 0) | (deger.tarih ? sayfaHucresi::kTarih : 0);
    // A shared string stays where it is; every other text is the cell element's own and
    // is kept with the sheet.
    if (kayit_.tur == hucreTuru::ortak && !deger.v.empty())
      return sakla(sutun, sayfaHucresi(static_cast<std::size_t>(
                                           deger.v.data() - baglam_.ortakMetinler.Tampon().data()),
                                       deger.v.size(), bayraklar | sayfaHucresi::kOrtak));
    const std::uint32_t yer = deger.v.empty() ? 0 : metinler_.Ekle(deger.v);
    return sakla(sutun, sayfaHucresi(yer, deger.v.size(), bayraklar));
  }

  // Cells are kept in runs, one per stretch of row elements of the same number; a row
  // that comes again after another starts a new run.
  temel::Durum sakla(std::int64_t sutun, sayfaHucresi deger) {
    const std::size_t gen = acikHucreler_.size();
    const auto yer = static_cast<std::size_t>(sutun);
    if (yer < gen) {
      acikHucreler_[yer] = deger;
      return {};
    }
    // The row's cells count once, however many runs it has.
    hucreSayisi_ += static_cast<std::int64_t>(std::max(taban_, yer + 1) - std::max(taban_, gen));
    if (hucreSayisi_ > kHucreSiniri) return std::unexpected(hucreSiniri());
    acikHucreler_.resize(yer);
    acikHucreler_.push_back(deger);
    return {};
  }

  void kesitAc() {
    if (acik_) kesitKapat();
    acik_ = true;
    acikNo_ = static_cast<std::uint32_t>(satir_);
    acikMetinBlogu_ = static_cast<std::uint32_t>(metinler_.BlokSayisi());
    if (satir_ > enBuyukSatir_) {
      enBuyukSatir_ = satir_;
      taban_ = 0;
    } else {
      sirali_ = false;
      taban_ = genislik_[acikNo_];
    }
  }

  void kesitKapat() {
    const hucreDeposu::yer yer = hucreler_.Ekle(acikHucreler_);
    satirlar_.push_back({acikNo_, yer});
    // The run's texts begin in the block that was last at its start, if any: a new block
    // is opened only for a text that does not fit.
    if (yer.blok == metinBloklari_.size())
      metinBloklari_.push_back(acikMetinBlogu_ == 0 ? 0 : acikMetinBlogu_ - 1);
    if (genislik_.size() <= acikNo_) genislik_.resize(acikNo_ + 1, 0);
    genislik_[acikNo_] = static_cast<std::uint16_t>(std::max(taban_, acikHucreler_.size()));
    acikHucreler_.clear();
    acik_ = false;
  }

  // The runs in row order, each row's runs laid over one another in the order read: a
  // cell that came again replaces the earlier one, a gap leaves it. The texts are no
  // longer in row order, so none of them goes before the end.
  void siraya() {
    std::vector<std::uint32_t> sira(satirlar_.size());
    for (std::uint32_t i = 0; i < sira.size(); ++i) sira[i] = i;
    std::ranges::stable_sort(sira, {}, [&](std::uint32_t i) { return satirlar_[i].no; });
    hucreDeposu hucreler;
    std::vector<xlsxSayfasi::satir> satirlar;
    for (std::size_t k = 0; k < sira.size();) {
      const std::uint32_t no = satirlar_[sira[k]].no;
      acikHucreler_.assign(genislik_[no], sayfaHucresi());
      for (; k < sira.size() && satirlar_[sira[k]].no == no; ++k) {
        const auto kesit = hucreler_.Satir(satirlar_[sira[k]].hucreler);
        for (std::size_t j = 0; j < kesit.size(); ++j)
          if (kesit[j].var()) acikHucreler_[j] = kesit[j];
      }
      satirlar.push_back({no, hucreler.Ekle(acikHucreler_)});
    }
    acikHucreler_.clear();
    metinBloklari_.clear();
    hucreler_ = std::move(hucreler);
    satirlar_ = std::move(satirlar);
  }

  const hucreBaglami& baglam_;
  std::int64_t satir_ = -1;
  std::int64_t sonrakiSutun_ = 0;
  hucreDeposu hucreler_;
  // The runs of cells in the order read, and after the read the rows.
  std::vector<xlsxSayfasi::satir> satirlar_;
  bool sirali_ = true;
  std::int64_t enBuyukSatir_ = -1;
  // The open run: its row, its cells, the own-text blocks at its start, and how many of
  // its row's cells were counted before it.
  bool acik_ = false;
  std::uint32_t acikNo_ = 0;
  std::vector<sayfaHucresi> acikHucreler_;
  std::uint32_t acikMetinBlogu_ = 0;
  std::size_t taban_ = 0;
  // Per sheet row: how many of its cells are counted, for a row that comes again.
  std::vector<std::uint16_t> genislik_;
  metinDeposu metinler_;
  // Per block of cells, the first block of own texts that its rows or later ones hold.
  std::vector<std::uint32_t> metinBloklari_;
  tarihMetinleri tarihler_;
  // A text made for the cell being read: a percentage, or the inline string.
  std::string yapilan_;
  std::int64_t hucreSayisi_ = 0;
  std::int64_t metinSayaci_ = 0;
  bool hucreIcinde_ = false;
  hucreKaydi kayit_;
  // The escapes of the inline text element being read.
  xKacisCozucu kacis_;
  std::vector<hucreYeri> yigin_;
};

}  // namespace

temel::HataVeya<xlsxSayfasi> sayfaOku(xlsxParcalari& parcalar, std::uint64_t parca,
                                      const hucreBaglami& baglam) {
  sayfaOkuyucu okuyucu(baglam);
  auto durum = parcalar.Akit(parca, okuyucu);
  if (!durum) {
    auto& [hata, okuma] = durum.error();
    // A fault inside one cell element is the cell's own and comes without the prefix.
    if (okuma && !okuyucu.hucreIcinde()) return std::unexpected(temel::Hataf("sayfa: %w", hata));
    return std::unexpected(std::move(hata));
  }
  return std::move(okuyucu).bitti();
}

std::uint32_t metinDeposu::Ekle(std::string_view metin) {
  // A block that holds a text longer than a block takes nothing more.
  if (bloklar_.empty() || dolu_ + metin.size() > bloklar_.back().Boyut()) {
    bloklar_.emplace_back(std::max(kDepoBlogu, metin.size()));
    dolu_ = 0;
  }
  const auto yer = static_cast<std::uint32_t>((bloklar_.size() - 1) << 16 | dolu_);
  if (!metin.empty()) std::memcpy(bloklar_.back().Veri() + dolu_, metin.data(), metin.size());
  dolu_ += metin.size();
  return yer;
}

void metinDeposu::Birak(std::size_t blok) {
  for (; birakilan_ < std::min(blok, bloklar_.size()); ++birakilan_)
    bloklar_[birakilan_] = sistem::Bellek();
}

hucreDeposu::yer hucreDeposu::Ekle(std::span<const sayfaHucresi> satir) {
  if (bloklar_.empty() || dolu_ + satir.size() > kBlokHucresi) {
    bloklar_.emplace_back(kDepoBlogu);
    dolu_ = 0;
  }
  const yer y{static_cast<std::uint32_t>(bloklar_.size() - 1), static_cast<std::uint16_t>(dolu_),
              static_cast<std::uint16_t>(satir.size())};
  // Copied as bytes, which makes the cells live in the block.
  static_assert(std::is_trivially_copyable_v<sayfaHucresi>);
  if (!satir.empty())
    std::memcpy(bloklar_.back().Veri() + dolu_ * sizeof(sayfaHucresi), satir.data(),
                satir.size_bytes());
  dolu_ += satir.size();
  return y;
}

void hucreDeposu::Birak(std::size_t blok) {
  for (; birakilan_ < std::min(blok, bloklar_.size()); ++birakilan_)
    bloklar_[birakilan_] = sistem::Bellek();
}

gorunumSatiri xlsxSayfasi::Satir(std::size_t i) {
  gorunum_.clear();
  const std::string_view ortak = ortak_->Tampon();
  for (const sayfaHucresi& h : hucreler_.Satir(satirlar_[i].hucreler)) {
    std::string_view metin;
    if (h.boy() > 0)
      metin = h.ortak() ? ortak.substr(h.yer(), h.boy()) : metinler_.Metin(h.yer(), h.boy());
    gorunum_.push_back({metin, h.sayi(), h.tarih()});
  }
  return gorunum_;
}

std::size_t xlsxSayfasi::MetinBayti() const {
  std::size_t bayt = 0;
  for (const satir& s : satirlar_)
    for (const sayfaHucresi& h : hucreler_.Satir(s.hucreler)) bayt += h.boy();
  return bayt;
}

void xlsxSayfasi::Birak(std::size_t i) {
  if (i >= satirlar_.size()) return;
  const std::uint32_t blok = satirlar_[i].hucreler.blok;
  hucreler_.Birak(blok);
  if (blok < metinBloklari_.size()) metinler_.Birak(metinBloklari_[blok]);
}

}  // namespace tablo
