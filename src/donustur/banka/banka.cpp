/*
 * Converts one bank statement into the shared result in two passes over its rows.
 * devamlariBirlestir runs first and returns every row's description with continuation rows joined,
 * plus a mark on each description-only row. ikinciGecis then reads every remaining movement row:
 * it skips summary, balance and repeated header rows, dates the row and counts it into the file's
 * scope and the run's latest bank date. It then keeps the row as a known party's movement with its
 * pattern reference, sets it aside as foreign currency, or counts it as a row of no party. bitir
 * must run once after every row, since it adds the per-file counts to the result and writes the
 * summary warnings and notes.
 */
#include "donustur/banka/banka.h"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/alan.h"
#include "donustur/banka/banka_ic.h"
#include "donustur/katla.h"
#include "donustur/sayaclar_ic.h"
#include "donustur/secilmeyen_ic.h"
#include "donustur/taraf_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// Pass two over the rows: the movements.
class ikinciGecis {
 public:
  // kapsam_ records this file's date scope under the kind "banka". paraBirimi_ follows the
  // currency field while it has no column, so that bitir can report a column that looks like one.
  ikinciGecis(Sonuc& sonuc, bankaDosyasi& banka, devamlar devam)
      : sonuc_(sonuc),
        banka_(banka),
        dosya_(banka.dosya),
        devam_(std::move(devam)),
        kapsam_(dosya_.Tablo.Ad, "banka", ""),
        paraBirimi_(secilmeyen(dosya_, BankaAlanlari, "paraBirimi")) {}

  // Each call handles a row on its own; only the counters and the first unreadable row carry over
  // to bitir.
  void satir(std::size_t i);
  void bitir();

 private:
  const std::string& ad() const { return dosya_.Tablo.Ad; }
  void okunamadi(std::string_view yer, const temel::Hata& hata);

  Sonuc& sonuc_;
  bankaDosyasi& banka_;
  Dosya& dosya_;
  devamlar devam_;
  kapsamSayaci kapsam_;
  dovizSayaci doviz_;
  secilmeyenSutun paraBirimi_;
  // hareket_ counts dated movement rows. bulunan_ counts rows kept for a party and dovizli_ counts
  // a party's foreign-currency rows. atlanan_ counts skipped summary, balance and header rows.
  // okunamayan_ counts unreadable rows of no party, and ilkOkunamayan_ holds the first one's place
  // and error.
  std::int64_t hareket_ = 0;
  std::int64_t bulunan_ = 0;
  std::int64_t dovizli_ = 0;
  std::int64_t atlanan_ = 0;
  std::int64_t okunamayan_ = 0;
  std::string ilkOkunamayan_;
};

void ikinciGecis::satir(std::size_t i) {
  // Description-only rows were already joined to the row above in pass one. A row with neither a
  // date nor an amount is no movement.
  if (devam_.yalnizAciklama[i] || !banka_.hareketSatiri(i)) return;
  if (dosya_.baslikTekrari(i) || dosya_.bakiyeSatiri(i)) {
    ++atlanan_;
    return;
  }
  // The description is moved out, because each row is read only once and pass one's copy is not
  // needed afterwards.
  std::string metin = std::move(devam_.aciklamalar[i]);
  // The counterparty cell is appended after a space, so a party named only there is still found.
  // For example, "GELEN EFT" plus "DSM Grup Danışmanlık" is kept as "GELEN EFT DSM Grup
  // Danışmanlık".
  if (const std::string_view karsi = temel::Kirp(dosya_.metin(i, "karsiTaraf")); !karsi.empty()) {
    metin += ' ';
    metin += karsi;
  }
  // Search and pattern matching both read the folded text, while the kept description stays as
  // written. So "Trendyol Ödeme Emri 45" still gives reference 45.
  const std::string katli = Katla(metin);
  const Taraf* taraf = banka_.arayici.bul(katli);
  const std::string yer = dosya_.Tablo.Yer(i);

  const auto tarih = dosya_.gun(i, "tarih");
  // A bad date on a party row is an error with a format hint. A summary cell in the date or
  // description field is skipped. Anything else only counts as unreadable. So "Genel Toplam" under
  // a party name is an error, not a skip.
  if (!tarih) {
    if (taraf != nullptr) {
      sonuc_.hata("%s %s: %v (%s)", ad(), yer, tarih.error(), dosya_.tarihIpucu(i, "tarih"));
    } else if (dosya_.ozetHucresi(i, {"tarih", "aciklama"})) {
      ++atlanan_;
    } else {
      okunamadi(yer, tarih.error());
    }
    return;
  }
  // Every dated row counts, before its currency or amount is looked at.
  kapsam_.gor(*tarih);
  // BankaSon is shared by every file of a run and only grows, so a later file with earlier dates
  // leaves it unchanged.
  if (*tarih > sonuc_.BankaSon) sonuc_.BankaSon = *tarih;
  ++hareket_;

  const std::string birim = dosya_.tlDisi(i);
  if (taraf != nullptr) {
    // A party's foreign row still counts as a movement and sets the dates, but it is only reported
    // and never kept.
    if (!birim.empty()) {
      doviz_.ekle(birim, yer, "");
      ++dovizli_;
      return;
    }
    paraBirimi_.doviz(dosya_, i);
    // A party row must have its amount written. A blank amount is an error here, while a blank
    // amount of no party reads on as an amount.
    if (!banka_.tutarYazili(i)) {
      sonuc_.hata(
          "%s %s: %s satırında tutar boş. Açıklama alt satıra taşınmış ve o satır tarihi tekrar "
          "ediyorsa iki satırı dosyada birleştirin; değilse tutarı yazın",
          ad(), yer, taraf->Ad);
      return;
    }
  }

  const auto tutar = bankaTutari(dosya_, i, banka_.tutarVar);
  if (!tutar) {
    if (taraf != nullptr) {
      sonuc_.hata("%s %s: %v (%s)", ad(), yer, tutar.error().hata, tutar.error().tavsiye);
    } else {
      okunamadi(yer, tutar.error().hata);
    }
    return;
  }
  std::string dosyaYeri = temel::Bicimle("%s %s", ad(), yer);
  if (taraf != nullptr) {
    // The reference is the pattern's match on the folded text, or empty when the party has no
    // pattern or the text doesn't match it.
    std::string ref = desenEslesmesi(*taraf, katli).value_or("");
    sonuc_.Banka.push_back(BankaSatiri{std::move(ref), taraf->Ad, std::move(metin), *tutar, *tarih,
                                       std::move(dosyaYeri), ad()});
    ++bulunan_;
    return;
  }
  // Every dated, readable row of no party is counted, outgoing and foreign ones included. Only
  // incoming TL rows are kept, with no party or text.
  ++sonuc_.BankaDiger;
  if (*tutar > 0 && birim.empty())
    sonuc_.BankaTanimsiz.push_back(
        BankaSatiri{{}, {}, {}, *tutar, *tarih, std::move(dosyaYeri), ad()});
}

// Rows of no known party never give a row error: they only count as unreadable.
void ikinciGecis::okunamadi(std::string_view yer, const temel::Hata& hata) {
  // The post-increment lets only the first unreadable row set the place named in the warning.
  if (okunamayan_++ == 0) ilkOkunamayan_ = temel::Bicimle("%s: %s", yer, hata.Metin());
}

void ikinciGecis::bitir() {
  sonuc_.BankaHareket += hareket_;
  kapsam_.bitir(sonuc_);
  doviz_.bildir(sonuc_, ad());
  paraBirimi_.dovizBildir(sonuc_, ad());
  if (atlanan_ > 0)
    sonuc_.uyar("%s: %d toplam, devir, sayfa ya da tekrar eden başlık satırı atlandı", ad(),
                atlanan_);
  if (okunamayan_ > 0)
    sonuc_.uyar(
        "%s: pazar yeri ya da ödeme kuruluşu adı geçmeyen %d satır okunamadığı için atlandı "
        "(ilki %s)",
        ad(), okunamayan_, ilkOkunamayan_);
  // A file whose only party rows are foreign gets no note, since dovizli_ counts those rows as
  // found.
  if (hareket_ == 0) {
    sonuc_.Dikkat.push_back(temel::Bicimle("%s dosyasında okunabilen banka hareketi yok.", ad()));
  } else if (bulunan_ == 0 && dovizli_ == 0) {
    sonuc_.Dikkat.push_back(temel::Bicimle(
        "%s dosyasında pazar yeri ya da ödeme kuruluşundan gelen hiçbir hareket bulunamadı. Bu "
        "hesaba ödeme gelmiyorsa doğru; gelmesi gerekiyorsa Açıklama sütununu ve aranacak "
        "kelimeleri kontrol edin.",
        ad()));
  }
}

}  // namespace

void Banka(Sonuc& sonuc, const std::vector<Taraf>& taraflar, Dosya& dosya) {
  bankaDosyasi banka(dosya, taraflar);
  // A conflicting mapping stops the file before either pass, so not even a date scope is recorded
  // for it.
  if (banka.tutarVar && (dosya.eslendi("borc") || dosya.eslendi("alacak"))) {
    sonuc.eslemeHatasi("%s: hem Tutar hem Borç/Alacak sütunu seçilmiş; birini bırakın",
                       dosya.Tablo.Ad);
    return;
  }
  // Pass one must finish over all rows before pass two reads any, because a continuation changes
  // the description of the row above it.
  ikinciGecis gecis(sonuc, banka, devamlariBirlestir(sonuc, banka));
  for (std::size_t i = 0; i < dosya.Tablo.Satirlar.size(); ++i) gecis.satir(i);
  gecis.bitir();
}

namespace {

// The field's cell of the row is not blank.
bool dolu(const Dosya& dosya, std::size_t satir, std::string_view alan) {
  // A cell holding only spaces counts as blank.
  return !temel::Kirp(dosya.metin(satir, alan)).empty();
}

}  // namespace

bool bankaDosyasi::tutarYazili(std::size_t satir) const {
  // With an amount column, only that cell counts. Otherwise a written debit or a written credit is
  // enough.
  if (tutarVar) return dolu(dosya, satir, "tutar");
  return dolu(dosya, satir, "borc") || dolu(dosya, satir, "alacak");
}

bool bankaDosyasi::hareketSatiri(std::size_t satir) const {
  return dolu(dosya, satir, "tarih") || tutarYazili(satir);
}

std::expected<std::int64_t, TutarHatasi> bankaTutari(Dosya& dosya, std::size_t satir,
                                                     bool tutarVar) {
  if (tutarVar) return dosya.yonluTutar(satir);
  // Example: a credit of 1,00 with no debit gives 100. A debit written as 2,50 or as -2,50 gives
  // -250 either way. Either cell failing returns its error with the decimal advice attached.
  const auto alacak = dosya.para(satir, "alacak");
  if (!alacak) return std::unexpected(TutarHatasi{alacak.error(), kOndalikTavsiyesi});
  const auto borc = dosya.para(satir, "borc");
  if (!borc) return std::unexpected(TutarHatasi{borc.error(), kOndalikTavsiyesi});
  // A debit column holds outgoing money whichever sign it is written with; the credit
  // keeps its sign. Cells are at most 10^14 kuruş, so nothing here overflows.
  return *alacak - (*borc < 0 ? -*borc : *borc);
}

}  // namespace donustur
