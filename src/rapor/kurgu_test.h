#pragma once

// Conversion results written in code, and reports built from them with the engine's
// verdicts given by hand, so that each note can be reached without a matching run that
// happens to produce it.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "domain/domain.h"
#include "donustur/donustur.h"
#include "engine/engine.h"
#include "rapor/olustur_ic.h"
#include "temel/zaman.h"

namespace rapor {

inline temel::Zaman gun(int yil, int ay, int g) {
  return temel::Zaman::Tarih(yil, ay, g, 0, 0, 0, 0, temel::UTC);
}
// A day of October 2026.
inline temel::Zaman ekim(int g) { return gun(2026, 10, g); }

// A conversion result grown row by row; the engine IDs follow from the counts as the
// conversion numbers them.
struct Kurgu {
  donustur::Sonuc sonuc;

  void beklenen(std::string ref, std::string taraf, std::int64_t kurus, temel::Zaman tarih) {
    sonuc.Beklenen.push_back(
        {.Ref = std::move(ref), .KarsiTaraf = std::move(taraf), .Kurus = kurus, .Tarih = tarih});
  }
  void banka(std::string ref, std::string taraf, std::int64_t kurus, temel::Zaman tarih,
             std::string dosya = "banka.csv") {
    const std::size_t n = sonuc.Banka.size();
    sonuc.Banka.push_back({.Ref = std::move(ref),
                           .KarsiTaraf = taraf,
                           .Aciklama = "GELEN " + taraf + " " + std::to_string(n + 1),
                           .Kurus = kurus,
                           .Tarih = tarih,
                           .Yer = "satır " + std::to_string(n + 2),
                           .Dosya = std::move(dosya)});
    if (sonuc.BankaSon < tarih) sonuc.BankaSon = tarih;
  }
  void tanimsiz(std::int64_t kurus, temel::Zaman tarih, std::string yer) {
    donustur::BankaSatiri b;
    b.Kurus = kurus;
    b.Tarih = tarih;
    b.Yer = std::move(yer);
    b.Dosya = "banka.csv";
    sonuc.BankaTanimsiz.push_back(std::move(b));
  }
  // The ID of the i-th expected row and of the i-th bank row, from 0.
  std::int64_t b(std::size_t i) const { return static_cast<std::int64_t>(i) + 1; }
  std::int64_t k(std::size_t i) const {
    return static_cast<std::int64_t>(sonuc.Beklenen.size() + i) + 1;
  }
};

// The report of the result with the engine's verdicts as given.
// A payout summary with its type totals.
inline donustur::Ozet ozet(std::string ref, temel::Zaman tarih, bool pazaryeri,
                           std::vector<donustur::TurToplam> turler) {
  donustur::Ozet o;
  o.Ref = std::move(ref);
  o.Tarih = tarih;
  o.Turler = std::move(turler);
  o.Pazaryeri = pazaryeri;
  return o;
}

inline Rapor elleOlustur(const donustur::Sonuc& sonuc, engine::Result motor) {
  const std::vector<domain::Transaction> islemler = donustur::Islemler(sonuc);
  return olustur(sonuc, islemler, {"a.csv"}, motor, ekim(31));
}

// Items printed field by field when a test fails.
inline void PrintTo(const Kalem& k, std::ostream* os) {
  *os << "{" << k.Tur << " | " << k.Kaynak << " | " << k.KarsiTaraf << " | " << k.Ref << " | "
      << tarih(k.Tarih) << " | " << k.Tutar << " | " << k.Fark << (k.FarkVar ? "" : " (yok)")
      << " | " << k.Not << " | " << k.Yer << " | " << k.Hesap << (k.BankaSonrasi ? " | sonra" : "")
      << "}";
}

inline void PrintTo(const KanalToplami& t, std::ostream* os) {
  *os << "{" << t.Taraf << " | " << t.Siniflar[0] << " " << t.Siniflar[1] << " " << t.Siniflar[2]
      << " " << t.Siniflar[3] << " | grup " << t.BankaGrubu << " | fazla " << t.Fazla << "}";
}

inline void PrintTo(const HesapToplami& h, std::ostream* os) {
  *os << "{" << h.Dosya << " | eşleşen " << h.Eslesen << " | geç " << h.Gec << " | eksik "
      << h.EksikGelen << " | aday " << h.Aday << " | grup " << h.Grubu << "}";
}

inline classification::Discrepancy uyusmazlik(std::string tur, std::int64_t id, std::int64_t delta,
                                              std::optional<std::int64_t> es = std::nullopt) {
  return {.TxID = id, .Type = std::move(tur), .DeltaKurus = delta, .PartnerID = es};
}

}  // namespace rapor
