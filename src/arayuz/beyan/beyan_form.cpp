/*
 * Turns the declaration form into a beyan::Kayit, keeping the typed text in beyanFormu so the page
 * can show it again. A GET or an unreadable body gives defaults. A POST reads each field through
 * formOkuyucu, which puts every message on the list and the first one per field beside that field.
 * If any message was raised, the figures and screen totals are dropped from the record. kayitFormu
 * goes the other way, filling the form from a saved record. kayitliVar and kayittakiRakamlar
 * compare a saved record with a typed one. okunanKanallar gives the sorted, distinct channels of a
 * report.
 */
#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "arayuz/beyan/beyan_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace arayuz {

namespace {

constexpr std::string_view kYabanciKanal =
    "Kanal: bu dosyalarda okunmayan bir kanal seçilmiş. Programın okumadığı kanaldaki satışı "
    "\"pazar yeri dışındaki satış\" alanına yazın.";

// A whole number from en to son written alone, else none.
std::optional<int> tamSayi(std::string_view metin, int en, int son) {
  // from_chars refuses a leading sign "+" and spaces, and the end check refuses trailing
  // characters. The bounds are inclusive: with 1 to 28, "28" gives 28 and "29" gives none.
  int n = 0;
  const auto [p, ec] = std::from_chars(metin.data(), metin.data() + metin.size(), n);
  if (ec != std::errc() || p != metin.data() + metin.size() || n < en || n > son)
    return std::nullopt;
  return n;
}

// Reads the form's fields and collects its messages.
class formOkuyucu {
 public:
  formOkuyucu(const Form& form, beyanOkumasi& o) : form_(form), o_(o) {}

  // IlkDeger returns the first value sent under the name; a missing field reads as "".
  std::string ham(std::string_view ad) const {
    const std::string* d = IlkDeger(form_.alanlar, ad);
    return d == nullptr ? std::string() : *d;
  }
  std::string kirpik(std::string_view ad) const { return std::string(temel::Kirp(ham(ad))); }

  // The message goes to the list, and to the field unless it has one already.
  void hata(std::string_view alan, std::string mesaj) {
    // A later message for the same field still goes on the list but does not replace the field's
    // message. An empty alan goes only to the list.
    if (!alan.empty() && !o_.Form.Hata.contains(alan)) o_.Form.Hata.emplace(alan, mesaj);
    o_.Hatalar.push_back(std::move(mesaj));
  }

  // A total off a tax-office screen; none for an empty amount.
  std::optional<beyan::EkranToplami> ekranToplami(std::string_view alan, std::string_view etiket,
                                                  std::string_view donem, std::string_view tutar) {
    // An empty amount ignores the chosen period and raises no message.
    if (tutar.empty()) return std::nullopt;
    const auto d = beyan::DonemOku(donem);
    if (!d) {
      hata(alan, temel::Bicimle("%s: dönemi seçin.", etiket));
      return std::nullopt;
    }
    const auto t = beyan::TutarOku(tutar);
    if (!t) {
      hata(alan, temel::Bicimle("%s: %v.", etiket, t.error().Metin()));
      return std::nullopt;
    }
    return beyan::EkranToplami{*d, *t};
  }

 private:
  const Form& form_;
  beyanOkumasi& o_;
};

}  // namespace

// Spaces and percent signs are stripped repeatedly until nothing changes, so " % 2,5 % " becomes
// "2,5". The rest is read with "," as the decimal separator; the 1 to 5000 bounds used for a
// threshold of 0 to 50 show the result is in hundredths.
temel::HataVeya<std::int64_t> yuzdeOku(std::string_view metin) {
  for (std::string_view onceki; onceki != metin;) {
    onceki = metin;
    metin = temel::Kirp(metin);
    while (metin.starts_with('%')) metin.remove_prefix(1);
    while (metin.ends_with('%')) metin.remove_suffix(1);
  }
  return donustur::Kurus(metin, ",");
}

bool beyanFormu::Secili(std::string_view kanal) const {
  return std::ranges::find(Kanallar, kanal) != Kanallar.end();
}

// The view points into the map, so it is valid only while the form lives; a field with no message
// gives an empty view.
std::string_view beyanFormu::HataOf(std::string_view alan) const {
  const auto h = Hata.find(alan);
  return h == Hata.end() ? std::string_view() : std::string_view(h->second);
}

beyanOkumasi beyanFormuOku(const Istek& istek, std::span<const std::string> okunan) {
  beyanOkumasi o;
  beyanFormu& f = o.Form;
  beyan::Kayit& k = o.Kayit;
  // Defaults: every read channel selected, declaration day 26, threshold 2, edge days 3. The
  // record stays default-built.
  if (istek.yontem != "POST" || !istek.govde) {
    f.Kanallar.assign(okunan.begin(), okunan.end());
    f.BeyanGunu = "26";
    f.NetEsik = "2";
    f.KenarGun = "3";
    return o;
  }
  formOkuyucu r(*istek.govde, o);
  f.KDV = r.ham("kdv");
  // Only the exact value "dahil" counts as VAT-included.
  f.KDVDahil = r.ham("kdvDahil") == "dahil";
  f.Iade = r.ham("iade");
  f.BeyanGunu = r.kirpik("beyanGunu");
  f.NetEsik = r.kirpik("netEsik");
  f.KenarGun = r.kirpik("kenarGun");
  f.KesintiDonem = r.ham("kesintiDonem");
  f.KesintiTutar = r.kirpik("kesintiTutar");
  f.MahsupDonem = r.ham("mahsupDonem");
  f.MahsupTutar = r.kirpik("mahsupTutar");

  // Each "kanal" value is checked in turn. Every unread channel adds kYabanciKanal to the list
  // again, but the field keeps only one copy.
  for (const auto& [ad, deger] : istek.govde->alanlar) {
    if (ad != "kanal") continue;
    if (std::ranges::find(okunan, deger) == okunan.end()) {
      r.hata("kanal", std::string(kYabanciKanal));
      continue;
    }
    f.Kanallar.push_back(deger);
    k.Tanim.Kanallar.push_back(deger);
  }
  k.Tanim.KDVDahil = f.KDVDahil;

  if (auto kdv = stopaj::TekOranOku(f.KDV))
    o.KDV = std::move(*kdv);
  else
    r.hata("kdv", "KDV oranı: " + kdv.error().Metin());

  bool rakamVar = false;
  // Row i uses the fields donem_i, tutar_i and pazarDisi_i, and its messages count rows from 1. A
  // row with neither amount is skipped even if a period was chosen.
  for (int i = 0; i < beyan::kEnCokRakam; ++i) {
    beyanRakamAlani& a = f.Rakamlar[static_cast<std::size_t>(i)];
    const std::string donemAlani = temel::Bicimle("donem_%d", i);
    const std::string tutarAlani = temel::Bicimle("tutar_%d", i);
    const std::string pazarDisiAlani = temel::Bicimle("pazarDisi_%d", i);
    a.Donem = r.ham(donemAlani);
    a.Tutar = r.kirpik(tutarAlani);
    a.PazarDisi = r.kirpik(pazarDisiAlani);
    if (a.Tutar.empty() && a.PazarDisi.empty()) continue;
    rakamVar = true;
    const int n = i + 1;
    const auto donem = beyan::DonemOku(a.Donem);
    // The first bad field of a row ends that row, so its later fields are not checked.
    if (!donem) {
      r.hata(donemAlani, temel::Bicimle("%d. satır: dönemi seçin.", n));
      continue;
    }
    const auto tutar = beyan::TutarOku(a.Tutar);
    if (!tutar) {
      r.hata(tutarAlani, temel::Bicimle("%d. satır, beyan edilen: %v.", n, tutar.error().Metin()));
      continue;
    }
    std::int64_t pazarDisi = 0;
    if (!a.PazarDisi.empty()) {
      const auto p = beyan::TutarOku(a.PazarDisi);
      if (!p) {
        r.hata(pazarDisiAlani,
               temel::Bicimle("%d. satır, pazar yeri dışındaki satış: %v.", n, p.error().Metin()));
        continue;
      }
      pazarDisi = *p;
    }
    k.Rakamlar.push_back({*donem, *tutar, pazarDisi});
  }

  // A channel is required only when the report has channels and something to compare was typed.
  if (f.Kanallar.empty() && !okunan.empty() &&
      (rakamVar || !f.KesintiTutar.empty() || !f.MahsupTutar.empty()))
    r.hata("kanal", "Kanal: beyan rakamının kapsadığı en az bir kanalı seçin.");

  // The returns choice is demanded only when there are figures; otherwise IadeDusulmus stays
  // false.
  if (f.Iade == "dusulmus")
    k.Tanim.IadeDusulmus = true;
  else if (f.Iade != "dusulmemis" && rakamVar)
    r.hata("iade", "İadeler: beyan edilen rakamdan iadelerin düşülüp düşülmediğini seçin.");

  // An empty field leaves the record's default value.
  if (!f.BeyanGunu.empty()) {
    if (const auto gun = tamSayi(f.BeyanGunu, 1, 28))
      k.BeyanGunu = *gun;
    else
      r.hata("beyanGunu", "Pazar yerinin beyan günü 1 ile 28 arasında bir gün olmalı.");
  }
  if (!f.NetEsik.empty()) {
    const auto esik = yuzdeOku(f.NetEsik);
    if (esik && *esik >= 1 && *esik <= 5000)
      k.NetEsik = *esik;
    else
      r.hata("netEsik", "Net tutar notunun eşiği yüzde olarak, 0 ile 50 arasında yazılmalı.");
  }
  if (!f.KenarGun.empty()) {
    if (const auto gun = tamSayi(f.KenarGun, 0, 10))
      k.KenarGun = *gun;
    else
      r.hata("kenarGun", "Ay başı ve sonunda satırsız kabul edilen gün 0 ile 10 arasında olmalı.");
  }

  k.Kesintiler =
      r.ekranToplami("kesinti", "Adıma Yapılan Kesintiler", f.KesintiDonem, f.KesintiTutar);
  k.Mahsup = r.ekranToplami("mahsup", "Mahsup", f.MahsupDonem, f.MahsupTutar);

  // Denetle's message has no field, so it goes only to the list, with a closing period added.
  if (const temel::Durum d = k.Denetle(); !d) r.hata("", d.error().Metin() + ".");
  // Any message clears the figures and both totals, so a partly valid form adds none of them; the
  // days and the threshold stay.
  if (!o.Hatalar.empty()) {
    k.Rakamlar.clear();
    k.Kesintiler.reset();
    k.Mahsup.reset();
  }
  return o;
}

// With no saved channels every read channel is selected. The returns choice is filled only when
// figures were saved. Rows beyond the form's capacity are dropped, and a zero non-marketplace sale
// shows as empty.
beyanFormu kayitFormu(std::span<const std::string> okunan, const beyan::Kayit& kayit) {
  beyanFormu f;
  f.KDVDahil = kayit.Tanim.KDVDahil;
  if (kayit.Tanim.Kanallar.empty())
    f.Kanallar.assign(okunan.begin(), okunan.end());
  else
    f.Kanallar = kayit.Tanim.Kanallar;
  if (!kayit.Rakamlar.empty()) f.Iade = kayit.Tanim.IadeDusulmus ? "dusulmus" : "dusulmemis";
  if (kayit.BeyanGunu > 0) f.BeyanGunu = std::to_string(kayit.BeyanGunu);
  if (kayit.NetEsik > 0) f.NetEsik = donustur::TL(kayit.NetEsik);
  f.KenarGun = std::to_string(kayit.KenarGunu());
  const std::size_t n = std::min(kayit.Rakamlar.size(), f.Rakamlar.size());
  for (std::size_t i = 0; i < n; ++i) {
    const beyan::Rakam& r = kayit.Rakamlar[i];
    f.Rakamlar[i] = {r.Donem.Anahtar(), donustur::TL(r.Tutar),
                     r.PazarDisi == 0 ? std::string() : donustur::TL(r.PazarDisi)};
  }
  if (kayit.Kesintiler) {
    f.KesintiDonem = kayit.Kesintiler->Donem.Anahtar();
    f.KesintiTutar = donustur::TL(kayit.Kesintiler->Tutar);
  }
  if (kayit.Mahsup) {
    f.MahsupDonem = kayit.Mahsup->Donem.Anahtar();
    f.MahsupTutar = donustur::TL(kayit.Mahsup->Tutar);
  }
  return f;
}

bool kayitliVar(const beyan::Kayit& k) {
  return !k.Rakamlar.empty() || k.Kesintiler || k.Mahsup || k.BeyanGunu != 0 || k.NetEsik != 0 ||
         !k.Tanim.Kanallar.empty();
}

// An empty typed list never matches, and neither does an empty saved record. Otherwise the figure
// lists and both flags must all be equal.
bool kayittakiRakamlar(const beyan::Kayit& yazilan, const beyan::Kayit& kayitli) {
  return kayitliVar(kayitli) && !yazilan.Rakamlar.empty() && yazilan.Rakamlar == kayitli.Rakamlar &&
         yazilan.Tanim.KDVDahil == kayitli.Tanim.KDVDahil &&
         yazilan.Tanim.IadeDusulmus == kayitli.Tanim.IadeDusulmus;
}

std::vector<std::string> okunanKanallar(const rapor::Rapor& r) {
  // The set drops repeated channels and sorts the rest, so the result is in ascending order.
  std::set<std::string, std::less<>> kanallar;
  for (const donustur::Satir& s : r.Satirlar) kanallar.insert(s.Kanal);
  return {kanallar.begin(), kanallar.end()};
}

}  // namespace arayuz
