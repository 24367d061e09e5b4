#pragma once

// The operating system: the confined folder root through which the program reaches its
// files, and the few paths of the user's it opens from outside one.
#include "sistem/ev.h"
#include "sistem/kok.h"
