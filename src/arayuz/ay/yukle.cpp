/*
 * Handles the upload form: it reads the optional rate and cost lists, then each statement file box
 * by box in kKutular order, and builds a new oturum of yuklu entries that goes to sutunlaraGit.
 * The checks run in a fixed order: the body, the chosen sides, the lists, then per file a
 * duplicate check, the table read and the budget count, and last whether the file kinds are
 * present. The first failing check ends the request. A refusal never reaches the current session,
 * because the oturum is built locally and handed on only at the end. yuklemeHatasi shows the home
 * page again with the submitted sides kept, and okunamadi adds a diagnostic note to that. ornek
 * builds the same kind of oturum from the built-in sample files without taking the upload lock.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/ay_yolu_ic.h"
#include "arayuz/ay/oturum_ic.h"
#include "arayuz/ay/tani_ic.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "calisma/calisma.h"
#include "denetim/denetim.h"
#include "ornek/ornek.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"
#include "temel/ozet.h"
#include "urun/urun.h"
#include "uygula/uygula.h"

namespace arayuz {

namespace {

// The boxes of statement files, in the order they are read.
constexpr std::string_view kKutular[] = {"pazaryeri", "odeme", "banka"};

// A file's name as the browser sent it, without any folder it named.
std::string dosyaAdi(std::string_view ad) {
  // Both separators are searched, so "C:\fakepath\a.csv" and "x/b.csv" become "a.csv" and "b.csv".
  // A name that ends in a separator gives the empty string.
  const std::size_t ayrac = ad.find_last_of("/\\");
  return std::string(ayrac == std::string_view::npos ? ad : ad.substr(ayrac + 1));
}

// Whether the key is one of the sides a file of the kind may be given.
bool tarafSecenegi(const uygula::Tur& tur, std::string_view anahtar) {
  // The key must equal a Deger exactly, so letter case counts: "Trendyol" is not "trendyol".
  for (const uygula::TarafSecenegi& t : uygula::Taraflar(tur))
    if (t.Deger == anahtar) return true;
  return false;
}

// The side chosen on the home page for files of the kind; none for a bank file.
const std::string& secilenTaraf(const arayuz::oturum& o, std::string_view kutu) {
  // Static so that the returned reference is still valid after the call; "banka" and any other box
  // get this empty string.
  static const std::string bos;
  if (kutu == "pazaryeri") return o.PazaryeriTaraf;
  if (kutu == "odeme") return o.OdemeTaraf;
  return bos;
}

// The optional lists of an upload: the agreed commission rates and the product costs.
// They serve this run only; audit settings, VAT rates and the declaration stay empty.
temel::HataVeya<calisma::Girdiler> yuklenenGirdiler(const Form& form) {
  calisma::Girdiler girdiler;
  // Only the first file sent under the field name is read; any further ones are ignored.
  if (const auto dosyalar = form.Dosyalar("anlasma"); !dosyalar.empty()) {
    auto oranlar = denetim::AnlasmaOku(dosyaAdi(dosyalar[0]->ad), dosyalar[0]->baytlar);
    if (!oranlar)
      return std::unexpected(
          temel::Hata("Anlaşılan oran listesi okunamadı: " + oranlar.error().Metin()));
    for (const denetim::AnlasmaOrani& a : *oranlar) girdiler.Oranlar.push_back(calisma::OranOf(a));
  }
  if (const auto dosyalar = form.Dosyalar("maliyet"); !dosyalar.empty()) {
    auto maliyetler = urun::MaliyetOku(dosyaAdi(dosyalar[0]->ad), dosyalar[0]->baytlar);
    if (!maliyetler)
      return std::unexpected(
          temel::Hata("Maliyet listesi okunamadı: " + maliyetler.error().Metin()));
    girdiler.Maliyetler = std::move(*maliyetler);
  }
  return girdiler;
}

}  // namespace

// The sides are echoed from the raw form values so the page keeps them selected. DosyaYeniden
// marks that the file boxes must be filled again.
void AyYolu::yuklemeHatasi(Yazici& w, const Istek& istek, std::string mesaj, std::string tani) {
  sablon::AnaVerisi veri;
  veri.Hata = std::move(mesaj);
  veri.Tani = std::move(tani);
  veri.DosyaYeniden = true;
  veri.PazaryeriTaraf = istek.FormDegeri("pazaryeriTaraf");
  veri.OdemeTaraf = istek.FormDegeri("odemeTaraf");
  anaGoster(w, std::move(veri));
}

void AyYolu::okunamadi(Yazici& w, const Istek& istek, std::string_view tur, std::string_view taraf,
                       std::size_t sira, std::string_view ad, const temel::Hata& hata) {
  // The date field is named after the box, e.g. "banka-tarih". sira is the file's position within
  // its box and is passed to TaniNotu together with the whole date list.
  const std::string tarihler = istek.FormDegeri(std::string(tur) + "-tarih");
  yuklemeHatasi(w, istek, hata.Metin(), TaniNotu(tur, taraf, ad, tarihler, sira, simdi()));
}

void AyYolu::yukle(Yazici& w, const Istek& istek) {
  // Held for the whole upload, so concurrent uploads run one after another; ornek does not take
  // this lock.
  std::lock_guard yukleniyor(yukleKilidi);
  // When the body could not be read, the form holds no values, so no side can stay chosen on the
  // refusal page.
  if (!istek.govde) {
    yuklemeHatasi(w, istek,
                  istek.govde.error().Mi(GovdeSiniriAsildi)
                      ? sinirMesaji()
                      : "Dosyalar okunamadı: " + istek.govde.error().Metin(),
                  "");
    return;
  }
  const Form& form = *istek.govde;

  auto o = std::make_shared<arayuz::oturum>();
  o->Kimlik = yeniKimlik();
  o->PazaryeriTaraf = istek.FormDegeri("pazaryeriTaraf");
  o->OdemeTaraf = istek.FormDegeri("odemeTaraf");
  // An empty side is allowed. This refusal goes through ana instead of yuklemeHatasi, so the bad
  // values are not echoed back.
  if ((!o->PazaryeriTaraf.empty() && !tarafSecenegi(uygula::TurPazaryeri, o->PazaryeriTaraf)) ||
      (!o->OdemeTaraf.empty() && !tarafSecenegi(uygula::TurOdeme, o->OdemeTaraf))) {
    ana(w, "Pazar yeri ya da ödeme kuruluşu seçimi tanınmadı; sayfayı yenileyip yeniden seçin.");
    return;
  }
  // The lists are read before any statement file, so an unreadable list is reported ahead of a
  // duplicate or unreadable statement.
  auto girdiler = yuklenenGirdiler(form);
  if (!girdiler) {
    yuklemeHatasi(w, istek, girdiler.error().Metin(), "");
    return;
  }
  o->Girdiler = std::move(*girdiler);

  // Keyed by the hex digest of the content, so the same bytes are refused even under another name
  // or in another box. try_emplace keeps the first name for the message.
  std::map<std::string, std::string> gorulen;  // SHA-256 → the name it came under first
  // One budget is shared by every file of the upload; Say fails on the file that takes the total
  // past it.
  tablo::Butce butce = tablo::YeniButce();
  for (std::string_view kutu : kKutular) {
    const uygula::Tur tur{std::string(kutu)};
    const std::string& taraf = secilenTaraf(*o, kutu);
    const std::string tarihler = istek.FormDegeri(std::string(kutu) + "-tarih");
    const auto dosyalar = form.Dosyalar(kutu);
    for (std::size_t j = 0; j < dosyalar.size(); ++j) {
      const std::string ad = dosyaAdi(dosyalar[j]->ad);
      const std::string& icerik = dosyalar[j]->baytlar;
      // Example: a.csv in "pazaryeri" and then b.csv in "banka" with equal bytes; the second
      // try_emplace finds the digest, and the message reads "a.csv ile b.csv aynı dosya; …".
      const auto [yer, yeni] = gorulen.try_emplace(temel::Sha256Hex(icerik), ad);
      if (!yeni) {
        yuklemeHatasi(w, istek,
                      temel::Bicimle("%s ile %s aynı dosya; birini çıkarın, yoksa her satır iki "
                                     "kez sayılır.",
                                     yer->second, ad),
                      "");
        return;
      }
      auto tablo = tablo::OkuSayfa(ad, icerik, "");
      if (!tablo) {
        // j is passed so the note can pick this file's date out of the box's date list.
        okunamadi(w, istek, kutu, taraf, j, ad, tablo.error());
        return;
      }
      if (auto sayildi = butce.Say(*tablo); !sayildi) {
        yuklemeHatasi(w, istek, sayildi.error().Metin(), "");
        return;
      }
      yuklu y;
      y.Tur = tur;
      y.Esleme = uygula::OtomatikEsleme(tur, *tablo);
      std::string tahmin = uygula::TarafTahmini(tur, *tablo);
      // A side guessed from the table wins over the one chosen on the page. A bank file falls back
      // to the empty side.
      y.Taraf = tahmin.empty() ? taraf : std::move(tahmin);
      // The j-th date of the box's list: with "2026-10-01, 2026-10-02", the third file of the box
      // gets "".
      y.DosyaTarihi = siradaki(tarihler, j);
      // The raw bytes are kept only when the table reports further sheets; otherwise only the
      // parsed table stays. DigerSayfalar is read before the table is moved out.
      if (!tablo->DigerSayfalar.empty()) y.Veri = std::make_shared<const std::string>(icerik);
      y.Tablo = std::make_shared<const tablo::Tablo>(std::move(*tablo));
      o->Dosyalar.push_back(std::move(y));
    }
  }
  // none_of is true on an empty list, so an upload with no files at all gets the bank message
  // before the other check.
  const auto banka = [](const yuklu& y) { return y.Tur == uygula::TurBanka; };
  if (std::ranges::none_of(o->Dosyalar, banka)) {
    yuklemeHatasi(w, istek, "Banka ekstresini seçin.", "");
    return;
  }
  if (std::ranges::all_of(o->Dosyalar, banka)) {
    yuklemeHatasi(w, istek, "Pazar yeri ekstresini ya da ödeme kuruluşu raporunu seçin.", "");
    return;
  }
  sutunlaraGit(w, std::move(o));
}

void AyYolu::ornek(Yazici& w) {
  // The sides are fixed, Ornek is set and Veri is kept for every file; a read failure is shown
  // through ana, with no echoed sides.
  auto o = std::make_shared<arayuz::oturum>();
  o->Kimlik = yeniKimlik();
  o->PazaryeriTaraf = "trendyol";
  o->OdemeTaraf = "iyzico";
  o->Ornek = true;
  for (::ornek::Dosya& d : ::ornek::Dosyalar()) {
    auto tablo = tablo::OkuSayfa(d.Ad, d.Veri, "");
    if (!tablo) {
      ana(w, tablo.error().Metin());
      return;
    }
    yuklu y;
    y.Tur = d.Tur;
    y.Esleme = uygula::OtomatikEsleme(d.Tur, *tablo);
    y.Taraf = d.Tur == uygula::TurPazaryeri ? "trendyol"
              : d.Tur == uygula::TurOdeme   ? "iyzico"
                                            : "";
    y.Tablo = std::make_shared<const tablo::Tablo>(std::move(*tablo));
    y.Veri = std::make_shared<const std::string>(std::move(d.Veri));
    o->Dosyalar.push_back(std::move(y));
  }
  sutunlaraGit(w, std::move(o));
}

}  // namespace arayuz
