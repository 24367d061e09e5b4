#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>
#include <shellapi.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "sistem/platform_ic.h"
#include "sistem/windows/kullanici_ic.h"
#include "sistem/windows/metin_ic.h"

namespace sistem::windows {

namespace {

// The token's user and the default owner of what it creates (an administrator's files
// may belong to the administrators' group), read once.
struct Kimlikler {
  std::vector<BYTE> kullanici;
  std::vector<BYTE> sahip;
};

std::vector<BYTE> tokenBilgisi(HANDLE token, TOKEN_INFORMATION_CLASS sinif) {
  DWORD boy = 0;
  GetTokenInformation(token, sinif, nullptr, 0, &boy);
  std::vector<BYTE> tampon(boy);
  if (boy == 0 || !GetTokenInformation(token, sinif, tampon.data(), boy, &boy)) return {};
  return tampon;
}

std::vector<BYTE> sidKopyasi(PSID sid) {
  if (sid == nullptr || !IsValidSid(sid)) return {};
  const auto* bas = static_cast<const BYTE*>(sid);
  return {bas, bas + GetLengthSid(sid)};
}

const Kimlikler& kimlikler() {
  static const Kimlikler k = [] {
    Kimlikler sonuc;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return sonuc;
    const auto kullanici = tokenBilgisi(token, TokenUser);
    if (!kullanici.empty())
      sonuc.kullanici = sidKopyasi(reinterpret_cast<const TOKEN_USER*>(kullanici.data())->User.Sid);
    const auto sahip = tokenBilgisi(token, TokenOwner);
    if (!sahip.empty())
      sonuc.sahip = sidKopyasi(reinterpret_cast<const TOKEN_OWNER*>(sahip.data())->Owner);
    CloseHandle(token);
    return sonuc;
  }();
  return k;
}

bool ayni(PSID sid, const std::vector<BYTE>& bilinen) {
  return !bilinen.empty() &&
         EqualSid(sid, const_cast<PSID>(static_cast<const void*>(bilinen.data())));
}

}  // namespace

bool Benim(HANDLE t) {
  PSID sahip = nullptr;
  PSECURITY_DESCRIPTOR tanim = nullptr;
  if (GetSecurityInfo(t, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &sahip, nullptr, nullptr,
                      nullptr, &tanim) != ERROR_SUCCESS)
    return false;
  const Kimlikler& k = kimlikler();
  const bool benim = sahip != nullptr && (ayni(sahip, k.kullanici) || ayni(sahip, k.sahip));
  LocalFree(tanim);
  return benim;
}

platform::Sonuc<std::wstring> YalnizBenTanimi() {
  const Kimlikler& k = kimlikler();
  LPWSTR metin = nullptr;
  if (k.kullanici.empty() ||
      !ConvertSidToStringSidW(const_cast<PSID>(static_cast<const void*>(k.kullanici.data())),
                              &metin))
    return std::unexpected(platform::Sorun{&IzinYok});
  // A protected list with one entry: full access for this user, inherited below.
  std::wstring tanim = L"D:P(A;OICI;FA;;;" + std::wstring(metin) + L")";
  LocalFree(metin);
  return tanim;
}

}  // namespace sistem::windows

namespace sistem::platform {

std::string geciciKlasor() {
  wchar_t tampon[MAX_PATH + 1];
  const DWORD n = GetTempPathW(MAX_PATH + 1, tampon);
  if (n == 0 || n > MAX_PATH) return "C:\\Windows\\Temp";
  std::string yol = windows::Daralt(std::wstring_view(tampon, n));
  // The system gives it with a separator at the end; the root of a drive keeps its own.
  while (yol.size() > 3 && ayiracMi(yol.back())) yol.pop_back();
  return yol;
}

Sonuc<std::string> geciciKlasorYap(const std::string& onek) {
  auto tanim = windows::YalnizBenTanimi();
  if (!tanim) return std::unexpected(tanim.error());
  PSECURITY_DESCRIPTOR sd = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(tanim->c_str(), SDDL_REVISION_1, &sd,
                                                            nullptr))
    return std::unexpected(sorun(GetLastError()));
  SECURITY_ATTRIBUTES nitelik{sizeof nitelik, sd, FALSE};
  const std::string ust = geciciKlasor();
  // No system call chooses the name here: a random one, tried afresh while it is taken.
  std::random_device rastgele;
  Sonuc<std::string> sonuc = std::unexpected(Sorun{&ZatenVar});
  for (int deneme = 0; deneme < 100; ++deneme) {
    std::string ek;
    for (int i = 0; i < 12; ++i) ek += "0123456789abcdefghijklmnopqrstuvwxyz"[rastgele() % 36];
    const std::string yol = YolBirlestir(ust, onek + ek);
    if (CreateDirectoryW(windows::Genislet(yol).c_str(), &nitelik)) {
      sonuc = yol;
      break;
    }
    const DWORD kod = GetLastError();
    if (kod != ERROR_ALREADY_EXISTS) {
      sonuc = std::unexpected(
          kod == ERROR_PATH_NOT_FOUND || kod == ERROR_DIRECTORY ? Sorun{&KlasorDegil} : sorun(kod));
      break;
    }
  }
  LocalFree(sd);
  return sonuc;
}

std::vector<std::string> argumanlar(int /*argc*/, char** /*argv*/) {
  std::vector<std::string> sonuc;
  int n = 0;
  wchar_t** genis = CommandLineToArgvW(GetCommandLineW(), &n);
  if (genis == nullptr) return sonuc;
  for (int i = 1; i < n; ++i) sonuc.push_back(windows::Daralt(genis[i]));
  LocalFree(genis);
  return sonuc;
}

void konsoluUtf8Yap() {
  SetConsoleOutputCP(CP_UTF8);
  SetConsoleCP(CP_UTF8);
}

Tutamak standartTutamak(int akis) {
  return reinterpret_cast<Tutamak>(GetStdHandle(akis == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE));
}

Sonuc<void> metinYaz(Tutamak tutamak, std::string_view metin) {
  const auto t = reinterpret_cast<HANDLE>(tutamak);
  // The C runtime hands a console each byte as a character of its code page, which
  // garbles UTF-8 even where that page is UTF-8; in UTF-16 every letter reads right.
  if (DWORD kip = 0; !GetConsoleMode(t, &kip)) return yaz(tutamak, metin);
  const std::wstring genis = windows::Genislet(metin);
  for (std::wstring_view kalan = genis; !kalan.empty();) {
    DWORD yazilan = 0;
    const auto parca = static_cast<DWORD>(std::min<std::size_t>(kalan.size(), 1u << 14));
    if (!WriteConsoleW(t, kalan.data(), parca, &yazilan, nullptr))
      return std::unexpected(sorun(GetLastError()));
    if (yazilan == 0) return std::unexpected(sorun(ERROR_WRITE_FAULT));
    kalan.remove_prefix(yazilan);
  }
  return {};
}

std::int64_t surecNo() { return GetCurrentProcessId(); }

bool surecVar(std::int64_t no) {
  if (no < 1 || no > std::numeric_limits<DWORD>::max()) return false;
  const HANDLE t = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(no));
  if (t != nullptr) {
    // A process that ended lives on while anyone holds a handle of it.
    DWORD kod = 0;
    const bool calisiyor = !GetExitCodeProcess(t, &kod) || kod == STILL_ACTIVE;
    CloseHandle(t);
    return calisiyor;
  }
  // An id of no process is an invalid parameter; any other refusal is of a process that
  // exists.
  return GetLastError() != ERROR_INVALID_PARAMETER;
}

}  // namespace sistem::platform
