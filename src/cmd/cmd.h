#pragma once

// The command line of the program norvak-tr: its modes and the printing of their errors.
#include "cmd/norvak-tr/komut.h"
