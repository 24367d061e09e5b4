#include "ag/kapi.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ag {
namespace {

TEST(HostKabul, ThePrintedAddressOrPort80WithoutIt) {
  struct Durum {
    std::string_view host, adres;
    bool kabul;
  };
  const Durum durumlar[] = {
      {"127.0.0.1:8123", "127.0.0.1:8123", true},   {"127.0.0.1", "127.0.0.1:8123", false},
      {"localhost:8123", "127.0.0.1:8123", false},  {"127.0.0.1:80", "127.0.0.1:80", true},
      {"127.0.0.1", "127.0.0.1:80", true},          {"localhost", "127.0.0.1:80", false},
      {"127.0.0.1:8080", "127.0.0.1:80", false},    {"127.0.0.1:80", "127.0.0.1:8080", false},
      {"127.0.0.1.", "127.0.0.1:80", false},        {"", "127.0.0.1:80", false},
      {"127.0.0.1:8123 ", "127.0.0.1:8123", false},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(hostKabul(d.host, d.adres), d.kabul) << d.host << " " << d.adres;
}

}  // namespace
}  // namespace ag
