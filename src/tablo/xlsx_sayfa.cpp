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

// A stored cell while the sheet is read, in 8 bytes: where its text lies (the offset in
// the shared strings or in the sheet's own texts), its length and its flags. The texts
// become strings only when the grid is made, so each is built once and a sheet refused
// on its way builds none.
class sayfaHucresi {
 public:
  static constexpr std::uint32_t kOrtak = 1u << 31;
  static constexpr std::uint32_t kSayi = 1u << 30;
  static constexpr std::uint32_t kTarih = 1u << 29;

  sayfaHucresi() = default;
  // `boy` is at most the longest cell text and `yer` within the 512 MiB a workbook may
  // unpack to, so both fit.
  sayfaHucresi(std::size_t yer, std::size_t boy, std::uint32_t bayraklar)
      : yer_(static_cast<std::uint32_t>(yer)),
        bilgi_(static_cast<std::uint32_t>(boy) | bayraklar) {}

  hucre yap(std::string_view ortak, std::string_view kendi) const {
    const std::size_t boy = bilgi_ & (kTarih - 1);
    std::string metin;
    if (boy > 0) metin = (bilgi_ & kOrtak ? ortak : kendi).substr(yer_, boy);
    return hucre{std::move(metin), (bilgi_ & kSayi) != 0, (bilgi_ & kTarih) != 0};
  }

 private:
  std::uint32_t yer_ = 0;
  std::uint32_t bilgi_ = 0;
};

// One pass over a sheet part. Rows may come in any order; the grid is built in row
// order at the end.
class sayfaOkuyucu final : public xmlDinleyici {
 public:
  explicit sayfaOkuyucu(const hucreBaglami& baglam) : baglam_(baglam) {}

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

  sayfaIzgarasi bitti() && {
    sayfaIzgarasi izgarasi;
    izgarasi.kaynak.reserve(satirlar_.size());
    izgarasi.satirlar.reserve(satirlar_.size());
    for (std::size_t satir = 0; satir < satirYeri_.size(); ++satir) {
      if (satirYeri_[satir] == 0) continue;
      izgarasi.kaynak.push_back(static_cast<std::int64_t>(satir) + 1);
      std::vector<sayfaHucresi>& kaynak = satirlar_[satirYeri_[satir] - 1];
      izgaraSatiri& cizgi = izgarasi.satirlar.emplace_back();
      cizgi.reserve(kaynak.size());
      for (const sayfaHucresi& h : kaynak)
        cizgi.push_back(h.yap(baglam_.ortakMetinler.Tampon(), metinler_));
      // Each row's room goes back as soon as its cells are texts.
      std::vector<sayfaHucresi>().swap(kaynak);
    }
    return izgarasi;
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

  temel::Durum sakla(std::int64_t sutun, sayfaHucresi deger) {
    const auto satir = static_cast<std::size_t>(satir_);
    if (satirYeri_.size() <= satir) satirYeri_.resize(satir + 1, 0);
    if (satirYeri_[satir] == 0) {
      // Rows of one sheet tend to be alike: the last new row's width saves the growing.
      const std::size_t genislik = satirlar_.empty() ? 0 : satirlar_.back().size();
      satirlar_.emplace_back().reserve(genislik);
      satirYeri_[satir] = static_cast<std::uint32_t>(satirlar_.size());
    }
    std::vector<sayfaHucresi>& cizgi = satirlar_[satirYeri_[satir] - 1];
    const auto yer = static_cast<std::size_t>(sutun);
    if (yer < cizgi.size()) {
      cizgi[yer] = deger;
      return {};
    }
    hucreSayisi_ += static_cast<std::int64_t>(yer + 1 - cizgi.size());
    if (hucreSayisi_ > kHucreSiniri) return std::unexpected(hucreSiniri());
    cizgi.resize(yer);
    cizgi.push_back(deger);
    return {};
  }

  const hucreBaglami& baglam_;
  std::int64_t satir_ = -1;
  std::int64_t sonrakiSutun_ = 0;
  // Per sheet row: 1 + the row's place in `satirlar_`, or 0 while it has no cell.
  std::vector<std::uint32_t> satirYeri_;
  std::vector<std::vector<sayfaHucresi>> satirlar_;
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

temel::HataVeya<sayfaIzgarasi> sayfaOku(xlsxParcalari& parcalar, std::uint64_t parca,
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

}  // namespace tablo
