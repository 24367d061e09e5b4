#pragma once

#include <set>
#include <string>
#include <string_view>

#include "arayuz/ay/tani.h"
#include "temel/zaman.h"

namespace arayuz {

struct oturum;

// The name of the box a file of the kind is loaded into; also the kind's name on the
// column page.
std::string_view kutuAdi(std::string_view tur);

// The readable ending of the name with its dot (".xlsx"), or "bilinmeyen".
std::string dosyaTuru(std::string_view ad);

// Item n (from 0) of a comma list, trimmed; empty outside the list.
std::string siradaki(std::string_view liste, std::size_t n);

// A "2006-01-02" day as "02.01.2006"; anything else "tarayıcı bildirmedi".
std::string dosyaTarihi(std::string_view gun);

// The note of one file from its place line, source, type and date texts.
std::string taniNotu(std::string_view yerSatiri, std::string_view kaynak,
                     std::string_view dosyaTuru, std::string_view tarih, const temel::Zaman& zaman);

// The note over every file of a mapping state with the result, marking the files at the
// flagged positions.
std::string oturumTanisi(const oturum& o, std::string_view sonuc,
                         const std::set<std::size_t>& isaretli, const temel::Zaman& zaman);

// Whether the message names the file as a word of its own: bounded by the start or end
// of the message, a blank or one of ; , : ( ) " '.
bool mesajdaDosya(std::string_view mesaj, std::string_view ad);

}  // namespace arayuz
