#include <iostream>
#include <string>
#include <vector>

#include "cmd/cmd.h"
#include "sistem/sistem.h"

int main(int argc, char** argv) {
  sistem::KonsoluUtf8Yap();
  const std::vector<std::string> argumanlar = sistem::Argumanlar(argc, argv);
  return komut::ana(argumanlar, std::cin, std::cout, std::cerr);
}
