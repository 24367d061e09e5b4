#pragma once

// The user the program runs as, as Windows' security descriptors name users.
#include <windows.h>

#include <string>

#include "sistem/platform_ic.h"

namespace sistem::windows {

// Whether the entry behind the handle, opened with READ_CONTROL, is owned by this user
// or by the owner this user's new files get; false when its owner cannot be read.
bool Benim(HANDLE t);

// A security descriptor in the system's text form that lets this user alone in, the
// folder's later entries included.
platform::Sonuc<std::wstring> YalnizBenTanimi();

}  // namespace sistem::windows
