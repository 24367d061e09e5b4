#include <algorithm>
#include <cstddef>
#include <span>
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

}  // namespace

// Compact JSON text with object keys in ascending byte order and numbers as written.
// It walks with its own stack: a file may nest values far deeper than the call stack
// could follow. The text is built in the writer's own buffer and copied out once.
std::string jsonHucreYazici::yalin(No kok) {
  cikti_.clear();
  // Writes a scalar whole, or a container's opening bracket with its members to follow.
  const auto baslat = [&](No d) {
    switch (belge_.tur(d)) {
      case Tur::Bos:
        cikti_ += "null";
        return;
      case Tur::Mantik:
      case Tur::Sayi:
        cikti_ += belge_.metin(d);
        return;
      case Tur::Metin:
        metinYaz(cikti_, belge_.metin(d));
        return;
      case Tur::Liste:
      case Tur::Nesne: {
        const bool nesne = belge_.tur(d) == Tur::Nesne;
        cikti_ += nesne ? '{' : '[';
        const std::span<const No> uyeler = belge_.elemanlar(d);
        const std::size_t bas = sira_.size();
        sira_.insert(sira_.end(), uyeler.begin(), uyeler.end());
        if (nesne)
          std::ranges::sort(
              sira_.begin() + static_cast<std::ptrdiff_t>(bas), sira_.end(), {},
              [&](No u) -> const std::string& { return belge_.anahtarlar()[belge_.anahtar(u)]; });
        yigin_.push_back({.bas = bas, .sonraki = bas, .nesne = nesne});
        return;
      }
    }
  };

  baslat(kok);
  while (!yigin_.empty()) {
    acik& a = yigin_.back();
    // The open container's members are the end of `sira_`, after those of the
    // containers around it.
    if (a.sonraki == sira_.size()) {
      cikti_ += a.nesne ? '}' : ']';
      sira_.resize(a.bas);
      yigin_.pop_back();
      continue;
    }
    if (a.sonraki > a.bas) cikti_ += ',';
    const No d = sira_[a.sonraki++];
    if (a.nesne) {
      metinYaz(cikti_, belge_.anahtarlar()[belge_.anahtar(d)]);
      cikti_ += ':';
    }
    baslat(d);  // may grow the stack, so `a` is not used past here
  }
  return cikti_;
}

std::string jsonHucreYazici::operator()(No deger) {
  switch (belge_.tur(deger)) {
    case Tur::Bos:
      return {};
    case Tur::Mantik:
    case Tur::Sayi:
      return std::string(belge_.metin(deger));
    case Tur::Metin:
      return std::string(temel::Kirp(belge_.metin(deger)));
    case Tur::Liste:
    case Tur::Nesne:
      return yalin(deger);
  }
  std::unreachable();
}

std::string jsonDeger(const jsonBelge& belge, No deger) { return jsonHucreYazici(belge)(deger); }

}  // namespace tablo
