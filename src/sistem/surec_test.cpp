#include "sistem/surec.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "sistem/gecici_test.h"

namespace sistem {
namespace {

using deneme::dosyaYaz;
namespace fs = std::filesystem;

TEST(Surec, KnowsItselfAndTellsAnEndedProcessFromALivingOne) {
  EXPECT_EQ(SurecNo(), ::getpid());
  EXPECT_TRUE(SurecVar(SurecNo()));
  // The first process exists, even where this user may not signal it.
  EXPECT_TRUE(SurecVar(1));

  const pid_t cocuk = ::fork();
  ASSERT_GE(cocuk, 0);
  if (cocuk == 0) ::_exit(0);
  int durum = 0;
  ASSERT_EQ(::waitpid(cocuk, &durum, 0), cocuk);
  EXPECT_FALSE(SurecVar(cocuk));

  // 0 and the negative ids stand for groups of processes; none of them is one process.
  for (const std::int64_t no :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{-2}, std::int64_t{1} << 40})
    EXPECT_FALSE(SurecVar(no)) << no;
}

TEST(GeciciKlasorYap, MakesAnOwnerOnlyFolderOfAUniqueNameInTheTemporaryFolder) {
  deneme::GeciciKlasor g;
  const deneme::GeciciOrtam ortam(g.yol().string());
  EXPECT_EQ(GeciciKlasor(), g.yol().string());

  auto bir = GeciciKlasorYap("norvak-deneme-");
  auto iki = GeciciKlasorYap("norvak-deneme-");
  ASSERT_TRUE(bir) << bir.error().Metin();
  ASSERT_TRUE(iki) << iki.error().Metin();
  EXPECT_NE(*bir, *iki);
  for (const std::string& s : {*bir, *iki}) {
    const fs::path yol(s);
    EXPECT_EQ(yol.parent_path(), g.yol());
    EXPECT_TRUE(yol.filename().string().starts_with("norvak-deneme-")) << yol;
    EXPECT_GT(yol.filename().string().size(), std::string("norvak-deneme-").size());
    struct stat st {};
    ASSERT_EQ(::lstat(yol.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
  }
}

TEST(GeciciKlasorYap, FailsWhereTheTemporaryFolderIsNoFolder) {
  deneme::GeciciKlasor g;
  dosyaYaz(g / "dosya", "");
  const deneme::GeciciOrtam ortam((g / "dosya").string());
  auto yol = GeciciKlasorYap("norvak-deneme-");
  ASSERT_FALSE(yol);
  EXPECT_EQ(yol.error().Metin(), "mkdir " + (g / "dosya").string() + ": Not a directory");
}

TEST(GeciciKlasor, IsTmpWithoutTMPDIR) {
  const deneme::GeciciOrtam ortam("");
  EXPECT_EQ(GeciciKlasor(), "/tmp");
}

}  // namespace
}  // namespace sistem
