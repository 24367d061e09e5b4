/*
 * Turns the process's arguments into strings, with the console in UTF-8, and hands them to
 * komut::ana with stdin and the standard streams. Its code is the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cmd/cmd.h"
#include "sistem/sistem.h"

int main(int argc, char** argv) {
  sistem::KonsoluUtf8Yap();
  const std::vector<std::string> argumanlar = sistem::Argumanlar(argc, argv);
  sistem::StandartAkis cikti(sistem::StandartAkis::Hangisi::Cikti);
  sistem::StandartAkis hata(sistem::StandartAkis::Hangisi::Hata);
  return komut::ana(argumanlar, std::cin, cikti, hata);
}
