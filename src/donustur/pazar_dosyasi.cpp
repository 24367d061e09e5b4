/*
 * Reads the rows of one marketplace file into the call's shared state, one row at a time, and then
 * gives the file's notes. satirOkut drops or sets aside rows in a fixed order: repeated headers,
 * summary rows, other currencies, unreadable amounts, TotalPayment totals, and untyped dateless
 * amounts. It keeps the remaining rows on the call as pazarSatiri, each with a fingerprint and
 * payment reference for the steps that compare files. dosyaDurumu gathers per-file counts during
 * the loop, dosyaNotlari turns them into notes afterwards, and pazarCagrisi carries what outlives
 * the file.
 */
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "donustur/alan.h"
#include "donustur/doviz_sayaci_ic.h"
#include "donustur/katla.h"
#include "donustur/odeme_turu.h"
#include "donustur/pazar_cagrisi_ic.h"
#include "donustur/pazar_dosyasi_ic.h"
#include "donustur/pazar_tutari_ic.h"
#include "donustur/satir_kur_ic.h"
#include "donustur/sayaclar_ic.h"
#include "donustur/secilmeyen_ic.h"
#include "donustur/tl.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// The per-file state whose notes are given when the file's rows are done.
struct dosyaDurumu {
  // The commission copies are worked out for the whole file before any row is read, so each row
  // only tests its number against them.
  dosyaDurumu(Dosya& dosya, std::string_view kanal)
      : emirle(dosya.eslendi("odemeEmri")),
        birimIzci(secilmeyen(dosya, PazaryeriAlanlari, "paraBirimi")),
        kopyalar(komisyonKopyalari(dosya)),
        kapsam(dosya.Tablo.Ad, "pazaryeri", kanal) {}
  bool emirle = false;  // grouped by payment order, else by payment day
  std::int64_t toplamOdemeAdedi = 0;
  std::int64_t toplamOdeme = 0;
  std::string ilkToplamOdeme;
  std::int64_t kopyaAdedi = 0;
  bool turGoruldu = false;
  dovizSayaci doviz;
  secilmeyenSutun birimIzci;
  komisyonKopyalariSonucu kopyalar;
  kapsamSayaci kapsam;
};

// The payment order as the cell writes it, without the ".0" a spreadsheet adds to numbers
// and without the placeholders some exports write for none.
std::string emirNo(std::string_view hucre) {
  // For example, "4711.0" gives "4711", while "0.0" loses its suffix, becomes "0" and so gives no
  // order.
  std::string_view ref = temel::Kirp(hucre);
  if (ref.ends_with(".0")) ref.remove_suffix(2);
  if (ref == "0" || ref == "None" || ref == "null") return {};
  return std::string(ref);
}

void satirOkut(pazarCagrisi& c, Dosya& dosya, std::size_t dosyaNo, dosyaDurumu& d, std::size_t no) {
  Sonuc& sonuc = c.sonuc;
  const std::string& ad = dosya.Tablo.Ad;
  const std::string yerNo = dosya.Tablo.Yer(no);
  if (dosya.baslikTekrari(no)) {
    ++c.atlanan;
    return;
  }
  const std::string_view turHucresi = temel::Kirp(dosya.metin(no, "tur"));
  const std::string& odemeTuru = dosya.Esleme.OdemeTuru;
  // This is set before any later drop, so a payment-type row that is skipped afterwards for
  // currency or amount still counts as seen.
  if (!odemeTuru.empty() && turHucresi == odemeTuru) d.turGoruldu = true;
  const auto tarih = dosya.gun(no, "tarih");
  // Only an undated row can be taken for a summary row; a dated row always goes on.
  if (!tarih && dosya.ozetHucresi(no, {"tarih", "tur", "odemeEmri"})) {
    ++c.atlanan;
    return;
  }
  if (tarih) d.kapsam.gor(*tarih);
  // Rows in another currency are only tallied for the file's notes and are never converted.
  if (const std::string birim = dosya.tlDisi(no); !birim.empty()) {
    d.doviz.ekle(birim, yerNo, "");
    return;
  }
  d.birimIzci.doviz(dosya, no);

  satirOku so;
  // An empty type becomes "?", which the dateless-row check below looks for.
  so.tur = turHucresi.empty() ? "?" : std::string(turHucresi);
  so.odeme = !odemeTuru.empty() && turHucresi == odemeTuru;
  c.odemeVar = c.odemeVar || so.odeme;
  const std::optional<pazarTutari> tutar = pazarTutariOku(sonuc, dosya, no);
  if (!tutar) return;
  so.alacak = tutar->alacak;
  so.borc = tutar->borc;
  so.hamAlacak = tutar->hamAlacak;
  so.hamBorc = tutar->hamBorc;
  // This trace is built before copies are zeroed, so the fingerprint keeps the amounts the file
  // wrote.
  const std::string tutarIzi = temel::Bicimle("%d|%d|%s", so.alacak, so.borc, hakedisIzi(dosya, no));

  // A copy keeps its row but moves its amount into `kopya`, so it adds nothing to credit or debit.
  if (d.kopyalar.kopyalar.contains(no)) {
    so.kopya = sonuc.fark(so.borc, so.alacak, "komisyon kopyaları");
    so.alacak = so.borc = 0;
    ++d.kopyaAdedi;
  }
  if (!so.odeme && Katla(so.tur) == "TOTALPAYMENT") {
    // The post-increment makes only the first TotalPayment row record its place. These rows are
    // summed for the note and are never kept.
    if (d.toplamOdemeAdedi++ == 0) d.ilkToplamOdeme = yerNo;
    const std::string etiket = ad + " " + yerNo;
    sonuc.ekle(d.toplamOdeme, sonuc.fark(so.alacak, so.borc, etiket), etiket);
    return;
  }
  if (!so.odeme && dosya.eslendi("hakedis")) {
    // A hakediş error does not drop the row. Only the first message is kept, and the rest are only
    // counted.
    if (const temel::Durum durum = hakedisUygula(dosya, no, so, c.isaretli); !durum) {
      if (c.hakedisHatasi++ == 0) c.ilkHakedisHatasi = temel::Bicimle("%s %s: %v", ad, yerNo, durum.error());
    }
  }
  const std::string_view tarihHucresi = temel::Kirp(dosya.metin(no, "tarih"));
  // Untyped, undated rows with a zero amount go on. With an amount they are reported as an error
  // and dropped.
  if (so.tur == "?" && tarihHucresi.empty() && (so.alacak != 0 || so.borc != 0)) {
    sonuc.hata("%s %s: tarihi ve türü olmayan bir satırda %s TL var; ara toplam ya da toplam satırıysa dosyadan "
               "silin, değilse tarihini ve türünü yazın",
               ad, yerNo, TL(sonuc.fark(so.alacak, so.borc, ad + " " + yerNo)));
    return;
  }
  // An unreadable date is stored on the row instead of dropping it. The warning is given only when
  // the cell had text.
  if (!tarih) {
    so.tarihHatasi = temel::Bicimle("%s %s: %v; %s", ad, yerNo, tarih.error(), dosya.tarihIpucu(no, "tarih"));
    if (!tarihHucresi.empty()) sonuc.uyar("%s %s: %v", ad, yerNo, tarih.error());
  } else {
    so.tarih = *tarih;
  }
  if (!temel::Kirp(dosya.metin(no, "odemeTarihi")).empty()) {
    const auto odemeTarihi = dosya.gun(no, "odemeTarihi");
    // An unreadable payment date stops the row only when rows are grouped by payment day, because
    // the reference is then built from it.
    if (!odemeTarihi && !d.emirle) {
      sonuc.hata("%s %s, ödeme tarihi: %v (satırlar ödeme gününe göre toplanıyor; %s)", ad, yerNo,
                 odemeTarihi.error(), dosya.tarihIpucu(no, "odemeTarihi"));
      return;
    }
    if (!odemeTarihi) sonuc.uyar("%s %s, ödeme tarihi: %v", ad, yerNo, odemeTarihi.error());
    else so.odemeTarihi = *odemeTarihi;
  }
  // Rows grouped by day that have no payment date get an empty reference.
  std::string ref;
  if (d.emirle) ref = emirNo(dosya.metin(no, "odemeEmri"));
  else if (!so.odemeTarihi.SifirMi()) ref = so.odemeTarihi.Bicimle("02.01.2006") + " ödemesi";

  std::string iz = temel::Bicimle("%s|%s|%s|%s|%s", gunIzi(tarih, dosya.metin(no, "tarih")), so.tur, tutarIzi,
                                  ref, so.odemeTarihi.Rfc3339());
  const std::string kimlik = c.kimlikli ? std::string(temel::Kirp(dosya.metin(no, "satirNo"))) : std::string();
  std::string yer = temel::Bicimle("%s %s", ad, yerNo);
  // When ids are in use, a false answer from gor leaves the row out before it is built.
  if (!kimlik.empty() && !c.kopyalar.gor(dosyaNo, kimlik, iz, yer)) return;
  Satir kurulan = satir(dosya, no, c.kanal, tarih, so, ref);
  const bool odeme = so.odeme;
  c.satirlar.push_back(pazarSatiri{.so = std::move(so),
                                   .aday = kopyaAdayi{dosyaNo, std::move(ref), std::move(iz), odeme},
                                   .idli = !kimlik.empty(),
                                   .yer = std::move(yer),
                                   .satir = std::move(kurulan)});
}

// Gives an empty view when the field has no chosen header. The view refers into the mapping, so it
// lives only as long as the file's Esleme.
std::string_view secilenBaslik(const Dosya& dosya, std::string_view alan) {
  const auto it = dosya.Esleme.Alanlar.find(alan);
  return it == dosya.Esleme.Alanlar.end() ? std::string_view() : std::string_view(it->second);
}

void dosyaNotlari(Sonuc& sonuc, Dosya& dosya, const dosyaDurumu& d) {
  const std::string& ad = dosya.Tablo.Ad;
  d.kapsam.bitir(sonuc);
  d.doviz.bildir(sonuc, ad);
  d.birimIzci.dovizBildir(sonuc, ad);
  std::string kopyaNotu;
  if (d.kopyaAdedi > 0)
    kopyaNotu = temel::Bicimle(
        "%d komisyon satırı satış satırlarının içindeki komisyonla aynı tutarda: program bunları kopya, yani aynı "
        "komisyonun ikinci kaydı saydı ve komisyonu bir kez düştü (bu bir varsayım; bu satırlar ayrı kesinti "
        "sayılsaydı toplamların ne olacağı Sağlama bölümünde)",
        d.kopyaAdedi);
  if (d.kopyalar.eslesmeyen > 0) {
    if (!kopyaNotu.empty()) kopyaNotu += "; ";
    kopyaNotu += temel::Bicimle("%d komisyon satırı düzeltme sayıldı ve düşüldü", d.kopyalar.eslesmeyen);
  }
  if (!kopyaNotu.empty()) sonuc.Dikkat.push_back(ad + ": " + kopyaNotu + ".");
  if (d.toplamOdemeAdedi > 0)
    sonuc.Dikkat.push_back(temel::Bicimle(
        "%s: %d TotalPayment satırı (toplam %s TL) hesaba katılmadı (ilki %s); Hepsiburada bu türün ne tuttuğunu "
        "belgelemiyor. Bankadaki tutar bu satırlardan biriyle aynıysa ödemenin kendisi olabilir.",
        ad, d.toplamOdemeAdedi, TL(d.toplamOdeme), d.ilkToplamOdeme));
  const std::string& odemeTuru = dosya.Esleme.OdemeTuru;
  // When the chosen payment type never matched, the note lists the type column's values. For
  // example, Sale and Return give " (türler: Sale | Return)".
  if (!odemeTuru.empty() && !d.turGoruldu) {
    const auto degerler = FarkliDegerler(dosya.Tablo, secilenBaslik(dosya, "tur"), 10);
    std::string kuyruk;
    for (std::size_t i = 0; i < degerler.size(); ++i) kuyruk += (i == 0 ? " (türler: " : " | ") + degerler[i];
    if (!kuyruk.empty()) kuyruk += ")";
    sonuc.Dikkat.push_back(temel::Bicimle(
        "%s: ödeme satırı türü olarak %q seçildi ama dosyada bu türde satır yok%s. Tür dosyada başka yazılmışsa "
        "-odeme-turu vermeden çalıştırın; program türü dosyadaki değerlerden seçmeyi dener.",
        ad, odemeTuru, kuyruk));
  }
  // Only when grouping by day, a column that may hold order numbers is pointed out.
  if (!d.emirle) {
    if (const std::string baslik = odemeNoBasligi(dosya); !baslik.empty()) {
      sonuc.Dikkat.push_back(temel::Bicimle(
          "%s: satırlar %q sütunundaki güne göre toplandı, ama dosyada %q sütunu da var. Ödeme emri numarası o "
          "sütundaysa onu \"Ödeme emri no\" olarak seçin.",
          ad, secilenBaslik(dosya, "odemeTarihi"), baslik));
    }
  }
}

}  // namespace

void pazarDosyasiOku(pazarCagrisi& cagri, Dosya& dosya, std::size_t dosyaNo) {
  dosyaDurumu d(dosya, cagri.kanal);
  // Rows are read in file order into a fresh per-file state, and the notes come after the last
  // row.
  for (std::size_t no = 0; no < dosya.Tablo.Satirlar.size(); ++no) satirOkut(cagri, dosya, dosyaNo, d, no);
  dosyaNotlari(cagri.sonuc, dosya, d);
}

}  // namespace donustur
