/*
 * Writes a profile as JSON text and reads it back. Writing builds ordered objects member by
 * member, leaving out empty texts, empty maps and false flags but always writing a decision's
 * time. Reading walks the same tree with the temel JSON accessors, where the tests show an absent
 * member reading as empty, false or zero. AyarOku then turns any read failure into one message and
 * checks the version and that each layout has headers and decisions.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "musteri/ayar.h"
#include "temel/bicim.h"
#include "temel/json.h"

// The profile file "profil.json". Maps are std::map, so their members are written in
// ascending byte order of their keys and one profile always gives the same bytes.
namespace musteri {

namespace {

// The only version written and the only one read; JSON writes it whatever the profile's Surum
// holds.
constexpr std::int64_t kSurum = 2;

nlohmann::ordered_json degerJson(const Deger& deger) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [anahtar, metin] : deger) j[anahtar] = metin;
  return j;
}

nlohmann::ordered_json kararJson(const Karar& karar) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  if (!karar.Deger.empty()) j["deger"] = degerJson(karar.Deger);
  if (karar.Etkili) j["etkili"] = true;
  // The time is always written with the offset it was saved in, so even a decision with an empty
  // value has a member.
  j["zaman"] = karar.Zaman.Rfc3339();
  if (!karar.Dosyalar.empty()) {
    nlohmann::ordered_json dosyalar = nlohmann::ordered_json::object();
    for (const auto& [ad, dk] : karar.Dosyalar) {
      nlohmann::ordered_json d = nlohmann::ordered_json::object();
      // An unchanged file's entry has no value and only tahmin set, so it is written as {"tahmin":
      // true}.
      if (!dk.Deger.empty()) d["deger"] = degerJson(dk.Deger);
      if (dk.Etkili) d["etkili"] = true;
      if (dk.Tahmin) d["tahmin"] = true;
      dosyalar[ad] = std::move(d);
    }
    j["dosyalar"] = std::move(dosyalar);
  }
  if (karar.YeniAdlara) j["yeniAdlara"] = true;
  return j;
}

// Reading: every failure of the text or of a member's type is the one "dosya bozuk".
temel::HataVeya<Deger> degerOku(const temel::JsonNesne& nesne, std::string_view ad) {
  // An absent member reads as an empty value, which decisions written without "deger" rely on;
  // each sub-key must hold a string.
  TEMEL_ATA(const temel::JsonNesne deger, nesne.Nesne(ad));
  Deger sonuc;
  for (const temel::JsonNesne::Uye& uye : deger.Uyeler()) {
    TEMEL_ATA(std::string metin, uye.deger.Metin());
    sonuc.insert_or_assign(std::string(uye.ad), std::move(metin));
  }
  return sonuc;
}

temel::HataVeya<Karar> kararOku(const temel::JsonDeger& deger) {
  TEMEL_ATA(const temel::JsonNesne nesne, deger.Nesne());
  Karar karar;
  TEMEL_ATA(karar.Deger, degerOku(nesne, "deger"));
  TEMEL_ATA(karar.Etkili, nesne.Mantik("etkili"));
  TEMEL_ATA(karar.Zaman, nesne.Zaman("zaman"));
  TEMEL_ATA(const temel::JsonNesne dosyalar, nesne.Nesne("dosyalar"));
  for (const temel::JsonNesne::Uye& uye : dosyalar.Uyeler()) {
    TEMEL_ATA(const temel::JsonNesne d, uye.deger.Nesne());
    DosyaKarari dk;
    TEMEL_ATA(dk.Deger, degerOku(d, "deger"));
    TEMEL_ATA(dk.Etkili, d.Mantik("etkili"));
    TEMEL_ATA(dk.Tahmin, d.Mantik("tahmin"));
    // A repeated file name keeps the last entry read.
    karar.Dosyalar.insert_or_assign(std::string(uye.ad), std::move(dk));
  }
  TEMEL_ATA(karar.YeniAdlara, nesne.Mantik("yeniAdlara"));
  return karar;
}

temel::HataVeya<Duzen> duzenOku(const temel::JsonDeger& deger) {
  TEMEL_ATA(const temel::JsonNesne nesne, deger.Nesne());
  Duzen duzen;
  // The kind is read by its name alone; no check here that the name is a known kind.
  TEMEL_ATA(duzen.Tur.ad, nesne.Metin("tur"));
  TEMEL_ATA(const std::vector<temel::JsonDeger> basliklar, nesne.Dizi("basliklar"));
  for (const temel::JsonDeger& baslik : basliklar) {
    TEMEL_ATA(std::string metin, baslik.Metin());
    duzen.Basliklar.push_back(std::move(metin));
  }
  TEMEL_ATA(const temel::JsonNesne kararlar, nesne.Nesne("kararlar"));
  for (const temel::JsonNesne::Uye& uye : kararlar.Uyeler()) {
    TEMEL_ATA(Karar karar, kararOku(uye.deger));
    duzen.Kararlar.insert_or_assign(std::string(uye.ad), std::move(karar));
  }
  return duzen;
}

temel::HataVeya<Ayar> ayarOku(std::string_view veri) {
  TEMEL_ATA(const temel::JsonDeger kok, temel::JsonOku(veri));
  TEMEL_ATA(const temel::JsonNesne nesne, kok.Nesne());
  Ayar ayar;
  // A missing version reads as 0, which AyarOku then reports as an unsupported version.
  TEMEL_ATA(ayar.Surum, nesne.Tamsayi("surum"));
  TEMEL_ATA(ayar.PazaryeriTaraf, nesne.Metin("pazaryeriTaraf"));
  TEMEL_ATA(ayar.OdemeTaraf, nesne.Metin("odemeTaraf"));
  TEMEL_ATA(ayar.Taraflar, nesne.Metin("taraflar"));
  TEMEL_ATA(const std::vector<temel::JsonDeger> duzenler, nesne.Dizi("duzenler"));
  for (const temel::JsonDeger& d : duzenler) {
    TEMEL_ATA(Duzen duzen, duzenOku(d));
    ayar.Duzenler.push_back(std::move(duzen));
  }
  return ayar;
}

}  // namespace

std::string Ayar::JSON() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  // Top-level members go in this fixed order; the maps inside follow std::map order.
  j["surum"] = kSurum;
  if (!PazaryeriTaraf.empty()) j["pazaryeriTaraf"] = PazaryeriTaraf;
  if (!OdemeTaraf.empty()) j["odemeTaraf"] = OdemeTaraf;
  if (!Taraflar.empty()) j["taraflar"] = Taraflar;
  if (!Duzenler.empty()) {
    nlohmann::ordered_json duzenler = nlohmann::ordered_json::array();
    for (const Duzen& duzen : Duzenler) {
      nlohmann::ordered_json d = nlohmann::ordered_json::object();
      d["tur"] = duzen.Tur.ad;
      // Headers keep their saved order, since layouts match by position.
      d["basliklar"] = duzen.Basliklar;
      nlohmann::ordered_json kararlar = nlohmann::ordered_json::object();
      for (const auto& [anahtar, karar] : duzen.Kararlar) kararlar[anahtar] = kararJson(karar);
      d["kararlar"] = std::move(kararlar);
      duzenler.push_back(std::move(d));
    }
    j["duzenler"] = std::move(duzenler);
  }
  return temel::JsonYaz(j);
}

temel::HataVeya<Ayar> AyarOku(std::string_view veri) {
  auto ayar = ayarOku(veri);
  // The detailed error is dropped: any text, type or member failure becomes the one "dosya bozuk"
  // message, checked before the version, so a wrongly typed member beside version 1 still reads as
  // broken.
  if (!ayar) return std::unexpected(temel::Hata("müşteri profili okunamadı: dosya bozuk"));
  if (ayar->Surum != kSurum)
    return std::unexpected(temel::Hataf("müşteri profili okunamadı: sürümü %d, bu program %d okur",
                                        ayar->Surum, kSurum));
  // Each layout needs at least one header and one decision; Kaydet never stores a layout without
  // decisions.
  for (const Duzen& duzen : ayar->Duzenler)
    if (duzen.Basliklar.empty() || duzen.Kararlar.empty())
      return std::unexpected(
          temel::Hata("müşteri profili okunamadı: başlıksız ya da seçimsiz bir düzen var"));
  return ayar;
}

}  // namespace musteri
