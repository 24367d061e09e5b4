/*
 * Answers row-type questions against the per-channel tables of turTablosu. dizinler builds, once,
 * a lookup per channel from the `sade` key of each entry's name and labels to that entry, and
 * TurBul reads it. turHerhangi tries the Trendyol lookup before the Hepsiburada one. KomisyonAdli,
 * KomisyonTuru and StopajAdli go by the found entry's class. They fall back to wording tests on
 * the Katla form only when neither table knows the text.
 */
#include "donustur/pazar/tur.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "donustur/katla.h"
#include "donustur/katla_ic.h"
#include "donustur/pazar/tur_ic.h"

namespace donustur {

namespace {

// Per channel, the `sade` key of every name and label to its entry.
using Dizin = std::unordered_map<std::string, const TurBilgisi*>;

const std::map<std::string_view, Dizin>& dizinler() {
  // Built by the lambda on first use and kept for the program's life. The stored pointers point
  // into the static const table, which is never changed, so they stay valid. Assigning through
  // operator[] lets a later name or label with the same key replace an earlier entry.
  static const std::map<std::string_view, Dizin> hazir = [] {
    std::map<std::string_view, Dizin> sonuc;
    for (const auto& [kanal, turler] : turTablosu()) {
      Dizin& dizin = sonuc[kanal];
      for (const TurBilgisi& bilgi : turler) {
        dizin[sade(bilgi.Ad)] = &bilgi;
        for (const std::string& etiket : bilgi.Etiketler) dizin[sade(etiket)] = &bilgi;
      }
    }
    return sonuc;
  }();
  return hazir;
}

bool icerir(std::string_view metin, std::string_view parca) {
  return metin.find(parca) != std::string_view::npos;
}

bool komisyonlaBaslar(std::string_view katli) {
  return katli.starts_with("COMMISSION") || katli.starts_with("KOMISYON");
}

bool faturaSozu(std::string_view katli) {
  return icerir(katli, "INVOICE") || icerir(katli, "FATURA");
}

// The wording tests for types outside the table. They do not trim: a type that begins
// with a space does not begin with KOMISYON.
bool komisyonAdliMetin(std::string_view tur) { return komisyonlaBaslar(Katla(tur)); }

bool komisyonTuruMetin(std::string_view tur) {
  const std::string katli = Katla(tur);
  return komisyonlaBaslar(katli) && !faturaSozu(katli);
}

bool stopajAdliMetin(std::string_view tur) {
  const std::string katli = Katla(tur);
  return icerir(katli, "STOPAJ") || icerir(katli, "STOPPAGE");
}

}  // namespace

std::optional<TurBilgisi> TurBul(std::string_view kanal, std::string_view tur) {
  const auto dizin = dizinler().find(kanal);
  if (dizin == dizinler().end()) return std::nullopt;
  const std::string anahtar = sade(tur);
  // A text whose key comes out empty, such as "---" in the tests, finds nothing.
  if (anahtar.empty()) return std::nullopt;
  const auto bulunan = dizin->second.find(anahtar);
  if (bulunan == dizin->second.end()) return std::nullopt;
  return *bulunan->second;
}

std::optional<TurBilgisi> turHerhangi(std::string_view tur) {
  if (auto bilgi = TurBul("trendyol", tur)) return bilgi;
  return TurBul("hepsiburada", tur);
}

bool faturaAdli(const TurBilgisi& bilgi) {
  return faturaSozu(Katla(bilgi.Ad)) ||
         std::ranges::any_of(bilgi.Etiketler,
                             [](const std::string& etiket) { return faturaSozu(Katla(etiket)); });
}

bool KomisyonAdli(std::string_view tur) {
  if (const auto bilgi = turHerhangi(tur))
    return bilgi->Sinif == SinifKomisyon || bilgi->Sinif == SinifKomisyonIadesi;
  return komisyonAdliMetin(tur);
}

// CommissionAgreementInvoice has the commission class, but its name carries the invoice word, so
// it is not counted here.
bool KomisyonTuru(std::string_view tur) {
  if (const auto bilgi = turHerhangi(tur))
    return bilgi->Sinif == SinifKomisyon && !faturaAdli(*bilgi);
  return komisyonTuruMetin(tur);
}

// The table wins over wording. GoldLaborStoppage says Stoppage but has the other-withholding
// class, so it gives false.
bool StopajAdli(std::string_view tur) {
  if (const auto bilgi = turHerhangi(tur))
    return bilgi->Sinif == SinifStopaj || bilgi->Sinif == SinifStopajIptali;
  return stopajAdliMetin(tur);
}

bool SinifVar(std::string_view kanal, TurSinifi sinif) {
  const auto dizin = dizinler().find(kanal);
  // Scans the index entries, not the table, so an entry whose every key a later entry took over is
  // not seen. An unknown channel gives false.
  return dizin != dizinler().end() && std::ranges::any_of(dizin->second, [&](const auto& girdi) {
           return girdi.second->Sinif == sinif;
         });
}

}  // namespace donustur
