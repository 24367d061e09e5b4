/*
 * Checks a seller's declaration record and reads amounts typed in Turkish style. Denetle stops at
 * the first problem, checking in turn the figure count, channel names, periods, duplicates,
 * negative amounts and the limits. KenarGunu supplies the default edge days. TutarOku strips a
 * currency unit, checks the characters and the digits after the comma, then hands the text to
 * donustur::Kurus and rewords its errors.
 */
#include "beyan/kayit.h"

#include <algorithm>
#include <expected>
#include <set>

#include "beyan/donem_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace beyan {

namespace {

constexpr int kVarsayilanKenarGun = 3;

std::unexpected<temel::Hata> hata(std::string metin) {
  return std::unexpected(temel::Hata(std::move(metin)));
}

}  // namespace

temel::Durum Kayit::Denetle() const {
  // The count is checked first, so an over-long list is refused before any figure is examined.
  if (Rakamlar.size() > kEnCokRakam)
    return std::unexpected(temel::Hataf("en çok %d beyan rakamı yazılır", kEnCokRakam));
  for (const std::string& kanal : Tanim.Kanallar)
    if (kanal != "trendyol" && kanal != "hepsiburada")
      return std::unexpected(temel::Hataf("kanal Trendyol ya da Hepsiburada olmalı: %q", kanal));
  // Screen totals are optional, and only those present are checked.
  for (const std::optional<EkranToplami>* ekran : {&Kesintiler, &Mahsup})
    if (*ekran && !gecerli((*ekran)->Donem)) return hata("ekran toplamının dönemi geçersiz");
  std::set<std::string> gorulen;
  for (const Rakam& r : Rakamlar) {
    if (!gecerli(r.Donem)) return hata("bir beyan rakamının dönemi geçersiz");
    // Duplicates are found by key, so two figures for one period are refused even when their
    // amounts differ.
    if (!gorulen.insert(r.Donem.Anahtar()).second)
      return std::unexpected(temel::Hataf("%s için iki rakam yazılmış", r.Donem.Ad()));
    if (r.Tutar < 0 || r.PazarDisi < 0)
      return std::unexpected(temel::Hataf("%s: tutar eksi olamaz", r.Donem.Ad()));
  }
  // Zero passes here, and Hazirla then uses its default day.
  if (BeyanGunu < 0 || BeyanGunu > 28) return hata("beyan günü 1 ile 28 arasında olmalı");
  // An absent value passes and becomes 3 through KenarGunu.
  if (KenarGun && (*KenarGun < 0 || *KenarGun > 10))
    return hata("ay başı ve sonundaki satırsız gün 0 ile 10 arasında olmalı");
  if (NetEsik < 0 || NetEsik > 5000) return hata("eşik yüzde 0 ile 50 arasında olmalı");
  for (const std::optional<EkranToplami>* ekran : {&Kesintiler, &Mahsup})
    if (*ekran && (*ekran)->Tutar < 0) return hata("tutar eksi olamaz");
  return {};
}

int Kayit::KenarGunu() const { return KenarGun.value_or(kVarsayilanKenarGun); }

temel::HataVeya<std::int64_t> TutarOku(std::string_view metin) {
  metin = temel::Kirp(metin);
  // Each unit is removed at most once, in this order, with trimming after each: "100 TL" becomes
  // "100".
  for (std::string_view birim : {"TL", "tl", "₺"}) {
    if (metin.ends_with(birim)) metin.remove_suffix(birim.size());
    metin = temel::Kirp(metin);
  }
  if (metin.empty()) return hata("tutar boş");
  // Inner spaces pass this test, so "1 234,50" goes on to Kurus.
  if (!std::ranges::all_of(
          metin, [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' '; }))
    return hata("tutar yalnız rakam, nokta ve virgülden oluşmalı (ör. 1.234.567,89)");
  // Text after the first comma may have at most two characters once trimmed, so "12,345" is
  // refused here.
  if (const std::size_t virgul = metin.find(',');
      virgul != std::string_view::npos && temel::Kirp(metin.substr(virgul + 1)).size() > 2)
    return hata(
        "tutar okunamadı: virgülden sonra en çok iki hane olur; Türkçe yazımla yazın (ör. 12.345 "
        "ya da 1.234.567,89)");
  const temel::HataVeya<std::int64_t> kurus = donustur::Kurus(metin, ",");
  // The reader refuses more than 1.000.000.000.000,00 TL itself; its own messages speak of
  // statement cells, so the user gets words of this form instead.
  if (!kurus && kurus.error().Mi(donustur::TutarCokBuyuk)) return hata("tutar çok büyük");
  if (!kurus) return hata("tutar okunamadı; Türkçe yazımla yazın (ör. 1.234.567,89)");
  return *kurus;
}

}  // namespace beyan
