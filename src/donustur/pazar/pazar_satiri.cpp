#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "donustur/hucre/tl.h"
#include "donustur/katla.h"
#include "donustur/kopya_ic.h"
#include "donustur/pazar/pazar_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// The payment order as the cell writes it, without the ".0" a spreadsheet adds to numbers
// and without the placeholders some exports write for none.
std::string emirNo(std::string_view hucre) {
  std::string_view ref = temel::Kirp(hucre);
  if (ref.ends_with(".0")) ref.remove_suffix(2);
  if (ref == "0" || ref == "None" || ref == "null") return {};
  return std::string(ref);
}

// One row on its way through the steps. A step that answers false has dropped the row;
// whatever it had to report is reported.
class satirAdimlari {
 public:
  satirAdimlari(pazarCagrisi& cagri, Dosya& okunan, pazarDosyasiDurumu& durum, std::size_t satirNo)
      : c(cagri),
        dosya(okunan),
        d(durum),
        no(satirNo),
        ad(okunan.Tablo.Ad),
        yerNo(okunan.Tablo.Yer(satirNo)),
        tarih(okunan.gun(satirNo, "tarih")),
        tarihHucresi(temel::Kirp(okunan.metin(satirNo, "tarih"))),
        turHucresi(temel::Kirp(okunan.metin(satirNo, "tur"))) {}

  void yurut(std::size_t dosyaNo) {
    if (!hareketMi()) return;
    turBelirle();
    if (!tutarlariOku()) return;
    kopyaAyir();
    if (toplamOdemeAyir()) return;
    hakedisAyir();
    if (tarihsizTursuzTutar() || !tarihleriOku()) return;
    sakla(dosyaNo);
  }

 private:
  // Summaries and foreign-currency rows are no movement of the seller's TL account.
  bool hareketMi() {
    const std::string& odemeTuru = dosya.Esleme.OdemeTuru;
    so.odeme = !odemeTuru.empty() && turHucresi == odemeTuru;
    if (so.odeme) d.turGoruldu = true;
    if (!tarih && dosya.ozetHucresi(no, {"tarih", "tur", "odemeEmri"})) {
      ++c.atlanan;
      return false;
    }
    if (tarih) d.kapsam.gor(*tarih);
    if (const std::string birim = dosya.tlDisi(no); !birim.empty()) {
      d.doviz.ekle(birim, yerNo, "");
      return false;
    }
    d.birimIzci.doviz(dosya, no);
    return true;
  }

  void turBelirle() {
    so.tur = turHucresi.empty() ? "?" : std::string(turHucresi);
    c.odemeVar = c.odemeVar || so.odeme;
  }

  bool tutarlariOku() {
    const std::optional<pazarTutari> tutar = pazarTutariOku(c.sonuc, dosya, no);
    if (!tutar) return false;
    so.alacak = tutar->alacak;
    so.borc = tutar->borc;
    so.hamAlacak = tutar->hamAlacak;
    so.hamBorc = tutar->hamBorc;
    tutarIzi = temel::Bicimle("%d|%d|%s", so.alacak, so.borc, hakedisIzi(dosya, no));
    return true;
  }

  // A commission that a sale row's hakediş already deducts must not be deducted again.
  void kopyaAyir() {
    if (!d.kopyalar.kopyalar.contains(no)) return;
    so.kopya = c.sonuc.fark(so.borc, so.alacak, "komisyon kopyaları");
    so.alacak = so.borc = 0;
    ++d.kopyaAdedi;
  }

  // What a TotalPayment row holds is not documented, so it only goes to the file's note.
  bool toplamOdemeAyir() {
    if (so.odeme || Katla(so.tur) != "TOTALPAYMENT") return false;
    if (d.toplamOdemeAdedi++ == 0) d.ilkToplamOdeme = yerNo;
    const std::string etiket = ad + " " + yerNo;
    c.sonuc.ekle(d.toplamOdeme, c.sonuc.fark(so.alacak, so.borc, etiket), etiket);
    return true;
  }

  // A hakediş that cannot be used leaves the row at credit minus debit.
  void hakedisAyir() {
    if (so.odeme || !dosya.eslendi("hakedis")) return;
    if (const temel::Durum durum = hakedisUygula(dosya, no, so, c.isaretli); !durum) {
      if (c.hakedisHatasi++ == 0)
        c.ilkHakedisHatasi = temel::Bicimle("%s %s: %v", ad, yerNo, durum.error());
    }
  }

  // An amount without date and type is most likely a subtotal the user typed in; counting
  // it would count its rows twice.
  bool tarihsizTursuzTutar() {
    if (so.tur != "?" || !tarihHucresi.empty() || (so.alacak == 0 && so.borc == 0)) return false;
    c.sonuc.hata(
        "%s %s: tarihi ve türü olmayan bir satırda %s TL var; ara toplam ya da toplam satırıysa "
        "dosyadan "
        "silin, değilse tarihini ve türünü yazın",
        ad, yerNo, TL(c.sonuc.fark(so.alacak, so.borc, ad + " " + yerNo)));
    return true;
  }

  // A row without a readable date stays: its order takes the date from its other rows. A
  // payment date that does not read drops the row only where it would be the row's group.
  bool tarihleriOku() {
    if (tarih) {
      so.tarih = *tarih;
    } else {
      so.tarihHatasi =
          temel::Bicimle("%s %s: %v; %s", ad, yerNo, tarih.error(), dosya.tarihIpucu(no, "tarih"));
      if (!tarihHucresi.empty()) c.sonuc.uyar("%s %s: %v", ad, yerNo, tarih.error());
    }
    if (temel::Kirp(dosya.metin(no, "odemeTarihi")).empty()) return true;
    const auto odemeTarihi = dosya.gun(no, "odemeTarihi");
    if (odemeTarihi) {
      so.odemeTarihi = *odemeTarihi;
    } else if (d.emirle) {
      c.sonuc.uyar("%s %s, ödeme tarihi: %v", ad, yerNo, odemeTarihi.error());
    } else {
      c.sonuc.hata("%s %s, ödeme tarihi: %v (satırlar ödeme gününe göre toplanıyor; %s)", ad, yerNo,
                   odemeTarihi.error(), dosya.tarihIpucu(no, "odemeTarihi"));
      return false;
    }
    return true;
  }

  std::string referans() const {
    if (d.emirle) return emirNo(dosya.metin(no, "odemeEmri"));
    if (so.odemeTarihi.SifirMi()) return {};
    return so.odemeTarihi.Bicimle("02.01.2006") + " ödemesi";
  }

  // A row that another file already holds with the same id and values is counted there.
  void sakla(std::size_t dosyaNo) {
    std::string ref = referans();
    std::string iz = temel::Bicimle("%s|%s|%s|%s|%s", gunIzi(tarih, dosya.metin(no, "tarih")),
                                    so.tur, tutarIzi, ref, so.odemeTarihi.Rfc3339());
    const std::string_view kimlik =
        c.kimlikli ? temel::Kirp(dosya.metin(no, "satirNo")) : std::string_view();
    if (!kimlik.empty() && !c.kopyalar.gor(dosyaNo, kimlik, iz, ad + " " + yerNo)) return;
    const bool odeme = so.odeme;
    c.satirlar.push_back(
        pazarSatiri{.so = std::move(so),
                    .aday = kopyaAdayi{dosyaNo, std::move(ref), std::move(iz), odeme},
                    .idli = !kimlik.empty(),
                    .no = no});
  }

  pazarCagrisi& c;
  Dosya& dosya;
  pazarDosyasiDurumu& d;
  std::size_t no;
  const std::string& ad;
  std::string yerNo;
  temel::HataVeya<temel::Zaman> tarih;
  std::string_view tarihHucresi;
  std::string_view turHucresi;
  satirOku so;
  std::string tutarIzi;
};

}  // namespace

void pazarSatiriOku(pazarCagrisi& cagri, Dosya& dosya, std::size_t dosyaNo,
                    pazarDosyasiDurumu& durum, std::size_t no) {
  // Checked before anything else is read, so that header cells never reach a reader that
  // guesses the file's layouts.
  if (dosya.baslikTekrari(no)) {
    ++cagri.atlanan;
    return;
  }
  satirAdimlari(cagri, dosya, durum, no).yurut(dosyaNo);
}

namespace {

// A rate or amount cell that does not read is left unset on purpose: these columns are
// informative and a bad cell must not stop the row.
void tutarOku(Dosya& dosya, std::size_t no, std::string_view alan, std::int64_t& deger, bool& var) {
  if (temel::Kirp(dosya.metin(no, alan)).empty()) return;
  const temel::HataVeya<std::int64_t> okunan = dosya.para(no, alan);
  if (!okunan) return;
  deger = *okunan;
  var = true;
}

}  // namespace

Satir satir(Dosya& dosya, std::size_t no, std::string_view kanal, const satirOku& okuma,
            std::string_view ref) {
  const auto hucre = [&](std::string_view alan) {
    return std::string(temel::Kirp(dosya.metin(no, alan)));
  };
  Satir s;
  s.Kanal = kanal;
  s.Dosya = dosya.Tablo.Ad;
  s.Yer = dosya.Tablo.Yer(no);
  s.SatirNo = hucre("satirNo");
  s.Tur = hucre("tur");
  s.SiparisNo = hucre("siparisNo");
  s.Barkod = hucre("barkod");
  s.FaturaNo = hucre("faturaNo");
  s.KomisyonFaturaNo = hucre("komisyonFaturaNo");
  s.PaketNo = hucre("paketNo");
  s.CezaTipi = hucre("cezaTipi");
  s.Alacak = okuma.hamAlacak;
  s.Borc = okuma.hamBorc;
  s.KomisyonKopyasi = okuma.kopya != 0;
  s.SatirIci = okuma.komisyon;
  s.SatirIciVar = okuma.komisyonVar;
  s.Odeme = okuma.odeme;
  s.Tarih = okuma.tarih;
  s.OdemeEmri = ref;
  tutarOku(dosya, no, "komisyonOrani", s.KomisyonOrani, s.OranVar);
  tutarOku(dosya, no, "komisyonTutari", s.KomisyonTutari, s.KomisyonTutariVar);
  return s;
}

}  // namespace donustur
