/*
 * Translates between a column mapping and the saved decisions of a layout, one decision key at a
 * time. anahtarlar lists the keys a save examines, degerOf reads a key's value out of a mapping
 * and yaz writes a value back into one. degisti decides whether a final value is worth saving over
 * the guess, and ayniOkuma converts one file under two mappings to see whether a difference
 * reaches the rows.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "musteri/karar_ic.h"

namespace musteri {

namespace {

// tutar, borc and alacak are saved, compared and cleared as one decision under this key, so
// switching from one amount column to a debit and credit pair is a single change.
constexpr std::string_view kTutarlar = "tutarlar";
constexpr std::array<std::string_view, 3> kTutarAlanlari = {"tutar", "borc", "alacak"};

// The format choice of the decision key kept beside the column map, or null; const or
// not as the mapping is.
template <class E>
auto secim(std::string_view anahtar, E& esleme) -> decltype(&esleme.Ondalik) {
  if (anahtar == "ondalik") return &esleme.Ondalik;
  if (anahtar == "tarihBicimi") return &esleme.TarihBicimi;
  if (anahtar == "odemeTarihiBicimi") return &esleme.OdemeTarihiBicimi;
  if (anahtar == "odemeTuru") return &esleme.OdemeTuru;
  return nullptr;
}

void sil(Deger& deger, std::string_view anahtar) {
  if (const auto it = deger.find(anahtar); it != deger.end()) deger.erase(it);
}

void ekle(Deger& deger, std::string_view anahtar, std::string_view metin) {
  if (!metin.empty()) deger.emplace(anahtar, metin);
}

}  // namespace

std::string girdi(const Deger& deger, std::string_view anahtar) {
  const auto it = deger.find(anahtar);
  return it == deger.end() ? std::string() : it->second;
}

// Example: a kind whose fields were tarih, tutar, borc would give tarih, tutarlar (once, the later
// amount field deduplicated), ondalik, tarihBicimi, then devam unless the kind is payment; a
// marketplace gets odemeTuru and odemeTarihiBicimi instead of devam.
std::vector<std::string> anahtarlar(const uygula::Tur& tur) {
  std::vector<std::string> sonuc;
  for (const donustur::Alan& alan : uygula::Alanlar(tur)) {
    std::string anahtar(alan.Ad);
    if (std::ranges::find(kTutarAlanlari, alan.Ad) != kTutarAlanlari.end()) anahtar = kTutarlar;
    if (std::ranges::find(sonuc, anahtar) == sonuc.end()) sonuc.push_back(std::move(anahtar));
  }
  sonuc.insert(sonuc.end(), {"ondalik", "tarihBicimi"});
  if (tur == uygula::TurPazaryeri)
    sonuc.insert(sonuc.end(), {"odemeTuru", "odemeTarihiBicimi"});
  else if (tur != uygula::TurOdeme)
    sonuc.emplace_back("devam");
  return sonuc;
}

std::vector<std::string> alanlari(std::string_view anahtar) {
  if (anahtar == kTutarlar) return {kTutarAlanlari.begin(), kTutarAlanlari.end()};
  return {std::string(anahtar)};
}

bool sutunKarari(std::string_view anahtar) {
  constexpr std::array<std::string_view, 7> kTekDegerli = {
      "devam", "sayfa", "taraf", "ondalik", "odemeTuru", "tarihBicimi", "odemeTarihiBicimi"};
  return std::ranges::find(kTekDegerli, anahtar) == kTekDegerli.end();
}

Deger degerOf(std::string_view anahtar, const donustur::Esleme& esleme) {
  Deger deger;
  // The flag is stored as the text "1" when on and as an empty value when off, so off is the
  // automatic state.
  if (anahtar == "devam") {
    if (esleme.DevamBirlestir) deger.emplace("devam", "1");
  } else if (const std::string* s = secim(anahtar, esleme)) {
    ekle(deger, anahtar, *s);
  } else {
    // Only fields set to a non-empty header appear, so a cleared column and an absent one give the
    // same empty value.
    for (const std::string& alan : alanlari(anahtar))
      if (const auto it = esleme.Alanlar.find(alan); it != esleme.Alanlar.end())
        ekle(deger, alan, it->second);
  }
  return deger;
}

void yaz(std::string_view anahtar, const Deger& deger, donustur::Esleme& esleme) {
  if (anahtar == "devam") {
    // Any entry beginning with '1' turns the flag on; an absent entry turns it off.
    esleme.DevamBirlestir = girdi(deger, "devam").starts_with('1');
  } else if (std::string* s = secim(anahtar, esleme)) {
    *s = girdi(deger, anahtar);
  } else if (anahtar == kTutarlar) {
    // All three amount fields are removed first, so a value naming only borc and alacak also drops
    // a tutar column the mapping had.
    for (const std::string_view alan : kTutarAlanlari) sil(esleme.Alanlar, alan);
    for (const auto& [alan, baslik] : deger) esleme.Alanlar.insert_or_assign(alan, baslik);
  } else if (const auto it = deger.find(anahtar); it != deger.end()) {
    esleme.Alanlar.insert_or_assign(std::string(anahtar), it->second);
  } else {
    sil(esleme.Alanlar, anahtar);
  }
}

bool degisti(std::string_view anahtar, const Deger& son, const Deger& tahmin) {
  // A single-value choice left empty means automatic and is never a change; an emptied column
  // still counts, since clearing a column is itself a choice.
  if (!sutunKarari(anahtar) && son.empty()) return false;
  return son != tahmin;
}

bool ayniOkuma(const uygula::Tur& tur, std::string_view taraf,
               const std::optional<std::vector<donustur::Taraf>>& taraflar,
               const tablo::Tablo& tablo, const donustur::Esleme& e1, const donustur::Esleme& e2) {
  const auto oku = [&](const donustur::Esleme& esleme) {
    donustur::Dosya dosya;
    dosya.Tablo = tablo;
    dosya.Esleme = esleme;
    dosya.Taraf = taraf;
    return uygula::TekDosya(tur, taraflar, dosya);
  };
  return oku(e1) == oku(e2);
}

}  // namespace musteri
