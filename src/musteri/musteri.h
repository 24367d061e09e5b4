#pragma once

// The customer: the profile of saved column decisions per statement layout, applied to
// the next months' files, and the ASCII name of a customer name.
#include "musteri/ac.h"
#include "musteri/ayar.h"
#include "musteri/dosya_adi.h"
