#pragma once

// The web interface: the server object and its pages, over the server core of "ag/ag.h".
#include "arayuz/panel.h"
#include "arayuz/sunucu.h"
#include "arayuz/tani.h"
#include "arayuz/tarih_bicimi.h"
