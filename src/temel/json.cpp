/*
 * Reads JSON into a flat tree with typed accessors, and writes nlohmann ordered_json back as text.
 * JsonOku repairs invalid UTF-8, then runs nlohmann's SAX parser, whose callbacks in Kurucu append
 * one Dugum per value in text order and copy every text and member name into one shared string. A
 * JsonDeger is a shared pointer to the tree plus a node index, and a container's `boyut` lets
 * readers step from one child to the next by skipping whole subtrees. A null or absent value reads
 * as the zero value of each type, and object lookups fold case and let the last matching member
 * win.
 */
#include "temel/json.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>

#include "temel/bicim.h"
#include "temel/metin.h"

namespace temel {

// A parsed text as one flat list of values in the order of the text: a container is
// followed by its values, so a whole file costs a few words per value and no node of
// its own per member name.
struct JsonAgaci {
  // KesirliSayi keeps no number at all, so such a value can only fail as a Tamsayi.
  enum class Tur : std::uint8_t { Bos, Mantik, Tamsayi, KesirliSayi, Metin, Dizi, Nesne };

  struct Dilim {
    std::uint32_t bas, uzunluk;
  };

  // The union holds `sayi` for Mantik and Tamsayi and `metin` for Metin; `ad` stays empty for
  // array elements and the root.
  struct Dugum {
    Tur tur = Tur::Bos;
    std::uint32_t boyut = 1;  // values in this one's subtree, itself included
    Dilim ad{};               // the member name, inside an object
    union {
      std::int64_t sayi = 0;  // Mantik and Tamsayi
      Dilim metin;
    };
  };

  std::vector<Dugum> dugumler;
  // Slices are offsets rather than pointers, so they stay valid as this string grows.
  std::string metinler;  // every text and member name, one after the other

  std::string_view metin(Dilim d) const {
    return std::string_view(metinler).substr(d.bas, d.uzunluk);
  }
};

namespace {

using Tur = JsonAgaci::Tur;

// ac refuses to open a container once this many are open.
constexpr std::size_t kEnDerinIc = 512;

Hata okunamadi(std::string_view neden) { return Hataf("JSON okunamadı: %s", neden); }

// Builds the flat list while the parser reads; member names are kept as they come,
// repeated ones included, so that lookups can let the last one win.
class Kurucu final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // The tree is filled in place, so it must outlive the parse.
  explicit Kurucu(JsonAgaci& agac) : agac_(agac) {}

  bool null() override { return ekle(Tur::Bos); }
  bool boolean(bool b) override { return ekle(Tur::Mantik, b ? 1 : 0); }
  bool number_integer(number_integer_t n) override { return ekle(Tur::Tamsayi, n); }
  // Values above the int64 maximum, such as 9223372036854775808, become KesirliSayi, so Tamsayi()
  // reports a type error instead of wrapping to a negative number.
  bool number_unsigned(number_unsigned_t n) override {
    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return ekle(Tur::KesirliSayi);
    return ekle(Tur::Tamsayi, static_cast<std::int64_t>(n));
  }
  bool number_float(number_float_t, const string_t&) override { return ekle(Tur::KesirliSayi); }
  // ekle has just pushed the node, so back() is this string's node.
  bool string(string_t& s) override {
    if (!ekle(Tur::Metin)) return false;
    agac_.dugumler.back().metin = sakla(s);
    return true;
  }
  // Returning false ends the parse.
  bool binary(binary_t&) override { return false; }  // a JSON text has none

  bool start_object(std::size_t) override { return ac(Tur::Nesne); }
  // The name waits in ad_ until ekle hands it to the next value's node.
  bool key(string_t& ad) override {
    ad_ = sakla(ad);
    return true;
  }
  bool end_object() override { return kapat(); }
  bool start_array(std::size_t) override { return ac(Tur::Dizi); }
  bool end_array() override { return kapat(); }

  // Only the byte position is kept; the library's own message is dropped.
  bool parse_error(std::size_t konum, const std::string&,
                   const nlohmann::detail::exception&) override {
    hata_ = Bicimle("%d. baytta sözdizimi hatası", konum);
    return false;
  }

  const std::string& hata() const { return hata_; }

 private:
  // std::exchange resets ad_, so array elements and the root get an empty name.
  bool ekle(Tur tur, std::int64_t sayi = 0) {
    JsonAgaci::Dugum d;
    d.tur = tur;
    d.ad = std::exchange(ad_, {});
    d.sayi = sayi;
    agac_.dugumler.push_back(d);
    return true;
  }

  // The container's index is recorded before its node is pushed, so kapat can find it again; with
  // 512 open, a 513th is refused.
  bool ac(Tur tur) {
    if (acik_.size() == kEnDerinIc) {
      hata_ = Bicimle("%d düzeyden derin iç içe değer", kEnDerinIc);
      return false;
    }
    acik_.push_back(agac_.dugumler.size());
    return ekle(tur);
  }

  // `boyut` becomes the number of nodes appended since the container's own, itself included. This
  // relies on the parser calling end only after a matching start.
  bool kapat() {
    const std::size_t i = acik_.back();
    acik_.pop_back();
    agac_.dugumler[i].boyut = static_cast<std::uint32_t>(agac_.dugumler.size() - i);
    return true;
  }

  // The slice starts at the string's length before the append.
  JsonAgaci::Dilim sakla(const std::string& s) {
    const JsonAgaci::Dilim d{static_cast<std::uint32_t>(agac_.metinler.size()),
                             static_cast<std::uint32_t>(s.size())};
    agac_.metinler += s;
    return d;
  }

  JsonAgaci& agac_;
  std::vector<std::size_t> acik_;  // the open containers
  JsonAgaci::Dilim ad_{};          // the name of the member whose value comes next
  std::string hata_;
};

// Names used in type-error messages; the final return is reached only for a value outside the
// enum.
const char* turAdi(Tur tur) {
  switch (tur) {
    case Tur::Bos:
      return "null";
    case Tur::Mantik:
      return "mantıksal değer";
    case Tur::Tamsayi:
      return "tamsayı";
    case Tur::KesirliSayi:
      return "64 bite sığmayan ya da kesirli sayı";
    case Tur::Metin:
      return "metin";
    case Tur::Dizi:
      return "dizi";
    case Tur::Nesne:
      return "nesne";
  }
  return "";
}

// Walks strings, member names and nested containers; numbers, booleans and null never count as
// invalid.
bool gecersizMetinVar(const nlohmann::ordered_json& j) {
  if (j.is_string()) return !GecerliUtf8(j.get_ref<const std::string&>());
  if (j.is_array()) return std::ranges::any_of(j, gecersizMetinVar);
  if (j.is_object())
    for (const auto& [ad, deger] : j.items())
      if (!GecerliUtf8(ad) || gecersizMetinVar(deger)) return true;
  return false;
}

// Builds a copy with every string and member name repaired; if two names repair to the same text,
// operator[] lets the later value replace the earlier one.
nlohmann::ordered_json duzeltilmis(const nlohmann::ordered_json& j) {
  if (j.is_string()) return Utf8Duzelt(j.get_ref<const std::string&>());
  if (j.is_array()) {
    nlohmann::ordered_json d = nlohmann::ordered_json::array();
    for (const auto& e : j) d.push_back(duzeltilmis(e));
    return d;
  }
  if (j.is_object()) {
    nlohmann::ordered_json d = nlohmann::ordered_json::object();
    for (const auto& [ad, deger] : j.items()) d[Utf8Duzelt(ad)] = duzeltilmis(deger);
    return d;
  }
  return j;
}

// An indent of -1 writes one line; ensure_ascii false leaves non-ASCII text as UTF-8.
std::string yaz(const nlohmann::ordered_json& deger, int girinti) {
  // The library's own replacement covers a run of bad bytes with one U+FFFD; the
  // program's text helpers give one per byte, and both must agree.
  if (gecersizMetinVar(deger))
    return duzeltilmis(deger).dump(girinti, ' ', false, nlohmann::detail::error_handler_t::replace);
  return deger.dump(girinti, ' ', false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace

std::string JsonYaz(const nlohmann::ordered_json& deger) { return yaz(deger, 2); }

std::string JsonYazTekSatir(const nlohmann::ordered_json& deger) { return yaz(deger, -1); }

// Sorts only the top-level members; nested objects keep their order, and a value that is not an
// object is left untouched.
void AnahtarSirala(nlohmann::ordered_json& nesne) {
  if (!nesne.is_object()) return;
  std::vector<std::pair<std::string, nlohmann::ordered_json>> uyeler;
  uyeler.reserve(nesne.size());
  for (auto& [ad, deger] : nesne.items()) uyeler.emplace_back(ad, std::move(deger));
  // std::string compares its characters as unsigned bytes.
  std::ranges::sort(uyeler, {}, &std::pair<std::string, nlohmann::ordered_json>::first);
  nlohmann::ordered_json sirali = nlohmann::ordered_json::object();
  for (auto& [ad, deger] : uyeler) sirali[ad] = std::move(deger);
  nesne = std::move(sirali);
}

// `duzgun` must live until the parse ends, because `baytlar` then views it.
HataVeya<JsonDeger> JsonOku(std::string_view baytlar) {
  std::string duzgun;
  if (!GecerliUtf8(baytlar)) {
    duzgun = Utf8Duzelt(baytlar);
    baytlar = duzgun;
  }
  // Offsets into the text are 32 bits; the program's files are far smaller.
  if (baytlar.size() > std::numeric_limits<std::uint32_t>::max())
    return std::unexpected(okunamadi("çok büyük"));
  auto agac = std::make_shared<JsonAgaci>();
  Kurucu kurucu(*agac);
  // sax_parse fails both on a syntax error and when a callback returns false, such as for depth;
  // in either case kurucu.hata() is read for the message.
  if (!nlohmann::json::sax_parse(baytlar.begin(), baytlar.end(), &kurucu))
    return std::unexpected(okunamadi(kurucu.hata()));
  return JsonDeger(std::move(agac), 0);
}

namespace {

Hata turHatasi(Tur olan, std::string_view istenen) {
  return Hataf("JSON değeri %s değil, %s", istenen, turAdi(olan));
}

}  // namespace

// True both for a default JsonDeger with no tree, as a missing member gives, and for a JSON null.
bool JsonDeger::BosMu() const { return !agac_ || agac_->dugumler[dugum_].tur == Tur::Bos; }

// Null reads as 0 rather than as an error.
HataVeya<std::int64_t> JsonDeger::Tamsayi() const {
  if (BosMu()) return 0;
  const JsonAgaci::Dugum& d = agac_->dugumler[dugum_];
  if (d.tur != Tur::Tamsayi) return std::unexpected(turHatasi(d.tur, "64 bitlik bir tamsayı"));
  return d.sayi;
}

HataVeya<std::string> JsonDeger::Metin() const {
  if (BosMu()) return std::string();
  const JsonAgaci::Dugum& d = agac_->dugumler[dugum_];
  if (d.tur != Tur::Metin) return std::unexpected(turHatasi(d.tur, "bir metin"));
  return std::string(agac_->metin(d.metin));
}

HataVeya<bool> JsonDeger::Mantik() const {
  if (BosMu()) return false;
  const JsonAgaci::Dugum& d = agac_->dugumler[dugum_];
  if (d.tur != Tur::Mantik) return std::unexpected(turHatasi(d.tur, "true ya da false"));
  return d.sayi != 0;
}

// Null gives a default Zaman; any other text goes to Rfc3339Oku, whose error is returned as it
// stands.
HataVeya<temel::Zaman> JsonDeger::Zaman() const {
  if (BosMu()) return temel::Zaman();
  const JsonAgaci::Dugum& d = agac_->dugumler[dugum_];
  if (d.tur != Tur::Metin) return std::unexpected(turHatasi(d.tur, "bir zaman metni"));
  return temel::Zaman::Rfc3339Oku(agac_->metin(d.metin));
}

HataVeya<std::vector<JsonDeger>> JsonDeger::Dizi() const {
  std::vector<JsonDeger> elemanlar;
  if (BosMu()) return elemanlar;
  const JsonAgaci::Dugum& d = agac_->dugumler[dugum_];
  if (d.tur != Tur::Dizi) return std::unexpected(turHatasi(d.tur, "bir dizi"));
  // Trace for [1,[2,3]]: nodes are outer (boyut 5), 1, inner (boyut 3), 2 and 3, so i goes 1, 2,
  // then 2 + 3 = 5 and stops.
  for (std::uint32_t i = dugum_ + 1; i < dugum_ + d.boyut; i += agac_->dugumler[i].boyut)
    elemanlar.push_back(JsonDeger(agac_, i));
  return elemanlar;
}

HataVeya<JsonNesne> JsonDeger::Nesne() const {
  if (BosMu()) return JsonNesne();
  const JsonAgaci::Dugum& d = agac_->dugumler[dugum_];
  if (d.tur != Tur::Nesne) return std::unexpected(turHatasi(d.tur, "bir nesne"));
  return JsonNesne(*this);
}

// Members come in text order with duplicates included and names as written, each sharing the tree.
std::vector<JsonNesne::Uye> JsonNesne::Uyeler() const {
  std::vector<Uye> uyeler;
  const JsonDeger& n = deger_;
  if (n.BosMu()) return uyeler;
  const auto& dugumler = n.agac_->dugumler;
  for (std::uint32_t i = n.dugum_ + 1; i < n.dugum_ + dugumler[n.dugum_].boyut;
       i += dugumler[i].boyut)
    uyeler.push_back({n.agac_->metin(dugumler[i].ad), JsonDeger(n.agac_, i)});
  return uyeler;
}

// The scan never stops early, so the last case-folded match wins. Null members are skipped, so for
// {"Ad":"x","ad":null} the result is "x".
JsonDeger JsonNesne::Bul(std::string_view ad) const {
  JsonDeger bulunan;
  const JsonDeger& n = deger_;
  if (n.BosMu()) return bulunan;
  const auto& dugumler = n.agac_->dugumler;
  for (std::uint32_t i = n.dugum_ + 1; i < n.dugum_ + dugumler[n.dugum_].boyut;
       i += dugumler[i].boyut)
    if (dugumler[i].tur != Tur::Bos && KatlanmisEsit(n.agac_->metin(dugumler[i].ad), ad))
      bulunan = JsonDeger(n.agac_, i);
  return bulunan;
}

namespace {

// The member's value read by `oku`, an error wrapped with the member's name.
template <class T>
HataVeya<T> uyeOku(const JsonNesne& n, std::string_view ad, HataVeya<T> (JsonDeger::*oku)() const) {
  // On failure the error is returned again with the member's name in front.
  HataVeya<T> sonuc = (n.Bul(ad).*oku)();
  if (!sonuc) return std::unexpected(Hataf("%q: %w", ad, sonuc.error()));
  return sonuc;
}

}  // namespace

// Each reader here goes through uyeOku, so an absent member reads as that type's zero value.
HataVeya<std::int64_t> JsonNesne::Tamsayi(std::string_view ad) const {
  return uyeOku(*this, ad, &JsonDeger::Tamsayi);
}
HataVeya<std::string> JsonNesne::Metin(std::string_view ad) const {
  return uyeOku(*this, ad, &JsonDeger::Metin);
}
HataVeya<bool> JsonNesne::Mantik(std::string_view ad) const {
  return uyeOku(*this, ad, &JsonDeger::Mantik);
}
HataVeya<temel::Zaman> JsonNesne::Zaman(std::string_view ad) const {
  return uyeOku(*this, ad, &JsonDeger::Zaman);
}
HataVeya<std::vector<JsonDeger>> JsonNesne::Dizi(std::string_view ad) const {
  return uyeOku(*this, ad, &JsonDeger::Dizi);
}
HataVeya<JsonNesne> JsonNesne::Nesne(std::string_view ad) const {
  return uyeOku(*this, ad, &JsonDeger::Nesne);
}

}  // namespace temel
