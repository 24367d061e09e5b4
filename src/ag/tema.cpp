#include <string>

#include "ag/kapi.h"
#include "ag/yazici.h"

namespace ag {

namespace {

constexpr std::string_view kAcikBas = "<!doctype html>\n<html lang=\"tr\">";
constexpr std::string_view kKoyuBas = "<!doctype html>\n<html lang=\"tr\" data-tema=\"koyu\">";
constexpr std::string_view kAcikDugme = "name=\"tema\" value=\"koyu\" aria-pressed=\"false\"";
constexpr std::string_view kKoyuDugme = "name=\"tema\" value=\"acik\" aria-pressed=\"true\"";

constexpr std::int64_t kTemaOmru = 34'560'000;  // 400 days

bool hexMi(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A byte that may stand as it is in the path or query of a Location header.
bool yolBaytiMi(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~!$&'()*+,;=:@/?").find(c) != std::string_view::npos;
}

}  // namespace

bool koyuTema(const Istek& istek) { return istek.Cerez("tema") == "koyu"; }

std::string temaEkle(std::string sayfa, bool koyu) {
  if (!koyu || !sayfa.starts_with(kAcikBas)) return sayfa;
  sayfa.replace(0, kAcikBas.size(), kKoyuBas);
  if (const std::size_t i = sayfa.find(kAcikDugme); i != std::string::npos)
    sayfa.replace(i, kAcikDugme.size(), kKoyuDugme);
  return sayfa;
}

void Kapi::TemaDegistir(Yazici& w, const Istek& istek) const {
  // Only the body counts: an address could be followed from another site's link.
  const Ciftler bos;
  const Ciftler& alanlar = istek.govde ? istek.govde->alanlar : bos;
  const std::string* tema = IlkDeger(alanlar, "tema");
  Cerez cerez{"tema", tema != nullptr && *tema == "koyu" ? "koyu" : "acik", "/", kTemaOmru, true,
              true};
  w.cevap.cerezler.push_back(std::move(cerez));
  if (const std::string* yerinde = IlkDeger(alanlar, "yerinde"); yerinde && *yerinde == "1") {
    w.cevap.durum = 204;
    return;
  }
  const std::string* donus = IlkDeger(alanlar, "donus");
  w.cevap.durum = 303;
  basligiKoy(w.cevap.basliklar, "Location", DonusYolu(donus ? *donus : std::string_view()));
}

std::string Kapi::DonusYolu(std::string_view metin) const {
  const std::string ana = Kok();
  if (!metin.starts_with(ana)) return ana;
  // The text goes into a Location header: nothing that could end the header, leave the
  // path or be read differently by the browser gets through.
  for (std::size_t i = 0; i < metin.size(); ++i) {
    if (yolBaytiMi(metin[i])) continue;
    if (metin[i] == '%' && i + 2 < metin.size() && hexMi(metin[i + 1]) && hexMi(metin[i + 2])) {
      i += 2;
      continue;
    }
    return ana;
  }
  return std::string(metin);
}

}  // namespace ag
