/*
 * Holds the fixed tables behind report-page navigation and builds the breadcrumb, the
 * neighbouring-month links and the data of the job-card page. The cards reach their tool lists
 * through spans into static constexpr arrays, so the views that isKartlari and isKartlariOf return
 * stay valid for the program's life. kAraclar is a separate table keyed by tool code for aracBul.
 * komsuAylar reads the customer from the working folder on every call, so a month added on disk
 * shows at the next call.
 */
#include <algorithm>
#include <array>

#include "arayuz/klasor/klasor_ic.h"
#include "arayuz/ortak/gezinti_ic.h"
#include "stopaj/stopaj.h"

namespace arayuz {

namespace {

// Each card lists its tools in display order. A Kod is the route segment under the report, and not
// every code has an entry in kAraclar.
constexpr std::array<isAraci, 1> kPlatformaAraclari{{{"İtiraz dosyası", "itiraz"}}};
constexpr std::array<isAraci, 3> kMusteriAraclari{{
    {"Müşteri raporu", "musteri"},
    {"Müşteri paneli", "panel"},
    {"Ön inceleme (aday müşteriler)", "adaylar"},
}};
constexpr std::array<isAraci, 3> kMusavirAraclari{{
    {"Beyan sağlaması", "beyan"},
    {"Stopaj çizelgesi", "stopaj-cizelgesi"},
    {"Mali müşavir paketi (zip)", "paket.zip"},
}};
constexpr std::array<isAraci, 3> kAjansAraclari{{
    {"Ürün kârlılığı", "urunler"},
    {"Müşterileri karşılaştır", "karsilastirma"},
    {"Müşteri ayarları", "ayarlar"},
}};

// The four cards in the order the page shows them. Their Araclar spans refer to the arrays above,
// which live for the whole program.
constexpr std::array<isKarti, 4> kIsKartlari{{
    {"platforma", "Platforma sorulacaklar",
     "Platformun satıcı paneline yapıştıracağınız metinler: sorulacak kesintiler, eksik yatan "
     "ödemeler ve bankada görünmeyen ödemeler.",
     kPlatformaAraclari},
    {"musteri", "Müşteriye gidenler",
     "Satıcıya aylık özet ve tek dosyalık panel; adaya ön inceleme.", kMusteriAraclari},
    {"musavir", "Mali müşavire gidenler",
     "Beyan edilen satış ile ekstreden hesaplanan matrah; muhasebeye giden dosyalar.",
     kMusavirAraclari},
    {"ajans", "Ajansın kendi işi",
     "Ürün başına kalan, müşterilerin oranları yan yana, müşteri ayarları.", kAjansAraclari},
}};

// The tool picker's table, searched by Kod. The last field is true for a tool chosen per processed
// month and false for one chosen per customer. The card codes "adaylar" and "karsilastirma" are
// not in it.
constexpr std::array<arac, 8> kAraclar{{
    {"itiraz", "İtiraz dosyası",
     "Ayın sorulacak kalemleri, platformun paneline yapıştırılacak metinlerle.", true},
    {"musteri", "Müşteri raporu",
     "Ayın ödeme ve banka özeti, ajansınızın adı ve logosuyla; PDF olarak kaydedilir.", true},
    {"beyan", "Beyan sağlaması",
     "Ekstreden hesaplanan matrah, mali müşavirin beyan ettiği satışın yanında.", true},
    {"stopaj-cizelgesi", "Stopaj çizelgesi", "Stopaj, kesildiği aya ve satışın yapıldığı aya göre.",
     true},
    {"paket.zip", "Mali müşavir paketi (zip)",
     "Rapor, stopaj çizelgesi, beyan sağlaması ve kesinti faturalarının listesi tek dosyada.",
     true},
    {"urunler", "Ürün kârlılığı", "Ürün başına satış, komisyon, iade ve maliyetten sonra kalan.",
     true},
    {"panel", "Müşteri paneli",
     "Müşterinin son aylarını tek bir dosyada toplar; dosyayı müşterinize siz gönderirsiniz.",
     false},
    {"ayarlar", "Müşteri ayarları",
     "Anlaşılan komisyon oranları, itiraz süreleri, ürün maliyetleri ve beyan rakamları.", false},
}};

}  // namespace

// Returns the Once steps alone when Kim is empty. With Kim but no Sayfa, the customer-month step
// ends the trail without a link. Otherwise Kim links to "rapor/<id>" (or stays unlinked without a
// report id), followed by the Ara steps and the unlinked sub page.
std::vector<izAdimi> yolIzi::Adimlar() const {
  std::vector<izAdimi> adimlar = Once;
  if (Kim.empty()) return adimlar;
  if (Sayfa.empty()) {
    adimlar.push_back({Kim, ""});
    return adimlar;
  }
  adimlar.push_back({Kim, Rapor.empty() ? "" : "rapor/" + Rapor});
  adimlar.insert(adimlar.end(), Ara.begin(), Ara.end());
  adimlar.push_back({Sayfa, ""});
  return adimlar;
}

std::span<const isKarti> isKartlari() { return kIsKartlari; }

// A linear search over the eight entries. The pointer refers into the static table, or is null for
// an unknown code.
const arac* aracBul(std::string_view kod) {
  const auto it = std::ranges::find(kAraclar, kod, &arac::Kod);
  return it == kAraclar.end() ? nullptr : &*it;
}

// Returns an empty pair when the folder cannot be opened, the customer cannot be read, or the
// month is not among the customer's months.
std::pair<std::optional<ayGecis>, std::optional<ayGecis>> komsuAylar(const std::string& klasor,
                                                                     std::string_view musteri,
                                                                     std::string_view ay) {
  auto k = klasorAcik(klasor);
  if (!k) return {};
  std::optional<calisma::Musteri> m = (*k)->MusteriOku(musteri);
  if (!m) return {};
  std::vector<calisma::Ay>& aylar = m->Aylar;
  // Sorting by the "YYYY-MM" text puts months in date order. stable_sort keeps equal keys in the
  // order they were read.
  std::ranges::stable_sort(aylar, {}, &calisma::Ay::Ay);
  const auto bu = std::ranges::find(aylar, ay, &calisma::Ay::Ay);
  if (bu == aylar.end()) return {};
  // A neighbour is offered only when it lacks nothing. Only the adjacent month is tried, so an
  // incomplete neighbour is not skipped over to the next complete one.
  const auto gecis = [](const calisma::Ay& a) -> std::optional<ayGecis> {
    if (!a.Eksikler().empty()) return std::nullopt;
    return ayGecis{a.Ay, stopaj::AyAdi(a.Ay)};
  };
  std::pair<std::optional<ayGecis>, std::optional<ayGecis>> komsular;
  // The first month has no previous and the last no next. Each side stays nullopt on its own.
  if (bu != aylar.begin()) komsular.first = gecis(*(bu - 1));
  if (bu + 1 != aylar.end()) komsular.second = gecis(*(bu + 1));
  return komsular;
}

gezintiVerisi gezintiOf(std::string kok, ayGezintisi gezinti) {
  return {std::move(kok), std::move(gezinti)};
}

// The sample agency is offered only off the dashboard and without a working folder. For example,
// pano false and an empty klasor give Ornekle true.
isKartlariVerisi isKartlariOf(std::string kok, std::string klasor, bool pano, bool islenmis,
                              std::int64_t kalem) {
  const bool ornekle = !pano && klasor.empty();
  return {std::move(kok), std::move(klasor), kIsKartlari, pano, ornekle, islenmis, kalem};
}

}  // namespace arayuz
