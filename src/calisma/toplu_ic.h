#pragma once

#include <cstddef>

namespace calisma {

// How many workers a batch starts: no more than it has months, the processors it may
// use (at least one) or four.
std::size_t isciSayisi(std::size_t aylar, std::size_t islemciler);

}  // namespace calisma
