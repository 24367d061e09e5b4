#pragma once

// The server core under the web pages: the strict HTTP layer and its listener, requests,
// answers and forms, the escaping page writer and trusted markup, the embedded page
// assets, the request gate with its security headers, the stored POST pages and the
// theme cookie. It knows no page.
#include "ag/depo.h"
#include "ag/html.h"
#include "ag/http.h"
#include "ag/kapi.h"
#include "ag/kimlik.h"
#include "ag/varlik.h"
#include "ag/yazici.h"
