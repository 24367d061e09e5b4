/*
 * Opens a statement file with the customer's saved layout. Ayar::Ac finds the layout whose kind
 * and header row match the file, trying the workbook's other sheets when the first sheet read does
 * not match, and hands that layout to acici. acici::ac then runs fixed steps on one shared result:
 * the saved sheet, the saved side, the automatic mapping overwritten by each fitting saved
 * decision, the marketplace payment-row type, and last a second look at columns that were saved
 * empty. A decision that cannot be used leaves a note and its key in Uygulanmayan; a used one
 * leaves an applied line and its field choices in Secimler.
 */
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/donustur.h"
#include "musteri/ayar.h"
#include "musteri/karar_ic.h"
#include "temel/bicim.h"

namespace musteri {

namespace {

// The type values of a marketplace file searched for the payment-row type.
constexpr std::size_t kTurDegerleri = 500;

// A decision's value as it applies to one file.
struct Uygulanacak {
  // Points into the Karar held by the layout, either its common value or one file's own value, so
  // it stays valid for the whole opening.
  const Deger* deger;
  // Only read for column decisions: an empty value with this false is checked again at the end
  // against the file's rows.
  bool etkili;
};

// Opens one file against one saved layout; the steps share the working table, mapping
// and result.
class acici {
 public:
  // Holds references only, so the layout, opening and budget must outlive the object; ad_ is the
  // file name of the table as first read.
  acici(const Duzen& duzen, const Acilis& acilis, tablo::Butce& butce)
      : duzen_(duzen), acilis_(acilis), ad_(acilis.Tablo.Ad), butce_(butce) {}

  temel::HataVeya<Acilan> ac(tablo::Tablo tablo, bool gecildi);

 private:
  std::optional<Uygulanacak> coz(const std::string& anahtar, const Karar& karar);
  void uygulanmadi(const std::string& anahtar, const std::string& not_);
  void kaydet(const std::string& anahtar, const Deger& deger, const Karar& karar);
  std::string etiket(std::string_view anahtar) const;
  temel::Durum sayfa(bool& gecildi);
  void taraf();
  void tutarsizBoslar(const std::vector<std::string>& boslar, const donustur::Esleme& otomatik);

  const Duzen& duzen_;
  const Acilis& acilis_;
  const std::string& ad_;
  tablo::Butce& butce_;
  // Built up step by step and moved out at the end of ac, so one object serves one opening.
  Acilan sonuc_;
};

// The text a saved value is shown with on an applied line.
std::string goster(std::string_view anahtar, const Deger& deger) {
  // An empty value means the columns were saved empty.
  if (deger.empty()) return "boş bırakıldı";
  // A saved "devam" decision is shown as yes whenever it holds any entry.
  if (anahtar == "devam") return "evet";
  // Other single-field decisions show their first, lowest-keyed entry.
  if (anahtar != "tutarlar") return deger.begin()->second;
  std::string metin;
  // Amount columns list each field present in the value, in alanlari order, joined by commas.
  for (const std::string& alan : alanlari(anahtar)) {
    const auto it = deger.find(alan);
    if (it == deger.end()) continue;
    if (!metin.empty()) metin += ", ";
    metin += alan + ": " + it->second;
  }
  return metin;
}

// Gives the Turkish label of a decision key by checking the fixed keys first, then the field
// labels of the file's kind; an unknown key is shown as it stands.
std::string acici::etiket(std::string_view anahtar) const {
  static constexpr std::pair<std::string_view, std::string_view> kSabit[] = {
      {"devam", "Açıklama alt satıra devam ediyor"},
      {"sayfa", "Sayfa"},
      {"taraf", "Dosya kimden"},
      {"ondalik", "Ondalık işareti"},
      {"tutarlar", "Tutar sütunları"},
      {"odemeTuru", "Ödeme satırı türü"},
      {"tarihBicimi", "Tarih biçimi"},
      {"odemeTarihiBicimi", "Ödeme tarihi biçimi"},
  };
  for (const auto& [a, e] : kSabit)
    if (a == anahtar) return std::string(e);
  for (const donustur::Alan& alan : uygula::Alanlar(acilis_.Tur))
    if (alan.Ad == anahtar) return std::string(alan.Etiket);
  return std::string(anahtar);
}

// A note is added on every call, but a key enters Uygulanmayan only once.
void acici::uygulanmadi(const std::string& anahtar, const std::string& not_) {
  sonuc_.Notlar.push_back(ad_ + ": " + not_);
  if (std::ranges::find(sonuc_.Uygulanmayan, anahtar) == sonuc_.Uygulanmayan.end())
    sonuc_.Uygulanmayan.push_back(anahtar);
}

// With no per-file entries the common value applies. With an entry for this file name, its own
// value applies, or nothing and no note when that file kept the guess. For other names the common
// value applies only if YeniAdlara is set; otherwise nothing, with a note.
std::optional<Uygulanacak> acici::coz(const std::string& anahtar, const Karar& karar) {
  if (karar.Dosyalar.empty()) return Uygulanacak{&karar.Deger, karar.Etkili};
  if (const auto it = karar.Dosyalar.find(ad_); it != karar.Dosyalar.end()) {
    if (it->second.Tahmin) return std::nullopt;
    return Uygulanacak{&it->second.Deger, it->second.Etkili};
  }
  if (karar.YeniAdlara) return Uygulanacak{&karar.Deger, karar.Etkili};
  uygulanmadi(anahtar, temel::Bicimle("%s için son kayıtta bu düzendeki dosyalara farklı "
                                      "seçimler yapılmış ve bu dosya adı onlardan biri değil; "
                                      "tahmin kullanıldı",
                                      etiket(anahtar)));
  return std::nullopt;
}

// Each field of the decision gets its text and the save time in Secimler, replacing an earlier
// entry. One applied line names the file, label, shown value and the save's date.
void acici::kaydet(const std::string& anahtar, const Deger& deger, const Karar& karar) {
  for (const std::string& alan : alanlari(anahtar))
    sonuc_.Secimler.insert_or_assign(alan, KayitliSecim{girdi(deger, alan), karar.Zaman});
  sonuc_.Uygulanan.push_back(temel::Bicimle("%s: %s = %s (kayıtlı seçim, %s)", ad_, etiket(anahtar),
                                            goster(anahtar, deger),
                                            karar.Zaman.Bicimle("02.01.2006")));
}

// The saved sheet, read when it is not the one at hand and still holds the layout.
temel::Durum acici::sayfa(bool& gecildi) {
  const auto karar = duzen_.Kararlar.find("sayfa");
  if (karar == duzen_.Kararlar.end()) return {};
  const std::optional<Uygulanacak> v = coz(karar->first, karar->second);
  if (!v) return {};
  const std::string s = girdi(*v->deger, "sayfa");
  // Already on the saved sheet. If Ac switched here by header match, the saved choice explains the
  // switch, so it is recorded and gecildi is cleared, which keeps ac from adding its own sheet
  // line.
  if (s == sonuc_.Tablo.Sayfa) {
    if (gecildi) {
      kaydet(karar->first, *v->deger, karar->second);
      gecildi = false;
    }
    return {};
  }
  std::optional<tablo::Tablo> okunan;
  // Another sheet can only be read from the raw bytes and only when the workbook lists it;
  // otherwise okunan stays empty and the note says the sheet is missing.
  if (acilis_.Veri &&
      std::ranges::find(sonuc_.Tablo.DigerSayfalar, s) != sonuc_.Tablo.DigerSayfalar.end()) {
    if (auto t = tablo::OkuSayfa(ad_, *acilis_.Veri, s)) okunan = std::move(*t);
  }
  if (!okunan) {
    uygulanmadi(karar->first, temel::Bicimle("kayıtlı sayfa %q bu dosyada yok", s));
  } else if (!EsitBasliklar(okunan->Basliklar, duzen_.Basliklar)) {
    uygulanmadi(
        karar->first,
        temel::Bicimle("kayıtlı sayfa %q bu dosyada başka başlıklarla duruyor; okunmadı", s));
  } else {
    // The new sheet is counted before it replaces the table. Past the budget the error leaves
    // through ac and the table stays as it was.
    TEMEL_DENE(butce_.Say(*okunan));
    sonuc_.Tablo = std::move(*okunan);
    kaydet(karar->first, *v->deger, karar->second);
  }
  // A sheet decision that cannot be used is a note, not an error.
  return {};
}

void acici::taraf() {
  const auto karar = duzen_.Kararlar.find("taraf");
  if (karar == duzen_.Kararlar.end()) return;
  const std::optional<Uygulanacak> v = coz(karar->first, karar->second);
  if (!v) return;
  const std::string t = girdi(*v->deger, "taraf");
  // The same side as now needs no change and gets no applied line.
  if (t == acilis_.Taraf) return;
  const auto secenekler = uygula::Taraflar(acilis_.Tur);
  // A side taken from the party folder the file lies in is kept over the saved one.
  if (acilis_.TarafKlasorden) {
    uygulanmadi(karar->first,
                temel::Bicimle("dosya %s klasöründe; kayıtlı karşı taraf %q yerine klasörün adı "
                               "kullanıldı",
                               acilis_.Taraf, t));
  } else if (std::ranges::find(secenekler, t, &uygula::TarafSecenegi::Deger) == secenekler.end()) {
    uygulanmadi(karar->first, temel::Bicimle("kayıtlı karşı taraf %q bu tür dosya için yok", t));
  } else {
    sonuc_.Taraf = t;
    kaydet(karar->first, *v->deger, karar->second);
  }
}

// Saved empty columns were kept empty because that did not change the rows of the files
// they were saved from; where it changes this file's rows, the guess comes back.
void acici::tutarsizBoslar(const std::vector<std::string>& boslar,
                           const donustur::Esleme& otomatik) {
  // Each key is tried on its own: a copy of the current mapping gets the automatic value back, and
  // ayniOkuma compares the rows read with and without it.
  for (const std::string& anahtar : boslar) {
    donustur::Esleme tahminli = sonuc_.Esleme;
    yaz(anahtar, degerOf(anahtar, otomatik), tahminli);
    if (ayniOkuma(acilis_.Tur, sonuc_.Taraf, acilis_.Taraflar, sonuc_.Tablo, sonuc_.Esleme,
                  tahminli))
      continue;
    // The rows differ, so the guess replaces the empty choice, and the choice's applied line and
    // field entries are withdrawn.
    sonuc_.Esleme = std::move(tahminli);
    const std::string e = etiket(anahtar);
    uygulanmadi(anahtar, temel::Bicimle("%s kayıtta boş bırakılmıştı ama bu dosyada boş "
                                        "bırakmak okunan satırları değiştirirdi; tahmin kullanıldı",
                                        e));
    // Applied lines start with "file: label = ", so this prefix finds the line kaydet wrote for
    // this decision.
    const std::string satirBasi = ad_ + ": " + e + " = ";
    std::erase_if(sonuc_.Uygulanan,
                  [&](const std::string& satir) { return satir.starts_with(satirBasi); });
    for (const std::string& alan : alanlari(anahtar)) sonuc_.Secimler.erase(alan);
  }
}

temel::HataVeya<Acilan> acici::ac(tablo::Tablo tablo, bool gecildi) {
  sonuc_.Tablo = std::move(tablo);
  sonuc_.Taraf = acilis_.Taraf;
  // The sheet goes first because it can replace the table that the mapping and the column checks
  // read; a budget error ends the opening here.
  TEMEL_DENE(sayfa(gecildi));
  if (gecildi)
    sonuc_.Uygulanan.push_back(temel::Bicimle(
        "%s: Sayfa = %s (bu müşteri için kaydedilen düzen bu sayfada)", ad_, sonuc_.Tablo.Sayfa));
  // The side is settled before the mapping because tutarsizBoslar reads rows with the final side.
  taraf();

  // The automatic mapping is the base that each saved decision overwrites, and it is kept so
  // guesses can be put back later.
  const donustur::Esleme otomatik = uygula::OtomatikEsleme(acilis_.Tur, sonuc_.Tablo);
  sonuc_.Esleme = otomatik;
  std::vector<std::string> boslar;
  for (const auto& [anahtar, karar] : duzen_.Kararlar) {
    // These three keys have their own steps, before and after this loop.
    if (anahtar == "sayfa" || anahtar == "taraf" || anahtar == "odemeTuru") continue;
    const std::optional<Uygulanacak> v = coz(anahtar, karar);
    if (!v) continue;
    // A column decision applies only when every saved header exists in this table.
    if (sutunKarari(anahtar)) {
      std::vector<std::string> eksik;
      for (const auto& [alan, baslik] : *v->deger)
        if (sonuc_.Tablo.Sutun(baslik) < 0) eksik.push_back(baslik);
      if (!eksik.empty()) {
        // Sorting is by bytes, so "Giren" comes before "Çıkan", whose UTF-8 lead byte is above
        // ASCII, giving "Giren, Çıkan".
        std::ranges::sort(eksik);
        std::string liste;
        for (const std::string& baslik : eksik) liste += (liste.empty() ? "" : ", ") + baslik;
        uygulanmadi(anahtar,
                    temel::Bicimle("%s için kayıtlı %s sütunu bu dosyada yok; tahmin kullanıldı",
                                   etiket(anahtar), liste));
        continue;
      }
      // An empty choice that changed no saved file's rows is applied now but remembered for the
      // check at the end; one marked Etkili stays empty without that check.
      if (v->deger->empty() && !v->etkili) boslar.push_back(anahtar);
    }
    yaz(anahtar, *v->deger, sonuc_.Esleme);
    kaydet(anahtar, *v->deger, karar);
  }

  // Marketplace files also carry a payment-row type, chosen among the distinct values of the
  // mapped type column, at most kTurDegerleri of them.
  if (acilis_.Tur == uygula::TurPazaryeri) {
    const std::string turBasligi = girdi(sonuc_.Esleme.Alanlar, "tur");
    const std::vector<std::string> degerler =
        donustur::FarkliDegerler(sonuc_.Tablo, turBasligi, kTurDegerleri);
    // If a saved column decision moved the type column, the automatic payment-row type came from
    // the old column, so it is guessed again from the new column's values.
    if (turBasligi != girdi(otomatik.Alanlar, "tur"))
      sonuc_.Esleme.OdemeTuru = donustur::OdemeTuruTahmini(degerler);
    if (const auto karar = duzen_.Kararlar.find("odemeTuru"); karar != duzen_.Kararlar.end()) {
      if (const std::optional<Uygulanacak> v = coz(karar->first, karar->second)) {
        const std::string tur = girdi(*v->deger, "odemeTuru");
        // A saved type that is not among those values stays unapplied, and the guess stays.
        if (std::ranges::find(degerler, tur) == degerler.end()) {
          uygulanmadi(karar->first,
                      temel::Bicimle("kayıtlı ödeme satırı türü %q bu dosyada yok; tahmin "
                                     "kullanıldı",
                                     tur));
        } else {
          yaz(karar->first, *v->deger, sonuc_.Esleme);
          kaydet(karar->first, *v->deger, karar->second);
        }
      }
    }
  }

  // Runs last, so each comparison sees the mapping with every other decision applied, the
  // payment-row type included.
  tutarsizBoslar(boslar, otomatik);
  return std::move(sonuc_);
}

}  // namespace

temel::HataVeya<Acilan> Ayar::Ac(const Acilis& acilis, tablo::Butce& butce) const {
  tablo::Tablo tablo = acilis.Tablo;
  // Index of the first layout of this kind whose header row matches the sheet read first.
  std::optional<std::size_t> yer = duzen(acilis.Tur, tablo.Basliklar);
  bool gecildi = false;
  // The layout may sit on another sheet of the workbook than the one read first.
  if (!yer && acilis.Veri) {
    // Sheets are tried in listed order and the first one whose headers match a layout wins;
    // unreadable sheets are skipped.
    for (const std::string& ad : acilis.Tablo.DigerSayfalar) {
      auto okunan = tablo::OkuSayfa(acilis.Tablo.Ad, *acilis.Veri, ad);
      if (!okunan) continue;
      yer = duzen(acilis.Tur, okunan->Basliklar);
      if (!yer) continue;
      // Only a sheet switched to here is counted; a budget error ends the opening before the table
      // is replaced.
      TEMEL_DENE(butce.Say(*okunan));
      tablo = std::move(*okunan);
      gecildi = true;
      break;
    }
  }
  // gecildi tells acici that the table was switched by header match, so it can report the switch.
  if (yer) return acici(Duzenler[*yer], acilis, butce).ac(std::move(tablo), gecildi);

  // No layout fits: the plain guess, with the side as given.
  Acilan sonuc;
  sonuc.Esleme = uygula::OtomatikEsleme(acilis.Tur, tablo);
  sonuc.Tablo = std::move(tablo);
  sonuc.Taraf = acilis.Taraf;
  // The note is given only when the customer has a layout of this kind, so the first file of a new
  // kind opens without one.
  if (std::ranges::any_of(Duzenler, [&](const Duzen& d) { return d.Tur == acilis.Tur; }))
    sonuc.Notlar.push_back(temel::Bicimle(
        "%s: başlıkları bu müşteri için kaydedilen düzenlerin hiçbirine uymuyor; sütunlar "
        "tahminle seçildi",
        acilis.Tablo.Ad));
  return sonuc;
}

}  // namespace musteri
