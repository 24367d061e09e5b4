#pragma once

#include <string>
#include <string_view>

namespace musteri {

// The ASCII name of a customer name: lower-case a to z and digits, Turkish letters by
// their base letter, every other run of characters one "-" between them; names that
// look alike (`temel::Denk`) give the same. Customer
// folders are compared, sorted and checked by it; empty when the name has no letter or
// digit to keep.
std::string DosyaAdi(std::string_view ad);

}  // namespace musteri
