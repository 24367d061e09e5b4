#include "denetim/denetci_ic.h"

namespace denetim {

// The cargo and return checks of Hepsiburada packages and orders; they file nothing yet.
void denetci::kargoDenetle() {}
void denetci::iadeDenetle() {}

}  // namespace denetim
