/*
 * Writes a counterparty list as text, one "ad: kelime, kelime" line a party, and reads such text
 * back. Reading splits the text at newlines, skips blank lines, and parses each line into a
 * lower-cased key and its trimmed, non-empty words. It fails on the first bad line with a message
 * for the user. A key that names a default party gets that party's compiled pattern again, since
 * the text carries no pattern.
 */
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/taraf.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace donustur {

namespace {

// Limits on what a user's list may hold: parties, words per party, and characters per word.
constexpr std::size_t kEnCokTaraf = 50;
constexpr std::size_t kEnCokKelime = 50;
constexpr std::size_t kEnUzunKelime = 100;

// The text cut at every occurrence of the separator, empty pieces included.
std::vector<std::string_view> bol(std::string_view metin, char ayirici) {
  std::vector<std::string_view> parcalar;
  for (std::size_t bas = 0;;) {
    const std::size_t son = metin.find(ayirici, bas);
    // For the last piece the length stays npos, which takes the rest of the text; "a,,b" gives a,
    // an empty piece, and b.
    parcalar.push_back(metin.substr(bas, son == std::string_view::npos ? son : son - bas));
    if (son == std::string_view::npos) return parcalar;
    bas = son + 1;
  }
}

// The pattern of each default party by its key; a key the user writes gets it back.
using TarafDesenleri = std::map<std::string, std::shared_ptr<const re2::RE2>>;

// The party of one non-empty, trimmed line.
temel::HataVeya<Taraf> tarafSatiriOku(std::string_view satir, std::size_t no,
                                      const TarafDesenleri& desenler) {
  const std::size_t ikiNokta = satir.find(':');
  // A line with no colon, or with only spaces before it, has no key and is refused.
  const std::string ad = ikiNokta == std::string_view::npos
                             ? std::string()
                             : temel::Kucult(temel::Kirp(satir.substr(0, ikiNokta)));
  // The error names the line by its place in the whole text, with blank lines counted.
  if (ad.empty())
    return std::unexpected(temel::Hataf(
        "karşı taraf listesinin %d. satırı \"ad: kelime, kelime\" biçiminde değil", no));

  Taraf taraf{ad, {}, nullptr};
  if (const auto bilinen = desenler.find(ad); bilinen != desenler.end())
    taraf.Desen = bilinen->second;
  // Pieces such as those in "a: x, , y," give empty words, which are dropped.
  for (std::string_view parca : bol(satir.substr(ikiNokta + 1), ',')) {
    const std::string_view kelime = temel::Kirp(parca);
    if (kelime.empty()) continue;
    // Checked before the word is added, so fifty words pass and a fifty-first fails.
    if (taraf.Kelime.size() == kEnCokKelime)
      return std::unexpected(
          temel::Hataf("%s için en çok %d kelime yazılabilir", ad, kEnCokKelime));
    // Length is counted in code points, so a word of Turkish letters is not cut short by its byte
    // count.
    if (temel::KodNoktasiSay(kelime) > kEnUzunKelime)
      return std::unexpected(
          temel::Hataf("%s için bir kelime en çok %d karakter olabilir", ad, kEnUzunKelime));
    taraf.Kelime.emplace_back(kelime);
  }
  // A key with no words, as in "ad:", is refused.
  if (taraf.Kelime.empty())
    return std::unexpected(temel::Hataf("%s için banka açıklamasında aranacak kelime yok", ad));
  return taraf;
}

}  // namespace

std::string TaraflarMetni(const std::vector<Taraf>& taraflar) {
  std::string metin;
  for (const Taraf& taraf : taraflar) {
    metin += taraf.Ad;
    metin += ": ";
    // A party with no words is written as "ad: ", which reading back refuses.
    for (std::size_t i = 0; i < taraf.Kelime.size(); ++i) {
      if (i > 0) metin += ", ";
      metin += taraf.Kelime[i];
    }
    metin += '\n';
  }
  return metin;
}

temel::HataVeya<std::vector<Taraf>> TaraflariOku(std::string_view metin) {
  TarafDesenleri desenler;
  // The patterns are moved out of a fresh copy of the defaults, keyed by party key.
  for (Taraf& taraf : VarsayilanTaraflar()) desenler.emplace(taraf.Ad, std::move(taraf.Desen));

  std::vector<Taraf> taraflar;
  const std::vector<std::string_view> satirlar = bol(metin, '\n');
  for (std::size_t i = 0; i < satirlar.size(); ++i) {
    const std::string_view satir = temel::Kirp(satirlar[i]);
    if (satir.empty()) continue;
    // The limit is checked before a fifty-first non-empty line is parsed.
    if (taraflar.size() == kEnCokTaraf)
      return std::unexpected(
          temel::Hataf("karşı taraf listesi en çok %d satır olabilir", kEnCokTaraf));
    auto taraf = tarafSatiriOku(satir, i + 1, desenler);
    if (!taraf) return std::unexpected(std::move(taraf.error()));
    taraflar.push_back(std::move(*taraf));
  }
  // Text with only blank lines, or none, yields no party and is refused.
  if (taraflar.empty()) return std::unexpected(temel::Hata("karşı taraf listesi boş"));
  return taraflar;
}

}  // namespace donustur
