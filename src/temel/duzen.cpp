#include "temel/duzen.h"

#include <array>
#include <optional>

namespace temel {
namespace {

using enum DuzenOgesi;

struct Sabit {
  std::string_view metin;
  DuzenOgesi oge;
  int ofsetAlanlari = 0;
  bool ofsetIkiNoktali = false;
};

// Tried in this order at each place of the layout; where one text begins another, the
// longer stands first.
constexpr Sabit kSabitler[] = {
    {"January", AyAdi},
    {"Jan", AyAdiKisa},
    {"Monday", HaftaGunu},
    {"Mon", HaftaGunuKisa},
    {"MST", BolgeAdi},
    {"01", AyIkiHane},
    {"02", GunIkiHane},
    {"03", Saat12IkiHane},
    {"04", DakikaIkiHane},
    {"05", SaniyeIkiHane},
    {"06", YilIkiHane},
    {"002", YilinGunu},
    {"15", Saat},
    {"1", Ay},
    {"2006", Yil},
    {"2", Gun},
    {"_2", GunBosluklu},
    {"__2", YilinGunuBosluklu},
    {"3", Saat12},
    {"4", Dakika},
    {"5", Saniye},
    {"PM", OgledenSonra},
    {"pm", OgledenSonraKucuk},
    {"-070000", Ofset, 3, false},
    {"-07:00:00", Ofset, 3, true},
    {"-0700", Ofset, 2, false},
    {"-07:00", Ofset, 2, true},
    {"-07", Ofset, 1, false},
    {"Z070000", OfsetZ, 3, false},
    {"Z07:00:00", OfsetZ, 3, true},
    {"Z0700", OfsetZ, 2, false},
    {"Z07:00", OfsetZ, 2, true},
    {"Z07", OfsetZ, 1, false},
};

// The characters an element can begin with; elsewhere the layout is literal.
constexpr auto kBaslangiclar = [] {
  std::array<bool, 256> a{};
  for (const Sabit& s : kSabitler) a[static_cast<unsigned char>(s.metin[0])] = true;
  a['.'] = a[','] = true;  // fractions
  return a;
}();

bool rakamMi(std::string_view s, std::size_t i) {
  return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

// Whether the element may stand before what follows it: "Jan" and "Mon" are words of
// their own only when no lower-case letter goes on, and "_2006" is no padded day.
bool yeriUygun(DuzenOgesi oge, std::string_view sonrasi) {
  switch (oge) {
    case AyAdiKisa:
    case HaftaGunuKisa:
      return sonrasi.empty() || sonrasi[0] < 'a' || sonrasi[0] > 'z';
    case GunBosluklu:
      return !sonrasi.starts_with("006");
    default:
      return true;
  }
}

// A fraction: "." or "," and a run of one digit, 0 or 9, that no other digit follows.
std::optional<DuzenParcasi> kesir(std::string_view kalan) {
  if (kalan.size() < 2 || (kalan[0] != '.' && kalan[0] != ',') ||
      (kalan[1] != '0' && kalan[1] != '9'))
    return std::nullopt;
  std::size_t son = 1;
  while (son < kalan.size() && kalan[son] == kalan[1]) ++son;
  if (rakamMi(kalan, son)) return std::nullopt;
  DuzenParcasi p{kalan[1] == '0' ? Kesir : KesirKirpik, kalan.substr(0, son)};
  p.kesirHanesi = static_cast<int>(son - 1);
  return p;
}

std::optional<DuzenParcasi> oge(std::string_view kalan) {
  if (!kBaslangiclar[static_cast<unsigned char>(kalan[0])]) return std::nullopt;
  if (auto p = kesir(kalan)) return p;
  for (const Sabit& s : kSabitler) {
    if (kalan.starts_with(s.metin) && yeriUygun(s.oge, kalan.substr(s.metin.size()))) {
      DuzenParcasi p{s.oge, kalan.substr(0, s.metin.size())};
      p.ofsetAlanlari = s.ofsetAlanlari;
      p.ofsetIkiNoktali = s.ofsetIkiNoktali;
      return p;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<DuzenParcasi> DuzenParcala(std::string_view duzen) {
  std::vector<DuzenParcasi> parcalar;
  parcalar.reserve(duzen.size());  // never more pieces than characters
  std::size_t metinBasi = 0;
  auto metniBitir = [&](std::size_t son) {
    if (son > metinBasi) parcalar.push_back({Metin, duzen.substr(metinBasi, son - metinBasi)});
  };
  for (std::size_t i = 0; i < duzen.size();) {
    if (auto p = oge(duzen.substr(i))) {
      metniBitir(i);
      parcalar.push_back(*p);
      i += p->metin.size();
      metinBasi = i;
    } else {
      ++i;
    }
  }
  metniBitir(duzen.size());
  return parcalar;
}

}  // namespace temel
