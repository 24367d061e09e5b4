#include <re2/re2.h>

#include <cstddef>

#include "matching/tokens_ic.h"
#include "temel/metin.h"

namespace matching {
namespace {

const RE2& slashCode() {
  // Byte by byte: the pattern is ASCII and a description may hold invalid UTF-8.
  static const RE2 pattern("/[A-Z]{4}/", RE2::Latin1);
  return pattern;
}

bool inField(char32_t c) {
  return temel::HarfMi(c) || temel::RakamMi(c) || c == U'-' || c == U'/' || c == U'.';
}

bool hasDigit(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (temel::RakamMi(temel::KodNoktasiOku(text, i))) return true;
  }
  return false;
}

void keep(std::string_view field, std::vector<std::string>& out) {
  const std::size_t first = field.find_first_not_of("-/.");
  if (first == std::string_view::npos) return;
  field = field.substr(first, field.find_last_not_of("-/.") - first + 1);
  if (temel::KodNoktasiSay(field) >= 6 && hasDigit(field)) out.push_back(temel::Buyut(field));
}

}  // namespace

void tokens(std::string_view text, std::vector<std::string>& out) {
  // Most references and descriptions hold no slash, and then no slash code either: only
  // a text with one is copied to blank its codes out.
  std::string plain;
  std::string_view rest = text;
  if (text.find('/') != std::string_view::npos) {
    plain = text;
    RE2::GlobalReplace(&plain, slashCode(), " ");
    rest = plain;
  }
  out.clear();
  std::size_t start = 0;
  bool open = false;
  for (std::size_t i = 0; i < rest.size();) {
    const std::size_t at = i;
    const bool member = inField(temel::KodNoktasiOku(rest, i));
    if (member && !open) start = at;
    if (!member && open) keep(rest.substr(start, at - start), out);
    open = member;
  }
  if (open) keep(rest.substr(start), out);
}

}  // namespace matching
