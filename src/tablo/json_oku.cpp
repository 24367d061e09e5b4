#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tablo/json_ic.h"
#include "tablo/okuyucu_ic.h"
#include "temel/bicim.h"
#include "temel/sayi.h"

namespace tablo {

namespace {

using No = jsonBelge::No;
using Tur = jsonBelge::Tur;
using AnahtarNo = anahtarSirasi::No;

// The keys under which a paged listing carries its records, in the order tried.
constexpr std::array<std::string_view, 3> kKayitAlanlari{"content", "items", "data"};

struct kayitListesi {
  std::span<const No> kayitlar;
  std::optional<APISayfa> sayfa;
};

// The object's first keys in byte order, for the message of a file without records;
// an object of a million keys must not make a message of megabytes.
std::string alanlar(const jsonBelge& belge, No nesne) {
  constexpr std::size_t kAnilan = 20;
  std::vector<std::string_view> adlar;
  for (const No u : belge.elemanlar(nesne)) adlar.push_back(belge.anahtarlar()[belge.anahtar(u)]);
  const std::size_t anilan = std::min(adlar.size(), kAnilan);
  const auto son = adlar.begin() + static_cast<std::ptrdiff_t>(anilan);
  std::ranges::partial_sort(adlar, son);
  std::string liste;
  for (auto ad = adlar.begin(); ad != son; ++ad) {
    if (!liste.empty()) liste += ", ";
    liste += *ad;
  }
  if (adlar.size() > anilan) liste += temel::Bicimle(", … ve %d alan daha", adlar.size() - anilan);
  return liste;
}

temel::HataVeya<kayitListesi> kayitlariBul(const jsonBelge& belge) {
  const No kok = jsonBelge::kKok;
  if (belge.tur(kok) == Tur::Liste)
    return kayitListesi{.kayitlar = belge.elemanlar(kok), .sayfa = std::nullopt};
  if (belge.tur(kok) != Tur::Nesne)
    return std::unexpected(temel::Hata("JSON bir liste ya da content/items/data alanı taşımıyor"));

  // The first of the fields that holds something other than null.
  const std::optional<No> liste = [&]() -> std::optional<No> {
    for (const std::string_view ad : kKayitAlanlari)
      if (const std::optional<No> uye = belge.uye(kok, ad); uye && belge.tur(*uye) != Tur::Bos)
        return uye;
    return std::nullopt;
  }();
  if (!liste || belge.tur(*liste) != Tur::Liste)
    return std::unexpected(temel::Hataf(
        "JSON bir liste değil ve satırları tutan content, items ya da data alanı yok (dosyadaki "
        "alanlar: %s). Belgelenen dışa aktarımlardan biri değilse program bu dosyayı okuyamaz",
        alanlar(belge, kok)));
  return kayitListesi{.kayitlar = belge.elemanlar(*liste), .sayfa = sayfaBilgisi(belge, kok)};
}

// Where a column's cell is found in a record: under the column's own name, or else
// under a key and, inside the object there, a sub-key.
struct sutun {
  std::string ad;
  std::optional<AnahtarNo> anahtar;
  std::optional<std::pair<AnahtarNo, AnahtarNo>> ic;
};

struct sutunlar {
  std::vector<sutun> liste;
  // By key number: the key's objects are spread over columns named key.sub.
  std::vector<bool> duzlenen;
};

// A name with a full stop may stand for a sub-key of an object: split at the first one.
std::optional<std::pair<AnahtarNo, AnahtarNo>> noktadanBol(const anahtarSirasi& anahtarlar,
                                                           std::string_view ad) {
  const std::size_t nokta = ad.find('.');
  if (nokta == std::string_view::npos) return std::nullopt;
  const auto ust = anahtarlar.bul(ad.substr(0, nokta));
  const auto alt = anahtarlar.bul(ad.substr(nokta + 1));
  if (!ust || !alt) return std::nullopt;
  return std::pair(*ust, *alt);
}

sutunlar sutunlariKur(const jsonBelge& belge, std::span<const No> kayitlar) {
  const anahtarSirasi& anahtarlar = belge.anahtarlar();
  // By key number: the key's value in the first record that has it.
  std::vector<std::optional<No>> ilkDeger(anahtarlar.size());
  for (const No kayit : kayitlar)
    for (const No u : belge.elemanlar(kayit))
      if (auto& ilk = ilkDeger[belge.anahtar(u)]; !ilk) ilk = u;

  sutunlar s{.liste = {}, .duzlenen = std::vector<bool>(anahtarlar.size())};
  std::unordered_set<std::string> yerlesen;  // names of the columns placed so far
  const auto yerlestir = [&](std::string ad, std::optional<std::pair<AnahtarNo, AnahtarNo>> ic) {
    if (!yerlesen.insert(ad).second) return;
    const auto anahtar = anahtarlar.bul(ad);
    s.liste.push_back({.ad = std::move(ad), .anahtar = anahtar, .ic = ic});
  };
  for (AnahtarNo k = 0; k < anahtarlar.size(); ++k) {
    if (!ilkDeger[k] || yerlesen.contains(anahtarlar[k])) continue;
    if (belge.tur(*ilkDeger[k]) != Tur::Nesne) {
      yerlestir(anahtarlar[k], noktadanBol(anahtarlar, anahtarlar[k]));
      continue;
    }
    s.duzlenen[k] = true;
    // A flattened column knows its key and sub-key, which splitting its name at the
    // first full stop would get wrong for a key that holds one itself.
    for (const No alt : belge.elemanlar(*ilkDeger[k]))
      yerlestir(anahtarlar[k] + "." + anahtarlar[belge.anahtar(alt)],
                std::pair(k, belge.anahtar(alt)));
  }
  return s;
}

// The members of one record by key number, set anew for each record: a lookup per
// cell instead of a search among the record's members.
class kayitUyeleri {
 public:
  explicit kayitUyeleri(std::size_t anahtarSayisi) : konum_(anahtarSayisi, kYok) {}

  void kur(const jsonBelge& belge, No kayit) {
    for (const AnahtarNo k : dolu_) konum_[k] = kYok;
    dolu_.clear();
    for (const No u : belge.elemanlar(kayit)) {
      konum_[belge.anahtar(u)] = u;
      dolu_.push_back(belge.anahtar(u));
    }
  }

  std::optional<No> operator[](AnahtarNo k) const {
    if (konum_[k] == kYok) return std::nullopt;
    return konum_[k];
  }

 private:
  // No value is numbered like this: the root, the only value numbered 0, is no member.
  static constexpr No kYok = jsonBelge::kKok;
  std::vector<No> konum_;
  std::vector<AnahtarNo> dolu_;
};

std::optional<No> hucreDegeri(const jsonBelge& belge, const kayitUyeleri& uyeler, const sutun& s) {
  if (s.anahtar)
    if (const auto d = uyeler[*s.anahtar]) return d;
  if (!s.ic) return std::nullopt;
  const auto ust = uyeler[s.ic->first];
  if (!ust || belge.tur(*ust) != Tur::Nesne) return std::nullopt;
  return belge.uye(*ust, s.ic->second);
}

// A key whose objects became columns cannot hold a plain value in another record.
temel::Durum duzDegerYok(const jsonBelge& belge, No kayit, std::size_t sira,
                         const std::vector<bool>& duzlenen) {
  for (const No u : belge.elemanlar(kayit)) {
    const Tur tur = belge.tur(u);
    if (duzlenen[belge.anahtar(u)] && tur != Tur::Bos && tur != Tur::Nesne)
      return std::unexpected(temel::Hataf(
          "kayıt %d: %q alanı başka kayıtlarda nesne, bu kayıtta düz değer (%s); belgelenen dışa "
          "aktarımlardan biri değil",
          sira, belge.anahtarlar()[belge.anahtar(u)], kisaDeger(jsonDeger(belge, u))));
  }
  return {};
}

// One row per record, one cell per column. The values of the records already made into
// rows are given back as it goes.
temel::HataVeya<Tablo> tabloKur(jsonBelge& belge, const kayitListesi& liste, const sutunlar& s) {
  Tablo t;
  t.Kayit = true;
  t.APISayfa = liste.sayfa;
  for (const sutun& c : s.liste) t.Basliklar.push_back(c.ad);
  t.Satirlar.YerAc(liste.kayitlar.size(), liste.kayitlar.size() * s.liste.size(), 0);
  t.Satirlar.Isaretle(true);
  jsonHucreYazici yazici(belge);
  kayitUyeleri uyeler(belge.anahtarlar().size());
  for (std::size_t i = 0; i < liste.kayitlar.size(); ++i) {
    const No kayit = liste.kayitlar[i];
    if (auto tamam = duzDegerYok(belge, kayit, i + 1, s.duzlenen); !tamam)
      return std::unexpected(std::move(tamam.error()));
    uyeler.kur(belge, kayit);
    t.Satirlar.SatirAc();
    for (const sutun& c : s.liste) {
      if (const auto d = hucreDegeri(belge, uyeler, c))
        t.Satirlar.Ekle(yazici(*d), belge.tur(*d) == Tur::Sayi);
      else
        t.Satirlar.Ekle({});
    }
    belge.birak(kayit);
  }
  return t;
}

}  // namespace

temel::HataVeya<Tablo> jsonOku(std::string_view icerik) {
  TEMEL_ATA(auto belge, jsonCoz(icerik));
  TEMEL_ATA(const auto liste, kayitlariBul(belge));
  for (std::size_t i = 0; i < liste.kayitlar.size(); ++i)
    if (belge.tur(liste.kayitlar[i]) != Tur::Nesne)
      return std::unexpected(
          temel::Hataf("kayıt %d bir nesne değil (%s); belgelenen dışa aktarımlardan biri değil",
                       i + 1, kisaDeger(jsonDeger(belge, liste.kayitlar[i]))));

  // Both limits come before any row is built: records that each bring keys of their
  // own would otherwise fill columns × records cells first.
  const auto kayitSayisi = static_cast<std::int64_t>(liste.kayitlar.size());
  if (kayitSayisi > kSatirSiniri) return std::unexpected(satirSiniri(kayitSayisi));
  const sutunlar s = sutunlariKur(belge, liste.kayitlar);
  const auto hucreler = temel::Carp(static_cast<std::int64_t>(s.liste.size()), kayitSayisi);
  if (!hucreler || *hucreler > kHucreSiniri) return std::unexpected(hucreSiniri());
  return tabloKur(belge, liste, s);
}

}  // namespace tablo
