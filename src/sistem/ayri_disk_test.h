#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Disks of a test's own that fail as a user's do when full or read-only. The tests run
// as root here, where no permission stops a write; so on Linux a second copy of the test
// program takes a user and mount namespace of its own, mounts a small in-memory file
// system there and may make it read-only. Its mounts end with it.
namespace sistem::deneme {

// In the second program, before anything else: moves it into namespaces of its own. The
// reason when that cannot be done (another system, user namespaces switched off), else
// nothing.
std::optional<std::string> KendiBaglamalari();
// Mounts an in-memory file system of `bayt` bytes on the folder, with what the folder
// held copied onto it; the reason of a failure.
std::optional<std::string> KucukDiskBagla(const std::filesystem::path& klasor, std::size_t bayt);
// Makes the file system mounted on the folder read-only; the reason of a failure.
std::optional<std::string> SaltOkunurYap(const std::filesystem::path& klasor);
// Writes the file until its disk takes no more.
void DiskiDoldur(const std::filesystem::path& dosya);
// What of the system's own words for these disks, and of a temporary file's name beside
// "ozet.json", a text meant for the user holds; empty when it holds none.
std::vector<std::string_view> SistemSozleri(std::string_view metin);

// What the second program reported: the reason it could not make its disks, or the text
// it gave back.
struct AyriSonuc {
  std::optional<std::string> Atla;
  std::string Metin;
};

// Runs the disabled test `test` of this program as a second program whose folder is
// `klasor` (it reads it with AyriKlasor) and waits for it; a failure of the test or of
// its start fails the calling test.
AyriSonuc AyriCalistir(std::string_view test, const std::filesystem::path& klasor);
// In the second program: its folder, which outlives it, and its two ways of reporting.
std::filesystem::path AyriKlasor();
void AyriAtla(std::string_view neden);
void AyriBildir(std::string_view metin);

}  // namespace sistem::deneme
