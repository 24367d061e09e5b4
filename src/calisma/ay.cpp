/*
 * Runs one month's reconciliation for a customer and turns the report into a summary. ayCalistir
 * records the month's files and stops on file problems or a missing kind of statement. It then
 * builds the run's input through ayGirdisi, where the customer's profile opens each read file and
 * sorts it into the payment, marketplace or bank lists. Finally it runs uygula::Calistir and
 * copies the report into the summary with raporla. AyRaporu makes the same checks but hands back
 * the report itself, AyOzetiYaz writes a summary of a finished report, and koru turns thrown
 * exceptions into errors.
 */
#include "calisma/ay.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "calisma/ay_ic.h"
#include "calisma/klasor.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/ozet.h"
#include "uygula/uygula.h"

namespace calisma {

namespace {

// Reasons longer than this many code points are cut by nedenKes.
constexpr std::size_t kNedenSiniri = 2000;
// The cap on barcodes a summary keeps; see raporla.
constexpr std::size_t kBarkodSiniri = 5000;

// The class's payment count becomes the summary's count, and its amount becomes the kuruş total.
OzetSinif sinifOzeti(const rapor::Sinif& s) {
  return OzetSinif{.Ad = s.Ad, .Adet = s.Odeme, .TutarKurus = s.Tutar};
}

// The fields every summary made here starts with.
Ozet yeniOzet(std::string_view musteri, std::string_view ay, const temel::Zaman& zaman) {
  Ozet o;
  o.Musteri = musteri;
  o.Ay = ay;
  o.Zaman = zaman;
  return o;
}

// One entry per file, in ay.Dosyalar's order; ayGirdisi later fills these entries by that
// position.
std::vector<OzetDosya> dosyaGirdileri(const Ay& ay) {
  std::vector<OzetDosya> dosyalar;
  dosyalar.reserve(ay.Dosyalar.size());
  for (const Dosya& d : ay.Dosyalar) dosyalar.push_back(OzetDosyasiOf(d));
  return dosyalar;
}

// Sets the stopped status and records the reason, cut to kNedenSiniri code points.
void durdur(Ozet& ozet, std::string_view neden) {
  ozet.Durum = kDurumDurdu;
  ozet.Hata = nedenKes(neden);
}

}  // namespace

std::string birlesik(const std::vector<std::string>& parcalar, std::string_view ara) {
  std::string s;
  for (std::size_t i = 0; i < parcalar.size(); ++i) {
    if (i > 0) s += ara;
    s += parcalar[i];
  }
  return s;
}

// For example, a 2500-code-point reason keeps its first 2000 and gains '…', 2001 in all; cutting
// on code points keeps multi-byte letters whole.
std::string nedenKes(std::string_view metin) {
  if (temel::KodNoktasiSay(metin) <= kNedenSiniri) return std::string(metin);
  std::string kesik(temel::IlkKodNoktalari(metin, kNedenSiniri));
  kesik += "…";
  return kesik;
}

// An error returned by the step passes through unchanged. Only a thrown exception is turned into
// an error, using its what() text, or a fixed text for anything not derived from std::exception.
temel::Durum koru(const std::function<temel::Durum()>& adim) {
  std::string neden;
  try {
    return adim();
  } catch (const std::exception& e) {
    neden = e.what();
  } catch (...) {
    neden = "bilinmeyen bir hata";
  }
  return std::unexpected(temel::Hataf("beklenmeyen bir hata: %v", neden));
}

// A step that throws leaves the summary stopped, with no totals and no open items. A step that
// stops itself through durdur returns normally, so nothing is cleared in that case.
void ayiKoru(Ozet& ozet, const std::function<void()>& adimlar) {
  auto durum = koru([&] {
    adimlar();
    return temel::Durum{};
  });
  if (durum) return;
  durdur(ozet, durum.error().Metin());
  ozet.Toplamlar.reset();
  ozet.AcikKalemler.clear();
}

// A month needs at least one bank statement and at least one file of another type; with no files
// at all, both are reported, the bank first.
std::vector<std::string> Ay::Eksikler() const {
  const bool banka =
      std::ranges::any_of(Dosyalar, [](const Dosya& d) { return d.Tur == uygula::TurBanka; });
  const bool diger =
      std::ranges::any_of(Dosyalar, [](const Dosya& d) { return d.Tur != uygula::TurBanka; });
  std::vector<std::string> eksik;
  if (!banka) eksik.emplace_back("banka ekstresi");
  if (!diger) eksik.emplace_back("pazar yeri ekstresi ya da ödeme kuruluşu raporu");
  return eksik;
}

// Sets the status to done and clears each list before filling it, so calling this again on the
// same summary does not append twice.
void Ozet::raporla(const rapor::Rapor& r) {
  Durum = kDurumTamam;
  BeklenenSayisi = r.BeklenenSayisi;
  BankaSayisi = r.BankaSayisi;
  AcikKalemSayisi = static_cast<std::int64_t>(r.Kalemler.size());
  Dikkat = r.Dikkat;
  KapsamUyarisi = r.KapsamUyarisi;

  Siniflar.clear();
  for (const rapor::Sinif& s : r.Siniflar) Siniflar.push_back(sinifOzeti(s));

  BulguSayisi = static_cast<std::int64_t>(r.Denetim.Bulgular.size());
  AyriSayisi = static_cast<std::int64_t>(r.Denetim.Ayri.size());
  DenetimTutarKurus = r.Denetim.Toplam();
  Bulgular.clear();
  // A zero date is written as an empty string instead of being formatted.
  for (const denetim::Bulgu& b : r.Denetim.Bulgular)
    Bulgular.push_back(OzetBulgu{.Kontrol = b.Kontrol,
                                 .Kanal = b.Kanal,
                                 .SiparisNo = b.SiparisNo,
                                 .Urun = b.Urun,
                                 .Tarih = b.Tarih.SifirMi() ? "" : b.Tarih.Bicimle("2006-01-02"),
                                 .Yas = b.Yas,
                                 .TutarKurus = b.Tutar,
                                 .Olcu = b.Olcu,
                                 .Dosya = b.Dosya,
                                 .Yer = b.Yer,
                                 .Not = b.Not});

  // The field is reset first, so a report without a commission total leaves it empty rather than
  // keeping an earlier value or showing zero.
  KomisyonKurus.reset();
  if (const donustur::KomisyonToplam k = donustur::KomisyonToplami(r.Satirlar); k.Var)
    KomisyonKurus = k.Tutar;
  KomisyonVarsayim = !r.KomisyonSutunu.Emirler.empty();

  // A summary keeps a bounded list; the products are walked in the table's order so that
  // the same ones are kept on every run.
  Barkodlar.clear();
  // The first 5000 non-empty barcodes in table order are kept and then sorted. Because sorting
  // follows the cut, which barcodes survive depends on table order, not on their values.
  for (const urun::Urun& u : r.Urunler.Urunler) {
    if (Barkodlar.size() >= kBarkodSiniri) break;
    if (!u.Barkod.empty()) Barkodlar.push_back(u.Barkod);
  }
  std::ranges::sort(Barkodlar);

  BankaGrubu = sinifOzeti(r.BankaGrubu);
  BankaSonrasi = sinifOzeti(r.BankaSonrasi);
  Saglama.clear();
  for (const donustur::TurSaglama& s : r.Saglama)
    Saglama.push_back(OzetSaglama{.Kaynak = s.Kaynak,
                                  .Taraf = s.Taraf,
                                  .Tur = s.Tur,
                                  .Adet = s.Adet,
                                  .AlacakKurus = s.Alacak,
                                  .BorcKurus = s.Borc});
  Toplamlar = calisma::Toplamlar{
      .BeklenenKurus = r.ToplamBeklenen, .YatanKurus = r.ToplamYatan, .AcikKurus = r.ToplamAcik};
  AcikKalemler.clear();
  for (const rapor::Kalem& k : r.Kalemler) AcikKalemler.push_back(ozetKalemi(k));
}

Ozet RaporOzeti(const rapor::Rapor& rapor) {
  Ozet o;
  o.raporla(rapor);
  return o;
}

// Precondition: ozet.Dosyalar was filled by dosyaGirdileri for the same month, because the loop
// writes each opened file's party, sheet, row count and hash into it by position. The bounds check
// skips entries the summary lacks.
temel::HataVeya<uygula::Girdi> Klasor::ayGirdisi(Ozet& ozet, const musteri::Ayar& profil,
                                                 const temel::HataVeya<Girdiler>& girdiler,
                                                 const Ay& ay) const {
  TEMEL_ATA(const Varsayilan v, Varsayilanlar(profil));
  // The profile defaults are read before girdiler is examined, so a bad profile is reported ahead
  // of unreadable settings.
  if (!girdiler)
    return std::unexpected(temel::Hataf("müşterinin ayarları okunamadı: %w", girdiler.error()));

  uygula::Girdi g;
  g.PazaryeriTaraf = v.Pazaryeri;
  g.OdemeTaraf = v.Odeme;
  g.Taraflar = v.Taraflar;
  g.Anlasmalar = girdiler->Anlasmalar();
  g.Esikler = girdiler->Denetim.Esikler;
  g.KDV = girdiler->KDV;
  g.Maliyetler = girdiler->Maliyetler;

  // One budget for the month's cells, also for a sheet the profile switches to.
  tablo::Butce butce = tablo::YeniButce();
  TEMEL_ATA(std::vector<Okunan> okunanlar, AyOku(ay, butce));
  for (std::size_t i = 0; i < okunanlar.size(); ++i) {
    Okunan& o = okunanlar[i];
    musteri::Acilis acilis{.Tur = o.Dosya.Tur,
                           .Tablo = std::move(o.Tablo),
                           .Veri = std::nullopt,
                           .Taraf = o.Taraf(v.Pazaryeri, v.Odeme),
                           .TarafKlasorden = !o.Dosya.Taraf.empty(),
                           .Taraflar = v.Taraflar};
    // Veri is set only when the read file carried data; otherwise it stays nullopt.
    if (!o.Veri.empty()) acilis.Veri = std::move(o.Veri);
    TEMEL_ATA(musteri::Acilan acilan, profil.Ac(acilis, butce));

    // The profile's applied rules and notes are gathered from each file, so those of earlier files
    // remain on the summary when a later file fails.
    std::ranges::move(acilan.Uygulanan, std::back_inserter(ozet.Profil.Uygulanan));
    std::ranges::move(acilan.Notlar, std::back_inserter(ozet.Profil.Notlar));
    if (i < ozet.Dosyalar.size()) {
      OzetDosya& d = ozet.Dosyalar[i];
      d.Taraf = acilan.Taraf;
      d.Sayfa = acilan.Tablo.Sayfa;
      d.Satir = static_cast<std::int64_t>(acilan.Tablo.Satirlar.size());
      d.SHA256 = temel::Hex(o.SHA256);
    }

    // A file missing required columns ends the month with an error that names the file, the
    // missing columns and the headers found.
    if (auto eksik = uygula::Eksikler(o.Dosya.Tur, acilan.Esleme, acilan.Tablo); !eksik.empty())
      return std::unexpected(temel::Hataf("%s: sütun bulunamadı: %s (başlıklar: %s)", o.Dosya.Ad,
                                          birlesik(eksik, ", "), acilan.Tablo.BaslikOzeti()));

    donustur::Dosya dosya;
    dosya.Tablo = std::move(acilan.Tablo);
    dosya.Esleme = std::move(acilan.Esleme);
    dosya.Taraf = std::move(acilan.Taraf);
    // Any type other than payment or marketplace goes to the bank list.
    if (o.Dosya.Tur == uygula::TurOdeme)
      g.Odeme.push_back(std::move(dosya));
    else if (o.Dosya.Tur == uygula::TurPazaryeri)
      g.Pazaryeri.push_back(std::move(dosya));
    else
      g.Banka.push_back(std::move(dosya));
  }
  return g;
}

Ozet Klasor::ayCalistir(std::string_view musteri, const musteri::Ayar& profil,
                        const temel::HataVeya<Girdiler>& girdiler, const Ay& ay,
                        const Secenek& secenek) const {
  Ozet o = yeniOzet(musteri, ay.Ay, secenek.Simdi);
  ayiKoru(o, [&] {
    // Files are recorded first, so a stopped or incomplete summary still lists them.
    o.Dosyalar = dosyaGirdileri(ay);
    if (!ay.Sorunlar.empty()) return durdur(o, birlesik(ay.Sorunlar, "; "));
    o.Eksik = ay.Eksikler();
    // A missing kind of statement gets its own status rather than a stop, and it carries no
    // reason.
    if (!o.Eksik.empty()) {
      o.Durum = kDurumEksik;
      return;
    }
    auto girdi = ayGirdisi(o, profil, girdiler, ay);
    if (!girdi) return durdur(o, girdi.error().Metin());
    auto rapor = uygula::Calistir(secenek.Simdi, std::move(*girdi));
    if (!rapor) return durdur(o, rapor.error().Metin());
    o.raporla(*rapor);
  });
  return o;
}

// Unlike ayCalistir, errors come back in sonuc.Durum, and the settings trace and file entries are
// kept as far as the steps got, unless a step threw.
AyRaporuSonucu Klasor::AyRaporu(std::string_view musteri, const temel::Zaman& zaman,
                                const Ay& ay) const {
  AyRaporuSonucu sonuc;
  const auto adimlar = [&]() -> temel::Durum {
    if (!ay.Sorunlar.empty()) return std::unexpected(temel::Hata(birlesik(ay.Sorunlar, "; ")));
    if (auto eksik = ay.Eksikler(); !eksik.empty())
      return std::unexpected(temel::Hataf("eksik dosya: %s", birlesik(eksik, ", ")));
    const AyAyarlari ayarlar = AyarlariOku(musteri);
    // The settings trace is stored before the profile is checked, so it survives a profile that
    // fails to load.
    sonuc.AyarIzi = ayarlar.Iz();
    if (!ayarlar.Profil) return std::unexpected(ayarlar.Profil.error());
    // A scratch summary used only to collect the per-file details that ayGirdisi fills in.
    Ozet taslak;
    taslak.Dosyalar = dosyaGirdileri(ay);
    TEMEL_ATA(uygula::Girdi girdi, ayGirdisi(taslak, *ayarlar.Profil, ayarlar.Girdiler, ay));
    sonuc.Dosyalar = std::move(taslak.Dosyalar);
    TEMEL_ATA(sonuc.Rapor, uygula::Calistir(zaman, std::move(girdi)));
    return {};
  };
  // Set only once adimlar returns, so a false value means it threw.
  bool bitti = false;
  sonuc.Durum = koru([&] {
    auto durum = adimlar();
    bitti = true;
    return durum;
  });
  // A step that broke off leaves nothing half made behind.
  if (!bitti) {
    sonuc.Rapor = rapor::Rapor{};
    sonuc.Dosyalar.clear();
    sonuc.AyarIzi.clear();
  }
  return sonuc;
}

temel::Durum Klasor::AyOzetiYaz(std::string_view musteri, std::string_view ay,
                                std::vector<OzetDosya> dosyalar, ProfilDurumu profil,
                                const rapor::Rapor& rapor, const temel::Zaman& zaman,
                                std::string ayarIzi) const {
  TEMEL_ATA(const Ay bulunan, AyBul(musteri, ay));
  // The month name is taken from the folder that was found, not from the ay argument as given.
  Ozet o = yeniOzet(musteri, bulunan.Ay, zaman);
  o.Dosyalar = std::move(dosyalar);
  o.Profil = std::move(profil);
  o.AyarIzi = std::move(ayarIzi);
  o.Yapi = yapiIzi();
  o.raporla(rapor);
  return ozetYaz(o);
}

}  // namespace calisma
