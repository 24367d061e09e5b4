#pragma once

// The operating system: the confined folder root through which the program reaches its
// files, the few paths of the user's it opens from outside one, the processors it may
// run on, the loopback socket the web pages are served on, its own process and its
// standard output, the programs it starts, the temporary folder, and memory in whole
// pages for large buffers.
#include "sistem/bellek.h"
#include "sistem/ev.h"
#include "sistem/islemci.h"
#include "sistem/kok.h"
#include "sistem/soket.h"
#include "sistem/standart.h"
#include "sistem/surec.h"
