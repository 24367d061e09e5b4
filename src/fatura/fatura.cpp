/*
 * Turns statement rows into a list of invoices and then groups that list by year and month.
 * Listele reads the rows once, in order. Each known row is either dropped, counted for a note, or
 * handed to toplayici. toplayici merges rows that share a channel and an invoice number into one
 * invoice, adding their amounts as wrapping sums. Its result is taken once through bitir. grupla
 * then places each invoice under its year and month, sorts years, months and invoices, and counts
 * the invoices into Dokum::Adet.
 */
#include "fatura/fatura.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/donustur.h"
#include "fatura/fatura_ic.h"
#include "stopaj/stopaj.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace fatura {

namespace {

// These texts are stored in Fatura::NoKaynagi and tell where an invoice's number came from: an
// order row's commission serial, the row's invoice number, or the row's record ID.
constexpr std::string_view kSeriNo = "sipariş satırlarındaki seri no; tutar satırlardan toplandı";
constexpr std::string_view kFaturaNo = "fatura no";
constexpr std::string_view kKayitKimligi = "kayıt kimliği";
// Rows whose table name is this are not treated as order rows even when their class is commission,
// so they are listed under their own invoice number.
constexpr std::string_view kMutabakat = "CommissionAgreementInvoice";

// The row classes whose rows are invoices.
constexpr std::array<donustur::TurSinifi, 8> kFaturaSiniflari = {
    donustur::SinifKesintiFaturasi, donustur::SinifKargoFaturasi, donustur::SinifGonderiKargosu,
    donustur::SinifIadeKargosu,     donustur::SinifHizmetBedeli,  donustur::SinifCeza,
    donustur::SinifReklam,          donustur::SinifKomisyon,
};

bool faturaSinifi(donustur::TurSinifi sinif) {
  return std::ranges::find(kFaturaSiniflari, sinif) != kFaturaSiniflari.end();
}

// The invoices while the rows are read, in the order they were made.
class toplayici {
 public:
  // Only the first row for a (channel, number) key sets the type, the number source, the file and
  // the place. Later rows add their amount, raise the row count and can move the date later. The
  // same number on two channels gives two invoices.
  void ekle(const donustur::Satir& s, const std::string& no, std::string_view kaynak,
            std::string_view tur, std::int64_t tutar) {
    // The map stores the position the new invoice will take, which is the vector size before
    // push_back. A position stays valid when the vector grows, which a pointer would not.
    auto [yeri, yeni] = sira_.try_emplace(std::pair(s.Kanal, no), faturalar_.size());
    if (yeni) {
      Fatura f;
      f.Kanal = s.Kanal;
      f.No = no;
      f.NoKaynagi = std::string(kaynak);
      f.Tur = std::string(tur);
      f.Dosya = s.Dosya;
      f.Yer = s.Yer;
      faturalar_.push_back(std::move(f));
    }
    Fatura& f = faturalar_[yeri->second];
    f.Tutar = temel::SarmalTopla(f.Tutar, tutar);
    ++f.Satir;
    if (s.Tarih > f.Tarih) f.Tarih = s.Tarih;
  }

  // Rvalue-qualified, so the collector must be moved from to give up its invoices, as in
  // std::move(faturalar).bitir().
  std::vector<Fatura> bitir() && { return std::move(faturalar_); }

 private:
  std::vector<Fatura> faturalar_;
  std::map<std::pair<std::string, std::string>, std::size_t> sira_;
};

// The invoices grouped by year and month, each group in the list's order.
std::vector<Yil> grupla(std::vector<Fatura> faturalar, const temel::Zaman& zaman,
                        std::int64_t& adet) {
  std::vector<Yil> yillar;
  // Both maps hold positions in yillar and in a year's Aylar. The sort at the end runs only after
  // every lookup is done, so these positions stay right while the loop runs.
  std::map<int, std::size_t> yilSirasi;
  std::map<std::pair<std::size_t, std::string>, std::size_t> aySirasi;
  for (Fatura& f : faturalar) {
    const bool tarihli = !f.Tarih.SifirMi();
    const int yil = tarihli ? f.Tarih.Utc().Yil() : 0;
    std::string ay = stopaj::TarihAyi(f.Tarih);
    auto [yilYeri, yeniYil] = yilSirasi.try_emplace(yil, yillar.size());
    if (yeniYil) {
      Yil y;
      y.Yil = yil;
      // With a listing time in 2025, year 2024 is marked. Year 0, which holds the undated
      // invoices, is never marked.
      y.OncekiYil = yil != 0 && zaman.Yil() == yil + 1;
      yillar.push_back(std::move(y));
    }
    Yil& y = yillar[yilYeri->second];
    auto [ayYeri, yeniAy] = aySirasi.try_emplace(std::pair(yilYeri->second, ay), y.Aylar.size());
    if (yeniAy) {
      Ay a;
      a.AyAdi = tarihli ? stopaj::AyAdi(ay) : "tarihi okunamayan";
      a.Ay = std::move(ay);
      y.Aylar.push_back(std::move(a));
    }
    Ay& a = y.Aylar[ayYeri->second];
    a.Toplam = temel::SarmalTopla(a.Toplam, f.Tutar);
    y.Toplam = temel::SarmalTopla(y.Toplam, f.Tutar);
    a.Faturalar.push_back(std::move(f));
    // Adet goes up once for each invoice placed, so it ends equal to the number of invoices in all
    // months.
    ++adet;
  }

  // The undated year 0 goes last.
  std::ranges::sort(yillar, {}, [](const Yil& y) { return std::pair(y.Yil == 0, y.Yil); });
  for (Yil& y : yillar) {
    // Month keys are compared as text.
    std::ranges::sort(y.Aylar, {}, &Ay::Ay);
    for (Ay& a : y.Aylar)
      std::ranges::stable_sort(a.Faturalar, {},
                               [](const Fatura& f) { return std::tie(f.Tarih, f.No); });
  }
  return yillar;
}

}  // namespace

// A name is shown with its label in front only when it is the table name itself, has no space, and
// the table has at least one label. Every other name is returned unchanged.
std::string turAdi(std::string_view tur, const donustur::TurBilgisi& bilgi) {
  if (tur == bilgi.Ad && tur.find(' ') == std::string_view::npos && !bilgi.Etiketler.empty())
    return temel::Bicimle("%s (%s)", bilgi.Etiketler.front(), tur);
  return std::string(tur);
}

// grupla only creates a year or a month together with an invoice, so a non-empty list always has a
// first month and a first invoice.
const Fatura* Dokum::Ilk() const {
  if (Yillar.empty()) return nullptr;
  return &Yillar.front().Aylar.front().Faturalar.front();
}

Dokum Listele(std::span<const donustur::Satir> satirlar, const temel::Zaman& zaman) {
  // These commission amounts are read by row position i, so they are taken to line up one to one
  // with satirlar.
  const std::vector<std::int64_t> komisyonlar = donustur::Komisyonlar(satirlar).Tutarlar;
  toplayici faturalar;
  std::int64_t numarasiz = 0, saticinin = 0, bilinmeyen = 0;
  std::string ilkNumarasiz;

  for (std::size_t i = 0; i < satirlar.size(); ++i) {
    const donustur::Satir& s = satirlar[i];
    // A row whose type is not in the table is counted for a note only if it carries an invoice
    // number. It is never listed.
    if (!s.Bilinen) {
      if (!s.FaturaNo.empty()) ++bilinmeyen;
      continue;
    }
    const donustur::TurBilgisi bilgi =
        donustur::TurBul(s.Kanal, s.Tur).value_or(donustur::TurBilgisi{});
    // Rows of seller-issued types are never listed. They are counted only when their class is an
    // invoice class.
    if (bilgi.SaticiKeser) {
      if (faturaSinifi(s.Sinif)) ++saticinin;
      continue;
    }
    const bool mutabakat = bilgi.Ad == kMutabakat;
    const bool siparisSatiri = s.Sinif == donustur::SinifSatis || s.Sinif == donustur::SinifIade ||
                               (s.Sinif == donustur::SinifKomisyon && !mutabakat);
    // An order row with a commission serial joins that serial's invoice with its commission
    // amount. A zero commission lets the row fall through to the checks below instead.
    if (!s.KomisyonFaturaNo.empty() && siparisSatiri && komisyonlar[i] != 0) {
      faturalar.ekle(s, s.KomisyonFaturaNo, kSeriNo, "Komisyon faturası", komisyonlar[i]);
      continue;
    }
    if (!faturaSinifi(s.Sinif)) continue;
    // Trendyol's commission reaches the list through the serial numbers above.
    if (s.Kanal == "trendyol" && s.Sinif == donustur::SinifKomisyon && !mutabakat) continue;
    const std::string* no = &s.FaturaNo;
    std::string_view kaynak = kFaturaNo;
    // For that channel only, a row without an invoice number is listed under its record ID.
    if (s.FaturaNo.empty() && s.Kanal == "trendyol") {
      no = &s.SatirNo;
      kaynak = kKayitKimligi;
    }
    if (no->empty()) {
      // Only the first numberless row's file and place are kept, for example "ekstre.csv satır
      // 12".
      if (numarasiz++ == 0) ilkNumarasiz = s.Dosya + " " + s.Yer;
      continue;
    }
    // The amount is debit minus credit, so a row with debit 0 and credit 2'000 adds -2'000.
    faturalar.ekle(s, *no, kaynak, turAdi(s.Tur, bilgi), temel::SarmalCikar(s.Borc, s.Alacak));
  }

  Dokum dokum;
  dokum.Yillar = grupla(std::move(faturalar).bitir(), zaman, dokum.Adet);
  // The notes always come in this order: numberless rows, seller-issued rows, then rows of unknown
  // type.
  if (numarasiz > 0)
    dokum.Notlar.push_back(
        temel::Bicimle("%d fatura satırında fatura numarası yok; listeye girmedi (ilki %s).",
                       numarasiz, ilkNumarasiz));
  if (saticinin > 0)
    dokum.Notlar.push_back(temel::Bicimle(
        "%d satır sizin kestiğiniz faturaya ait (ör. Hepsiburada'nın kargo iade faturası); bu "
        "dökümde değil, kesinti denetimindeki faturaya bağlı alacaklar listesinde.",
        saticinin));
  if (bilinmeyen > 0)
    dokum.Notlar.push_back(temel::Bicimle(
        "%d satırın türü tür tablosunda yok ama fatura numarası taşıyor; bu dökümde değil. "
        "Türü raporun üstündeki kutuda.",
        bilinmeyen));
  return dokum;
}

}  // namespace fatura
