#pragma once

#include <map>
#include <string>
#include <string_view>

#include "arayuz/ay/oturum_ic.h"
#include "temel/hata.h"

// A customer month of the working folder opened as the column-mapping state: its files
// read with the customer's saved column decisions applied.
namespace arayuz {

// The mapping state of the month's files; the folder is opened and closed here. A month
// lacking a kind of file, a file that cannot be read and a settings file that cannot be
// read are errors worded for the user.
temel::HataVeya<oturum> klasordenOturum(const std::string& yol, const std::string& musteri,
                                        const std::string& ay);

// Whether the month's stored summary says its run finished; any failure is false.
bool ozetTamam(const std::string& yol, std::string_view musteri, std::string_view ay);

// The saved choices of the file that still hold their saved value, by decision key, each
// with the day it was saved ("02.01.2006").
std::map<std::string, std::string, std::less<>> kayitliIsaretleri(const yuklu& dosya);

}  // namespace arayuz
