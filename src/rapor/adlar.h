#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

// The Turkish names of the engine's words. Pages word their advice by them and the
// classes of open items are decided on them, so each is written once, here.
namespace rapor {

using Ad = std::pair<std::string_view, std::string_view>;

inline constexpr std::string_view TurKomisyon = "komisyon oranında eksik";
inline constexpr std::string_view TurIade = "iade";
inline constexpr std::string_view TurKismi = "kısmi ödeme";
inline constexpr std::string_view TurZamanlama = "zamanlama farkı";
inline constexpr std::string_view TurMukerrer = "mükerrer kayıt";
inline constexpr std::string_view TurKarsiligiYok = "karşılığı yok";
inline constexpr std::string_view TurBirdenCokAday = "birden çok aday";
inline constexpr std::string_view TurBelirsiz = "nedeni belirlenemeyen fark";
// Types of items that no engine discrepancy names: an ambiguous row with one candidate
// of another amount, and a tolerant or group match whose sides differ.
inline constexpr std::string_view TurTekAday = "tek aday";
inline constexpr std::string_view TurTolerans = "tolerans içinde fark";

// Engine discrepancy type to item type.
inline constexpr std::array<Ad, 8> TurAdlari{{
    {"commission", TurKomisyon},
    {"refund", TurIade},
    {"partial", TurKismi},
    {"timing", TurZamanlama},
    {"duplicate", TurMukerrer},
    {"missing", TurKarsiligiYok},
    {"ambiguous", TurBirdenCokAday},
    {"unknown", TurBelirsiz},
}};

// Engine match kind to match name.
inline constexpr std::array<Ad, 8> EslesmeAdlari{{
    {"exact", "birebir"},
    {"split", "bölünmüş"},
    {"tolerant", "toleranslı"},
    {"group", "grup"},
    {"sum", "toplamla"},
    {"payout", "ödeme"},
    {"reversal", "ters kayıt"},
    {"manual", "elle"},
}};
// A tolerant match whose two sides are equal in amount.
inline constexpr std::string_view EslesmeTutarla = "tutarla";

inline constexpr std::string_view KaynakBeklenen = "beklenen ödeme";
inline constexpr std::string_view KaynakBanka = "banka";
// Engine row source to source name.
inline constexpr std::array<Ad, 2> KaynakAdlari{{{"psp", KaynakBeklenen}, {"bank", KaynakBanka}}};

// The item type of a discrepancy type; an unknown type is its own name.
std::string turAdiOf(std::string_view tur);
// The match name of a match kind; an unknown kind is its own name.
std::string eslesmeAdiOf(std::string_view tur);
// The source name of a row source; empty for an unknown source.
std::string_view kaynakAdiOf(std::string_view kaynak);

}  // namespace rapor
