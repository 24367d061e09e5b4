#pragma once

#include "beyan/donem.h"

namespace beyan {

// Whether the period is one that DonemOku could have read: Yil in 2000..2100, Ay in
// 0..12, Ceyrek in 0..4, and not both a month and a quarter.
bool gecerli(const Donem& donem);

}  // namespace beyan
