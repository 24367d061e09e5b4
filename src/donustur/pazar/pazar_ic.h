#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "donustur/alan.h"
#include "donustur/dosya.h"
#include "donustur/kopya_ic.h"
#include "donustur/sayaclar_ic.h"
#include "donustur/secilmeyen_ic.h"
#include "donustur/sonuc.h"
#include "temel/hata.h"
#include "temel/zaman.h"

namespace donustur {

// The reading of one marketplace row, with credit and debit after the commission copy and
// the hakediş have been applied.
struct satirOku {
  std::string tur;  // the trimmed type cell; "?" when empty
  bool odeme = false;
  std::int64_t alacak = 0;     // kuruş
  std::int64_t borc = 0;       // kuruş
  std::int64_t hamAlacak = 0;  // kuruş, as read
  std::int64_t hamBorc = 0;    // kuruş, as read
  std::int64_t kopya = 0;      // kuruş: debit minus credit of a commission copy
  std::int64_t komisyon = 0;   // kuruş: the commission inside the row
  bool komisyonVar = false;
  temel::Zaman tarih;        // zero when the date did not read
  temel::Zaman odemeTarihi;  // zero when empty or unreadable
  std::string tarihHatasi;
};

// The credit and debit of one marketplace row in kuruş.
struct pazarTutari {
  std::int64_t alacak = 0;
  std::int64_t borc = 0;       // never negative: it is deducted
  std::int64_t hamAlacak = 0;  // as the cells read, for the check totals
  std::int64_t hamBorc = 0;
};

// Why a row's amounts did not read.
struct pazarTutariHatasi {
  std::string_view alan;  // "alacak" or "borç"; empty for the signed amount
  temel::Hata hata;
  std::string_view tavsiye;  // the signed amount's advice
};

// Reads the row's amounts from the signed "tutar" column when chosen, else from "alacak"
// and "borc".
std::expected<pazarTutari, pazarTutariHatasi> pazarTutarlari(Dosya& dosya, std::size_t no);

// The same, with a row that does not read reported as a row error.
std::optional<pazarTutari> pazarTutariOku(Sonuc& sonuc, Dosya& dosya, std::size_t no);

}  // namespace donustur

// Helpers of the marketplace conversion that look at a whole file or column of a
// marketplace statement.
namespace donustur {

// A row's credit minus debit, and its debit, in kuruş.
struct brutBorc {
  std::int64_t brut = 0;
  std::int64_t borc = 0;
};
// From the signed "tutar" column when chosen, else from "alacak" and "borc".
temel::HataVeya<brutBorc> brutVeBorc(Dosya& dosya, std::size_t no);

// Commission rows that only record again a commission that a sale row's hakediş already
// holds; counting both would deduct that commission twice.
struct komisyonKopyalariSonucu {
  std::set<std::size_t> kopyalar;  // row indexes
  std::int64_t eslesmeyen = 0;     // commission rows that found no such sale row
};
komisyonKopyalariSonucu komisyonKopyalari(Dosya& dosya);

// Replaces the reading's amount by the row's hakediş and keeps the difference as the row's
// commission. `isaretli`: the side writes hakediş with a sign, so a sign against the row's
// direction is an error. On error the reading is unchanged.
temel::Durum hakedisUygula(Dosya& dosya, std::size_t no, satirOku& okuma, bool isaretli);

// The header chosen for the field; empty when none.
std::string_view secilenBaslik(const Dosya& dosya, std::string_view alan);

// The first unchosen header that looks like a payment number; empty when none.
std::string odemeNoBasligi(const Dosya& dosya);

// A kept marketplace row waiting for the steps that look across all files of the call;
// it is converted only if another file's copy does not replace it.
struct pazarSatiri {
  satirOku so;
  kopyaAdayi aday;
  bool idli = false;
  std::size_t no = 0;  // the row in its file
};

// What one marketplace conversion call keeps over all of its files.
struct pazarCagrisi {
  pazarCagrisi(Sonuc& s, std::string_view k) : sonuc(s), kanal(k) {}
  Sonuc& sonuc;
  std::string kanal;
  bool kimlikli = false;  // row ids are unique in every file and tell duplicates
  bool isaretli = false;  // some hakediş is written negative: its sign must fit the row
  kopyaSayaci kopyalar;
  std::int64_t atlanan = 0;
  std::int64_t hakedisHatasi = 0;
  std::string ilkHakedisHatasi;
  bool odemeVar = false;
  std::vector<pazarSatiri> satirlar;
};

// Reads the rows of one file into the call, then gives the file's own notes.
void pazarDosyasiOku(pazarCagrisi& cagri, Dosya& dosya, std::size_t dosyaNo);

// What one marketplace file gathers while its rows are read, for the notes given when its
// rows are done.
struct pazarDosyasiDurumu {
  pazarDosyasiDurumu(Dosya& dosya, std::string_view kanal)
      : emirle(dosya.eslendi("odemeEmri")),
        birimIzci(secilmeyen(dosya, PazaryeriAlanlari, "paraBirimi")),
        kopyalar(komisyonKopyalari(dosya)),
        kapsam(dosya.Tablo.Ad, "pazaryeri", kanal) {}
  bool emirle = false;  // grouped by payment order, else by payment day
  std::int64_t toplamOdemeAdedi = 0;
  std::int64_t toplamOdeme = 0;
  std::string ilkToplamOdeme;
  std::int64_t kopyaAdedi = 0;
  bool turGoruldu = false;  // a row of the chosen payment type
  dovizSayaci doviz;
  secilmeyenSutun birimIzci;
  komisyonKopyalariSonucu kopyalar;
  kapsamSayaci kapsam;
};

// Takes row `no` of the file through the steps of a marketplace row; a row that passes
// them all joins the call's kept rows.
void pazarSatiriOku(pazarCagrisi& cagri, Dosya& dosya, std::size_t dosyaNo,
                    pazarDosyasiDurumu& durum, std::size_t no);

// The converted row of a kept marketplace row; class, known flag and column reading are
// left for the converter to set.
Satir satir(Dosya& dosya, std::size_t no, std::string_view kanal, const satirOku& okuma,
            std::string_view ref);

}  // namespace donustur
