#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calisma/gelen.h"
#include "calisma/ozet.h"
#include "calisma/tarama.h"
#include "donustur/donustur.h"
#include "musteri/musteri.h"
#include "sistem/sistem.h"
#include "tablo/tablo.h"
#include "temel/hata.h"
#include "temel/zaman.h"
#include "uygula/uygula.h"

namespace calisma {

inline constexpr std::string_view kAdaylar = "adaylar";
// Only customers and candidates are given files.
temel::Durum sahipKlasoru(std::string_view ust);

// The month a file's dates point to, the months they touch, and why no month was
// chosen when none was.
struct AyKarari {
  std::string Ay;
  std::vector<std::string> Aylar;
  std::string Neden;
  friend bool operator==(const AyKarari&, const AyKarari&) = default;
};

// The days after a month's end that a statement may still reach and belong to it.
inline constexpr int kTasmaGunu = 10;
// The months listed from one date range.
inline constexpr std::size_t kEnCokAy = 24;

AyKarari ayKurali(const uygula::Tur& tur, const uygula::Gunler& gunler);
// Midnight UTC on the first day of the instant's month.
temel::Zaman ayBasi(const temel::Zaman& t);
// The month names from a's month to b's, at most kEnCokAy.
std::vector<std::string> aylarArasi(const temel::Zaman& a, const temel::Zaman& b);
// Both lists together, ascending, each name once.
std::vector<std::string> aylariBirlestir(std::vector<std::string> a,
                                         const std::vector<std::string>& b);

// What a month already holds: the SHA-256 texts of its readable files and the names of
// all of them as `adAnahtari` gives them.
struct AyIcerigi {
  std::set<std::string, std::less<>> ozler;
  std::set<std::string, std::less<>> adlar;
};
AyIcerigi ayIcerigi(const sistem::Kok& kok, std::string_view ay, const Musteri& musteri);

// The contents of the owner's months within one call, each built the first time it is
// needed, so that no month's files are read twice.
class AyIcerikleri {
 public:
  AyIcerikleri(const sistem::Kok& kok, const Musteri& musteri) : kok_(kok), musteri_(musteri) {}
  AyIcerigi& al(std::string_view ay);
  // "ayni", "adDolu" or "yeni" for a file of that name and contents in the month.
  std::string_view yerDurumu(std::string_view ay, std::string_view ad, std::string_view sha);

 private:
  const sistem::Kok& kok_;
  const Musteri& musteri_;
  std::map<std::string, AyIcerigi, std::less<>> aylar_;
};

// Whether a summary's entry still describes a file of the scanned month, unchanged.
bool yerinde(const Ay& ay, const OzetDosya& kayit);

// The dates a file of the kind covers once the profile's saved choices are applied; none
// when the columns the kind needs are missing or no row carries a date.
std::optional<uygula::Gunler> kapsam(const uygula::Tur& tur, std::string_view veri,
                                     std::string_view taraf, const tablo::Tablo& tablo,
                                     const musteri::Ayar& profil,
                                     const std::vector<donustur::Taraf>& taraflar,
                                     tablo::Butce& butce);

// Fills the kind, party, dates, months and questions of the proposal, or its Engel.
void oner(Oneri& oneri, std::string_view veri, const musteri::Ayar& profil,
          const std::vector<donustur::Taraf>& taraflar, tablo::Butce& butce);

// The first numbered form of the name ("ekstre (2).xlsx") whose `adAnahtari` is not taken.
std::string bosAd(const std::set<std::string, std::less<>>& adlar, std::string_view ad);

// Makes the folders one below the other under the base (not made nor tested itself),
// accepting existing ones, and refuses any that is not a real folder.
temel::Durum klasorleriAc(const sistem::Kok& kok, std::string_view taban,
                          const std::vector<std::string_view>& parcalar);

// Writes the file through a draft of its own that is read back as `sha` before it takes
// the name, so a month never holds a cut or wrong file; an entry of that name is never
// replaced. A name taken meanwhile is refused, or replaced by what `baska` gives for it
// when given. The written path comes back; a failed draft leaves nothing behind.
temel::HataVeya<std::string> yeniDosya(
    const sistem::Kok& kok, std::string_view yol, std::string_view veri, std::string_view sha,
    const std::function<std::string(std::string_view)>& baska = nullptr);

// Removes the waiting copy when it still holds the contents `sha`; whether it did.
bool gelendenCikar(const sistem::Kok& kok, std::string_view yol, std::string_view sha);

}  // namespace calisma
