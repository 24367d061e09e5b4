#pragma once

// The few calls temel makes to the operating system, each system's forms in a file set of
// its own (posix/, windows/) so that nothing above them needs to know which it runs on.

#include <cstdint>
#include <ctime>

namespace temel::platform {

// The machine's offset from UTC at the instant `saniye`, in seconds east; 0 when the
// system cannot tell.
std::int32_t YerelOfset(std::time_t saniye);

// For tests.

// Sets the zone the machine's local time follows (a TZ text; nullptr: the system's own)
// and makes the C library read it again. False when the environment refuses it.
bool BolgeKur(const char* tz);

// The most memory the process has held at once, in bytes.
std::int64_t TepeBellek();

// Makes the program's own folder the working folder, so that paths relative to the
// program hold wherever it was started from. False when it cannot.
bool ProgramKlasorundeCalis();

}  // namespace temel::platform
