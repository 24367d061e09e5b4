#pragma once

#include <string>

#include "ag/html.h"

// The page assets embedded at build time from the files under varlik/.
namespace ag {

// The page script, inserted byte for byte into one inline script element of a page.
Guvenli betik();
// Standard Base64, with padding, of the SHA-256 of exactly the bytes `betik` inserts:
// the one script the security policy lets run.
const std::string& betikOzeti();

// The shared style: palette, classes, print rules and breakpoints.
Guvenli ortakStil();
// The theme button and the visually hidden class.
Guvenli temaStili();
// The breadcrumb row and the month navigation.
Guvenli gezintiStili();

}  // namespace ag
