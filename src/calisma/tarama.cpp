/*
 * Scans "musteriler" or "adaylar" into a Tarama. Each customer folder becomes a Musteri, each
 * month folder an Ay, and each statement file in a source folder or one of its party folders a
 * Dosya. Each level is opened as its own root with AltKok and listed with dizin. Links are
 * reported and never followed. An irregular entry becomes a note or problem instead of failing the
 * scan. The only change the scan makes is removing temporary files left by killed writers. Notes
 * made through okunmadi are counted; Tarama's Okunmayan also adds up every customer's count, while
 * month problems are counted nowhere.
 */
#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "calisma/adlar.h"
#include "calisma/klasor.h"
#include "calisma/tarama_ic.h"
#include "musteri/musteri.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace calisma {

namespace {

using sistem::Girdi;

// Settings files kept directly in a customer folder; the scan skips them and their temporary
// files.
constexpr std::array<std::string_view, 6> kAyarDosyalari = {
    "profil.json", "beyan.json", "oranlar.json", "denetim.json", "maliyetler.json", "kdv.json"};

// A temporary file of a safe write that a killed writer left behind is removed by the
// scan that meets it, unless a live writer still holds it; the scan reports neither.
// Whatever else stands under such a name is the next write's to report.
void artigiSil(const sistem::Kok& kok, const Girdi& g) {
  // Only plain files are removed, and the outcome is ignored, so a failed removal leaves the scan
  // unaffected.
  if (g.Tur == sistem::Tur::Dosya) (void)kok.SilTutulmuyorsa(g.Ad);
}

// A subfolder is a party folder only if its name equals one of the source's party values exactly;
// "Trendyol" does not match "trendyol".
bool partiAnahtari(const uygula::Tur& tur, std::string_view ad) {
  for (const uygula::TarafSecenegi& t : uygula::Taraflar(tur))
    if (t.Deger == ad) return true;
  return false;
}

std::string birlestir(std::string_view a, std::string_view b) {
  std::string yol(a);
  yol += '/';
  yol += b;
  return yol;
}

const std::array<const uygula::Tur*, 3> kTurler = {&uygula::TurPazaryeri, &uygula::TurOdeme,
                                                   &uygula::TurBanka};

}  // namespace

// Every note added here is also counted as unread; notes pushed straight into Notlar are not
// counted.
void Musteri::okunmadi(std::string not_) {
  Notlar.push_back(std::move(not_));
  ++Okunmayan;
}

void Tarama::okunmadi(std::string not_) {
  Notlar.push_back(std::move(not_));
  ++Okunmayan;
}

void turTara(const sistem::Kok& ayKoku, Ay& sonuc, std::string_view ayYolu, const uygula::Tur& tur,
             std::string_view taraf) {
  // Path relative to the month, such as "pazaryeri" or "pazaryeri/trendyol".
  const std::string yol = taraf.empty() ? tur.ad : birlestir(tur.ad, taraf);
  // Opened once as a root of its own, so that each file's status is taken in place
  // instead of walking down from the month again.
  auto klasor = ayKoku.AltKok(yol);
  if (!klasor) {
    sonuc.Sorunlar.push_back(temel::Bicimle("%s okunamadı: %v", yol, klasor.error()));
    return;
  }
  // A failed listing yields one problem and no files for this folder.
  auto girdiler = dizin(*klasor, "");
  if (!girdiler.Durum) {
    sonuc.Sorunlar.push_back(temel::Bicimle("%s okunamadı: %v", yol, girdiler.Durum.error()));
    return;
  }
  for (const Girdi& g : girdiler.Deger) {
    if (cop(g.Ad)) continue;
    // A placed statement's draft is no statement, whole or cut.
    if (geciciAdiMi(g.Ad)) {
      artigiSil(*klasor, g);
      continue;
    }
    // Recursion goes at most one level down: inside a party folder taraf is set, so every
    // subfolder there is unrecognised.
    if (g.Tur == sistem::Tur::Klasor) {
      if (taraf.empty() && partiAnahtari(tur, g.Ad))
        turTara(ayKoku, sonuc, ayYolu, tur, g.Ad);
      else
        sonuc.Sorunlar.push_back(
            temel::Bicimle("%s/%s: tanınmayan klasör; içindeki dosyalar okunmaz", yol, g.Ad));
    } else if (g.Tur != sistem::Tur::Dosya) {
      sonuc.Sorunlar.push_back(temel::Bicimle(
          "%s/%s: bir bağlantı (kısayol), okunmaz; dosyanın kendisini koyun", yol, g.Ad));
    } else if (!okunanUzanti(g.Ad)) {
      sonuc.Sorunlar.push_back(temel::Bicimle("%s/%s: %s", yol, g.Ad, kOkunmayanBicim));
    } else {
      Dosya d;
      d.Tur = tur;
      d.Ad = g.Ad;
      // For example "musteriler/Ayşe/2026-01" + "pazaryeri/trendyol" + "a.xlsx".
      d.Yol = birlestir(ayYolu, birlestir(yol, g.Ad));
      d.Taraf = taraf;
      // If the status cannot be taken, the file is still listed, with Boyut 0 and a default
      // Degisim.
      if (auto bilgi = klasor->Bilgi(g.Ad)) {
        d.Boyut = bilgi->Boyut;
        d.Degisim = bilgi->Degisim;
      }
      sonuc.Dosyalar.push_back(std::move(d));
    }
  }
}

// Scans one month folder. It records whether ozet.json is present, removes leftover summary
// temporaries, passes over musavir-paketi and scans each of the three source folders. Any other
// entry becomes a problem.
Ay ayTara(const sistem::Kok& musteriKoku, std::string_view ayYolu, std::string_view ay) {
  Ay sonuc;
  sonuc.Ay = ay;
  auto ayKoku = musteriKoku.AltKok(ay);
  if (!ayKoku) {
    sonuc.Sorunlar.push_back(temel::Bicimle("ay klasörü okunamadı: %v", ayKoku.error()));
    return sonuc;
  }
  auto girdiler = dizin(*ayKoku, "");
  if (!girdiler.Durum) {
    sonuc.Sorunlar.push_back(temel::Bicimle("ay klasörü okunamadı: %v", girdiler.Durum.error()));
    return sonuc;
  }
  for (const Girdi& g : girdiler.Deger) {
    // Matched by name before the type check, so any entry called ozet.json sets the flag.
    if (g.Ad == "ozet.json") {
      sonuc.OzetVar = true;
      continue;
    }
    // Checked before cop, so a leftover summary temporary is removed rather than reported.
    if (geciciMi(g.Ad, "ozet.json")) {
      artigiSil(*ayKoku, g);
      continue;
    }
    if (cop(g.Ad)) continue;
    if (g.Tur == sistem::Tur::Klasor) {
      if (g.Ad == "musavir-paketi") continue;
      const auto tur =
          std::ranges::find_if(kTurler, [&](const uygula::Tur* t) { return t->ad == g.Ad; });
      if (tur != kTurler.end())
        turTara(*ayKoku, sonuc, ayYolu, **tur, "");
      else
        sonuc.Sorunlar.push_back(temel::Bicimle(
            "%s: tanınmayan klasör; dosyalar pazaryeri, odeme ya da banka klasörüne konur", g.Ad));
    } else if (g.Tur != sistem::Tur::Dosya) {
      sonuc.Sorunlar.push_back(temel::Bicimle("%s: bir bağlantı (kısayol), okunmaz", g.Ad));
    } else {
      sonuc.Sorunlar.push_back(temel::Bicimle(
          "%s: türü belli değil; pazaryeri, odeme ya da banka klasörüne koyun", g.Ad));
    }
  }
  // Files from every source folder are sorted together by Yol in byte order, so odeme comes before
  // pazaryeri; problems stay in the order they were added.
  std::ranges::sort(sonuc.Dosyalar, {}, &Dosya::Yol);
  return sonuc;
}

// Scans one customer folder under ust. Settings files and their temporaries are passed over,
// pending files in "gelen" are counted, and month folders are scanned. Every other entry is noted
// as unread.
Musteri Klasor::musteriTara(std::string_view ust, std::string_view ad) const {
  Musteri sonuc;
  sonuc.Ad = ad;
  const std::string musteriYolu = birlestir(ust, ad);
  auto musteriKoku = kok_.AltKok(musteriYolu);
  if (!musteriKoku) {
    sonuc.okunmadi(temel::Bicimle("klasör okunamadı: %v", musteriKoku.error()));
    return sonuc;
  }
  auto girdiler = dizin(*musteriKoku, "");
  if (!girdiler.Durum) {
    sonuc.okunmadi(temel::Bicimle("klasör okunamadı: %v", girdiler.Durum.error()));
    return sonuc;
  }
  for (const Girdi& g : girdiler.Deger) {
    // Settings files and their temporary files are passed over whatever the entry is:
    // their own readers report on them.
    if (std::ranges::any_of(kAyarDosyalari,
                            [&](std::string_view a) { return geciciMi(g.Ad, a); })) {
      artigiSil(*musteriKoku, g);
      continue;
    }
    const bool klasor = g.Tur == sistem::Tur::Klasor;
    // "panel" is skipped only when it is a folder; a file with that name is noted as unread.
    if (std::ranges::find(kAyarDosyalari, g.Ad) != kAyarDosyalari.end() || cop(g.Ad) ||
        (klasor && g.Ad == "panel"))
      continue;
    if (klasor && g.Ad == "gelen") {
      // What could be listed is counted even when the listing breaks off.
      for (const Girdi& bekleyen : dizin(*musteriKoku, g.Ad).Deger)
        if (bekleyen.Tur == sistem::Tur::Dosya && !cop(bekleyen.Ad)) ++sonuc.Bekleyen;
    } else if (klasor && ayAdi(g.Ad)) {
      sonuc.Aylar.push_back(ayTara(*musteriKoku, birlestir(musteriYolu, g.Ad), g.Ad));
    } else if (klasor) {
      sonuc.okunmadi(temel::Bicimle(
          "%s: ay klasörü değil (ay klasörleri 2026-10 gibi adlandırılır), okunmadı", g.Ad));
    } else if (g.Tur != sistem::Tur::Dosya) {
      sonuc.okunmadi(temel::Bicimle("%s: bir bağlantı (kısayol) olduğu için okunmadı", g.Ad));
    } else {
      sonuc.okunmadi(temel::Bicimle("%s: bir ayın klasöründe değil, okunmadı", g.Ad));
    }
  }
  return sonuc;
}

// Lists ust and turns each usable folder into a Musteri. Plain files are skipped without a note.
// Links and unusable names are noted as unread. Names that share one ASCII key get an uncounted
// note, and both folders are still scanned. The result is sorted by ASCII key and then by actual
// name.
temel::HataVeya<Tarama> Klasor::tara(std::string_view ust) const {
  auto girdiler = dizin(kok_, ust);
  if (!girdiler.Durum)
    return std::unexpected(
        temel::Hataf("müşteri klasörleri okunamadı: %w", girdiler.Durum.error()));
  Tarama sonuc;
  // The ASCII name of each customer, kept beside it for the final order.
  std::vector<std::pair<std::string, Musteri>> musteriler;
  // std::less<> allows lookups without building a key string.
  std::map<std::string, std::string, std::less<>> sonAd;  // ASCII name -> last name met
  for (const Girdi& g : girdiler.Deger) {
    // Plain files at this level are passed over without a note or count.
    if (g.Tur == sistem::Tur::Dosya || cop(g.Ad)) continue;
    if (g.Tur != sistem::Tur::Klasor) {
      sonuc.okunmadi(temel::Bicimle(
          "%s: bir bağlantı (kısayol) olduğu için okunmadı; müşterinin dosyalarını bu klasörün "
          "içine koyun",
          g.Ad));
      continue;
    }
    auto ad = KlasorAdi(g.Ad);
    // A name that KlasorAdi accepts only in a changed form is also unusable; "Ali." gets the
    // Windows message.
    if (!ad || *ad != g.Ad) {
      const std::string neden = ad ? "Windows'ta güvenle kullanılamaz" : ad.error().Metin();
      sonuc.okunmadi(temel::Bicimle(
          "%s: klasör adı kullanılamıyor (%s); klasörü yeniden adlandırın", g.Ad, neden));
      continue;
    }
    // "Ayşe" and "ayse" give the same key, which triggers the possible-duplicate note.
    std::string anahtar = musteri::DosyaAdi(g.Ad);
    // On a repeat, the note pairs the newest name with the previous holder, which is then
    // replaced, so a third match is paired with the second.
    if (auto [yer, yeni] = sonAd.try_emplace(anahtar, g.Ad); !yeni) {
      sonuc.Notlar.push_back(temel::Bicimle(
          "%s ile %s aynı müşteri olabilir: adları yalnız büyük-küçük harfte ya da Türkçe "
          "harflerde ayrılıyor",
          yer->second, g.Ad));
      yer->second = g.Ad;
    }
    Musteri m = musteriTara(ust, g.Ad);
    sonuc.Okunmayan += m.Okunmayan;
    musteriler.emplace_back(std::move(anahtar), std::move(m));
  }
  // Same keys are ordered by byte order of the actual name, so "Ayşe" ('A' 0x41) comes before
  // "ayse" ('a' 0x61).
  std::ranges::sort(musteriler, [](const auto& a, const auto& b) {
    return std::tie(a.first, a.second.Ad) < std::tie(b.first, b.second.Ad);
  });
  sonuc.Musteriler.reserve(musteriler.size());
  for (auto& [anahtar, m] : musteriler) sonuc.Musteriler.push_back(std::move(m));
  return sonuc;
}

temel::HataVeya<Tarama> Klasor::Tara() const { return tara("musteriler"); }

temel::HataVeya<Tarama> Klasor::Adaylar() const {
  constexpr std::string_view kAdayKlasoru = "adaylar";
  auto bilgi = kok_.Bilgi(kAdayKlasoru);
  if (!bilgi) {
    // A missing "adaylar" is an empty scan, not an error.
    if (bilgi.error().Mi(sistem::Yok)) return Tarama{};
    return std::unexpected(temel::Hataf("%s okunamadı: %w", kAdayKlasoru, bilgi.error()));
  }
  // A link named "adaylar" is refused here instead of being scanned.
  if (bilgi->Tur != sistem::Tur::Klasor)
    return std::unexpected(
        temel::Hataf("çalışma klasöründeki %s bir klasör değil ya da bir bağlantı", kAdayKlasoru));
  return tara(kAdayKlasoru);
}

std::optional<Musteri> Klasor::MusteriOku(std::string_view ad) const {
  auto temiz = KlasorAdi(ad);
  // The name must exist and pass KlasorAdi unchanged; a folder like "Ali." exists but is not read.
  if (!temiz || *temiz != ad || !MusteriVar(ad)) return std::nullopt;
  return musteriTara("musteriler", ad);
}

}  // namespace calisma
