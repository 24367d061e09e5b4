/*
 * Forwards process identity, arguments, the console, starting programs and temporary folders to
 * the platform layer. Each failure becomes a temel error naming the program or folder it concerns.
 */
#include "sistem/surec.h"

#include "sistem/platform_ic.h"

namespace sistem {

std::int64_t SurecNo() { return platform::surecNo(); }

bool SurecVar(std::int64_t no) { return platform::surecVar(no); }

std::vector<std::string> Argumanlar(int argc, char** argv) {
  return platform::argumanlar(argc, argv);
}

void KonsoluUtf8Yap() { platform::konsoluUtf8Yap(); }

temel::Durum Baslat(std::span<const std::string> argumanlar) {
  // An empty list and an empty first argument both fail here, before the platform is asked.
  const std::string ad = argumanlar.empty() ? std::string() : argumanlar.front();
  if (ad.empty()) return std::unexpected(temel::Hata("start: no program named"));
  auto s = platform::baslat(argumanlar);
  if (!s) return std::unexpected(platform::hata(ad, s.error()));
  return {};
}

temel::Durum TarayicidaAc(std::string_view adres) {
  auto komut = platform::tarayiciKomutu(std::string(adres));
  // Only the Windows system-folder lookup can fail here, so the error names that folder.
  if (!komut) return std::unexpected(platform::hata("sistem klasörü", komut.error()));
  return Baslat(*komut);
}

std::string GeciciKlasor() { return platform::geciciKlasor(); }

temel::HataVeya<std::string> GeciciKlasorYap(std::string_view onek) {
  auto yol = platform::geciciKlasorYap(std::string(onek));
  // The error names the temporary folder's path, e.g. the file that TMPDIR points at.
  if (!yol) return std::unexpected(platform::hata(GeciciKlasor(), yol.error()));
  return std::move(*yol);
}

}  // namespace sistem
