/*
 * Turns settings form fields into checked values and back. sayiOku is the shared integer check.
 * esikOku and oranlarOku collect every error at once, each keyed by its field, so the form can be
 * drawn again with each mistake beside its field. oranSatiriOf and esikFormuOf turn saved values
 * into the texts these forms show and later read back. yilSecenekleri and kdvUrunleri prepare
 * lists for the settings page.
 */
#include <algorithm>
#include <charconv>
#include <set>

#include "arayuz/musteri/ayar_ic.h"
#include "arayuz/ortak/islevler_ic.h"
#include "donustur/donustur.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace arayuz {

namespace {

// The rate rows a form may carry: the saved 500, the three blank ones and some room.
constexpr std::int64_t kOkunacakSatir = 520;

// This is the date layout given to donustur::Gun and Zaman::Bicimle. Messages show it to users as
// GG.AA.YYYY.
constexpr std::string_view kGunDuzeni = "02.01.2006";

std::optional<std::int64_t> tamSayisi(std::string_view metin) {
  std::int64_t n = 0;
  // The whole text must be a number: "12a" and "" give nullopt, and so do a leading "+" or blank.
  // A leading "-" is accepted, so range checks are left to callers.
  const auto [p, ec] = std::from_chars(metin.data(), metin.data() + metin.size(), n);
  if (ec != std::errc() || p != metin.data() + metin.size()) return std::nullopt;
  return n;
}

// The first value of every field of a form, so that a form of hundreds of rows is looked
// up without a walk over all its fields per field.
class alanDizini {
 public:
  explicit alanDizini(const Form& form) {
    // emplace leaves an existing key alone, so a repeated field keeps its first value. The views
    // point into the form, which must outlive this index.
    for (const auto& [ad, deger] : form.alanlar) ilk_.emplace(ad, deger);
  }
  // The value with blanks around it removed; empty for a field the form lacks.
  std::string operator()(std::string_view ad) const {
    const auto d = ilk_.find(ad);
    return d == ilk_.end() ? std::string() : std::string(temel::Kirp(d->second));
  }

 private:
  std::map<std::string_view, std::string_view> ilk_;
};

}  // namespace

temel::HataVeya<std::int64_t> sayiOku(std::string_view etiket, std::string_view metin,
                                      std::int64_t en, std::int64_t son, bool bosOlabilir) {
  metin = temel::Kirp(metin);
  // With bosOlabilir set, a blank field reads as 0, so 0 stands for "not given" and skips the
  // range check. Example: "  45 " with 1 to 90 gives 45, while "0" gives the error.
  if (metin.empty() && bosOlabilir) return 0;
  const auto n = tamSayisi(metin);
  if (!n || *n < en || *n > son)
    return std::unexpected(
        temel::Hataf("%s %d ile %d arasında bir tam sayı olmalı", etiket, en, son));
  return *n;
}

temel::HataVeya<esikler> esikOku(esikFormu& f) {
  f.Hata.clear();
  std::vector<std::string> hatalar;
  esikler e;
  // A failing field adds a full message to the summary and a short one under its own field name.
  // It then yields 0, so the remaining fields are still checked. The whole result is an error if
  // any field failed.
  const auto sayi = [&](std::string_view alan, std::string_view etiket, const std::string& metin,
                        std::int64_t en, std::int64_t son, bool bosOlabilir) -> std::int64_t {
    auto n = sayiOku(etiket, metin, en, son, bosOlabilir);
    if (n) return *n;
    hatalar.push_back(n.error().Metin());
    f.Hata.emplace(alan, temel::Bicimle("%d ile %d arasında bir tam sayı yazın", en, son));
    return 0;
  };
  e.Esikler.EnAzSatir = sayi("enAzSatir", "En az satır", f.EnAzSatir, 1, 100000, false);
  e.Esikler.BaskinPay =
      sayi("baskinPay", "En sık oranın satırlardaki payı", f.BaskinPay, 50, 100, false);
  // The amount is read as lira with a comma separator and must come out above zero: "1,00" passes
  // and "0,00" fails.
  if (const auto tutar = donustur::Kurus(temel::Kirp(f.EnAzTutar), ","); tutar && *tutar > 0) {
    e.Esikler.EnAzTutar = *tutar;
  } else {
    hatalar.emplace_back("en az tutar TL olarak, en az 0,01 yazılmalı, ör. 1,00");
    f.Hata.emplace("enAzTutar", "en az 0,01 TL, ör. 1,00");
  }
  e.Esikler.IadeSonGun =
      sayi("iadeSonGun", "Dönem sonuna yakın iade günü", f.IadeSonGun, 1, 90, false);
  for (const auto& [kanal, alan, metin] :
       {std::tuple<std::string, std::string_view, const std::string*>{"trendyol", "itirazTrendyol",
                                                                      &f.ItirazTrendyol},
        {"hepsiburada", "itirazHepsiburada", &f.ItirazHepsiburada}}) {
    const std::int64_t gun =
        sayi(alan, donustur::TarafAdi(kanal) + " itiraz süresi", *metin, 1, 365, true);
    // Itiraz durations are optional: a blank field reads as 0 and leaves that channel out of the
    // map.
    if (gun > 0) e.ItirazSuresi[kanal] = gun;
  }
  if (!hatalar.empty()) return std::unexpected(temel::Hata(birlestir(hatalar, "; ")));
  return e;
}

oranOkumasi oranlarOku(const Form& form) {
  oranOkumasi o;
  const alanDizini alanlar(form);
  const auto sayi = tamSayisi(alanlar("oranSayisi"));
  // A missing, unreadable or negative row count leaves no way to locate the rows, so nothing is
  // read.
  if (!sayi || *sayi < 0) {
    o.Oranlar = std::unexpected(temel::Hata("oran satırları okunamadı"));
    return o;
  }
  // A longer form than the page makes would be saved cut; a list that long comes from a file.
  if (*sayi > kOkunacakSatir) {
    o.Oranlar = std::unexpected(
        temel::Hataf("formda en çok %d oran tutulur; daha uzun bir listeyi dosyadan yükleyin",
                     kFormdaEnCokOran));
    return o;
  }
  std::vector<calisma::Oran> oranlar;
  std::vector<std::string> hatalar;
  // Row fields are named o<i>_<field>, so the fourth row's barcode is o3_barkod.
  for (std::int64_t i = 0; i < *sayi; ++i) {
    const auto alan = [&alanlar, i](std::string_view ad) {
      return alanlar(temel::Bicimle("o%d_%s", i, ad));
    };
    // Rows marked as deleted are dropped and are not carried back to the form.
    if (alan("sil") == "1") continue;
    oranSatiri r{alan("kanal"),   alan("barkod"),    alan("kategori"),
                 alan("oran"),    alan("baslangic"), alan("bildirim"),
                 alan("degisim"), alan("sure"),      {}};
    // A row whose barcode, category, rate and start are all blank is skipped, even if its channel
    // or other fields are set, as with the page's blank rows.
    if (r.Barkod.empty() && r.Kategori.empty() && r.Oran.empty() && r.Baslangic.empty()) continue;

    std::vector<std::string> mesajlar;
    const auto hata = [&](std::string_view ad, std::string mesaj, std::string kisa) {
      mesajlar.push_back(std::move(mesaj));
      r.Hata.emplace(ad, std::move(kisa));
    };
    calisma::Oran sonuc;
    sonuc.Kanal = r.Kanal;
    sonuc.Barkod = r.Barkod;
    sonuc.Kategori = r.Kategori;
    sonuc.Degisim = r.Degisim;
    if (r.Kanal != "trendyol" && r.Kanal != "hepsiburada")
      hata("kanal", "pazar yerini seçin", "pazar yerini seçin");
    if (r.Barkod.empty() && r.Kategori.empty()) hata("barkod", "barkod yazın", "barkod yazın");
    // The rate must read through yuzdeOku as a value from 1 to 9999 in that function's units. An
    // unreadable or out-of-range value marks the oran field.
    if (const auto oran = yuzdeOku(r.Oran); oran && *oran >= 1 && *oran <= 9999)
      sonuc.Oran = *oran;
    else
      hata("oran", "oranı yüzde olarak yazın, ör. 12,5", "ör. 12,5");
    if (const auto gun = donustur::Gun(r.Baslangic, kGunDuzeni))
      sonuc.Baslangic = *gun;
    else
      hata("baslangic", "başlangıç tarihini GG.AA.YYYY olarak yazın", "GG.AA.YYYY");
    if (!r.Bildirim.empty()) {
      if (const auto gun = donustur::Gun(r.Bildirim, kGunDuzeni))
        sonuc.BildirimGunu = *gun;
      else
        hata("bildirim", "bildirim gününü GG.AA.YYYY olarak yazın", "GG.AA.YYYY");
    }
    // The change type may be blank, but a written one must be one of kDegisimler.
    if (!r.Degisim.empty() && std::ranges::find(kDegisimler, r.Degisim) == std::end(kDegisimler))
      hata("degisim", "değişiklik türünü listeden seçin", "listeden seçin");
    // The duration is optional: a blank field reads as 0, and a written one must be from 30 to
    // 365.
    if (const auto sure = sayiOku("süre", r.Sure, 30, 365, true))
      sonuc.Sure = *sure;
    else
      hata("sure", sure.error().Metin(), "30 ile 365 arasında");

    if (mesajlar.empty())
      oranlar.push_back(std::move(sonuc));
    else
      hatalar.push_back(temel::Bicimle("%d. satır: ", o.Satirlar.size() + 1) +
                        birlestir(mesajlar, ", "));
    // Every kept row goes back with its field errors, valid or not, so the form can be drawn again
    // as it was typed.
    o.Satirlar.push_back(std::move(r));
  }
  // Row errors take precedence. A valid list longer than kFormdaEnCokOran is still refused.
  if (!hatalar.empty())
    o.Oranlar = std::unexpected(temel::Hata(birlestir(hatalar, "; ")));
  else if (oranlar.size() > kFormdaEnCokOran)
    o.Oranlar = std::unexpected(
        temel::Hataf("formda en çok %d oran tutulur; daha uzun bir listeyi dosyadan yükleyin",
                     kFormdaEnCokOran));
  else
    o.Oranlar = std::move(oranlar);
  return o;
}

oranSatiri oranSatiriOf(const calisma::Oran& o) {
  std::string oran = donustur::TL(o.Oran);
  // Trailing zeros of the decimal part are trimmed: "12,50" becomes "12,5", and "12,00" becomes
  // "12,0" and then "12".
  if (oran.ends_with('0')) oran.pop_back();
  if (oran.ends_with(",0")) oran.resize(oran.size() - 2);
  return {o.Kanal,
          o.Barkod,
          o.Kategori,
          std::move(oran),
          o.Baslangic.Bicimle(kGunDuzeni),
          o.BildirimGunu.SifirMi() ? std::string() : o.BildirimGunu.Bicimle(kGunDuzeni),
          o.Degisim,
          o.Sure > 0 ? std::to_string(o.Sure) : std::string(),
          {}};
}

esikFormu esikFormuOf(const denetim::Esikler& e, const std::map<std::string, std::int64_t>& sure) {
  // The thresholds pass through denetim::Doldur before formatting, so the form shows the values
  // Doldur produces.
  const denetim::Esikler d = denetim::Doldur(e);
  const auto gun = [&sure](const std::string& kanal) {
    const auto s = sure.find(kanal);
    // A missing or non-positive duration gives a blank field, matching esikOku, which leaves blank
    // durations out of the map.
    return s == sure.end() || s->second <= 0 ? std::string() : std::to_string(s->second);
  };
  return {std::to_string(d.EnAzSatir),
          std::to_string(d.BaskinPay),
          donustur::TL(d.EnAzTutar),
          std::to_string(d.IadeSonGun),
          gun("trendyol"),
          gun("hepsiburada"),
          {}};
}

std::vector<donemSecenegi> yilSecenekleri(int buYil, const beyan::Kayit& kayit) {
  // Last year and this year are always offered, plus every year that holds a saved figure,
  // deduction or offset. The set removes repeats and sorts in ascending order: with 2026 as this
  // year and a figure in 2023, the result is 2023, 2025 and 2026.
  std::set<int> yillar = {buYil - 1, buYil};
  for (const beyan::Rakam& r : kayit.Rakamlar) yillar.insert(r.Donem.Yil);
  if (kayit.Kesintiler) yillar.insert(kayit.Kesintiler->Donem.Yil);
  if (kayit.Mahsup) yillar.insert(kayit.Mahsup->Donem.Yil);
  const std::vector<int> sirali(yillar.begin(), yillar.end());
  return yillarinSecenekleri(sirali);
}

std::vector<kdvUrunu> kdvUrunleri(const stopaj::KDVOranlari& kdv, std::size_t n) {
  std::vector<kdvUrunu> urunler;
  for (const auto& [barkod, oran] : kdv.Urun) {
    // The check runs before each push, so at most n products are taken, in kdv.Urun's own order.
    // An n of 0 gives an empty list.
    if (urunler.size() == n) break;
    urunler.push_back({barkod, donustur::TL(oran)});
  }
  return urunler;
}

}  // namespace arayuz
