/*
 * Reads one marketplace file into the call row by row, then appends to Sonuc.Dikkat the notes on
 * assumptions made for that file. The notes cover commission rows taken as copies or adjustments,
 * TotalPayment rows left out, a chosen payment type no row had, and grouping by day despite a
 * payment-number column. pazarDosyasiDurumu is filled while the rows are read and only read by the
 * notes afterwards. hakedisUygula splits a row's net amount into the seller's share and the
 * commission.
 */
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "donustur/hucre/tl.h"
#include "donustur/pazar/odeme_turu.h"
#include "donustur/pazar/pazar_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// Which commission rows were taken as copies is an assumption the user must be able to
// check.
void kopyaNotu(Sonuc& sonuc, const std::string& ad, const pazarDosyasiDurumu& d) {
  // Both parts go into one note joined by "; ". No note is given when both counts are zero.
  std::string parcalar;
  if (d.kopyaAdedi > 0)
    parcalar = temel::Bicimle(
        "%d komisyon satırı satış satırlarının içindeki komisyonla aynı tutarda: program bunları "
        "kopya, yani aynı "
        "komisyonun ikinci kaydı saydı ve komisyonu bir kez düştü (bu bir varsayım; bu satırlar "
        "ayrı kesinti "
        "sayılsaydı toplamların ne olacağı Sağlama bölümünde)",
        d.kopyaAdedi);
  if (d.kopyalar.eslesmeyen > 0) {
    if (!parcalar.empty()) parcalar += "; ";
    parcalar +=
        temel::Bicimle("%d komisyon satırı düzeltme sayıldı ve düşüldü", d.kopyalar.eslesmeyen);
  }
  if (!parcalar.empty()) sonuc.Dikkat.push_back(ad + ": " + parcalar + ".");
}

void toplamOdemeNotu(Sonuc& sonuc, const std::string& ad, const pazarDosyasiDurumu& d) {
  // Only files that held such rows get this note.
  if (d.toplamOdemeAdedi == 0) return;
  sonuc.Dikkat.push_back(temel::Bicimle(
      "%s: %d TotalPayment satırı (toplam %s TL) hesaba katılmadı (ilki %s); Hepsiburada bu türün "
      "ne tuttuğunu "
      "belgelemiyor. Bankadaki tutar bu satırlardan biriyle aynıysa ödemenin kendisi olabilir.",
      ad, d.toplamOdemeAdedi, TL(d.toplamOdeme), d.ilkToplamOdeme));
}

// A chosen payment type that no row has usually differs from the file's spelling; the
// file's own types show how.
void odemeTuruNotu(Sonuc& sonuc, const Dosya& dosya, const pazarDosyasiDurumu& d) {
  const std::string& odemeTuru = dosya.Esleme.OdemeTuru;
  if (odemeTuru.empty() || d.turGoruldu) return;
  // At most the ten most frequent types are shown, for example " (türler: Satış | İade)".
  constexpr std::size_t kGosterilen = 10;
  std::string kuyruk;
  // Without a chosen type column the note carries no type list.
  if (dosya.eslendi("tur")) {
    const auto degerler = FarkliDegerler(dosya.Tablo, secilenBaslik(dosya, "tur"), kGosterilen);
    for (std::size_t i = 0; i < degerler.size(); ++i)
      kuyruk += (i == 0 ? " (türler: " : " | ") + degerler[i];
    if (!kuyruk.empty()) kuyruk += ")";
  }
  sonuc.Dikkat.push_back(temel::Bicimle(
      "%s: ödeme satırı türü olarak %q seçildi ama dosyada bu türde satır yok%s. Tür dosyada başka "
      "yazılmışsa "
      "-odeme-turu vermeden çalıştırın; program türü dosyadaki değerlerden seçmeyi dener.",
      dosya.Tablo.Ad, odemeTuru, kuyruk));
}

// Rows grouped by day while the file has a payment-number column are likely grouped wrong.
void odemeNoNotu(Sonuc& sonuc, const Dosya& dosya, const pazarDosyasiDurumu& d) {
  // Rows grouped by payment order need no note.
  if (d.emirle) return;
  const std::string baslik = odemeNoBasligi(dosya);
  if (baslik.empty()) return;
  sonuc.Dikkat.push_back(
      temel::Bicimle("%s: satırlar %q sütunundaki güne göre toplandı, ama dosyada %q sütunu da "
                     "var. Ödeme emri numarası o "
                     "sütundaysa onu \"Ödeme emri no\" olarak seçin.",
                     dosya.Tablo.Ad, secilenBaslik(dosya, "odemeTarihi"), baslik));
}

}  // namespace

std::string_view secilenBaslik(const Dosya& dosya, std::string_view alan) {
  const auto it = dosya.Esleme.Alanlar.find(alan);
  return it == dosya.Esleme.Alanlar.end() ? std::string_view() : std::string_view(it->second);
}

void pazarDosyasiOku(pazarCagrisi& cagri, Dosya& dosya, std::size_t dosyaNo) {
  // The constructor runs komisyonKopyalari over the whole file before any row is read, so each row
  // can already be checked against the copies.
  pazarDosyasiDurumu d(dosya, cagri.kanal);
  for (std::size_t no = 0; no < dosya.Tablo.Satirlar.size(); ++no)
    pazarSatiriOku(cagri, dosya, dosyaNo, d, no);

  Sonuc& sonuc = cagri.sonuc;
  const std::string& ad = dosya.Tablo.Ad;
  // The file's notes follow only once all of its rows are done.
  d.kapsam.bitir(sonuc);
  d.doviz.bildir(sonuc, ad);
  d.birimIzci.dovizBildir(sonuc, ad);
  kopyaNotu(sonuc, ad, d);
  toplamOdemeNotu(sonuc, ad, d);
  odemeTuruNotu(sonuc, dosya, d);
  odemeNoNotu(sonuc, dosya, d);
}

// Trace: credit 10000 with hakediş 88,00 becomes credit 8800 and commission 1200. Debit 5000 with
// 45,00 becomes debit 4500 and commission -500. Credit 10000, debit 3000 with 60,00 nets 7000,
// giving credit 6000, debit 0 and commission 1000.
temel::Durum hakedisUygula(Dosya& dosya, std::size_t no, satirOku& okuma, bool isaretli) {
  if (temel::Kirp(dosya.metin(no, "hakedis")).empty()) return {};
  TEMEL_ATA(std::int64_t h, dosya.para(no, "hakedis"));
  const std::int64_t n = okuma.alacak - okuma.borc;
  // A zero net counts as positive here, so a negative hakediş on a zero row is a mismatch.
  if (isaretli && h != 0 && (h < 0) != (n < 0))
    return std::unexpected(temel::Hataf("hakediş %s satırın yönüyle uyuşmuyor", TL(h)));
  // Past the sign check only the size matters, so the error text below shows the absolute value.
  if (h < 0) h = -h;
  // A zero hakediş leaves the reading as it was and komisyonVar false.
  if (h == 0) return {};
  // Nothing has been written yet, so the reading stays unchanged on this error.
  if (h > (n < 0 ? -n : n))
    return std::unexpected(temel::Hataf("hakediş %s satırın tutarından büyük", TL(h)));
  if (n >= 0) {
    // The commission keeps the row's direction: positive on a credit row, negative on a debit row.
    okuma.komisyon = n - h;
    okuma.alacak = h;
    okuma.borc = 0;
  } else {
    okuma.komisyon = n + h;
    okuma.alacak = 0;
    okuma.borc = h;
  }
  okuma.komisyonVar = true;
  return {};
}

}  // namespace donustur
