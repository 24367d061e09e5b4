#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "donustur/banka/banka_ic.h"
#include "donustur/katla.h"
#include "donustur/taraf_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace donustur {

namespace {

constexpr std::string_view kKutuIpucu =
    "sayfadaki \"açıklama alt satıra devam ediyor\" kutusunu işaretleyin";

// How many notes on joined rows the attention note spells out.
constexpr std::size_t kAdlananNot = 3;

// At most 40 characters of a text and "…" after a cut, for lists of rows.
std::string kisalt(std::string_view metin) {
  constexpr std::size_t kEnCok = 40;
  if (temel::KodNoktasiSay(metin) <= kEnCok) return std::string(metin);
  return std::string(temel::IlkKodNoktalari(metin, kEnCok)) + "…";
}

// The row that continuations join: the last row above them that is not description
// only. What pass one asks of its description is kept up to date as continuations join
// it, so a long run of them does not read the grown description again and again.
class ustSatir {
 public:
  ustSatir(bankaDosyasi& banka, std::size_t satir, std::string_view aciklama)
      : satir_(satir),
        hareket_(banka.hareketSatiri(satir) && !banka.dosya.baslikTekrari(satir)),
        katli_(Katla(aciklama)),
        taraf_(banka.arayici.bul(katli_)) {}

  std::size_t satir() const { return satir_; }
  // A movement, which a continuation may join.
  bool hareket() const { return hareket_; }
  // The party that the description names as joined so far.
  const Taraf* taraf() const { return taraf_; }

  // The party of the description with a folded continuation `ek` (led by its space)
  // joined.
  const Taraf* birlesikTaraf(const tarafArayici& arayici, std::string_view ek) const {
    return arayici.ekleyince(katli_, taraf_, ek);
  }

  // The party's pattern matches only once `ek` is joined: the continuation completes the
  // payment order number.
  bool desenTamamlar(std::string_view ek) {
    if (!desenUyar_) desenUyar_ = desenEslesmesi(*taraf_, katli_).has_value();
    if (*desenUyar_) return false;
    const std::size_t uzunluk = katli_.size();
    katli_ += ek;
    const bool uyar = desenEslesmesi(*taraf_, katli_).has_value();
    katli_.resize(uzunluk);
    return uyar;
  }

  // The movement is outgoing.
  bool cikis(bankaDosyasi& banka) {
    if (!cikis_) {
      const auto tutar = bankaTutari(banka.dosya, satir_, banka.tutarVar);
      cikis_ = tutar && *tutar < 0;
    }
    return *cikis_;
  }

  // Joins a folded continuation; `yeniTaraf` is `birlesikTaraf` of it.
  void ekle(std::string_view ek, const Taraf* yeniTaraf) {
    katli_ += ek;
    taraf_ = yeniTaraf;
    desenUyar_.reset();
  }

 private:
  std::size_t satir_;
  bool hareket_;
  std::string katli_;
  const Taraf* taraf_;
  std::optional<bool> desenUyar_;  // the party's pattern on katli_, once asked
  std::optional<bool> cikis_;
};

// Evidence that a continuation belongs to the movement above. A row above that names
// nobody takes the name of the continuation alone or of both read together; a row above
// that names its party only gains when the continuation completes its payment order.
bool devamKaniti(ustSatir& ust, const Taraf* devamTarafi, const Taraf* birlesikTaraf,
                 std::string_view ek) {
  if (ust.taraf() == nullptr) return devamTarafi != nullptr || birlesikTaraf != nullptr;
  return ust.taraf()->Desen && ust.desenTamamlar(ek);
}

// Pass one over the rows: continuations of the description above.
class birinciGecis {
 public:
  birinciGecis(Sonuc& sonuc, bankaDosyasi& banka) : sonuc_(sonuc), banka_(banka) {
    const std::size_t satirSayisi = banka.dosya.Tablo.Satirlar.size();
    devam_.aciklamalar.reserve(satirSayisi);
    for (std::size_t i = 0; i < satirSayisi; ++i)
      devam_.aciklamalar.emplace_back(banka.dosya.metin(i, "aciklama"));
    devam_.yalnizAciklama.assign(satirSayisi, false);
  }

  void satir(std::size_t i);
  devamlar bitir() &&;

 private:
  // The first movement row below a continuation, and whether it is a nameless incoming
  // one; `satir` is the row count when there is none.
  struct altHareket {
    std::size_t satir;
    bool adsizGiris;
  };

  const std::string& ad() const { return banka_.dosya.Tablo.Ad; }
  std::string yer(std::size_t i) const { return banka_.dosya.Tablo.Yer(i); }
  bool kutulu() const { return banka_.dosya.Esleme.DevamBirlestir; }

  ustSatir* ustteHareket();
  void birlestir(std::size_t i, std::string_view metin, std::string_view ek, const Taraf* taraf,
                 ustSatir& ust);
  void yersiz(std::size_t i, std::string_view metin);
  std::optional<std::size_t> adsizGirisAltta(std::size_t i);

  Sonuc& sonuc_;
  bankaDosyasi& banka_;
  devamlar devam_;
  // The last row so far that is not description only, and its description once a
  // continuation below asked about it.
  std::optional<std::size_t> sonIsaretsiz_;
  std::optional<ustSatir> ust_;
  // The movement below the run of continuations being read: the rows between a
  // continuation and that movement are continuations too, so it serves the whole run.
  std::optional<altHareket> alt_;
  std::int64_t yersizSayisi_ = 0;
  std::string ilkYersiz_;
  std::int64_t notSayisi_ = 0;
  std::vector<std::string> notlar_;
};

void birinciGecis::satir(std::size_t i) {
  const std::string_view metin = temel::Kirp(devam_.aciklamalar[i]);
  if (metin.empty() || banka_.hareketSatiri(i)) {
    sonIsaretsiz_ = i;
    ust_.reset();
    return;
  }
  devam_.yalnizAciklama[i] = true;
  // The continuation folded, led by the space that joins it to a description.
  std::string ek(1, ' ');
  ek += Katla(metin);
  const Taraf* taraf = banka_.arayici.bul(std::string_view(ek).substr(1));
  ustSatir* ust = ustteHareket();

  if (kutulu()) {
    if (ust != nullptr) {
      birlestir(i, metin, ek, taraf, *ust);
    } else if (taraf != nullptr) {
      sonuc_.hata(
          "%s %s: %q tarihi ve tutarı olmayan bir satırda ve üstünde eklenebileceği bir hareket "
          "yok. Açıklamayı dosyada ilgili satıra taşıyın",
          ad(), yer(i), metin);
    } else {
      yersiz(i, metin);
    }
    return;
  }

  if (taraf != nullptr) {
    sonuc_.hata(
        "%s %s: %q tarihi ve tutarı olmayan bir satırda, hangi harekete ait olduğu belli değil. "
        "Banka açıklamaları alt satıra taşıyorsa %s; değilse açıklamayı dosyada ilgili satıra "
        "taşıyın",
        ad(), yer(i), metin, kKutuIpucu);
    return;
  }
  const Taraf* birlesikTaraf =
      ust != nullptr && ust->taraf() == nullptr ? ust->birlesikTaraf(banka_.arayici, ek) : nullptr;
  if (birlesikTaraf != nullptr) {
    sonuc_.hata(
        "%s %s: açıklama üstündeki %s ile ikiye bölünmüş görünüyor; birlikte okununca %s adı "
        "çıkıyor. Banka açıklamaları alt satıra taşıyorsa %s",
        ad(), yer(i), yer(ust->satir()), birlesikTaraf->Ad, kKutuIpucu);
    return;
  }
  yersiz(i, metin);
}

ustSatir* birinciGecis::ustteHareket() {
  if (!sonIsaretsiz_) return nullptr;
  if (!ust_) ust_.emplace(banka_, *sonIsaretsiz_, devam_.aciklamalar[*sonIsaretsiz_]);
  return ust_->hareket() ? &*ust_ : nullptr;
}

// Joins a continuation to the movement above unless that could give a party's name to
// the wrong movement.
void birinciGecis::birlestir(std::size_t i, std::string_view metin, std::string_view ek,
                             const Taraf* taraf, ustSatir& ust) {
  const std::size_t j = ust.satir();
  if (taraf != nullptr && ust.taraf() != nullptr && taraf->Ad != ust.taraf()->Ad) {
    sonuc_.hata(
        "%s %s: %q satırı %s adını taşıyor, üstündeki %s ise %s hareketi; hangisine ait olduğu "
        "belli değil. Açıklamayı dosyada ilgili satıra taşıyın",
        ad(), yer(i), metin, taraf->Ad, yer(j), ust.taraf()->Ad);
    return;
  }
  const Taraf* birlesikTaraf = ust.birlesikTaraf(banka_.arayici, ek);
  // The evidence decides something only above an outgoing movement or when a nameless
  // incoming one stands below.
  const bool cikis = ust.cikis(banka_);
  const std::optional<std::size_t> alt = cikis ? std::nullopt : adsizGirisAltta(i);
  if ((cikis || alt) && devamKaniti(ust, taraf, birlesikTaraf, ek)) {
    if (cikis) {
      // Without a party above, the evidence is a party of the joined text.
      const Taraf* birlesince = ust.taraf() != nullptr ? ust.taraf() : birlesikTaraf;
      sonuc_.hata(
          "%s %s: %q satırı üstündeki %s ile birleşince %s hareketi oluyor, ama %s bir çıkış "
          "(borç); hangi harekete ait olduğu belli değil. Açıklamayı dosyada ilgili satıra "
          "taşıyın",
          ad(), yer(i), metin, yer(j), birlesince->Ad, yer(j));
      return;
    }
    if (notlar_.size() < kAdlananNot)
      notlar_.push_back(
          temel::Bicimle("%s (%q) üstündeki %s ile birleştirildi, altındaki %s de adsız bir giriş",
                         yer(i), kisalt(metin), yer(j), yer(*alt)));
    ++notSayisi_;
  }
  std::string& aciklama = devam_.aciklamalar[j];
  aciklama += ' ';
  aciklama += metin;
  ust.ekle(ek, birlesikTaraf);
}

void birinciGecis::yersiz(std::size_t i, std::string_view metin) {
  if (yersizSayisi_++ == 0) ilkYersiz_ = temel::Bicimle("%s: %q", yer(i), kisalt(metin));
}

// The movement right below the continuation when it is incoming and names nobody: the
// continuation may belong to it rather than to the movement above.
std::optional<std::size_t> birinciGecis::adsizGirisAltta(std::size_t i) {
  if (!alt_ || alt_->satir <= i) {
    const std::size_t satirSayisi = devam_.aciklamalar.size();
    std::size_t k = i + 1;
    while (k < satirSayisi && !banka_.hareketSatiri(k)) ++k;
    bool adsizGiris = false;
    if (k < satirSayisi && !banka_.dosya.baslikTekrari(k) &&
        banka_.arayici.bul(Katla(devam_.aciklamalar[k])) == nullptr) {
      const auto tutar = bankaTutari(banka_.dosya, k, banka_.tutarVar);
      adsizGiris = tutar && *tutar > 0;
    }
    alt_ = altHareket{k, adsizGiris};
  }
  return alt_->adsizGiris ? std::optional(alt_->satir) : std::nullopt;
}

devamlar birinciGecis::bitir() && {
  if (yersizSayisi_ > 0) {
    const std::string ipucu =
        kutulu() ? std::string()
                 : "; açıklamalar alt satıra taşınıyorsa " + std::string(kKutuIpucu);
    sonuc_.uyar("%s: tarihi ve tutarı olmayan %d satır hiçbir harekete eklenmedi (ilki %s)%s", ad(),
                yersizSayisi_, ilkYersiz_, ipucu);
  }
  if (notSayisi_ > 0) {
    std::string liste;
    for (const std::string& notMetni : notlar_) liste += (liste.empty() ? "" : "; ") + notMetni;
    const auto adlanan = static_cast<std::int64_t>(notlar_.size());
    if (notSayisi_ > adlanan) liste += temel::Bicimle("; ve %d satır daha", notSayisi_ - adlanan);
    sonuc_.Dikkat.push_back(temel::Bicimle(
        "%s: kutu işaretli olduğu için %d tarihsiz satır üstündeki harekete eklendi, ama "
        "altındaki hareket de karşı tarafı yazmayan bir giriş (%s). Açıklama alttaki harekete "
        "aitse dosyada düzeltip yeniden çalıştırın.",
        ad(), notSayisi_, liste));
  }
  return std::move(devam_);
}

}  // namespace

devamlar devamlariBirlestir(Sonuc& sonuc, bankaDosyasi& banka) {
  birinciGecis gecis(sonuc, banka);
  for (std::size_t i = 0; i < banka.dosya.Tablo.Satirlar.size(); ++i) gecis.satir(i);
  return std::move(gecis).bitir();
}

}  // namespace donustur
