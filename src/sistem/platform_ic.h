#pragma once

// The seam between the confined root and the operating system. Everything above it
// (path checks, the walk from the root, messages, sorting, the guarded read's rules) is
// shared; everything below it is one system's calls, in a file set of its own.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sistem/kok.h"
#include "temel/hata.h"

namespace sistem::platform {

// A failed system call.
using Sorun = Ariza;

// The failure of this system's error code (errno, or a Windows error code).
Sorun sorun(std::int64_t kod);

template <class T>
using Sonuc = std::expected<T, Sorun>;

// The error callers see: the sentence about the path as they gave it.
temel::Hata hata(std::string_view yol, const Sorun& sorun);

// Paths of the user's, following links.
Sonuc<Tutamak> klasorAc(const std::string& yol);
Sonuc<Bilgi> yolBilgisi(const std::string& yol);
Sonuc<void> klasorYap(const std::string& yol, unsigned izin);
bool ayiracMi(char c);
// The separator this system writes between the elements of a path.
char ayirac();

// Whether the system takes a path element as the plain name of an entry: Windows reads
// some names as devices, streams or paths of another kind.
bool duzAdMi(std::string_view ad);
// The path naming the entry the system opens by it: Windows drops the dots and spaces
// that end an element.
std::string acilanYol(std::string_view yol);
Sonuc<std::string> programYolu();
// The path made absolute against the current folder by this system's rules, cleaned.
Sonuc<std::string> tamYol(const std::string& yol);
Sonuc<Tutamak> okumayaAc(const std::string& yol);

// The system's temporary folder as the environment names it, and a new folder in it whose
// name is the prefix and a unique suffix, open to its owner alone; its path comes back.
std::string geciciKlasor();
Sonuc<std::string> geciciKlasorYap(const std::string& onek);

// The running program's process, and whether a process of that id exists.
std::int64_t surecNo();
bool surecVar(std::int64_t no);

// The program's arguments after its own name, in UTF-8, and the console told of UTF-8.
std::vector<std::string> argumanlar(int argc, char** argv);
void konsoluUtf8Yap();

// The program's standard output (1) or error (2).
Tutamak standartTutamak(int akis);
// Writes UTF-8 text: to a console of Windows as UTF-16, which it shows whatever its code
// page; elsewhere, and to a pipe or a file, its bytes as they are.
Sonuc<void> metinYaz(Tutamak tutamak, std::string_view metin);

// Starts the program named by argumanlar[0] with the arguments as they stand, not
// waiting for it; it is reaped when it ends.
Sonuc<void> baslat(std::span<const std::string> argumanlar);

// The program and arguments that open the address in the user's browser.
Sonuc<std::vector<std::string>> tarayiciKomutu(const std::string& adres);

// The processors the calling thread may run on, and binding it to some of them.
Sonuc<std::vector<std::size_t>> islemciler();
Sonuc<void> islemcilereBagla(std::span<const std::size_t> islemciler);

// One entry by name inside an open folder. `ad` is a single checked element; a link
// there is never followed.
Sonuc<Tutamak> altKlasorAc(Tutamak ust, const std::string& ad);
Sonuc<Bilgi> girdiBilgisi(Tutamak ust, const std::string& ad);
Sonuc<void> altKlasorYap(Tutamak ust, const std::string& ad, unsigned izin);
Sonuc<Tutamak> dosyaOlustur(Tutamak ust, const std::string& ad, unsigned izin);
// As dosyaOlustur, the file held until its handle is closed: tutulmuyorsaSil, in any
// process, finds it held. A file lost to tutulmuyorsaSil while it was made gives the
// kind ZatenVar.
Sonuc<Tutamak> tutarakOlustur(Tutamak ust, const std::string& ad, unsigned izin);
// Opens for reading without waiting for a writer, should a pipe stand there.
Sonuc<Tutamak> okumayaAc(Tutamak ust, const std::string& ad);
// Replaces an entry at the new name when `degistir` says so; otherwise such an entry
// gives ZatenVar, tested in the same step as the rename.
Sonuc<void> yenidenAdlandir(Tutamak eskiUst, const std::string& eski, Tutamak yeniUst,
                            const std::string& yeni, bool degistir);
Sonuc<void> dosyaSil(Tutamak ust, const std::string& ad);
// Removes an empty folder; any other entry is refused.
Sonuc<void> klasorSil(Tutamak ust, const std::string& ad);
// As dosyaSil, unless the entry is a file held by its writer: the kind Tutuluyor then.
Sonuc<void> tutulmuyorsaSil(Tutamak ust, const std::string& ad);

// The entries of an open folder in the system's order, through a reading position of
// their own so that several listings of one folder may run at once. A failed read
// leaves the entries read before it.
Sonuc<void> listele(Tutamak klasor, std::vector<Girdi>& girdiler);

// Whole pages of readable and writable memory straight from the system, zero at first;
// nullptr when it has no room. bellekBirak takes the same size back.
void* bellekAyir(std::size_t bayt);
void bellekBirak(void* bellek, std::size_t bayt);

// Open handles.
Sonuc<Bilgi> tutamakBilgisi(Tutamak tutamak);
// Reads up to `n` bytes; 0 at the end of the file.
Sonuc<std::size_t> oku(Tutamak tutamak, char* tampon, std::size_t n);
Sonuc<void> yaz(Tutamak tutamak, std::string_view baytlar);
Sonuc<void> esitle(Tutamak tutamak);
Sonuc<void> kapat(Tutamak tutamak);

}  // namespace sistem::platform
