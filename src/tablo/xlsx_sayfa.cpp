#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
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
  std::string referans;
  std::string tur;
  std::string stil;
  std::string deger;
  // The inline string: texts of its own "t" children, then of its runs.
  std::string satirIciMetin;
  std::string kosuMetni;
  bool satirIciDolu = false;
  // The column, or why the reference gives none; known from the start tag.
  temel::HataVeya<std::int64_t> sutun = 0;
  // The inline text is gathered only where the cell can be stored.
  bool satirIciToplanir = false;
};

// One pass over a sheet part. Rows may come in any order; they are put in row order at
// the end.
class sayfaOkuyucu final : public xmlDinleyici {
 public:
  // `boyut` is the part's claimed size: room is made once from it, as far as the limits
  // allow, since a stored cell takes at least four bytes ("<c/>") and no cell's text is
  // longer than its element. Room not written to costs no memory.
  sayfaOkuyucu(const hucreBaglami& baglam, std::uint64_t boyut) : baglam_(baglam) {
    hucreler_.reserve(static_cast<std::size_t>(
        std::min<std::uint64_t>(boyut / 4, static_cast<std::uint64_t>(kHucreSiniri))));
    metinler_.reserve(static_cast<std::size_t>(
        std::min<std::uint64_t>(boyut, static_cast<std::uint64_t>(kMetinSiniri))));
  }
  // A reader that hands each row to the table build as soon as the next row starts, as
  // long as rows come in order; `sirasiz` tells when one did not and the read stopped.
  explicit sayfaOkuyucu(const hucreBaglami& baglam, tabloKurucu& kurucu)
      : baglam_(baglam), kurucu_(&kurucu) {}

  temel::Durum basla(std::string_view ad, const xmlNitelikleri& nitelikler) override {
    if (hucreIcinde_) {
      icBasla(ad);
      return {};
    }
    if (ad == "row") return satirBasla(nitelikler);
    // A cell before the first row belongs to no row and is passed over.
    if (ad == "c" && satir_ >= 0) hucreBasla(nitelikler);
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

  bool hucreIcinde() const { return hucreIcinde_; }
  bool sirasiz() const { return sirasiz_; }

  // The last row goes to the table build.
  void sonSatir() {
    if (!satirlar_.empty()) besle();
  }

  xlsxSayfasi bitti() && {
    if (!satirlar_.empty()) kesitKapat();
    if (!sirali_) siraya();
    return xlsxSayfasi(baglam_.ortakMetinler, std::move(hucreler_), std::move(satirlar_),
                       std::move(metinler_));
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
      if (ad == "r" && !r) r = deger;
      if (ad == "t" && !t) t = deger;
      if (ad == "s" && !s) s = deger;
    });
    kayit_.referans = r.value_or("");
    kayit_.tur = t.value_or("");
    kayit_.stil = s.value_or("");
    kayit_.deger.clear();
    kayit_.satirIciMetin.clear();
    kayit_.kosuMetni.clear();
    kayit_.satirIciDolu = false;
    if (!kayit_.referans.empty())
      kayit_.sutun = sutunNo(kayit_.referans);
    else if (sonrakiSutun_ >= kExcelSutunSayisi)
      kayit_.sutun = std::unexpected(hucreSiniri());
    else
      kayit_.sutun = sonrakiSutun_;
    kayit_.satirIciToplanir =
        kayit_.tur == "inlineStr" && kayit_.sutun && *kayit_.sutun < kSutunSiniri;
    hucreIcinde_ = true;
  }

  void icBasla(std::string_view ad) {
    hucreYeri yer = hucreYeri::diger;
    if (yigin_.empty()) {
      if (ad == "v") {
        yer = hucreYeri::deger;
        kayit_.deger.clear();
      } else if (ad == "is") {
        yer = hucreYeri::satirIci;
      }
    } else if (yigin_.back() == hucreYeri::satirIci) {
      if (ad == "t") yer = hucreYeri::satirIciMetni;
      if (ad == "r") yer = hucreYeri::kosu;
      kayit_.satirIciDolu = kayit_.satirIciDolu || yer != hucreYeri::diger;
    } else if (yigin_.back() == hucreYeri::kosu && ad == "t") {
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
    TEMEL_ATA(auto deger, hucreDegeri(kayit_.tur, kayit_.stil, kayit_.deger, baglam_, yapilan_));
    if (kayit_.tur == "inlineStr") {
      yapilan_ = kayit_.satirIciMetin;
      yapilan_ += kayit_.kosuMetni;
      deger.v = yapilan_;
    }
    if (auto sayildi = metinSay(metinSayaci_, deger.v); !sayildi) return sayildi;
    // The row's run is open before the text is kept: opening it may hand the row before
    // to the table and start the texts afresh.
    if (satirlar_.empty() || satirlar_.back().no != static_cast<std::uint32_t>(satir_))
      TEMEL_DENE(kesitAc());
    const std::uint32_t bayraklar =
        (deger.sayi ? sayfaHucresi::kSayi : 0) | (deger.tarih ? sayfaHucresi::kTarih : 0);
    // A shared string stays where it is; every other text is the cell element's own and
    // is kept with the sheet.
    if (kayit_.tur == "s" && !deger.v.empty())
      return sakla(sutun, sayfaHucresi(static_cast<std::size_t>(
                                           deger.v.data() - baglam_.ortakMetinler.Tampon().data()),
                                       deger.v.size(), bayraklar | sayfaHucresi::kOrtak));
    const std::size_t yer = metinler_.size();
    metinler_ += deger.v;
    return sakla(sutun, sayfaHucresi(yer, deger.v.size(), bayraklar));
  }

  // Cells are kept in runs, one per stretch of row elements of the same number; a row
  // that comes again after another starts a new run.
  temel::Durum sakla(std::int64_t sutun, sayfaHucresi deger) {
    const std::size_t bas = satirlar_.back().bas;
    const std::size_t gen = hucreler_.size() - bas;
    const auto yer = static_cast<std::size_t>(sutun);
    if (yer < gen) {
      hucreler_[bas + yer] = deger;
      return {};
    }
    // The row's cells count once, however many runs it has.
    hucreSayisi_ += static_cast<std::int64_t>(std::max(taban_, yer + 1) - std::max(taban_, gen));
    if (hucreSayisi_ > kHucreSiniri) return std::unexpected(hucreSiniri());
    hucreler_.resize(bas + yer);
    hucreler_.push_back(deger);
    return {};
  }

  temel::Durum kesitAc() {
    const auto no = static_cast<std::uint32_t>(satir_);
    if (kurucu_ != nullptr) {
      if (satir_ <= enBuyukSatir_) {
        sirasiz_ = true;
        return std::unexpected(temel::Hata("satırlar sırasız"));
      }
      if (!satirlar_.empty()) besle();
    } else if (!satirlar_.empty()) {
      kesitKapat();
    }
    if (satir_ > enBuyukSatir_) {
      enBuyukSatir_ = satir_;
      taban_ = 0;
    } else {
      sirali_ = false;
      taban_ = genislik_[no];
    }
    satirlar_.push_back({no, static_cast<std::uint32_t>(hucreler_.size())});
    return {};
  }

  // The one row held goes to the table build, and its room is used again.
  void besle() {
    gorunum_.clear();
    for (const sayfaHucresi& h : hucreler_)
      gorunum_.push_back(h.gorunum(baglam_.ortakMetinler.Tampon(), metinler_));
    kurucu_->ekle(gorunum_, static_cast<std::int64_t>(satirlar_.back().no) + 1);
    hucreler_.clear();
    metinler_.clear();
    satirlar_.clear();
  }

  void kesitKapat() {
    const xlsxSayfasi::satir& son = satirlar_.back();
    if (genislik_.size() <= son.no) genislik_.resize(son.no + 1, 0);
    genislik_[son.no] = static_cast<std::uint16_t>(std::max(taban_, hucreler_.size() - son.bas));
  }

  // The runs in row order, each row's runs laid over one another in the order read: a
  // cell that came again replaces the earlier one, a gap leaves it.
  void siraya() {
    std::vector<std::uint32_t> sira(satirlar_.size());
    for (std::uint32_t i = 0; i < sira.size(); ++i) sira[i] = i;
    std::ranges::stable_sort(sira, {}, [&](std::uint32_t i) { return satirlar_[i].no; });
    std::vector<sayfaHucresi> hucreler(static_cast<std::size_t>(hucreSayisi_));
    std::vector<xlsxSayfasi::satir> satirlar;
    std::size_t dolan = 0;
    for (const std::uint32_t i : sira) {
      const xlsxSayfasi::satir kesit = satirlar_[i];
      if (satirlar.empty() || satirlar.back().no != kesit.no) {
        satirlar.push_back({kesit.no, static_cast<std::uint32_t>(dolan)});
        dolan += genislik_[kesit.no];
      }
      const std::size_t son = i + 1 < satirlar_.size() ? satirlar_[i + 1].bas : hucreler_.size();
      for (std::size_t j = kesit.bas; j < son; ++j)
        if (hucreler_[j].var()) hucreler[satirlar.back().bas + j - kesit.bas] = hucreler_[j];
    }
    hucreler_ = std::move(hucreler);
    satirlar_ = std::move(satirlar);
  }

  const hucreBaglami& baglam_;
  std::int64_t satir_ = -1;
  std::int64_t sonrakiSutun_ = 0;
  std::vector<sayfaHucresi> hucreler_;
  // The runs of cells in the order read.
  std::vector<xlsxSayfasi::satir> satirlar_;
  bool sirali_ = true;
  std::int64_t enBuyukSatir_ = -1;
  tabloKurucu* kurucu_ = nullptr;
  bool sirasiz_ = false;
  std::vector<hucreGorunumu> gorunum_;
  // Per sheet row: how many of its cells are counted, for a row that comes again.
  std::vector<std::uint16_t> genislik_;
  // The open run's row: its cells counted before the run.
  std::size_t taban_ = 0;
  // The texts of the cells that are not shared strings, end to end.
  std::string metinler_;
  // A text made for the cell being read: a date, or the inline string.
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

namespace {

// A fault of the read: one inside a cell element is the cell's own and comes without
// the prefix.
temel::Hata okumaHatasi(xmlHatasi hata, const sayfaOkuyucu& okuyucu) {
  if (hata.okuma && !okuyucu.hucreIcinde()) return temel::Hataf("sayfa: %w", hata.hata);
  return std::move(hata.hata);
}

}  // namespace

temel::HataVeya<xlsxSayfasi> sayfaOku(xlsxParcalari& parcalar, std::uint64_t parca,
                                      const hucreBaglami& baglam) {
  sayfaOkuyucu okuyucu(baglam, parcalar.Boyut(parca));
  auto durum = parcalar.Akit(parca, okuyucu);
  if (!durum) return std::unexpected(okumaHatasi(std::move(durum.error()), okuyucu));
  return std::move(okuyucu).bitti();
}

temel::HataVeya<izgaraSonucu> sayfaTablosu(xlsxParcalari& parcalar, std::uint64_t parca,
                                           const hucreBaglami& baglam) {
  {
    tabloKurucu kurucu;
    // A row holding a stored cell takes at least "<row><c/></row>".
    kurucu.yerAc(static_cast<std::size_t>(std::min<std::uint64_t>(
        parcalar.Boyut(parca) / 15, static_cast<std::uint64_t>(kSatirSiniri))));
    sayfaOkuyucu okuyucu(baglam, kurucu);
    auto durum = parcalar.Akit(parca, okuyucu);
    if (durum) {
      okuyucu.sonSatir();
      return std::move(kurucu).bitir();
    }
    if (!okuyucu.sirasiz()) return std::unexpected(okumaHatasi(std::move(durum.error()), okuyucu));
  }
  // Rows out of order are put in order first.
  TEMEL_ATA(auto sayfa, sayfaOku(parcalar, parca, baglam));
  return kaynaktan(sayfa);
}

}  // namespace tablo
