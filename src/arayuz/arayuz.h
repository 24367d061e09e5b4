#pragma once

// The web interface: the HTTP layer, the server object and its pages.
#include "arayuz/http.h"
#include "arayuz/sunucu.h"
