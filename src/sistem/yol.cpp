/*
 * Platform-neutral path helpers over the platform layer: they join, clean, split and test paths by
 * the platform's separators, make a chain of folders, and read files in chunks or up to a limit.
 * Platform failures become errors naming the path through platform::hata. Drive and network
 * prefixes apply only where the separator is a backslash.
 */
#include <system_error>
#include <vector>

#include "sistem/kok.h"
#include "sistem/okuma_ic.h"
#include "sistem/platform_ic.h"

namespace sistem {

namespace {

// Closes a file of the user's on every way out of a read.
struct Kapatici {
  Tutamak t;
  // The close's result is dropped, since a destructor cannot report it.
  ~Kapatici() { (void)platform::kapat(t); }
};

// The letter of a Windows drive.
bool surucuHarfi(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

// A separator goes in only when ust is non-empty and does not already end in one. On Windows,
// ("C:\a", "b") gives "C:\a\b" and ("", "b") gives "b".
std::string YolBirlestir(std::string_view ust, std::string_view ad) {
  std::string yol(ust);
  if (!yol.empty() && !platform::ayiracMi(yol.back())) yol += platform::ayirac();
  yol += ad;
  return yol;
}

std::string YolTemizle(std::string_view yol) {
  std::string sonuc;
  // What no ".." may take away: a drive and, for a network path, its two separators.
  if (platform::ayirac() == '\\') {
    // For "C:\a\..\b" the drive is set aside and the rest is cleaned as a rooted path, giving
    // "C:\b".
    if (yol.size() >= 2 && surucuHarfi(yol[0]) && yol[1] == ':') {
      sonuc = yol.substr(0, 2);
      yol.remove_prefix(2);
    } else if (yol.size() >= 3 && platform::ayiracMi(yol[0]) && platform::ayiracMi(yol[1]) &&
               !platform::ayiracMi(yol[2])) {
      // This separator and the one the root adds keep a network path's two: "\\srv\share\x\..\y"
      // gives "\\srv\share\y".
      sonuc.push_back(platform::ayirac());
    }
  }
  const bool kokten = !yol.empty() && platform::ayiracMi(yol.front());
  std::vector<std::string_view> ogeler;
  std::size_t i = 0;
  while (i < yol.size()) {
    while (i < yol.size() && platform::ayiracMi(yol[i])) ++i;
    std::size_t son = i;
    while (son < yol.size() && !platform::ayiracMi(yol[son])) ++son;
    const std::string_view oge = yol.substr(i, son - i);
    i = son;
    if (oge.empty() || oge == ".") continue;
    // A ".." cancels the element before it. At the root it is dropped ("\..\a" gives "\a"). In a
    // relative path it stays once nothing is left to cancel ("a\..\..\b" gives "..\b").
    if (oge == ".." && !ogeler.empty() && ogeler.back() != "..")
      ogeler.pop_back();
    else if (oge != ".." || !kokten)
      ogeler.push_back(oge);
  }
  if (kokten) sonuc.push_back(platform::ayirac());
  for (std::size_t j = 0; j < ogeler.size(); ++j) {
    if (j > 0) sonuc.push_back(platform::ayirac());
    sonuc += ogeler[j];
  }
  if (ogeler.empty() && !kokten) sonuc += ".";
  return sonuc;
}

bool YolMutlak(std::string_view yol) {
  if (platform::ayirac() != '\\') return !yol.empty() && platform::ayiracMi(yol.front());
  // On Windows only a drive followed by a separator, or two leading separators, makes a path
  // absolute; "C:x" and "\x" do not.
  if (yol.size() >= 3 && surucuHarfi(yol[0]) && yol[1] == ':' && platform::ayiracMi(yol[2]))
    return true;
  return yol.size() >= 2 && platform::ayiracMi(yol[0]) && platform::ayiracMi(yol[1]);
}

std::pair<std::string, std::string> YolAyir(std::string_view yol) {
  std::size_t bas = yol.size();
  while (bas > 0 && !platform::ayiracMi(yol[bas - 1])) --bas;
  // son backs over the separators before the name but stops at 1, so a root stays whole: "\a\\b"
  // gives ("\a", "b"), "\b" gives ("\", "b") and "b" gives ("", "b").
  std::size_t son = bas;
  while (son > 1 && platform::ayiracMi(yol[son - 1])) --son;
  return {std::string(yol.substr(0, son)), std::string(yol.substr(bas))};
}

temel::Durum KlasorleriYap(const std::string& yol, unsigned izin) {
  if (auto b = platform::yolBilgisi(yol)) {
    if (b->Tur == Tur::Klasor) return {};
    return std::unexpected(platform::hata(yol, {&KlasorDegil}));
  }
  // The parent is the path up to the separators before its last element.
  std::size_t son = yol.size();
  while (son > 0 && platform::ayiracMi(yol[son - 1])) --son;
  std::size_t bas = son;
  while (bas > 0 && !platform::ayiracMi(yol[bas - 1])) --bas;
  // The parent is made first. When no separator comes before the last element, or only a leading
  // one, there is no parent to make.
  if (bas > 1) TEMEL_DENE(KlasorleriYap(yol.substr(0, bas - 1), izin));

  auto s = platform::klasorYap(yol, izin);
  if (!s) {
    // Someone else may have made it meanwhile.
    if (auto b = platform::yolBilgisi(yol); b && b->Tur == Tur::Klasor) return {};
    return std::unexpected(platform::hata(yol, s.error()));
  }
  return {};
}

temel::HataVeya<Bilgi> YolBilgisi(const std::string& yol) {
  auto b = platform::yolBilgisi(yol);
  if (!b) return std::unexpected(platform::hata(yol, b.error()));
  return *b;
}

std::string AcilanYol(std::string_view yol) { return platform::acilanYol(yol); }

temel::HataVeya<std::string> TamYol(const std::string& yol) {
  auto m = platform::tamYol(yol);
  if (!m) return std::unexpected(platform::hata(yol, m.error()));
  return std::move(*m);
}

temel::HataVeya<std::string> ProgramYolu() {
  auto yol = platform::programYolu();
  if (!yol) return std::unexpected(platform::hata("program", yol.error()));
  return std::move(*yol);
}

temel::Durum ParcaParcaOku(const std::string& yol,
                           const std::function<void(std::string_view)>& parca) {
  auto t = platform::okumayaAc(yol);
  if (!t) return std::unexpected(platform::hata(yol, t.error()));
  // `parca` may throw; the file is closed all the same.
  const Kapatici kapatici{*t};
  // Chunks are 64 KiB. The buffer is reused, so each view passed to parca is valid only during
  // that call.
  std::string tampon(std::size_t{1} << 16, '\0');
  for (;;) {
    auto n = platform::oku(kapatici.t, tampon.data(), tampon.size());
    if (!n) return std::unexpected(platform::hata(yol, n.error()));
    if (*n == 0) return {};
    parca(std::string_view(tampon.data(), *n));
  }
}

temel::HataVeya<std::string> SinirliOku(const std::string& yol, std::size_t sinir) {
  auto t = platform::okumayaAc(yol);
  if (!t) return std::unexpected(platform::hata(yol, t.error()));
  const Kapatici kapatici{*t};
  const auto bilgi = platform::tutamakBilgisi(kapatici.t);
  std::string baytlar;
  // The size read from the open handle is passed on when it is known, and 0 otherwise; failing to
  // read it is no error here.
  TEMEL_DENE(sinirliOku(kapatici.t, yol, sinir, bilgi ? bilgi->Boyut : 0, baytlar));
  return baytlar;
}

}  // namespace sistem
