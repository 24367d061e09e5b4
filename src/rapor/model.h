#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "denetim/denetim.h"
#include "donustur/donustur.h"
#include "fatura/fatura.h"
#include "stopaj/stopaj.h"
#include "temel/zaman.h"
#include "urun/urun.h"

namespace rapor {

// One name with a count.
struct Sayi {
  std::string Ad;
  std::int64_t Adet = 0;
  friend bool operator==(const Sayi&, const Sayi&) = default;
};

// One open item that needs explanation: a row the matching left without its money, or a
// match whose two sides differ.
struct Kalem {
  std::string Tur;         // a name of TurAdlari, TurTekAday or TurTolerans
  std::string Kaynak;      // the source name of the item's row
  std::string KarsiTaraf;  // the row's counterparty key
  std::string Ref;         // the row's reference, "(referanssız)" when it has none
  temel::Zaman Tarih;
  std::int64_t Tutar = 0;  // kuruş, signed
  std::int64_t Fark = 0;   // kuruş; for shortfalls the bank amount minus the expected one
  bool FarkVar = false;
  std::string Not;
  std::string Yer;    // a bank row's place in its file
  std::string Hesap;  // a bank row's file
  // A missing payout dated near the end of the bank statement, with nothing found for
  // it: the statement may simply end too early.
  bool BankaSonrasi = false;
  friend bool operator==(const Kalem&, const Kalem&) = default;
};

// One payout matched with its bank money, and why the money is taken to be it.
struct Eslesme {
  std::string Ref;
  std::string KarsiTaraf;
  temel::Zaman Tarih;  // the earliest expected row
  std::int64_t Tutar = 0;
  temel::Zaman BankaTarih;
  std::int64_t BankaTutar = 0;
  std::string BankaYer;
  std::string Tur;
  bool Referansli = false;  // the bank description repeats a reference of the payout
  std::string Kanit;
  std::string BankaAciklama;
  friend bool operator==(const Eslesme&, const Eslesme&) = default;
};

// Withholding of the marketplace payouts of one payout month.
struct StopajAyi {
  std::string Ay;     // 2026-03
  std::string AyAdi;  // Mart 2026
  std::int64_t Odeme = 0;
  std::int64_t Kesilen = 0;
  std::int64_t Iptal = 0;
  std::int64_t Net = 0;
  friend bool operator==(const StopajAyi&, const StopajAyi&) = default;
};

// One class of open items.
struct Sinif {
  std::string Ad;
  std::int64_t Odeme = 0;
  std::int64_t Tutar = 0;
  std::int64_t Yatan = 0;  // short payments: what did reach the bank
  friend bool operator==(const Sinif&, const Sinif&) = default;
};

// The class amounts of one counterparty.
struct KanalToplami {
  std::string Taraf;
  std::array<std::int64_t, 4> Siniflar{};
  std::int64_t BankaGrubu = 0;
  std::int64_t Fazla = 0;
  friend bool operator==(const KanalToplami&, const KanalToplami&) = default;
};

// The bank amounts of one bank file.
struct HesapToplami {
  std::string Dosya;
  std::int64_t Eslesen = 0;
  std::int64_t Gec = 0;
  std::int64_t EksikGelen = 0;
  std::int64_t Aday = 0;
  std::int64_t Grubu = 0;
  friend bool operator==(const HesapToplami&, const HesapToplami&) = default;
};

// The totals as they would be had the commission rows taken as second records of in-row
// commission been counted as deductions of their own.
struct KomisyonKopyaOzeti {
  std::int64_t Adet = 0;
  std::int64_t Tutar = 0;
  std::int64_t Hesaplanan = 0;
  std::int64_t HesaplananOteki = 0;
  std::int64_t Beklenen = 0;
  std::int64_t BeklenenOteki = 0;
  std::int64_t BekleyenNet = 0;
  std::int64_t BekleyenNetOteki = 0;
  bool BekleyenVar = false;
  friend bool operator==(const KomisyonKopyaOzeti&, const KomisyonKopyaOzeti&) = default;
};

// The payment orders for which it stayed open whether the commission column of sale and
// return rows was deducted on its own, with the commission total under each reading.
struct KomisyonSutunuOzeti {
  std::vector<std::string> Emirler;
  std::int64_t Toplam = 0;
  std::int64_t Kesildi = 0;
  std::int64_t Yazili = 0;
  bool Beklenen = false;

  // The first five orders joined with ", ", and how many more there are.
  std::string EmirMetni() const;
  friend bool operator==(const KomisyonSutunuOzeti&, const KomisyonSutunuOzeti&) = default;
};

// The report of one run. A plain value owned by its caller; pages, exports, month
// summaries and letters are all made from it.
struct Rapor {
  temel::Zaman Zaman;
  std::vector<std::string> Dosyalar;
  std::int64_t BeklenenSayisi = 0;
  std::int64_t BankaSayisi = 0;
  std::vector<Sayi> Eslesen;
  std::vector<Eslesme> Eslesmeler;
  // Plain sums that wrap around; amounts beyond 64 bits make them meaningless, and
  // Tasma says so.
  std::int64_t ToplamBeklenen = 0;
  std::int64_t ToplamYatan = 0;
  std::int64_t ToplamAcik = 0;
  std::vector<Kalem> Kalemler;
  std::vector<Sayi> TurSayilari;
  std::vector<donustur::Ozet> Ozetler;
  std::vector<donustur::TurToplam> Bekleyen;
  std::int64_t BekleyenNet = 0;
  temel::Zaman BankaSon;
  std::vector<std::string> Dikkat;
  bool Tasma = false;
  std::int64_t BankaDiger = 0;
  std::vector<std::string> Uyarilar;
  bool PazaryeriVar = false;
  std::vector<StopajAyi> Stopaj;
  std::int64_t StopajKesilen = 0;
  std::int64_t StopajIptal = 0;
  std::int64_t StopajNet = 0;
  std::array<Sinif, 4> Siniflar{};
  Sinif BankaGrubu;
  Sinif Fazla;
  Sinif BankaSonrasi;
  std::int64_t SinifFarki = 0;
  std::vector<KanalToplami> KanalAra;
  std::vector<HesapToplami> HesapAra;
  std::string KapsamUyarisi;
  std::vector<donustur::DosyaKapsami> Kapsam;
  std::vector<donustur::TurSaglama> Saglama;
  KomisyonKopyaOzeti KomisyonKopya;
  KomisyonSutunuOzeti KomisyonSutunu;
  std::int64_t TutarlaSayisi = 0;
  std::vector<donustur::TurSaglama> BilinmeyenTurler;
  denetim::Sonuc Denetim;
  fatura::Dokum Faturalar;
  std::vector<donustur::Satir> Satirlar;
  stopaj::KDVOranlari KDV;
  stopaj::Cizelge Cizelge;
  urun::Tablo Urunler;

  // The short payments of which some part did not reach the bank, in item order.
  std::vector<Kalem> EksikYatanlar() const;
  // The payouts without a counterpart, less those the bank file may end too early for.
  std::vector<Kalem> KarsiligiSorulanlar() const;
  // There is something to ask the platform about: a finding of the audit, a short
  // payment or a payout without a counterpart.
  bool ItirazVar() const;
  // The amount to ask the platform about: the audit's findings, the short and the
  // missing payments, less those the bank file may not reach. A plain sum that wraps.
  std::int64_t Sorulacak() const;

  friend bool operator==(const Rapor&, const Rapor&) = default;
};

}  // namespace rapor
