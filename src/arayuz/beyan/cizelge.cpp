/*
 * Builds the withholding schedule of a stored report, then turns it into the page's view or the
 * CSV file. cizelgeAl reads an optional single VAT rate typed by the user, lays it over the
 * report's current rates, and calls stopaj::Hazirla on the report's rows. For the page,
 * cizelgeGorunumu copies the flags and cells into display rows and sorts period and month totals
 * into one block per channel. For the file, cizelgeCSV writes the rows. Both BeyanYolu handlers
 * rebuild the schedule on every request from the query's "kdv" text, so a page and the CSV linked
 * from it show the same numbers.
 */
#include <map>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/guncel_ic.h"
#include "arayuz/beyan/beyan_yolu_ic.h"
#include "arayuz/beyan/cizelge_ic.h"
#include "arayuz/beyan/cizelge_sablon_ic.h"
#include "arayuz/sunucu.h"
#include "donustur/donustur.h"
#include "temel/metin.h"

namespace arayuz {

namespace {

// The note of the schedule's cells by how their VAT was known.
std::string_view dagitimNotu(const stopaj::Cizelge& c) {
  // Rates were given, and no payment order fell back to VAT-inclusive amounts.
  if (!c.KDVVerildi) return "satış ayına dağıtım, KDV dahil tutarlarla (tahmini)";
  if (c.KDVsizEmir == 0) return "satış ayına dağıtım, KDV hariç tutarlarla";
  return "satış ayına dağıtım, listede olmayan ürünlü emirlerde KDV dahil tutarlarla (tahmini "
         "kısım ayrı sütunda)";
}

// A missing "kdv" key gives an empty text, which cizelgeAl treats as no rate typed.
std::string kdvMetniOf(const Istek& istek) {
  const std::string* kdv = IlkDeger(istek.sorgu, "kdv");
  return kdv == nullptr ? std::string() : *kdv;
}

}  // namespace

// Withholding without a readable date has an empty month key, so it is named here instead of being
// passed to AyAdi.
std::string kesintiAyiAdi(const std::string& ay) {
  return ay.empty() ? std::string("tarihi okunamadı") : stopaj::AyAdi(ay);
}

cizelgeSonucu cizelgeAl(const guncelKayit& g, std::string_view kdvMetni) {
  cizelgeSonucu s;
  // The report's rates are the default; they are replaced only when the typed text is read
  // successfully.
  stopaj::KDVOranlari kdv = g.KDV;
  // Text that is empty after trimming counts as not typed, so KDVMetni stays empty and the CSV
  // link carries no query.
  if (!temel::Kirp(kdvMetni).empty()) {
    s.KDVMetni = kdvMetni;
    // A refused text only sets Hata; the schedule is still built with the report's rates, so the
    // page shows the error above a complete schedule.
    if (auto tek = stopaj::TekOranOku(kdvMetni); !tek)
      s.Hata = tek.error().Metin();
    else
      kdv = tekOranla(std::move(kdv), *tek);
  }
  s.Cizelge = stopaj::Hazirla(g.Kayit->Rapor.Satirlar, kdv);
  return s;
}

cizelgeSatiri cizelgeSatiriOf(const stopaj::Hucre& h) {
  // YilDevri compares the years of the sale month and the deduction month; a sale in December of
  // one year that is withheld in January of the next sets it.
  const int yil = stopaj::Yil(h.SatisAy);
  return {.Kanal = donustur::TarafAdi(h.Kanal),
          .SatisAy = stopaj::AyAdi(h.SatisAy),
          .KesintiAy = stopaj::AyAdi(h.KesintiAy),
          .Donem = stopaj::CeyrekAdi(yil, stopaj::Ceyrek(h.SatisAy)),
          .Yil = yil,
          .Stopaj = h.Stopaj,
          .Matrah = h.Matrah,
          .Tahmini = h.Tahmini,
          .OranYok = h.OranYok,
          .YilDevri = yil != stopaj::Yil(h.KesintiAy)};
}

cizelgeGorunum cizelgeGorunumu(const stopaj::Cizelge& c) {
  cizelgeGorunum g;
  g.KDVVerildi = c.KDVVerildi;
  g.KDVsizEmir = c.KDVsizEmir;
  // This flag decides whether the page adds "(tahmini)" to its headings and shows the info box
  // rather than a warning.
  g.KDVTam = c.KDVVerildi && c.KDVsizEmir == 0;
  g.Dagitilamayan = c.Dagitilamayan;
  g.OranFarklari = c.OranFarklari;
  g.Tasma = c.Tasma;
  // Bos looks only at deduction months; with none, the page shows a single message and no cards.
  g.Bos = c.Kesinti.empty();
  g.SatirSayisi = c.Hucreler.size();
  for (const stopaj::Hucre& h : c.Hucreler) g.Satirlar.push_back(cizelgeSatiriOf(h));
  for (const stopaj::Hucre& h : c.YilDevri) g.YilDevri.push_back(cizelgeSatiriOf(h));

  // Each list is walked once, its entries handed to their channel's block by key.
  std::vector<std::string> anahtarlar = c.Kanallar;
  // Blocks are pushed in the order of c.Kanallar, so anahtarlar[i] and g.Kanallar[i] refer to the
  // same channel; the map below relies on that index pairing.
  for (const std::string& k : c.Kanallar) g.Kanallar.push_back({donustur::TarafAdi(k), {}, {}, {}});
  // With two or more channels, the empty key is added as the key of the all-channels block, and
  // totals whose Kanal is empty land there. For example, channels {a, b} give three blocks with
  // the keys "a", "b" and "".
  if (c.Kanallar.size() >= 2) {
    anahtarlar.emplace_back();
    g.Kanallar.push_back({"Bütün kanallar", {}, {}, {}});
  }
  // The pointers are taken only after every push_back, so no reallocation can invalidate them. The
  // string_view keys point into anahtarlar, which outlives the map.
  std::map<std::string_view, cizelgeKanali*> blok;
  for (std::size_t i = 0; i < anahtarlar.size(); ++i) blok.emplace(anahtarlar[i], &g.Kanallar[i]);
  const auto bul = [&blok](std::string_view kanal) {
    const auto b = blok.find(kanal);
    return b == blok.end() ? nullptr : b->second;
  };
  // Entries for a channel without a block are dropped; with one channel, the empty-key totals find
  // no block. Ceyrek 0 marks the whole-year line, named for example "2026 yılı".
  for (const stopaj::Donem& d : c.Donemler)
    if (cizelgeKanali* k = bul(d.Kanal))
      k->Donem.push_back(
          {d.Ceyrek == 0 ? std::to_string(d.Yil) + " yılı" : stopaj::CeyrekAdi(d.Yil, d.Ceyrek),
           d.Kesinti, d.Satis, d.Dagitilamayan, d.Ceyrek == 0});
  // Empty-key months are skipped, so the all-channels block gets period totals only and never
  // month lists.
  for (const stopaj::KesintiAyi& a : c.Kesinti)
    if (cizelgeKanali* k = bul(a.Kanal); k != nullptr && !a.Kanal.empty()) k->Kesinti.push_back(a);
  for (const stopaj::SatisAyi& a : c.Satis)
    if (cizelgeKanali* k = bul(a.Kanal); k != nullptr && !a.Kanal.empty()) k->Satis.push_back(a);
  return g;
}

// A failed write stops the file at once, starting with the header.
void cizelgeCSV(csvYazici& w, const stopaj::Cizelge& c) {
  if (!w.Write({"Kanal", "Satış ayı", "Kesinti ayı", "Geçici vergi dönemi (satış ayının)",
                "Yıl (satış ayının)", "Stopaj (TL)", "Matrah (TL)",
                "Dağıtımdan gelen tahmini kısım (TL)", "Not"}))
    return;
  const std::string_view dagitim = dagitimNotu(c);
  for (const stopaj::Hucre& h : c.Hucreler) {
    const cizelgeSatiri s = cizelgeSatiriOf(h);
    // A cell without a rate gets its own note and an empty Matrah field; the distribution note
    // does not apply to it.
    std::string not_ = s.OranYok ? "oran tablosunda bu tarih için oran yok" : std::string(dagitim);
    if (s.YilDevri) not_ += "; satış ve kesinti ayrı yıllarda";
    if (!w.Write({hucre(s.Kanal), s.SatisAy, s.KesintiAy, s.Donem, std::to_string(s.Yil),
                  donustur::TL(s.Stopaj), s.OranYok ? std::string() : donustur::TL(s.Matrah),
                  donustur::TL(s.Tahmini), std::move(not_)}))
      return;
  }
  // The order number is prefixed only when known; the note ends with the file and the place, for
  // example a file name followed by "satır 3".
  for (const stopaj::Dagitilamayan& d : c.Dagitilamayan) {
    std::string not_ = d.Emir.empty() ? std::string() : "ödeme emri " + d.Emir + "; ";
    not_ += d.Neden + "; " + d.Dosya + " " + d.Yer;
    if (!w.Write({hucre(donustur::TarafAdi(d.Kanal)), "dağıtılamadı", kesintiAyiAdi(d.KesintiAy),
                  "", "", donustur::TL(d.Stopaj), "", "", hucre(not_)}))
      return;
  }
  // The deduction-month totals come last, with Net in the withholding column and the note giving
  // the row count, the amount withheld and the amount cancelled.
  for (const stopaj::KesintiAyi& a : c.Kesinti)
    if (!w.Write({hucre(donustur::TarafAdi(a.Kanal)), "kesinti ayı toplamı", kesintiAyiAdi(a.Ay),
                  "", "", donustur::TL(a.Net), "", "",
                  "dosyadan: " + std::to_string(a.Satir) + " satır, kesilen " +
                      donustur::TL(a.Kesilen) + ", iptal " + donustur::TL(a.Iptal)}))
      return;
}

void BeyanYolu::cizelgeSayfasi(Yazici& w, const Istek& istek, const guncelKayit& g,
                               std::string_view id) {
  const kayitliRapor& k = *g.Kayit;
  cizelgeSonucu s = cizelgeAl(g, kdvMetniOf(istek));
  sablon::CizelgeVerisi v;
  v.C = cizelgeGorunumu(s.Cizelge);
  v.Ornek = k.Ornek;
  v.Id = id;
  v.Zaman = k.Rapor.Zaman;
  v.KDVMetni = std::move(s.KDVMetni);
  v.Hata = std::move(s.Hata);
  v.AyarNotu = g.AyarNotu;
  sablon::Cerceve c;
  const std::string kim = k.kim();
  c.SayfaAdi = "Satış dönemine göre stopaj çizelgesi";
  if (!kim.empty()) c.SayfaAdi += ": " + kim;
  c.Iz = k.iz(id, "Stopaj çizelgesi", {});
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::cizelge(h, cc, v); },
      std::move(c));
}

void BeyanYolu::cizelgeIndir(Yazici& w, const Istek& istek, const guncelKayit& g,
                             std::string_view) {
  // This is the same call the page makes, so a CSV link carrying "?kdv=" reproduces the page's
  // figures.
  const cizelgeSonucu s = cizelgeAl(g, kdvMetniOf(istek));
  csvBaslat(w, "stopaj-cizelgesi", *g.Kayit, [&s](csvYazici& y) { cizelgeCSV(y, s.Cizelge); });
}

}  // namespace arayuz
