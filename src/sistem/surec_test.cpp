/*
 * Tests process identity, the check for whether a process exists, and temporary folders.
 * bitenSurec starts a child that ends at once and waits for it, so its id no longer names a living
 * process. The temporary-folder tests point the folder at a fresh test folder through GeciciOrtam.
 * They then check unique names, owner-only permissions, the error text when the folder is a file,
 * and the /tmp default.
 */
#include "sistem/surec.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "sistem/gecici_test.h"
#include "sistem/kok.h"

namespace sistem {
namespace {

using deneme::dosyaYaz;
namespace fs = std::filesystem;

// Starts a process that ends at once, waits for it and returns its id.
std::int64_t bitenSurec() {
#ifdef _WIN32
  wchar_t program[MAX_PATH];
  EXPECT_GT(GetModuleFileNameW(nullptr, program, MAX_PATH), 0u);
  // The test program runs itself only to list its tests, which ends at once.
  std::wstring komut = L"\"" + std::wstring(program) + L"\" --gtest_list_tests";
  STARTUPINFOW baslangic{};
  baslangic.cb = sizeof baslangic;
  PROCESS_INFORMATION p{};
  if (!CreateProcessW(program, komut.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &baslangic, &p)) {
    ADD_FAILURE() << "CreateProcessW " << GetLastError();
    return 0;
  }
  // Both handles are closed after the wait, so nothing keeps the ended process listed.
  WaitForSingleObject(p.hProcess, INFINITE);
  CloseHandle(p.hThread);
  CloseHandle(p.hProcess);
  return p.dwProcessId;
#else
  const pid_t cocuk = ::fork();
  // _exit skips exit handlers and teardown of the state copied from the parent.
  if (cocuk == 0) ::_exit(0);
  int durum = 0;
  // Reaping removes the zombie; without it the id would still exist and SurecVar would say true.
  EXPECT_EQ(::waitpid(cocuk, &durum, 0), cocuk);
  return cocuk;
#endif
}

TEST(Surec, KnowsItselfAndTellsAnEndedProcessFromALivingOne) {
#ifdef _WIN32
  EXPECT_EQ(SurecNo(), GetCurrentProcessId());
#else
  EXPECT_EQ(SurecNo(), ::getpid());
  // The first process exists, even where this user may not signal it.
  EXPECT_TRUE(SurecVar(1));
#endif
  EXPECT_TRUE(SurecVar(SurecNo()));

  const std::int64_t biten = bitenSurec();
  ASSERT_GT(biten, 0);
  // Holds only while the system has not given the ended id to a new process.
  EXPECT_FALSE(SurecVar(biten));

  // 0 and the negative ids stand for groups of processes; none of them is one process.
  for (const std::int64_t no :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{-2}, std::int64_t{1} << 40})
    EXPECT_FALSE(SurecVar(no)) << no;
}

TEST(GeciciKlasorYap, MakesAnOwnerOnlyFolderOfAUniqueNameInTheTemporaryFolder) {
  deneme::GeciciKlasor g;
  // Folders made below land inside the test folder, where they can be inspected and removed.
  const deneme::GeciciOrtam ortam(g.yol().string());
  EXPECT_EQ(GeciciKlasor(), g.yol().string());

  auto bir = GeciciKlasorYap("norvak-deneme-");
  auto iki = GeciciKlasorYap("norvak-deneme-");
  ASSERT_TRUE(bir) << bir.error().Metin();
  ASSERT_TRUE(iki) << iki.error().Metin();
  // The same prefix twice must still give two names through the random suffix.
  EXPECT_NE(*bir, *iki);
  auto ust = Kok::Ac(g.yol().string());
  ASSERT_TRUE(ust) << ust.error().Metin();
  for (const std::string& s : {*bir, *iki}) {
    const fs::path yol(s);
    EXPECT_EQ(yol.parent_path(), g.yol());
    const std::string ad = yol.filename().string();
    EXPECT_TRUE(ad.starts_with("norvak-deneme-")) << yol;
    EXPECT_GT(ad.size(), std::string("norvak-deneme-").size());
    auto b = ust->Bilgi(ad);
    ASSERT_TRUE(b) << b.error().Metin();
    EXPECT_EQ(b->Tur, Tur::Klasor);
    EXPECT_TRUE(b->Benim);
#ifndef _WIN32
    struct stat st {};
    ASSERT_EQ(::lstat(yol.c_str(), &st), 0);
    // 07777 keeps the permission and setuid, setgid and sticky bits and drops the type, so only
    // exactly 0700 passes.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
#endif
  }
}

TEST(GeciciKlasorYap, FailsWhereTheTemporaryFolderIsNoFolder) {
  deneme::GeciciKlasor g;
  dosyaYaz(g / "dosya", "");
  // A folder cannot be made inside a regular file, and the message shows the path GeciciKlasorYap
  // passed on.
  const deneme::GeciciOrtam ortam((g / "dosya").string());
  auto yol = GeciciKlasorYap("norvak-deneme-");
  ASSERT_FALSE(yol);
  EXPECT_EQ(yol.error().Metin(),
            (g / "dosya").string() +
                " bir klasör değil ya da yolundaki bir öğe klasör değil; yolu denetleyin");
}

#ifndef _WIN32
TEST(GeciciKlasor, IsTmpWithoutTMPDIR) {
  // With TMPDIR empty, the fallback is expected.
  const deneme::GeciciOrtam ortam("");
  EXPECT_EQ(GeciciKlasor(), "/tmp");
}
#endif

}  // namespace
}  // namespace sistem
