/*
 * Writes the declaration comparison as CSV rows through csvYazici: two title lines and a header,
 * one row per period for the declared channels together and one per single channel, an explanation
 * block for periods with a difference, then optional blocks for period shift, mixed-rate orders
 * and the two screen totals. Every write is checked, and the first failure ends the output with no
 * further rows. An empty row separates the blocks. ayAdlari and emirAylari join month names with
 * ", " for these cells.
 */
#include <span>
#include <string>
#include <vector>

#include "arayuz/beyan/beyan_ic.h"
#include "arayuz/ortak/ekran_ic.h"
#include "donustur/donustur.h"
#include "stopaj/stopaj.h"
#include "temel/sayi.h"

namespace arayuz {

namespace {

// The empty line between blocks.
bool bosSatir(csvYazici& w) { return w.Write(std::span<const std::string>()).has_value(); }

// The status of a period line: what it lacks and what its figures rest on.
std::string durumHucresi(const beyan::Satir& s) {
  // The parts keep a fixed order: missing months, missing rate, covered ranges, tolerance, edge
  // days. They are joined with "; ".
  std::vector<std::string> parcalar;
  if (!s.EksikAylar.empty()) parcalar.push_back("eksik dosya: " + ayAdlari(s.EksikAylar));
  if (s.OranYok) parcalar.emplace_back("oran tablosunda karşılığı olmayan stopaj var");
  for (const beyan::Aralik& a : s.Kapsanan) parcalar.push_back(kapsananMetni(a));
  if (s.FarkVar) parcalar.push_back(toleransCumlesi(s));
  // Example: an edge with Bas 2 and Son 0 gives "<channel> <month>: başta 2, sonda 0 gün
  // satırsız".
  for (const beyan::Kenar& k : s.Kenarlar)
    parcalar.push_back(donustur::TarafAdi(k.Kanal) + " " + stopaj::AyAdi(k.Ay) + ": başta " +
                       std::to_string(k.Bas) + ", sonda " + std::to_string(k.Son) +
                       " gün satırsız");
  std::string metin;
  for (const std::string& p : parcalar) metin += (metin.empty() ? "" : "; ") + p;
  return hucre(metin);
}

// Fourteen cells in the order of the main header. The declared amount and the difference stay
// empty when there is no declaration or no difference.
std::vector<std::string> donemSatiri(const beyan::Satir& s, std::string kanal) {
  return {s.Donem.Ad(),
          hucre(kanal),
          donustur::TL(s.KesintiMatrah),
          donustur::TL(s.Dagitilamayan),
          donustur::TL(s.Kayma),
          donustur::TL(s.SatisMatrah),
          donustur::TL(s.Tahmini),
          donustur::TL(s.Yayilan),
          donustur::TL(s.Tolerans),
          donustur::TL(s.SatisDahil),
          donustur::TL(s.IadeDahil),
          s.Beyan ? donustur::TL(s.Beyan->Tutar) : std::string(),
          s.FarkVar ? donustur::TL(s.Fark) : std::string(),
          durumHucresi(s)};
}

// The lines that explain one period's difference; false once a write failed.
bool aciklamaSatirlari(csvYazici& w, const beyan::Satir& s) {
  // Rows have nine cells, matching the explanation header. An item row fills the first four cells,
  // and each of its source rows fills the order, payment order, date, amount and file cells. Dates
  // use the layout "02.01.2006", which is day.month.year.
  const std::string donem = s.Donem.Ad();
  for (const beyan::Kalem& k : s.Kalemler) {
    if (!w.Write(
            {donem, k.Ad, donustur::TL(k.Tutar), donustur::TL(k.Cevrilmedi), "", "", "", "", ""}))
      return false;
    for (const beyan::Kaynak& y : k.Kaynaklar)
      if (!w.Write({donem, k.Ad, "", "", hucre(y.Siparis), hucre(y.Emir),
                    y.Tarih.Bicimle("02.01.2006"), donustur::TL(y.Tutar),
                    hucre(y.Dosya + " " + y.Yer)}))
        return false;
  }
  // The remainder row is written even when the period has no items.
  if (!w.Write({donem, "ekstreden nedeni belirlenemeyen kalan", donustur::TL(s.Kalan), "", "", "",
                "", "", ""}))
    return false;
  for (const std::string& n : s.Notlar)
    if (!w.Write({donem, "not: " + n, "", "", "", "", "", "", ""})) return false;
  return true;
}

// An empty row, a header and one value row, chained by && so the first failed write stops the
// rest. The difference cell names the missing months instead when there are any.
bool kontrolBlogu(csvYazici& w, std::string etiket, const beyan::Kontrol& k) {
  return bosSatir(w) &&
         w.Write({std::move(etiket), "Dönem", "Yazılan (TL)", "Kesinti ayına göre (TL)",
                  "Satış ayına göre (TL)", "Satış ayına dağıtılamayan (TL)", "Fark (TL)"}) &&
         w.Write({"", k.Donem.Ad(), donustur::TL(k.Yazilan), donustur::TL(k.Kesinti),
                  donustur::TL(k.Satis), donustur::TL(k.Dagitilamayan),
                  k.EksikAylar.empty() ? donustur::TL(k.Fark)
                                       : "eksik dosya: " + ayAdlari(k.EksikAylar)});
}

}  // namespace

// An empty span gives the empty string.
std::string ayAdlari(std::span<const std::string> aylar) {
  std::string metin;
  for (const std::string& ay : aylar) metin += (metin.empty() ? "" : ", ") + stopaj::AyAdi(ay);
  return metin;
}

std::string emirAylari(const stopaj::Emir& e) {
  std::string metin;
  for (const stopaj::AyTutari& a : e.AyNet)
    metin += (metin.empty() ? "" : ", ") + stopaj::AyAdi(a.Ay);
  return metin;
}

void beyanCSV(csvYazici& w, const beyan::Tablo& t) {
  if (!w.Write({std::string(kBeyanBasligi)}) ||
      !w.Write({"Beyan edilen rakamın tanımı: " + beyanTanimi(t)}) ||
      !w.Write({"Dönem", "Kanal", "Stopajdan hesaplanan matrah, kesinti ayına göre (TL)",
                "Dağıtılamayan (TL)", "Dönem kayması (TL)", "Satış ayına göre matrah (TL)",
                "Tahmini kısım (TL)", "Dönem sınırını aşan emirlerden (TL)", "Tolerans (TL)",
                "Ekstredeki satış, KDV dahil (TL)", "İade ve iptal, KDV dahil (TL)",
                "Beyan edilen (TL)", "Açıklanacak fark (TL)", "Durum"}))
    return;
  // Combined rows carry a fixed channel label; per-channel rows carry the channel's name.
  for (const beyan::Satir& s : t.Satirlar)
    if (!w.Write(donemSatiri(s, "beyanın kapsadığı kanallar"))) return;
  for (const beyan::Satir& s : t.KanalSatirlari)
    if (!w.Write(donemSatiri(s, donustur::TarafAdi(s.Kanal)))) return;

  if (!bosSatir(w) ||
      !w.Write({"Dönem", "Satır", kalemTutari(t), "KDV dahil, çevrilmedi (TL)", "Sipariş",
                "Ödeme emri", "Tarih", "Satırın tutarı, KDV dahil (TL)", "Dosya ve satır"}))
    return;
  // Explanations are written only for combined periods with a difference; the header comes first
  // even when no period has one.
  for (const beyan::Satir& s : t.Satirlar)
    if (s.FarkVar && !aciklamaSatirlari(w, s)) return;

  if (!t.Kayma.empty()) {
    if (!bosSatir(w) || !w.Write({"Dönem kayması", "Kanal", "Satış ayı", "Kesinti ayı",
                                  "Stopaj (TL)", "Matrah (TL)"}))
      return;
    for (const stopaj::Hucre& h : t.Kayma)
      if (!w.Write({"", hucre(donustur::TarafAdi(h.Kanal)), stopaj::AyAdi(h.SatisAy),
                    stopaj::AyAdi(h.KesintiAy), donustur::TL(h.Stopaj), donustur::TL(h.Matrah)}))
        return;
  }
  if (!t.Karisik.empty()) {
    if (!bosSatir(w) ||
        !w.Write({"Karışık oranlı ödeme emirleri", "Kanal", "Ödeme emri",
                  "KDV dahil net satış (TL)", "Stopajdan hesaplanan matrah (TL)", "Aylar"}))
      return;
    for (const stopaj::Emir& e : t.Karisik) {
      // The net sale cell is SatisDahil minus IadeDahil, taken with temel::SarmalCikar.
      if (!w.Write({"", hucre(donustur::TarafAdi(e.Kanal)), hucre(e.No),
                    donustur::TL(temel::SarmalCikar(e.SatisDahil, e.IadeDahil)),
                    donustur::TL(e.Matrah), emirAylari(e)}))
        return;
    }
  }
  // A failed Kesintiler block stops before Mahsup. The result of Mahsup is not checked because
  // nothing follows it.
  if (t.Kesintiler && !kontrolBlogu(w, "Adıma Yapılan Kesintiler", *t.Kesintiler)) return;
  if (t.Mahsup) kontrolBlogu(w, "Mahsup (yılbaşından birikimli)", *t.Mahsup);
}

}  // namespace arayuz
