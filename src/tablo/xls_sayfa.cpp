#include <algorithm>
#include <bit>
#include <cmath>

#include "tablo/bayt_ic.h"
#include "tablo/ole2_ic.h"
#include "tablo/tarih_metinleri_ic.h"
#include "tablo/xls_ic.h"
#include "temel/bicim.h"
#include "temel/ondalik.h"

namespace tablo {

namespace {

double rkSayi(std::uint32_t rk) {
  double v = (rk & 2) != 0 ? static_cast<double>(static_cast<std::int32_t>(rk) >> 2)
                           : std::bit_cast<double>(std::uint64_t{rk & ~3u} << 32);
  if ((rk & 1) != 0) v /= 100;
  return v;
}

std::string mantiksal(std::uint8_t b) { return b != 0 ? "TRUE" : "FALSE"; }

// One worksheet's stored cells as its records bring them. Excel writes them in sheet
// order, row by row and left to right, so they are kept as they come and put in order
// only when a file did otherwise.
class sayfaKurucu {
 public:
  // `bayt` is how many bytes of the stream the sheet may take up.
  sayfaKurucu(const biffGenel& genel, std::int64_t& hucre, std::size_t bayt)
      : genel_(genel), tarihler_(genel.tarih1904), hucre_(hucre) {
    // Room for as many cells as records of a common cell's size fit in those bytes, so
    // that a sheet of many cells is not moved as it grows; more still fit.
    constexpr std::size_t kHucreKaydi = 14;
    hucreler_.reserve(std::min<std::size_t>(bayt / kHucreKaydi, kHucreSiniri));
  }

  temel::Durum metinKoy(std::uint16_t satir, std::int64_t sutun, std::string_view metin) {
    return kendiKoy(satir, sutun, metin, 0);
  }
  // A cell that shows the shared string `no`.
  temel::Durum ortakKoy(std::uint16_t satir, std::int64_t sutun, std::uint32_t no) {
    return koy(satir, sutun, genel_.ortak[no], sayfaHucresi::kOrtak, no);
  }
  // A number shown as its cell's number format `xf` shows it.
  temel::Durum sayiKoy(std::uint16_t satir, std::int64_t sutun, double v, std::uint16_t xf) {
    const sayiBicimi bicim = xf < genel_.xfBicimi.size() ? genel_.xfBicimi[xf] : sayiBicimi::sayi;
    if (bicim == sayiBicimi::tarih)
      return kendiKoy(satir, sutun, tarihler_.Metin(v), sayfaHucresi::kTarih);
    if (bicim == sayiBicimi::yuzde && std::isfinite(v))
      return metinKoy(satir, sutun, yuzdeMetni(v));
    // Most cells are numbers: their text is written where it stays, after the sheet's
    // other texts.
    const std::size_t yer = metinler_.size();
    metinler_.resize_and_overwrite(yer + temel::kKisaMetinSiniri, [&](char* p, std::size_t) {
      return static_cast<std::size_t>(temel::KisaMetinYaz(v, p + yer) - p);
    });
    return koy(satir, sutun, std::string_view(metinler_).substr(yer), sayfaHucresi::kSayi, yer);
  }

  biffSayfaSonucu bitir(std::size_t son) && {
    if (!sirali_) {
      siraya();
      satirSonu_.clear();
      for (std::size_t i = 0; i < hucreler_.size(); ++i) satirKapat(i);
    }
    if (!hucreler_.empty()) satirSonu_.push_back(static_cast<std::uint32_t>(hucreler_.size()));
    return {xlsSayfasi(genel_.ortak, std::move(metinler_), std::move(hucreler_),
                       std::move(satirSonu_), static_cast<std::size_t>(metin_)),
            son};
  }

 private:
  static bool once(const xlsHucresi& a, const xlsHucresi& b) {
    return a.satir != b.satir ? a.satir < b.satir : a.sutun < b.sutun;
  }

  // Ends the row before cell `i` when the cell starts another one.
  void satirKapat(std::size_t i) {
    if (i > 0 && hucreler_[i].satir != hucreler_[i - 1].satir)
      satirSonu_.push_back(static_cast<std::uint32_t>(i));
  }

  // Sheet order, where a later cell at the same place replaces the earlier one.
  void siraya() {
    std::ranges::stable_sort(hucreler_, once);
    std::size_t n = 0;
    for (const xlsHucresi h : hucreler_) {
      if (n > 0 && !once(hucreler_[n - 1], h))
        hucreler_[n - 1] = h;
      else
        hucreler_[n++] = h;
    }
    hucreler_.resize(n);
  }

  // A text of the sheet's own, appended to its texts.
  temel::Durum kendiKoy(std::uint16_t satir, std::int64_t sutun, std::string_view metin,
                        std::uint32_t bayraklar) {
    const std::size_t yer = metinler_.size();
    metinler_ += metin;
    return koy(satir, sutun, metin, bayraklar, yer);
  }

  // A shared string's cell is found by `yer`, its index; any other cell's text lies in
  // the sheet's own texts at `yer`. A cell refused leaves its text there, as the read
  // ends with it.
  temel::Durum koy(std::uint16_t satir, std::int64_t sutun, std::string_view metin,
                   std::uint32_t bayraklar, std::size_t yer) {
    if (sutun >= kSutunSiniri) {
      if (metin.empty()) return {};
      return std::unexpected(sagdaDoluHucre(hucreAdi(satir, sutun)));
    }
    if (auto m = metinSay(metin_, metin); !m) return m;
    // A row's cells count up to its rightmost one, as the table will hold them.
    if (genislik_.size() <= satir) genislik_.resize(std::size_t{satir} + 1);
    const auto c = static_cast<std::uint16_t>(sutun);
    if (std::uint16_t& gen = genislik_[satir]; gen < c + 1) {
      hucre_ += c + 1 - gen;
      if (hucre_ > kHucreSiniri) return std::unexpected(hucreSiniri());
      gen = static_cast<std::uint16_t>(c + 1);
    }
    const xlsHucresi h{satir, c, sayfaHucresi(yer, metin.size(), bayraklar)};
    sirali_ = sirali_ && (hucreler_.empty() || once(hucreler_.back(), h));
    hucreler_.push_back(h);
    // Cells in sheet order end their rows as they come; any other order is put right, and
    // its rows ended, at the end.
    if (sirali_) satirKapat(hucreler_.size() - 1);
    return {};
  }

  const biffGenel& genel_;
  tarihMetinleri tarihler_;
  std::vector<xlsHucresi> hucreler_;
  bool sirali_ = true;
  // Per row read, the index just past its last cell.
  std::vector<std::uint32_t> satirSonu_;
  // Per sheet row, the columns up to its rightmost cell so far.
  std::vector<std::uint16_t> genislik_;
  // The texts that are not shared strings, end to end; the text counter keeps them
  // under the sheet's text limit, so an offset fits 32 bits.
  std::string metinler_;
  std::int64_t metin_ = 0;
  std::int64_t& hucre_;
};

// The records of one worksheet, one after another.
class kayitlar {
 public:
  kayitlar(std::string_view akis, std::size_t konum) : akis_(akis), konum_(konum) {}

  temel::HataVeya<biffKayit> sonraki() {
    auto k = biffOku(akis_, konum_);
    if (k) konum_ = k->sonraki;
    return k;
  }
  std::size_t konum() const { return konum_; }

  // Appends the bodies of the CONTINUE records that follow: they carry on the record
  // just read.
  void devamlariEkle(std::vector<std::string_view>& govdeler) {
    for (auto k = biffOku(akis_, konum_); k && k->tur == biff::kCONTINUE;
         k = biffOku(akis_, konum_)) {
      govdeler.push_back(k->govde);
      konum_ = k->sonraki;
    }
  }

 private:
  std::string_view akis_;
  std::size_t konum_;
};

// The text of a formula whose cached result is a string: the STRING record that
// follows it, past the records that may stand between. A long text goes on in
// CONTINUE records, each starting with its own option byte as in the shared strings.
temel::HataVeya<std::string> formulMetni(kayitlar& ks, std::uint16_t satir, std::uint16_t sutun) {
  for (;;) {
    TEMEL_ATA(auto k, ks.sonraki());
    switch (k.tur) {
      case biff::kARRAY:
      case biff::kTABLE:
      case biff::kSHRFMLA:
        continue;
      case biff::kSTRING: {
        std::vector<std::string_view> parcalar{k.govde};
        ks.devamlariEkle(parcalar);
        biffParcalar p(std::move(parcalar));
        return xlDize(p);
      }
      default:
        return std::unexpected(temel::Hataf(
            "%s hücresindeki formülün metin sonucu dosyada yok; dosyayı Excel'de açıp .xlsx "
            "olarak kaydedin",
            hucreAdi(satir, sutun)));
    }
  }
}

// A formula's cached result: a number as its cell's format shows it, a text, a
// boolean or an error code.
temel::Durum formulKoy(std::string_view g, kayitlar& ks, sayfaKurucu& sayfa) {
  const std::uint16_t satir = le16(g, 0);
  const std::uint16_t sutun = le16(g, 2);
  if (static_cast<std::uint8_t>(g[12]) != 0xFF || static_cast<std::uint8_t>(g[13]) != 0xFF)
    return sayfa.sayiKoy(satir, sutun, leDouble(g, 6), le16(g, 4));
  const auto sonuc = static_cast<std::uint8_t>(g[8]);
  switch (g[6]) {
    case 0: {
      TEMEL_ATA(auto m, formulMetni(ks, satir, sutun));
      return sayfa.metinKoy(satir, sutun, m);
    }
    case 1:
      return sayfa.metinKoy(satir, sutun, mantiksal(sonuc));
    case 2:
      return sayfa.metinKoy(satir, sutun, excelHatasi(sonuc));
    default:
      return sayfa.metinKoy(satir, sutun, {});
  }
}

std::size_t enAzGovde(std::uint16_t tur) {
  using namespace biff;
  switch (tur) {
    case kLABEL:
    case kRSTRING:
      return 9;
    case kLABELSST:
    case kRK:
      return 10;
    case kNUMBER:
    case kFORMULA:
      return 14;
    case kMULRK:
      return 12;
    case kBOOLERR:
      return 8;
    default:
      return 0;
  }
}

}  // namespace

std::string excelHatasi(std::uint8_t kod) {
  switch (kod) {
    case 0x00:
      return "#NULL!";
    case 0x07:
      return "#DIV/0!";
    case 0x0F:
      return "#VALUE!";
    case 0x17:
      return "#REF!";
    case 0x1D:
      return "#NAME?";
    case 0x24:
      return "#NUM!";
    case 0x2A:
      return "#N/A";
    default:
      return temel::Bicimle("#HATA(%d)", kod);
  }
}

temel::HataVeya<biffSayfaSonucu> biffSayfaOku(std::string_view akis, std::uint32_t pos,
                                              const biffGenel& genel, std::int64_t& hucre) {
  using namespace biff;
  kayitlar ks(akis, pos);
  auto bof = ks.sonraki();
  if (!bof || bof->tur != kBOF) return std::unexpected(okunamaz());

  sayfaKurucu sayfa(genel, hucre, akis.size() - pos);
  for (;;) {
    TEMEL_ATA(auto k, ks.sonraki());
    const std::string_view g = k.govde;
    if (g.size() < enAzGovde(k.tur)) return std::unexpected(okunamaz());
    if (k.tur == kEOF) return std::move(sayfa).bitir(ks.konum());
    if (enAzGovde(k.tur) == 0) continue;

    const std::uint16_t satir = le16(g, 0);
    const std::uint16_t sutun = le16(g, 2);
    const std::uint16_t xf = le16(g, 4);
    switch (k.tur) {
      case kLABEL:
      case kRSTRING: {
        TEMEL_ATA(auto m, xlDize(g.substr(6)));
        TEMEL_DENE(sayfa.metinKoy(satir, sutun, m));
        break;
      }
      case kLABELSST: {
        const std::uint32_t i = le32(g, 6);
        if (i >= genel.ortak.size())
          return std::unexpected(temel::Hataf("%w: ortak metin %d yok", okunamaz(), i));
        TEMEL_DENE(sayfa.ortakKoy(satir, sutun, i));
        break;
      }
      case kNUMBER:
        TEMEL_DENE(sayfa.sayiKoy(satir, sutun, leDouble(g, 6), xf));
        break;
      case kRK:
        TEMEL_DENE(sayfa.sayiKoy(satir, sutun, rkSayi(le32(g, 6)), xf));
        break;
      case kMULRK:
        // Whole 6-byte entries up to the last-column field at the end.
        for (std::size_t i = 0; 4 + 6 * (i + 1) <= g.size() - 2; ++i) {
          const std::size_t o = 4 + 6 * i;
          TEMEL_DENE(sayfa.sayiKoy(satir, std::int64_t{sutun} + static_cast<std::int64_t>(i),
                                   rkSayi(le32(g, o + 2)), le16(g, o)));
        }
        break;
      case kBOOLERR:
        TEMEL_DENE(sayfa.metinKoy(satir, sutun,
                                  g[7] != 0 ? excelHatasi(static_cast<std::uint8_t>(g[6]))
                                            : mantiksal(static_cast<std::uint8_t>(g[6]))));
        break;
      case kFORMULA:
        TEMEL_DENE(formulKoy(g, ks, sayfa));
        break;
    }
  }
}

gorunumSatiri xlsSayfasi::Satir(std::size_t i) {
  const std::size_t bas = i == 0 ? 0 : satirSonu_[i - 1];
  const std::size_t son = satirSonu_[i];
  // The row reaches its rightmost cell; the places between cells stay empty.
  gorunum_.assign(std::size_t{hucreler_[son - 1].sutun} + 1, hucreGorunumu{});
  for (std::size_t k = bas; k < son; ++k) {
    const sayfaHucresi h = hucreler_[k].hucre;
    std::string_view metin;
    if (h.boy() > 0)
      metin = h.ortak() ? (*ortak_)[h.yer()] : std::string_view(metinler_).substr(h.yer(), h.boy());
    gorunum_[hucreler_[k].sutun] = {metin, h.sayi(), h.tarih()};
  }
  return gorunum_;
}

}  // namespace tablo
