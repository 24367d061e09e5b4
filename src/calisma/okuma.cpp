/*
 * Finds a customer's month and reads its statement files, and gives the default sides used to
 * label them. Klasor::AyBul looks the month up by the customer's exact folder name, and its errors
 * list the customers or months that exist. Klasor::AyOku then opens each file of that month
 * through an AyKoku and refuses clashing names, vanished or non-file entries, totals over
 * kAySiniri and repeated contents. It parses each file and charges it to one budget, and closes
 * the month root on every return. Varsayilanlar and Okunan::Taraf fill in sides from a profile or
 * the built-in names.
 */
#include "calisma/okuma.h"

#include <algorithm>
#include <map>
#include <utility>

#include "calisma/adlar.h"
#include "calisma/ay_ic.h"
#include "calisma/klasor.h"
#include "temel/bicim.h"
#include "temel/ozet.h"
#include "uygula/uygula.h"

namespace calisma {

temel::HataVeya<std::string> dosyaOku(const sistem::Kok& kok, std::string_view yol,
                                      const sistem::Bilgi& onceki, std::size_t sinir) {
  auto okunan = kok.KorumaliOku(yol, onceki, sinir);
  if (okunan.Durum) return std::move(okunan.Deger);
  const temel::Hata& hata = okunan.Durum.error();
  // Only the Degisti and Buyudu errors are replaced by user texts, and each keeps its own kind, so
  // callers can still test it with Mi; any other error is passed on as it came.
  if (hata.Mi(sistem::Degisti))
    return std::unexpected(
        temel::Hata("dosya okunurken değişti; yeniden çalıştırın", sistem::Degisti));
  if (hata.Mi(sistem::Buyudu))
    return std::unexpected(
        temel::Hata("dosya okunurken büyüdü; yeniden çalıştırın", sistem::Buyudu));
  return std::unexpected(std::move(okunan.Durum).error());
}

AyKoku::AyKoku(const sistem::Kok& ortak, const Ay& ay) : ortak_(ortak) {
  if (ay.Dosyalar.empty()) return;
  // Owner folder, customer and month lead the path of every file of the month.
  const std::string_view yol = ay.Dosyalar.front().Yol;
  // The loop stops at the third slash: for "musteriler/Ayşe/2026-10/banka/x.csv", son ends at the
  // slash after "2026-10", so ayYolu is "musteriler/Ayşe/2026-10". With fewer than three slashes
  // the shared root is kept.
  std::size_t son = 0;
  for (std::size_t bas = 0, i = 0; i < 3; ++i, bas = son + 1) {
    son = yol.find('/', bas);
    if (son == std::string_view::npos) return;
  }
  const std::string_view ayYolu = yol.substr(0, son);
  // If the month folder cannot be opened as its own root, ayri_ stays false and onek_ stays empty,
  // so kok() gives the shared root and yol() returns paths whole.
  auto kok = ortak.AltKok(ayYolu);
  if (!kok) return;
  kendi_ = std::move(*kok);
  // onek_ is set only together with kendi_, so yol() strips the prefix exactly when paths are
  // resolved against kendi_.
  onek_ = std::string(ayYolu) + "/";
  ayri_ = true;
}

std::string_view AyKoku::yol(std::string_view tamYol) const {
  // A path that does not begin with the month prefix is returned unchanged.
  if (!onek_.empty() && tamYol.starts_with(onek_)) tamYol.remove_prefix(onek_.size());
  return tamYol;
}

void AyKoku::kapat() {
  // The error from closing is dropped. Clearing ayri_ makes a second call do nothing and sends
  // kok() back to the shared root.
  if (ayri_) (void)kendi_.Kapat();
  ayri_ = false;
}

temel::HataVeya<Ay> Klasor::AyBul(std::string_view musteriAdi, std::string_view ay) const {
  // The name must come back from KlasorAdi unchanged, so a name such as "a/b" is refused before
  // any folder is looked at.
  if (auto temiz = KlasorAdi(musteriAdi); !temiz || *temiz != musteriAdi)
    return std::unexpected(temel::Hataf("%q bir müşteri klasörünün adı olamaz", musteriAdi));
  if (!MusteriVar(musteriAdi)) {
    std::vector<std::string> adlar;
    // A failing scan lists no customers and gives the "no customers" text.
    if (auto tarama = Tara())
      for (const Musteri& m : tarama->Musteriler) adlar.push_back(m.Ad);
    if (adlar.empty())
      return std::unexpected(temel::Hataf(
          "%q adlı müşteri klasörü yok; bu çalışma klasöründe hiç müşteri yok", musteriAdi));
    return std::unexpected(temel::Hataf("%q adlı müşteri klasörü yok; olanlar: %s", musteriAdi,
                                        birlesik(adlar, ", ")));
  }
  Musteri m = musteriTara("musteriler", musteriAdi);
  std::vector<std::string> aylar;
  // The matching month is moved out of the local scan result. The other months' names are
  // gathered, in the scan's order, for the error text.
  for (Ay& a : m.Aylar) {
    if (a.Ay == ay) return std::move(a);
    aylar.push_back(a.Ay);
  }
  if (aylar.empty())
    return std::unexpected(temel::Hataf("%s klasöründe ay klasörü yok", musteriAdi));
  return std::unexpected(
      temel::Hataf("%s klasöründe %s ayı yok; olanlar: %s", musteriAdi, ay, birlesik(aylar, ", ")));
}

temel::HataVeya<std::vector<Okunan>> Klasor::AyOku(const Ay& ay) const {
  // A fresh budget covers this month's files alone.
  tablo::Butce butce = tablo::YeniButce();
  return AyOku(ay, butce);
}

temel::HataVeya<std::vector<Okunan>> Klasor::AyOku(const Ay& ay, tablo::Butce& butce) const {
  // Problems found by the scan stop the read before any file is opened, joined with "; ".
  if (!ay.Sorunlar.empty()) return std::unexpected(temel::Hata(birlesik(ay.Sorunlar, "; ")));
  std::map<std::string, std::string, std::less<>> adlar;      // adAnahtari -> Yol
  std::map<std::string, std::string, std::less<>> icerikler;  // digest -> name
  AyKoku kok(kok_, ay);
  // Kapatici closes the month root on every return from this function, including each error return
  // inside the loop.
  struct Kapatici {
    AyKoku& k;
    ~Kapatici() { k.kapat(); }
  } kapatici{kok};

  std::vector<Okunan> sonuc;
  std::size_t toplam = 0;
  for (const Dosya& d : ay.Dosyalar) {
    // Names are compared by adAnahtari, so names differing only in letter case or in how a letter
    // is written clash too. The path scanned first is named first.
    if (auto [yer, yeni] = adlar.try_emplace(adAnahtari(d.Ad), d.Yol); !yeni)
      return std::unexpected(temel::Hataf(
          "%s ile %s aynı adı taşıyor; rapor ikisini ayıramaz, birini yeniden adlandırın",
          yer->second, d.Yol));
    const std::string_view yol = kok.yol(d.Yol);
    auto bilgi = kok.kok().Bilgi(yol);
    if (!bilgi && aygitAdi(d.Ad)) {
      // Made on another system: Windows opens a device by this name in every folder.
      const std::size_t nokta = std::min(d.Ad.find('.'), d.Ad.size());
      return std::unexpected(temel::Hataf(
          "%s okunamadı: Windows bu adı bir aygıtın adı sayar ve bu adda bir dosya açmaz. "
          "Dosyayı geldiği bilgisayarda başka bir adla (ör. %s) kaydedip ay klasörüne koyun, "
          "bunu ay klasöründen çıkarın",
          d.Ad, d.Ad.substr(0, nokta) + "-1" + d.Ad.substr(nokta)));
    }
    // A file removed since the scan is told why, by the name the user knows.
    if (!bilgi)
      return std::unexpected(
          temel::Hataf("%s okunamadı: %w", d.Ad, sistem::YolIcin(bilgi.error(), d.Ad)));
    if (bilgi->Tur != sistem::Tur::Dosya)
      return std::unexpected(temel::Hataf("%s okunamadı", d.Ad));
    // A negative size cannot come from a plain file; it is counted as over the limit.
    const auto boyut = static_cast<std::size_t>(bilgi->Boyut);
    // The test is written as boyut > kAySiniri - toplam so it cannot overflow, because toplam
    // never exceeds kAySiniri. It uses the size from the status, before any byte is read.
    if (bilgi->Boyut < 0 || boyut > kAySiniri - toplam)
      return std::unexpected(temel::Hataf(
          "ayın dosyaları birlikte %d MB sınırını aşıyor; her dosyada yalnız mutabakat "
          "dönemini bırakın",
          64));
    toplam += boyut;
    // kAySiniri is also each file's own limit, so a file that grew past it while being read is
    // refused.
    auto baytlar = dosyaOku(kok.kok(), yol, *bilgi, kAySiniri);
    if (!baytlar) return std::unexpected(temel::Hataf("%s okunamadı: %w", d.Ad, baytlar.error()));
    std::string ozet = temel::Sha256(*baytlar);
    // The digest is taken over the bytes actually read. A second file with the same digest is
    // refused and named after the first one.
    if (auto [yer, yeni] = icerikler.try_emplace(ozet, d.Ad); !yeni)
      return std::unexpected(
          temel::Hataf("%s ile %s aynı dosya; birini çıkarın, yoksa her satır iki kez sayılır",
                       yer->second, d.Ad));
    TEMEL_ATA(tablo::Tablo tablo, tablo::Oku(d.Ad, *baytlar));
    // The budget is shared by every file of the month, so the parsed tables count together.
    TEMEL_DENE(butce.Say(tablo));
    Okunan o{.Dosya = d, .Tablo = std::move(tablo), .Veri = {}, .SHA256 = std::move(ozet)};
    if (!o.Tablo.DigerSayfalar.empty()) o.Veri = std::move(*baytlar);
    sonuc.push_back(std::move(o));
  }
  return sonuc;
}

temel::HataVeya<Varsayilan> Varsayilanlar(const musteri::Ayar& ayar) {
  // An empty side in the profile falls back to "trendyol" or "iyzico".
  Varsayilan v{.Pazaryeri = ayar.PazaryeriTaraf.empty() ? "trendyol" : ayar.PazaryeriTaraf,
               .Odeme = ayar.OdemeTaraf.empty() ? "iyzico" : ayar.OdemeTaraf,
               .Taraflar = {}};
  if (ayar.Taraflar.empty()) {
    v.Taraflar = donustur::VarsayilanTaraflar();
    return v;
  }
  // Counterparty text that is present must parse; a failure is an error and does not fall back to
  // the built-in list.
  auto taraflar = donustur::TaraflariOku(ayar.Taraflar);
  if (!taraflar)
    return std::unexpected(
        temel::Hataf("profildeki banka kelimeleri okunamadı: %w", taraflar.error()));
  v.Taraflar = std::move(*taraflar);
  return v;
}

std::string Okunan::Taraf(std::string_view pazaryeriVarsayilan,
                          std::string_view odemeVarsayilan) const {
  if (!Dosya.Taraf.empty()) return Dosya.Taraf;
  // A side guessed from the headers wins over the kind's default. Any kind other than marketplace
  // or payment, such as bank, gets an empty side.
  if (std::string tahmin = uygula::TarafTahmini(Dosya.Tur, Tablo); !tahmin.empty()) return tahmin;
  if (Dosya.Tur == uygula::TurPazaryeri) return std::string(pazaryeriVarsayilan);
  if (Dosya.Tur == uygula::TurOdeme) return std::string(odemeVarsayilan);
  return {};
}

}  // namespace calisma
