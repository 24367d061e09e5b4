/*
 * Carries out the command line's single run: it checks the per-file flags, reads every listed
 * input into a table with its column mapping, reconciles them and writes the HTML report.
 * `tekSefer` first checks the default party flags and the "file:value" form of every entry. It
 * then drives one `okuma` through the marketplace, payment and bank lists in that order. Each
 * `dosyaOku` records in the shared usage table which entries named which path, so that afterwards
 * every entry must have named exactly one file. Errors that a flag can mend are marked with
 * `secim`, so that the printer adds its hint.
 */
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "arayuz/arayuz.h"
#include "calisma/calisma.h"
#include "cmd/norvak-tr/komut.h"
#include "cmd/norvak-tr/metin_ic.h"
#include "cmd/norvak-tr/tek_sefer_ic.h"
#include "donustur/donustur.h"
#include "rapor/rapor.h"
#include "sistem/sistem.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/ozet.h"
#include "temel/zaman.h"
#include "uygula/uygula.h"

namespace komut {

namespace {

// 64 << 20 bytes is 64 MiB. The size message writes 64 itself, so the two must change together.
constexpr std::size_t kDosyaSiniri = std::size_t{64} << 20;
// Used only when -sutun changes the marketplace type column, as the argument to `FarkliDegerler`.
constexpr std::size_t kTurTahmini = 500;
// Owner read-write and read for everyone else; the tests check this mode on the written report.
constexpr unsigned kRaporIzni = 0644;

// The name without its folder.
std::string_view klasorsuz(std::string_view yol) {
  // Both separators are searched, so "a/b\\c.csv" gives "c.csv"; a path without either separator
  // is returned whole.
  const std::size_t ayrac = yol.find_last_of("/\\");
  return ayrac == std::string_view::npos ? yol : yol.substr(ayrac + 1);
}

// The value of the entry when it names the file: the rest after the path as written
// or, failing that, after the name without folder, each followed by ":".
std::optional<std::string_view> deger(std::string_view girdi, std::string_view yol) {
  // With `yol` "d/a.csv", the entry "d/a.csv:SS:DK" matches the path form with value "SS:DK", and
  // "a.csv:x" matches the bare name with value "x". The size check guarantees a character at
  // `ad.size()`; "a.csv:" gives an empty value.
  for (const std::string_view ad : {yol, klasorsuz(yol)})
    if (girdi.size() > ad.size() && girdi.starts_with(ad) && girdi[ad.size()] == ':')
      return girdi.substr(ad.size() + 1);
  return std::nullopt;
}

void kullanildi(kullanimTablosu& kullanim, std::string_view girdi, std::string_view yol) {
  // `operator[]` makes the row on first use; the row is keyed by the whole entry text, so
  // identical entries share it.
  auto& yollar = kullanim[std::string(girdi)];
  // One entry given twice names one file, not two.
  if (std::ranges::find(yollar, yol) == yollar.end()) yollar.emplace_back(yol);
}

// The last value of the entries that name the file, if any.
std::optional<std::string> sonSecim(std::span<const std::string> girdiler, std::string_view yol,
                                    kullanimTablosu& kullanim) {
  // Every matching entry is recorded as used, though only the last value is returned.
  auto degerler = dosyaSecimi(girdiler, yol, kullanim);
  if (degerler.empty()) return std::nullopt;
  return std::move(degerler.back());
}

temel::Hata secim(temel::Hata h) { return secimHatasiOlarak(std::move(h)); }

// The run's state while its files are read.
struct okuma {
  okuma(const cliAyar& a, temel::Zaman z) : ayar(a), simdi(z) {}

  const cliAyar& ayar;
  temel::Zaman simdi;
  // Each parsed table is counted against it; a failing count ends the read of that file.
  tablo::Butce butce = tablo::YeniButce();
  kullanimTablosu kullanim;
  // Keeping the first path lets a duplicate's error name both files.
  std::map<std::string, std::string, std::less<>> icerikler;  // SHA-256 to the first path
  std::vector<std::string> yollar;                            // in reading order
  // Lets `tekSefer` tell apart a -odeme-turu entry that named a payment or bank file.
  std::vector<std::string> odemeVeBankaYollari;

  temel::HataVeya<donustur::Dosya> dosyaOku(const uygula::Tur& tur, const std::string& oge);
  temel::Durum turOku(const uygula::Tur& tur, std::string_view liste,
                      std::vector<donustur::Dosya>& dosyalar);
};

// Works in a fixed order. It splits the prefix, checks the size, reads the file under a bound,
// rejects content seen before, and then parses the chosen sheet. It counts the table against the
// budget and takes the automatic mapping. The per-file flags then override that mapping one after
// another: date format, payment date format, decimal mark, continued descriptions, columns and
// payment type. Last comes the missing-field check. The first failure returns, so later entries
// for this file stay unrecorded; the whole run fails anyway.
temel::HataVeya<donustur::Dosya> okuma::dosyaOku(const uygula::Tur& tur, const std::string& oge) {
  TEMEL_ATA(tarafVeYol ty, tarafAyir(oge, tur));
  const std::string& yol = ty.yol;
  TEMEL_ATA(const sistem::Bilgi bilgi, sistem::YolBilgisi(yol));
  const auto sinirAsildi = [&] {
    return temel::Hataf("%s: dosya %d MB sınırını aşıyor; yalnız mutabakat dönemini bırakın", yol,
                        64);
  };
  // The stat size lets a large regular file be refused before any byte is read.
  if (bilgi.Boyut > static_cast<std::int64_t>(kDosyaSiniri)) return std::unexpected(sinirAsildi());
  // The status says nothing of a pipe's or a device's length: the read itself is bounded.
  auto baytlar = sistem::SinirliOku(yol, kDosyaSiniri);
  if (!baytlar) {
    if (baytlar.error().Mi(sistem::Buyudu)) return std::unexpected(sinirAsildi());
    return std::unexpected(std::move(baytlar).error());
  }
  yollar.push_back(yol);
  if (tur != uygula::TurPazaryeri) odemeVeBankaYollari.push_back(yol);
  // `emplace` keeps the first path on a repeated hash. "banka.xlsx,./banka.xlsx" therefore fails
  // here, naming both spellings.
  const auto [onceki, yeni] = icerikler.emplace(temel::Sha256(*baytlar), yol);
  if (!yeni)
    return std::unexpected(
        temel::Hataf("%s ile %s aynı dosya; her satır iki kez sayılırdı", onceki->second, yol));

  // The sheet is read from the flags before parsing, because `OkuSayfa` takes it.
  const std::string sayfa = sonSecim(ayar.sayfalar, yol, kullanim).value_or("");
  // The extension is checked through `calismaKitabi`, so "hakedis.csv:Sayfa1" is refused while
  // "BANKA.XLSX" is accepted.
  if (!sayfa.empty() && !calismaKitabi(yol))
    return std::unexpected(secim(temel::Hataf(
        "%s, -sayfa: sayfa yalnız bir çalışma kitabı (.xlsx, .xls) için seçilir", yol)));

  auto okunan = tablo::OkuSayfa(klasorsuz(yol), *baytlar, sayfa);
  if (!okunan) {
    // The party for the diagnostic note is the item's prefix, else the default flag for
    // marketplace and payment files; a bank file without a prefix gets none.
    std::string taraf = ty.taraf;
    if (taraf.empty() && tur == uygula::TurPazaryeri) taraf = temel::Kucult(ayar.pTaraf);
    if (taraf.empty() && tur == uygula::TurOdeme) taraf = temel::Kucult(ayar.oTaraf);
    // The error is marked as a choice error and then as unreadable; the tests expect both marks
    // and the note.
    return std::unexpected(
        okunamadiOlarak(secim(std::move(okunan).error()),
                        arayuz::KomutSatiriTaniNotu(tur.ad, taraf, yol, bilgi.Degisim, simdi)));
  }
  // The raw bytes, up to 64 MiB, are released here rather than held while the mapping work below
  // runs.
  baytlar->clear();
  baytlar->shrink_to_fit();
  donustur::Dosya d;
  d.Tablo = std::move(*okunan);
  const tablo::Tablo& t = d.Tablo;
  TEMEL_DENE(butce.Say(t));

  donustur::Esleme& e = d.Esleme;
  e = uygula::OtomatikEsleme(tur, t);
  // The lambda reads `e.Alanlar` again on each call, so it sees the -sutun changes made below; the
  // two results are compared later.
  const auto turSutunu = [&e] {
    const auto it = e.Alanlar.find("tur");
    return it == e.Alanlar.end() ? std::string() : it->second;
  };
  const std::string tahminTuru = turSutunu();
  // A written prefix wins over the guess from the table.
  d.Taraf = ty.taraf.empty() ? uygula::TarafTahmini(tur, t) : ty.taraf;

  const std::string tarih = sonSecim(ayar.tarihBicimleri, yol, kullanim).value_or("");
  auto duzen = arayuz::GoBicimi(tarih);
  if (!duzen)
    return std::unexpected(secim(temel::Hataf("%s, -tarih-bicimi: %w", yol, duzen.error())));
  e.TarihBicimi = std::move(*duzen);

  const std::string odemeTarihi = sonSecim(ayar.odemeTarihiBicimleri, yol, kullanim).value_or("");
  // Cleared first, then set only when the flag is given for a marketplace file.
  e.OdemeTarihiBicimi.clear();
  if (!odemeTarihi.empty()) {
    if (tur != uygula::TurPazaryeri)
      return std::unexpected(secim(temel::Hataf(
          "%s, -odeme-tarihi-bicimi: ödeme tarihi yalnız pazar yeri dosyasında var; bu dosya için "
          "bayrağı kaldırın",
          yol)));
    auto odemeDuzeni = arayuz::GoBicimi(odemeTarihi);
    if (!odemeDuzeni)
      return std::unexpected(
          secim(temel::Hataf("%s, -odeme-tarihi-bicimi: %w", yol, odemeDuzeni.error())));
    e.OdemeTarihiBicimi = std::move(*odemeDuzeni);
  }

  const std::string ondalik = sonSecim(ayar.ondaliklar, yol, kullanim).value_or("");
  if (!ondalik.empty() && ondalik != "," && ondalik != ".")
    return std::unexpected(
        secim(temel::Hataf("%s, -ondalik: , ya da . olmalı, %q verildi", yol, ondalik)));
  e.Ondalik = ondalik;

  if (tur == uygula::TurBanka) {
    // Called first: the names it matches are recorded whether or not -devam is on.
    const bool adla = adVerildi(ayar.devamDosyalari, yol, kullanim);
    // Without that record, `tekSefer` would refuse a -devam-dosya name given alongside -devam as
    // naming no bank file.
    e.DevamBirlestir = ayar.devam || adla;
  } else {
    e.DevamBirlestir = false;
  }

  const auto alanlar = uygula::Alanlar(tur);
  // Entries apply in list order, so a later entry for the same field wins. "tutar=" removes the
  // field, which `Eksikler` then reports as missing.
  for (const std::string& sutun : dosyaSecimi(ayar.sutunlar, yol, kullanim)) {
    // The split is at the first '=', so a header may itself hold '='.
    const std::size_t esit = sutun.find('=');
    if (esit == std::string::npos)
      return std::unexpected(secim(temel::Hataf(
          "%s, -sutun: %q alan=başlık biçiminde olmalı (başlık boşsa alan seçilmez)", yol, sutun)));
    const std::string alan = sutun.substr(0, esit), baslik = sutun.substr(esit + 1);
    if (std::ranges::none_of(alanlar, [&](const donustur::Alan& a) { return a.Ad == alan; })) {
      std::vector<std::string> adlar;
      for (const donustur::Alan& a : alanlar) adlar.emplace_back(a.Ad);
      return std::unexpected(secim(temel::Hataf("%s, -sutun: %q bir alan adı değil (alanlar: %s)",
                                                yol, alan, birlestir(adlar, ", "))));
    }
    if (baslik.empty()) {
      e.Alanlar.erase(alan);
      continue;
    }
    // A header must match one of the table's headers exactly.
    if (std::ranges::find(t.Basliklar, baslik) == t.Basliklar.end())
      return std::unexpected(secim(temel::Hataf("%s: %q başlığı dosyada yok (başlıklar: %s)", yol,
                                                baslik, birlestir(t.Basliklar, " | "))));
    e.Alanlar[alan] = baslik;
  }

  if (tur == uygula::TurPazaryeri) {
    // The type is guessed again only if -sutun moved the type column. An explicit -odeme-turu,
    // applied after, wins over either guess.
    if (const std::string yeniTur = turSutunu(); yeniTur != tahminTuru)
      e.OdemeTuru = donustur::OdemeTuruTahmini(donustur::FarkliDegerler(t, yeniTur, kTurTahmini));
    if (auto odemeTuru = sonSecim(ayar.odemeTurleri, yol, kullanim))
      e.OdemeTuru = std::move(*odemeTuru);
  }

  // The check runs after every override, so a column removed by -sutun is caught here.
  if (const auto eksik = uygula::Eksikler(tur, e, t); !eksik.empty())
    return std::unexpected(
        secim(temel::Hataf("%s: sütun bulunamadı: %s (başlıklar: %s)", yol, birlestir(eksik, ", "),
                           birlestir(t.Basliklar, " | "))));
  return d;
}

temel::Durum okuma::turOku(const uygula::Tur& tur, std::string_view liste,
                           std::vector<donustur::Dosya>& dosyalar) {
  // `<=` lets the text after the last comma be taken too. For "x," the items are "x" and "", and
  // the empty one is skipped. Spaces around items are trimmed.
  for (std::size_t bas = 0; bas <= liste.size();) {
    const std::size_t son = std::min(liste.find(',', bas), liste.size());
    const std::string oge(temel::Kirp(liste.substr(bas, son - bas)));
    bas = son + 1;
    if (oge.empty()) continue;
    // The first file that fails ends the whole list.
    TEMEL_ATA(donustur::Dosya d, dosyaOku(tur, oge));
    dosyalar.push_back(std::move(d));
  }
  return {};
}

// The run's own refusals that a flag can mend.
bool secimIleDuzelir(const std::string& metin) {
  return metin.starts_with("sütun seçimi") || metin.starts_with("şu satırlar okunamadı") ||
         metin.find("sütunlarını kontrol edin") != std::string::npos;
}

// The report through the safe write in the folder of the path, readable by all.
temel::Durum raporYaz(const std::string& yol, std::string_view baytlar) {
  // "r.html" writes into ".", and "/r.html" into "/" (the separator at 0 is kept as the folder);
  // otherwise the folder is everything before the last separator.
  const std::size_t ayrac = yol.find_last_of("/\\");
  std::string klasor = ".", ad = yol;
  if (ayrac != std::string::npos) {
    klasor = ayrac == 0 ? yol.substr(0, 1) : yol.substr(0, ayrac);
    ad = yol.substr(ayrac + 1);
  }
  TEMEL_ATA(sistem::Kok kok, sistem::Kok::Ac(klasor));
  return calisma::GuvenliYaz(kok, ad, baytlar, kRaporIzni);
}

}  // namespace

bool tarafGecerli(std::string_view metin, const uygula::Tur& tur) {
  // Compared after lower-casing, so "Hepsiburada" is accepted.
  const std::string kucuk = temel::Kucult(metin);
  return std::ranges::any_of(uygula::Taraflar(tur),
                             [&](const uygula::TarafSecenegi& t) { return t.Deger == kucuk; });
}

std::string tarafAdlari(const uygula::Tur& tur) {
  std::string s;
  for (const uygula::TarafSecenegi& t : uygula::Taraflar(tur)) {
    if (!s.empty()) s += " ya da ";
    s += t.Deger;
  }
  return s;
}

// "x=path" splits only when "x" is a party key of this kind. A key of another kind is an error.
// Any other text, such as "a=b.xlsx", is kept whole as the path.
temel::HataVeya<tarafVeYol> tarafAyir(std::string_view oge, const uygula::Tur& tur) {
  const std::size_t esit = oge.find('=');
  if (esit != std::string_view::npos) {
    const std::string_view on = oge.substr(0, esit);
    if (tarafGecerli(on, tur))
      return tarafVeYol{temel::Kucult(on), std::string(oge.substr(esit + 1))};
    // The loop lists every kind and skips `tur` itself.
    for (const uygula::Tur& baska : {uygula::TurPazaryeri, uygula::TurOdeme, uygula::TurBanka})
      if (baska != tur && tarafGecerli(on, baska))
        return std::unexpected(temel::Hataf("%s: %s bu tür dosyanın karşı tarafı olamaz", oge, on));
  }
  return tarafVeYol{"", std::string(oge)};
}

std::vector<std::string> dosyaSecimi(std::span<const std::string> girdiler, std::string_view yol,
                                     kullanimTablosu& kullanim) {
  std::vector<std::string> degerler;
  for (const std::string& g : girdiler)
    if (const auto d = deger(g, yol)) {
      degerler.emplace_back(*d);
      kullanildi(kullanim, g, yol);
    }
  return degerler;
}

// Compares whole names without a value; every matching name is recorded, not only the first.
bool adVerildi(std::span<const std::string> adlar, std::string_view yol,
               kullanimTablosu& kullanim) {
  bool verildi = false;
  for (const std::string& ad : adlar)
    if (ad == yol || ad == klasorsuz(yol)) {
      kullanildi(kullanim, ad, yol);
      verildi = true;
    }
  return verildi;
}

bool adlardan(std::string_view ad, std::span<const std::string> yollar) {
  return std::ranges::any_of(yollar,
                             [&](const std::string& y) { return ad == y || ad == klasorsuz(y); });
}

bool calismaKitabi(std::string_view yol) {
  const std::string_view ad = klasorsuz(yol);
  // Searched in the bare name, so "a.xlsx/b" has no extension; lower-casing lets ".XLSM" count.
  const std::size_t nokta = ad.rfind('.');
  if (nokta == std::string_view::npos) return false;
  const std::string uzanti = temel::Kucult(ad.substr(nokta));
  return uzanti == ".xls" || uzanti == ".xlsx" || uzanti == ".xlsm";
}

temel::Durum tekSefer(std::ostream& cikti, const cliAyar& ayar) {
  uygula::Girdi girdi;
  // Both default party flags are checked and stored lower-cased before any file is opened.
  for (const auto& [bayrak, deger, tur, hedef] :
       {std::tuple{"-pazaryeri-taraf", &ayar.pTaraf, &uygula::TurPazaryeri, &girdi.PazaryeriTaraf},
        std::tuple{"-odeme-taraf", &ayar.oTaraf, &uygula::TurOdeme, &girdi.OdemeTaraf}}) {
    if (!tarafGecerli(*deger, *tur))
      return std::unexpected(
          temel::Hataf("%s: %s olmalı, %q verildi", bayrak, tarafAdlari(*tur), *deger));
    *hedef = temel::Kucult(*deger);
  }

  const std::vector<const std::vector<std::string>*> secimler = {
      &ayar.tarihBicimleri, &ayar.odemeTarihiBicimleri, &ayar.ondaliklar,
      &ayar.sutunlar,       &ayar.odemeTurleri,         &ayar.sayfalar};
  // The form of every entry is checked before any file is read, so an entry without ':' fails
  // first.
  for (const auto* liste : secimler)
    for (const std::string& g : *liste)
      if (g.find(':') == std::string::npos)
        return std::unexpected(secim(temel::Hataf("%q: dosya:değer biçiminde olmalı", g)));

  okuma o(ayar, temel::Zaman::Simdi());
  TEMEL_DENE(o.turOku(uygula::TurPazaryeri, ayar.pazaryeri, girdi.Pazaryeri));
  TEMEL_DENE(o.turOku(uygula::TurOdeme, ayar.odeme, girdi.Odeme));
  TEMEL_DENE(o.turOku(uygula::TurBanka, ayar.banka, girdi.Banka));

  // Each entry's row now holds the paths it named. Two or more mean a bare name shared by files in
  // different folders. None means it named no file, except that a -odeme-turu entry whose name
  // (text up to the last ':') is a payment or bank file gets its own message.
  for (const auto* liste : secimler)
    for (const std::string& g : *liste) {
      // `operator[]` leaves an empty row for an entry that named nothing, which the checks below
      // treat as such.
      const auto& yollar = o.kullanim[g];
      if (yollar.size() >= 2)
        return std::unexpected(
            secim(temel::Hataf("%q: iki dosya bu adı taşıyor (%s); dosyayı klasörüyle yazın", g,
                               birlestir(yollar, ", "))));
      if (!yollar.empty()) continue;
      if (liste == &ayar.odemeTurleri &&
          adlardan(std::string_view(g).substr(0, g.rfind(':')), o.odemeVeBankaYollari))
        return std::unexpected(secim(temel::Hataf(
            "%q, -odeme-turu: ödeme satırı türü yalnız pazar yeri dosyası için seçilir; bu dosya "
            "için bayrağı kaldırın",
            g)));
      return std::unexpected(secim(temel::Hataf(
          "%q: bu adda bir dosya verilmedi (dosya adı klasörsüz ya da verildiği gibi yazılır)",
          g)));
    }
  // Only bank files record names through `adVerildi`, so a name of a payment file has no row here.
  for (const std::string& ad : ayar.devamDosyalari) {
    const auto& yollar = o.kullanim[ad];
    if (yollar.size() >= 2)
      return std::unexpected(
          secim(temel::Hataf("%q: iki dosya bu adı taşıyor (%s); dosyayı klasörüyle yazın", ad,
                             birlestir(yollar, ", "))));
    if (yollar.empty())
      return std::unexpected(
          secim(temel::Hataf("-devam-dosya %q: bu adda bir banka dosyası verilmedi", ad)));
  }

  if (!ayar.taraflar.empty()) {
    std::string metin = ayar.taraflar;
    // ';' stands for a line break in the flag's text before `TaraflariOku` reads it.
    std::ranges::replace(metin, ';', '\n');
    auto taraflar = donustur::TaraflariOku(metin);
    if (!taraflar) return std::unexpected(temel::Hataf("-taraflar: %w", taraflar.error()));
    girdi.Taraflar = std::move(*taraflar);
  }

  // When `TamYol` fails, the path as written is compared instead.
  const auto mutlak = [](const std::string& yol) { return sistem::TamYol(yol).value_or(yol); };
  const std::string hedef = mutlak(ayar.cikti);
  const auto hedefBilgi = sistem::YolBilgisi(ayar.cikti);
  for (const std::string& yol : o.yollar) {
    const auto bilgi = sistem::YolBilgisi(yol);
    // Full paths are compared with letter case folded, and file identities as well. "HAKEDIS.csv",
    // "./hakedis.csv" and a hard link are all refused, and the message names the input as it was
    // read.
    if (temel::KatlanmisEsit(mutlak(yol), hedef) ||
        (hedefBilgi && bilgi && hedefBilgi->Kimlik == bilgi->Kimlik))
      return std::unexpected(temel::Hataf("-cikti girdi dosyalarından biri olamaz (%s)", yol));
  }

  auto r = uygula::Calistir(temel::Zaman::Simdi(), std::move(girdi));
  if (!r) {
    // A refusal that a flag can mend gets the choice mark, so the printer adds the hint.
    if (secimIleDuzelir(r.error().Metin())) return std::unexpected(secim(std::move(r).error()));
    return std::unexpected(std::move(r).error());
  }
  // A server object is made here only to render the report page.
  TEMEL_ATA(auto s, arayuz::Sunucu::Yeni(temel::Zaman::Simdi));
  auto [sayfa, hata] = s->RaporHTML(*r);
  if (hata) return std::unexpected(std::move(*hata));
  // The report is written before anything is printed, so a failed write leaves the output empty.
  TEMEL_DENE(raporYaz(ayar.cikti, sayfa));

  // Warnings come first, then the count line that the tests compare in full.
  for (const std::string& satir : r->Dikkat) cikti << "Dikkat: " << satir << "\n";
  cikti << temel::Bicimle("%d açık kalem; rapor %s", r->Kalemler.size(), ayar.cikti) << "\n"
        << std::flush;
  return {};
}

}  // namespace komut
