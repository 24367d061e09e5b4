/*
 * Reads the workbook globals, from the record after the first BOF up to EOF, into one biffGenel.
 * genelOku checks that the first record is a BIFF8 BOF and hands each later record to
 * genelKurucu::kayit, which keeps the date mode, the worksheets, each XF's format id, the custom
 * formats that show a date or percentage, and the SST pieces. Once EOF has been handled, bitir
 * turns each XF's format id into a number kind. The SST body and its CONTINUE bodies are gathered
 * as pieces and decoded only when a record of any other type arrives.
 */
#include <map>

#include "tablo/bayt_ic.h"
#include "tablo/ole2_ic.h"
#include "tablo/xls_ic.h"

namespace tablo {

namespace {

// Given both for the old "Book" stream and for a BOF whose version word is not BIFF8.
temel::Hata eskiSurum() {
  return temel::Hata(
      "bu Excel 5/95 biçiminde bir .xls; program Excel 97-2003 biçimini okur. Dosyayı "
      "Excel'de açıp .xlsx olarak kaydedin");
}

// What the globals collect before the date XF list can be made.
class genelKurucu {
 public:
  temel::Durum kayit(const biffKayit& k) {
    using namespace biff;
    // Any non-CONTINUE record ends the SST, EOF included, so its pieces are decoded before this
    // record is handled and before bitir runs.
    if (k.tur != kCONTINUE) {
      if (auto d = sstKapat(); !d) return d;
    }
    const std::string_view g = k.govde;
    switch (k.tur) {
      case kDATEMODE:
        // Only a body of at least two bytes whose first word is 1 turns on 1904 dates; anything
        // else leaves them off.
        genel_.tarih1904 = g.size() >= 2 && le16(g, 0) == 1;
        return {};
      case kFILEPASS:
        return std::unexpected(
            temel::Hata("dosya parola korumalı; parolayı kaldırıp Excel'de .xlsx olarak kaydedin"));
      case kBOUNDSHEET:
        return sayfa(g);
      case kXF:
        if (g.size() < 4) return std::unexpected(okunamaz());
        // Pushed in record order, so the XF with index i has its format id at xfBicimleri_[i].
        xfBicimleri_.push_back(le16(g, 2));
        return {};
      case kFORMAT:
        return bicim(g);
      case kSST:
        // Starts a fresh piece list, dropping any pieces left from earlier.
        sst_ = {g};
        sstAcik_ = true;
        return {};
      case kCONTINUE:
        // A CONTINUE after any record other than SST or its own CONTINUEs adds nothing.
        if (sstAcik_) sst_.push_back(g);
        return {};
      default:
        return {};
    }
  }

  biffGenel bitir() && {
    // A custom code does not clear what a built-in id shows: either one makes a date,
    // and short of a date, either one makes a percentage.
    genel_.xfBicimi.reserve(xfBicimleri_.size());
    for (std::uint16_t b : xfBicimleri_) {
      const auto ozel = ozelBicimler_.find(b);
      const sayiBicimi ozelBicim = ozel != ozelBicimler_.end() ? ozel->second : sayiBicimi::sayi;
      const sayiBicimi yerlesik = yerlesikBicim(b);
      // An XF whose custom code shows a date and whose built-in id shows a percentage gives tarih,
      // because a date is checked first.
      genel_.xfBicimi.push_back(
          ozelBicim == sayiBicimi::tarih || yerlesik == sayiBicimi::tarih   ? sayiBicimi::tarih
          : ozelBicim == sayiBicimi::yuzde || yerlesik == sayiBicimi::yuzde ? sayiBicimi::yuzde
                                                                            : sayiBicimi::sayi);
    }
    return std::move(genel_);
  }

 private:
  temel::Durum sstKapat() {
    if (!sstAcik_) return {};
    sstAcik_ = false;
    TEMEL_ATA(auto ortak, sstOku(std::move(sst_)));
    genel_.ortak = std::move(ortak);
    return {};
  }

  temel::Durum sayfa(std::string_view g) {
    if (g.size() < 8) return std::unexpected(okunamaz());
    if (g[5] != 0) return {};  // chart, macro and module sheets hold no table
    // The name has its character count at byte 6, its option byte at 7 and its characters from
    // byte 8; the first four bytes hold the worksheet's BOF offset.
    TEMEL_ATA(auto ad,
              biffParcalar({g.substr(8)})
                  .karakterler(static_cast<std::uint8_t>(g[6]), static_cast<std::uint8_t>(g[7])));
    genel_.sayfalar.push_back({std::move(ad), le32(g, 0)});
    return {};
  }

  temel::Durum bicim(std::string_view g) {
    if (g.size() < 5) return std::unexpected(okunamaz());
    TEMEL_ATA(auto kod, xlDize(g.substr(2)));
    // Only date and percentage codes are kept, so an id missing from the map falls back to sayi in
    // bitir.
    if (const sayiBicimi b = kodBicimi(kod); b != sayiBicimi::sayi)
      ozelBicimler_.insert_or_assign(le16(g, 0), b);
    return {};
  }

  biffGenel genel_;
  std::vector<std::uint16_t> xfBicimleri_;
  // The custom format ids whose code shows a date or a percentage.
  std::map<std::uint16_t, sayiBicimi> ozelBicimler_;
  std::vector<std::string_view> sst_;
  bool sstAcik_ = false;
};

}  // namespace

temel::HataVeya<biffGenel> genelOku(std::string_view akis, bool kitapAdi) {
  auto bof = biffOku(akis, 0);
  if (!bof || bof->tur != biff::kBOF || bof->govde.size() < 4) return std::unexpected(okunamaz());
  if (kitapAdi || le16(bof->govde, 0) != biff::kBIFF8) return std::unexpected(eskiSurum());

  genelKurucu kurucu;
  // The loop ends only at EOF or on an error; a stream with no EOF runs into a record past its
  // end, and biffOku then fails.
  for (std::size_t konum = bof->sonraki;;) {
    TEMEL_ATA(auto k, biffOku(akis, konum));
    TEMEL_DENE(kurucu.kayit(k));
    if (k.tur == biff::kEOF) return std::move(kurucu).bitir();
    konum = k.sonraki;
  }
}

}  // namespace tablo
