/*
 * Handles the add-files flow: an owner's file page, reading chosen or waiting files into a pending
 * set, and adding a new owner. dosyalaraBak holds the upload lock while it reads the files. It
 * takes them either from the owner's gelen folder or from the upload, asks the folder for
 * placement suggestions, and stores the set as the one pending set before showing the confirm
 * page. dosyaEkle lists what waits in gelen. sahipEkle creates an owner and redirects to its file
 * page, and a refusal returns to the page its form came from.
 */
#include <memory>
#include <mutex>
#include <utility>

#include "arayuz/ag_ic.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/klasor/dosya_ic.h"
#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/musteri/musteri_yolu_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "sistem/sistem.h"
#include "temel/metin.h"

namespace arayuz {

namespace {

constexpr std::string_view kDosyaSecilmedi = "Dosya seçilmedi. Dosyaları seçip yeniden deneyin.";

}  // namespace

// A candidate owner's trail gets a link to the candidates list before its own step.
yolIzi dosyaIzi(const dosyaSahibi& sahip, std::string sayfa) {
  yolIzi iz;
  iz.Klasor = sahip.Klasor;
  iz.Kim = "Dosya ekle: " + sahip.Ad;
  if (sahip.Aday())
    iz.Once.push_back({"Aday müşteriler", "adaylar?klasor=" + SorguKodla(sahip.Klasor)});
  iz.Sayfa = std::move(sayfa);
  return iz;
}

dosyaSahibi KlasorYolu::sahipOf(const Istek& istek) {
  dosyaSahibi s;
  s.Klasor = klasorOf(istek);
  // Any kime other than "aday" means a customer.
  s.Ust = istek.FormDegeri("kime") == "aday" ? kUstAday : kUstMusteri;
  // The name is trimmed, so "  Yeni Aday " becomes "Yeni Aday" before any folder call.
  s.Ad = std::string(temel::Kirp(istek.FormDegeri("musteri")));
  return s;
}

// panoHatasi is the shared error page, titled "Yapılamadı", with a trail back to the board of the
// same folder.
void KlasorYolu::panoHatasi(Yazici& w, const std::string& yol, std::string mesaj) {
  sablon::DurumVerisi v;
  v.Baslik = "Yapılamadı";
  v.Mesaj = std::move(mesaj);
  v.Klasor = yol;
  sablon::Cerceve c;
  c.SayfaAdi = v.Baslik;
  c.Klasor = yol;
  c.Iz.emplace();
  c.Iz->Klasor = yol;
  c.Iz->Kim = v.Baslik;
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::durum(h, cc, v); }, std::move(c));
}

void KlasorYolu::dosyaEkle(Yazici& w, const Istek& istek, std::string hata) {
  dosyaEkleVerisi v;
  v.Sahip = sahipOf(istek);
  v.Hata = std::move(hata);
  const auto acilan = klasorAcik(v.Sahip.Klasor);
  if (!acilan) return ana(w, "Çalışma klasörü: " + acilan.error().Metin());
  auto okunan = (*acilan)->GelenleriOku(v.Sahip.Ust, v.Sahip.Ad);
  // A failure to read gelen, such as an empty or missing owner name, ends on the error page rather
  // than on the file page.
  if (!okunan) return panoHatasi(w, v.Sahip.Klasor, okunan.error().Metin());
  for (const calisma::Gelen& g : okunan->Gelenler) v.Bekleyen.push_back(g.Ad);
  v.Notlar = std::move(okunan->Notlar);
  // The shown path is folder/ust/name/gelen, built from the owner the form named.
  v.GelenYolu = sistem::YolBirlestir(
      sistem::YolBirlestir(sistem::YolBirlestir(v.Sahip.Klasor, v.Sahip.Ust), v.Sahip.Ad),
      calisma::kGelenKlasoru);

  sablon::Cerceve c;
  c.SayfaAdi = "Dosya ekle: " + v.Sahip.Ad;
  c.Klasor = v.Sahip.Klasor;
  c.Iz = dosyaIzi(v.Sahip, "");
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::dosyaEkle(h, cc, v); },
      std::move(c));
}

void KlasorYolu::dosyalaraBak(Yazici& w, const Istek& istek) {
  // The lock is held for the whole handler, so each upload is read, suggested and stored before
  // the next one starts.
  std::lock_guard yukleniyor(yukleKilidi);
  if (!istek.govde)
    return dosyaEkle(w, istek,
                     istek.govde.error().Mi(GovdeSiniriAsildi)
                         ? sinirMesaji()
                         : "Dosyalar okunamadı: " + istek.govde.error().Metin());
  const dosyaSahibi sahip = sahipOf(istek);
  const auto acilan = klasorAcik(sahip.Klasor);
  if (!acilan) return ana(w, "Çalışma klasörü: " + acilan.error().Metin());
  const calisma::Klasor& k = **acilan;

  auto b = std::make_shared<bekleyenDosyalar>();
  // With gelen=1 the files come from the owner's gelen folder and any uploaded files are ignored.
  if (istek.FormDegeri("gelen") == "1") {
    auto okunan = k.GelenleriOku(sahip.Ust, sahip.Ad);
    if (!okunan) return panoHatasi(w, sahip.Klasor, okunan.error().Metin());
    b->Gelenler = std::move(okunan->Gelenler);
  } else {
    // The name stays exactly as the browser sent it: the working folder refuses a name
    // it cannot take as it stands, and no page joins it to a path.
    for (const YuklenenDosya* d : istek.govde->Dosyalar("dosyalar"))
      b->Gelenler.push_back(calisma::Gelen{d->ad, d->baytlar, false});
  }
  // An empty set returns before the pending set is touched, so the earlier set stays pending.
  if (b->Gelenler.empty()) return dosyaEkle(w, istek, std::string(kDosyaSecilmedi));

  auto oneriler = k.Oner(sahip.Ust, sahip.Ad, b->Gelenler);
  if (!oneriler) return panoHatasi(w, sahip.Klasor, oneriler.error().Metin());
  b->Kimlik = yeniKimlik();
  b->Klasor = sahip.Klasor;
  b->Ust = sahip.Ust;
  b->Sahip = sahip.Ad;
  b->Oneriler = std::move(*oneriler);
  {
    // The pending set is swapped under mu, and only a set with suggestions replaces the previous
    // one.
    std::lock_guard kilit(mu);
    bekleyen = b;
  }
  onayGoster(w, k, *b, "", nullptr);
}

void KlasorYolu::sahipEkle(Yazici& w, const Istek& istek) {
  if (!istek.govde) return ana(w, istek.govde.error().Metin());
  const dosyaSahibi sahip = sahipOf(istek);
  temel::HataVeya<std::string> eklenen;
  {
    const auto acilan = klasorAcik(sahip.Klasor);
    if (!acilan) return ana(w, "Çalışma klasörü: " + acilan.error().Metin());
    eklenen = (*acilan)->SahipEkle(sahip.Ust, sahip.Ad);
  }
  if (!eklenen) {
    // Each form's refusal comes back on the page the form was on.
    if (sahip.Aday())
      return musteriYolu.adaylar(w, sahip.Klasor, "Aday eklenemedi: " + eklenen.error().Metin());
    return panoMesajla(w, istek, sahip.Klasor, "Müşteri eklenemedi: " + eklenen.error().Metin());
  }
  // The 303 goes to the file page of the name SahipEkle returned, with the query keys in
  // alphabetical order.
  w.cevap.durum = 303;
  basligiKoy(w.cevap.basliklar, "Location",
             kok() + "dosya-ekle?kime=" + SorguKodla(sahip.Kime()) +
                 "&klasor=" + SorguKodla(sahip.Klasor) + "&musteri=" + SorguKodla(*eklenen));
}

}  // namespace arayuz
