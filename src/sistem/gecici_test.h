#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "temel/zaman.h"

// Test support shared by the packages whose tests work on real folders: a folder of the
// test's own, files in it, links where the system can show them, and a picture of it all.
namespace sistem::deneme {

namespace fs = std::filesystem;

// The path of a UTF-8 text, and the UTF-8 text of a path: on Windows a narrow path is in
// the machine's code page.
inline fs::path Utf8Yol(std::string_view metin) {
  return fs::path(std::u8string(metin.begin(), metin.end()));
}
inline std::string Utf8(const fs::path& yol) {
  const std::u8string metin = yol.generic_u8string();
  return {metin.begin(), metin.end()};
}

// A folder of the test's own under the system's temporary folder, removed with all
// it holds when the test ends.
class GeciciKlasor {
 public:
  GeciciKlasor();
  GeciciKlasor(const GeciciKlasor&) = delete;
  GeciciKlasor& operator=(const GeciciKlasor&) = delete;
  ~GeciciKlasor() {
    std::error_code ec;
    fs::remove_all(yol_, ec);
  }

  const fs::path& yol() const { return yol_; }
  // A text names a path in UTF-8, as the program's own paths do.
  fs::path operator/(const char* ad) const { return yol_ / Utf8Yol(ad); }
  fs::path operator/(const std::string& ad) const { return yol_ / Utf8Yol(ad); }
  fs::path operator/(const fs::path& ad) const { return yol_ / ad; }

 private:
  fs::path yol_;
};

inline void dosyaYaz(const fs::path& yol, const std::string& icerik) {
  std::ofstream(yol, std::ios::binary) << icerik;
}

inline std::string dosyaOku(const fs::path& yol) {
  std::ifstream f(yol, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Why links cannot be shown on this system, or nothing where they can: a test that makes
// links skips with this reason. Wine keeps no Windows links (reparse points); it shows
// the Unix links in its folders as the entries they point to.
std::optional<std::string> BaglantisizNeden();

// A symbolic link at `yol` to `hedef` (relative to the link's folder, or absolute), to a
// file or to a folder; Windows tells the two apart when the link is made. Where links
// cannot be shown they throw BaglantiYok.
void BaglantiYap(const fs::path& hedef, const fs::path& yol);
void KlasorBaglantisiYap(const fs::path& hedef, const fs::path& yol);

struct BaglantiYok : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The rows of a table test that make links, where links cannot be shown: each is left
// out, and once the other rows have run the test ends as skipped, naming them with the
// reason.
class BaglantiliSatirlar {
 public:
  // Runs a row's preparation; false when it would make a link here, and the row is left
  // out.
  bool Kur(std::string_view satir, const std::function<void()>& kur);
  // Skips the test when a row was left out; called once the rows have run.
  void Bitir() const;

 private:
  std::string neden_;
  std::string satirlar_;
};

// Why a folder's access cannot be denied to this test, or nothing where it can; then
// ErisimiKapat denies every access to the folder, through its modes or its access list,
// and ErisimiAc gives it back.
std::optional<std::string> ErisimsizNeden();
void ErisimiKapat(const fs::path& klasor);
void ErisimiAc(const fs::path& klasor);

// Sets a file's last modification time, to the step the system keeps.
void DegisimKur(const fs::path& yol, temel::Zaman zaman);

// Every entry below a folder, links not followed: a folder as "/", a link as "->" and
// its target, a file as its contents, anything else as "?". Two equal pictures mean
// nothing was made, removed, renamed or written.
inline std::map<std::string, std::string> resim(const fs::path& kok) {
  std::map<std::string, std::string> r;
  for (const auto& g : fs::recursive_directory_iterator(kok)) {
    const std::string ad = Utf8(fs::relative(g.path(), kok));
    if (g.is_symlink())
      r[ad] = "-> " + fs::read_symlink(g.path()).string();
    else if (g.is_directory())
      r[ad] = "/";
    else if (g.is_regular_file())
      r[ad] = dosyaOku(g.path());
    else
      r[ad] = "?";
  }
  return r;
}

}  // namespace sistem::deneme
