#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tablo/json_ic.h"
#include "tablo/okuyucu_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace tablo {

anahtarSirasi::No anahtarSirasi::ekle(std::string_view anahtar) {
  if (const auto bulunan = numaralar_.find(anahtar); bulunan != numaralar_.end())
    return bulunan->second;
  const auto [yeni, _] = numaralar_.emplace(std::string(anahtar), sira_.size());
  sira_.push_back(&yeni->first);
  return yeni->second;
}

std::optional<anahtarSirasi::No> anahtarSirasi::bul(std::string_view anahtar) const {
  const auto bulunan = numaralar_.find(anahtar);
  if (bulunan == numaralar_.end()) return std::nullopt;
  return bulunan->second;
}

std::string_view jsonBelge::metin(No deger) const {
  const dugum& d = dugumler_[deger];
  return std::string_view(metinler_).substr(d.bas, d.uzun);
}

std::span<const jsonBelge::No> jsonBelge::elemanlar(No deger) const {
  const dugum& d = dugumler_[deger];
  return std::span(elemanlar_).subspan(d.bas, d.uzun);
}

std::optional<jsonBelge::No> jsonBelge::uye(No nesne, anahtarSirasi::No anahtar) const {
  const std::span<const No> uyeler = elemanlar(nesne);
  const auto bulunan =
      std::ranges::lower_bound(uyeler, anahtar, {}, [this](No u) { return dugumler_[u].anahtar; });
  if (bulunan == uyeler.end() || dugumler_[*bulunan].anahtar != anahtar) return std::nullopt;
  return *bulunan;
}

std::optional<jsonBelge::No> jsonBelge::uye(No nesne, std::string_view anahtar) const {
  const auto no = anahtarlar_.bul(anahtar);
  if (!no) return std::nullopt;
  return uye(nesne, *no);
}

// Builds the document from the parser's events. The members of each open container
// wait in `bekleyen_` until it closes; then they move, in their final order, to the
// document's member list.
class jsonBelge::kurucu final : public nlohmann::json_sax<nlohmann::json> {
 public:
  kurucu(jsonBelge& belge, std::string_view icerik) : belge_(belge), icerik_(icerik) {}

  std::optional<temel::Hata>& hata() { return hata_; }

  bool null() override { return deger(Tur::Bos, ""); }
  bool boolean(bool d) override { return deger(Tur::Mantik, d ? "true" : "false"); }
  // Integers that are not negative arrive as unsigned, so a signed zero was written -0.
  bool number_integer(number_integer_t d) override {
    return deger(Tur::Sayi, d == 0 ? "-0" : std::to_string(d));
  }
  bool number_unsigned(number_unsigned_t d) override { return deger(Tur::Sayi, std::to_string(d)); }
  bool number_float(number_float_t, const string_t& yazilan) override {
    return deger(Tur::Sayi, yazilan);
  }
  bool string(string_t& d) override { return deger(Tur::Metin, d); }
  // JSON text carries no binary values; only the binary formats call this.
  bool binary(binary_t&) override { return false; }
  bool key(string_t& d) override {
    anahtar_ = belge_.anahtarlar_.ekle(d);
    return true;
  }
  bool start_object(std::size_t) override { return ac(Tur::Nesne); }
  bool end_object() override { return kapat(); }
  bool start_array(std::size_t) override { return ac(Tur::Liste); }
  bool end_array() override { return kapat(); }

  bool parse_error(std::size_t konum, const std::string& son,
                   const nlohmann::detail::exception& e) override {
    hata_ = cozmeHatasi(konum, son, e);
    return false;
  }

 private:
  static constexpr anahtarSirasi::No kAnahtarsiz = std::numeric_limits<anahtarSirasi::No>::max();

  No yeni(Tur tur) {
    const No no = belge_.dugumler_.size();
    belge_.dugumler_.push_back({.tur = tur, .anahtar = std::exchange(anahtar_, kAnahtarsiz)});
    if (!acik_.empty()) bekleyen_.push_back(no);
    return no;
  }

  bool deger(Tur tur, std::string_view metin) {
    dugum& d = belge_.dugumler_[yeni(tur)];
    d.bas = belge_.metinler_.size();
    d.uzun = metin.size();
    belge_.metinler_ += metin;
    return true;
  }

  bool ac(Tur tur) {
    acik_.push_back({.no = yeni(tur), .bekleyenBas = bekleyen_.size()});
    return true;
  }

  bool kapat() {
    const acikKap kap = acik_.back();
    acik_.pop_back();
    const auto bas = bekleyen_.begin() + static_cast<std::ptrdiff_t>(kap.bekleyenBas);
    auto son = bekleyen_.end();
    if (belge_.tur(kap.no) == Tur::Nesne) son = tekAnahtarlar(bas, son);
    dugum& d = belge_.dugumler_[kap.no];
    d.bas = belge_.elemanlar_.size();
    d.uzun = static_cast<std::size_t>(son - bas);
    belge_.elemanlar_.insert(belge_.elemanlar_.end(), bas, son);
    bekleyen_.erase(bas, bekleyen_.end());
    return true;
  }

  // Orders an object's members by key number and keeps, of a key written twice, the
  // value written last, as the library's own document reader does.
  std::vector<No>::iterator tekAnahtarlar(std::vector<No>::iterator bas,
                                          std::vector<No>::iterator son) {
    const auto anahtari = [this](No u) { return belge_.anahtar(u); };
    // Values are numbered in the order written, so this sorts each key's values by it.
    std::ranges::sort(bas, son, {}, [&](No u) { return std::pair(anahtari(u), u); });
    auto yaz = bas;
    for (auto i = bas; i != son; ++i)
      if (std::next(i) == son || anahtari(*std::next(i)) != anahtari(*i)) *yaz++ = *i;
    return yaz;
  }

  // The parser's own text for a syntax error, but a Turkish one for the two faults a
  // bookkeeper can act on: a file saved in another encoding, and a number that no
  // float holds. Both name where the offending string or number begins.
  temel::Hata cozmeHatasi(std::size_t konum, const std::string& son,
                          const nlohmann::detail::exception& e) const {
    constexpr int kSayiTasmasi = 406;
    if (e.id == kSayiTasmasi) {
      const auto [satir, sutun] = yeri(konum - son.size());
      return temel::Hataf(
          "satır %d, sütun %d: %s sayısı okunamayacak kadar büyük; dosya bozuk olabilir, "
          "indirdiğiniz yerden yeniden indirin",
          satir, sutun, kisaDeger(son));
    }
    if (son.starts_with('"') && !temel::GecerliUtf8(son)) {
      const auto [satir, sutun] = yeri(konum - son.size());
      return temel::Hataf(
          "satır %d, sütun %d: burada başlayan metinde UTF-8 olmayan bir bayt var; dosya başka "
          "bir karakter kodlamasıyla kaydedilmiş ya da bozulmuş olabilir, indirdiğiniz yerden "
          "yeniden indirin",
          satir, sutun);
    }
    // The parser quotes what it read, which may hold the very bytes it refused.
    return temel::Hata(temel::Utf8Duzelt(e.what()));
  }

  // The line and the character on it (both from 1) of a byte of the content.
  std::pair<std::int64_t, std::int64_t> yeri(std::size_t bayt) const {
    const std::string_view once = icerik_.substr(0, bayt);
    const std::size_t satirBasi = once.rfind('\n') + 1;  // 0 when there is none
    return {std::ranges::count(once, '\n') + 1,
            static_cast<std::int64_t>(temel::KodNoktasiSay(once.substr(satirBasi))) + 1};
  }

  struct acikKap {
    No no;
    std::size_t bekleyenBas;
  };

  jsonBelge& belge_;
  std::string_view icerik_;
  anahtarSirasi::No anahtar_ = kAnahtarsiz;
  std::vector<acikKap> acik_;
  std::vector<No> bekleyen_;
  std::optional<temel::Hata> hata_;
};

temel::HataVeya<jsonBelge> jsonCoz(std::string_view icerik) {
  jsonBelge belge;
  // Decoded texts are never longer than the JSON text that writes them.
  belge.metinler_.reserve(icerik.size());
  jsonBelge::kurucu kurucu(belge, icerik);
  // Not strict: the text after the first value is not read. The parser itself skips
  // a leading byte-order mark.
  const bool tamam = nlohmann::json::sax_parse(icerik.begin(), icerik.end(), &kurucu,
                                               nlohmann::json::input_format_t::json, false);
  if (!tamam) return std::unexpected(std::move(*kurucu.hata()));
  return belge;
}

}  // namespace tablo
