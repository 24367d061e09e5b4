/*
 * Runs at most one batch over a working folder at a time and keeps what it leaves behind.
 * topluBaslat takes the Toplu slot with baslat; a detached thread then runs the folder's
 * TopluCalistir and feeds progress into the slot. Afterwards it derives the folder's key with
 * klasorAnahtari and records the outcome with bitir, which frees the slot. Summary write failures
 * are kept per folder key, customer and month across batches, and yazilanlariCikar and yazimSonucu
 * drop them again. kendiligindenIsle starts such a batch on its own for due months not yet tried
 * with the same signature, and its log lines are kept per folder path.
 */
#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include "arayuz/klasor/hatirlanan_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/klasor/pano_ic.h"
#include "arayuz/klasor/toplu_ic.h"
#include "arayuz/sunucu.h"
#include "stopaj/stopaj.h"
#include "temel/bicim.h"

namespace arayuz {

namespace {

using namespace std::chrono_literals;

// How long a request waits for the batch it started before it draws its page.
constexpr std::chrono::milliseconds kKendiligindenBekleme = 1500ms;

// The key of a month that automatic processing tried: the NUL bytes keep the three
// parts apart whatever they hold.
std::string denemeAnahtari(const std::string& yol, const calisma::Islenecek& is) {
  std::string anahtar = yol;
  anahtar += '\0';
  anahtar += is.Musteri;
  anahtar += '\0';
  anahtar += is.Ay;
  return anahtar;
}

}  // namespace

topluDurumu Toplu::durum() {
  // Copies the four fields under one lock so the caller sees them from a single moment.
  std::lock_guard kilit(mu);
  return {calisiyor, klasor, bitti, toplam};
}

std::string Toplu::klasorAnahtari(const std::string& yol) {
  const std::string temiz = sistem::YolTemizle(yol);
  // Without a stable identity of its own the folder is known by its path alone.
  const auto bilgi = sistem::YolBilgisi(temiz);
  const auto tekrar = sistem::YolBilgisi(temiz);
  // Reading the identity twice tells whether it holds still; a failed or differing read falls back
  // to the cleaned path.
  if (!bilgi || !tekrar || bilgi->Kimlik != tekrar->Kimlik) return temiz;
  // Skipped for a root, whose parent path cleans to itself.
  if (const std::string ust = sistem::YolTemizle(sistem::YolBirlestir(temiz, "..")); ust != temiz) {
    // A volume that gives every file one identity tells no folder from another.
    const auto ustBilgi = sistem::YolBilgisi(ust);
    if (!ustBilgi || ustBilgi->Kimlik == bilgi->Kimlik) return temiz;
  }
  std::lock_guard kilit(mu);
  std::size_t ayniYol = 0;
  for (const bilinenKlasor& k : klasorler) {
    // A known identity returns the key it was first given, even under another path.
    if (k.bilgi.Kimlik == bilgi->Kimlik) return k.anahtar;
    if (k.yol == temiz) ++ayniYol;
  }
  std::string anahtar = temiz;
  // A new identity at a path already known gets a numbered key: the second folder seen at one path
  // gets the path, a NUL and "2".
  if (ayniYol > 0) {
    anahtar += '\0';
    anahtar += std::to_string(ayniYol + 1);
  }
  klasorler.push_back(bilinenKlasor{anahtar, temiz, *bilgi});
  return anahtar;
}

void Toplu::yazilanlariCikar(const calisma::Klasor& k, const std::string& anahtar) {
  std::vector<std::pair<yazilamayanAnahtari, std::string>> adaylar;
  {
    std::lock_guard kilit(mu);
    // Keys order as tuples and empty strings sort first, so starting at the folder key with empty
    // customer and month reaches its first entry; entries whose Kalan is empty are never
    // candidates.
    for (auto it = yazilamayanlar.lower_bound({anahtar, {}, {}});
         it != yazilamayanlar.end() && std::get<0>(it->first) == anahtar; ++it)
      if (!it->second.Kalan.empty()) adaylar.emplace_back(it->first, it->second.Kalan);
  }
  // The folder is read without the lock.
  std::erase_if(adaylar, [&](const auto& a) {
    // Keeps only the months whose summary is no longer the one left when the write failed.
    return !k.OzetYazildi(std::get<1>(a.first), std::get<2>(a.first), a.second);
  });
  std::lock_guard kilit(mu);
  for (const auto& [anahtar_, kalan] : adaylar)
    // A failure stored meanwhile is a newer one and stays.
    if (auto it = yazilamayanlar.find(anahtar_);
        it != yazilamayanlar.end() && it->second.Kalan == kalan)
      yazilamayanlar.erase(it);
}

void Toplu::yazimSonucu(const yazilamayanAnahtari& yer, std::optional<yazilamayanOzet> hata_) {
  std::lock_guard kilit(mu);
  if (hata_)
    yazilamayanlar.insert_or_assign(yer, std::move(*hata_));
  else
    yazilamayanlar.erase(yer);
}

bool Toplu::baslat(const std::string& yol, bool kendiliginden_) {
  std::lock_guard kilit(mu);
  if (calisiyor) return false;
  calisiyor = true;
  klasor = yol;
  // Per-batch counters start over, while yazilamayanlar and klasorler carry on from earlier
  // batches.
  bitti = toplam = sonuc = yazilamayan = hata = eksik = durdu = degismeyen = 0;
  islenen.clear();
  kendiliginden = kendiliginden_;
  hesaplanan.clear();
  sonYazilamayanlar.clear();
  return true;
}

topluBitisi Toplu::bitir(const std::string& anahtar,
                         const temel::HataVeya<calisma::TopluSonuc>& sonuc_, Sure sure_) {
  std::lock_guard kilit(mu);
  // The slot is freed first, so a failed batch also lets the next one start.
  calisiyor = false;
  sure = sure_;
  if (!sonuc_) {
    hata = 1;
    // A failed scan returns an empty ending, so no log line follows.
    return {};
  }
  sonuc = sonuc_->Sonuclar.size();
  for (const calisma::Sonuc& s : sonuc_->Sonuclar) {
    const calisma::Ozet& o = s.Ozet;
    islenen.emplace(o.Musteri, o.Ay);
    yazilamayanAnahtari yer{anahtar, o.Musteri, o.Ay};
    // Every result updates the remembered failures, unchanged months included.
    if (!s.YazmaHatasi.empty())
      yazilamayanlar.insert_or_assign(std::move(yer), yazilamayanOzet{s.YazmaHatasi, s.Kalan});
    else
      yazilamayanlar.erase(yer);
    if (s.Degismedi) {
      ++degismeyen;
      continue;
    }
    hesaplanan.push_back(o.Musteri + " " + stopaj::AyAdi(o.Ay));
    // Each recomputed month lands in at most one count; a write failure is checked before stopped
    // and missing.
    if (!s.YazmaHatasi.empty()) {
      ++yazilamayan;
      sonYazilamayanlar.emplace_back(o.Musteri, o.Ay);
    } else if (o.Durum == calisma::kDurumDurdu) {
      ++durdu;
    } else if (o.Durum == calisma::kDurumEksik) {
      ++eksik;
    }
  }
  return {hesaplanan, yazilamayan};
}

std::shared_ptr<const Sinyal> KlasorYolu::topluBaslat(const std::string& yol, bool kendiliginden,
                                                      calisma::Secenek secenek) {
  auto acilan = klasorAcik(yol);
  if (!acilan) return nullptr;
  std::shared_ptr<Toplu> t = toplu;
  if (!t->baslat(yol, kendiliginden)) {
    (void)(*acilan)->Kapat();
    return nullptr;
  }
  // Called under the batch service's lock: that lock comes first, the slot's second.
  secenek.Ilerleme = [t](std::size_t bitti, std::size_t toplam) {
    std::lock_guard kilit(t->mu);
    t->bitti = bitti;
    t->toplam = toplam;
  };
  auto bitti = std::make_shared<Sinyal>();
  // The task owns the folder and holds nothing of the server but through the slot, so
  // that a batch never keeps the program from ending.
  auto gorev = [t, klasor = std::move(*acilan), secenek = std::move(secenek), yol, kendiliginden,
                bitti] {
    struct Son {
      calisma::Klasor& k;
      Sinyal& s;
      ~Son() {
        (void)k.Kapat();
        s.Kapat();
      }
    } son{*klasor, *bitti};
    const auto bas = std::chrono::steady_clock::now();
    temel::HataVeya<calisma::TopluSonuc> sonuc = [&]() -> temel::HataVeya<calisma::TopluSonuc> {
      try {
        return klasor->TopluCalistir(secenek);
      } catch (const std::exception& e) {
        return std::unexpected(temel::Hata(temel::Bicimle("beklenmeyen bir hata: %s", e.what())));
      }
    }();
    const std::string anahtar = t->klasorAnahtari(yol);
    const topluBitisi b = t->bitir(anahtar, sonuc, std::chrono::steady_clock::now() - bas);
    // A log line is written only for automatic batches that recomputed at least one month.
    if (!kendiliginden || b.hesaplanan.empty()) return;
    std::lock_guard kilit(t->yolMu);
    // A road that has gone leaves this pointer null, so it is checked under yolMu before writing.
    if (t->klasorYolu != nullptr)
      t->klasorYolu->gunlugeYaz(yol, kendiligindenMetni(b.hesaplanan, b.yazilamayan));
  };
  try {
    std::thread(std::move(gorev)).detach();
  } catch (const std::system_error&) {
    std::lock_guard kilit(t->mu);
    // Without a thread the slot is freed again so that later batches can start.
    t->calisiyor = false;
    return nullptr;
  }
  return bitti;
}

bool KlasorYolu::kendiligindenAcik(const calisma::Klasor& k, const std::string& yol) {
  // Only the folder the user last chose in a form.
  if (const std::string klasor = hatirlanan.Klasor(); klasor.empty() || yol != klasor) return false;
  return k.OtomatikIsleme();
}

bool KlasorYolu::kendiligindenIsle(const calisma::Klasor& k, const std::string& yol,
                                   std::span<const ayKaydi> kayitlar) {
  // Nothing starts when automatic processing is off for this folder or a batch is already running.
  if (!kendiligindenAcik(k, yol) || toplu->durum().calisiyor) return false;
  const std::vector<calisma::Islenecek> adaylar = islenecekler(kayitlar);
  std::vector<std::pair<std::string, std::string>> denenecek;  // try key, signature
  std::set<ayCifti> secim;
  {
    std::lock_guard kilit(mu);
    for (const calisma::Islenecek& is : adaylar) {
      std::string anahtar = denemeAnahtari(yol, is);
      // A month tried before with the same signature is skipped until its signature changes.
      if (auto it = denenen.find(anahtar); it != denenen.end() && it->second == is.Imza) continue;
      denenecek.emplace_back(std::move(anahtar), is.Imza);
      secim.emplace(is.Musteri, is.Ay);
    }
  }
  if (secim.empty()) return false;
  calisma::Secenek secenek;
  secenek.Simdi = simdi();
  secenek.Yalniz = std::move(secim);
  const std::shared_ptr<const Sinyal> bitti = topluBaslat(yol, true, std::move(secenek));
  // A start refused leaves the months untried, so the next view tries them again.
  if (!bitti) return false;
  {
    std::lock_guard kilit(mu);
    // Months are marked as tried only after the start succeeded.
    for (auto& [anahtar, imza] : denenecek) denenen.insert_or_assign(std::move(anahtar), imza);
  }
  (void)bitti->Bekle(kKendiligindenBekleme);
  return true;
}

void KlasorYolu::gunlugeYaz(const std::string& yol, std::string metin) {
  const temel::Zaman zaman = simdi();
  std::lock_guard kilit(mu);
  gunluk.Ekle(GunlukSatiri{zaman, yol, std::move(metin)});
}

std::vector<GunlukSatiri> KlasorYolu::gunlukOf(const std::string& yol) {
  std::vector<GunlukSatiri> satirlar;
  std::lock_guard kilit(mu);
  for (const auto& [id, satir] : gunluk)
    if (satir.klasor == yol) satirlar.push_back(satir);
  // Returns the folder's lines in reverse of the log's own order.
  std::reverse(satirlar.begin(), satirlar.end());
  return satirlar;
}

}  // namespace arayuz
