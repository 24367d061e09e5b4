#pragma once

#include "ag/istemci_test.h"

// The server core's raw client, under the names the page tests use.
namespace arayuz::deneme {

using ag::deneme::HamBaglanti;
using ag::deneme::HamCevap;
using ag::deneme::HamIstek;

}  // namespace arayuz::deneme
