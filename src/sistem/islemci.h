#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "temel/hata.h"

namespace sistem {

// The processors the calling thread may run on, by number in ascending order: its
// affinity, which a user or a container may narrow below the machine's count. Empty
// when the system cannot tell.
std::vector<std::size_t> Islemciler();

// Lets the calling thread run only on the given processors; threads it starts later
// inherit the set. On Windows the set is the whole process's (its affinity mask, which
// names at most the 64 processors of its group), so threads already running follow too.
temel::Durum IslemcilereBagla(std::span<const std::size_t> islemciler);

}  // namespace sistem
