#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace sistem::deneme {

namespace fs = std::filesystem;

// A folder of the test's own under the system's temporary folder, removed with all
// it holds when the test ends.
class GeciciKlasor {
 public:
  GeciciKlasor() {
    std::string sablon = (fs::temp_directory_path() / "sistem-XXXXXX").string();
    if (::mkdtemp(sablon.data()) == nullptr) throw std::runtime_error("mkdtemp");
    yol_ = sablon;
  }
  GeciciKlasor(const GeciciKlasor&) = delete;
  GeciciKlasor& operator=(const GeciciKlasor&) = delete;
  ~GeciciKlasor() {
    std::error_code ec;
    fs::remove_all(yol_, ec);
  }

  const fs::path& yol() const { return yol_; }
  fs::path operator/(const fs::path& ad) const { return yol_ / ad; }

 private:
  fs::path yol_;
};

// Points TMPDIR elsewhere for as long as it lives, then restores it.
class GeciciOrtam {
 public:
  explicit GeciciOrtam(const std::string& deger) {
    if (const char* eski = std::getenv("TMPDIR")) eski_ = eski;
    ::setenv("TMPDIR", deger.c_str(), 1);
  }
  GeciciOrtam(const GeciciOrtam&) = delete;
  GeciciOrtam& operator=(const GeciciOrtam&) = delete;
  ~GeciciOrtam() {
    if (eski_)
      ::setenv("TMPDIR", eski_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> eski_;
};

inline void dosyaYaz(const fs::path& yol, const std::string& icerik) {
  std::ofstream(yol, std::ios::binary) << icerik;
}

inline std::string dosyaOku(const fs::path& yol) {
  std::ifstream f(yol, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Every entry below a folder, links not followed: a folder as "/", a link as "->" and
// its target, a file as its contents, anything else as "?". Two equal pictures mean
// nothing was made, removed, renamed or written.
inline std::map<std::string, std::string> resim(const fs::path& kok) {
  std::map<std::string, std::string> r;
  for (const auto& g : fs::recursive_directory_iterator(kok)) {
    const std::string ad = fs::relative(g.path(), kok).string();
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
