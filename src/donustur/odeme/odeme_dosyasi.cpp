#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "donustur/alan.h"
#include "donustur/hucre/tl.h"
#include "donustur/odeme/odeme_ic.h"
#include "donustur/sayaclar_ic.h"
#include "donustur/secilmeyen_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/zaman.h"

namespace donustur {

namespace {

// Rows of one kind in a file, with the place of the first.
struct ilkliSayac {
  std::int64_t adet = 0;
  std::string ilk;
  void say(std::string_view yer) {
    if (adet++ == 0) ilk = yer;
  }
};

// The dated rows of a reference read so far in one file.
struct araToplam {
  std::int64_t toplam = 0;
  std::int64_t adet = 0;
};

// The per-file state whose notes are given when the file's rows are done.
struct dosyaDurumu {
  dosyaDurumu(const Dosya& dosya, std::string_view taraf)
      : birimIzci(secilmeyen(dosya, OdemeAlanlari, "paraBirimi")),
        turIzci(secilmeyen(dosya, OdemeAlanlari, "tur")),
        kapsam(dosya.Tablo.Ad, "odeme", taraf) {}
  dovizSayaci doviz;
  secilmeyenSutun birimIzci;
  secilmeyenSutun turIzci;
  // An undated row that equals the sum of the dated rows above it is a subtotal.
  std::map<std::string, araToplam, std::less<>> aralar;
  kapsamSayaci kapsam;
  std::int64_t refsiz = 0;
  ilkliSayac artiIade;  // refunds written as positive amounts
  ilkliSayac bosIade;   // refunds with an empty amount cell
};

// The settlement of a row: its reference, or its day when the files have no reference
// column. None when the row cannot be placed in a day; one with an amount is an error.
std::optional<std::string> hakedisRef(Sonuc& sonuc, const Dosya& dosya, std::size_t no,
                                      const temel::HataVeya<temel::Zaman>& tarih) {
  if (dosya.eslendi("ref")) return std::string(temel::Kirp(dosya.metin(no, "ref")));
  if (tarih) return tarih->Bicimle("02.01.2006") + " hakedişi";
  if (!temel::Kirp(dosya.metin(no, "tutar")).empty())
    sonuc.hata("%s %s: %v (satırlar hakediş gününe göre toplanıyor; %s)", dosya.Tablo.Ad,
               dosya.Tablo.Yer(no), tarih.error(), dosya.tarihIpucu(no, "tarih"));
  return std::nullopt;
}

// The signed amount of a row: refunds and cancels written positive are deducted. None when
// the row adds nothing.
std::optional<std::int64_t> hakedisTutari(Sonuc& sonuc, Dosya& dosya, std::size_t no,
                                          std::string_view ref, dosyaDurumu& d) {
  const std::string yer = dosya.Tablo.Yer(no);
  const bool iade = iadeMi(dosya.metin(no, "tur"));
  if (temel::Kirp(dosya.metin(no, "tutar")).empty()) {
    if (iade)
      d.bosIade.say(yer);
    else
      sonuc.hata(
          "%s %s: %s hakedişinin satırında tutar boş; satırın tutarını dosyada yazın ya da satırı "
          "silin",
          dosya.Tablo.Ad, yer, ref);
    return std::nullopt;
  }
  const auto tutar = dosya.para(no, "tutar");
  if (!tutar) {
    sonuc.hata("%s %s, tutar: %v", dosya.Tablo.Ad, yer, tutar.error());
    return std::nullopt;
  }
  if (*tutar > 0 && iade) {
    d.artiIade.say(yer);
    return -*tutar;
  }
  if (const std::string_view izlenen = d.turIzci.deger(dosya, no); *tutar > 0 && iadeMi(izlenen))
    d.turIzci.say(dosya, no, izlenen);
  return *tutar;
}

// An undated row equal to the sum of at least two dated rows of its settlement above it is
// that sum written again; dated rows add to the sum.
bool araToplamMi(Sonuc& sonuc, const Dosya& dosya, std::size_t no, const std::string& ref,
                 std::int64_t tutar, bool tarihli, dosyaDurumu& d) {
  araToplam& ara = d.aralar[ref];
  if (temel::Kirp(dosya.metin(no, "tarih")).empty() && ara.adet >= 2 && tutar == ara.toplam) {
    sonuc.hata(
        "%s %s: tarihi olmayan bu satırdaki %s TL, üstündeki %d %s satırının toplamına eşit; ara "
        "toplam satırı gibi görünüyor. Dosyadan silin; ayrı bir satırsa tarihini yazın",
        dosya.Tablo.Ad, dosya.Tablo.Yer(no), TL(tutar), ara.adet, ref);
    return true;
  }
  if (tarihli) {
    sonuc.ekle(ara.toplam, tutar, dosyaYeri(dosya, no));
    ++ara.adet;
  }
  return false;
}

void satirOkut(odemeCagrisi& c, Dosya& dosya, std::size_t dosyaNo, dosyaDurumu& d, std::size_t no) {
  Sonuc& sonuc = c.sonuc;
  if (dosya.baslikTekrari(no)) {
    ++c.atlanan;
    return;
  }
  auto tarih = dosya.gun(no, "tarih");
  if (!tarih && dosya.ozetHucresi(no, {"tarih", "ref"})) {
    ++c.atlanan;
    return;
  }
  if (tarih) d.kapsam.gor(*tarih);
  std::optional<std::string> ref = hakedisRef(sonuc, dosya, no, tarih);
  if (!ref) return;
  if (ref->empty()) {
    ++d.refsiz;
    return;
  }
  if (const std::string birim = dosya.tlDisi(no); !birim.empty()) {
    d.doviz.ekle(birim, dosya.Tablo.Yer(no), *ref);
    return;
  }
  d.birimIzci.doviz(dosya, no);
  const std::optional<std::int64_t> tutar = hakedisTutari(sonuc, dosya, no, *ref, d);
  if (!tutar || araToplamMi(sonuc, dosya, no, *ref, *tutar, tarih.has_value(), d)) return;

  auto kom = dosya.para(no, "komisyon");
  const std::string kimlik =
      c.kimlikli ? std::string(temel::Kirp(dosya.metin(no, "satirNo"))) : std::string();
  std::string iz = temel::Bicimle("%s|%s|%d|%d", *ref, gunIzi(tarih, dosya.metin(no, "tarih")),
                                  *tutar, kom ? *kom : std::int64_t{0});
  if (!kimlik.empty()) {
    if (!c.kopyalar.gor(dosyaNo, kimlik, iz, dosyaYeri(dosya, no))) return;
    iz += "|" + kimlik;
  }
  c.satirlar.push_back(
      hakedisSatiri{.no = no,
                    .tutar = *tutar,
                    .kom = std::move(kom),
                    .t = std::move(tarih),
                    .aday = kopyaAdayi{dosyaNo, std::move(*ref), std::move(iz), false},
                    .idli = !kimlik.empty()});
}

void dosyaNotlari(Sonuc& sonuc, const std::string& ad, const dosyaDurumu& d) {
  if (d.refsiz > 0) sonuc.uyar("%s: %d satırda hakediş referansı yok, atlandı", ad, d.refsiz);
  if (d.artiIade.adet > 0)
    sonuc.Dikkat.push_back(temel::Bicimle(
        "%s: %d iade ya da iptal satırının tutarı artı yazılmış; hakedişten düşüldü (ilki %s). "
        "Dosya iadeyi başka türlü gösteriyorsa bu satırları kontrol edin.",
        ad, d.artiIade.adet, d.artiIade.ilk));
  if (d.bosIade.adet > 0)
    sonuc.Dikkat.push_back(
        temel::Bicimle("%s: %d iptal ya da iade satırının tutar hücresi boş; hakedişten bir şey "
                       "düşülmedi (ilki %s). Bankaya beklenenden az yattıysa fark bu iadelerden "
                       "olabilir: iade tutarını ödeme kuruluşunun panelinden bulup dosyada o "
                       "satırın tutar hücresine yazın ve yeniden çalıştırın.",
                       ad, d.bosIade.adet, d.bosIade.ilk));
  d.kapsam.bitir(sonuc);
  d.doviz.bildir(sonuc, ad);
  d.birimIzci.dovizBildir(sonuc, ad);
  d.turIzci.iadeBildir(sonuc, ad);
}

}  // namespace

std::string dosyaYeri(const Dosya& dosya, std::size_t satir) {
  return temel::Bicimle("%s %s", dosya.Tablo.Ad, dosya.Tablo.Yer(satir));
}

void odemeDosyasiOku(odemeCagrisi& cagri, Dosya& dosya, std::size_t dosyaNo) {
  dosyaDurumu d(dosya, cagri.taraf);
  for (std::size_t no = 0; no < dosya.Tablo.Satirlar.size(); ++no)
    satirOkut(cagri, dosya, dosyaNo, d, no);
  dosyaNotlari(cagri.sonuc, dosya.Tablo.Ad, d);
}

}  // namespace donustur
