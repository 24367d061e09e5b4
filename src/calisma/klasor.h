#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calisma/ay.h"
#include "calisma/gelen.h"
#include "calisma/girdi.h"
#include "calisma/izler.h"
#include "calisma/marka.h"
#include "calisma/okuma.h"
#include "calisma/ozet.h"
#include "calisma/tarama.h"
#include "calisma/toplu.h"
#include "musteri/musteri.h"
#include "paket/paket.h"
#include "sistem/sistem.h"
#include "stopaj/stopaj.h"
#include "temel/hata.h"
#include "temel/json.h"
#include "urun/urun.h"

namespace calisma {

// The two causes that tell why an existing folder cannot be used; the web pages give
// their advice by them. No other failure of the working folder carries either.
inline constexpr temel::HataTuru ErrKlasorYok{"klasör yok"};
inline constexpr temel::HataTuru ErrCalismaKlasoruDegil{"çalışma klasörü değil"};

// The folder of the customers.
inline constexpr std::string_view kMusteriler = "musteriler";

// The folders the program keeps inside a customer's and a month's folder.
inline constexpr std::string_view kPanelKlasoru = "panel";
inline constexpr std::string_view kPaketKlasoru = "musavir-paketi";

// What writing an accountant package into its month folder did.
struct PaketSonucu {
  std::string Yol;                   // the package folder, in the platform's form
  std::vector<std::string> Silinen;  // files of the earlier package removed
  std::vector<std::string> Yabanci;  // other plain files found there and kept
  bool Onceki = false;               // a record of an earlier package was found
};

// Permissions of what the program makes inside a working folder.
inline constexpr unsigned kKlasorIzni = 0700;
inline constexpr unsigned kDosyaIzni = 0600;

// Writes the file at the path inside the root so that a reader finds the old bytes or
// the new ones, never a part: a temporary file of this write's own beside it, flushed,
// renamed over it, so writers in several processes never touch each other's and the
// last rename wins; a link or a folder at the path is refused.
temel::Durum GuvenliYaz(const sistem::Kok& kok, std::string_view yol, std::string_view baytlar,
                        unsigned izin);

// An open working folder. Every access inside it goes through its confined root, so no
// link is followed at any level. It keeps no state that changes after opening: several
// tasks may use one at once, and only Kapat must wait for them.
class Klasor {
 public:
  // The folder's path as the caller gave it, naming the folder that was opened: on
  // Windows without the dots and spaces that end an element, which Windows drops.
  std::string Yol;

  temel::Durum Kapat();

  // Makes the folder of a new customer under "musteriler" and gives the name used.
  temel::HataVeya<std::string> MusteriEkle(std::string_view ad) const;

  // The customers; fails only when "musteriler" cannot be listed.
  temel::HataVeya<Tarama> Tara() const;
  // The candidates; empty when the folder has none yet.
  temel::HataVeya<Tarama> Adaylar() const;
  // Whether "musteriler" holds a real folder of that name, letter case and all.
  bool MusteriVar(std::string_view ad) const;
  // Whether `ust` lists a real folder whose name is `ad` byte for byte, on every system.
  bool adiylaVar(std::string_view ust, std::string_view ad) const;
  // The scan of an existing customer whose name is usable as it stands.
  std::optional<Musteri> MusteriOku(std::string_view ad) const;

  // The scanned month of a customer; the error lists what exists instead.
  temel::HataVeya<Ay> AyBul(std::string_view musteri, std::string_view ay) const;
  // Every file of the month read, in the month's order; any failure fails the month.
  temel::HataVeya<std::vector<Okunan>> AyOku(const Ay& ay) const;
  // The same, counting the cells against a budget the caller goes on using.
  temel::HataVeya<std::vector<Okunan>> AyOku(const Ay& ay, tablo::Butce& butce) const;

  // The settings files of a customer. A missing file reads as the empty content.
  temel::HataVeya<std::vector<Oran>> OranlarOku(std::string_view musteri) const;
  temel::HataVeya<DenetimAyari> DenetimAyariOku(std::string_view musteri) const;
  temel::HataVeya<std::vector<urun::Maliyet>> MaliyetlerOku(std::string_view musteri) const;
  temel::HataVeya<stopaj::KDVOranlari> KDVOranlariOku(std::string_view musteri) const;
  // The declaration record, valid or refused; an invalid one is never written.
  temel::HataVeya<beyan::Kayit> BeyanKaydiOku(std::string_view musteri) const;
  temel::Durum BeyanKaydiYaz(std::string_view musteri, const beyan::Kayit& kayit) const;
  // The five files; the first failure in a fixed order is the error.
  temel::HataVeya<Girdiler> GirdileriOku(std::string_view musteri) const;
  // The writers check nothing: their callers validate what the user gave.
  temel::Durum OranlarYaz(std::string_view musteri, const std::vector<Oran>& oranlar) const;
  temel::Durum DenetimAyariYaz(std::string_view musteri, const DenetimAyari& ayar) const;
  temel::Durum MaliyetlerYaz(std::string_view musteri,
                             const std::vector<urun::Maliyet>& maliyetler) const;
  temel::Durum KDVOranlariYaz(std::string_view musteri, const stopaj::KDVOranlari& oranlar) const;

  // Reads the settings file of a customer into the target through `oku`, which gets
  // the content (null for an empty one); false when there is no such file.
  temel::HataVeya<bool> girdiOku(
      std::string_view musteri, std::string_view dosya,
      const std::function<temel::Durum(const temel::JsonDeger&)>& oku) const;
  temel::Durum girdiYaz(std::string_view musteri, std::string_view dosya,
                        nlohmann::ordered_json veri) const;

  // The customer's profile; an absent one is the empty profile. ProfilAc is the same
  // read for a run.
  temel::HataVeya<musteri::Ayar> AyarOku(std::string_view musteriAdi) const;
  temel::HataVeya<musteri::Ayar> ProfilAc(std::string_view musteriAdi) const;
  temel::Durum AyarYaz(std::string_view musteriAdi, const musteri::Ayar& ayar) const;

  // The agency brand with its logo; an absent "marka.json" is the empty brand.
  temel::HataVeya<Marka> MarkaOku() const;

  PanoOkunan panoOku() const;
  // Whether the dashboard processes months on its own.
  bool OtomatikIsleme() const;
  // Switches it; a "pano.json" this program did not write blocks both ways.
  temel::Durum OtomatikIslemeYaz(bool acik) const;

  // Writes the summary as its month folder's "ozet.json".
  temel::Durum ozetYaz(const Ozet& ozet) const;
  temel::HataVeya<Ozet> OzetOku(std::string_view musteri, std::string_view ay) const;
  // The summaries of the scanned months, by month text; a month the scan found without
  // a summary gets sistem::Yok without a look at the disk.
  std::map<std::string, OzetSonucu> OzetlerOku(std::string_view musteri,
                                               const std::vector<Ay>& aylar) const;
  // The trace of a month's summary file: the SHA-256 of its bytes in hexadecimal, "yok"
  // when there is no readable file, empty when it cannot be told.
  std::string OzetIzi(std::string_view musteri, std::string_view ay) const;
  // Whether a summary other than the one traced as `kalan` now stands in the month.
  bool OzetYazildi(std::string_view musteri, std::string_view ay, std::string_view kalan) const;
  // The product barcodes of all readable summaries of the customer, ascending, once each.
  std::vector<std::string> Barkodlar(std::string_view musteri) const;

  // Runs the months the options select, reusing every stored summary still current
  // unless all are forced, and writes each new summary. Only the scan can fail it.
  temel::HataVeya<TopluSonuc> TopluCalistir(const Secenek& secenek) const;

  // Runs one month into its summary with the settings given; every failure ends in a
  // "durdu" summary.
  Ozet ayCalistir(std::string_view musteri, const musteri::Ayar& profil,
                  const temel::HataVeya<Girdiler>& girdiler, const Ay& ay,
                  const Secenek& secenek) const;
  // The input of the month's run. Fills, file by file, the summary's entries and the
  // profile's lines, so that a failure shows how far it came.
  temel::HataVeya<uygula::Girdi> ayGirdisi(Ozet& ozet, const musteri::Ayar& profil,
                                           const temel::HataVeya<Girdiler>& girdiler,
                                           const Ay& ay) const;
  // The report of a folder month for a page; failures are returned, not summarised.
  AyRaporuSonucu AyRaporu(std::string_view musteri, const temel::Zaman& zaman, const Ay& ay) const;
  // Stores the summary of a month the web pages ran themselves.
  temel::Durum AyOzetiYaz(std::string_view musteri, std::string_view ay,
                          std::vector<OzetDosya> dosyalar, ProfilDurumu profil,
                          const rapor::Rapor& rapor, const temel::Zaman& zaman,
                          std::string ayarIzi) const;

  // Every setting a month run uses, with their trail, from one reading.
  AyAyarlari AyarlariOku(std::string_view musteri) const;
  // The customer's settings trail and its parts. A file that cannot be read gives a
  // fixed text in its part instead of an error.
  IzParcalari AyarIzleri(std::string_view musteri) const;
  std::string GuncelAyarIzi(std::string_view musteri) const;
  std::string profilIzi(std::string_view musteri) const;
  std::string oranIzi(std::string_view musteri) const;
  std::string denetimIzi(std::string_view musteri) const;
  std::string dosyaIzi(std::string_view musteri, std::string_view ad) const;
  // The months whose summaries were made under other settings, in scan order.
  std::vector<std::string> EskiAylar(std::string_view musteri) const;
  // The stored summary of the month while it is still current: read and compared with
  // every file in full. Never fails; any failure means "not current".
  std::optional<Ozet> guncelOzet(std::string_view musteri, std::string_view iz, const Ay& ay) const;

  // Writes the package of a customer month into its "musavir-paketi" folder, removing
  // what the earlier package wrote and this one lacks; others' files stay.
  temel::HataVeya<PaketSonucu> PaketYaz(std::string_view musteri, std::string_view ay,
                                        std::span<const paket::Dosya> dosyalar) const;
  // The names of the last package written, when this folder is a package folder; empty
  // when there is no readable record.
  std::vector<std::string> paketListesi() const;

  // Writes one file into the customer's "panel" folder and gives its full path.
  temel::HataVeya<std::string> PanelYaz(std::string_view musteri, std::string_view ad,
                                        std::string_view veri) const;

  // Files brought to the customer or candidate `ad` of `ust` ("musteriler" or "adaylar").
  // Checks the owner and scans its folder.
  temel::HataVeya<Musteri> sahip(std::string_view ust, std::string_view ad) const;
  // The files waiting in the owner's "gelen" folder; the rest stays there, with a note.
  temel::HataVeya<GelenOkunan> GelenleriOku(std::string_view ust, std::string_view ad) const;
  // Where each file belongs, by name in byte order, uploads before "gelen" copies. Writes
  // nothing; fails only when the owner check fails.
  temel::HataVeya<std::vector<Oneri>> Oner(std::string_view ust, std::string_view ad,
                                           std::span<const Gelen> gelenler) const;
  // Per sought SHA-256 text, a customer other than `musteri` whose month holds that file
  // placed and unchanged since its summary was written. Opens no statement file.
  std::map<std::string, BaskaYer> BaskaMusteride(std::string_view musteri,
                                                 std::span<const Aranan> arananlar) const;
  // Writes the confirmed files into the owner's months, never over an existing entry, and
  // removes a placed file's copy from "gelen". One result per request, by month, kind,
  // party and name; fails only when the owner check fails.
  temel::HataVeya<std::vector<Yerlesen>> Yerlestir(std::string_view ust, std::string_view ad,
                                                   std::span<const Yerlesim> istekler) const;
  // Makes a customer or candidate folder with its "gelen" folder; gives the name used.
  temel::HataVeya<std::string> SahipEkle(std::string_view ust, std::string_view ad) const;

  // Writes a file so that the target holds either its old or its whole new content,
  // also after a crash, and with several writers of one target at once, in this process
  // or others: each installs its whole content, the last one stays.
  temel::Durum yaz(std::string_view yol, std::string_view baytlar) const;

  // For the working folder's own operations.
  const sistem::Kok& kok() const { return kok_; }
  // The scan of "musteriler" or "adaylar".
  temel::HataVeya<Tarama> tara(std::string_view ust) const;
  // The scan of one customer or candidate folder; a failure is a note in it.
  Musteri musteriTara(std::string_view ust, std::string_view ad) const;

 private:
  friend temel::HataVeya<std::unique_ptr<Klasor>> Ac(const std::string& yol);
  friend temel::HataVeya<std::unique_ptr<Klasor>> AcMevcut(const std::string& yol);
  Klasor(sistem::Kok kok, std::string yol) : Yol(std::move(yol)), kok_(std::move(kok)) {}
  // A folder the program keeps, made when missing and opened as a working folder of its
  // own; `gorunen` names it in messages.
  temel::HataVeya<Klasor> altKlasor(std::string_view yol, std::string_view gorunen) const;
  // The settings files with the rates and the thresholds already read.
  temel::HataVeya<Girdiler> girdilerle(std::string_view musteri,
                                       temel::HataVeya<std::vector<Oran>> oranlar,
                                       temel::HataVeya<DenetimAyari> denetim) const;

  sistem::Kok kok_;
};

// Makes the folder with its missing parents and "musteriler" when needed, and opens it.
temel::HataVeya<std::unique_ptr<Klasor>> Ac(const std::string& yol);

// Opens an existing working folder only. A missing path or one that is no folder fails
// with ErrKlasorYok, a folder without a real "musteriler" with ErrCalismaKlasoruDegil;
// both stay reachable through further wrapping.
temel::HataVeya<std::unique_ptr<Klasor>> AcMevcut(const std::string& yol);

// The entries of a folder under the root (of the root itself for an empty path), sorted
// by name in byte order, each with its type taken without following links.
sistem::Kismi<std::vector<sistem::Girdi>> dizin(const sistem::Kok& kok, std::string_view yol);

// The entry, junk or not, whose ASCII name equals that of `ad`, or empty: two folders with
// one ASCII name would be taken for one customer on a system that folds letter case.
std::string adiKullanan(const std::vector<sistem::Girdi>& girdiler, std::string_view ad);

}  // namespace calisma
