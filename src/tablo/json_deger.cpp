#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tablo/json_ic.h"
#include "temel/metin.h"

namespace tablo {

namespace {

using No = jsonBelge::No;
using Tur = jsonBelge::Tur;

// A string quoted as the library's writer quotes valid UTF-8 (the parser gave only
// valid UTF-8), with <, > and & escaped as well so that the text is safe inside a web
// page. Written here byte by byte: a cell may hold thousands of strings.
void metinYaz(std::string& cikti, std::string_view metin) {
  constexpr char kOnaltilik[] = "0123456789abcdef";
  cikti += '"';
  for (const char c : metin) {
    switch (c) {
      case '"':
        cikti += "\\\"";
        break;
      case '\\':
        cikti += "\\\\";
        break;
      case '\b':
        cikti += "\\b";
        break;
      case '\t':
        cikti += "\\t";
        break;
      case '\n':
        cikti += "\\n";
        break;
      case '\f':
        cikti += "\\f";
        break;
      case '\r':
        cikti += "\\r";
        break;
      case '<':
        cikti += "\\u003c";
        break;
      case '>':
        cikti += "\\u003e";
        break;
      case '&':
        cikti += "\\u0026";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          const auto b = static_cast<unsigned char>(c);
          cikti += "\\u00";
          cikti += kOnaltilik[b >> 4];
          cikti += kOnaltilik[b & 0xF];
        } else {
          cikti += c;
        }
    }
  }
  cikti += '"';
}

// Compact JSON text with object keys in ascending byte order and numbers as written.
// It walks with its own stack: a file may nest values far deeper than the call stack
// could follow.
std::string yalinJson(const jsonBelge& belge, No kok) {
  struct acik {
    std::vector<No> sira;
    std::size_t sonraki = 0;
    bool nesne = false;
  };
  std::vector<acik> yigin;
  std::string cikti;

  // Writes a scalar whole, or a container's opening bracket with its members to follow.
  const auto baslat = [&](No d) {
    switch (belge.tur(d)) {
      case Tur::Bos:
        cikti += "null";
        return;
      case Tur::Mantik:
      case Tur::Sayi:
        cikti += belge.metin(d);
        return;
      case Tur::Metin:
        metinYaz(cikti, belge.metin(d));
        return;
      case Tur::Liste: {
        cikti += '[';
        const std::span<const No> elemanlar = belge.elemanlar(d);
        yigin.push_back({.sira = {elemanlar.begin(), elemanlar.end()}});
        return;
      }
      case Tur::Nesne: {
        cikti += '{';
        const std::span<const No> uyeler = belge.elemanlar(d);
        std::vector<No> sira(uyeler.begin(), uyeler.end());
        std::ranges::sort(sira, {}, [&](No u) -> const std::string& {
          return belge.anahtarlar()[belge.anahtar(u)];
        });
        yigin.push_back({.sira = std::move(sira), .nesne = true});
        return;
      }
    }
  };

  baslat(kok);
  while (!yigin.empty()) {
    acik& a = yigin.back();
    if (a.sonraki == a.sira.size()) {
      cikti += a.nesne ? '}' : ']';
      yigin.pop_back();
      continue;
    }
    if (a.sonraki > 0) cikti += ',';
    const No d = a.sira[a.sonraki++];
    if (a.nesne) {
      metinYaz(cikti, belge.anahtarlar()[belge.anahtar(d)]);
      cikti += ':';
    }
    baslat(d);  // may grow the stack, so `a` is not used past here
  }
  return cikti;
}

}  // namespace

std::string jsonDeger(const jsonBelge& belge, No deger) {
  switch (belge.tur(deger)) {
    case Tur::Bos:
      return {};
    case Tur::Mantik:
    case Tur::Sayi:
      return std::string(belge.metin(deger));
    case Tur::Metin:
      return std::string(temel::Kirp(belge.metin(deger)));
    case Tur::Liste:
    case Tur::Nesne:
      return yalinJson(belge, deger);
  }
  std::unreachable();
}

}  // namespace tablo
