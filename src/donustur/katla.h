#pragma once

#include <string>
#include <string_view>

namespace donustur {

// Turkish letters folded to their ASCII base letters, then the simple Unicode
// upper-case mapping without a locale: "ığdır İzmir" gives "IGDIR IZMIR". Other
// accented letters keep their accent (â gives Â). Every header and keyword comparison
// of statement conversion goes through this fold.
std::string Katla(std::string_view metin);

}  // namespace donustur
