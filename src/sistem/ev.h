#pragma once

#include <string>

#include "temel/hata.h"

namespace sistem {

// The user's home folder. On POSIX systems HOME when it is set and not empty, else the
// running user's entry in the password database (a service started without HOME still
// finds it); on Windows the user's profile folder, as the system names it.
temel::HataVeya<std::string> EvKlasoru();

}  // namespace sistem
