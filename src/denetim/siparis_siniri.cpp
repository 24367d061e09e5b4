/*
 * Caps what is asked per order at the commission the run's rows still show for it. Commission is
 * summed into pools keyed by channel and order, and also by product unless the order has a
 * commission row without a barcode. Findings are then taken return findings first, and each draws
 * on its pool. A finding is kept whole if it fits, lowered to what remains, or dropped when what
 * remains is under enAzTutar. The findings vector is edited in place, and the returned note lists
 * the dropped orders; it is empty when none were dropped.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "denetim/denetci_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace denetim {

// What is asked for one order may not pass the commission that the order still carries in
// the run's rows: per product, or for the whole order when some commission of it names no
// product.
std::string siparisSiniri(std::vector<Bulgu>& bulgular, std::span<const donustur::Satir> satirlar,
                          std::span<const std::int64_t> komisyonlar, std::int64_t enAzTutar) {
  // A single barcode-less commission row is enough to pool the whole order under one key with an
  // empty product part.
  std::unordered_set<std::string> havuzlu;
  for (std::size_t i = 0; i < satirlar.size(); ++i)
    if (komisyonlar[i] != 0 && satirlar[i].Barkod.empty())
      havuzlu.insert(anahtar({satirlar[i].Kanal, satirlar[i].SiparisNo}));
  const auto havuzAnahtari = [&](const std::string& kanal, const std::string& siparis,
                                 const std::string& barkod) {
    return havuzlu.contains(anahtar({kanal, siparis})) ? anahtar({kanal, siparis, ""})
                                                       : anahtar({kanal, siparis, barkod});
  };

  // Rows without an order number, or with zero commission, feed no pool. Negative commissions
  // lower the pool: 5000 and −5000 leave 0.
  std::unordered_map<std::string, std::int64_t> havuzlar;
  for (std::size_t i = 0; i < satirlar.size(); ++i) {
    const donustur::Satir& s = satirlar[i];
    if (s.SiparisNo.empty() || komisyonlar[i] == 0) continue;
    std::int64_t& havuz = havuzlar[havuzAnahtari(s.Kanal, s.SiparisNo, s.Barkod)];
    havuz = temel::SarmalTopla(havuz, komisyonlar[i]);
  }

  // Return findings first: they name what the order lost outright, the rate findings
  // only what it was overcharged.
  std::vector<std::size_t> sira;
  // Inside each group, findings keep their original order.
  sira.reserve(bulgular.size());
  for (std::size_t i = 0; i < bulgular.size(); ++i)
    if (bulgular[i].Kontrol == KontrolIadeKomisyonu) sira.push_back(i);
  for (std::size_t i = 0; i < bulgular.size(); ++i)
    if (bulgular[i].Kontrol != KontrolIadeKomisyonu) sira.push_back(i);

  std::vector<bool> dusen(bulgular.size(), false);
  std::vector<std::string> dusenSiparisler;
  for (const std::size_t i : sira) {
    Bulgu& b = bulgular[i];
    // Cargo findings and findings without an order number pass through uncapped.
    if (b.Kontrol == KontrolIkinciKargo || b.SiparisNo.empty()) continue;
    const auto havuz = havuzlar.find(havuzAnahtari(b.Kanal, b.SiparisNo, b.Urun));
    if (havuz == havuzlar.end()) continue;
    // A pool driven below zero counts as nothing left.
    const std::int64_t kalan = std::max<std::int64_t>(havuz->second, 0);
    if (b.Tutar <= kalan) {
      havuz->second = temel::SarmalCikar(havuz->second, b.Tutar);
    } else if (kalan < enAzTutar) {
      dusen[i] = true;
      dusenSiparisler.push_back(b.SiparisNo);
    } else {
      // An existing remark is kept and the cap note appended; the note gives the measured amount
      // before lowering. A 4000 finding against 2000 left becomes 2000, with "40,00 TL" in the
      // note.
      if (!b.Not.empty()) b.Not += "; ";
      b.Not += "siparişin bu kalemlerden sonra kalan komisyonu kadar soruldu (ölçüye göre " +
               donustur::TL(b.Tutar) + " TL)";
      b.Tutar = kalan;
      havuz->second = 0;
    }
  }
  // With nothing dropped, any lowered amounts stay in place and no note is made.
  if (dusenSiparisler.empty()) return {};

  std::vector<Bulgu> kalanlar;
  // Each dropped finding pushed its order exactly once, so this is the count kept. An order recurs
  // in the note once per dropped finding.
  kalanlar.reserve(bulgular.size() - dusenSiparisler.size());
  for (std::size_t i = 0; i < bulgular.size(); ++i)
    if (!dusen[i]) kalanlar.push_back(std::move(bulgular[i]));
  bulgular = std::move(kalanlar);
  return temel::Bicimle(
      "%d kalem sorulacaklara alınmadı: siparişin bu dosyalardaki komisyonu iadeyle geri "
      "verilmiş ya da aynı siparişin başka bir kalemiyle zaten soruluyor (%s).",
      dusenSiparisler.size(), siparisListesi(dusenSiparisler));
}

}  // namespace denetim
