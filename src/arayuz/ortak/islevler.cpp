/*
 * Implements the small display helpers: joining texts, dates and times, the deduction line of a
 * payout summary, type and source names, and the checks that choose how a reference cell may wrap.
 * kesintilerAdli takes the naming function as a parameter, so the screen and other outputs share
 * one walk over the summary; ekranKesintileri passes the screen's type names. Word length is
 * counted in code points and breaks only at white space that is not a no-break space.
 */
#include <algorithm>
#include <vector>

#include "arayuz/ortak/ekran_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "itiraz/itiraz.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/sayi.h"

namespace arayuz {

namespace {

constexpr std::size_t kUzunSozcuk = 40;

}  // namespace

// The check is on the text built so far, so empty leading parts add no separator, and an empty
// span gives an empty string.
std::string birlestir(std::span<const std::string> parcalar, std::string_view ara) {
  std::string metin;
  for (const std::string& p : parcalar) {
    if (!metin.empty()) metin += ara;
    metin += p;
  }
  return metin;
}

std::string bugun(const temel::Zaman& simdi) { return tarih(simdi); }

std::int64_t gecen(const temel::Zaman& zaman, const temel::Zaman& simdi) {
  return itiraz::GecenGun(zaman, simdi);
}

// Bicimle is given a sample layout, and the result takes that shape with the time's own values.
std::string tarih(const temel::Zaman& zaman) { return zaman.Bicimle("02.01.2006"); }
std::string saat(const temel::Zaman& zaman) { return zaman.Bicimle("02.01.2006 15:04"); }

std::string kesintilerAdli(const std::function<std::string(std::string_view)>& adlandir,
                           const donustur::Ozet& ozet) {
  std::vector<std::string> parcalar;
  // For a marketplace summary, the inline commission comes first with its sign flipped, then each
  // type total in type order.
  if (ozet.Pazaryeri) {
    if (ozet.Komisyon)
      parcalar.push_back("satır içi komisyon " +
                         donustur::TL(temel::SarmalCikar(0, *ozet.Komisyon)));
    // Pointers are sorted so the summary itself is left untouched. stable_sort keeps equal types
    // in their original order.
    std::vector<const donustur::TurToplam*> turler;
    for (const donustur::TurToplam& t : ozet.Turler) turler.push_back(&t);
    std::ranges::stable_sort(turler, {}, &donustur::TurToplam::Tur);
    for (const donustur::TurToplam* t : turler) {
      const std::string ad = adlandir(t->Tur);
      const std::int64_t fark = temel::SarmalCikar(t->Alacak, t->Borc);
      // Commission types show their net whenever credit and debit differ. Any other type without
      // debit is skipped, and one with debit only shows the negated debit. One with both shows the
      // net and both amounts in brackets: Borc 500 with Alacak 200 gives a net of 200 - 500 = -300
      // kuruş.
      if (donustur::KomisyonAdli(t->Tur) && t->Alacak != t->Borc)
        parcalar.push_back(ad + " " + donustur::TL(fark));
      else if (t->Borc <= 0)
        continue;
      else if (t->Alacak <= 0)
        parcalar.push_back(ad + " " + donustur::TL(temel::SarmalCikar(0, t->Borc)));
      else
        parcalar.push_back(temel::Bicimle("%s %s (borç %s, alacak %s)", ad, donustur::TL(fark),
                                          donustur::TL(t->Borc), donustur::TL(t->Alacak)));
    }
  } else {
    // Without marketplace data, the summary's own commission and fee appear as they stand, each
    // only when present.
    if (ozet.Komisyon) parcalar.push_back("komisyon " + donustur::TL(*ozet.Komisyon));
    if (ozet.Ucret) parcalar.push_back("komisyon ücreti " + donustur::TL(*ozet.Ucret));
  }
  std::string metin;
  // The parts are joined with "; ", and no separator comes before the first.
  for (const std::string& p : parcalar) metin += (metin.empty() ? "" : "; ") + p;
  return metin;
}

std::string ekranKesintileri(const donustur::Ozet& ozet) {
  return kesintilerAdli([](std::string_view t) { return ekranTurAdi(t); }, ozet);
}

// A type whose official name equals the trimmed type is returned as given, untrimmed. This covers
// unknown types and types written by their official name. Otherwise the type is appended in
// brackets exactly as written.
std::string islemTuruAdi(std::string_view tur) {
  const std::string resmi = resmiTurAdi(tur);
  // The official table knows the type when its name is not the trimmed type itself.
  if (resmi == temel::Kirp(tur)) return std::string(tur);
  return resmi + " (" + std::string(tur) + ")";
}

std::string kaynakAdi(std::string_view kaynak) {
  if (kaynak == "odeme") return "ödeme kuruluşu";
  if (kaynak == "pazaryeri") return "pazar yeri ekstresi";
  return std::string(kaynak);
}

// The no-break space, figure space and narrow no-break space count as word characters, so text
// joined by them is measured as one word.
bool sayfaBosluk(char32_t c) {
  return temel::BoslukMu(c) && c != U'\u00A0' && c != U'\u2007' && c != U'\u202F';
}

// Counts code points since the last break. The 41st in a row marks the text long, and each break
// resets the count.
bool uzunSozcuk(std::string_view metin) {
  std::size_t uzunluk = 0;
  for (std::size_t i = 0; i < metin.size();) {
    if (sayfaBosluk(temel::KodNoktasiOku(metin, i)))
      uzunluk = 0;
    else if (++uzunluk > kUzunSozcuk)
      return true;
  }
  return false;
}

// A single word over 40 code points gives "ref uzun", and a text of at most 40 code points gives
// "ref". A longer text made only of shorter words gives "ref bolunur".
std::string refSinifi(std::string_view metin) {
  if (uzunSozcuk(metin)) return "ref uzun";
  return temel::KodNoktasiSay(metin) <= kUzunSozcuk ? "ref" : "ref bolunur";
}

std::string_view tanim() {
  return "En sık görülen oran (ürünün olağan oranı), ürünün bu dönemdeki satırlarında en sık "
         "görülen komisyon oranıdır.";
}

// The check must match this whole text exactly; any other wording, case or spacing gives false.
bool enSik(std::string_view kontrol) {
  return kontrol == "komisyon oranı ürünün en sık görülen oranından yüksek";
}

}  // namespace arayuz
