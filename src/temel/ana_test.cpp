// The main of every test program. Tests name their fixtures by paths relative to the
// program, as ctest runs them; starting in the program's folder keeps that true when a
// test program is started by hand from elsewhere, or on a system where the build's
// absolute paths mean nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "temel/platform_ic.h"

int main(int argc, char** argv) {
  if (!temel::platform::ProgramKlasorundeCalis()) {
    std::fputs("test programının klasörüne geçilemedi\n", stderr);
    return 1;
  }
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
