#pragma once

// Product figures for a seller who gives the unit cost of each product: the cost list
// read from a table file, and the profit table that shows per barcode what the
// marketplace paid, what it kept and what is left after the goods' cost.
#include "urun/kar_tablosu.h"
#include "urun/maliyet.h"
