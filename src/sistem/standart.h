#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "sistem/kok.h"

namespace sistem {

// The program's standard output or error as a stream of UTF-8 text, written out at each
// flush and when the buffer fills. A Windows console gets the text as UTF-16, the one
// form in which it shows every letter whatever its code page; a pipe or a file, on every
// system, gets the bytes as they are. A letter is never split between two writes, so a
// console never shows half of one.
class StandartAkis : public std::ostream {
 public:
  enum class Hangisi { Cikti, Hata };
  explicit StandartAkis(Hangisi hangisi);
  // The same over a handle the caller keeps open.
  explicit StandartAkis(Tutamak tutamak);
  StandartAkis(const StandartAkis&) = delete;
  StandartAkis& operator=(const StandartAkis&) = delete;
  ~StandartAkis() override;

 private:
  class Tampon : public std::streambuf {
   public:
    explicit Tampon(Tutamak tutamak);
    // Writes all that is held, an unfinished letter too.
    bool bosalt();

   protected:
    int_type overflow(int_type c) override;
    int sync() override;

   private:
    // Writes the finished letters and keeps the bytes of an unfinished one.
    bool yaz();

    Tutamak tutamak_;
    std::array<char, 4096> bellek_{};
  };

  Tampon tampon_;
};

}  // namespace sistem
