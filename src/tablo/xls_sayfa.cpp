#include <bit>
#include <cmath>
#include <map>

#include "tablo/bayt_ic.h"
#include "tablo/ole2_ic.h"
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

struct deger {
  std::string v;
  bool sayi = false;
  bool tarih = false;
};

deger sayiDegeri(double v, std::uint16_t xf, const biffGenel& genel) {
  const sayiBicimi bicim = xf < genel.xfBicimi.size() ? genel.xfBicimi[xf] : sayiBicimi::sayi;
  if (bicim == sayiBicimi::tarih) return {ExcelTarihi(genel.tarih1904, v), false, true};
  if (bicim == sayiBicimi::yuzde && std::isfinite(v)) return {yuzdeMetni(v), false, false};
  return {temel::KisaMetin(v), true, false};
}

std::string mantiksal(std::uint8_t b) { return b != 0 ? "TRUE" : "FALSE"; }

// One worksheet's rows as its records fill them.
class sayfaKurucu {
 public:
  sayfaKurucu(const biffGenel& genel, std::int64_t& hucre) : genel_(genel), hucre_(hucre) {}

  temel::Durum koy(std::uint16_t satir, std::int64_t sutun, const deger& d) {
    const std::uint32_t bayraklar =
        (d.sayi ? sayfaHucresi::kSayi : 0) | (d.tarih ? sayfaHucresi::kTarih : 0);
    return koy(satir, sutun, d.v, bayraklar, metinler_.size());
  }
  // A cell that shows the shared string `no`.
  temel::Durum ortakKoy(std::uint16_t satir, std::int64_t sutun, std::uint32_t no) {
    return koy(satir, sutun, genel_.ortak[no], sayfaHucresi::kOrtak, no);
  }

  biffSayfaSonucu bitir(std::size_t son) && {
    std::vector<sayfaHucresi> hucreler;
    std::vector<std::uint32_t> satirSonu;
    std::vector<std::uint16_t> nolar;
    std::size_t adet = 0;
    for (const auto& [no, satir] : satirlar_) adet += satir.size();
    hucreler.reserve(adet);
    satirSonu.reserve(satirlar_.size());
    nolar.reserve(satirlar_.size());
    for (auto& [no, satir] : satirlar_) {
      hucreler.insert(hucreler.end(), satir.begin(), satir.end());
      std::vector<sayfaHucresi>().swap(satir);
      satirSonu.push_back(static_cast<std::uint32_t>(hucreler.size()));
      nolar.push_back(no);
    }
    return {xlsSayfasi(genel_.ortak, std::move(metinler_), std::move(hucreler),
                       std::move(satirSonu), std::move(nolar), static_cast<std::size_t>(metin_)),
            son};
  }

 private:
  // A shared string's cell is found by `yer`, its index; any other text is appended to
  // the sheet's own texts, at `yer`.
  temel::Durum koy(std::uint16_t satir, std::int64_t sutun, std::string_view metin,
                   std::uint32_t bayraklar, std::size_t yer) {
    if (sutun >= kSutunSiniri) {
      if (metin.empty()) return {};
      return std::unexpected(sagdaDoluHucre(hucreAdi(satir, sutun)));
    }
    if (auto m = metinSay(metin_, metin); !m) return m;
    // Cells come row by row, so the row last filled is nearly always the one asked for.
    if (acik_ == nullptr || acikNo_ != satir) {
      acik_ = &satirlar_[satir];
      acikNo_ = satir;
    }
    std::vector<sayfaHucresi>& s = *acik_;
    const auto c = static_cast<std::size_t>(sutun);
    if (s.size() < c + 1) {
      hucre_ += static_cast<std::int64_t>(c + 1 - s.size());
      if (hucre_ > kHucreSiniri) return std::unexpected(hucreSiniri());
      s.resize(c + 1);
    }
    if ((bayraklar & sayfaHucresi::kOrtak) == 0) metinler_ += metin;
    s[c] = sayfaHucresi(yer, metin.size(), bayraklar);
    return {};
  }

  const biffGenel& genel_;
  std::map<std::uint16_t, std::vector<sayfaHucresi>> satirlar_;
  std::vector<sayfaHucresi>* acik_ = nullptr;
  std::uint16_t acikNo_ = 0;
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

temel::HataVeya<deger> formulDegeri(std::string_view g, kayitlar& ks, const biffGenel& genel) {
  if (static_cast<std::uint8_t>(g[12]) != 0xFF || static_cast<std::uint8_t>(g[13]) != 0xFF)
    return sayiDegeri(leDouble(g, 6), le16(g, 4), genel);
  const auto sonuc = static_cast<std::uint8_t>(g[8]);
  switch (g[6]) {
    case 0: {
      TEMEL_ATA(auto m, formulMetni(ks, le16(g, 0), le16(g, 2)));
      return deger{std::move(m)};
    }
    case 1:
      return deger{mantiksal(sonuc)};
    case 2:
      return deger{excelHatasi(sonuc)};
    default:
      return deger{};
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

  sayfaKurucu sayfa(genel, hucre);
  for (;;) {
    TEMEL_ATA(auto k, ks.sonraki());
    const std::string_view g = k.govde;
    if (g.size() < enAzGovde(k.tur)) return std::unexpected(okunamaz());
    if (k.tur == kEOF) return std::move(sayfa).bitir(ks.konum());
    if (enAzGovde(k.tur) == 0) continue;

    const std::uint16_t satir = le16(g, 0);
    const std::uint16_t sutun = le16(g, 2);
    const std::uint16_t xf = le16(g, 4);
    temel::Durum d;
    switch (k.tur) {
      case kLABEL:
      case kRSTRING: {
        TEMEL_ATA(auto m, xlDize(g.substr(6)));
        d = sayfa.koy(satir, sutun, {std::move(m)});
        break;
      }
      case kLABELSST: {
        const std::uint32_t i = le32(g, 6);
        if (i >= genel.ortak.size())
          return std::unexpected(temel::Hataf("%w: ortak metin %d yok", okunamaz(), i));
        d = sayfa.ortakKoy(satir, sutun, i);
        break;
      }
      case kNUMBER:
        d = sayfa.koy(satir, sutun, sayiDegeri(leDouble(g, 6), xf, genel));
        break;
      case kRK:
        d = sayfa.koy(satir, sutun, sayiDegeri(rkSayi(le32(g, 6)), xf, genel));
        break;
      case kMULRK:
        // Whole 6-byte entries up to the last-column field at the end.
        for (std::size_t i = 0; 4 + 6 * (i + 1) <= g.size() - 2 && d; ++i) {
          const std::size_t o = 4 + 6 * i;
          d = sayfa.koy(satir, std::int64_t{sutun} + static_cast<std::int64_t>(i),
                        sayiDegeri(rkSayi(le32(g, o + 2)), le16(g, o), genel));
        }
        break;
      case kBOOLERR:
        d = sayfa.koy(satir, sutun,
                      {g[7] != 0 ? excelHatasi(static_cast<std::uint8_t>(g[6]))
                                 : mantiksal(static_cast<std::uint8_t>(g[6]))});
        break;
      case kFORMULA: {
        TEMEL_ATA(auto v, formulDegeri(g, ks, genel));
        d = sayfa.koy(satir, sutun, v);
        break;
      }
    }
    TEMEL_DENE(d);
  }
}

gorunumSatiri xlsSayfasi::Satir(std::size_t i) {
  gorunum_.clear();
  const std::size_t bas = i == 0 ? 0 : satirSonu_[i - 1];
  for (std::size_t k = bas; k < satirSonu_[i]; ++k) {
    const sayfaHucresi h = hucreler_[k];
    std::string_view metin;
    if (h.boy() > 0)
      metin = h.ortak() ? std::string_view((*ortak_)[h.yer()])
                        : std::string_view(metinler_).substr(h.yer(), h.boy());
    gorunum_.push_back({metin, h.sayi(), h.tarih()});
  }
  return gorunum_;
}

}  // namespace tablo
