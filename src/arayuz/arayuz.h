#pragma once

// The web interface: the server object and its pages, over the server core of "ag/ag.h".
#include "arayuz/ay/tani.h"
#include "arayuz/ay/tarih_bicimi.h"
#include "arayuz/musteri/panel.h"
#include "arayuz/sunucu.h"
