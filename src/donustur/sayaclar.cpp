/*
 * Implements the run's counters. Each one is fed one row at a time through its adding method. It
 * is read once at the end, when it appends its scope, totals or note to the run's Sonuc. Totals
 * that overflow are reported through Sonuc rather than wrapped. The currency counter builds its
 * note from a value counter of units plus its own list of payout references.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/sayaclar_ic.h"
#include "temel/bicim.h"
#include "temel/kelime.h"

namespace donustur {

void kapsamSayaci::gor(const temel::Zaman& tarih) {
  // Ilk starts at zero, which stands for no date seen yet, so a zero Ilk is replaced by the row's
  // date whatever it is.
  if (kapsam.Ilk.SifirMi() || tarih < kapsam.Ilk) kapsam.Ilk = tarih;
  if (tarih > kapsam.Son) kapsam.Son = tarih;
  ++kapsam.Satir;
}

void saglamaSayaci::ekle(Sonuc& sonuc, std::string_view kaynak, std::string_view taraf,
                         std::string_view tur, std::int64_t alacak, std::int64_t borc) {
  // The first row of a type creates its entry with that row's source and side; later rows of the
  // same type keep them.
  auto kayit = turler.find(tur);
  if (kayit == turler.end())
    kayit = turler
                .emplace(tur, TurSaglama{.Kaynak = std::string(kaynak),
                                         .Taraf = std::string(taraf),
                                         .Tur = std::string(tur)})
                .first;
  TurSaglama& toplam = kayit->second;
  ++toplam.Adet;
  // On overflow Sonuc::ekle leaves the total as it was and reports only once, but Adet has already
  // counted the row.
  sonuc.ekle(toplam.Alacak, alacak, "sağlama satırı");
  sonuc.ekle(toplam.Borc, borc, "sağlama satırı");
}

// std::map orders its std::string keys byte by byte, as unsigned bytes.
void saglamaSayaci::bitir(std::vector<TurSaglama>& liste) const {
  for (const auto& [tur, toplam] : turler) liste.push_back(toplam);
}

void degerSayaci::ekle(std::string_view deger) {
  // A value seen before changes nothing. A new one is counted and, while fewer than five are kept,
  // also named.
  if (!gorulen.emplace(deger).second) return;
  if (ilkler.size() < kAdlanan) ilkler.emplace_back(deger);
}

std::string degerSayaci::metin(bool tirnakli, std::string_view isim) const {
  std::string sonuc;
  for (const std::string& deger : ilkler) {
    if (!sonuc.empty()) sonuc += ", ";
    sonuc += tirnakli ? temel::Tirnakla(deger) : deger;
  }
  // Example: 7 distinct values with 5 named gives " ve 2 başka birim" after the list.
  if (farkli() > ilkler.size())
    sonuc += temel::Bicimle(" ve %d başka %s", farkli() - ilkler.size(), isim);
  return sonuc;
}

void dovizSayaci::ekle(std::string_view birim, std::string_view yer, std::string_view hakedis) {
  ++sayilan;
  birimler.ekle(birim);
  // An empty place is not kept, so the first row with a non-empty place becomes the one named.
  if (ilkYer.empty()) ilkYer = yer;
  // Payout references are kept once each, with empty ones skipped, up to five. Any beyond five are
  // dropped without a count.
  if (!hakedis.empty() && hakedisler.size() < kAdlananHakedis &&
      !temel::Icinde(hakedisler, hakedis))
    hakedisler.emplace_back(hakedis);
}

void dovizSayaci::bildir(Sonuc& sonuc, std::string_view dosyaAdi) const {
  // A file with no foreign-currency row gets no note.
  if (sayilan == 0) return;
  std::string hakedisNotu;
  for (const std::string& hakedis : hakedisler)
    hakedisNotu += (hakedisNotu.empty() ? "; hakedişler: " : ", ") + hakedis;
  sonuc.Dikkat.push_back(temel::Bicimle(
      "%s dosyasında %d satır TL dışında (%s, ilki %s%s). Program yalnız TL tutarları "
      "karşılaştırır; bu satırlar rapora alınmadı.",
      dosyaAdi, sayilan, birimler.metin(false, "birim"), ilkYer, hakedisNotu));
}

}  // namespace donustur
