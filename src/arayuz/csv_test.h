#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace arayuz::deneme {

// A CSV body read back as a spreadsheet program reads it: the byte-order mark, then lines
// of quoted fields between ";", quotes doubled inside; an empty line has no field.
inline std::vector<std::vector<std::string>> CSVSatirlari(std::string_view govde) {
  EXPECT_TRUE(govde.starts_with("\xEF\xBB\xBF"));
  govde.remove_prefix(std::min<std::size_t>(3, govde.size()));
  std::vector<std::vector<std::string>> satirlar;
  std::vector<std::string> satir;
  std::size_t i = 0;
  while (i < govde.size()) {
    if (govde[i] == '\n') {
      satirlar.push_back(std::move(satir));
      satir.clear();
      ++i;
      continue;
    }
    EXPECT_EQ(govde[i], '"') << "an unquoted field at byte " << i;
    std::string alan;
    for (++i; i < govde.size(); ++i) {
      if (govde[i] != '"') {
        alan += govde[i];
      } else if (i + 1 < govde.size() && govde[i + 1] == '"') {
        alan += '"';
        ++i;
      } else {
        break;
      }
    }
    satir.push_back(std::move(alan));
    if (++i < govde.size() && govde[i] == ';') ++i;
  }
  EXPECT_TRUE(satir.empty()) << "the last line has no line feed";
  return satirlar;
}

}  // namespace arayuz::deneme
