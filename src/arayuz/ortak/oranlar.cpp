/*
 * Derives a month's comparison figures from a working-folder summary. oranlarOf folds the
 * marketplace reconciliation lines into sale, return and penalty totals and takes the commission
 * from the summary. karsilastirmaSatiriOf turns those totals, together with the previous month's
 * summary, into the display strings of one comparison row. Rates are kept as Int128 tenths of a
 * percent through binde, so month-to-month differences compare exactly. komisyonArtisi reports
 * only rises of at least half a point, and oncekiAy steps a "YYYY-MM" month back by one.
 */
#include <string>

#include "arayuz/musteri/karsilastirma_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "donustur/donustur.h"
#include "stopaj/stopaj.h"
#include "temel/bicim.h"

namespace arayuz {

namespace {

using temel::Int128;

// A non-negative 128-bit value in decimal.
std::string ondalik(Int128 v) {
  // The do-while writes "0" for zero. Each digit is prepended because the digits come out lowest
  // first.
  std::string rakamlar;
  do {
    rakamlar.insert(rakamlar.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v > 0);
  return rakamlar;
}

Int128 mutlak(Int128 v) { return v < 0 ? -v : v; }

// a over b in tenths of a percent, halves rounded away from zero on the magnitude. The
// 128-bit operands hold |a| × 1000 of every 64-bit a exactly.
Int128 binde(std::int64_t a, std::int64_t b) {
  // Adding b/2 before the integer division rounds halves up. For example, a=1 and b=2000 give
  // (1000+1000)/2000 = 1, so 0.05% becomes 0,1%. The caller must pass b > 0.
  const Int128 v = (Int128{b} / 2 + mutlak(a) * 1000) / b;
  return a < 0 ? -v : v;
}

// Expects a non-negative value: 153 tenths prints as "15,3".
std::string onluk(Int128 v) { return ondalik(v / 10) + "," + ondalik(v % 10); }

// Whether the month's commission share can be compared: complete amounts with sales and
// commission, and sales above 0.
bool payVar(const oranlar& o) { return o.TutarTam && o.SatisVar && o.KomisyonVar && o.Satis > 0; }

// A missing summary counts as not complete.
bool tamam(const calisma::Ozet* o) { return o != nullptr && o->Durum == calisma::kDurumTamam; }

}  // namespace

// Gives an empty string for a denominator below 1. The minus sign is written only when the rounded
// value is non-zero, so -1 over 10000 prints "0,0" and not "-0,0".
std::string yuzde(std::int64_t a, std::int64_t b) {
  if (b < 1) return {};
  const Int128 v = mutlak(binde(a, b));
  return (a < 0 && v != 0 ? "-" : "") + onluk(v);
}

// Takes tenths of a point: 12 gives "+1,2", -7 gives "-0,7" and 0 gives "0,0" with no sign.
std::string puanFarki(Int128 onda) {
  std::string isaret = onda > 0 ? "+" : onda < 0 ? "-" : "";
  return isaret + onluk(mutlak(onda));
}

// Only lines whose source is "pazaryeri" count. CezaTuruVar is set when the party defines a
// penalty type, even if no penalty line occurred.
oranlar oranlarOf(const calisma::Ozet& ozet) {
  oranlar o;
  for (const calisma::OzetSaglama& s : ozet.Saglama) {
    if (s.Kaynak != "pazaryeri") continue;
    o.PazaryeriVar = true;
    if (!o.CezaTuruVar) o.CezaTuruVar = donustur::SinifVar(s.Taraf, donustur::SinifCeza);
    const auto tur = donustur::TurBul(s.Taraf, s.Tur);
    if (!tur) {
      // One line, however many rows it counts.
      ++o.Bilinmeyen;
      continue;
    }
    if (tur->Sinif == donustur::SinifIade) o.IadeAdet = temel::SarmalTopla(o.IadeAdet, s.Adet);
    if (tur->Sinif == donustur::SinifSatis) o.SatisAdet = temel::SarmalTopla(o.SatisAdet, s.Adet);
    // Sale and return counts are already added above, so a line without both amounts still counts
    // toward the return rate but makes the amount totals incomplete.
    if (!s.AlacakKurus || !s.BorcKurus) {
      o.TutarTam = false;
      continue;
    }
    // A penalty is the net debit (debit minus credit), while a sale is the net credit.
    if (tur->Sinif == donustur::SinifCeza)
      o.Ceza = temel::SarmalTopla(o.Ceza, temel::SarmalCikar(*s.BorcKurus, *s.AlacakKurus));
    if (tur->Sinif == donustur::SinifSatis) {
      o.Satis = temel::SarmalTopla(o.Satis, temel::SarmalCikar(*s.AlacakKurus, *s.BorcKurus));
      o.SatisVar = true;
    }
  }
  if (ozet.KomisyonKurus) {
    o.Komisyon = *ozet.KomisyonKurus;
    o.KomisyonVar = true;
  }
  return o;
}

karsilastirmaSatiri karsilastirmaSatiriOf(std::string musteri, const calisma::Ozet& ozet,
                                          const calisma::Ozet* onceki) {
  karsilastirmaSatiri r;
  const oranlar f = oranlarOf(ozet);
  r.Musteri = std::move(musteri);
  r.Bilinmeyen = f.Bilinmeyen;
  // The open-item count is always set; the amount is shown only when the remainder is complete.
  const calisma::Ozet::Kalan kalan = ozet.AcikKalan();
  r.AcikAdet = kalan.Adet;
  if (kalan.Tam) r.Acik = ekranTL(kalan.Tutar);
  if (f.TutarTam) {
    if (f.SatisVar && f.KomisyonVar) {
      r.KomisyonOrani = ekranEksi(yuzde(f.Komisyon, f.Satis));
      r.KomisyonVarsayim = ozet.KomisyonVarsayim;
      // A change is shown only when the previous month is complete and comparable and this month's
      // sales are positive, so binde never divides by zero.
      if (tamam(onceki) && f.Satis > 0)
        if (const oranlar fo = oranlarOf(*onceki); payVar(fo)) {
          const Int128 fark = binde(f.Komisyon, f.Satis) - binde(fo.Komisyon, fo.Satis);
          r.KomisyonDegisim = ekranEksi(puanFarki(fark));
          // The threshold is half a point: 19,1% against 18,7% gives 191 - 187 = 4, which sets no
          // direction.
          r.KomisyonYon = fark >= 5 ? 1 : fark <= -5 ? -1 : 0;
          r.DegisimVarsayim = ozet.KomisyonVarsayim || onceki->KomisyonVarsayim;
        }
    }
    // Tells "this party has no penalty type" apart from a penalty total of zero.
    if (f.PazaryeriVar) {
      if (f.CezaTuruVar)
        r.Ceza = ekranTL(f.Ceza);
      else
        r.CezaTuruYok = true;
    }
  }
  // The return rate comes from line counts, so it is shown even when the amounts are incomplete.
  if (f.SatisAdet > 0) r.IadeOrani = yuzde(f.IadeAdet, f.SatisAdet);
  const auto sorulacak = ozet.SorulacakKurus();
  if (sorulacak) r.Sorulacak = ekranTL(*sorulacak);
  // Exactly one of three outcomes applies: a note saying why there is no change, or the change
  // itself when both months have an amount to ask.
  if (onceki == nullptr) {
    r.DegisimNotu = "önceki ay yok";
  } else if (!tamam(onceki)) {
    r.DegisimNotu = "önceki ay tamamlanmadı";
  } else if (const auto oncekiSorulacak = onceki->SorulacakKurus(); sorulacak && oncekiSorulacak) {
    r.degisim = temel::SarmalCikar(*sorulacak, *oncekiSorulacak);
    r.degisimVar = true;
    r.DegisimYon = r.degisim > 0 ? 1 : r.degisim < 0 ? -1 : 0;
    // Only a positive change gets an explicit "+".
    r.Degisim = (r.degisim > 0 ? "+" : "") + ekranTL(r.degisim);
  }
  return r;
}

// Gives an empty string unless both months are complete and comparable. A fall, or a rise under 5
// tenths, also gives an empty string.
std::string komisyonArtisi(const calisma::Ozet* ozet, const calisma::Ozet* onceki) {
  if (!tamam(ozet) || !tamam(onceki)) return {};
  const oranlar f = oranlarOf(*ozet);
  const oranlar fo = oranlarOf(*onceki);
  if (!payVar(f) || !payVar(fo)) return {};
  const Int128 artis = binde(f.Komisyon, f.Satis) - binde(fo.Komisyon, fo.Satis);
  return artis >= 5 ? puanFarki(artis) : std::string();
}

std::string oncekiAy(std::string_view ay) {
  // An input that stopaj::AyAdi returns unchanged yields an empty string.
  if (stopaj::AyAdi(ay) == ay) return {};
  int yil = stopaj::Yil(ay);
  // Reads the two month digits at positions 5 and 6 and subtracts 1. January becomes 0 and rolls
  // back, so "2026-01" becomes "2025-12".
  int no = (ay[5] - '0') * 10 + (ay[6] - '0') - 1;
  if (no == 0) {
    --yil;
    no = 12;
  }
  // A year below 1 cannot be written as four digits here, so it yields an empty string.
  if (yil < 1) return {};
  return temel::Bicimle("%04d-%02d", yil, no);
}

}  // namespace arayuz
