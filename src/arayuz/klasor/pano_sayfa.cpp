#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/klasor/pano_sayfa_ic.h"
#include "arayuz/klasor/toplu_ic.h"
#include "arayuz/musteri/karsilastirma_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "donustur/donustur.h"
#include "musteri/musteri.h"
#include "stopaj/stopaj.h"
#include "temel/metin.h"
#include "temel/sayi.h"

namespace arayuz {

namespace {

using namespace std::chrono_literals;

// How long a user's start waits for its batch before the dashboard is drawn.
constexpr std::chrono::milliseconds kBaslatmaBeklemesi = 3000ms;

constexpr std::string_view kSuruyor = "Aylar hâlâ işleniyor; bitince yeniden başlatabilirsiniz.";

// A money total that stays unknown once a sum no longer fits.
class paraToplami {
 public:
  void ekle(std::int64_t kurus) {
    if (toplam_) toplam_ = temel::Topla(*toplam_, kurus);
  }
  std::string metin() const { return toplam_ ? donustur::TL(*toplam_) : std::string(); }

 private:
  std::optional<std::int64_t> toplam_ = 0;
};

// Every value of the field: those of the body, then those of the query.
std::vector<std::string> formDegerleri(const Istek& istek, std::string_view ad) {
  std::vector<std::string> degerler;
  const auto topla = [&](const Ciftler& ciftler) {
    for (const auto& [a, d] : ciftler)
      if (a == ad) degerler.push_back(d);
  };
  if (istek.govde) topla(istek.govde->alanlar);
  topla(istek.sorgu);
  return degerler;
}

// Step 13 of the dashboard: the folder's unwritten summaries, and the progress or the
// outcome of the last batch when it was this folder's, under the batch lock.
void topluDurumunuKoy(Toplu& t, const std::string& anahtar, std::span<const ayKaydi> kayitlar,
                      panoVerisi& v) {
  std::lock_guard kilit(t.mu);
  // A month of the last batch that went stale since makes its message a thing of the past.
  const bool eskiSonuc = std::ranges::any_of(kayitlar, [&](const ayKaydi& k) {
    return k.Eskidi && t.islenen.contains({k.Musteri, k.Ay});
  });
  for (const ayKaydi& k : kayitlar)
    if (const auto it = t.yazilamayanlar.find({anahtar, k.Musteri, k.Ay});
        it != t.yazilamayanlar.end())
      v.Yazilamayanlar.push_back(k.Musteri + ", " + stopaj::AyAdi(k.Ay) + ": " + it->second.Neden);
  const bool yazildi = std::ranges::any_of(t.sonYazilamayanlar, [&](const ayCifti& a) {
    return !t.yazilamayanlar.contains({anahtar, a.first, a.second});
  });
  if (t.klasor != v.Klasor) return;
  if (t.calisiyor) {
    v.Calisiyor = true;
    v.Bitti = t.bitti;
    v.ToplamAy = t.toplam;
  } else if (eskiSonuc || yazildi) {
    return;
  } else if (t.kendiliginden) {
    if (!t.hesaplanan.empty())
      v.Mesaj = kendiligindenOzeti(t.hesaplanan.size(), t.eksik, t.durdu, t.yazilamayan);
  } else if (t.sonuc > 0 || t.hata > 0) {
    v.Mesaj =
        topluMesaji(t.sonuc, t.degismeyen, t.eksik, t.durdu, t.yazilamayan, t.hata > 0, t.sure);
  }
}

}  // namespace

std::optional<std::pair<std::string, std::string>> kimCoz(std::string_view kim) {
  const std::size_t bolu = kim.rfind('/');
  if (bolu == std::string_view::npos || bolu == 0 || bolu + 1 == kim.size()) return std::nullopt;
  return std::pair{std::string(kim.substr(0, bolu)), std::string(kim.substr(bolu + 1))};
}

panoVerisi panoVerisiOf(std::string klasor, const panoOkuma& okunan, panoSuzgeci suzgec,
                        bool otomatik) {
  panoVerisi v;
  v.Klasor = std::move(klasor);
  v.Suzgec = std::move(suzgec);
  v.MusteriSayisi = okunan.Tarama.Musteriler.size();
  v.Otomatik = otomatik;
  const std::span<const ayKaydi> kayitlar = okunan.Kayitlar;

  // The search compares file-name forms: letter case, Turkish letters and runs of
  // punctuation do not count.
  const std::string aranan = musteri::DosyaAdi(v.Suzgec.Ara);
  std::map<std::string, bool, std::less<>> uyanlar;
  const auto uyar = [&](const std::string& ad) {
    if (v.Suzgec.Ara.empty()) return true;
    auto [it, yeni] = uyanlar.try_emplace(ad, false);
    if (yeni) it->second = musteri::DosyaAdi(ad).find(aranan) != std::string::npos;
    return it->second;
  };

  // The summaries the commission rise is read from: those still current.
  using ayAnahtari = std::pair<std::string_view, std::string_view>;
  std::map<ayAnahtari, const calisma::Ozet*> ozetler;
  for (const ayKaydi& k : kayitlar)
    if (k.Ozet && !k.Eskidi) ozetler.emplace(ayAnahtari{k.Musteri, k.Ay}, &*k.Ozet);
  const auto ozetOf = [&](std::string_view m, std::string_view ay) -> const calisma::Ozet* {
    const auto it = ozetler.find({m, ay});
    return it == ozetler.end() ? nullptr : it->second;
  };

  for (const calisma::Musteri& m : okunan.Tarama.Musteriler)
    if (m.Bekleyen > 0 && uyar(m.Ad))
      v.Beklenenler.push_back(
          {m.Ad,
           {},
           {},
           "gelen",
           "gelen klasöründe " + std::to_string(m.Bekleyen) + " dosya yerleştirilmeyi bekliyor",
           {}});

  paraToplami sorulacak;
  paraToplami acik;
  std::map<std::string, std::size_t, std::less<>> sira;  // customer → place in the list
  for (const ayKaydi& k : kayitlar) {
    panoSatiri satir = panoSatiriOf(k);
    if (!k.Eskidi)
      satir.KomisyonArtisi =
          komisyonArtisi(ozetOf(k.Musteri, k.Ay), ozetOf(k.Musteri, oncekiAy(k.Ay)));
    if (!uyar(k.Musteri)) continue;
    if (satir.Durum == "aysiz")
      v.Beklenenler.push_back({k.Musteri, {}, {}, "aysiz", "henüz dosyası yok", {}});
    else if (satir.Durum == calisma::kDurumDurdu || satir.Durum == calisma::kDurumEksik)
      v.Beklenenler.push_back(
          {k.Musteri, k.Ay, satir.AyAdi, satir.Durum, satir.Aciklama, satir.EksikYeri});
    if (v.Suzgec.Acik && satir.AcikAdet == 0 && satir.DenetimKalemi == 0) continue;

    auto [yer, yeni] = sira.try_emplace(k.Musteri, v.Musteriler.size());
    if (yeni) v.Musteriler.push_back({k.Musteri, {}, 0, 0});
    if (satir.Durum == calisma::kDurumTamam) {
      v.ToplamKalem = temel::SarmalTopla(v.ToplamKalem, satir.DenetimKalemi);
      v.ToplamAdet = temel::SarmalTopla(v.ToplamAdet, satir.AcikAdet);
    }
    if (!k.Ay.empty()) {
      ++v.AySayisi;
      if (k.Eskidi) ++v.EskiAySayisi;
      v.Musteriler[yer->second].Satirlar.push_back(std::move(satir));
    }
    if (k.Ozet && !k.Eskidi) {
      if (const auto kurus = k.Ozet->SorulacakKurus()) {
        sorulacak.ekle(*kurus);
        v.TutarVar = true;
      }
      if (const calisma::Ozet::Kalan kalan = k.Ozet->AcikKalan(); kalan.Tam) acik.ekle(kalan.Tutar);
    }
  }
  v.Toplam = sorulacak.metin();
  v.ToplamAcik = acik.metin();

  std::map<std::string_view, std::int64_t> bekleyen;
  for (const calisma::Musteri& m : okunan.Tarama.Musteriler) bekleyen.emplace(m.Ad, m.Bekleyen);
  for (panoMusterisi& m : v.Musteriler) {
    // Months come oldest first; the list shows the newest first.
    std::ranges::reverse(m.Satirlar);
    if (!v.Suzgec.Tum && v.Suzgec.Ac != m.Ad && m.Satirlar.size() > kSonAy) {
      m.Gizli = m.Satirlar.size() - kSonAy;
      v.GizliAy += m.Gizli;
      m.Satirlar.resize(kSonAy);
    }
    if (const auto it = bekleyen.find(m.Ad); it != bekleyen.end()) m.Bekleyen = it->second;
  }

  v.Notlar = okunan.Tarama.Notlar;
  for (const calisma::Musteri& m : okunan.Tarama.Musteriler)
    for (const std::string& n : m.Notlar) v.Notlar.push_back(m.Ad + ": " + n);

  if (!v.Otomatik) {
    v.Islenecek = islenecekler(kayitlar).size();
    if (v.Islenecek > 0)
      v.Beklenenler.insert(
          v.Beklenenler.begin(),
          beklenen{
              {}, {}, {}, "islenecek", std::to_string(v.Islenecek) + " ay işlenmeyi bekliyor", {}});
  }
  v.IslenmisVar = std::ranges::any_of(
      kayitlar, [](const ayKaydi& k) { return k.Ozet && k.Ozet->Durum == calisma::kDurumTamam; });
  return v;
}

void KlasorYolu::panoyaDon(Yazici& w, const std::string& yol, std::string_view ek) {
  w.cevap.durum = 303;
  basligiKoy(w.cevap.basliklar, "Location",
             kok() + "pano?klasor=" + SorguKodla(yol) + std::string(ek));
}

void KlasorYolu::pano(Yazici& w, const Istek& istek) { panoMesajla(w, istek, klasorOf(istek), ""); }

void KlasorYolu::panoMesajla(Yazici& w, const Istek& istek, const std::string& yol,
                             std::string mesaj) {
  const auto acilan = klasorAcik(yol);
  if (!acilan) return ana(w, "Çalışma klasörü: " + acilan.error().Metin());
  const calisma::Klasor& k = **acilan;
  auto okunan = panoOku(k);
  // A batch started now has had its moment: what it finished is read anew.
  if (okunan && kendiligindenIsle(k, yol, okunan->Kayitlar)) okunan = panoOku(k);
  if (!okunan) return ana(w, "Çalışma klasörü: " + okunan.error().Metin());

  panoSuzgeci suzgec;
  suzgec.Ara = std::string(temel::Kirp(istek.FormDegeri("ara")));
  suzgec.Acik = istek.FormDegeri("acik") == "1";
  suzgec.Tum = istek.FormDegeri("tum") == "1";
  suzgec.Ac = istek.FormDegeri("ac");
  // The folder as it exists, which on Windows may differ from the typed path by its
  // trailing dots and spaces; every form of the page goes on with it.
  panoVerisi v = panoVerisiOf(k.Yol, *okunan, std::move(suzgec), k.OtomatikIsleme());
  v.Hata = std::move(mesaj);
  v.OtomatikVar = otomatik;
  v.Gunluk = gunlukOf(yol);

  const std::string anahtar = toplu->klasorAnahtari(yol);
  toplu->yazilanlariCikar(k, anahtar);
  topluDurumunuKoy(*toplu, anahtar, okunan->Kayitlar, v);
  if (istek.FormDegeri("suruyor") == "1") v.Mesaj = kSuruyor;

  sablon::Cerceve c;
  c.SayfaAdi = "Ajans panosu";
  c.Klasor = k.Yol;
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::pano(h, cc, v); }, std::move(c));
}

void KlasorYolu::panoAc(Yazici& w, const Istek& istek) {
  if (!istek.govde) return ana(w, istek.govde.error().Metin());
  if (istek.FormDegeri("olustur") == "1") return klasorOlustur(w, istek);
  // An emptied box is no path at all, not the folder opened before it.
  if (temel::Kirp(istek.FormDegeri("klasor")).empty()) return ana(w, std::string(kYolYazin));
  const std::string yol = klasorOf(istek);
  const auto acilan = klasorAcik(yol);
  if (!acilan) return ana(w, klasorHatasiMetni(yol, acilan.error(), false));
  hatirlanan.Hatirla((*acilan)->Yol);
  panoyaDon(w, (*acilan)->Yol);
}

void KlasorYolu::panoCalistir(Yazici& w, const Istek& istek) {
  if (!istek.govde) return ana(w, istek.govde.error().Metin());
  const std::string yol = klasorOf(istek);
  if (const auto acilan = klasorAcik(yol); !acilan)
    return ana(w, "Çalışma klasörü: " + acilan.error().Metin());

  calisma::Secenek secenek;
  secenek.Musteri = std::string(temel::Kirp(istek.FormDegeri("musteri")));
  for (const std::string& ay : formDegerleri(istek, "ay"))
    if (const std::string_view a = temel::Kirp(ay); !a.empty()) secenek.Aylar.emplace_back(a);
  if (auto kim = kimCoz(istek.FormDegeri("kim"))) {
    secenek.Musteri = std::move(kim->first);
    secenek.Aylar = {std::move(kim->second)};
  }
  // Months named one by one are run even while their summaries are current.
  secenek.Hepsi = !secenek.Aylar.empty();
  secenek.Simdi = simdi();
  const std::shared_ptr<const Sinyal> bitti = topluBaslat(yol, false, std::move(secenek));
  if (!bitti) return panoyaDon(w, yol, "&suruyor=1");
  // A short batch ends before the dashboard is drawn; a longer one shows its progress.
  (void)bitti->Bekle(kBaslatmaBeklemesi);
  panoyaDon(w, yol);
}

void KlasorYolu::otomatikDegistir(Yazici& w, const Istek& istek) {
  if (!istek.govde) return ana(w, istek.govde.error().Metin());
  const std::string yol = klasorOf(istek);
  temel::Durum yazildi;
  {
    const auto acilan = klasorAcik(yol);
    if (!acilan) return ana(w, "Çalışma klasörü: " + acilan.error().Metin());
    yazildi = (*acilan)->OtomatikIslemeYaz(istek.FormDegeri("acik") == "1");
  }
  if (!yazildi)
    return panoMesajla(w, istek, yol, "Seçim kaydedilemedi: " + yazildi.error().Metin() + ".");
  panoyaDon(w, yol);
}

}  // namespace arayuz
