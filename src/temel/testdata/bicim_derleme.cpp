// Compiled by ctest alone, never into a program. With UYUMLU 1 the arguments fit the
// literal text and the file compiles; with UYUMLU 0 a text is given where the text
// asks for a number, and the file must not compile.
#include <string>

#include "temel/bicim.h"

std::string Dene() {
#if UYUMLU
  return temel::Bicimle("%d. satır: %s", 3, "metin");
#else
  return temel::Bicimle("%d. satır: %s", "3", "metin");
#endif
}
