/*
 * Turns the pending set of brought files into the confirm page, and provides the place table and
 * the size and month texts that the file pages use. onayGoster walks the proposals in order:
 * blocked ones go to a separate list, and each other one becomes a table row with its allowed
 * places and months. At the same time it records in `b.Sunulan` exactly what each row offered, so
 * placing can refuse any value the page did not show. The header's rule applies: this runs under
 * the upload lock, and every showing replaces the previous record. The finished data is drawn by
 * sablon::dosyaOnay.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "arayuz/klasor/dosya_ic.h"
#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"
#include "stopaj/stopaj.h"

namespace arayuz {

namespace {

// Deger is the value a form sends back and yerCoz accepts. The part before "/" is the kind name
// that yerlerOf matches against.
const std::array<yerSecenegi, 5> kYerler{{
    {"pazaryeri/trendyol", "Trendyol ekstresi", false},
    {"pazaryeri/hepsiburada", "Hepsiburada ekstresi", false},
    {"odeme/iyzico", "iyzico raporu", false},
    {"odeme/paytr", "PayTR raporu", false},
    {"banka", "Banka hesap hareketleri", false},
}};

// How many months the confirm page offers for a file whose dates did not read.
constexpr int kSunulanAySayisi = 13;

// The place a proposal points to: "banka" for a bank file, kind and party when both are
// known, else none.
std::string onerilenYer(const calisma::Oneri& o) {
  // A bank file has no party, so its place is the bare kind name, which matches the one-part
  // "banka" entry.
  if (o.Tur == uygula::TurBanka) return o.Tur.ad;
  if (!o.Tur.ad.empty() && !o.Taraf.empty()) return o.Tur.ad + "/" + o.Taraf;
  return {};
}

// The places a file of the kind may go: all of them when the kind is unknown.
std::vector<yerSecenegi> yerlerOf(const uygula::Tur& tur, std::string_view secili) {
  std::vector<yerSecenegi> yerler;
  for (const yerSecenegi& y : kYerler) {
    const std::string_view d = y.Deger;
    // With kind "odeme", only "odeme/iyzico" and "odeme/paytr" are kept. The "/" suffix stops a
    // kind from matching an entry that merely starts with the same letters. An empty kind keeps
    // all five.
    if (!tur.ad.empty() && d != tur.ad && !d.starts_with(tur.ad + "/")) continue;
    yerler.push_back({y.Deger, y.Ad, y.Deger == secili});
  }
  return yerler;
}

}  // namespace

std::span<const yerSecenegi> yerSecenekleri() { return kYerler; }

std::optional<yerCozumu> yerCoz(std::string_view deger) {
  // Only values present in the table parse, so any other form value gives none.
  if (std::ranges::find(kYerler, deger, &yerSecenegi::Deger) == kYerler.end()) return std::nullopt;
  const std::size_t bolu = deger.find('/');
  // "banka" gives kind "banka" and an empty party; "odeme/paytr" gives "odeme" and "paytr".
  if (bolu == std::string_view::npos) return yerCozumu{std::string(deger), ""};
  return yerCozumu{std::string(deger.substr(0, bolu)), std::string(deger.substr(bolu + 1))};
}

std::string boyMetni(std::int64_t bayt) {
  constexpr std::int64_t kKB = 1024;
  constexpr std::int64_t kMB = kKB * kKB;
  if (bayt < kKB) return std::to_string(bayt) + " bayt";
  // Rounded half up to whole KB: 1536 bytes gives (1536 + 512) / 1024 = 2 KB.
  if (bayt < kMB) return std::to_string((bayt + kKB / 2) / kKB) + " KB";
  // Tenths of a MiB, the half going to the even tenth.
  const std::int64_t artan = bayt % kMB * 10;
  // Worked case of 1310720 bytes (1.25 MiB): artan = 2621440, onda = 10 + 2 = 12, and kalan =
  // 524288 is exactly half. Since 12 is even it stays, giving "1,2 MB".
  std::int64_t onda = bayt / kMB * 10 + artan / kMB;
  if (const std::int64_t kalan = artan % kMB;
      2 * kalan > kMB || (2 * kalan == kMB && onda % 2 == 1))
    ++onda;
  return std::to_string(onda / 10) + "," + std::to_string(onda % 10) + " MB";
}

std::vector<std::string> sonAylar(const temel::Zaman& zaman, int adet) {
  // A zero or negative `adet` runs no iteration and gives an empty list.
  std::vector<std::string> aylar;
  for (int i = adet - 1; i >= 0; --i)
    aylar.push_back(temel::Zaman::Tarih(zaman.Yil(), zaman.Ay() - i, 1, 0, 0, 0, 0, zaman.bolge())
                        .Bicimle("2006-01"));
  return aylar;
}

// When `istek` is given, each row's place, month and numbered-name choice are read from its form
// fields t<n>, a<n> and y<n> instead of the proposal. That is how a re-shown page keeps what was
// chosen.
void KlasorYolu::onayGoster(Yazici& w, const calisma::Klasor& k, bekleyenDosyalar& b,
                            std::string hata, const Istek* istek) {
  onayVerisi v;
  v.Sahip = {b.Klasor, b.Ust, b.Sahip};
  v.Kimlik = b.Kimlik;
  v.Hata = std::move(hata);

  // For a customer, months already in its folder are offered on every row; a candidate gets none.
  std::vector<std::string> mevcutAylar;
  if (!v.Sahip.Aday())
    if (const std::optional<calisma::Musteri> m = k.MusteriOku(b.Sahip))
      for (const calisma::Ay& ay : m->Aylar) mevcutAylar.push_back(ay.Ay);
  // Cleared first so that only what this showing offers is accepted by the next placing.
  b.Sunulan.clear();

  // Only unblocked files are looked up at other customers. For a candidate the owner passed is
  // empty.
  std::vector<calisma::Aranan> arananlar;
  for (const calisma::Oneri& o : b.Oneriler)
    if (o.Engel.empty()) arananlar.push_back({o.SHA256, o.Boyut});
  const std::map<std::string, calisma::BaskaYer> baska =
      k.BaskaMusteride(v.Sahip.Aday() ? "" : b.Sahip, arananlar);

  std::vector<std::string> sonlar;  // the recent months, made once when needed
  for (std::size_t no = 0; no < b.Oneriler.size(); ++no) {
    const calisma::Oneri& o = b.Oneriler[no];
    // A blocked proposal gets no Sunulan entry, so placing accepts nothing for its row number.
    if (!o.Engel.empty()) {
      v.Engelliler.push_back(&o);
      continue;
    }
    onaySatiri s;
    // The row number is the index in Oneriler, not the row's position in the table. This keeps
    // field names tied to their proposal when blocked files are skipped.
    s.No = no;
    s.Ad = o.Ad;
    s.Boyu = boyMetni(o.Boyut);
    if (!o.Ilk.SifirMi())
      s.Tarihler = o.Ilk.Bicimle("02.01.2006") + " – " + o.Son.Bicimle("02.01.2006");
    s.Sorular = o.Sorular;
    s.Zaten = o.Durum == "ayni";
    s.AdDolu = o.Durum == "adDolu";
    if (const auto it = baska.find(o.SHA256); it != baska.end())
      s.Baska = it->second.Musteri + " müşterisinin " + stopaj::AyAdi(it->second.Ay);

    std::string yer = onerilenYer(o);
    std::string ay = o.Ay;
    if (istek != nullptr) {
      const std::string n = std::to_string(no);
      yer = istek->FormDegeri("t" + n);
      ay = istek->FormDegeri("a" + n);
      s.YeniAdSecili = istek->FormDegeri("y" + n) == "1";
    }
    s.Yerler = yerlerOf(o.Tur, yer);

    // Offered months are the file's own months, or else the 13 recent ones, plus the customer's
    // existing months, then sorted and deduplicated. The "2006-01" form sorts by time as plain
    // text.
    std::vector<std::string> aylar = o.Aylar;
    if (aylar.empty()) {
      if (sonlar.empty()) sonlar = sonAylar(simdi(), kSunulanAySayisi);
      aylar = sonlar;
    }
    aylar.insert(aylar.end(), mevcutAylar.begin(), mevcutAylar.end());
    std::ranges::sort(aylar);
    aylar.erase(std::ranges::unique(aylar).begin(), aylar.end());
    for (std::string& a : aylar) {
      std::string ad = stopaj::AyAdi(a);
      const bool secili = a == ay;
      s.Aylar.push_back({std::move(a), std::move(ad), secili});
    }

    // The record mirrors the options just built, including the empty choice's absence.
    sunulanYer& sunulan = b.Sunulan[no];
    for (const yerSecenegi& y : s.Yerler) sunulan.Yerler.insert(y.Deger);
    for (const yerSecenegi& a : s.Aylar) sunulan.Aylar.insert(a.Deger);
    sunulan.YeniAd = s.AdDolu;

    // A row with questions counts as asked; any other row counts as read from the file.
    ++(s.Sorular.empty() ? v.Okunan : v.Sorulan);
    if (!s.Baska.empty()) ++v.Baskada;
    v.Satirlar.push_back(std::move(s));
  }
  // True only when there are rows, none is blocked and every row already lies in its month.
  v.HepsiVar = !v.Satirlar.empty() && v.Engelliler.empty() &&
               std::ranges::all_of(v.Satirlar, &onaySatiri::Zaten);

  sablon::Cerceve c;
  c.SayfaAdi = "Dosyalar nereye konacak: " + b.Sahip;
  c.Klasor = b.Klasor;
  c.Iz = dosyaIzi(v.Sahip, "Yerleri onaylayın");
  goster(
      w, [&v](HtmlYazici& h, const sablon::Cerceve& cc) { sablon::dosyaOnay(h, cc, v); },
      std::move(c));
}

}  // namespace arayuz
