/*
 * Decides, for each payment order added by one marketplace call, whether the commission column of
 * its sale and return rows was taken from the payment on top of the rows. A first pass over the
 * new rows sums, per order, the counted commission rows and the column commissions, keeping orders
 * in the order their first column row appears. A second pass reads each such order against its
 * difference, sets the reading on every new row and collects orders that stay unclear or whose
 * commission rows repeat the column. Two notes name those orders.
 */
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/liste_ic.h"
#include "donustur/pazar/komisyon_ic.h"
#include "donustur/pazar/sutun_okumasi_ic.h"
#include "donustur/taraf.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace donustur {

namespace {

struct emir {
  std::int64_t beyan = 0;     // the signed column commissions of its rows
  std::int64_t satirlar = 0;  // debit minus credit of its commission rows
  std::int64_t n = 0;         // rows with a column commission
  // Set once a counted commission row is added, so an order with no such rows is never taken to
  // agree just because both totals are near zero.
  bool satirVar = false;
};

// |a - b| <= n without overflow.
bool yakin(std::int64_t a, std::int64_t b, std::int64_t n) {
  // Subtracts in 128 bits, so two int64 amounts of opposite sign near the limits cannot wrap.
  const temel::Int128 d = static_cast<temel::Int128>(a) - b;
  return (d < 0 ? -d : d) <= n;
}

// One kuruş of tolerance per column row, because the marketplace rounds each row.
SutunOkumasi okuma(const emir& e, const std::optional<std::int64_t>& fark) {
  if (e.n == 0 || !fark) return SutunOkumasi::Belirsiz;
  // For example, two column rows of 2500 give beyan 5000 and n 2. A difference of 5001 is within 2
  // of the column but not of zero, so it reads Sayilir; a difference of 2 reads Sayilmaz.
  const bool sutunaYakin = yakin(*fark, e.beyan, e.n);
  const bool sifiraYakin = yakin(*fark, 0, e.n);
  if (sutunaYakin && !sifiraYakin) return SutunOkumasi::Sayilir;
  if (sifiraYakin && !sutunaYakin) return SutunOkumasi::Sayilmaz;
  // With a column of 0 both readings mean the same, so it counts as not deducted; for example, n 1
  // and difference 1.
  if (sutunaYakin && e.beyan == 0) return SutunOkumasi::Sayilmaz;
  return SutunOkumasi::Belirsiz;
}

std::optional<std::int64_t> bul(const EmirTutarlari& harita, const std::string& emirNo) {
  const auto it = harita.find(emirNo);
  if (it == harita.end()) return std::nullopt;
  return it->second;
}

std::string emirAdi(const std::string& emirNo) {
  return emirNo.empty() ? std::string("ödeme emri olmayan satırlar") : emirNo;
}

}  // namespace

void sutunOkumalari(Sonuc& sonuc, std::size_t ilk, std::string_view kanal,
                    const EmirTutarlari& farklar, const EmirTutarlari& beyanlar) {
  std::map<std::string, emir, std::less<>> emirler;
  std::vector<std::string> incelenecek;
  for (std::size_t i = ilk; i < sonuc.Satirlar.size(); ++i) {
    const Satir& s = sonuc.Satirlar[i];
    const komisyonSatiri k = komisyonSatiriMi(s);
    // Only commission rows belonging to an order or to its return count toward the rows' total. A
    // row that is neither that nor carries a column commission plays no part.
    const bool satirSayilir = k.sayilir && (k.siparisin || k.iadesi);
    const std::optional<std::int64_t> c = beyanKomisyonu(s);
    if (!satirSayilir && !c) continue;
    emir& e = emirler[s.OdemeEmri];
    const std::string etiket = "ödeme emri " + s.OdemeEmri;
    if (satirSayilir) {
      sonuc.ekle(e.satirlar, sonuc.fark(s.Borc, s.Alacak, etiket), etiket);
      e.satirVar = true;
    }
    if (c) {
      // Records each order once, at its first column row, so the notes list orders in row order.
      // Orders with commission rows but no column commission are never examined.
      if (e.n == 0) incelenecek.push_back(s.OdemeEmri);
      sonuc.ekle(e.beyan, *c, etiket);
      ++e.n;
    }
  }

  const std::string ad = TarafAdi(kanal);
  std::map<std::string, SutunOkumasi, std::less<>> okumalar;
  std::vector<std::string> belirsiz;
  std::vector<std::string> iki;
  bool beklenenden = false;
  for (const std::string& p : incelenecek) {
    const emir& e = emirler[p];
    const std::optional<std::int64_t> fark = bul(farklar, p);
    SutunOkumasi o = okuma(e, fark);
    const bool uyusur = e.satirVar && yakin(e.satirlar, e.beyan, e.n);
    // If the commission rows also match a column reading, the commission would be counted twice.
    // The order is therefore made unclear and named as a possible double deduction.
    if (o == SutunOkumasi::Sayilir && uyusur) {
      o = SutunOkumasi::Belirsiz;
      iki.push_back(emirAdi(p));
    } else if (o == SutunOkumasi::Belirsiz) {
      // Here the rows agree and the payment is short by more than the tolerance. For example, with
      // column and rows both at 3000 and a difference of 9000, this is named as a double deduction
      // rather than just unclear.
      if (uyusur && fark && *fark > e.n) {
        iki.push_back(emirAdi(p));
      } else {
        belirsiz.push_back(emirAdi(p));
        // Any unclear order with a nonzero declared amount adds the extra sentence to the note and
        // sets SutunBeklenen.
        if (bul(beyanlar, p).value_or(0) != 0) beklenenden = true;
      }
    }
    if (o == SutunOkumasi::Belirsiz) sonuc.SutunBelirsiz.push_back(ad + " " + emirAdi(p));
    okumalar[p] = o;
  }
  for (std::size_t i = ilk; i < sonuc.Satirlar.size(); ++i) {
    Satir& s = sonuc.Satirlar[i];
    const auto it = okumalar.find(s.OdemeEmri);
    // Only rows from ilk are rewritten; rows whose order had no column commission read as
    // Belirsiz.
    s.Sutun = it == okumalar.end() ? SutunOkumasi::Belirsiz : it->second;
  }
  if (beklenenden) sonuc.SutunBeklenen = true;

  if (!belirsiz.empty()) {
    std::string not_ = temel::Bicimle(
        "%s: %d ödeme emrinde (%s) satış ve iade satırlarının komisyon sütunundaki tutarın "
        "ödemeden ayrıca kesilip kesilmediği anlaşılamadı, çünkü ödeme satırı yok ya da ödeme "
        "tutarı bunu açıkça göstermiyor. Komisyon toplamında siparişin kendi komisyon satırı "
        "varsa o satır, yoksa sütundaki tutar sayıldı.",
        ad, belirsiz.size(), ilkBesi(belirsiz, " ve %d emir daha"));
    if (beklenenden)
      not_ += " Ödeme satırı olmayan emirlerde bu tutar beklenen ödemeden de düşüldü.";
    not_ += " İki okumanın toplamları Sağlama bölümünde.";
    sonuc.Dikkat.push_back(std::move(not_));
  }
  if (!iki.empty())
    sonuc.Dikkat.push_back(temel::Bicimle(
        "%s: %d ödeme emrinde (%s) komisyon satırlarının toplamı satış satırlarının komisyon "
        "sütunundaki tutarla aynı, ama ödeme bu satırların bıraktığından daha az: komisyon iki "
        "kez kesilmiş ya da dosyalarda olmayan bir kesinti yapılmış olabilir. Komisyon "
        "toplamında komisyon satırları sayıldı. Ödemeden neyin kesildiğini pazar yerine sorun.",
        ad, iki.size(), ilkBesi(iki, " ve %d emir daha")));
}

}  // namespace donustur
