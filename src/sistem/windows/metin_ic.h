#pragma once

// The texts Windows' wide-character calls take and give: everything above them is UTF-8.

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

namespace sistem::windows {

// UTF-8 to UTF-16; an invalid byte becomes U+FFFD, so such a path names no file.
std::wstring Genislet(std::string_view metin);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Daralt(std::wstring_view metin);
// A program and its arguments as one command line, each written so that the started
// program reads it back as it stands (CommandLineToArgvW's rules, which its C runtime
// follows too): in double quotes when it holds blanks or quotes or is empty, a quote
// escaped with a backslash, and the backslashes before a quote, or before the closing
// one, doubled.
std::wstring KomutSatiri(std::span<const std::string> argumanlar);

}  // namespace sistem::windows
