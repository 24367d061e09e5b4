#include <iostream>
#include <string>
#include <vector>

#include "cmd/cmd.h"

int main(int argc, char** argv) {
  const std::vector<std::string> argumanlar(argv + (argc > 0 ? 1 : 0), argv + argc);
  return komut::ana(argumanlar, std::cin, std::cout, std::cerr);
}
