#pragma once

// The customer: the ASCII name of a customer name.
#include "musteri/dosya_adi.h"
