#pragma once

#include <string>
#include <string_view>

namespace donustur {

// Empty when the text means Turkish lira or is blank; otherwise the text trimmed, the
// foreign unit as written.
std::string tlDisiBirim(std::string_view metin);

// The text names a known foreign currency: a sign ($, €, £ ...), an ISO 4217 code
// (alphabetic or numeric, TRY and 949 not among them) or a currency word.
bool dovizBirimi(std::string_view metin);

}  // namespace donustur
