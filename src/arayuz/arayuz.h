#pragma once

// The web interface: the HTTP layer, the server object, the page writer and the
// embedded page assets.
#include "arayuz/html.h"
#include "arayuz/http.h"
#include "arayuz/panel.h"
#include "arayuz/sunucu.h"
#include "arayuz/tani.h"
#include "arayuz/tarih_bicimi.h"
#include "arayuz/varlik.h"
