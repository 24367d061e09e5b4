/*
 * Reads an agreed-rate list. tablo::Oku turns the file into headers and rows, sutunlariBul matches
 * headers to fields by keyword, and okuyucu turns each row that is not blank into an AnlasmaOrani.
 * Before reading any row, the reader guesses one decimal mark from all the rate cells typed as
 * text. It then walks the rows in order and stops at the first faulty one. A missing required
 * column fails before any row is looked at.
 */
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "denetim/anlasma.h"
#include "denetim/anlasma_ic.h"
#include "donustur/donustur.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"
#include "temel/metin.h"
#include "temel/sayi.h"

namespace denetim {

namespace {

// The fields of a list in the order they claim their columns: an earlier field takes a
// header first, so "Bildirim tarihi" is the notice day before the start date looks for
// "TARIH", and "Bildirim süresi" too before the period looks for "SURE".
enum Alan : std::size_t { Kanal, Barkod, Kategori, Bildirim, Degisim, Sure, Oran, Baslangic };
// Must equal the number of enumerators in Alan, since both kKelimeler and Sutunlar are sized by
// it.
constexpr std::size_t kAlanSayisi = 8;

// Indexed by Alan, with keywords written in the folded form that headers are compared in; rows
// with fewer than three keywords are padded with empty views.
constexpr std::array<std::array<std::string_view, 3>, kAlanSayisi> kKelimeler{{
    {"PAZAR YERI", "PAZARYERI", "KANAL"},
    {"BARKOD", "BARCODE"},
    {"KATEGORI", "CATEGORY"},
    {"BILDIRIM"},
    {"DEGISIKLIK", "DEGISIM"},
    {"SURE"},
    {"ORAN", "RATE"},
    {"BASLANGIC", "GECERLI", "TARIH"},
}};

using Sutunlar = std::array<std::optional<std::size_t>, kAlanSayisi>;

// For each field in Alan order, and each of its keywords in turn, takes the leftmost header not
// yet taken that contains the keyword. For example, "Pazaryeri;Barkod;Bildirim tarihi;Tarih;Oran"
// gives Bildirim column 2 and Baslangic column 3. A field with no match stays nullopt.
Sutunlar sutunlariBul(const std::vector<std::string>& basliklar) {
  std::vector<std::string> katli;
  katli.reserve(basliklar.size());
  for (const std::string& b : basliklar) katli.push_back(donustur::Katla(b));

  Sutunlar sutunlar;
  std::vector<bool> alinan(katli.size(), false);
  for (std::size_t alan = 0; alan < kAlanSayisi; ++alan) {
    for (std::string_view kelime : kKelimeler[alan]) {
      // An empty keyword would be found at position 0 of every header, so the padding must be
      // skipped; a field already matched tries no further keywords.
      if (kelime.empty() || sutunlar[alan]) continue;
      for (std::size_t i = 0; i < katli.size(); ++i) {
        if (!alinan[i] && katli[i].find(kelime) != std::string::npos) {
          alinan[i] = true;
          sutunlar[alan] = i;
          break;
        }
      }
    }
  }
  return sutunlar;
}

// A rate as people write it, "%12,5" or "12,5 %", down to its number.
std::string_view oranMetni(std::string_view hucre) {
  std::string_view s = temel::Kirp(hucre);
  // Strips percent signs from both ends repeatedly, trimming after each pass: "%12,5" and "12,5 %"
  // both give "12,5", and a lone "%" gives empty.
  while (!s.empty() && (s.front() == '%' || s.back() == '%')) {
    if (s.front() == '%') s.remove_prefix(1);
    if (!s.empty() && s.back() == '%') s.remove_suffix(1);
    s = temel::Kirp(s);
  }
  return s;
}

class okuyucu {
 public:
  okuyucu(std::string_view ad, const tablo::Tablo& tablo, const Sutunlar& sutunlar)
      : ad_(ad), tablo_(tablo), sutunlar_(sutunlar) {
    // One decimal mark for all rates typed as text, so that a rate whose own text is
    // ambiguous reads as the rest of its list does; empty on a tie. A number the
    // workbook stored has no mark to guess.
    std::vector<std::string> oranlar;
    oranlar.reserve(tablo_.Satirlar.size());
    // Numeric cells are left out, but rows that oku later skips as blank still add their text.
    for (std::size_t i = 0; i < tablo_.Satirlar.size(); ++i)
      if (!sayiMi(i, Oran)) oranlar.emplace_back(oranMetni(hucre(i, Oran)));
    ondalik_ = donustur::OndalikTahmini(oranlar);
  }

  temel::HataVeya<std::vector<AnlasmaOrani>> oku() const {
    std::vector<AnlasmaOrani> liste;
    for (std::size_t i = 0; i < tablo_.Satirlar.size(); ++i) {
      // A row is kept when barcode, category, rate or start holds something; a channel, notice
      // day, kind or period alone, or a rate of just "%", is skipped without error.
      if (hucre(i, Barkod).empty() && hucre(i, Kategori).empty() &&
          oranMetni(hucre(i, Oran)).empty() && hucre(i, Baslangic).empty())
        continue;
      // The first failing row's error returns from oku at once, dropping the rows already read.
      TEMEL_ATA(AnlasmaOrani kayit, satir(i));
      liste.push_back(std::move(kayit));
    }
    return liste;
  }

 private:
  // An unmatched column reads as an empty cell, so optional fields without a column keep their
  // defaults.
  std::string_view hucre(std::size_t satir, Alan alan) const {
    const std::optional<std::size_t> sutun = sutunlar_[alan];
    return sutun ? temel::Kirp(tablo_.Satirlar[satir][*sutun]) : std::string_view();
  }

  bool sayiMi(std::size_t satir, Alan alan) const {
    const std::optional<std::size_t> sutun = sutunlar_[alan];
    return sutun && tablo_.SayiMi(satir, *sutun);
  }

  temel::HataVeya<std::int64_t> oran(std::size_t satir) const {
    // A stored number needs no decimal guess; a text cell uses the list-wide mark, so "12,5" gives
    // 1250.
    if (sayiMi(satir, Oran)) return donustur::SayiKurus(hucre(satir, Oran));
    return donustur::Kurus(oranMetni(hucre(satir, Oran)), ondalik_);
  }

  // The checks in the order a user fixes a row, each failure naming the row.
  temel::HataVeya<AnlasmaOrani> satir(std::size_t i) const {
    const std::string yer = ad_ + " " + tablo_.Yer(i);
    AnlasmaOrani kayit;

    const std::string kanal = donustur::Katla(hucre(i, Kanal));
    // TRENDYOL is looked for first, so a cell naming both marketplaces gives trendyol; "HB"
    // matches neither.
    if (kanal.find("TRENDYOL") != std::string::npos) {
      kayit.Kanal = "trendyol";
    } else if (kanal.find("HEPSIBURADA") != std::string::npos) {
      kayit.Kanal = "hepsiburada";
    } else {
      return std::unexpected(temel::Hataf("%s: pazar yeri Trendyol ya da Hepsiburada olmalı", yer));
    }

    kayit.Barkod = hucre(i, Barkod);
    kayit.Kategori = hucre(i, Kategori);
    if (kayit.Barkod.empty() && kayit.Kategori.empty())
      return std::unexpected(temel::Hataf("%s: barkod da kategori de yok", yer));

    const auto okunan = oran(i);
    // Unreadable and out-of-range rates share one message: "99,99" gives 9999 and passes, while
    // "100" gives 10000 and fails.
    if (!okunan || *okunan < 1 || *okunan > 9999)
      return std::unexpected(
          temel::Hataf("%s: oran okunamadı (yüzde olarak yazın, ör. 12,5)", yer));
    kayit.Oran = *okunan;

    const auto baslangic = donustur::Gun(hucre(i, Baslangic), "");
    if (!baslangic)
      return std::unexpected(temel::Hataf("%s: başlangıç tarihi okunamadı (ör. 15.10.2026)", yer));
    kayit.Baslangic = *baslangic;

    if (const std::string_view bildirim = hucre(i, Bildirim); !bildirim.empty()) {
      const auto gun = donustur::Gun(bildirim, "");
      if (!gun)
        return std::unexpected(temel::Hataf("%s: bildirim günü okunamadı (ör. 01.10.2026)", yer));
      kayit.BildirimGunu = *gun;
    }

    if (const std::string_view degisim = hucre(i, Degisim); !degisim.empty()) {
      kayit.Degisim = degisimTuru(degisim);
      if (kayit.Degisim.empty())
        return std::unexpected(temel::Hataf(
            "%s: değişiklik türü artış, kampanya bitişi, düzenleyici kurum kararı ya da satıcı "
            "lehine olmalı",
            yer));
    }

    if (const std::string_view sure = hucre(i, Sure); !sure.empty()) {
      const std::optional<std::int64_t> gun = temel::TamSayiOku(sure);
      // Zero, negatives, "30 gün" and numbers past 64 bits get this message; 1 to 29 parse but get
      // the next one, so a stored Sure is 0 or at least 30.
      if (!gun || *gun < 1)
        return std::unexpected(temel::Hataf("%s: süre gün sayısı olarak yazılmalı", yer));
      if (*gun < 30)
        return std::unexpected(temel::Hataf(
            "%s: süre yalnız sözleşme 30 günden uzun bir süre veriyorsa yazılır", yer));
      kayit.Sure = *gun;
    }
    return kayit;
  }

  std::string ad_;
  // Held by reference, so the reader must not outlive the table; AnlasmaOku keeps it alive for the
  // single oku call.
  const tablo::Tablo& tablo_;
  Sutunlar sutunlar_;
  std::string ondalik_;
};

}  // namespace

// Keywords are tried in a fixed order and the first hit wins, so "kampanya artışı" is an increase.
// Anything else, including an empty cell, gives an empty view.
std::string_view degisimTuru(std::string_view hucre) {
  const std::string k = donustur::Katla(hucre);
  const auto var = [&](std::string_view kelime) { return k.find(kelime) != std::string::npos; };
  if (var("ARTIS")) return DegisimArtis;
  if (var("KAMPANYA")) return DegisimKampanyaBitisi;
  if (var("DUZENLEYICI") || var("KURUM")) return DegisimKurumKarari;
  if (var("LEHINE") || var("LEHE")) return DegisimSaticiLehine;
  return {};
}

temel::HataVeya<std::vector<AnlasmaOrani>> AnlasmaOku(std::string_view ad,
                                                      std::string_view icerik) {
  TEMEL_ATA(const tablo::Tablo tablo, tablo::Oku(ad, icerik));
  const Sutunlar sutunlar = sutunlariBul(tablo.Basliklar);
  // The error names only the file, since no row has been read yet.
  if (!sutunlar[Kanal] || !sutunlar[Oran] || !sutunlar[Baslangic] ||
      (!sutunlar[Barkod] && !sutunlar[Kategori]))
    return std::unexpected(
        temel::Hataf("%s: Pazar yeri, Barkod (ya da Kategori), Oran ve Başlangıç sütunları "
                     "gerekli; dosyadaki başlıklar bunları karşılamıyor",
                     ad));
  return okuyucu(ad, tablo, sutunlar).oku();
}

}  // namespace denetim
