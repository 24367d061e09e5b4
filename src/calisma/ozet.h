#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calisma/tarama.h"
#include "rapor/rapor.h"
#include "sistem/sistem.h"
#include "temel/hata.h"
#include "temel/zaman.h"
#include "uygula/uygula.h"

// The month summary "ozet.json": the outcome of a month's last run, kept beside its files.
namespace calisma {

// A summary written by an earlier version of the program. Readers wrap it; the dashboard
// recognises it through the wrapping and asks for the month to be run again.
inline constexpr temel::HataTuru EskiSurumHatasi{"özet programın önceki bir sürümüyle yazılmış"};

inline constexpr std::int64_t kOzetSurumu = 7;
inline constexpr std::size_t kOzetSiniri = 16u << 20;
inline constexpr std::string_view kOzetDosyasi = "ozet.json";

// States of a summary.
inline constexpr std::string_view kDurumTamam = "tamam";
inline constexpr std::string_view kDurumEksik = "eksik";
inline constexpr std::string_view kDurumDurdu = "durdu";

// One file of the month as the run saw it.
struct OzetDosya {
  uygula::Tur Tur;
  std::string Ad;
  std::string Taraf;  // the side the run used
  std::string Sayfa;
  std::int64_t Satir = 0;
  std::string SHA256;  // 64 lower-case hexadecimal characters; empty when not read
  std::string AltKlasor;
  std::int64_t Boyut = 0;
  std::string Degisim;  // as degisimMetni writes it
};

struct Toplamlar {
  std::int64_t BeklenenKurus = 0;
  std::int64_t YatanKurus = 0;
  std::int64_t AcikKurus = 0;
};

// Amounts that may be absent are optional: a present 0 and an absent amount mean
// different things to the methods of Ozet and to AyniRakamlar.
struct OzetKalem {
  std::string Tur;
  std::string Kaynak;
  std::string KarsiTaraf;
  std::string Ref;
  std::string Tarih;  // year-month-day
  std::int64_t TutarKurus = 0;
  std::optional<std::int64_t> FarkKurus;
  std::string Not;
  std::string Yer;
};

struct OzetSinif {
  std::string Ad;
  std::int64_t Adet = 0;
  std::optional<std::int64_t> TutarKurus;
};

struct OzetSaglama {
  std::string Kaynak;
  std::string Taraf;
  std::string Tur;
  std::int64_t Adet = 0;
  std::optional<std::int64_t> AlacakKurus;
  std::optional<std::int64_t> BorcKurus;
};

struct OzetBulgu {
  std::string Kontrol;
  std::string Kanal;
  std::string SiparisNo;
  std::string Urun;
  std::string Tarih;  // year-month-day
  std::int64_t Yas = 0;
  std::optional<std::int64_t> TutarKurus;
  std::string Olcu;
  std::string Dosya;
  std::string Yer;
  std::string Not;
};

// What the customer's profile applied to the run.
struct ProfilDurumu {
  std::vector<std::string> Uygulanan;
  std::vector<std::string> Notlar;
};

// The summary of one month; the file always carries version kOzetSurumu.
struct Ozet {
  std::string Musteri;
  std::string Ay;
  temel::Zaman Zaman;
  std::string Durum;
  std::string Hata;
  std::vector<std::string> Eksik;
  std::vector<OzetDosya> Dosyalar;
  std::optional<calisma::Toplamlar> Toplamlar;  // every "tamam" summary has them
  std::int64_t BeklenenSayisi = 0;
  std::int64_t BankaSayisi = 0;
  std::int64_t AcikKalemSayisi = 0;
  std::vector<OzetKalem> AcikKalemler;
  std::vector<std::string> Dikkat;
  ProfilDurumu Profil;
  // The report's four classes in its order (late, short-paid, awaiting a decision, no
  // counterpart); empty unless the month finished.
  std::vector<OzetSinif> Siniflar;
  std::optional<OzetSinif> BankaGrubu;
  // Payments due after the bank statement ends: counted in the fourth class, but not
  // yet to be asked about.
  std::optional<OzetSinif> BankaSonrasi;
  std::string AyarIzi;
  std::vector<OzetSaglama> Saglama;
  std::string KapsamUyarisi;
  std::int64_t BulguSayisi = 0;
  std::int64_t AyriSayisi = 0;
  std::vector<OzetBulgu> Bulgular;
  std::optional<std::int64_t> DenetimTutarKurus;
  std::optional<std::int64_t> KomisyonKurus;
  bool KomisyonVarsayim = false;
  std::vector<std::string> Barkodlar;  // ascending
  std::string Yapi;

  // The payments to dispute: short-paid ones and those without a counterpart that were
  // due before the bank statement ended.
  std::int64_t ItirazOdemesi() const;
  bool ItirazVar() const;
  // The amount to ask the marketplace about; none unless every part of it is known.
  std::optional<std::int64_t> SorulacakKurus() const;

  struct Kalan {
    std::int64_t Adet = 0;
    std::int64_t Tutar = 0;  // the amounts that are known
    bool Tam = false;        // every class of a finished month carries its amount
  };
  Kalan AcikKalan() const;

  // Fills the summary with the figures of a finished run.
  void raporla(const rapor::Rapor& rapor);
};

// One summary read for a month, or why it could not be.
struct OzetSonucu {
  calisma::Ozet Ozet;
  std::optional<temel::Hata> Hata;
};

// Reads the summary of a month at `taban`/<ay>/ozet.json under the root (`taban` empty
// when the root is the customer's folder); the error names customer and month.
temel::HataVeya<Ozet> ozetOku(const sistem::Kok& kok, std::string_view taban,
                              std::string_view musteri, std::string_view ay);

// A modification time as summaries keep it: UTC RFC 3339, empty for the zero time.
std::string degisimMetni(const temel::Zaman& zaman);

// A scanned file as a summary lists it before the run fills what it read.
OzetDosya OzetDosyasiOf(const Dosya& dosya);
// A file as a run read it: its side, sheet, data rows and content hash (64 lower-case
// hexadecimal characters), with the party folder, size and time of its scanned entry.
OzetDosya OzetDosyasiOf(uygula::Tur tur, std::string ad, std::string taraf, std::string sayfa,
                        std::int64_t satir, std::string sha256, const Dosya& klasordeki);

// A report's open item as the summary keeps it.
OzetKalem ozetKalemi(const rapor::Kalem& kalem);

// Whether a summary's files are still the scanned ones, in the same order.
bool ayniListe(const std::vector<OzetDosya>& kayitli, const std::vector<Dosya>& taranan);
bool DosyalarAyni(const Ozet& ozet, const Ay& ay);

// Whether two summaries hold the same figures, whatever their time, files or trails.
bool AyniRakamlar(const Ozet& a, const Ozet& b);

}  // namespace calisma
